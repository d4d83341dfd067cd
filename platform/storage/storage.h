// Private per-user storage: the game's progress files, each holding one AMF 3
// object, read and written whole.
//
// A write never leaves a broken file: the bytes go to a temporary file in the
// same folder, are flushed to disk and renamed over the old file, so a crash
// leaves either the old or the new content. A file that does not decode is
// never overwritten silently: before the first write or removal replaces it,
// it is kept aside as "<name>.bad" (or "<name>.bad.1", ".bad.2", ... when
// earlier copies exist; every copy is kept).
//
// Used from the game's single event thread; nothing here throws.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/storage/amf3.h"

namespace rt {

class SharedObject;

// The storage folder: the host's --data-dir option when not empty, else
// $XDG_DATA_HOME/escape-quarvel (when that is an absolute path), else
// ~/.local/share/escape-quarvel. Empty when no home can be found.
std::filesystem::path storageDir(const std::string& dataDirOption);
// The same from explicit values (null: unset), so the choice can be tested.
std::filesystem::path storageDir(const std::string& dataDirOption, const char* xdgDataHome, const char* home);

class Storage {
public:
    // The folder is created (private to the user) by the first write. Temporary files of
    // writes that never finished (the game was killed) are removed here.
    explicit Storage(std::filesystem::path dir, amf3::Limits limits = {});
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    struct ReadResult {
        enum State {
            Missing,  // no such file: a first start
            Ok,
            Corrupt,  // there is a file, but it cannot be read or does not hold one object
            BadName,  // the name is refused (see checkName)
        };
        amf3::ObjectPtr data;  // the file's object; an empty object unless Ok
        State state = Missing;
        std::string error;  // why, unless Ok
    };
    ReadResult read(const std::string& name);
    // Replaces the file with the whole object. False (with lastError) when the
    // name is refused, the object would not read back, or the disk refuses;
    // the old file then stays as it was.
    bool write(const std::string& name, const amf3::ObjectPtr& data);
    // Told of a failed write when no other file's last write failed: the first failure
    // since saving last worked, whichever file it is, so a full disk that fails every
    // save is told once. A file's trouble ends when a write of it succeeds. One listener
    // (empty: none), called with the file's name and lastError.
    using WriteTrouble = std::function<void(const std::string& name, const std::string& error)>;
    void onWriteTrouble(WriteTrouble listener) { troubleListener_ = std::move(listener); }
    // The files whose last write failed.
    const std::set<std::string>& failingWrites() const { return failing_; }
    // Deletes the file (keeping a corrupt one aside first). True when it is gone.
    bool remove(const std::string& name);
    const std::string& lastError() const { return lastError_; }

    // Empty when the name may be used, else why not: a plain file name of the
    // folder, without path separators, "..", a leading dot, or the endings
    // the storage uses for its own files.
    static std::string checkName(const std::string& name);
    std::filesystem::path pathOf(const std::string& name) const { return dir_ / name; }

private:
    friend class SharedObject;

    std::filesystem::path dir_;
    amf3::Limits limits_;
    std::string lastError_;
    // Files whose content this storage read whole or wrote itself, so a write
    // need not check them for corruption again.
    std::unordered_set<std::string> trusted_;
    std::unordered_map<std::string, std::weak_ptr<SharedObject>> shared_;
    // Names whose unusable file could not be moved aside, already told on the trace.
    std::unordered_set<std::string> unkeptReported_;
    std::set<std::string> failing_;
    WriteTrouble troubleListener_;

    void removeStaleTemps();
    bool fail(std::string message);
    bool writeChecked(const std::string& name, const amf3::ObjectPtr& data);
    bool removeChecked(const std::string& name);
    bool ensureDir();
    bool keepAsideIfCorrupt(const std::string& name);
    bool keepAside(const std::string& name);
    bool replaceFile(const std::string& name, const std::vector<uint8_t>& bytes);
    void syncDir();
};

// A named object kept in the storage, in the manner of the original platform's
// local shared object: read once when first asked for, then written whole by
// flush(). The storage must outlive it.
class SharedObject {
public:
    // The one object of this name in this storage (read from its file the
    // first time); null for a name the storage refuses.
    static std::shared_ptr<SharedObject> getLocal(Storage& storage, const std::string& name);

    const std::string& name() const { return name_; }
    const amf3::ObjectPtr& data() const { return data_; }
    // Replaces the whole object (null: an empty object).
    void setData(amf3::ObjectPtr data);
    // How reading the file went when the object was made.
    Storage::ReadResult::State loadState() const { return loadState_; }
    const std::string& loadError() const { return loadError_; }

    // Writes the whole object; false when the write failed.
    bool flush();
    // Empties the object and deletes its file; false when the file stays.
    bool clear();

private:
    SharedObject(Storage& storage, std::string name, Storage::ReadResult loaded);

    Storage& storage_;
    std::string name_;
    amf3::ObjectPtr data_;
    Storage::ReadResult::State loadState_;
    std::string loadError_;
};

}  // namespace rt
