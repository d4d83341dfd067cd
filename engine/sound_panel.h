// The sound panel every level has (`EscapesoundMc1` ... `EscapesoundMc16` are this class
// with their own music): music and effects on/off, a 200 px volume slider and a close
// button on the art clip's panel clip `_soundmc`, and the level's looping music. The panel
// reads and writes the level's `volumse`, `bgsoundon` and `effctsound`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/geom.h"
#include "platform/runtime/movie_clip.h"
#include "platform/sound/sound.h"

namespace engine {

class EscapeEngine;

class SoundPanel : public rt::MovieClip {
public:
    // The linkage name of the level's music ("Esc_soundBg8").
    explicit SoundPanel(std::string musicClass);
    ~SoundPanel() override;

    // Takes the panel clip's children, wires them, starts the music when it is on and hides
    // the panel clip.
    void init(rt::MovieClip* panelClip, const std::shared_ptr<EscapeEngine>& level);
    // Applies the music state: (re)starts the music from its beginning when on, else stops
    // it and every other sound.
    void Soundinit();
    // The effects button and indicator from the level's `effctsound`.
    void effectfun();
    // Stops listening and stops this panel's music (a newer panel takes over).
    void dispose();

    // Panel-clip children, taken once at set-up.
    std::weak_ptr<rt::MovieClip> thisAccess, volumeslider, effectsoundBtn, bgsoundBtn, _closeBtn, effectMc, musicMc;
    std::weak_ptr<EscapeEngine> gameMc;  // the level object
    rt::Rect bounds;                    // the knob's track: its authored place, 200 x 0
    double num1 = 0;                    // the last slider offset applied
    std::string bgsound;                // the music's linkage name
    rt::SoundChannelPtr mySoundChanel;
    bool dragging = false;

protected:
    // Some levels' panels show the hand cursor over the close button too; the others show
    // none there, whatever their art sets.
    bool closeButtonHandCursor = false;
    // Some levels' panels show the hand over the volume knob as well.
    bool knobHandCursor = false;

    void effectcontrol(rt::MouseEvent& e);
    void bgcontrol(rt::MouseEvent& e);
    void dragSlider(rt::MouseEvent& e);
    void dropSlider(rt::MouseEvent& e);
    void checkSlider(rt::Event& e);
    void closefun(rt::MouseEvent& e);
    void died(rt::Event& e);

private:
    rt::MovieClip* knob() const;
    void wire(bool on);
    std::weak_ptr<rt::Container> releaseStage_;
};

}  // namespace engine
