#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines are kept for tests to read and echoed to stderr from a level on. Each text
// is first masked and cut (LogFilter): no line carries a secret or a player's id, nor grows without
// bound.
class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    // Lines written since the last Clear: the newest 10,000 at most, and no more than 512 KiB of
    // text (the newest line is always kept).
    static std::vector<LogLine> Lines();
    static bool Contains(const std::string& fragment);
    static void Clear();

    // Lines at this level or above go to stderr; the default is Warning.
    static void SetEchoLevel(LogLevel level);
    // Extra sinks (the executable prints through one); removed by the returned id.
    static int AddSink(std::function<void(const LogLine&)> sink);
    static void RemoveSink(int id);
};

}  // namespace Engine
