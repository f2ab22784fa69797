#pragma once
// Writes a bundle (a zip of named entries) to a file, for the tools that make content and for
// tests. Entries are compressed and carry a fixed time stamp, so the same entries always give
// the same bytes. The file is written beside the target and renamed into place when complete.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;  // "stages/week1.json"
    std::string data;
};

class BundleWriter {
public:
    // False (logged) when the file cannot be written or a name is not a safe relative path.
    static bool Write(const std::filesystem::path& file, const std::vector<BundleEntry>& entries);
};

}  // namespace engine
