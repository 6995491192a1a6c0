// Readable, stable names for the cases of parameterized tests. Without them GoogleTest prints a
// case as a dump of its bytes, pointers included, so test lists and ctest names change between
// builds. Each case struct gets a PrintTo that writes its name, and its suite this generator:
//
//   struct BoundsCase {
//     const char* name;
//     ...
//     friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
//   };
//   INSTANTIATE_TEST_SUITE_P(Table, Bounds, ::testing::Values(...), cooking::test::CaseName{});
//
// gives "Table/Bounds.InStageSpace/rotated_90" for the case named "rotated 90".
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace cooking::test {

/// `text` as a test name: letters and digits kept, every run of other characters one '_', none
/// at either end, apostrophes dropped and a minus sign before a number spelled out ("4:3 screen" ->
/// "4_3_screen", "rotated -90" -> "rotated_minus_90"); "case" when nothing is left.
inline std::string caseName(std::string_view text) {
  const auto alnum = [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  std::string out;
  bool gap = false;
  const auto append = [&](std::string_view word) {
    if (gap && !out.empty()) out += '_';
    gap = false;
    out += word;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\'') continue;  // "target's" -> "targets"
    if (alnum(ch)) {
      append(std::string_view(&text[i], 1));
      continue;
    }
    const bool startsNumber =
        i + 1 < text.size() && (text[i + 1] == '.' || (text[i + 1] >= '0' && text[i + 1] <= '9'));
    if (ch == '-' && startsNumber && (i == 0 || !alnum(text[i - 1]))) {
      gap = true;
      append("minus");
    }
    gap = true;
  }
  return out.empty() ? "case" : out;
}

/// A case type whose PrintTo (found next to it) writes its name.
template <class Case>
concept NamedCase = requires(const Case& c, std::ostream* os) {
  PrintTo(c, os);
};

/// The name generator of INSTANTIATE_TEST_SUITE_P: each case named as its PrintTo writes it.
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return caseName(::testing::PrintToString(info.param));
  }
};

}  // namespace cooking::test
