// The movies as the build wrote them, for the art checks that read every one: where each lies, the
// lists to run a check over, and a fixture that reads the one a test is run for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art/lib/movies.h"
#include "levels/registry.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"

namespace arttest {

inline std::filesystem::path builtFile(const art::MovieEntry& e) {
    return std::filesystem::path(e.destination == art::Destination::Package ? ESCAPE_BINARY_DIR "/package"
                                                                            : ESCAPE_SERVER_MOVIES_DIR) /
           e.file;
}

// Every built movie's file name, the main movie's with the levels'.
inline std::vector<std::string> movieFiles() {
    std::vector<std::string> files;
    for (auto& e : art::movieTable(levels::levelMovies())) files.push_back(e.file);
    return files;
}

// The levels' movies only ("Escape1.movie" ...).
inline std::vector<std::string> levelMovieFiles() {
    std::vector<std::string> files;
    for (auto& e : art::movieTable(levels::levelMovies()))
        if (e.file.rfind("Escape", 0) == 0) files.push_back(e.file);
    return files;
}

// Reads the built movie named by the test's parameter into `movie` and makes it the one movie
// the runtime finds, so its clips can be placed on `runtime`'s stage; a movie that will not read
// fails the test and leaves `movie` empty.
class BuiltMovieTest : public ::testing::TestWithParam<std::string> {
protected:
    BuiltMovieTest() : runtime(1280, 800, 30) {
        for (auto& e : art::movieTable(levels::levelMovies()))
            if (e.file == GetParam()) {
                std::string error;
                movie = rt::readMovieFile(builtFile(e), error);
                EXPECT_TRUE(movie) << error;
            }
        rt::MovieSet::instance().clear();
        if (movie) rt::MovieSet::instance().add(movie);
    }
    ~BuiltMovieTest() override { rt::MovieSet::instance().clear(); }

    rt::Runtime runtime;
    rt::MoviePtr movie;
};

// A built movie's test name: its file name without ".movie".
inline std::string movieTestName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

}  // namespace arttest
