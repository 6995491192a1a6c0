/*
 * Turns an HTML string into a list of styled text spans. parseHtml has Gumbo build the node tree,
 * HtmlWalker goes down it depth first and appends text, and take() trims and hands over the
 * result. The style is passed by value at each element, so a change reaches the element's
 * descendants and ends with it, while the spans and the two white space flags are shared by the
 * whole walk. An optional StyleSheet, which parseCss can fill, is consulted at each element before
 * the tag's own styling. Colours and links from the markup pass through parseColor and
 * isAllowedLink before they enter a style.
 */
#include "engine/media/html_text.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/platform/ascii.h"

namespace engine::media {

namespace {

using engine::platform::ascii::lower;

// Returns a view into the caller's buffer, so the result lives no longer than that buffer. The
// casts matter because isspace is undefined for the negative values that plain char can give UTF-8
// bytes.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

void applyRule(const StyleRule& rule, SpanStyle& style) {
  if (rule.bold) style.bold = *rule.bold;
  if (rule.italic) style.italic = *rule.italic;
  if (rule.underline) style.underline = *rule.underline;
  // The rule holds only RGB, so the top byte stays that of the inherited colour: 0x80FFFFFF with a
  // rule of 0x00C26F becomes 0x8000C26F.
  if (rule.color) style.color = (style.color & 0xFF000000) | *rule.color;
  if (rule.size) style.size = *rule.size;
}

// Reads a leading number and ignores what follows it, so "12pt" gives 12; text with no number at
// its start gives nullopt. The plus sign is removed first because from_chars does not accept one.
std::optional<float> parseNumber(std::string_view s) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data()) return std::nullopt;
  return value;
}

// Holds the state of one walk; the order is walk() from the root, then take() once, since take()
// moves the spans out.
class HtmlWalker {
 public:
  HtmlWalker(const StyleSheet* sheet) : sheet_(sheet) {}

