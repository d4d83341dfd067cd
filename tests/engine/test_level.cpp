/*
 * Builds the small level that the engine tests play: first its art movie, then the tables and view
 * handlers of TestLevel, then the helpers of the EngineTest fixture. A view's handler binds a
 * start and a stop script to its animated clips. The start script restores a clip from its flag or
 * arms it, and the stop script switches input back on and offers what the clip uncovered. The
 * flags link the views, so the names in the art, the tables and the scripts have to agree.
 */
#include "tests/engine/test_level.h"

#include <fstream>

#include "art/lib/level_art.h"
#include "art/lib/pieces.h"
#include "platform/sound/sound.h"
#include "platform/storage/storage.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "tests/support/level_file.h"

namespace enginetest {

using engine::ClipAction;
using engine::UseRow;
using engine::UseSet;

namespace {

// An animation of `frames` frames: stopped on its first and last, "a1" on frame 2.
art::ClipBuilder anim(art::MovieBuilder& mb, const std::string& id, const std::string& caption, int frames, double w,
                      double h) {
    auto c = art::opening(mb, id, frames);
    // The closed picture covers frames 1 to frames - 1 and the open one the last frame alone. With
    // 6 frames, the box is closed on 1 to 5 and open on 6.
    art::drawLabelledBox(c, caption, 0, 0, w, h, art::colors::cover, 1, 1, frames - 1);
    art::drawLabelledBox(c, caption + " open", 0, 0, w, h, art::colors::button, 1, frames, frames);
    return c;
}

void addLevelClips(art::LevelArt& a) {
    auto& mb = a.movie();
    // main1
    a.addHotspot("main1", "zoom1", {100, 200, 150, 150});
    a.addHotspot("main1", "main2", {300, 200, 150, 150});
    a.addHotspot("main1", "fzoom1", {500, 200, 150, 150});
    a.addHotspot("main1", "zoom2", {700, 200, 150, 150});
    anim(mb, "t/lamp", "lamp", 4, 150, 150);
    a.addToView("main1", "t/lamp").at(100, 450).name("lamp");
    // main2
    a.addHotspot("main2", "bmain1", {100, 200, 150, 150});
    a.addHotspot("main2", "zoom3", {300, 200, 150, 150});
    anim(mb, "t/door", "exit door", 6, 200, 280);
    a.addToView("main2", "t/door").at(600, 250).name("exitdoor");
    a.addPickup("main2", "obj6", 150, 650, "ring");
    a.addPickup("main2", "obj7", 350, 650, "star");
    // zoom1
    a.addHotspot("zoom1", "downbtn", {500, 650, 200, 80});
    a.addPickup("zoom1", "obj1", 300, 300, "key");
    a.addPickup("zoom1", "obj2", 500, 300, "paper");
    // zoom2
    a.addHotspot("zoom2", "downbtn", {500, 650, 200, 80});
    auto box = anim(mb, "t/box", "box", 6, 250, 200);
    // The gem is placed on the box's last frame only, so there is nothing to pick up until the box
    // has opened. stopBox() offers it from there.
    art::addPickup(box, "obj4", 125, 100, "gem").onFrame(6);
    a.addToView("zoom2", "t/box").at(400, 250).name("box");
    // zoom3
    a.addHotspot("zoom3", "downbtn", {500, 650, 200, 80});
    art::digitDial(mb, "t/dial", 10, 0, 80, 80);
    auto lock = anim(mb, "t/lock", "lock", 6, 400, 180);
    // The dials stand at x 20, 140 and 260 on frame 1, and are gone once the lock starts to open.
    // openLock() gets the prefix "n" and the count 3, which have to match these names.
    for (int k = 1; k <= 3; ++k) lock.place("t/dial", 20 + (k - 1) * 120, 50).onFrame(1).name("n" + std::to_string(k)).button();
    art::addPickup(lock, "obj5", 200, 90, "coin").onFrame(6);
    a.addToView("zoom3", "t/lock").at(80, 150).name("lockbox");
    auto lock2 = anim(mb, "t/lock2", "lock 2", 4, 260, 180);
    for (int k = 1; k <= 2; ++k) lock2.place("t/dial", 20 + (k - 1) * 120, 50).onFrame(1).name("m" + std::to_string(k)).button();
    a.addToView("zoom3", "t/lock2").at(600, 150).name("lockbox2");
    // Frame 1 of a place is empty and frame 2 full. Both the use rows and startAltar() rely on 2
    // being the full one.
    art::dial(mb, "t/place", {"empty", "full"}, 150, 100);
    auto altar = anim(mb, "t/altar", "altar", 6, 400, 150);
    altar.place("t/place", 20, 25).name("st1");
    altar.place("t/place", 230, 25).name("st2");
    a.addToView("zoom3", "t/altar").at(300, 450).name("altar");
    // iner1
    a.addHotspot("iner1", "closeBtn", {900, 650, 200, 80});
    anim(mb, "t/clue", "clue", 4, 200, 200);
    a.addToView("iner1", "t/clue").at(400, 300).name("clue");
}

// The stacking tests' count field: a "disp" clip holding the text "obtxt" on picture 6 of
// the slot clips.
void addCountField(rt::Movie& movie) {
    rt::TextDef count;
    count.width = 60;
    count.height = 24;
    movie.add("t/count", count);
    rt::ClipDef disp;
    rt::Placement text;
    text.symbol = "t/count";
    text.name = "obtxt";
    text.keys.push_back({});
    disp.placements.push_back(text);
    movie.add("t/disp", disp);
    // The symbol's name holds the level number 99, so it has to change together with kLevel.
    // std::get throws if the symbol is not a clip.
    auto& objects = std::get<rt::ClipDef>(movie.symbols.at("Escape99.objects")->def);
    rt::Placement p;
    p.symbol = "t/disp";
    p.name = "disp";
    // The field exists on frame 6 alone, the ring's picture, and its keyframe has to carry that
    // same frame number.
    p.first = p.last = 6;
    p.depth = 1000;
    rt::Keyframe k;
    k.frame = 6;
    p.keys.push_back(k);
    objects.placements.push_back(p);
}

}  // namespace

rt::MoviePtr buildTestArt() {
    // These picture numbers are the ones the handlers pass when an object is taken and the ones
    // strInventoryObject is indexed by: the key is 2 in all three places.
    art::LevelArt a(kLevel, {"main1", "main2", "zoom1", "zoom2", "zoom3", "iner1", "main13"}, 10,
                    {{2, "key"}, {3, "paper"}, {4, "gem"}, {5, "coin"}, {6, "ring"}, {7, "star"}});
    addLevelClips(a);
    art::arrowSound(a.movie(), "Esc_slide");
    auto movie = a.finish();
    // The count field is added to the finished movie, because it edits the objects symbol that
    // finish() has produced.
    addCountField(*movie);
    return movie;
}

// ---- the level ---------------------------------------------------------------------------

TestLevel::TestLevel() : EscapeEngine(kLevel) {
    stateFlags = {"key_taken", "paper_taken", "gem_taken", "coin_taken", "ring_taken", "star_taken", "lamp_on",
                  "key_used",  "clue_seen",   "puzzlesolved1", "lock2_open", "altar1", "altar2", "altar_done",
                  "door_open"};
    // Indexed by picture number: entry 2 is the key and entry 7 the star. The blank entries keep
    // the numbers in step with the art.
    strInventoryObject = {"", "", "key", "paper", "gem", "coin", "ring", "star", "", ""};
    // In these tables "i3" means the object with picture 3, the paper. In the art "i3" is the
    // third slot, whatever it holds.
    examinable = {{"i3", "iner1"}};
    gates = {{"zoom2", {"lamp_on", true}}};
    // Once the clue has been seen, picture 3, the paper, is spent. The same pair stands in both
    // tables, one for closing a view and one for the start.
    spentOnClose = {{"clue_seen", {3}}};
    spentAtStart = {{"clue_seen", {3}}};

    UseRow key;
    key.view = "zoom2";
    // The key by its picture number, so the row fires from whichever slot holds it.
    key.objects = {"i2"};
    key.flag = "key_used";
    key.target = "box";
    uses.push_back(key);
    // Both rows accept the gem and the coin and differ in flag and place. As they share a chain,
    // the first object dropped fills st1 and sets altar1, even if it is the coin, and the second
    // goes to st2.
    for (int k = 1; k <= 2; ++k) {
        UseRow place;
        place.view = "zoom3";
        place.objects = {"i4", "i5"};
        place.flag = "altar" + std::to_string(k);
        place.target = "altar";
        // Input stays on after a single placement, so that the player can drag the second object.
        place.inputOff = false;
        place.actions = {ClipAction{"st" + std::to_string(k), 2, "", false}};
        place.set = "altar";
        place.chain = "altar";
        uses.push_back(place);
    }
    UseSet altar;
    altar.name = "altar";
    // When both flags are set, altar_done is set at once and the altar itself plays 500 ms later.
    altar.flags = {"altar1", "altar2"};
    altar.solvedFlag = "altar_done";
    altar.target = "altar";
    altar.delayMs = 500;
    altar.sound = "Esc_slide";
    useSets.push_back(altar);
}

std::vector<engine::LabelEntry> TestLevel::levelLabels() {
    return {room("main1", &TestLevel::main1Handler),       room("main2", &TestLevel::main2Handler),
            closeUp("zoom1", "main1", &TestLevel::zoom1Handler), closeUp("zoom2", "main1", &TestLevel::zoom2Handler),
            closeUp("zoom3", "main2", &TestLevel::zoom3Handler), closeUp("zoom9", "main1", &TestLevel::zoom9Handler),
            inner("iner1", &TestLevel::iner1Handler)};
}

// Counted under the label in view, so a test can tell how often each view's handler ran.
void TestLevel::count() { ++runs[currentView()]; }

// Brings a clip to the state its flag records each time the view is shown. A 6-frame box goes to
// frame 6 if the flag is set; otherwise it is just stopped where it stands.
void TestLevel::toLastIf(rt::MovieClip* clip, const std::string& flagName) {
    clip->stop();
    if (flag(flagName)) clip->gotoAndStop(clip->totalFrames());
}

void TestLevel::main1Handler() {
    count();
    bindClip(artClip("lamp"), script(&TestLevel::startLamp), script(&TestLevel::switchInputOn));
}

void TestLevel::main2Handler() {
    count();
    bindClip(artClip("exitdoor"), script(&TestLevel::startDoor), script(&TestLevel::stopDoor));
    // Both on one channel: each keeps its own object.
    if (!flag("ring_taken")) object_takenfun(artClip("obj6"), 6, "ring_taken");
    else artClip("obj6")->setVisible(false);
    if (!flag("star_taken")) object_takenfun(artClip("obj7"), 7, "star_taken");
    else artClip("obj7")->setVisible(false);
}

void TestLevel::zoom1Handler() {
    count();
    // The art places the key on each visit, so a taken one has to be hidden here, or it could be
    // seen again. The paper uses the second take function, which keeps the two on separate
    // channels.
    if (flag("key_taken")) artClip("obj1")->setVisible(false);
    else object_takenfun(artClip("obj1"), 2, "key_taken");
    if (flag("paper_taken")) artClip("obj2")->setVisible(false);
    else object_takenfun2(artClip("obj2"), 3, "paper_taken");
}

void TestLevel::zoom2Handler() {
    count();
    bindClip(artClip("box"), script(&TestLevel::startBox), script(&TestLevel::stopBox));
}

void TestLevel::zoom3Handler() {
    count();
    bindClip(artClip("lockbox"), script(&TestLevel::startLock), script(&TestLevel::stopLock));
    bindClip(artClip("lockbox2"), script(&TestLevel::startLock2), script(&TestLevel::switchInputOn));
    bindClip(artClip("altar"), script(&TestLevel::startAltar), script(&TestLevel::switchInputOn));
}

void TestLevel::zoom9Handler() { count(); }

void TestLevel::iner1Handler() {
    count();
    bindClip(artClip("clue"), script(&TestLevel::startClue), script(&TestLevel::switchInputOn));
}

void TestLevel::startLamp() {
    auto* lamp = artClip("lamp");
    toLastIf(lamp, "lamp_on");
    // A click plays the lamp from "a1", its frame 2, and sets lamp_on, the flag that opens the
    // gate to zoom2.
    if (!flag("lamp_on")) Click_Movefun(lamp, "lamp_on", "a1", "Esc_click");
}

// The box gets no click of its own. The use row for the key is what plays it.
void TestLevel::startBox() { toLastIf(artClip("box"), "key_used"); }

void TestLevel::stopBox() {
    auto* box = artClip("box");
    box->stop();
    // The key's use row switched input off when it fired, and without this call it would stay off
    // after the box has opened.
    enabletrue();
    offer(box->clip("obj4"), 4, "gem_taken");
}

void TestLevel::startLock() {
    auto* lock = artClip("lockbox");
    toLastIf(lock, "puzzlesolved1");
    // The dials n1, n2 and n3 have to show 2, 3 and 4. The count, the list of values and the dials
    // in the art must stay the same length.
    if (!flag("puzzlesolved1")) openLock(lock, 3, "puzzlesolved1", {2, 3, 4}, "clue_seen", "a1", "n", "Esc_slide");
}

void TestLevel::stopLock() {
    auto* lock = artClip("lockbox");
    lock->stop();
    enabletrue();
    offer(lock->clip("obj5"), 5, "coin_taken");
}

void TestLevel::startLock2() {
    auto* lock = artClip("lockbox2");
    toLastIf(lock, "lock2_open");
    if (!flag("lock2_open")) openLock(lock, 2, "lock2_open", {3, 3}, "", "a1", "m", "Esc_slide");
}

void TestLevel::startAltar() {
    auto* altar = artClip("altar");
    toLastIf(altar, "altar_done");
    // Shows a half-filled altar again on return: with altar1 set and altar2 not, st1 goes to its
    // full frame and st2 stays empty.
    for (int k = 1; k <= 2; ++k)
        if (auto* place = altar->clip("st" + std::to_string(k)); place && flag("altar" + std::to_string(k)))
            place->gotoAndStop(2);
}

void TestLevel::startDoor() {
    auto* door = artClip("exitdoor");
    toLastIf(door, "door_open");
    // altar_done is read when the door's start script runs, not at the click, so the door is armed
    // on a visit to main2 after the altar is complete.
    if (!flag("door_open") && flag("altar_done")) Click_Movefun(door, "door_open", "a1", "Esc_slide");
}

void TestLevel::stopDoor() {
    artClip("exitdoor")->stop();
    // Reaching the last frame finishes the level only if the door was really opened.
    if (!flag("door_open")) return;
    // Noted before the finish begins, so a test can read the seconds whatever the finish does to
    // the count.
    finishedAt = timeCount;
    finishLevel(300);
}

void TestLevel::startClue() {
    auto* clue = artClip("clue");
    toLastIf(clue, "clue_seen");
    if (!flag("clue_seen")) Click_Movefun(clue, "clue_seen", "a1", "");
}

// ---- the fixture ---------------------------------------------------------------------------

EngineTest::EngineTest() : HostedLevelTest("EngineTest", "engine-test", kLevel) {
    // The art has to be there before the session starts, since the session runs the level on it.
    levelMovie = buildTestArt();
    startSession();
}

void EngineTest::restartWith(std::function<void(TestLevel&)> t) {
    // The function is kept, so its rules also apply to a later plain restart(). Tests that call
    // restartWith() and then load a saved game depend on that.
    tune_ = std::move(t);
    restart();
}

std::string EngineTest::text(const std::string& path) {
    auto* t = art().text(path);
    // A missing field gives a marker with its path, so a failed comparison names the field and
    // doesn't crash.
    return t ? t->text() : "<missing " + path + ">";
}

void EngineTest::clearSounds() {
    if (auto* rec = rt::SoundSystem::instance().recording()) rec->clear();
}

void EngineTest::writeLevelBytes(const std::string& bytes) {
    // Replaces the whole file, without newline translation. The temporary stream closes at the end
    // of the statement, so the bytes are written before a restart reads them.
    std::ofstream(levelFile(), std::ios::binary) << bytes;
}

amf3::ObjectPtr EngineTest::savedGame(const std::string& label, const std::vector<int>& pictures, int seconds) {
    return testsupport::savedGame(label, pictures, {}, seconds);
}

std::vector<int> EngineTest::records() {
    std::vector<int> pictures;
    // Slots count from 1, and the picture is the third value of a record. Slots with no record or
    // a shorter one are skipped without leaving a gap: pictures 3 and 5 in slots 1 and 3 give {3,
    // 5}.
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n) {
        auto rec = level().stored("inven" + std::to_string(n)).asArray();
        if (rec && rec->dense.size() >= 4) pictures.push_back(rec->dense[2].asInt());
    }
    return pictures;
}

}  // namespace enginetest
