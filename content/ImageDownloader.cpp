/*
 * Reads, writes and downloads files in the data folder, with DataFiles turning each name into a
 * path. Both download overloads start one coroutine that steps the web client's routine by hand:
 * waits are passed on to the engine, while an error or a response ends the download.
 * LoadImgFromURL uses a similar loop but decodes straight from memory and writes no file.
 */
#include "content/ImageDownloader.h"

#include "content/ContentWebClient.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/File.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/RequestResult.h"
#include "foundation/RoutineRunner.h"
#include "foundation/ServiceLocator.h"
#include "songs/DataFiles.h"

namespace starcue {

namespace {

// The bytes of a data file; none (logged by the file layer) when missing or unreadable.
std::optional<std::vector<std::uint8_t>> ReadData(std::string_view name) {
    // A refused name and an unreadable file both give no value, which differs from the empty
    // vector of an empty file; the callers test for both.
    auto path = DataFiles::PathOf(name);
    if (!path) return std::nullopt;
    return engine::File::ReadBytes(*path);
}

// Downloads into the data file `name`; `done` runs once the file is in place.
engine::Routine DownloadRoutine(std::string address, std::string name, std::string kind, bool replaceExisting,
                                std::function<void(bool)> done) {
    engine::Routine get = ContentWebClient::Get(address);
    while (get.MoveNext()) {
        if (const auto* error = get.Current().As<RequestErrorResult>()) {
            engine::Log::Error("download of " + name + " failed: " + error->Message);
            co_return;
        }
        const auto* response = get.Current().As<HttpResponseResult>();
        if (!response) {
            // Hands the client's wait to the engine; without this yield the loop would step the
            // request over and over within one frame.
            co_yield get.TakeCurrent();
            continue;
        }
        engine::Log::Info("Download 100%, save image to disc ...");
        const auto target = DataFiles::PathOf(name);
        if (!target) co_return;
        // Checked only once the response is here, so the request goes out even when the file
        // already exists.
        if (!replaceExisting && engine::File::Exists(*target)) {
            engine::Log::Info("File exists :: " + target->string());
            co_return;
        }
        // Decoding is only a test here: the texture is dropped and the bytes are saved as they
        // came.
        if (kind == "image" && !engine::Texture::FromImage(response->Bytes(), name)) {
            engine::Log::Error("downloaded " + name + " is not a picture; not kept");
            co_return;
        }
        if (kind != "image" && kind != "json") {
            engine::Log::Error("download of " + name + ": unknown kind \"" + kind + "\"; nothing kept");
            co_return;
        }
        // The kind was checked above, so the client is asked to accept any file. A failed save
        // ends the routine before the callback.
        if (!ContentWebClient::SaveChecked(response->Bytes(), target->string(), DownloadedFileKind::AnyFile)) co_return;
        if (done) done(true);
        engine::Log::Info("Downloaded finish" + target->string());
        co_return;
    }
}

}  // namespace

bool ImageDownloader::isFileExist(std::string_view name) { return DataFiles::Exists(name); }

std::string ImageDownloader::loadText(std::string_view name) { return DataFiles::ReadText(name); }

std::shared_ptr<engine::Sprite> ImageDownloader::loadSprite(std::string_view name) {
    const auto bytes = ReadData(name);
    // An empty file stops here, before the decoder could log an error about it.
    if (!bytes || bytes->empty()) return nullptr;
    auto texture = engine::Texture::FromImage(*bytes, std::string(name));
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(texture);
}

bool ImageDownloader::loadImage(engine::RawImage* view, std::string_view path) {
    const auto bytes = ReadData(path);
    // Every failure returns before the view is touched, so it keeps its previous texture.
    if (!view || !bytes || bytes->empty()) return false;
    auto texture = engine::Texture::FromImage(*bytes, std::string(path));
    if (!texture) return false;
    view->texture = texture;
    return true;
}

bool ImageDownloader::writeText(std::string_view name, std::string_view text) {
    const auto path = DataFiles::PathOf(name);
    // Save returns an empty string on failure; a refused name stops before the storage is used.
    return path && !ServiceLocator::Instance().GetFileStorage().Save(path->string(), text).empty();
}

engine::RoutineHandle ImageDownloader::download(std::string address, std::string name, std::string kind,
                                               std::function<void(bool)> callback) {
    engine::Log::Info("Downloading...");
    engine::Log::Info("URL :: " + address);
    // The strings are moved into the coroutine's parameters because it runs on after this call
    // returns.
    return RoutineRunner::Run(DownloadRoutine(std::move(address), std::move(name), std::move(kind), true, std::move(callback)));
}

engine::RoutineHandle ImageDownloader::download(std::string address, std::string name, std::string kind) {
    engine::Log::Info("Downloading...");
    return RoutineRunner::Run(DownloadRoutine(std::move(address), std::move(name), std::move(kind), false, nullptr));
}

void ImageDownloader::LoadImgFromURL(std::string address, std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    auto fetch = [](std::string url, std::function<void(std::shared_ptr<engine::Texture>)> done) -> engine::Routine {
        engine::Routine get = ContentWebClient::Get(url);
        while (get.MoveNext()) {
            if (const auto* error = get.Current().As<RequestErrorResult>()) {
                // There is no return after an error: the loop just runs until the client's routine
                // ends, without calling back.
                engine::Log::Error(error->Message);
            } else if (const auto* response = get.Current().As<HttpResponseResult>()) {
                if (auto texture = engine::Texture::FromImage(response->Bytes(), url); texture && done) done(texture);
            } else {
                co_yield get.TakeCurrent();
            }
        }
    };
    RoutineRunner::Run(fetch(std::move(address), std::move(callback)));
}

}  // namespace starcue
