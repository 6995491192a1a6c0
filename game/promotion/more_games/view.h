// The more-games panel: a skin with a head, a close button and up and down buttons, and a pool of
// eleven rows recycled while the list scrolls (drag, fling, or the buttons).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/events/event_dispatcher.h"
#include "game/promotion/more_games/game_info.h"

namespace game::promotion {

/// One row of the pool.
class McMoreGamesAppBtn : public engine::display::Container {
 public:
  McMoreGamesAppBtn();
  // Index of the entry this row stands for; it changes when the row is recycled and may lie past
  // the list, in which case the row is hidden.
  int inx = 0;
  std::shared_ptr<GameInfo> gl;
  std::shared_ptr<engine::display::TextField> txtTitle;
  std::shared_ptr<engine::display::Container> featured;
  std::shared_ptr<engine::display::Container> btnInstall;
  std::shared_ptr<engine::display::Container> ico;
  std::shared_ptr<engine::display::Shape> skeleton;
  std::shared_ptr<engine::display::Container> loadingCircle;
  // The entry's own bitmap, which may since have moved to another row.
  std::shared_ptr<engine::display::Bitmap> shownIcon;
};

// Owns the panel's display tree and scroll state. While the skin is shown, its frame event drives
// frame().
class View {
 public:
  static constexpr double BTN_H = 128;
  // Shared by the lower stops in moveBy() and recycleDown(), which both give -181 for eleven
  // entries and must keep agreeing.
  static constexpr double BTN_BORDER_OFFSET = 75;
  static constexpr double BTN_SCROLL_SPD = 36;
  // Longest list for which frame() keeps both arrows hidden.
  static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
  // Size of the pool; recycleDown() also depends on it through its literal 10, the offset of the
  // last row's index.
  static constexpr int _btnH = 11;
  static constexpr int kLoadingFrames = 19;

  using GetInfo = std::function<std::shared_ptr<GameInfo>(int index)>;
  using Click = std::function<void(const GameInfo&)>;
  using Dismissed = std::function<void()>;

  View(GetInfo getInfo, Click click, Dismissed dismissed);
  ~View();

  void redraw(const std::vector<std::string>& viewList);
  void show(engine::display::Stage& stage);
  /// Closes the panel; nothing before any opening.
  void close();
  bool visible() const { return skin_ && skin_->parent() != nullptr; }

  // State, for tests.
  engine::display::Container& skin() { return *skin_; }
  engine::display::Container& rowContainer() { return *rowCont_; }
  const std::vector<std::shared_ptr<McMoreGamesAppBtn>>& rows() const { return rows_; }
  int topIndex() const { return topIndex_; }
  double shiftCounter() const { return shift_; }
  bool scrolling() const { return scrolling_; }
  /// One frame of the open panel (the skin's frame tick).
  void frame();
  void moveBy(double d);

 private:
  void redrawRow(McMoreGamesAppBtn& row);
  void rowIcon(McMoreGamesAppBtn& row);
  void recycleDown();
  void recycleUp();
  int n() const { return int(viewList_.size()); }

  GetInfo getInfo_;
  Click click_;
  Dismissed dismissed_;
  std::shared_ptr<engine::display::Container> skin_;
  std::shared_ptr<engine::display::Container> rowHolder_;
  std::shared_ptr<engine::display::Container> rowCont_;
  std::shared_ptr<engine::display::Container> btnUp_, btnDown_, btnClose_;
  std::vector<std::shared_ptr<McMoreGamesAppBtn>> rows_;
  std::vector<std::string> viewList_;
  // Weak, so the panel does not keep the stage alive; frame() falls back to lastY_ without it.
  std::weak_ptr<engine::display::Stage> stage_;
  engine::events::Connection stageDown_, stageUp_;
  bool opened_ = false;

  // Below -256 two rows go to the end, above 256 two return to the front.
  double shift_ = 512;
  // Entry index of the pool's first row; it changes by two per recycle and so stays even.
  int topIndex_ = 0;
  // Speeds are in units per frame, positive towards the end of the list.
  double speed_ = 0, lastY_ = 0, highest_ = 0, btnSpeed_ = 0;
  bool pressed_ = false, pressedLast_ = false, scrolling_ = false;
  std::weak_ptr<McMoreGamesAppBtn> pressedRow_;
  int loadingFrame_ = 1;
  // Declared last, so it is destroyed first, while the members used by the guarded handlers still
  // exist.
  engine::events::Lifetime lifetime_;
};

}  // namespace game::promotion
