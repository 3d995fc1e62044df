#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/FieldCodec.h"

namespace ck {

/// Data assets loaded by path from the Resources/ folder of the asset roots ("VantorAssets/GameSettingSO"
/// reads Resources/VantorAssets/GameSettingSO.json). Loaded files are cached until ClearCache; a missing
/// file is not cached, so a later call looks again.
class Resources {
 public:
  /// The parsed file, or nullptr when missing (no log: the caller says what it wanted). A file that is not
  /// valid JSON logs an error with its line and column and gives nullptr.
  static const nlohmann::json* LoadJson(std::string_view path);
  /// Resources/<path>.txt, else Resources/<path>.json, as text.
  static std::optional<std::string> LoadText(std::string_view path);
  /// The asset read as the registered record T (absent members keep T's defaults), shared by every caller
  /// until ClearCache; nullptr when missing. A file that does not fit T logs an error and gives nullptr.
  /// A record with a member `void OnLoad()` has it called once, after its fields are read.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    const std::string key = std::string(path) + "#" + typeid(T).name();
    if (auto cached = Cached(key)) return std::static_pointer_cast<T>(cached);
    const nlohmann::json* json = LoadJson(path);
    if (!json) return nullptr;
    auto record = std::make_shared<T>();
    ReadContext ctx(FileOf(path));
    try {
      FieldCodec<T>::Read(*json, *record, ctx);
    } catch (const FieldError& e) {
      Log::Error(ctx.Message(e));
      return nullptr;
    }
    if constexpr (requires(T & t) { t.OnLoad(); }) record->OnLoad();
    Store(key, record);
    return record;
  }
  /// Forgets every loaded asset (holders of Load results keep theirs).
  static void ClearCache();

  /// Says which registered record the asset at `path` holds, so SceneManager::ValidateAll checks its fields
  /// and `check` (a non-empty message is an error: values that read but make no sense). Declaring a path
  /// again replaces its declaration.
  template <class T>
  static void Declare(std::string path, std::function<std::string(const T&)> check = {}) {
    AddCheck(std::move(path), false, Checker<T>(std::move(check)));
  }
  /// Declare, and the asset must exist: the game cannot run without it.
  template <class T>
  static void Require(std::string path, std::function<std::string(const T&)> check = {}) {
    AddCheck(std::move(path), true, Checker<T>(std::move(check)));
  }
  /// Checks every declared asset that exists and that every required one does (at a launch, so a broken
  /// settings file is bad input there as in check-scenes); throws LoadError naming the first bad file.
  static void CheckDeclared();
  /// Checks a parsed asset against the record declared for `path`, if any; throws LoadError.
  static void Check(std::string_view path, const nlohmann::json& json, const std::string& file);

 private:
  static std::shared_ptr<void> Cached(const std::string& key);
  static void Store(const std::string& key, std::shared_ptr<void> value);
  static std::string FileOf(std::string_view path);
  using AssetCheck = std::function<void(const nlohmann::json&, const std::string&)>;
  static void AddCheck(std::string path, bool required, AssetCheck check);
  template <class T>
  static AssetCheck Checker(std::function<std::string(const T&)> check) {
    return [check = std::move(check)](const nlohmann::json& json, const std::string& file) {
      T record{};
      ReadContext ctx(file);
      try {
        FieldCodec<T>::Read(json, record, ctx);
      } catch (const FieldError& e) {
        throw LoadError(ctx.Message(e));
      }
      if (check)
        if (std::string wrong = check(record); !wrong.empty()) throw LoadError(file + ": " + wrong);
    };
  }
};

}  // namespace ck
