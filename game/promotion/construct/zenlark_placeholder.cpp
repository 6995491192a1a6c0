/*
 * Turns the size of a placed clip into a banner request and ties that banner to the clip's time on
 * the stage. The first arrival on stage runs setUp, which measures the clip, scales the base
 * geometry through requestFor and calls ZenLark::show; the first departure after that calls
 * ZenLark::hide.
 */
#include "game/promotion/construct/zenlark_placeholder.h"

#include <cmath>

#include "engine/display/shape.h"
#include "engine/log/log.h"
#include "game/promotion/zen_lark.h"

namespace game::promotion {

Zenlark::Request Zenlark::requestFor(double width, double height) {
  Request r;
  // The comparison is strict, so a square counts as vertical. The same test picks the base, which
  // keeps type and geometry in step.
  r.type = width > height ? "horizontal" : "vertical";
  const Base& b = width > height ? kHorizontal : kVertical;
  const double rw = width / b.b_w, rh = height / b.b_h;
  r.width = width;
  r.height = height;
  // At 400 x 135 both ratios are 0.5: the tile area is 362 x 124 at (32, 6), and the thumb is
  // 117.5 floored to 117.
  r.cont_x = std::floor(b.c_x * rw);
  r.cont_y = std::floor(b.c_y * rh);
  r.cont_width = std::floor(b.c_w * rw);
  r.cont_height = std::floor(b.c_h * rh);
  r.thumb = std::floor(b.t_s * rh);
  return r;
}

Zenlark::Zenlark() {
  setName("zenlarkMc");
  // The editor button gives the clip its size: the horizontal base banner, unless scaled.
  auto btn = std::make_shared<engine::display::Container>();
  btn->setName("zenlark_btn");
  btn->addChild(std::make_shared<engine::display::Shape>(
      "promotion/placeholder", engine::display::Rect{0, 0, kHorizontal.b_w, kHorizontal.b_h}));
  addChild(btn);
}

void Zenlark::setVisible(bool v) {
  engine::log::debug(v ? "[zenlark] set visible true" : "[zenlark] set visible false");
  // The qualified call reaches the base class; an unqualified one would call this method again
  // without end.
  DisplayObject::setVisible(v);
}

void Zenlark::stageChanged(bool onStage) {
  Clip::stageChanged(onStage);
  // Each flag is set once and never cleared, so a clip that comes back to the stage asks for no
  // second banner.
  if (onStage && !setUp_) {
    setUp();
  } else if (!onStage && setUp_ && !removed_) {
    removed_ = true;
    ZenLark::hide();
  }
}

void Zenlark::setUp() {
  setUp_ = true;
  // The size must be read before the scale is reset, since the scaling is what carries the size
  // chosen for this placement.
  const double w = width(), h = height();
  setScaleX(1);
  setScaleY(1);
  if (auto btn = getChildByName("zenlark_btn")) {
    btn->setWidth(w);
    btn->setHeight(h);
    btn->setVisible(false);
  }
  Request r = requestFor(w, h);
  ZenLark::show(r.type, 0, 0, r.width, r.height, this, r.cont_x, r.cont_y, r.cont_width,
                r.cont_height, r.thumb);
}

}  // namespace game::promotion
