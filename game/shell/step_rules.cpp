#include "game/shell/step_rules.h"

#include <array>

namespace game::shell {

namespace {

constexpr std::array<std::string_view, kModeCount> kPackages = {"cookie", "ice",    "cake",
                                                                "cake1",  "brisko", "brisko1"};
constexpr std::array<int, kModeCount> kLastSteps = {7, 9, 10, 8, 10, 11};

bool validMode(int mode) {
  return mode >= 1 && mode <= kModeCount;
}

struct ChangeRule {
  int mode;
  int newLev;
  StepChange change;
};

// First match wins; anything else is a curtain swap.
constexpr std::array<ChangeRule, 8> kChangeRules = {{
    {1, 5, StepChange::InterstitialBreak},
    {2, 8, StepChange::InterstitialBreak},
    {3, 7, StepChange::InterstitialBreak},
    {4, 6, StepChange::InterstitialBreak},
    {5, 10, StepChange::NextThenBreak},
    {6, 11, StepChange::NextThenBreak},
    {3, 4, StepChange::IrisSwap},
    {4, 3, StepChange::IrisSwap},
}};

Placement atOnce(double x, double y) {
  return {Placement::Kind::AtOnce, x, y};
}
Placement tweenX(double x) {
  return {Placement::Kind::TweenX, x, 0};
}

TogglePlacement togglesAt(double soundX, double muteX) {
  return {TogglePlacement::Kind::AtOnce, soundX, 60, muteX, 60};
}
TogglePlacement togglesHidden() {
  return {TogglePlacement::Kind::Hidden};
}

// Cookie and ice: the button is always placed at once, the toggles too; their end steps use
// places of their own.
PageLayout placedLayout(int lev, int firstVisible, int last, Placement lastMore) {
  PageLayout layout;
  layout.moreVisible = lev >= firstVisible && lev <= last;
  if (lev == last) {
    layout.more = lastMore;
    layout.toggles = togglesAt(945, 1040);
  } else {
    layout.more = atOnce(97, 57);
    layout.toggles = togglesAt(1103, 1200);
  }
  return layout;
}

// Cake and cupcake: visible on a middle range and slid in; the last step slides it away hidden
// and hides both toggles. Steps before the range leave it where it is.
PageLayout slidLayout(int lev, int firstVisible, int lastVisible, int last, double firstX) {
  PageLayout layout;
  if (lev >= firstVisible && lev <= lastVisible) {
    layout.moreVisible = true;
    layout.more = tweenX(lev == firstVisible ? firstX : 132.6);
  } else if (lev == last) {
    layout.more = tweenX(433.85);
    layout.toggles = togglesHidden();
  }
  return layout;
}

}  // namespace

std::string_view packageOf(int mode) {
  return validMode(mode) ? kPackages[mode - 1] : "";
}

std::string stepClassName(int mode, int lev) {
  return std::string(packageOf(mode)) + ".level" + std::to_string(lev);
}

int lastStepOf(int mode) {
  return validMode(mode) ? kLastSteps[mode - 1] : 0;
}

std::string_view toString(StepChange change) {
  switch (change) {
    case StepChange::InterstitialBreak:
      return "break";
    case StepChange::NextThenBreak:
      return "next";
    case StepChange::IrisSwap:
      return "iris";
    case StepChange::CurtainSwap:
      return "curtain";
  }
  return "curtain";
}

StepChange changeBefore(int mode, int newLev) {
  for (const ChangeRule& rule : kChangeRules) {
    if (rule.mode == mode && rule.newLev == newLev) return rule.change;
  }
  return StepChange::CurtainSwap;
}

PageLayout pageLayoutFor(int mode, int lev) {
  switch (mode) {
    case 1:
      return placedLayout(lev, 3, 7, atOnce(294, 78));
    case 2:
      return placedLayout(lev, 5, 9, atOnce(285, 57));
    case 3:
      // Step 7 slides to 433.85 (where the cake's end screen also parks it), 8 and 9 to 132.6.
      return slidLayout(lev, 7, 9, 10, 433.85);
    case 4:
      return slidLayout(lev, 4, 7, 8, 132.6);
    case 5:
    case 6: {
      PageLayout layout;
      const int firstVisible = mode == 5 ? 6 : 7;
      if (lev >= firstVisible && lev <= lastStepOf(mode)) {
        layout.moreVisible = true;
        layout.more = tweenX(132.6);
      }
      return layout;
    }
    default:
      return {};
  }
}

}  // namespace game::shell
