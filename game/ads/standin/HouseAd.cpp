/*
 * Builds a full-screen advertisement as a display container and reports how it ended through one
 * of two callbacks. Both press handlers lead to finish, which lets the first one win, takes the
 * container off the stage and then calls onClicked or onClosed. The caller sets these callbacks on
 * the object that show returns; an empty one is skipped.
 */
#include "game/ads/standin/HouseAd.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/runtime/runtime.h"

namespace game::ads {

namespace ev = engine::events;
using engine::display::Container;
using engine::display::Shape;
using engine::display::TextField;
using engine::display::TextFormat;

HouseAd::HouseAd() : Container() {
  setName("houseAd");
  // The whole screen is the advertisement's; a tap beside its card does nothing.
  auto screen = std::make_shared<Shape>("ads/house_ad", engine::display::Rect{0, 0, 1280, 768});
  screen->setName("screen");
  addChild(screen);
  picture_ = std::make_shared<Container>();
  picture_->setName("picture");
  auto card = std::make_shared<Shape>();
  // The fill has zero alpha, so the card adds a pressable area without covering the screen artwork
  // behind it.
  card->fillRect(kCard, 0x00FFFFFF);
  picture_->addChild(card);
  picture_->setHandCursor(true);
  addChild(picture_);
  // The mark every advertisement carries, in the card's corner badge.
  auto mark = std::make_shared<TextField>();
  mark->setName("ad_mark");
  TextFormat format;
  format.size = 30;
  format.bold = true;
  format.color = 0xFF2A333B;
  format.align = engine::display::TextAlign::Center;
  mark->setFormat(format);
  mark->setFieldSize(76, 44);
  mark->setPosition(kCard.x + 10, kCard.y + 8);
  mark->setText("Ad");
  // The mark lies over the card, so it must not take the mouse, or a tap on it would not count as
  // a tap on the card.
  mark->setMouseEnabled(false);
  addChild(mark);
  close_ = std::make_shared<Container>();
  close_->setName("close_btn");
  close_->addChild(
      std::make_shared<Shape>("ads/house_close", engine::display::Rect{-60, -60, 120, 120}));
  // The symbol is drawn around its own origin, so the button spans x 1140 to 1260 and y 20 to 140;
  // the card ends at x 150 + 980 = 1130, which keeps the two press areas apart.
  close_->setPosition(kCloseX, kCloseY);
  close_->setHandCursor(true);
  close_->setVisible(false);
  addChild(close_);
  picture_
      ->on(
          ev::MOUSE_DOWN, [this](ev::Event&) { finish(true); }, {}, guard())
      .detach();
  close_
      ->on(
          ev::MOUSE_DOWN,
          [this](ev::Event& e) {
            e.stopPropagation();
            finish(false);
          },
          {}, guard())
      .detach();
}

HouseAd::~HouseAd() = default;

std::shared_ptr<HouseAd> HouseAd::show(engine::display::Stage& stage) {
  auto ad = std::make_shared<HouseAd>();
  stage.addChild(ad);
  // The timer holds a weak pointer, so an advertisement dismissed before the delay is over is not
  // kept alive by it.
  std::weak_ptr<HouseAd> weak = ad;
  auto& rt = engine::Runtime::current();
  rt.timers().setTimeout(
      kCloseDelayMs,
      [weak] {
        if (auto a = weak.lock()) {
          a->close_->setVisible(true);
          // Visible but fully transparent first, so that the tween has something to fade in over
          // 0.3 s.
          a->close_->setAlpha(0);
          engine::Runtime::current().tweens().to(a->close_, 0.3, {{engine::time::Prop::Alpha, 1}});
        }
      },
      ad->guard());
  return ad;
}

bool HouseAd::closeButtonShown() const {
  return close_->visible();
}

void HouseAd::finish(bool clicked) {
  // The first press decides; a later one must not report a second outcome.
  if (done_) return;
  done_ = true;
  // Leaving the stage may drop the last owner, so this reference keeps the object and its
  // callbacks alive until the method returns.
  auto keep = std::static_pointer_cast<HouseAd>(shared_from_this());
  removeFromParent();
  if (clicked) {
    if (onClicked) onClicked();
  } else if (onClosed) {
    onClosed();
  }
}

}  // namespace game::ads
