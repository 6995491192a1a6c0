// LocZENLARK: the SDK's own string table (more games, new, install) in 27 language entries, on
// the promotion localization engine. It follows the language the game's table stores.
#pragma once

#include <string>
#include <string_view>

#include "game/localization/localization_zenlark.h"
#include "game/promotion/localization/loc_zenlark_entries.h"

namespace game::promotion {

class LocZENLARK : public localization::LocalizationZenlark {
 public:
  static constexpr std::string_view IDS_TR_MORE_GAMES = LocZenlarkIds::IDS_TR_MORE_GAMES;
  static constexpr std::string_view IDS_TR_NEW = LocZenlarkIds::IDS_TR_NEW;
  static constexpr std::string_view IDS_TR_INSTALL = LocZenlarkIds::IDS_TR_INSTALL;

  /// The table, made on first use: registers the 27 entries (Czech last), chooses the language
  /// from the stored code (else the device language) and sets the English file as the fallback.
  static LocZENLARK& INS();
  static LocZENLARK& instance() { return INS(); }

  /// The text of `id` in the language in effect, else the fallback file's; "!!!id!!!" when
  /// neither has it.
  std::string text(std::string_view id) const;

 private:
  LocZENLARK();
};

}  // namespace game::promotion
