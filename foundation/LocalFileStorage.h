#pragma once
// Files the game keeps for itself (downloaded images, bundles, cached banner pictures), by full
// path, as a rule inside the persistent data folder. Saves replace a file atomically (temporary
// file, flush, rename), so a failed or interrupted save leaves the old file whole; failure is
// logged and reported by an empty result, never thrown.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

class IFileStorage {
public:
    virtual ~IFileStorage() = default;

    virtual bool Exists(std::string_view path) const = 0;        // a regular file
    virtual void Delete(std::string_view path) = 0;              // nothing when missing
    virtual void DeleteDirectory(std::string_view path) = 0;     // with everything in it; nothing when missing
    // The whole file; "" / no bytes (logged) when missing or unreadable: test Exists first.
    virtual std::string Load(std::string_view path) const = 0;
    virtual std::vector<std::uint8_t> LoadBytes(std::string_view path) const = 0;
    // Creates missing folders; the path on success, "" on failure.
    virtual std::string Save(std::string_view path, std::string_view text) = 0;
    virtual std::string SaveBytes(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
    std::string Save(std::string_view path, std::span<const std::uint8_t> bytes) { return SaveBytes(path, bytes); }
};

class LocalFileStorage final : public IFileStorage {
public:
    using IFileStorage::Save;

    bool Exists(std::string_view path) const override;
    void Delete(std::string_view path) override;
    void DeleteDirectory(std::string_view path) override;
    std::string Load(std::string_view path) const override;
    std::vector<std::uint8_t> LoadBytes(std::string_view path) const override;
    std::string Save(std::string_view path, std::string_view text) override;
    std::string SaveBytes(std::string_view path, std::span<const std::uint8_t> bytes) override;
};

}  // namespace starcue
