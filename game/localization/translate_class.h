// The game's string table: the 81 text ids and the 26 language entries, registered in order,
// with the language chosen at construction. The shell makes one at start-up.
#pragma once

#include "game/localization/localization.h"
#include "game/localization/translate_table.h"

namespace game::localization {

class TranslateClass : public Localization, public TextIds {
 public:
  /// Registers the 26 entries and chooses the language: when this returns, a language is in
  /// effect, its code is stored and the picker holds 26 buttons.
  TranslateClass();
  ~TranslateClass() override;
  TranslateClass(const TranslateClass&) = delete;
  TranslateClass& operator=(const TranslateClass&) = delete;

  /// The first string table made and still alive (nullptr when there is none), for code that
  /// does not reach the root: the dialogs, the loading screens, the rating prompt.
  static TranslateClass* instance();
};

}  // namespace game::localization
