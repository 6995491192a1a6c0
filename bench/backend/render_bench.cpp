// One frame of a busy screen (a 1280 x 768 background, 200 rotated alpha sprites, 10 text fields)
// through our display tree and renderer, beside a plain SDL2 program drawing the same pictures with
// SDL_RenderCopyEx, on the OpenGL and on the software renderer; plus rasterizing a full-screen SVG
// and fitting a text into a field.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/symbol_library.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/media/svg_document.h"
#include "engine/runtime/runtime.h"

namespace {

using namespace engine;
using namespace engine::backend::sdl;

constexpr int kSprites = 200;
constexpr int kTexts = 10;
// Symbol names, not paths: both sides find the SVG files through the manifest.
const char* kBackground = "shell/title_bg";
const char* kSprite = "cookie/cookie_baked";

std::string assetDir() {
  // The bench runs from <build>/bench; the assets are in <build>/assets.
  char* base = SDL_GetBasePath();
  // SDL's base path ends with a separator, so "../assets" can follow it directly. When SDL cannot
  // tell the path, the folder is taken relative to the working directory. The string is copied
  // before SDL_free releases the original.
  std::string dir = base ? std::string(base) + "../assets" : "assets";
  SDL_free(base);
  return dir;
}

// The busy screen as a display tree. PlainScene repeats its positions, angles, alphas and captions
// as numbers of its own, so a change here must be made there too or the two sides no longer draw
// the same pictures.
struct BusyScreen {
  Runtime rt;
  std::vector<std::shared_ptr<display::Shape>> sprites;
  explicit BusyScreen(const std::string& assets) {
    rt.symbols().loadManifest(assets + "/symbols.json");
    auto bg = std::make_shared<display::Shape>(kBackground);
    rt.stage().addChild(bg);
    for (int i = 0; i < kSprites; ++i) {
      auto s = std::make_shared<display::Shape>(kSprite);
      // Twenty columns by ten rows: sprite 0 stands at (40, 60) and sprite 199, in column 19 and
      // row 9, at (1218, 690).
      const int column = i % 20, row = i / 20;
      s->setPosition(40 + column * 62, 60 + row * 70);
      s->setRotation(i * 7);
      // Five steps of alpha, from 0.5 to 0.9, so no sprite is opaque and each one has to be
      // blended.
      s->setAlpha(0.5 + (i % 5) * 0.1);
      rt.stage().addChild(s);
      sprites.push_back(s);
    }
    for (int i = 0; i < kTexts; ++i) {
      auto t = std::make_shared<display::TextField>();
      display::TextFormat f;
      f.size = 24;
      f.bold = true;
      f.color = 0xFF402010;
      t->setFormat(f);
      t->setText("Caption number " + std::to_string(i + 1));
      t->setFieldSize(400, 40);
      // Two columns filled from the bottom up: the first caption is at (20, 700), the tenth at
      // (660, 540).
      const int column = i % 2, row = i / 2;
      t->setPosition(20 + column * 640, 700 - row * 40);
      rt.stage().addChild(t);
    }
  }
  // Turns every sprite by one degree per frame, so no frame equals the one before. The angle is
  // worked out from the frame number rather than added up: sprite 3 in frame 5 stands at 26
  // degrees, the same as in PlainScene::draw.
  void step(int frame) {
    for (int i = 0; i < kSprites; ++i) sprites[i]->setRotation(i * 7 + frame);
  }
};

// Waits for the renderer to finish the frame, so both sides pay for the drawing itself.
void finish(SDL_Renderer* r) {
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Times our side alone. The scene and the renderer are built before the loop, so only changing the
// tree, drawing, presenting and the wait are measured.
void ours(benchmark::State& state, bool software) {
  const std::string assets = assetDir();
  ScreenshotWriter target("", assets, software);
  BusyScreen screen(assets);
  display::setTextLayout(&target.view().text());
  SDL_Renderer* r = target.view().canvas().renderer();
  int frame = 0;
  for (auto _ : state) {
    screen.step(++frame);
    target.view().draw(screen.rt, kStageWidth, kStageHeight);
    SDL_RenderPresent(r);
    target.view().canvas().endFrame();
    finish(r);
  }
  // The layout hook points at the text engine inside `target`, so it is cleared before `target`
  // goes out of scope.
  display::setTextLayout(nullptr);
  state.SetLabel(target.video().rendererName());
}

// The same pictures as plain textures (background, sprite, text lines), drawn the plain way, with
// the sampling our renderer uses (smooth on the GPU, nearest on the software renderer), so both
// draw pictures of the same quality; `nearest` forces SDL's default nearest sampling.
class PlainScene {
 public:
  // Rasterizes and uploads everything once, so draw() only copies textures. The screen's manifest
  // must already hold both symbols, and `text` is used only during construction.
  PlainScene(SDL_Renderer* r, const std::string& assets, BusyScreen& screen,
             media::TextEngine& text, bool nearest)
      : r_(r), scaleMode_(nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear) {
    const auto* bgSymbol = screen.rt.symbols().find(kBackground);
    const auto* spriteSymbol = screen.rt.symbols().find(kSprite);
    const media::Image bgImage =
        media::SvgDocument::load(assets + "/" + bgSymbol->file).rasterize(1);
    sprite_ = media::SvgDocument::load(assets + "/" + spriteSymbol->file).rasterize(1);
    bg_ = textureOf(bgImage);
    spriteTexture_ = textureOf(sprite_);
    bgRect_ = {int(bgImage.originX), int(bgImage.originY), bgImage.width, bgImage.height};
    for (int i = 0; i < kTexts; ++i) {
      display::TextFormat f;
      f.size = 24;
      f.bold = true;
      const auto laid = text.layoutPlain("Caption number " + std::to_string(i + 1), f, 0);
      media::TextRenderOptions o;
      // The same box as the text field's setFieldSize(400, 40) in BusyScreen.
      o.boxWidth = 400, o.boxHeight = 40;
      const media::Image img = text.render(laid, 1, o);
      texts_.push_back(textureOf(img));
      textRects_.push_back({20 + (i % 2) * 640, 700 - (i / 2) * 40, img.width, img.height});
    }
  }
  // The textures belong to the renderer, which must still exist here: declare a PlainScene after
  // the ScreenshotWriter it draws on, so that it is destroyed first.
  ~PlainScene() {
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
    SDL_DestroyTexture(bg_);
    SDL_DestroyTexture(spriteTexture_);
  }
  void draw(int frame) {
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
    SDL_RenderClear(r_);
    SDL_RenderCopy(r_, bg_, nullptr, &bgRect_);
    for (int i = 0; i < kSprites; ++i) {
      const int column = i % 20, row = i / 20;
      const SDL_FRect dst{float(40 + column * 62 + sprite_.originX),
                          float(60 + row * 70 + sprite_.originY), float(sprite_.width),
                          float(sprite_.height)};
      // The turning point counted from the picture's own corner. With an origin of (-30, -30) the
      // picture starts 30 pixels left of and above the sprite's position, and turns about (30, 30)
      // inside it, which is that position again.
      const SDL_FPoint centre{-sprite_.originX, -sprite_.originY};
      // All sprites share one texture, so its alpha is set anew before each copy: 0.5 becomes 127
      // and 0.9 becomes 229.
      SDL_SetTextureAlphaMod(spriteTexture_, Uint8((0.5 + (i % 5) * 0.1) * 255));
      SDL_RenderCopyExF(r_, spriteTexture_, nullptr, &dst, i * 7 + frame, &centre, SDL_FLIP_NONE);
    }
    for (int i = 0; i < kTexts; ++i) SDL_RenderCopy(r_, texts_[i], nullptr, &textRects_[i]);
    SDL_RenderPresent(r_);
    finish(r_);
  }

 private:
  // Uploads an image whose rows are packed at four bytes a pixel. The caller keeps the texture and
  // the destructor frees it.
  SDL_Texture* textureOf(const media::Image& image) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, scaleMode_);
    return t;
  }
  // Borrowed from the canvas, not destroyed here.
  SDL_Renderer* r_;
  SDL_ScaleMode scaleMode_;
  // Kept after the upload because draw() needs its size and origin.
  media::Image sprite_;
  SDL_Texture* bg_ = nullptr;
  SDL_Texture* spriteTexture_ = nullptr;
  SDL_Rect bgRect_{};
  std::vector<SDL_Texture*> texts_;
  std::vector<SDL_Rect> textRects_;
};

