#include "game/promotion/utils/storage_installed_games.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/platform/key_value_object.h"
#include "engine/platform/length_prefixed.h"
#include "engine/platform/storage.h"

namespace game::promotion {
namespace {

using engine::platform::StoragePlace;

constexpr const char* kListKey = "list";

std::string registryFile() {
  return std::string(StorageInstalledGames::DIRECTORY) + "/" + StorageInstalledGames::FILE_NAME;
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(std::string_view gameKey) {
  probeExternalWrite();
  load();
  std::string key(gameKey);
  if (std::find(_istalledGames.begin(), _istalledGames.end(), key) != _istalledGames.end()) {
    repairLostStores();
    return;
  }
  // This game's own key is added whatever its length.
  _istalledGames.push_back(key);
  save();
}

std::string StorageInstalledGames::istalledGames() const {
  std::string out;
  for (const auto& k : _istalledGames) {
    if (!out.empty()) out += ",";
    out += k;
  }
  return out;
}

void StorageInstalledGames::probeExternalWrite() {
  // Leaves an empty "support.tss" behind, as the other games of the publisher do.
  _externalWrite = engine::platform::writeStorageFile(
      StoragePlace::Documents, std::string(DIRECTORY) + "/support.tss", std::string_view());
}

void StorageInstalledGames::load() {
  _istalledGames.clear();
  lostFiles_.clear();
  lostObject_ = false;
  std::vector<StoragePlace> places = {StoragePlace::ApplicationStorage};
  if (_externalWrite) {
    places.push_back(StoragePlace::Documents);
    places.push_back(StoragePlace::User);
  }
  for (StoragePlace place : places) {
    // A missing or damaged file adds nothing; what is read is only split into keys.
    auto text = engine::platform::readLengthPrefixedFile(place, registryFile());
    if (text) addFromText(*text);
    if (!text || text->empty()) lostFiles_.push_back(place);
  }
  if (auto object = engine::platform::KeyValueObject::open(DIRECTORY)) {
    auto text = object->getString(kListKey);
    if (text) addFromText(*text);
    lostObject_ = !text || text->empty();
  }
}

void StorageInstalledGames::addFromText(std::string_view text) {
  std::vector<std::string_view> items;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    items.push_back(
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Each source's items are appended last to first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->size() < 3) continue;
    std::string item(*it);
    if (std::find(_istalledGames.begin(), _istalledGames.end(), item) == _istalledGames.end()) {
      _istalledGames.push_back(std::move(item));
    }
  }
}

// Every store got the whole list when this game's key was added, so a store that is now missing
// or damaged lost its copy: it gets the list back from the others. Stores that only differ keep
// what they hold.
void StorageInstalledGames::repairLostStores() const {
  if (lostFiles_.empty() && !lostObject_) return;
  const std::string text = istalledGames();
  for (StoragePlace place : lostFiles_) {
    engine::log::debug("[zenlark] installed games: a lost copy is written again");
    engine::platform::writeLengthPrefixedFile(place, registryFile(), text);
  }
  if (!lostObject_) return;
  if (auto object = engine::platform::KeyValueObject::open(DIRECTORY)) {
    engine::log::debug("[zenlark] installed games: the lost object copy is written again");
    object->set(kListKey, text);
    object->flush();
  }
}

void StorageInstalledGames::save() const {
  std::string text = istalledGames();
  // A list too long for the file form keeps its old files; the key-value object still gets it.
  if (!engine::platform::writeLengthPrefixedFile(StoragePlace::ApplicationStorage, registryFile(),
                                                 text)) {
    engine::log::debug("[zenlark] installed games: application storage file not written");
  }
  if (_externalWrite) {
    engine::platform::writeLengthPrefixedFile(StoragePlace::Documents, registryFile(), text);
    engine::platform::writeLengthPrefixedFile(StoragePlace::User, registryFile(), text);
  }
  if (auto object = engine::platform::KeyValueObject::open(DIRECTORY)) {
    object->set(kListKey, text);
    object->flush();
  }
}

}  // namespace game::promotion
