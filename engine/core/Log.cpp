/*
 * Sends each entry to standard error, while that is on, and then to the added sinks in the order
 * they were added. The shared state is built on first use, so code that runs before main can log
 * too.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <utility>
#include <vector>

namespace ck {

namespace {
struct Sinks {
  std::vector<std::pair<Log::SinkId, Log::Sink>> list;
  Log::SinkId next = 0;
  bool toStderr = true;
};
Sinks& sinks() {
  static Sinks s;  // the log's sink list, one per process
  return s;
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  const std::string text(message);
  Sinks& s = sinks();
  if (s.toStderr) std::cerr << (level == LogLevel::Error ? "[error] " : "[info] ") << text << '\n';
  const auto copy = s.list;  // a sink may add or remove sinks
  for (const auto& [id, sink] : copy) sink(level, text);
}

Log::SinkId Log::AddSink(Sink sink) {
  Sinks& s = sinks();
  // Ids count up from 1 and are not handed out again after a removal, so removing an old id twice
  // does nothing.
  s.list.emplace_back(++s.next, std::move(sink));
  return s.next;
}

void Log::RemoveSink(SinkId id) {
  std::erase_if(sinks().list, [&](const auto& p) { return p.first == id; });
}

void Log::SetStderr(bool on) { sinks().toStderr = on; }

}  // namespace ck
