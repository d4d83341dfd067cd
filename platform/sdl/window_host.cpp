#include "platform/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/app.h"
#include "platform/host/driver.h"
#include "platform/host/headless.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/sdl/stage_fit.h"
#include "platform/sdl/window_canvas.h"
#include "platform/host/session.h"
#include "platform/sound/sound.h"
#include "platform/runtime/stage.h"

namespace rt::sdl {

namespace {

constexpr double kMaxScreenShare = 0.9;  // the first window leaves room around it
constexpr int kMaxSleepMs = 1000;

// Each presented frame's window size, its time from the frame's start to its present, the
// part of it spent drawing and presenting, and when it began, a line each, for build/window_probe --frames. Only opened when asked for: the normal
// path pays one test a frame.
class FrameTimes {
public:
    static std::unique_ptr<FrameTimes> fromEnvironment() {
        const char* path = SDL_getenv(kFrameTimesEnv);
        if (!path || !*path) return nullptr;
        std::FILE* f = std::fopen(path, "w");
        if (!f) {
            trace::line(std::string("cannot write the frame times to ") + path);
            return nullptr;
        }
        return std::unique_ptr<FrameTimes>(new FrameTimes(f));
    }
    ~FrameTimes() { std::fclose(file_); }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    void note(int width, int height, std::int64_t us, std::int64_t drawUs, std::int64_t startUs) {
        std::fprintf(file_, "%d %d %.3f %.3f %.1f\n", width, height, static_cast<double>(us) / 1000,
                     static_cast<double>(drawUs) / 1000, static_cast<double>(startUs) / 1000);
    }

private:
    explicit FrameTimes(std::FILE* f) : file_(f) {}
    std::FILE* file_;
};

std::shared_ptr<MixerBackend> openAudio() {
    std::string why;
    auto mixer = MixerBackend::open(why);
    if (mixer) SoundSystem::instance().setBackend(mixer);
    else trace::line("no audio device (" + why + "): the game runs silent");
    return mixer;
}

// The stage's size, made smaller (same shape) if it would not fit on the screen.
void firstWindowSize(const Stage& stage, int& width, int& height) {
    double w = stage.stageWidth(), h = stage.stageHeight();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        double k = std::min({1.0, kMaxScreenShare * usable.w / w, kMaxScreenShare * usable.h / h});
        w *= k;
        h *= k;
    }
    width = std::max(1, static_cast<int>(w));
    height = std::max(1, static_cast<int>(h));
}

// The mouse of a driver script: its events are told from a real mouse's, which a script
// run leaves out (the pointer resting over the window must not move the game's).
constexpr Uint32 kScriptMouse = 0x5C217;

class WindowHost : public DriverHost {
public:
    WindowHost(Session& session, std::shared_ptr<MixerBackend> mixer)
        : session_(session), mixer_(std::move(mixer)), realTime_(session.options().realTime) {}
    ~WindowHost() override;
    bool open(std::string& error);
    void run();
    // Plays a driver script in the window on the virtual clock; the exit code of headless.
    int play(const std::string& script, const std::string& scriptName);

    void pointer(Pointer what, Point p) override;
    void frameShown() override;
    std::string stopped() const override { return running_ ? "" : "the window was closed"; }

private:
    void handlePending();
    bool fromRealMouse(const SDL_Event& e) const;
    std::int64_t clockUs() const;
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void noteInput() { App::instance().input(session_.nowUs()); }
    void toBackground();
    void toForeground();
    Point toStage(int x, int y) const;
    void toggleFullscreen();
    void drawIfChanged();
    void updateCursor();
    int sleepMs() const;
    void keepPace();

    // The mixer is asked only once no channel plays by the clock: music that loops for minutes
    // costs nothing each pass.
    void quietSound() {
        if (mixer_ && !mixer_->paused() && SoundSystem::instance().quiet()) mixer_->pauseWhenQuiet();
    }

