// A benchmark whose run logs an error measures something else than it says (a screen that did
// not build, a record that did not read): the guard counts the errors logged while it lives and
// fails the benchmark with the first of them.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"

namespace Bench {

class LogGuard {
public:
    LogGuard()
        : m_Sink(Engine::Log::AddSink([this](const Engine::LogLine& line) {
              if (line.level != Engine::LogLevel::Error) return;
              if (m_Errors++ == 0) m_First = line.text;
          })) {}
    ~LogGuard() { Engine::Log::RemoveSink(m_Sink); }
    LogGuard(const LogGuard&) = delete;
    LogGuard& operator=(const LogGuard&) = delete;

    // Fails the benchmark when an error was logged; true when none was.
    bool Check(benchmark::State& state) const {
        if (m_Errors == 0) return true;
        state.SkipWithError(
            ("the run logged " + std::to_string(m_Errors) + " errors, the first: " + m_First).c_str());
        return false;
    }

private:
    int m_Errors = 0;
    std::string m_First;
    int m_Sink;
};

}  // namespace Bench
