#include "game/cake/level10.h"

#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Frame;
using engine::time::Prop;

namespace {
constexpr double kButtonsX = 1159.15;
}

kit::PanelParams level10Panels() {
  kit::PanelParams p;
  p.categories = level10::kCategories;
  p.options = level10::kOptions;
  p.optionPanelIn = {333.35, -137.95};
  p.optionPanelSeconds = 0.5;
  p.categorySound = "";
  p.restartOptions = true;
  return p;
}

kit::EndScreenParams level10EndScreen() {
  kit::EndScreenParams e;
  // Again follows when more games has arrived; a timer, so that no later slide can drop it.
  e.entrances = {{.part = "more_btn2", .x = kButtonsX, .visible = true},
                 {.part = "plate", .scale = 1.2, .seconds = 0.5},
                 {.part = "again_btn", .x = kButtonsX, .delayMs = 1000, .armsAgain = true},
                 {.part = "zenlarkMc", .x = 12, .y = 161}};
  e.pageButtons = {{.name = "sound_mc", .visible = true}, {.name = "mute_mc", .visible = true}};
  e.more = "more_btn2";
  e.againStepOne = true;
  e.againOnce = false;
  return e;
}

level10::level10()
    : StepScreen("cake.level10"),
      plate_(*this, kit::ChooserParams::single("plate")),
      panels_(
          *this, level10Panels(), [this] { return plate_.chosenFood(); },
          [this](int, int) { decorated(); }),
      end_(*this, level10EndScreen()) {
  gotoAndStop(Frame(1));
  if (auto h = hand()) h->setVisible(true);  // shown from start to end where it was placed
  if (auto hint = getChildByName("hint_ani")) hint->setVisible(false);
  // Each layer rests on its blank last frame until an option is chosen.
  if (auto plate = plate_.chosenFood()) {
    for (int k = 1; k <= kCategories; ++k) {
      if (auto layer = panels_.layerOf(*plate, k)) layer->gotoAndStop(Frame(layer->totalFrames()));
    }
  }
  setTimeout(500, [this] { start(); });
}

void level10::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  if (onStage && !captioned_) addCaptions();
}

void level10::addCaptions() {
  if (!host()) return;
  captioned_ = true;
  // Done's caption goes below it: above, it would meet the more-games caption.
  addButtonCaptions({{"done_bt", localization::CaptionClip::DoneA, 94},
                     {"again_btn", localization::CaptionClip::Again, -124},
                     {"more_btn2", localization::CaptionClip::MoreGamesB, 92}});
}

void level10::start() {
  if (auto* h = host()) {
    for (const char* name : {"mute_mc", "sound_mc", "more_btn"}) {
      if (auto b = h->pageButton(name)) b->setVisible(false);
    }
  }
  tween(part("panel"), 1, {{Prop::X, 137.5}, {Prop::Y, 370.25}},
        [this] { panels_.armCategories(!done_); });
  // Done answers from now on, though it is still outside the visible stage.
  if (auto done = part("done_bt")) {
    done->setHandCursor(true);
    donePress_ = listen(*done, ev::MOUSE_DOWN, [this](ev::Event&) { this->done(); });
  }
}

void level10::decorated() {
  // After Done the cake is finished: an option caught on its way out still shows on the cake,
  // but Done and more games stay on their way to the end screen.
  if (done_) return;
  tween(part("done_bt"), 1, {{Prop::X, kButtonsX}, {Prop::Y, 608}}, [this] {
    tween(part("more_btn2"), 1, {{Prop::X, kButtonsX}});
    end_.armMore();
  });
}

void level10::done() {
  // Done is final: a second tap would run the end screen and its advertising again.
  if (done_) return;
  done_ = true;
  // A category tap would bring the option panel back and drop its exit, and with it the end
  // screen: the categories take no taps from now on (the options still do).
  panels_.armCategories(false);
  if (auto more = part("more_btn2")) more->setVisible(false);
  tween(part("more_btn2"), 1, {{Prop::X, 1700}});
  playSound("fireworks");
  tween(part("done_bt"), 1, {{Prop::X, 1700}});
  tween(part("panel"), 1, {{Prop::X, -380}});
  tween(part("panel1"), 1, {{Prop::Y, -500}}, [this] { end(); });
  engine::log::event("decorate", {{"op", "done"}});
}

void level10::end() {
  if (end_.shown()) return;
  end_.show();
  engine::log::event("decorate", {{"op", "end screen"}});
}

}  // namespace game::cake
