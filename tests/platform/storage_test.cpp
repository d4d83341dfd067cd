/*
 * Checks how saved objects travel from memory through the AMF3 encoding to files in one folder and
 * back, including what happens when the disk, the folder or the bytes are bad. The fixture gives
 * its tests a private temporary root, and helpers read, plant and list files directly, so results
 * are judged on disk as well as through return values. Opening a second rt::Storage on the same
 * folder plays the part of a later run that knows only what was written. The last tests go through
 * rt::SharedObject, which keeps an object in memory and relies on a Storage to load, flush and
 * clear it.
 */
#include "platform/storage/storage.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;
using amf3::Value;
using State = rt::Storage::ReadResult::State;

const std::string kShellFile = "16newQuarvel.conf";
const std::string kSelectionFile = "KS1_4981sdsds.conf";

// A file that cannot be opened gives an empty string, so a comparison with non-empty bytes also
// proves that the file exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content without going through Storage, which lets a test plant broken or
// leftover files. The parent folder must already exist, because the stream does not create it.
void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives the expected file content, so that a test can compare bytes on disk and not only decoded
// values.
std::string encoded(const amf3::ObjectPtr& o) {
    std::vector<uint8_t> b = amf3::encode(o);
    return std::string(b.begin(), b.end());
}

// Builds a new object on each call, so a test can change its copy without altering the value it
// later compares against.
amf3::ObjectPtr freshShellFile() {
    auto o = amf3::makeObject();
    o->set("data", amf3::makeObject());
    o->set("isCoinAdded", true);
    o->set("tcoin", 50);
    return o;
}

// Lists every entry, folders and links included, so an unexpected leftover makes an exact
// comparison fail. Sorting is needed because directory iteration has no fixed order. A missing
// folder throws.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Separates the tests from one another with a unique root. Only the root exists when a test body
// starts; the storage folder below it is left for Storage, or for the test itself, to create.
class StorageTest : public ::testing::Test {
protected:
    fs::path root;
    fs::path dir;

