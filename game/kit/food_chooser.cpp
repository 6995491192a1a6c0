/*
 * Runs a choice among several named display pieces: the tapped one grows and moves forward while
 * the others fade, and it can later be sent back so that the choice opens again. offer() arms the
 * presses, a press leads to choose(), and back() chains putBack(), the slide home and a new
 * offer() through tween callbacks. Piece numbers count from 1, while the lists behind them are
 * indexed from 0. With exactly one piece, arming, choosing and returning do nothing. close() is
 * one-way: its flag stops later offers and choices.
 */
#include "game/kit/food_chooser.h"

#include "engine/display/container.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

ChooserParams ChooserParams::single(std::string name) {
  ChooserParams p;
  p.food = {std::move(name)};
  p.foodStart = {};
  p.plate = "";
  p.hint = "";
  p.holder = "";
  p.sound = "";
  return p;
}

// presses_ gets one slot more than there are pieces so that it can be indexed by the piece number
// itself; slot 0 stays unused. It is declared after params_, so the moved-in list is already there
// to be counted.
FoodChooser::FoodChooser(StepScreen& screen, ChooserParams params, Events events)
    : screen_(screen),
      params_(std::move(params)),
      events_(std::move(events)),
      presses_(params_.food.size() + 1) {
  for (int n = 1; n <= count() && n <= int(params_.foodStart.size()); ++n) {
    if (auto f = food(n))
      f->setPosition(params_.foodStart[size_t(n - 1)].x, params_.foodStart[size_t(n - 1)].y);
  }
  // The plate's resting scale is read here, before choose() can shrink it, and putBack() returns
  // to it, so repeated choices do not add up.
  if (auto plate = params_.plate.empty() ? nullptr : screen_.find(params_.plate)) {
    plateScaleX_ = plate->scaleX();
    plateScaleY_ = plate->scaleY();
  }
  if (single()) return;
  arm(false);
  if (auto hint = std::dynamic_pointer_cast<Container>(screen_.find(params_.hint))) {
    // The hint points at the pieces and never takes their taps.
    hint->setVisible(false);
    hint->setMouseEnabled(false);
    hint->setMouseChildren(false);
  }
}

// Looks among the screen's own children first and then in the holder, so a piece is found in
// either place. A number out of range or a missing piece gives null, which callers must check.
std::shared_ptr<Clip> FoodChooser::food(int n) const {
  if (n < 1 || n > count()) return nullptr;
  const std::string& name = params_.food[size_t(n - 1)];
  if (auto f = screen_.childAs<Clip>(name)) return f;
  auto holder = params_.holder.empty()
                    ? nullptr
                    : std::dynamic_pointer_cast<Container>(screen_.find(params_.holder));
  return holder ? holder->childAs<Clip>(name) : nullptr;
}

std::vector<std::shared_ptr<DisplayObject>> FoodChooser::all() const {
  std::vector<std::shared_ptr<DisplayObject>> pieces;
  for (int n = 1; n <= count(); ++n) {
    if (auto f = food(n)) pieces.push_back(f);
  }
  return pieces;
}

void FoodChooser::arm(bool on) {
  if (single()) return;
  for (int n = 1; n <= count(); ++n) {
    // The old listener goes first, also when arming again, so that one tap does not choose twice.
    presses_[size_t(n)].disconnect();
    auto f = food(n);
    if (!f) continue;
    const bool armed = on && !closed_;
    f->setMouseEnabled(armed);
    f->setMouseChildren(armed);
    f->setHandCursor(armed);
    if (armed)
      presses_[size_t(n)] =
          screen_.listen(*f, ev::MOUSE_DOWN, [this, n](ev::Event&) { choose(n); });
  }
}

void FoodChooser::showHint(bool restart) {
  auto hint =
      params_.hint.empty() ? nullptr : std::dynamic_pointer_cast<Clip>(screen_.find(params_.hint));
  if (!hint) return;
  hint->setVisible(true);
  if (!restart) return;
  if (auto pl = hint->childAs<Clip>("pl")) pl->gotoAndPlay(Frame(2));
}

void FoodChooser::hideHint() {
  if (auto hint = params_.hint.empty() ? nullptr : screen_.find(params_.hint))
    hint->setVisible(false);
}

