// The window draws only when the picture changed: an unchanged stage is not drawn again, every
// kind of change (a move, a text, a bitmap's pixels, a glow, a mask, alpha) is, and so is the
// frame after a window event that may have spoilt the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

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

// Compares the backend's count of presented frames around each present() to learn whether a
// picture was drawn or kept. Scene puts a bitmap, a text, a box and the demo showcase on the stage
// of a hidden window; the parameterised test applies one Change to it and expects exactly one new
// drawing. The ArtAhead tests follow art made on a worker: a frame waits for visible art, hidden
// art is prepared early, and the result is compared with the headless picture, where art is made
// while drawing.
struct Scene {
  Runtime rt;
  std::unique_ptr<SdlBackend> backend;
  demo::Showcase showcase;
  std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(40, 40, 0xFF20A040);
  std::shared_ptr<TextField> text = std::make_shared<TextField>();
  std::shared_ptr<Shape> box = std::make_shared<Shape>();

  Scene() {
    EXPECT_TRUE(loadAssets(rt, COOKING_ASSET_DIR).empty());
    BackendOptions o;
    o.assetDir = COOKING_ASSET_DIR;
    o.video.hidden = true;
    backend = std::make_unique<SdlBackend>(rt, o);
    showcase = demo::addShowcase(rt.stage());
    bitmap->setPosition(900, 600);
    text->setText("3");
    text->setFieldSize(120, 60);
    text->setPosition(1100, 600);
    box->fillRect({0, 0, 50, 50}, 0xFFE04030);
    box->setPosition(1000, 600);
    for (const auto& o2 :
         {std::shared_ptr<DisplayObject>(bitmap), std::shared_ptr<DisplayObject>(text),
          std::shared_ptr<DisplayObject>(box)})
      rt.stage().addChild(o2);
  }
  // The backend goes first, while the runtime and the objects on its stage still exist.
  ~Scene() { backend.reset(); }
  // Presents one frame; true when it was drawn.
  bool frame() {
    const uint64_t before = backend->framesPresented();
    backend->present();
    return backend->framesPresented() > before;
  }
};

// The function runs once between two frames and has to alter something that can be seen, or the
// test's third frame would be skipped.
struct Change {
  std::string name;
  std::function<void(Scene&)> apply;
};

class RedrawTest : public ::testing::TestWithParam<Change> {};

TEST_P(RedrawTest, AChangeIsDrawnOnceAndThenTheFrameIsKept) {
  Scene scene;
  EXPECT_TRUE(scene.frame()) << "the first frame";
  EXPECT_FALSE(scene.frame()) << "nothing changed";
  GetParam().apply(scene);
  EXPECT_TRUE(scene.frame()) << GetParam().name;
  EXPECT_FALSE(scene.frame()) << GetParam().name << ", then nothing more";
  // Four frames were presented: the first and the one after the change were drawn, the other two
  // skipped.
  EXPECT_EQ(scene.backend->framesSkipped(), 2u);
}

SDL_Event windowEvent(Uint8 type) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = type;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawTest,
    ::testing::Values(
        Change{"move", [](Scene& s) { s.box->setX(s.box->x() + 1); }},
        Change{"alpha", [](Scene& s) { s.box->setAlpha(0.5); }},
        Change{"hide", [](Scene& s) { s.box->setVisible(false); }},
        Change{"colour",
               [](Scene& s) {
                 // The same rectangle in another colour, so the geometry gives no hint of the
                 // change.
                 s.box->fillRect({0, 0, 50, 50}, 0xFF3040E0);
               }},
        // The same size of text in the same place: only the texture's content differs.
        Change{"text", [](Scene& s) { s.text->setText("2"); }},
        Change{"bitmap pixels", [](Scene& s) { s.bitmap->setPixel32(5, 5, 0xFF000000); }},
        Change{"glow",
               [](Scene& s) {
                 // This is a copy of the list; the new colour reaches the item only through
                 // setFilters() below.
                 auto filters = s.showcase.glowItem->filters();
                 if (!filters.empty()) filters[0].color = 0x00FF00;
                 s.showcase.glowItem->setFilters(filters);
               }},
        Change{"glowing item moves",
               [](Scene& s) { s.showcase.glowItem->setY(s.showcase.glowItem->y() + 2); }},
        Change{"mask moves",
               [](Scene& s) {
                 const auto& mask = s.showcase.iris->mask();
                 // A failed ASSERT leaves only this lambda; the test itself goes on to its next
                 // frame.
                 ASSERT_TRUE(mask);
                 mask->setX(mask->x() + 3);
               }},
        Change{"masked content", [](Scene& s) { s.showcase.iris->setAlpha(0.7); }},
        Change{"exposed",
               [](Scene& s) { s.backend->handle(windowEvent(SDL_WINDOWEVENT_EXPOSED)); }},
        Change{"resized",
               [](Scene& s) { s.backend->handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)); }}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest allows no spaces in parameter names: "bitmap pixels" becomes "bitmap_pixels".
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// Waits (without a deadline a test would assert on) until the worker has made what was asked.
void waitForArt(Scene& s) {
  // Sleeps in real time, because the worker does not follow the virtual clock. It gives up after
  // 2000 rounds of 5 ms, ten seconds, and leaves it to the caller's checks to notice.
  for (int i = 0; i < 2000 && s.backend->view().art().pendingCount() > 0; ++i) SDL_Delay(5);
}