    void SetUp() override {
        std::string tmpl = (fs::path(::testing::TempDir()) / "storage-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer itself, so it needs writable memory,
        // and the root is taken from the string only afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        dir = root / "escape-quarvel";
    }
    void TearDown() override {
        // The overload with an error code does not throw for file system errors, so a cleanup
        // problem does not fail a test that has passed.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The option is used exactly as given, while the other two sources get the application's folder
// name appended. With no option, "/x" gives "/x/escape-quarvel".
TEST(StorageDir, ChoosesOptionThenXdgThenHome) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative, empty or null XDG value falls through to the home folder, so "relative/xdg" with
    // "/h" ends in "/h/.local/share/escape-quarvel". With no source at all the result is an empty
    // path, which Storage refuses to write to.
    const Case cases[] = {
        {"/d/opt", "/x", "/h", "/d/opt"},
        {"", "/x", "/h", "/x/escape-quarvel"},
        {"", "relative/xdg", "/h", "/h/.local/share/escape-quarvel"},
        {"", "", "/h", "/h/.local/share/escape-quarvel"},
        {"", nullptr, "/h", "/h/.local/share/escape-quarvel"},
        {"", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(rt::storageDir(c.option, c.xdg, c.home), fs::path(c.expected));
    }
}

TEST_F(StorageTest, WriteThenReadGivesTheObjectBack) {
    rt::Storage storage(dir);
    rt::Storage::ReadResult before = storage.read(kShellFile);
    EXPECT_EQ(before.state, State::Missing);
    // A missing file still yields a usable empty object, so callers need no null check for this
    // state.
    ASSERT_TRUE(before.data);
    EXPECT_TRUE(before.data->empty());
    EXPECT_FALSE(fs::exists(dir));  // reading creates nothing

    ASSERT_TRUE(storage.write(kShellFile, freshShellFile())) << storage.lastError();
    // The file is the plain encoding, and private to the user.
    EXPECT_EQ(slurp(dir / kShellFile), encoded(freshShellFile()));
    // The comparison is exact: read and write for the owner on the file, full owner access on the
    // folder, nothing for group or others.
    EXPECT_EQ(fs::status(dir / kShellFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);

    // A separate instance has to take the value from disk, so nothing remembered by the writer can
    // make this pass.
    rt::Storage other(dir);
    rt::Storage::ReadResult after = other.read(kShellFile);
    EXPECT_EQ(after.state, State::Ok) << after.error;
    EXPECT_TRUE(Value(after.data) == Value(freshShellFile()));

    auto changed = freshShellFile();
    changed->set("tcoin", 75);
    ASSERT_TRUE(other.write(kShellFile, changed));
    // The first instance sees the 75 written by the second, so a read must look at the file again
    // and not repeat an earlier result.
    EXPECT_EQ(storage.read(kShellFile).data->value("tcoin").asInt(), 75);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{kShellFile});  // no temporary left
}

// A full disk fails every save: the trouble is told at the first failure and not again
// until saving has worked for every file that failed.
TEST_F(StorageTest, WriteTroubleIsToldOnceUntilEveryFailingFileIsWrittenAgain) {
    rt::Storage storage(dir);
    std::vector<std::string> told;
    storage.onWriteTrouble([&](const std::string& name, const std::string& error) {
        told.push_back(name);
        EXPECT_FALSE(error.empty());
    });
    // A regular file in the folder's place makes every save fail, even for root. The folder must
    // be gone first, since a stream cannot open a directory for writing; hence the remove_all
    // before the later calls.
    auto block = [&] { std::ofstream(dir) << "not a folder"; };
    auto unblock = [&] { fs::remove(dir); };
    auto o = freshShellFile();

    block();
    EXPECT_FALSE(storage.write("a.conf", o));
    EXPECT_FALSE(storage.write("b.conf", o));
    EXPECT_FALSE(storage.write("a.conf", o));
    EXPECT_EQ(told, std::vector<std::string>{"a.conf"});
    // Failures are counted by name: a.conf failed twice and b.conf once, which makes two entries.
    EXPECT_EQ(storage.failingWrites().size(), 2u);

    unblock();
    // This takes a.conf off the failing set but leaves b.conf on it, so the next failure of a.conf
    // belongs to trouble already told.
    EXPECT_TRUE(storage.write("a.conf", o));
    fs::remove_all(dir);
    block();
    EXPECT_FALSE(storage.write("a.conf", o));  // b.conf still fails: the same trouble
    EXPECT_EQ(told.size(), 1u);

    unblock();
    EXPECT_TRUE(storage.write("a.conf", o));
    EXPECT_TRUE(storage.write("b.conf", o));
    // Only an empty set ends the trouble. The failure of b.conf below is therefore reported as a
    // new one.
    EXPECT_TRUE(storage.failingWrites().empty());
    fs::remove_all(dir);
    block();
    EXPECT_FALSE(storage.write("b.conf", o));
    EXPECT_EQ(told, (std::vector<std::string>{"a.conf", "b.conf"}));
}

TEST_F(StorageTest, LeftoverTemporaryFilesDoNotHarmReadsOrWrites) {
    rt::Storage storage(dir);
    ASSERT_TRUE(storage.write(kShellFile, freshShellFile()));
    // What a crash between creating and renaming leaves behind.
    spit(dir / (kShellFile + ".tmp.Ab12Cd"), "\x0A\x0B\x01\x03");
    spit(dir / (kShellFile + ".tmp.XXXXXX"), "");
    // Opening the folder clears out old temporary files, but these two were made a moment ago and
    // count as young. That is why the first one is still there, unchanged, at the end.
    rt::Storage next(dir);
    rt::Storage::ReadResult r = next.read(kShellFile);
    EXPECT_EQ(r.state, State::Ok);
    EXPECT_TRUE(Value(r.data) == Value(freshShellFile()));
    auto changed = freshShellFile();
    changed->set("tcoin", 1);
    ASSERT_TRUE(next.write(kShellFile, changed)) << next.lastError();
    EXPECT_EQ(next.read(kShellFile).data->value("tcoin").asInt(), 1);
    EXPECT_EQ(slurp(dir / (kShellFile + ".tmp.Ab12Cd")), "\x0A\x0B\x01\x03");
}

// A process killed at any moment of a save leaves the old or the new file,
// never a broken one.
TEST_F(StorageTest, KilledInTheMiddleOfSavesLeavesOldOrNew) {
    // The tag tells which object was saved, and the 40 long strings carry a matching fill letter.
    // A file that mixed both saves, such as tag 1 with text from b, would fail the full
    // comparison.
    auto big = [](const char* fill, int tag) {
        auto o = amf3::makeObject();
        o->set("tag", tag);
        for (int i = 0; i < 40; ++i) o->set("k" + std::to_string(i), std::string(8000, fill[0]));
        return o;
    };
    const auto a = big("a", 1), b = big("b", 2);
    rt::Storage setup(dir);
    // Puts a complete file in place before the first child starts, so there is an old version to
    // fall back on from the beginning.
    ASSERT_TRUE(setup.write(kSelectionFile, a));

    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child opens its own Storage and alternates the objects, b for even i and a for
            // odd, so each save replaces different content.
            rt::Storage storage(dir);
            for (int i = 0; i < 100000; ++i) {
                // _exit ends the child at once, without running the parent's exit handlers or
                // returning into the test runner. Codes 3 and 4 tell a failed save from a failed
                // pipe write.
                if (!storage.write(kSelectionFile, i % 2 ? a : b)) ::_exit(3);
                // One byte is sent after each completed save, which lets the parent count saves
                // without looking at the folder.
                if (::write(pipeFds[1], "s", 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // Let it finish a varying number of saves, then kill it during the next.
        char c;
        // Rounds 0 to 3 wait for 1, 2, 3 and 4 saves, then the pattern repeats. Because the parent
        // has closed its writing end, a child that dies early gives an end of file here and not an
        // endless wait.
        for (int saves = 0; saves < 1 + round % 4; ++saves) ASSERT_EQ(::read(pipeFds[0], &c, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        // The child must have died from the signal. A normal exit would mean that a save failed or
        // that the loop ran out, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed with " << WEXITSTATUS(status);

        rt::Storage reader(dir);
        rt::Storage::ReadResult r = reader.read(kSelectionFile);
        ASSERT_EQ(r.state, State::Ok) << "round " << round << ": " << r.error;
        const int tag = r.data->value("tag").asInt();
        ASSERT_TRUE(tag == 1 || tag == 2);
        // Comparing the whole object against the one its tag names catches a file that decodes but
        // holds the wrong content.
        ASSERT_TRUE(Value(r.data) == Value(tag == 1 ? a : b));
    }
    // Each child's first save would have moved a broken file aside, so a ".bad" name would reveal
    // damage from an earlier round. Temporary files may remain after a kill and are not checked.
    for (const std::string& name : filesIn(dir)) EXPECT_EQ(name.find(".bad"), std::string::npos) << name;
}

TEST_F(StorageTest, CorruptFileIsReportedAndKeptAsideBeforeTheFirstWrite) {
    fs::create_directories(dir);
    const std::string garbage = "\x0A\x0B\x01\x09tcoin\x08";
    struct Case {
        const char* name;
        std::string content;
        const char* error;
    };
    const Case cases[] = {
        {"undecodable", garbage, "does not decode"},
        {"not an object", std::string("\x06\x05hi", 4), "not an object"},
        {"empty file", "", "does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spit(dir / kShellFile, c.content);
        rt::Storage storage(dir);
        rt::Storage::ReadResult r = storage.read(kShellFile);
        EXPECT_EQ(r.state, State::Corrupt);
        // The error has to carry both the reason and the file name, so that a message shown alone
        // still says which save is bad.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(kShellFile), std::string::npos) << r.error;
        ASSERT_TRUE(r.data);
        EXPECT_TRUE(r.data->empty());
    }

    // Each bad file is kept under the next free name, the earlier copies untouched.
    for (int round = 0; round < 3; ++round) {
        spit(dir / kShellFile, garbage + std::to_string(round));
        // Nothing is read first, so write itself must notice the bad file and move it. The reads
        // in the loop above left no copies, since the final listing holds only those of these
        // three rounds.
        rt::Storage storage(dir);
        ASSERT_TRUE(storage.write(kShellFile, freshShellFile())) << storage.lastError();
        ASSERT_TRUE(storage.write(kShellFile, freshShellFile()));  // the good file is not kept again
        EXPECT_EQ(storage.read(kShellFile).state, State::Ok);
    }
    // The round number added to the garbage identifies each copy: round 0 went to ".bad", round 1
    // to ".bad.1" and round 2 to ".bad.2".
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{kShellFile, kShellFile + ".bad", kShellFile + ".bad.1",
                                                      kShellFile + ".bad.2"}));
    EXPECT_EQ(slurp(dir / (kShellFile + ".bad")), garbage + "0");
    EXPECT_EQ(slurp(dir / (kShellFile + ".bad.2")), garbage + "2");
}

TEST_F(StorageTest, FileOverTheSizeLimitIsCorruptAndKept) {
    amf3::Limits small;
    // 64 bytes leave room for the fresh shell object but not for a text of 100 characters, so one
    // Storage can show both the refusal and the later successful save.
    small.maxInputBytes = 64;
    rt::Storage storage(dir, small);
    auto big = amf3::makeObject();
    big->set("text", std::string(100, 'q'));
    EXPECT_FALSE(storage.write(kShellFile, big));  // would not read back here
    EXPECT_NE(storage.lastError().find("read back"), std::string::npos) << storage.lastError();

    // Default limits accept the same object, which puts a valid file on disk that the smaller
    // limit cannot load.
    rt::Storage roomy(dir);
    ASSERT_TRUE(roomy.write(kShellFile, big));
    rt::Storage::ReadResult r = storage.read(kShellFile);
    EXPECT_EQ(r.state, State::Corrupt);
    EXPECT_NE(r.error.find("over the limit"), std::string::npos) << r.error;
    ASSERT_TRUE(storage.write(kShellFile, freshShellFile())) << storage.lastError();
    // The oversized file is kept byte for byte, so a Storage with a higher limit could still
    // decode the copy.
    EXPECT_EQ(slurp(dir / (kShellFile + ".bad")), encoded(big));
}

TEST_F(StorageTest, FailedWritesReturnFalseAndKeepTheOldFile) {
    rt::Storage storage(dir);
    ASSERT_TRUE(storage.write(kShellFile, freshShellFile()));
    const std::string before = slurp(dir / kShellFile);

    auto cyclic = amf3::makeObject();
    cyclic->set("me", cyclic);
    EXPECT_FALSE(storage.write(kShellFile, cyclic));
    EXPECT_NE(storage.lastError().find("cycle"), std::string::npos) << storage.lastError();
    // Removes the object's reference to itself, because a reference-counted object that holds
    // itself would never be freed.
    cyclic->clear();

    // Builds a chain of 100 objects nested below the outermost one, with "at" as the current
    // innermost. It has no cycle, so the refusal must come from its depth.
    auto deep = amf3::makeObject();
    auto at = deep;
    for (int i = 0; i < 100; ++i) {
        auto next = amf3::makeObject();
        at->set("in", next);
        at = next;
    }
    EXPECT_FALSE(storage.write(kShellFile, deep));
    EXPECT_FALSE(storage.write(kShellFile, nullptr));
    EXPECT_EQ(slurp(dir / kShellFile), before);
    // No temporary file and no ".bad" copy may appear either: a refused object leaves the good
    // file where it was.
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{kShellFile});
}

// Whatever stands in a save's place and is no file is moved aside whole, like a corrupt file,
// so the saves of the run are kept.
TEST_F(StorageTest, AFolderOrADanglingLinkInTheSavesPlaceIsMovedAside) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one creates
        // its obstacle at the given path, so the same maker can be used again for the comparison
        // below.
        void (*make)(const fs::path& at);
        const char* error;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, "not a regular file"},
        {"a link to nothing", [](const fs::path& at) { fs::create_symlink("gone.conf", at); }, "a link to nothing"},
        // Opening a pipe to read waits for a writer that never comes, unless it does not wait.
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / kSelectionFile);
        rt::Storage storage(dir);
        rt::Storage::ReadResult r = storage.read(kSelectionFile);
        // The state is Corrupt and not Missing, even for the link whose target does not exist,
        // because something does occupy the name.
        EXPECT_EQ(r.state, State::Corrupt);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        ASSERT_TRUE(storage.write(kSelectionFile, freshShellFile())) << storage.lastError();
        EXPECT_EQ(rt::Storage(dir).read(kSelectionFile).state, State::Ok);
        EXPECT_EQ(filesIn(dir), (std::vector<std::string>{kSelectionFile, kSelectionFile + ".bad"}));
        c.make(dir / "probe");  // the copy kept aside is what stood there
        // symlink_status looks at the link itself. Following it would report the dangling link as
        // not found and hide its type. The probe is made after the listing above so that it does
        // not appear there.
        EXPECT_EQ(fs::symlink_status(dir / (kSelectionFile + ".bad")).type(), fs::symlink_status(dir / "probe").type());
    }
}

// When not even that works, the saves fail, the game goes on, and the trace says why once.
TEST_F(StorageTest, ASaveThatCannotBeMovedAsideIsToldOnceOnTheTrace) {
    // The folder cannot be replaced by a file, and ".bad" together with ".bad.1" to ".bad.999"
    // takes 1000 names, so there is nowhere left to move it.
    fs::create_directories(dir / kSelectionFile);
    spit(dir / (kSelectionFile + ".bad"), "");
    for (int i = 1; i < 1000; ++i) spit(dir / (kSelectionFile + ".bad." + std::to_string(i)), "");
    // Lines traced by earlier tests in the same process would otherwise be counted below.
    rt::trace::clearRecent();
    rt::Storage storage(dir);
    EXPECT_FALSE(storage.write(kSelectionFile, freshShellFile()));
    EXPECT_FALSE(storage.write(kSelectionFile, freshShellFile()));
    EXPECT_NE(storage.lastError().find("copies already kept aside"), std::string::npos) << storage.lastError();
    auto lines = rt::trace::recent();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("copies already kept aside") != std::string::npos; }),
              1);
    EXPECT_TRUE(fs::is_directory(dir / kSelectionFile));
}

