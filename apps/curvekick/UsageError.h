#pragma once

#include <stdexcept>

namespace ck {

/// A bad command line (unknown option, missing or malformed value); exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ck
