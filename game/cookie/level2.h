// Cookie step 2: a bowl station of nine items with the egg crack sequence after item 2.
#pragma once

#include "engine/events/event_dispatcher.h"
#include "game/kit/Station.h"
#include "game/kit/gestures/shake_in.h"

namespace game::cookie {

class level2 : public kit::Station {
 public:
  level2();
  /// The tray has entered: its eggs are offered (instead of an offer of item 3).
  void eggfun();
  /// Bowl frame 89: the egg is cracked and waits for a tap.
  void tweenfunr1();
  /// Bowl frame 118: the egg is in; the sequencer brings item 4.
  void tweenfunr2();

 protected:
  bool startSuccessor(int used, int next) override;

 private:
  void eggitemfun1(engine::events::Event& e);
  void itemfuns2(engine::events::Event& e);
  /// A whole shake of the cracked egg (the bowl plays on by the part).
  void eggShaken();
  void eggClick(engine::events::Event& e);
  std::shared_ptr<engine::display::Clip> trayEgg(int k) const;

  kit::ShakeIn eggShakes_;  ///< the cracked egg's shakes, the bowl left where it stands
};

/// The step parameters and item table of step 2 (for tests and tools).
kit::StationParams level2Params();

}  // namespace game::cookie
