#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/LogFilter.h"

namespace Engine {
namespace {
constexpr size_t kMaxLines = 10000;
// A run left open for days logs long lines (tile records, answers): the kept text is bounded too.
constexpr size_t kMaxBytes = 512 * 1024;

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    size_t bytes = 0;  // the text of the kept lines
    LogLevel echo = LogLevel::Warning;
    std::map<int, std::function<void(const LogLine&)>> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& raw) {
    // Every line, of every level and for every reader (the kept lines, the echo, the sinks).
    const std::string text = LogFilter::ForLog(raw);
    auto& s = State();
    std::map<int, std::function<void(const LogLine&)>> sinks;
    {
        std::lock_guard lock(s.mutex);
        s.lines.push_back(LogLine{level, text});
        s.bytes += text.size();
        while (s.lines.size() > 1 && (s.lines.size() > kMaxLines || s.bytes > kMaxBytes)) {
            s.bytes -= s.lines.front().text.size();
            s.lines.pop_front();
        }
        if (level >= s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        // Sinks are called outside the lock, on a copy: a sink may add or remove sinks.
        if (s.sinks.empty()) return;
        sinks = s.sinks;
    }
    const LogLine line{level, text};
    for (auto& [id, sink] : sinks)
        sink(line);
}

std::vector<LogLine> Log::Lines() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

bool Log::Contains(const std::string& fragment) {
    for (const auto& l : Lines())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.bytes = 0;
}

void Log::SetEchoLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = level;
}

int Log::AddSink(std::function<void(const LogLine&)> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks[s.nextSink] = std::move(sink);
    return s.nextSink++;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace Engine
