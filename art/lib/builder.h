// Authoring movies in code: a movie builder hands out clip builders, a clip builder places
// symbols on its timeline and hands out placement builders.
//
//   art::MovieBuilder mb("Escape3");
//   auto room = mb.clip("room", 3);
//   room.label(1, "main1").stop(1);
//   room.place(art::labelledBox(mb, "door", 200, 300, art::colors::door)).name("zoom1").at(400, 200).button();
//   rt::MoviePtr movie = mb.finish("room");
//
// Ids of symbols are their library (linkage) names. The builders keep the invariants of
// symbol.h (labels sorted by frame, placements by depth, keys by frame) when finish() runs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/movie.h"

namespace art {

// The stage of every movie of the game (docs/movie-format.md says why).
inline constexpr double kStageWidth = 1280;
inline constexpr double kStageHeight = 800;
inline constexpr double kFrameRate = 30;

// Where and how an instance stands on one keyframe.
struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
    bool visible = true;
};

// One instance on a clip's timeline, being set up. Every call edits the placement in place.
class PlaceBuilder {
public:
    PlaceBuilder(rt::ClipDef& clip, size_t index) : clip_(&clip), index_(index) {}

    PlaceBuilder& name(std::string instanceName);
    // The frames the instance lives on (inclusive); moves the first keyframe along.
    PlaceBuilder& span(int first, int last);
    PlaceBuilder& onFrame(int frame) { return span(frame, frame); }
    PlaceBuilder& depth(int d);
    // The first keyframe's pose, piece by piece.
    PlaceBuilder& at(double x, double y);
    PlaceBuilder& scale(double sx, double sy);
    PlaceBuilder& scale(double s) { return scale(s, s); }
    PlaceBuilder& rotation(double degrees);
    PlaceBuilder& alpha(double a);
    PlaceBuilder& hidden();
    PlaceBuilder& pose(const Pose& p);
    // A further keyframe; with tween, the keyframe before it moves toward it.
    PlaceBuilder& key(int frame, const Pose& p, bool tween = false);
    PlaceBuilder& tweenTo(int frame, const Pose& p) { return key(frame, p, true); }
    // Input flags of the instance.
    PlaceBuilder& button(bool on = true);
    PlaceBuilder& mouseEnabled(bool on);
    PlaceBuilder& mouseChildren(bool on);

    rt::Placement& placement() { return clip_->placements[index_]; }

private:
    void applyFirst();
    rt::ClipDef* clip_;
    size_t index_;
    Pose first_;  // the first keyframe's pose, its matrix rebuilt after each edit
};

rt::Keyframe keyframeOf(int frame, const Pose& p);

class MovieBuilder;

// A clip symbol being authored (a handle: copies edit the same clip).
class ClipBuilder {
public:
    ClipBuilder(MovieBuilder& mb, std::string id, rt::ClipDef& def) : mb_(&mb), id_(std::move(id)), def_(&def) {}

    const std::string& id() const { return id_; }
    int frames() const { return def_->frames; }
    MovieBuilder& movie() const { return *mb_; }
    rt::ClipDef& def() const { return *def_; }

    ClipBuilder& className(std::string name);
    ClipBuilder& label(int frame, std::string name);
    ClipBuilder& stop(int frame);
    ClipBuilder& stopOnEveryFrame();
    ClipBuilder& play(int frame);
    ClipBuilder& sound(int frame, std::string soundId);
    ClipBuilder& clipRect(rt::Rect r);
    // A new instance of a symbol on the whole timeline, above everything placed so far.
    PlaceBuilder place(const std::string& symbol);
    PlaceBuilder place(const std::string& symbol, double x, double y) { return place(symbol).at(x, y); }

private:
    MovieBuilder* mb_;
    std::string id_;
    rt::ClipDef* def_;
};

class MovieBuilder {
public:
    explicit MovieBuilder(std::string name);

    // A new clip symbol of `frames` frames; an id already taken is an authoring error.
    ClipBuilder clip(const std::string& id, int frames = 1);
    // An existing clip symbol, to add to it.
    ClipBuilder clipNamed(const std::string& id);
    std::string shape(const std::string& id, rt::ShapeDef def);
    std::string text(const std::string& id, rt::TextDef def);
    std::string sound(const std::string& id, rt::SoundDef def);
    bool has(const std::string& id) const { return movie_->hasSymbol(id); }

    rt::Movie& movie() { return *movie_; }
    // Sorts what needs sorting and checks the movie; an inconsistent movie is an authoring
    // error (std::logic_error naming the problems).
    rt::MoviePtr finish(const std::string& mainSymbol);

private:
    void claim(const std::string& id) const;
    rt::MoviePtr movie_;
};

}  // namespace art
