// LocZENLARK: the SDK's own string table (more games, new, install) in 27 language entries. It
// follows the language code that the game's table stores under "localization"/"loc".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/localization_dictionary.h"
#include "game/promotion/localization/loc_zenlark_entries.h"

namespace game::promotion {

class LocZENLARK {
 public:
  static constexpr std::string_view IDS_TR_MORE_GAMES = LocZenlarkIds::IDS_TR_MORE_GAMES;
  static constexpr std::string_view IDS_TR_NEW = LocZenlarkIds::IDS_TR_NEW;
  static constexpr std::string_view IDS_TR_INSTALL = LocZenlarkIds::IDS_TR_INSTALL;

  /// The table, made on first use: registers the 27 entries, chooses the language, sets the
  /// English file as the fallback.
  static LocZENLARK& INS();
  static LocZENLARK& instance() { return INS(); }

  /// Chooses again: the stored code (else the device language), searched from the last entry;
  /// none found gives entry 0. Stores the chosen code under "loc".
  void loadCookiesOrUseOSlangOrSetDefault();

  /// The text of `id` in the chosen language, else the fallback file's; "!!!id!!!" when neither
  /// has it.
  std::string text(std::string_view id) const;

  /// The chosen entry's index in kLocZenlarkEntries.
  size_t current() const { return current_; }
  const std::string& currentCode() const { return languages_[current_].shortCode; }

 private:
  LocZENLARK();
  std::vector<localization::LocLanguage> languages_;
  localization::LocalizationDictionary dictionary_;
  size_t current_ = 0;
};

}  // namespace game::promotion
