// Props: the furniture and fittings of a room, drawn flat (outline, two or three tones, a
// soft shadow) into a sketch, each filling the box it is given. A level's art places props
// where its hotspots stand instead of drawing boxes.
//
// Every prop takes the sketch, its box and the level's palette; a few take a state (open,
// pressed, lit) or a colour of their own.
#pragma once

#include <cstdint>

#include "art/lib/draw/look.h"
#include "art/lib/draw/sketch.h"

namespace art::draw {

// ---- the room ----------------------------------------------------------------------------------

// Back wall, floor and skirting over the whole box; the floor starts at floorLine percent
// of the height.
void roomShell(Sketch& s, const Box& b, const Palette& p, double floorLine = 72);
// A window with its sill: sky, frame and cross bars; night makes the sky dark.
void window(Sketch& s, const Box& b, const Palette& p, bool night = false);
// The joints of a floor in perspective, from the far wall (at `wall` percent of the box's height)
// to the front: `each` either side of the middle one, `atWall` and `atFront` percent apart. Each
// is cut at the box's sides: a figure reaching past them makes its picture as wide as its reach.
void floorJoints(Sketch& s, const Box& b, double wall, int each, double atWall, double atFront, std::uint32_t color,
                 double width);
// A plain backdrop for a close-up: the wall, large, with a little of the floor.
void closeUpBackdrop(Sketch& s, const Box& b, const Palette& p);
// The dimmed backdrop of an inner view, a tray in the middle where the object lies.
void innerBackdrop(Sketch& s, const Box& b, const Palette& p);

// ---- furniture ---------------------------------------------------------------------------------

void door(Sketch& s, const Box& b, const Palette& p, bool open = false);
void cupboard(Sketch& s, const Box& b, const Palette& p, bool open = false);
// A chest of drawers; `open` pulls the top drawer out.
void drawers(Sketch& s, const Box& b, const Palette& p, int count = 3, bool open = false);
// A lidded chest or box; `open` lifts the lid.
void chest(Sketch& s, const Box& b, const Palette& p, bool open = false, std::uint32_t color = 0);
void shelf(Sketch& s, const Box& b, const Palette& p, int boards = 2);
void table(Sketch& s, const Box& b, const Palette& p);
void bed(Sketch& s, const Box& b, const Palette& p);
// A framed painting; the picture is a landscape in the scene colour.
void painting(Sketch& s, const Box& b, const Palette& p, std::uint32_t scene = 0x6fa3c7);
// A frame hung on the wall with a sheet in it (a note, a poster, a calendar).
void noteOnWall(Sketch& s, const Box& b, const Palette& p, int lines = 4);
void lamp(Sketch& s, const Box& b, const Palette& p, bool lit = true);
void plant(Sketch& s, const Box& b, const Palette& p);
void vase(Sketch& s, const Box& b, const Palette& p);
void rug(Sketch& s, const Box& b, const Palette& p);
void crate(Sketch& s, const Box& b, const Palette& p);
void grate(Sketch& s, const Box& b, const Palette& p);
void bell(Sketch& s, const Box& b, const Palette& p);
void hook(Sketch& s, const Box& b, const Palette& p);
void screen(Sketch& s, const Box& b, const Palette& p, bool on = true);
void cushion(Sketch& s, const Box& b, const Palette& p);
void hatch(Sketch& s, const Box& b, const Palette& p, bool open = false);

// ---- locks and puzzles ---------------------------------------------------------------------------

// A safe: body, door, handle, hinge; open shows the dark inside with the door swung.
void safe(Sketch& s, const Box& b, const Palette& p, bool open = false);
// The plate a row of dials sits on, with a slot for each of `dials`.
void dialPlate(Sketch& s, const Box& b, const Palette& p, int dials);
// The face of one dial (its number is a text placed over it).
void dialFace(Sketch& s, const Box& b, const Palette& p);
// A pad button; pressed shows it sunk with a lit rim.
void padButton(Sketch& s, const Box& b, const Palette& p, bool pressed = false);
// A square tile in a colour of its own (0: the palette's paper).
void tile(Sketch& s, const Box& b, const Palette& p, std::uint32_t color = 0);
void lever(Sketch& s, const Box& b, const Palette& p, bool up = true);
void wire(Sketch& s, const Box& b, std::uint32_t color, bool live = false);
// A socket: a plate with a hole of a shape (0 round, 1 star, 2 square).
void socket(Sketch& s, const Box& b, const Palette& p, int hole = 0);

// ---- the heads-up set ----------------------------------------------------------------------------

enum class Icon { Pause, Sound, Home, Hint, MoreGames, News, Comment, Back, Close, Play, Resume, Retry };
// A round button with a glyph; pressed sinks it.
void iconButton(Sketch& s, const Box& b, const Palette& p, Icon icon, bool pressed = false);
// A pill-shaped button face for words (the words are a text placed over it).
void wordButton(Sketch& s, const Box& b, const Palette& p, bool pressed = false);
// A plaque for a caption or a name.
void plaque(Sketch& s, const Box& b, const Palette& p);
// A panel: a card with a header band.
void panelCard(Sketch& s, const Box& b, const Palette& p);

}  // namespace art::draw
