// EscapeEngine: the room engine every level class is built on. A level class (Escape1 ...
// Escape16) is the engine plus its number, its state flags, its tables (level_tables.h) and
// its view handlers; where a level's rule differs, it overrides one of the hooks marked
// "level hook" below or sets one of its rules, and the rest stays the engine's.
//
// The level object is bound to its art clip `gameMc` by init(); from then on the art clip's
// timeline drives it: every frame label of the label table runs its handler when the art
// clip reaches it. How a level is written on the engine: docs/engine.md.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/level_rows.h"
#include "engine/level_tables.h"
#include "engine/links.h"
#include "engine/stack_counter.h"
#include "platform/storage/amf3.h"
#include "platform/runtime/event.h"
#include "platform/runtime/movie_clip.h"

namespace rt {
class Storage;
class TextField;
class Tween;
}  // namespace rt

namespace engine {

class SoundPanel;
class ScrollBar;

class EscapeEngine : public rt::MovieClip, public RunningLevel {
public:
    static constexpr int kSlots = 34;

    ~EscapeEngine() override;

    // Where the level files live: the session's private storage unless set here (tests).
    static void setStorage(rt::Storage* storage);
    static rt::Storage* storage();

    // ---- binding -------------------------------------------------------------------------
    // Binds the art clip: stops it where it stands, reads the level file and attaches the
    // binding hook to its frame 1. The root is accepted and not kept.
    void init(const std::shared_ptr<rt::MovieClip>& art, rt::DisplayObject* root) override;
    void gamecontaineraddFrameScriptsToLabels();
    void gameHandler1();
    // The label scan: each label of the art clip that the table names gets its handler.
    void addFrameScriptsToLabels();
    int levelNumber() const { return levelNumber_; }
    // Every label the level goes to, from its tables: the labels of the label table that
    // have a handler, the views "downbtn" leads back to, the inner views of its examinable
    // objects and the targets of its aliases.
    std::vector<std::string> labelsGoneTo() override;
    // The level's file name, "917Vantor" + N + ".conf".
    std::string fileName() const;

    // ---- level file ----------------------------------------------------------------------
    void initshare();
    void resets();
    void sharedfun();
    // Writes the store object whole. Never throws: a failed write is traced and reported by
    // the result (and lastSaveError); the next save point writes the whole object again.
    void saveData() override;
    bool save();
    const std::string& lastSaveError() const { return lastSaveError_; }
    // A fresh empty store object (Play, the finish, Play again).
    void clearStore();

    // State flags: set in the level object and the store object in one step, only to true.
    bool flag(const std::string& name) const;
    void setFlag(const std::string& name);
    // A flag the level keeps in memory only: set in the level object, never in the store, so
    // the next restore from the store (or reset) clears it again.
    void setFlagInMemory(const std::string& name);
    // A value kept in the store object under its key (the level's counters and texts).
    void store(const std::string& key, amf3::Value v);
    const amf3::Value& stored(const std::string& key) const;
    bool saved() const;

    // ---- title, instructions, finish -----------------------------------------------------
    // The frame handlers are virtual; a level may also replace one by listing its label in
    // levelLabels() (the later entry of the table wins).
    virtual void addHandler();
    virtual void startHandler();
    void stopbtnPlay();
    void stopbtnContinue();
    virtual void instHandler();
    void stopbackbtn();
    void btnPlayclickfun(rt::MouseEvent& e);
    void btnContinueclickfun(rt::MouseEvent& e);
    void backbtnclickfun(rt::MouseEvent& e);
    virtual void congHandler();
    virtual void playagnfn(rt::MouseEvent& e);
    virtual void Homeplayfun(rt::MouseEvent& e);
    // The closing pattern of a level's final animation: input on, `removel`, a fresh store
    // object, then "cong" at once or after `waitMs`.
    void finishLevel(int waitMs = 0);
    // Between the step that empties the store and "cong": the heads-up buttons take no press.
    bool finishing() const { return finishing_; }