  // The style is a copy, so edits below affect this node and its children but not its siblings.
  void walk(const GumboNode* node, SpanStyle style) {
    // White space nodes go through text() as well, or the space between two inline elements would
    // be lost and their words would join.
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
        node->type == GUMBO_NODE_CDATA) {
      text(node->v.text.text, style);
      return;
    }
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT &&
        node->type != GUMBO_NODE_TEMPLATE)
      return;
    // Gumbo keeps the children of a document and of an element in different union members, so the
    // type decides which one may be read.
    const GumboVector* children =
        node->type == GUMBO_NODE_DOCUMENT ? &node->v.document.children : &node->v.element.children;
    if (node->type != GUMBO_NODE_ELEMENT) {
      walkChildren(children, style);
      return;
    }
    const GumboElement& el = node->v.element;
    switch (el.tag) {
      // Returning here drops the whole subtree, so the text inside these elements never reaches
      // the spans.
      case GUMBO_TAG_HEAD:
      case GUMBO_TAG_SCRIPT:
      case GUMBO_TAG_STYLE:
      case GUMBO_TAG_TITLE:
      case GUMBO_TAG_NOSCRIPT:
      case GUMBO_TAG_TEMPLATE:
      case GUMBO_TAG_IFRAME:
      case GUMBO_TAG_OBJECT:
      case GUMBO_TAG_EMBED:
      case GUMBO_TAG_SVG:
      case GUMBO_TAG_MATH:
      case GUMBO_TAG_IMG:
      case GUMBO_TAG_SELECT:
      case GUMBO_TAG_TEXTAREA:
        return;
      case GUMBO_TAG_BR:
        newline(style);
        return;
      default:
        break;
    }
    const std::string tag = lower(gumbo_normalized_tagname(el.tag));
    // Later settings win: the class rule overrides the tag rule, and the tag switch below
    // overrides both, so a b element ends up bold whatever the sheet says.
    if (sheet_) {
      if (const StyleRule* rule = sheet_->find(tag)) applyRule(*rule, style);
      if (const GumboAttribute* cls = gumbo_get_attribute(&el.attributes, "class"))
        if (const StyleRule* rule = sheet_->find("." + std::string(trim(cls->value))))
          applyRule(*rule, style);
    }
    bool block = false;
    switch (el.tag) {
      case GUMBO_TAG_B:
      case GUMBO_TAG_STRONG:
        style.bold = true;
        break;
      case GUMBO_TAG_I:
      case GUMBO_TAG_EM:
        style.italic = true;
        break;
      case GUMBO_TAG_U:
        style.underline = true;
        break;
      case GUMBO_TAG_A:
        // A refused link sets an empty href instead of keeping the inherited one; an anchor
        // without the attribute leaves the inherited href alone.
        if (const GumboAttribute* href = gumbo_get_attribute(&el.attributes, "href"))
          style.href = isAllowedLink(trim(href->value)) ? std::string(trim(href->value)) : "";
        break;
      case GUMBO_TAG_FONT:
        if (const GumboAttribute* color = gumbo_get_attribute(&el.attributes, "color"))
          if (auto rgb = parseColor(color->value)) style.color = (style.color & 0xFF000000) | *rgb;
        if (const GumboAttribute* size = gumbo_get_attribute(&el.attributes, "size")) {
          const std::string_view v = trim(size->value);
          if (auto n = parseNumber(v)) {
            // The sign is looked up in the original text because parseNumber drops a plus. With a
            // current size of 14, "+2" gives 16, "20" gives 20, and "-20" is held at 1.
            const bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
            style.size = std::max(1.0f, relative ? style.size + *n : *n);
          }
        }
        break;
      case GUMBO_TAG_H1:
      case GUMBO_TAG_H2:
      case GUMBO_TAG_H3:
      case GUMBO_TAG_H4:
      case GUMBO_TAG_H5:
      case GUMBO_TAG_H6:
        style.bold = true;
        block = true;
        break;
      case GUMBO_TAG_P:
      case GUMBO_TAG_DIV:
      case GUMBO_TAG_UL:
      case GUMBO_TAG_OL:
      case GUMBO_TAG_TR:
      case GUMBO_TAG_TABLE:
      case GUMBO_TAG_BLOCKQUOTE:
      case GUMBO_TAG_LI:
        block = true;
        break;
      default:
        break;
    }
    // The break before the block comes ahead of its children and the one after it closes its last
    // line. Both go through blockBreak, so nested blocks that end together add one newline, not
    // several.
    if (block) blockBreak(style);
    if (el.tag == GUMBO_TAG_LI) {
      // The bullet bypasses text(), so the flags have to be set by hand. Clearing atLineStart_
      // also makes an empty item end its line.
      append("\u2022 ", style);
      atLineStart_ = false;
      lastWasSpace_ = true;  // the bullet's space swallows leading white space
    }
    walkChildren(&el.children, style);
    if (block) blockBreak(style);
  }

  std::vector<TextSpan> take() {
    // Drop the break that a closing block leaves at the very end.
    while (!spans_.empty()) {
      std::string& t = spans_.back().text;
      while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
      if (!t.empty()) break;
      spans_.pop_back();
    }
    // A member is not moved implicitly on return, so without std::move the spans would be copied.
    return std::move(spans_);
  }

 private:
  void walkChildren(const GumboVector* children, const SpanStyle& style) {
    for (unsigned i = 0; i < children->length; ++i)
      walk(static_cast<const GumboNode*>(children->data[i]), style);
  }

  // Extends the last span when the style is equal, so neighbouring spans differ in style unless an
  // empty one was skipped by this test's caller-free early return.
  void append(std::string_view s, const SpanStyle& style) {
    if (s.empty()) return;
    if (spans_.empty() || !(spans_.back().style == style)) spans_.push_back({std::string(), style});
    spans_.back().text.append(s);
  }

  // The flags outlive the call, so white space also collapses across elements: "a " followed by a
  // bold " b" keeps just the first space, in the plain span.
  void text(std::string_view raw, const SpanStyle& style) {
    // White space collapses to one space, kept in the style of the text it stands in.
    std::string out;
    for (char c : raw) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!atLineStart_ && !lastWasSpace_) out += ' ';
        lastWasSpace_ = true;
        continue;
      }
      lastWasSpace_ = false;
      atLineStart_ = false;
      out += c;
    }
    append(out, style);
  }

  void newline(const SpanStyle& style) {
    // Removes the space before a line break; one is enough, because text() does not write two in a
    // row.
    if (!spans_.empty() && !spans_.back().text.empty() && spans_.back().text.back() == ' ')
      spans_.back().text.pop_back();
    append("\n", style);
    atLineStart_ = true;
    lastWasSpace_ = true;
  }

  // Does nothing at the start of a line, which avoids a blank first line and doubled breaks. A br
  // calls newline() directly, so two in a row do leave an empty line.
  void blockBreak(const SpanStyle& style) {
    if (!atLineStart_) newline(style);
  }

  const StyleSheet* sheet_;
  std::vector<TextSpan> spans_;
  // Both start as true so that white space before the first word is dropped.
  bool atLineStart_ = true;
  bool lastWasSpace_ = true;
};

}  // namespace

