#include "game/brisko1/level7.h"

#include "engine/log/log.h"

namespace game::brisko1 {

using engine::display::DisplayObject;
using engine::time::Prop;

namespace {

// Where the items stand when they are offered.
constexpr kit::Point kItemAt[] = {{720, 523}, {950, 544}, {1115, 545},
                                  {732, 586}, {990, 556}, {937, 578}};
constexpr double kIntroMs = 500;
constexpr double kSlideSeconds = 0.5;

}  // namespace

kit::StationParams level7Params() {
  using kit::DropAdvance;
  using kit::ItemKind;
  kit::StationParams p;
  // The three first items slide in one after the other before item 1 is offered (the screen's
  // own intro); the station then offers it where it stands.
  p.introDelayMs = kIntroMs + 3 * kSlideSeconds * 1000;
  p.targetHintOffset = {0, -120};
  p.pourSpot = {100, -150};
  p.shakeAngle = -120;
  p.overlay = "dis_screen3";
  p.tiltFrame = 1;
  p.shakeFrame = 2;
  p.mixOverlayFrame = 6;
  p.mixEndFrames = {160, 241};
  p.mixEndExact = true;
  p.handOverDelayMs = 1000;
  const ItemKind kinds[] = {ItemKind::TiltPour, ItemKind::TiltPour, ItemKind::ShakeIn,
                            ItemKind::DropIn,   ItemKind::TiltPour, ItemKind::DropIn};
  for (int n = 0; n < 6; ++n) {
    kit::ItemSpec s = kit::ItemSpec::of(kinds[n], kItemAt[n], DropAdvance::PlayOn);
    s.enters = false;  // the screen slides every item in itself
    p.items.push_back(s);
  }
  // the shaker is held lower over the bowl than a pour
  p.items[2].targets = {kit::Target{.parks = true, .park = kit::Place::bowl({50, -80})}};
  // items 1, 2 and 4 are followed at once by the next, already in its place; after item 6 the
  // step hands over (items 3 and 5 end a group: repeatfun1)
  p.sequence = {kit::SequencerRow{.after = 1, .block = false, .offer = 2},
                kit::SequencerRow{.after = 2, .block = false, .offer = 3},
                kit::SequencerRow{.after = 4, .block = false, .offer = 5},
                kit::SequencerRow{.after = 6, .block = false, .handOver = true}};
  return p;
}

level7::level7() : Station("brisko1.level7", level7Params()) {
  setTimeout(kIntroMs, [this] {
    slideIn({{1, kItemAt[0]}, {2, kItemAt[1]}, {3, kItemAt[2]}}, 0, 0);
  });
}

void level7::repeatfun1() {
  if (str == 3) {
    swapGroup({"item1", "item3", "item2"}, {{4, kItemAt[3]}, {5, kItemAt[4]}}, 4);
  } else if (str == 5) {
    swapGroup({"item4", "item5"}, {{6, kItemAt[5]}}, 6);
  } else {
    Station::repeatfun1();
  }
}

void level7::swapGroup(std::vector<std::string> fade,
                       std::vector<std::pair<int, kit::Point>> slides, int next) {
  block(true);
  std::vector<std::weak_ptr<DisplayObject>> group;
  for (const auto& name : fade) {
    if (auto o = getChildByName(name)) group.push_back(o);
  }
  for (size_t k = 0; k < group.size(); ++k) {
    auto o = group[k].lock();
    const bool last = k + 1 == group.size();
    tween(o, 0.5, {{Prop::Alpha, 0}}, [this, group, slides, next, last] {
      if (!last) return;
      for (const auto& weak : group) {
        if (auto g = weak.lock()) g->setVisible(false);
      }
      slideIn(slides, 0, next);
    });
  }
  if (auto sh = shadowOf(str)) sh->setVisible(true);
  if (auto h = hand()) raiseToTop(*h);
  overlayHide();
  engine::log::event("station", {{"op", "group out"}, {"after", str}});
}

void level7::slideIn(std::vector<std::pair<int, kit::Point>> slides, size_t k, int next) {
  if (k >= slides.size()) {
    if (next > 0) {
      block(false);
      nxtVar = next;
      startfun();
    }
    return;
  }
  auto it = item(slides[k].first);
  if (!it) return;
  raiseToTop(*it);
  tween(it, kSlideSeconds, {{Prop::X, slides[k].second.x}, {Prop::Y, slides[k].second.y}},
        [this, slides, k, next] { slideIn(slides, k + 1, next); });
}

}  // namespace game::brisko1
