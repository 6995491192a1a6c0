// Case modes of the localized texts and the Unicode case mapping behind them.
#pragma once

#include <string>
#include <string_view>

namespace game::localization {

inline constexpr std::string_view CASE_UP = "caseUp";
inline constexpr std::string_view CASE_LOW = "caseLow";
inline constexpr std::string_view CASE_NO = "caseNo";
inline constexpr std::string_view CASE_UP_FIRST = "caseUpFirst";
inline constexpr std::string_view CASE_UP_FIRST_ALL = "caseUpFirstAll";

/// Upper-case form of one code point (one-to-one mapping; unchanged when it has none).
char32_t upperCodePoint(char32_t cp);
/// Lower-case form of one code point (one-to-one mapping; unchanged when it has none).
char32_t lowerCodePoint(char32_t cp);

/// The whole text upper-cased, with the one-to-many forms included ("ß" becomes "SS").
/// Latin (with its extensions), Greek, Cyrillic and full-width Latin have case; other scripts
/// pass through unchanged.
std::string toUpperCase(std::string_view text);
/// The whole text lower-cased.
std::string toLowerCase(std::string_view text);

/// The text with its first letter upper-cased: leading white space and punctuation such as "¿"
/// or "«" are passed over, and a text whose first letter is already a capital (or has no case)
/// comes back unchanged.
std::string upFirstLetter(std::string_view text);

/// Every ASCII letter a-z that begins the text or follows a white-space character, upper-cased.
std::string upAsciiWordStarts(std::string_view text);

/// The game engine's case modes: "caseUp", "caseLow", "caseUpFirst", "caseUpFirstAll"; any other
/// value leaves the text as it is.
std::string applyCase(std::string_view text, std::string_view mode);

/// The promotion engine's word casing: after every space (and at the start) the next non-space
/// character is upper-cased; with `firstOnly` the scan stops after its first replacement.
std::string upFirstCase(std::string_view text, bool firstOnly);

}  // namespace game::localization
