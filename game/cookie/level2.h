// Cookie step 2: a bowl station of nine items with the egg crack sequence after item 2.
#pragma once

#include "engine/events/event_dispatcher.h"
#include "game/kit/Station.h"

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
  void updateHandler2(engine::events::Event& e);
  void eggClick(engine::events::Event& e);
  std::shared_ptr<engine::display::Clip> trayEgg(int k) const;

  engine::events::Connection eggShake_;
};

/// The step parameters and item table of step 2 (for tests and tools).
kit::StationParams level2Params();

}  // namespace game::cookie