// Every killed save leaves its temporary file; opening the folder removes those of earlier
// runs and leaves one young enough to be another run's save in flight.
TEST_F(StorageTest, StaleTemporaryFilesAreRemovedWhenTheFolderIsOpened) {
    // All files have to be in place before the Storage is opened, since the cleanup happens on
    // opening and no read or write comes before the listing.
    fs::create_directories(dir);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* stale : {".tmp.Ab12Cd", ".tmp.zzzzzz"}) {
        spit(dir / (kShellFile + stale), "\x0A");
        // The time is set after the content, because writing would make the file young again.
        fs::last_write_time(dir / (kShellFile + stale), longAgo);
    }
    spit(dir / (kShellFile + ".tmp.Fresh1"), "");
    // This name contains ".tmp." and is just as old, so age alone must not be enough for removal:
    // the name has to fit the pattern too.
    spit(dir / "notes.tmp.txt", "");  // not one of ours
    fs::last_write_time(dir / "notes.tmp.txt", longAgo);
    spit(dir / kShellFile, encoded(freshShellFile()));
    rt::Storage storage(dir);
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{kShellFile, kShellFile + ".tmp.Fresh1", "notes.tmp.txt"}));
    EXPECT_EQ(storage.read(kShellFile).state, State::Ok);
}

