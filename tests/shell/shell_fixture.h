// A headless shell on the virtual clock: the runtime with the shell's clips and the art's
// symbols, a recording sound backend, stub step screens for every recipe, a fake ad wrapper,
// storage in a fresh folder and a log sink that keeps the event lines.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/media/sound/recording_sound_backend.h"
#include "engine/media/sound/sound_system.h"
#include "engine/platform/http.h"
#include "engine/platform/storage.h"
#include "engine/runtime/runtime.h"
#include "game/ads/AdMobAsV3.h"
#include "game/promotion/zen_lark_testing.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/Mainclass.h"
#include "game/shell/PrivacyPolicy.h"
#include "game/shell/step_rules.h"
#include "tests/engine/log_capture.h"

namespace shell_test {

using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using game::shell::Mainclass;

/// Keeps every debug and event line (printed when a test fails).
class LogRecorder : public cooking::test::LogCapture {
 public:
  /// Event lines holding every one of `parts`.
  std::vector<std::string> find(std::initializer_list<std::string_view> parts) const {
    std::vector<std::string> out;
    for (const auto& line : events) {
      bool all = true;
      for (auto p : parts) all = all && line.find(p) != std::string::npos;
      if (all) out.push_back(line);
    }
    return out;
  }
};

/// A step screen that does nothing but hand over when told to.
class StubStep : public Clip {
 public:
  explicit StubStep(std::string name) : className(std::move(name)) {}
  /// Hands over after `ms` through the root's guarded scheduler.
  void handOver(double ms) {
    if (auto* root = Mainclass::of(*this)) root->handOverAfter(ms, *this);
  }
  std::string className;
};

/// A wrapper whose ad extension is "supported": a request waits until the test answers it, and
/// a request made while the app is in the background fails at once.
class FakeAdMob : public game::ads::AdMobAsV3 {
 public:
  explicit FakeAdMob(engine::display::Stage* stage) : AdMobAsV3(stage) {}
  bool isSupported() const override { return true; }
  void showInterstitialAd(bool) override { request("start"); }
  void showInterstitialAd3(bool) override { request("break"); }
  void setVisibility(bool v) override { bannerVisible_ = v; }
  void answer(const char* type) {
    pending.clear();
    engine::events::Event e(type);
    dispatchEvent(e);
  }
  std::string pending;
  int requests = 0;

