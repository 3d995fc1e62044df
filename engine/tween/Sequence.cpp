/*
 * Turns the building calls of a timeline into three manager operations: placing a tween, an
 * interval or a callback. Each call first resolves the manager through ManagerOf, so a
 * default-made handle throws before anything is placed, and returns the same handle so that calls
 * chain. A position of -1 stands for the end of the timeline; the two flags of AddToSequence mark
 * prepending and joining.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace ck {

namespace {

TweenManager& ManagerOf(const Sequence& s) {
  if (!s.manager()) throw std::logic_error("Sequence: the handle names no sequence");
  return *s.manager();
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  ManagerOf(*this).AddToSequence(*this, tween, -1.0f, false, false);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  ManagerOf(*this).AddToSequence(*this, tween, 0.0f, true, false);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  ManagerOf(*this).AddToSequence(*this, tween, 0.0f, false, true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  // ValidTime logs a negative time and turns it into 0, so a caller's -1 cannot be taken for the
  // append marker.
  ManagerOf(*this).AddToSequence(*this, tween, TweenManager::ValidTime(atSeconds, "insert time"), false,
                                 false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  ManagerOf(*this).AddInterval(*this, seconds, false);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  ManagerOf(*this).AddInterval(*this, seconds, true);
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
  ManagerOf(*this).AddCallback(*this, std::move(fn), -1.0f, false);
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback fn) {
  ManagerOf(*this).AddCallback(*this, std::move(fn), 0.0f, true);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
  ManagerOf(*this).AddCallback(*this, std::move(fn), TweenManager::ValidTime(atSeconds, "callback time"),
                               false);
  return *this;
}

}  // namespace ck