    // ---- play screen ---------------------------------------------------------------------
    virtual void gameHandler();
    virtual void startgame();
    void interaction();
    void timerfun();
    void pauseGame(rt::MouseEvent& e);
    void resetpause(rt::MouseEvent& e);
    void soundreset();
    void soundActions(rt::MouseEvent& e);
    virtual void Homeclickfun(rt::MouseEvent& e);
    void removel();
    void moregameclickfun(rt::MouseEvent& e);
    // Level hook: the walkthrough button; the engine's asks the shell for this level.
    virtual void WalkThroughfun(rt::MouseEvent& e);
    void stopPlayTimer() override;
    bool playTimerRunning() const { return id != 0; }
    void keepPaused() override { pausevar = true; }
    void resumeMusic() override;

    void playsound(const std::string& soundName);
    void enablefalse();
    void enabletrue();
    bool inputOn() const;

    // Delayed steps come in two kinds (docs/engine.md, "Timing").
    //
    // A show step (`later`) shows something: an animation, a move to another view, input off.
    // With a clip it runs only while that clip is still on the view shown when it was
    // scheduled, and a dropped one switches input back on; without one it runs unless the
    // level was left first.
    //
    // A rule step (`laterRule`) decides something: a solve, a win or goal test, a flag, a
    // carry the level makes unconditional. `rule` acts on the level's state after the delay
    // whatever view shows; the clip is kept for it meanwhile, so it may read a board the
    // player has left. When the level is left first (Home, its art leaving the stage, as when
    // the game quits), it runs at once, before the level file is written. `shown` is what the
    // decision shows: it runs right after `rule`, as a show step for the clip would, and is
    // skipped when the rule runs on leaving.
    //
    // The finish cancels every pending step; leaving runs the rule steps and cancels the rest.
    int later(double ms, rt::DisplayObject* clip, std::function<void()> step);
    int later(double ms, std::function<void()> step);
    int laterRule(double ms, rt::DisplayObject* clip, std::function<void()> rule, std::function<void()> shown = {});
    int laterRule(double ms, std::function<void()> rule);
    // Runs every pending rule step now without what it shows, in the order they were due,
    // together with the rule steps they schedule.
    void runRulesNow();
    void cancelLater(int timeoutId);
    void cancelPending();
    std::size_t pendingSteps() const { return pending_.size(); }
    std::size_t pendingRules() const;

    // A drag of a level's own clip (a torch, a maze piece) that ends on any release, wherever
    // the pointer is; `onRelease` runs once when it ends. A new drag ends the one before.
    void dragClip(rt::MovieClip* clip, std::optional<rt::Rect> bounds = std::nullopt, bool lockCenter = false,
                  std::function<void()> onRelease = {});
    void endDrag();
    rt::MovieClip* draggedClip() const { return ownDrag_.lock().get(); }

    // ---- navigation ----------------------------------------------------------------------
    // Level hook: the click navigation; the engine's runs the common rows with the level's
    // gates and aliases (tables below).
    virtual void zoomFun(rt::MouseEvent& e);
    // Runs the navigation for a clicked name; true when a row acted.
    bool navigate(const std::string& name);
    // "closeBtn": the inner view ends and play goes back to the view it was opened from.
    void closeInnerView();
    // The inner view's end without a move (a move out of it by other means runs it).
    void endInnerView();
    void openInnerView(rt::MovieClip& slot, const std::string& innerLabel);
    static bool isInnerView(const std::string& label);
    // The label the art clip stands on ("" before binding).
    std::string currentView() const;
    // Goes to a label of the art clip and stops there.
    void show(const std::string& label);
    // A view's animated clip: `start` on its first frame, `stop` on its last (either may be
    // empty). Bind them from the view's handler; they run on every arrival, by play or jump.
    void bindClip(rt::MovieClip* clip, std::function<void()> start, std::function<void()> stop);
    // The named child of the art clip ("" or missing: null).
    rt::MovieClip* artClip(const std::string& path) const;