// Times the plain side alone. The BusyScreen is never drawn here; it only supplies the symbol
// library that PlainScene looks its files up in. On the software renderer sampling is nearest
// whatever `nearest` says.
void baseline(benchmark::State& state, bool software, bool nearest = false) {
  const std::string assets = assetDir();
  ScreenshotWriter target("", assets, software);
  BusyScreen screen(assets);
  PlainScene plain(target.view().canvas().renderer(), assets, screen, target.view().text(),
                   software || nearest);
  int frame = 0;
  for (auto _ : state) plain.draw(++frame);
  state.SetLabel(target.video().rendererName());
}

// Both programs in turn on one renderer, frame by frame, so that the load of the machine weighs
// on both alike: the counters give each one's mean frame and the ratio.
void interleaved(benchmark::State& state, bool software, bool nearest = false) {
  using Clock = std::chrono::steady_clock;
  const std::string assets = assetDir();
  ScreenshotWriter target("", assets, software);
  BusyScreen screen(assets);
  display::setTextLayout(&target.view().text());
  PlainScene plain(target.view().canvas().renderer(), assets, screen, target.view().text(),
                   software || nearest);
  SDL_Renderer* r = target.view().canvas().renderer();
  double oursMs = 0, plainMs = 0;
  int frame = 0;
  // The time the library reports for this loop is both frames together; the separate figures are
  // in the counters.
  for (auto _ : state) {
    ++frame;
    const auto t0 = Clock::now();
    screen.step(frame);
    target.view().draw(screen.rt, kStageWidth, kStageHeight);
    SDL_RenderPresent(r);
    target.view().canvas().endFrame();
    finish(r);
    // One reading ends our frame and starts the plain one, so no time falls between them. Each
    // side waits for its own drawing before its end is read, or its work would be charged to the
    // other.
    const auto t1 = Clock::now();
    plain.draw(frame);
    const auto t2 = Clock::now();
    oursMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    plainMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  display::setTextLayout(nullptr);
  // Means over all frames; the 1 guards the division if the loop never ran. A ratio above 1 means
  // ours is slower: 6 ms against 4 ms gives 1.5.
  state.counters["ours_ms"] = oursMs / std::max(1, frame);
  state.counters["plain_ms"] = plainMs / std::max(1, frame);
  state.counters["ratio"] = plainMs > 0 ? oursMs / plainMs : 0;
  state.SetLabel(target.video().rendererName());
}

void BM_Frame_Ours_GL(benchmark::State& s) {
  ours(s, false);
}
void BM_Frame_Baseline_GL(benchmark::State& s) {
  baseline(s, false);
}
void BM_Frame_Ours_Software(benchmark::State& s) {
  ours(s, true);
}
void BM_Frame_Baseline_Software(benchmark::State& s) {
  baseline(s, true);
}
BENCHMARK(BM_Frame_Baseline_GL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame_Ours_GL)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame_Baseline_Software)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame_Ours_Software)->Unit(benchmark::kMillisecond)->MinTime(2);
void BM_Frame_Interleaved_GL(benchmark::State& s) {
  interleaved(s, false);
}
void BM_Frame_Interleaved_Software(benchmark::State& s) {
  interleaved(s, true);
}
// Against SDL's default nearest sampling (cheaper on a software GPU such as llvmpipe).
void BM_Frame_Interleaved_GL_NearestBaseline(benchmark::State& s) {
  interleaved(s, false, true);
}
BENCHMARK(BM_Frame_Interleaved_GL)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Frame_Interleaved_GL_NearestBaseline)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_Frame_Interleaved_Software)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_RasterizeFullScreenSvg(benchmark::State& state) {
  const std::string assets = assetDir();
  assets::SymbolLibrary symbols;
  symbols.loadManifest(assets + "/symbols.json");
  // Parsed once outside the loop, so only the rasterizing is timed.
  const auto doc = media::SvgDocument::load(assets + "/" + symbols.find(kBackground)->file);
  for (auto _ : state) benchmark::DoNotOptimize(doc.rasterize(1).pixels.data());
}
BENCHMARK(BM_RasterizeFullScreenSvg)->Unit(benchmark::kMillisecond);

void BM_LayoutFittedText(benchmark::State& state) {
  // Fitting as the localization does it: shrink the size until the wrapped text fits the field.
  media::TextEngine text(assetDir() + "/fonts");
  const std::string caption = "Please wait while the cookies are baking in the oven";
  for (auto _ : state) {
    // Without this, later rounds could be answered from measurements kept by the first.
    text.clearMeasureCache();
    display::TextFormat f;
    f.bold = true;
    // Tries 60, 59 and so on down to 9, laying the text out again each time. A text that first
    // fits at 40 costs 21 layouts; one that never fits costs 52 and leaves the size at 8.
    for (f.size = 60; f.size > 8; f.size -= 1) {
      const auto m = text.layout(caption, f, 300);
      if (m.width <= 300 && m.height <= 90) break;
    }
    benchmark::DoNotOptimize(f.size);
  }
}
BENCHMARK(BM_LayoutFittedText)->Unit(benchmark::kMicrosecond);

}  // namespace
