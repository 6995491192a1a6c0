#include "game/brisko1/level7.h"

#include "game/brisko1/bowl_station.h"

namespace game::brisko1 {

using kit::ItemKind;
using kit::ItemSpec;
using kit::SequencerRow;

kit::StationParams level7Params() {
  kit::StationParams p = bowlStation();
  // where the items stand when they are offered
  constexpr kit::Point kAt[] = {{720, 523}, {950, 544}, {1115, 545},
                                {732, 586}, {990, 556}, {937, 578}};
  p.items = {ItemSpec::of(ItemKind::TiltPour, kAt[0]), ItemSpec::of(ItemKind::TiltPour, kAt[1]),
             ItemSpec::of(ItemKind::ShakeIn, kAt[2]),  ItemSpec::of(ItemKind::DropIn, kAt[3]),
             ItemSpec::of(ItemKind::TiltPour, kAt[4]), ItemSpec::of(ItemKind::DropIn, kAt[5])};
  // the shaker is held lower over the bowl than a pour
  p.items[2].targets = {kit::Target{.parks = true, .park = kit::Place::bowl({50, -80})}};
  p.intro = {{"item1", kAt[0]}, {"item2", kAt[1]}, {"item3", kAt[2]}};
  // items 1 to 3 stay, used, until the shaker is home; then they go together and 4 and 5 come
  // in turn; after item 5, items 4 and 5 go and item 6 comes
  SequencerRow firstGroup{.after = 3,
                          .inTurn = true,
                          .fade = {"item1", "item3", "item2"},
                          .slides = {{"item4", kAt[3]}, {"item5", kAt[4]}},
                          .offer = 4};
  SequencerRow secondGroup{.after = 5,
                           .inTurn = true,
                           .fade = {"item4", "item5"},
                           .slides = {{"item6", kAt[5]}},
                           .offer = 6};
  p.sequence = {{.after = 1, .block = false, .offer = 2},
                {.after = 2, .block = false, .offer = 3},
                firstGroup,
                {.after = 4, .block = false, .offer = 5},
                secondGroup,
                {.after = 6, .block = false, .handOver = true}};
  p.mixOverlayFrame = 6;
  p.mixEndFrames = {160, 241};
  p.mixEndExact = true;
  return p;
}

}  // namespace game::brisko1
