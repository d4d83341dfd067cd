// The movie file format: every field survives a round trip, and every kind of bad file is
// refused with a message that says what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"

namespace rt {
// Field-by-field equality of the symbol model, for the round trip.
bool operator==(const ShapeDef& a, const ShapeDef& b) { return a.paths == b.paths; }
// These operators stay in namespace rt so that argument-dependent lookup finds them when
// std::vector or std::tie compares the elements. A field added to a struct must be added here as
// well, or the round trip cannot notice its loss.
bool operator==(const TextDef& a, const TextDef& b) {
    return std::tie(a.text, a.font, a.size, a.color, a.bold, a.align, a.width, a.height, a.wordWrap, a.multiline) ==
           std::tie(b.text, b.font, b.size, b.color, b.bold, b.align, b.width, b.height, b.wordWrap, b.multiline);
}
// Exact comparison of doubles, with no tolerance: the file has to give back the very same value.
bool operator==(const SoundDef::Note& a, const SoundDef::Note& b) { return a.hz == b.hz && a.seconds == b.seconds; }
bool operator==(const SoundDef& a, const SoundDef& b) {
    return std::tie(a.wave, a.notes, a.volume, a.attack, a.release) ==
           std::tie(b.wave, b.notes, b.volume, b.attack, b.release);
}
bool operator==(const Keyframe& a, const Keyframe& b) {
    return std::tie(a.frame, a.matrix, a.alpha, a.visible, a.tween) ==
           std::tie(b.frame, b.matrix, b.alpha, b.visible, b.tween);
}
bool operator==(const Placement& a, const Placement& b) {
    return std::tie(a.depth, a.symbol, a.name, a.first, a.last, a.keys, a.mouseEnabled, a.mouseChildren,
                    a.buttonMode) == std::tie(b.depth, b.symbol, b.name, b.first, b.last, b.keys, b.mouseEnabled,
                                              b.mouseChildren, b.buttonMode);
}
bool operator==(const ClipDef& a, const ClipDef& b) {
    return std::tie(a.className, a.frames, a.labels, a.placements, a.sounds, a.actions, a.clipRect) ==
           std::tie(b.className, b.frames, b.labels, b.placements, b.sounds, b.actions, b.clipRect);
}
}  // namespace rt

