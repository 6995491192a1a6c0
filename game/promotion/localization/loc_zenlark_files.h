// The SDK's string files, carried inside the program.
#pragma once

#include <string_view>

namespace game::promotion {

/// The bytes of "LocZENLARK_<suffix>.txt" (byte-order mark included); empty when there is none.
std::string_view locZenlarkFile(std::string_view suffix);

}  // namespace game::promotion
