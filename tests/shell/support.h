// A game session on the built main movie for the shell's tests: private storage in a
// temporary folder, the simulated services, our content server on loopback with a clock
// the test sets, and the script driver for what a player does.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/storage/amf3.h"
#include "platform/host/driver.h"
#include "platform/host/session.h"
#include "server/content_server.h"
#include "shell/classes.h"
#include "shell/game_shell.h"
#include "tests/net/net_support.h"
#include "tests/support/amf_file.h"
#include "tests/support/whole_game.h"

namespace shelltest {

inline constexpr std::int64_t kServerTime = 1'700'000'000;
inline constexpr const char* kShellFile = "16newQuarvel.conf";

class ShellTest : public ::testing::Test {
protected:
    ShellTest() { startServer(); }
    ~ShellTest() override { stop(); }

    // A (new) content server announcing this version in its feed.
    void startServer(const std::string& feedVersion = "1.0") {
        server.reset();
        escape_server::ContentServer::Config c;
        c.moviesDir = dir.path() / "movies";
        c.feedVersion = feedVersion;
        c.clock = [this] { return serverTime.load(); };
        server = std::make_unique<escape_server::ContentServer>(c);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    // Starts the game (again) on the same private storage.
    void start() {
        stop();
        rt::HostOptions o = testsupport::headlessOptions(dataDir());
        // Without a server: a loopback port where nothing listens.
        o.serverUrl = server ? server->baseUrl() : "http://127.0.0.1:9";
        o.seed = seed;
        testsupport::openGameSession(o, session, driver, out);
    }
    void stop() {
        driver.reset();
        session.reset();
    }

    shell::GameShell& game() { return *dynamic_cast<shell::GameShell*>(session->root()); }
    rt::SimulatedServices& services() { return *session->simulatedServices(); }

    // Runs driver lines; each must pass.
    void run(const std::string& script) {
        rt::DriverResult r = driver->runScript(script);
        ASSERT_TRUE(r.ok) << r.describe("test script");
    }
    // Lets the intro play to the title, then continues to the menu.
    void toTitle() { run("wait 4000\nexpect label root Title"); }
    void toMenu() {
        toTitle();
        run("click Titlecontinue\nexpect label root Levels");
    }
    void startOnMenu() {
        start();
        toMenu();
    }

    std::filesystem::path dataDir() const { return dir.path() / "data"; }
    std::filesystem::path shellFile() const { return dataDir() / kShellFile; }

    // The shell file as it is on disk (null when missing or unreadable).
    amf3::ObjectPtr readFile() const { return testsupport::readAmfFile(shellFile()); }
    void writeFile(const amf3::ObjectPtr& o) const { writeBytes(amf3::encode(amf3::Value(o))); }
    void writeBytes(const std::vector<std::uint8_t>& bytes) const {
        std::filesystem::create_directories(dataDir());
        std::ofstream out(shellFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file as an earlier run leaves it: the grant made, this balance, and more keys.
    void writeSave(int coins, std::initializer_list<amf3::Member> more = {}) const {
        auto o = amf3::makeObject();
        o->set("data", amf3::makeObject());
        o->set("isCoinAdded", true);
        o->set("tcoin", coins);
        for (auto& [k, v] : more) o->set(k, v);
        writeFile(o);
    }

    nettest::TempDir dir;
    std::atomic<std::int64_t> serverTime{kServerTime};
    std::unique_ptr<escape_server::ContentServer> server;
    std::unique_ptr<rt::Session> session;
    std::unique_ptr<rt::Driver> driver;
    std::ostringstream out;
    std::uint64_t seed = 7;
};

}  // namespace shelltest