// The query is lowered but the stored keys are not, so keys must be in lower case to be found. The
// pointer refers into the map and is null when there is no such rule.
const StyleRule* StyleSheet::find(const std::string& selector) const {
  auto it = rules_.find(lower(selector));
  return it == rules_.end() ? nullptr : &it->second;
}

// Reads one "selectors { declarations }" block per turn and stops at the first block that lacks a
// brace, keeping the rules read so far.
StyleSheet StyleSheet::parseCss(std::string_view css) {
  StyleSheet sheet;
  size_t pos = 0;
  while (pos < css.size()) {
    const size_t open = css.find('{', pos);
    if (open == std::string_view::npos) break;
    const size_t close = css.find('}', open);
    if (close == std::string_view::npos) break;
    StyleRule rule;
    std::string_view body = css.substr(open + 1, close - open - 1);
    while (!body.empty()) {
      const size_t semi = body.find(';');
      const std::string_view decl = body.substr(0, semi);
      // The body advances before the colon test, so a declaration without a colon is skipped and
      // cannot stall the loop.
      body = semi == std::string_view::npos ? std::string_view() : body.substr(semi + 1);
      const size_t colon = decl.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string name = lower(trim(decl.substr(0, colon)));
      // Lowering the value makes keywords compare without regard to case. A size of "14px" is cut
      // at "px" and read as 14.
      const std::string value = lower(trim(decl.substr(colon + 1)));
      if (name == "color")
        rule.color = parseColor(value);
      else if (name == "font-weight")
        rule.bold = value == "bold" || value == "700" || value == "800" || value == "900";
      else if (name == "font-style")
        rule.italic = value == "italic" || value == "oblique";
      else if (name == "text-decoration")
        rule.underline = value.find("underline") != std::string::npos;
      else if (name == "font-size")
        rule.size = parseNumber(value.substr(0, value.find("px")));
    }
    std::string_view selectors = css.substr(pos, open - pos);
    while (!selectors.empty()) {
      const size_t comma = selectors.find(',');
      const std::string_view one = trim(selectors.substr(0, comma));
      // Each selector of a comma list gets its own copy of the rule. A later block for the same
      // selector replaces the earlier rule as a whole instead of merging with it.
      if (!one.empty()) sheet.setStyle(lower(one), rule);
      selectors =
          comma == std::string_view::npos ? std::string_view() : selectors.substr(comma + 1);
    }
    pos = close + 1;
  }
  return sheet;
}

std::vector<TextSpan> parseHtml(std::string_view html, const SpanStyle& base,
                                const StyleSheet* sheet) {
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
  HtmlWalker walker(sheet);
  walker.walk(output->document, base);
  // The tree can go before take(), because the spans own copies of their text.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return walker.take();
}

bool isAllowedLink(std::string_view href) {
  const std::string l = lower(href.substr(0, 8));
  return (l.rfind("http://", 0) == 0 && href.size() > 7) ||
         (l.rfind("https://", 0) == 0 && href.size() > 8);
}

std::optional<uint32_t> parseColor(std::string_view text) {
  text = trim(text);
  if (text.rfind('#', 0) == 0)
    text.remove_prefix(1);
  else if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)
    text.remove_prefix(2);
  else
    return std::nullopt;
  uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be hex digits; "#12G456" stops at the G and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Each short digit is doubled: "#1AF" gives 0x110000 + 0xAA00 + 0xFF = 0x11AAFF.
  if (text.size() == 3)
    return ((value >> 8) & 0xF) * 0x110000 + ((value >> 4) & 0xF) * 0x1100 + (value & 0xF) * 0x11;
  if (text.size() == 6) return value;
  return std::nullopt;
}

}  // namespace engine::media
