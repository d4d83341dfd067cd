// The art of a level movie, laid out as the room engine expects it: the main clip holds
// `gamecontainer`, which holds the art clip `gameMc`, whose timeline is
//
//   frame 1            free (the engine's binding hook runs here)
//   "add"              transit to the title
//   "start"            title: btnPlay, btnContinue (intro buttons)
//   "inst"             instructions: backbtn
//   "game"             transit into play
//   one frame per view main<N>, zoom<N>, iner<N> (in the order given)
//   "cong"             finish: playagnbtn, Homebtn, the text field score
//
// and, from "game" through the last view, one set of heads-up objects that stays in place:
// pauseMc (frame 1 closed, frame 2 the pause panel with MC), mcNewGameInfo, btnMute,
// pausebut, WalkThroughMc, Home_btn, commentMc, mcMoreGames, the text fields timeText and
// txtObject, the sound panel _soundmc (bgsoundBtn, musicMc, effectsoundBtn, effectMc,
// volumeslider with its knob mc at x 0, _closeBtn), the scroll track _mcScrollbar, the bar
// window mcContent (800 px high) holding the strip mcContainer with the slots i1 ... i34,
// and the flight clip _tween. The library carries the engine's sounds "Esc_arrowsnd",
// "Esc_itemcollect", "Esc_click" and the music "Esc_soundBg<N>".
//
// Every frame is drawn in the level's palette on the common layout (art/lib/draw/layout.h):
// a room view shows a wall and floor, a close-up a plain backdrop, an inner view a dimmed
// one; the heads-up set, the caption plaque, back and close stand where they stand in
// every level. A level's own art goes onto its view frames (addToView, addSpot, addObject,
// caption, addBack ...); finish() adds the heads-up set above everything and wraps the
// clip into the movie.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lib/builder.h"
#include "art/lib/draw/kit.h"
#include "art/lib/pieces.h"

namespace art {

inline constexpr int kInventorySlots = 34;
// The window of the inventory bar on the stage.
inline constexpr rt::Rect kBarWindow{1160, 0, 120, 800};

// The view labels of a level in timeline order: its rooms main1 ..., its close-ups zoom1 ...
// (but those it has no art for), its inner views iner1 ...
std::vector<std::string> viewLabels(int rooms, int closeUps, int innerViews, const std::set<int>& missingCloseUps = {});

class LevelArt {
public:
    // views: the view labels in timeline order ("main1" first); objects: the level's object
    // pictures by picture frame (frame 1 is the empty picture), as shown in the bar.
    // transitFrames: labels of further frames after "cong" that lead into play (a promo shown
    // before the title), each on the title's room and without the heads-up set.
    LevelArt(int level, std::vector<std::string> views, int pictureFrames = 31,
             std::map<int, std::string> objectCaptions = {}, std::vector<std::string> transitFrames = {});

    int level() const { return level_; }
    MovieBuilder& movie() { return mb_; }
    ClipBuilder& gameMc() { return gameMc_; }
    // The frame of a label of the art clip (0 when it has none).
    int frameOf(const std::string& label) const;

    // Places a symbol on one view's frame.
    PlaceBuilder addToView(const std::string& view, const std::string& symbol);
    PlaceBuilder addHotspot(const std::string& view, const std::string& name, rt::Rect area,
                            const std::string& caption = "");
    PlaceBuilder addPickup(const std::string& view, const std::string& name, double x, double y,
                           const std::string& caption);

    // ---- in the kit's look ----
    const draw::Palette& palette() const { return palette_; }
    // The pictures of the objects by picture frame (bar, flight, pick-ups); without them the
    // object captions of the constructor are drawn.
    void setObjectLooks(std::map<int, draw::ObjectLook> looks);
    const draw::ObjectLook* lookOf(int frame) const;
    // The picture of a stacking object carries the count's field `disp.obtxt` (empty until
    // the code writes the count), in the bar's slots and in the flight.
    void setCountField(int pictureFrame) { countFrame_ = pictureFrame; }
    // The name of the flight clip, for a level whose engine flies another one than "_tween".
    void setFlightClipName(std::string name) { flightClip_ = std::move(name); }
    // A view's caption on the plaque at the top.
    void caption(const std::string& view, const std::string& text);
    // The way back of a close-up ("downbtn") and the close of an inner view ("closeBtn").
    PlaceBuilder addBack(const std::string& view, const std::string& name = "downbtn");
    PlaceBuilder addClose(const std::string& view);
    // A prop drawn on a view (art only: it takes no press).
    PlaceBuilder addProp(const std::string& view, const std::string& key, rt::Rect box, const draw::PropFn& draw);
    // A hotspot drawn as the prop it stands for; without draw, an invisible spot over the art.
    PlaceBuilder addSpot(const std::string& view, const std::string& name, rt::Rect box, const std::string& key = "",
                         const draw::PropFn& draw = {});
    // An object to pick up, drawn as its picture, centred on (x, y).
    PlaceBuilder addObject(const std::string& view, const std::string& name, int frame, double x, double y,
                           double size = kObjectSize);
    // A room's copy of a close-up's clip, small, under the clip's own name: one symbol in both
    // views, so the room shows the state the close-up left.
    PlaceBuilder addRoomCopy(const std::string& view, const std::string& symbol, const std::string& name, double x,
                             double y, double scale);
    // The soft shadow a thing standing on the floor throws, in `box` (drawn before the thing).
    void addFloorShadow(const std::string& view, rt::Rect box);
    // A room's copy of a close-up's clip standing with the middle of its foot at (x, bottom),
    // `height` high on its first frame; on the floor it throws a shadow. Says where it stands.
    struct Standing {
        rt::Rect box;            // its first frame on the view
        double left, top, scale;  // its placement
    };
    Standing addStandingCopy(const std::string& view, const std::string& symbol, const std::string& name, double x,
                             double bottom, double height, bool onFloor);
    // A note on a view: a sheet with lines of words.
    void addNote(const std::string& view, rt::Rect sheet, const std::vector<std::string>& lines,
                 double size = draw::type::body);

    // A note of lines on a sheet across the middle of a view, its first line near y.
    void addNote(const std::string& view, const std::vector<std::string>& lines, double y);
    // The instructions: lines of words on the "inst" frame, the first at `top`.
    void instructions(const std::vector<std::string>& lines, double top = 300, double size = draw::type::body);

    // The heads-up set, then the movie: "Escape<N>", main symbol "Escape<N>.timeline".
    rt::MoviePtr finish();

private:
    int frame(const std::string& label) const;
    std::string titleRoom();
    void addTitleFrames();
    void addViewBackgrounds();
    void addFinishFrame();
    void addHud();
    void addSoundPanel(int first, int last);
    void addInventoryBar(int first, int last);
    void addSounds();
    std::string pictures();

    int level_;
    std::vector<std::string> views_;
    std::vector<std::string> transits_;
    int pictureFrames_;
    std::map<int, std::string> captions_;
    std::map<int, draw::ObjectLook> looks_;
    int countFrame_ = 0;
    std::string flightClip_ = "_tween";
    draw::Palette palette_;
    MovieBuilder mb_;
    ClipBuilder gameMc_;
    std::string prefix_;  // "Escape<N>."
};

}  // namespace art