TEST_F(StorageTest, FolderTakenByAFileGivesFalse) {
    // The folder's place is taken by a file.
    spit(root / "occupied", "x");
    rt::Storage blocked(root / "occupied" / "escape-quarvel");
    EXPECT_FALSE(blocked.write(kShellFile, freshShellFile()));
    EXPECT_NE(blocked.lastError().find("cannot create the folder"), std::string::npos) << blocked.lastError();
    // An unusable folder reads like one with no saves, so loading can go on with empty data and
    // only writing reports the problem.
    EXPECT_EQ(blocked.read(kShellFile).state, State::Missing);

    // Braces are needed: with parentheses this line would declare a function and not an object.
    rt::Storage nowhere{fs::path()};
    EXPECT_FALSE(nowhere.write(kShellFile, freshShellFile()));
    EXPECT_NE(nowhere.lastError().find("no storage folder"), std::string::npos) << nowhere.lastError();
}

TEST_F(StorageTest, ReadOnlyFolderGivesFalse) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::create_directories(dir);
    // Without the write permission the folder can be listed and entered, but no file can be
    // created in it, so the save stops at its first step, the temporary file.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    rt::Storage readOnly(dir);
    EXPECT_FALSE(readOnly.write(kShellFile, freshShellFile()));
    EXPECT_NE(readOnly.lastError().find("temporary"), std::string::npos) << readOnly.lastError();
    // Gives write access back so that TearDown can delete whatever the folder holds.
    fs::permissions(dir, fs::perms::owner_all);
}

