/*
 * Turns the bytes of a KEY=text file into a lookup table, with an optional second dictionary
 * behind it. Bytes go through decodeStringFile before parseAndFillDic, which replaces the whole
 * table; getTxt then reads it and turns to the reserve for what it lacks.
 */
#include "game/localization/localization_dictionary.h"

#include "engine/log/log.h"
#include "game/localization/utf8.h"

namespace game::localization {

std::string decodeStringFile(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return utf8::sanitize(bytes);
}

std::optional<std::string> LocalizationDictionary::getTxt(std::string_view key) const {
  const auto it = _dic.find(key);
  // An empty text counts as absent, so the reserve gets a chance to supply it.
  if (it != _dic.end() && !it->second.empty()) return it->second;
  engine::log::debug(std::string(errMsg) + "::getTxt text is absent: " + std::string(key));
  if (_reserveDictionary) return _reserveDictionary->getTxt(key);
  // Without a reserve, a key with an empty text gives "", while an unknown key gives nothing.
  if (it != _dic.end()) return it->second;
  return std::nullopt;
}

void LocalizationDictionary::parseAndFillDic(std::string_view text, std::string_view source) {
  _dic.clear();
  bool anyTextLine = false;
  size_t lineNumber = 0;
  size_t start = 0;
  // With <=, empty text still makes one pass; end + 1 then moves start past the size and ends the
  // loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;

    // The count includes a carriage return: "A=b\r" has 4 units and is skipped, "AB=c\r" has 5 and
    // is kept. It also keeps front() below off an empty line.
    if (utf8::utf16Length(line) <= 4) continue;
    if (line.front() == '/' || line.front() == ' ') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      engine::log::debug(std::string(errMsg) +
                         "sign '=' not exist in line:" + std::to_string(lineNumber));
      continue;
    }
    anyTextLine = true;
    std::string_view rest = line.substr(eq + 1);
    // A text ends at the line's carriage return. A file saved with bare line feeds has none, and
    // its texts keep their last letter.
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    std::string value(rest);
    for (char& ch : value) {
      if (ch == '\\') ch = '\n';
    }
    // The key is what precedes the first '=', untrimmed; a repeated key keeps its last text.
    _dic.insert_or_assign(std::string(line.substr(0, eq)), std::move(value));
  }
  if (!anyTextLine) {
    // Not a string file at all (another encoding, another format): say which one.
    engine::log::debug(std::string(errMsg) + "no text line (KEY=text) in the string file " +
                       (source.empty() ? std::string("(unnamed)") : std::string(source)));
  }
}

void LocalizationDictionary::setReserveDictionary(std::string_view fileBytes,
                                                  std::string_view source) {
  if (!_reserveDictionary) _reserveDictionary = std::make_unique<LocalizationDictionary>();
  _reserveDictionary->parseAndFillDic(decodeStringFile(fileBytes), source);
}

}  // namespace game::localization
