#include "engine/media/text_engine.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/media/html_text.h"

namespace engine::media {

namespace {

int pixelSizeOf(float size, float scale) {
  const float px = std::round(std::round(size) * scale);
  return px < 1 ? 1 : px > 2000 ? 2000 : int(px);
}

int ttfStyleOf(const SpanStyle& style) {
  return (style.italic ? TTF_STYLE_ITALIC : 0) | (style.underline ? TTF_STYLE_UNDERLINE : 0);
}

// One piece of a paragraph before wrapping: text in one style and one script.
struct Piece {
  std::string text;
  size_t style;
  Script script;
};

// The smallest unit a line is wrapped at: a word with its trailing spaces, or one CJK character.
struct Token {
  std::string text;
  size_t style;
  Script script;
  float width;      // without trailing spaces
  float fullWidth;  // with them
};

size_t trailingSpaceStart(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  return end;
}

// Splits a piece at spaces (a word keeps its spaces) and around CJK characters.
std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::string current;
  bool inSpaces = false;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = decodeUtf8(text, i);
    const std::string_view bytes = text.substr(start, i - start);
    const bool space = c == ' ' || c == '\t';
    if (!space && inSpaces) {
      words.push_back(std::move(current));
      current.clear();
      inSpaces = false;
    }
    if (isCjkBreakChar(c)) {
      if (!current.empty()) words.push_back(std::move(current));
      current.assign(bytes);
      words.push_back(std::move(current));
      current.clear();
      continue;
    }
    current.append(bytes);
    inSpaces = inSpaces || space;
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

// How far a text's glyphs reach below the font's descent, in pixels (SDL_ttf grows its surface
// by that much at the bottom).
int belowDescent(TTF_Font* font, std::string_view text) {
  int lowest = 0;
  for (size_t i = 0; i < text.size();) {
    int miny = 0;
    if (TTF_GlyphMetrics32(font, Uint32(decodeUtf8(text, i)), nullptr, nullptr, &miny, nullptr,
                           nullptr) == 0)
      lowest = std::min(lowest, miny);
  }
  return std::max(0, TTF_FontDescent(font) - lowest);
}

}  // namespace

SpanStyle styleOf(const display::TextFormat& format) {
  SpanStyle style;
  style.font = format.font;
  style.size = format.size;
  style.bold = format.bold;
  style.color = format.color;
  return style;
}

float RichLayout::lineOffset(size_t i, float boxWidth) const {
  const float room = (boxWidth > 0 ? boxWidth : width) - lines[i].width;
  switch (align) {
    case display::TextAlign::Center:
      return room / 2;
    case display::TextAlign::Right:
      return room;
    default:
      return 0;
  }
}

std::string RichLayout::linkAt(float x, float y, float boxWidth) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    const LaidLine& line = lines[i];
    if (y < line.y || y >= line.y + line.height) continue;
    const float lx = x - lineOffset(i, boxWidth);
    for (const PlacedRun& run : line.runs)
      if (lx >= run.x && lx < run.x + run.width) return styles[run.style].href;
  }
  return {};
}

TextEngine::TextEngine(std::string fontDir) : fonts_(std::move(fontDir)) {}

TTF_Font* TextEngine::fontFor(const SpanStyle& style, Script script, FontFace cjkFace,
                              std::string_view text, int pixelSize, FontFace* faceOut) {
  const FontFace face = faceFor(style.font, script, cjkFace);
  if (faceOut) *faceOut = face;
  return fonts_.font(face, style.bold, pixelSize, script, text, ttfStyleOf(style));
}

