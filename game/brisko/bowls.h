// What the brisko's bowl steps share: the places on the counter, the family's overlay and the
// bowl-station values that differ from the cookie's.
#pragma once

#include <vector>

#include "game/kit/Station.h"

namespace game::brisko {

/// The places of the clip data: the bowl, the items of a pair beside it, the egg tray and the
/// chocolate bar.
inline constexpr kit::Point kBowlAt{560, 450};
inline constexpr kit::Point kLeftPlace{900, 612};
inline constexpr kit::Point kRightPlace{1110, 612};
inline constexpr kit::Point kTrayPlace{1000, 620};
inline constexpr kit::Point kBarPlace{1000, 612};

/// A bowl station of the brisko: a 500 ms intro, the hint hand 120 above the bowl, pours from
/// bowl + (100, -150), the brisko overlay and "Mixer" while the finger is down.
kit::StationParams briskoStation();

/// After item `after` the pair on the counter fades and the items `next` slide in one after
/// another to the left and the right place; the first of them is offered.
struct PairChange {
  int after;
  std::vector<int> next;
};
/// The sequencer of a station whose items stand in pairs: items 1 and 2 first, the changes as
/// given, the next item of a pair offered where it stands, the hand-over after item `last`.
std::vector<kit::SequencerRow> pairRows(const std::vector<PairChange>& changes, int last);

/// A stir tool's parameters: limit and landing frame `end`, meter step 1, threshold 99.
kit::StirParams stirTo(int end);

}  // namespace game::brisko
