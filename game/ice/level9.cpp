/*
 * Ties four kit parts into one step: a chooser for the plate, the option panels, the biting and
 * the end screen. The constructor hands out the callbacks that link them, and control runs from
 * start through done and eaten to end. done_ marks the point after which decorating is over and
 * Done can't be armed again.
 */
#include "game/ice/level9.h"

#include "engine/display/container.h"
#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::ice {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::time::Prop;

kit::PanelParams level9Panels() {
  kit::PanelParams p;
  p.categories = 4;
  p.options = 5;
  p.optionPanelIn = {1196, 383};
  p.links = {{.category = 2, .layer = "c22", .kind = kit::LayerLink::Kind::Follows}};
  return p;
}

kit::BiteParams level9Bites() {
  kit::BiteParams p;
  p.area = {450, 750, true, 400, 550, false};
  p.onScreen = true;
  p.holder = "plate.mc";
  return p;
}

kit::EndScreenParams level9EndScreen() {
  kit::EndScreenParams e;
  // The buttons keep the heights the editor gave them.
  e.entrances = {{.part = "plate", .alpha = 1, .seconds = 0},
                 {.part = "more_btn", .x = 1070, .seconds = 2},
                 {.part = "again_btn", .x = 1065, .seconds = 2},
                 {.part = "zenlarkMc", .x = 12, .y = 161}};
  e.pageButtons = {{.name = "more_btn", .visible = false}};
  e.againSound = "";
  e.againPageButtons = {{.name = "more_btn", .visible = true}};
  e.againStepOne = true;
  return e;
}

// plate_ is declared ahead of panels_ and so is built first, which keeps it ready for the lambda
// that panels_ is given here.
level9::level9()
    : StepScreen("ice.level9"),
      plate_(*this, kit::ChooserParams::single("plate")),
      panels_(
          *this, level9Panels(), [this] { return plate_.chosenFood(); },
          [this](int, int) {
            tween(part("done_bt"), 1, {{Prop::X, 988}, {Prop::Y, 226}});
          }),
      bites_(*this, level9Bites(), [this] { eaten(); }),
      end_(*this, level9EndScreen()) {
  stop();
  armDone(false);
  setTimeout(500, [this] { start(); });
}

level9::~level9() = default;

void level9::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  if (onStage && !captioned_) addCaptions();
}

void level9::addCaptions() {
  // captioned_ is set once a host is there, so without one the next entry onto the stage tries
  // again, and with one the captions are added a single time.
  if (!host()) return;
  captioned_ = true;
  // Done's caption goes below it: above, it would meet the sound toggles.
  addButtonCaptions({{"done_bt", localization::CaptionClip::DoneA, 94},
                     {"again_btn", localization::CaptionClip::Again, -124, 260},
                     {"more_btn", localization::CaptionClip::MoreGamesB, 92}});
}

void level9::armDone(bool on) {
  // The old connection goes first, so arming twice leaves a single listener.
  donePress_.disconnect();
  auto d = part("done_bt");
  if (!d) return;
  d->setMouseEnabled(on);
  if (auto* c = dynamic_cast<Container*>(d.get())) c->setMouseChildren(on);
  d->setHandCursor(on);
  if (on) donePress_ = listen(*d, ev::MOUSE_DOWN, [this](ev::Event&) { done(); });
}

void level9::start() {
  tween(part("panel"), 1, {{Prop::X, 90}, {Prop::Y, 382}}, [this] { panels_.armCategories(true); });
  // Armed at once, though still outside the visible stage until the first option tap.
  armDone(!done_);
}

void level9::done() {
  if (done_) return;  // Done is final: a second tap while it slides out does nothing
  done_ = true;
  playSound("fireworks");
  tween(part("done_bt"), 1, {{Prop::X, 1700}});
  tween(part("panel"), 1, {{Prop::X, -380}});
  tween(part("panel1"), 1, {{Prop::X, 1783}});
  armDone(false);
  panels_.close();
  engine::log::event("decorate", {{"op", "done"}});
  // Bite-to-eat at once, out of the lolly layer.
  showOverlay("dis_screen", 6, "dis");
  // c4 is the layer that category 4 sets, so the bites come out of the option chosen there.
  if (auto lolly = part("plate.c4")) bites_.start({lolly});
  end_.armAgain();
}

void level9::eaten() {
  hideOverlay("dis_screen");
  // The plate stays transparent for the 800 ms before the end screen, whose first entrance sets
  // its alpha back to 1.
  if (auto plate = part("plate")) plate->setAlpha(0);
  setTimeout(800, [this] { end(); });
}

void level9::end() {
  // The biting is closed before the end screen brings the plate back.
  bites_.finish();
  end_.show();
}

}  // namespace game::ice
