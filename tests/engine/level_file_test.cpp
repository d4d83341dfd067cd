// The level file: what a start finds in it, when it is written, and writes that fail.
#include "tests/engine/test_level.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include <sys/stat.h>

namespace enginetest {
namespace {

// Puts a prepared level file in place, restarts the level and checks what it took over: whether
// Continue is offered, the clock, the view to resume and the bar. The file is written before
// restart() because the level reads it at its start. Other tests go the opposite way and play up
// to a save point, the Home button, to see what reaches the disk and what happens when it cannot.
// The store in memory and the file are separate: play changes the first, and a save copies it to
// the second.
struct FileCase {
    const char* name;
    std::function<void(EngineTest&)> write;  // null: no file
    bool continueShown;
    const char* resume;
    int seconds;
    std::vector<int> bar;  // after Continue
};

// The pictures of a file's slot records, in slot order.
std::vector<int> fileRecords(const amf3::Object& file) {
    std::vector<int> pictures;
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n) {
        auto rec = file.value("inven" + std::to_string(n)).asArray();
        // Four values make a filled slot, with the picture at index 2. Empty, short or absent
        // records are passed over, so the list alone does not tell which slot a picture came from.
        if (rec && rec->dense.size() >= 4) pictures.push_back(rec->dense[2].asInt());
    }
    return pictures;
}

class LevelFile : public EngineTest, public ::testing::WithParamInterface<FileCase> {};

// The spoiled record sits between two good ones, so the expected bar {2, 4} also shows picture 4
// moving from slot 3 to slot 2.
amf3::ObjectPtr withShortRecord() {
    auto o = EngineTest::savedGame("zoom1", {2, 3, 4}, 42);
    o->set("inven2", amf3::makeArray({true, true, 3}));  // three values: an empty slot
    return o;
}

// Both bad records are dropped and only picture 2 stays; the text "4" is not converted into a
// number.
amf3::ObjectPtr withForeignPicture() {
    auto o = EngineTest::savedGame("zoom1", {2, 3}, 5);
    o->set("inven2", amf3::makeArray({true, true, 77, "i77"}));  // not one of the level's objects
    o->set("inven3", amf3::makeArray({true, true, "4", "i4"}));  // a picture that is no number
    return o;
}

// A view the level does not have falls back to main1, while the clock and the bar are still taken
// from the file.
amf3::ObjectPtr withUnknownView() {
    auto o = EngineTest::savedGame("zoom77", {2}, 9);
    return o;
}

// The view of an examined object is no place to resume: it too falls back to main1, with the bar
// kept.
amf3::ObjectPtr withInnerView() { return EngineTest::savedGame("iner1", {3}, 9); }

amf3::ObjectPtr savedWithoutTime() {
    auto o = EngineTest::savedGame("main2", {}, 0);
    // The key is removed, not set to 0, so the start has to cope with its absence.
    o->erase("timeCount");
    return o;
}

// Without a usable save the expectations are those of a new game: no Continue, main1, 0 seconds.
// Damage to one part of a save costs only that part.
const FileCase kCases[] = {
    {"NoFile", nullptr, false, "main1", 0, {}},
    {"EmptyObject", [](EngineTest& t) { t.writeLevelFile(amf3::makeObject()); }, false, "main1", 0, {}},
    {"Corrupt", [](EngineTest& t) { t.writeLevelBytes("\x0a\x0b\x01garbage"); }, false, "main1", 0, {}},
    {"Saved", [](EngineTest& t) { t.writeLevelFile(EngineTest::savedGame("zoom1", {2, 3}, 125)); },
     true, "zoom1", 125, {2, 3}},
    {"SavedWithoutTime", [](EngineTest& t) { t.writeLevelFile(savedWithoutTime()); }, true, "main2", 0, {}},
    {"ShortSlotRecord", [](EngineTest& t) { t.writeLevelFile(withShortRecord()); }, true, "zoom1", 42,
     {2, 4}},
    {"ForeignPicture", [](EngineTest& t) { t.writeLevelFile(withForeignPicture()); }, true, "zoom1", 5,
     {2}},
    {"UnknownView", [](EngineTest& t) { t.writeLevelFile(withUnknownView()); }, true, "main1", 9, {2}},
    {"InnerView", [](EngineTest& t) { t.writeLevelFile(withInnerView()); }, true, "main1", 9, {3}},
};

TEST_P(LevelFile, StartsFromWhatTheFileHolds) {
    const FileCase& c = GetParam();
    // Without a writer the case relies on the test's storage holding no level file yet.
    if (c.write) c.write(*this);
    restart();
    ASSERT_TRUE(play("wait 400"));
    EXPECT_EQ(clip("btnContinue")->visible(), c.continueShown);
    EXPECT_EQ(level().timeCount, c.seconds);
    // The resume view is already chosen at the start; the level goes there only after Continue.
    EXPECT_EQ(level().currentlabel, c.resume);
    if (!c.write) {
        EXPECT_FALSE(std::filesystem::exists(levelFile())) << "reading must create no file";
    }
    if (!c.continueShown) return;
    ASSERT_TRUE(play("click **.btnContinue"));
    EXPECT_EQ(view(), c.resume);
    EXPECT_EQ(bar(), c.bar);
    // The taken slots run from slot 1 without a gap, and the next save point stores them.
    for (size_t n = 1; n <= c.bar.size(); ++n) EXPECT_TRUE(level().placed[n]) << n;
    // A round trip: the file is read, put in order and written back, so a record dropped on
    // reading must not turn up again in fileRecords().
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(fileRecords(*file), c.bar);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, CorruptFileIsKeptAsideWhenTheFirstSaveReplacesIt) {
    writeLevelBytes("not amf at all");
    restart();
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->value("labelname").asString(), "main1");
    // The suffix is added to the full file name, so the unreadable bytes survive beside the new
    // save.
    EXPECT_TRUE(std::filesystem::exists(levelFile().string() + ".bad"));
}

