/*
 * Sorts code points into scripts by range and cuts UTF-8 text into runs of one script.
 * splitScriptRuns and dominantScript both step through the text with decodeUtf8, which always
 * advances, so their loops end even on malformed input. scriptTag then names a run's script and
 * looks into the text only for CJK.
 */
#include "engine/media/script.h"

namespace engine::media {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) {
  return c >= lo && c <= hi;
}

bool isHangul(char32_t c) {
  return in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF);
}

}  // namespace

Script scriptOf(char32_t c) {
  if (c < 0x80) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      return Script::Latin;
    return Script::Common;
  }
  // The multiplication and division signs, 0xD7 and 0xF7, lie inside the Latin letter range and
  // are taken out as Common.
  if (in(c, 0x00C0, 0x024F) || in(c, 0x1E00, 0x1EFF))
    return c == 0xD7 || c == 0xF7 ? Script::Common : Script::Latin;
  if (in(c, 0x0370, 0x03FF) || in(c, 0x1F00, 0x1FFF)) return Script::Greek;
  if (in(c, 0x0400, 0x052F)) return Script::Cyrillic;
  if (in(c, 0x0600, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08FF) ||
      in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFF)) {
    // Arabic punctuation that is shared with other scripts stays Arabic: it is shaped RTL anyway.
    return Script::Arabic;
  }
  if (in(c, 0x0900, 0x097F) || in(c, 0xA8E0, 0xA8FF)) return Script::Devanagari;
  if (in(c, 0x0E00, 0x0E7F)) return Script::Thai;
  if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0x3400, 0x4DBF) ||
      in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) || isHangul(c) || in(c, 0x3000, 0x303F) ||
      in(c, 0xFF00, 0xFFEF) || in(c, 0x20000, 0x2FFFF))
    return Script::Cjk;
  return Script::Common;
}

// Needs i below the size of the text, since the first byte is read unchecked.
char32_t decodeUtf8(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  // The high bits of the lead byte give the length; a stray continuation byte gives 0.
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) {
    // Skips just the lead byte, so decoding resumes at the byte that broke the sequence and a
    // valid character there is kept.
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += len;
  return c;
}

std::vector<ScriptRun> splitScriptRuns(std::string_view text) {
  std::vector<ScriptRun> runs;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const Script s = scriptOf(decodeUtf8(text, i));
    if (s == Script::Common) {
      if (!runs.empty()) runs.back().end = i;  // leading ones join the first run below
      continue;
    }
    // The first run begins at 0, not at start, to take in Common characters before it. "Hi 你好"
    // gives Latin [0, 3) with the space and Cjk [3, 9).
    if (runs.empty()) {
      runs.push_back({0, i, s});
    } else if (runs.back().script == s) {
      runs.back().end = i;
    } else {
      runs.push_back({start, i, s});
    }
  }
  if (runs.empty() && !text.empty()) runs.push_back({0, text.size(), Script::Latin});
  return runs;
}

Script dominantScript(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Script s = scriptOf(decodeUtf8(text, i));
    if (s != Script::Common) return s;
  }
  return Script::Latin;
}

bool isRightToLeft(Script script) {
  return script == Script::Arabic;
}

const char* scriptTag(Script script, std::string_view runText) {
  switch (script) {
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Greek:
      return "Grek";
    case Script::Arabic:
      return "Arab";
    case Script::Thai:
      return "Thai";
    case Script::Devanagari:
      return "Deva";
    case Script::Cjk:
      // One Hangul character anywhere makes the whole run "Hang", even among Han characters.
      for (size_t i = 0; i < runText.size();)
        if (isHangul(decodeUtf8(runText, i))) return "Hang";
      return "Hani";
    default:
      return "Latn";
  }
}

// Narrower than Script::Cjk: Hangul and the full-width forms are left out.
bool isCjkBreakChar(char32_t c) {
  return in(c, 0x3040, 0x30FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
         in(c, 0xF900, 0xFAFF) || in(c, 0x3000, 0x303F);
}

}  // namespace engine::media
