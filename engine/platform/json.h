// JSON answers read through forgiving typed accessors: a wrong type, a missing key or a number
// sent as a string gives the caller's default, never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

/// A read-only view of one node of a parsed document. Copies are cheap and keep the document
/// alive. A default-made value, a missing key and an index past the end are all null.
class JsonValue {
 public:
  JsonValue();

  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;
  bool isBool() const;

  /// Whether this is an object holding `key`.
  bool has(std::string_view key) const;
  /// The member `key` of an object (null when absent or not an object).
  JsonValue get(std::string_view key) const;
  JsonValue operator[](std::string_view key) const { return get(key); }
  /// The element `index` of an array (null when out of range or not an array).
  JsonValue at(size_t index) const;
  /// Number of elements of an array or members of an object; 0 otherwise.
  size_t size() const;
  /// The elements of an array (empty when not an array).
  std::vector<JsonValue> elements() const;
  /// Member names of an object, in document order of the parser (sorted).
  std::vector<std::string> keys() const;

  /// This node as text: a string as it is, a number in decimal ("17", "2.5"), a boolean as
  /// "true"/"false"; null, objects and arrays give `fallback`.
  std::string asString(std::string_view fallback = "") const;
  /// This node as an integer: an integral number, a finite number truncated toward zero, or a
  /// string of an optional sign and decimal digits; anything else (null, "12a", out of the
  /// int64 range) gives `fallback`.
  int64_t asInt(int64_t fallback = 0) const;
  /// This node as a number: a number or a string holding a decimal number; else `fallback`.
  double asNumber(double fallback = 0) const;
  /// This node as a boolean: true/false, the strings "true"/"false" (any case), or a number
  /// (not 0 is true); anything else gives `fallback`.
  bool asBool(bool fallback = false) const;

  /// Member shortcuts: get(key).asString(...) and so on.
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  int64_t getInt(std::string_view key, int64_t fallback = 0) const;
  double getNumber(std::string_view key, double fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  /// The elements of the array member `key` (empty when absent or not an array).
  std::vector<JsonValue> getArray(std::string_view key) const;
  /// The object member `key` (null when absent or not an object).
  JsonValue getObject(std::string_view key) const;

  /// The node written as compact JSON text ("null" for a null value).
  std::string dump() const;

 private:
  friend struct JsonAccess;
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* node_ = nullptr;
};

/// Outcome of parsing: `ok` with the document's root, or the parser's message in `error`.
struct JsonParse {
  bool ok = false;
  JsonValue value;
  std::string error;
};

/// Parses JSON text (UTF-8). Never throws; bad input gives ok == false and a message.
JsonParse parseJson(std::string_view text);

}  // namespace engine::platform
