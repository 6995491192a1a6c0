// Every picture a child sees at rest is wholly on the stage or wholly off it (waiting to slide
// in): the autoplayer plays a recipe from the title, and each time the game waits for the player
// every shown picture is measured; then the leave dialog and the privacy window are opened on the
// title and measured too. A picture cut by the stage's edge is a fault unless its row names it
// with the reason. A recipe adds its row once it plays to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/PrivacyPolicy.h"
#include "recipe_fixture.h"
#include "tools/autoplay/autoplay.h"

namespace recipe_test {
namespace {

using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Rect;

/// A picture allowed to stand across the stage's edge at rest, and why.
struct Allowed {
  std::string pathPart;  ///< matched against the object's dotted path
  std::string why;
};

struct OnStageCase {
  std::string name;
  int mode = 1;
  std::vector<Allowed> allowed;  ///< pictures that may stand across the edge
  /// Armed things that may be smaller than a finger needs; no list: the recipe's tap targets
  /// are not checked yet.
  std::optional<std::vector<Allowed>> smallAllowed;
};

void PrintTo(const OnStageCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr double kStageW = 1280, kStageH = 768;
// Anti-aliased outlines may reach a unit past where a picture was meant to end.
constexpr double kSlack = 1.5;

bool drawn(const DisplayObject& o) {
  return o.visible() && o.alpha() > 0.01;
}

Rect intersection(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.width, b.x + b.width);
  const double y1 = std::min(a.y + a.height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

/// Stage bounds of what of `o` is drawn (hidden children left out, a mask's cut applied); none
/// when nothing is.
std::optional<Rect> shownBounds(const DisplayObject& o) {
  if (!drawn(o)) return std::nullopt;
  std::optional<Rect> all;
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c || c->children().empty()) {
    all = o.getBounds(nullptr);
  } else {
    for (const auto& child : c->children()) {
      auto b = shownBounds(*child);
      if (!b) continue;
      all = all ? hull(*all, *b) : *b;
    }
  }
  if (all && o.mask()) all = intersection(*all, o.mask()->getBounds(nullptr));
  if (!all || all->width <= 0 || all->height <= 0) return std::nullopt;
  return all;
}

bool whollyInside(const Rect& b) {
  return b.x >= -kSlack && b.y >= -kSlack && b.x + b.width <= kStageW + kSlack &&
         b.y + b.height <= kStageH + kSlack;
}
bool whollyOutside(const Rect& b) {
  return b.x + b.width <= kSlack || b.y + b.height <= kSlack || b.x >= kStageW - kSlack ||
         b.y >= kStageH - kSlack;
}

/// Collects the drawn pictures (the leaves of the tree) that stand across the stage's edge. A
/// group of pictures each wholly in or wholly out is fine, however far it spreads.
void collectCut(const DisplayObject& o, std::vector<std::pair<const DisplayObject*, Rect>>& out) {
  auto b = shownBounds(o);
  if (!b || whollyInside(*b) || whollyOutside(*b)) return;
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c || c->children().empty()) {
    out.emplace_back(&o, *b);
    return;
  }
  for (const auto& child : c->children()) collectCut(*child, out);
}

bool isAllowed(const std::vector<Allowed>& list, const std::string& path) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Allowed& a) { return path.find(a.pathPart) != std::string::npos; });
}

std::string describe(const Rect& b) {
  return "x " + std::to_string(int(b.x)) + ".." + std::to_string(int(b.x + b.width)) + ", y " +
         std::to_string(int(b.y)) + ".." + std::to_string(int(b.y + b.height));
}

/// Where a finger can press `o`: its visible children (also those drawn at alpha 0, which take
/// taps) but not a hint hand inside it.
std::optional<Rect> touchBounds(const DisplayObject& o) {
  if (!o.visible() || o.name() == "hand_mc") return std::nullopt;
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c || c->children().empty()) return o.getBounds(nullptr);
  std::optional<Rect> all;
  for (const auto& child : c->children()) {
    auto b = touchBounds(*child);
    if (!b || b->width <= 0 || b->height <= 0) continue;
    all = all ? hull(*all, *b) : *b;
  }
  return all;
}

/// Shown armed objects (hand cursor, taking input), wholly on the stage.
void collectArmed(const DisplayObject& o, std::vector<const DisplayObject*>& out) {
  if (!o.visible() || !o.mouseEnabled()) return;
  if (o.handCursor()) {
    auto b = touchBounds(o);
    if (b && whollyInside(*b)) out.push_back(&o);
  }
  if (const auto* c = dynamic_cast<const Container*>(&o)) {
    if (!c->mouseChildren()) return;
    for (const auto& child : c->children()) collectArmed(*child, out);
  }
}

constexpr double kFinger = 90;  // the least a four-year-old's tap target measures, both ways