TEST_F(StorageTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // Besides names that climb out or contain separators, this covers the ".bad" and ".tmp."
    // endings that Storage uses for its own files. The explicit length 3 keeps the zero byte,
    // which would otherwise end the string after "x". 300 characters exceed the usual limit of 255
    // bytes for a file name.
    const std::string names[] = {"",
                                 "..",
                                 ".",
                                 "../escape.conf",
                                 "sub/16newQuarvel.conf",
                                 "/etc/passwd",
                                 "a\\b.conf",
                                 std::string("x\0y", 3),
                                 ".hidden",
                                 "16newQuarvel.conf.bad",
                                 "16newQuarvel.conf.tmp.123456",
                                 std::string(300, 'n')};
    rt::Storage storage(dir);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // checkName returns the reason for a refusal, and an empty string means that the name is
        // accepted.
        EXPECT_FALSE(rt::Storage::checkName(name).empty());
        rt::Storage::ReadResult r = storage.read(name);
        EXPECT_EQ(r.state, State::BadName);
        EXPECT_FALSE(r.error.empty());
        EXPECT_FALSE(storage.write(name, freshShellFile()));
        EXPECT_FALSE(storage.lastError().empty());
        EXPECT_FALSE(storage.remove(name));
        EXPECT_EQ(rt::SharedObject::getLocal(storage, name), nullptr);
    }
    // Refused names must not even cause the folder to be created. "../escape.conf" would have
    // landed directly in the root, which is why that path is checked as well.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_FALSE(fs::exists(root / "escape.conf"));
    for (const std::string& fixed : {kShellFile, kSelectionFile, std::string("917Vantor16.conf")})
        EXPECT_EQ(rt::Storage::checkName(fixed), "") << fixed;
}

