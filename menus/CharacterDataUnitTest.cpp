/*
 * Walks a list of character templates once at start and writes an error to the log for each
 * required part that is absent, changing nothing.
 */
#include "menus/CharacterDataUnitTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "stage/Character.h"

namespace starcue {

void CharacterDataUnitTest::Start() {
    for (const auto& entry : listCharacters) {
        if (!entry) continue;
        const std::string& name = entry->name;
        engine::Log::Info("START Checking character " + name);
        const Character* character = entry->GetComponent<Character>();
        if (!character) {
            // Without the component there is nothing to inspect, so the walk moves on to the next
            // template.
            engine::Log::Error(name + " :: thieu class Character");
            continue;
        }
        // The checks are independent, so one run lists all the gaps of a character.
        if (!character->idleClip) engine::Log::Error(name + " :: Character thieu idleClip");
        if (!character->iconDie) engine::Log::Error(name + " :: Character thieu iconDie");
        if (!character->icon) engine::Log::Error(name + " :: Character thieu icon");
        if (!character->animator) engine::Log::Error(name + " :: Character thieu animator");
    }
}

void CharacterDataUnitTest::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("listCharacters", listCharacters);
}

}  // namespace starcue
