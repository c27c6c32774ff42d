/*
 * Records log messages by installing a sink that appends them to `lines`, which a test then counts
 * or reads by level. The destructor installs an empty sink, ending the recording.
 */
#pragma once
// Collects what the engine log writes while a test runs; restores the default sink afterwards.

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace bubble::test {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      // Copies the text, since a view does not own its characters.
      lines.emplace_back(level, std::string(text));
    });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  // The sink captures `this`, so the recorder must stay at one address.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(engine::LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.first == level ? 1 : 0;
    return n;
  }
  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
      if (line.first == level) texts.push_back(line.second);
    }
    return texts;
  }

  std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace bubble::test
