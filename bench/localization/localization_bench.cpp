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

namespace {

// A service name fitted into the carousel's one-line title (start size 15), as long as the
// argument: the fit's work grows with the text length, and a name from the service is cut to
// 256 bytes when its answer is read.
void BM_FitLongServiceName(benchmark::State& state) {
  World world;
  TranslateClass loc;
  std::string name;
  while (name.size() < size_t(state.range(0))) name += "PIZZA PARTY ";
  name.resize(size_t(state.range(0)));
  for (auto _ : state) {
    auto tf = std::make_shared<engine::display::TextField>();
    tf->setFieldSize(260, 40);
    loc.writeInArea(tf, name, 1, 15);
    benchmark::DoNotOptimize(tf->text());
  }
}
BENCHMARK(BM_FitLongServiceName)->Arg(15)->Arg(256)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
