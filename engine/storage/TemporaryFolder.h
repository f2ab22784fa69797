#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of scope. For tests, which must never write to the real data folder.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starcue-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return folder / p; }

private:
    std::filesystem::path folder;
};

}  // namespace engine
