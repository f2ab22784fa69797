#pragma once
// The stores' common base: save, load with a default and delete on the platform key-value store
// (engine::KeyValueStore::Default()), which keeps 32-bit integers, floats and texts. Flags are
// stored as 1 / 0, dates as DateText, lists as ","-joined texts, records as JSON texts.
// Any other value type (bool, double, 16- or 64-bit integers, dates, records) does not compile,
// so no such value can reach the store. Nothing is cached: every read goes to the store.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace starcue {

namespace keyvalue_detail {
// What the overloads below do not take exactly; a text-like value goes to the text overload.
template <class T>
concept Unsupported = !std::is_convertible_v<const T&, std::string_view> && !std::same_as<T, std::int32_t> &&
                      !std::same_as<T, float>;
}  // namespace keyvalue_detail

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual void Save(std::string_view key, std::int32_t value) = 0;
    virtual void Save(std::string_view key, float value) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    template <keyvalue_detail::Unsupported T>
    void Save(std::string_view key, const T& value) = delete;

    // The stored value, or `defaultValue` when the key holds nothing of that type.
    virtual std::int32_t Load(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;
    template <keyvalue_detail::Unsupported T>
    T Load(std::string_view key, const T& defaultValue) const = delete;

    virtual void Delete(std::string_view key) = 0;  // no effect when absent
};

class KeyValueStoreBase : public IKeyValueStore {
public:
    using IKeyValueStore::Load;
    using IKeyValueStore::Save;

    // Each save writes "typecode: <type>, <code>" to the engine's log first.
    void Save(std::string_view key, std::int32_t value) override;
    void Save(std::string_view key, float value) override;
    void Save(std::string_view key, std::string_view value) override;
    std::int32_t Load(std::string_view key, std::int32_t defaultValue) const override;
    float Load(std::string_view key, float defaultValue) const override;
    std::string Load(std::string_view key, std::string_view defaultValue) const override;
    void Delete(std::string_view key) override;

protected:
    // A flag written as 1 and read back: set when the value equals 1 (most flags) or is above 0.
    bool IsFlagSet(std::string_view key) const { return Load(key, 0) == 1; }
    bool IsAboveZero(std::string_view key) const { return Load(key, 0) > 0; }
};

}  // namespace starcue
