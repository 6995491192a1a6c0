// The game's entry point. Without options it opens the window and runs the game; with
// --headless it runs a script on the virtual clock as fast as the CPU allows (docs/harness.md).
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup_checks.h"
#include "engine/assets/class_registry.h"
#include "engine/backend/headless.h"
#include "engine/backend/headless_demo.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/media/text_engine.h"
#include "engine/platform/device.h"
#include "engine/platform/storage.h"
#include "engine/platform/url_opener.h"
#include "engine/runtime/runtime.h"
#ifdef COOKING_WITH_SHELL
#include "app/shell_services.h"
#include "game/ads/AdSetup.h"
#include "game/localization/string_file_lint.h"
#include "game/localization/translate_table.h"
#include "game/promotion/construct/zenlark_ui.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/localization/loc_zenlark_entries.h"
#include "game/promotion/utils/path.h"
#include "game/shell/Mainclass.h"
#endif
#ifdef COOKING_WITH_RECIPES
#include "game/recipes/recipes.h"
#endif
#ifdef COOKING_WITH_AUTOPLAY
#include "app/bench_mode.h"
#include "tools/autoplay/autoplay.h"
#endif

namespace {

struct Options {
  bool headless = false;
  std::string script;
  std::string log;
  std::string assets = COOKING_DEFAULT_ASSET_DIR;
  std::string root;
  std::string screenshots = ".";
  bool screenshotsGiven = false;  // --screenshots named: the autoplayer also shoots its rests
  std::string ads = "none";       // none | standin | fake:<script> (game/ads/AdSetup.h)
  bool verbose = false;
  int autoplay = 0;           // a mode to play by the autoplayer (--autoplay MODE)
  bool accelerometer = true;  // headless: whether the device gives readings (--accelerometer off)
  int bench = 0;              // rounds of mode 1 timed in the window (--bench ROUNDS)
  int width = 0;              // the window's size in points (--window WxH)
  int height = 0;
  std::string storage;    // folder of the saved data (headless default: a fresh temporary one)
  std::string language;   // device language tag, e.g. "de" or "zh-TW"
  std::string platform;   // the platform the game believes it runs on, e.g. "Android"
  std::string promoHost;  // base address of the promotion service
  std::string deviceId;   // the device-id extension: desktop | none | fixed:<id>
};

void usage() {
  std::fprintf(stderr,
               "usage: cooking [--assets DIR] [--root NAME] [--ads none|standin|fake:SCRIPT]\n"
               "       cooking --headless --script FILE [--log FILE] [--assets DIR] [--root NAME]\n"
               "               [--screenshots DIR] [--verbose]\n"
               "       cooking --headless --autoplay MODE [--log FILE] [--assets DIR]\n"
               "               [--screenshots DIR] [--accelerometer on|off]\n"
               "common: [--storage DIR] [--language TAG] [--platform NAME] [--promo-host URL]\n"
               "        [--device-id desktop|none|fixed:ID] [--window WxH]\n"
               "       cooking --bench ROUNDS [--window WxH]   (figures for bench/table.py)\n");
}

// The folders for the saved data and screenshots are made when missing, but a file where one
// belongs is a clear error rather than a run that writes nowhere. (The asset folder is checked
// with the assets at start-up.)
bool checkFolders(const Options& o) {
  const std::pair<const char*, const std::string*> folders[] = {{"--storage", &o.storage},
                                                                {"--screenshots", &o.screenshots}};
  for (const auto& [option, path] : folders) {
    std::error_code ec;
    if (path->empty() || !std::filesystem::exists(*path, ec)) continue;
    if (std::filesystem::is_directory(*path, ec)) continue;
    std::fprintf(stderr, "cooking: %s %s: not a folder\n", option, path->c_str());
    return false;
  }
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "cooking: %s needs a value\n", a.c_str());
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--log") {
      if (!value(o.log)) return false;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--root") {
      if (!value(o.root)) return false;
    } else if (a == "--screenshots") {
      if (!value(o.screenshots)) return false;
      o.screenshotsGiven = true;
    } else if (a == "--autoplay") {
      std::string mode;
      if (!value(mode)) return false;
      if (mode.size() != 1 || mode[0] < '1' || mode[0] > '6') {
        std::fprintf(stderr, "cooking: --autoplay needs a mode from 1 to 6\n");
        return false;
      }
      o.autoplay = mode[0] - '0';
    } else if (a == "--accelerometer") {
      std::string v;
      if (!value(v)) return false;
      if (v != "on" && v != "off") {
        std::fprintf(stderr, "cooking: --accelerometer needs on or off\n");
        return false;
      }
      o.accelerometer = v == "on";
    } else if (a == "--bench") {
      std::string rounds;
      if (!value(rounds)) return false;
      o.bench = std::atoi(rounds.c_str());
      if (o.bench < 1 || o.bench > 20) {
        std::fprintf(stderr, "cooking: --bench needs a number of rounds from 1 to 20\n");
        return false;
      }
    } else if (a == "--window") {
      std::string size;
      if (!value(size)) return false;
      if (std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 ||
          o.height < 64 || o.width > 8192 || o.height > 8192) {
        std::fprintf(stderr, "cooking: --window needs a size like 1280x768\n");
        return false;
      }
    } else if (a == "--ads") {
      if (!value(o.ads)) return false;
    } else if (a == "--storage") {
      if (!value(o.storage)) return false;
    } else if (a == "--language") {
      if (!value(o.language)) return false;
    } else if (a == "--platform") {
      if (!value(o.platform)) return false;
    } else if (a == "--promo-host") {
      if (!value(o.promoHost)) return false;
    } else if (a == "--device-id") {
      if (!value(o.deviceId)) return false;
    } else {
      std::fprintf(stderr, "cooking: unknown option %s\n", a.c_str());
      return false;
    }
  }
  if (o.headless && o.script.empty() && o.autoplay == 0) {
    std::fprintf(stderr, "cooking: --headless needs --script FILE\n");
    return false;
  }
  return checkFolders(o);
}

