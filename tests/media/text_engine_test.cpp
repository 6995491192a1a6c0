/*
 * Checks how text is split into lines and script runs, how large it comes out and which pixels it
 * inks. Most tests lay text out with one shared engine and compare the results with each other
 * instead of with fixed font metrics, so they depend little on the exact fonts. The TextField
 * tests first install that engine as the display layer's text layout. The closing HTML test
 * measures markup with and without a style sheet and looks up links by position.
 */
#include "engine/media/text_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/display/text_field.h"

namespace engine::media {
namespace {

using display::TextAlign;
using display::TextFormat;

// Built on first use and kept until the process ends, so the tests share one engine and whatever
// state it holds. A test that needs another font folder builds its own.
TextEngine& engine() {
  static TextEngine e(COOKING_ASSET_DIR "/fonts");
  return e;
}

TextFormat format(float size, bool bold = false, std::string font = "caption") {
  TextFormat f;
  f.size = size;
  f.bold = bold;
  f.font = std::move(font);
  return f;
}

TEST(TextEngine, SizeIsWholePointsAtLeastOne) {
  // A layout width of 0 sets no limit, so the text is not wrapped.
  const float one = engine().layout("Hello", format(1), 0).width;
  // 0, -5 and 0.4 are raised to one point and 1.4 is rounded down to it, so the widths must be
  // exactly equal, not just close.
  for (float size : {0.0f, -5.0f, 0.4f, 1.4f})
    EXPECT_EQ(engine().layout("Hello", format(size), 0).width, one) << size;
  EXPECT_EQ(engine().layout("Hello", format(20.4f), 0).width,
            engine().layout("Hello", format(20), 0).width);
  // Twice the size should give about twice the width; the factor 1.8 leaves room for advances that
  // do not scale exactly.
  EXPECT_GT(engine().layout("Hello", format(40), 0).width,
            engine().layout("Hello", format(20), 0).width * 1.8f);
}

TEST(TextEngine, BoldUsesTheBoldFace) {
  EXPECT_GT(engine().layout("Cooking time", format(30, true, "sans"), 0).width,
            engine().layout("Cooking time", format(30, false, "sans"), 0).width);
  // The caption face keeps its advances in bold but draws heavier strokes.
  const auto bold = engine().layoutPlain("Cooking time", format(30, true), 0);
  const auto regular = engine().layoutPlain("Cooking time", format(30), 0);
  // Width cannot tell the two apart here, so the inked pixels are counted: bold must have over a
  // quarter more of them.
  EXPECT_GT(countOpaque(engine().render(bold, 1, {}), 128),
            countOpaque(engine().render(regular, 1, {}), 128) * 5 / 4);
}

TEST(TextEngine, ExplicitBreaksMakeLines) {
  struct Case {
    const char* text;
    size_t lines;
  };
  // A "\r\n" pair is one break and so is a lone "\r". A break at the very end opens an empty last
  // line, which is why "one\n" has two lines.
  for (const Case& c : {Case{"one", 1}, Case{"one\ntwo", 2}, Case{"one\r\ntwo", 2},
                        Case{"one\rtwo", 2}, Case{"one\n\ntwo", 3}, Case{"one\n", 2}}) {
    const auto m = engine().layout(c.text, format(20), 0);
    ASSERT_EQ(m.lines.size(), c.lines) << c.text;
    float height = 0;
    for (const auto& line : m.lines) {
      EXPECT_GT(line.height, 10) << c.text;  // an empty line keeps the font's height
      height += line.height;
    }
    EXPECT_FLOAT_EQ(m.height, height) << c.text;
  }
  const auto m = engine().layout("one\ntwo", format(20), 0);
  EXPECT_EQ(m.lines[0].text, "one");
  EXPECT_EQ(m.lines[1].text, "two");
}

TEST(TextEngine, LeadingGoesBetweenLines) {
  TextFormat f = format(20);
  const float plain = engine().layout("a\nb\nc", f, 0).height;
  f.leading = 5;
  // Three lines have two gaps, so a leading of 5 adds 10; nothing is added after the last line.
  EXPECT_FLOAT_EQ(engine().layout("a\nb\nc", f, 0).height, plain + 10);
}

TEST(TextEngine, WrapsAtSpacesWithinTheWidth) {
  const char* text = "the quick brown fox jumps over the lazy dog";
  const auto one = engine().layout(text, format(20), 0);
  ASSERT_EQ(one.lines.size(), 1u);
  const auto wrapped = engine().layout(text, format(20), 150);
  EXPECT_GT(wrapped.lines.size(), 2u);
  std::string joined;
  for (const auto& line : wrapped.lines) {
    EXPECT_LE(line.width, 150) << line.text;
    // The space at a break belongs to neither line, so joining the lines with single spaces must
    // give back the exact text.
    EXPECT_NE(line.text.back(), ' ');
    joined += (joined.empty() ? "" : " ") + line.text;
  }
  EXPECT_EQ(joined, text);
  // A word wider than the width stands on its own line rather than vanishing.
  const auto longWord = engine().layout("a supercalifragilistic b", format(20), 40);
  // The long word forces a break before and after itself, giving "a", the word and "b".
  ASSERT_EQ(longWord.lines.size(), 3u);
  EXPECT_EQ(longWord.lines[1].text, "supercalifragilistic");
}

TEST(TextEngine, CjkWrapsBetweenCharacters) {
  const auto m = engine().layout("日本語のテキストを折り返す", format(20), 60);
  // The text has no spaces, so each break must be found between two of its 13 characters.
  EXPECT_GE(m.lines.size(), 3u);
  for (const auto& line : m.lines) EXPECT_LE(line.width, 60);
}

TEST(TextEngine, ShapesEachScriptWithItsOwnFont) {
  // Shaped text is narrower than its letters set apart: Arabic joins, Devanagari forms conjuncts.
  struct Case {
    const char* joined;
    std::vector<const char*> parts;
  };
  for (const Case& c : {Case{"ببب", {"ب", "ب", "ب"}}, Case{"क्ष", {"क", "्", "ष"}}}) {
    float sum = 0;
    // Each part is laid out in a call of its own, so it has no neighbour to join with. The joined
    // text must be over a tenth narrower than the sum, more than rounding could explain.
    for (const char* part : c.parts) sum += engine().layout(part, format(40), 0).width;
    EXPECT_LT(engine().layout(c.joined, format(40), 0).width, sum * 0.9f) << c.joined;
  }
  const RichLayout mixed = engine().layoutPlain("Hi مرحبا ไทย 日本", format(30), 0);
  ASSERT_EQ(mixed.lines.size(), 1u);
  std::vector<FontFace> faces;
  for (const auto& run : mixed.lines[0].runs) faces.push_back(run.face);
  // Four faces for four words also means that the spaces between them make no runs of their own.
  // The two Han characters come without kana and get the Chinese face, while the kana text below
  // gets the Japanese one.
  EXPECT_EQ(faces, (std::vector{FontFace::Caption, FontFace::Arabic, FontFace::Thai,
                                FontFace::CjkChinese}));
  // Punctuation the Thai face lacks is drawn with the Latin face instead of as a missing glyph.
  const auto thai = engine().layoutPlain("ไทย: กัน", format(20), 0).lines[0].runs;
  // The colon splits the Thai text and stands alone in the middle run.
  ASSERT_EQ(thai.size(), 3u);
  EXPECT_EQ(thai[0].face, FontFace::Thai);
  EXPECT_EQ(thai[1].face, FontFace::Caption);
  EXPECT_EQ(thai[1].text, ":");
  EXPECT_EQ(engine().layoutPlain("ひらがな", format(20), 0).lines[0].runs[0].face,
            FontFace::CjkJapanese);
  EXPECT_EQ(engine().layoutPlain("Text", format(20, false, "sans"), 0).lines[0].runs[0].face,
            FontFace::Sans);
}

TEST(TextEngine, RightToLeftLinesPlaceRunsRightToLeft) {
  // Arabic first, then a number: the number stands to the left of the Arabic word.
  const RichLayout laid = engine().layoutPlain("عدد 12", format(30), 0);
  const auto& runs = laid.lines[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  // Runs are kept in visual order from left to right, so the number typed last comes first. Its
  // digits are reported as Latin script, and the line's text still keeps the typed order.
  EXPECT_EQ(runs[0].script, Script::Latin);
  EXPECT_EQ(runs[1].script, Script::Arabic);
  EXPECT_LT(runs[0].x, runs[1].x);
  EXPECT_EQ(laid.lines[0].text, "عدد 12");
}

TEST(TextEngine, AlignmentOffsetsLinesInTheBox) {
  TextFormat f = format(20);
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    f.align = align;
    const RichLayout laid = engine().layoutPlain("short\nmuch longer line", f, 0);
    // The room is what the first line leaves free in a box of 400. If that line were 60 wide, the
    // room would be 340 and the offsets 0, 170 and 340.
    const float room = 400 - laid.lines[0].width;
    const float expected = align == TextAlign::Left     ? 0
                           : align == TextAlign::Center ? room / 2
                                                        : room;
    EXPECT_FLOAT_EQ(laid.lineOffset(0, 400), expected);
  }
}

TEST(TextEngine, RendersTextWhereItWasLaidOut) {
  const RichLayout laid = engine().layoutPlain("Cookies", format(40, true), 0);
  for (float scale : {1.0f, 2.0f}) {
    TextRenderOptions options;
    const Image image = engine().render(laid, scale, options);
    // The picture is 4 units wider than the text, and the sum is scaled before it is rounded up: a
    // text 100 units wide gives 208 pixels at scale 2.
    EXPECT_EQ(image.width, int(std::ceil((laid.width + 4) * scale)));
    const int opaque = countOpaque(image, 128);
    // Ink grows with the square of the scale, so the lower limit is 100 pixels at scale 1 and 400
    // at scale 2.
    EXPECT_GT(opaque, 100 * scale * scale);
    // Nothing in the gutter on the left.
    for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.alphaAt(0, y), 0);
  }
  TextRenderOptions outlined;
  outlined.outlineColor = 0xFF000000;
  outlined.outlineWidth = 3;
  const Image plain = engine().render(laid, 1, {});
  const Image withOutline = engine().render(laid, 1, outlined);
  // A 3-unit outline around strokes of this size must add more than half as many pixels again.
  EXPECT_GT(countOpaque(withOutline, 128), countOpaque(plain, 128) * 3 / 2);
}

TEST(TextEngine, TallFieldRendersOnlyItsVisibleBand) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
  const RichLayout laid = engine().layoutPlain(text, format(20), 0);
  TextRenderOptions options;
  options.boxWidth = 300;
  options.boxHeight = 15000;
  options.scrollY = 100;
  options.visibleTop = 0;
  options.visibleBottom = 400;
  const Image band = engine().render(laid, 1, options);
  // The box is 15000 units high, but the image spans only visibleTop to visibleBottom, 400 pixels
  // at scale 1. This keeps the image small however tall the field is.
  EXPECT_EQ(band.height, 400);
  EXPECT_GT(countOpaque(band, 128), 200);
  options.visibleTop = 14000;
  options.visibleBottom = 14400;
  EXPECT_EQ(countOpaque(engine().render(laid, 1, options)), 0);  // past the end of the text
}

