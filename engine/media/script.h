// Writing systems of the game's texts. SDL_ttf has no font fallback, so a text is split into runs
// of one script each, and each run is shaped with the font and HarfBuzz script of its own.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::media {

enum class Script { Common, Latin, Cyrillic, Greek, Arabic, Thai, Devanagari, Cjk };

/// The script of one code point; spaces, punctuation and symbols are Common. ASCII digits count
/// as Latin, so that a number inside right-to-left text keeps its digit order.
Script scriptOf(char32_t c);

/// Decodes the code point at byte `i` and advances `i`; malformed bytes give U+FFFD.
char32_t decodeUtf8(std::string_view text, size_t& i);

/// A run of one script: bytes [begin, end) of the text.
struct ScriptRun {
  size_t begin = 0;
  size_t end = 0;
  Script script = Script::Latin;
};

/// Splits a text (one line) into script runs. Common characters join the run before them (or the
/// first run, at the start); a text of Common characters only is one Latin run.
std::vector<ScriptRun> splitScriptRuns(std::string_view text);

/// The first script that is not Common, or Latin.
Script dominantScript(std::string_view text);

bool isRightToLeft(Script script);

/// The ISO 15924 tag HarfBuzz shapes a run with ("Latn", "Arab", ...). CJK runs are "Hang" when
/// they hold Hangul, else "Hani".
const char* scriptTag(Script script, std::string_view runText);

/// True between two CJK characters, where a line may wrap without a space.
bool isCjkBreakChar(char32_t c);

}  // namespace engine::media
