/*
 * Checks string files against the format the dictionary's parser expects and against the list of
 * keys. lintStringFile collects all the faults it finds in one file, first those of the whole
 * file, then line by line, then the missing keys. checkBuiltInStringFiles runs it over the
 * embedded file of each language and stops at the first fault.
 */
#include "game/localization/string_file_lint.h"

#include <algorithm>
#include <set>

#include "game/localization/embedded_strings.h"
#include "game/localization/localization_dictionary.h"
#include "game/localization/utf8.h"

namespace game::localization {

std::vector<std::string> lintStringFile(std::string_view name, std::string_view bytes,
                                        std::span<const std::string_view> keys,
                                        std::span<const std::string_view> extraKeys) {
  const std::string file = "strings/" + std::string(name) + ".txt";
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) { faults.push_back(file + ": " + what); };
  if (bytes.empty()) {
    fault("empty file");
    return faults;
  }
  if (bytes.substr(0, 3) != "\xEF\xBB\xBF") fault("no byte-order mark");
  // A missing mark is reported, but the rest is still checked.
  std::string_view text = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
  // sanitize replaces invalid sequences, so any difference means the bytes were not valid.
  if (utf8::sanitize(text) != text) fault("not UTF-8");

  // The pieces are views into bytes and keep their CR, which the checks below need. At least one
  // piece is pushed, so back() has something to give.
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // CR LF after the last line
  std::string_view closing = lines.back();
  if (!closing.empty() && closing.back() == '\r') closing.remove_suffix(1);
  if (closing != kClosingLine) fault("the last line is not \"" + std::string(kClosingLine) + "\"");

  // Keys in extraKeys may appear but are not missed when absent.
  std::set<std::string_view, std::less<>> required(keys.begin(), keys.end());
  std::set<std::string_view, std::less<>> allowed(required);
  allowed.insert(extraKeys.begin(), extraKeys.end());
  std::set<std::string, std::less<>> seen;
  // The last line was checked as the closing line and is left out here.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    const std::string where = file + " line " + std::to_string(i + 1) + ": ";
    // The line is still examined after this fault, so one pass can report several faults for it.
    if (line.empty() || line.back() != '\r') {
      faults.push_back(where + "does not end in CR LF");
    } else {
      line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '/') continue;
    if (line.find('\r') != std::string_view::npos) faults.push_back(where + "stray CR");
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      faults.push_back(where + "no '='");
      continue;
    }
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    // The parser skips lines starting with a space and lines of 4 characters or fewer.
    if (key.empty() || key.front() == ' ' || utf8::utf16Length(line) + 1 <= 4) {
      faults.push_back(where + "skipped by the parser");
      continue;
    }
    if (!allowed.count(key)) faults.push_back(where + "unknown key " + std::string(key));
    // Only lines the parser would keep get this far, so a key found just on a skipped line is also
    // reported as missing below.
    if (!seen.insert(std::string(key)).second) {
      faults.push_back(where + "repeated key " + std::string(key));
    }
    if (value.empty()) faults.push_back(where + "empty text of " + std::string(key));
  }
  for (std::string_view key : required) {
    if (!seen.count(key)) fault("key " + std::string(key) + " missing");
  }
  return faults;
}

// The file name is prefix plus suffix, as in "TranslateClass_" and "EN". A file that is not
// embedded counts as a fault; nothing is returned when every entry passes.
std::optional<std::string> checkBuiltInStringFiles(std::string_view prefix,
                                                   std::span<const LanguageEntry> entries,
                                                   std::span<const std::string_view> keys,
                                                   std::span<const std::string_view> extraKeys) {
  for (const LanguageEntry& entry : entries) {
    const std::string name = std::string(prefix) + std::string(entry.suffix);
    const auto bytes = embeddedStringFile(name);
    if (!bytes) return "strings/" + name + ".txt: missing from the build";
    auto faults = lintStringFile(name, *bytes, keys, extraKeys);
    if (!faults.empty()) return faults.front();
  }
  return std::nullopt;
}

}  // namespace game::localization
