#pragma once
// Whole-file reads and writes. Writes replace the file atomically: the data goes to a temporary
// file in the same folder, is flushed to disk, and is renamed over the old file, so a failed or
// interrupted write leaves either the old file or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    static bool Exists(const std::filesystem::path& file);  // a regular file

    // None (logged) when the file is missing or unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

    // Creates missing parent folders. False (logged, old file untouched) on failure.
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
    static bool WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::filesystem::path& file);

    // Removes, under `folder` and its subfolders, the temporary files of writes whose process
    // died before it could rename them (".name.tmp-<pid>-<n>"); files of a live process are
    // kept, as its write may still be under way. Returns how many were removed.
    static int SweepAbandonedWrites(const std::filesystem::path& folder);

    // A relative path that stays inside whatever folder it is joined to: not empty, not
    // absolute, no ".." part, no NUL. `why` says what is wrong.
    static bool IsSafeRelativePath(std::string_view path, std::string* why = nullptr);
};

}  // namespace engine
