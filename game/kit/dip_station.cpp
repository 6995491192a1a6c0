/*
 * Routes one item of a bowl station through a dip gesture. When that item's turn comes, startfun()
 * offers it and dipPress() passes its clip to the dip. tweenfun() frees the dip before the base
 * class goes on; the other items take the base path.
 */
#include "game/kit/dip_station.h"

#include "engine/log/log.h"

namespace game::kit {

namespace ev = engine::events;

DipStation::DipStation(std::string_view clipName, StationParams params, int dipItem,
                       DipDropParams dip)
    : Station(clipName, std::move(params)), dipItem_(dipItem), dip_(*this, std::move(dip)) {}

void DipStation::startfun() {
  if (nxtVar != dipItem_) {
    Station::startfun();
    return;
  }
  auto it = item(nxtVar);
  if (!it) return;
  const ItemSpec& s = itemSpec(nxtVar);
  handAt(s.ownHints
             ? spotAt(s.hint, nxtVar)
             : Point{it->x() + params_.itemHintOffset.x, it->y() + params_.itemHintOffset.y});
  addGlow(*it);
  breathe(it);
  press_ = listen(*it, ev::MOUSE_DOWN, [this](ev::Event&) { dipPress(); });
  engine::log::event("station", {{"op", "offer"}, {"item", nxtVar}});
}

void DipStation::dipPress() {
  auto it = item(dipItem_);
  if (!it) return;
  stopBreathing();
  posX = it->x();
  posY = it->y();
  str = dipItem_;
  dropGlow(*it);
  const ItemSpec& s = itemSpec(str);
  handAt(s.ownHints ? spotAt(s.targetHint, str) : bowlAt(params_.targetHintOffset));
  // A set dummy_mc means an item is already taken. In that case, or when the dip refuses the clip,
  // press_ stays connected for another press.
  if (dummy_mc || !dip_.take(it)) return;
  dummy_mc = it;
  press_.disconnect();
  engine::log::event("station", {{"op", "press"}, {"item", str}});
}

void DipStation::tweenfun() {
  if (str == dipItem_) dip_.free();
  Station::tweenfun();
}

}  // namespace game::kit
