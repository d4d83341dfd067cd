// The desktop host: the game in a resizable SDL window, the mouse as the player's finger,
// sound through SDL_mixer. It runs the session on the one event thread and sleeps until the
// next frame or timer is due, drawing only when the picture changed.
//
// - The stage fills the window as its scale mode asks (the game asks for exact fit); pointer
//   positions are mapped back to stage coordinates. Touches drive the mouse.
// - F11 toggles fullscreen, Escape leaves it. The hand cursor shows over button-mode objects.
// - Focus lost, minimised or hidden: the app is deactivated; focus back: activated. Every
//   input counts for the idle clock. Closing the window (or SIGTERM/SIGINT) deactivates the
//   app, so the game saves as a phone's would, and ends the program with 0.
// - No audio device: the game runs silent, with one trace line. No display (SDL would fall
//   back to an invisible window): a message that points to --headless, and exit code 1.
// - With --script the driver plays the script in the window on its virtual clock: each of
//   its pointer moves and presses is sent as an SDL mouse event in window pixels and handled
//   as a real mouse's, each frame is drawn, and the run ends with the script. Real mouse
//   input and focus changes are left out meanwhile: the script is the player. With
//   --real-time the clock also keeps to the wall clock's pace, so the script plays as long as
//   its waits say and what it costs is what a player's game costs.
#pragma once

#include "platform/host/host.h"

namespace rt::sdl {

inline constexpr const char* kWindowTitle = "Escape Quarvel";
// Names a file to which each presented frame's window size, milliseconds from the frame's
// start to its present, of those the drawing and presenting, and the frame's start in
// milliseconds since the window opened are written, "WIDTH HEIGHT MS DRAWN_MS START_MS" a
// line (build/window_probe --frames reads it).
inline constexpr const char* kFrameTimesEnv = "ESCAPE_FRAME_TIMES";

// Runs the game until its window is closed (or the process is asked to end), or plays
// options.script in it. Returns the exit code: 0 after a close, 1 when there is no display
// or the game cannot start (the reason goes to standard error); with a script, the codes
// of the headless driver (a closed window fails the line that was playing).
int runWindow(const HostOptions& options);

}  // namespace rt::sdl
