// Files of the game in its three storage places, written atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

/// The three base directories a file can live in.
enum class StoragePlace { ApplicationStorage, Documents, User };

/// Where the storage places and the key-value objects live.
struct StorageConfig {
  std::filesystem::path applicationStorage;
  std::filesystem::path documents;
  std::filesystem::path user;
  /// Folder of the persistent key-value objects (one file per object).
  std::filesystem::path keyValueObjects;
};

/// Four folders under `root`: "app", "documents", "user" and "objects" (tests, the harness).
StorageConfig storageConfigUnder(const std::filesystem::path& root);

/// The desktop default: the same four folders under SDL_GetPrefPath("cooking", "cooking")
/// (falls back to "./cooking-data" when SDL has no preference path).
StorageConfig defaultStorageConfig();

/// Replaces the configuration used by every storage call from now on. Key-value objects opened
/// before keep their old file.
void setStorageConfig(StorageConfig config);

/// The configuration in use (the default one until setStorageConfig is called).
const StorageConfig& storageConfig();

/// The base directory of a place in the current configuration.
std::filesystem::path storageDirectory(StoragePlace place);

/// The file `relative` (checked components joined by '/') of a place, or nullopt if refused.
std::optional<std::filesystem::path> storagePath(StoragePlace place, std::string_view relative);

/// Outcome of reading a file.
enum class ReadStatus {
  Ok,          ///< bytes holds the whole file
  Missing,     ///< no such file
  Unreadable,  ///< exists but cannot be read (a directory, no permission, too large, I/O error)
  Refused,     ///< the name was refused by the path check
};

struct FileRead {
  ReadStatus status = ReadStatus::Missing;
  std::vector<uint8_t> bytes;
  bool ok() const { return status == ReadStatus::Ok; }
};

/// Files above this size are not read (Unreadable).
inline constexpr size_t kMaxStorageFileBytes = 64u << 20;

/// Reads a whole file of a place. Never throws; failures other than Missing are logged.
FileRead readStorageFile(StoragePlace place, std::string_view relative);

/// Replaces a file of a place atomically, creating its folders. False (logged) when the name is
/// refused or the write fails; the old file is then unchanged.
bool writeStorageFile(StoragePlace place, std::string_view relative,
                      std::span<const uint8_t> bytes);
bool writeStorageFile(StoragePlace place, std::string_view relative, std::string_view text);

/// Reads a whole file at an already checked path (see readStorageFile).
FileRead readFileAt(const std::filesystem::path& file, size_t maxBytes = kMaxStorageFileBytes);

/// Atomic replace at an already checked path: writes a temporary file beside it, syncs it and
/// renames it over the target, creating missing folders. A reader sees the old file or the new
/// one, never a part. A folder standing where the file belongs is moved aside first (see
/// moveAside), so that the file can be saved again.
bool writeFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);

/// Renames `file` (a file or a folder) to the first free "<name>.aside", "<name>.aside-2", ...
/// beside it, so that nothing in it is lost and its place is free. The new path, or nullopt
/// (logged) when it cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

/// Test hook, called after the temporary file is complete and synced and before the rename.
/// Returning false abandons the write at that point, as a crash would: the temporary file stays
/// behind and the target is untouched. Pass nullptr to remove the hook.
void setBeforeRenameHook(std::function<bool(const std::filesystem::path& target)> hook);

}  // namespace engine::platform
