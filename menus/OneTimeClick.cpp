/*
 * Keeps a tap-once badge's state in the default key-value store, read at start and written on a
 * click.
 */
#include "menus/OneTimeClick.h"

#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"

namespace starcue {

void OneTimeClick::Start() {
    // Must precede the read: Click and ResetClick later use the key settled here.
    if (key.empty()) key = gameObject()->name;
    gameObject()->SetActive(engine::KeyValueStore::Default().GetInt(key, 1) > 0);
}

void OneTimeClick::Click() {
    engine::KeyValueStore::Default().SetInt(key, 0);
    gameObject()->SetActive(false);
}

void OneTimeClick::ResetClick() { engine::KeyValueStore::Default().DeleteKey(key); }

void OneTimeClick::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("key", key);
    r.Method("Click", &OneTimeClick::Click, this);
    r.Method("ResetClick", &OneTimeClick::ResetClick, this);
}

}  // namespace starcue