TEST(TextEngine, MissingFontIsAnErrorNamingTheFile) {
  // Stands outside the try block: a missing folder must not throw on construction, only when the
  // first layout needs a font.
  TextEngine broken("/nonexistent/fonts");
  try {
    broken.layout("x", format(20), 0);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Comfortaa-Regular.ttf"),
              std::string::npos)
        << e.what();
  }
}

TEST(TextEngine, EveryScriptHasTheLatinLineHeightAtOneSize) {
  // Fitted captions come out alike in every language only when a line's height does not depend
  // on the script (Noto Sans Arabic declares about twice the Latin height per point).
  for (const char* font : {"caption", "sans"})
    for (float size : {14.0f, 30.0f}) {
      const float latin = engine().layout("Yes", format(size, true, font), 0).height;
      // The last string mixes Latin and Arabic, so a line with two scripts must not grow taller
      // either.
      for (const char* text : {"نعم", "ใช่ ปั้", "हाँ नहीं", "はい", "是", "예", "Да", "Yes نعم"})
        EXPECT_FLOAT_EQ(engine().layout(text, format(size, true, font), 0).height, latin)
            << font << " " << size << " " << text;
    }
}

TEST(TextEngine, InkAboveAndBelowTheLineBoxIsDrawn) {
  // Thai stacked marks, Devanagari vowel signs and accented capitals rise above the Latin line
  // box; a box that just holds the lines must still show all of their ink.
  for (const char* text : {"ปั้ญ ฎฏ", "हिन्दी बनाएँ", "ÁÉÖ gjp", "نعم لا"}) {
    const RichLayout laid = engine().layoutPlain(text, format(40), 0);
    // The two renders differ only in gutter and box height. If the tight one cut off any ink, its
    // count would fall below the roomy one's. The 40 spare units of width are there for both, so
    // the comparison is about ink above and below the lines.
    TextRenderOptions tight;
    tight.gutter = 0;
    tight.boxWidth = laid.width + 40;
    tight.boxHeight = laid.height;
    TextRenderOptions roomy = tight;
    roomy.gutter = 40;
    roomy.boxHeight = laid.height + 80;
    const int inTight = countOpaque(engine().render(laid, 1, tight));
    // Without this, two blank pictures would compare as equal and pass.
    EXPECT_GT(inTight, 0) << text;
    EXPECT_EQ(inTight, countOpaque(engine().render(laid, 1, roomy))) << text;
  }
  // Accented capitals sit on the same baseline as plain letters.
  const RichLayout plain = engine().layoutPlain("A", format(40), 0);
  const RichLayout accent = engine().layoutPlain("Á", format(40), 0);
  // Scans from the bottom row up and returns the position of the first row with a clearly inked
  // pixel. The origin, turned into pixels by the scale, is added because the two images may start
  // at different heights. A blank image gives -1.
  auto lowestInk = [](const Image& image) {
    for (int y = image.height; y-- > 0;)
      for (int x = 0; x < image.width; ++x)
        if (image.alphaAt(x, y) > 128) return y + image.originY * image.scale;
    return -1.0f;
  };
  EXPECT_NEAR(lowestInk(engine().render(accent, 1, {})), lowestInk(engine().render(plain, 1, {})),
              1);
}

