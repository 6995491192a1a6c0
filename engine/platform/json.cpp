/*
 * Parses JSON text into one shared, immutable document and reads it through views that fall back
 * instead of throwing on a wrong type. parseJson checks the nesting on the raw text, parses it and
 * wraps the root. Each step down through get, at or elements makes a new view with the same shared
 * root and a raw pointer to its node, so a view stays usable after the one it came from is gone.
 * Conversions test the node's type first, and numbers held in strings must parse as a whole.
 */
#include "engine/platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/ascii.h"

namespace engine::platform {
using Json = nlohmann::json;

// Gives this file's free functions access to the private members of JsonValue. The node must
// belong to root's document, since the shared pointer is what keeps the raw one valid.
struct JsonAccess {
  static JsonValue make(std::shared_ptr<const Json> root, const Json* node) {
    JsonValue value;
    value.root_ = std::move(root);
    value.node_ = node;
    return value;
  }
  static const Json* node(const JsonValue& value) { return value.node_; }
  static const std::shared_ptr<const Json>& root(const JsonValue& value) { return value.root_; }
};

namespace {

// The sign is taken off first and the rest is read as unsigned, so that -9223372036854775808,
// whose magnitude is one above the int64 maximum, still fits. A second sign, as in "+-5", fails
// because from_chars accepts none for an unsigned type.
std::optional<int64_t> integerFromText(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // A value beyond 64 bits sets error, and trailing characters leave end short of the text's end;
  // both are refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) {
    if (magnitude > uint64_t(std::numeric_limits<int64_t>::max()) + 1) return std::nullopt;
    // Negating as unsigned wraps without undefined behaviour: for 5 it gives 2^64 - 5, which
    // converts to -5.
    return int64_t(0 - magnitude);
  }
  if (magnitude > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return int64_t(magnitude);
}

std::optional<double> numberFromText(std::string_view text) {
  // from_chars reads a leading minus itself but does not accept a plus.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which isfinite turns down.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Deeper documents are refused: writing one back out recurses once per level.
constexpr int kMaxNesting = 256;

// Counts open brackets outside strings without parsing anything. It does not judge whether they
// match: a stray closing bracket only lowers the depth, and the parser reports it afterwards.
bool nestingWithinLimit(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash covers exactly one following character, so \" stays inside the string, while
      // in \\" the quote ends it.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string dumpSafely(const Json& json) {
  // Indent -1 gives a single line and false keeps non-ASCII characters as they are. The replace
  // handler puts U+FFFD in place of invalid UTF-8, where the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

JsonValue::JsonValue() = default;

bool JsonValue::isNull() const {
  return !node_ || node_->is_null();
}
bool JsonValue::isObject() const {
  return node_ && node_->is_object();
}
bool JsonValue::isArray() const {
  return node_ && node_->is_array();
}
bool JsonValue::isString() const {
  return node_ && node_->is_string();
}
bool JsonValue::isNumber() const {
  return node_ && node_->is_number();
}
bool JsonValue::isBool() const {
  return node_ && node_->is_boolean();
}

bool JsonValue::has(std::string_view key) const {
  return isObject() && node_->find(key) != node_->end();
}

JsonValue JsonValue::get(std::string_view key) const {
  if (!isObject()) return JsonValue();
  const auto it = node_->find(key);
  if (it == node_->end()) return JsonValue();
  // The address of the node stays valid because the document is const and the new view shares its
  // ownership.
  return JsonAccess::make(root_, &*it);
}

JsonValue JsonValue::at(size_t index) const {
  if (!isArray() || index >= node_->size()) return JsonValue();
  return JsonAccess::make(root_, &(*node_)[index]);
}

size_t JsonValue::size() const {
  return (isArray() || isObject()) ? node_->size() : 0;
}

std::vector<JsonValue> JsonValue::elements() const {
  std::vector<JsonValue> result;
  if (!isArray()) return result;
  result.reserve(node_->size());
  for (const Json& item : *node_) result.push_back(JsonAccess::make(root_, &item));
  return result;
}

std::vector<std::string> JsonValue::keys() const {
  std::vector<std::string> result;
  if (!isObject()) return result;
  for (const auto& item : node_->items()) result.push_back(item.key());
  return result;
}

std::string JsonValue::asString(std::string_view fallback) const {
  if (!node_) return std::string(fallback);
  if (node_->is_string()) return node_->get_ref<const std::string&>();
  if (node_->is_number() || node_->is_boolean()) return dumpSafely(*node_);
  return std::string(fallback);
}

int64_t JsonValue::asInt(int64_t fallback) const {
  if (!node_) return fallback;
  // is_number_integer is also true for unsigned values, which is how the parser stores
  // non-negative integers. They are left to the next branch, where a value above the int64 maximum
  // gives the fallback instead of turning negative.
  if (node_->is_number_integer() && !node_->is_number_unsigned()) return node_->get<int64_t>();
  if (node_->is_number_unsigned()) {
    const uint64_t v = node_->get<uint64_t>();
    return v > uint64_t(std::numeric_limits<int64_t>::max()) ? fallback : int64_t(v);
  }
  if (node_->is_number_float()) {
    const double v = node_->get<double>();
    // The range test is written so that NaN fails it too.
    if (!(v > -9.2e18 && v < 9.2e18)) return fallback;
    // Truncates toward zero, so -2.7 gives -2. The cast is undefined outside the int64 range, so
    // the bounds above sit slightly inside its limits of about 9.22e18.
    return int64_t(v);
  }
  if (node_->is_string()) {
    return integerFromText(node_->get_ref<const std::string&>()).value_or(fallback);
  }
  return fallback;
}

double JsonValue::asNumber(double fallback) const {
  if (!node_) return fallback;
  if (node_->is_number()) return node_->get<double>();
  if (node_->is_string()) {
    return numberFromText(node_->get_ref<const std::string&>()).value_or(fallback);
  }
  return fallback;
}

bool JsonValue::asBool(bool fallback) const {
  if (!node_) return fallback;
  if (node_->is_boolean()) return node_->get<bool>();
  if (node_->is_number()) return node_->get<double>() != 0;
  // Strings other than these two words, "1" and "yes" included, fall through to the fallback.
  if (node_->is_string()) {
    const auto& text = node_->get_ref<const std::string&>();
    if (ascii::equalsIgnoringCase(text, "true")) return true;
    if (ascii::equalsIgnoringCase(text, "false")) return false;
  }
  return fallback;
}

// No test for a missing key is needed here or in the shortcuts below: get returns a null view,
// whose accessors give the fallback or an empty result.
std::string JsonValue::getString(std::string_view key, std::string_view fallback) const {
  return get(key).asString(fallback);
}
int64_t JsonValue::getInt(std::string_view key, int64_t fallback) const {
  return get(key).asInt(fallback);
}
double JsonValue::getNumber(std::string_view key, double fallback) const {
  return get(key).asNumber(fallback);
}
bool JsonValue::getBool(std::string_view key, bool fallback) const {
  return get(key).asBool(fallback);
}
std::vector<JsonValue> JsonValue::getArray(std::string_view key) const {
  return get(key).elements();
}
JsonValue JsonValue::getObject(std::string_view key) const {
  JsonValue member = get(key);
  return member.isObject() ? member : JsonValue();
}

std::string JsonValue::dump() const {
  return node_ ? dumpSafely(*node_) : "null";
}

JsonParse parseJson(std::string_view text) {
  JsonParse result;
  if (!nestingWithinLimit(text)) {
    result.error = "JSON nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return result;
  }
  try {
    auto root = std::make_shared<const Json>(Json::parse(text));
    // Taken before the move below: argument evaluation order is unspecified, so calling root.get()
    // inside that call could find the pointer already emptied.
    const Json* node = root.get();
    result.value = JsonAccess::make(std::move(root), node);
    // Set last, so an exception in any step before it leaves ok false.
    result.ok = true;
  } catch (const Json::exception& e) {
    result.error = e.what();
  } catch (const std::exception& e) {
    // Covers failures that do not come from the JSON library, such as running out of memory.
    result.error = e.what();
  }
  return result;
}

}  // namespace engine::platform
