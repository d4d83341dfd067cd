// The window host's figures, taken from outside the game on an X server of the probe's own
// (Xvfb, as in CI), with the real binary:
//  - start: from the fork of the game's process to its first frame on screen, over several
//    runs with fresh data: when its trace says the frame was presented, and when the pixels
//    are on the X server;
//  - idle: the CPU the game takes over 10 s on the title, standing still;
//  - pointer to screen: a click on a language button (real XTEST events) to the moment its
//    changed pixels can be read back from the server;
//  - levels: in a game of its own, Levels 1 and 2 entered by real clicks where the headless
//    driver clicked, each checked against the driver's picture of its first room: the CPU
//    over 10 s standing in the room with the play clock running, the CPU while going through
//    the room's close-ups and back, and the memory (resident set) after each level and after
//    leaving it for the level selection;
//  - the levels played through: every line of Level 1's and Level 2's walkthroughs, from the
//    grid to each finish and Home, played by the game in its window with --real-time (its
//    clock kept to the wall clock's, so the CPU is a player's): the CPU while playing Level 1,
//    the memory after both levels and after leaving them.
// bench/window_startup.sh builds and runs it. It prints the figures and exits with 1 when
// one misses its target, 2 when it cannot measure.
//
//  - frames (--frames only): a script played at real time in a window of a given size, the
//    time of each presented frame from its start to its present (bench/window/frame_times.h).
// Usage: window_probe [--walk | --rooms] [ESCAPE_BINARY] [RUNS]
//        (--walk: only the levels played through; --rooms: only the levels' rooms, close-ups
//        and memory, about a minute: it says the game's process id on standard error while
//        standing in each room, for a profiler to attach to)
//        window_probe --print-walk [7]                 (the levels' script on standard output;
//                                                       7: Level 7's, from the intro to its finish)
//        window_probe --frames WIDTHxHEIGHT SCRIPT [--server URL] [ESCAPE_BINARY]
//        (the server is passed on to the game; without it the game uses $ESCAPE_SERVER or
//        its default)
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/window/frame_times.h"
#include "bench/window/level_walks.h"
#include "platform/sdl/window_host.h"
#include "tests/window/driver_output.h"
#include "tests/window/picture.h"
#include "tests/window/process.h"
#include "tests/window/x_screen.h"

namespace {

using namespace rt::testing;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kStartTargetMs = 300;
constexpr double kIdleTargetPercent = 2;
constexpr double kRoomIdleTargetPercent = 1;
constexpr double kPlayingTargetPercent = 5;
constexpr double kRssTargetMb = 80;
constexpr double kRssBackWithinMb = 10;
constexpr double kFrameMs = 1000.0 / 60;
constexpr auto kIdleSpan = 10s;
constexpr int kClicks = 32;
// The window opens at the stage's size (1280x800) on this screen, centred.
const std::string kScreen = "1600x1000x24";
constexpr int kScreenCentreX = 800, kScreenCentreY = 500;
// No server: every request the game makes fails at once (the discard port refuses).
const std::string kServer = "http://127.0.0.1:9";

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Spread {
    double median = 0, p90 = 0, max = 0;
};
Spread spreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 9 / 10)], v.back()};
}

// The game's trace, read from a pipe as it comes, each line with the moment it arrived.
class TraceReader {
public:
    explicit TraceReader(int fd) : fd_(fd), thread_([this] { run(); }) {}
    // Ends when the game has closed its end of the pipe (it has exited).
    ~TraceReader() {
        thread_.join();
        close(fd_);
    }

    // When the `nth` line (from 1) starting with `start` came; nullopt when the game ended
    // or `limit` passed first.
    std::optional<Clock::time_point> waitForLine(const std::string& start, int nth, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        std::optional<Clock::time_point> at;
        changed_.wait_for(lock, limit, [&] {
            int seen = 0;
            for (auto& [line, when] : lines_)
                if (line.rfind(start, 0) == 0 && ++seen == nth) {
                    at = when;
                    break;
                }
            return at || done_;
        });
        return at;
    }
    std::optional<Clock::time_point> waitFor(const std::string& text, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        std::optional<Clock::time_point> at;
        changed_.wait_for(lock, limit, [&] {
            for (auto& [line, when] : lines_)
                if (line.find(text) != std::string::npos) at = when;
            return at || done_;
        });
        return at;
    }
    std::string text() {
        std::lock_guard lock(mutex_);
        std::string all;
        for (auto& l : lines_) all += l.first + "\n";
        return all;
    }

private:
    void run() {
        char buf[4096];
        std::string partial;
        ssize_t n;
        while ((n = read(fd_, buf, sizeof buf)) > 0) {
            auto now = Clock::now();
            partial.append(buf, static_cast<size_t>(n));
            std::lock_guard lock(mutex_);
            for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
                lines_.emplace_back(partial.substr(0, end), now);
            changed_.notify_all();
        }
        std::lock_guard lock(mutex_);
        done_ = true;
        changed_.notify_all();
    }