    Session& session_;
    std::shared_ptr<MixerBackend> mixer_;  // null: no audio device
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowCanvas> canvas_;
    std::unique_ptr<EventWait> wait_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool pointerMoved_ = false;
    bool running_ = true;
    bool stale_ = true;  // the window lost its picture (resized, exposed): draw anew
    std::uint64_t drawnRevision_ = 0;
    std::uint64_t cursorRevision_ = 0;
    std::uint64_t clockStart_ = SDL_GetPerformanceCounter();
    std::uint64_t clockRate_ = SDL_GetPerformanceFrequency();
    bool firstFrameShown_ = false;
    bool scripted_ = false;  // a driver script plays: the script is the player
    // The script's clock runs no faster than the wall clock (--real-time): the game's moment
    // `paceGameUs_` was shown at the window's `paceWallUs_`. Unset until the first frame.
    bool realTime_ = false;
    std::optional<std::int64_t> paceWallUs_;
    std::int64_t paceGameUs_ = 0;
    std::unique_ptr<FrameTimes> frameTimes_;  // null unless the probe asks
    std::int64_t frameStartUs_ = 0;           // when the frame being made began
};

WindowHost::~WindowHost() {
    canvas_.reset();
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (window_) SDL_DestroyWindow(window_);
}

bool WindowHost::open(std::string& error) {
    int width, height;
    firstWindowSize(session_.runtime().stage(), width, height);
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    std::string why;
    canvas_ = WindowCanvas::create(window_, why);
    if (!canvas_) {
        error = "cannot draw in the window: " + why;
        return false;
    }
    wait_ = std::make_unique<EventWait>(window_);
    frameTimes_ = FrameTimes::fromEnvironment();
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    trace::line("window " + std::to_string(width) + "x" + std::to_string(height) + ", drawn by " +
                canvas_->rendererName() + (wait_->onConnection() ? ", waiting on the X connection" : ""));
    return true;
}

// Real time since the window opened, in microseconds, without overflow however long it runs.
std::int64_t WindowHost::clockUs() const {
    std::uint64_t ticks = SDL_GetPerformanceCounter() - clockStart_;
    return static_cast<std::int64_t>(ticks / clockRate_ * 1'000'000 + ticks % clockRate_ * 1'000'000 / clockRate_);
}

void WindowHost::run() {
    while (running_) {
        session_.advanceTo(clockUs());
        drawIfChanged();
        updateCursor();
        quietSound();
        bool input = wait_->sleep(sleepMs());
        frameStartUs_ = clockUs();
        if (!input) continue;
        // Input is handled at its own moment: what fell due while asleep runs first.
        session_.advanceTo(clockUs());
        handlePending();
    }
    // A phone sends the app to the background before it is ended: the game saves then.
    toBackground();
}

int WindowHost::play(const std::string& script, const std::string& scriptName) {
    scripted_ = true;
    return playScript(session_, script, scriptName, this);
}

// The stage point in window pixels by the window's fit, sent as SDL mouse events and
// handled as a real mouse's are, which maps them back to the stage.
void WindowHost::pointer(Pointer what, Point p) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Stage& stage = session_.runtime().stage();
    Point at = fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), w, h).toWindow(p.x, p.y);
    int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    SDL_Event e{};
    if (what == Pointer::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.which = kScriptMouse;
        e.motion.state = session_.runtime().pointerIsDown() ? SDL_BUTTON_LMASK : 0;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = what == Pointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.which = kScriptMouse;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = what == Pointer::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    if (SDL_PushEvent(&e) < 0) trace::line(std::string("a script's pointer event was refused: ") + SDL_GetError());
    handlePending();
}

void WindowHost::frameShown() {
    if (wait_->sleep(0)) handlePending();
    drawIfChanged();
    updateCursor();
    quietSound();
    if (realTime_) keepPace();
    frameStartUs_ = clockUs();  // the driver's next frame begins
}

