#pragma once
// The engine's log: three levels, printed to stderr and handed to any sinks. Tests install a
// LogCapture to read what was logged; the sinks run on the thread that logged.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Below this level nothing reaches stderr (sinks still see everything).
    static void SetConsoleLevel(LogLevel level);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);   // returns an id for RemoveSink
    static void RemoveSink(int id);
};

// Collects every entry logged while it lives, from any thread; read it once the logging is done.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    bool Contains(std::string_view text) const;                      // any level
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() {
        std::lock_guard lock(mutex);
        entries.clear();
    }

private:
    std::vector<LogEntry> entries;
    std::mutex mutex;
    int sinkId;
};

}  // namespace engine
