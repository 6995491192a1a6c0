/*
 * Resolves a place and a relative name to a path through safeJoin, then reads the whole file or
 * replaces it. Both directions end in the path-based readFileAt and writeFileAtomically. A replace
 * goes through a temporary file, a sync, an optional hook and a rename, in that order, so the
 * target's name does not refer to half-written data. The configuration and the hook are
 * process-wide state held in function-local statics; code that changes them while another thread
 * uses storage must do its own locking.
 */
#include "engine/platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/log/log.h"
#include "engine/platform/paths.h"

namespace engine::platform {
namespace fs = std::filesystem;
namespace {

// Empty means that no configuration has been chosen yet; storageConfig() then fills in the
// default.
std::optional<StorageConfig>& currentConfig() {
  static std::optional<StorageConfig> config;
  return config;
}

std::function<bool(const fs::path&)>& beforeRenameHook() {
  static std::function<bool(const fs::path&)> hook;
  return hook;
}

void logFailure(std::string_view what, const fs::path& file, int error) {
  std::string line = "[Storage] ";
  line += what;
  line += ' ';
  line += file.string();
  if (error != 0) {
    line += ": ";
    line += std::strerror(error);
  }
  engine::log::debug(line);
}

// write() may take fewer bytes than asked, so the loop resumes at the first unwritten byte: if
// 4,096 of 10,000 bytes are accepted, the next call offers 5,904. A call interrupted by a signal
// is repeated. On false, errno still holds the cause for the caller.
bool writeAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// Removes temporary files that writes of `target` abandoned earlier (a crash between the temporary
// write and the rename leaves one).
void removeAbandonedTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
  }
}

// Makes the rename itself durable; a failure here does not undo the replace.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

StorageConfig storageConfigUnder(const fs::path& root) {
  return StorageConfig{root / "app", root / "documents", root / "user", root / "objects"};
}

StorageConfig defaultStorageConfig() {
  fs::path root = "cooking-data";
  if (char* pref = SDL_GetPrefPath("cooking", "cooking")) {
    root = fs::path(pref);
    // SDL allocated this string, so SDL_free releases it, after the path has taken its copy.
    SDL_free(pref);
  }
  return storageConfigUnder(root);
}

void setStorageConfig(StorageConfig config) {
  currentConfig() = std::move(config);
}

const StorageConfig& storageConfig() {
  auto& config = currentConfig();
  // Worked out at first need, so a program that calls setStorageConfig first does not ask SDL for
  // a folder. The returned reference is to the shared object: a later setStorageConfig changes
  // what it shows.
  if (!config) config = defaultStorageConfig();
  return *config;
}

fs::path storageDirectory(StoragePlace place) {
  const StorageConfig& config = storageConfig();
  switch (place) {
    case StoragePlace::Documents:
      return config.documents;
    case StoragePlace::User:
      return config.user;
    case StoragePlace::ApplicationStorage:
      break;
  }
  return config.applicationStorage;
}

std::optional<fs::path> storagePath(StoragePlace place, std::string_view relative) {
  return safeJoin(storageDirectory(place), relative);
}

FileRead readFileAt(const fs::path& file, size_t maxBytes) {
  FileRead result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either;
    // both cases are ordinary and stay out of the log.
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = ReadStatus::Missing;
    } else {
      result.status = ReadStatus::Unreadable;
      logFailure("cannot open", file, errno);
    }
    return result;
  }
  struct stat info {};
  // Checks the open descriptor and not the path, so the answer concerns the very file that is read
  // below. The size test also has to precede the reserve, which would otherwise allocate for a
  // file of any size.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) > maxBytes) {
    ::close(fd);
    result.status = ReadStatus::Unreadable;
    logFailure("not a readable file", file, 0);
    return result;
  }
  result.bytes.reserve(size_t(info.st_size));
  uint8_t buffer[16384];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close() may overwrite errno.
      const int error = errno;
      ::close(fd);
      result.bytes.clear();
      result.status = ReadStatus::Unreadable;
      logFailure("read failed", file, error);
      return result;
    }
    if (n == 0) break;
    // The size from fstat is only a snapshot, so a file that grows during the read is caught here:
    // with a limit of 100 and 90 bytes held, a block of 11 more makes it Unreadable.
    if (result.bytes.size() + size_t(n) > maxBytes) {
      ::close(fd);
      result.bytes.clear();
      result.status = ReadStatus::Unreadable;
      logFailure("file too large", file, 0);
      return result;
    }
    result.bytes.insert(result.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  result.status = ReadStatus::Ok;
  return result;
}

