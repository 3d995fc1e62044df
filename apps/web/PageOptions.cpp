/*
 * Splits a page's query string at each '&', then at the first '=', and only then decodes key and
 * value, so an escaped separator stays inside its value. Unknown keys are ignored, and the last of
 * several valid values for a key wins.
 */
#include "apps/web/PageOptions.h"

#include <cstdlib>
#include <sstream>

#include "apps/curvekick/UsageError.h"

namespace ck {

namespace {

std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // "%2F" becomes '/'; a '%' with fewer than two characters after it is kept as it stands.
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

PageOptions PageOptions::Parse(const std::string& query) {
  PageOptions options;
  std::istringstream parts(query.empty() || query[0] != '?' ? query : query.substr(1));
  std::string part;
  while (std::getline(parts, part, '&')) {
    const std::size_t eq = part.find('=');
    const std::string key = Decode(part.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : Decode(part.substr(eq + 1));
    if (key == "scenario") {
      // The value is already decoded here, so a slash written as "%2F" is refused too.
      if (value.empty() || value.find('/') != std::string::npos || value.find("..") != std::string::npos)
        throw UsageError("scenario=" + value + ": give the name of a file in the page's scenarios/ folder");
      options.scenario = value;
    } else if (key == "now") {
      options.now = DeviceClock::Parse(value);
      if (!options.now) throw UsageError("now=" + value + ": give a local date and time YYYY-MM-DDTHH:MM:SS");
    } else if (key == "events") {
      options.events = value == "1" || value == "true";
    }
  }
  return options;
}

}  // namespace ck
