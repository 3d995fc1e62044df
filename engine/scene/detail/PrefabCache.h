#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace ck::detail {

/// Parsed prefab files by name, read once.
class PrefabCache {
 public:
  struct Entry {
    std::shared_ptr<const nlohmann::json> document;
    std::string file;  // as shown in messages
  };
  /// The prefab `name` (prefabs/<name>.json); document is null when no root has the file. Throws LoadError
  /// for a file that is not valid JSON.
  static Entry Get(const std::string& name);
  static void Clear();
};

}  // namespace ck::detail
