#pragma once
// A non-owning handle to an ObjectCache that reads none once the cache is destroyed, so a cached
// object or a pending routine never reaches a cache that died before it.
#include <memory>

namespace starcue {

class ObjectCache;

class ObjectCacheRef {
public:
    ObjectCacheRef() = default;

    ObjectCache* get() const { return cell ? *cell : nullptr; }
    ObjectCache* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectCacheRef& a, const ObjectCache* b) { return a.get() == b; }

private:
    friend class ObjectCache;
    explicit ObjectCacheRef(std::shared_ptr<ObjectCache*> c) : cell(std::move(c)) {}
    std::shared_ptr<ObjectCache*> cell;  // cleared by the cache when it dies
};

}  // namespace starcue
