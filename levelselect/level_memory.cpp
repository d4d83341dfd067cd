// kestrin_35: what a level needs only while it is shown is given back when the player is on
// the grid again, so that playing many levels in one run does not hold every level's movie.
// The record stays as the level selection keeps it: the art clip in `Main_gamearr` (its
// timeline, frame, fields and the level's frame scripts), the level object with all its state,
// and the level's loader with the movie's file. Given back are the movie (its symbols and
// sounds) and the art's instances, with the pictures the renderer made of them; the next
// entry builds them again from the kept file, at once, as a reuse shows a kept level.
#include "engine/links.h"
#include "levelselect/kestrin_35.h"
#include "platform/movie/loader.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/runtime.h"

namespace levelselect {

namespace {

// The kept file read again must give the timeline the level's frame scripts were bound to.
bool sameTimeline(const rt::Symbol& symbol, const rt::ClipDef& was) {
    auto* now = std::get_if<rt::ClipDef>(&symbol.def);
    return now && now->frames == was.frames && now->labels == was.labels;
}

}  // namespace

void kestrin_35::giveBackLevel(int level) {
    if (!isLevel(level)) return;
    auto& art = Main_gamearr[level];
    auto& kept = levelLoaders_[level];
    // Without its loader the level could not be built again: it stays as it is.
    if (!art || art->released() || art->parent() || !kept || !kept->movie()) return;
    art->releaseInstances();
    kept->release();
}

bool kestrin_35::takeBackLevel(int level) {
    auto& art = Main_gamearr[level];
    if (!art) return false;
    if (!art->released()) return true;
    auto& kept = levelLoaders_[level];
    std::string why = "no file was kept";
    rt::MoviePtr movie = kept ? kept->remake(why) : nullptr;
    if (movie) {
        auto found = art->symbol() ? movie->symbols.find(art->symbol()->id) : movie->symbols.end();
        if (found != movie->symbols.end() && sameTimeline(*found->second, art->def())) {
            art->rebuild(found->second);
            return true;
        }
        why = "its art clip is not the one played before";
        kept->unload();
    }
    // The level loads as on its first entry, and its new level object reads the level file
    // that the way back to the grid wrote.
    rt::trace::line(std::string(kClassName) + ": level " + std::to_string(level) + " cannot be built again (" + why +
                    "); loading it again");
    art->removeField(engine::fields::classInstance);
    art = nullptr;
    kept = nullptr;
    return false;
}

// The grid frame forgets the loaded levels: each loads anew on its next entry. An art clip
// and its level object hold each other (`classInstance`, `gameMc`); the art's hold goes, so
// the pair goes once the level object is replaced.
void kestrin_35::forgetLoadedLevels() {
    for (int n = 1; n <= kLevels; ++n) {
        giveBackLevel(n);
        if (auto& art = Main_gamearr[n]; art && !art->parent()) art->removeField(engine::fields::classInstance);
    }
    levelLoaders_.fill(nullptr);
}

}  // namespace levelselect
