// The oven station: a step whose appliance timeline (the oven clip) drives the sequence. The oven
// holds where it waits for a tap, arms that tap area and calls the step screen back by name; the
// step screen drags the item in and runs the bake countdown. Other recipes' ovens are tables of
// OvenParams and OvenClipParams plus their own clip data.
#pragma once

#include <string>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "engine/time/timers.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// What an oven's timeline does beside its frame scripts.
struct OvenClipParams {
  /// The looping effect started by the frame script call "loopSound" (the root's commonSnd).
  std::string loopSound = "ovanrun";
  /// From the frame script call "handOver" to the root's removefun4, in ms.
  double handOverMs = 1000;
};

/// The cookie oven's values.
inline const OvenClipParams kCookieOvenClip{};

/// The oven step timeline. Its clip data's frame scripts call, on "self":
/// "armDoor" (the door `hit` takes its next tap), "armStart" (the start switch `hit1`),
/// "armStop" (the stop switch `hit121`), "loopSound" and "handOver". A tap that is taken disarms
/// its area; a tap at any other moment does nothing, and nothing takes taps before `wake()`.
class OvenClip : public engine::display::Clip {
 public:
  OvenClip(std::string_view libraryName, OvenClipParams params);

  /// The oven has been offered to the player (the step's intro has shown it): armed areas may
  /// now take their taps.
  void wake();
  bool awake() const { return awake_; }

  void doorTap(engine::events::Event& e);
  void startTap(engine::events::Event& e);
  void stopTap(engine::events::Event& e);

 private:
  void arm(std::string_view area, bool on);
  void arm(std::string_view area, void (OvenClip::*tap)(engine::events::Event&), bool on);
  void hideScreenHint();
  void callScreen(std::string_view name);
  void setSwitch(int frame);

  OvenClipParams params_;
  bool awake_ = false;
  bool doorArmed_ = false, startArmed_ = false, stopArmed_ = false;
  bool handedOver_ = false;
};

/// The step parameters of an oven station (offsets are added to the oven's position).
struct OvenParams {
  std::string ovenName = "ovan";
  std::string itemName = "item1";
  double startDelayMs = 10;   ///< construction to startf
  double introDelayMs = 500;  ///< startf to twenf
  double zoomSeconds = 2;     ///< the item's zoom-in (elastic in-out)
  double doorHintX = 50, doorHintY = -100;
  double itemHintX = 0, itemHintY = -100;
  double targetHintX = 0, targetHintY = -50;
  double afterDropHintX = -200, afterDropHintY = -50;
  double switchHintX = 917, switchHintY = 400;  ///< stage position
  double stopHintX = 50, stopHintY = -30;
  int countFrom = 20;
  double countMs = 300;
  double returnSeconds = 1;  ///< a missed drop flies home
};

/// The cookie step 5 values.
inline const OvenParams kCookieOven{};

/// The step screen of an oven station. Children: the oven (`ovan`), the item (`item1`, with a
/// floor shadow `sh`), `hand_mc`, `stop_mc` and `time_txt`. Timeline callbacks: `startfun`,
/// `handfun1`, `timerfun`, `handfun2`.
class OvenStation : public StepScreen {
 public:
  OvenStation(std::string_view libraryName, OvenParams params);

  void startf();
  void twenf();
  /// Oven frame 10: offers the item.
  void startfun();
  /// Oven frame 20: the hint over the switch.
  void handfun1();
  /// Start switch: the blocker and the countdown.
  void timerfun();
  /// Stop switch: the hint over the door.
  void handfun2();
  /// One countdown tick.
  void timer();

  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);

  int tcount() const { return tcount_; }
  const OvenParams& params() const { return params_; }

 private:
  std::shared_ptr<OvenClip> oven() const;
  std::shared_ptr<engine::display::DisplayObject> item() const;
  void hint(double x, double y, bool ovenRelative);

  OvenParams params_;
  std::weak_ptr<engine::display::DisplayObject> dummy_;  ///< the drag slot `dummy_mc`
  double posX_ = 0, posY_ = 0;
  std::string str_;
  int nxtVar_ = 1;
  int tcount_;
  uint64_t sid_ = 0;
  bool returning_ = false;
};

}  // namespace game::kit
