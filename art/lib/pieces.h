// The recurring pieces of the game's art: captioned cards and buttons for what has no drawing
// of its own yet, and the pieces every level's art shares (text lines, opening clips, dial and
// slot rows). Things are drawn with the drawing kit (art/lib/draw/kit.h); new art draws there.
//
// Functions named after a symbol return the id of a symbol they made (shared looks are made
// once per movie: two boxes of one size and colour are one shape). Functions named add...
// place a new instance into a parent clip and return its placement for further setup.
//
// Pointer input: a piece that takes presses (hotspot, pick-up, button, tile) draws its box
// and caption directly, not through an inner clip, so that the piece itself is the innermost
// object under the pointer and a click reports its instance name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/lib/builder.h"

namespace art {

namespace colors {
inline constexpr std::uint32_t ink = 0x1e1e24;      // captions and outlines
inline constexpr std::uint32_t paper = 0xf4efe2;    // the free frame, title screens
inline constexpr std::uint32_t room = 0xd8cdb4;     // room views main<N>
inline constexpr std::uint32_t closeUp = 0xc3d6e0;  // close-ups zoom<N>
inline constexpr std::uint32_t inner = 0xe0c9d6;    // inner views iner<N>
inline constexpr std::uint32_t hotspot = 0x3c8dde;
inline constexpr std::uint32_t object = 0xf2b134;
inline constexpr std::uint32_t button = 0x4caf6a;
inline constexpr std::uint32_t panel = 0x5d6b7a;
inline constexpr std::uint32_t hud = 0x8fa3b8;
inline constexpr std::uint32_t dial = 0xeeeeee;
inline constexpr std::uint32_t cover = 0x7a5c3e;
}  // namespace colors

// ---- shapes and texts ----------------------------------------------------------------------

// A filled, outlined rectangle from (0, 0) to (w, h).
std::string boxShape(MovieBuilder& mb, double w, double h, std::uint32_t fill, double fillAlpha = 1);
// A static text symbol of one look.
std::string textSymbol(MovieBuilder& mb, const std::string& text, double size, double w, double h,
                       rt::TextDef::Align align = rt::TextDef::Align::Center, std::uint32_t color = colors::ink);
// Draws a box with its caption centred into a clip, on frames first..last (0: the whole
// timeline), from (x, y). The two placements are anonymous.
void drawLabelledBox(ClipBuilder& clip, const std::string& caption, double x, double y, double w, double h,
                     std::uint32_t fill, double fillAlpha = 1, int first = 0, int last = 0);
// A one-frame clip drawing a labelled box: the picture of plain placeholder art.
std::string labelledBox(MovieBuilder& mb, const std::string& caption, double w, double h, std::uint32_t fill);

// ---- placed pieces ---------------------------------------------------------------------------

// A named text field (the code writes into it).
PlaceBuilder addText(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& text,
                     double size = 20, rt::TextDef::Align align = rt::TextDef::Align::Left);
// A named clip in button mode over an area, captioned with its name unless told otherwise.
std::string hotspot(MovieBuilder& mb, const std::string& caption, double w, double h);
PlaceBuilder addHotspot(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& caption = "");
// A button: like a hotspot, in the button colour and opaque.
std::string button(MovieBuilder& mb, const std::string& caption, double w, double h);
PlaceBuilder addButton(ClipBuilder& parent, const std::string& name, rt::Rect area, const std::string& caption = "");

// Objects are drawn 80 x 80 around their origin.
inline constexpr double kObjectSize = 80;
// A clip whose picture shows an object's name (a thing to pick up in a view).
std::string pickupObject(MovieBuilder& mb, const std::string& caption);
PlaceBuilder addPickup(ClipBuilder& parent, const std::string& name, double x, double y, const std::string& caption);
// The object pictures: frame N shows object N ("i" + N and its caption, when given);
// frame 1 is empty unless the captions name object 1. Stopped on every frame.
std::string objectStrip(MovieBuilder& mb, const std::string& id, int frames,
                        const std::map<int, std::string>& captions = {});

// A dial: one frame per face, frame 1 showing the first; stopped on every frame.
std::string dial(MovieBuilder& mb, const std::string& id, const std::vector<std::string>& faces, double w = 60,
                 double h = 80);
// Faces first, first + 1, ... (a dial of 10 digits: digitDial(mb, id, 10)).
std::string digitDial(MovieBuilder& mb, const std::string& id, int faces, int first = 0, double w = 60, double h = 80);

// ---- shared pieces of level art ---------------------------------------------------------------

// Lines of words from (x, y), one under the other, each shrunk to fit the width w; on frames
// first..last (0: the whole timeline).
void textLines(ClipBuilder& clip, const std::vector<std::string>& lines, double x, double y, double w, double size,
               int first = 0, int last = 0, std::uint32_t color = colors::ink);

// A clip that opens: it rests on frame 1, plays from "a1" (frame 2) when opened and stops open
// on its last frame, which carries what it uncovers.
ClipBuilder opening(MovieBuilder& mb, const std::string& id, int frames);

// The dials of a lock, named prefix1 ... prefixN, from (x, y) `pitch` apart, on one frame;
// they turn on a tap (button mode).
void dialRow(ClipBuilder& clip, const std::string& dialSymbol, const std::string& prefix, int dials, double x,
             double y, double pitch, int frame = 1);

// The slots of a board, named i1 ... iN, spread over the width w from (x, y), on frames
// first..last.
void slotRow(ClipBuilder& clip, const std::string& slotSymbol, int slots, double x, double y, double w,
             double slotWidth, int first, int last);

// ---- sounds ------------------------------------------------------------------------------------

std::string tone(MovieBuilder& mb, const std::string& id, rt::SoundDef::Wave wave,
                 std::vector<rt::SoundDef::Note> notes, double volume = 0.5);
// A short tick, a rising pair, a falling pair: cues that tell themselves apart.
std::string clickSound(MovieBuilder& mb, const std::string& id);
std::string collectSound(MovieBuilder& mb, const std::string& id);
// "Esc_slide", the rising saw a level plays as a panel or drawer slides.
std::string slideSound(MovieBuilder& mb);
std::string arrowSound(MovieBuilder& mb, const std::string& id);
// A few seconds of melody, different for each seed, meant to loop.
std::string music(MovieBuilder& mb, const std::string& id, int seed);

}  // namespace art
