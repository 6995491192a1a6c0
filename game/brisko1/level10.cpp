#include "game/brisko1/level10.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;

namespace {

constexpr kit::Point kButterAt{886, 588};
constexpr kit::Point kBottleAt{920, 564};
constexpr kit::Point kRaisinsAt{870, 575};
constexpr double kOffRightX = 1900;
constexpr int kFirstPortionFrame = 20;  // the bowl after the first cup of milk

}  // namespace

kit::StationParams level10Params() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.targetHintOffset = {0, -50};
  p.overlay = "dis_screen3";
  p.mixOverlayFrame = 8;
  p.mixEndFrame = 19;  // 17 ticks of holding from frame 2
  p.mixEndExact = true;
  p.usedSpot = {450, 0};
  p.handOverDelayMs = 1000;

  ItemSpec butter = ItemSpec::of(ItemKind::DropIn, kButterAt);
  butter.missStaysOnFinger = true;
  butter.usedFrame = 1;
  ItemSpec bottle = ItemSpec::of(ItemKind::Portion, kBottleAt);
  bottle.portionClip = "obj";
  bottle.sourceOutFrame = 2;
  ItemSpec raisins = ItemSpec::of(ItemKind::DropIn, kRaisinsAt);
  raisins.missStaysOnFinger = true;
  raisins.usedFrame = 1;
  p.items = {butter, bottle, raisins};

  p.sequence = {
      kit::SequencerRow{
          .after = 1, .slides = {{"item1", {kOffRightX, kButterAt.y}}}, .pauseMs = 500, .offer = 2},
      kit::SequencerRow{
          .after = 2, .slides = {{"item2", {kOffRightX, kBottleAt.y}}}, .pauseMs = 500, .offer = 3},
      kit::SequencerRow{.after = 3, .block = false, .handOver = true}};
  return p;
}

void level10::tweenfun() {
  if (str != 2) {
    Station::tweenfun();
    return;
  }
  // A cup of milk is in the bowl: nothing comes back.
  overlayHide();
  dummy_mc.reset();
  if (auto b = bowl()) b->stop();
  if (auto source = item(2)) source->setHandCursor(false);
  repeatfun1();
}

void level10::repeatfun1() {
  auto b = bowl();
  if (str == 2 && b && b->currentFrame().number() == kFirstPortionFrame) {
    // The second cup comes from the same bottle at once, which shows one more frame for it.
    if (auto source = item(2))
      params_.items[1].sourceOutFrame = source->currentFrame().number() + 1;
    nxtVar = 2;
    startfun();
    return;
  }
  Station::repeatfun1();
}

}  // namespace game::brisko1
