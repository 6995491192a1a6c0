// Persistent named key-value objects ("localization", "ZenLark_data", ...): a name holding string
// keys and simple values, kept in one file per object and written out on flush().
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::platform {

/// A stored value: a UTF-8 string, a number, a boolean or a list of strings.
using StoredValue = std::variant<std::string, double, bool, std::vector<std::string>>;

/// The largest object file read. A larger one is set aside ("<name>.json.aside") and the object
/// starts empty: every save rewrites the whole file, so a huge one would slow down each of them.
inline constexpr size_t kMaxKeyValueObjectBytes = 1u << 20;

/// A handle to one named object. Every handle opened on the same name (and folder) in this
/// process shares one copy of the data, so a flush never writes back a stale copy.
class KeyValueObject {
 public:
  /// Opens the object `name` from the configured folder, loading it on first use. A missing,
  /// unreadable, corrupt or oversized file gives an empty object (logged); the next flush()
  /// replaces it (a folder in its place is moved aside then). nullopt when checkedName refuses
  /// the name.
  static std::optional<KeyValueObject> open(std::string_view name);

  const std::string& name() const;

  bool has(std::string_view key) const;
  std::optional<StoredValue> get(std::string_view key) const;
  /// Typed reads: the value when it has that type, else nullopt.
  std::optional<std::string> getString(std::string_view key) const;
  std::optional<double> getNumber(std::string_view key) const;
  std::optional<bool> getBool(std::string_view key) const;
  std::optional<std::vector<std::string>> getStringList(std::string_view key) const;
  std::vector<std::string> keys() const;

  /// Changes in memory; flush() writes them.
  void set(std::string_view key, StoredValue value);
  void remove(std::string_view key);
  void clear();

  /// Writes the whole object atomically now. False (logged) when the write failed; the file
  /// then holds what the last successful flush wrote.
  bool flush();

  /// Forgets the in-process copies (open handles keep theirs) of all objects, so the next open()
  /// reads the files again (tests that simulate a restart).
  static void dropCachedObjects();

  struct Data;

 private:
  explicit KeyValueObject(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  std::shared_ptr<Data> data_;
};

}  // namespace engine::platform
