#pragma once
// Output files appear whole or not at all: they are written under a temporary name in the same
// folder and renamed into place once complete, so a failed or interrupted write never leaves a
// partial file where the game or a later step expects a complete one.
#include <filesystem>
#include <functional>
#include <string_view>

namespace starcue {

// Writes the bytes to the path through a temporary sibling; throws std::system_error on any
// failure, after removing the temporary file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The same for bytes that `produce` hands over in pieces to the function it is given; what it
// throws also removes the temporary file and reaches the caller.
void WriteFileAtomically(const std::filesystem::path& path,
                         const std::function<void(const std::function<void(std::string_view)>&)>& produce);

// A name for a temporary file beside the path: hidden, unlikely to exist, and ending in the
// path's own extension so that programs that pick a format by extension still pick the right one.
// Its length does not grow with the path's name, so any name the folder takes has a temporary one.
std::filesystem::path TemporarySibling(const std::filesystem::path& path);

}  // namespace starcue