// A temporary folder made for one run and removed with everything in it at the end.
struct ScratchFolder {
  std::filesystem::path path;
  bool make() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cooking-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    path = tmpl;
    return true;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// A headless run on the virtual clock: the script, or the autoplayer, from `rootName`.
int runHeadless(engine::Runtime& rt, const Options& opt, const std::string& rootName) {
  // Headless runs measure text with the same font engine as the window, so fitted texts and
  // layouts agree with what a player sees.
  engine::media::TextEngine textEngine(opt.assets + "/fonts");
  engine::display::setTextLayout(&textEngine);
  struct ResetTextLayout {
    ~ResetTextLayout() { engine::display::setTextLayout(nullptr); }
  } resetTextLayout;
  engine::backend::HeadlessDriver driver(rt);
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> shots;
  auto shoot = [&](const std::string& name) {
    try {
      if (!shots)
        shots =
            std::make_unique<engine::backend::sdl::ScreenshotWriter>(opt.screenshots, opt.assets);
      std::string path = shots->write(rt, name);
      engine::log::event("screenshot", {{"name", name}, {"path", path}});
    } catch (const std::exception& e) {
      engine::log::event("screenshot", {{"name", name}, {"skipped", true}, {"why", e.what()}});
    }
  };
  driver.setScreenshotHook(shoot);
  auto root = rt.create(rootName);
  if (!root) {
    engine::log::event("error", {{"message", "nothing is called " + rootName}});
    std::fprintf(stderr, "cooking: nothing is called %s\n", rootName.c_str());
    return 2;
  }
  rt.stage().addChild(root);
  rt.turn();
#ifdef COOKING_WITH_AUTOPLAY
  if (opt.autoplay > 0) {
    rt.accelerometer().setSupported(opt.accelerometer);
    tools::autoplay::Options playOptions;
    if (opt.screenshotsGiven) {
      // With --screenshots the autoplayer pictures every step as it plays, and each new thing
      // the player is asked to do (r000_..., in the order they came).
      playOptions.screenshot = shoot;
      playOptions.atRest = [&shoot, shot = 0,
                            last = std::string()](const std::string& act) mutable {
        if (act == last || shot >= 300) return;
        last = act;
        char number[8];
        std::snprintf(number, sizeof number, "r%03d_", shot++);
        std::string name = number + act;
        for (char& c : name)
          if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
        shoot(name);
      };
    }
    tools::autoplay::Result played = tools::autoplay::play(rt, opt.autoplay, playOptions);
    std::fprintf(played.ok ? stdout : stderr, "cooking: autoplay: %s\n", played.reason.c_str());
    return played.ok ? 0 : 1;
  }
#else
  if (opt.autoplay > 0) {
    std::fprintf(stderr, "cooking: this build has no autoplayer\n");
    return 2;
  }
#endif
  engine::backend::ScriptResult r = driver.runFile(opt.script);
  if (r.error) std::fprintf(stderr, "cooking: %s\n", r.error->c_str());
  if (r.expectationsFailed)
    std::fprintf(stderr, "cooking: %d expectation(s) failed (see the log)\n", r.expectationsFailed);
  return r.exitCode();
}

int run(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    usage();
    return 2;
  }
  if (opt.headless) {
    // A headless run ends on SIGTERM and SIGINT even once a screenshot has started SDL's video
    // (whose signal handlers would turn them into quit events nobody reads).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Nor does it open links on the machine: the opener has logged the request already.
    engine::platform::setUrlOpenerHook([](const std::string& url) {
      engine::log::debug("[Url] headless run: not opening " + url);
      return true;
    });
  }
  // Headless runs never touch the player's saved data: unless --storage names a folder, they keep
  // it in a fresh temporary folder that is removed at the end.
  ScratchFolder scratch;
  if (!opt.storage.empty()) {
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(opt.storage));
  } else if (opt.headless) {
    if (!scratch.make()) {
      std::fprintf(stderr, "cooking: cannot make a temporary folder for the saved data\n");
      return 2;
    }
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(scratch.path));
  }
  if (!opt.language.empty()) engine::platform::overrideLanguage(opt.language);
  if (!opt.platform.empty()) engine::platform::overridePlatform(opt.platform);