// Waits, as the window's own loop does, until the wall clock has caught up with the game's;
// a frame that took longer than its share is not made up for.
void WindowHost::keepPace() {
    if (!paceWallUs_) {
        paceWallUs_ = clockUs();
        paceGameUs_ = session_.nowUs();
        return;
    }
    std::int64_t due = *paceWallUs_ + (session_.nowUs() - paceGameUs_);
    for (std::int64_t wait; running_ && (wait = due - clockUs()) > 0;)
        if (wait_->sleep(static_cast<int>(std::min<std::int64_t>((wait + 999) / 1000, kMaxSleepMs)))) handlePending();
    if (std::int64_t late = clockUs() - due; late > 0) paceWallUs_ = *paceWallUs_ + late;
}

void WindowHost::handlePending() {
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) handle(e);
}

bool WindowHost::fromRealMouse(const SDL_Event& e) const {
    switch (e.type) {
        case SDL_MOUSEMOTION: return e.motion.which != kScriptMouse;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.which != kScriptMouse;
        case SDL_MOUSEWHEEL: return true;
        default: return false;
    }
}

// Until the next frame or timer, rounded up so the loop does not wake just before it.
// Frames that can do nothing are slept through (the runtime runs them when the clock next
// moves, before the input or timer that woke the loop), except while a download is under
// way: the network is read once a frame.
int WindowHost::sleepMs() const {
    Runtime& runtime = session_.runtime();
    std::int64_t next = session_.http().active() ? runtime.nextDueUs() : runtime.nextWorkUs();
    std::int64_t wait = next - clockUs();
    if (wait <= 0) return 0;
    // Held to the longest sleep before rounding: with no frame and no timer due, `next` is
    // the largest time there is.
    wait = std::min<std::int64_t>(wait, std::int64_t{kMaxSleepMs} * 1000);
    return static_cast<int>((wait + 999) / 1000);
}

Point WindowHost::toStage(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Stage& stage = session_.runtime().stage();
    return fitStage(stage.scaleMode(), stage.stageWidth(), stage.stageHeight(), w, h).toStage(x, y);
}

void WindowHost::handle(const SDL_Event& e) {
    if (scripted_ && fromRealMouse(e)) return;
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_MOUSEMOTION: {
            // Touches arrive here too: SDL turns the first finger into the mouse.
            Point p = toStage(e.motion.x, e.motion.y);
            session_.pointerMove(p.x, p.y);
            pointerMoved_ = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) {
                noteInput();
                break;
            }
            Point p = toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) session_.pointerDown(p.x, p.y);
            else session_.pointerUp(p.x, p.y);
            pointerMoved_ = true;
            break;
        }
        case SDL_MOUSEWHEEL:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            noteInput();
            break;
        case SDL_KEYDOWN:
            noteInput();
            handleKey(e.key);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            toBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            toForeground();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            canvas_->lost();
            stale_ = true;
            break;
        default:
            break;
    }
}

void WindowHost::handleWindow(const SDL_WindowEvent& e) {
    // The script says when the app leaves the foreground (`event deactivate`), as headless.
    if (scripted_ && (e.event == SDL_WINDOWEVENT_FOCUS_LOST || e.event == SDL_WINDOWEVENT_MINIMIZED ||
                      e.event == SDL_WINDOWEVENT_HIDDEN || e.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                      e.event == SDL_WINDOWEVENT_LEAVE))
        return;
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            running_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            toBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            toForeground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) toForeground();
            stale_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            session_.pointerLeave();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            stale_ = true;
            break;
        default:
            break;
    }
}

// The window leaving the player's attention is the app going to the background.
void WindowHost::toBackground() {
    if (!App::instance().active()) return;
    trace::line("window in the background");
    App::instance().deactivate();
}

void WindowHost::toForeground() {
    if (App::instance().active()) return;
    trace::line("window in the foreground");
    App::instance().activate();
}

