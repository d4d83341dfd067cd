// The script driver: plays the game from a script of commands on a session, one command a
// line, on a virtual clock. Clicks go through the runtime's real hit search and dispatch,
// so a covered or hidden hotspot fails as a player would find it. The commands and the
// path syntax are written down in docs/driver.md.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/geom.h"

namespace rt {

class DisplayObject;
class Session;
struct SimulatedServices;

// How a script or a line went.
struct DriverResult {
    bool ok = true;
    int line = 0;          // the failing line, counted from 1 (0 when ok)
    std::string text;      // the failing line as written
    std::string message;   // why it failed
    // "NAME:LINE: MESSAGE" followed by the line itself.
    std::string describe(const std::string& scriptName = "script") const;
};

// ---- paths ---------------------------------------------------------------------------

// Finds a display object by PATH below the root clip. The first visible match wins; when
// none is visible, the first match. On failure, `error` says which element matched nothing
// and names what exists there.
struct PathMatch {
    DisplayObject* object = nullptr;
    std::string error;
    explicit operator bool() const { return object != nullptr; }
};
PathMatch findPath(DisplayObject& root, const std::string& path);
// Empty when the path is well formed, else why not.
std::string checkPath(const std::string& path);

// The object and all its ancestors are visible and it is on the stage.
bool shownOnStage(const DisplayObject& o);
// The part of the object's stage bounds that can be seen: inside the stage and inside the
// clipping rectangles of the object and its ancestors. Empty when nothing is left.
Rect visibleArea(const DisplayObject& o);
// "root.panel.door" (root: the main clip, the stage's first child), with "(Shape 2)" for an
// unnamed child (by its index); objects on the stage beside the main clip as "stage.NAME".
std::string describePath(const DisplayObject& o);

// ---- the driver -----------------------------------------------------------------------

struct DriverOptions {
    // Real time one command may wait for network work to finish, and the window after
    // which a quiet transfer counts as stalled.
    int settleMs = 5000;
    int settleWindowMs = 250;
    // Pointer moves of a drag between the press and the release (one frame each).
    int dragSteps = 5;
};

// Where the driver's pointer goes and where its frames are shown. Without one, the pointer
// goes straight to the session in stage coordinates; the window host passes it through its
// own mouse handling and presents each frame, so a script plays in the window as a player
// would.
class DriverHost {
public:
    enum class Pointer { Move, Down, Up };
    virtual ~DriverHost() = default;
    // The pointer at stage point p; it reaches the game before this returns.
    virtual void pointer(Pointer what, Point p) = 0;
    // The clock moved: show what it brought.
    virtual void frameShown() = 0;
    // Why the script cannot go on (the window was closed); empty while it can.
    virtual std::string stopped() const = 0;
};

class Driver {
public:
    // Turns the session's clock virtual (every frame runs) and shows the first frame.
    // `print` writes to out. A host, when given, outlives the driver.
    Driver(Session& session, std::ostream& out, DriverOptions options = {}, DriverHost* host = nullptr);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one line (blank lines and # comments pass).
    DriverResult runLine(const std::string& line, int lineNumber = 1);
    // Checks every line first, then runs them in order; stops at the first failure.
    DriverResult runScript(const std::string& script);

    // The commands: a key ("click", "expect label"), its arguments and its handler.
    struct Command;
    struct Spec;
    static const std::vector<Spec>& specs();

private:
    static Command parse(const std::string& line);
    void execute(const Command& c);

    // Commands.
    void click(const Command& c);
    void press(const Command& c);
    void release(const Command& c);
    void move(const Command& c);
    void drag(const Command& c);
    // The pointer led from start to end in equal steps, one frame each.
    void glide(Point start, Point end, int steps);
    void wait(const Command& c);
    void expectLabel(const Command& c);
    void expectFrame(const Command& c);
    void expectVisible(const Command& c);
    void expectHidden(const Command& c);
    void expectText(const Command& c);
    void expectExists(const Command& c);
    void expectMissing(const Command& c);
    void expectField(const Command& c);
    void expectOpened(const Command& c);
    void expectFile(const Command& c);
    void screenshot(const Command& c);
    void print(const Command& c);
    void memory(const Command& c);
    void eventIdle(const Command& c);
    void eventDeactivate(const Command& c);
    void eventActivate(const Command& c);
    void adPresent(const Command& c);
    void adDismiss(const Command& c);
    void adReward(const Command& c);
    void shareFinished(const Command& c);
    void shareCancelled(const Command& c);
    void shareFailed(const Command& c);

    // Helpers.
    DisplayObject& resolve(const std::string& path);
    Point pressPoint(DisplayObject& o, const std::string& path);
    Point dropPoint(DisplayObject& o, const std::string& path);
    // Moves the pointer to the object's press point and presses there; returns the point.
    Point pressOn(DisplayObject& o, const std::string& path);
    void pointer(DriverHost::Pointer what, Point p);
    void advanceTo(std::int64_t t);
    void advanceFrame();
    void settleNetwork();
    SimulatedServices& services(const char* command);
    void answerShare(int outcome);

    Session& session_;
    std::ostream& out_;
    DriverOptions options_;
    DriverHost* host_;
};

}  // namespace rt