TEST_F(EngineTest, FlagsAbsentFromTheFileReadFalse) {
    auto o = savedGame("main1", {});
    o->set("lamp_on", true);
    writeLevelFile(o);
    restart();
    // No Continue has been pressed: the flags are available from the start on.
    EXPECT_TRUE(level().flag("lamp_on"));
    EXPECT_FALSE(level().flag("key_used"));
}

TEST_F(EngineTest, PlayEmptiesTheStoreButNotTheFile) {
    writeLevelFile(savedGame("zoom1", {2}, 30));
    restart();
    ASSERT_TRUE(play("wait 400\nclick **.btnPlay"));
    EXPECT_FALSE(level().saved());
    EXPECT_EQ(level().timeCount, 0);
    // The old save stays on disk until the next save point, so a new game left before then does
    // not cost the player the old one.
    EXPECT_EQ(readLevelFile()->value("labelname").asString(), "zoom1");
    // Every slot of the fresh game is empty, in the store and in the bar.
    ASSERT_TRUE(play("wait 400\nclick **.backbtn"));
    EXPECT_TRUE(bar().empty());
    EXPECT_TRUE(records().empty());
    // records() would pass over a missing entry as well as an empty one, so the arrays themselves
    // are checked.
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n)
        EXPECT_TRUE(level().stored("inven" + std::to_string(n)).isArray()) << n;
}

TEST_F(EngineTest, NothingIsWrittenBetweenSavePoints) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2000"));
    // Taking the key changed only the store; the file first appears when Home is pressed.
    EXPECT_FALSE(std::filesystem::exists(levelFile()));
    ASSERT_TRUE(play("click **.Home_btn"));
    auto file = readLevelFile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->value("key_taken").asBool());
    EXPECT_EQ(file->value("inven1").asArray()->dense[2].asInt(), 2);
}

TEST_F(EngineTest, AFailedWriteIsReportedAndLeavingGoesOn) {
    ASSERT_TRUE(playToFirstRoom());
    // A file where the storage folder should be: every write fails.
    const auto folder = levelFile().parent_path();
    const auto away = folder.string() + ".away";
    // No save has been made yet, so the folder may not exist, and renaming a missing folder would
    // throw.
    std::filesystem::create_directories(folder);
    std::filesystem::rename(folder, away);
    std::ofstream(folder) << "x";
    EXPECT_FALSE(level().save());
    EXPECT_FALSE(level().lastSaveError().empty());
    // saveData() meets the same failure as save() but must not throw, since leaving the level goes
    // on after it.
    EXPECT_NO_THROW(level().saveData());
    ASSERT_TRUE(play("click **.Home_btn"));
    EXPECT_EQ(selection().rootCalls, 1);
    EXPECT_FALSE(art().onStage());
    // The blocking file has to go before the real folder can take its name back. The next save
    // succeeds and clears the old error text.
    std::filesystem::remove(folder);
    std::filesystem::rename(away, folder);
    EXPECT_TRUE(level().save());
    EXPECT_TRUE(level().lastSaveError().empty());
}

