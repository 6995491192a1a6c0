/*
 * Looks an id up in a small fixed table and writes its text into a field in the requested letter
 * case. An id that is not in the table comes back empty, which shellLocText turns into a visible
 * marker.
 */
#include "game/shell/shell_texts.h"

#include <cctype>
#include <string>

#include "engine/display/text_field.h"

namespace game::shell {

std::string_view shellText(std::string_view textId) {
  struct Text {
    std::string_view id, text;
  };
  static constexpr Text kTexts[] = {
      {"IDS_TR_LEAVE_THE_GAME", "leave the game?"},
      {"IDS_TR_YES", "yes"},
      {"IDS_TR_NO", "no"},
      {"IDS_TR_TAP_HERE_TO_RESUME", "tap here to resume"},
      {"IDS_TR_LOADING", "loading"},
      {"IDS_TR_PLEASE_WAIT", "please wait"},
      {"IDS_TR_NEXT", "next"},
  };
  for (const Text& t : kTexts) {
    if (t.id == textId) return t.text;
  }
  return {};
}

void shellLocText(engine::display::TextField& field, std::string_view textId, int maxLines,
                  bool vertical, std::string_view caseMode) {
  std::string text(shellText(textId));
  // Returning here keeps the id's own letter case in the marker and guarantees that text[0] below
  // has a character to read.
  if (text.empty()) {
    field.setText("!!!" + std::string(textId) + "!!!");
    return;
  }
  if (caseMode == "caseUp") {
    // toupper is undefined for negative char values, hence the cast.
    for (char& c : text) c = char(std::toupper((unsigned char)c));
  } else if (caseMode == "caseLow") {
    for (char& c : text) c = char(std::tolower((unsigned char)c));
  } else if (caseMode == "caseUpFirst") {
    text[0] = char(std::toupper((unsigned char)text[0]));
  }
  field.setText(text);
}

}  // namespace game::shell
