#pragma once
// Identities of activities and handlers: the text of a new random GUID, 36 characters of
// lower-case hexadecimal digits in groups of 8-4-4-4-12. Drawn from the engine's random source,
// so a seeded run repeats its ids.
#include <string>

namespace starcue {

std::string NewGuidText();

}  // namespace starcue
