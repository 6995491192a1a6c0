// The installed-games registry: the publisher's game keys seen on this device, kept in a file in
// up to three storage places and in a key-value object, so the publisher's games on one device
// can see each other's keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"

namespace game::promotion {

class StorageInstalledGames {
 public:
  static constexpr const char* DIRECTORY = "zenlarkinstalledList";
  static constexpr const char* FILE_NAME = "installedGames.str";
  static constexpr int DIR_APP = 0;
  static constexpr int DIR_DOC = 1;
  static constexpr int DIR_USER = 2;

  /// Loads every store, adds `gameKey` and saves everything if the key was new. Otherwise only a
  /// store that was missing or damaged is rewritten, with the list read from the others.
  explicit StorageInstalledGames(std::string_view gameKey);

  /// The keys joined with ",", in list order (sent as "installed_games").
  std::string istalledGames() const;
  const std::vector<std::string>& keys() const { return _istalledGames; }
  /// Whether the documents and user places are read and written.
  bool externalWrite() const { return _externalWrite; }

 private:
  void probeExternalWrite();
  void load();
  void addFromText(std::string_view text);
  void save() const;
  void repairLostStores() const;

  bool _externalWrite = false;
  std::vector<std::string> _istalledGames;
  /// The file places whose file was missing or damaged at load, and whether "list" was.
  std::vector<engine::platform::StoragePlace> lostFiles_;
  bool lostObject_ = false;
};

}  // namespace game::promotion
