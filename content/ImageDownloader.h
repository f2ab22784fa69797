#pragma once
// Downloaded files in the persistent data folder, by a name relative to it: pictures (banner
// pictures and backgrounds), JSON files and texts. Downloads run on their own throw-away routine
// objects (RoutineRunner), so they do not depend on the object that asked; they report success
// only, once the checked file is in place: a failed download, an error status or a body that is
// not of its kind leaves the target as it was and never calls back. Names that would lead
// outside the data folder are refused (logged).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {
class RawImage;
class Sprite;
class Texture;
}  // namespace engine

namespace starcue {

class ImageDownloader {
public:
    ImageDownloader() = delete;

    // True when the file data folder + "/" + name exists.
    static bool isFileExist(std::string_view name);
    // The whole text of that file; "" (logged) on any error.
    static std::string loadText(std::string_view name);
    // The picture in that file as a sprite over the whole texture, pivot at its centre; none for
    // an empty file (no log) or an unreadable one (logged).
    static std::shared_ptr<engine::Sprite> loadSprite(std::string_view name);
    // Data folder + path ("/..."): decoded onto the picture view; false for an empty, unreadable
    // or undecodable file.
    static bool loadImage(engine::RawImage* view, std::string_view path);
    // Replaces the file with the text; false (logged) when it cannot be written.
    static bool writeText(std::string_view name, std::string_view text);

    // Kinds: "image" (kept only when it decodes as a picture) and "json" (the bytes as they came).
    // With a callback: the file is written and callback(true) follows. Returns the running
    // download.
    static engine::RoutineHandle download(std::string address, std::string name, std::string kind,
                                          std::function<void(bool)> callback);
    // Without: the file is written only when none is there yet.
    static engine::RoutineHandle download(std::string address, std::string name, std::string kind);
    // The picture at the address, handed to the callback once decoded; failures only log.
    static void LoadImgFromURL(std::string address, std::function<void(std::shared_ptr<engine::Texture>)> callback);
};

}  // namespace starcue
