/*
 * Turns chained authoring calls into the symbols, placements and keyframes of one shared
 * rt::Movie. A new placement starts with one keyframe; the pose setters gather their values in
 * first_ and rebuild that keyframe whole, because scale and angle cannot be read back out of its
 * matrix one by one. A placement handle is a clip pointer and an index, so it outlasts growth of
 * the placement list. finish() sorts the placements by depth, after which an index may mean
 * another instance, so handles are used before it.
 */
#include "art/lib/builder.h"

#include <algorithm>
#include <stdexcept>

namespace art {

rt::Keyframe keyframeOf(int frame, const Pose& p) {
    rt::Keyframe k;
    k.frame = frame;
    // An unrotated pose is written straight into the matrix, which keeps its numbers exact; the
    // tween flag is not set here and is up to the caller.
    k.matrix = p.rotation == 0 ? rt::Matrix{p.scaleX, 0, 0, p.scaleY, p.x, p.y}
                               : rt::Matrix::compose(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
    k.alpha = p.alpha;
    k.visible = p.visible;
    return k;
}

// ---- PlaceBuilder ------------------------------------------------------------------------

void PlaceBuilder::applyFirst() {
    rt::Placement& p = placement();
    // key() may already have set the tween on this keyframe, and the rebuild below would lose it:
    // tweenTo(10, q).at(5, 5) still moves toward frame 10.
    bool tween = p.keys.front().tween;
    p.keys.front() = keyframeOf(p.first, first_);
    p.keys.front().tween = tween;
}

PlaceBuilder& PlaceBuilder::name(std::string instanceName) {
    placement().name = std::move(instanceName);
    return *this;
}

// Further keyframes stay on their frames, so set the span before key(); a first frame beyond them
// would break the ascending order key() searches by.
PlaceBuilder& PlaceBuilder::span(int first, int last) {
    rt::Placement& p = placement();
    p.first = first;
    p.last = last;
    p.keys.front().frame = first;
    return *this;
}

PlaceBuilder& PlaceBuilder::depth(int d) {
    placement().depth = d;
    return *this;
}

PlaceBuilder& PlaceBuilder::at(double x, double y) {
    first_.x = x;
    first_.y = y;
    applyFirst();
    return *this;
}

PlaceBuilder& PlaceBuilder::scale(double sx, double sy) {
    first_.scaleX = sx;
    first_.scaleY = sy;
    applyFirst();
    return *this;
}

PlaceBuilder& PlaceBuilder::rotation(double degrees) {
    first_.rotation = degrees;
    applyFirst();
    return *this;
}

PlaceBuilder& PlaceBuilder::alpha(double a) {
    first_.alpha = a;
    applyFirst();
    return *this;
}

PlaceBuilder& PlaceBuilder::hidden() {
    first_.visible = false;
    applyFirst();
    return *this;
}

// Replaces the whole pose, so at(), alpha() and the like go after it to adjust it.
PlaceBuilder& PlaceBuilder::pose(const Pose& p) {
    first_ = p;
    applyFirst();
    return *this;
}

PlaceBuilder& PlaceBuilder::key(int frame, const Pose& pose, bool tween) {
    rt::Placement& p = placement();
    // The first keyframe at or after the frame: with keys on 1 and 10, frame 5 finds 10 and goes
    // in before it, which keeps the list sorted.
    auto it = std::find_if(p.keys.begin(), p.keys.end(), [frame](auto& k) { return k.frame >= frame; });
    // Done before the insert, which may invalidate the iterator. On the earliest keyframe there is
    // nothing before it to move, so tween has no effect.
    if (it != p.keys.begin() && tween) std::prev(it)->tween = true;
    if (it != p.keys.end() && it->frame == frame) *it = keyframeOf(frame, pose);
    else p.keys.insert(it, keyframeOf(frame, pose));
    return *this;
}

PlaceBuilder& PlaceBuilder::button(bool on) {
    placement().buttonMode = on;
    return *this;
}

PlaceBuilder& PlaceBuilder::mouseEnabled(bool on) {
    placement().mouseEnabled = on;
    return *this;
}

PlaceBuilder& PlaceBuilder::mouseChildren(bool on) {
    placement().mouseChildren = on;
    return *this;
}

// ---- ClipBuilder -------------------------------------------------------------------------

ClipBuilder& ClipBuilder::className(std::string name) {
    def_->className = std::move(name);
    return *this;
}

ClipBuilder& ClipBuilder::label(int frame, std::string name) {
    def_->labels.emplace_back(frame, std::move(name));
    return *this;
}

// Assigns the frame's actions, so stop and play on one frame replace each other and the later call
// wins.
ClipBuilder& ClipBuilder::stop(int frame) {
    def_->actions[frame] = {"stop"};
    return *this;
}

ClipBuilder& ClipBuilder::stopOnEveryFrame() {
    for (int f = 1; f <= def_->frames; ++f) stop(f);
    return *this;
}

ClipBuilder& ClipBuilder::play(int frame) {
    def_->actions[frame] = {"play"};
    return *this;
}

ClipBuilder& ClipBuilder::sound(int frame, std::string soundId) {
    def_->sounds[frame].push_back(std::move(soundId));
    return *this;
}

ClipBuilder& ClipBuilder::clipRect(rt::Rect r) {
    def_->clipRect = r;
    return *this;
}

PlaceBuilder ClipBuilder::place(const std::string& symbol) {
    rt::Placement p;
    // Above everything so far, also when an earlier placement was moved below the others.
    p.depth = 1;
    // Depths 3 and -2 give 4; an empty clip gives 1.
    for (auto& other : def_->placements) p.depth = std::max(p.depth, other.depth + 1);
    p.symbol = symbol;
    p.first = 1;
    p.last = def_->frames;
    // The setters use keys.front(), so a placement needs a keyframe from the start.
    p.keys.push_back(keyframeOf(1, Pose{}));
    def_->placements.push_back(std::move(p));
    return PlaceBuilder(*def_, def_->placements.size() - 1);
}

// ---- MovieBuilder ------------------------------------------------------------------------

MovieBuilder::MovieBuilder(std::string name) : movie_(std::make_shared<rt::Movie>()) {
    movie_->name = std::move(name);
    movie_->width = kStageWidth;
    movie_->height = kStageHeight;
    movie_->frameRate = kFrameRate;
}

void MovieBuilder::claim(const std::string& id) const {
    if (id.empty()) throw std::logic_error(movie_->name + ": a symbol without an id");
    if (movie_->hasSymbol(id)) throw std::logic_error(movie_->name + ": symbol \"" + id + "\" made twice");
}

ClipBuilder MovieBuilder::clip(const std::string& id, int frames) {
    claim(id);
    rt::ClipDef def;
    // A count of zero or less becomes one frame.
    def.frames = std::max(1, frames);
    auto& sym = movie_->add(id, std::move(def));
    return ClipBuilder(*this, id, std::get<rt::ClipDef>(sym.def));
}

ClipBuilder MovieBuilder::clipNamed(const std::string& id) {
    // Looking before at() lets a missing id end in the error below, as does an id that belongs to
    // a shape, text or sound.
    rt::Symbol* sym = movie_->symbols.count(id) ? movie_->symbols.at(id).get() : nullptr;
    auto* def = sym ? std::get_if<rt::ClipDef>(&sym->def) : nullptr;
    if (!def) throw std::logic_error(movie_->name + ": no clip \"" + id + "\"");
    return ClipBuilder(*this, id, *def);
}

std::string MovieBuilder::shape(const std::string& id, rt::ShapeDef def) {
    claim(id);
    movie_->add(id, std::move(def));
    return id;
}

std::string MovieBuilder::text(const std::string& id, rt::TextDef def) {
    claim(id);
    movie_->add(id, std::move(def));
    return id;
}

std::string MovieBuilder::sound(const std::string& id, rt::SoundDef def) {
    claim(id);
    movie_->add(id, std::move(def));
    return id;
}

rt::MoviePtr MovieBuilder::finish(const std::string& mainSymbol) {
    movie_->mainSymbol = mainSymbol;
    for (auto& [id, sym] : movie_->symbols) {
        auto* clip = std::get_if<rt::ClipDef>(&sym->def);
        if (!clip) continue;
        // Stable, so labels on one frame, and below placements of one depth, keep the order they
        // were added in.
        std::stable_sort(clip->labels.begin(), clip->labels.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        std::stable_sort(clip->placements.begin(), clip->placements.end(),
                         [](auto& a, auto& b) { return a.depth < b.depth; });
    }
    auto problems = movie_->check();
    if (!problems.empty()) {
        std::string text = movie_->name + ": the movie does not fit together:";
        for (auto& p : problems) text += "\n  " + p;
        throw std::logic_error(text);
    }
    // The builder keeps its own pointer to the same movie, so later edits through it would show in
    // the returned one.
    return movie_;
}

}  // namespace art
