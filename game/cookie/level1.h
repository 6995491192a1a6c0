// Cookie step 1: shelf-group shopping with checkout. One good of every shelf group is tapped
// into the basket; at the checkout each tap on the basket scans one good until the receipt.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "engine/time/timers.h"

namespace game::cookie {

/// The values of a shelf-group shopping step (the cookie shop's by default).
struct ShopParams {
  int shelfItems = 47;
  /// Group k (from 1) is the run of shelf item numbers groups[k-1].first .. .second.
  std::vector<std::pair<int, int>> groups{{1, 5},   {6, 12},  {13, 17}, {18, 23}, {24, 29},
                                          {30, 35}, {36, 39}, {40, 45}, {46, 46}, {47, 47}};
  double basketEntryX = 53, basketEntryY = 183;
  double flyerRise = 80;
  double yesX = 660, yesY = 263, yesExitY = -315;
  double wrongX = 644, wrongY = 262, wrongExitX = 1652;
  int shakeFrames = 10;
  double shakeAmount = 30;
  double shelfShakeMs = 2000;
  double checkoutWaitMs = 1000;
  double basketExitX = 1076, basketExitY = 141;
  double checkoutPauseMs = 1000;
  double checkoutX = 40, checkoutY = 189;
  std::vector<int> droppedAtCheckout{9, 10};
  int scans = 8;
  double handOverDelayMs = 3000;
};

class level1 : public engine::display::Clip {
 public:
  level1();
  /// The end of a scan (scanner frame 56), and the basket's arrival at the checkout place.
  void bucketFun();
  /// Starts or prolongs the shake of `mc`.
  void shake(const std::shared_ptr<engine::display::DisplayObject>& mc, int frames = 10,
             double maxShakeAmount = 30);

  // --- state (names as the game has them)
  std::array<bool, 11> one{};  ///< one[k]: group k picked (index 0 unused)
  int count = 0;
  int str = 1;
  std::array<std::weak_ptr<engine::display::DisplayObject>, 11> mc{};
  int ddd = 0;
  engine::time::TimerId shv = 0;

  const ShopParams& params() const { return params_; }
  /// The group of shelf item `n` (0: none).
  int groupOf(int n) const;
  bool scanning() const { return scanning_; }

 private:
  void startFun();
  void itemfun1(engine::events::Event& e);
  void yesfun();
  void nextfun();
  void shakefff();
  void bucketFun1();
  void bucketf1(engine::events::Event& e);
  void objjfun();
  void overFun(engine::events::Event& e);
  void outFun(engine::events::Event& e);
  void badge(const char* name, double x, double y, bool exitUp, double exit);
  std::shared_ptr<engine::display::Clip> store() const;
  std::shared_ptr<engine::display::Clip> bucket() const;
  std::shared_ptr<engine::display::Clip> shelfItem(int n) const;
  void playSound(std::string_view id);

  struct Shaking {
    std::weak_ptr<engine::display::DisplayObject> object;
    double restX = 0, restY = 0;
    int left = 0;
    double amount = 30;
    engine::events::Connection tick;
  };
  std::map<const engine::display::DisplayObject*, Shaking> shakes_;
  ShopParams params_;
  bool scanning_ = false;
  bool handedOver_ = false;
};

}  // namespace game::cookie
