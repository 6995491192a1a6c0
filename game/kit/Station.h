// The station kit: what every bowl-like step screen shares. Items are offered one at a time,
// picked up, dragged and dropped on the step timeline's hit area; the item's kind decides what a
// hit does (drop-in, tilt-pour, shake-in, portion); the timeline calls back at its stop frames
// (`tweenfun`, `mixCallFun`) and the sequencer brings the next item until the step hands over.
// A step is its parameters, its item table and its clip data, plus code only for what is its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/accelerometer.h"
#include "engine/events/event.h"
#include "engine/events/event_dispatcher.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "game/kit/gestures/shake_in.h"
#include "game/kit/gestures/stir.h"
#include "game/kit/gestures/tilt_pour.h"
#include "game/kit/station_table.h"
#include "game/kit/step_screen.h"

namespace engine::assets {
class ClassRegistry;
}

namespace game::kit {

/// What a hit on the hit area does with an item.
enum class ItemKind {
  DropIn,    ///< hidden at once; the timeline resumes by the item's drop advance
  TiltPour,  ///< parked at the pour spot; a tilt turns it and pours
  ShakeIn,   ///< parked at the pour spot, turned; each shake pair plays one segment
  Portion,   ///< the source stays; a portion clip is carried instead
  Stir,      ///< a tool moved over the whole bowl until the stir meter is full (`ItemSpec::stir`)
  Custom,    ///< the step screen handles its entry (the egg tray)
};

/// How the timeline resumes after a drop-in.
enum class DropAdvance {
  PlayOn,         ///< plays from the next frame to its next stop frame
  MixingItem,     ///< moves two frames on, holds, and hold-to-mix begins at once
  NextFrameHold,  ///< moves one frame on and holds (its script decides what follows)
  PlayFrom,       ///< plays from the item's `advanceFrame`
  SkipThenPlay,   ///< plays from `advanceFrame` frames after the one it stands on
};

/// One item of a station step, `item<N>` in the step screen, in the order of offering.
struct ItemSpec {
  ItemKind kind = ItemKind::DropIn;
  Point offer;  ///< where the item enters (0.5 s, to scale 1)
  DropAdvance advance = DropAdvance::PlayOn;
  bool enters = true;  ///< false: offered where it stands
  /// Offered after a sequencer row by being shown at its offer place at once (no entry flight).
  bool appears = false;
  /// A release off the target leaves the item on the finger (always so for portions) instead of
  /// sending it home.
  bool missStaysOnFinger = false;
  int advanceFrame = 0;  ///< PlayFrom: the frame; SkipThenPlay: how many frames on
  /// The drop areas in the order they are tried (empty: `bowl.bowlhit`).
  std::vector<Target> targets;
  /// The timeline this item's segment plays on (empty: `bowl`), whichever target took it.
  std::string timeline;
  /// Hint places (unset: the station's offsets).
  bool ownHints = false;
  Place hint = Place::item({0, -100});
  Place targetHint = Place::bowl({0, -100});
  /// The frame shown from the press until it is home again (0: none), the frame of the used item
  /// (2 by default) and the frame it shows on arriving home after its use (0: the used frame).
  int inHandFrame = 0;
  int usedFrame = 2;
  int homeFrame = 0;
  /// Where the used item shows before it flies home (unset: the station's usedSpot from the
  /// bowl).
  std::optional<Place> usedAt;
  /// A bottle: opens at the take (the station's bottle sound, frame 2), shows frame 1 (closed)
  /// when home after a miss and as the used item beside the bowl.
  bool bottle = false;
  /// Played at the take and at an accepted drop (empty: none).
  std::string takeSound, dropSound;
  /// Used up in the bowl: at the segment's end nothing is shown or flown home and the sequencer
  /// runs at once.
  bool usedUp = false;
  /// The drop ends the segment at once (a timeline without scripts): the station runs its own
  /// segment end right after the drop advance.
  bool dropEnds = false;
  /// Portion kind: the carried clip's instance name, the source's frame while out, the portion's
  /// frame while carried (0: the frame it shows) and when it comes back.
  std::string portionClip;
  int sourceOutFrame = 0;
  int portionFrame = 1;
  int portionReturnFrame = 2;
  /// The source steps one frame on at each take and stays so (a tray, a bottle poured out).
  bool sourceSteps = false;
  /// The portion steps one frame on at each take (instead of going to portionFrame).
  bool portionSteps = false;
  /// The portion is set upright at each take (else it keeps the turn it had at the bowl).
  bool portionUpright = true;
  /// What an accepted portion does: dropped in (DropIn), or parked for a pour (TiltPour) or
  /// shakes (ShakeIn) like an item of that kind.
  ItemKind portionAs = ItemKind::DropIn;
  /// Stir kind: limit frame, meter step, threshold, landing frame and hit object.
  StirParams stir;

