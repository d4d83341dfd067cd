#include "tests/escape2/support.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "art/lib/builder.h"
#include "art/lib/movies.h"
#include "platform/sound.h"
#include "platform/storage.h"

namespace l2test {

namespace {

std::filesystem::path freshDataDir() {
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("level2-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

rt::MoviePtr mainMovie() {
    art::MovieBuilder mb("Level2TestMain");
    auto main = mb.clip("Level2TestMain.shell", 1);
    main.className("Level2TestShell");
    return mb.finish(main.id());
}

// The movie is built once per test run; every session shows a new instance of it.
const rt::MoviePtr& level2Movie() {
    static rt::MoviePtr movie = art::buildEscape2Movie();
    return movie;
}

}  // namespace

void Selection::enter() {
    if (!level) {
        levelClip = movie->instantiateClip(movie->mainSymbol);
        auto* a = levelClip->clip("gamecontainer.gameMc");
        art = a->self<rt::MovieClip>();
        level = std::dynamic_pointer_cast<levels::Escape2>(rt::ClassRegistry::instance().create("Escape2"));
        addChild(level);
        level->init(art, root());
        art->setField("classInstance", level);
    }
    addChild(levelClip);
    art->setField("pausevar", false);
    art->gotoAndStop("add");
}

void Selection::rootcallfunction() {
    level->saveData();
    if (art->currentLabel() == "cong") ++finishes;
    if (!art->field("removegame").toBool()) return;
    art->setField("removegame", false);
    rt::SoundSystem::instance().stopAll();
    level->stopPlayTimer();
    art->gotoAndStop("start");
    art->setField("sount", false);
    removeChild(levelClip.get());
}

void Shell::constructed() {
    selection = std::make_shared<Selection>();
    selection->setName("selection");
    addChild(selection);
}

// ---- lines -----------------------------------------------------------------------------------

namespace lines {

std::string dials(const std::string& lock, const std::vector<int>& answer, const std::string& prefix) {
    std::string s;
    for (std::size_t k = 0; k < answer.size(); ++k)
        for (int t = 1; t < answer[k]; ++t) s += "click **." + lock + "." + prefix + std::to_string(k + 1) + "\n";
    return s;
}

std::string take(const std::string& path) { return "click **." + path + "\nwait 2000\n"; }

std::string use(int object, const std::string& target) {
    return "drag **.[strName=i" + std::to_string(object) + "] **." + target + "\nwait 400\n";
}

std::string presses(const std::string& puzzle, const std::vector<int>& buttons, const std::string& prefix) {
    std::string s;
    for (int b : buttons) s += "click **." + puzzle + "." + prefix + std::to_string(b) + "\n";
    return s;
}

}  // namespace lines

// ---- the fixture -----------------------------------------------------------------------------

Level2Test::Level2Test() : dataDir(freshDataDir()) {
    rt::ClassRegistry::instance().add("Level2TestShell", [] { return std::make_shared<Shell>(); });
    levels::registerEscape2();
    startSession();
}

Level2Test::~Level2Test() {
    driver.reset();
    if (levelMovie) rt::MovieSet::instance().remove(levelMovie.get());
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void Level2Test::startSession() {
    rt::HostOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.simulatedServices = true;
    std::string error;
    session = rt::Session::start(options, mainMovie(), error);
    ASSERT_TRUE(session) << error;
    rt::SoundSystem::instance().setBackend(nullptr);
    levelMovie = level2Movie();
    rt::MovieSet::instance().add(levelMovie);
    driver = std::make_unique<rt::Driver>(*session, driverOut);
    shell().selection->movie = levelMovie;
    shell().selection->enter();
}

void Level2Test::restart() {
    driver.reset();
    rt::MovieSet::instance().remove(levelMovie.get());
    session.reset();
    startSession();
}

Shell& Level2Test::shell() { return *dynamic_cast<Shell*>(session->root()); }

::testing::AssertionResult Level2Test::play(const std::string& script) {
    rt::DriverResult r = driver->runScript(script);
    if (r.ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.describe("play") << "\n(view " << view() << ")";
}

::testing::AssertionResult Level2Test::playToFirstRoom() {
    return play("wait 400\nclick **.btnPlay\nwait 400\nclick **.backbtn\nexpect label **.gameMc main1");
}

::testing::AssertionResult Level2Test::continueGame() { return play("wait 400\nclick **.btnContinue"); }

::testing::AssertionResult Level2Test::startAt(const std::string& label, const std::vector<int>& pictures,
                                               const std::vector<std::string>& flags) {
    writeLevelFile(savedGame(label, pictures, flags));
    restart();
    return play("wait 400\nclick **.btnContinue\nexpect label **.gameMc " + label);
}

amf3::ObjectPtr Level2Test::savedGame(const std::string& label, const std::vector<int>& pictures,
                                      const std::vector<std::string>& flags) {
    auto o = amf3::makeObject();
    o->set("saved", "saved");
    o->set("labelname", label);
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n) {
        if (n <= static_cast<int>(pictures.size())) {
            int f = pictures[static_cast<std::size_t>(n - 1)];
            o->set("inven" + std::to_string(n), amf3::makeArray({true, true, f, "i" + std::to_string(f)}));
        } else {
            o->set("inven" + std::to_string(n), amf3::makeArray());
        }
    }
    for (auto& f : flags) o->set(f, true);
    return o;
}

void Level2Test::writeLevelFile(const amf3::ObjectPtr& data) {
    rt::Storage files(dataDir);
    ASSERT_TRUE(files.write("917Vantor2.conf", data)) << files.lastError();
}

amf3::ObjectPtr Level2Test::readLevelFile() {
    std::ifstream in(dataDir / "917Vantor2.conf", std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto r = amf3::decode(bytes);
    return r ? r.value->asObject() : nullptr;
}

std::vector<int> Level2Test::bar() {
    std::vector<int> pictures;
    for (int n = 1; n <= engine::EscapeEngine::kSlots; ++n)
        if (level().placed[static_cast<std::size_t>(n)]) pictures.push_back(level().slot(n)->currentFrame());
    return pictures;
}

std::vector<std::string> Level2Test::soundsPlayed() {
    std::vector<std::string> names;
    auto* rec = rt::SoundSystem::instance().recording();
    if (!rec) return names;
    for (auto& c : rec->calls())
        if (c.kind == rt::RecordingBackend::Call::Kind::Play) names.push_back(c.name);
    rec->clear();
    return names;
}

}  // namespace l2test
