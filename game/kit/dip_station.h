// A bowl station with one dip-then-drop item: that item is offered like the others but carried
// by the dip (side bowl first, handed back by the side bowl's `truefun1`, then the main bowl);
// its segment end, its flight home and the sequencer are the station's own.
#pragma once

#include <string_view>

#include "engine/events/event_dispatcher.h"
#include "game/kit/Station.h"
#include "game/kit/gestures/dip_drop.h"

namespace game::kit {

class DipStation : public Station {
 public:
  /// Item `dipItem` of `params` is carried by `dip` (its drops and hand-backs), at the frame it
  /// shows; its take shows the item's `targetHint` (own hints).
  DipStation(std::string_view clipName, StationParams params, int dipItem, DipDropParams dip);

  void tweenfun() override;
  const DipDrop& dip() const { return dip_; }

 protected:
  void startfun() override;

 private:
  void dipPress();

  int dipItem_;
  DipDrop dip_;
  engine::events::Connection press_;
};

}  // namespace game::kit
