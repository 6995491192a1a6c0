// What every step screen needs once: the host, lookup of its parts, the hint hand, the root's
// hover glow, the gesture hint overlays, the input blocker, sounds, guarded tweens and the one
// hand-over of a step. Station, the shelf shop, the oven, carry-out and decorate-and-serve build
// on it, and so does a recipe's own step screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/geometry.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "engine/time/easing.h"
#include "engine/time/tweens.h"
#include "game/kit/host.h"
#include "game/localization/caption_clips.h"

namespace game::kit {

/// A point or an offset in stage units.
using engine::display::Point;

/// Sent to the hint hand each time `hintAt` places it, so that it takes its pose at once.
inline constexpr std::string_view kHintPlaced = "hintPlaced";

class StepScreen : public engine::display::Clip {
 public:
  /// A step screen on the clip data `clipName`. Its `hand_mc` (if any) starts hidden and takes no
  /// input; its `stop_mc` (if any) starts hidden.
  explicit StepScreen(std::string_view clipName);
  ~StepScreen() override;

  /// Whether the hand-over has been asked for (it is asked for once per step).
  bool handOverScheduled() const { return handOverScheduled_; }

  /// The host above this screen, or nullptr when the screen stands alone (then sounds, glow,
  /// overlays and the hand-over are no-ops).
  Host* host();

  // --- the hint hand `hand_mc`
  /// Shown, raised above the other children and placed at `at` (the screen's coordinates).
  void hintAt(Point at);
  void hideHint();

  // --- time
  /// A tween of `object` that ends silently with this screen.
  engine::time::TweenId tween(const std::shared_ptr<engine::display::DisplayObject>& object,
                              double seconds, const std::vector<engine::time::PropTarget>& props,
                              std::function<void()> done = {},
                              engine::time::Easing easing = engine::time::ease::quadOut);
  /// Flies `object` to `to` in `seconds` (optionally back to scale 1), then runs `done`.
  void flyTo(const std::shared_ptr<engine::display::DisplayObject>& object, Point to,
             double seconds, std::function<void()> done = {}, bool toScale1 = false);
  void flyTo(const std::shared_ptr<engine::display::DisplayObject>& object, double x, double y,
             double seconds, std::function<void()> done = {}, bool toScale1 = false) {
    flyTo(object, Point{x, y}, seconds, std::move(done), toScale1);
  }
  /// Listens on `target` for `type` as long as this screen lives (or until the connection ends).
  engine::events::Connection listen(engine::events::EventDispatcher& target, std::string_view type,
                                    std::function<void(engine::events::Event&)> fn);

 protected:
  // --- parts
  /// A child by instance name or by a dotted path ("store.bucket"); a missing one is logged once.
  std::shared_ptr<engine::display::DisplayObject> part(std::string_view path) const;
  template <class T>
  std::shared_ptr<T> partAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(part(path));
  }
  std::shared_ptr<engine::display::DisplayObject> hand() const { return getChildByName("hand_mc"); }
  std::shared_ptr<engine::display::DisplayObject> blocker() const {
    return getChildByName("stop_mc");
  }

  // --- the input blocker `stop_mc`
  /// Shown and raised (true), or hidden.
  void block(bool on);

  // --- the root's hover glow and the hand cursor
  void addGlow(engine::display::DisplayObject& item);
  /// Clears the glow, takes the hover listeners and the hand cursor away.
  void removeGlow(engine::display::DisplayObject& item);
  /// Clears the glow and takes the hover listeners away; the hand cursor stays.
  void dropGlow(engine::display::DisplayObject& item);

  // --- gesture hint overlays
  /// The overlay `name` at `frame`, shown; the hint animation at `animPath` inside it (a dotted
  /// path, empty: none) restarts from its frame 2.
  void showOverlay(std::string_view name, int frame, std::string_view animPath);
  void hideOverlay(std::string_view name);

  // --- sound
  void playSound(std::string_view id);
  void commonSnd(std::string_view id);
  void stopCommon();

  // --- captions
  /// Fills a caption's text field through this screen's host while the screen lives.
  localization::LocTx hostLocTx();
  /// A caption of `kind` on the button `button`, `y` units from its registration point.
  struct ButtonCaption {
    const char* button;
    localization::CaptionClip kind;
    double y;
    double width = 240;
  };
  /// Adds each caption to its button (a missing button is skipped), in the caption font, dark on
  /// the light kitchen, taking no input.
  void addButtonCaptions(std::initializer_list<ButtonCaption> captions);

  // --- the step's end
  /// Asks the host for the hand-over after `ms`, once; later calls do nothing.
  void handOver(double ms);

 private:
  void overGlow(engine::events::Event& e);
  void outGlow(engine::events::Event& e);

  mutable std::string missingReported_;
  bool handOverScheduled_ = false;
};

/// The step screen under `object` or `object` itself, or nullptr.
StepScreen* stepScreenOf(engine::display::DisplayObject& object);

}  // namespace game::kit
