/*
 * Turns the chosen record into a loaded template and a coin multiplier, reading both from the
 * record and keeping no state of its own between calls.
 */
#include "stage/CharacterSlot.h"

#include "foundation/ObjectLoader.h"
#include "stage/ISkill.h"

namespace starcue {

CharacterSlot::CharacterSlot(std::shared_ptr<CharacterResource> chosen, std::string roleDefault)
    : resource(chosen ? std::move(chosen) : EmptyCharacterResource::Default()), roleDefaultId(std::move(roleDefault)) {}

engine::Routine CharacterSlot::Load(engine::Component* host) const {
    // The record is kept alive by the routine while it loads.
    std::shared_ptr<CharacterResource> record = resource;
    engine::Routine load = record->LoadCor(host);
    // Stepped by hand so that each value can be inspected before it is passed on; a failure result
    // is dropped here.
    while (load.MoveNext()) {
        if (load.Current().As<LoadFailedResult>()) co_return;
        co_yield load.TakeCurrent();
    }
}

int CharacterSlot::GetCoinMultiplier() const {
    for (const ISkill* skill : GetSkills()) {
        if (auto* coins = dynamic_cast<const ICoinSkill*>(skill)) return coins->xTimes();
    }
    return 1;
}

}  // namespace starcue
