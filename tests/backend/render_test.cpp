// Renders a demo scene (SVG art, a glowing item, text in every script at several sizes, an
// erased bitmap, an iris mask, a bitten plate) on the OpenGL and the software renderer, writes
// the frames as PNGs next to the test binary and checks them for real content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/symbol_library.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/bitmap.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/time/runtime.h"

namespace engine::backend::sdl {
namespace {

using namespace engine::display;

constexpr uint32_t kBackground = 0xFF3060A0;  // a blue no art or text uses

struct Box {
  std::string what;
  Rect rect;  // stage units
};

struct Scene {
  std::vector<Box> texts;
  Rect item, hole, bitmap, irisInside, irisOutside, bite, bitten, page;
};

std::shared_ptr<TextField> addText(Container& parent, const std::string& text, float size, double x,
                                   double y, Scene& scene, const std::string& font) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.font = font;
  format.size = size;
  format.bold = size > 30;
  format.color = 0xFFFFFFFF;
  field->setFormat(format);
  field->setText(text);
  field->setFieldSize(600, size * 2);
  field->setPosition(x, y);
  parent.addChild(field);
  scene.texts.push_back({text, {x, y, 600, size * 1.6}});
  return field;
}

Scene buildScene(Runtime& rt) {
  Scene scene;
  Stage& stage = rt.stage();
  auto background = std::make_shared<Shape>();
  background->fillRect({0, 0, 1280, 768}, kBackground);
  stage.addChild(background);

  // A symbol from the fixtures, registered by hand, with the hover glow.
  const std::string fixture = COOKING_SOURCE_DIR "/tests/media/fixtures/good/centered.svg";
  rt.symbols().add({"test/centered", fixture, {-30, -20, 60, 40}});
  auto item = std::make_shared<Shape>("test/centered", Rect{-30, -20, 60, 40});
  item->setPosition(1100, 100);
  item->setScale(1.5);
  item->setRotation(20);
  GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 1;
  glow.blurX = glow.blurY = 5;
  glow.strength = 4;
  glow.quality = 4;
  item->setFilters({glow});
  stage.addChild(item);
  // 2 stage units beyond the item's right edge, along its rotated axis.
  const double edge = 30 * 1.5 + 2, angle = 20 * M_PI / 180;
  scene.item = {1100 + edge * std::cos(angle), 100 + edge * std::sin(angle), 1, 1};

  // Text per script at several sizes.
  double y = 10;
  const std::vector<std::pair<std::string, std::string>> lines = {
      {"Latin: Let's bake cookies!", "caption"},
      {"Кириллица: Печём печенье", "caption"},
      {"العربية: لنخبز الكعك", "sans"},
      {"हिन्दी: क्षत्रिय कुकीज़ बनाएँ", "sans"},
      {"ไทย: มาอบคุกกี้กัน", "sans"},
      {"中文：我们来烤饼干", "sans"},
      {"日本語：クッキーを焼こう", "sans"},
      {"한국어: 쿠키를 굽자", "sans"},
  };
  for (const auto& [text, font] : lines) {
    for (float size : {16.0f, 28.0f}) {
      addText(stage, text, size, size > 20 ? 20 : 640, y, scene, font);
    }
    y += 48;
  }
  addText(stage, "Big caption", 56, 20, y + 10, scene, "caption");

  // A bitmap with holes erased: the background shows through.
  auto bitmap = std::make_shared<Bitmap>(200, 150, 0xFFE0C040);
  bitmap->eraseCircle(100, 75, 40);
  bitmap->setPosition(700, 460);
  stage.addChild(bitmap);
  scene.bitmap = {700, 460, 200, 150};
  scene.hole = {700 + 100 - 20, 460 + 75 - 20, 40, 40};

  // Iris: a container masked by an ellipse.
  auto iris = std::make_shared<Container>();
  auto fill = std::make_shared<Shape>();
  fill->fillRect({0, 0, 300, 200}, 0xFF20C040);
  iris->addChild(fill);
  iris->setPosition(950, 300);
  auto circle = std::make_shared<Shape>();
  circle->fillEllipse({100, 50, 100, 100}, 0xFFFFFFFF);
  iris->setMask(circle);
  stage.addChild(iris);
  scene.irisInside = {950 + 135, 300 + 85, 30, 30};
  scene.irisOutside = {950 + 10, 300 + 10, 40, 40};

  // Bite-to-eat: food masked by an erasable bitmap's alpha.
  auto food = std::make_shared<Container>();
  auto plate = std::make_shared<Shape>();
  plate->fillEllipse({950, 560, 250, 180}, 0xFFC06020);
  food->addChild(plate);
  auto biteMask = std::make_shared<Bitmap>(1280, 768, 0xFFFFFFFF);
  biteMask->eraseCircle(1075, 650, 40);
  stage.addChild(food);
  stage.addChild(biteMask);  // on the stage, yet used as a mask it is not drawn
  food->setMask(biteMask);
  // A privacy page: HTML in a field far taller than the stage, scrolled up; only the band on the
  // stage is drawn.
  std::string html = "<html><head><script>alert(1)</script></head><body>";
  for (int i = 0; i < 300; ++i)
    html += "<p>Paragraph " + std::to_string(i) +
            " of the page, <b>bold</b> and a <a href='https://example.org/" + std::to_string(i) +
            "'>link</a>.</p>";
  auto page = std::make_shared<TextField>();
  TextFormat pageFormat;
  pageFormat.font = "sans";
  pageFormat.size = 18;
  pageFormat.color = 0xFFFFFFFF;
  page->setFormat(pageFormat);
  page->setMultiline(true);
  page->setWordWrap(true);
  page->setFieldSize(330, 15000);
  page->setHtmlText(html, "");
  page->setPosition(20, 500 - 3000);
  auto window = std::make_shared<Container>();
  window->addChild(page);
  auto windowMask = std::make_shared<Shape>();
  windowMask->fillRect({20, 500, 330, 260}, 0xFFFFFFFF);
  window->setMask(windowMask);
  stage.addChild(window);
  scene.page = {20, 500, 330, 260};
  scene.bite = {1075 - 20, 650 - 20, 40, 40};
  scene.bitten = {1075 + 60, 650 - 10, 20, 20};
  return scene;
}

const uint8_t* pixel(const media::Image& frame, double x, double y) {
  return frame.at(int(x * frame.width / 1280), int(y * frame.height / 768));
}

bool isBackground(const uint8_t* p) {
  return std::abs(p[0] - 0x30) < 6 && std::abs(p[1] - 0x60) < 6 && std::abs(p[2] - 0xA0) < 6;
}

// Share of pixels inside `r` (stage units) that differ from the background.
double inkShare(const media::Image& frame, const Rect& r) {
  int ink = 0, all = 0;
  for (double y = r.y; y < r.bottom(); y += 1)
    for (double x = r.x; x < r.right(); x += 1) {
      ++all;
      ink += !isBackground(pixel(frame, x, y));
    }
  return all ? double(ink) / all : 0;
}

class RenderTest : public ::testing::TestWithParam<bool> {};

TEST_P(RenderTest, DemoSceneHasRealContent) {
  const bool software = GetParam();
  Runtime rt;
  const Scene scene = buildScene(rt);
  ScreenshotWriter writer(COOKING_TEST_OUTPUT_DIR, COOKING_ASSET_DIR, software);
  EXPECT_EQ(writer.video().software(), software) << writer.video().rendererName();
  display::setTextLayout(&writer.view().text());
  const std::string path = writer.write(rt, software ? "demo_software" : "demo_opengl");
  EXPECT_TRUE(std::filesystem::exists(path));
  const media::Image frame = writer.capture(rt);
  display::setTextLayout(nullptr);
  ASSERT_EQ(frame.width, 1280);

  // Text pixels where the text was laid out, for every script and size.
  for (const Box& box : scene.texts) EXPECT_GT(inkShare(frame, box.rect), 0.02) << box.what;
  // The glow makes the area around the item bright.
  const uint8_t* glowPixel = pixel(frame, scene.item.x, scene.item.y);
  EXPECT_GT(glowPixel[0] + glowPixel[1] + glowPixel[2], 500);  // background: 304
  // The erased hole shows the background; the rest of the bitmap is drawn.
  EXPECT_EQ(inkShare(frame, scene.hole), 0) << "erased hole not transparent";
  EXPECT_GT(inkShare(frame, {scene.bitmap.x + 5, scene.bitmap.y + 5, 30, 30}), 0.99);
  // The iris shows only inside its circle.
  EXPECT_GT(inkShare(frame, scene.irisInside), 0.99);
  EXPECT_EQ(inkShare(frame, scene.irisOutside), 0);
  // The bite takes a disc out of the food; the mask bitmap itself is not drawn.
  EXPECT_EQ(inkShare(frame, scene.bite), 0);
  EXPECT_GT(inkShare(frame, scene.bitten), 0.99);
  EXPECT_TRUE(isBackground(pixel(frame, 640, 740)));
  // The tall HTML field shows its text, with green links, where it lies on the stage.
  EXPECT_GT(inkShare(frame, scene.page), 0.05);
  int green = 0;
  for (double y = scene.page.y; y < scene.page.bottom(); ++y)
    for (double x = scene.page.x; x < scene.page.right(); ++x) {
      const uint8_t* p = pixel(frame, x, y);
      green += p[1] > 150 && p[0] < 80 && p[2] < 150;
    }
  EXPECT_GT(green, 100) << "link colour";
}

TEST_P(RenderTest, SymbolsAreRasterizedOncePerScaleNotPerFrame) {
  Runtime rt;
  buildScene(rt);
  ScreenshotWriter writer("", COOKING_ASSET_DIR, GetParam());
  display::setTextLayout(&writer.view().text());
  for (int i = 0; i < 3; ++i) {
    writer.capture(rt);
    EXPECT_EQ(writer.view().art().imageCount(), 1u);  // one symbol at one scale
  }
  rt.stage().getChildAt(1)->setScale(1.45);  // the same scale bucket: no new raster
  writer.capture(rt);
  EXPECT_EQ(writer.view().art().imageCount(), 1u);
  rt.stage().getChildAt(1)->setScale(4);
  writer.capture(rt);
  EXPECT_EQ(writer.view().art().imageCount(), 2u);
  display::setTextLayout(nullptr);
  EXPECT_EQ(DisplayRenderer::bucketScale(1.0f), 1.0f);
  EXPECT_EQ(DisplayRenderer::bucketScale(1.2f), DisplayRenderer::bucketScale(1.4f));
  EXPECT_GE(DisplayRenderer::bucketScale(1.2f), 1.2f);
  EXPECT_EQ(DisplayRenderer::bucketScale(2.0f), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });

}  // namespace
}  // namespace engine::backend::sdl
