// The decorate panels as a part, on the cookie's last screen and its first cup: the option rule,
// linked layers that follow or are cleared first, layers named by path, and a closed panel.
#include "game/kit/decorate_panels.h"

#include <gtest/gtest.h>

#include <ostream>

#include "../cookie/cookie_fixture.h"
#include "tests/engine/case_name.h"

namespace kit_test {
namespace {

using game::kit::DecoratePanels;
using game::kit::LayerLink;
using game::kit::PanelParams;

// Runs the decorate panels on one cup, once per table row, by calling the category and option taps
// directly. Each row supplies the links or layer names to use and the frames expected on three
// layers afterwards. The callback is counted as well, so a row also shows whether the choice was
// reported.
struct PanelCase {
  const char* name;
  PanelParams params;
  int category, option;
  int c1, c2, c3;  ///< the cup's layer frames afterwards (they start on 1, 3, 1)
  bool closedFirst = false;
  friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

// Leaves all other parameters at their defaults; an empty layer list keeps the default layer
// names, such as c1 for category 1.
PanelParams with(std::vector<LayerLink> links, std::vector<std::string> layers = {}) {
  PanelParams p;
  p.links = std::move(links);
  p.layers = std::move(layers);
  return p;
}

class Panels : public cookie_test::CookieFixture, public ::testing::WithParamInterface<PanelCase> {
 protected:
  std::shared_ptr<Clip> layer(int k) const {
    return stepAs<Clip>()->findAs<Clip>("cup1.c" + std::to_string(k));
  }
};

TEST_P(Panels, AnOptionSetsItsLayersAsTheTableSays) {
  const PanelCase c = GetParam();
  toLevel(7);
  const bool close = c.closedFirst;
  int told = 0;
  DecoratePanels panels(
      *stepAs<game::kit::StepScreen>(), c.params,
      [this] { return stepAs<Clip>()->findAs<Clip>("cup1"); }, [&](int, int) { ++told; });
  // Layer 2 starts on frame 3 so that a cleared layer (frame 1) can be told from an untouched one.
  layer(2)->gotoAndStop(engine::display::Frame(3));
  // Closed before the taps, so both must be ignored: no callback, and the chosen option stays 0.
  if (close) panels.close();
  panels.tapCategory(c.category);
  panels.tapOption(c.option);
  EXPECT_EQ(layer(1)->currentFrame().number(), c.c1);
  EXPECT_EQ(layer(2)->currentFrame().number(), c.c2);
  EXPECT_EQ(layer(3)->currentFrame().number(), c.c3);
  EXPECT_EQ(told, close ? 0 : 1);
  EXPECT_EQ(panels.option(), close ? 0 : c.option);
}

// In the cleared-first row, category 3 with option 2 puts c3 on frame 2 and sends c2 from 3 back
// to 1. In the row with a named layer, the list's first entry replaces the layer of category 1, so
// c2 goes to frame 2 and c1 stays on 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Panels,
    ::testing::Values(PanelCase{"plain rule", with({}), 1, 4, 4, 3, 1},
                      PanelCase{"a layer follows", with({{1, "c3", LayerLink::Kind::Follows}}), 1,
                                4, 4, 3, 4},
                      PanelCase{"a layer cleared first",
                                with({{3, "c2", LayerLink::Kind::ClearedFirst}}), 3, 2, 1, 1, 2},
                      PanelCase{"a link of another category does nothing",
                                with({{2, "c3", LayerLink::Kind::Follows}}), 1, 5, 5, 3, 1},
                      PanelCase{"a layer named by path", with({}, {"c2"}), 1, 2, 1, 2, 1},
                      PanelCase{"closed", with({}), 1, 4, 1, 3, 1, true}),
    cooking::test::CaseName{});

}  // namespace
}  // namespace kit_test