void FoodChooser::offer() {
  // A return that ends after the choice closed re-arms nothing.
  if (closed_ || single()) return;
  showHint(true);
  arm(true);
}

void FoodChooser::choose(int n) {
  if (closed_ || single()) return;
  auto piece = food(n);
  if (!piece) return;
  if (!params_.sound.empty()) {
    if (auto* h = screen_.host()) h->playSound(params_.sound);
  }
  hideHint();
  const bool first = !choseBefore_;
  choseBefore_ = true;
  chosen_ = n;
  for (int m = 1; m <= count(); ++m) {
    if (m == n) continue;
    if (auto other = food(m)) screen_.tween(other, 1, {{Prop::Alpha, 0}});
  }
  piece->setAlpha(1);
  // The scale is kept before the tween changes it, because putBack() needs it. With the default
  // growth of 0.6, a piece at scale 1 ends at 1.6 and later returns to 1.
  foodScaleX_ = piece->scaleX();
  foodScaleY_ = piece->scaleY();
  screen_.tween(piece, 1,
                {{Prop::X, params_.chosenAt.x},
                 {Prop::Y, params_.chosenAt.y},
                 {Prop::ScaleX, foodScaleX_ + params_.chosenGrow},
                 {Prop::ScaleY, foodScaleY_ + params_.chosenGrow}});
  arm(false);
  if (events_.chosen) events_.chosen(n, first);
  // The settled event hangs on the plate's tween, so it is not sent when no plate is found. With
  // the default shrink of 0.1, a plate at scale 1 ends at 0.9.
  if (auto plate = params_.plate.empty() ? nullptr : screen_.find(params_.plate)) {
    screen_.tween(plate, 1,
                  {{Prop::ScaleX, plate->scaleX() - params_.plateShrink},
                   {Prop::ScaleY, plate->scaleY() - params_.plateShrink}},
                  [this] {
                    if (events_.settled) events_.settled();
                  });
  }
}

void FoodChooser::putBack(std::function<void()> then) {
  if (single()) return;
  if (auto piece = chosenFood())
    screen_.tween(piece, 1, {{Prop::ScaleX, foodScaleX_}, {Prop::ScaleY, foodScaleY_}});
  if (auto plate = params_.plate.empty() ? nullptr : screen_.find(params_.plate)) {
    screen_.tween(plate, 1, {{Prop::ScaleX, plateScaleX_}, {Prop::ScaleY, plateScaleY_}},
                  std::move(then));
  }
}

void FoodChooser::back(std::function<void()> plateBack) {
  if (single()) return;
  showHint(false);
  arm(false);
  putBack([this, plateBack = std::move(plateBack)] {
    for (int n = 1; n <= count(); ++n) {
      auto f = food(n);
      if (!f) continue;
      std::vector<engine::time::PropTarget> props{{Prop::Alpha, 1}};
      if (n <= int(params_.foodStart.size())) {
        props.push_back({Prop::X, params_.foodStart[size_t(n - 1)].x});
        props.push_back({Prop::Y, params_.foodStart[size_t(n - 1)].y});
      }
      std::function<void()> arrived;
      // The slides all last 1 s, so the last-numbered piece alone reports the arrival and the
      // choice is offered once, not once per piece.
      if (n == count()) arrived = [this] { offer(); };
      screen_.tween(f, 1, props, std::move(arrived));
    }
    if (plateBack) plateBack();
  });
}

// Unlike back(), this leaves scales, hint and arming as they are. A piece beyond the end of
// foodStart keeps its position: with two places and three pieces, the third stays put.
void FoodChooser::home(bool fadeIn) {
  for (int n = 1; n <= count(); ++n) {
    auto f = food(n);
    if (!f) continue;
    if (n <= int(params_.foodStart.size()))
      f->setPosition(params_.foodStart[size_t(n - 1)].x, params_.foodStart[size_t(n - 1)].y);
    if (fadeIn) screen_.tween(f, 1, {{Prop::Alpha, 1}});
  }
}

void FoodChooser::close() {
  arm(false);
  closed_ = true;
}

}  // namespace game::kit