bool writeFileAtomically(const fs::path& target, std::span<const uint8_t> bytes) {
  static std::atomic<uint64_t> counter{0};
  const fs::path dir = target.parent_path();
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      logFailure("cannot create folder", dir, ec.value());
      return false;
    }
  }
  fs::path temp = target;
  // The process id and the counter keep the names of simultaneous writes apart, and O_EXCL makes
  // the open fail rather than reuse an existing file. The temporary sits beside the target because
  // rename() works only within one filesystem.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    logFailure("cannot create", temp, errno);
    return false;
  }
  // The sync has to come before the rename; otherwise a power loss could leave the target's name
  // on a file whose data never reached the disk.
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = written ? 0 : errno;
  // close() stands first in the condition so that the descriptor is released whether or not the
  // write succeeded.
  if (::close(fd) != 0 || !written) {
    logFailure("write failed", temp, writeError);
    ::unlink(temp.c_str());
    return false;
  }
  // rename() cannot put a file over a folder. symlink_status does not follow links, so a link to a
  // folder is not moved aside; the rename replaces the link itself.
  if (std::filesystem::is_directory(fs::symlink_status(target, ec)) && !moveAside(target)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (auto& hook = beforeRenameHook(); hook && !hook(target)) {
    logFailure("write abandoned before rename", target, 0);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    logFailure("cannot replace", target, errno);
    ::unlink(temp.c_str());
    return false;
  }
  syncDirectory(dir.empty() ? fs::path(".") : dir);
  // Runs after the rename, when this write's own temporary no longer exists under its old name.
  removeAbandonedTemporaries(target);
  return true;
}

std::optional<fs::path> moveAside(const fs::path& file) {
  constexpr int kMaxAsideCopies = 20;
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    fs::path aside = file;
    // The first copy carries no number: "save" tries "save.aside", then "save.aside-2", and so on
    // up to "save.aside-20".
    aside += n == 1 ? std::string(".aside") : ".aside-" + std::to_string(n);
    std::error_code ec;
    // Looking at the entry without following it makes a dangling link count as taken, so the
    // rename does not overwrite it.
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(file, aside, ec);
    if (ec) {
      logFailure("cannot move aside", file, ec.value());
      return std::nullopt;
    }
    logFailure("moved aside to " + aside.filename().string() + ":", file, 0);
    return aside;
  }
  logFailure("cannot move aside (too many earlier copies)", file, 0);
  return std::nullopt;
}

FileRead readStorageFile(StoragePlace place, std::string_view relative) {
  const auto file = storagePath(place, relative);
  if (!file) {
    engine::log::debug("[Storage] refused file name");
    return FileRead{ReadStatus::Refused, {}};
  }
  return readFileAt(*file);
}

bool writeStorageFile(StoragePlace place, std::string_view relative,
                      std::span<const uint8_t> bytes) {
  const auto file = storagePath(place, relative);
  if (!file) {
    engine::log::debug("[Storage] refused file name");
    return false;
  }
  return writeFileAtomically(*file, bytes);
}

bool writeStorageFile(StoragePlace place, std::string_view relative, std::string_view text) {
  return writeStorageFile(
      place, relative,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void setBeforeRenameHook(std::function<bool(const fs::path& target)> hook) {
  beforeRenameHook() = std::move(hook);
}

}  // namespace engine::platform