int TextEngine::measure(const SpanStyle& style, Script script, FontFace cjkFace,
                        std::string_view text) {
  if (text.empty()) return 0;
  const int px = pixelSizeOf(style.size, 1);
  std::string key = std::to_string(int(faceFor(style.font, script, cjkFace))) + '|' +
                    (style.bold ? 'b' : '-') + char('0' + ttfStyleOf(style)) + '|' +
                    std::to_string(px) + '|' + scriptTag(script, text) + '|';
  key.append(text);
  if (auto it = widthCache_.find(key); it != widthCache_.end()) return it->second;
  TTF_Font* font = fontFor(style, script, cjkFace, text, px);
  const std::string copy(text);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) w = 0;
  if (widthCache_.size() > 50000) widthCache_.clear();
  widthCache_.emplace(std::move(key), w);
  return w;
}

std::vector<ScriptRun> TextEngine::coveredRuns(std::string_view text, Script script,
                                               const SpanStyle& style, FontFace cjkFace) {
  // Latin, Cyrillic and Greek faces hold the shared punctuation; the others may not (Noto Sans
  // Thai has no ':'), and SDL_ttf has no fallback: such characters go to the Latin face.
  if (script == Script::Latin || script == Script::Cyrillic || script == Script::Greek)
    return {{0, text.size(), script}};
  TTF_Font* font = fontFor(style, script, cjkFace, text, pixelSizeOf(style.size, 1));
  std::vector<ScriptRun> runs;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = decodeUtf8(text, i);
    const Script s = scriptOf(c) == Script::Common && !TTF_GlyphIsProvided32(font, Uint32(c))
                         ? Script::Latin
                         : script;
    if (!runs.empty() && runs.back().script == s)
      runs.back().end = i;
    else
      runs.push_back({start, i, s});
  }
  return runs;
}

namespace {

display::TextMetrics metricsOf(const RichLayout& laid) {
  display::TextMetrics metrics;
  metrics.width = laid.width;
  metrics.height = laid.height;
  for (const LaidLine& line : laid.lines)
    metrics.lines.push_back({line.text, line.width, line.height});
  return metrics;
}

}  // namespace

display::TextMetrics TextEngine::layout(std::string_view text, const display::TextFormat& format,
                                        float wrapWidth) {
  return metricsOf(layoutPlain(text, format, wrapWidth));
}

display::TextMetrics TextEngine::layoutHtml(std::string_view html,
                                            const display::TextFormat& format, float wrapWidth,
                                            std::string_view css) {
  return metricsOf(layoutHtmlRich(html, format, wrapWidth, css));
}

RichLayout TextEngine::layoutHtmlRich(std::string_view html, const display::TextFormat& format,
                                      float wrapWidth, std::string_view css) {
  const StyleSheet sheet = StyleSheet::parseCss(css);
  return layoutRich(parseHtml(html, styleOf(format), &sheet), format.align, format.leading,
                    wrapWidth);
}

RichLayout TextEngine::layoutPlain(std::string_view text, const display::TextFormat& format,
                                   float wrapWidth) {
  return layoutRich({TextSpan{std::string(text), styleOf(format)}}, format.align, format.leading,
                    wrapWidth);
}

