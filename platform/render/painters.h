// A few helper threads that paint a frame's new pictures side by side (see docs/rendering.md).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace rt {

// Runs pieces of work on the helpers and the calling thread together, and returns when all
// are done. Each piece must touch nothing another touches (each paints a picture of its own
// from figures nothing changes meanwhile); only one thread hands out work.
class Painters {
public:
    // The process's painters: one helper per core to spare, at most three, started when
    // first given work.
    static Painters& shared();

    explicit Painters(int helpers);
    ~Painters();
    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;

    void runAll(const std::vector<std::function<void()>>& work);
    int helpers() const { return helpers_; }

private:
    struct State;
    int helpers_;
    std::unique_ptr<State> state_;
};

}  // namespace rt
