#include "game/cake/level10.h"

#include "engine/log/log.h"
#include "game/localization/caption_clips.h"

namespace game::cake {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

level10::level10() : StepScreen("cake.level10") {
  gotoAndStop(Frame(1));
  if (auto h = hand()) h->setVisible(true);  // shown from start to end where it was placed
  if (auto hint = getChildByName("hint_ani")) hint->setVisible(false);
  // Each layer rests on its blank last frame until an option is chosen.
  if (auto plate = childAs<Clip>("plate")) {
    for (int k = 1; k <= kCategories; ++k) {
      if (auto layer = plate->childAs<Clip>("c" + std::to_string(k)))
        layer->gotoAndStop(Frame(layer->totalFrames()));
    }
  }
  setTimeout(500, [this] { strfun(); });
}

void level10::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  if (onStage && !captioned_) addCaptions();
}

void level10::addCaptions() {
  if (!host()) return;
  captioned_ = true;
  addButtonCaptions({{"done_bt", localization::CaptionClip::DoneA, -94},
                     {"again_btn", localization::CaptionClip::Again, -124},
                     {"more_btn2", localization::CaptionClip::MoreGamesB, 92}});
}

void level10::slideX(std::string_view name, double x, std::function<void()> done) {
  if (auto o = getChildByName(name)) tween(o, 1, {{Prop::X, x}}, std::move(done));
}

void level10::strfun() {
  if (auto* h = host()) {
    for (const char* name : {"mute_mc", "sound_mc", "more_btn"}) {
      if (auto b = h->pageButton(name)) b->setVisible(false);
    }
  }
  if (auto panel = getChildByName("panel"))
    tween(panel, 1, {{Prop::X, 137.5}, {Prop::Y, 370.25}}, [this] { startf(); });
  // Done answers from now on, though it is still outside the visible stage.
  if (auto done = getChildByName("done_bt")) {
    done->setHandCursor(true);
    doneTap_ = listen(*done, ev::MOUSE_DOWN, [this](ev::Event&) { donefun(); });
  }
}

void level10::startf() {
  auto panel = childAs<Clip>("panel");
  if (!panel) return;
  for (int k = 1; k <= kCategories; ++k) {
    auto b = panel->getChildByName("c" + std::to_string(k));
    if (!b) continue;
    b->setHandCursor(true);
    categoryTaps_[k] = listen(*b, ev::MOUSE_DOWN, [this, k](ev::Event&) { clickFunc(k); });
  }
}

void level10::clickFunc(int k) {
  str = k;
  auto options = childAs<Clip>("panel1");
  if (!options) return;
  tween(options, 0.5, {{Prop::X, 333.35}, {Prop::Y, -137.95}});
  options->gotoAndStop(Frame(k));
  for (int j = 1; j <= kOptions; ++j) {
    auto b = options->childAs<Clip>("c" + std::to_string(j));
    if (!b) continue;
    b->setHandCursor(true);
    optionTaps_[j] = listen(*b, ev::MOUSE_DOWN, [this, j](ev::Event&) { dragFunc(j); });
    b->gotoAndPlay(Frame(2));
  }
}

void level10::dragFunc(int j) {
  playSound("click");
  str4 = j;
  if (auto plate = childAs<Clip>("plate")) {
    if (auto layer = plate->childAs<Clip>("c" + std::to_string(str))) layer->gotoAndStop(Frame(j));
  }
  engine::log::event("decorate", {{"op", "option"}, {"category", str}, {"option", j}});
  // After Done the cake is finished: an option caught on its way out still shows on the cake,
  // but Done and more games stay on their way to the end screen.
  if (done_) return;
  if (auto done = getChildByName("done_bt")) {
    tween(done, 1, {{Prop::X, 1159.15}, {Prop::Y, 608}}, [this] {
      slideX("more_btn2", 1159.15);
      if (auto more = getChildByName("more_btn2"); more && !moreTap_.connected()) {
        more->setHandCursor(true);
        moreTap_ = listen(*more, ev::MOUSE_DOWN, [this](ev::Event& e) {
          if (auto* h = host()) h->moreGames(&e);
        });
      }
    });
  }
}

void level10::donefun() {
  // Done is final: a second tap would run the end screen and its advertising again.
  if (done_) return;
  done_ = true;
  if (auto more = getChildByName("more_btn2")) more->setVisible(false);
  slideX("more_btn2", 1700);
  playSound("fireworks");
  slideX("done_bt", 1700);
  slideX("panel", -380);
  if (auto options = getChildByName("panel1"))
    tween(options, 1, {{Prop::Y, -500}}, [this] { eatFun12(); });
  engine::log::event("decorate", {{"op", "done"}});
}

void level10::eatFun12() {
  if (ended_) return;
  ended_ = true;
  if (auto more = getChildByName("more_btn2")) more->setVisible(true);
  if (auto* h = host()) {
    for (const char* name : {"sound_mc", "mute_mc"}) {
      if (auto b = h->pageButton(name)) b->setVisible(true);
    }
  }
  if (auto plate = getChildByName("plate"))
    tween(plate, 0.5, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}});
  slideX("more_btn2", 1159.15);
  // Again follows when more games has arrived; a timer, so that no later slide can drop it.
  setTimeout(1000, [this] {
    slideX("again_btn", 1159.15);
    if (auto again = getChildByName("again_btn")) {
      again->setHandCursor(true);
      againTap_ = listen(*again, ev::MOUSE_DOWN, [this](ev::Event&) { againFun1(); });
    }
  });
  if (auto more = getChildByName("more_btn2"); more && !moreTap_.connected()) {
    more->setHandCursor(true);
    moreTap_ = listen(*more, ev::MOUSE_DOWN, [this](ev::Event& e) {
      if (auto* h = host()) h->moreGames(&e);
    });
  }
  if (auto z = getChildByName("zenlarkMc")) tween(z, 1, {{Prop::X, 12}, {Prop::Y, 161}});
  if (auto* h = host()) h->endScreenAdvert();
  engine::log::event("decorate", {{"op", "end screen"}});
}

void level10::againFun1() {
  playSound("click");
  if (auto* h = host()) {
    h->setStepNumber(1);
    h->backToTitle();
  }
}

}  // namespace game::cake