    // ---- inventory bar and pick-ups --------------------------------------------------------
    // Offers an object on a channel. An object whose taken flag is set is hidden instead and
    // not armed (nor is it taken by a tap of a copy armed before), whoever offers it.
    void object_takenfun(rt::MovieClip* clip, int pictureFrame, const std::string& flagName);
    void object_takenfun2(rt::MovieClip* clip, int pictureFrame, const std::string& flagName);
    void object_takenfun3(rt::MovieClip* clip, int pictureFrame, const std::string& flagName);
    void object_takenfun4(rt::MovieClip* clip, int pictureFrame, const std::string& flagName);
    // Offers a clip when its flag is not set, hides it when it is (as every channel does).
    void offer(rt::MovieClip* clip, int pictureFrame, const std::string& flagName);
    void object_takenfunfalse(rt::MouseEvent& e);
    // Level hook: starts a pick-up flight (leg 1). Returns false, with nothing changed, when
    // the bar has no slot for the object.
    virtual bool clickFunction(int pictureFrame, const std::string& flagName);
    void tweenOncompleteFunction(int slot, int pictureFrame, const std::string& flagName);
    void OncompleteFunction(int slot, int pictureFrame, const std::string& flagName);
    void OncompleteFunction1();
    bool flightUnderway() const { return flight_.active; }
    int checkEmpyplace() const;
    void visiblefalse(int pictureFrame);
    void visibletrue(int pictureFrame);
    void rearrange();
    void restore();
    void hideinventary();
    // After the bar is rebuilt: the stack's slot is the visible slot showing its picture.
    void settleStack();
    // Level hook: run by startgame right after hideinventary; the engine's drops the objects
    // of `spentAtStart`.
    virtual void inerwindowfun();
    void mouseOver(rt::MouseEvent& e);
    void mouseOut(rt::MouseEvent& e);
    void ScrollbarContentExampleView();
    void update(double position);
    // Takes out of the bar every object of the table whose flag is set.
    void dropSpent(const std::vector<SpentObject>& table);

    rt::MovieClip* slot(int n) const;
    rt::MovieClip* strip() const;
    int slotOfFrame(int pictureFrame) const;  // the lowest slot showing it, 0 none
    // The slot visiblefalse and visibletrue act on: slotOfFrame, or with
    // `playRules.barTakenSlotsOnly` the lowest taken slot showing it (0 none).
    int barSlotOf(int pictureFrame) const;
    std::string objectName(int pictureFrame) const;

    // ---- dragging and using ----------------------------------------------------------------
    // Level hooks: the press on a slot and the release after it; the engine's run the
    // examine list and the table of uses.
    virtual void downFun(rt::MouseEvent& e);
    virtual void upFun(rt::MouseEvent& e);
    void upFun1(rt::Event& e);
    // Level hook: tests the table of uses for a released slot; true when a row fired.
    virtual bool useObject(rt::MovieClip& slotClip, const std::string& objectName, int slotNumber);
    bool checkvariables(int count, const std::string& prefix) const;
    // Frees a used slot: hidden, not placed, gap closed (what a consuming use does).
    void spendSlot(rt::MovieClip& slotClip, int slotNumber);

    // ---- dial locks and click-to-animate hotspots -----------------------------------------
    struct LockSpec {
        rt::MovieClip* clip = nullptr;
        int dials = 0;
        std::string flag;
        std::vector<int> answers;         // the frame of dial 1, 2, ... (no element for 0)
        std::vector<std::string> clues;   // flags that must all be set; empty: none
        std::string openLabel = "a1";
        std::string dialPrefix = "n";
        std::string sound = "Esc_slide";
        rt::MovieClip* button = nullptr;  // the lock button, or none
    };
    virtual void openLock(const LockSpec& spec);
    // The same in the order the levels' scripts give it; a clue of "" is none.
    void openLock(rt::MovieClip* lockClip, int dials, const std::string& flagName, std::vector<int> answers,
                  const std::string& clueFlag, const std::string& label, const std::string& dialPrefix,
                  const std::string& soundName, rt::MovieClip* lockButton = nullptr);
    void clk_fun(rt::MouseEvent& e);
    void lockButtonClick(rt::MouseEvent& e);
    // Checks a lock; true when it opened.
    virtual bool checkfun_open(rt::MovieClip* lockClip);
    // Arms a hotspot: a tap plays `played` (the tapped clip itself when null) from the label.
    virtual void Click_Movefun(rt::MovieClip* clip, const std::string& flagName, const std::string& label,
                               const std::string& soundName, rt::MovieClip* played = nullptr);
    void Movieclip_clk_fun(rt::MouseEvent& e);
    bool lockArmed(const rt::MovieClip* lockClip) const;
    bool hotspotArmed(const rt::MovieClip* clip) const;
    bool pickupArmed(const rt::MovieClip* clip) const;

