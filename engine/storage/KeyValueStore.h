#pragma once
// The platform key-value store: typed values under flat text keys, on SQLite in the data folder.
// A write of one type replaces any value of another type under the key; reading a key with the
// wrong type gives the default. Writes are held in memory until Save() (flush) commits them in
// one transaction, so a killed process keeps every committed value and the file stays sound.
// A corrupt file is moved aside (logged) and a fresh store is started. A file that can be read
// but not written is reported when it is opened; changes then live in memory only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();  // commits pending writes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The process-wide store in the data folder ("prefs.db"); opened on first use.
    static KeyValueStore& Default();
    // Points Default() at another file (tests, --data-dir); commits and closes the old one.
    static void ResetDefault(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // NaN is refused (logged): the old value stays
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Save();  // flush: commit everything written so far

    const std::filesystem::path& file() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
