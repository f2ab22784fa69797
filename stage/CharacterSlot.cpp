#include "stage/CharacterSlot.h"

#include "engine/storage/KeyValueStore.h"

namespace starcue {

bool CharacterSlot::IsVoiceEnabled() const { return engine::KeyValueStore::Default().GetInt("CharacterVoice" + id, 1) > 0; }

}  // namespace starcue