    // ---- level toolkit (level_kit.cpp) -------------------------------------------------------
    // Binds the clip rows of these names that the shown view carries (a row's clip is found
    // below the art clip by its name); each bound copy acts for itself.
    void bindRows(const std::vector<std::string>& clipNames);
    void bindRow(const std::string& clipName);
    // Binds one clip to a row: stopped (where `kitRules.stopClipsWhenBound`), the row's start
    // step on frame 1, its middle steps, its stop step (the reward) on the last frame.
    void bindRow(rt::MovieClip* clip, const ClipRow& row);
    // The arming of a row (what its start step does while the flag is clear).
    void armRow(rt::MovieClip& clip, const ClipRow& row);
    // The row of the level's table for a clip name (null: none).
    const ClipRow* clipRow(const std::string& clipName) const;
    // Gives a row's reward again when the shown copy stands on its last frame (an object
    // that landed meanwhile makes a stop step's test come out otherwise).
    void rerunStop(const std::string& clipName);
    // What a view row does when its view shows: clue flags, hidden and loose pick-ups, its
    // steps, then its clips.
    void showView(const ViewRow& row);

    // Member scripts of a clip, holding the level and the clip weakly: `start` on frame 1,
    // `stop` on the last frame (either may be null), each run with the clip.
    template <class T>
    void bindClip(rt::MovieClip* clip, void (T::*start)(rt::MovieClip&), void (T::*stop)(rt::MovieClip&));
    // A member script on every frame of the clip that carries the label.
    template <class T>
    void onLabel(rt::MovieClip* clip, const std::string& label, void (T::*fn)(rt::MovieClip&));
    // A row step on every frame of the clip that carries the label.
    void onLabel(rt::MovieClip* clip, const std::string& label, ClipStep step);
    // A clip staged through labels (Stage): each stage's label gets its step.
    void bindStages(rt::MovieClip* clip, const std::vector<Stage>& stages);

    // Numbered children prefix1 ... prefixN: armed with a listener (and their number as the
    // field "id", and a hand cursor when asked), or disarmed. Missing children are skipped.
    void armNumbered(rt::MovieClip& parent, const std::string& prefix, int count, const rt::Handler& onPress,
                     bool handCursor = true, const std::string& eventType = rt::events::Click);
    void disarmNumbered(rt::MovieClip& parent, const std::string& prefix, int count, const rt::Handler& onPress,
                        const std::string& eventType = rt::events::Click);
    // The number a pressed numbered child carries (0 none).
    static int numberOf(rt::MouseEvent& e);

    // A row step as a frame script, holding the level and the clip weakly.
    std::function<void()> clipScript(rt::MovieClip* clip, ClipStep step);
    // A solved mechanism opens: `flag` set, the step's objects spent, its sound, then (at once
    // or later, only while the clip is on its view) input off and the clip playing on.
    void solve(rt::MovieClip& clip, const std::string& flagName, const SolveStep& step);
    // The clip to its last frame (which runs its stop step).
    static void showLast(rt::MovieClip& clip);
    // Offers the child "pt" + picture of `parent` (the reward naming of many clips).
    void offerChild(rt::MovieClip* parent, int pictureFrame, const std::string& takenFlag);
    // Loose pick-ups of the art clip shown only while not taken (a room's picture of what
    // its close-ups offer).
    void hideTaken(const std::vector<LoosePickup>& loose);
    // Frames of the cells prefix1 ... prefixN (element 0 unused); empty when one is missing.
    static Cells readCells(rt::MovieClip& clip, const std::string& prefix, int count);
    static void showCells(rt::MovieClip& clip, const std::string& prefix, const Cells& frames);
    // A pad's presses so far, by its clip name, kept for the life of the level object (the
    // reference stays valid as long as the level).
    const std::string& padProgress(const std::string& padClip) const;
    // The cell a swap puzzle has picked (0 none), by its clip name.
    int pickedTile(const std::string& tilesClip) const;
    // The level's rows, as the art-facts test reads them.
    const std::vector<ClipRow>& clipRowTable() const { return clipRows; }
    // The flight clip the level's art must carry.
    const std::string& flightClipName() const { return playRules.flightClip; }
    const std::vector<ViewRow>& viewRowTable() const { return viewRows; }

