#include "platform/storage/storage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/runtime.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "escape-quarvel";
constexpr const char* kTempInfix = ".tmp.";
constexpr const char* kBadSuffix = ".bad";
// Enough for any run of crashes; past it a write fails rather than lose a copy.
constexpr int kMaxBadCopies = 1000;
// Room for the endings of temporary and kept-aside files within NAME_MAX.
constexpr size_t kMaxNameBytes = 200;
// A temporary file this much older than the storage's opening was left by a write that never
// finished (the game was killed); a younger one may be another run's write in flight.
constexpr std::time_t kStaleTempSeconds = 60;

std::string errnoText() {
    return std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now and reports the result, which a write must check.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads at most `limit` bytes; a file found longer reports `tooLong`.
bool readAll(int fd, size_t limit, std::vector<uint8_t>& out, bool& tooLong) {
    tooLong = false;
    uint8_t buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (out.size() + static_cast<size_t>(n) > limit) {
            tooLong = true;
            return true;
        }
        out.insert(out.end(), buf, buf + n);
    }
}

// A full copy, flushed, that refuses to replace an existing file (EEXIST).
bool copySynced(const fs::path& from, const fs::path& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.ok()) return false;
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.ok()) return false;
    uint8_t buf[16384];
    for (;;) {
        ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(out.get(), buf, static_cast<size_t>(n)))) {
            int saved = errno;
            ::unlink(to.c_str());
            errno = saved;
            return false;
        }
        if (n == 0) break;
    }
    return ::fsync(out.get()) == 0 && out.close();
}

// "<name>.tmp.XXXXXX", as mkstemp makes them in replaceFile.
bool isTempName(const std::string& file) {
    size_t at = file.rfind(kTempInfix);
    return at != std::string::npos && at > 0 && file.size() - at == std::strlen(kTempInfix) + 6;
}