    int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, Clock::time_point>> lines_;
    bool done_ = false;
    std::thread thread_;
};

// The game's process with its trace; ended (and waited for) when it goes.
struct Game {
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() { stop(); }
    void stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            if (!waitExit(pid, 10s)) killAndReap(pid);
        }
        pid = -1;
        trace.reset();
    }

    pid_t pid = -1;
    Clock::time_point forked;
    std::unique_ptr<TraceReader> trace;
};

fs::path freshDir(const std::string& what) {
    std::string pattern = (fs::temp_directory_path() / ("escape-probe-" + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// A folder of a measurement, removed when it is done.
struct RemovedAtEnd {
    fs::path dir;
    ~RemovedAtEnd() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The sound goes to SDL's dummy device: a mixing thread runs as it would with a real one.
void startGame(Game& g, const std::string& binary, const VirtualDisplay& display, const fs::path& data) {
    g.stop();
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> args = {binary,   "--trace",  "--data-dir", data.string(), "--seed",
                                     "1",      "--server", kServer,      "--simulate-services"};
    g.forked = Clock::now();
    g.pid = spawn(args, display.env({"SDL_AUDIODRIVER=dummy"}), -1, fds[1]);
    close(fds[1]);
    g.trace = std::make_unique<TraceReader>(fds[0]);
}

// ---- start -------------------------------------------------------------------------------

// A pixel of the game's picture: neither Xvfb's black-and-white root weave nor an empty
// window.
bool pictured(std::optional<std::uint32_t> px) { return px && *px != 0x000000 && *px != 0xFFFFFF; }

// The CPU time all the process's threads have run, in milliseconds (nanosecond counts of
// the scheduler, so short spans measure well).
double cpuMs(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    for (auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double run = 0;
        if (in >> run) ns += run;
    }
    return ns / 1e6;
}

struct StartRun {
    double traced = -1, onScreen = -1, cpu = -1;
};

StartRun measureStart(Game& g, XScreen& x) {
    StartRun run;
    auto limit = g.forked + 10s;
    while (Clock::now() < limit && !pictured(x.pixel(x.root(), kScreenCentreX, kScreenCentreY)))
        std::this_thread::sleep_for(500us);
    if (Clock::now() < limit) run.onScreen = msBetween(g.forked, Clock::now());
    if (auto at = g.trace->waitFor("first frame on screen", 10s)) {
        run.cpu = cpuMs(g.pid);
        run.traced = msBetween(g.forked, *at);
    }
    return run;
}

// ---- idle --------------------------------------------------------------------------------

// User and system time of all the process's threads, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(all.substr(close + 2));
    std::string f;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stol(f);
        if (i == 15) stime = std::stol(f);
    }
    return static_cast<double>(utime + stime) / sysconf(_SC_CLK_TCK);
}

bool samePicture(const std::optional<Picture>& a, const std::optional<Picture>& b) {
    return a && b && a->width == b->width && a->height == b->height && a->rgb == b->rgb;
}

// Waits until the intro has played out and the picture stands still.
bool waitForStillTitle(const Game& g, XScreen& x, Window w) {
    auto limit = Clock::now() + 30s;
    while (Clock::now() < g.forked + 4s) std::this_thread::sleep_for(100ms);
    auto before = x.capture(w);
    while (Clock::now() < limit) {
        std::this_thread::sleep_for(500ms);
        auto now = x.capture(w);
        if (samePicture(before, now)) return true;
        before = std::move(now);
    }
    return false;
}

// Percent of one core over kIdleSpan; negative when the picture moved meanwhile.
double measureIdle(const Game& g, XScreen& x, Window w) {
    auto picture = x.capture(w);
    double cpu0 = cpuSeconds(g.pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(kIdleSpan);
    double cpu1 = cpuSeconds(g.pid);
    double wall = msBetween(t0, Clock::now()) / 1000;
    if (!samePicture(picture, x.capture(w)) || cpu0 < 0 || cpu1 < 0) return -1;
    return (cpu1 - cpu0) / wall * 100;
}

// ---- pointer to screen -------------------------------------------------------------------

// The language buttons' places, from the headless driver at the same point of the game.
std::vector<StageBox> languageButtons(const std::string& binary) {
    fs::path dir = freshDir("headless");
    std::ofstream script(dir / "buttons.txt");
    script << "wait 4000\n";
    for (int n = 1; n <= 17; ++n) script << "print mcLanguage.l" << n << "\n";
    script.close();
    auto printed = capture({binary, "--headless", "--script", (dir / "buttons.txt").string(), "--data-dir",
                            (dir / "data").string(), "--seed", "1", "--server", kServer},
                           childEnvironment({}), 30s);
    std::error_code ec;
    fs::remove_all(dir, ec);
    std::vector<StageBox> boxes;
    for (int n = 1; printed && n <= 17; ++n)
        if (auto b = boundsOf(*printed, "mcLanguage.l" + std::to_string(n))) boxes.push_back(*b);
    return boxes;
}

// Clicks buttons 2..17 in turn (each a change: the chosen one turns orange) and times
// each release to the first read of the changed pixel inside the button's frame.
std::vector<double> measurePointer(XScreen& x, Window w, const std::vector<StageBox>& buttons) {
    std::vector<double> samples;
    for (int i = 0; i < kClicks; ++i) {
        const StageBox& b = buttons[1 + i % 16];
        int px = static_cast<int>(b.x) + 8, py = static_cast<int>(b.y) + 8;
        x.movePointer(w, b.centreX(), b.centreY());
        std::this_thread::sleep_for(40ms);
        auto before = x.pixel(w, px, py);
        x.leftButton(true);
        x.leftButton(false);
        auto released = Clock::now();
        auto limit = released + 1s;
        std::optional<std::uint32_t> now;
        while ((now = x.pixel(w, px, py)) == before && Clock::now() < limit) std::this_thread::sleep_for(100us);
        if (now != before) samples.push_back(msBetween(released, Clock::now()));
        std::this_thread::sleep_for(40ms);
    }
    return samples;
}

// ---- levels ------------------------------------------------------------------------------

// The resident set of the process, in megabytes (-1 when it cannot be read).
double rssMb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// A level's way in from the level selection, and the close-ups of its first room to go
// through (each entered and left by its way back).
struct LevelWay {
    int level;
    std::vector<std::string> closeUps;
};
const std::vector<LevelWay> kLevels = {{1, {"zoom1", "zoom4", "zoom5", "zoom7", "zoom9"}},
                                       {2, {"zoom5", "zoom6", "zoom10"}}};
const std::string kArt = "game1.gameMc";

// The headless driver's script for the same steps, printing where each click goes and
// keeping pictures of the first rooms and of the selection after each level.
std::string levelsScript(const fs::path& dir) {
    std::ostringstream s;
    s << "wait 4000\nprint Titlecontinue\nclick Titlecontinue\nexpect frame game1 3\nwait 1000\n";
    for (const LevelWay& l : kLevels) {
        std::string n = std::to_string(l.level);
        s << "print game1.icon_clip1.a" << n << "\nclick game1.icon_clip1.a" << n << "\n"
          << "print game1.icon_clip2\nclick game1.icon_clip2\nwait 1500\nexpect label " << kArt << " start\n"
          << "wait 600\nprint " << kArt << ".btnPlay\nclick " << kArt << ".btnPlay\n"
          << "wait 600\nprint " << kArt << ".backbtn\nclick " << kArt << ".backbtn\n"
          << "expect label " << kArt << " main1\nwait 1000\nscreenshot " << (dir / ("room" + n + ".png")).string() << "\n";
        for (const std::string& z : l.closeUps)
            s << "print " << kArt << "." << z << "\nclick " << kArt << "." << z << "\nwait 1000\n"
              << "print " << kArt << ".downbtn\nclick " << kArt << ".downbtn\nwait 1000\n";
        s << "print " << kArt << ".Home_btn\nclick " << kArt << ".Home_btn\nwait 2000\n"
          << "screenshot " << (dir / ("left" + n + ".png")).string() << "\n";
    }
    return s.str();
}

// The places of the script's clicks, in order (a print line before each click).
std::optional<std::vector<StageBox>> clickPlaces(const std::string& script, const std::string& printed) {
    std::vector<StageBox> places;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("print ", 0) != 0) continue;
        // Each print is of the object clicked next; the same object may be printed again
        // later at another place, so the n-th print line answers the n-th print.
        places.emplace_back();
    }
    std::istringstream out(printed);
    std::size_t i = 0;
    for (std::string line; std::getline(out, line) && i < places.size();) {
        if (line.rfind("root.", 0) != 0) continue;
        auto at = line.find(": ");
        if (at == std::string::npos) continue;
        auto b = boundsOf(line, line.substr(5, at - 5));
        if (!b) return std::nullopt;
        places[i++] = *b;
    }
    if (i != places.size()) return std::nullopt;
    return places;
}

struct LevelFigures {
    int level = 0;
    double roomIdlePercent = -1, playingPercent = -1, rssAfter = -1, rssLeft = -1;
};

struct LevelsRun {
    std::string failure;  // empty when every step was seen
    double rssTitle = -1, rssSelection = -1;
    std::vector<LevelFigures> levels;
};

LevelsRun notMeasured(std::string why) {
    LevelsRun run;
    run.failure = std::move(why);
    return run;
}

std::string windowId(const VirtualDisplay& display);

// Polls the window (bounded) until it shows the headless driver's picture; the clock's
// digits and the soft edges of the two drawings may differ a little.
bool windowShows(XScreen& x, Window w, const fs::path& png, std::chrono::seconds limit) {
    auto want = readPng(png.string());
    if (!want) return false;
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (auto shot = x.capture(w)) {
            Difference d = compare(*shot, *want, 8);
            if (d.sameSize && d.offPixels <= 4000) return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

LevelsRun measureLevels(const std::string& binary, const VirtualDisplay& display, XScreen& x) {
    LevelsRun run;
    fs::path dir = freshDir("levels");
    RemovedAtEnd remove{dir};
    const std::string script = levelsScript(dir);
    std::ofstream(dir / "levels.txt") << script;
    auto printed = capture({binary, "--headless", "--script", (dir / "levels.txt").string(), "--data-dir",
                            (dir / "headless").string(), "--seed", "1", "--server", kServer, "--simulate-services"},
                           childEnvironment({}), 60s);
    if (!printed) return notMeasured("the headless driver could not play the levels' steps");
    auto places = clickPlaces(script, *printed);
    if (!places) return notMeasured("the headless driver did not tell where the levels' clicks go:\n" + *printed);

    Game game;
    startGame(game, binary, display, dir / "window");
    if (game.pid <= 0) return notMeasured("cannot start the game");
    std::string id = windowId(display);
    if (id.empty()) return notMeasured("the game's window is not found");
    Window w = std::stoul(id);
    if (!waitForStillTitle(game, x, w)) return notMeasured("the title never stood still");
    run.rssTitle = rssMb(game.pid);
    std::size_t next = 0;
    auto click = [&](std::chrono::milliseconds after) {
        const StageBox& b = (*places)[next++];
        x.movePointer(w, b.centreX(), b.centreY());
        std::this_thread::sleep_for(30ms);
        x.leftButton(true);
        x.leftButton(false);
        std::this_thread::sleep_for(after);
    };
    click(1500ms);  // Continue, to the level selection
    run.rssSelection = rssMb(game.pid);
    for (const LevelWay& l : kLevels) {
        std::string n = std::to_string(l.level);
        LevelFigures f;
        f.level = l.level;
        click(300ms);    // the level's icon
        click(2500ms);   // its start: the packaged level loads behind its bar
        click(1000ms);   // Play
        click(1000ms);   // past the instructions, into the first room
        if (!windowShows(x, w, dir / ("room" + n + ".png"), 10s)) {
            run.failure = "the window did not reach Level " + n + "'s first room";
            return run;
        }
        std::fprintf(stderr, "window_probe: standing in Level %d's first room for %lld s, game pid %d\n", l.level,
                     static_cast<long long>(kIdleSpan.count()), static_cast<int>(game.pid));
        double cpu0 = cpuSeconds(game.pid);
        auto t0 = Clock::now();
        std::this_thread::sleep_for(kIdleSpan);
        f.roomIdlePercent = (cpuSeconds(game.pid) - cpu0) / (msBetween(t0, Clock::now()) / 1000) * 100;
        cpu0 = cpuSeconds(game.pid);
        t0 = Clock::now();
        for (std::size_t k = 0; k < l.closeUps.size(); ++k) {
            click(1000ms);  // into the close-up
            click(1000ms);  // back to the room
        }
        f.playingPercent = (cpuSeconds(game.pid) - cpu0) / (msBetween(t0, Clock::now()) / 1000) * 100;
        if (!windowShows(x, w, dir / ("room" + n + ".png"), 10s)) {
            run.failure = "the window did not come back to Level " + n + "'s first room from its close-ups";
            return run;
        }
        f.rssAfter = rssMb(game.pid);
        click(2000ms);  // Home, back to the level selection
        if (!windowShows(x, w, dir / ("left" + n + ".png"), 10s)) {
            run.failure = "the window did not go back to the level selection from Level " + n;
            return run;
        }
        f.rssLeft = rssMb(game.pid);
        run.levels.push_back(f);
    }
    game.stop();
    return run;
}

// ---- the levels played through -----------------------------------------------------------

// What tells the probe the walk has reached one of its points: a print of a small clip of
// the level selection, its first line at the start of a line of output. The wait before it
// lets the point settle (the finish frame drawn, the level gone after Home).
const std::string kMarkPrint = "print game1.icon_clip2";
const std::string kMarkLine = "root.game1.icon_clip2:";
std::string markLines(probe::WalkPoint) { return "wait 1000\n" + kMarkPrint + "\n"; }

// The script's own time between two of its lines: its waits, in seconds. The game's clock
// runs at least this long between them (drags add a frame a step).
double waitedSeconds(const std::string& script, std::size_t from, std::size_t to) {
    double ms = 0;
    std::istringstream lines(script.substr(from, to - from));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("wait ", 0) == 0) ms += std::stod(line.substr(5));
    return ms / 1000;
}

struct WalkRun {
    std::string failure;  // empty when the whole walk played and every point was seen
    double wallSeconds = -1;
    double level1Seconds = -1, level1ScriptSeconds = -1, level1Percent = -1;
    double level2Seconds = -1, level2Percent = -1;  // from Level 1's finish: Home, the grid, all of Level 2
    double rssGrid = -1, rssLevel1 = -1, rssLevels = -1, rssLeft = -1;
};

WalkRun walkNotMeasured(std::string why) {
    WalkRun run;
    run.failure = std::move(why);
    return run;
}

// Levels 1 and 2 played through, every line of their walkthroughs, by the game in its
// window with --real-time: the clock the game runs by is the wall clock, so the CPU over a
// stretch of the walk is what a player playing it costs.
WalkRun measureWalk(const std::string& binary, const VirtualDisplay& display) {
    fs::path dir = freshDir("walk");
    RemovedAtEnd remove{dir};
    const std::string script = probe::levelWalks(markLines);
    const fs::path file = dir / "walk.txt";
    std::ofstream(file) << script;
    // The same lines headless first, on the virtual clock (a second or so): a walk that
    // fails there would measure a game stuck on the way.
    std::vector<std::string> common = {"--script", file.string(), "--seed", "1", "--server", kServer};
    std::vector<std::string> headless = {binary, "--headless", "--data-dir", (dir / "headless").string()};
    headless.insert(headless.end(), common.begin(), common.end());
    if (!capture(headless, childEnvironment({}), 60s))
        return walkNotMeasured("the walk does not play headless: " + binary + " --headless --script ...");

    int fds[2];
    if (pipe(fds) != 0) return walkNotMeasured("no pipe");
    std::vector<std::string> windowed = {binary, "--real-time", "--data-dir", (dir / "window").string()};
    windowed.insert(windowed.end(), common.begin(), common.end());
    int log = open((dir / "walk.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    auto started = Clock::now();
    pid_t pid = spawn(windowed, display.env({"SDL_AUDIODRIVER=dummy"}), fds[1], log);
    close(fds[1]);
    close(log);
    if (pid <= 0) {
        close(fds[0]);
        return walkNotMeasured("cannot start the game");
    }
    WalkRun run;
    struct Mark {
        std::size_t at = 0;  // where it stands in the script
        double cpu = -1, rss = -1;
        Clock::time_point when;
    };
    std::vector<Mark> points;
    for (std::size_t at = script.find(kMarkPrint); at != std::string::npos; at = script.find(kMarkPrint, at + 1))
        points.emplace_back().at = at;
    {
        TraceReader out(fds[0]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Bounded by the script's time to there and as much again.
            auto limit = std::chrono::milliseconds(static_cast<long long>(2000 * waitedSeconds(script, 0, points[i].at))) + 60s;
            auto at = out.waitForLine(kMarkLine, static_cast<int>(i + 1), limit);
            if (!at) {
                run.failure = "the walk in the window did not reach its point " + std::to_string(i + 1);
                break;
            }
            points[i].cpu = cpuSeconds(pid);
            points[i].rss = rssMb(pid);
            points[i].when = *at;
        }
        auto code = waitExit(pid, run.failure.empty() ? 120s : 0s);
        if (!code) killAndReap(pid);
        run.wallSeconds = msBetween(started, Clock::now()) / 1000;
        if (run.failure.empty() && code != 0) run.failure = "the walk in the window failed";
        if (!run.failure.empty()) {
            std::ifstream in(dir / "walk.log");
            run.failure += ":\n" + std::string((std::istreambuf_iterator<char>(in)), {});
            return run;
        }
    }
    if (points.size() != probe::kWalkPoints.size()) return walkNotMeasured("the walk's points are not where they were put");
    auto percent = [](const Mark& a, const Mark& b) {
        return (b.cpu - a.cpu) / (msBetween(a.when, b.when) / 1000) * 100;
    };
    const Mark &grid = points[0], &cong1 = points[1], &cong2 = points[2], &left = points[3];
    run.level1Seconds = msBetween(grid.when, cong1.when) / 1000;
    run.level1ScriptSeconds = waitedSeconds(script, grid.at, cong1.at);
    run.level1Percent = percent(grid, cong1);
    run.level2Seconds = msBetween(cong1.when, cong2.when) / 1000;
    run.level2Percent = percent(cong1, cong2);
    run.rssGrid = grid.rss;
    run.rssLevel1 = cong1.rss;
    run.rssLevels = cong2.rss;
    run.rssLeft = left.rss;
    return run;
}

// ---- report ------------------------------------------------------------------------------

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

struct Figures {
    std::vector<double> traced, onScreen, cpu;  // per start
    double idlePercent;                         // negative: the picture moved
    std::vector<double> clicks;
    std::string trace;
    LevelsRun levels;
    WalkRun walk;
};

// The walk's figures; true when every one meets its target.
bool reportWalk(const WalkRun& run) {
    if (!run.failure.empty()) {
        std::printf("levels played through: not measured: %s  MISSED\n", run.failure.c_str());
        return false;
    }
    std::printf("Levels 1 and 2 played through in the window at real-time pace (%.0f s in all):\n", run.wallSeconds);
    // The game's clock must have run by the wall's: a walk faster than its own waits ran
    // on a virtual clock, and its CPU would say nothing about a player's.
    bool paced = run.level1Seconds >= 0.99 * run.level1ScriptSeconds;
    bool playing = paced && run.level1Percent < kPlayingTargetPercent;
    std::printf("  all of Level 1 from the grid to its finish, %.1f s (its script waits %.1f s): %.2f %% of one core "
                "(target < %.0f %%)  %s\n",
                run.level1Seconds, run.level1ScriptSeconds, run.level1Percent, kPlayingTargetPercent,
                paced ? verdict(playing) : "MISSED (not real time)");
    std::printf("  Home, and all of Level 2 to its finish, %.1f s: %.2f %% of one core\n", run.level2Seconds,
                run.level2Percent);
    bool rssMet = run.rssLevels >= 0 && run.rssLevels <= kRssTargetMb;
    bool backMet = run.rssLeft >= 0 && run.rssLeft <= run.rssGrid + kRssBackWithinMb;
    std::printf("  resident set on the grid before them %.1f MB, on Level 1's finish %.1f MB\n", run.rssGrid,
                run.rssLevel1);
    std::printf("  resident set on Level 2's finish, after both levels %.1f MB (target <= %.0f MB)  %s\n",
                run.rssLevels, kRssTargetMb, verdict(rssMet));
    std::printf("  after leaving them (Home, on the grid) %.1f MB (target: within %.0f MB of the grid's before "
                "them)  %s\n",
                run.rssLeft, kRssBackWithinMb, verdict(backMet));
    return playing && rssMet && backMet;
}

// The levels' figures; true when every one meets its target.
bool reportLevels(const LevelsRun& run) {
    if (!run.failure.empty()) {
        std::printf("levels: not measured: %s  MISSED\n", run.failure.c_str());
        return false;
    }
    bool met = true;
    std::printf("levels in the window (resident set on the still title %.1f MB, on the level selection %.1f MB):\n",
                run.rssTitle, run.rssSelection);
    double most = 0;
    for (const LevelFigures& f : run.levels) {
        bool idle = f.roomIdlePercent < kRoomIdleTargetPercent, playing = f.playingPercent < kPlayingTargetPercent;
        std::printf("  Level %d: standing in the first room %lld s: %.2f %% of one core (target < %.0f %%)  %s\n",
                    f.level, static_cast<long long>(kIdleSpan.count()), f.roomIdlePercent, kRoomIdleTargetPercent,
                    verdict(idle));
        std::printf("  Level %d: through the room's close-ups and back: %.2f %% of one core (target < %.0f %%)  %s\n",
                    f.level, f.playingPercent, kPlayingTargetPercent, verdict(playing));
        std::printf("  Level %d: resident set after it %.1f MB, after leaving it %.1f MB\n", f.level, f.rssAfter,
                    f.rssLeft);
        most = std::max(most, f.rssAfter);
        met = met && idle && playing;
    }
    double left = run.levels.empty() ? -1 : run.levels.back().rssLeft;
    // Leaving the levels gives their memory back: the selection is again about what it was.
    bool rssMet = most <= kRssTargetMb, backMet = left >= 0 && left <= run.rssSelection + kRssBackWithinMb;
    std::printf("  resident set after the levels %.1f MB (target <= %.0f MB)  %s\n", most, kRssTargetMb,
                verdict(rssMet));
    std::printf("  after leaving them %.1f MB (target: within %.0f MB of the selection's before them)  %s\n", left,
                kRssBackWithinMb, verdict(backMet));
    return met && rssMet && backMet;
}

// Prints the figures; true when every one meets its target.
bool report(const Figures& f) {
    auto drawn = f.trace.find("drawn by ");
    std::printf("window host on Xvfb %s, %s\n", kScreen.c_str(),
                drawn == std::string::npos ? "renderer unknown"
                                           : f.trace.substr(drawn, f.trace.find('\n', drawn) - drawn).c_str());
    Spread t = spreadOf(f.traced), s = spreadOf(f.onScreen), c = spreadOf(f.cpu);
    bool startMet = s.max <= kStartTargetMs && t.max <= kStartTargetMs;
    std::printf("start to first frame, %zu runs with fresh data (target <= %.0f ms):\n", f.traced.size(),
                kStartTargetMs);
    std::printf("  presented (trace line)       median %6.1f ms  max %6.1f ms\n", t.median, t.max);
    std::printf("  pixels on the X server       median %6.1f ms  max %6.1f ms  %s\n", s.median, s.max,
                verdict(startMet));
    std::printf("  CPU time of the game by then median %6.1f ms  max %6.1f ms\n", c.median, c.max);

    bool idleMet = f.idlePercent >= 0 && f.idlePercent < kIdleTargetPercent;
    if (f.idlePercent < 0) std::printf("idle title: the picture moved while measuring  MISSED\n");
    else
        std::printf("idle title over %lld s: %.2f %% of one core (target < %.0f %%)  %s\n",
                    static_cast<long long>(kIdleSpan.count()), f.idlePercent, kIdleTargetPercent, verdict(idleMet));

    Spread p = spreadOf(f.clicks);
    bool pointerMet = static_cast<int>(f.clicks.size()) == kClicks && p.max <= kFrameMs;
    std::printf("pointer to screen, click release to changed pixels, %zu of %d clicks seen (target <= %.1f ms):\n",
                f.clicks.size(), kClicks, kFrameMs);
    std::printf("  median %.2f ms  p90 %.2f ms  max %.2f ms  %s\n", p.median, p.p90, p.max, verdict(pointerMet));
    bool levelsMet = reportLevels(f.levels);
    bool walkMet = reportWalk(f.walk);
    return startMet && idleMet && pointerMet && levelsMet && walkMet;
}

std::string windowId(const VirtualDisplay& display) {
    auto end = Clock::now() + 10s;
    while (Clock::now() < end) {
        auto ids = capture({"xdotool", "search", "--onlyvisible", "--name", std::string("^") + rt::sdl::kWindowTitle + "$"},
                           display.env());
        if (ids && !ids->empty()) return ids->substr(0, ids->find('\n'));
        std::this_thread::sleep_for(100ms);
    }
    return "";
}

int fail(const std::string& why) {
    std::fprintf(stderr, "window_probe: %s\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--print-walk") {
        bool seven = argc > 2 && std::string(argv[2]) == "7";
        std::fputs((seven ? probe::level7Walk() : probe::levelWalks(markLines)).c_str(), stdout);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--frames") {
        int width = 0, height = 0;
        char x = 0;
        std::istringstream size(argc > 2 ? argv[2] : "");
        if (argc < 4 || !(size >> width >> x >> height) || x != 'x' || width <= 0 || height <= 0)
            return fail("usage: window_probe --frames WIDTHxHEIGHT SCRIPT [--server URL] [ESCAPE_BINARY]");
        std::vector<std::string> gameArgs;
        std::string binary = ESCAPE_BINARY_DIR "/escape";
        for (int i = 4; i < argc; ++i) {
            std::string a = argv[i];
            if (a == "--server" && i + 1 < argc) gameArgs.insert(gameArgs.end(), {a, argv[++i]});
            else binary = a;
        }
        if (!fs::exists(binary)) return fail("no game binary at " + binary);
        return probe::measureFrames(binary, width, height, argv[3], gameArgs);
    }
    // --walk: only the levels played through (it takes minutes: the game plays in real time).
    bool walkOnly = argc > 1 && std::string(argv[1]) == "--walk";
    bool roomsOnly = argc > 1 && std::string(argv[1]) == "--rooms";
    if (walkOnly || roomsOnly) {
        --argc;
        ++argv;
    }
    std::string binary = argc > 1 ? argv[1] : ESCAPE_BINARY_DIR "/escape";
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (!fs::exists(binary)) return fail("no game binary at " + binary);
    VirtualDisplay display(kScreen);
    if (!display.ok()) return fail("no X server could be started (is Xvfb installed?)");
    XScreen x(display.name());
    if (!x.canSendInput()) return fail("cannot read the screen or send input (libX11, libXtst)");
    if (walkOnly) return reportWalk(measureWalk(binary, display)) ? 0 : 1;
    if (roomsOnly) return reportLevels(measureLevels(binary, display, x)) ? 0 : 1;
    auto buttons = languageButtons(binary);
    if (buttons.size() != 17) return fail("the headless driver did not tell where the language buttons are");

    std::vector<double> traced, onScreen, cpu;
    std::vector<fs::path> dirs;
    struct RemoveDirs {
        std::vector<fs::path>& dirs;
        ~RemoveDirs() {
            std::error_code ec;
            for (auto& d : dirs) fs::remove_all(d, ec);
        }
    } removeDirs{dirs};
    Game game;
    for (int r = 0; r < runs; ++r) {
        dirs.push_back(freshDir("data"));
        startGame(game, binary, display, dirs.back());
        if (game.pid <= 0) return fail("cannot start the game");
        StartRun run = measureStart(game, x);
        if (run.traced < 0 || run.onScreen < 0) {
            std::string log = game.trace->text();
            game.stop();
            return fail("no first frame within 10 s:\n" + log);
        }
        traced.push_back(run.traced);
        onScreen.push_back(run.onScreen);
        cpu.push_back(run.cpu);
    }
    std::string window = windowId(display);
    if (window.empty()) return fail("the game's window is not found");
    Window w = std::stoul(window);
    if (!waitForStillTitle(game, x, w)) return fail("the title never stood still");
    double idle = measureIdle(game, x, w);
    auto clicks = measurePointer(x, w, buttons);
    std::string log = game.trace->text();
    game.stop();

    LevelsRun levels = measureLevels(binary, display, x);
    WalkRun walk = measureWalk(binary, display);
    Figures f{traced, onScreen, cpu, idle, clicks, log, levels, walk};
    return report(f) ? 0 : 1;
}