  /// An item of `kind` entering at `offer`.
  static ItemSpec of(ItemKind kind, Point offer, DropAdvance advance = DropAdvance::PlayOn) {
    ItemSpec s;
    s.kind = kind;
    s.offer = offer;
    s.advance = advance;
    return s;
  }
};

/// The step parameters; the defaults are the cookie standard.
struct StationParams {
  double introDelayMs = 1000;
  double entrySeconds = 0.5;
  double returnSeconds = 1;
  /// Slides run one after another before item 1 is first offered (item 1 then takes no entry
  /// flight of its own); empty: item 1 enters to its offer place.
  std::vector<Slide> intro;
  /// Every item's floor-shadow child (empty: named after its number, "shadow1" in item1).
  std::string shadowName;
  std::string bottleSound = "bottleopen";
  Point itemHintOffset{0, -100};
  Point targetHintOffset{0, -100};
  Point pourSpot{50, -150};
  double tiltLow = 0.3;  ///< tilt window, both bounds exclusive
  double tiltHigh = 0.7;
  double undoBelow = 0.3;
  /// A reading above this also cancels a turn (a window on the other side: -0.6 < x < 0).
  double undoAbove = 1e9;

  double pourAngle = -60;
  double pourSeconds = 1;
  double shakeAngle = -150;
  double shakeThreshold = 0.2;
  Point usedSpot{120, -80};
  int tiltFrame = 1;
  /// The tilt hint stays up while the item turns and pours (hidden at the segment's end).
  bool tiltHintStaysWhileTurning = false;
  int shakeFrame = 2;
  int stirFrame = 4;                 ///< the overlay frame of the stir hint
  std::string stirMeter = "loader";  ///< the stir meter, hidden when the step is built
  int mixOverlayFrame = 4;
  std::string mixLoop;           ///< looping effect while the finger is down; empty: none
  int mixPace = 1;               ///< frame ticks of holding per timeline frame
  bool releaseStopsLoop = true;  ///< lifting the finger stops the looping effect
  int mixEndFrame = 0;
  /// Several mixing passes: each ends at the first of these beyond the frame it began at.
  std::vector<int> mixEndFrames;
  /// The overlay frame of each pass of mixEndFrames (empty or short: mixOverlayFrame).
  std::vector<int> mixOverlayFrames;
  /// Hold-to-mix ends only on exactly the end frame (else at it or past it).
  bool mixEndExact = false;
  /// Run once at the end of each mixing pass (a step that hands over from there, or writes the
  /// next step number first).
  std::function<void(class Station&)> onMixEnd;
  /// Sequencer rows by the item just used; an item without a row gets the standard.
  std::vector<SequencerRow> sequence;
  int endFrame = 0;
  double handOverDelayMs = 1000;
  double mixArmDelayMs = 100;
  std::string overlay = "dis_screen";  ///< the recipe family's gesture hint overlay
  std::vector<ItemSpec> items;         ///< items[0] is item1
};

/// A station step screen built on the clip data `clipName`, whose children are `bowl` (with
/// `bowlhit`), `item1`..., `hand_mc` and `stop_mc`.
class Station : public StepScreen {
 public:
  Station(std::string_view clipName, StationParams params);
  ~Station() override;

  // --- public operations: timeline callbacks and the sequencer
  /// End of the current item's segment (a stop frame of the timeline).
  virtual void tweenfun();
  /// Hold-to-mix begins (a timeline stop frame, or the drop of a mixing item).
  virtual void mixCallFun();
  /// The sequencer, run when a used item has flown home.
  virtual void repeatfun1();

  // --- state (names as the game has them)
  int nxtVar = 1;
  int str = 1;
  std::shared_ptr<engine::display::Clip> dummy_mc;
  double posX = 0, posY = 0;
  bool accVar = false;
  int cframe = 1;
  bool mixVar = false;
  int mixCnt = 0;
  std::shared_ptr<engine::events::Accelerometer> acc;
  bool isSupported = false;

  const StationParams& params() const { return params_; }

