/*
 * Copying and moving a tree share one recursive walk, which picks the files and works out their
 * destinations while a callback does the actual copy or rename. The single-file operations check
 * the source themselves, and the remote probe runs as a coroutine. Nothing is kept between calls.
 */
#include "content/FileSystemUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Resources.h"
#include "foundation/RoutineRunner.h"
#include "songs/ContentId.h"

namespace starcue {

namespace fs = std::filesystem;

namespace {

// Matches plain substrings anywhere in the full path, so "meta" excludes both a/b.meta and
// a/meta/x, and a match in the path of the source folder itself excludes the whole tree.
bool Excluded(const fs::path& file, const std::vector<std::string>& exclusions) {
    const std::string full = file.string();
    return std::any_of(exclusions.begin(), exclusions.end(),
                       [&](const std::string& part) { return full.find(part) != std::string::npos; });
}

// Walks the tree, handing each file that is not excluded to `take` with its destination.
bool Walk(const fs::path& source, const fs::path& destination, const std::vector<std::string>& exclusions,
          const std::function<void(const fs::path&, const fs::path&)>& take) {
    if (!fs::is_directory(source)) {
        engine::Log::Error("Missing source directory: " + source.string());
        return false;
    }
    // Made before any file is looked at, so a folder whose files are all excluded still appears,
    // empty, at the destination.
    fs::create_directories(destination);
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) folders.push_back(entry.path());
        else if (!Excluded(entry.path(), exclusions)) take(entry.path(), destination / entry.path().filename());
    }
    for (const auto& folder : folders) Walk(folder, destination / folder.filename(), exclusions, take);
    return true;
}

}  // namespace

std::string FileSystemUtil::ApplicationDataPath() { return engine::Resources::Root().string(); }

std::string FileSystemUtil::GetInstallTimePackPath(std::string_view name) {
    return "jar:file://" + ApplicationDataPath() + "!/assets/" + std::string(name);
}

// Only files are renamed: the source folders stay behind, and a file already at the destination is
// replaced.
void FileSystemUtil::MoveDirectory(const fs::path& source, const fs::path& destination, const std::vector<std::string>& exclusions) {
    Walk(source, destination, exclusions, [](const fs::path& from, const fs::path& to) { fs::rename(from, to); });
}

// The list follows directory iteration order, which is unspecified, so callers that compare it
// have to sort.
std::vector<fs::path> FileSystemUtil::CopyDirectory(const fs::path& source, const fs::path& destination,
                                                    const std::vector<std::string>& exclusions) {
    std::vector<fs::path> copied;
    Walk(source, destination, exclusions, [&](const fs::path& from, const fs::path& to) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        copied.push_back(from);
    });
    return copied;
}

void FileSystemUtil::CopyFile(const fs::path& source, const fs::path& destination) {
    if (!fs::is_regular_file(source)) {
        engine::Log::Error("Source file does not exist: " + source.string());
        return;
    }
    // The destination's folder has to exist already; unlike the tree copy, nothing creates it
    // here, and copy_file throws without it.
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing);
}

void FileSystemUtil::MoveFile(const fs::path& source, const fs::path& destination) {
    if (!fs::is_regular_file(source)) {
        engine::Log::Error("File not found: " + source.string());
        return;
    }
    fs::rename(source, destination);
}

std::string FileSystemUtil::FirstExistingFile(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        // With an error code, a path that cannot be examined counts as absent and the search goes
        // on instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path;
    }
    return "";
}

void FileSystemUtil::IsRemoteFileExist(const std::string& url, std::function<void(bool)> callback) {
    // The lambda captures nothing and takes its arguments by value: the coroutine outlives this
    // call, and only parameters are copied into its frame.
    auto probe = [](std::string address, std::function<void(bool)> done) -> engine::Routine {
        bool answered = false;
        std::string why;
        if (ContentId::IsDownloadAddress(address, &why)) {
            engine::WebRequest request(address, "HEAD");
            co_await request.SendWebRequest();
            // Only a failed connection counts as no answer, so a 404 gives true.
            answered = request.result() != engine::WebRequestResult::ConnectionError;
            if (!answered) engine::Log::Info(address + " doesn't exist: " + request.error());
        } else {
            engine::Log::Info(address + " doesn't exist: " + why);
        }
        if (done) done(answered);
    };
    RoutineRunner::Run(probe(url, std::move(callback)));
}

}  // namespace starcue
