/*
 * Passes saves, loads and deletes on to the engine's default key-value store, one overload for
 * each of the three value types. A save logs its type name and code before it writes; loads and
 * deletes log nothing.
 */
#include "foundation/KeyValueStoreBase.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace starcue {

namespace {

// Looked up on each call, so this class keeps no state of its own.
engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

// Names and numbers of the value kinds as the platform's type codes give them.
void LogTypeCode(std::string_view name, int code) {
    engine::Log::Info("typecode: " + std::string(name) + ", " + std::to_string(code));
}

}  // namespace

void KeyValueStoreBase::Save(std::string_view key, std::int32_t value) {
    LogTypeCode("Int32", 9);
    Store().SetInt(key, value);
}

void KeyValueStoreBase::Save(std::string_view key, float value) {
    LogTypeCode("Single", 13);
    Store().SetFloat(key, value);
}

void KeyValueStoreBase::Save(std::string_view key, std::string_view value) {
    LogTypeCode("String", 18);
    Store().SetString(key, value);
}

// The default's type picks the overload: 0 reads an integer, 0.f a float and "" a text.
std::int32_t KeyValueStoreBase::Load(std::string_view key, std::int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

float KeyValueStoreBase::Load(std::string_view key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}

std::string KeyValueStoreBase::Load(std::string_view key, std::string_view defaultValue) const {
    return Store().GetString(key, defaultValue);
}

void KeyValueStoreBase::Delete(std::string_view key) { Store().DeleteKey(key); }

}  // namespace starcue
