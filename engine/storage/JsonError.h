#pragma once

#include "engine/core/Errors.h"

namespace ck {

/// A JSON text that is not valid JSON, or whose member has the wrong type for the record it fills.
class JsonError : public LoadError {
 public:
  using LoadError::LoadError;
};

}  // namespace ck
