// The language chooser: a clip the screens place where the picker should show; on its first
// frame it takes the string table's picker as its only child.
#pragma once

#include <functional>
#include <memory>

#include "engine/display/clip.h"

namespace game::localization {

class Localization;
class McComboBox;

class LanguageChooser : public engine::display::Clip {
 public:
  /// `loc` gives the string table (the root's LOC) when the chooser first shows; nullptr or a
  /// table that is gone leaves the chooser empty.
  explicit LanguageChooser(std::function<Localization*()> loc);

  /// The picker taken, if any (it moves to the chooser shown last).
  std::shared_ptr<McComboBox> locBox() const { return _locBox.lock(); }

 private:
  std::function<Localization*()> _loc;
  std::weak_ptr<McComboBox> _locBox;
  bool _taken = false;
};

}  // namespace game::localization
