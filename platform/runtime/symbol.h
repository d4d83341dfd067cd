// The in-memory form of a movie's symbols: what a clip, a shape or a text field looks like
// before an instance of it exists. Movie files (movie_file.cpp) read into these, and the art
// sources (art/) build them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/geom.h"

namespace rt {

class Movie;

struct Fill {
    bool on = false;
    std::uint32_t rgb = 0;
    double alpha = 1;
    // A shaded fill runs evenly from rgb at the top (Down) or the left (Right) of the figure's
    // box to `shadeRgb` at the other side: the light falling on a wall, the curve of a pot.
    enum class Shade { Flat, Down, Right } shade = Shade::Flat;
    std::uint32_t shadeRgb = 0;

    bool operator==(const Fill&) const = default;
};

struct Stroke {
    bool on = false;
    std::uint32_t rgb = 0;
    double alpha = 1;
    double width = 1;

    bool operator==(const Stroke&) const = default;
};

// One filled and/or stroked figure of a shape, in the shape's own coordinates.
struct Path {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Polyline };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;  // Rect, RoundRect, Ellipse (bounding box)
    double radius = 0;                           // RoundRect corner radius
    std::vector<Point> points;                   // Polygon (closed), Polyline (open)
    Fill fill;
    Stroke stroke;

    // Bounds of what is drawn, half the stroke width included.
    Rect bounds() const;
    // Whether the filled area holds the point (a polyline, or a figure without fill, only
    // near its stroke).
    bool hits(Point p) const;

    bool operator==(const Path&) const = default;
};

struct ShapeDef {
    std::vector<Path> paths;
};

struct TextDef {
    std::string text;
    std::string font = "DejaVu Sans";
    double size = 16;
    std::uint32_t color = 0x000000;
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    double width = 100, height = 24;
    bool wordWrap = false;
    bool multiline = false;
};

// A synthesized sound: a short recipe rendered to samples once, at its first play.
struct SoundDef {
    // Notes played one after another; each a frequency (0 = rest) and a duration.
    struct Note {
        double hz = 440;
        double seconds = 0.1;
    };
    enum class Wave { Sine, Square, Triangle, Saw, Noise } wave = Wave::Sine;
    std::vector<Note> notes;
    double volume = 0.5;
    double attack = 0.005, release = 0.05;  // seconds, per note
};

// Where and how an instance of a symbol stands on a keyframe.
struct Keyframe {
    int frame = 1;
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    // Moves linearly toward the next keyframe (a motion tween of the art).
    bool tween = false;
};

// One instance on a clip's timeline: the symbol it shows at one depth, on frames
// first..last (inclusive, counted from 1).
struct Placement {
    int depth = 0;
    std::string symbol;
    std::string name;  // instance name; empty for anonymous art
    int first = 1, last = 1;
    std::vector<Keyframe> keys;  // sorted by frame; the first is at `first`
    // Input flags the art sets on the instance (unset: the kind's default).
    std::optional<bool> mouseEnabled, mouseChildren, buttonMode;

    bool activeOn(int frame) const { return frame >= first && frame <= last; }
    // The transform on a frame of the span (tweened where the art asks).
    Keyframe at(int frame) const;
};

struct ClipDef {
    // The behaviour class linked to this symbol ("" for a plain clip). Classes are compiled
    // in and looked up by this name in the class registry.
    std::string className;
    int frames = 1;
    std::vector<std::pair<int, std::string>> labels;  // frame, label; sorted by frame
    std::vector<Placement> placements;                 // sorted by depth
    // Sounds that start when the playhead reaches a frame (the art's own sound cues).
    std::map<int, std::vector<std::string>> sounds;
    // The art's own frame actions ("stop", "play"), held in the frame's script slot.
    std::map<int, std::vector<std::string>> actions;
    // A container showing only this rectangle of itself (a window onto a strip).
    std::optional<Rect> clipRect;

    int frameOfLabel(const std::string& label) const;
};

using SymbolDef = std::variant<ClipDef, ShapeDef, TextDef, SoundDef>;

struct Symbol {
    std::string id;
    SymbolDef def;
    std::weak_ptr<const Movie> movie;  // the movie the symbol belongs to
};

}  // namespace rt
