#include "engine/platform/EventStream.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"

namespace ck {

namespace {

EventStream::Writer& CurrentWriter() {
  static EventStream::Writer writer;
  return writer;
}

}  // namespace

void EventStream::Emit(std::string_view type, const Fields& fields) {
  Writer& writer = CurrentWriter();
  if (!writer) return;
  double t = 0;
  long long frame = 0;
  if (Engine::Exists()) {
    t = Engine::Current().now();
    frame = Engine::Current().frameCount();
  }
  // Copy first: a writer may close the stream while it runs.
  Writer w = writer;
  w(Format(type, t, frame, fields));
}

std::string EventStream::Format(std::string_view type, double t, long long frame, const Fields& fields) {
  // Written by hand so that t always shows exactly three decimals.
  char time[48];
  std::snprintf(time, sizeof time, "%.3f", std::round(t * 1000.0) / 1000.0 + 0.0);
  // Appended piece by piece: GCC 12 misreads `"literal" + std::string&&` as an overlapping copy.
  std::string line = "{\"type\":";
  line += Fields(std::string(type)).dump();
  line += ",\"t\":";
  line += time;
  line += ",\"frame\":";
  line += std::to_string(frame);
  if (fields.is_object()) {
    for (const auto& [key, value] : fields.items()) {
      if (key == "type" || key == "t" || key == "frame") continue;
      line += ',';
      line += Fields(key).dump();
      line += ':';
      line += value.dump(-1, ' ', false, Fields::error_handler_t::replace);
    }
  }
  line += "}";
  return line;
}

void EventStream::Open(Writer writer) { CurrentWriter() = std::move(writer); }

void EventStream::Close() { CurrentWriter() = nullptr; }

bool EventStream::IsOpen() { return static_cast<bool>(CurrentWriter()); }

}  // namespace ck