    // ---- members others read (names as the level selection and shell know them) -----------
    std::shared_ptr<rt::MovieClip> gameMc;
    amf3::ObjectPtr sharedobj;
    std::string currentlabel = "main1";
    std::string backFrame, lastFrame, lastobj, lastobj1;
    std::int32_t timeCount = 0;
    int id = 0;  // the play interval
    bool pausevar = false;
    double volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    std::shared_ptr<SoundPanel> soundmc;
    int inventaryitemcount = 0;
    std::array<bool, kSlots + 1> placed{};  // placed[N]: slot N holds an object
    std::vector<double> posXarray, posYarray;  // home of slot N at index N
    bool clicked = false;
    std::weak_ptr<rt::MovieClip> globalMc;
    std::optional<StackCounter> stack;

    // The labels of the level's rooms and close-ups, in the level's order.
    std::vector<std::string> roomsAndCloseUps();

protected:
    explicit EscapeEngine(int levelNumber);

    // ---- what the level supplies (fill in the constructor) -------------------------------
    std::vector<std::string> stateFlags;            // every flag the level resets and restores
    std::vector<std::string> strInventoryObject;    // object names by picture frame, [0] ""
    std::map<std::string, std::string> examinable;  // object name -> inner-view label
    std::vector<UseRow> uses;
    std::vector<UseSet> useSets;
    std::map<std::string, Gate> gates;                // hotspot name -> gate
    std::map<std::string, std::string> aliases;       // hotspot name -> label
    std::vector<SpentObject> spentAtStart, spentOnClose, spentOnLockOpen;
    LockRules lockRules;
    PlayRules playRules;
    KitRules kitRules;
    std::vector<ClipRow> clipRows;  // the level's puzzle clips, by instance name
    std::vector<ViewRow> viewRows;  // its close-ups and inner views (rooms may be rows too)

    // Label entries for the view rows (a row whose label is also given by `rooms` or `own`
    // runs that handler first), plus the record-only rooms "main5" ... "main12" that the
    // level does not list.
    std::vector<LabelEntry> viewEntries(std::vector<LabelEntry> own = {});

    // The level's label table (room, close-up and inner-view entries); the engine adds its
    // own "add", "start", "inst", "game" and "cong".
    virtual std::vector<LabelEntry> levelLabels() { return {}; }
    // Entries that run a member of the level class, held weakly.
    template <class T>
    LabelEntry room(std::string label, void (T::*fn)(), std::string back = "");
    template <class T>
    LabelEntry closeUp(std::string label, std::string back, void (T::*fn)());
    template <class T>
    LabelEntry inner(std::string label, void (T::*fn)());
    // A member of the level as a frame script (for the clip scripts of views).
    template <class T>
    std::function<void()> script(void (T::*fn)());

    // ---- level hooks ----------------------------------------------------------------------
    // The level's counters back to their start values / from the store object.
    virtual void resetLevel() {}
    virtual void restoreLevel() {}
    // The level's sound panel, made anew at each start of play.
    virtual std::shared_ptr<SoundPanel> makeSoundPanel();
    // The start of play, after the engine's steps and before the saved view is shown.
    virtual void onPlayStarted() {}
    // The slot a flight of this picture goes to (0: none); the engine's first free slot, or
    // the stack's slot for a stacking object.
    virtual int flightSlot(int pictureFrame) const;
    // After an object landed in a slot (the flag and record are written).
    virtual void onLanded(int slot, int pictureFrame, const std::string& flagName);
    // After rearrange moved an object down into `slot`.
    virtual void onSlotMoved(int slot);
    // After hideinventary rebuilt `slot`.
    virtual void onSlotRebuilt(int slot);
    // A lock opened: its flag is set, its open label not yet played.
    virtual void onLockOpened(rt::MovieClip& lockClip);
    // An inner view is closing: the slot is shown again, the view not yet left.
    virtual void onInnerViewClosed() {}
    // Whether a stored resume label is a view this level can show.
    virtual bool isResumeView(const std::string& label);
    // Whether a stored picture frame is one of the level's objects.
    virtual bool isObjectFrame(int pictureFrame) const;

private:
    struct Pickup {
        std::weak_ptr<rt::MovieClip> clip;
        int frame = 0;
        std::string flag;
    };
    struct Lock {
        std::weak_ptr<rt::MovieClip> clip;
        LockSpec spec;
        std::weak_ptr<rt::MovieClip> button;
    };
    struct Hotspot {
        std::weak_ptr<rt::MovieClip> clip, played;
        std::string flag, label, sound;
    };
    struct Flight {
        bool active = false;
        int frame = 0;
        std::string flag;
        std::weak_ptr<rt::MovieClip> source;  // the offered clip, shown again if it cannot land
        std::vector<std::weak_ptr<rt::Tween>> tweens;
    };

