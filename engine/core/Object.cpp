#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : handleBlock(std::make_shared<ObjectHandle>(ObjectHandle{this})), instanceId(nextInstanceId++) {}

Object::Object(const Object& other)
    : name(other.name), handleBlock(std::make_shared<ObjectHandle>(ObjectHandle{this})), instanceId(nextInstanceId++) {}

Object& Object::operator=(const Object& other) {
    name = other.name;  // identity stays
    return *this;
}

Object::~Object() { handleBlock->object = nullptr; }

std::string Object::ToString() const { return name + " (" + TypeName() + ")"; }

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    World::Get().DestroyLater(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::Get().DestroyNow(object);
}

}  // namespace engine
