#include "game/ads/standin/HouseAd.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/runtime/runtime.h"

namespace game::ads {

namespace ev = engine::events;
using engine::display::Container;
using engine::display::Shape;

HouseAd::HouseAd() : Container() {
  setName("houseAd");
  picture_ = std::make_shared<Container>();
  picture_->setName("picture");
  picture_->addChild(
      std::make_shared<Shape>("ads/house_ad", engine::display::Rect{0, 0, 1280, 768}));
  picture_->setHandCursor(true);
  addChild(picture_);
  close_ = std::make_shared<Container>();
  close_->setName("close_btn");
  close_->addChild(
      std::make_shared<Shape>("ads/house_close", engine::display::Rect{-60, -60, 120, 120}));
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
  std::weak_ptr<HouseAd> weak = ad;
  auto& rt = engine::Runtime::current();
  rt.timers().setTimeout(
      kCloseDelayMs,
      [weak] {
        if (auto a = weak.lock()) {
          a->close_->setVisible(true);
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
  if (done_) return;
  done_ = true;
  auto keep = std::static_pointer_cast<HouseAd>(shared_from_this());
  removeFromParent();
  if (clicked) {
    if (onClicked) onClicked();
  } else if (onClosed) {
    onClosed();
  }
}

}  // namespace game::ads
