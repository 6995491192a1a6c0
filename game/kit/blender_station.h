// The blender station: items worked in a blender in a fixed acceptance order. Each accepted item
// is poured (by a tilt, or at once on the drop), the blender runs to a tap stop where the player
// taps the button the hint hand points at, the tap runs it to the end of the item's segment, and
// the used item flies home. A fill meter grows by one portion with each of the first pours. The
// items of one group share their values; a recipe gives the groups, the blender's frames and its
// own changes between segments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/accelerometer.h"
#include "game/kit/gestures/carry_slot.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// A place given either as a point of the screen or as an offset from the blender.
struct Spot {
  Point at;
  bool fromBlender = false;
  static Spot blender(double dx, double dy) { return {{dx, dy}, true}; }
  static Spot fixed(double x, double y) { return {{x, y}, false}; }
};

struct BlenderGroup {
  int first = 1, last = 1;  ///< the items of the group
  bool tilt = true;         ///< tilt-pour; false: poured the moment it is dropped
  Spot targetHint;          ///< the hint hand while the item taken next is in hand
  int carryFrame = 0;       ///< overlay frame shown when an item of the group is pressed; 0: none
  int acceptFrame = 1;      ///< overlay frame shown on an accepted drop
  Spot pourSpot;            ///< where a tilt-pour item waits for the tilt
  int tapStop = 0;          ///< the blender's frame that waits for the tap
  Point tapPoint;           ///< the hint hand at the tap stop
  std::string tapChild;     ///< the blender's child that takes the tap
  Spot usedSpot;            ///< where the used item shows its frame 2 before it flies home
};

struct BlenderParams {
  std::string overlay = "dis_screen1";
  std::string overlayAnim = "pl";
  double introDelayMs = 200;
  double growSeconds = 5;
  /// Items brought to their places after the blender has grown in, one after another (1 s each).
  std::vector<std::pair<int, Point>> entries;
  std::vector<int> hiddenAtStart;        ///< items hidden at construction
  std::vector<std::string> partsHidden;  ///< other children hidden at construction
  std::vector<BlenderGroup> groups;
  int itemCount = 8;
  /// From this item on (and once the counter reaches it) any fresh item of the rest is taken.
  int anyOrderFrom = 5;
  Point itemHintOffset{0, -150};
  double tiltLow = -0.6, tiltHigh = 0;  ///< tilt window, both bounds exclusive
  double undoBelow = -0.6;
  double pourAngle = 60;
  double pourSeconds = 1;
  double returnSeconds = 1;
  std::string acceptSound = "buttonSnd";
  /// The fill meter's child and the frames its portions start at, one per pour from the first.
  std::string meter = "loader_mc";
  std::vector<int> meterStarts;
  /// The blender frame set by the sequencer after segment k (index k - 1); past the end: the last.
  std::vector<int> restFrames;
  /// Items raised, in this order, when a missed item is home again (so they keep their layering).
  std::vector<int> raisedAfterReturn;
  double handOverDelayMs = 800;
};

class BlenderStation : public StepScreen {
 public:
  BlenderStation(std::string_view clipName, BlenderParams params);

  /// End of the current item's segment (the blender's stop frames).
  void tweenfun();
  /// The blender at one of its tap stops: the button waits for a tap, no item can be taken.
  void tapStop();

  // --- state (names as the game has them)
  int cnt = 1;     ///< the item the station takes next (from anyOrderFrom on: any fresh one)
  int bCount = 0;  ///< segments done
  int roCnt = 0;   ///< pours begun
  int str = 0;
  double bx = 1, by = 1;
  double posX = 0, posY = 0;
  bool accVar = false;
  int cframe = 1;
  std::shared_ptr<engine::display::Clip> dummy_mc;
  bool isSupported = false;

  const BlenderParams& params() const { return params_; }
  /// Whether the station takes item `n` next.
  bool takesNext(int n) const;
  /// The group of item `n`, or nullptr.
  const BlenderGroup* groupOf(int n) const;
  /// The tap child armed now, or empty.
  std::string armedTapChild() const { return armedTap_; }

 protected:
  /// What changes between segments beyond the rest frame (items swapped, a flash); after
  /// segment `segment`.
  virtual void afterSegment(int segment) {}

  std::shared_ptr<engine::display::Clip> item(int n) const;
  std::shared_ptr<engine::display::Clip> blender() const;
  Point spot(const Spot& s) const;

 private:
  void intro();
  void startfun();
  void itemfun1(engine::events::Event& e);
  /// The item in hand is taken by the blender.
  void accepted();
  void repeatfun();
  void repeatfun1();
  void updateHandler(engine::events::Event& e);
  void rotafun();
  void clickfun(engine::events::Event& e);
  void disarmAll(bool keepCursor);
  void stopGestures();

  BlenderParams params_;
  CarrySlot slot_;
  std::shared_ptr<engine::events::Accelerometer> acc_;
  engine::events::Connection gestureAcc_, gestureTap_, tapConn_;
  engine::time::TweenId turnTween_ = 0;
  std::string armedTap_;
};

}  // namespace game::kit
