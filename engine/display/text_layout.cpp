/*
 * Splits text into lines and adds up their sizes with fixed character widths, for use when no
 * layout engine is set. Each paragraph is wrapped or taken whole, and every resulting line goes
 * through addLine, which grows the totals in the shared metrics. textLayout() picks the installed
 * engine or this fallback on each call.
 */
#include "engine/display/text_layout.h"

#include <algorithm>

namespace engine::display {

namespace {

// Measures text without fonts: every character advances half the size (CJK a full size), and a
// line is 1.2 sizes high. Good enough for logic tests; the backend installs the real engine.
class FixedAdvanceLayout final : public TextLayout {
 public:
  TextMetrics layout(std::string_view text, const TextFormat& format, float wrapWidth) override {
    TextMetrics m;
    const float size = std::max(1.f, format.size);
    const float lineH = size * 1.2f + format.leading;
    std::vector<std::string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\r' || c == '\n') {
        // "\r\n" counts as one break. A break at the very end still opens an empty last paragraph,
        // so "a\n" gives two lines.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        paragraphs.emplace_back();
      } else {
        paragraphs.back() += c;
      }
    }
    for (const auto& p : paragraphs) {
      if (wrapWidth <= 0) {
        addLine(m, p, size, lineH);
        continue;
      }
      // Greedy wrap at spaces.
      std::string line;
      size_t pos = 0;
      while (pos <= p.size()) {
        size_t sp = p.find(' ', pos);
        std::string word = p.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than wrapWidth keeps a line to itself and is not split. At size 20 and
        // wrapWidth 50, "ab cde f" gives "ab" (20), as "ab cde" would need 60, then "cde f", which
        // fits at exactly 50.
        if (!line.empty() && advance(candidate, size) > wrapWidth) {
          addLine(m, line, size, lineH);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string::npos) break;
        pos = sp + 1;
      }
      addLine(m, line, size, lineH);
    }
    // The loop above yields one blank line even for empty text; drop it so that an empty field
    // measures zero.
    if (text.empty()) m.lines.clear(), m.width = 0, m.height = 0;
    return m;
  }

 private:
  static float advance(std::string_view s, float size) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
      unsigned char c = s[i];
      // The lead byte gives the UTF-8 sequence length, so a character counts once however many
      // bytes it takes.
      int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      w += (len >= 3 ? 1.0f : 0.5f) * size;
      i += len;
    }
    return w;
  }
  static void addLine(TextMetrics& m, const std::string& s, float size, float lineH) {
    float w = advance(s, size);
    m.lines.push_back({s, w, lineH});
    m.width = std::max(m.width, w);
    m.height += lineH;
  }
};

FixedAdvanceLayout& fallback() {
  static FixedAdvanceLayout layout;
  return layout;
}

TextLayout* g_layout = nullptr;

}  // namespace

TextLayout& textLayout() {
  return g_layout ? *g_layout : fallback();
}
void setTextLayout(TextLayout* layout) {
  g_layout = layout;
}

}  // namespace engine::display
