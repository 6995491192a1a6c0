#include "game/localization/localization.h"

#include "game/localization/mc_combo_box.h"

namespace game::localization {

Localization::Localization(int columns, std::string_view alignment)
    : LocalizationEngine("[Localization v1.70]") {
  _mcComboBox = std::make_shared<McComboBox>(
      *this, [this](const std::shared_ptr<const LocLanguage>& lang) { changeLang(lang); }, columns,
      alignment);
}

Localization::~Localization() {
  // A host may still hold the picker on its display; it must not call back into a dead engine.
  _mcComboBox->detachEngine();
}

std::shared_ptr<McComboBox> Localization::mcComboBox() {
  redrawTextFieldsText();
  return _mcComboBox;
}

std::string Localization::caseText(std::string_view text, std::string_view mode) const {
  return applyCase(text, mode);
}

void Localization::languageAdded(const std::shared_ptr<const LocLanguage>& lang) {
  _mcComboBox->addLang(lang);
}

void Localization::languageChanged(const std::shared_ptr<const LocLanguage>& lang) {
  _mcComboBox->redrawChosenLang(lang);
}

}  // namespace game::localization
