/*
 * Feeds well-formed and malformed bytes to the UTF-8 decoder and to the log formatter. The first
 * table calls decode at byte 0, where a size of 0 means refusal, and a separate test starts at
 * later bytes. The second table sends each text through formatEvent and then a JSON parser, so the
 * comparison is with what a log reader would get back.
 */
#include "engine/platform/utf8.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/log/log.h"
#include "tests/engine/case_name.h"

namespace {

using engine::platform::utf8::decode;

struct DecodeCase {
  const char* name;
  std::string text;
  char32_t value;  // the code point at byte 0 (unused when size is 0)
  size_t size;     // 0: not UTF-8
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of
  // dumping the struct's bytes.
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsOneCodePointOrRefuses) {
  const DecodeCase& c = GetParam();
  const auto decoded = decode(c.text, 0);
  EXPECT_EQ(decoded.size, c.size);
  // For refused input only the size is checked, so the value returned with it is left open.
  if (c.size) {
    EXPECT_EQ(uint32_t(decoded.value), uint32_t(c.value));
  }
}

// E4 B8 AD without its marker bits is 4, 38 and 2D hex, which join to 4E2D. Refused rows can still
// yield a number: C0 AF would give 2F in one byte too many, ED A0 80 gives D800, and F4 90 80 80
// gives 110000. The E4, a, AD literal is split because a hex escape would swallow the letter a.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Decode,
    ::testing::Values(DecodeCase{"ASCII", "a", U'a', 1},
                      DecodeCase{"NUL", std::string(1, '\0'), 0, 1},
                      DecodeCase{"two bytes", "\xC3\xA9", U'\u00E9', 2},
                      DecodeCase{"three bytes", "\xE4\xB8\xAD", U'\u4E2D', 3},
                      DecodeCase{"four bytes", "\xF0\x9F\x8D\xAA", U'\U0001F36A', 4},
                      DecodeCase{"replacement character itself", "\xEF\xBF\xBD", U'\uFFFD', 3},
                      DecodeCase{"largest", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
                      DecodeCase{"stray continuation byte", "\x80", 0, 0},
                      DecodeCase{"cut off", "\xE4\xB8", 0, 0},
                      DecodeCase{"missing continuation byte",
                                 "\xE4"
                                 "a"
                                 "\xAD",
                                 0, 0},
                      DecodeCase{"overlong slash", "\xC0\xAF", 0, 0},
                      DecodeCase{"overlong three bytes", "\xE0\x80\xAF", 0, 0},
                      DecodeCase{"surrogate", "\xED\xA0\x80", 0, 0},
                      DecodeCase{"above the last code point", "\xF4\x90\x80\x80", 0, 0},
                      DecodeCase{"five-byte lead", "\xF8\x88\x80\x80\x80", 0, 0},
                      DecodeCase{"byte FF", "\xFF", 0, 0}),
    cooking::test::CaseName{});

TEST(Utf8Decode, ReadsAtAnyPosition) {
  const std::string text = "a\xC3\xA9z";
  EXPECT_EQ(decode(text, 1).size, 2u);
  EXPECT_EQ(uint32_t(decode(text, 1).value), 0xE9u);
  EXPECT_EQ(decode(text, 2).size, 0u) << "a continuation byte does not start a code point";
  EXPECT_EQ(uint32_t(decode(text, 3).value), uint32_t('z'));
}

}  // namespace

namespace {

struct EscapeCase {
  const char* name;
  std::string input;
  std::string parsed;  // what a JSON reader makes of the escaped text
  friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class LogEscape : public ::testing::TestWithParam<EscapeCase> {};

// Every log line must parse, whatever bytes a service answer or a damaged file brings.
TEST_P(LogEscape, EveryEventLineIsValidJson) {
  const EscapeCase& c = GetParam();
  const std::string line = engine::log::formatEvent("debug", {{"line", c.input}}, 5, 1);
  // With exceptions turned off, a parse failure comes back as a discarded value, so the assertion
  // below can print the offending line.
  const auto parsed = nlohmann::json::parse(line, nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << line;
  EXPECT_EQ(parsed["line"].get<std::string>(), c.parsed);
}

// Each undecodable byte becomes its own U+FFFD (EF BF BD): the cut-off E4 B8 gives two and the
// surrogate's three bytes give three. The explicit length 5 counts a, 01, newline, tab and b.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogEscape,
    ::testing::Values(
        EscapeCase{"plain and quotes", "say \"hi\"\\", "say \"hi\"\\"},
        EscapeCase{"control bytes", std::string("a\x01\n\tb", 5), std::string("a\x01\n\tb", 5)},
        EscapeCase{"valid multibyte", "\xE4\xB8\xAD\xF0\x9F\x8D\xAA",
                   "\xE4\xB8\xAD\xF0\x9F\x8D\xAA"},
        EscapeCase{"latin-1 byte", "caf\xE9!", "caf\xEF\xBF\xBD!"},
        EscapeCase{"stray continuation", "\x80x", "\xEF\xBF\xBDx"},
        EscapeCase{"cut-off sequence at the end", "ok\xE4\xB8", "ok\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
    cooking::test::CaseName());

}  // namespace
