/*
 * Gives each object an id and a shared handle block through which Refs find it. Copy construction
 * creates a fresh identity, while assignment copies only the name. Destruction requests ignore
 * null and go to World.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {
namespace {
// Atomic, so objects constructed on different threads draw different ids.
std::atomic<int> nextInstanceId{1};


std::shared_ptr<ObjectHandle> NewHandle(Object* object) {
    return std::allocate_shared<ObjectHandle>(SmallBlockAllocator<ObjectHandle>(), ObjectHandle{object});
}
}  // namespace

Object::Object() : handleBlock(NewHandle(this)), instanceId(nextInstanceId++) {}

Object::Object(const Object& other) : name(other.name), handleBlock(NewHandle(this)), instanceId(nextInstanceId++) {}

Object& Object::operator=(const Object& other) {
    name = other.name;  // identity stays
    return *this;
}

// Refs can keep the block alive longer than the object.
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
