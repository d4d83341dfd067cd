// The command line, the start of a session from the package, and the real `escape
// --headless` binary on script files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "platform/host/headless.h"
#include "platform/host/host.h"
#include "platform/movie/movie_file.h"
#include "platform/host/session.h"
#include "tests/driver/sample.h"

namespace rt::testing {
namespace {

// Checks the start of the game at three depths: the option parser called in-process, a Session
// opened on a temporary package directory, and the built binary run through the shell. parse
// builds an argument vector as main would receive it and passes back the parser's options and
// error text. The session test takes one directory through a missing, a truncated and a valid
// Main.movie, so its steps depend on their order. The binary tests share a fixture that writes the
// movie and a script, runs the command, and returns the exit code with the captured output.
std::optional<HostOptions> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "escape");
    std::vector<char*> argv;
    // These pointers aim into the strings of args, so the program name has to go in first: an
    // insert after this loop could move the strings and leave argv dangling.
    for (auto& a : args) argv.push_back(a.data());
    return parseHostOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(HostOptionsTest, ReadsEveryOption) {
    std::string error;
    // Covers both spellings of a value, "--seed=42" and "--seed" with the next argument. A lone
    // "-" counts as a value although it starts like an option, and the address loses its trailing
    // slash.
    auto o = parse({"--headless", "--script", "-", "--data-dir", "/tmp/d", "--server", "http://127.0.0.1:9000/",
                    "--package", "/tmp/p", "--seed=42", "--trace", "--simulate-services"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->serverUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(o->packageDir, "/tmp/p");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_TRUE(o->trace);
    EXPECT_TRUE(o->simulatedServices);
    EXPECT_FALSE(o->realTime);

    auto none = parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_FALSE(none->seed);
    EXPECT_TRUE(parse({"--help"}, error)->help);

    // A script without --headless plays in the window.
    auto windowed = parse({"--script", "play.txt"}, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_FALSE(windowed->headless);
    EXPECT_EQ(windowed->script, "play.txt");
    EXPECT_FALSE(windowed->realTime);
    auto paced = parse({"--script", "play.txt", "--real-time"}, error);
    ASSERT_TRUE(paced) << error;
    EXPECT_TRUE(paced->realTime);
}

TEST(HostOptionsTest, BadCommandLinesSayWhy) {
    // Each row pairs arguments with a fragment of the expected message. "--trace" after
    // "--data-dir" is read as the next option, not as a directory, while "-3" is taken as the
    // value of "--seed" and refused as a number. The long run of nines does not fit in 64 bits. A
    // server address with a path is refused, though a bare trailing slash passes above.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"extra"}, "unknown option \"extra\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", "--trace"}, "--data-dir needs a value"},
        {{"--seed", "-3"}, "--seed needs a non-negative whole number"},
        {{"--seed", "12abc"}, "--seed needs a non-negative whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a non-negative whole number"},
        {{"--server", "ftp://example.com"}, "--server needs an http or https address"},
        {{"--server", "http://example.com/games"}, "--server needs an http or https address"},
        {{"--trace=yes"}, "--trace takes no value"},
        {{"--headless"}, "--headless needs --script"},
        // Real time is the window's pace; a headless run has no wall clock to keep.
        {{"--real-time"}, "--real-time paces a script in the window"},
        {{"--headless", "--script", "-", "--real-time"}, "--real-time paces a script in the window"},
    };
    for (auto& [args, says] : cases) {
        // A fresh string for each row, so a message from an earlier row cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(parse(args, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(SessionTest, StartsFromThePackageOrSaysWhyNot) {
    TempDir package;
    HostOptions o;
    o.headless = true;
    o.packageDir = package.path().string();
    o.dataDir = (package.path() / "data").string();
    std::string error;
    // The directory exists but is still empty, so the message has to name the file that was looked
    // for.
    EXPECT_FALSE(Session::open(o, error));
    EXPECT_NE(error.find("Main.movie"), std::string::npos) << error;

    // The unnamed stream closes at the end of this statement, so the text is on disk before open
    // reads it. The JSON breaks off inside a key.
    std::ofstream(package.path() / "Main.movie") << "{\"format\": \"escape-movie\", \"version\": 1, \"trunc";
    error.clear();
    EXPECT_FALSE(Session::open(o, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;

    auto movie = sampleMovie();
    movie->mainSymbol = "box";  // a shape
    // start takes the movie directly, past the file. "box" does exist in the sample, but as a
    // shape, which cannot serve as the main symbol.
    EXPECT_FALSE(Session::start(o, movie, error));
    EXPECT_NE(error.find("\"box\" is not a clip"), std::string::npos) << error;

    // Replaces the broken file. The 400 and 30 checked below were set by sampleMovie and have to
    // survive being written and read back.
    std::ofstream(package.path() / "Main.movie", std::ios::trunc) << writeMovie(*sampleMovie());
    auto session = Session::open(o, error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->runtime().stage().stageWidth(), 400);
    EXPECT_EQ(session->runtime().stage().frameRate(), 30);
    EXPECT_EQ(session->root()->parent(), &session->runtime().stage());
    EXPECT_EQ(Session::current(), session.get());
    EXPECT_EQ(session->storageDir(), package.path() / "data");
}

// The real binary, as CI and developers run it.
class HeadlessBinaryTest : public ::testing::Test {
protected:
    // Runs for each test with a new directory, so a test may delete the movie without disturbing
    // the others.
    void SetUp() override {
        std::ofstream(dir.path() / "Main.movie") << writeMovie(*sampleMovie());
    }

    struct Run {
        // Stays -1 unless the shell ended by a normal exit; death by a signal gives no exit code.
        int code = -1;
        std::string out, err;
    };

    // The paths are ours (a fresh temporary directory), so the shell sees nothing else.
    Run escape(const std::string& script, const std::string& extra = "") {
        auto scriptFile = dir.path() / "play.txt";
        std::ofstream(scriptFile) << script;
        // extra goes in unquoted after the fixed options, so it can add options of its own. Output
        // goes to files because std::system returns only a status; ">" empties them on each run,
        // so a second call in one test sees only its own output.
        std::string cmd = std::string("'") + ESCAPE_BINARY_DIR + "/escape' --headless --script '" +
                          scriptFile.string() + "' --package '" + dir.path().string() + "' --data-dir '" +
                          (dir.path() / "data").string() + "' --seed 1 " + extra + " >'" +
                          (dir.path() / "out").string() + "' 2>'" + (dir.path() / "err").string() + "'";
        // This is a wait status, not the exit code: on Linux an exit code of 1 arrives as 256,
        // hence the macros below.
        int status = std::system(cmd.c_str());
        Run r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir.path() / "out");
        r.err = slurp(dir.path() / "err");
        return r;
    }

    static std::string slurp(const std::filesystem::path& p) {
        // A file that cannot be opened reads as an empty string, so the failure shows up in the
        // caller's search.
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir;
};

TEST_F(HeadlessBinaryTest, APassingScriptExitsZero) {
    auto shot = dir.path() / "start.png";
    // The click succeeds but the door stays on frame 1: its handler is attached by wireSample,
    // which this test does not call, and the movie itself holds only the door's stop actions.
    auto r = escape("expect label door closed\nclick hotspot\nwait 100\nprint door\nscreenshot " + shot.string() +
                    "\n");
    EXPECT_EQ(r.code, exitcode::kOk) << r.err;
    EXPECT_NE(r.out.find("root.door: MovieClip frame 1/10 \"closed\""), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HeadlessBinaryTest, TheFirstFailingLineExitsOneWithItsNumber) {
    auto r = escape("# covered\nclick hotspot\nclick covered\nclick hotspot\n");
    EXPECT_EQ(r.code, exitcode::kFailed);
    EXPECT_NE(r.err.find("play.txt:3: covered is covered at (180, 40) by root.cover"), std::string::npos) << r.err;

    // The bar holds slot0 to slot2 only, and the message has to list them as the names that do
    // exist.
    r = escape("expect exists bar.slot7\n");
    EXPECT_EQ(r.code, exitcode::kFailed);
    EXPECT_NE(r.err.find("play.txt:1: no object at \"bar.slot7\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("slot0, slot1, slot2"), std::string::npos) << r.err;
}

TEST_F(HeadlessBinaryTest, UsageAndStartErrorsHaveTheirOwnCodes) {
    // Run while the movie is still there, so the usage code can only come from the bad option.
    // Once the file is removed, a valid command line fails at the start instead.
    EXPECT_EQ(escape("wait 1", "--bogus").code, exitcode::kUsage);
    std::filesystem::remove(dir.path() / "Main.movie");
    auto r = escape("wait 1");
    EXPECT_EQ(r.code, exitcode::kFailed);
    EXPECT_NE(r.err.find("Main.movie"), std::string::npos) << r.err;
}

TEST_F(HeadlessBinaryTest, HelpNamesWhereTheGamesAreSaved) {
    // The script is empty here; help still exits with kOk and reports the directory given by
    // --data-dir.
    auto r = escape("", "--help");
    EXPECT_EQ(r.code, exitcode::kOk) << r.err;
    EXPECT_NE(r.out.find("saved games: " + (dir.path() / "data").string() + "\n"), std::string::npos) << r.out;
    // Without --data-dir: the XDG data directory.
    auto out = dir.path() / "help";
    // The variable is set for this one command only, so the test's own environment stays as it
    // was.
    std::string cmd = "XDG_DATA_HOME='" + dir.path().string() + "' '" + ESCAPE_BINARY_DIR + "/escape' --help >'" +
                      out.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_NE(slurp(out).find("saved games: " + (dir.path() / "escape-quarvel").string() + "\n"), std::string::npos)
        << slurp(out);
}

}  // namespace
}  // namespace rt::testing