TEST_F(StorageTest, SharedObjectReadsOnceAndFlushesWhole) {
    rt::Storage storage(dir);
    auto so = rt::SharedObject::getLocal(storage, kSelectionFile);
    ASSERT_TRUE(so);
    EXPECT_EQ(so->loadState(), State::Missing);
    // Sharing one object keeps two users of a name from holding separate data and overwriting each
    // other's changes on flush.
    EXPECT_EQ(rt::SharedObject::getLocal(storage, kSelectionFile), so);  // one object per name
    so->data()->set("numLevelPlaying", 1);
    ASSERT_TRUE(so->flush()) << storage.lastError();

    // The first Storage would hand back the object already in memory, so a new one is needed to
    // prove that flush reached the disk.
    rt::Storage later(dir);
    auto reread = rt::SharedObject::getLocal(later, kSelectionFile);
    EXPECT_EQ(reread->loadState(), State::Ok);
    EXPECT_EQ(reread->data()->value("numLevelPlaying").asInt(), 1);
    // A null is turned into an empty object, so data() can be used without a check afterwards.
    reread->setData(nullptr);
    EXPECT_TRUE(reread->data() && reread->data()->empty());

    // Clearing empties the data in memory and deletes the file, and a file that is already gone
    // counts as success.
    EXPECT_TRUE(so->clear());
    EXPECT_TRUE(so->data()->empty());
    EXPECT_FALSE(fs::exists(dir / kSelectionFile));
    EXPECT_TRUE(so->clear());  // nothing left to delete
}

TEST_F(StorageTest, ClearingACorruptFileKeepsItAside) {
    fs::create_directories(dir);
    spit(dir / kShellFile, "\xFF\xFF");
    rt::Storage storage(dir);
    auto so = rt::SharedObject::getLocal(storage, kShellFile);
    EXPECT_EQ(so->loadState(), State::Corrupt);
    EXPECT_FALSE(so->loadError().empty());
    // Unlike the clearing of a good save, this moves the file to ".bad" with its bytes unchanged,
    // so unreadable data is not lost.
    EXPECT_TRUE(so->clear());
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{kShellFile + ".bad"});
    EXPECT_EQ(slurp(dir / (kShellFile + ".bad")), "\xFF\xFF");
}

}  // namespace