RichLayout TextEngine::layoutRich(const std::vector<TextSpan>& spans, display::TextAlign align,
                                  float leading, float wrapWidth) {
  RichLayout out;
  out.align = align;
  std::string all;
  for (const TextSpan& span : spans) all += span.text;
  const FontFace cjkFace = cjkFaceFor(all);

  // Paragraphs: pieces of (style, script) text between explicit breaks.
  std::vector<std::vector<Piece>> paragraphs(1);
  std::vector<size_t> paragraphStyle(1, 0);  // style that sizes an empty paragraph
  for (const TextSpan& span : spans) {
    size_t styleIndex = 0;
    auto found = std::find(out.styles.begin(), out.styles.end(), span.style);
    if (found == out.styles.end()) {
      out.styles.push_back(span.style);
      styleIndex = out.styles.size() - 1;
    } else {
      styleIndex = size_t(found - out.styles.begin());
    }
    if (paragraphs.back().empty()) paragraphStyle.back() = styleIndex;
    const std::string& t = span.text;
    size_t start = 0;
    auto flushText = [&](size_t end) {
      const std::string_view part(t.data() + start, end - start);
      for (const ScriptRun& run : splitScriptRuns(part))
        for (const ScriptRun& covered : coveredRuns(part.substr(run.begin, run.end - run.begin),
                                                    run.script, out.styles[styleIndex], cjkFace))
          paragraphs.back().push_back(
              {std::string(part.substr(run.begin + covered.begin, covered.end - covered.begin)),
               styleIndex, covered.script});
    };
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] != '\n' && t[i] != '\r') continue;
      flushText(i);
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      start = i + 1;
      paragraphs.emplace_back();
      paragraphStyle.push_back(styleIndex);
    }
    flushText(t.size());
  }
  if (out.styles.empty()) out.styles.push_back(SpanStyle{});

  float y = 0;
  auto metricsOf = [&](size_t style, Script script, std::string_view text, float* ascent) {
    TTF_Font* font =
        fontFor(out.styles[style], script, cjkFace, text, pixelSizeOf(out.styles[style].size, 1));
    *ascent = float(TTF_FontAscent(font));
    return float(TTF_FontAscent(font) - TTF_FontDescent(font));
  };

  auto finishLine = [&](std::vector<Token>& tokens, size_t emptyStyle, bool rtl) {
    LaidLine line;
    // Merge tokens into runs of one style and script.
    std::vector<PlacedRun> runs;
    for (Token& token : tokens) {
      if (!runs.empty() && runs.back().style == token.style && runs.back().script == token.script)
        runs.back().text += token.text;
      else
        runs.push_back({token.text, token.style, token.script});
    }
    if (!runs.empty()) {
      std::string& last = runs.back().text;
      last.resize(trailingSpaceStart(last));
    }
    for (const PlacedRun& run : runs) line.text += run.text;
    if (rtl) {
      // A left-to-right run inside right-to-left text hands its trailing spaces to the run after
      // it, so the space stays between the words once the runs are reversed.
      for (size_t i = 0; i + 1 < runs.size(); ++i) {
        if (isRightToLeft(runs[i].script)) continue;
        const size_t cut = trailingSpaceStart(runs[i].text);
        runs[i + 1].text.insert(0, runs[i].text.substr(cut));
        runs[i].text.resize(cut);
      }
      std::reverse(runs.begin(), runs.end());
    }
    // The line box comes from the Latin face of each run's style, whatever the script: faces
    // such as Noto Sans Arabic declare twice the Latin line height per point, and a caption
    // fitted to its box would otherwise come out smaller in those scripts. Glyphs sit on the
    // line's baseline; render() keeps ink that reaches beyond the box.
    float descent = 0;
    for (PlacedRun& run : runs) {
      metricsOf(run.style, run.script, run.text, &run.ascent);
      float boxAscent = 0;
      const float boxHeight = metricsOf(run.style, Script::Latin, {}, &boxAscent);
      run.face = faceFor(out.styles[run.style].font, run.script, cjkFace);
      run.x = line.width;
      run.width = float(measure(out.styles[run.style], run.script, cjkFace, run.text));
      line.width += run.width;
      line.ascent = std::max(line.ascent, boxAscent);
      descent = std::max(descent, boxHeight - boxAscent);
    }
    if (runs.empty()) {
      const float h = metricsOf(emptyStyle, Script::Latin, {}, &line.ascent);
      descent = h - line.ascent;
    }
    line.runs = std::move(runs);
    line.height = line.ascent + descent;
    if (!out.lines.empty()) y += leading;
    line.y = y;
    y += line.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
    tokens.clear();
  };

  for (size_t p = 0; p < paragraphs.size(); ++p) {
    // The paragraph reads in the direction of its first script.
    const bool rtl = !paragraphs[p].empty() && isRightToLeft(paragraphs[p].front().script);
    std::vector<Token> line;
    float lineWidth = 0;
    for (const Piece& piece : paragraphs[p]) {
      for (std::string& word : splitWords(piece.text)) {
        const std::string_view core(word.data(), trailingSpaceStart(word));
        const SpanStyle& style = out.styles[piece.style];
        const float w = float(measure(style, piece.script, cjkFace, core));
        const float full =
            core.size() == word.size() ? w : float(measure(style, piece.script, cjkFace, word));
        if (wrapWidth > 0 && !line.empty() && lineWidth + w > wrapWidth) {
          finishLine(line, piece.style, rtl);
          lineWidth = 0;
        }
        lineWidth += full;
        line.push_back({std::move(word), piece.style, piece.script, w, full});
      }
    }
    finishLine(line, paragraphStyle[p], rtl);
  }
  out.height = y;
  return out;
}

