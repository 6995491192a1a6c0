// Random and mutated input for the readers of outside data: none may throw, crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "engine/platform/image_codec.h"
#include "engine/platform/json.h"
#include "engine/platform/length_prefixed.h"

namespace {
using namespace engine::platform;

// Reads a value through every accessor, down to a small depth.
void touch(const JsonValue& value, int depth) {
  (void)value.asString("d");
  (void)value.asInt(3);
  (void)value.asNumber(3);
  (void)value.asBool(true);
  (void)value.dump();
  (void)value.size();
  // Ends the descent: at depth 0 the scalar accessors above have still run, but members and
  // elements are left alone.
  if (depth == 0) return;
  for (const std::string& key : value.keys()) {
    touch(value.get(key), depth - 1);
    (void)value.getString(key);
    (void)value.getInt(key);
    (void)value.getArray(key);
    (void)value.getObject(key);
  }
  for (const JsonValue& element : value.elements()) touch(element, depth - 1);
  // The index one past the last element has to give a value that can be read like the others. It
  // is touched at depth 0, so it adds one step and no further descent.
  touch(value.at(value.size()), 0);
}

// Applies one to four random edits. The loop ends early once an erase has emptied the text,
// because the position is taken modulo its size and a size of 0 would divide by zero.
std::string mutate(std::string text, std::mt19937& random) {
  static const std::string kPieces[] = {"{",     "}",    "[",    "]",      ",",
                                        ":",     "\"",   "null", "1e999",  "-",
                                        "\\u00", "\xFF", "true", "\"17\"", "0."};
  const int edits = 1 + int(random() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const size_t at = random() % text.size();
    switch (random() % 3) {
      case 0:
        text[at] = char(random());
        break;
      case 1:
        text.erase(at, 1 + random() % 3);
        break;
      default:
        text.insert(at, kPieces[random() % std::size(kPieces)]);
        break;
    }
  }
  return text;
}

TEST(Fuzz, JsonAccessorsNeverThrow) {
  // A fixed seed repeats the same inputs on each run, so a failure can be reproduced.
  std::mt19937 random(20261226);
  const std::string seed =
      R"({"success":true,"master_id":"42","banners":{"total":3,"games":[{"game_id":1,)"
      R"("campaign_id":"5","icon":"a.png","name":"Cake"}]},"moreapps":{"total":"2","games":[]},)"
      R"("banner_version":1,"image_h":null,"list":[1,"2",[3],{"x":false}]})";
  int parsed = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // One input in three is plain noise of 0 to 63 bytes; the others are damaged copies of a valid
    // document, which get further into the parser.
    if (i % 3 == 0) {
      text.resize(random() % 64);
      for (char& c : text) c = char(random());
    } else {
      text = mutate(seed, random);
    }
    const JsonParse result = parseJson(text);
    if (result.ok) {
      ++parsed;
      touch(result.value, 4);
    } else {
      EXPECT_FALSE(result.error.empty());
      // The value of a failed parse must be as readable as a good one, since callers may use it
      // without checking ok.
      touch(result.value, 1);
    }
  }
  // Without this check the test could pass with hardly any document reaching the accessors.
  EXPECT_GT(parsed, 10) << "mutations should leave some documents valid";
}

TEST(Fuzz, DeepNestingIsRefusedNotOverflowed) {
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  EXPECT_FALSE(parseJson(deep).ok);
  const std::string nested = std::string(200, '[') + std::string(200, ']');
  const JsonParse result = parseJson(nested);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.value.dump(), nested);
  EXPECT_TRUE(parseJson(R"({"a":"[[[[\"[[[["})").ok) << "brackets in strings do not count";
}

TEST(Fuzz, LengthPrefixedReaderTakesExactlyTheStatedBytes) {
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    std::vector<uint8_t> bytes(random() % 40);
    for (uint8_t& b : bytes) b = uint8_t(random());
    // A zero high byte keeps the stated length within 0 to 255, against at most 37 bytes of text.
    // With a random high byte nearly all inputs would be refused.
    if (i % 2 == 0 && bytes.size() >= 2) bytes[0] = 0;  // lengths that may fit
    const auto text = decodeLengthPrefixed(bytes);
    if (bytes.size() < 2) {
      EXPECT_FALSE(text);
      continue;
    }
    const size_t length = (size_t(bytes[0]) << 8) | bytes[1];
    // At least two bytes are present here, so the subtraction cannot wrap below zero.
    ASSERT_EQ(text.has_value(), length <= bytes.size() - 2);
    if (text) {
      EXPECT_EQ(*text, std::string(bytes.begin() + 2, bytes.begin() + 2 + long(length)));
      EXPECT_EQ(decodeLengthPrefixed(*encodeLengthPrefixed(*text)), text) << "round trip";
    }
  }
}

TEST(Fuzz, MutatedImagesAreRefusedOrDecoded) {
  std::mt19937 random(99);
  Image image;
  image.width = 6;
  image.height = 6;
  image.pixels.assign(6 * 6 * 4, 0x80);
  const auto png = *encodePng(image);
  for (int i = 0; i < 300; ++i) {
    std::vector<uint8_t> bytes = png;
    const int edits = 1 + int(random() % 3);
    // The first 8 bytes are the PNG signature. They stay intact so that the damage reaches the
    // decoder instead of failing at format detection.
    for (int e = 0; e < edits; ++e) bytes[8 + random() % (bytes.size() - 8)] = uint8_t(random());
    if (i % 5 == 0) bytes.resize(random() % bytes.size());
    const ImageDecode result = decodeImage(bytes, 4096);
    if (result.ok()) {
      EXPECT_EQ(result.image->pixels.size(),
                size_t(result.image->width) * result.image->height * 4);
    }
  }
}

}  // namespace
