/*
 * Loads the text while the scene is read, so a bad path fails there.
 */
#include "game/flow/TextAsset.h"

#include "engine/scene/Resources.h"

void ck::FieldCodec<curvekick::TextAsset>::Read(const nlohmann::json& value, curvekick::TextAsset& out,
                                                ck::ReadContext&) {
  // Cleared first, so a null value leaves an empty asset, not the previous one.
  out = {};
  if (value.is_null()) return;
  if (!value.is_string()) throw ck::FieldError("expected a text asset path, got " + ck::DescribeJson(value));
  out.path = value.get<std::string>();
  out.text = ck::Resources::LoadText(out.path);
  if (!out.text) throw ck::FieldError("no text asset Resources/" + out.path + ".txt or .json");
}
