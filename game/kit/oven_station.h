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
  /// Played by the switch-on and switch-off taps; empty: the switches are silent.
  std::string switchSound;
  /// The switch-on tap plays `button1` on from its frame 2 (its own animation) instead of
  /// holding it there.
  bool switchPlays = false;
};

/// The oven step timeline. Its clip data's frame scripts call, on "self":
/// "armDoor" (the door `hit` takes its next tap), "armStart" (the start switch `hit1`),
/// "armStop" (the stop switch `hit121`), "armClose" (`hit1` again, now closing the open door after
/// the take-out), "loopSound", "stopLoop" and "handOver". A tap that is taken disarms its area; a
/// tap at any other moment does nothing, and nothing takes taps before `wake()`.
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
  void closeTap(engine::events::Event& e);

 private:
  void arm(std::string_view area, bool on);
  void arm(std::string_view area, void (OvenClip::*tap)(engine::events::Event&), bool on);
  void hideScreenHint();
  void callScreen(std::string_view name);
  void setSwitch(int frame);
  void switchSound();

  OvenClipParams params_;
  bool awake_ = false;
  bool doorArmed_ = false, startArmed_ = false, stopArmed_ = false, closeArmed_ = false;
  bool handedOver_ = false;
};

/// When the oven starts to take taps.
enum class OvenWake {
  AtIntro,  ///< when the item zooms in (twenf)
  AtStart,  ///< the oven is hidden at construction, shown and awake at startf
};

/// The step parameters of an oven station (offsets are added to the oven's position).
struct OvenParams {
  std::string ovenName = "ovan";
  std::string itemName = "item1";
  double startDelayMs = 10;   ///< construction to startf
  double introDelayMs = 500;  ///< startf to twenf
  double zoomSeconds = 2;     ///< the item's zoom-in (elastic in-out)
  OvenWake wake = OvenWake::AtIntro;
  bool itemGlow = true;  ///< the offered item glows under the pointer
  /// A drop on the oven plays the oven on to its next stop (else it steps one frame and holds).
  bool dropPlaysOn = false;
  /// The countdown sets `tcount` back to its start at its end (a step that bakes once does not).
  bool countdownResets = true;
  double doorHintX = 50, doorHintY = -100;
  double itemHintX = 0, itemHintY = -100;
  double targetHintX = 0, targetHintY = -50;
  double afterDropHintX = -200, afterDropHintY = -50;
  double switchHintX = 917, switchHintY = 400;      ///< stage position
  double countEndHintX = 917, countEndHintY = 400;  ///< stage position, at the countdown's end
  double stopHintX = 50, stopHintY = -30;
  int countFrom = 20;
  double countMs = 300;
  double returnSeconds = 1;  ///< a missed drop flies home
  // --- the take-out (the oven's frame script calls `startfun1` when the door has reopened)
  double takeOutHintX = -10, takeOutHintY = -40;  ///< over the baked tray, from the oven
  std::string placedName = "item3";  ///< the baked tray outside, hidden until it is put down
  double placedHintX = 0, placedHintY = -150;  ///< while carried: from `placedName`
  double takeOutGrowth = 0.08;                 ///< added to the baked tray's scale when it is taken
  double takeOutHandOverMs = 800;              ///< from the put-down to the hand-over
  // --- an oven that flies in and is closed again after the take-out
  /// Above 0: at twenf the oven (hidden until then) flies in from the left for this long, behind
  /// the input blocker, and the rest of twenf follows `flyInHoldMs` later.
  double flyInSeconds = 0;
  double flyInHoldMs = 2000;
  /// After the put-down the door is closed again (the oven's "armClose" frame) and the step hands
  /// over from `finalfun`, `finalHandOverMs` after the door has shut; the hint points at the
  /// open door meanwhile.
  bool closesAfterTakeOut = false;
  double closeHintX = -200, closeHintY = -50;
  double finalHandOverMs = 800;
};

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
  /// The door has reopened: the baked tray `item2` of the oven is offered for the take-out.
  void startfun1();
  /// The oven's last stop: the hand-over, for an oven that is closed after the take-out.
  void finalfun();

  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  /// Whether the baked tray is on the finger.
  bool takingOut() const { return takeOut_; }

  int tcount() const { return tcount_; }
  const OvenParams& params() const { return params_; }

 private:
  std::shared_ptr<OvenClip> oven() const;
  std::shared_ptr<engine::display::DisplayObject> item() const;
  void hint(double x, double y, bool ovenRelative);
  void takeOutPress(engine::events::Event& e);
  void takeOutRelease(engine::events::Event& e);
  std::shared_ptr<engine::display::DisplayObject> bakedTray() const;

  OvenParams params_;
  std::weak_ptr<engine::display::DisplayObject> dummy_;  ///< the drag slot `dummy_mc`
  double posX_ = 0, posY_ = 0;
  std::string str_;
  int nxtVar_ = 1;
  int tcount_;
  uint64_t sid_ = 0;
  bool returning_ = false;
  bool takeOut_ = false;
  bool placed_ = false;
  bool flown_ = false;
};

}  // namespace game::kit