#ifdef COOKING_WITH_SHELL
  if (!opt.promoHost.empty()) game::promotion::Path::setBase(opt.promoHost);
  if (!opt.deviceId.empty() && !game::promotion::DeviceIdService::configure(opt.deviceId)) {
    std::fprintf(stderr, "cooking: --device-id takes desktop, none or fixed:ID\n");
    return 2;
  }
#endif
  engine::Runtime rt;
  std::unique_ptr<engine::backend::LogRecorder> recorder;
  if (opt.headless) {
    recorder = std::make_unique<engine::backend::LogRecorder>(rt, opt.log, opt.verbose);
    if (!recorder->ok()) {
      std::fprintf(stderr, "cooking: cannot write the log %s\n", opt.log.c_str());
      return 2;
    }
  }
  engine::backend::demo::registerClasses(rt.classes());
#ifdef COOKING_WITH_SHELL
  game::shell::Mainclass::registerClasses(rt.classes());
  // The promotion SDK's banners and more-games panel, and its placeholder clip "Zenlark".
  game::promotion::useZenlarkUi(&rt.classes());
#endif
#ifdef COOKING_WITH_RECIPES
  game::recipes::registerAll(rt.classes());
#endif
  // Frame scripts' sounds are logged until the sound manager takes the hook over.
  rt.setSoundHook([](std::string_view id) { engine::log::event("sound", {{"id", id}}); });
  // Everything the game needs of its asset folder is checked once, before anything is shown: a
  // missing or damaged file stops the start with one line naming it, never a half-working game.
  const std::vector<std::string> loadErrors = engine::loadAssets(rt, opt.assets);
  app::AssetNeeds needs;
#ifdef COOKING_WITH_SHELL
  needs.symbolManifest = true;
#endif
#ifdef COOKING_WITH_RECIPES
  // Each recipe's step screens ("cookie.level1", ...) are made from the clip of their name: one
  // that did not come with the clip data would be skipped in play.
  constexpr int kMostSteps = 20;
  for (const game::recipes::Recipe& recipe : game::recipes::all()) {
    for (int step = 1; step <= kMostSteps; ++step) {
      std::string name = std::string(recipe.package) + ".level" + std::to_string(step);
      if (rt.classes().contains(name)) needs.clips.push_back(std::move(name));
    }
  }
#endif
  std::optional<std::string> fault = app::checkAssets(rt, opt.assets, loadErrors, needs);
#ifdef COOKING_WITH_SHELL
  // The string files are built into the program (--assets does not replace them); a broken
  // build is caught here.
  if (!fault) {
    fault = game::localization::checkBuiltInStringFiles(
        "TranslateClass_", game::localization::kLanguageEntries, game::localization::kTextIds,
        game::localization::kExtraFileKeys);
  }
  if (!fault) {
    const std::string_view promotionKeys[] = {game::promotion::LocZenlarkIds::IDS_TR_MORE_GAMES,
                                              game::promotion::LocZenlarkIds::IDS_TR_NEW,
                                              game::promotion::LocZenlarkIds::IDS_TR_INSTALL};
    fault = game::localization::checkBuiltInStringFiles(
        "LocZENLARK_", game::promotion::kLocZenlarkEntries, promotionKeys);
  }
#endif
  if (fault) {
    engine::log::event("error", {{"message", *fault}});
    return app::startupFailed(*fault, opt.headless);
  }
#ifdef COOKING_WITH_SHELL
  app::ShellServices shellServices(rt, opt.assets, opt.headless);
  std::string adsError;
  auto ads = game::ads::AdSetup::parse(opt.ads, &adsError);
  if (!ads) {
    std::fprintf(stderr, "cooking: %s\n", adsError.c_str());
    return 2;
  }
  game::ads::useAdSetup(*ads);
#endif

  std::string rootName = opt.root;
  if (rootName.empty()) rootName = rt.classes().contains("Mainclass") ? "Mainclass" : "demo.Scene";

  if (!opt.headless) {
    engine::backend::sdl::BackendOptions bo;
    bo.assetDir = opt.assets;
    bo.screenshotDir = opt.screenshots;
    if (opt.width > 0) bo.video.width = opt.width, bo.video.height = opt.height;
    bo.virtualAccelerometer = opt.bench == 0;  // the bench's autoplayer tilts the device itself
    engine::backend::sdl::SdlBackend backend(rt, bo);
    auto root = rt.create(rootName);
    if (!root) {
      std::fprintf(stderr, "cooking: nothing is called %s\n", rootName.c_str());
      return 2;
    }
    rt.stage().addChild(root);
#ifdef COOKING_WITH_AUTOPLAY
    if (opt.bench > 0) return app::runBench(rt, backend, opt.bench);
#else
    if (opt.bench > 0) {
      std::fprintf(stderr, "cooking: this build has no autoplayer\n");
      return 2;
    }
#endif
    return backend.run();
  }

  return runHeadless(rt, opt, rootName);
}

}  // namespace

// Nothing the game meets ends it with an abort: a fault that escapes is one line and exit 2.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cooking: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "cooking: an unknown error stopped the game\n");
  }
  return 2;
}