class OnStage : public RecipeFixture, public ::testing::WithParamInterface<OnStageCase> {
 protected:
  /// Plays the recipe from the title, calling `measure` at each rest; then opens the leave
  /// dialog, the resume dialog and the privacy window on the title and measures each.
  void playAndMeasure(const OnStageCase& c,
                      const std::function<void(const std::string&)>& measure) {
    start();
    toTitle();
    int rests = 0;
    tools::autoplay::Options options;
    options.atRest = [&](const std::string& act) {
      ++rests;
      measure("step " + std::to_string(root->lev) + " (" + root->currentLabel() + ") at " + act);
    };
    const auto r = tools::autoplay::play(rt, c.mode, options);
    ASSERT_TRUE(r.ok) << r.reason << tail();
    EXPECT_GT(rests, 10) << "the player hardly waited anywhere";
    rt.key(engine::events::Key::Back);
    rt.advanceTicks(2);
    measure("the leave dialog");
    root->leaveui->handle(game::shell::LifeInput::TapNo);
    rt.deactivate();
    rt.activate();
    rt.advanceTicks(2);
    measure("the resume dialog");
    root->leaveui->handle(game::shell::LifeInput::TapResume);
    game::shell::PrivacyPolicy::INS().show(*root);
    rt.advanceTicks(2);
    measure("the privacy window");
    game::shell::PrivacyPolicy::INS().hide();
  }
};

TEST_P(OnStage, NothingStandsAcrossTheEdgeAtRest) {
  const OnStageCase& c = GetParam();
  if (builtSteps(c.mode).empty()) GTEST_SKIP() << "the recipe is not in this build";
  std::map<std::string, std::string> cut;  // path -> where and how it was cut
  playAndMeasure(c, [&](const std::string& where) {
    std::vector<std::pair<const DisplayObject*, Rect>> found;
    collectCut(rt.stage(), found);
    for (const auto& [o, b] : found) {
      const std::string path = o->path();
      if (isAllowed(c.allowed, path) || cut.contains(path)) continue;
      cut[path] = where + ": " + describe(b);
    }
  });
  std::string report;
  for (const auto& [path, how] : cut) report += "  " + path + "  " + how + "\n";
  EXPECT_TRUE(cut.empty()) << cut.size() << " picture(s) cut by the stage's edge:\n" << report;
}

TEST_P(OnStage, WhatTheChildTapsIsBigEnough) {
  const OnStageCase& c = GetParam();
  if (builtSteps(c.mode).empty()) GTEST_SKIP() << "the recipe is not in this build";
  if (!c.smallAllowed) GTEST_SKIP() << "the recipe's tap targets are not checked yet";
  std::map<std::string, std::string> small;  // path -> where and its size
  playAndMeasure(c, [&](const std::string& where) {
    std::vector<const DisplayObject*> armed;
    collectArmed(rt.stage(), armed);
    for (const DisplayObject* o : armed) {
      const Rect b = *touchBounds(*o);
      if (b.width + 0.5 >= kFinger && b.height + 0.5 >= kFinger) continue;
      if (b.width < 10 && b.height < 10) continue;  // still growing in from nothing
      const std::string path = o->path();
      if (isAllowed(*c.smallAllowed, path) || small.contains(path)) continue;
      small[path] = where + ": " + describe(b);
    }
  });
  std::string report;
  for (const auto& [path, how] : small) report += "  " + path + "  " + how + "\n";
  EXPECT_TRUE(small.empty()) << small.size() << " tap target(s) under " << kFinger << " units:\n"
                             << report;
}

// One row per recipe the autoplayer can play; a picture that must stand across the edge is named
// with its reason.
INSTANTIATE_TEST_SUITE_P(
    Recipes, OnStage,
    ::testing::Values(OnStageCase{"Cookie",
                                  1,
                                  {{"screen_mc",
                                    "the curtain of the change of step is still rising when step 3 "
                                    "offers its first item, which stands in place from the start"}},
                                  std::vector<Allowed>{}},
                      OnStageCase{"Ice",
                                  2,
                                  {{"screen_mc",
                                    "the curtain of the change of step is "
                                    "still rising when the cutting board "
                                    "offers its knife, 10 ms after it is "
                                    "built"}},
                                  std::vector<Allowed>{}},
                      OnStageCase{"Brisko",
                                  5,
                                  {{"bgClip.item3",
                                    "step 7's turner, done with the first spread, slides off "
                                    "the right edge while the spoon's stir goes on"}},
                                  std::vector<Allowed>{}},
                      OnStageCase{"Cake",
                                  3,
                                  {{"bgClip.item3",
                                    "step 2's chocolate bar takes a press while it "
                                    "slides in from the left edge"},
                                   {"bgClip.more_btn2",
                                    "step 10's more games slides in from the right while the "
                                    "decorations still take taps"}},
                                  std::vector<Allowed>{}},
                      OnStageCase{"Cupcake", 4, {}, std::vector<Allowed>{}},
                      OnStageCase{"SecondBrisko", 6, {}, std::vector<Allowed>{}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace recipe_test
