/*
 * Builds a scrolling list panel from a fixed pool of rows and moves it to follow drags, flings and
 * two arrow buttons. Mouse handlers mostly record state such as pressed_, btnSpeed_ and
 * pressedRow_; frame() turns that state into a speed on each tick and passes it to moveBy().
 * moveBy() shifts the row container and uses shift_ to decide when two rows go round to the other
 * end, where redrawRow() fills them through getInfo_. redraw() supplies the list, and show() has
 * to run before the panel can be seen or dragged.
 */
#include "game/promotion/more_games/view.h"

#include <cmath>

#include "engine/display/bitmap.h"
#include "engine/events/event.h"
#include "game/localization/localization.h"
#include "game/promotion/construct/screen_parts.h"
#include "game/promotion/localization/loc_zenlark.h"

namespace game::promotion {
namespace {

using engine::display::Container;
using engine::display::Rect;
using engine::display::Shape;
using engine::display::TextField;
namespace ev = engine::events;

// The art is centred on the origin, so x and y give the button's centre.
std::shared_ptr<Container> button(const char* name, const char* symbol, double x, double y) {
  auto b = std::make_shared<Container>();
  b->setName(name);
  b->addChild(art(symbol, {-45, -45, 90, 90}));
  b->setPosition(x, y);
  b->setHandCursor(true);
  return b;
}

constexpr uint32_t kBrown = 0xFF5A2E0C;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr double kSkinW = 1280, kSkinH = 960;

}  // namespace

McMoreGamesAppBtn::McMoreGamesAppBtn() {
  setName("McMoreGamesAppBtn");
  setHandCursor(true);
  addChild(art("promotion/row_bg", {0, 4, 960, 120}));
  ico = std::make_shared<Container>();
  ico->setName("ico");
  ico->setPosition(20, 12);
  skeleton = art("promotion/icon_skeleton", {0, 0, 104, 104});
  skeleton->setName("skeleton");
  ico->addChild(skeleton);
  loadingCircle = std::make_shared<Container>();
  loadingCircle->setName("loadingCircle");
  // The centre of the 104-unit icon square; the art spans -32 to 32 around it, so the rotation set
  // in frame() turns the circle in place.
  loadingCircle->setPosition(52, 52);
  loadingCircle->addChild(art("promotion/loading_circle", {-32, -32, 64, 64}));
  ico->addChild(loadingCircle);
  ico->setMouseChildren(false);
  addChild(ico);
  txtTitle = boldField("txtTitle", 144, 42, 440, 56, 34, kBrown, engine::display::TextAlign::Left);
  addChild(txtTitle);
  featured = std::make_shared<Container>();
  featured->setName("featured");
  featured->setPosition(586, 39);
  featured->addChild(art("promotion/new_badge", {0, 0, 130, 50}));
  featured->addChild(boldField("txt", 0, 7, 130, 36, 26, kWhite));
  featured->setMouseChildren(false);
  addChild(featured);
  btnInstall = std::make_shared<Container>();
  btnInstall->setName("btnInstall");
  btnInstall->setPosition(728, 24);
  btnInstall->addChild(art("promotion/install_btn", {0, 0, 230, 80}));
  btnInstall->addChild(boldField("txt", 46, 20, 178, 40, 28, kWhite));
  // A tap on the label is a tap on the row.
  btnInstall->setMouseChildren(false);
  addChild(btnInstall);
}

View::View(GetInfo getInfo, Click click, Dismissed dismissed)
    : getInfo_(std::move(getInfo)), click_(std::move(click)), dismissed_(std::move(dismissed)) {
  auto& loc = LocZENLARK::INS();
  skin_ = std::make_shared<Container>();
  skin_->setName("McMoreGamesAppSkin");
  skin_->addChild(art("promotion/panel_bg", {0, 0, kSkinW, kSkinH}));
  // Rows stand over the background and under the head and the buttons.
  rowHolder_ = std::make_shared<Container>();
  // With rowCont_ at 384 this puts the first row at 384 - 268 = 116 in the skin, just below the
  // 112-unit head.
  rowHolder_->setY(-2 * BTN_H - 12);
  skin_->addChild(rowHolder_);
  rowCont_ = std::make_shared<Container>();
  rowCont_->setY(384);
  rowHolder_->addChild(rowCont_);
  for (int i = 0; i < _btnH; ++i) {
    auto row = std::make_shared<McMoreGamesAppBtn>();
    row->setPosition(160, BTN_H * i);
    row->inx = i;
    loc.locText(row->btnInstall->childAs<TextField>("txt"), LocZENLARK::IDS_TR_INSTALL, 1, true,
                localization::CASE_UP);
    loc.locText(row->featured->childAs<TextField>("txt"), LocZENLARK::IDS_TR_NEW, 1, true,
                localization::CASE_UP);
    // The row owns these handlers, so a strong pointer captured in them would form a cycle and
    // keep the row alive.
    std::weak_ptr<McMoreGamesAppBtn> weak = row;
    row->on(
           ev::MOUSE_DOWN, [this, weak](ev::Event&) { pressedRow_ = weak; }, {}, row->guard())
        .detach();
    row->on(
           ev::MOUSE_UP,
           [this, weak](ev::Event& e) {
             auto r = weak.lock();
             // A click needs press and release on the same row, an entry in it and no drag in
             // between.
             if (!r || pressedRow_.lock() != r || scrolling_ || !r->gl) return;
             click_(*r->gl);
             // stopPropagation() below keeps this release from the stage handler, so its resets
             // are repeated here.
             btnSpeed_ = 0;
             pressed_ = false;
             scrolling_ = false;
             e.stopPropagation();
           },
           {}, row->guard())
        .detach();
    rowCont_->addChild(row);
    rows_.push_back(row);
  }

  auto head = std::make_shared<Container>();
  head->setName("mcHead");
  head->addChild(art("promotion/panel_head", {0, 0, kSkinW, 112}));
  auto title = boldField("txt", 240, 22, 800, 68, 50, kWhite);
  head->addChild(title);
  btnClose_ = button("btnClose", "promotion/panel_close", 1200, 56);
  head->addChild(btnClose_);
  skin_->addChild(head);
  loc.locText(title, LocZENLARK::IDS_TR_MORE_GAMES, 1, true, localization::CASE_UP);

  btnUp_ = button("btnUp", "promotion/panel_up", 1190, 250);
  btnDown_ = button("btnDown", "promotion/panel_down", 1190, 870);
  skin_->addChild(btnUp_);
  skin_->addChild(btnDown_);
  auto guard = lifetime_.guard();
  btnUp_
      ->on(ev::MOUSE_DOWN, ev::guarded(guard,
                                       [this](ev::Event& e) {
                                         btnSpeed_ = -BTN_SCROLL_SPD;
                                         // Without this the stage handler would set pressed_, and
                                         // frame() would replace the button's speed with the
                                         // pointer's.
                                         e.stopPropagation();
                                       }))
      .detach();
  btnDown_
      ->on(ev::MOUSE_DOWN, ev::guarded(guard,
                                       [this](ev::Event& e) {
                                         btnSpeed_ = BTN_SCROLL_SPD;
                                         e.stopPropagation();
                                       }))
      .detach();
  btnClose_
      ->on(ev::MOUSE_UP, ev::guarded(guard,
                                     [this](ev::Event&) {
                                       if (!visible()) return;
                                       // The callback runs while the panel is still on the stage.
                                       dismissed_();
                                       close();
                                     }))
      .detach();
  skin_->on(ev::ENTER_FRAME, ev::guarded(guard, [this](ev::Event&) { frame(); })).detach();
  skin_->setVisible(false);
}

// A stage showing the skin shares its ownership, so the skin has to be taken off here or it would
// stay displayed.
View::~View() {
  if (skin_) skin_->removeFromParent();
}

// Scroll position and row indexes stay as they are; only the contents are fetched again, which is
// also how an icon that has finished loading reaches its row.
void View::redraw(const std::vector<std::string>& viewList) {
  viewList_ = viewList;
  for (auto& row : rows_) redrawRow(*row);
}

// Hides the row when its index lies outside the list or getInfo_ has no entry; gl is then null and
// taps on the row do nothing.
void View::redrawRow(McMoreGamesAppBtn& row) {
  if (row.inx >= 0 && row.inx < n()) {
    row.gl = getInfo_(row.inx);
    if (!row.gl) {
      row.setVisible(false);
      return;
    }
    row.setVisible(true);
    row.txtTitle->setText(row.gl->title);
    row.featured->setVisible(row.gl->featured != 0);
    rowIcon(row);
  } else {
    row.setVisible(false);
    row.gl.reset();
    row.txtTitle->setText("");
  }
}

void View::rowIcon(McMoreGamesAppBtn& row) {
  row.skeleton->setVisible(true);
  row.loadingCircle->setVisible(true);
  if (row.shownIcon) {
    // Another row may have taken the bitmap since, so it is removed only if it still hangs under
    // this one.
    if (row.shownIcon->parent() == row.ico.get()) row.ico->removeChild(*row.shownIcon);
    row.shownIcon.reset();
  }
  if (row.gl->icon_loaded && row.gl->icon_bmp) {
    // Each entry shows in one row at most; a row that showed it before lets it go.
    auto shown = row.gl->icon_bmp;
    shown->removeFromParent();
    shown->setWidth(104);
    shown->setHeight(104);
    row.ico->addChild(shown);
    row.shownIcon = shown;
    row.skeleton->setVisible(false);
    row.loadingCircle->setVisible(false);
  }
}

void View::show(engine::display::Stage& stage) {
  // close() leaves these connected, so they are dropped first and reopening leaves one handler of
  // each kind.
  stageDown_.disconnect();
  stageUp_.disconnect();
  auto guard = lifetime_.guard();
  stageDown_ = stage.on(ev::MOUSE_DOWN, ev::guarded(guard, [this](ev::Event&) {
                          auto st = stage_.lock();
                          if (pressed_ || !st) return;
                          pressed_ = true;
                          lastY_ = std::floor(st->mouseY());
                          highest_ = 0;
                        }));
  stageUp_ = stage.on(ev::MOUSE_UP, ev::guarded(guard, [this](ev::Event&) {
                        btnSpeed_ = 0;
                        pressed_ = false;
                        scrolling_ = false;
                      }));
  stage_ = std::static_pointer_cast<engine::display::Stage>(stage.shared_from_this());
  opened_ = true;
  // The service's texts follow the language chosen since (this re-renders the panel's fields).
  LocZENLARK::INS().loadCookiesOrUseOSlangOrSetDefault();
  // The axes scale separately: a 1920 by 1080 stage gives 1.5 and 1.125.
  skin_->setScaleX(stage.stageWidth() / kSkinW);
  skin_->setScaleY(stage.stageHeight() / kSkinH);
  skin_->setX(0);
  skin_->setVisible(true);
  stage.addChild(skin_);
  stage.raiseToTop(*skin_);
  speed_ = 0;
  pressed_ = false;
}

void View::close() {
  if (!opened_) return;
  skin_->removeFromParent();
  skin_->setX(5000);
  speed_ = 0;
  pressed_ = false;
}

void View::frame() {
  // A held arrow reloads 36 each frame and the decay below leaves 32.4, so the list moves 32 units
  // per frame and coasts on after release.
  if (btnSpeed_ != 0) speed_ = btnSpeed_;
  const double y = rowCont_->y();
  const bool few = n() <= VISIBLE_BUTTONS_ON_SCREEN;
  btnUp_->setVisible(!few && y < 384);
  // Hides slightly before the end: for 20 entries the limit is -1254.4, while the list stops at
  // -1333.
  btnDown_->setVisible(!few && y > -BTN_H * (n() - _btnH + 2) + 153.6);

  loadingFrame_ = loadingFrame_ >= kLoadingFrames ? 1 : loadingFrame_ + 1;
  for (auto& row : rows_) {
    if (row->loadingCircle->visible()) {
      row->loadingCircle->setRotation(360.0 * (loadingFrame_ - 1) / kLoadingFrames);
    }
  }

  auto st = stage_.lock();
  const double m = st ? std::floor(st->mouseY()) : lastY_;
  if (pressed_) {
    speed_ = lastY_ - m;
    lastY_ = m;
    if (std::abs(speed_) > std::abs(highest_)) highest_ = speed_;
  } else {
    speed_ *= 0.9;
  }
  // The drag's recent peak becomes the speed. Halving highest_ each frame ages that peak: 40 units
  // reached one frame earlier count as 20, so a pause before letting go leaves almost no fling.
  if (pressedLast_ && !pressed_) speed_ = highest_;  // a fling
  pressedLast_ = pressed_;
  highest_ /= 2;

  const double a = std::abs(speed_);
  if (pressed_ && a > 3) scrolling_ = true;
  if (a < 1) return;
  const double s = speed_ > 0 ? 1 : -1;
  // Steps of at most one row height let moveBy() recycle in time: a speed of 300 goes as 128, 128
  // and 44.
  const int k = int(a / BTN_H);
  for (int i = 0; i < k; ++i) moveBy(BTN_H * s);
  moveBy(std::trunc(s * (a - BTN_H * k)));
}

// Positive d moves towards the end of the list. shift_ follows the container's y but is set back
// by 256, two rows, at each recycle.
void View::moveBy(double d) {
  rowCont_->setY(rowCont_->y() - d);
  shift_ -= d;
  // Lower stop for lists that fit the pool. Eight entries stop at y = 203. With six, shift_
  // becomes 331, above 256, so recycleUp() puts the container back at 384 and the list stays put.
  if (n() <= _btnH && shift_ < (8 - n()) * BTN_H + BTN_BORDER_OFFSET) {
    shift_ = (8 - n()) * BTN_H + BTN_BORDER_OFFSET;
    rowCont_->setY((9 - n()) * BTN_H + BTN_BORDER_OFFSET);
  }
  if (shift_ < -256) {
    recycleDown();
    shift_ += 256;
  } else if (shift_ > 256) {
    recycleUp();
    shift_ -= 256;
  }
}

void View::recycleDown() {
  if (_btnH + topIndex_ >= n()) {
    // The caller adds 256, leaving -256, so the next move down ends up here again.
    shift_ = -512;
    // For 20 entries this is -1333: the last row then lies at 2432 - 1333 - 268 = 831 and ends at
    // 959, inside the 960-unit skin.
    const double floorY = -BTN_H * (n() - _btnH + 2) + BTN_BORDER_OFFSET;
    if (rowCont_->y() < floorY) rowCont_->setY(floorY);
    return;
  }
  // Each first row jumps 11 * 128 = 1408 units to follow the last. With 12 entries the second one
  // gets index 12 and is hidden.
  for (int i = 0; i < 2; ++i) {
    ++topIndex_;
    auto row = rows_.front();
    rows_.erase(rows_.begin());
    row->setY(row->y() + BTN_H * _btnH);
    row->inx = topIndex_ + 10;
    redrawRow(*row);
    rows_.push_back(row);
  }
}

void View::recycleUp() {
  if (topIndex_ <= 0) {
    rowCont_->setY(384);
    // The caller subtracts 256, leaving 256, so a further move up ends up here again.
    shift_ = 512;
    return;
  }
  for (int i = 0; i < 2; ++i) {
    --topIndex_;
    auto row = rows_.back();
    rows_.pop_back();
    row->setY(row->y() - BTN_H * _btnH);
    row->inx = topIndex_;
    redrawRow(*row);
    rows_.insert(rows_.begin(), row);
  }
}

}  // namespace game::promotion
