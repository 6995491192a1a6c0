// Test access to the promotion facade's state. Not for game code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/promotion/construct/promotion_ui.h"

namespace game::promotion::testing {

/// Forgets all of the SDK's state, as a new process start would (stored files stay). Pending
/// timers and answers of the old state are dropped. Restores the desktop device-id extension.
void resetZenLark();

bool panelOpen();
int registrationGate();
int moreAppsGate();
std::string deviceId();
int64_t masterId();
int bannerVersion();
int bannerAlign();
std::string moreGamesAppList();
const TileList& prefetchedTiles();
const TileList& currentTiles();
PromotionUi* ui();
PromotionUiHost& host();

}  // namespace game::promotion::testing
