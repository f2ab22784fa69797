/*
 * Settles the references queued while a file was read: each is looked up among the file's own
 * objects or through the asset lookup, then stored in its slot.
 */
#include "engine/prefab/FileReferences.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine::detail {

void FileReferenceReader::Resolve() {
    for (auto& [value, slot] : pending) {
        Object* target = nullptr;
        if (value.is_object() && value.contains("ref") && value["ref"].is_number_integer()) {
            auto it = objects.find(value["ref"].get<int64_t>());
            if (it != objects.end()) target = it->second;
            else Log::Error(source + ": reference to unknown id " + value["ref"].dump());
        } else if (value.is_object() && value.contains("resource") && value["resource"].is_string()) {
            std::string path = value["resource"].get<std::string>();
            // Without a lookup or a slot type there is nothing to search by, so the reference is
            // reported as missing.
            target = find && slot.type ? find(path, *slot.type) : nullptr;
            if (!target) Log::Error(source + ": missing resource " + path);
        } else {
            Log::Error(source + ": bad reference " + DumpJson(value));
        }
        // The slot itself refuses a target of the wrong type.
        if (target && !slot.set(slot.ref, target)) {
            Log::Error(source + ": reference to " + target->ToString() + " has the wrong type");
        }
    }
    // Emptied so that another call does not set the same slots again.
    pending.clear();
}

}  // namespace engine::detail
