// The game's text ids and language entries: the data behind TranslateClass, kept apart so that
// tests and tools can read it without building an engine.
#pragma once

#include <array>
#include <string_view>

namespace game::localization {

/// The 81 text ids of the game; each constant's value is its own name.
struct TextIds {
  // The text in quotes is what kTextIds carries, so a slip inside it would still compile and put a
  // wrong key in that list too. Static constexpr members are implicitly inline, so many sources
  // can include this header without a separate definition, and the views point at literals, which
  // live as long as the program. TranslateClass inherits this struct, so the id can also be
  // written TranslateClass::IDS_TR_PLAY.
  static constexpr std::string_view IDS_TR_PLAY = "IDS_TR_PLAY";
  // The banner carousel asks for an id of the same name through LocZENLARK, so look at that class
  // as well before renaming this one.
  static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
  static constexpr std::string_view IDS_TR_NEXT = "IDS_TR_NEXT";
  static constexpr std::string_view IDS_TR_SKIP = "IDS_TR_SKIP";
  // Starts with the whole of IDS_TR_PLAY, as IDS_TR_PLAY_AGAIN does. Keys have to be compared in
  // full; a match on the start alone would mix up the three.
  static constexpr std::string_view IDS_TR_PLAY_MORE = "IDS_TR_PLAY_MORE";
  static constexpr std::string_view IDS_TR_SHOW = "IDS_TR_SHOW";
  static constexpr std::string_view IDS_TR_RESET = "IDS_TR_RESET";
  static constexpr std::string_view IDS_TR_REPLAY = "IDS_TR_REPLAY";
  static constexpr std::string_view IDS_TR_PRINT = "IDS_TR_PRINT";
  static constexpr std::string_view IDS_TR_SAVE = "IDS_TR_SAVE";
  static constexpr std::string_view IDS_TR_MORE_GIRL_GAMES = "IDS_TR_MORE_GIRL_GAMES";
  static constexpr std::string_view IDS_TR_HELP = "IDS_TR_HELP";
  static constexpr std::string_view IDS_TR_MENU = "IDS_TR_MENU";
  static constexpr std::string_view IDS_TR_START = "IDS_TR_START";
  static constexpr std::string_view IDS_TR_TIME = "IDS_TR_TIME";
  static constexpr std::string_view IDS_TR_SCORE = "IDS_TR_SCORE";
  // Singular and plural are two independent keys. Nothing here derives IDS_TR_HINTS from this one,
  // so each needs its own text.
  static constexpr std::string_view IDS_TR_HINT = "IDS_TR_HINT";
  static constexpr std::string_view IDS_TR_HINTS = "IDS_TR_HINTS";
  static constexpr std::string_view IDS_TR_COOKING_GAMES = "IDS_TR_COOKING_GAMES";
  static constexpr std::string_view IDS_TR_DRESS_UP_GAMES = "IDS_TR_DRESS_UP_GAMES";
  // The ids consist of capitals and underscores, so punctuation that a text may need, such as an
  // apostrophe, has no trace in its key.
  static constexpr std::string_view IDS_TR_TIMES_UP = "IDS_TR_TIMES_UP";
  static constexpr std::string_view IDS_TR_WELL_DONE = "IDS_TR_WELL_DONE";
  static constexpr std::string_view IDS_TR_BACK = "IDS_TR_BACK";
  static constexpr std::string_view IDS_TR_TRY_AGAIN = "IDS_TR_TRY_AGAIN";
  // This is kTextIds[24] and IDS_TR_OFF is kTextIds[25]. The array keeps the order of declaration,
  // not of the alphabet, so a binary search over it would miss ids.
  static constexpr std::string_view IDS_TR_ON = "IDS_TR_ON";
  static constexpr std::string_view IDS_TR_OFF = "IDS_TR_OFF";
  static constexpr std::string_view IDS_TR_DONE = "IDS_TR_DONE";
  static constexpr std::string_view IDS_TR_PLAY_AGAIN = "IDS_TR_PLAY_AGAIN";
  static constexpr std::string_view IDS_TR_HAPPINESS_BAR = "IDS_TR_HAPPINESS_BAR";
  static constexpr std::string_view IDS_TR_RANDOM = "IDS_TR_RANDOM";
  // The ids that begin with IDS_TR_RATE stand in three separate runs of the list, so a range of
  // positions does not select them. This value is also the start of
  // IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME.
  static constexpr std::string_view IDS_TR_RATE_US = "IDS_TR_RATE_US";
  static constexpr std::string_view IDS_TR_RATE_AND_COMMENT = "IDS_TR_RATE_AND_COMMENT";
  static constexpr std::string_view IDS_TR_RATE_NOW = "IDS_TR_RATE_NOW";
  static constexpr std::string_view IDS_TR_NOT_NOW = "IDS_TR_NOT_NOW";
  static constexpr std::string_view IDS_TR_DO_NOT_ASK_AGAIN = "IDS_TR_DO_NOT_ASK_AGAIN";
  // A different key from IDS_TR_WALLPAPER_SAVED, which has no constant in this struct and is
  // listed in kExtraFileKeys instead.
  static constexpr std::string_view IDS_TR_WALLPAPER_SUCCESS = "IDS_TR_WALLPAPER_SUCCESS";
  static constexpr std::string_view IDS_TR_LOADING = "IDS_TR_LOADING";
  static constexpr std::string_view IDS_TR_PLEASE_WAIT = "IDS_TR_PLEASE_WAIT";
  static constexpr std::string_view IDS_TR_EXIT_THE_GAME = "IDS_TR_EXIT_THE_GAME";
  static constexpr std::string_view IDS_TR_YES = "IDS_TR_YES";
  // Also the start of IDS_TR_NOT_NOW, which is declared earlier: a scan for the first id that
  // begins with this text would stop at the wrong one.
  static constexpr std::string_view IDS_TR_NO = "IDS_TR_NO";
  static constexpr std::string_view IDS_TR_RESUME_THE_GAME = "IDS_TR_RESUME_THE_GAME";
  static constexpr std::string_view IDS_TR_LEAVE_THE_GAME = "IDS_TR_LEAVE_THE_GAME";
  static constexpr std::string_view IDS_TR_TAP_HERE_TO_RESUME = "IDS_TR_TAP_HERE_TO_RESUME";
  // Declared after the longer IDS_TR_TAP_HERE_TO_RESUME that begins with it, so here too a search
  // by prefix would find the longer key first.
  static constexpr std::string_view IDS_TR_TAP = "IDS_TR_TAP";
  static constexpr std::string_view IDS_TR_LEVEL = "IDS_TR_LEVEL";
  // Position 46 in kTextIds. From here on some declarations take two lines, so a position can no
  // longer be read from the distance between lines.
  static constexpr std::string_view IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME =
      "IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME";
  static constexpr std::string_view IDS_TR_RATE_SORRY_TEXT = "IDS_TR_RATE_SORRY_TEXT";
  static constexpr std::string_view IDS_TR_RATE_LEAVE_YOUR_MESSAGE =
      "IDS_TR_RATE_LEAVE_YOUR_MESSAGE";
  static constexpr std::string_view IDS_TR_CANCEL = "IDS_TR_CANCEL";
  static constexpr std::string_view IDS_TR_SEND = "IDS_TR_SEND";
  static constexpr std::string_view IDS_TR_THANK_YOU = "IDS_TR_THANK_YOU";
  static constexpr std::string_view IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME =
      "IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME";
  static constexpr std::string_view IDS_TR_RATE_SEND_COMMENT = "IDS_TR_RATE_SEND_COMMENT";
  static constexpr std::string_view IDS_TR_RATE_TYPE_YOUR_MESSAGE = "IDS_TR_RATE_TYPE_YOUR_MESSAGE";
  static constexpr std::string_view IDS_TR_HISTORY = "IDS_TR_HISTORY";
  // Another key that is the start of an earlier one, IDS_TR_LOADING.
  static constexpr std::string_view IDS_TR_LOAD = "IDS_TR_LOAD";
  static constexpr std::string_view IDS_TR_WALLPAPER = "IDS_TR_WALLPAPER";
  static constexpr std::string_view IDS_TR_PHOTO_ALBUM = "IDS_TR_PHOTO_ALBUM";
  static constexpr std::string_view IDS_TR_OK = "IDS_TR_OK";
  static constexpr std::string_view IDS_TR_CLOSE = "IDS_TR_CLOSE";
  // The three levels are declared as easy, hard, medium, at positions 61, 62 and 63. Adding a
  // difficulty number to the position of this id would therefore give hard before medium; name the
  // constants instead.
  static constexpr std::string_view IDS_TR_EASY = "IDS_TR_EASY";
  static constexpr std::string_view IDS_TR_HARD = "IDS_TR_HARD";
  static constexpr std::string_view IDS_TR_MEDIUM = "IDS_TR_MEDIUM";
  static constexpr std::string_view IDS_TR_CHOOSE_A_SLOT = "IDS_TR_CHOOSE_A_SLOT";
  static constexpr std::string_view IDS_TR_CONTINUE = "IDS_TR_CONTINUE";
  static constexpr std::string_view IDS_TR_STORE = "IDS_TR_STORE";
  static constexpr std::string_view IDS_TR_MARKET = "IDS_TR_MARKET";
  static constexpr std::string_view IDS_TR_CHOOSE_AN_IMAGE = "IDS_TR_CHOOSE_AN_IMAGE";
  static constexpr std::string_view IDS_TR_BACKGROUND = "IDS_TR_BACKGROUND";
  // This id and the nine that follow, up to IDS_TR_VERY_NICE, fill positions 70 to 79 without a
  // gap. An id put between them shifts the positions of those behind it.
  static constexpr std::string_view IDS_TR_FANTASTIC = "IDS_TR_FANTASTIC";
  static constexpr std::string_view IDS_TR_FABULOUS = "IDS_TR_FABULOUS";
  static constexpr std::string_view IDS_TR_GREAT_JOB = "IDS_TR_GREAT_JOB";
  static constexpr std::string_view IDS_TR_VERY_GOOD = "IDS_TR_VERY_GOOD";
  static constexpr std::string_view IDS_TR_NICE = "IDS_TR_NICE";
  static constexpr std::string_view IDS_TR_AMAZING = "IDS_TR_AMAZING";
  static constexpr std::string_view IDS_TR_AWESOME = "IDS_TR_AWESOME";
  static constexpr std::string_view IDS_TR_EXCELLENT = "IDS_TR_EXCELLENT";
  static constexpr std::string_view IDS_TR_GREAT_WORK = "IDS_TR_GREAT_WORK";
  static constexpr std::string_view IDS_TR_VERY_NICE = "IDS_TR_VERY_NICE";
  // The last id, kTextIds[80]. A new id needs a constant here, an entry in kTextIds and a larger
  // array size. With one entry too many for the size the array does not compile, but a size that
  // is too large compiles and leaves empty views at the end, which would then pass for ids.
  static constexpr std::string_view IDS_TR_OVERWRITE = "IDS_TR_OVERWRITE";
};

/// The text ids in their order of declaration.
inline constexpr std::array<std::string_view, 81> kTextIds = {
    TextIds::IDS_TR_PLAY,
    TextIds::IDS_TR_MORE_GAMES,
    TextIds::IDS_TR_NEXT,
    TextIds::IDS_TR_SKIP,
    TextIds::IDS_TR_PLAY_MORE,
    TextIds::IDS_TR_SHOW,
    TextIds::IDS_TR_RESET,
    TextIds::IDS_TR_REPLAY,
    TextIds::IDS_TR_PRINT,
    TextIds::IDS_TR_SAVE,
    TextIds::IDS_TR_MORE_GIRL_GAMES,
    TextIds::IDS_TR_HELP,
    TextIds::IDS_TR_MENU,
    TextIds::IDS_TR_START,
    TextIds::IDS_TR_TIME,
    TextIds::IDS_TR_SCORE,
    TextIds::IDS_TR_HINT,
    TextIds::IDS_TR_HINTS,
    TextIds::IDS_TR_COOKING_GAMES,
    TextIds::IDS_TR_DRESS_UP_GAMES,
    TextIds::IDS_TR_TIMES_UP,
    TextIds::IDS_TR_WELL_DONE,
    TextIds::IDS_TR_BACK,
    TextIds::IDS_TR_TRY_AGAIN,
    TextIds::IDS_TR_ON,
    TextIds::IDS_TR_OFF,
    TextIds::IDS_TR_DONE,
    TextIds::IDS_TR_PLAY_AGAIN,
    TextIds::IDS_TR_HAPPINESS_BAR,
    TextIds::IDS_TR_RANDOM,
    TextIds::IDS_TR_RATE_US,
    TextIds::IDS_TR_RATE_AND_COMMENT,
    TextIds::IDS_TR_RATE_NOW,
    TextIds::IDS_TR_NOT_NOW,
    TextIds::IDS_TR_DO_NOT_ASK_AGAIN,
    TextIds::IDS_TR_WALLPAPER_SUCCESS,
    TextIds::IDS_TR_LOADING,
    TextIds::IDS_TR_PLEASE_WAIT,
    TextIds::IDS_TR_EXIT_THE_GAME,
    TextIds::IDS_TR_YES,
    TextIds::IDS_TR_NO,
    TextIds::IDS_TR_RESUME_THE_GAME,
    TextIds::IDS_TR_LEAVE_THE_GAME,
    TextIds::IDS_TR_TAP_HERE_TO_RESUME,
    TextIds::IDS_TR_TAP,
    TextIds::IDS_TR_LEVEL,
    TextIds::IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME,
    TextIds::IDS_TR_RATE_SORRY_TEXT,
    TextIds::IDS_TR_RATE_LEAVE_YOUR_MESSAGE,
    TextIds::IDS_TR_CANCEL,
    TextIds::IDS_TR_SEND,
    TextIds::IDS_TR_THANK_YOU,
    TextIds::IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME,
    TextIds::IDS_TR_RATE_SEND_COMMENT,
    TextIds::IDS_TR_RATE_TYPE_YOUR_MESSAGE,
    TextIds::IDS_TR_HISTORY,
    TextIds::IDS_TR_LOAD,
    TextIds::IDS_TR_WALLPAPER,
    TextIds::IDS_TR_PHOTO_ALBUM,
    TextIds::IDS_TR_OK,
    TextIds::IDS_TR_CLOSE,
    TextIds::IDS_TR_EASY,
    TextIds::IDS_TR_HARD,
    TextIds::IDS_TR_MEDIUM,
    TextIds::IDS_TR_CHOOSE_A_SLOT,
    TextIds::IDS_TR_CONTINUE,
    TextIds::IDS_TR_STORE,
    TextIds::IDS_TR_MARKET,
    TextIds::IDS_TR_CHOOSE_AN_IMAGE,
    TextIds::IDS_TR_BACKGROUND,
    TextIds::IDS_TR_FANTASTIC,
    TextIds::IDS_TR_FABULOUS,
    TextIds::IDS_TR_GREAT_JOB,
    TextIds::IDS_TR_VERY_GOOD,
    TextIds::IDS_TR_NICE,
    TextIds::IDS_TR_AMAZING,
    TextIds::IDS_TR_AWESOME,
    TextIds::IDS_TR_EXCELLENT,
    TextIds::IDS_TR_GREAT_WORK,
    TextIds::IDS_TR_VERY_NICE,
    TextIds::IDS_TR_OVERWRITE};

/// Keys that every game string file carries besides the text ids (never looked up here).
inline constexpr std::array<std::string_view, 3> kExtraFileKeys = {"IDS_TR_WALLPAPER_SAVED",
                                                                   "IDS_TR_NEW", "IDS_TR_INSTALL"};

/// One language entry of the game's table.
struct LanguageEntry {
  // Different in every row, so it can serve to identify an entry where the code cannot: the rows
  // UK and EN share the code EN, yet lead to the files TranslateClass_UK and TranslateClass_EN.
  // Not always two letters, since Arabic has ARA next to AR for the Spanish of es_ar.
  std::string_view suffix;  ///< string file "TranslateClass_" + suffix, flag file suffix + ".svg"
  // Not to be worked out from the suffix: EN has en_us, AR has es_ar, and ARA has ar. These labels
  // are unique in the table as well.
  std::string_view iconLabel;  ///< flag label
  // Not unique. EN stands in the rows EN and UK, and AR in the rows AR (Spanish) and ARA (Arabic),
  // so the 26 rows have 24 codes. A search by code alone cannot tell such a pair apart, and its
  // result depends on the order of the rows.
  std::string_view code;       ///< two-letter code stored and matched
  // UTF-8 text, repeated where countries share a language: Español stands in three rows, English
  // and Português in two each. It may hold a comma, as the Hindi name does, so a list of names
  // joined by commas could not be split again.
  std::string_view name;       ///< display name, in the language's own script
};

/// The 26 entries in their order of registration (and of the picker's buttons).
inline constexpr std::array<LanguageEntry, 26> kLanguageEntries = {{
    {"EN", "en_us", "EN", "English"},   {"DA", "da", "DA", "Dansk"},
    {"DE", "de", "DE", "Deutsch"},      {"UK", "en_uk", "EN", "English"},
    {"ES", "es", "ES", "Español"},      {"AR", "es_ar", "AR", "Español"},
    {"MX", "es_mx", "MX", "Español"},   {"FR", "fr", "FR", "Français"},
    {"IT", "it", "IT", "Italiano"},     {"PL", "pl", "PL", "Język polski"},
    {"HU", "hu", "HU", "Magyar"},       {"NL", "nl", "NL", "Nederlands"},
    {"NB", "nb", "NB", "Norsk bokmål"}, {"BR", "br", "BR", "Português"},
    {"PT", "pt", "PT", "Português"},    {"RU", "ru", "RU", "Русский"},
    {"SV", "sv", "SV", "Svenska"},      {"FI", "fi", "FI", "Suomi"},
    {"TR", "tr", "TR", "Türkçe"},       {"MS", "ms", "MS", "Bahasa Melayu"},
    {"ZH", "zh", "ZH", "中文"},         {"JA", "ja", "JA", "日本語"},
    {"KO", "ko", "KO", "한국어"},       {"ARA", "ar", "AR", "العربية"},
    {"TH", "th", "TH", "ไทย"},          {"HI", "hi", "HI", "हिन्दी, हिंदी"},
}};

}  // namespace game::localization
