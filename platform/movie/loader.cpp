/*
 * Loads one movie at a time, from a package file or a web address, and reports how it ended
 * through events. load() drops what came before and takes one of two paths, which meet in
 * complete() on success and in ioError() on failure. Callbacks put off by later() carry the serial
 * number of their load, and the download handlers look at loading_, so a closed or restarted load
 * stays silent. The movie read is checked against expect(), put in the shared MovieSet and built
 * into content_. release() and remake() work from packageName_ or from the copy made by
 * keepDownload().
 */
#include "platform/movie/loader.h"

#include <algorithm>
#include <cctype>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/runtime/movie_clip.h"
#include "platform/movie/movie_file.h"
#include "platform/runtime/runtime.h"
#include "platform/net/url_loader.h"

#ifndef ESCAPE_PACKAGE_DIR
#define ESCAPE_PACKAGE_DIR "package"
#endif

namespace rt {

namespace {

// One setting for the whole process, made on first use. It is looked up when a file is read, so a
// change also counts for a package load still waiting and for a later remake().
std::filesystem::path& packageDirSetting() {
    static std::filesystem::path dir = ESCAPE_PACKAGE_DIR;
    return dir;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool isWebAddress(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// One plain file name: whatever a caller passes cannot reach outside the package directory.
bool isPackageName(const std::string& name) {
    // "." and ".." hold no separator, so the scan below would let them pass. The separators matter
    // because joining paths with / drops the left side when the right one is absolute.
    // "Escape1.movie" passes; "a/b.movie" does not.
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0' || c == ':'; });
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

Loader::Loader(HttpClient* client) : client_(client) {}

// The handlers added in loadAddress() are bound to this loader, so the download is closed before
// the members go.
Loader::~Loader() {
    if (urlLoader_) urlLoader_->close();
}

void Loader::setPackageDir(std::filesystem::path dir) { packageDirSetting() = std::move(dir); }

const std::filesystem::path& Loader::packageDir() { return packageDirSetting(); }

// Compared in complete(), so a call made while a load is in flight counts for that load too.
void Loader::expect(std::string name, std::string mainSymbol) {
    expectedName_ = std::move(name);
    expectedMainSymbol_ = std::move(mainSymbol);
}

void Loader::load(const std::string& url) {
    close();
    unload();
    refusal_.clear();
    released_ = false;
    packageName_.clear();
    keptFile_.reset();
    keptBytes_.clear();
    // The argument may be this loader's own url(), as in a retry, so url_ must not be cleared
    // before this.
    url_ = url;
    // Set before either path starts: current() and the download handlers ignore a load that is not
    // marked as loading.
    loading_ = true;
    bytesLoaded_ = bytesTotal_ = 0;
    if (isWebAddress(url)) loadAddress(url);
    else loadPackage(url);
}

void Loader::close() {
    // Callbacks queued by later() compare this number with the one they took, so raising it
    // cancels them.
    ++serial_;
    loading_ = false;
    if (urlLoader_) urlLoader_->close();
}

void Loader::unload() {
    released_ = false;
    if (movie_) MovieSet::instance().remove(movie_.get());
    movie_.reset();
    content_.reset();
}

// Does nothing while a load is in flight or when no movie is held. unload() clears released_, so
// the flag has to be set after it.
void Loader::release() {
    if (!movie_ || loading_) return;
    unload();
    // The body of the download is not needed any more: the kept file has it.
    urlLoader_.reset();
    released_ = true;
    // A movie is many small blocks: freed, they go back to the system only when the heap
    // is trimmed.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

MoviePtr Loader::remake(std::string& error) {
    // A plain unload() or a new load() clears the flag too, so remake() works once for each
    // release(). When reading fails the flag stays set, and the call can be tried again.
    if (!released_) {
        error = "nothing was released";
        return nullptr;
    }
    MoviePtr movie;
    if (!packageName_.empty()) {
        movie = readMovieFile(packageDir() / packageName_, error);
    } else {
        std::string bytes;
        if (keptFile_) {
            std::FILE* f = keptFile_.get();
            // The position is still at the end after keepDownload() wrote the file, or after an
            // earlier remake() read it.
            std::rewind(f);
            char buffer[1 << 16];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
            if (std::ferror(f)) {
                error = "the kept copy of " + url_ + " cannot be read";
                return nullptr;
            }
        }
        movie = readMovie(keptFile_ ? bytes : keptBytes_, error);
    }
    if (!movie) return nullptr;
    released_ = false;
    movie_ = movie;
    join(movie_);
    return movie;
}

void Loader::keepDownload(const std::string& bytes) {
    // tmpfile() may return null. A short write or a failed flush counts as a failure too, and the
    // bytes then stay in memory.
    keptFile_.reset(std::tmpfile());
    if (keptFile_ && std::fwrite(bytes.data(), 1, bytes.size(), keptFile_.get()) == bytes.size() &&
        std::fflush(keptFile_.get()) == 0) {
        keptBytes_.clear();
        return;
    }
    // remake() prefers the file whenever there is one, so a partly written file must go before the
    // memory copy can count.
    keptFile_.reset();
    keptBytes_ = bytes;
}

// Runs fn on a later runtime event, if this load is still the current one by then.
void Loader::later(std::function<void()> fn) {
    std::weak_ptr<Object> weak = weak_from_this();
    std::uint64_t serial = serial_;
    auto run = [this, weak, serial, fn = std::move(fn)] {
        // The lock shows that the loader still exists, which makes the captured this usable, and
        // keeps it alive until fn returns.
        auto keep = weak.lock();
        if (keep && current(serial)) fn();
    };
    if (auto* runtime = Runtime::current()) runtime->setTimeout(run, 0);
    else run();  // no event loop to wait for
}

void Loader::loadPackage(const std::string& name) {
    if (!isPackageName(name)) {
        std::string reason = name.find("://") != std::string::npos ? inQuotes(name) + " is not an http or https address"
                                                                   : inQuotes(name) + " is not a movie file name";
        later([this, reason] { ioError("cannot load " + reason); });
        return;
    }
    later([this, name] { readPackageFile(name); });
}

void Loader::readPackageFile(const std::string& name) {
    std::filesystem::path file = packageDir() / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        ioError("no movie " + inQuotes(name) + " in the package (" + packageDir().string() + ")");
        return;
    }
    std::string error;
    MoviePtr movie = readMovieFile(file, error);
    if (!movie) {
        ioError("movie " + inQuotes(name) + " cannot be used: " + error);
        return;
    }
    double size = static_cast<double>(std::filesystem::file_size(file, ec));
    // Set before progress(): a listener there may start another load, which clears the name, and
    // setting it afterwards would bring the old one back.
    packageName_ = name;
    std::uint64_t serial = serial_;
    progress(size, size);
    if (current(serial)) complete(std::move(movie));  // unless a listener closed or restarted it
}

void Loader::loadAddress(const std::string& address) {
    // Made for the first address and again after release() dropped it; the listeners are added
    // along with it, once for each UrlLoader.
    if (!urlLoader_) {
        urlLoader_ = make<UrlLoader>(client_);
        urlLoader_->addEventListener(events::Progress, Handler::member(this, &Loader::onUrlProgress));
        urlLoader_->addEventListener(events::Complete, Handler::member(this, &Loader::onUrlComplete));
        urlLoader_->addEventListener(events::IoError, Handler::member(this, &Loader::onUrlError));
    }
    HttpClient::Options options;
    options.maxBodyBytes = kMaxMovieBytes;  // a longer body could not be read anyway
    inLoad_ = true;
    urlLoader_->load(address, options);
    inLoad_ = false;
}

void Loader::onUrlProgress(Event& e) {
    if (!loading_) return;
    auto& p = static_cast<ProgressEvent&>(e);
    progress(p.bytesLoaded, p.bytesTotal);
}

void Loader::onUrlComplete(Event&) {
    if (!loading_) return;
    const std::string& bytes = urlLoader_->data();
    std::string error;
    MoviePtr movie = readMovie(bytes, error);
    if (!movie) {
        ioError("movie " + url_ + " cannot be used: " + error);
        return;
    }
    // Copied before complete(), because a Complete listener may call release() at once, which
    // drops the UrlLoader that owns these bytes.
    keepDownload(bytes);
    complete(std::move(movie));
}

void Loader::onUrlError(Event& e) {
    if (!loading_) return;
    std::string message = "cannot download " + url_ + ": " + static_cast<TextEvent&>(e).text;
    // UrlLoader fails at once, from inside load(), when it has no HTTP client; our listeners
    // hear of it on a later event like every other end of a load.
    if (inLoad_) later([this, message] { ioError(message); });
    else ioError(message);
}

void Loader::progress(double loaded, double total) {
    // A listener may let go of the last reference to this loader; keep holds it until the event is
    // done.
    auto keep = self<Loader>();
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent e(events::Progress);
    e.bytesLoaded = loaded;
    e.bytesTotal = total;
    dispatchEvent(e);
}

void Loader::complete(MoviePtr movie) {
    auto keep = self<Loader>();
    // Checked before join(), so a refused movie leaves the set as it was. When name and main
    // symbol both differ, the name is the one reported.
    if (!expectedName_.empty() && movie->name != expectedName_)
        refusal_ = "the movie is " + inQuotes(movie->name) + ", not " + inQuotes(expectedName_);
    else if (!expectedMainSymbol_.empty() && movie->mainSymbol != expectedMainSymbol_)
        refusal_ = "the movie shows " + inQuotes(movie->mainSymbol) + ", not " + inQuotes(expectedMainSymbol_);
    if (!refusal_.empty()) {
        ioError("movie " + url_ + " refused: " + refusal_);
        return;
    }
    // Cleared before the listeners run, so that one of them can start the next load from inside
    // its handler.
    loading_ = false;
    movie_ = std::move(movie);
    // The movie joins the set before its instance is built, which is why running out of memory
    // below has to unload() it again.
    join(movie_);
    try {
        content_ = movie_->instantiateClip(movie_->mainSymbol);
    } catch (const std::bad_alloc&) {
        // The movie's limits make this unlikely; a machine short of memory still must not abort.
        unload();
        ioError("movie " + url_ + " cannot be built: out of memory");
        return;
    }
    Event e(events::Complete);
    dispatchEvent(e);
}

void Loader::join(const MoviePtr& movie) {
    auto& set = MovieSet::instance();
    // Gathered first and removed afterwards, as removing from the set while walking its list could
    // upset the walk. The list also keeps the older copies alive until the new one is in.
    std::vector<MoviePtr> older;
    for (auto& m : set.movies())
        if (m->name == movie->name) older.push_back(m);
    for (auto& m : older) set.remove(m.get());
    set.add(movie);
}

void Loader::ioError(const std::string& message) {
    auto keep = self<Loader>();
    loading_ = false;
    trace::line("loader: " + message);
    TextEvent e(events::IoError);
    e.text = message;
    dispatchEvent(e);
}

}  // namespace rt
