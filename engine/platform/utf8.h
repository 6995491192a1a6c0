// Strict UTF-8 decoding, shared by the file-name checks and the game's text code.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::platform::utf8 {

/// One code point read from UTF-8 text: its value and the bytes it took. `size` is 0 where the
/// bytes are not UTF-8: a stray or missing continuation byte, a cut-off sequence, an overlong
/// form, a surrogate or a value above U+10FFFF.
struct Decoded {
  char32_t value = 0;
  size_t size = 0;
};

/// Decodes the code point that starts at byte `pos` of `text` (pos < text.size()).
Decoded decode(std::string_view text, size_t pos);

}  // namespace engine::platform::utf8
