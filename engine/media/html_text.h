// HTML text for text fields (the privacy page): a safe subset of HTML turned into styled runs.
// Nothing in the page ever runs or loads: scripts, styles and the head are dropped, images and
// frames are ignored, and only http and https links are kept.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/text_engine.h"

namespace engine::media {

/// One rule of a text style sheet; unset values leave the inherited style alone.
struct StyleRule {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<uint32_t> color;  ///< RGB
  std::optional<float> size;
};

/// Rules by selector: a tag name ("a", "p") or a class (".note").
class StyleSheet {
 public:
  void setStyle(const std::string& selector, const StyleRule& rule) { rules_[selector] = rule; }
  const StyleRule* find(const std::string& selector) const;
  bool empty() const { return rules_.empty(); }
  /// Reads rules such as `a { font-weight: bold; color: #00C26F; }` (color, font-weight,
  /// font-style, text-decoration, font-size); what it does not know it skips.
  static StyleSheet parseCss(std::string_view css);

 private:
  std::map<std::string, StyleRule> rules_;
};

/// Parses HTML into runs of text starting from `base`: p, div, h1-h6, li and br break lines (li
/// adds a bullet); b/strong, i/em, u, a (href kept when http/https) and font (color, size) style
/// the text; entities are decoded and white space collapses as in a browser.
std::vector<TextSpan> parseHtml(std::string_view html, const SpanStyle& base,
                                const StyleSheet* sheet = nullptr);

/// True for the link schemes a page may open: http and https.
bool isAllowedLink(std::string_view href);

/// Parses "#RRGGBB", "#RGB" or "0xRRGGBB" to RGB.
std::optional<uint32_t> parseColor(std::string_view text);

}  // namespace engine::media
