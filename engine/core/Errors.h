#pragma once

#include <stdexcept>
#include <string>

// Two tiers of failure.
//  - Bad data (a missing asset, a broken scene file, a corrupt save) is logged with what and where, and the
//    caller gets a usable fallback or a LoadError that names the file, object, component and field.
//  - A programming error the design calls an error (an index out of range, a missing reference) is an
//    exception from the list below. The frame loop catches an exception that escapes a component's hook,
//    a callback or a tween reaction, logs it at error level with the object's name, and goes on.

namespace ck {

/// A `Ref<T>` was followed after its target was destroyed, or a required reference was never set.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An index outside the valid range of a list.
class IndexOutOfRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// A file (scene, prefab, asset, scenario) that cannot be used; the message names what and where.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ck
