#pragma once
// The game's own log facade. Shipped builds discard every message: callers still build their
// texts ("START LOAD OBJECT: " + name), but nothing is written anywhere and no state changes.
// Lines that must reach a real log go to engine::Log directly.

namespace starcue {

class Logger {
public:
    Logger() = delete;

    // Any message type, a null pointer included; the argument is not looked at.
    template <class Message>
    static constexpr void Log(const Message&) noexcept {}
    template <class Message>
    static constexpr void LogError(const Message&) noexcept {}
    template <class Message>
    static constexpr void LogDebug(const Message&) noexcept {}
};

}  // namespace starcue
