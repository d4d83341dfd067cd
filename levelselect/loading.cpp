// kestrin_35: loading a level's movie (packaged or downloaded) with its bars, error text and
// retry, and binding and showing the level.
#include "engine/links.h"
#include "levelselect/kestrin_35.h"
#include "levelselect/links.h"
#include "levelselect/progress.h"
#include "levelselect/stand_in_level.h"
#include "platform/net/endpoints.h"
#include "platform/movie/loader.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"
#include "platform/host/session.h"
#include "platform/runtime/text_field.h"

namespace levelselect {

rt::HttpClient* kestrin_35::httpClient() {
    auto* s = rt::Session::current();
    return s ? &s->http() : nullptr;
}

int kestrin_35::levelOfStr() const {
    if (str.empty() || str.size() > 2 || str.find_first_not_of("0123456789") != std::string::npos) return 0;
    int n = std::stoi(str);
    return isLevel(n) ? n : 0;
}

// ---- the entry -----------------------------------------------------------------------------

void kestrin_35::loadGame() {
    int level = levelShownByIcon();
    if (!isLevel(level)) {
        rt::trace::line(std::string(kClassName) + ": the selected-level clip shows no level");
        return;
    }
    setShown("mcHider", true);
    selectedLevel = level;
    str = std::to_string(level);
    loadHandler();
}

void kestrin_35::loadHandler() {
    setShown("loadimg", true);
    _gameMcc = _gameMc[selectedLevel];
    loadGraphics(str);
}

void kestrin_35::loadGraphics(const std::string& levelText) {
    str = levelText;
    int level = levelOfStr();
    if (!level) return;
    if (Main_gamearr[level] && takeBackLevel(level)) {
        Temp_gamearr[level] = Main_gamearr[level];
        initLevel(Main_gamearr[level]);
        return;
    }
    if (loader) loader->close();
    loader = rt::make<rt::Loader>(httpClient());
    // Another level's movie under this level's name is refused before it replaces that
    // level's own movie in memory.
    loader->expect(movieName(level), movieName(level) + kMainSymbolSuffix);
    SelectionShell* shell = shellLink();
    if (shell) shell->funCalGoogleVideo();
    setPanelShown("", true);
    if (level <= kPackagedLevels) {
        setPanelShown("LoaderBar", false);
        setPanelShown("txtInfo", false);
        request = rt::endpoints::movieFileName(level);
        startPackagedBar();
    } else {
        setPanelShown("LoaderBar", true);
        setPanelShown("txtInfo", true);
        setPanelShown("LoaderBar1", false);
        resetDownloadBar();
        request = srcUrl + rt::endpoints::movieFileName(level);
        loader->load(request);
    }
    loader->addEventListener(rt::events::Complete, rt::Handler::member(this, &kestrin_35::graphicsLoaded));
    loader->addEventListener(rt::events::Progress, rt::Handler::member(this, &kestrin_35::loaderOnProgress));
    loader->addEventListener(rt::events::IoError, rt::Handler::member(this, &kestrin_35::ErrorOnLoading));
}

void kestrin_35::resetDownloadBar() {
    rt::MovieClip* panel = loadPanel();
    if (!panel) return;
    if (auto* bar = panel->clip("LoaderBar")) bar->gotoAndStop(1);
    if (auto* t = panel->text("txtInfo")) t->setText("");
}

// The packaged bar plays to its frame 41, where the shell's loadCall starts the load. A panel
// without a bar that can get there would never load: the load starts at once instead.
void kestrin_35::startPackagedBar() {
    rt::MovieClip* panel = loadPanel();
    rt::MovieClip* bar = panel ? panel->clip("LoaderBar1") : nullptr;
    if (!bar || bar->totalFrames() < kPackagedBarLoadFrame) {
        rt::trace::line(std::string(kClassName) + ": no packaged loading bar; loading at once");
        lod();
        return;
    }
    bar->setVisible(true);
    bar->gotoAndPlay(kPackagedBarFirstFrame);
}

void kestrin_35::lod() {
    // Only a prepared load that has not started: a bar that reaches its frame 41 again, or
    // an early call, must not start a second one.
    if (!loader || request.empty() || loader->loading() || loader->movie() || loader->released()) return;
    loader->load(request);
}

// ---- loader events -----------------------------------------------------------------------

void kestrin_35::loaderOnProgress(rt::ProgressEvent& e) {
    rt::MovieClip* panel = loadPanel();
    if (!panel) return;
    int p = downloadPercent(e.bytesLoaded, e.bytesTotal);
    if (auto* t = panel->text("txtInfo")) t->setText(downloadText(e.bytesLoaded, e.bytesTotal));
    rt::MovieClip* bar = panel->clip("LoaderBar");
    if (bar) bar->gotoAndStop(p);
    if (p == 100 && e.bytesTotal > 0) {
        if (loader)
            loader->removeEventListener(rt::events::Progress, rt::Handler::member(this, &kestrin_35::loaderOnProgress));
        if (bar) bar->gotoAndStop(1);
        panel->setVisible(false);
    }
}

void kestrin_35::graphicsLoaded(rt::Event&) {
    if (rt::MovieClip* panel = loadPanel())
        if (auto* bar = panel->clip("LoaderBar")) bar->gotoAndStop(1);
    setPanelShown("", false);
    std::string why;
    auto content = loader ? loader->content() : nullptr;
    if (!artClipOf(content, why)) {
        failLoad(why);
        return;
    }
    getGameLoadTime(selectedLevel);
    initLevel(content);
}

// A movie that read as a movie but is not a level the engine can drive goes the way of an
// input/output error: the player sees the error text and may retry.
void kestrin_35::failLoad(const std::string& why) {
    rt::trace::line(std::string(kClassName) + ": level " + str + " not shown: " + why);
    if (loader) loader->unload();
    showLoadError(why);
}

void kestrin_35::ErrorOnLoading(rt::Event& e) {
    if (auto* t = dynamic_cast<rt::TextEvent*>(&e))
        rt::trace::line(std::string(kClassName) + ": level " + str + " did not load: " + t->text);
    showLoadError(loader ? loader->refusal() : "");
}

void kestrin_35::showLoadError(const std::string& why) {
    rt::MovieClip* panel = loadPanel();
    if (!panel) return;
    // A download that reached 100 % hid the panel; its error text and retry must show, and
    // the percentage of the failed load must not. A movie that is not this level's says
    // what is wrong with it in the percentage's place.
    panel->setVisible(true);
    resetDownloadBar();
    if (!why.empty()) {
        if (auto* t = panel->text("txtInfo")) t->setText(why);
        setPanelShown("txtInfo", true);
    }
    setPanelShown("txtInfo1", true);
    setPanelShown("refresBtn", true);
    if (auto* retry = panel->getChildByName("refresBtn"))
        retry->addEventListener(rt::events::Click, rt::Handler::member(this, &kestrin_35::refFun));
}

void kestrin_35::refFun(rt::MouseEvent&) {
    rt::MovieClip* panel = loadPanel();
    if (panel)
        if (auto* retry = panel->getChildByName("refresBtn"))
            retry->removeEventListener(rt::events::Click, rt::Handler::member(this, &kestrin_35::refFun));
    setPanelShown("txtInfo1", false);
    setPanelShown("refresBtn", false);
    if (!loader || request.empty()) return;
    // The bar starts again from its rest; progress may have been detached at 100 %.
    resetDownloadBar();
    loader->addEventListener(rt::events::Progress, rt::Handler::member(this, &kestrin_35::loaderOnProgress));
    loader->load(request);
}

// ---- binding -------------------------------------------------------------------------------

std::string kestrin_35::missingLabel(const rt::MovieClip& art, engine::RunningLevel& level) {
    for (const std::string& label : level.labelsGoneTo())
        if (!art.frameOfLabel(label)) return "the art clip has no label \"" + label + "\"";
    return "";
}

std::shared_ptr<rt::MovieClip> kestrin_35::artClipOf(const std::shared_ptr<rt::MovieClip>& movieMain,
                                                      std::string& why) const {
    if (!movieMain) {
        why = "the movie has no main clip";
        return nullptr;
    }
    auto* art = movieMain->clip("gamecontainer.gameMc");
    if (!art) {
        why = "the movie has no clip gamecontainer.gameMc";
        return nullptr;
    }
    for (const char* label : kRequiredLabels) {
        if (!art->frameOfLabel(label)) {
            why = std::string("the art clip has no label \"") + label + "\"";
            return nullptr;
        }
    }
    return art->self<rt::MovieClip>();
}

std::shared_ptr<rt::MovieClip> kestrin_35::createLevel(int level) {
    auto made = rt::ClassRegistry::instance().create(_gameMcc);
    if (made && dynamic_cast<engine::RunningLevel*>(made.get())) return made;
    // A level class that is not registered (or is not a level) must not leave the player
    // stuck: the stand-in lets the level be entered and left.
    rt::trace::line(std::string(kClassName) + ": no level class \"" + _gameMcc + "\"; using a stand-in");
    return makeStandInLevel(level);
}

void kestrin_35::initLevel(const std::shared_ptr<rt::MovieClip>& clip) {
    int level = levelOfStr();
    if (!level || !clip) return;
    if (Main_gamearr[level]) {
        showLevel(Temp_gamearr[level] ? Temp_gamearr[level] : Main_gamearr[level]);
        return;
    }
    std::string why;
    std::shared_ptr<rt::MovieClip> art = artClipOf(clip, why);
    auto obj = art ? createLevel(level) : nullptr;
    if (obj) why = missingLabel(*art, *dynamic_cast<engine::RunningLevel*>(obj.get()));
    if (!art || !why.empty()) {
        failLoad(why);
        return;
    }
    if (auto& older = levelObjects[level]) {
        if (older->parent() == this) removeChild(older.get());
    }
    levelObjects[level] = obj;
    addChild(obj);
    runningLevel(level)->init(art, root());
    Main_gamearr[level] = art;
    Temp_gamearr[level] = art;
    levelLoaders_[level] = loader;
    art->setField(engine::fields::classInstance, obj);
    showLevel(art);
}

void kestrin_35::showLevel(const std::shared_ptr<rt::MovieClip>& art) {
    if (SelectionShell* shell = shellLink()) shell->setShownLevel(art);
    addChild(art);
    art->setField(engine::fields::pausevar, false);
    art->gotoAndStop("add");
    if (popupmc) {
        addChild(popupmc);
        popupmc->setX(kPopupX);
        popupmc->setY(kPopupY);
    }
    setShown("loadimg", false);
}

}  // namespace levelselect