// Text fields take their layout from a global pointer, so the engine is installed before each test
// of this fixture and removed afterwards, even when an assertion ends the test early. A field must
// not need its layout outside that span.
struct FieldFixture : ::testing::Test {
  FieldFixture() { display::setTextLayout(&engine()); }
  ~FieldFixture() override { display::setTextLayout(nullptr); }
};

using TextFieldLayout = FieldFixture;

TEST_F(TextFieldLayout, WrappedLinesStayInsideTheInset) {
  // The text is drawn 2 units in from each side, so lines wrap at the width less 4.
  auto field = std::make_shared<display::TextField>();
  field->setFormat(format(20));
  field->setMultiline(true);
  field->setWordWrap(true);
  const std::string text = "Mix the flour and the sugar, then add two eggs and stir well";
  for (double width : {120.0, 200.0, 333.0}) {
    field->setFieldSize(width, 400);
    field->setText(text);
    EXPECT_GT(field->numLines(), 1) << width;
    for (const auto& line : field->metrics().lines)
      EXPECT_LE(line.width, width - 4) << width << ": " << line.text;
    // A line that fills the box exactly but not its inset goes to the next line.
    const float words = engine().layout("Mix the", format(20), 0).width;
    // A field of words + 2 leaves words - 2 inside the inset, too little for both words, so "the"
    // moves to a second line.
    field->setFieldSize(words + 2, 400);
    field->setText("Mix the");
    EXPECT_EQ(field->numLines(), 2);
  }
}