 private:
  void request(const char* kind) {
    ++requests;
    if (!engine::Runtime::current().active()) {
      answer(FAILED_LOAD);  // as the wrapper answers a request made in the background
      return;
    }
    pending = kind;
  }
};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setSink(&log);
    engine::log::setClock(
        [this] { return std::pair<int64_t, int64_t>(int64_t(rt.now()), rt.tick()); });
    dir = std::filesystem::temp_directory_path() /
          ("shell_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sounds");
    engine::platform::setStorageConfig(engine::platform::storageConfigUnder(dir / "storage"));
    for (const char* id :
         {"soundbg1", "soundbg2", "soundbg3", "click", "water", "fireworks", "manfall", "Mixer",
          "mixx", "manvoice", "yesobj", "powder2", "sparysound", "ovanrun"}) {
      std::ofstream(dir / "sounds" / (std::string(id) + ".ogg")) << "x";
    }
    auto backend = std::make_unique<engine::media::RecordingSoundBackend>();
    recorder = backend.get();
    sound = std::make_unique<engine::media::SoundSystem>(
        engine::media::SoundLibrary(dir / "sounds"), std::move(backend));
    const std::string assets = COOKING_ASSET_DIR;
    for (const auto& e : rt.clips().loadDirectory(assets + "/clips/shell")) ADD_FAILURE() << e;
    for (const auto& e : rt.symbols().loadManifest(assets + "/symbols.json")) ADD_FAILURE() << e;
    Mainclass::registerClasses(rt.classes());
    game::promotion::testing::resetZenLark();
    Mainclass::resetProcessStateForTests();
    game::ads::AdMobAsV3::interstialShowedUp = 0;
    game::shell::PrivacyPolicy::setPageAddress(privacyAddress());
    httpHook = rt.addTurnHook([] { engine::platform::HttpClient::instance().pump(); });
  }

  void TearDown() override {
    if (HasFailure()) {
      // The debug log tells what the shell missed.
      const size_t from = log.debug.size() > 40 ? log.debug.size() - 40 : 0;
      for (size_t i = from; i < log.debug.size(); ++i) std::cerr << "  | " << log.debug[i] << "\n";
    }
    if (root && root->leaveui) root->leaveui->destroy();
    if (root) root->destroy();
    root.reset();
    game::shell::PrivacyPolicy::resetForTests();
    game::promotion::testing::resetZenLark();
    engine::log::setSink(nullptr);
    engine::log::setClock(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  /// The privacy page address of the windows made by start(); nothing listens there by default.
  virtual std::string privacyAddress() { return "http://127.0.0.1:9/privacypolicy-apps.html"; }

  /// Registers stub step screens for every step of every mode but the ones in `missing`.
  void registerStubs(const std::vector<std::string>& missing = {}) {
    for (int mode = 1; mode <= game::shell::kModeCount; ++mode) {
      for (int lev = 1; lev <= game::shell::lastStepOf(mode); ++lev) {
        const std::string name = game::shell::stepClassName(mode, lev);
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
        rt.classes().add<Clip>(name, [name] { return std::make_shared<StubStep>(name); });
      }
    }
  }

  /// Makes the root and puts it on the stage (its first frame runs the start-up).
  void start(bool supportedAds = false) {
    Mainclass::Services services;
    services.sound = sound.get();
    services.startPromotion = false;
    services.quit = [this] { ++quits; };
    if (supportedAds) {
      services.makeAdMob = [this](engine::display::Stage* stage) {
        auto fake = std::make_shared<FakeAdMob>(stage);
        ads = fake.get();
        return fake;
      };
    }
    root = std::make_shared<Mainclass>(std::move(services));
    startedAt = rt.now();
    rt.stage().addChild(root);
  }

  /// Runs the virtual clock to `ms` from the start.
  void advanceTo(double ms) { rt.advance(std::max(0.0, ms - rt.now())); }
  void advance(double ms) { rt.advance(ms); }

  /// Runs the preloader out: the title screen is up.
  void toTitle() {
    advanceTo(startedAt + 5100);
    ASSERT_EQ(root->currentLabel(), "startpage");
  }
  /// Title, Play, a mode: step 1 of `mode` is built.
  void toStep(int mode) {
    toTitle();
    root->playGameEvt();
    ASSERT_EQ(root->currentLabel(), "levelslect");
    root->modefun(mode);
    advance(1);
    ASSERT_TRUE(screen()) << "mode " << mode;
  }

  void tapAt(double x, double y) {
    rt.pointerDown(x, y);
    rt.pointerUp(x, y);
    rt.turn();
  }
  void tapOn(const std::string& name) {
    auto obj = root->getChildByName(name);
    ASSERT_TRUE(obj) << name;
    auto b = obj->getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }

  std::shared_ptr<StubStep> screen() const {
    return std::dynamic_pointer_cast<StubStep>(root->bgClip());
  }
  std::string screenName() const {
    auto s = screen();
    return s ? s->className : "";
  }
  std::shared_ptr<engine::display::Container> cont() const {
    return root->childAs<engine::display::Container>("cont_mc");
  }
  /// What the music channel plays ("" when silent).
  std::string music() const { return recorder->musicId(); }
  /// The last music start as (id, volume).
  std::pair<std::string, float> lastMusicStart() const {
    for (auto it = recorder->calls().rbegin(); it != recorder->calls().rend(); ++it) {
      if (it->op == "play" && it->channel == engine::media::SoundChannel::Music)
        return {it->id, it->volume};
    }
    return {"", 0};
  }

  engine::Runtime rt;
  LogRecorder log;
  std::filesystem::path dir;
  engine::media::RecordingSoundBackend* recorder = nullptr;
  std::unique_ptr<engine::media::SoundSystem> sound;
  std::shared_ptr<Mainclass> root;
  FakeAdMob* ads = nullptr;
  int quits = 0;
  double startedAt = 0;
  engine::events::Connection httpHook;
};

}  // namespace shell_test
