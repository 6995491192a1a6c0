/*
 * Turns stage key presses, trips to the background and taps on the panels into a LifeInput, asks
 * decideLifecycle what should follow, and applies the answer to the dialog, the sound and the app.
 * Dialogs come from create(), which also connects the events and fills the texts. Inputs meet in
 * handle(), which puts the clip on the stage or takes it off; the stage events that follow drive
 * its visibility, its place and the banners. The shown panel is not stored apart: state() derives
 * it from being on the stage and resumeOn.
 */
#include "game/shell/LeaveUi.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "game/ads/AdMobAsV3.h"
#include "game/promotion/zen_lark.h"
#include "game/shell/Mainclass.h"

namespace game::shell {

using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::TextField;
using engine::events::Event;
using engine::events::Key;
using engine::events::KeyEvent;
namespace ev = engine::events;

LeaveUi::LeaveUi(engine::display::Stage& stage, Mainclass& mc, int uiWidth, int uiHeight)
    : Clip("shell.LeaveUi") {
  setName("leaveui");
  // Held weakly: the stage owns the dialog as a child while it is up, so a strong pointer back
  // would form a cycle.
  stage_ = std::static_pointer_cast<engine::display::Stage>(stage.shared_from_this());
  owner_ = mc.weak_from_this();
  stageWidth_ = stage.stageWidth();
  stageHeight_ = stage.stageHeight();
  // A size of 0 is worked out from the other one in the design's 1269 to 765 shape, cut to a whole
  // number. With both 0 on a stage 2000 wide the dialog is 1800 by 1085; with only a height of 306
  // given it is 507 wide.
  if (uiWidth == 0 && uiHeight == 0) {
    width_ = int(stageWidth_ * 0.9);
    height_ = int(width_ * kDesignHeight / kDesignWidth);
  } else if (uiHeight == 0) {
    width_ = uiWidth;
    height_ = int(width_ * kDesignHeight / kDesignWidth);
  } else if (uiWidth == 0) {
    height_ = uiHeight;
    width_ = int(kDesignWidth * height_ / kDesignHeight);
  } else {
    width_ = uiWidth;
    height_ = uiHeight;
  }
  // When both sizes are given the two ratios can differ, and the panels are stretched to fit. For
  // 1800 by 1085 both are about 1.418.
  wr_ = width_ / kDesignWidth;
  hr_ = height_ / kDesignHeight;
  for (const char* panel : {"leave_ui", "resume_ui"}) {
    if (auto p = getChildByName(panel)) {
      p->setScaleX(wr_);
      p->setScaleY(hr_);
    } else {
      engine::log::debug(std::string("[LeaveUi] no ") + panel);
    }
  }
  // A dim cover under the panels keeps taps off the game while the dialog is up.
  auto cover = std::make_shared<Container>();
  cover->setName("cover");
  auto shade = std::make_shared<engine::display::Shape>();
  shade->fillRect({0, 0, stageWidth_, stageHeight_}, 0x99000000);
  cover->addChild(shade);
  addChildAt(cover, 0);
  setVisible(false);
}

LeaveUi::~LeaveUi() = default;

// Connecting is kept out of the constructor: putOnStage uses shared_from_this, which works only
// once make_shared has returned, so no handler may run before that.
std::shared_ptr<LeaveUi> LeaveUi::create(engine::display::Stage& stage, Mainclass& mc, int uiWidth,
                                         int uiHeight) {
  auto dialog = std::make_shared<LeaveUi>(stage, mc, uiWidth, uiHeight);
  dialog->connect();
  dialog->fillTexts();
  return dialog;
}

// With the stage already gone nothing is connected, not even the buttons.
void LeaveUi::connect() {
  auto stage = stage_.lock();
  if (!stage) return;
  key_ = stage->on(
      ev::KEY_DOWN, [this](Event& e) { onKey(e); }, {}, guard());
  deactivate_ = stage->on(
      ev::DEACTIVATE, [this](Event& e) { handle(LifeInput::Deactivate, &e); }, {}, guard());
  exiting_ = stage->on(
      ev::EXITING, [this](Event& e) { handle(LifeInput::Exiting, &e); }, {}, guard());
  activate_ = stage->on(
      ev::ACTIVATE, [this](Event& e) { handle(LifeInput::Activate, &e); }, {}, guard());
  // The target check keeps the arrival of a descendant from being taken for the dialog's own.
  added_ = on(ev::ADDED_TO_STAGE, [this](Event& e) {
    if (e.target() == this) addedToStage();
  });
  removed_ = on(ev::REMOVED_FROM_STAGE, [this](Event& e) {
    if (e.target() == this) removedFromStage();
  });
  if (auto yes = findAs<DisplayObject>("leave_ui.leaveui_yes")) {
    yes->setHandCursor(true);
    yes_ = yes->on(
        ev::MOUSE_DOWN, [this](Event& e) { handle(LifeInput::TapYes, &e); }, {}, guard());
  }
  if (auto no = findAs<DisplayObject>("leave_ui.leaveui_no")) {
    no->setHandCursor(true);
    no_ = no->on(
        ev::MOUSE_DOWN, [this](Event& e) { handle(LifeInput::TapNo, &e); }, {}, guard());
  }
  if (auto resume = getChildByName("resume_ui")) {
    resume_ = resume->on(
        ev::MOUSE_DOWN, [this](Event& e) { handle(LifeInput::TapResume, &e); }, {}, guard());
  }
}

// Needs the owner's locTx, so Mainclass sets that up before it creates the dialog. Without it the
// fields keep the text they came with.
void LeaveUi::fillTexts() {
  auto owner = std::dynamic_pointer_cast<Mainclass>(owner_.lock());
  if (!owner || !owner->locTx) return;
  struct Text {
    const char* path;
    const char* id;
    int lines;
    const char* caseMode;
  };
  const Text texts[] = {
      {"leave_ui.leave_txt", "IDS_TR_LEAVE_THE_GAME", 2, "caseUpFirst"},
      {"leave_ui.leaveui_yes.yes_txt", "IDS_TR_YES", 1, "caseUp"},
      {"leave_ui.leaveui_no.no_txt", "IDS_TR_NO", 1, "caseUp"},
      {"resume_ui.resume_txt", "IDS_TR_TAP_HERE_TO_RESUME", 2, "caseUpFirst"},
  };
  for (const Text& t : texts) {
    if (auto field = findAs<TextField>(t.path)) {
      owner->locTx(*field, t.id, t.lines, true, t.caseMode);
    } else {
      engine::log::debug(std::string("[LeaveUi] no text field ") + t.path);
    }
  }
}

// Off the stage the answer is Off whatever resumeOn says, so resumeOn has a meaning only while the
// dialog is up.
DialogState LeaveUi::state() const {
  if (!onStage()) return DialogState::Off;
  return resumeOn ? DialogState::Resume : DialogState::Leave;
}

void LeaveUi::onKey(Event& e) {
  auto* key = dynamic_cast<KeyEvent*>(&e);
  if (!key) return;
  switch (key->key) {
    case Key::Back:
      handle(LifeInput::Back, &e);
      break;
    case Key::Menu:
      handle(LifeInput::Menu, &e);
      break;
    case Key::Search:
      handle(LifeInput::Search, &e);
      break;
    case Key::Other:
      handle(LifeInput::OtherKey, &e);
      break;
  }
}

// Ignores the input when the owner is gone. The state is read before anything changes, because the
// decision and the test for a change both depend on it. Sound goes off before the dialog is shown
// and comes back after it has been closed, and quitting is the last step, so the dialog is settled
// by then.
void LeaveUi::handle(LifeInput input, Event* event) {
  auto owner = std::dynamic_pointer_cast<Mainclass>(owner_.lock());
  if (!owner) return;
  const DialogState before = state();
  const LifeOutcome out =
      decideLifecycle(before, input, {owner->preloaderActive, owner->chartBoostInterstitial});
  if (out.preventDefault && event) event->preventDefault();
  if (out.sound == SoundAction::Off) owner->activateSound(false);
  // These inputs run the switch even when the state stays the same. If Back arrives in Leave and
  // the outcome is Leave again, the dialog is put back on top of whatever was added to the stage
  // since.
  const bool reopen = input == LifeInput::Back || input == LifeInput::Menu ||
                      (input == LifeInput::Deactivate && out.dialog == DialogState::Resume);
  if (out.dialog != before || reopen) {
    switch (out.dialog) {
      case DialogState::Leave:
        putOnStage();
        showLeave();
        break;
      case DialogState::Resume:
        putOnStage();
        showResume();
        break;
      case DialogState::Off:
        if (auto resume = getChildByName("resume_ui")) {
          if (input == LifeInput::TapResume) resume->setVisible(false);
        }
        // Leaving the stage runs removedFromStage, which brings the ad banner back.
        takeOff();
        resumeOn = false;
        break;
    }
    engine::log::event("dialog", {{"input", toString(input)}, {"shown", toString(out.dialog)}});
  }
  if (out.clearChartBoostInterstitial) owner->chartBoostInterstitial = false;
  if (out.sound == SoundAction::On) owner->activateSound(true);
  if (out.quit) owner->quitApp();
}

void LeaveUi::putOnStage() {
  auto stage = stage_.lock();
  if (!stage) return;
  stage->addChild(shared_from_this());  // on top of everything, also when already there
}

void LeaveUi::takeOff() {
  removeFromParent();
}

// The two panels share one place, so showing one hides the other. resumeOn has to change along
// with them, since state() and the owner read it.
void LeaveUi::showLeave() {
  if (auto leave = getChildByName("leave_ui")) leave->setVisible(true);
  if (auto resume = getChildByName("resume_ui")) resume->setVisible(false);
  resumeOn = false;
}

void LeaveUi::showResume() {
  if (auto leave = getChildByName("leave_ui")) leave->setVisible(false);
  if (auto resume = getChildByName("resume_ui")) resume->setVisible(true);
  resumeOn = true;
}

// Centres the dialog by the stage size taken at construction: 1800 by 1085 on a 2000 by 1200 stage
// goes to (100, 57.5). The cover is a child, so it moves by the negative of that offset to start
// at the stage's corner again.
void LeaveUi::addedToStage() {
  setVisible(true);
  setPosition((stageWidth_ - width_) / 2, (stageHeight_ - height_) / 2);
  if (auto cover = getChildByName("cover")) cover->setPosition(-x(), -y());
  // Banner numbers are in design units, scaled across by wr_ and down by hr_. The locals x and y
  // hide the accessors x() and y() from here on, so the cover has to be placed before them.
  const double x = 230 * wr_, y = 459 * hr_, w = 800 * wr_, h = 270 * hr_;
  const double cx = 64 * wr_, cy = 12 * hr_, cw = 724 * wr_, ch = 248 * hr_, thumb = 235 * wr_;
  engine::log::event("banner", {{"type", "horizontal"},
                                {"x", x},
                                {"y", y},
                                {"width", w},
                                {"height", h},
                                {"cx", cx},
                                {"cy", cy},
                                {"cw", cw},
                                {"ch", ch},
                                {"thumb", thumb}});
  promotion::ZenLark::show("horizontal", x, y, w, h, this, cx, cy, cw, ch, thumb);
  auto owner = std::dynamic_pointer_cast<Mainclass>(owner_.lock());
  if (owner && owner->adMob && owner->adMob->isSupported()) owner->adMob->setVisibility(false);
}

// Tied to the stage event and not to takeOff, so the ad banner returns however the dialog is
// removed.
void LeaveUi::removedFromStage() {
  setVisible(false);
  auto owner = std::dynamic_pointer_cast<Mainclass>(owner_.lock());
  if (owner && owner->adMob && owner->adMob->isSupported()) owner->adMob->setVisibility(true);
}

}  // namespace game::shell
