// Renders the demo's showcase (SVG art, a glowing item, text in every script at several sizes,
// an erased bitmap, an iris mask, a bitten plate, a tall HTML page) on the OpenGL and the
// software renderer, writes the frames as PNGs next to the test binary and checks them for real
// content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/symbol_library.h"
#include "engine/backend/headless.h"
#include "engine/backend/headless_demo.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/bitmap.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime/runtime.h"

namespace engine::backend::sdl {
namespace {

using namespace engine::display;

constexpr uint32_t kBackground = 0xFF3060A0;  // a blue no art or text uses

// The demo's showcase over a plain background, its art from the build's assets.
demo::Showcase buildScene(Runtime& rt) {
  EXPECT_TRUE(loadAssets(rt, COOKING_ASSET_DIR).empty());
  auto background = std::make_shared<Shape>();
  background->fillRect({0, 0, 1280, 768}, kBackground);
  rt.stage().addChild(background);
  return demo::addShowcase(rt.stage());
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
  const demo::Showcase scene = buildScene(rt);
  ScreenshotWriter writer(COOKING_TEST_OUTPUT_DIR, COOKING_ASSET_DIR, software);
  EXPECT_EQ(writer.video().software(), software) << writer.video().rendererName();
  display::setTextLayout(&writer.view().text());
  const std::string path = writer.write(rt, software ? "demo_software" : "demo_opengl");
  EXPECT_TRUE(std::filesystem::exists(path));
  const media::Image frame = writer.capture(rt);
  display::setTextLayout(nullptr);
  ASSERT_EQ(frame.width, 1280);

  // Text pixels where the text was laid out, for every script and size.
  for (const auto& box : scene.texts) EXPECT_GT(inkShare(frame, box.rect), 0.02) << box.text;
  // The glow brightens the background around the item's outline.
  const Rect bounds = scene.glowItem->getBounds(&rt.stage());
  auto brightRing = [&](const media::Image& image) {
    int bright = 0;
    for (double y = bounds.y - 6; y < bounds.bottom() + 6; ++y)
      for (double x = bounds.x - 6; x < bounds.right() + 6; ++x) {
        const uint8_t* p = pixel(image, x, y);
        bright += p[2] >= 0xA0 && p[0] + p[1] + p[2] > 0x30 + 0x60 + 0xA0 + 90;  // whitened blue
      }
    return bright;
  };
  const int glowing = brightRing(frame);
  scene.glowItem->setFilters({});
  display::setTextLayout(&writer.view().text());
  const int plain = brightRing(writer.capture(rt));
  display::setTextLayout(nullptr);
  EXPECT_GT(glowing, plain + 100) << "no glow";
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
  const demo::Showcase scene = buildScene(rt);
  ScreenshotWriter writer("", COOKING_ASSET_DIR, GetParam());
  display::setTextLayout(&writer.view().text());
  writer.capture(rt);
  const size_t images = writer.view().art().rasterCount();
  EXPECT_GE(images, 1u);
  for (int i = 0; i < 2; ++i) {
    writer.capture(rt);
    EXPECT_EQ(writer.view().art().rasterCount(), images);
  }
  scene.glowItem->setScale(0.45);  // the same scale bucket: no new raster
  writer.capture(rt);
  EXPECT_EQ(writer.view().art().rasterCount(), images);
  scene.glowItem->setScale(4);
  writer.capture(rt);
  EXPECT_EQ(writer.view().art().rasterCount(), images + 1);
  // Hidden art keeps its raster; art that left the stage gives it up.
  scene.glowItem->setVisible(false);
  writer.capture(rt);
  scene.glowItem->setVisible(true);
  writer.capture(rt);
  EXPECT_EQ(writer.view().art().rasterCount(), images + 1);
  const size_t held = writer.view().art().imageCount();
  scene.glowItem->parent()->removeChild(*scene.glowItem);
  writer.capture(rt);
  EXPECT_LT(writer.view().art().imageCount(), held);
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
