#pragma once
// The step results of a web request routine: each step yields one of them, and consumers tell
// them apart by type (routine.Current().As<HttpResponseResult>()). A request yields progress
// while it runs, then exactly one response or error.
#include <cstdint>
#include <string>
#include <vector>

namespace starcue {

// The body of a finished request. `FromCache` is set only by downloaders that answered from a
// file already on the device.
struct HttpResponseResult {
    std::string Text;
    std::vector<std::uint8_t> Bytes;
    bool FromCache = false;
};

// A failed request; `Message` is a fixed text naming the failure.
struct RequestErrorResult {
    std::string Message;
};

// How far a running request has come, 0 to 1.
struct RequestProgressResult {
    float Progress = 0.f;
};

}  // namespace starcue
