// The shell file "16newQuarvel.conf": the first run, later starts and the odd files a
// player's storage may hold.
#include <cmath>
#include <limits>
#include <utility>

#include "shell/constants.h"
#include "tests/shell/support.h"

namespace shelltest {
namespace {

using Keys = std::vector<std::string>;

// Sorted, so that a whole key set can be compared with a literal in alphabetical order, whatever
// order the object keeps its keys in.
Keys sortedKeys(const amf3::ObjectPtr& o) {
    Keys k = o->keys();
    std::sort(k.begin(), k.end());
    return k;
}

class ShellFile : public ShellTest {};

// With no file, start-up grants 50 coins and writes once. The exact key set matters: an extra key
// would mean that a default value had been stored as if the player had earned or changed it.
TEST_F(ShellFile, FreshInstallEndsWithThreeKeys) {
    start();
    EXPECT_EQ(game().totalCoins, 50);
    EXPECT_EQ(game().shellFileState, "missing");
    EXPECT_EQ(game().shellFileWrites, 1);  // the grant's write
    auto file = readFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(sortedKeys(file), (Keys{"data", "isCoinAdded", "tcoin"}));
    EXPECT_TRUE(file->value("data").isObject());
    EXPECT_TRUE(file->value("data").asObject()->empty());
    EXPECT_EQ(file->value("isCoinAdded"), amf3::Value(true));
    EXPECT_EQ(file->value("tcoin"), amf3::Value(50));
}

// The grant flag from the first start keeps the balance at 50 instead of 100. The write count is 1
// again because it belongs to the new game object, not to the file.
TEST_F(ShellFile, SecondStartReadsTheBalanceAndGrantsNothing) {
    start();
    start();
    EXPECT_EQ(game().shellFileState, "read");
    EXPECT_EQ(game().totalCoins, 50);
    EXPECT_EQ(game().shellFileWrites, 1);  // written back once while reading
    auto file = readFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(sortedKeys(file), (Keys{"data", "isCoinAdded", "tcoin"}));
    EXPECT_EQ(file->value("tcoin"), amf3::Value(50));
}

// One stored file and what start-up must make of it. The file is given as a function, so its
// object is built when the case runs and is not shared between runs.
struct FileCase {
    const char* what;
    std::function<amf3::ObjectPtr()> file;
    int coins;              // the balance after start-up
    // Kept apart from the balance in memory, so that a grant or a default which never reached the
    // disk is noticed.
    int fileCoins;          // "tcoin" in the file afterwards
    // True is also the value when nothing was read, so a case that stores false and expects true
    // shows that the key was passed over.
    bool giftAvailable;     // the field after start-up
    // Here false is the value when nothing was read.
    bool walkthrough3;      // the field after start-up
};

amf3::ObjectPtr object(std::initializer_list<amf3::Member> members) {
    auto o = amf3::makeObject();
    for (auto& [k, v] : members) o->set(k, v);
    return o;
}

class ShellFileCases : public ShellTest, public ::testing::WithParamInterface<FileCase> {};

// Writes the case's file, starts the game once and compares both the fields and the rewritten
// file. The original object is kept so that its keys can be looked for afterwards.
TEST_P(ShellFileCases, StartUpRead) {
    const FileCase& c = GetParam();
    amf3::ObjectPtr before = c.file();
    writeFile(before);
    start();
    EXPECT_EQ(game().totalCoins, c.coins);
    EXPECT_EQ(game().isGiftBoxAvaiable, c.giftAvailable);
    EXPECT_EQ(game().walkthroughEnabled(3), c.walkthrough3);
    auto after = readFile();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->value("tcoin"), amf3::Value(c.fileCoins));
    // Keys that were not read back stay in the file.
    for (auto& key : before->keys())
        if (key != "tcoin") {
            // Presence is what counts here, so a stored false passes as long as its key is still
            // there. The coins are left out because their value was compared above.
            EXPECT_TRUE(after->get(key)) << key;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShellFileCases,
    ::testing::Values(
        FileCase{"coins without the grant flag: 50 more",
                 [] { return object({{"data", amf3::makeObject()}, {"tcoin", 30}}); }, 80, 80, true, false},
        FileCase{"grant flag false: its presence counts",
                 [] { return object({{"data", amf3::makeObject()}, {"isCoinAdded", false}, {"tcoin", 30}}); }, 30,
                 30, true, false},
        FileCase{"no coins: written back with 0, the rest not read",
                 [] {
                     // Without "tcoin" the other keys do not reach the fields: the stored false
                     // and true leave the gift at true and the walkthrough at false. The grant
                     // flag is present, so the balance stays at 0.
                     return object({{"isCoinAdded", true},
                                    {"isGiftBoxAvaiable", false},
                                    {"isWalkthroughEnabled_level_id_3", true}});
                 },
                 0, 0, true, false},
        FileCase{"no coins, no grant flag: 0 written back, then the grant",
                 [] { return object({{"isWalkthroughEnabled_level_id_3", true}}); }, 50, 50, true, false},
        FileCase{"a full save reads back",
                 [] {
                     // Each checked field differs from its default here, so none of them can pass
                     // without having been read.
                     return object({{"data", amf3::makeObject()},
                                    {"isCoinAdded", true},
                                    {"tcoin", 125},
                                    {"isGiftBoxAvaiable", false},
                                    {"isWalkthroughEnabled_level_id_3", true}});
                 },
                 125, 125, false, true}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return "case" + std::to_string(info.index); });

// Bytes that cannot be decoded must not stop the start. The player gets the 50 coins of a first
// run, and the old bytes move to a file with ".bad" added to its name before they could be
// overwritten.
TEST_F(ShellFile, CorruptFileStartsAsAFreshInstallAndIsKeptAside) {
    std::vector<std::uint8_t> garbage = {0x0A, 0x0B, 0x01, 0x09, 't', 'c', 'o'};
    writeBytes(garbage);
    start();
    EXPECT_EQ(game().shellFileState, "corrupt");
    EXPECT_EQ(game().totalCoins, 50);
    auto file = readFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(sortedKeys(file), (Keys{"data", "isCoinAdded", "tcoin"}));
    // The unreadable content is not lost.
    std::ifstream bad(dataDir() / (std::string(kShellFile) + ".bad"), std::ios::binary);
    ASSERT_TRUE(bad);
    std::vector<std::uint8_t> kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, garbage);
}

// Mixes values that must be taken as they are with ones that need care: a fraction, a NaN and a
// level number nothing uses. Level 15 is left out of the file to show that the flag of 16 does not
// spill over to its neighbour.
TEST_F(ShellFile, StoredValuesReadBackIntoTheirFields) {
    writeSave(60, {{"isWalkthroughEnabled_level_id_40", true},
                   {"isWalkthroughEnabled_level_id_16", true},
                   {"numLastGiftOpenTime", 1700000000.75},
                   {"isFacebookAvaiable", false},
                   {"isTwitterAvaiable", false},
                   {"lastFbShare", std::nan("")},
                   {"lastFbInvite", 1600000000.0},
                   {"isKestrinCompleted", true},
                   {"isTamselCompleted", true},
                   {"isTamselOpened", false},
                   {"isPorrickOpened", true}});
    start();
    shell::GameShell& g = game();
    EXPECT_EQ(g.totalCoins, 60);
    EXPECT_TRUE(g.walkthroughEnabled(40));  // read although no level has that number
    EXPECT_TRUE(g.walkthroughEnabled(16));
    EXPECT_FALSE(g.walkthroughEnabled(15));
    EXPECT_EQ(g.numLastGiftOpenTime, 1700000000);  // the integer part
    EXPECT_FALSE(g.isFacebookAvaiable);
    EXPECT_FALSE(g.isTwitterAvaiable);
    // This field can be empty, which differs from a stored time of 0; the gift time has no such
    // state and falls back to 0.
    EXPECT_FALSE(g.lastFbShare.has_value());  // not a number stays "no value"
    EXPECT_EQ(g.lastFbInvite, 1600000000);
    EXPECT_TRUE(g.isKestrinCompleted);
    EXPECT_TRUE(g.isTamselCompleted);
    EXPECT_FALSE(g.isTamselOpened);
    EXPECT_TRUE(g.isPorrickOpened);
}

// The second start reads what the first one wrote back, so a value cut short on either way,
// reading or writing, would show. A double holds this whole number exactly.
TEST_F(ShellFile, GiftTimesPast2038SurviveARestart) {
    // 2040-01-01: beyond a 32-bit field.
    constexpr std::int64_t k2040 = 2208988800;
    writeSave(10, {{"numLastGiftOpenTime", static_cast<double>(k2040)}});
    start();
    EXPECT_EQ(game().numLastGiftOpenTime, k2040);
    start();
    EXPECT_EQ(game().numLastGiftOpenTime, k2040);
    EXPECT_EQ(readFile()->value("numLastGiftOpenTime").asNumber(), static_cast<double>(k2040));
}

// "tcoin" is checked before it is converted: NaN, infinities and what a 32-bit balance cannot
// hold are the default 0; the rest is held within 0 and the most a balance holds (3e9 once
// showed "-1294967296").
TEST_F(ShellFile, StoredCoinsAreReadWithinTheirBounds) {
    const double inf = std::numeric_limits<double>::infinity();
    // The order of the checks shows in the large values: 2e9 still fits a 32-bit integer and is
    // lowered to the maximum, while 3e9 does not fit and becomes 0. Fractions are cut, and text or
    // a Boolean is not taken for a number.
    const std::pair<amf3::Value, int> cases[] = {
        {amf3::Value(125), 125},
        {amf3::Value(125.9), 125},
        {amf3::Value(3e9), 0},
        {amf3::Value(1e308), 0},
        {amf3::Value(std::nan("")), 0},
        {amf3::Value(inf), 0},
        {amf3::Value(-inf), 0},
        {amf3::Value(-40), 0},
        {amf3::Value(2e9), shell::MAX_COINS},
        {amf3::Value(double(shell::MAX_COINS)), shell::MAX_COINS},
        {amf3::Value("125"), 0},
        {amf3::Value(true), 0},
    };
    for (const auto& [stored, coins] : cases) {
        SCOPED_TRACE(stored.typeName() + std::string(" ") + std::to_string(stored.asNumber()));
        auto o = amf3::makeObject();
        o->set("isCoinAdded", true);
        o->set("tcoin", stored);
        writeFile(o);
        // The coin text is on the menu, so going there lets one pass compare the balance, the
        // display and the file written back.
        startOnMenu();
        EXPECT_EQ(game().totalCoins, coins);
        run("expect text txtCoins " + std::to_string(coins));
        EXPECT_EQ(readFile()->value("tcoin"), amf3::Value(coins));
    }
}

TEST_F(ShellFile, AGainStopsAtTheMostABalanceHolds) {
    writeSave(shell::MAX_COINS - 5);
    start();
    // Five below the limit plus ten would end five above it.
    game().addCoins(10);
    EXPECT_EQ(game().totalCoins, shell::MAX_COINS);
    // The factor is widened first, so the product is computed in 64 bits and cannot overflow an
    // int. A loss this large must stop at 0.
    game().addCoins(-2 * std::int64_t{shell::MAX_COINS});
    EXPECT_EQ(game().totalCoins, 0);
}

// A flag is true only for the Boolean true: text, numbers and anything else are false, so
// "false" in the file opens no paid walkthrough (it once did).
TEST_F(ShellFile, OnlyTheBooleanTrueSetsAFlag) {
    const std::pair<amf3::Value, bool> cases[] = {
        {amf3::Value(true), true},          {amf3::Value(false), false}, {amf3::Value("false"), false},
        {amf3::Value("true"), false},       {amf3::Value(1), false},     {amf3::Value(0), false},
        {amf3::Value(std::nan("")), false}, {amf3::Value(""), false},    {amf3::Value(amf3::makeObject()), false},
    };
    for (const auto& [stored, set] : cases) {
        SCOPED_TRACE(stored.typeName());
        // The same value goes into three flags with different defaults. The gift flag is true when
        // its key is absent, so an unusable value must turn it false and not merely leave it
        // alone.
        writeSave(60, {{"isWalkthroughEnabled_level_id_5", stored},
                       {"isKestrinCompleted", stored},
                       {"isGiftBoxAvaiable", stored}});
        start();
        EXPECT_EQ(game().walkthroughEnabled(5), set);
        EXPECT_EQ(game().isKestrinCompleted, set);
        EXPECT_EQ(game().isGiftBoxAvaiable, set);
    }
}

// Converting NaN to an integer is undefined in C++, so the value has to be tested before the
// conversion.
TEST_F(ShellFile, NotANumberGiftTimeReadsAsZero) {
    writeSave(10, {{"numLastGiftOpenTime", std::nan("")}});
    start();
    EXPECT_EQ(game().numLastGiftOpenTime, 0);
}

}  // namespace
}  // namespace shelltest