namespace {

// A run's glyphs in straight RGBA; the rows holding ink are reported when asked.
Image renderGlyphs(TTF_Font* font, const std::string& text, SDL_Color color,
                   int* firstInk = nullptr, int* lastInk = nullptr) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return {};
  Image glyphs(argb->w, argb->h);
  int first = argb->h, last = -1;
  SDL_LockSurface(argb);
  for (int yy = 0; yy < argb->h; ++yy) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        size_t(yy) * argb->pitch);
    for (int xx = 0; xx < argb->w; ++xx) {
      uint8_t* d = glyphs.at(xx, yy);
      d[0] = uint8_t(row[xx] >> 16), d[1] = uint8_t(row[xx] >> 8), d[2] = uint8_t(row[xx]);
      d[3] = uint8_t(row[xx] >> 24);
      if (d[3]) first = std::min(first, yy), last = yy;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  if (firstInk) *firstInk = first;
  if (lastInk) *lastInk = last;
  return glyphs;
}

}  // namespace

Image TextEngine::render(const RichLayout& laid, float scale, const TextRenderOptions& options) {
  const float boxW = options.boxWidth > 0 ? options.boxWidth : laid.width + 2 * options.gutter;
  const float boxH = options.boxHeight > 0 ? options.boxHeight : laid.height + 2 * options.gutter;
  const float top = std::clamp(options.visibleTop, 0.0f, boxH);
  const float bottom = std::clamp(options.visibleBottom, top, boxH);
  const int bandH = int(std::ceil((bottom - top) * scale));
  const int boxWPx = int(std::ceil(boxW * scale));
  if (boxWPx <= 0 || bandH <= 0) return {};

  // The runs' glyphs, placed in pixels from the band's top-left corner.
  struct Glyphs {
    Image image;
    int x, y;
    float opacity;
  };
  std::vector<Glyphs> drawn;
  // Stroked outlines of the runs, centred on the glyphs they surround.
  struct Stroke {
    Image image;
    int glyphW, glyphH, glyphX, glyphY;  ///< the size and place of the glyphs it surrounds
  };
  std::vector<Stroke> outlines;
  const int outlinePx =
      options.outlineWidth > 0 ? std::max(1, int(std::lround(options.outlineWidth * scale))) : 0;
  int inkTop = 0, inkBottom = bandH;
  const float textW = boxW - 2 * options.gutter;
  for (size_t i = 0; i < laid.lines.size(); ++i) {
    const LaidLine& line = laid.lines[i];
    const float lineTop = options.gutter + line.y - options.scrollY;
    if (lineTop + line.height <= top || lineTop >= bottom) continue;
    const float left = options.gutter + laid.lineOffset(i, textW);
    for (const PlacedRun& run : line.runs) {
      if (run.text.empty()) continue;
      const SpanStyle& style = laid.styles[run.style];
      TTF_Font* font = fonts_.font(run.face, style.bold, pixelSizeOf(style.size, scale), run.script,
                                   run.text, ttfStyleOf(style));
      const SDL_Color color{uint8_t(style.color >> 16), uint8_t(style.color >> 8),
                            uint8_t(style.color), 255};
      int firstInk = 0, lastInk = -1;
      Image glyphs = renderGlyphs(font, run.text, color, &firstInk, &lastInk);
      if (glyphs.empty()) continue;
      // SDL_ttf grows the surface upwards for glyphs above the font's ascent (accented
      // capitals), so the baseline lies that much lower in it.
      const int grownTop =
          std::max(0, glyphs.height - TTF_FontHeight(font) - belowDescent(font, run.text));
      const float baseline = lineTop + line.ascent;
      const int dx = int(std::lround((left + run.x) * scale));
      const int dy = int(std::lround((baseline - top) * scale)) - TTF_FontAscent(font) - grownTop;
      if (lastInk >= 0) {
        inkTop = std::min(inkTop, dy + firstInk);
        inkBottom = std::max(inkBottom, dy + lastInk + 1);
      }
      if (outlinePx > 0) {
        // The font engine strokes the glyphs' outlines: the cost does not grow with the width.
        TTF_Font* stroked = fonts_.font(run.face, style.bold, pixelSizeOf(style.size, scale),
                                        run.script, run.text, ttfStyleOf(style), outlinePx);
        Image ring = renderGlyphs(stroked, run.text, SDL_Color{255, 255, 255, 255});
        if (!ring.empty())
          outlines.push_back({std::move(ring), glyphs.width, glyphs.height, dx, dy});
      }
      drawn.push_back({std::move(glyphs), dx, dy, float(style.color >> 24) / 255.0f});
    }
  }

  // Ink that reaches above or below the box (marks of Thai and Devanagari, tall Arabic forms) is
  // kept rather than cut off, plus room for the outline and the shadow; scrolled text and the
  // edges of a band inside a tall box stay cut.
  if (top > 0 || options.scrollY > 0) inkTop = 0;
  if (bottom < boxH) inkBottom = bandH;
  const float pad = std::max(options.outlineWidth,
                             std::max(std::abs(options.shadowDx), std::abs(options.shadowDy)));
  const int padPx = int(std::ceil(pad * scale));
  const int growTop = padPx - inkTop, growBottom = inkBottom - bandH + padPx;
  Image layer(boxWPx + 2 * padPx, bandH + growTop + growBottom);
  layer.scale = scale;
  layer.originX = -padPx / scale;
  layer.originY = top - growTop / scale;
  for (const Glyphs& g : drawn)
    compositeOver(layer, g.image, g.x + padPx, g.y + growTop, g.opacity);
  if (options.outlineWidth <= 0 && (options.shadowColor >> 24) == 0) return layer;

  // Captions: an outline (the glyphs stroked by the font engine) and a drop shadow of the
  // outlined text's silhouette under it.
  Image silhouette(layer.width, layer.height);
  silhouette.originX = layer.originX, silhouette.originY = layer.originY, silhouette.scale = scale;
  if (outlinePx > 0) {
    for (const Stroke& s : outlines)
      compositeOver(silhouette, s.image, s.glyphX + padPx - (s.image.width - s.glyphW) / 2,
                    s.glyphY + growTop - (s.image.height - s.glyphH) / 2);
  }
  compositeOver(silhouette, layer, 0, 0);
  Image result(layer.width, layer.height);
  result.originX = layer.originX, result.originY = layer.originY, result.scale = scale;
  auto tinted = [&](uint32_t argb) {
    Image t(silhouette.width, silhouette.height);
    const uint8_t r = argb >> 16, g = argb >> 8, b = argb;
    const float a = float(argb >> 24) / 255.0f;
    for (int y = 0; y < t.height; ++y)
      for (int x = 0; x < t.width; ++x) {
        uint8_t* d = t.at(x, y);
        d[0] = r, d[1] = g, d[2] = b, d[3] = uint8_t(float(silhouette.alphaAt(x, y)) * a);
      }
    return t;
  };
  if ((options.shadowColor >> 24) != 0)
    compositeOver(result, tinted(options.shadowColor), int(std::lround(options.shadowDx * scale)),
                  int(std::lround(options.shadowDy * scale)));
  if (outlinePx > 0) compositeOver(result, tinted(options.outlineColor), 0, 0);
  compositeOver(result, layer, 0, 0);
  return result;
}

}  // namespace engine::media
