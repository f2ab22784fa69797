#pragma once
// Files the game downloaded into the persistent data folder, by a name relative to it
// ("/song-hard.json" or "song-hard.json"): downloaded charts, pictures and texts. A name that
// would lead outside the folder (absolute after its leading slashes, "..", a link out) is
// refused with a logged error, so a name from downloaded data never reaches another file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace starcue {

class DataFiles {
public:
    DataFiles() = delete;

    // Data folder + name; none (logged) when refused.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    // The whole text; "" (logged) when refused, missing or unreadable.
    static std::string ReadText(std::string_view name);
};

}  // namespace starcue
