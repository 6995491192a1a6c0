// The language picker: a small clip showing the flag and name of the language in effect; while
// the pointer rests on it, a grid of one button per registered language fades in above it, and a
// tap on a button switches the language.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/container.h"
#include "engine/display/text_field.h"
#include "engine/events/event_dispatcher.h"
#include "game/localization/localization_dictionary.h"

namespace game::localization {

class LocalizationEngine;

/// A clip of flag pictures with one frame per flag label and a frame "gg" for a missing one.
/// Flags are the vector symbols "flags/<entry>" (lower case); the labels are the game's.
std::shared_ptr<engine::display::Clip> makeFlagClip();

/// One language button of the picker: children "txt" (the name), "msk" (the tap area) and
/// "flag"; frame 1 is the plain look, frame 2 the highlighted one.
class LocBtnMc : public engine::display::Clip {
 public:
  static constexpr double kWidth = 120;
  static constexpr double kHeight = 26;

  explicit LocBtnMc(std::shared_ptr<const LocLanguage> lang);
  const std::shared_ptr<const LocLanguage>& language() const { return _lang; }
  std::shared_ptr<engine::display::TextField> txt() const { return _txt; }
  std::shared_ptr<engine::display::Container> msk() const { return _msk; }
  std::shared_ptr<engine::display::Clip> flag() const { return _flag; }

 private:
  std::shared_ptr<const LocLanguage> _lang;
  std::shared_ptr<engine::display::TextField> _txt;
  std::shared_ptr<engine::display::Container> _msk;
  std::shared_ptr<engine::display::Clip> _flag;
};

/// The picker. The engine makes one and fills it through addLang; hosts add it to the display.
class McComboBox : public engine::display::Clip {
 public:
  using ChooseCallback = std::function<void(const std::shared_ptr<const LocLanguage>&)>;
  /// Width of the closed picker; the grid is centred on its middle.
  static constexpr double kWidth = 150;
  static constexpr double kHeight = 40;

  McComboBox(LocalizationEngine& loc, ChooseCallback eventChangeLang, int flagColumnNum,
             std::string_view alignment);
  ~McComboBox() override;

  /// Adds one language button (fitting its name, placing it in the grid).
  void addLang(const std::shared_ptr<const LocLanguage>& lang);
  /// Shows the flag and the upper-cased name of the language in effect.
  void redrawChosenLang(const std::shared_ptr<const LocLanguage>& lang);
  /// The engine is going away: the picker stops calling it.
  void detachEngine();

  std::shared_ptr<engine::display::TextField> txt() const { return _txt; }
  std::shared_ptr<engine::display::Clip> flag() const { return _flag; }
  std::shared_ptr<engine::display::Container> selectPopUp() const { return _selectPopUp; }
  bool selectPopUpShow() const { return _selectPopUpShow; }
  const std::vector<std::shared_ptr<LocBtnMc>>& buttons() const { return _arrBtn; }

 private:
  void onOver(engine::events::Event&);
  void onOut(engine::events::Event&);
  void onAddedToStage(engine::events::Event&);
  void onRemovedFromStage(engine::events::Event&);
  void tick();
  void choose(const std::shared_ptr<const LocLanguage>& lang);

  LocalizationEngine* _loc;  // the engine owns the picker and detaches itself before it goes
  ChooseCallback _eventChangeLang;
  int _flagColumnNum;
  std::string _alignment;
  std::shared_ptr<engine::display::Container> _selectPopUp;
  bool _selectPopUpShow = false;
  std::vector<std::shared_ptr<LocBtnMc>> _arrBtn;
  std::shared_ptr<engine::display::TextField> _txt;
  std::shared_ptr<engine::display::Clip> _flag;
  engine::events::Connection _tick;
};

}  // namespace game::localization
