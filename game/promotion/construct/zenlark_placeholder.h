// The placeholder clip "Zenlark" that the end screens carry (as zenlarkMc): it asks for a banner
// of its own size once it is on the stage, and takes it away when it first leaves.
#pragma once

#include <memory>

#include "engine/display/clip.h"

namespace game::promotion {

class Zenlark : public engine::display::Clip {
 public:
  /// Base geometry of each orientation: banner size, tile area and thumb.
  struct Base {
    double b_w, b_h, c_x, c_y, c_w, c_h, t_s;
  };
  static constexpr Base kVertical{270, 800, 12, 64, 248, 724, 235};
  static constexpr Base kHorizontal{800, 270, 64, 12, 724, 248, 235};

  /// What the placeholder asks the SDK for.
  struct Request {
    std::string type;
    double width = 0, height = 0;
    double cont_x = 0, cont_y = 0, cont_width = 0, cont_height = 0, thumb = 0;
  };
  /// The banner request of a placeholder shown at `width` x `height`.
  static Request requestFor(double width, double height);

  Zenlark();
  /// Sets the visibility and prints it.
  void setVisible(bool v);

 protected:
  void stageChanged(bool onStage) override;

 private:
  void setUp();
  bool setUp_ = false;
  bool removed_ = false;
};

}  // namespace game::promotion
