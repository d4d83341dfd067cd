// The whole game in a test: the package's main movie with the real shell, headless, with the
// simulated services, on a fresh data directory, talking to our content server on loopback
// (serving the built level movies on a fixed clock), played by the script driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/host/driver.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "server/content_server.h"
#include "shell/classes.h"
#include "tests/net/net_support.h"

namespace testsupport {

// Options for a headless run with the simulated services on this data directory.
inline rt::HostOptions headlessOptions(const std::filesystem::path& dataDir) {
    rt::HostOptions o;
    o.headless = true;
    o.simulatedServices = true;
    o.dataDir = dataDir.string();
    return o;
}

// Opens the game with the real shell's classes and a driver on it; the test fails when the
// game does not start.
inline void openGameSession(const rt::HostOptions& o, std::unique_ptr<rt::Session>& session,
                            std::unique_ptr<rt::Driver>& driver, std::ostream& out) {
    rt::Session::setClassRegistrar(shell::registerGameClasses);
    std::string error;
    session = rt::Session::open(o, error);
    ASSERT_TRUE(session) << error;
    driver = std::make_unique<rt::Driver>(*session, out);
}

class WholeGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        escape_server::ContentServer::Config c;
        c.moviesDir = moviesDir;
        c.clock = [] { return std::int64_t{1'700'000'000}; };
        server = std::make_unique<escape_server::ContentServer>(c);
        ASSERT_TRUE(server->start());
        openGame();
    }

    void TearDown() override {
        closeGame();
        server.reset();
    }

    // A run of the game on the data directory, at its first frame.
    void openGame() {
        rt::HostOptions o = headlessOptions(dataDir());
        o.serverUrl = server->baseUrl();
        o.packageDir = ESCAPE_PACKAGE_DIR;
        openGameSession(o, session, driver, out);
    }

    // Ends the run; its files stay for the next one.
    void closeGame() {
        driver.reset();
        session.reset();
        rt::SoundSystem::instance().stopAll();
    }

    // Runs the game binary headless on a script in a process of its own, on the data
    // directory and this server; true when every line passed.
    bool escape(const std::string& script, std::string& output) {
        auto file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        auto log = dir.path() / "run.log";
        std::string cmd = std::string("'") + ESCAPE_BINARY_DIR + "/escape' --headless --script '" + file.string() +
                          "' --data-dir '" + dataDir().string() + "' --package '" + ESCAPE_PACKAGE_DIR +
                          "' --server '" + server->baseUrl() + "' > '" + log.string() + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(log);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status == 0;
    }

    std::filesystem::path dataDir() const { return dir.path() / "data"; }

    nettest::TempDir dir;
    // What the server serves; a fixture may point it at a folder of its own before SetUp.
    std::filesystem::path moviesDir = ESCAPE_SERVER_MOVIES_DIR;
    std::unique_ptr<escape_server::ContentServer> server;
    std::unique_ptr<rt::Session> session;
    std::ostringstream out;
    std::unique_ptr<rt::Driver> driver;
};

}  // namespace testsupport
