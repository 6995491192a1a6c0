/*
 * Checks that the JSON reader never leaves its caller without a usable value: failed parses,
 * absent members and wrong types all lead to null, an empty list or the caller's fallback. A table
 * runs one member through the string, integer, number and boolean getters to pin down the
 * conversions. The remaining tests walk a nested answer and keep a value after its parse result is
 * gone.
 */
#include "engine/platform/json.h"

#include <gtest/gtest.h>

#include "tests/engine/case_name.h"

namespace {
using namespace engine::platform;

// A failed parse is reported but does not stop the test; the caller then goes on with a null
// value.
JsonValue parsed(const std::string& text) {
  JsonParse result = parseJson(text);
  EXPECT_TRUE(result.ok) << result.error;
  return result.value;
}

TEST(Json, ParseFailureIsAClearResult) {
  for (const char* text : {"", "<html>", "{\"a\":", "[1,2", "{'a':1}", "nul", "\xFF"}) {
    const JsonParse result = parseJson(text);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_FALSE(result.error.empty()) << text;
    // The value is null after an error, so code that reads it anyway gets its fallbacks.
    EXPECT_TRUE(result.value.isNull());
  }
}

// One member read through every accessor: what a wrongly typed answer gives the caller.
struct AccessorCase {
  const char* name;
  std::string member;  // JSON text of the member "v" ("" leaves it out)
  std::string asString;
  int64_t asInt;
  double asNumber;
  bool asBool;
  friend void PrintTo(const AccessorCase& c, std::ostream* os) { *os << c.name; }
};

class JsonAccessors : public ::testing::TestWithParam<AccessorCase> {};

TEST_P(JsonAccessors, ForgiveWrongTypes) {
  const AccessorCase& c = GetParam();
  const JsonValue root = parsed(c.member.empty() ? "{}" : "{\"v\":" + c.member + "}");
  // The fallbacks are unusual on purpose: -7 and -7.5 in a row of the table mean that the member
  // was not usable. For the boolean the fallback is false, so there a refusal and a real false
  // look alike.
  EXPECT_EQ(root.getString("v", "dflt"), c.asString);
  EXPECT_EQ(root.getInt("v", -7), c.asInt);
  EXPECT_DOUBLE_EQ(root.getNumber("v", -7.5), c.asNumber);
  EXPECT_EQ(root.getBool("v", false), c.asBool);
}

// A string counts as a number only if all of it is one, so "12a" falls back. Fractions are cut
// toward zero: 2.75 gives 2 and -2.75 gives -2. Numbers beyond the signed 64-bit range, such as
// 1e300, fall back as integers but still read as doubles. Nonzero numbers are true, while the
// string "17" is not; "TRUE" is accepted in capitals.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonAccessors,
    ::testing::Values(AccessorCase{"missing", "", "dflt", -7, -7.5, false},
                      AccessorCase{"null", "null", "dflt", -7, -7.5, false},
                      AccessorCase{"integer", "17", "17", 17, 17, true},
                      AccessorCase{"number sent as a string", "\"17\"", "17", 17, 17, false},
                      AccessorCase{"negative number as a string", "\"-5\"", "-5", -5, -5, false},
                      AccessorCase{"string with a number first", "\"12a\"", "12a", -7, -7.5, false},
                      AccessorCase{"empty string", "\"\"", "", -7, -7.5, false},
                      AccessorCase{"fraction", "2.75", "2.75", 2, 2.75, true},
                      AccessorCase{"negative fraction", "-2.75", "-2.75", -2, -2.75, true},
                      AccessorCase{"huge number", "1e300", "1e+300", -7, 1e300, true},
                      AccessorCase{"largest unsigned", "18446744073709551615",
                                   "18446744073709551615", -7, 18446744073709551615.0, true},
                      AccessorCase{"huge number as a string", "\"99999999999999999999\"",
                                   "99999999999999999999", -7, 99999999999999999999.0, false},
                      AccessorCase{"true", "true", "true", -7, -7.5, true},
                      AccessorCase{"TRUE as a string", "\"TRUE\"", "TRUE", -7, -7.5, true},
                      AccessorCase{"zero", "0", "0", 0, 0, false},
                      AccessorCase{"object", "{}", "dflt", -7, -7.5, false},
                      AccessorCase{"array", "[1]", "dflt", -7, -7.5, false}),
    cooking::test::CaseName{});

TEST(Json, NavigatesObjectsAndArraysOfAnAnswer) {
  const JsonValue root = parsed(
      R"({"success":true,"master_id":"42","moreapps":{"total":2,"games":[
          {"campaign_id":5,"id_game":17,"title":"A"},{"campaign_id":"5","id_game":18}]}})");
  EXPECT_TRUE(root.getBool("success"));
  EXPECT_EQ(root.getInt("master_id"), 42);
  const JsonValue moreapps = root.getObject("moreapps");
  ASSERT_TRUE(moreapps.isObject());
  const auto games = moreapps.getArray("games");
  ASSERT_EQ(games.size(), 2u);
  // The same field comes as a number in one element and as a string in the other; both read as 5.
  EXPECT_EQ(games[1].getInt("campaign_id"), 5);
  EXPECT_EQ(games[1].getString("title", "none"), "none");
  EXPECT_EQ(moreapps.get("games").at(0).getString("title"), "A");
  EXPECT_TRUE(moreapps.get("games").at(9).isNull());
  EXPECT_TRUE(root.getObject("master_id").isNull()) << "a string is not an object";
  EXPECT_TRUE(root.getArray("moreapps").empty()) << "an object is not an array";
  // Looking inside null gives null again, so a long path needs a single check at its end.
  EXPECT_TRUE(root.get("missing").get("deeper").at(3).isNull());
}

// The value is taken out of a result that dies with the block, so it has to keep the data it
// refers to alive by itself.
TEST(Json, ValuesOutliveTheirParseResultAndDumpBack) {
  JsonValue games;
  {
    const JsonParse result = parseJson(R"({"games":[{"id":1}]})");
    games = result.value.get("games");
  }
  EXPECT_EQ(games.dump(), R"([{"id":1}])");
  EXPECT_EQ(JsonValue().dump(), "null");
}

}  // namespace