 protected:
  // --- the mechanics, named as the recipe tables refer to them
  void twenf();
  virtual void startfun();
  void itemfun1(engine::events::Event& e);
  void itemfuns1(engine::events::Event& e);
  /// The stir tool `tool` is on the finger: the stir hint, and moves count from now on.
  void startStir(const std::shared_ptr<engine::display::Clip>& tool);
  void repeatfun();
  /// A turn of the parked item began (true) or was cancelled (false).
  void tiltChanged(bool turning);
  void mixCallingFun();
  void startFun(engine::events::Event& e);
  void stopFun(engine::events::Event& e);
  void mixCallFun1(engine::events::Event& e);

  /// The sequencer's start of item `next` after `used`; a step returns true when it starts the
  /// successor its own way (the blocker is shown and the used item fading).
  virtual bool startSuccessor(int used, int next) { return false; }
  /// A hit of an item of kind Custom.
  virtual void customHit(int n) {}

  // --- helpers for steps
  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::Clip> bowl() const;
  std::shared_ptr<engine::display::DisplayObject> bowlhit() const;
  std::shared_ptr<engine::display::DisplayObject> shadowOf(int n) const;
  const ItemSpec& itemSpec(int n) const;
  int itemCount() const { return int(params_.items.size()); }
  /// Drop test: the stage bounding boxes of `obj` and the hit area meet (touching counts).
  bool hitsBowl(const engine::display::DisplayObject& obj) const;
  /// Hint hand shown, raised and placed at `at`.
  void handAt(Point at);
  void handHide();
  /// The overlay at `frame`, shown, its hint animation restarted from frame 2.
  void overlayShow(int frame);
  void overlayHide();
  void arm(const std::shared_ptr<engine::display::Clip>& it);
  void disarm(const std::shared_ptr<engine::display::Clip>& it);
  /// The offered item swells a little and back, slowly, until it is pressed or disarmed.
  void breathe(const std::shared_ptr<engine::display::Clip>& it);
  void breatheTo(bool swollen);
  void stopBreathing();
  /// Starts the hand-over timer once; later calls do nothing.
  void scheduleHandOver();
  /// Item `str`, parked, waits for the tilt that pours it over its timeline.
  void waitForTilt(const std::shared_ptr<engine::display::Clip>& parked);
  /// Ends the waits for a tilt and for shakes.
  void stopGestures();
  Point bowlAt(Point offset) const;
  /// The index in item `n`'s targets of the first area that `obj` meets (-1: none).
  int targetHit(int n, const engine::display::DisplayObject& obj) const;
  /// The timeline item `n`'s segment plays on.
  std::shared_ptr<engine::display::Clip> timelineOf(int n) const;
  Point spotAt(const Place& spot, int n) const;
  /// Where item `n` is parked for a pour over the target that took it.
  Point parkSpot(int n) const;
  /// Runs the sequencer row of `row` for the item just used.
  void runRow(const SequencerRow& row);
  /// The offer of item `next` after a row (an item standing at its offer place is offered at once).
  void offerAfterRow(int next, bool unblock);
  /// Slides `slides[i]`, then the rest one after another, then `done`.
  void slideInTurn(std::vector<Slide> slides, size_t i, std::function<void()> done);
  /// Starts all `slides` at once; `done` once the last has arrived (at once when none moves).
  void slideTogether(const std::vector<Slide>& slides, std::function<void()> done);
  /// The item's kind as its hit treats it (a portion acts as its `portionAs`).
  static ItemKind actsAs(const ItemSpec& s) {
    return s.kind == ItemKind::Portion ? s.portionAs : s.kind;
  }
  void endMixPass();
  /// The stir of the tool in hand (kept until the next stir: its end runs inside its own call).
  std::unique_ptr<Stir> stir_;
  int target_ = -1;  ///< the target that took the item in hand
  int mixPass_ = 0;

  StationParams params_;
  std::unique_ptr<TiltPour> tilt_;  ///< the parked item's pour (accVar and cframe mirror it)
  std::unique_ptr<ShakeIn> shake_;  ///< the parked item's shakes (it keeps the two halves)
  std::weak_ptr<engine::display::Clip> breathing_;  ///< the offered item while it breathes
  double breathScaleX_ = 1, breathScaleY_ = 1;      ///< its scale before it began
  engine::time::TweenId breathTween_ = 0;
  engine::events::Connection mixDown_, mixUp_, mixTick_, mixDeactivate_;
  int mixEnd_ = 0;  ///< where the current mixing pass ends
};

/// Registers the kit's small clips: "kit.blocker" (a full-stage input blocker), "kit.hitarea" (an
/// invisible 100 x 100 area centred on its origin, scaled in clip data), "kit.shadow" (a floor
/// shadow) and "kit.hand" (the hint hand, taking no input).
void registerKitClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::kit
