// The pieces the platform layer's error texts are made of.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace rv::platform {

// Stores `text` as the reason of a failure when the caller asked for one.
inline void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A path or a name in double quotes, as the error texts show it.
inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace rv::platform
