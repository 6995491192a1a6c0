// String files and the dictionary built from one of them.
//
// A string file is UTF-8 with a byte-order mark; each text line is KEY=text followed by CR LF (a
// bare LF is read alike), a backslash in a text stands for a line break, lines starting with "/"
// or a space and lines of 4 characters or fewer are skipped, and the file ends with a closing
// comment line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::localization {

/// The comment line that closes every string file.
inline constexpr std::string_view kClosingLine = "// end of document DO NOT REMOVE THAT LINE";

/// The text of a string file's bytes: the byte-order mark dropped, invalid UTF-8 replaced.
std::string decodeStringFile(std::string_view bytes);

/// A dictionary from keys to texts filled from one string file, with an optional fallback.
class LocalizationDictionary {
 public:
  /// Prefix of every diagnostic line the dictionary writes to the debug log.
  static constexpr std::string_view errMsg = "[!!!LOCALISATION ERROR!!!] ";

  LocalizationDictionary() = default;
  virtual ~LocalizationDictionary() = default;
  LocalizationDictionary(const LocalizationDictionary&) = delete;
  LocalizationDictionary& operator=(const LocalizationDictionary&) = delete;

  /// The text stored under `key`. A missing or empty text is reported to the debug log and
  /// answered by the fallback dictionary if there is one; otherwise nothing for a missing key and
  /// the empty text for an empty one.
  std::optional<std::string> getTxt(std::string_view key) const;

  /// Replaces the whole dictionary with the texts of one decoded string file. A text ends before
  /// its line's CR, when there is one. A file without any text line is reported by `source`
  /// (its file name).
  void parseAndFillDic(std::string_view text, std::string_view source = {});

  /// Parses an undecoded string file into the fallback dictionary, made on first use.
  void setReserveDictionary(std::string_view fileBytes, std::string_view source = {});

  /// Number of keys held (for tests and diagnostics).
  size_t size() const { return _dic.size(); }

 private:
  std::map<std::string, std::string, std::less<>> _dic;
  std::unique_ptr<LocalizationDictionary> _reserveDictionary;
};

/// One registered language.
struct LocLanguage {
  LocLanguage(std::string strFile, std::string iconLabel, std::string shortCode,
              std::string longName, std::string entry = {}, std::string source = {})
      : strFile(std::move(strFile)),
        iconLabel(std::move(iconLabel)),
        shortCode(std::move(shortCode)),
        longName(std::move(longName)),
        entry(std::move(entry)),
        source(std::move(source)) {}

  std::string strFile;    ///< the decoded text of the language's string file
  std::string iconLabel;  ///< frame label of its flag picture
  std::string shortCode;  ///< upper-case two-letter code; shared by regional entries
  std::string longName;   ///< display name on the language picker
  /// The entry's own name (its string file's suffix, such as "ARA"); tells apart entries that
  /// share a code. Empty when the table gives none.
  std::string entry;
  /// The string file's name ("TranslateClass_EN"), for diagnostics; may be empty.
  std::string source;
};

}  // namespace game::localization
