// UTF-8 helpers for the localization texts. Texts are held as UTF-8; lengths that the string-file
// rules count are UTF-16 code units, as the original runtime's strings count them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/utf8.h"

namespace game::localization::utf8 {

/// One decoded code point and the bytes it took.
using CodePoint = engine::platform::utf8::Decoded;

/// Decodes the code point starting at byte `pos` of `text` (pos < text.size()). Bytes that are
/// not UTF-8 decode as U+FFFD, one byte each, so the size is never 0.
CodePoint decodeAt(std::string_view text, size_t pos);

/// Appends the UTF-8 form of `cp` to `out`.
void append(std::string& out, char32_t cp);

/// The code points of `text`.
std::vector<char32_t> codePoints(std::string_view text);

/// The text re-encoded with every invalid byte replaced by U+FFFD.
std::string sanitize(std::string_view text);

/// Length in UTF-16 code units (a code point above U+FFFF counts 2).
size_t utf16Length(std::string_view text);

/// Byte offset where the last code point of `text` begins (0 for an empty text).
size_t lastCodePointStart(std::string_view text);

}  // namespace game::localization::utf8
