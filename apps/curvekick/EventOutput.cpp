/*
 * Connects the event stream to one output, flushes line by line, and remembers the first failed
 * write so that the run can stop and report it.
 */
#include "apps/curvekick/EventOutput.h"

#include <iostream>

#include "apps/curvekick/UsageError.h"
#include "engine/platform/EventStream.h"

namespace ck {

EventOutput::EventOutput(const std::optional<std::string>& target) {
  if (!target) return;
  name_ = *target == "-" ? "standard output" : *target;
  std::ostream* out = &std::cout;
  if (*target != "-") {
    file_.open(*target, std::ios::out | std::ios::trunc);
    if (!file_) throw UsageError(*target + ": cannot write the event stream file");
    out = &file_;
  }
  // The callback keeps `this` and a pointer that may be to `file_`, so the stream must be closed
  // before this object goes.
  EventStream::Open([this, out](const std::string& line) {
    if (failed_) return;
    *out << line << '\n';
    out->flush();  // a run that dies still leaves every event before it
    failed_ = !*out;
  });
  open_ = true;
}

EventOutput::~EventOutput() { Close(); }

void EventOutput::Close() {
  // A second call does nothing, so closing early and then destroying is fine.
  if (open_) EventStream::Close();
  open_ = false;
}

void EventOutput::ThrowIfFailed() const {
  if (failed_) throw UsageError(name_ + ": cannot write the event stream (disk full or pipe closed)");
}

}  // namespace ck
