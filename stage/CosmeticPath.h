#pragma once
// Ids of cosmetic items come from collections, downloads and stored choices, and become resource
// paths and file names. Only a plain id (ContentId::IsValid) is let through, in a folder whose
// every part is a plain id too, so a crafted record or a tampered save can never point a load at
// another folder.
#include <optional>
#include <string>
#include <string_view>

namespace starcue {

class CosmeticPath {
public:
    CosmeticPath() = delete;

    // `folder` + "/" + `id` (`folder` may end with "/"); none, with the error logged naming
    // `what`, when the id or a part of the folder is not a plain id.
    static std::optional<std::string> Of(std::string_view folder, std::string_view id, std::string_view what);
    // `prefix` + `id` + `suffix` in `folder`, for names built around an id ("maps/" + id +
    // "Dialogue"); the same checks on the id and the folder.
    static std::optional<std::string> Around(std::string_view folder, std::string_view prefix, std::string_view id,
                                             std::string_view suffix, std::string_view what);
    // Whether every "/"-separated part of `folder` is a plain id (an empty folder is not).
    static bool IsPlainFolder(std::string_view folder);
};

}  // namespace starcue
