// Shelf-group shopping with checkout. The shelf shows goods in shelf groups, runs of consecutive
// shelf items of which one is needed; one tap on any member of a group picks it into the basket,
// a wrong tap is answered with a sound, a shake and a cross. When every group is picked the basket
// goes to the checkout, where each tap on it scans one good until the receipt. A recipe's shop is
// its ShopParams table (any number of groups) plus its clip data.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event_dispatcher.h"
#include "engine/time/timers.h"
#include "game/kit/pick_answers.h"
#include "game/kit/step_screen.h"

namespace game::kit {

/// The values of a shelf-group shop. The recipe gives the shelf, the groups, the goods dropped at
/// the checkout and the scans; the rest is the shops' common standard.
struct ShopParams {
  int shelfItems = 0;  ///< shelf items `it1`... armed; numbers in no group are always wrong
  /// Group k (from 1) is the run of shelf item numbers groups[k-1].first .. .second; basket item
  /// `item<k>` shows it picked.
  std::vector<std::pair<int, int>> groups;
  Point basketEntry{53, 183};
  double flyerRise = 80;
  /// The badges, sounds and shake of a pick; the shelf's hint shakes (of the same length) repeat
  /// from where the last one left a good.
  PickAnswerParams answers{.shakeSettles = false};
  double shelfShakeMs = 2000;
  double checkoutWaitMs = 1000;
  Point basketExit{1076, 141};
  double checkoutPauseMs = 1000;
  Point checkoutAt{40, 189};
  std::vector<int> droppedAtCheckout;  ///< basket items hidden when the checkout begins
  int scans = 0;                       ///< basket taps at the checkout
  double handOverDelayMs = 3000;
};

/// The step screen: children `store` (with `it1`..., `bucket` holding `item1`... and its own
/// `hand_mc`, `scaner` with `objj`, `paper`), `yes_mc`, `wrong_mc` and `stop_mc`; frame 1
/// labelled "page1" is the shop, frame 2 the checkout. The scanner calls `bucketFun` at its end.
class ShelfShop : public StepScreen {
 public:
  ShelfShop(std::string_view clipName, ShopParams params);
  /// The end of a scan (the scanner's last frame), and the basket's arrival at the checkout.
  void bucketFun();
  /// Starts or prolongs the shake of `mc`.
  void shake(const std::shared_ptr<engine::display::DisplayObject>& mc, int frames = 10,
             double maxShakeAmount = 30);

  // --- state (names as the game has them); group flags and flyers are indexed from 1
  std::vector<bool> one;  ///< one[k]: group k picked
  int count = 0;
  int str = 1;
  std::vector<std::weak_ptr<engine::display::DisplayObject>> mc;
  int ddd = 0;
  engine::time::TimerId shv = 0;

  const ShopParams& params() const { return params_; }
  int groupCount() const { return int(params_.groups.size()); }
  /// The group of shelf item `n` (0: none).
  int groupOf(int n) const;
  bool scanning() const { return scanning_; }

 private:
  void startFun();
  void itemfun1(engine::events::Event& e);
  void nextfun();
  void shakefff();
  void bucketFun1();
  void bucketf1(engine::events::Event& e);
  void objjfun();
  void overFun(engine::events::Event& e);
  void outFun(engine::events::Event& e);
  std::shared_ptr<engine::display::Clip> store() const;
  std::shared_ptr<engine::display::Clip> bucket() const;
  std::shared_ptr<engine::display::Clip> shelfItem(int n) const;
  std::shared_ptr<engine::display::DisplayObject> basketItem(int k) const;

  ShopParams params_;
  PickAnswers answers_;
  bool scanning_ = false;
};

}  // namespace game::kit
