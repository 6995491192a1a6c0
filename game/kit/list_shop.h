// List shopping: a paged shopping list over a shop front. A tap on a good that a showing entry
// names ticks the entry and flies a picture of the good into the basket; any other tap shakes the
// good. When a page is done the list turns, and when the last page is done the step hands over.
// A recipe gives its entry table and the values below; the screen's clip data holds the shelf
// goods (`it<N>`, on the screen or in a shelf clip), the list `panel` (frame k = page k, entry
// slots `panel1`... with a picture `it` and a tick `ti`), the basket (`buget` by default, or a
// child of the shelf clip; `item<k>` per entry), `yes_mc`, `wrong_mc`, `stop_mc` and `hand_mc`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/events/event.h"
#include "engine/time/easing.h"
#include "game/kit/pick_answers.h"

namespace game::kit {

/// One entry of the list: the shelf goods it takes (bounds included), where it shows, where its
/// flyer starts and how far above the basket it lands.
struct ListEntry {
  int first = 0, last = 0;
  int page = 1;
  int slot = 1;
  double flyFromX = 0, flyFromY = 0;
  double lift = 0;
};

/// What flies to the basket on a right pick.
enum class ListFlyer {
  NewAtEntryStart,  ///< a new flyer clip at the entry's start point
  NewAtItem,        ///< a new flyer clip where the tapped good stands
  ItemItself,       ///< the tapped good itself (it stays pressable while it flies)
};

struct ListShopParams {
  /// The child holding the shelf goods; empty: they lie on the step screen itself.
  std::string shelf;
  int shelfItems = 49;
  /// The basket: a dotted path from the screen ("buget", "store.bucket").
  std::string basket = "buget";
  /// The basket starts transparent, turns opaque when the list fades in and slides to
  /// `basketTo` (its parent's coordinates) in the time of the fade.
  bool basketSlides = false;
  double basketToX = 0, basketToY = 0;
  std::vector<ListEntry> entries;
  /// Entries per page; a page is done when that many of its entries are.
  std::vector<int> pageSizes{4, 4, 4};
  ListFlyer flyer = ListFlyer::NewAtEntryStart;
  std::string flyerClip;               ///< clip data of a new flyer
  std::string flyerPicture = "item1";  ///< its child showing entry k at frame k
  double flySeconds = 0.5;
  engine::time::Easing flyEasing = engine::time::ease::cubicInOut;
  double listFadeDelayMs = 10, listFadeSeconds = 0.5;
  double popDelayMs = 200, popSeconds = 0.3;
  /// The shelf is armed at the first page's intro only (it then stays armed), or at every one.
  bool armEveryIntro = false;
  /// "click" on every shelf tap.
  bool clickOnTap = true;
  /// Entries whose flight the input blocker covers.
  std::vector<int> blockedFlights{1};
  double pageTurnMs = 2000;
  /// The new page's slots start at horizontal scale 0 only (true) or at 0 on both axes.
  bool turnResetsWidthOnly = true;
  /// A page turn also clears the ticks of the new page's slots.
  bool turnClearsTicks = false;
  /// The frame each slot is sent to when its page is shown: slotFrames[page - 1][slot - 1]
  /// (empty: the slots are left on the frames the page brings).
  std::vector<std::vector<int>> slotFrames;
  double doneAlpha = 0.58;
  /// From the last right pick to the hand-over, in two timers.
  double handOverFirstMs = 1000, handOverSecondMs = 1000;
  PickAnswerParams answers;
};

class ListShop : public engine::display::Clip {
 public:
  ListShop(std::string_view clipName, ListShopParams params);

  // --- state (names as the game has them)
  int count = 0;               ///< right picks so far
  std::vector<bool> one;       ///< one[k]: entry k done (index 0 unused)
  std::vector<double> sx, sy;  ///< remembered scales of slots 1..4 (index 0 unused)
  int str = 0;                 ///< shelf number of the good last tapped

  const ListShopParams& params() const { return params_; }
  /// The page the list shows.
  int page() const;
  /// The entry a tap on shelf good `n` picks now, or 0 for a wrong pick.
  int entryFor(int n) const;
  /// Whether the shelf is armed (taps are answered unless the blocker is up).
  bool armed() const { return armed_; }
  bool handOverScheduled() const { return handOverScheduled_; }
  PickAnswers& answers() { return answers_; }

  /// A tap on shelf good `n` (what a press on `it<n>` runs).
  void pick(int n);

 protected:
  void delay1();
  void delay();
  void startFun();
  void itemfun1(engine::events::Event& e);
  void nextfun();
  void overFun(engine::events::Event& e);
  void outFun(engine::events::Event& e);

  std::shared_ptr<engine::display::Clip> shelfItem(int n) const;
  std::shared_ptr<engine::display::Clip> panel() const;
  std::shared_ptr<engine::display::Clip> basket() const;
  /// Sends the slots of page `pg` to their entry frames (when the table gives them).
  void sendSlots(int pg);
  std::shared_ptr<engine::display::Clip> slot(int s) const;
  void setBlocker(bool shown);
  void fly(int k, const std::shared_ptr<engine::display::Clip>& good);
  void landed(int k, const std::shared_ptr<engine::display::DisplayObject>& flyer);
  void popSlot(int s);
  int pageTarget(int page) const;

  ListShopParams params_;
  PickAnswers answers_;
  bool armed_ = false;
  bool handOverScheduled_ = false;
};

}  // namespace game::kit
