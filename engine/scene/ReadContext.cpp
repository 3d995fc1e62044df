/*
 * Tracks where a value is being read and holds the reference binds that must wait for the file's
 * objects. Codecs queue binds through Defer, which stores each with its location; BindDeferred
 * later runs them in order, and they look objects up through RequireObject. The location of a
 * failure is thus still known after reading has moved on.
 */
#include "engine/scene/ReadContext.h"

#include "engine/core/GameObject.h"

namespace ck {

std::string FieldLocation::Format(std::string_view detail) const {
  std::string out = file;
  std::string where;
  auto add = [&](const char* what, const std::string& value) {
    if (value.empty()) return;
    if (!where.empty()) where += ", ";
    where += std::string(what) + " \"" + value + "\"";
  };
  add("object", object);
  add("component", component);
  add("field", field);
  // Empty parts add no separator: file "a.json" with only field "speed" gives `a.json: field
  // "speed": ` before the detail, and a wholly empty location gives the detail alone.
  if (!where.empty()) out += (out.empty() ? "" : ": ") + where;
  if (!out.empty()) out += ": ";
  out += detail;
  return out;
}

FieldLocation ReadContext::location() const {
  FieldLocation where = location_;
  // Field "list" with nested parts "[2]" and ".x" becomes "list[2].x".
  for (const std::string& part : nested_) where.field += part;
  return where;
}

void ReadContext::SetLocation(std::string object, std::string component, std::string field) {
  location_.object = std::move(object);
  location_.component = std::move(component);
  location_.field = std::move(field);
  nested_.clear();
}

std::string ReadContext::Message(const FieldError& error) const {
  // Once an error has left Nested, its suffixes are popped from nested_ and held in error.path(),
  // so joining both names each level once.
  FieldLocation where = location();
  where.field += error.path();
  // A record read as a whole (a data asset) has no field name of its own: ".volume" reads "volume".
  if (!where.field.empty() && where.field[0] == '.') where.field.erase(0, 1);
  return where.Format(error.detail());
}

void ReadContext::Defer(std::function<void(ReadContext&)> bind) {
  if (!finder_) throw FieldError("references cannot be used here");
  deferred_.push_back({std::move(bind), location()});
}

void ReadContext::BindDeferred() {
  // Binds may not add more binds, but guard against it by index.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    try {
      deferred_[i].bind(*this);
    } catch (const FieldError& e) {
      // Copied out first, because clearing deferred_ destroys the entry.
      FieldLocation where = deferred_[i].where;
      where.field += e.path();
      deferred_.clear();
      throw LoadError(where.Format(e.detail()));
    }
  }
  deferred_.clear();
}

GameObject& ReadContext::RequireObject(std::string_view path) const {
  if (!finder_) throw FieldError("references cannot be used here");
  if (GameObject* found = finder_(path)) return *found;
  throw FieldError("dangling reference: no object \"" + std::string(path) + "\" in this file");
}

}  // namespace ck
