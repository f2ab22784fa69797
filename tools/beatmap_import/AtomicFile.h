#pragma once
// Output files appear whole or not at all: they are written under a temporary name in the same
// folder and renamed into place once complete, so a failed or interrupted write never leaves a
// partial file where the game or a later step expects a complete one.
#include <filesystem>
#include <string_view>

namespace starcue {

// Writes the bytes to the path through a temporary sibling; throws std::system_error on any
// failure, after removing the temporary file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A name for a temporary file beside the path: hidden, unlikely to exist, and ending in the
// path's own extension so that programs that pick a format by extension still pick the right one.
std::filesystem::path TemporarySibling(const std::filesystem::path& path);

}  // namespace starcue
