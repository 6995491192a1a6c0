/*
 * Supplies the tables that the bowl steps start from: common station values, the row list for
 * items standing in pairs, and the stir settings. Each function returns a fresh value, so a step
 * can change its copy freely.
 */
#include "game/brisko/bowls.h"

#include <string>

namespace game::brisko {

kit::StationParams briskoStation() {
  kit::StationParams p;
  p.introDelayMs = 500;
  p.targetHintOffset = {0, -120};
  p.pourSpot = {100, -150};
  p.overlay = "dis_screen2";
  p.tiltFrame = 1;
  p.shakeFrame = 2;
  p.mixOverlayFrame = 3;
  p.stirFrame = 4;
  p.mixLoop = "Mixer";
  p.mixEndExact = true;
  return p;
}

// With one change {2, {3, 4}} and last 4: row 1 offers item 2; row 2 fades items 1 and 2, slides 3
// to the left and 4 to the right and offers 3; row 3 offers 4; row 4 hands over.
std::vector<kit::SequencerRow> pairRows(const std::vector<PairChange>& changes, int last) {
  std::vector<kit::SequencerRow> rows;
  std::vector<int> shown{1, 2};
  for (int n = 1; n <= last; ++n) {
    kit::SequencerRow row;
    row.after = n;
    row.block = false;
    if (n == last) {
      row.handOver = true;
      rows.push_back(row);
      break;
    }
    row.offer = n + 1;
    for (const PairChange& c : changes) {
      if (c.after != n) continue;
      row.block = true;
      row.inTurn = true;
      for (int k : shown) row.fade.push_back("item" + std::to_string(k));
      const kit::Point places[] = {kLeftPlace, kRightPlace};
      for (size_t i = 0; i < c.next.size() && i < 2; ++i)
        row.slides.push_back({"item" + std::to_string(c.next[i]), places[i]});
      // Replaces the plain n + 1 offer. A change must name at least one item, since front needs a
      // non-empty list.
      row.offer = c.next.front();
      // Remembered so that the next change fades these items.
      shown = c.next;
    }
    rows.push_back(row);
  }
  return rows;
}

kit::StirParams stirTo(int end) {
  kit::StirParams s;
  s.limitFrame = end;
  s.meterStep = 1;
  s.threshold = 99;
  s.landingFrame = end;
  return s;
}

}  // namespace game::brisko
