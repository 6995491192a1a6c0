/*
 * Alternates between a jar with a spoon (item 1) and three drop-in ingredients, using the bowl's
 * frame to tell how far the step has come. tweenfun tidies up the item just used and sends it on
 * its last flight, then repeatfun1 reads str and the frame to choose what follows. After the spoon
 * it brings the ingredient for the mix stop reached; after an ingredient it offers the jar again,
 * or schedules the hand-over from frame 107 on.
 */
#include "game/cookie/level3.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::cookie {

using engine::display::Clip;
using engine::display::Frame;
using kit::ItemKind;
using Item = kit::ItemSpec;

namespace {
constexpr int kEndFrame = 107;
constexpr double kHoldMs = 800;
constexpr engine::display::Point kIngredientAt{630, 480};
}  // namespace

kit::StationParams level3Params() {
  kit::StationParams p;
  p.mixOverlayFrame = 5;
  p.mixPace = 5;
  p.releaseStopsLoop = false;
  // repeatfun1 compares the bowl's frame with these same three stops, so a change here must be
  // made there too.
  p.mixEndFrames = {27, 63, 99};
  p.endFrame = kEndFrame;
  Item jar = Item::of(ItemKind::Portion, {});
  jar.enters = false;
  jar.portionClip = "it";
  jar.sourceOutFrame = 5;
  jar.portionFrame = 1;
  jar.portionReturnFrame = 2;
  p.items = {jar, Item::of(ItemKind::DropIn, kIngredientAt),
             Item::of(ItemKind::DropIn, kIngredientAt), Item::of(ItemKind::DropIn, kIngredientAt)};
  return p;
}

level3::level3() : Station("cookie.level3", level3Params()) {
  if (auto s = spoon()) s->setVisible(false);
  setCallback("stepOnLater", [this] { stepOnLater(); });
}

std::shared_ptr<Clip> level3::spoon() const {
  return childAs<Clip>("it");
}

// Called at frame 36, this shows frame 37 after 800 ms. A second call cancels the pending timer,
// so the bowl is not moved twice.
void level3::stepOnLater() {
  auto b = bowl();
  if (!b) return;
  const int from = b->currentFrame().number();
  engine::Runtime::current().timers().cancel(stepOn_);
  // Lands on the frame after the hold, and only if the bowl still waits there: a spoon dropped
  // before the timer fires has already played the bowl on.
  stepOn_ = setTimeout(kHoldMs, [this, from] {
    stepOn_ = 0;
    auto b = bowl();
    if (b && !b->isPlaying() && b->currentFrame().number() == from) b->gotoAndStop(Frame(from + 1));
  });
}

void level3::tweenfun() {
  overlayHide();
  auto s = spoon();
  if (s) s->gotoAndStop(Frame(params_.items[0].portionReturnFrame));
  dummy_mc.reset();
  accVar = false;
  auto it = item(str);
  if (!it) return;
  it->setRotation(0);
  it->setVisible(true);
  it->setHandCursor(false);
  engine::log::event("station", {{"op", "used"}, {"item", str}});
  // The spoon flies back to the point in posX and posY; an ingredient starts at the bowl's used
  // spot and flies to (630, 480). Either way repeatfun1 waits for the landing.
  if (str == 1) {
    if (!s) return;
    s->setVisible(true);
    flyTo(s, {posX, posY}, params_.returnSeconds, [this] { repeatfun1(); });
    return;
  }
  raiseToTop(*it);
  it->gotoAndStop(Frame(2));
  const engine::display::Point at = bowlAt(params_.usedSpot);
  it->setPosition(at.x, at.y);
  flyTo(it, {kIngredientAt.x, kIngredientAt.y}, params_.returnSeconds, [this] { repeatfun1(); });
}

void level3::repeatfun1() {
  auto b = bowl();
  const int at = b ? b->currentFrame().number() : 0;
  if (str == 1) {
    if (auto s = spoon()) s->setVisible(false);
    if (auto jar = item(1)) jar->gotoAndStop(Frame(1));
    // Tested from the highest stop down, since frame 63 also passes the test for 27: 27 brings
    // item 2, 63 item 3 and 99 item 4. Below 27 nothing starts.
    const int next = at >= 99 ? 4 : at >= 63 ? 3 : at >= 27 ? 2 : 0;
    if (next > 0) {
      nxtVar = next;
      startfun1();
    }
  } else {
    if (auto it = item(str)) it->setVisible(false);
    if (at < kEndFrame) {
      nxtVar = 1;
      startfun();
    }
  }
  // tweenfun raises a used ingredient to the top, so the hand is put back above it.
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  if (at >= kEndFrame) scheduleHandOver();
}

}  // namespace game::cookie
