// Start-up cost of the game's string table (26 entries registered, 26 picker names fitted, the
// language chosen) and of fitting one caption, both with the real fonts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/display/text_field.h"
#include "engine/media/text_engine.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/storage.h"
#include "engine/runtime/runtime.h"
#include "game/localization/translate_class.h"

namespace {

using game::localization::TranslateClass;

std::string fontDir() {
  // The bench runs from <build>/bench; the assets are in <build>/assets.
  char* base = SDL_GetBasePath();
  std::string dir = base ? std::string(base) + "../assets/fonts" : "assets/fonts";
  SDL_free(base);
  return dir;
}

struct World {
  World() {
    const auto dir = std::filesystem::temp_directory_path() / "loc-bench";
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(dir));
    engine::platform::overrideLanguage("en");
    engine::display::setTextLayout(&text);
  }
  ~World() { engine::display::setTextLayout(nullptr); }
  engine::media::TextEngine text{fontDir()};
  engine::Runtime rt;
};

void BM_TranslateClassStartUp(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    TranslateClass loc;
    benchmark::DoNotOptimize(loc.langNow());
  }
}
BENCHMARK(BM_TranslateClassStartUp)->Unit(benchmark::kMillisecond);

void BM_FitLeaveDialogText(benchmark::State& state) {
  World world;
  TranslateClass loc;
  for (auto _ : state) {
    auto tf = std::make_shared<engine::display::TextField>();
    tf->setFieldSize(989, 190);
    engine::display::TextFormat f;
    f.size = 64;
    tf->setFormat(f);
    loc.locText(tf, loc.IDS_TR_TAP_HERE_TO_RESUME, 2, true, "caseUpFirst");
    benchmark::DoNotOptimize(tf->text());
  }
}
BENCHMARK(BM_FitLeaveDialogText)->Unit(benchmark::kMillisecond);

}  // namespace