    std::vector<LabelEntry> labelTable();
    void runView(const LabelEntry& entry);
    void recordView(const LabelEntry& entry);
    void armTitleButton(rt::MovieClip* button, void (EscapeEngine::*onPress)(rt::MouseEvent&), bool stopIt);
    void disarmTitleButton(rt::MouseEvent& e, void (EscapeEngine::*onPress)(rt::MouseEvent&));
    void wireDisplay();
    void wirePlayListeners();
    void showTime();
    void replaceSoundPanel();
    void dropSoundPanel();
    void dropScrollBar();
    rt::TextField* text(const std::string& name) const;
    void setText(const std::string& name, const std::string& value);
    rt::Container* inputStage() const;
    void onArtLeftStage();
    void watchArt();

    void arm(rt::MovieClip* clip);
    void disarm(rt::MovieClip& clip);
    void takePickup(rt::MovieClip& clip);
    void flyToSlot(int pictureFrame);
    void endFlight(bool landed);
    void keepTween(const std::shared_ptr<rt::Tween>& t);
    void rebuildSlot(int n, rt::MovieClip& s);
    void wireSlot(rt::MovieClip& s);
    void moveDown(int to, int from);
    bool hasGap() const;
    void writeRecord(int n);

    void slotHome(rt::MovieClip& slotClip, int slotNumber);
    bool releasedOnItsPlace(const rt::MovieClip& slotClip, int slotNumber, const rt::MouseEvent& e) const;
    std::string examineOnTap_;  // the inner view a press on an examinable object opens as a tap
    bool rowMatches(const UseRow& row, rt::MovieClip& slotClip, const std::string& objectName) const;
    void fireRow(const UseRow& row, rt::MovieClip& slotClip, int slotNumber);
    void completeSet(const UseSet& set);

    Lock* lockOf(const rt::MovieClip* clip);
    void disarmLock(Lock& lock);
    void openLockNow(Lock lock);
    template <class V>
    static void forgetExpired(std::map<const rt::DisplayObject*, V>& m);

