#pragma once
// Shared by the chart fuzz targets: bad input is answered with logged errors, which are
// expected here, so they are kept off the console.
#include "engine/core/Log.h"

namespace starcue::fuzz {

inline void QuietLog() {
    engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
}

// A fault the reader let through: stop here so libFuzzer records the input.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace starcue::fuzz
