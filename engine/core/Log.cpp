/*
 * Sends log messages to stderr and to registered callbacks, with the callback list and the console
 * threshold held in one process-wide state behind a mutex. The three level helpers funnel into
 * Write, which prints and copies the callbacks under the lock, then calls the copies once it is
 * released. LogCapture is one such callback: its constructor registers a lambda holding `this`,
 * and its destructor takes it out again by id.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
};

// Never destroyed: code that logs during static destruction must still find it.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        // Compares enumerator order, so LogLevel must stay sorted from least to most severe.
        if (level >= state.consoleLevel) {
            // A string_view need not end in a null character, so the precision bounds how much is
            // read.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    LogEntry entry{level, std::string(message)};
    for (auto& sink : sinks) sink(entry);
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // newer sink.
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogEntry& entry) {
        // Threads may log at the same time, and each runs this sink itself, outside the log's own
        // lock.
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries) {
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
