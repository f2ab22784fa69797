#pragma once
// Where the game keeps what it writes (saves, downloaded songs, caches) and where the packaged
// streaming assets are. The data folder is the XDG data dir ($XDG_DATA_HOME/starcue, else
// ~/.local/share/starcue); STARCUE_DATA_DIR overrides it, and SetPath (the --data-dir flag)
// overrides both, so tests and users can point it elsewhere.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // Created on demand (a failure is logged; the path is returned all the same). The first call
    // for a folder sweeps away the temporary files of writes killed mid-way (File).
    static std::filesystem::path Path();
    // Empty goes back to the environment and XDG lookup.
    static void SetPath(std::filesystem::path folder);

    // Packaged read-only files that are opened by path rather than loaded as resources:
    // "StreamingAssets" in the resources folder.
    static std::filesystem::path StreamingAssetsPath();
};

}  // namespace engine
