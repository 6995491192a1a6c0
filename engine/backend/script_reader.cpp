/*
 * Turns script text into numbered lines, lines into tokens and tokens into typed values that can
 * be compared. A quoted token keeps its opening quote until unquote drops it, which is how a
 * quoted 5 stays a string while a bare 5 becomes a number. The functions share no state. Failures
 * go through the error pointer, which must be valid and is written only on failure, so callers
 * should pass it in empty.
 */
#include "engine/backend/script_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::backend::script {

std::optional<std::string> readFile(const std::string& path, std::string* error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    *error = path + ": cannot open the script";
    return std::nullopt;
  }
  // Checked before opening, since a device or pipe could block or never end.
  if (!std::filesystem::is_regular_file(status)) {
    *error = path + ": not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot open the script";
    return std::nullopt;
  }
  // Asks for one byte more than the limit: a file of exactly 1048576 bytes passes, while a longer
  // one fills the buffer and is refused without being read to its end.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(size_t(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    *error = path + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 10) + " KiB";
    return std::nullopt;
  }
  return text;
}

// The returned views point into `text`, which must outlive them.
std::vector<Line> lines(std::string_view text) {
  std::vector<Line> out;
  int number = 0;
  size_t pos = 0;
  // The end position itself still yields a line, so "a\n" gives "a" and an empty line, and empty
  // text gives one empty line.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back({++number, line});
  }
  return out;
}

namespace {

bool space(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A quoted string from just after its opening quote; advances `i` past the closing one.
std::string quoted(std::string_view line, size_t& i, std::string* error) {
  std::string s;
  while (i < line.size()) {
    const char c = line[i++];
    // Only n and r are translated; another escaped character stands for itself. A backslash at the
    // very end of the line is kept, and the string then counts as unterminated.
    if (c == '\\' && i < line.size()) {
      const char n = line[i++];
      s += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else if (c == '"') {
      return s;
    } else {
      s += c;
    }
  }
  *error = "unterminated string";
  return s;
}

}  // namespace

std::vector<std::string> tokenize(std::string_view line, std::string* error) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (space(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      ++i;
      out.push_back("\"" + quoted(line, i, error));  // a leading quote marks a string token
      continue;
    }
    // A bare word ends only at white space, so a quote inside it is an ordinary character: a"b
    // stays one token.
    size_t j = i;
    while (j < line.size() && !space(line[j])) ++j;
    out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool isString(const std::string& token) {
  return !token.empty() && token[0] == '"';
}

std::string unquote(const std::string& token) {
  return isString(token) ? token.substr(1) : token;
}

// The whole token must be consumed, so 5px is no number. from_chars accepts inf and nan, hence the
// check for finite values.
std::optional<double> number(const std::string& token) {
  if (token.empty() || isString(token)) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || p != token.data() + token.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::string show(const Value& value) {
  if (const auto* d = std::get_if<double>(&value)) {
    std::ostringstream s;
    // Default stream precision gives six significant digits: 0.5 stays 0.5, 1234567 becomes
    // 1.23457e+06.
    s << *d;
    return s.str();
  }
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return "\"" + std::get<std::string>(value) + "\"";
}

Value literal(const std::string& token) {
  if (token == "true") return true;
  if (token == "false") return false;
  if (auto n = number(token)) return *n;
  return unquote(token);
}

namespace {

// Equality allows 1e-6, so 0.1 + 0.2 == 0.3 holds, and ~= allows half a unit, so 10.4 ~= 10 holds.
// < and > are exact, so for values closer than 1e-6 both == and < can hold.
bool compareNumbers(double x, const std::string& op, double y) {
  if (op == "==") return std::abs(x - y) <= 1e-6;
  if (op == "!=") return std::abs(x - y) > 1e-6;
  if (op == "~=") return std::abs(x - y) <= 0.5;
  if (op == "<") return x < y;
  if (op == "<=") return x <= y + 1e-6;
  if (op == ">") return x > y;
  return x >= y - 1e-6;  // ">=" (other operators are caught before)
}

}  // namespace

// Must be asked before compare, because compareNumbers treats an operator it does not know as >=.
bool isOperator(std::string_view op) {
  static constexpr std::array<std::string_view, 8> kOps = {"==", "!=", "~=", "<",
                                                           "<=", ">",  ">=", "contains"};
  return std::find(kOps.begin(), kOps.end(), op) != kOps.end();
}

// Only a string on the left adapts: the right side is turned into text and compared once more, so
// the string 12 equals the number 12. A number or boolean on the left against another type is an
// error.
bool compare(const Value& a, const std::string& op, const Value& b, std::string* error) {
  if (a.index() != b.index()) {
    // Numbers and booleans do not mix; strings compare with bare words.
    if (std::holds_alternative<std::string>(a) && !std::holds_alternative<std::string>(b))
      return compare(a, op, Value(show(b)), error);
    *error = "cannot compare " + show(a) + " with " + show(b);
    return false;
  }
  if (const auto* x = std::get_if<double>(&a); x && op != "contains")
    return compareNumbers(*x, op, std::get<double>(b));
  // Reached by strings and booleans; for != the result is true when both bracketed tests are
  // false. Booleans support no other operator.
  if (op == "==" || op == "!=") return (a == b) == (op == "==");
  if (op == "contains" && std::holds_alternative<std::string>(a))
    return std::get<std::string>(a).find(std::get<std::string>(b)) != std::string::npos;
  *error = "operator " + op + " does not apply to " + show(a);
  return false;
}

}  // namespace engine::backend::script
