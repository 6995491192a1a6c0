/*
 * Plays the game under the autoplayer in its real window and prints figures for frame time, memory
 * and textures. runBench first times bare SDL copies on the window's renderer, then sets a render
 * hook that collects one sample per frame while rt.advance and the autoplayer drive the clock. The
 * samples are reduced by quantile after the last round. The outlined caption is measured last,
 * when the hook no longer records.
 */
#include "app/bench_mode.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/text_field.h"
#include "engine/runtime/runtime.h"
#include "tools/autoplay/autoplay.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits until the renderer has drawn what it was given, so a frame's time includes the drawing.
void finish(SDL_Renderer* r) {
  Uint32 pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Resident memory of this process in MiB, from the VmRSS line of Linux's status table, which is in
// kB: 204800 becomes 200. Returns 0 where the table cannot be read or has no such line.
double residentMib() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    // Drops the rest of an unwanted line, so that the next word read is a key again.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Takes the vector by value, so sorting leaves the caller's samples in their order. The index is
// rounded to the nearest rank: the median of 40 samples is v[20] (0.5 * 39 + 0.5), and q = 1 gives
// the largest. No samples give 0.
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[size_t(q * double(v.size() - 1) + 0.5)];
}

void print(const char* name, double value) {
  std::printf("bench %s %.3f\n", name, value);
}

// Plain SDL2: one full-window texture copied and presented, the least any frame costs.
double plainFrameMs(SDL_Renderer* r, int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  std::vector<uint32_t> pixels(size_t(width) * height, 0xFF80C0F0u);
  SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4);
  std::vector<double> times;
  for (int i = 0; i < 40; ++i) {
    const auto start = Clock::now();
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    finish(r);
    times.push_back(msSince(start));
  }
  SDL_DestroyTexture(t);
  return quantile(times, 0.5);
}

// One change of an outlined caption (the countdown's digit) through the text engine, and the
// same text drawn by plain SDL_ttf with its own outline, at `scale` pixels per stage unit.
void outlinedText(engine::media::TextEngine& text, const std::string& fontDir, float scale,
                  const char* ours, const char* plain) {
  engine::display::TextFormat f;
  f.font = "caption";
  f.size = 60;
  f.bold = true;
  f.color = 0xFFFFFFFF;
  engine::media::TextRenderOptions o;
  o.outlineColor = 0xB0402010;
  o.outlineWidth = f.size / 14;
  std::vector<double> oursMs, plainMs;
  TTF_Font* font = TTF_OpenFont((fontDir + "/Comfortaa-Bold.ttf").c_str(), int(60 * scale));
  // A second handle on the same file, because the outline is a setting of the whole TTF_Font: the
  // first handle stays plain for the fill.
  TTF_Font* outline = TTF_OpenFont((fontDir + "/Comfortaa-Bold.ttf").c_str(), int(60 * scale));
  if (outline) TTF_SetFontOutline(outline, int(o.outlineWidth * scale + 0.5f));
  for (int i = 0; i < 30; ++i) {
    const std::string digit = std::to_string(9 - i % 10);
    auto start = Clock::now();
    const auto laid = text.layoutPlain(digit, f, 0);
    const auto image = text.render(laid, scale, o);
    oursMs.push_back(msSince(start));
    // Without both fonts only our side is timed; plainMs stays empty and its figure prints as 0.
    if (!font || !outline) continue;
    start = Clock::now();
    // The same colour as 0xB0402010 above, in bytes: red 0x40 is 64, green 0x20 is 32, blue 0x10
    // is 16, alpha 0xB0 is 176.
    SDL_Surface* back = TTF_RenderUTF8_Blended(outline, digit.c_str(), SDL_Color{64, 32, 16, 176});
    SDL_Surface* front = TTF_RenderUTF8_Blended(font, digit.c_str(), SDL_Color{255, 255, 255, 255});
    if (back && front) {
      // The outlined picture is larger by the outline on every side, so the white digit is laid
      // that far in from its corner.
      SDL_Rect at{int(o.outlineWidth * scale), int(o.outlineWidth * scale), 0, 0};
      SDL_BlitSurface(front, nullptr, back, &at);
    }
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    plainMs.push_back(msSince(start));
  }
  if (font) TTF_CloseFont(font);
  if (outline) TTF_CloseFont(outline);
  print(ours, quantile(oursMs, 0.5));
  print(plain, quantile(plainMs, 0.5));
}

}  // namespace