TEST(ArtAhead, NewArtIsMadeOffTheLoopWhileTheLastPictureStays) {
  Scene scene;
  // There must be a picture already, or there would be nothing to keep while the new art is made.
  ASSERT_TRUE(scene.frame());
  auto item = std::make_shared<Shape>("cookie/cookie_baked");
  item->setPosition(300, 300);
  scene.rt.stage().addChild(item);
  // Taken before the frame that asks for the art, so the single new raster is counted at the end.
  const size_t made = scene.backend->view().art().rasterCount();
  EXPECT_FALSE(scene.frame()) << "the frame waits for its art";
  waitForArt(scene);
  EXPECT_TRUE(scene.frame());
  EXPECT_EQ(scene.backend->view().art().rasterCount(), made + 1);
}

TEST(ArtAhead, HiddenArtIsReadyWhenItShows) {
  Scene scene;
  auto item = std::make_shared<Shape>("cookie/cookie_baked");
  item->setPosition(300, 300);
  item->setScale(1.5);
  item->setVisible(false);
  scene.rt.stage().addChild(item);
  // Hidden art is asked for here without holding up the frame, unlike visible art in the test
  // above.
  ASSERT_TRUE(scene.frame());
  waitForArt(scene);
  const size_t made = scene.backend->view().art().rasterCount();
  item->setVisible(true);
  EXPECT_TRUE(scene.frame()) << "nothing left to wait for";
  // An unchanged count means that the art made while the item was hidden, at scale 1.5, was used
  // again.
  EXPECT_EQ(scene.backend->view().art().rasterCount(), made);
}

TEST(ArtAhead, WindowAndHeadlessPicturesAreAlike) {
  Scene scene;
  StageView& view = scene.backend->view();
  // The window's way: art made on the worker, then the frame drawn once nothing is pending.
  const DrawList first = view.build(scene.rt, kStageWidth, kStageHeight);
  (void)first;
  waitForArt(scene);
  // The first list was built only to ask for the art; this one is built again now that the art is
  // there.
  const DrawList list = view.build(scene.rt, kStageWidth, kStageHeight);
  ASSERT_EQ(view.artPending(), 0);
  view.paint(list);
  // The pixels are read before endFrame(), while the painted frame is still the current one.
  const media::Image window = view.canvas().readPixels();
  view.canvas().endFrame();
  // The headless way: art made as it is drawn.
  ScreenshotWriter headless("", COOKING_ASSET_DIR);
  // The text layout is a global setting. It is lent to the headless view for the capture and set
  // back afterwards, because that view is destroyed before the scene.
  display::setTextLayout(&headless.view().text());
  const media::Image shot = headless.capture(scene.rt);
  display::setTextLayout(&view.text());
  // The loop below indexes both images by the size of one, so equal sizes are required first.
  ASSERT_EQ(window.width, shot.width);
  ASSERT_EQ(window.height, shot.height);
  double sum = 0;
  // Four bytes make a pixel, and the inner loop compares the first three.
  for (size_t i = 0; i < shot.pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      sum += std::abs(int(window.pixels[i + c]) - int(shot.pixels[i + c]));
  // The average difference per colour value must stay below one step of 255. At 1280 by 768 that
  // is a sum under 2,949,120, so small rounding differences pass, but an item missing over a large
  // area does not.
  EXPECT_LT(sum / (3.0 * shot.width * shot.height), 1.0);
}

}  // namespace
}  // namespace engine::backend::sdl
