#pragma once
// Path and file operations without state. GetInstallTimePackPath is the one the game uses: the
// address of a week's install-time asset pack inside the installed application. The tree and
// file operations report a missing source through the engine log only; any other file-system
// error reaches the caller as std::filesystem::filesystem_error.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

class FileSystemUtil {
public:
    FileSystemUtil() = delete;

    // "jar:file://" + the installed application's data path + "!/assets/" + name, joined as
    // they are; nothing is checked or created (callers pass plain week ids only).
    static std::string GetInstallTimePackPath(std::string_view name);
    // The installed application's data path: the packaged resources' folder.
    static std::string ApplicationDataPath();

    // Every file of the tree whose full path contains none of `exclusions` (case-sensitive)
    // moves (copies) to the same place under `destination`; folders are created as needed.
    static void MoveDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              const std::vector<std::string>& exclusions = {});
    // Returns the source paths copied.
    static std::vector<std::filesystem::path> CopyDirectory(const std::filesystem::path& source,
                                                            const std::filesystem::path& destination,
                                                            const std::vector<std::string>& exclusions = {});
    static void CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination);
    static void MoveFile(const std::filesystem::path& source, const std::filesystem::path& destination);
    // The first path naming an existing file; "" when none does.
    static std::string FirstExistingFile(const std::vector<std::string>& paths);

    // Asks the address with a HEAD request and calls back on a later frame: true when any answer
    // came, false when none did (or the address is not a download address).
    static void IsRemoteFileExist(const std::string& url, std::function<void(bool)> callback);
};

}  // namespace starcue