void WindowHost::handleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (e.keysym.sym == SDLK_F11 || (e.keysym.sym == SDLK_ESCAPE && fullscreen)) toggleFullscreen();
}

void WindowHost::toggleFullscreen() {
    bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        trace::line(std::string("fullscreen refused: ") + SDL_GetError());
    else trace::line(fullscreen ? "fullscreen off" : "fullscreen on");
    stale_ = true;
}

void WindowHost::drawIfChanged() {
    std::uint64_t revision = session_.runtime().revision();
    if (!stale_ && revision == drawnRevision_) return;
    if (stale_) canvas_->lost();
    std::int64_t drawStartUs = frameTimes_ ? clockUs() : 0;
    if (!canvas_->show(session_.runtime().stage(), session_.runtime().takeChanges()))
        return;  // minimised: draw when it comes back
    stale_ = false;
    drawnRevision_ = revision;
    if (frameTimes_)
        if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
            std::int64_t now = clockUs();
            frameTimes_->note(s->w, s->h, now - frameStartUs_, now - drawStartUs, frameStartUs_);
        }
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        trace::line("first frame on screen at " + std::to_string(SDL_GetTicks()) + " ms");
    }
}

// The hand shows over anything in button mode; looked up only when the pointer moved or
// the picture changed under it.
void WindowHost::updateCursor() {
    std::uint64_t revision = session_.runtime().revision();
    if (!pointerMoved_ && revision == cursorRevision_) return;
    pointerMoved_ = false;
    cursorRevision_ = revision;
    bool hand = session_.runtime().handCursor();
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
    wait_->pumpSoon();  // SDL sends the cursor when it next reads its events
}

// SDL and its subsystems for the length of a run.
struct SdlVideo {
    bool ok;
    std::string why;
    SdlVideo() : ok(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
        if (!ok) why = SDL_GetError();
        else if (!onScreen()) {
            ok = false;
            why = "no display";
        }
    }
    ~SdlVideo() { SDL_Quit(); }

    // Without a display SDL falls back to drivers that show nothing; a window nobody can
    // see would run for ever, so those count only when asked for by name.
    static bool onScreen() {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver) return false;
        std::string name = driver;
        if (name != "offscreen" && name != "dummy") return true;
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        return asked && name == asked;
    }
};

}  // namespace

int runWindow(const HostOptions& options) {
    if (options.trace) trace::enable(true);
    // A script plays with the simulated services, as headless: it says when an ad or a
    // share ends.
    HostOptions sessionOptions = options;
    std::string script;
    if (!options.script.empty()) {
        if (!readScript(options.script, script)) {
            std::fprintf(stderr, "escape: cannot read the script %s\n", options.script.c_str());
            return exitcode::kUsage;
        }
        sessionOptions.simulatedServices = true;
    }
    // One pointer: the first finger drives the mouse, the mouse makes no touches; a click
    // that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SdlVideo video;
    if (!video.ok) {
        std::fprintf(stderr,
                     "escape: cannot open a window (%s).\n"
                     "Without a display the game runs headless: escape --headless --script FILE\n",
                     video.why.c_str());
        return exitcode::kFailed;
    }
    // Sound first, so that sounds of the first frames already reach the device.
    std::shared_ptr<MixerBackend> mixer = openAudio();
    std::string error;
    std::unique_ptr<Session> session = Session::open(sessionOptions, error);
    int code = exitcode::kFailed;
    bool shown = false;
    if (session) {
        WindowHost host(*session, mixer);
        shown = host.open(error);
        if (shown && options.script.empty()) {
            host.run();
            code = exitcode::kOk;
        } else if (shown) {
            code = host.play(script, options.script);
        }
    }
    if (!shown) std::fprintf(stderr, "escape: %s\n", error.c_str());
    session.reset();
    mixer.reset();
    SoundSystem::instance().setBackend(nullptr);  // closes the device before SDL goes
    return code;
}

}  // namespace rt::sdl
