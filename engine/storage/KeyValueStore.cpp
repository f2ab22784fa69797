/*
 * Keeps typed values in a map in memory and writes changed ones to a SQLite table on Save. Opening
 * loads the whole table, so getters look only at the map, while setters change an entry and put it
 * on the dirty list. Commit replays that list in one transaction, and Committed then clears the
 * marks and drops deleted keys. A damaged file is renamed and replaced by a new one; if no file
 * can be opened, db stays null and the store works from memory. No lock guards the map or the
 * dirty list.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// monostate marks a key deleted since the last Save (kept until then so Save deletes the row).
using Value = std::variant<std::monostate, int, float, std::string>;

// dirty is true exactly while the element is on Impl's dirty list, so an element is listed at most
// once.
struct Entry {
    Value value;
    bool dirty = false;
};

using Map = std::unordered_map<std::string, Entry, StringHash, std::equal_to<>>;

bool IsCorruption(int code) {
    // Extended codes carry the primary code in their low byte: 267 & 0xff is 11, which is
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Local time to the second, so two calls can return the same text; MoveAside adds a number when
// the name is taken.
std::string TimeSuffix() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }
    int Prepare(sqlite3* db, const char* sql) {
        // Frees a statement from an earlier Prepare, which would otherwise leak. sqlite3_finalize
        // accepts null, so the first use needs no check.
        Finalize();
        return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    sqlite3_stmt* get() const { return stmt; }

private:
    sqlite3_stmt* stmt = nullptr;
};

}  // namespace

struct KeyValueStore::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    Statement upsert, erase;
    Map values;
    std::vector<Map::value_type*> dirty;  // element pointers survive rehashing
    bool clearAll = false;
    bool warnedClosed = false;
    bool readOnly = false;  // opened, but writes cannot reach the file

    ~Impl() { Close(); }

    // Returns the entry for the caller to overwrite and lists it for the next Save. Three sets of
    // one key before a Save leave one list element and write one row, with the last value. A new
    // key holds monostate until the caller assigns.
    Entry& Touch(std::string_view key) {
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
        if (!it->second.dirty) {
            it->second.dirty = true;
            dirty.push_back(&*it);
        }
        return it->second;
    }

    // A deleted key that is not yet committed still gives a non-null pointer, to a monostate.
    // Callers therefore have to look at the type as well as the pointer.
    const Value* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second.value;
    }

    // The statements go first because sqlite3_close_v2 keeps a connection alive while it still has
    // unfinalized ones. The null db afterwards is how Save knows that no file is open.
    void Close() {
        upsert.Finalize();
        erase.Finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Opens the file and reads every value into memory. Returns the SQLite code of the first
    // failure; `corrupt` tells a damaged file from one that cannot be reached.
    int TryOpen(std::string& why, bool& corrupt) {
        corrupt = false;
        std::error_code ec;
        // A failure here is not reported separately: the open below then fails and supplies the
        // reason.
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand out a handle even when opening fails, so this path closes it too. The
        // message belongs to the connection and must be copied before Close.
        auto fail = [&](int code) {
            why = Error();
            corrupt = IsCorruption(code);
            Close();
            return code;
        };
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_extended_result_codes(db, 1);
        // Waits up to 2000 milliseconds for another connection's lock before a call gives up with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);
        // WAL keeps the last committed state readable whatever moment the process dies at;
        // FULL makes a completed Save survive a power cut as well.
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
        if ((rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);

        std::string check;
        // quick_check returns the single row "ok", or one row per problem; the callback joins
        // these with "; ". Damage found this way is a normal result, not a failed call.
        rc = sqlite3_exec(
            db, "PRAGMA quick_check;",
            [](void* out, int, char** row, char**) {
                auto& text = *static_cast<std::string*>(out);
                if (!text.empty()) text += "; ";
                text += row[0] ? row[0] : "";
                return 0;
            },
            &check, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        if (check != "ok") {
            // fail() would not do here: the query itself succeeded, so the connection has no error
            // message to report.
            Close();
            why = "integrity check: " + check.substr(0, 200);
            corrupt = true;
            return SQLITE_CORRUPT;
        }

        if ((rc = Load()) != SQLITE_OK) return fail(rc);

        // Preparing needs an existing table, so this comes after the setup script. Both statements
        // are reused for each row until Close.
        if ((rc = upsert.Prepare(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2);")) != SQLITE_OK ||
            (rc = erase.Prepare(db, "DELETE FROM prefs WHERE key = ?1;")) != SQLITE_OK) {
            return fail(rc);
        }
        return SQLITE_OK;
    }

    int Load() {
        Statement select;
        int rc = select.Prepare(db, "SELECT key, value FROM prefs;");
        if (rc != SQLITE_OK) return rc;
        // An attempt that broke off midway may have left entries here; the retry on a fresh file
        // must not inherit them.
        values.clear();
        int skipped = 0;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            // The text is fetched before its length because the fetch may convert the value and
            // change the byte count. Passing the length keeps NUL bytes inside a key.
            std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
            Value value;
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER: {
                    auto v = sqlite3_column_int64(select.get(), 1);
                    // Integers beyond the int range are held at its ends: 5000000000 is read as
                    // 2147483647.
                    value = static_cast<int>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                    break;
                }
                // The value column has no declared type, so SQLite keeps 2.0 as a float and the
                // difference between int and float survives a restart. Widening a float to double
                // and back gives the same number.
                case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(select.get(), 1)); break;
                case SQLITE_TEXT: {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                    value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)));
                    break;
                }
                // NULLs and blobs end up here. continue moves on to the next row, so the key
                // counts as absent in memory while its row stays in the table.
                default: ++skipped; continue;
            }
            values.emplace(std::move(key), Entry{std::move(value), false});
        }
        // The loop also ends on an error, and only SQLITE_DONE means that all rows were read.
        if (rc != SQLITE_DONE) return rc;
        if (skipped) Log::Warning("key-value store " + file.string() + ": skipped " + std::to_string(skipped) + " values of unknown type");
        return SQLITE_OK;
    }

    // Renames the damaged file (and its log) so nothing in it is lost, then starts afresh.
    bool MoveAside(const std::string& damage) {
        fs::path aside = file;
        aside += ".corrupt-" + TimeSuffix();
        std::error_code ec;
        // Looks for a free name so that an earlier rescued file is not overwritten; the second one
        // within the same second ends in "-2".
        for (int n = 2; fs::exists(aside, ec); ++n) {
            aside = file;
            aside += ".corrupt-" + TimeSuffix() + "-" + std::to_string(n);
        }
        fs::rename(file, aside, ec);
        if (ec) {
            Log::Error("key-value store " + file.string() + " is damaged (" + damage + ") and cannot be moved aside: " + ec.message());
            return false;
        }
        // SQLite finds the log by the database's name, so it is renamed to match the moved file
        // and does not stay beside the new one. The -shm file is only an index that SQLite
        // rebuilds.
        fs::path wal = file, asideWal = aside, shm = file;
        wal += "-wal";
        asideWal += "-wal";
        shm += "-shm";
        if (fs::exists(wal, ec)) fs::rename(wal, asideWal, ec);
        fs::remove(shm, ec);
        Log::Error("key-value store " + file.string() + " is damaged (" + damage + "); moved it to " + aside.string() +
                   " and started a new one");
        return true;
    }

    // A file the process may read but not write (its permissions, a read-only folder or disk)
    // opens all the same; a write lock tried at once tells, before anything is lost at Save.
    void CheckWritable() {
        std::string why;
        if (sqlite3_db_readonly(db, "main") == 1) {
            why = "the file is read-only";
        } else if (int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs_write_probe (x); DROP TABLE prefs_write_probe;",
                                         nullptr, nullptr, nullptr);
                   rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
            why = Error();  // busy is another process writing: the file itself can be written
        }
        // Undoes the probe table. If BEGIN did not succeed there is nothing to undo and the error
        // is ignored. It has to follow the reading of Error(), which it could replace.
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        if (why.empty()) return;
        // This only silences repeated messages: Save still tries to commit and clears the flag
        // once that works.
        readOnly = true;
        Log::Error("key-value store " + file.string() + " cannot be written (" + why +
                   "): its values are read, but changes are kept in memory only and lost at exit");
    }

    void Open() {
        std::string why;
        bool corrupt = false;
        // The retry runs only after damage and a successful move, so an unreachable file is never
        // renamed. TryOpen closes the connection on each failure, which leaves db null for the
        // message below.
        if (TryOpen(why, corrupt) == SQLITE_OK || (corrupt && MoveAside(why) && TryOpen(why, corrupt) == SQLITE_OK)) {
            CheckWritable();
            return;
        }
        // Not damaged, just unreachable (a folder in the way, no permission, locked): leave the
        // file alone and keep values in memory only.
        Log::Error("cannot open key-value store " + file.string() + ": " + why + "; values are kept in memory only");
    }

    int Commit(std::string& why) {
        // IMMEDIATE takes the write lock at the start, so a competing writer is met here, before
        // any row has been changed.
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = Error();
            return rc;
        }
        // Has to run before the rows are written: after DeleteAll and SetInt("a", 1) the table is
        // emptied and then receives "a".
        if (clearAll) rc = sqlite3_exec(db, "DELETE FROM prefs;", nullptr, nullptr, nullptr);
        for (size_t i = 0; rc == SQLITE_OK && i < dirty.size(); ++i) {
            const auto& [key, entry] = *dirty[i];
            // erase has only the key parameter; for a monostate none of the branches below binds a
            // second one.
            sqlite3_stmt* stmt = std::holds_alternative<std::monostate>(entry.value) ? erase.get() : upsert.get();
            sqlite3_reset(stmt);
            // SQLITE_STATIC means that SQLite does not copy the text, so the map element must stay
            // unchanged until the step is done. Nothing alters the map during Commit.
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (auto* i32 = std::get_if<int>(&entry.value)) sqlite3_bind_int64(stmt, 2, *i32);
            else if (auto* f = std::get_if<float>(&entry.value)) sqlite3_bind_double(stmt, 2, *f);
            else if (auto* s = std::get_if<std::string>(&entry.value)) sqlite3_bind_text(stmt, 2, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
            rc = sqlite3_step(stmt);
            // A finished statement reports SQLITE_DONE; turning it into SQLITE_OK keeps the loop
            // going and lets the commit run.
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            sqlite3_reset(stmt);
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = Error();  // before the rollback replaces it
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        return rc;
    }

    // Call only after a successful commit. The pointers in dirty are used and dropped before
    // erase_if, which frees the deleted elements they may point to.
    void Committed() {
        for (auto* element : dirty) element->second.dirty = false;
        dirty.clear();
        clearAll = false;
        std::erase_if(values, [](const auto& kv) { return std::holds_alternative<std::monostate>(kv.second.value); });
    }

    void Save() {
        // A DeleteAll leaves the dirty list empty, so clearAll has to be tested as well.
        if (dirty.empty() && !clearAll) return;
        if (!db) {
            if (!warnedClosed) Log::Error("cannot save key-value store " + file.string() + ": it is not open; values stay in memory");
            warnedClosed = true;
            return;
        }
        // On failure the values stay in memory and dirty, so the next Save tries again.
        std::string why;
        if (Commit(why) == SQLITE_OK) {
            readOnly = false;  // the file became writable again
            return Committed();
        }
        if (readOnly) return;  // said so when it was opened
        Log::Error("cannot save key-value store " + file.string() + ": " + why + "; unsaved values stay in memory");
    }
};

KeyValueStore::KeyValueStore(fs::path file) : impl(std::make_unique<Impl>()) {
    impl->file = std::move(file);
    impl->Open();
}

// Save runs while the connection is still open; destroying impl afterwards closes it. Changes that
// cannot be committed here are lost with the map.
KeyValueStore::~KeyValueStore() { impl->Save(); }

// A missing key, another type and a deleted key all end in the default, as get_if gives null for a
// monostate too. An int is not converted for GetFloat, nor a float for GetInt.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = impl->Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = impl->Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = impl->Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) { impl->Touch(key).value = value; }
void KeyValueStore::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as no value at all: the key would vanish at the next start.
    if (std::isnan(value)) {
        Log::Error("key-value store: refused to store NaN under \"" + std::string(key) + "\"; the old value stays");
        return;
    }
    impl->Touch(key).value = value;
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) { impl->Touch(key).value = std::string(value); }

// A deleted key stays in the map until the next successful commit, so finding it is not enough.
bool KeyValueStore::HasKey(std::string_view key) const {
    const Value* v = impl->Find(key);
    return v && !std::holds_alternative<std::monostate>(*v);
}

// The lookup avoids creating an entry, and later a pointless DELETE, for a key that was never
// there.
void KeyValueStore::DeleteKey(std::string_view key) {
    if (impl->Find(key)) impl->Touch(key).value = std::monostate{};
}

// Both containers must be emptied together, since dirty points into values. The rows remain in the
// file until Save sees clearAll.
void KeyValueStore::DeleteAll() {
    impl->values.clear();
    impl->dirty.clear();
    impl->clearAll = true;
}

void KeyValueStore::Save() { impl->Save(); }

const fs::path& KeyValueStore::file() const { return impl->file; }

// --- the process-wide store ----------------------------------------------------------------------

namespace {
struct DefaultStore {
    std::unique_ptr<KeyValueStore> store;
    fs::path file;  // empty: "prefs.db" in the data folder
};
DefaultStore& TheDefault() {
    // The log comes up first so that it outlives this store, which commits (and may log) while
    // the program exits.
    static DefaultStore d = [] {
        Log::RemoveSink(-1);
        return DefaultStore{};
    }();
    return d;
}
}  // namespace

KeyValueStore& KeyValueStore::Default() {
    auto& d = TheDefault();
    // Opens the store on the first call and again after ResetDefault. The data folder is asked for
    // only when no file was set.
    if (!d.store) d.store = std::make_unique<KeyValueStore>(d.file.empty() ? DataFolder::Path() / "prefs.db" : d.file);
    return *d.store;
}

// Destroying the old store commits its changes to the old file, and references obtained from
// Default() before this call dangle. The new file is opened by the next Default(); an empty path
// selects "prefs.db" again.
void KeyValueStore::ResetDefault(fs::path file) {
    auto& d = TheDefault();
    d.store.reset();
    d.file = std::move(file);
}

}  // namespace engine
