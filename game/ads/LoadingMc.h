// The loading screens the interstitial wrapper puts over the stage while it waits to show an
// interstitial: a background, the bar `loadbar` (child `bar`, scaled from 0 to 1) and two lines,
// `loading_txt` ("loading", upper case) and `wait_txt` ("please wait", lower case), filled
// through the game's string table on the first frame. One class per moment, each with its art.
#pragma once

#include <memory>
#include <string_view>

#include "engine/display/clip.h"

namespace engine::assets {
class ClassRegistry;
}
namespace engine::display {
class TextField;
}

namespace game::ads {

class LoadingScreen : public engine::display::Clip {
 public:
  /// The stage-wide clip `clipName` of the clip library with the two text fields on top.
  explicit LoadingScreen(std::string_view clipName);
  ~LoadingScreen() override;

  /// Horizontal scale of the bar (0 empty, 1 full); nothing when the clip has no bar.
  void setProgress(double fraction);
  std::shared_ptr<engine::display::DisplayObject> bar() const;

 private:
  void fillTexts();
};

/// Before the mode-select screen (Play on the title).
class LoadingMc : public LoadingScreen {
 public:
  LoadingMc() : LoadingScreen("ads.LoadingMc") {}
};
/// Of the timer-driven variant, which nothing shows.
class LoadingMc2 : public LoadingScreen {
 public:
  LoadingMc2() : LoadingScreen("ads.LoadingMc2") {}
};
/// At every interstitial break between two steps.
class LoadingMc3 : public LoadingScreen {
 public:
  LoadingMc3() : LoadingScreen("ads.LoadingMc3") {}
};

/// Registers "ads.LoadingMc", "ads.LoadingMc2" and "ads.LoadingMc3".
void registerClasses(engine::assets::ClassRegistry& registry);

}  // namespace game::ads