// Numbers in a level file are checked before they are converted: the play clock is whole
// seconds within a day of play (1e308 once showed "35791394:07"), and a slot's picture frame
// that no int holds (1e308, NaN, 2^31: undefined behaviour once) is an empty slot.
TEST_F(EngineTest, StoredClockAndPicturesAreCheckedBeforeTheyAreConverted) {
    const double inf = std::numeric_limits<double>::infinity();
    // Two treatments: a number that fits an int is cut to whole seconds and held between 0 and
    // 86400 (125.9 gives 125, 90000 gives 86400, -30 gives 0), while one outside the int range,
    // NaN or a text gives 0. 2147483647 and 2147483648 stand on either side of that border.
    const std::pair<amf3::Value, int> clocks[] = {
        {amf3::Value(125), 125},        {amf3::Value(125.9), 125},       {amf3::Value(86400), 86400},
        {amf3::Value(90000), 86400},    {amf3::Value(2147483647), 86400}, {amf3::Value(2147483648.0), 0},
        {amf3::Value(1e308), 0},        {amf3::Value(std::nan("")), 0},  {amf3::Value(inf), 0},
        {amf3::Value(-inf), 0},         {amf3::Value(-30), 0},           {amf3::Value("125"), 0},
    };
    for (const auto& [stored, seconds] : clocks) {
        SCOPED_TRACE(stored.asNumber());
        auto o = savedGame("main1", {2});
        o->set("timeCount", stored);
        writeLevelFile(o);
        restart();
        EXPECT_EQ(level().timeCount, seconds);
    }
    // Unlike the clock, a picture is not rounded: 2.5 is an empty slot, not picture 2. The two
    // values near 2^31 lie just outside the int range at each end.
    for (double picture : {1e308, std::nan(""), inf, 2147483648.0, -2147483649.0, 2.5}) {
        SCOPED_TRACE(picture);
        auto o = savedGame("main1", {2, 3});
        o->set("inven1", amf3::makeArray({true, true, picture, "i2"}));
        writeLevelFile(o);
        restart();
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
        // The good record behind the bad one survives.
        EXPECT_EQ(bar(), std::vector<int>{3});
    }
}

// A flag is true only for the Boolean true; the text "true" or a number sets nothing, in the
// flags and in a slot record's "taken".
TEST_F(EngineTest, OnlyTheBooleanTrueSetsAStoredFlag) {
    const std::pair<amf3::Value, bool> cases[] = {
        {amf3::Value(true), true}, {amf3::Value("true"), false}, {amf3::Value(1), false},
        {amf3::Value(false), false}, {amf3::Value("false"), false},
    };
    for (const auto& [stored, set] : cases) {
        SCOPED_TRACE(stored.typeName());
        auto o = savedGame("main1", {2, 3});
        o->set("lamp_on", stored);
        // Only the first value varies; the rest of the record is valid, so that value alone
        // decides whether the slot counts as taken.
        o->set("inven1", amf3::makeArray({stored, true, 2, "i2"}));
        writeLevelFile(o);
        restart();
        EXPECT_EQ(level().flag("lamp_on"), set);
        ASSERT_TRUE(play("wait 400\nclick **.btnContinue"));
        EXPECT_EQ(bar(), set ? (std::vector<int>{2, 3}) : (std::vector<int>{3}));
    }
}

TEST_F(EngineTest, ResumesAfterARestart) {
    ASSERT_TRUE(playToFirstRoom());
    ASSERT_TRUE(play("click **.zoom1\nclick **.obj1\nwait 2000\nwait 3000\nclick **.Home_btn"));
    int seconds = level().timeCount;
    // Five seconds of waiting, with one second of slack for where the clock's ticks fall.
    EXPECT_GE(seconds, 4);
    restart();
    // obj1 is hidden because its taken flag came back with the file, not because anything was
    // tapped in this session.
    ASSERT_TRUE(play("wait 400\nclick **.btnContinue\nexpect label **.gameMc zoom1\nexpect hidden **.obj1"));
    EXPECT_EQ(bar(), std::vector<int>{2});
    EXPECT_EQ(level().timeCount, seconds);
    // The level resumes straight into zoom1 without passing through main1, yet the way back must
    // still lead there.
    EXPECT_EQ(level().backFrame, "main1");
}

}  // namespace
}  // namespace enginetest
