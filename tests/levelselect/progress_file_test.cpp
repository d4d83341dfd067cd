// The level selection's start-up and its progress file: a first start without a file, the
// repair of a file without a level counter, the reading of stored counters and flags, and
// files that cannot be read.
#include <fstream>
#include <optional>

#include "tests/levelselect/support.h"

namespace {

using lstest::SelectionTest;
namespace keys = levelselect::keys;

bool allOpen(const levelselect::kestrin_35& s) {
    for (int n = 1; n <= 16; ++n)
        if (!s.isWaitingTimeRemove_level[n]) return false;
    return true;
}

TEST_F(SelectionTest, FirstStartOpensEveryLevelAndCreatesNoFile) {
    start();
    auto* s = sel();
    EXPECT_EQ(s->progressFileState, "missing");
    EXPECT_EQ(s->numLevelCompleted, 16);
    EXPECT_EQ(s->numLevelPlaying, 16);
    EXPECT_TRUE(allOpen(*s));
    // Both icons of the first page without locks, the selected level 1 without its lock.
    run("expect hidden game1.icon_clip1.a1.mcLock");
    run("expect hidden game1.icon_clip1.a2.mcLock");
    run("expect hidden game1.icon_clip2.mc.mcLock");
    run("expect frame game1.icon_clip2 1");
    // Entering a level and coming back writes no progress either.
    run("click game1.icon_clip2");
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    EXPECT_FALSE(std::filesystem::exists(progressPath()));
    EXPECT_EQ(shell().count("KestrinFin"), 0);
}

struct FileCase {
    const char* name;
    std::function<amf3::ObjectPtr()> file;
    int completed, playing;
    // What the file holds after the grid frame ran (nullopt: the key is absent).
    std::optional<int> storedPlaying, storedCompleted;
    bool kestrinFin;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

amf3::ObjectPtr object(std::vector<amf3::Member> members) {
    auto o = amf3::makeObject();
    for (auto& [k, v] : members) o->set(k, v);
    return o;
}

class ProgressFileCases : public SelectionTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ProgressFileCases, ReadAtStartUp) {
    const FileCase& c = GetParam();
    writeProgress(c.file());
    start();
    auto* s = sel();
    EXPECT_EQ(s->numLevelCompleted, c.completed);
    EXPECT_EQ(s->numLevelPlaying, c.playing);
    EXPECT_TRUE(allOpen(*s)) << "no stored value closes a level";
    auto stored = readProgress();
    ASSERT_TRUE(stored);
    auto intOf = [&](const char* key) -> std::optional<int> {
        if (!stored->has(key)) return std::nullopt;
        return stored->value(key).asInt();
    };
    EXPECT_EQ(intOf(keys::numLevelPlaying), c.storedPlaying);
    EXPECT_EQ(intOf(keys::numLevelCompleted), c.storedCompleted);
    EXPECT_EQ(shell().count("KestrinFin"), c.kestrinFin ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgressFileCases,
    ::testing::Values(
        // A level counter without a completed count: 0 completed, the grid stores level 1.
        FileCase{"PlayingWithoutCompleted", [] { return object({{keys::numLevelPlaying, 3}}); }, 0, 1, 1, 0, false},
        // No level counter: 1 is added and written back; this run keeps 16 and 16.
        FileCase{"Repair", [] { return object({{keys::data, amf3::makeObject()}}); }, 16, 16, 1, std::nullopt,
                 false},
        FileCase{"AllCompleted",
                 [] { return object({{keys::numLevelPlaying, 16}, {keys::numLevelCompleted, 16}}); }, 16, 16, 16,
                 16, true},
        FileCase{"ThreeCompleted",
                 [] { return object({{keys::numLevelPlaying, 3}, {keys::numLevelCompleted, 3}}); }, 3, 4, 4, 3,
                 false},
        // Counters that name no level are no counters: no crash, nothing beyond level 16.
        FileCase{"OutOfRange",
                 [] { return object({{keys::numLevelPlaying, 99}, {keys::numLevelCompleted, 40}}); }, 0, 1, 1, 0,
                 false},
        FileCase{"NotNumbers",
                 [] {
                     return object({{keys::numLevelPlaying, "many"}, {keys::numLevelCompleted, amf3::makeArray()}});
                 },
                 0, 1, 1, 0, false},
        FileCase{"NumericText",
                 [] { return object({{keys::numLevelPlaying, "5"}, {keys::numLevelCompleted, "5"}}); }, 5, 6, 6, 5,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, StoredFlagsOnlyOpen) {
    writeProgress(object({{keys::numLevelPlaying, 16},
                          {keys::numLevelCompleted, 16},
                          {keys::waitingRemoved(5), false},
                          {keys::alreadyEntered(2), true},
                          {keys::alreadyEntered(3), false},
                          {keys::endTime, 12345.75}}));
    start();
    auto* s = sel();
    EXPECT_TRUE(s->isWaitingTimeRemove_level[5]) << "a stored false still opens its level";
    EXPECT_TRUE(s->isAllreadyEnter_level[2]);
    EXPECT_FALSE(s->isAllreadyEnter_level[3]);
    EXPECT_EQ(s->numLevelEndTime, 12345);
}

TEST_F(SelectionTest, UnreadableFileKeepsStartUpValuesAndIsNotWritten) {
    std::filesystem::create_directories(dataDir());
    const std::string junk = "\x0a\x0b\x01garbage that is no object";
    nettest::writeFile(progressPath(), junk);
    start();
    auto* s = sel();
    EXPECT_EQ(s->progressFileState, "corrupt");
    EXPECT_EQ(s->numLevelCompleted, 16);
    EXPECT_TRUE(allOpen(*s));
    run("click game1.icon_clip2");
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
    std::ifstream in(progressPath(), std::ios::binary);
    std::string now((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(now, junk);
}

// The grid's Home button runs the start-up again: the file is read again.
TEST_F(SelectionTest, HomeOnTheGridReadsTheFileAgain) {
    start();
    EXPECT_EQ(sel()->numLevelCompleted, 16);
    writeProgress(object({{keys::numLevelPlaying, 2}, {keys::numLevelCompleted, 2}}));
    run("click game1.Homebtn");
    EXPECT_EQ(shell().count("VisFun"), 1);
    EXPECT_EQ(sel()->numLevelCompleted, 2);
    EXPECT_EQ(sel()->currentFrame(), 3);
    auto stored = readProgress();
    EXPECT_EQ(stored->value(keys::numLevelPlaying).asInt(), 3);
}

TEST_F(SelectionTest, HomeBeforeAnyMenuGameDoesNothing) {
    start();
    shell().selectedGameId = 0;
    run("click game1.icon_clip1.a2");
    run("click game1.Homebtn");
    EXPECT_EQ(shell().count("VisFun"), 1);
    run("expect frame game1.icon_clip2 2");
}

}  // namespace
