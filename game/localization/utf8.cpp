/*
 * Walks UTF-8 text one code point at a time on top of the engine's decoder. The scans share
 * decodeAt, so they agree on how many bytes a broken sequence takes.
 */
#include "game/localization/utf8.h"

namespace game::localization::utf8 {

CodePoint decodeAt(std::string_view text, size_t pos) {
  const auto decoded = engine::platform::utf8::decode(text, pos);
  // The engine's size 0 becomes 1, without which the loops below would never advance.
  return decoded.size ? decoded : CodePoint{U'\uFFFD', 1};
}

// The lead byte carries the length and the top bits, the others six bits each: U+00E9 gives C3 A9.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const CodePoint cp = decodeAt(text, pos);
    out.push_back(cp.value);
    pos += cp.size;
  }
  return out;
}

std::string sanitize(std::string_view text) {
  std::string out;
  // Just a first guess: one invalid byte grows to the three bytes of U+FFFD.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const CodePoint cp = decodeAt(text, pos);
    append(out, cp.value);
    pos += cp.size;
  }
  return out;
}

size_t utf16Length(std::string_view text) {
  size_t n = 0;
  for (size_t pos = 0; pos < text.size();) {
    const CodePoint cp = decodeAt(text, pos);
    n += cp.value > 0xFFFF ? 2 : 1;
    pos += cp.size;
  }
  return n;
}

size_t lastCodePointStart(std::string_view text) {
  size_t last = 0;
  // Scans from the front so that broken bytes are divided as in codePoints.
  for (size_t pos = 0; pos < text.size();) {
    last = pos;
    pos += decodeAt(text, pos).size;
  }
  return last;
}

}  // namespace game::localization::utf8
