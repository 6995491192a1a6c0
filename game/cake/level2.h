// Cake step 2: a bowl station with four items. The oil is poured by tilting the device the other
// way, the sugar is dropped in, the chocolate bar is dropped in and then its six pieces are tapped
// off one after another, and the flour is dropped in and mixed by holding a finger down.
#pragma once

#include "game/kit/Station.h"
#include "game/kit/piece_tap.h"

namespace game::cake {

kit::StationParams level2Params();

class level2 : public kit::Station {
 public:
  /// The bowl frames at which a piece waits for its tap, and the piece in the bowl clip.
  static constexpr int kPieceStops[] = {42, 50, 56, 64, 69, 75};
  static constexpr engine::display::Point kPiecePoint{673.05, 83.75};

  level2();
  void tweenfun() override;
  void repeatfun1() override;
  /// A piece stop of the bowl: the hint hand points at the piece and the piece waits for a tap.
  void choco();

  /// The piece armed now ("mm1" ... "mm6"), or empty.
  std::string armedPiece() const;

 protected:
  void startfun() override;
  void customHit(int n) override;

 private:
  void fadeOut(int n, std::function<void()> then);
  /// Offers item `n` at once and moves it to `to` in `seconds`, offering it again on arrival.
  void moveIn(int n, engine::display::Point to, double seconds);

  kit::PieceTap piece_;
  bool introDone_ = false;
  engine::time::TweenId entry_ = 0;
  engine::events::Connection entryPress_;
};

}  // namespace game::cake
