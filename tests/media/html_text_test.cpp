/*
 * Checks the HTML reader by its output: parseHtml turns markup and a starting SpanStyle into spans
 * of text with a style, and the tests compare either the joined text or the style of single spans.
 * A StyleSheet parsed from CSS beforehand can be passed by pointer to add tag and class rules.
 * Colour parsing is tested on its own, and the last test feeds in broken markup.
 */
#include "engine/media/html_text.h"

#include <gtest/gtest.h>

#include <random>

namespace engine::media {
namespace {

std::string plain(const std::vector<TextSpan>& spans) {
  std::string out;
  for (const auto& s : spans) out += s.text;
  return out;
}

TEST(HtmlText, KeepsTheSafeSubsetAsText) {
  struct Case {
    const char* html;
    const char* text;
  };
  // Blocks are parted by a newline with none left at either end, so two paragraphs give
  // "One\nTwo". Script, style, title and iframe lose their content along with the tags, while
  // formatting tags lose only the tags.
  const std::vector<Case> cases = {
      {"<p>One</p><p>Two</p>", "One\nTwo"},
      {"a<br>b<br/>c", "a\nb\nc"},
      {"<html><head><title>T</title><style>p{}</style></head><body>Body</body></html>", "Body"},
      {"<script>alert(1)</script>Safe<script src='x.js'></script>", "Safe"},
      {"Fish &amp; chips &lt;3 &eacute;&#233;&#x41;", "Fish & chips <3 ééA"},
      {"  lots   of\n\n  white   space  ", "lots of white space"},
      {"<ul><li>eggs</li><li>milk</li></ul>", "\u2022 eggs\n\u2022 milk"},
      {"<b>bold</b> <i>it</i> <u>under</u>", "bold it under"},
      {"<h1>Title</h1>Text", "Title\nText"},
      {"<img src='http://x/y.png'>Pic<iframe src='http://x'>f</iframe>", "Pic"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plain(parseHtml(c.html, SpanStyle{})), c.text) << c.html;
}

TEST(HtmlText, StylesRuns) {
  const auto spans = parseHtml(
      "<b>B</b><i>I</i><u>U</u><font color='#FF0000' size='30'>F</font>"
      "<font size='+4'>G</font>",
      SpanStyle{});
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_TRUE(spans[0].style.bold);
  EXPECT_TRUE(spans[1].style.italic);
  EXPECT_TRUE(spans[2].style.underline);
  EXPECT_EQ(spans[3].style.color, 0xFFFF0000u);
  EXPECT_EQ(spans[3].style.size, 30);
  // A signed size is relative to the surrounding one, unlike the plain 30 above, which is taken as
  // it is.
  EXPECT_EQ(spans[4].style.size, 24);
}

TEST(HtmlText, LinksOnlyForHttpAndHttps) {
  struct Case {
    const char* href;
    bool kept;
  };
  for (const Case& c : {Case{"https://example.org/p", true}, Case{"http://example.org", true},
                        Case{"HTTPS://EXAMPLE.ORG", true}, Case{"javascript:alert(1)", false},
                        Case{"file:///etc/passwd", false}, Case{"market://details?id=x", false},
                        Case{"http://", false}, Case{"/relative", false}}) {
    const auto spans = parseHtml(std::string("<a href='") + c.href + "'>link</a>", SpanStyle{});
    // A refused address drops only the href; the link text must still arrive as one span.
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].style.href.empty(), !c.kept) << c.href;
  }
}

TEST(HtmlText, StyleSheetRulesApplyByTagAndClass) {
  const StyleSheet sheet = StyleSheet::parseCss(
      "a { font-weight: bold; color: #00C26F; }\n.small, em {font-size: 12px}");
  const auto spans =
      parseHtml("<p>see <a href='https://x.org'>here</a> <span class='small'>s</span></p>",
                SpanStyle{}, &sheet);
  // The four spans are "see ", "here", " " and "s": the lone space is separate because its style
  // differs from both neighbours.
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[1].text, "here");
  EXPECT_TRUE(spans[1].style.bold);
  EXPECT_EQ(spans[1].style.color, 0xFF00C26Fu);
  EXPECT_EQ(spans[1].style.href, "https://x.org");
  EXPECT_EQ(spans[3].style.size, 12);
  EXPECT_FALSE(spans[0].style.bold);
}

TEST(HtmlText, ParsesColours) {
  EXPECT_EQ(parseColor("#00C26F"), 0x00C26Fu);
  // Each short digit is doubled: a, b, c become AA, BB, CC.
  EXPECT_EQ(parseColor("#abc"), 0xAABBCCu);
  EXPECT_EQ(parseColor("0x102030"), 0x102030u);
  EXPECT_EQ(parseColor("red"), std::nullopt);
  EXPECT_EQ(parseColor("#12345"), std::nullopt);
  EXPECT_EQ(parseColor("#GGGGGG"), std::nullopt);
}

TEST(HtmlText, HostileInputNeverCrashes) {
  const std::string seed =
      "<html><head><script>x</script></head><body><p class='a'>Hi &amp; <b>there<i>"
      "<a href=\"https://a.b\">l</a><font color='#zz' size='-100'>x</font><li>y</ul></table>";
  // The fixed seed repeats the same inputs on every run, so a failure can be reproduced.
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    std::string s = seed.substr(0, rng() % seed.size());
    // The + 1 allows appending at the end and avoids a modulo by zero when the prefix is empty.
    for (int k = 0; k < 5; ++k) s.insert(rng() % (s.size() + 1), 1, char(rng() % 256));
    const auto spans = parseHtml(s, SpanStyle{});
    for (const auto& span : spans) EXPECT_GE(span.style.size, 1);
  }
}

}  // namespace
}  // namespace engine::media
