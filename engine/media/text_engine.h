// The game's text engine: lays out plain and styled text with SDL_ttf + HarfBuzz, one font per
// script run, and renders a laid-out text to an RGBA image at any pixel scale. Measurements are
// in stage units (a size of 20 is a 20-pixel em at scale 1), so headless runs and the window agree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/text_layout.h"
#include "engine/media/font_library.h"
#include "engine/media/image.h"
#include "engine/media/script.h"

namespace engine::media {

/// The style of a run of text (plain text has one; HTML text has many).
struct SpanStyle {
  std::string font = "caption";
  float size = 20;  ///< stage units; rounded to whole points, at least 1
  bool bold = false;
  bool italic = false;
  bool underline = false;
  uint32_t color = 0xFF000000;  ///< ARGB
  std::string href;             ///< link target; empty when the run is no link
  bool operator==(const SpanStyle&) const = default;
};

/// Text in one style; '\n' (or '\r', "\r\n") inside `text` breaks the line.
struct TextSpan {
  std::string text;
  SpanStyle style;
};

/// A piece of one line in one style and script, placed from the line's left edge.
struct PlacedRun {
  std::string text;
  size_t style = 0;  ///< index into RichLayout::styles
  Script script = Script::Latin;
  FontFace face = FontFace::Sans;
  float x = 0;
  float width = 0;
  float ascent = 0;
};

struct LaidLine {
  std::vector<PlacedRun> runs;  ///< in visual order, left to right
  std::string text;             ///< the line's text in logical order
  float y = 0;                  ///< top of the line
  float width = 0;
  float height = 0;
  float ascent = 0;  ///< baseline below the top
};

/// A laid-out text: lines and the size textWidth/textHeight report.
struct RichLayout {
  std::vector<SpanStyle> styles;
  std::vector<LaidLine> lines;
  display::TextAlign align = display::TextAlign::Left;
  float width = 0;
  float height = 0;
  /// Left edge of line i inside a box of `boxWidth` (0: the text's own width) after alignment.
  float lineOffset(size_t i, float boxWidth) const;
  /// The link under (x, y), in the text's own coordinates (before any gutter); empty if none.
  std::string linkAt(float x, float y, float boxWidth) const;
};

/// How render() frames a laid-out text.
struct TextRenderOptions {
  float boxWidth = 0;   ///< the field's width; 0 fits the text
  float boxHeight = 0;  ///< the field's height; 0 fits the text
  float gutter = 2;     ///< inset of the text inside the box
  float scrollY = 0;    ///< text units scrolled off the top of the box
  /// Only this band of the box (box units) is drawn, so a tall field costs what it shows.
  float visibleTop = 0;
  float visibleBottom = 1e9f;
  uint32_t outlineColor = 0;  ///< ARGB of the caption outline
  float outlineWidth = 0;     ///< stage units; 0: no outline
  uint32_t shadowColor = 0;   ///< ARGB of the drop shadow
  float shadowDx = 0;
  float shadowDy = 0;
};

class TextEngine : public display::TextLayout {
 public:
  /// Fonts are read from `fontDir` (the build's assets/fonts). Throws if SDL_ttf cannot start.
  explicit TextEngine(std::string fontDir);

  display::TextMetrics layout(std::string_view text, const display::TextFormat& format,
                              float wrapWidth) override;
  display::TextMetrics layoutHtml(std::string_view html, const display::TextFormat& format,
                                  float wrapWidth, std::string_view css = {}) override;

  /// HTML text (see parseHtml) styled by `css`, laid out for rendering.
  RichLayout layoutHtmlRich(std::string_view html, const display::TextFormat& format,
                            float wrapWidth, std::string_view css = {});
  /// Plain text in one format.
  RichLayout layoutPlain(std::string_view text, const display::TextFormat& format, float wrapWidth);
  /// Styled text; wrapWidth <= 0 wraps only at explicit breaks.
  RichLayout layoutRich(const std::vector<TextSpan>& spans, display::TextAlign align, float leading,
                        float wrapWidth);

  /// Rasterizes a laid-out text at `scale` pixels per stage unit. The image's origin is the box's
  /// top-left corner (or the top of the visible band), in box units.
  Image render(const RichLayout& layout, float scale, const TextRenderOptions& options);

  FontLibrary& fonts() { return fonts_; }
  /// Forgets measured widths (the bench measures cold layouts with it).
  void clearMeasureCache() { widthCache_.clear(); }

 private:
  struct Size {
    int width = 0;
    int height = 0;
  };
  TTF_Font* fontFor(const SpanStyle& style, Script script, FontFace cjkFace, std::string_view text,
                    int pixelSize, FontFace* faceOut = nullptr);
  /// Splits a run of `script` where its face lacks a shared character (punctuation, digits).
  std::vector<ScriptRun> coveredRuns(std::string_view text, Script script, const SpanStyle& style,
                                     FontFace cjkFace);
  int measure(const SpanStyle& style, Script script, FontFace cjkFace, std::string_view text);

  FontLibrary fonts_;
  std::unordered_map<std::string, int> widthCache_;
};

/// The SpanStyle of a plain text field's format.
SpanStyle styleOf(const display::TextFormat& format);

}  // namespace engine::media
