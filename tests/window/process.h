// Child processes for the window tests: the game, an X server of its own (Xvfb) and xdotool.
// Waits are bounded real-time polls: these tests are about real processes.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace rt::testing {

using namespace std::chrono_literals;

// The environment of this process without the display variables (and no forced SDL video
// driver), plus `extra`.
inline std::vector<std::string> childEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Starts argv[0] (looked up on PATH) with the environment; its output goes to the given
// descriptors (-1: /dev/null); `keepFd` stays open in the child. -1 when fork fails.
inline pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int outFd = -1,
                   int errFd = -1, int keepFd = -1) {
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(outFd >= 0 ? outFd : null, 1);
    dup2(errFd >= 0 ? errFd : null, 2);
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

// The exit status once the process ends within `limit`; nullopt while it still runs.
inline std::optional<int> waitExit(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0) return -1;
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
}

inline void killAndReap(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs a short command to its end and returns its standard output (nullopt when it fails
// or outlives `limit`).
inline std::optional<std::string> capture(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                          std::chrono::milliseconds limit = 5000ms) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    pid_t pid = spawn(argv, env, out[1]);
    close(out[1]);
    std::string text;
    auto end = std::chrono::steady_clock::now() + limit;
    char buf[512];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, n);
    }
    close(out[0]);
    auto code = waitExit(pid, 1000ms);
    if (!code) killAndReap(pid);
    if (!code || *code != 0) return std::nullopt;
    return text;
}

// An X server of the test's own, on a display number it picks itself, with one screen of
// `screen` (WIDTHxHEIGHTxDEPTH).
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& screen = "1280x1024x24") {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", screen},
                     childEnvironment({}), -1, -1, fds[1]);
        close(fds[1]);
        std::string number;
        auto end = std::chrono::steady_clock::now() + 10s;
        char c;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            if (!waitExit(pid_, 5000ms)) killAndReap(pid_);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    std::vector<std::string> env(std::vector<std::string> extra = {}) const {
        extra.push_back("DISPLAY=" + name_);
        return childEnvironment(extra);
    }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace rt::testing
