// The seam between text fields (display tree) and the font engine (engine/media). Text fields ask
// a TextLayout for the size of their laid-out text; headless runs and the window use the same
// SDL_ttf-based implementation, so measurements agree everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {

enum class TextAlign { Left, Center, Right };

/// The format of a whole text field (the game never styles runs, except in HTML text).
struct TextFormat {
  std::string font = "caption";  ///< a font family name known to the font engine
  float size = 20;               ///< points in stage units; the font engine clamps to >= 1
  bool bold = false;
  uint32_t color = 0xFF000000;  ///< ARGB
  TextAlign align = TextAlign::Left;
  float leading = 0;  ///< extra space between lines
};

/// One laid-out line: its text (UTF-8) and size in stage units.
struct TextLine {
  std::string text;
  float width = 0;
  float height = 0;
};

/// Result of laying out a text: lines split at explicit breaks ('\n' or '\r'), and at spaces when
/// wrapWidth > 0; width/height as a text field's textWidth/textHeight report them.
struct TextMetrics {
  float width = 0;
  float height = 0;
  std::vector<TextLine> lines;
};

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  /// Lays out `text` in `format`; wrapWidth <= 0 means no word wrap.
  virtual TextMetrics layout(std::string_view text, const TextFormat& format, float wrapWidth) = 0;
  /// Lays out HTML text (the styled subset text fields show), styled further by `css` (rules
  /// such as "a { font-weight: bold; color: #00C26F; }"). The default measures the markup as
  /// plain text; the font engine overrides it.
  virtual TextMetrics layoutHtml(std::string_view html, const TextFormat& format, float wrapWidth,
                                 std::string_view css = {}) {
    return layout(html, format, wrapWidth);
  }
};

/// The layout engine text fields use; set once by the backend at start-up (tests may set their
/// own). Until one is set, a simple fixed-advance fallback measures text so that logic tests still
/// run.
TextLayout& textLayout();
void setTextLayout(TextLayout* layout);

}  // namespace engine::display
