#pragma once
// Ids that come from catalogues and stages (song id, file id, chart name) end up in file paths.
// Only plain ids are let through, and every path built from one is checked to stay inside its
// folder, so a crafted catalogue can never point the game at another file.
#include <filesystem>
#include <string_view>

namespace starcue {

class ContentId {
public:
    ContentId() = delete;

    // Not empty; only letters, digits, "_", "-" and "."; no "..".
    static bool IsValid(std::string_view id);

    // An absolute http or https address with a host; the only kind fetched or opened when it
    // comes from data or remote values.
    static bool IsWebAddress(std::string_view address);
    // The addresses content is downloaded from: https with a host, or plain http only when the
    // host is the loopback (127.x.x.x, ::1, localhost), for tests and local trials. `why` says
    // what is wrong with a refused one.
    static bool IsDownloadAddress(std::string_view address, std::string* why = nullptr);

    // True when `path` lies strictly inside `folder` once both are resolved (symbolic links
    // followed for the parts that exist), so neither ".." nor a link can lead out.
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);
};

}  // namespace starcue
