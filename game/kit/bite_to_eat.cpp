/*
 * Lets the player eat food on a step screen by pressing it, each accepted press cutting a round
 * hole in a mask. Starting puts the food into a holder masked by a stage-sized bitmap and listens
 * for presses on the stage. Each bite adds a disc to a kept list, from which the mask is rebuilt.
 * The last bite stops the listening and runs the callback; finishing takes the mask away.
 */
#include "game/kit/bite_to_eat.h"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.h"
#include "engine/log/log.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Bitmap;
using engine::display::Container;

namespace {

/// Paints an opaque disc into a bitmap (pixel coordinates).
void paintDisc(Bitmap& bitmap, double cx, double cy, double r) {
  const int x0 = std::max(0, int(std::floor(cx - r))),
            x1 = std::min(bitmap.pixelWidth() - 1, int(std::ceil(cx + r)));
  const int y0 = std::max(0, int(std::floor(cy - r))),
            y1 = std::min(bitmap.pixelHeight() - 1, int(std::ceil(cy + r)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Tests pixel centres: with cx 10 and r 3 the loop covers 7 to 13, but 13 is left out, its
      // centre being 3.5 away.
      if (dx * dx + dy * dy <= r * r) bitmap.setPixel32(x, y, 0xFF000000);
    }
  }
}

}  // namespace

BiteToEat::BiteToEat(StepScreen& screen, BiteParams params, std::function<void()> eaten)
    : screen_(screen),
      params_(std::move(params)),
      eaten_(std::move(eaten)),
      discs_(std::make_shared<engine::display::Shape>()) {}

void BiteToEat::start(const std::vector<std::shared_ptr<engine::display::DisplayObject>>& food) {
  // Finishing does not reset this flag, so one object serves a single meal.
  if (started_) return;
  started_ = true;
  const int w = engine::display::Stage::kWidth, h = engine::display::Stage::kHeight;
  erasable_ = std::make_shared<Bitmap>(w, h, 0xFFFFFFFF);
  drawn_ = std::make_shared<Bitmap>(w, h, 0x00000000);
  screen_.addChild(erasable_);
  if (auto holder = std::dynamic_pointer_cast<Container>(screen_.find(params_.holder))) {
    for (const auto& f : food) {
      if (f) holder->addChild(f);
    }
    holder->setMask(erasable_);
  } else {
    engine::log::debug("[bite] no holder " + params_.holder);
  }
  if (auto* s = screen_.stage()) {
    press_ = screen_.listen(*s, ev::MOUSE_DOWN, [this](ev::Event& e) {
      if (auto* p = dynamic_cast<ev::PointerEvent*>(&e)) bite(p->stageX, p->stageY);
    });
  }
}

bool BiteToEat::bite(double x, double y) {
  // Refuses presses before the start, after finishing and once the count is reached.
  if (!erasable_ || bites_ >= params_.count) return false;
  // Only the area test uses screen coordinates; the disc keeps the stage position.
  const auto at = params_.onScreen ? screen_.globalToLocal({x, y}) : engine::display::Point{x, y};
  if (!params_.area.contains(at.x, at.y)) return false;
  if (auto* h = screen_.host()) h->playSound(params_.sound);
  discs_->fillCircle(x, y, params_.radius, 0xFF000000);
  drawn_->fill(0x00000000);
  for (const auto& disc : discs_->fills()) {
    paintDisc(*drawn_, disc.rect.x + disc.rect.width / 2, disc.rect.y + disc.rect.height / 2,
              disc.rect.width / 2);
  }
  // Refilled to opaque first, so the holes depend on the disc list alone.
  erasable_->fill(0xFFFFFFFF);
  erasable_->eraseWith(*drawn_, 0, 0);
  bites_ += 1;
  engine::log::event("bite", {{"count", bites_}, {"x", x}, {"y", y}});
  if (bites_ < params_.count) return true;
  // Disconnected before the callback, since members may be gone afterwards; the local copy keeps
  // the callable alive while it runs.
  press_.disconnect();
  // The callback may end the screen: nothing of this part is used after it.
  if (auto eaten = eaten_) eaten();
  return true;
}

void BiteToEat::finish() {
  if (erasable_) screen_.removeChild(*erasable_);
  if (auto holder = screen_.find(params_.holder)) holder->setMask(nullptr);
  erasable_.reset();
  drawn_.reset();
  discs_->clear();
  press_.disconnect();
}

}  // namespace game::kit
