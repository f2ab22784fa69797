#pragma once
// Only what the chart data needs so far; its own issue fills it in.
// Downloaded files in the persistent data folder, by name.
#include <string>
#include <string_view>

namespace starcue {

class ImageDownloader {
public:
    // True when the file data folder + "/" + name exists. A name that would lead outside the
    // data folder is refused (logged) and answered with false.
    static bool isFileExist(std::string_view name);
    // The whole text of that file; "" (logged) on any error.
    static std::string loadText(std::string_view name);
};

}  // namespace starcue