    int levelNumber_;
    std::map<std::string, bool> flags_;
    std::string lastSaveError_;
    std::map<const rt::DisplayObject*, Pickup> pickups_;
    std::map<const rt::DisplayObject*, Lock> locks_;          // by lock clip
    std::map<const rt::DisplayObject*, std::weak_ptr<rt::MovieClip>> lockButtons_;  // button -> lock clip
    std::map<const rt::DisplayObject*, Hotspot> hotspots_;
    Flight flight_;
    struct PadState {
        std::weak_ptr<rt::MovieClip> clip;
        std::shared_ptr<const ClipRow> row;
    };
    struct TilesState {
        std::weak_ptr<rt::MovieClip> clip;
        std::shared_ptr<const ClipRow> row;
        int picked = 0;
        unsigned arming = 0;  // which arming of the board; a move of an earlier one is void
    };
    std::map<const rt::DisplayObject*, PadState> pads_;      // by pad clip
    std::map<const rt::DisplayObject*, TilesState> tiles_;   // by tiles clip
    mutable std::map<std::string, std::string> padProgress_;  // by pad clip name
    void runStart(rt::MovieClip& clip, const ClipRow& row);
    void runStop(rt::MovieClip& clip, const ClipRow& row);
    void armPad(rt::MovieClip& clip, const std::shared_ptr<const ClipRow>& row);
    void padPressed(rt::MouseEvent& e);
    // A pad button drawn with a frame labelled "down" shows it while the pointer holds it
    // down, and its frame 1 again when released or left (the pads that keep a pressed frame
    // of their own, `PadRow::pressedFrame`, are left alone).
    void armPressedLook(rt::MovieClip& clip, const PadRow& pad);
    void disarmPressedLook(rt::MovieClip& clip, const PadRow& pad);
    void padButtonDown(rt::MouseEvent& e);
    void padButtonUp(rt::MouseEvent& e);
    void armBoard(rt::MovieClip& clip, const BoardRow& board);
    void armTiles(rt::MovieClip& clip, const std::shared_ptr<const ClipRow>& row);
    void tilesButtonPressed(rt::MouseEvent& e);
    void tilePressed(rt::MouseEvent& e);
    void tilesMoved(rt::MovieClip& clip, TilesState& state);
    void travelTiles(rt::MovieClip& clip, TilesState& state, const Cells& before, const Cells& after);
    void tileMoveDone(rt::MovieClip& clip, TilesState& state);
    unsigned tilesArmings_ = 0;
    void disarmTiles(rt::MovieClip& clip, const TilesRow& tiles);
    void armStage(rt::MovieClip& clip, const Stage& stage);
    void stageTapped(rt::MouseEvent& e);
    struct StageTap {
        std::weak_ptr<rt::MovieClip> clip;  // the staged clip
        Stage stage;
    };
    std::map<const rt::DisplayObject*, StageTap> stageTaps_;  // by tapped child
    struct FirstTap {
        std::weak_ptr<rt::MovieClip> clip;
        int frame = 0;
    };
    std::map<const rt::DisplayObject*, FirstTap> firstTaps_;  // clips waiting for their first tap
    void firstTap(rt::MouseEvent& e);
    std::shared_ptr<rt::MovieClip> flightClip_;
    std::shared_ptr<ScrollBar> scrollBar_;
    struct PendingStep {
        std::int64_t dueUs = 0;
        std::function<void()> rule;  // a rule step's decision, run on its own when the level is left
    };
    int schedule(double ms, rt::DisplayObject* clip, std::function<void()> rule, std::function<void()> shown);
    bool stillShows(const std::weak_ptr<rt::DisplayObject>& clip, const std::string& view) const;
    std::map<int, PendingStep> pending_;
    std::optional<std::int64_t> ruleClockUs_;  // while rules run early: the due time of the one running
    std::weak_ptr<rt::Container> inputStage_;
    std::weak_ptr<rt::MovieClip> ownDrag_;
    std::function<void()> ownDragEnd_;
    void ownDragReleased(rt::MouseEvent& e);
    void abandonDrags();
    bool watchingArt_ = false;
    bool finishing_ = false;
};

// ---- templates ---------------------------------------------------------------------------

template <class T>
std::function<void()> EscapeEngine::script(void (T::*fn)()) {
    std::weak_ptr<T> weak = std::static_pointer_cast<T>(shared_from_this());
    return [weak, fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

template <class T>
LabelEntry EscapeEngine::room(std::string label, void (T::*fn)(), std::string back) {
    return {std::move(label), script(fn), ViewKind::Room, std::move(back)};
}

template <class T>
LabelEntry EscapeEngine::closeUp(std::string label, std::string back, void (T::*fn)()) {
    return {std::move(label), script(fn), ViewKind::CloseUp, std::move(back)};
}

template <class T>
LabelEntry EscapeEngine::inner(std::string label, void (T::*fn)()) {
    return {std::move(label), script(fn), ViewKind::Inner, ""};
}

template <class T>
void EscapeEngine::bindClip(rt::MovieClip* clip, void (T::*start)(rt::MovieClip&), void (T::*stop)(rt::MovieClip&)) {
    if (!clip) return;
    bindClip(clip, start ? clipScript(clip, step(start)) : std::function<void()>{},
             stop ? clipScript(clip, step(stop)) : std::function<void()>{});
}

template <class T>
void EscapeEngine::onLabel(rt::MovieClip* clip, const std::string& label, void (T::*fn)(rt::MovieClip&)) {
    onLabel(clip, label, step(fn));
}

}  // namespace engine
