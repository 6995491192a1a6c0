#include "game/promotion/localization/loc_zenlark.h"

#include "engine/log/log.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "game/localization/language_choice.h"
#include "game/promotion/localization/loc_zenlark_files.h"

namespace game::promotion {

LocZENLARK& LocZENLARK::INS() {
  static LocZENLARK table;
  return table;
}

LocZENLARK::LocZENLARK() {
  for (const LocZenlarkEntry& e : kLocZenlarkEntries) {
    std::string_view bytes = locZenlarkFile(e.fileSuffix);
    if (bytes.empty()) {
      engine::log::debug("[LocZENLARK] missing string file LocZENLARK_" +
                         std::string(e.fileSuffix));
    }
    languages_.emplace_back(localization::decodeStringFile(bytes), std::string(e.iconLabel),
                            std::string(e.code), std::string(e.name), std::string(e.fileSuffix));
  }
  loadCookiesOrUseOSlangOrSetDefault();
  dictionary_.setReserveDictionary(locZenlarkFile(kLocZenlarkEntries[0].fileSuffix));
}

void LocZENLARK::loadCookiesOrUseOSlangOrSetDefault() {
  localization::StoredLanguage stored;
  auto object = engine::platform::KeyValueObject::open(localization::kStorageObject);
  if (object) {
    stored.code = object->getString(localization::kCodeKey).value_or("");
    stored.entry = object->getString(localization::kEntryKey).value_or("");
  }
  current_ =
      localization::chooseLanguage(languages_, stored, engine::platform::deviceInfo().languageTag)
          .value_or(0);
  dictionary_.parseAndFillDic(languages_[current_].strFile);
  if (object && object->getString(localization::kCodeKey) != languages_[current_].shortCode) {
    object->set(localization::kCodeKey, languages_[current_].shortCode);
    object->flush();
  }
}

std::string LocZENLARK::text(std::string_view id) const {
  auto t = dictionary_.getTxt(id);
  if (!t || t->empty()) return "!!!" + std::string(id) + "!!!";
  return *t;
}

}  // namespace game::promotion
