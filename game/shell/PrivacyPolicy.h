// The privacy window: the studio's privacy page inside the app. It shows the copy saved on an
// earlier run at once, downloads the page anew, and without a usable page shows an offline notice
// and tries again a few times. Dragging anywhere on it scrolls the text; a knob shows where. A tap
// (a press that does not move beyond a few units) on an http or https link opens it.
#pragma once

#include <memory>
#include <string>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "engine/media/text_engine.h"
#include "engine/platform/http.h"
#include "game/shell/privacy_model.h"

namespace game::shell {

class PrivacyPolicy : public engine::display::Clip {
 public:
  /// The cache: "privacy.ptx" in "tirv" of the application storage.
  static constexpr const char* kCacheFile = "tirv/privacy.ptx";
  /// Links of the page: bold and green.
  static constexpr const char* kLinkStyle = "a { font-weight: bold; color: #00C26F; }";
  /// How far (stage units) a press may move and still count as a tap on a link.
  static constexpr double kTapSlop = 8;

  /// The one window; the first call makes it (it reads its cache and starts the download).
  static PrivacyPolicy& INS();
  static PrivacyPolicy& instance() { return INS(); }
  /// Drops the window, as the end of the process would (tests).
  static void resetForTests();
  /// The page address used by windows made from now on (default: the build setting).
  static void setPageAddress(std::string url);

  PrivacyPolicy();
  ~PrivacyPolicy() override;

  /// Puts the window on top of the stage of `container`, centred and scaled to the stage height.
  void show(engine::display::DisplayObject& container);
  /// Takes the window off its parent.
  void hide();

  const PrivacyModel& model() const { return model_; }
  /// Downloads started so far (the first one and the retries).
  int downloads() const { return downloads_; }

 private:
  void start();
  void applyText(const std::optional<std::string>& text);
  void download();
  void received(const engine::platform::HttpResult& result);
  void frameTick();
  void pointerDown(engine::events::Event& e);
  void pointerUp(engine::events::Event& e);
  void pointerMoved(double stageX, double stageY);
  /// The http/https link under a point of the text field (field units), or "".
  std::string linkAt(double fieldX, double fieldY);
  void placeField();

  PrivacyModel model_;
  std::string address_;
  std::shared_ptr<int> owner_token_ = std::make_shared<int>(0);
  engine::platform::HttpRequestHandle request_;
  engine::events::Connection tick_, down_, up_, move_;
  // The press that may turn out a tap: where it went down (stage, and in the field's units) and
  // whether it has moved too far to be one.
  struct Press {
    bool active = false;
    bool moved = false;
    double stageX = 0, stageY = 0;
    double fieldX = 0, fieldY = 0;
  } press_;
  // The field's text laid out for finding links, made on the first tap after a text change.
  std::optional<engine::media::RichLayout> links_;
  bool pointerListeners_ = false;
  int downloads_ = 0;
};

}  // namespace game::shell
