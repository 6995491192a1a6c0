// The harness's script reader: splits a script into lines and a line into tokens, reads number,
// boolean and string literals, and compares property values for expectations.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::backend::script {

/// The largest script the harness reads (a script is a few hundred lines; this bounds a mistaken
/// path such as /dev/zero).
inline constexpr size_t kMaxScriptBytes = size_t(1) << 20;

/// Reads a script file. nullopt and `error` set when it is no regular file, cannot be read or is
/// larger than kMaxScriptBytes.
std::optional<std::string> readFile(const std::string& path, std::string* error);

/// One line of a script, without its line ending.
struct Line {
  int number = 0;
  std::string_view text;
};
/// The lines of a script, numbered from 1 ("\n" or "\r\n" endings).
std::vector<Line> lines(std::string_view text);

/// The tokens of a command line: words, or quoted strings (with \" \\ \n \r escapes), which keep a
/// leading quote so they read as strings. `error` is set for an unterminated string.
std::vector<std::string> tokenize(std::string_view line, std::string* error);
bool isString(const std::string& token);
/// A token without its string mark.
std::string unquote(const std::string& token);
/// A finite decimal number token; nullopt for anything else.
std::optional<double> number(const std::string& token);

/// A property value or a literal in an expectation.
using Value = std::variant<double, bool, std::string>;
std::string show(const Value& value);
/// `true`, `false`, a number, else a string.
Value literal(const std::string& token);
/// Whether `a OP b` holds; `error` is set when the operator does not apply to the values.
bool compare(const Value& a, const std::string& op, const Value& b, std::string* error);
/// Whether `op` is an expectation operator.
bool isOperator(std::string_view op);

}  // namespace engine::backend::script
