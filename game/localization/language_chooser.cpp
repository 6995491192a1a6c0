/*
 * Shows the string table's picker as this clip's child, fetched when frame 1 first runs and held
 * only weakly here.
 */
#include "game/localization/language_chooser.h"

#include "game/localization/localization.h"
#include "game/localization/mc_combo_box.h"

namespace game::localization {

LanguageChooser::LanguageChooser(std::function<Localization*()> loc) : _loc(std::move(loc)) {
  addFrameScript(engine::display::Frame(1), [this](Clip&) {
    stop();
    if (_taken) return;
    // Set before the lookup, so a null table is not asked again on a later run.
    _taken = true;
    removeChildren();
    Localization* table = _loc ? _loc() : nullptr;
    if (!table) return;
    auto picker = table->mcComboBox();
    _locBox = picker;
    if (picker) addChild(picker);
  });
}

}  // namespace game::localization