TEST_F(TextFieldLayout, HtmlTextIsLaidOutAsHtmlWithTheFieldsStyleSheet) {
  auto field = std::make_shared<display::TextField>();
  display::TextFormat f = format(20, false, "sans");
  field->setFormat(f);
  field->setFieldSize(600, 400);
  const std::string html = "<p>one</p><p>two <a href='https://x.org'>a long link</a></p>";
  field->setHtmlText(html);
  ASSERT_EQ(field->numLines(), 2);  // the markup is not measured as text
  EXPECT_EQ(field->metrics().lines[1].text, "two a long link");
  const double plain = field->textWidth();
  // Setting the sheet after the text must lay the text out again. The link is on the wider line,
  // so its bold face widens the whole text.
  field->setStyleSheet("a { font-weight: bold; }");
  EXPECT_GT(field->textWidth(), plain);
  // The field must report just what the engine gives for the same markup, format and sheet,
  // without its inset.
  EXPECT_FLOAT_EQ(field->textWidth(),
                  engine().layoutHtml(html, f, 0, "a { font-weight: bold; }").width);
}

}  // namespace
}  // namespace engine::media

namespace engine::media {
namespace {

TEST(TextEngine, HtmlTextIsMeasuredWithItsStyles) {
  TextEngine& e = engine();
  display::TextFormat f;
  f.font = "sans";
  f.size = 20;
  const char* html =
      "<p>one</p><p>two <a href='https://x.org'>a long link</a></p><script>x</script>";
  const auto plain = e.layoutHtml(html, f, 0);
  // Two lines means that each paragraph gets one and the script element's content is not shown as
  // text.
  ASSERT_EQ(plain.lines.size(), 2u);
  EXPECT_EQ(plain.lines[1].text, "two a long link");
  const auto styled = e.layoutHtml(html, f, 0, "a { font-weight: bold; color: #00C26F; }");
  EXPECT_GT(styled.lines[1].width, plain.lines[1].width);
  const RichLayout laid = e.layoutHtmlRich(html, f, 0, "a { color: #00C26F; }");
  // The link ends the line, so a point 5 units in from the right end hits it, while a point 2
  // units from the left falls on the plain word "two" and gives an empty string.
  const float linkX = laid.lines[1].width - 5;
  EXPECT_EQ(laid.linkAt(linkX, laid.lines[1].y + 5, 0), "https://x.org");
  EXPECT_EQ(laid.linkAt(2, laid.lines[1].y + 5, 0), "");
}

}  // namespace
}  // namespace engine::media