// Moves what stands at `from` (a folder, a link) to `to`, never over an existing entry.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat st;  // a file system without the flag: check first
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string badCopyName(const std::string& name, int index) {
    std::string s = name + kBadSuffix;
    if (index > 0) s += "." + std::to_string(index);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Where the files live

fs::path storageDir(const std::string& dataDirOption, const char* xdgDataHome, const char* home) {
    if (!dataDirOption.empty()) return fs::path(dataDirOption);
    // The XDG rules ignore a relative data home.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kAppFolder;
    if (home && *home) return fs::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

fs::path storageDir(const std::string& dataDirOption) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    return storageDir(dataDirOption, std::getenv("XDG_DATA_HOME"), home);
}

// ---------------------------------------------------------------------------
// Storage

Storage::Storage(fs::path dir, amf3::Limits limits) : dir_(std::move(dir)), limits_(limits) {
    removeStaleTemps();
}

// Each killed write leaves its temporary file behind; without this they pile up for ever.
void Storage::removeStaleTemps() {
    if (dir_.empty()) return;
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        std::string file = e->d_name;
        if (!isTempName(file)) continue;
        struct stat st;
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < kStaleTempSeconds) continue;
        ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

Storage::~Storage() = default;

std::string Storage::checkName(const std::string& name) {
    if (name.empty()) return "empty file name";
    if (name.size() > kMaxNameBytes) return "file name longer than " + std::to_string(kMaxNameBytes) + " bytes";
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return "file name \"" + name + "\" holds a path separator";
    if (name.find("..") != std::string::npos) return "file name \"" + name + "\" holds \"..\"";
    if (name.front() == '.') return "file name \"" + name + "\" starts with a dot";
    if (name.find(kTempInfix) != std::string::npos || name.find(kBadSuffix) != std::string::npos)
        return "file name \"" + name + "\" has an ending the storage keeps for itself";
    return {};
}

bool Storage::fail(std::string message) {
    lastError_ = std::move(message);
    return false;
}

Storage::ReadResult Storage::read(const std::string& name) {
    ReadResult r;
    r.data = amf3::makeObject();
    auto corrupt = [&](std::string why) {
        trusted_.erase(name);
        r.state = ReadResult::Corrupt;
        r.error = pathOf(name).string() + ": " + why;
        return r;
    };
    if (std::string why = checkName(name); !why.empty()) {
        r.state = ReadResult::BadName;
        r.error = why;
        return r;
    }
    if (dir_.empty()) {
        r.error = "no storage folder";
        return r;
    }
    Fd fd(::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            struct stat link;
            if (errno == ENOENT && ::lstat(pathOf(name).c_str(), &link) == 0 && S_ISLNK(link.st_mode))
                return corrupt("a link to nothing");
            r.error = pathOf(name).string() + ": no such file";
            return r;
        }
        return corrupt("cannot open: " + errnoText());
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return corrupt("cannot stat: " + errnoText());
    if (!S_ISREG(st.st_mode)) return corrupt("not a regular file");
    if (static_cast<uint64_t>(st.st_size) > limits_.maxInputBytes)
        return corrupt("file of " + std::to_string(st.st_size) + " bytes is over the limit");
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    bool tooLong = false;
    if (!readAll(fd.get(), limits_.maxInputBytes, bytes, tooLong)) return corrupt("cannot read: " + errnoText());
    if (tooLong) return corrupt("file is over the size limit");
    amf3::DecodeResult decoded = amf3::decode(bytes, limits_);
    if (!decoded) return corrupt("does not decode: " + decoded.error);
    amf3::ObjectPtr object = decoded.value->asObject();
    if (!object) return corrupt(std::string("holds a value of type ") + decoded.value->typeName() + ", not an object");
    trusted_.insert(name);
    r.data = std::move(object);
    r.state = ReadResult::Ok;
    return r;
}

bool Storage::write(const std::string& name, const amf3::ObjectPtr& data) {
    bool written = false;
    try {
        written = writeChecked(name, data);
    } catch (const std::exception& e) {
        written = fail(name + ": write failed: " + e.what());
    } catch (...) {
        written = fail(name + ": write failed");
    }
    if (written) {
        failing_.erase(name);
        return true;
    }
    bool first = failing_.empty();
    failing_.insert(name);
    if (first && troubleListener_) troubleListener_(name, lastError_);
    return false;
}

bool Storage::writeChecked(const std::string& name, const amf3::ObjectPtr& data) {
    if (std::string why = checkName(name); !why.empty()) return fail(why);
    if (!data) return fail(name + ": no object to write");
    std::vector<uint8_t> bytes = amf3::encode(amf3::Value(data));
    // What cannot be read back (a cycle, nesting past the limit) must not
    // replace a good file.
    if (amf3::DecodeResult check = amf3::decode(bytes, limits_); !check)
        return fail(name + ": the object would not read back: " + check.error);
    if (!ensureDir() || !keepAsideIfCorrupt(name)) return false;
    return replaceFile(name, bytes);
}

bool Storage::remove(const std::string& name) {
    try {
        return removeChecked(name);
    } catch (const std::exception& e) {
        return fail(name + ": remove failed: " + e.what());
    } catch (...) {
        return fail(name + ": remove failed");
    }
}

bool Storage::removeChecked(const std::string& name) {
    if (std::string why = checkName(name); !why.empty()) return fail(why);
    if (dir_.empty()) return true;
    if (!keepAsideIfCorrupt(name)) return false;
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        return fail(pathOf(name).string() + ": cannot delete: " + errnoText());
    syncDir();
    return true;
}

bool Storage::ensureDir() {
    if (dir_.empty()) return fail("no storage folder (no home directory and no data folder given)");
    std::error_code ec;
    bool created = fs::create_directories(dir_, ec);
    if (ec) return fail(dir_.string() + ": cannot create the folder: " + ec.message());
    if (created) fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (!fs::is_directory(dir_, ec)) return fail(dir_.string() + ": not a folder");
    return true;
}

bool Storage::keepAsideIfCorrupt(const std::string& name) {
    if (trusted_.count(name)) return true;
    ReadResult current = read(name);
    if (current.state != ReadResult::Corrupt) return true;
    if (keepAside(name)) return true;
    // The callers keep their values in memory and try again at the next save; say why once.
    if (unkeptReported_.insert(name).second) trace::line("storage: " + lastError_);
    return false;
}

// A hard link keeps the old bytes without copying and fails on an existing
// name; a folder without links gets a flushed copy instead. What is not a
// regular file (a folder, a link to nothing) cannot be linked or copied, and
// is moved aside whole, so the save can take its place.
bool Storage::keepAside(const std::string& name) {
    const fs::path from = pathOf(name);
    struct stat st;
    const bool plainFile = ::lstat(from.c_str(), &st) != 0 || S_ISREG(st.st_mode);
    for (int i = 0; i < kMaxBadCopies; ++i) {
        const fs::path to = pathOf(badCopyName(name, i));
        if (!plainFile) {
            if (renameNoReplace(from, to)) return true;
            if (errno == EEXIST || errno == ENOTEMPTY) continue;
            if (errno == ENOENT) return true;
            return fail(to.string() + ": cannot move the unusable save aside: " + errnoText());
        }
        if (::link(from.c_str(), to.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return true;  // gone meanwhile: nothing to keep
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS)
            return fail(to.string() + ": cannot keep the unreadable file aside: " + errnoText());
        if (copySynced(from, to)) return true;
        if (errno == EEXIST) continue;
        return fail(to.string() + ": cannot copy the unreadable file aside: " + errnoText());
    }
    return fail(from.string() + ": unreadable file not replaced: " + std::to_string(kMaxBadCopies) +
                " copies already kept aside");
}

bool Storage::replaceFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path target = pathOf(name);
    std::string temp = pathOf(name + kTempInfix + "XXXXXX").string();
    Fd fd(::mkstemp(temp.data()));  // a fresh file, readable by the user only
    if (!fd.ok()) return fail(dir_.string() + ": cannot create a temporary file: " + errnoText());
    auto abandon = [&](const char* step) {
        std::string why = errnoText();
        ::unlink(temp.c_str());
        return fail(target.string() + ": " + step + ": " + why);
    };
    if (!writeAll(fd.get(), bytes.data(), bytes.size())) return abandon("cannot write");
    if (::fsync(fd.get()) != 0) return abandon("cannot flush");
    if (!fd.close()) return abandon("cannot close");
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("cannot replace the file");
    syncDir();
    trusted_.insert(name);
    return true;
}

// Makes the rename itself durable. The new content is in place either way,
// so a folder that cannot be flushed does not fail the write.
void Storage::syncDir() {
    Fd dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok()) ::fsync(dir.get());
}

// ---------------------------------------------------------------------------
// SharedObject

std::shared_ptr<SharedObject> SharedObject::getLocal(Storage& storage, const std::string& name) {
    if (!Storage::checkName(name).empty()) return nullptr;
    if (auto existing = storage.shared_[name].lock()) return existing;
    Storage::ReadResult loaded = storage.read(name);
    std::shared_ptr<SharedObject> made(new SharedObject(storage, name, std::move(loaded)));
    storage.shared_[name] = made;
    return made;
}

SharedObject::SharedObject(Storage& storage, std::string name, Storage::ReadResult loaded)
    : storage_(storage), name_(std::move(name)), data_(std::move(loaded.data)), loadState_(loaded.state),
      loadError_(std::move(loaded.error)) {}

void SharedObject::setData(amf3::ObjectPtr data) {
    data_ = data ? std::move(data) : amf3::makeObject();
}

bool SharedObject::flush() {
    return storage_.write(name_, data_);
}

bool SharedObject::clear() {
    data_ = amf3::makeObject();
    return storage_.remove(name_);
}

}  // namespace rt
