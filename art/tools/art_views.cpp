// art_views MOVIE OUTDIR [LABEL ...]: draws the views of a built level movie to PNG files, one
// per label of its art clip (all of them, or those named), without playing the level: what an
// artist looks at after changing a room. With --done, each view is drawn a second time with
// every labelled clip on it at its last frame (LABEL-done.png: locks open, doors swung).
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/movie/movie_file.h"
#include "platform/render/renderer.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/movie_clip.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

int main(int argc, char** argv) {
    bool done = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--done") done = true;
        else args.push_back(a);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: art_views [--done] MOVIE OUTDIR [LABEL ...]\n");
        return 2;
    }
    std::string error;
    rt::MoviePtr movie = rt::readMovieFile(args[0], error);
    if (!movie) {
        std::fprintf(stderr, "art_views: %s: %s\n", args[0].c_str(), error.c_str());
        return 1;
    }
    std::filesystem::path out = args[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::set<std::string> wanted(args.begin() + 2, args.end());

    rt::Runtime runtime(1280, 800, 30);
    rt::MovieSet::instance().add(movie);
    auto main = movie->instantiateClip(movie->mainSymbol);
    if (!main) {
        std::fprintf(stderr, "art_views: no main symbol %s\n", movie->mainSymbol.c_str());
        return 1;
    }
    runtime.stage().addChild(main);
    rt::MovieClip* views = main.get();
    if (auto* art = main->clip("gamecontainer.gameMc")) views = art;
    int written = 0;
    auto shot = [&](const std::string& name) {
        std::string path = (out / (name + ".png")).string();
        if (!rt::Renderer::writePng(runtime.stage(), path)) {
            std::fprintf(stderr, "art_views: could not write %s\n", path.c_str());
            return false;
        }
        ++written;
        return true;
    };
    for (auto [frame, label] : views->labels()) {
        if (!wanted.empty() && !wanted.count(label)) continue;
        views->gotoAndStop(frame);
        if (!shot(label)) return 1;
        if (!done) continue;
        // The heads-up set's pause panel is not a state of the view: it stays shut.
        std::vector<std::pair<rt::MovieClip*, int>> moved;
        for (auto& child : views->children())
            if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get());
                clip && clip->totalFrames() > 1 && clip->name() != "pauseMc") {
                moved.emplace_back(clip, clip->currentFrame());
                clip->gotoAndStop(clip->totalFrames());
            }
        if (!shot(label + "-done")) return 1;
        for (auto [clip, frame] : moved) clip->gotoAndStop(frame);
    }
    runtime.stage().removeChild(main.get());
    rt::MovieSet::instance().clear();
    std::printf("%d pictures in %s\n", written, out.c_str());
    return 0;
}
