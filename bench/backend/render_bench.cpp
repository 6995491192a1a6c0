// One frame of a busy screen (a 1280 x 768 background, 200 rotated alpha sprites, 10 text fields)
// through our display tree and renderer, beside a plain SDL2 program drawing the same pictures with
// SDL_RenderCopyEx, on the OpenGL and on the software renderer; plus rasterizing a full-screen SVG
// and fitting a text into a field.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/symbol_library.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/media/svg_document.h"
#include "engine/time/runtime.h"

namespace {

using namespace engine;
using namespace engine::backend::sdl;

constexpr int kSprites = 200;
constexpr int kTexts = 10;
const char* kBackground = "shell/title_bg";
const char* kSprite = "cookie/cookie_baked";

std::string assetDir() {
  // The bench runs from <build>/bench; the assets are in <build>/assets.
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "../assets" : "assets";
  SDL_free(base);
  return dir;
}

struct BusyScreen {
  Runtime rt;
  std::vector<std::shared_ptr<display::Shape>> sprites;
  explicit BusyScreen(const std::string& assets) {
    rt.symbols().loadManifest(assets + "/symbols.json");
    auto bg = std::make_shared<display::Shape>(kBackground);
    rt.stage().addChild(bg);
    for (int i = 0; i < kSprites; ++i) {
      auto s = std::make_shared<display::Shape>(kSprite);
      s->setPosition(40 + (i % 20) * 62, 60 + (i / 20) * 70);
      s->setRotation(i * 7);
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
      t->setPosition(20 + (i % 2) * 640, 700 - (i / 2) * 40);
      rt.stage().addChild(t);
    }
  }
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
  display::setTextLayout(nullptr);
  state.SetLabel(target.video().rendererName());
}

void baseline(benchmark::State& state, bool software) {
  const std::string assets = assetDir();
  ScreenshotWriter target("", assets, software);
  SDL_Renderer* r = target.view().canvas().renderer();
  BusyScreen screen(assets);  // only for the symbol files and the same pictures
  // The same pictures as plain textures: background, sprite, text lines.
  auto textureOf = [&](const media::Image& image) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  };
  const auto* bgSymbol = screen.rt.symbols().find(kBackground);
  const auto* spriteSymbol = screen.rt.symbols().find(kSprite);
  const media::Image bgImage = media::SvgDocument::load(assets + "/" + bgSymbol->file).rasterize(1);
  const media::Image spriteImage =
      media::SvgDocument::load(assets + "/" + spriteSymbol->file).rasterize(1);
  SDL_Texture* bg = textureOf(bgImage);
  SDL_Texture* sprite = textureOf(spriteImage);
  std::vector<SDL_Texture*> texts;
  std::vector<SDL_Rect> textRects;
  for (int i = 0; i < kTexts; ++i) {
    display::TextFormat f;
    f.size = 24;
    f.bold = true;
    const auto laid =
        target.view().text().layoutPlain("Caption number " + std::to_string(i + 1), f, 0);
    media::TextRenderOptions o;
    o.boxWidth = 400, o.boxHeight = 40;
    const media::Image img = target.view().text().render(laid, 1, o);
    texts.push_back(textureOf(img));
    textRects.push_back({20 + (i % 2) * 640, 700 - (i / 2) * 40, img.width, img.height});
  }
  const SDL_Rect bgRect{int(bgImage.originX), int(bgImage.originY), bgImage.width, bgImage.height};
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, bg, nullptr, &bgRect);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_FRect dst{float(40 + (i % 20) * 62 + spriteImage.originX),
                          float(60 + (i / 20) * 70 + spriteImage.originY), float(spriteImage.width),
                          float(spriteImage.height)};
      const SDL_FPoint centre{-spriteImage.originX, -spriteImage.originY};
      SDL_SetTextureAlphaMod(sprite, Uint8((0.5 + (i % 5) * 0.1) * 255));
      SDL_RenderCopyExF(r, sprite, nullptr, &dst, i * 7 + frame, &centre, SDL_FLIP_NONE);
    }
    for (int i = 0; i < kTexts; ++i) SDL_RenderCopy(r, texts[i], nullptr, &textRects[i]);
    SDL_RenderPresent(r);
    finish(r);
  }
  for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
  SDL_DestroyTexture(bg);
  SDL_DestroyTexture(sprite);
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

void BM_RasterizeFullScreenSvg(benchmark::State& state) {
  const std::string assets = assetDir();
  assets::SymbolLibrary symbols;
  symbols.loadManifest(assets + "/symbols.json");
  const auto doc = media::SvgDocument::load(assets + "/" + symbols.find(kBackground)->file);
  for (auto _ : state) benchmark::DoNotOptimize(doc.rasterize(1).pixels.data());
}
BENCHMARK(BM_RasterizeFullScreenSvg)->Unit(benchmark::kMillisecond);

void BM_LayoutFittedText(benchmark::State& state) {
  // Fitting as the localization does it: shrink the size until the wrapped text fits the field.
  media::TextEngine text(assetDir() + "/fonts");
  const std::string caption = "Please wait while the cookies are baking in the oven";
  for (auto _ : state) {
    text.clearMeasureCache();
    display::TextFormat f;
    f.bold = true;
    for (f.size = 60; f.size > 8; f.size -= 1) {
      const auto m = text.layout(caption, f, 300);
      if (m.width <= 300 && m.height <= 90) break;
    }
    benchmark::DoNotOptimize(f.size);
  }
}
BENCHMARK(BM_LayoutFittedText)->Unit(benchmark::kMicrosecond);

}  // namespace
