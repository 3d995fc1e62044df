#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace ck {

class GameObject;
struct Template;

/// What a codec throws for a value it cannot read ("expected a number, got \"abc\""). The loader adds the
/// file, object, component and field; `path` is the part of the field below the field itself (".x", "[2]").
class FieldError : public LoadError {
 public:
  explicit FieldError(std::string detail, std::string path = "")
      : LoadError(detail), detail_(std::move(detail)), path_(std::move(path)) {}

  const std::string& detail() const { return detail_; }
  const std::string& path() const { return path_; }
  /// The same error one level further out: `outer` goes in front of the path.
  FieldError Under(std::string_view outer) const { return FieldError(detail_, std::string(outer) + path_); }

 private:
  std::string detail_;
  std::string path_;
};

/// Where a value was read from: file, object path, component type and field (each may be empty).
struct FieldLocation {
  std::string file;
  std::string object;
  std::string component;
  std::string field;

  /// `file: object "A/B", component "C", field "f": detail`, leaving out the empty parts.
  std::string Format(std::string_view detail) const;
};

/// The state shared by every codec while one file (scene, prefab, template or data asset) is read: where
/// the value comes from, for messages, and the references to bind once every object of the file exists.
class ReadContext {
 public:
  /// Finds an object of the file by a path of names; nullptr when absent.
  using Finder = std::function<GameObject*(std::string_view path)>;
  /// Checks a template field while validating files (builds it into a scratch world).
  using TemplateCheck = std::function<void(const Template&)>;

  /// A context for `file`; without a finder, references are refused ("references cannot be used here").
  explicit ReadContext(std::string file, Finder finder = {}) : finder_(std::move(finder)) {
    location_.file = std::move(file);
  }
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  /// The file being read, as shown in messages.
  const std::string& file() const { return location_.file; }
  /// The value being read now: object path, component and field (with the nested part, "list[2].x").
  FieldLocation location() const;
  void SetLocation(std::string object, std::string component = "", std::string field = "");
  /// The full message for an error of the value being read now.
  std::string Message(const FieldError& error) const;

  /// Reads a nested value (a list element "[2]" or a record member ".name"): an error inside names it, and
  /// so does a reference deferred inside.
  template <class F>
  void Nested(std::string_view suffix, F&& read) {
    nested_.emplace_back(suffix);
    try {
      read();
    } catch (const FieldError& e) {
      nested_.pop_back();
      throw e.Under(suffix);
    }
    nested_.pop_back();
  }

  /// Runs `bind` once every object of the file exists (references are bound after the whole file is
  /// built, before any Awake). A FieldError thrown by `bind` is reported at the field being read now.
  void Defer(std::function<void(ReadContext&)> bind);
  /// Runs the deferred binds in the order they were added; throws LoadError naming the first failure.
  void BindDeferred();

  /// The object at `path` in this file: in a scene, "Stage/Ball" starts at the file's root objects; in a
  /// prefab or template, the path starts below its root object and "" (or ".") is the root itself.
  /// Throws FieldError "dangling reference" when absent, or when the file allows no references.
  GameObject& RequireObject(std::string_view path) const;

  /// Set while files are only being checked (ValidateAll): templates are built to be checked too.
  void SetTemplateCheck(TemplateCheck check) { templateCheck_ = std::move(check); }
  const TemplateCheck& templateCheck() const { return templateCheck_; }

 private:
  struct Deferred {
    std::function<void(ReadContext&)> bind;
    FieldLocation where;
  };

  FieldLocation location_;
  std::vector<std::string> nested_;
  Finder finder_;
  TemplateCheck templateCheck_;
  std::vector<Deferred> deferred_;
};

}  // namespace ck
