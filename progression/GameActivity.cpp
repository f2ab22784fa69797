/*
 * Gives each activity a fresh id when constructed; the bus compares these ids.
 */
#include "progression/GameActivity.h"

#include "progression/Guid.h"

namespace starcue {

GameActivity::GameActivity() : id(NewGuidText()) {}

}  // namespace starcue
