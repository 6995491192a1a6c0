/*
 * Lets the player decorate the plate, then serves it and shows the end screen. `start` slides the
 * category panel in and arms the buttons, `panels_` reports back through `decorated`, which brings
 * Done into view, and `serve` closes the panels and starts `end_` once the option panel has slid
 * away. `served_` goes from false to true once and is never reset. `panels_` asks `plate_` for the
 * chosen food through a callback.
 */
#include "game/cake1/level8.h"

#include "engine/log/log.h"

namespace game::cake1 {

namespace ev = engine::events;
using engine::time::Prop;

namespace {
constexpr kit::Point kCategoryPanelIn{116.7, 373.95};
constexpr kit::Point kDoneIn{1159.15, 608};
constexpr double kButtonsX = 1159.15;
constexpr double kAwayX = 1700;
}  // namespace

kit::PanelParams level8Panels() {
  kit::PanelParams p;
  p.categories = 6;
  p.options = 5;
  p.optionPanelIn = {696.7, 100.6};
  p.optionPanelSeconds = 0.5;
  p.categorySound = "";
  p.restartOptions = true;
  return p;
}

kit::EndScreenParams level8EndScreen() {
  kit::EndScreenParams e;
  // The plate has two entries because its changes take different times: alpha is set in 0 s, the
  // growth to 1.2 takes 0.5 s. `again_btn` names `more_btn2` as the entrance it follows.
  e.entrances = {{.part = "more_btn2", .x = kButtonsX, .visible = true},
                 {.part = "plate", .alpha = 1, .seconds = 0},
                 {.part = "plate", .scale = 1.2, .seconds = 0.5},
                 {.part = "again_btn", .x = kButtonsX, .after = "more_btn2", .armsAgain = true},
                 {.part = "zenlarkMc", .x = 12, .y = 188}};
  // The page's more-games button stays hidden.
  e.pageButtons = {{.name = "sound_mc", .visible = true}, {.name = "mute_mc", .visible = true}};
  e.more = "more_btn2";
  e.againStepOne = true;
  e.againOnce = false;
  return e;
}

level8::level8()
    : StepScreen("cake1.level8"),
      plate_(*this, kit::ChooserParams::single("plate")),
      panels_(
          *this, level8Panels(), [this] { return plate_.chosenFood(); },
          [this](int, int) { decorated(); }),
      end_(*this, level8EndScreen()) {
  for (const char* name : {"hint_ani", "stop_mc"})
    if (auto p = getChildByName(name)) p->setVisible(false);
  // The hint hand stays where it stands, from the start to the end.
  if (auto h = hand()) h->setVisible(true);
  stop();
  setTimeout(500, [this] { start(); });
}

void level8::start() {
  if (auto* h = host()) {
    for (const char* name : {"mute_mc", "sound_mc", "more_btn"})
      if (auto b = h->pageButton(name)) b->setVisible(false);
  }
  // Done takes presses from here on without waiting for this slide. If it is served first, the
  // callback passes false and the categories are not armed late.
  tween(part("panel"), 1, {{Prop::X, kCategoryPanelIn.x}, {Prop::Y, kCategoryPanelIn.y}},
        [this] { panels_.armCategories(!served_); });
  if (auto d = part("done_bt")) {
    d->setHandCursor(true);
    donePress_ = listen(*d, ev::MOUSE_DOWN, [this](ev::Event&) { serve(); });
  }
  end_.armMore();
}

void level8::decorated() {
  // The second button starts only when Done has arrived, so the two come in one after the other.
  tween(part("done_bt"), 1, {{Prop::X, kDoneIn.x}, {Prop::Y, kDoneIn.y}}, [this] {
    tween(part("more_btn2"), 1, {{Prop::X, kButtonsX}});
  });
}

void level8::serve() {
  // Done is final: the plate is served once. Once served, a category would slide the option
  // panel back and its slide away, which starts the end screen, would never end.
  if (served_) return;
  served_ = true;
  panels_.close();
  if (auto m = part("more_btn2")) m->setVisible(false);
  // Although already hidden, the button is moved out to 1700 so that its entrance on the end
  // screen can bring it back in to 1159.15.
  tween(part("more_btn2"), 1, {{Prop::X, kAwayX}});
  playSound("fireworks");
  tween(part("done_bt"), 1, {{Prop::X, kAwayX}});
  tween(part("panel"), 1, {{Prop::X, -380}});
  tween(part("panel1"), 1, {{Prop::Y, -500}}, [this] { end_.show(); });
  engine::log::event("cake1", {{"op", "served"}});
}

}  // namespace game::cake1
