/*
 * Picks the data folder anew on each request, creates it if needed and has it swept once per
 * process. The path set by the program, the environment and the home folder are tried in that
 * order, with the system's temporary folder as the last resort.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Process-wide state; `mutex` guards both `folder` and `opened`.
struct Override {
    std::mutex mutex;
    fs::path folder;
    std::set<fs::path> opened;  // folders already swept by this process
};

Override& TheOverride() {
    static Override o;
    return o;
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path HomeFolder() {
    fs::path home = FromEnvironment("HOME");
    if (!home.empty()) return home;
    // Without HOME, the user's entry in the password database gives the folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

fs::path Locate() {
    {
        auto& o = TheOverride();
        std::lock_guard lock(o.mutex);
        if (!o.folder.empty()) return o.folder;
    }
    if (fs::path env = FromEnvironment("STARCUE_DATA_DIR"); !env.empty()) return env;
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "starcue";
    if (fs::path home = HomeFolder(); !home.empty()) return home / ".local" / "share" / "starcue";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "starcue";
}

}  // namespace

fs::path DataFolder::Path() {
    // Must come before the lock below: Locate takes the same mutex, which is not recursive.
    fs::path folder = Locate();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
    }
    // The first time this process opens a folder, writes that an earlier run was killed in the
    // middle of are cleared away.
    auto& o = TheOverride();
    std::unique_lock lock(o.mutex);
    // insert reports true only when the folder was not in the set, so later calls skip the sweep.
    // The lock is released first so that the file work does not hold it.
    if (o.opened.insert(folder).second) {
        lock.unlock();
        File::SweepAbandonedWrites(folder);
    }
    return folder;
}

void DataFolder::SetPath(fs::path folder) {
    auto& o = TheOverride();
    std::lock_guard lock(o.mutex);
    o.folder = std::move(folder);
}

fs::path DataFolder::StreamingAssetsPath() { return Resources::Root() / "StreamingAssets"; }

}  // namespace engine
