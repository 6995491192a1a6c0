// The shell's own texts for the few ids its screens show, used until the game's string table is
// given to the root. An unknown id shows between "!!!" marks, as the string table does.
#pragma once

#include <string_view>

namespace engine::display {
class TextField;
}

namespace game::shell {

/// The English text of a text id, or "!!!<id>!!!".
std::string_view shellText(std::string_view textId);

/// Fills `field` with shellText(textId) in the case mode ("caseUp" upper-cases ASCII letters,
/// "caseLow" lower-cases them, "caseUpFirst" capitalises the first letter).
void shellLocText(engine::display::TextField& field, std::string_view textId, int maxLines,
                  bool vertical, std::string_view caseMode);

}  // namespace game::shell
