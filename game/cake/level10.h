// Cake step 10: decorate the cake on its plate through six categories of five options, then Done
// and the end screen with Again, more games and the promotion placeholder. Done is final: the
// end screen and its advertising run once.
#pragma once

#include <array>

#include "game/kit/step_screen.h"

namespace game::cake {

class level10 : public kit::StepScreen {
 public:
  static constexpr int kCategories = 6;
  static constexpr int kOptions = 5;

  level10();

  int str = 0;   ///< the category last tapped
  int str4 = 0;  ///< the option last tapped
  bool doneTapped() const { return done_; }
  bool endScreen() const { return ended_; }

 protected:
  void stageChanged(bool onStage) override;

 private:
  void strfun();
  void startf();
  void clickFunc(int k);
  void dragFunc(int j);
  void donefun();
  void eatFun12();
  void againFun1();
  void slideX(std::string_view name, double x, std::function<void()> done = {});
  void addCaptions();

  bool done_ = false;
  bool ended_ = false;
  bool captioned_ = false;
  engine::events::Connection doneTap_, moreTap_, againTap_;
  std::array<engine::events::Connection, kCategories + 1> categoryTaps_;
  std::array<engine::events::Connection, kOptions + 1> optionTaps_;
};

}  // namespace game::cake
