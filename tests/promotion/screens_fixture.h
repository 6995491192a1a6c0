// The promotion screens (banners, placeholder, more-games panel) against the loopback promotion
// server, on the virtual clock, with the real screen parts plugged into the facade.
#pragma once

#include <build_settings.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/display/stage.h"
#include "engine/events/event.h"
#include "engine/platform/http.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/url_opener.h"
#include "engine/runtime/runtime.h"
#include "fake_promo_server.h"
#include "game/promotion/construct/zenlark_ui.h"
#include "game/promotion/extension/device_id_extension.h"
#include "game/promotion/utils/path.h"
#include "game/promotion/zen_lark.h"
#include "game/promotion/zen_lark_testing.h"
#include "promo_test_support.h"

namespace promo_screens {

// The build's game key: the cached games list is named after the key the SDK runs with.
inline constexpr const char* kKey = build_settings::kPromoGameKey;
inline constexpr const char* kDeviceId = "device-7f3a9c";

class ScreensScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = std::make_unique<promo_test::TempStorage>();
    server = std::make_unique<promo_server::FakePromoServer>(COOKING_SOURCE_DIR
                                                             "/tools/promo_server/samples");
    ASSERT_GT(server->start(0), 0);
    game::promotion::Path::setBase(server->baseUrl());
    engine::platform::HttpClient::instance().setProbeIntervalMs(0);
    engine::platform::setUrlOpenerHook([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    useExtension();
    runtime = std::make_unique<engine::Runtime>();
    pump = runtime->addTurnHook([] { engine::platform::HttpClient::instance().pump(); });
    game::promotion::useZenlarkUi(&runtime->classes());
  }

  void TearDown() override {
    game::promotion::testing::resetZenLark();
    game::promotion::setPromotionUiFactory(nullptr);
    pump.disconnect();
    runtime.reset();
    auto& client = engine::platform::HttpClient::instance();
    auto drain = [&](int turns) {
      for (int i = 0; i < turns && client.pendingCount() > 0; ++i) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    };
    drain(100);
    server->stop();
    drain(100);
    engine::platform::setUrlOpenerHook(nullptr);
    game::promotion::Path::setBase("");
    storage.reset();
  }

  void useExtension() {
    game::promotion::DeviceIdService::setFactory([] {
      return std::make_unique<game::promotion::ScriptedDeviceIdExtension>(std::string(kDeviceId),
                                                                          nullptr);
    });
  }

  // A new process start: the SDK's memory is gone, the stored files stay.
  void restart() {
    game::promotion::testing::resetZenLark();
    engine::platform::KeyValueObject::dropCachedObjects();
    useExtension();
    server->clearLog();
    log.clear();
  }

  // Runs turns at the current virtual time until `done` holds; bounded in real time.
  bool waitUntil(const std::function<bool()>& done) { return waitAdvancing(0, done); }
  // The same, advancing the virtual clock by `stepMs` each turn (frame-paced work).
  bool waitAdvancing(double stepMs, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      if (stepMs > 0) {
        runtime->advance(stepMs);
      } else {
        runtime->turn();
      }
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  bool registrationTaken() { return log.has("[++++++++ANSWER  FROM  SERVER]:getAuth:"); }

  void startAndRegister() {
    game::promotion::ZenLark::init(kKey);
    ASSERT_TRUE(waitUntil([&] { return registrationTaken(); }));
  }

  game::promotion::ZenlarkUi& ui() {
    auto* u = dynamic_cast<game::promotion::ZenlarkUi*>(game::promotion::testing::ui());
    EXPECT_NE(u, nullptr);
    return *u;
  }

  // Taps the stage point at the centre of `object`.
  void tap(const engine::display::DisplayObject& object) {
    auto b = object.getBounds(&runtime->stage());
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    runtime->pointerDown(x, y);
    runtime->pointerUp(x, y);
    runtime->turn();
  }

  promo_test::LogRecorder log;
  std::unique_ptr<promo_test::TempStorage> storage;
  std::unique_ptr<promo_server::FakePromoServer> server;
  std::unique_ptr<engine::Runtime> runtime;
  engine::events::Connection pump;
  std::vector<std::string> opened;
};

}  // namespace promo_screens
