/*
 * Gives UTF-8 text its cased forms without a locale or any stored state. Most functions decode the
 * text into code points, map them through upperCodePoint or lowerCodePoint and encode them again
 * with utf8::append; upAsciiWordStarts works on the raw bytes instead. applyCase picks one of
 * these by the name of a mode, while upFirstCase has its own rule for word starts and is not
 * reached through a mode.
 */
#include "game/localization/text_case.h"

#include "game/localization/utf8.h"

namespace game::localization {
namespace {

// Both ends belong to the range.
bool in(char32_t cp, char32_t lo, char32_t hi) {
  return cp >= lo && cp <= hi;
}
// Many cased blocks alternate capital and small letter, so the lowest bit tells which of the two a
// code point is.
bool odd(char32_t cp) {
  return cp & 1;
}

bool isWhiteSpace(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\v' || cp == '\f' ||
         cp == 0xA0 || cp == 0x3000;
}

// Characters that may stand before the first letter of a sentence: quotes, brackets, the Spanish
// opening marks, dashes and the like, in ASCII, Latin-1, general and CJK punctuation.
bool isLeadingPunctuation(char32_t cp) {
  // Digits are left out on purpose of the rule: in "3 apples" the 3 counts as the first letter,
  // has no case, and the text stays as it is.
  return isWhiteSpace(cp) || in(cp, 0x21, 0x2F) || in(cp, 0x3A, 0x40) || in(cp, 0x5B, 0x60) ||
         in(cp, 0x7B, 0x7E) || in(cp, 0xA1, 0xBF) || in(cp, 0x2000, 0x206F) ||
         in(cp, 0x3001, 0x303F) || in(cp, 0xFF01, 0xFF0F) || in(cp, 0xFF1A, 0xFF20) ||
         in(cp, 0xFF3B, 0xFF40) || in(cp, 0xFF5B, 0xFF65) || cp == 0x060C || cp == 0x061B ||
         cp == 0x061F || cp == 0x0964 || cp == 0x0965;
}

}  // namespace

char32_t upperCodePoint(char32_t c) {
  if (in(c, 'a', 'z')) return c - 32;
  // Quick way out for the rest of ASCII and the start of Latin-1, which hold no further small
  // letters to map.
  if (c < 0xB5) return c;
  // The micro sign's capital is the Greek Mu, far from the Latin-1 letters, so no offset serves.
  if (c == 0xB5) return 0x39C;
  // 0xF7 is the division sign in the middle of the letters; subtracting 32 would turn it into the
  // multiplication sign.
  if (in(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: pairs of capital and small letter, the small one second.
  if (in(c, 0x100, 0x12F) || in(c, 0x132, 0x137) || in(c, 0x14A, 0x177)) return odd(c) ? c - 1 : c;
  if (c == 0x131) return 'I';
  // Here the capitals are the odd ones, the reverse of the ranges above: 0x13A is even and becomes
  // 0x139.
  if (in(c, 0x139, 0x148) || in(c, 0x179, 0x17E)) return odd(c) ? c : c - 1;
  if (c == 0x17F) return 'S';
  // Latin Extended-B (pinyin tones, Romanian comma letters and their neighbours).
  if (in(c, 0x1CD, 0x1DC)) return odd(c) ? c : c - 1;
  if (in(c, 0x1DE, 0x1EF) || in(c, 0x1F8, 0x21F) || in(c, 0x222, 0x233)) return odd(c) ? c - 1 : c;
  // Greek.
  if (in(c, 0x3B1, 0x3C1) || in(c, 0x3C3, 0x3CB)) return c - 32;
  // Final sigma shares its capital with the ordinary one; c - 32 would give 0x3A2, which is no
  // letter.
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  // Accented Greek letters sit at other distances than the plain ones: 0x3AD - 37 is 0x388.
  if (in(c, 0x3AD, 0x3AF)) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (in(c, 0x3CD, 0x3CE)) return c - 63;
  // Cyrillic.
  if (in(c, 0x430, 0x44F)) return c - 32;
  if (in(c, 0x450, 0x45F)) return c - 80;
  // The gap from 0x482 to 0x489 holds a sign and combining marks, which must not be paired.
  if (in(c, 0x460, 0x481) || in(c, 0x48A, 0x4BF) || in(c, 0x4D0, 0x52F)) return odd(c) ? c - 1 : c;
  if (in(c, 0x4C1, 0x4CE)) return odd(c) ? c : c - 1;
  if (c == 0x4CF) return 0x4C0;
  // Latin Extended Additional (Vietnamese and others).
  if (in(c, 0x1E00, 0x1E95) || in(c, 0x1EA0, 0x1EFF)) return odd(c) ? c - 1 : c;
  if (in(c, 0xFF41, 0xFF5A)) return c - 32;
  return c;
}

char32_t lowerCodePoint(char32_t c) {
  if (in(c, 'A', 'Z')) return c + 32;
  if (c < 0xC0) return c;
  if (in(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (in(c, 0x100, 0x12F) || in(c, 0x132, 0x137) || in(c, 0x14A, 0x177)) return odd(c) ? c : c + 1;
  // Capital I with dot: plain i, as a Turkish reader expects, rather than i and a combining dot.
  if (c == 0x130) return 'i';
  if (in(c, 0x139, 0x148) || in(c, 0x179, 0x17E)) return odd(c) ? c + 1 : c;
  if (in(c, 0x1CD, 0x1DC)) return odd(c) ? c + 1 : c;
  if (in(c, 0x1DE, 0x1EF) || in(c, 0x1F8, 0x21F) || in(c, 0x222, 0x233)) return odd(c) ? c : c + 1;
  // 0x3A2 is skipped because it is unassigned.
  if (in(c, 0x391, 0x3A1) || in(c, 0x3A3, 0x3AB)) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (in(c, 0x388, 0x38A)) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (in(c, 0x38E, 0x38F)) return c + 63;
  if (in(c, 0x410, 0x42F)) return c + 32;
  if (in(c, 0x400, 0x40F)) return c + 80;
  if (in(c, 0x460, 0x481) || in(c, 0x48A, 0x4BF) || in(c, 0x4D0, 0x52F)) return odd(c) ? c : c + 1;
  if (in(c, 0x4C1, 0x4CE)) return odd(c) ? c + 1 : c;
  if (c == 0x4C0) return 0x4CF;
  if (in(c, 0x1E00, 0x1E95) || in(c, 0x1EA0, 0x1EFF)) return odd(c) ? c : c + 1;
  // Not reversible: toUpperCase turns the resulting ß into "SS", not back into 0x1E9E.
  if (c == 0x1E9E) return 0xDF;
  if (in(c, 0xFF21, 0xFF3A)) return c + 32;
  return c;
}

std::string toUpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : utf8::codePoints(text)) {
    // These two letters grow to two characters, which upperCodePoint cannot return, so they are
    // caught before it.
    if (cp == 0xDF) {  // ß
      out += "SS";
    } else if (cp == 0x149) {  // ŉ
      utf8::append(out, 0x2BC);
      out += 'N';
    } else {
      utf8::append(out, upperCodePoint(cp));
    }
  }
  return out;
}

std::string toLowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : utf8::codePoints(text)) utf8::append(out, lowerCodePoint(cp));
  return out;
}

std::string upFirstLetter(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool done = false;
  for (char32_t cp : utf8::codePoints(text)) {
    // The first character past the punctuation ends the search even when it has no case. "¿qué"
    // becomes "¿Qué".
    if (!done && !isLeadingPunctuation(cp)) {
      cp = upperCodePoint(cp);
      done = true;
    }
    utf8::append(out, cp);
  }
  return out;
}

std::string upAsciiWordStarts(std::string_view text) {
  std::string out(text);
  bool wordStart = true;
  // Going byte by byte does not damage UTF-8, as the bytes of a longer sequence are all 0x80 or
  // above and match neither a letter nor a space here. "élan vital" becomes "élan Vital".
  for (char& ch : out) {
    if (wordStart && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    wordStart = ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
  }
  return out;
}

std::string applyCase(std::string_view text, std::string_view mode) {
  if (mode == CASE_UP) return toUpperCase(text);
  if (mode == CASE_LOW) return toLowerCase(text);
  if (mode == CASE_UP_FIRST) return upFirstLetter(text);
  if (mode == CASE_UP_FIRST_ALL) return upAsciiWordStarts(text);
  // CASE_NO ends here together with unknown modes.
  return std::string(text);
}

std::string upFirstCase(std::string_view text, bool firstOnly) {
  std::vector<char32_t> cps = utf8::codePoints(text);
  // The added space lets the start of the text follow the same rule as a word after a space; the
  // output loop starts at 1 to drop it again. An empty text leaves just this space, and the scan
  // does not run.
  cps.insert(cps.begin(), U' ');
  for (size_t i = 0; i + 1 < cps.size(); ++i) {
    if (cps[i] == U' ' && cps[i + 1] != U' ') {
      cps[i + 1] = upperCodePoint(cps[i + 1]);
      if (firstOnly) break;
    }
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 1; i < cps.size(); ++i) utf8::append(out, cps[i]);
  return out;
}

}  // namespace game::localization
