#pragma once
// One record (any type with Reflect()) written to a ".dat" file in the persistent data folder,
// for developer tools that record data. The file is replaced atomically: never half written,
// never an old tail behind a shorter record. The format is the record's JSON text; nothing in
// the game reads these files back.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/JsonUtility.h"

namespace starcue {

class BinaryFileStore {
public:
    static BinaryFileStore& Instance();

    // Into data folder / (name + ".dat"), or "gamedata.dat" without a name. False (logged) when
    // the name would leave the folder or the write fails.
    template <class T>
    bool Save(T& object, std::string_view name = {}) {
        return Write(name, engine::JsonUtility::ToJson(object, true));
    }

    // Where Save writes for `name`; empty when the name is not a plain relative one.
    static std::filesystem::path FilePath(std::string_view name);

private:
    BinaryFileStore() = default;
    bool Write(std::string_view name, const std::string& data);
};

}  // namespace starcue
