// What a step screen may ask of the game around it. The root clip implements this; step screens
// reach it through hostOf() and never see the root's own class, its dialogs or its ad wrappers.
// A screen built alone (a test of one screen) has no host, and every kit part copes with that.
#pragma once

#include <memory>
#include <string_view>

#include "engine/display/clip.h"
#include "engine/display/display_object.h"
#include "engine/events/event.h"

namespace engine::display {
class TextField;
}

namespace game::kit {

class Host {
 public:
  virtual ~Host() = default;

  // --- the step host
  /// Schedules the step hand-over after `ms`; it is dropped when `screen` is gone or is no longer
  /// the current step screen by then.
  virtual void handOverAfter(double ms, const engine::display::DisplayObject& screen) = 0;
  /// The step number `lev` of the recipe in play.
  virtual int stepNumber() const = 0;
  /// Sets `lev`; the next hand-over raises it by one (a recipe may skip a step number this way).
  virtual void setStepNumber(int lev) = 0;
  /// The current step screen (nullptr between a removal and the next build).
  virtual std::shared_ptr<engine::display::DisplayObject> currentStep() const = 0;

  // --- the gesture hint overlays `dis_screen` ... `dis_screen3`
  virtual std::shared_ptr<engine::display::Clip> hintOverlay(std::string_view name) = 0;

  // --- hover glow
  virtual void overFun(engine::events::Event& e) = 0;
  virtual void outFun(engine::events::Event& e) = 0;

  // --- sound
  virtual void playSound(std::string_view soundId) = 0;
  /// Starts the one looping effect (replacing a running one).
  virtual void commonSnd(std::string_view soundId) = 0;
  virtual void stopCommon() = 0;

  // --- the root's buttons and toggles
  /// The hand-cursor flag of the whole game page (set while a press anywhere acts).
  virtual void setPageHandCursor(bool on) = 0;
  /// A button or toggle of the game page: "more_btn", "sound_mc", "mute_mc"; nullptr when the
  /// page has none.
  virtual std::shared_ptr<engine::display::DisplayObject> pageButton(std::string_view name) = 0;

  // --- texts
  /// Fills a text field with the text of a text id (lines, vertical centring, case mode).
  virtual void fillText(engine::display::TextField& field, std::string_view textId, int maxLines,
                        bool vertical, std::string_view caseMode) = 0;

  // --- the end screen
  /// The end screen's advertising: where the ad extension is supported, the banner is hidden,
  /// resumes show no dialog, and the second network's cached interstitial is shown.
  virtual void endScreenAdvert() = 0;
  /// The more-games action (the press travels no further).
  virtual void moreGames(engine::events::Event* e) = 0;
  /// Back to the title screen (Again).
  virtual void backToTitle() = 0;
};

/// The host above `object`: the nearest ancestor (or the object itself) that is one; nullptr when
/// there is none.
Host* hostOf(engine::display::DisplayObject& object);

}  // namespace game::kit