namespace {

using nlohmann::json;

// Adds one keyframe on the first frame, because a placement that has keyframes must start with one
// there. The caller may add later keys or clear the list.
rt::Placement placement(int depth, std::string symbol, std::string name, int first, int last) {
    rt::Placement p;
    p.depth = depth;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.first = first;
    p.last = last;
    rt::Keyframe k;
    k.frame = first;
    p.keys.push_back(k);
    return p;
}

// A movie that sets every field of the format to something other than its default
// (and leaves a few at their defaults, which must come back as defaults).
rt::MoviePtr everyField() {
    auto m = std::make_shared<rt::Movie>();
    m->name = "Everything";
    // A fraction, so a reader or writer that rounds the stage to whole pixels is caught.
    m->width = 1024.5;
    m->height = 600;
    m->frameRate = 24;
    m->mainSymbol = "root";

    rt::ShapeDef shape;
    rt::Path rect;
    rect.kind = rt::Path::Kind::Rect;
    rect.x = -3.25;
    // Neither 0.1 here nor 1.0 / 3 below is exact in binary, so the text must carry enough digits
    // to read back as the same double.
    rect.y = 0.1;
    rect.width = 40;
    rect.height = 1.0 / 3;
    rect.fill = {true, 0x12ab34, 0.5};
    shape.paths.push_back(rect);
    rt::Path round = rect;
    round.kind = rt::Path::Kind::RoundRect;
    round.radius = 6;
    // round was copied from rect, so the fill must be reset to leave a path with a stroke only;
    // ellipse below keeps its copied fill and so has both.
    round.fill = {};
    round.stroke = {true, 0xff00ff, 0.25, 3.5};
    shape.paths.push_back(round);
    rt::Path ellipse = rect;
    ellipse.kind = rt::Path::Kind::Ellipse;
    // A colour this small shows whether leading zeros are kept: 0x000001 has to be written as
    // "#000001" to fit the "#rrggbb" form the reader accepts.
    ellipse.stroke = {true, 0x000001, 1, 1};
    shape.paths.push_back(ellipse);
    rt::Path polygon;
    polygon.kind = rt::Path::Kind::Polygon;
    polygon.points = {{0, 0}, {10, 0}, {5, 8.75}};
    polygon.fill = {true, 0xffffff, 1};
    shape.paths.push_back(polygon);
    rt::Path wall = rect;
    wall.fill = {true, 0xe8dcc4, 1, rt::Fill::Shade::Down, 0xc9b99c};
    shape.paths.push_back(wall);
    rt::Path pot = ellipse;
    pot.fill = {true, 0xb5654a, 0.5, rt::Fill::Shade::Right, 0x7a3f2c};
    shape.paths.push_back(pot);
    rt::Path line;
    line.kind = rt::Path::Kind::Polyline;
    line.points = {{-1, -1}, {395.35, 246.85}};
    line.stroke = {true, 0x808080, 0.75, 2};
    shape.paths.push_back(line);
    m->add("shape", shape);

    rt::TextDef text;
    // Non-ASCII letters, quotes and a line break all have to be encoded in the file and come back
    // unchanged.
    text.text = "Grüße \"quoted\"\nnext line";
    text.font = "DejaVu Serif";
    text.size = 13.5;
    text.color = 0xc0ffee;
    text.bold = true;
    text.align = rt::TextDef::Align::Right;
    text.width = 210;
    text.height = 48;
    text.wordWrap = true;
    text.multiline = true;
    m->add("text", text);
    // Only the alignment is set; everything else must come back as the default, whether or not the
    // writer puts it in the file.
    rt::TextDef centred;
    centred.align = rt::TextDef::Align::Center;
    m->add("centred", centred);

    const rt::SoundDef::Wave waves[] = {rt::SoundDef::Wave::Sine, rt::SoundDef::Wave::Square,
                                        rt::SoundDef::Wave::Triangle, rt::SoundDef::Wave::Saw,
                                        rt::SoundDef::Wave::Noise};
    for (int i = 0; i < 5; ++i) {
        rt::SoundDef s;
        s.wave = waves[i];
        // A note of 0 Hz is valid. The notes last 0.35 s together, far below the limit of 120 s
        // for one sound.
        s.notes = {{440, 0.1}, {0, 0.05}, {880.5, 0.2}};
        s.volume = 0.3;
        s.attack = 0.01;
        s.release = 0.2;
        m->add("sound" + std::to_string(i), s);
    }

    rt::ClipDef child;
    child.frames = 2;
    child.actions[2] = {"stop"};
    m->add("child", child);

    rt::ClipDef root;
    root.className = "SomeClass";
    root.frames = 10;
    // Labels must be in frame order and their names must differ, but two names may share a frame,
    // as four and alsoFour do on frame 4.
    root.labels = {{1, "one"}, {4, "four"}, {4, "alsoFour"}, {10, "end"}};
    auto p1 = placement(1, "shape", "", 1, 10);
    p1.keys[0].matrix = {0.5, 0.25, -0.25, 2, 395.35, 246.85};
    p1.keys[0].tween = true;
    rt::Keyframe k2;
    // A later key must come after the one before it and lie inside the span, here 1 to 10.
    k2.frame = 5;
    k2.matrix = rt::Matrix::compose(10, 20, 1.5, 0.5, 30);
    k2.alpha = 0.2;
    k2.visible = false;
    p1.keys.push_back(k2);
    root.placements.push_back(p1);
    auto p2 = placement(2, "child", "btn", 2, 9);
    // mouseEnabled and mouseChildren get opposite values, so mixing up the two would show.
    p2.mouseEnabled = false;
    p2.mouseChildren = true;
    p2.buttonMode = true;
    root.placements.push_back(p2);
    auto p3 = placement(2, "text", "label", 3, 3);  // same depth, later span
    p3.mouseEnabled = true;
    root.placements.push_back(p3);
    auto p4 = placement(7, "centred", "", 1, 1);
    // A placement without any keyframe is valid too, and must not gain one on the way.
    p4.keys.clear();
    root.placements.push_back(p4);
    root.actions[1] = {"stop"};
    root.actions[5] = {"play", "stop"};
    root.sounds[3] = {"sound0", "sound4"};
    // A clip rectangle with zero height must come back as written, not be taken for an absent one.
    root.clipRect = rt::Rect{-5, 2.5, 100, 0};
    m->add("root", root);
    return m;
}

template <class Def>
void expectSame(const rt::Movie& a, const rt::Movie& b, const std::string& id) {
    SCOPED_TRACE(id);
    // A fatal assertion leaves only this function, so a symbol that is missing or has the wrong
    // kind does not stop the caller from checking the rest.
    ASSERT_TRUE(b.find(id));
    const auto* x = std::get_if<Def>(&a.find(id)->def);
    // Null when the symbol came back as another kind. x cannot be null, since the caller took Def
    // from this very symbol.
    const auto* y = std::get_if<Def>(&b.find(id)->def);
    ASSERT_TRUE(x && y);
    EXPECT_TRUE(*x == *y);
}

TEST(MovieFile, RoundTripKeepsEveryField) {
    auto original = everyField();
    // readMovie refuses a movie with problems, so a problem in the sample is reported here instead
    // of as a failed read.
    ASSERT_TRUE(original->check().empty());
    std::string bytes = rt::writeMovie(*original);
    std::string error;
    auto back = rt::readMovie(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, original->name);
    EXPECT_EQ(back->width, original->width);
    EXPECT_EQ(back->height, original->height);
    EXPECT_EQ(back->frameRate, original->frameRate);
    EXPECT_EQ(back->mainSymbol, original->mainSymbol);
    ASSERT_EQ(back->symbols.size(), original->symbols.size());
    for (auto& [id, sym] : original->symbols) {
        // The visit picks the type from the original symbol; decay_t strips const and the
        // reference so that the name fits get_if.
        std::visit(
            [&](auto& def) { expectSame<std::decay_t<decltype(def)>>(*original, *back, id); }, sym->def);
        EXPECT_EQ(back->find(id)->movie.lock(), back) << "a read symbol knows its movie";
    }
    // The written bytes are compared whole, which also covers order and number formatting that the
    // field comparison cannot see.
    EXPECT_EQ(rt::writeMovie(*back), bytes) << "writing is deterministic";
}

TEST(MovieFile, ReadMovieBuildsInstances) {
    // The movie is written and read first, so instances are built from what the file holds, not
    // from the objects made in memory.
    auto back = [] {
        std::string error;
        return rt::readMovie(rt::writeMovie(*everyField()), error);
    }();
    ASSERT_TRUE(back);
    auto root = back->instantiateClip("root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->frameOfLabel("four"), 4);
    EXPECT_EQ(root->totalFrames(), 10);
}

// ---- malformed files ------------------------------------------------------------------------

json baseMovie() {
    // The smallest movie the cases need: a clip of 3 frames, a shape and a sound, in that order,
    // since some cases address symbols by index. Changing its frames, keys or ids changes what
    // many cases test.
    return json::parse(R"({
      "format": "escape-movie", "version": 1, "name": "M",
      "stage": {"width": 1280, "height": 800, "frameRate": 30},
      "mainSymbol": "main",
      "symbols": [
        {"id": "main", "kind": "clip", "frames": 3, "labels": [[1, "a"], [2, "b"]],
         "placements": [{"depth": 1, "symbol": "box", "name": "b1", "first": 1, "last": 3,
                         "keys": [{"frame": 1, "alpha": 0.5}, {"frame": 2}]}],
         "actions": [[1, "stop"]], "sounds": [[2, "beep"]]},
        {"id": "box", "kind": "shape", "paths": [{"kind": "rect", "width": 10, "height": 10,
                                                  "fill": {"color": "#ff0000"}}]},
        {"id": "beep", "kind": "sound", "notes": [[440, 0.1]]}
      ]})");
}

// Returns a reference into doc, so assigning through it edits the document itself. An unknown id
// throws, because a mistyped id would otherwise test nothing.
json& symbol(json& doc, const std::string& id) {
    for (auto& s : doc["symbols"])
        if (s["id"] == id) return s;
    throw std::runtime_error("no symbol " + id);
}

json& mainClip(json& doc) { return symbol(doc, "main"); }
json& firstPlacement(json& doc) { return mainClip(doc)["placements"][0]; }

// Adds clips c0 to c(depth-1), each placing the next, the last one empty. main does not place c0,
// so the depth is judged for clips the main symbol never reaches: 64 pass and 65 are refused.
json chain(int depth) {
    json doc = baseMovie();
    for (int i = 0; i < depth; ++i) {
        json clip = {{"id", "c" + std::to_string(i)}, {"kind", "clip"}, {"frames", 1}};
        if (i + 1 < depth)
            clip["placements"] = json::array({{{"depth", 1}, {"symbol", "c" + std::to_string(i + 1)}, {"first", 1}, {"last", 1}}});
        doc["symbols"].push_back(clip);
    }
    return doc;
}

TEST(MovieFile, BaseOfTheMalformedCasesReads) {
    std::string error;
    // If the unedited movie were refused, every case below could fail for a reason other than its
    // own edit.
    EXPECT_TRUE(rt::readMovie(baseMovie().dump(), error)) << error;
    EXPECT_TRUE(rt::readMovie(chain(64).dump(), error)) << error;
}

TEST(MovieFile, MalformedFilesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        // A function, so each document is built only when its case runs.
        std::function<std::string()> bytes;
        const char* expect;
    };
    // Every call starts from a fresh baseMovie(), so edits never add up. change is captured by
    // value because the returned function outlives the parameter.
    auto edit = [](std::function<void(json&)> change) {
        return [change] {
            json doc = baseMovie();
            change(doc);
            return doc.dump();
        };
    };
    auto raw = [](std::string s) { return [s] { return s; }; };
    // The base for the cut-off cases: half of it, and all but its last byte, which is the closing
    // brace.
    const std::string valid = baseMovie().dump();
    // expect is a part of the message, and it shows which check refused the file. Compare huge
    // frames and huge whole frames: 1e12 is a floating-point number and is refused as not whole,
    // while 99999999999 is an integer and is refused by range. The binary case passes its length,
    // 10, because its bytes include zeros that would end a C string.
    const Case cases[] = {
        {"empty", raw(""), "empty movie file"},
        {"truncated", raw(valid.substr(0, valid.size() / 2)), "malformed movie file"},
        {"one byte short", raw(valid.substr(0, valid.size() - 1)), "end of input"},
        {"not json", raw("Escape1 movie"), "malformed movie file"},
        {"binary", raw(std::string("\x89PNG\r\n\x1a\n\0\0", 10)), "malformed movie file"},
        {"bad utf-8", raw("{\"format\": \"\xff\xfe\"}"), "malformed movie file"},
        {"number overflow", raw(R"({"format": "escape-movie", "version": 1e999})"), "malformed movie file"},
        {"a list", raw("[1, 2, 3]"), "no JSON object"},
        {"deeply nested", raw(std::string(100000, '[') + std::string(100000, ']')), "no JSON object"},
        {"other format", edit([](json& d) { d["format"] = "swf"; }), "not an escape movie"},
        {"no format", edit([](json& d) { d.erase("format"); }), "not an escape movie"},
        {"newer version", edit([](json& d) { d["version"] = 2; }), "version 2 is not supported"},
        {"version as text", edit([](json& d) { d["version"] = "1"; }), "version \"1\" is not supported"},
        {"no name", edit([](json& d) { d.erase("name"); }), "missing \"name\""},
        {"unknown top field", edit([](json& d) { d["script"] = "alert()"; }), "unknown field \"script\""},
        {"stage width text", edit([](json& d) { d["stage"]["width"] = "wide"; }), "stage: \"width\" must be a number"},
        {"zero frame rate", edit([](json& d) { d["stage"]["frameRate"] = 0; }), "\"frameRate\" must be from"},
        {"symbols not a list", edit([](json& d) { d["symbols"] = json::object(); }), "\"symbols\" must be a list"},
        {"symbol without id", edit([](json& d) { d["symbols"][0].erase("id"); }), "symbol 1: missing \"id\""},
        {"same id twice", edit([](json& d) { d["symbols"].push_back(d["symbols"][1]); }), "a second symbol with this id"},
        {"unknown kind", edit([](json& d) { d["symbols"][1]["kind"] = "bitmap"; }), "unknown symbol kind \"bitmap\""},
        {"code in a clip", edit([](json& d) { mainClip(d)["script"] = "gotoAndPlay(1)"; }), "unknown field \"script\""},
        {"unknown action", edit([](json& d) { mainClip(d)["actions"] = {{1, "navigateToURL"}}; }),
         "unknown frame action \"navigateToURL\""},
        {"action off the timeline", edit([](json& d) { mainClip(d)["actions"] = {{4, "stop"}}; }),
         "its frame must be from 1 to 3"},
        {"zero frames", edit([](json& d) { mainClip(d)["frames"] = 0; }), "\"frames\" must be from 1"},
        {"fractional frames", edit([](json& d) { mainClip(d)["frames"] = 2.5; }), "\"frames\" must be a whole number"},
        {"huge frames", edit([](json& d) { mainClip(d)["frames"] = 1e12; }), "\"frames\" must be a whole number"},
        {"huge whole frames", edit([](json& d) { mainClip(d)["frames"] = 99999999999ull; }), "\"frames\" must be from"},
        {"label not a pair", edit([](json& d) { mainClip(d)["labels"] = {"a"}; }), "pair [frame, name]"},
        {"labels out of order", edit([](json& d) { mainClip(d)["labels"] = {{2, "b"}, {1, "a"}}; }), "out of frame order"},
        {"label twice", edit([](json& d) { mainClip(d)["labels"] = {{1, "a"}, {2, "a"}}; }), "label \"a\" twice"},
        {"placement of nothing", edit([](json& d) { firstPlacement(d)["symbol"] = "ghost"; }),
         "placement of unknown symbol \"ghost\""},
        {"placement of a sound", edit([](json& d) { firstPlacement(d)["symbol"] = "beep"; }), "placement of sound"},
        {"span past the end", edit([](json& d) { firstPlacement(d)["last"] = 4; }), "spans frames 1..4"},
        {"placements out of depth order",
         edit([](json& d) {
             // A copy, since pushing onto the list may move the element it came from. It has depth
             // 0 after depth 1, which breaks the order.
             json p = firstPlacement(d);
             p["depth"] = 0;
             mainClip(d)["placements"].push_back(p);
         }),
         "placements out of depth order"},
        {"keys out of order", edit([](json& d) { firstPlacement(d)["keys"][1]["frame"] = 1; }), "keyframes out of frame order"},
        {"first key late", edit([](json& d) { firstPlacement(d)["keys"][0]["frame"] = 2; }),
         "the first keyframe must be on the first frame"},
        {"key outside span", edit([](json& d) { firstPlacement(d)["last"] = 1; }), "outside its span"},
        {"alpha above one", edit([](json& d) { firstPlacement(d)["keys"][0]["alpha"] = 2; }),
         "keyframe 1: \"alpha\" must be from 0 to 1"},
        {"matrix too short", edit([](json& d) { firstPlacement(d)["keys"][0]["matrix"] = {1, 0, 0, 1}; }),
         "\"matrix\" must be [a, b, c, d, tx, ty]"},
        {"visible as number", edit([](json& d) { firstPlacement(d)["keys"][0]["visible"] = 1; }),
         "\"visible\" must be true or false"},
        {"flag as text", edit([](json& d) { firstPlacement(d)["buttonMode"] = "yes"; }), "\"buttonMode\" must be true or false"},
        {"colour by name", edit([](json& d) { symbol(d, "box")["paths"][0]["fill"]["color"] = "red"; }),
         "must be a colour \"#rrggbb\""},
        {"colour not hex", edit([](json& d) { symbol(d, "box")["paths"][0]["fill"]["color"] = "#12345g"; }),
         "must be a colour"},
        {"shade by name", edit([](json& d) { symbol(d, "box")["paths"][0]["fill"]["shade"] = "grey"; }),
         "fill: \"shade\" must be a colour"},
        {"shade toward the top",
         edit([](json& d) {
             auto& fill = symbol(d, "box")["paths"][0]["fill"];
             // The shade itself is valid, so only the direction can be refused.
             fill["shade"] = "#000000";
             fill["toward"] = "up";
         }),
         "\"toward\" must be \"down\" or \"right\", not \"up\""},
        {"toward without a shade", edit([](json& d) { symbol(d, "box")["paths"][0]["fill"]["toward"] = "down"; }),
         "\"toward\" needs a \"shade\""},
        {"unknown path kind", edit([](json& d) { symbol(d, "box")["paths"][0]["kind"] = "bezier"; }),
         "unknown path kind \"bezier\""},
        {"negative width", edit([](json& d) { symbol(d, "box")["paths"][0]["width"] = -1; }), "\"width\" must be from 0"},
        {"polygon of two points",
         edit([](json& d) { symbol(d, "box")["paths"][0] = {{"kind", "polygon"}, {"points", {{0, 0}, {1, 1}}}}; }),
         "polygon needs at least 3 points"},
        {"point not a pair",
         edit([](json& d) { symbol(d, "box")["paths"][0] = {{"kind", "polyline"}, {"points", {{0, 0}, {1}}}}; }),
         "each point must be [x, y]"},
        {"cue of a shape", edit([](json& d) { mainClip(d)["sounds"] = {{2, "box"}}; }), "not a sound of the movie"},
        {"endless sound", edit([](json& d) { symbol(d, "beep")["notes"] = {{440, 100}, {440, 100}}; }),
         "at most 120 seconds"},
        {"silent sound", edit([](json& d) { symbol(d, "beep")["notes"] = json::array(); }), "at least one note"},
        {"unknown wave", edit([](json& d) { symbol(d, "beep")["wave"] = "fm"; }), "unknown wave \"fm\""},
        {"text size zero",
         edit([](json& d) { d["symbols"].push_back({{"id", "t"}, {"kind", "text"}, {"size", 0}}); }),
         "\"size\" must be from"},
        {"unknown alignment",
         edit([](json& d) { d["symbols"].push_back({{"id", "t"}, {"kind", "text"}, {"align", "justify"}}); }),
         "unknown alignment \"justify\""},
        {"no main symbol", edit([](json& d) { d["mainSymbol"] = "nothing"; }), "main symbol \"nothing\" missing"},
        {"main symbol a shape", edit([](json& d) { d["mainSymbol"] = "box"; }), "main symbol \"box\" is not a clip"},
        {"clip inside itself", edit([](json& d) { firstPlacement(d)["symbol"] = "main"; }), "clip \"main\" contains itself"},
        {"clips inside each other",
         edit([](json& d) {
             // main places other and other places main. Neither places itself, so the loop shows
             // only when placements are followed from clip to clip.
             d["symbols"].push_back(json::parse(R"({"id": "other", "kind": "clip", "frames": 1,
                 "placements": [{"depth": 1, "symbol": "main", "first": 1, "last": 1}]})"));
             firstPlacement(d)["symbol"] = "other";
         }),
         "contains itself"},
        {"clips nested too deep", [] { return chain(65).dump(); }, "nested more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts non-empty with text no case expects, so a reader that fails without setting the
        // error is caught.
        std::string error = "left over";
        auto movie = rt::readMovie(c.bytes(), error);
        EXPECT_FALSE(movie);
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(MovieFile, OversizedBytesAreRefusedBeforeParsing) {
    std::string bytes = baseMovie().dump();
    // One byte over the limit. JSON allows trailing spaces, so size is the only reason to refuse
    // it.
    bytes.resize(rt::kMaxMovieBytes + 1, ' ');  // valid JSON, only too long
    std::string error;
    EXPECT_FALSE(rt::readMovie(bytes, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// Random damage to a real movie never crashes the reader; it reads or it says why not.
TEST(MovieFile, DamagedBytesNeverCrash) {
    const std::string valid = rt::writeMovie(*everyField());
    // The fixed seed gives the same 400 rounds in every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes = valid;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // bytes cannot become empty: four edits remove at most 4 * 16 = 64 bytes from a file
            // far longer than that.
            size_t at = rng() % bytes.size();
            // Three kinds of damage: overwrite a byte, remove 1 to 16 bytes (erase stops at the
            // end by itself), or insert one of ten characters that mean something in JSON.
            switch (rng() % 3) {
                case 0: bytes[at] = static_cast<char>(rng() & 0xff); break;
                case 1: bytes.erase(at, 1 + rng() % 16); break;
                case 2: bytes.insert(at, 1, "{}[],:\"0-e"[rng() % 10]); break;
            }
        }
        std::string error;
        auto movie = rt::readMovie(bytes, error);
        // Either outcome is fine, since damage inside a text or a number can leave a good file.
        // What is read must still pass check().
        if (!movie) {
            EXPECT_FALSE(error.empty());
            ++refused;
        } else {
            EXPECT_TRUE(movie->check().empty());
        }
    }
    // Guards against a loop that tests nothing, such as one whose edits never do any harm.
    EXPECT_GT(refused, 0);
}

// ---- files -----------------------------------------------------------------------------------

class MovieFileOnDisk : public ::testing::Test {
protected:
    MovieFileOnDisk() {
        // A random name keeps runs at the same time out of each other's directory.
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("escape-movie-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~MovieFileOnDisk() override {
        // The error_code overload does not throw on a file system error, which would end the
        // program if it left this destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(MovieFileOnDisk, FilesReadLikeBytes) {
    auto file = dir / "M.movie";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file, std::ios::binary) << baseMovie().dump();
    std::string error;
    auto movie = rt::readMovieFile(file, error);
    ASSERT_TRUE(movie) << error;
    EXPECT_EQ(movie->name, "M");
}

TEST_F(MovieFileOnDisk, MissingDirectoryAndOversizedFilesAreErrors) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        const char* expect;
    };
    const Case cases[] = {
        {"missing", [&] { return dir / "none.movie"; }, "no movie file"},
        {"directory", [&] { return dir; }, "is not a file"},
        {"oversized",
         [&] {
             auto f = dir / "big.movie";
             std::ofstream(f, std::ios::binary) << baseMovie().dump();
             // Growing the file fills it with zero bytes, which are not valid JSON here. The "too
             // large" message therefore shows that size is checked before parsing.
             std::filesystem::resize_file(f, rt::kMaxMovieBytes + 1);  // sparse: cheap to make
             return f;
         },
         "too large"},
        {"truncated",
         [&] {
             auto f = dir / "cut.movie";
             std::string bytes = baseMovie().dump();
             std::ofstream(f, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
             return f;
         },
         "malformed movie file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(rt::readMovieFile(c.make(), error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

}  // namespace