int runBench(engine::Runtime& rt, engine::backend::sdl::SdlBackend& backend, int rounds) {
  SDL_Renderer* renderer = backend.video().renderer();
  const int width = backend.video().outputWidth(), height = backend.video().outputHeight();
  print("output_width", width);
  print("output_height", height);
  // Runs before the hook is set and presents through SDL directly, past the backend, so the
  // backend's own first frame is still to come.
  print("plain_frame_ms", plainFrameMs(renderer, width, height));

  // Every tick's frame, timed to the end of its drawing; skipped frames cost what building the
  // list costs.
  std::vector<double> frames, builds;
  double texturesMax = 0;
  rt.setRenderHook([&] {
    // Read before present(), which may skip an unchanged frame: only a higher count afterwards
    // means there is drawing to wait for.
    const uint64_t drawn = backend.framesPresented();
    const auto start = Clock::now();
    backend.present();
    if (backend.framesPresented() > drawn) finish(renderer);
    // The window's first frame has no picture to keep and makes its art at once: it is the start
    // figure, not a frame of play.
    if (drawn == 0) {
      print("first_frame_ms", msSince(start));
      return;
    }
    frames.push_back(msSince(start));
    builds.push_back(backend.lastBuildMs());
    texturesMax = std::max(texturesMax, double(backend.view().canvas().textureBytes()));
  });
  rt.advance(3000);  // the preloader, to the title
  print("rss_title_mib", residentMib());
  for (int round = 1; round <= rounds; ++round) {
    const tools::autoplay::Result played = tools::autoplay::play(rt, 1);
    if (!played.ok) {
      std::fprintf(stderr, "cooking: bench: autoplay: %s\n", played.reason.c_str());
      return 1;
    }
    rt.advance(3000);
    if (round == 1) print("rss_round1_mib", residentMib());
  }
  print("rss_rounds_mib", residentMib());
  print("rounds", rounds);
  // Counts the hook's samples, skipped frames included but not the first frame; frames_drawn below
  // is the backend's own count of what it presented.
  print("frames", double(frames.size()));
  print("frames_drawn", double(backend.framesPresented()));
  print("frame_median_ms", quantile(frames, 0.5));
  print("frame_p99_ms", quantile(frames, 0.99));
  print("frame_max_ms", quantile(frames, 1.0));
  print("build_p99_ms", quantile(builds, 0.99));
  print("build_max_ms", quantile(builds, 1.0));
  print("builds_over_16ms",
        double(std::count_if(builds.begin(), builds.end(), [](double ms) { return ms > 16.7; })));
  print("frames_over_16ms",
        double(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.7; })));
  print("art_fallbacks", double(backend.artFallbacks()));
  print("textures_max_mib", texturesMax / (1024 * 1024));
  print("textures_end_mib", double(backend.view().canvas().textureBytes()) / (1024 * 1024));
  rt.setRenderHook([&] { backend.present(); });

  // Pixels per stage unit, from the width alone: a window 1920 pixels wide gives 1.5, so the 60
  // unit caption is drawn at 90 pixels.
  const float scale = float(width) / 1280;
  const std::string fontDir = backend.view().text().fonts().fontDir();
  outlinedText(backend.view().text(), fontDir, scale, "outline_text_ms", "plain_outline_text_ms");
  return 0;
}

}  // namespace app
