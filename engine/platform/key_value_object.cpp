/*
 * Keeps named sets of key-value pairs in memory, each backed by one JSON file. open checks the
 * name, builds the path and looks it up in a process-wide table: the first use loads the file, and
 * later ones get the same shared data, so handles see each other's changes before any flush.
 * Changes touch memory only until flush rewrites the whole file. The table and the values are
 * shared without a lock, so calls must not overlap between threads.
 */
#include "engine/platform/key_value_object.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/storage.h"

namespace engine::platform {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct KeyValueObject::Data {
  std::string name;
  fs::path file;
  // std::less<> allows lookup by string_view without building a std::string. The map's order also
  // makes keys() come out sorted.
  std::map<std::string, StoredValue, std::less<>> values;
};

namespace {

// Objects opened so far, by file. They stay for the process, so that closing every handle does
// not lose changes that were not flushed yet.
std::map<std::string, std::shared_ptr<KeyValueObject::Data>>& openObjects() {
  static std::map<std::string, std::shared_ptr<KeyValueObject::Data>> objects;
  return objects;
}

// Each early return leaves the values empty, which is how a failed load becomes an empty object.
void load(KeyValueObject::Data& data) {
  std::error_code ec;
  const auto status = fs::status(data.file, ec);
  // On error file_size returns the largest possible value, which would look oversized; the ec test
  // placed after it rules that out.
  if (fs::is_regular_file(status) && fs::file_size(data.file, ec) > kMaxKeyValueObjectBytes &&
      !ec) {
    engine::log::debug("[Storage] object \"" + data.name + "\" is over " +
                       std::to_string(kMaxKeyValueObjectBytes) +
                       " bytes: set aside, starting empty");
    moveAside(data.file);
    return;
  }
  const FileRead file = readFileAt(data.file, kMaxKeyValueObjectBytes);
  // A missing file is the normal first use, so it is not logged.
  if (file.status == ReadStatus::Missing) return;
  if (!file.ok()) {
    engine::log::debug("[Storage] object \"" + data.name + "\" unreadable, starting empty");
    return;
  }
  // The final false turns exceptions off: bad text gives a discarded value, which is not an object
  // and so ends in the damaged branch together with valid JSON of another kind.
  Json root = Json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
  if (!root.is_object()) {
    engine::log::debug("[Storage] object \"" + data.name + "\" is damaged, starting empty");
    return;
  }
  // Nulls, nested objects and arrays with a non-string item match no case and are skipped, so the
  // next flush leaves them out of the file. An empty array loads as an empty list.
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      data.values[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
      data.values[key] = value.get<bool>();
    } else if (value.is_number()) {
      // Every number becomes a double: a 3 in the file is written back as 3.0, and integers beyond
      // 2^53 can lose digits.
      data.values[key] = value.get<double>();
    } else if (value.is_array()) {
      std::vector<std::string> list;
      bool allStrings = true;
      for (const auto& item : value) {
        if (!item.is_string()) {
          allStrings = false;
          break;
        }
        list.push_back(item.get<std::string>());
      }
      if (allStrings) data.values[key] = std::move(list);
    }
  }
}

}  // namespace

std::optional<KeyValueObject> KeyValueObject::open(std::string_view name) {
  if (!checkedName(name) || name.size() > 200) {
    engine::log::debug("[Storage] refused object name");
    return std::nullopt;
  }
  // The u8string marks the name as UTF-8; a plain char string would be read in the platform's
  // narrow encoding.
  fs::path file =
      storageConfig().keyValueObjects / fs::path(std::u8string(name.begin(), name.end()));
  // += appends to the last component and keeps dots in the name, so "a.b" becomes "a.b.json".
  file += ".json";
  // The path serves as the table key, so the same name under another configured folder is a
  // separate object. It is taken here because file is moved from below.
  const std::string id = file.string();
  auto& objects = openObjects();
  if (auto it = objects.find(id); it != objects.end()) return KeyValueObject(it->second);
  auto data = std::make_shared<Data>();
  data->name = std::string(name);
  data->file = std::move(file);
  load(*data);
  // Entered only after load has returned, so an exception there leaves no half-filled object in
  // the table.
  objects[id] = data;
  return KeyValueObject(std::move(data));
}

void KeyValueObject::dropCachedObjects() {
  // A handle opened before this call and one opened after it no longer share data, and whichever
  // flushes last decides what the file holds.
  openObjects().clear();
}

const std::string& KeyValueObject::name() const {
  return data_->name;
}

bool KeyValueObject::has(std::string_view key) const {
  return data_->values.find(key) != data_->values.end();
}

std::optional<StoredValue> KeyValueObject::get(std::string_view key) const {
  const auto it = data_->values.find(key);
  if (it == data_->values.end()) return std::nullopt;
  return it->second;
}

namespace {
template <typename T>
std::optional<T> typed(const std::optional<StoredValue>& value) {
  if (!value) return std::nullopt;
  // get_if returns null on a type mismatch where std::get would throw.
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return std::nullopt;
}
}  // namespace

std::optional<std::string> KeyValueObject::getString(std::string_view key) const {
  return typed<std::string>(get(key));
}
std::optional<double> KeyValueObject::getNumber(std::string_view key) const {
  return typed<double>(get(key));
}
std::optional<bool> KeyValueObject::getBool(std::string_view key) const {
  return typed<bool>(get(key));
}
std::optional<std::vector<std::string>> KeyValueObject::getStringList(std::string_view key) const {
  return typed<std::vector<std::string>>(get(key));
}

std::vector<std::string> KeyValueObject::keys() const {
  std::vector<std::string> result;
  for (const auto& entry : data_->values) result.push_back(entry.first);
  return result;
}

void KeyValueObject::set(std::string_view key, StoredValue value) {
  data_->values.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueObject::remove(std::string_view key) {
  if (auto it = data_->values.find(key); it != data_->values.end()) data_->values.erase(it);
}

void KeyValueObject::clear() {
  data_->values.clear();
}

bool KeyValueObject::flush() {
  Json root = Json::object();
  for (const auto& [key, value] : data_->values) {
    // visit passes the value in its held type, so the matching JSON kind is chosen without a
    // switch; a type added to StoredValue also needs its own case in load. A NaN or infinite
    // number is written as null, which load then skips.
    std::visit([&, k = &key](const auto& v) { root[*k] = v; }, value);
  }
  // Invalid UTF-8 is written as U+FFFD rather than failing the whole object.
  const std::string text = root.dump(-1, ' ', false, Json::error_handler_t::replace);
  const bool written = writeFileAtomically(
      data_->file,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (!written) engine::log::debug("[Storage] object \"" + data_->name + "\" not written");
  return written;
}

}  // namespace engine::platform
