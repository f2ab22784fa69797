#pragma once
// Base of components that keep a duplicate-free list of objects and update them once a frame;
// the subclass supplies Update().
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace starcue {

template <class T>
class BaseObjectUpdateManager : public engine::Component {
public:
    void AddObject(const T& object) {
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
    }
    void RemoveObject(const T& object) {
        if (auto it = std::find(objects.begin(), objects.end(), object); it != objects.end()) objects.erase(it);
    }

    void Update() override = 0;

    std::vector<T> objects;
};

}  // namespace starcue
