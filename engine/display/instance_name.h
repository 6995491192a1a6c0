// Numbers in instance names: the pieces of a step are named "item1", "cup3", "c12"...
#pragma once

#include <string_view>

namespace engine::display {

/// The largest number instanceNumber() reads; longer digit runs give 0 rather than overflow.
inline constexpr int kMaxInstanceNumber = 1'000'000;

/// The number after `prefix` in an instance name ("item12" with "item" gives 12). Without a
/// prefix, the number after the name's leading non-digits ("cup3" gives 3). 0 when the name has
/// another prefix, no digits, anything after the digits, or a number above kMaxInstanceNumber.
constexpr int instanceNumber(std::string_view name, std::string_view prefix = {}) {
  if (prefix.empty()) {
    while (!name.empty() && (name.front() < '0' || name.front() > '9')) name.remove_prefix(1);
  } else if (name.substr(0, prefix.size()) == prefix) {
    name.remove_prefix(prefix.size());
  } else {
    return 0;
  }
  if (name.empty()) return 0;
  int n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > kMaxInstanceNumber) return 0;
  }
  return n;
}

}  // namespace engine::display
