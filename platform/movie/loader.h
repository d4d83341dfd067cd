// Loading a movie at run time, from the app package or from a web address:
//
//   auto loader = rt::make<rt::Loader>();
//   loader->addEventListener(rt::events::Progress, ...);  // ProgressEvent
//   loader->addEventListener(rt::events::Complete, ...);  // loader->content() is ready
//   loader->addEventListener(rt::events::IoError, ...);   // TextEvent with the reason
//   loader->load("Escape1.movie");                        // or "http://host/.../Escape3.movie"
//
// Every load ends in exactly one Complete or IoError, never from inside load(), so listeners
// added right after load() hear it; progress comes before. A package load reads its file on
// a later runtime event (a 0 ms timeout); an address is fetched through UrlLoader. The bytes
// are checked as a movie file either way (readMovie): bad bytes are an IoError, like a
// missing file or an HTTP failure. Retrying is calling load() again.
//
// A completed movie joins the MovieSet (so its library symbols and sounds are found),
// replacing an older copy of the same movie; it stays there until unload(), also when the
// loader itself is gone, because its content lives on in the display tree.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/http.h"
#include "platform/runtime/movie.h"
#include "platform/runtime/object.h"

namespace rt {

class MovieClip;
class UrlLoader;

class Loader : public Object {
public:
    // client: the HTTP client for addresses; null for UrlLoader's process-wide one.
    explicit Loader(HttpClient* client = nullptr);
    ~Loader() override;

    // The package directory that file names resolve in (ESCAPE_PACKAGE_DIR by default).
    static void setPackageDir(std::filesystem::path dir);
    static const std::filesystem::path& packageDir();

    // url: a movie file name of the package ("Escape1.movie": one plain name, no folders)
    // or an http:// or https:// address. A load in flight is dropped first, and a movie
    // this loader loaded before is unloaded.
    void load(const std::string& url);
    // What a movie this loader loads must be: its name and its main symbol (an empty one
    // checks nothing). Another movie is refused with an IoError before it joins the movie
    // set, so it never takes the place of the movie of its own name; refusal() says why.
    // Holds for every later load of this loader.
    void expect(std::string name, std::string mainSymbol);
    // Why the last load was refused as another movie than the one expected ("" otherwise).
    const std::string& refusal() const { return refusal_; }
    // Drops the load in flight, if any; no event follows.
    void close();
    // Takes the loaded movie out of the movie set and forgets it and its content.
    void unload();
    // Gives the loaded movie back as unload() does, keeping the file it came from: a package
    // file stays in the package, downloaded bytes go to a temporary file of their own (in
    // memory when none can be made). remake() reads that file again, at once and without
    // events, and puts the movie back in the movie set; null, with the reason, when it
    // cannot (the file gone or changed into something that is not a movie).
    void release();
    bool released() const { return released_; }
    MoviePtr remake(std::string& error);

    bool loading() const { return loading_; }
    const std::string& url() const { return url_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    // After Complete: the movie, and the instance of its main symbol made at completion.
    const MoviePtr& movie() const { return movie_; }
    const std::shared_ptr<MovieClip>& content() const { return content_; }

private:
    void later(std::function<void()> fn);
    void loadPackage(const std::string& name);
    void loadAddress(const std::string& address);
    void readPackageFile(const std::string& name);
    void onUrlProgress(Event& e);
    void onUrlComplete(Event& e);
    void onUrlError(Event& e);
    void accept(const std::string& bytes, const std::string& source);
    void progress(double loaded, double total);
    void complete(MoviePtr movie);
    void join(const MoviePtr& movie);  // into the movie set, in place of older copies
    void keepDownload(const std::string& bytes);
    void ioError(const std::string& message);
    // A load of this serial is still the current one.
    bool current(std::uint64_t serial) const { return loading_ && serial == serial_; }

    HttpClient* client_ = nullptr;
    std::shared_ptr<UrlLoader> urlLoader_;
    std::string url_;
    std::uint64_t serial_ = 0;  // grows with every load and close
    bool loading_ = false;
    bool inLoad_ = false;  // inside urlLoader_->load()
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    MoviePtr movie_;
    std::shared_ptr<MovieClip> content_;
    std::string expectedName_, expectedMainSymbol_;
    std::string refusal_;
    // What release() kept: the package file's name, or the downloaded bytes.
    bool released_ = false;
    std::string packageName_;
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, CloseFile> keptFile_;
    std::string keptBytes_;
};

}  // namespace rt
