/*
 * Runs the whole game as one timeline clip: frame scripts start the preloader, the title, the mode
 * select and the game page, and each entry method wires the parts of its frame. A mode tap sets
 * one selectVar flag and lev, and initFun4 builds the step screen that mode() and lev name. A
 * finished screen calls removefun4, which leads through stepChange to a curtain, an iris or an
 * advert break and back to initFun4. Advert and promotion callbacks share activateSound and a few
 * flags with the leave dialog. preloaderEntry must run first, as it makes the services the later
 * frames use.
 */
#include "game/shell/Mainclass.h"

#include <build_settings.h>

#include <cmath>
#include <string>

#include "engine/assets/class_registry.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/transitions.h"
#include "game/ads/AdMobAsV3.h"
#include "game/ads/Chartboost.h"
#include "game/ads/RatePrompt.h"
#include "game/localization/translate_class.h"
#include "game/nature/randomNumber.h"
#include "game/promotion/zen_lark.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/PrivacyPolicy.h"
#include "game/shell/shell_clips.h"
#include "game/shell/sound_rules.h"

namespace game::shell {

using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::display::TextField;
using engine::events::Event;
using engine::time::Prop;
namespace ev = engine::events;

// Static, so a second root in the same process does not start the promotion SDK again.
int Mainclass::initZenlark = 0;

namespace {

engine::Runtime& rt() {
  return engine::Runtime::current();
}

Mainclass::Services& defaultServices() {
  static Mainclass::Services services;
  return services;
}

constexpr const char* kOverlays[] = {"dis_screen", "dis_screen1", "dis_screen2", "dis_screen3"};

}  // namespace

Mainclass::Mainclass() : Mainclass(defaultServices()) {}

// Reaches only roots made afterwards by the default constructor, since each root keeps its own
// services_.
void Mainclass::setDefaultServices(Services services) {
  defaultServices() = std::move(services);
}

// Frame scripts are found by label, so frames can move on the timeline without a change here. A
// label that is missing is logged and its script left out; the preloader is tied to frame 1.
Mainclass::Mainclass(Services services) : Clip("shell.Mainclass"), services_(std::move(services)) {
  setName("root1");
  addFrameScript(Frame(1), [this](Clip&) { preloaderEntry(); });
  const auto frameOf = [this](std::string_view label) {
    auto frame = timeline().frameOfLabel(label);
    if (!frame) engine::log::debug("[Mainclass] no frame labelled " + std::string(label));
    return frame;
  };
  if (auto f = frameOf("startpage")) addFrameScript(*f, [this](Clip&) { titleEntry(); });
  if (auto f = frameOf("levelslect")) addFrameScript(*f, [this](Clip&) { modeSelectEntry(); });
  if (auto f = frameOf("gamepage")) addFrameScript(*f, [this](Clip&) { gamePageEntry(); });
  if (auto f = frameOf("levelup1")) addFrameScript(*f, [this](Clip&) { bounceEntry(); });
  // The music volume until the first step screen is built; the idle music channel takes it at
  // the first start of a loop.
  sou_ = kMusicVolumeStart;
}

Mainclass::~Mainclass() = default;

void Mainclass::registerClasses(engine::assets::ClassRegistry& registry) {
  registry.add<Mainclass>("Mainclass");
  registerShellClips(registry);
}

// Gives null when the object's root is not a Mainclass, so callers have to check.
Mainclass* Mainclass::of(DisplayObject& object) {
  return dynamic_cast<Mainclass*>(object.root());
}

void Mainclass::resetProcessStateForTests() {
  initZenlark = 0;
}

// The first flag set wins, and 0 means no mode has been chosen yet. modefun keeps at most one flag
// set.
int Mainclass::mode() const {
  const bool flags[] = {selectVar1, selectVar2, selectVar3, selectVar4, selectVar5, selectVar6};
  for (int n = 0; n < kModeCount; ++n) {
    if (flags[n]) return n + 1;
  }
  return 0;
}

void Mainclass::quitApp() {
  engine::log::event("quit");
  if (services_.quit) services_.quit();
}

// Both ends are included, given a random() from 0 up to but not including 1. For 2 to 5, a draw of
// 0.99 gives floor(3.96) + 2 = 5; for 4 to 4 the result is 4 whatever the draw.
int Mainclass::randomNumber(int low, int high) {
  return int(std::floor(nature::randomNumber::random() * (1.0 + high - low))) + low;
}

// Clearing the list lets a part that is missing be reported once more on this visit.
void Mainclass::enteredFrame(std::string_view label) {
  missingReported_.clear();
  engine::log::event("frame", {{"number", currentFrame().number()}, {"label", label}});
}

std::shared_ptr<DisplayObject> Mainclass::partObject(std::string_view name) {
  auto child = getChildByName(name);
  // The bars on both sides make the search match whole names: without them "dis_screen" would
  // count as reported once "dis_screen1" was in the list.
  if (!child) {
    // Logged once per name and frame entry: a missing part never stops the shell.
    const std::string key = "|" + std::string(name) + "|";
    if (missingReported_.find(key) == std::string::npos) {
      missingReported_ += key;
      engine::log::debug("[Mainclass] frame " + std::to_string(currentFrame().number()) +
                         " has no " + std::string(name));
      engine::log::event("missing", {{"part", name}, {"frame", currentFrame().number()}});
    }
  }
  return child;
}

// ---------------------------------------------------------------------------------------------
// Start-up and the timed preloader

void Mainclass::preloaderEntry() {
  enteredFrame("");
  auto* stage = this->stage();
  // Frame scripts play their sounds through the effects toggle, and their "screen" calls reach
  // the current step screen.
  std::weak_ptr<DisplayObject> self = weak_from_this();
  // The runtime keeps both hooks and may outlive this root, so they hold it weakly and do nothing
  // once it is gone.
  rt().setSoundHook([self](std::string_view id) {
    if (auto root = std::dynamic_pointer_cast<Mainclass>(self.lock())) root->playSound(id);
  });
  rt().setScreenResolver([self]() -> std::shared_ptr<DisplayObject> {
    auto root = std::dynamic_pointer_cast<Mainclass>(self.lock());
    return root ? root->bgClip() : nullptr;
  });
  // 1. The string table.
  if (services_.locText) {
    // A table from the services wins over the built-in one. locTx has to be set before
    // LeaveUi::create, which fills its texts through it.
    locTx = services_.locText;
  } else {
    if (!LOC) LOC = std::make_shared<localization::TranslateClass>();
    std::weak_ptr<localization::TranslateClass> table = LOC;
    locTx = [table](TextField& field, std::string_view id, int lines, bool vertical,
                    std::string_view caseMode) {
      if (auto loc = table.lock()) loc->locText(field, id, lines, vertical, caseMode);
    };
  }
  // 2. The interstitial wrapper; the ad unit id is a build setting and is never logged.
  adMob = services_.makeAdMob
              ? services_.makeAdMob(stage)
              : std::make_shared<ads::AdMobAsV3>(stage, "", build_settings::kAdMobUnitId, "", "",
                                                 engine::display::Stage::kWidth,
                                                 engine::display::Stage::kHeight, false, false);
  // 3. The promotion SDK, once per process.
  if (initZenlark == 0 && services_.startPromotion) {
    initZenlark = 1;
    promotion::ZenLark::init(build_settings::kPromoGameKey);
  }
  auto& dispatcher = promotion::ZenLark::DISPACHER();
  dispatcher.addEventListener(promotion::ZenLark::MOREAPPS_CLICKED, this,
                              &Mainclass::zenlarkMoreAppsClicked, {.priority = 10});
  dispatcher.addEventListener(promotion::ZenLark::MOREAPPS_DISMISSED, this,
                              &Mainclass::zenlarkMoreAppsDismissed, {.priority = 10});
  dispatcher.addEventListener(promotion::ZenLark::BANNER_CLICKED, this,
                              &Mainclass::zenlarkBannerClicked, {.priority = 10});
  ZenLarkOutClick = false;
  // 4. The rating prompt, only with the ad extension.
  if (adMob->isSupported() && !ratePrompt) {
    const auto make = [this](std::string appId) {
      return services_.makeRatePrompt ? services_.makeRatePrompt(std::move(appId))
                                      : std::make_shared<ads::RatePrompt>(std::move(appId));
    };
    if (engine::platform::isIos()) {
      ratePrompt = make("");
      ratePrompt->enableInlineStoreView();
    } else {
      ratePrompt = make("");
    }
  }
  // 5. The second ad network, on the phone platforms only.
  chartboostSoundOff = false;
  chartBoostInterstitial = false;
  // Matched as a part of the platform name, so a longer name that contains "Android" counts too.
  // On other platforms no plugin is made here and chartBoost stays null.
  const std::string platform = engine::platform::deviceInfo().platform;
  const bool android = platform.find("Android") != std::string::npos;
  if (android || engine::platform::isIos()) {
    chartboostPlugin_ =
        services_.makeChartboost ? services_.makeChartboost() : std::make_shared<ads::Chartboost>();
    // The listener goes on before startWith, so the initialised event cannot be missed even if it
    // comes during that call.
    initChartboostListeners();
    if (android) {
      chartboostPlugin_->startWith(stage, build_settings::kChartboostAppId,
                                   build_settings::kChartboostSignature);
    } else {
      chartboostPlugin_->startWith(stage, build_settings::kChartboostIosAppId,
                                   build_settings::kChartboostIosSignature);
    }
  }
  // 6. The stage is always top-left aligned and stretched to the whole screen.
  // 7.
  stop();
  // 8. The leave and resume dialogs.
  if (!leaveui && stage) leaveui = LeaveUi::create(*stage, *this);
  // 9. The privacy window: made now (it shows its cache and downloads), hidden until asked.
  PrivacyPolicy::INS().hide();
  // 10. The timed preloader.
  totalFrameToLoad = 0;
  frameLoaded = 0;
  percentage = 0;
  // Equal bounds make this 4, and progressing turns it into four seconds' worth of frames.
  delaycount = randomNumber(4, 4);
  // Handed to decideLifecycle by the dialog as part of its input. It is also raised while an
  // interstitial runs, not just during start-up.
  preloaderActive = true;
  if (auto text = part<TextField>("Loader_txt")) text->setText("");
  if (auto bar = part<Container>("loadbar")) {
    if (auto fill = bar->getChildByName("bar")) fill->setScaleX(0);
  }
  preloaderTick_ = on(
      ev::ENTER_FRAME, [this](Event&) { progressing(); }, {}, guard());
}

// Progress counts frames and not loaded data. At 60 frames a second and a delaycount of 4 the
// total is 240, so frame 60 shows 25% and frame 240 shows 100%. A total of 0 counts as done at
// once.
void Mainclass::progressing() {
  totalFrameToLoad = double(engine::display::Stage::kFrameRate) * delaycount;
  frameLoaded += 1;
  percentage = totalFrameToLoad > 0 ? frameLoaded / totalFrameToLoad : 1;
  const int shown = int(std::floor(percentage * 100));
  if (auto text = part<TextField>("Loader_txt")) text->setText(std::to_string(shown) + "%");
  if (auto bar = part<Container>("loadbar")) {
    if (auto fill = bar->getChildByName("bar")) fill->setScaleX(std::min(percentage, 1.0));
  }
  if (shown >= 100) {
    // Disconnecting first keeps later frames from starting a second interval. The full bar then
    // stays for a second before doLoadGame runs.
    preloaderTick_.disconnect();
    intervalWaitLoadGame = rt().timers().setInterval(
        1000, [this] { doLoadGame(); }, guard());
  }
}

// Cancels the repeating timer on its first call, so it works as a single delay. play() then lets
// the timeline run on from the preloader until a frame script stops it.
void Mainclass::doLoadGame() {
  preloaderActive = false;
  rt().timers().cancel(intervalWaitLoadGame);
  intervalWaitLoadGame = 0;
  play();
}

// ---------------------------------------------------------------------------------------------
// Title and mode select

void Mainclass::titleEntry() {
  enteredFrame("startpage");
  // A return from the game page can leave a step screen alive, and it has to end before the title
  // is used.
  removeStepScreen("title");
  // The conditions are tested before this visit is counted, so the visit can bring up the prompt
  // on a later entry at the earliest.
  if (adMob && adMob->isSupported() && ratePrompt) {
    if (ratePrompt->areRatingConditionsMet() && !ratePrompt->didRateCurrentVersion()) {
      ratePrompt->showRatingDialog();
    }
    ratePrompt->incrementEventCounter();
  }
  stop();
  // initC waits for the next ENTER_FRAME and disconnects itself there, so it runs once for each
  // entry to the title.
  initCTick_ = on(
      ev::ENTER_FRAME, [this](Event&) { initC(); }, {}, guard());
  if (auto mute = part<DisplayObject>("mute_mc")) mute->setPosition(1211, 66);
}

void Mainclass::initC() {
  initCTick_.disconnect();
  if (auto play = part<DisplayObject>("play_btn")) {
    play->setHandCursor(true);
    play->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::playfun);
  }
  // mcv lets the title start the music once in the life of this root. If the toggle is muted now,
  // mcv stays false and the next visit to the title tries again.
  if (toggleOnFrame1("mute_mc") && !mcv) {
    mcv = true;
    if (services_.sound) services_.sound->stopAll();
    soundgenarr = nextMusicLoop(soundgenarr);
    soundmix();
  }
  if (auto mute = part<DisplayObject>("mute_mc")) {
    mute->setHandCursor(true);
    mute->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::mutefun2);
  }
}

// With adverts supported, the move to mode select waits for the interstitial to be dismissed or to
// fail. The listeners go on before the advert is asked for, so a quick answer is not lost. Sound
// is off and preloaderActive is set meanwhile.
void Mainclass::playfun(Event& e) {
  engine::log::event("tap", {{"on", "play_btn"}});
  if (adMob->isSupported()) {
    // playGameEvt is overloaded, and the cast picks the version that takes an event.
    adMob->addEventListener(ads::AdMobAsV3::SCREEN_DISMISSED, this,
                            static_cast<void (Mainclass::*)(Event&)>(&Mainclass::playGameEvt));
    adMob->addEventListener(ads::AdMobAsV3::FAILED_LOAD, this,
                            static_cast<void (Mainclass::*)(Event&)>(&Mainclass::playGameEvt));
    activateSound(false);
    preloaderActive = true;
    adMob->showInterstitialAd(true);
  } else {
    playGameEvt();
  }
}

void Mainclass::playGameEvt(Event& e) {
  playGameEvt();
}

// Serves both the direct path and the advert's answer. A FAILED_LOAD listener still in place means
// an advert was under way, so both listeners go, as only one of the two answers is needed, and
// sound and the flag are put back.
void Mainclass::playGameEvt() {
  using Handler = void (Mainclass::*)(Event&);
  if (adMob->isSupported() && adMob->hasEventListener(ads::AdMobAsV3::FAILED_LOAD)) {
    adMob->removeEventListener(ads::AdMobAsV3::SCREEN_DISMISSED, this,
                               static_cast<Handler>(&Mainclass::playGameEvt));
    adMob->removeEventListener(ads::AdMobAsV3::FAILED_LOAD, this,
                               static_cast<Handler>(&Mainclass::playGameEvt));
    activateSound(true);
    preloaderActive = false;
  }
  lev = 1;
  gotoAndStop("levelslect");
}

void Mainclass::modeSelectEntry() {
  enteredFrame("levelslect");
  stop();
  using Handler = void (Mainclass::*)(Event&);
  // Handlers stand in mode order, as button n takes entry n - 1. The table needs kModeCount
  // entries.
  const Handler handlers[] = {&Mainclass::mode1fun, &Mainclass::mode2fun, &Mainclass::mode3fun,
                              &Mainclass::mode4fun, &Mainclass::mode5fun, &Mainclass::mode6fun};
  for (int n = 1; n <= kModeCount; ++n) {
    if (auto button = part<DisplayObject>("mode" + std::to_string(n))) {
      button->setHandCursor(true);
      button->addEventListener(ev::MOUSE_DOWN, this, handlers[n - 1]);
    }
  }
  if (auto mute = part<DisplayObject>("mute_mc")) {
    mute->setHandCursor(true);
    mute->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::mutefun2);
  }
}

// A mode whose first step class is not registered leaves the page, the music and the flags as they
// were.
void Mainclass::modefun(int n) {
  const std::string first = stepClassName(n, 1);
  if (!rt().classes().contains(first)) {
    // The recipe's step screens are not part of this build yet.
    engine::log::debug("[Mainclass] mode " + std::to_string(n) + ": no step screen " + first);
    engine::log::event("mode", {{"mode", n}, {"playable", false}});
    return;
  }
  engine::log::event("mode", {{"mode", n}, {"playable", true}});
  // The loop number moves on before soundmix reads it, so a new mode starts with the next piece of
  // music.
  soundgenarr = nextMusicLoop(soundgenarr);
  if (services_.sound) services_.sound->stopAll();
  soundmix();
  // For n = 3 only selectVar3 ends up true. The flags and lev have to be set before the jump,
  // because the game page reads them to choose the screen and the backdrop.
  selectVar1 = n == 1;
  selectVar2 = n == 2;
  selectVar3 = n == 3;
  selectVar4 = n == 4;
  selectVar5 = n == 5;
  selectVar6 = n == 6;
  lev = 1;
  gotoAndStop("gamepage");
}

// ---------------------------------------------------------------------------------------------
// Game page and the step host

void Mainclass::gamePageEntry() {
  enteredFrame("gamepage");
  stop();
  // Whatever the last visit left (a finished step screen under a break, an end screen after
  // Again) is ended for good, so that only the screen built next is in cont_mc and nothing of
  // the old one can act any more.
  removeStepScreen("gamepage");
  if (auto cont = part<Container>("cont_mc")) {
    // Coming back to the frame may bring a new cont_mc. The previous one is then destroyed whole,
    // together with what is still inside it.
    if (auto old = lastContainer_.lock(); old && old != cont) old->destroy();
    while (cont->numChildren() > 0) cont->getChildAt(cont->numChildren() - 1)->destroy();
    lastContainer_ = cont;
  }
  // The zero delay lets this script finish before the step screen is built. All backdrops are
  // hidden now, and bkkk later shows the one for the current mode.
  rt().timers().setTimeout(
      0, [this] { initFun4(); }, guard());
  for (int n = 1; n <= kModeCount; ++n) {
    if (auto bg = part<DisplayObject>("bg" + std::to_string(n))) bg->setVisible(false);
  }
  rt().timers().setTimeout(
      0, [this] { bkkk(); }, guard());
}

// With no mode chosen all the backdrops stay hidden.
void Mainclass::bkkk() {
  const int m = mode();
  if (m == 0) return;
  if (auto bg = part<DisplayObject>("bg" + std::to_string(m))) bg->setVisible(true);
}

// Sends the timeline straight back to the game page, so that gamePageEntry runs again and the
// screen for the new lev is built.
void Mainclass::bounceEntry() {
  enteredFrame("levelup1");
  stop();
  gotoAndStop("gamepage");
}

// bgClip_ is emptied before destroy, so code that runs during the destruction no longer finds this
// screen as the current one. The local pointer keeps it alive until then. Calling this with no
// screen does nothing.
void Mainclass::removeStepScreen(const char* why) {
  auto screen = bgClip_.lock();
  bgClip_.reset();
  if (!screen) return;
  engine::log::event("step", {{"op", "removed"}, {"why", why}, {"lev", lev}});
  screen->destroy();
}

// Builds the screen for the current mode and lev, after a page entry as well as after a swap.
// Setting sp opens the gate in removefun4, so the new screen can hand over once.
void Mainclass::initFun4() {
  for (const char* overlay : kOverlays) {
    if (auto o = part<DisplayObject>(overlay)) o->setVisible(false);
  }
  sp = true;
  const int m = mode();
  // Buttons are laid out before the screen is created, and also when no class exists for this
  // step.
  applyLayout(pageLayoutFor(m, lev));
  const std::string name = stepClassName(m, lev);
  auto screen = m == 0 ? nullptr : rt().create(name);
  auto cont = part<Container>("cont_mc");
  if (!screen) {
    engine::log::debug("[Mainclass] no step screen class " + name);
    engine::log::event("step", {{"op", "missing"}, {"class", name}});
  } else if (!cont) {
    // Without a container the new screen has no place to go, so it is destroyed and not left
    // running unseen.
    screen->destroy();
  } else {
    // A swap or a game-page entry leaves cont_mc without a step screen; anything of a finished
    // screen that is still there goes now, so the new screen is alone.
    if (auto old = bgClip_.lock()) old->destroy();
    screen->setName("bgClip");
    // Recorded before addChild, so anything the screen does on joining the stage already finds it
    // through bgClip().
    bgClip_ = screen;
    cont->addChild(screen);
    engine::log::event("step", {{"op", "built"}, {"class", name}, {"mode", m}, {"lev", lev}});
  }
  if (auto more = part<DisplayObject>("more_btn")) {
    more->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::moreBtnDown);
  }
  wireToggles();
  // Passed on at the next soundmix; music that is already playing keeps its volume.
  sou_ = kMusicVolumeInPlay;
  // The toggle on this page may be a fresh clip on frame 1, while muteVar_ remembers the player's
  // choice. soundmix goes by the frame, so the clip must be set to match.
  if (muteVar_) {
    if (auto mute = part<Clip>("mute_mc")) mute->gotoAndStop(Frame(2));
  }
}

void Mainclass::wireToggles() {
  if (auto mute = part<DisplayObject>("mute_mc")) {
    mute->setHandCursor(true);
    mute->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::mutefun2);
  }
  if (auto effects = part<DisplayObject>("sound_mc")) {
    effects->setHandCursor(true);
    effects->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::mutefun1);
  }
}

// Visibility of the more button is set for every kind of placement. Untouched leaves a position as
// the step before had it, and TweenX slides the button along x alone.
void Mainclass::applyLayout(const PageLayout& layout) {
  if (auto more = part<DisplayObject>("more_btn")) {
    more->setVisible(layout.moreVisible);
    switch (layout.more.kind) {
      case Placement::Kind::Untouched:
        break;
      case Placement::Kind::AtOnce:
        more->setPosition(layout.more.x, layout.more.y);
        break;
      case Placement::Kind::TweenX:
        rt().tweens().to(more, kMoreTweenSeconds, {{Prop::X, layout.more.x}});
        break;
    }
  }
  auto effects = part<DisplayObject>("sound_mc");
  auto mute = part<DisplayObject>("mute_mc");
  switch (layout.toggles.kind) {
    case TogglePlacement::Kind::Untouched:
      break;
    case TogglePlacement::Kind::Hidden:
      if (effects) effects->setVisible(false);
      if (mute) mute->setVisible(false);
      break;
    case TogglePlacement::Kind::AtOnce:
      if (effects) effects->setPosition(layout.toggles.soundX, layout.toggles.soundY);
      if (mute) mute->setPosition(layout.toggles.muteX, layout.toggles.muteY);
      break;
  }
}

// The first call closes the gate and later ones are refused until initFun4 opens it again. A
// screen that reports its end twice therefore raises lev by one and not by two.
void Mainclass::removefun4() {
  if (!sp) {
    engine::log::event("handover", {{"accepted", false}, {"lev", lev}});
    return;
  }
  sp = false;
  engine::log::event("handover", {{"accepted", true}, {"lev", lev}});
  rt().timers().setTimeout(
      kHandOverDelayMs, [this] { stepChange(); }, guard());
}

// Lets a step screen ask for its own hand-over after a delay. The timer carries the screen's guard
// and both pointers are weak, so it keeps neither object alive.
void Mainclass::handOverAfter(double ms, const DisplayObject& screen) {
  std::weak_ptr<const DisplayObject> weak = screen.weak_from_this();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  rt().timers().setTimeout(
      ms,
      [weak, self] {
        auto root = std::dynamic_pointer_cast<Mainclass>(self.lock());
        auto caller = weak.lock();
        if (!root || !caller) return;
        // A screen that has been replaced in the meantime must not end the one that took its
        // place.
        if (caller != root->bgClip()) {
          engine::log::event("handover", {{"accepted", false}, {"why", "stale"}});
          return;
        }
        root->removefun4();
      },
      screen.guard());
}

// lev goes up first, so changeBefore is asked about the step to come: leaving step 3 looks up the
// change before step 4. The screens are built later from this new lev.
void Mainclass::stepChange() {
  lev += 1;
  const StepChange change = changeBefore(mode(), lev);
  engine::log::event("change", {{"kind", toString(change)}, {"lev", lev}, {"mode", mode()}});
  switch (change) {
    case StepChange::InterstitialBreak:
      loadfun();
      break;
    case StepChange::NextThenBreak:
      showNextButton();
      break;
    case StepChange::IrisSwap:
      irisSwap();
      break;
    case StepChange::CurtainSwap:
      curtainSwap();
      break;
  }
}

// Drops the curtain, swaps the screens behind it, holds and raises it again. Without a curtain on
// the frame the swap is made at once, so the game still goes on.
void Mainclass::curtainSwap() {
  auto curtain = part<DisplayObject>("screen_mc");
  const auto swap = [this] {
    removeStepScreen("curtain");
    initFun4();
  };
  if (!curtain) {
    swap();
    return;
  }
  rt().tweens().to(curtain, kCurtainDownSeconds, {{Prop::X, kCurtainX}, {Prop::Y, kCurtainDownY}},
                   {.onComplete =
                        [this, swap] {
                          engine::log::event("curtain", {{"at", "down"}});
                          swap();
                          rt().timers().setTimeout(
                              kCurtainHoldMs,
                              [this] {
                                // Looked up again, because the frame may have changed during the
                                // hold and the old clip may no longer be on it.
                                auto up = part<DisplayObject>("screen_mc");
                                if (!up) return;
                                engine::log::event("curtain", {{"at", "rising"}});
                                rt().tweens().to(up, kCurtainUpSeconds,
                                                 {{Prop::X, kCurtainX}, {Prop::Y, kCurtainUpY}});
                              },
                              guard());
                        },
                    .guard = guard()});
}

// Closes the iris on the old screen and removes it after kIrisRemoveMs; the next is built
// kIrisBuildMs after that. The timers run even without cont_mc, so the step change is not lost.
void Mainclass::irisSwap() {
  if (auto cont = part<Container>("cont_mc")) {
    engine::time::iris(rt(), cont, engine::time::Direction::Out, {.seconds = kIrisSeconds});
  }
  rt().timers().setTimeout(
      kIrisRemoveMs,
      [this] {
        removeStepScreen("iris");
        rt().timers().setTimeout(
            kIrisBuildMs, [this] { initFun4(); }, guard());
      },
      guard());
}

// The break waits for a tap on the button. If the frame has no such button, the break starts right
// away so that the player is not stuck.
void Mainclass::showNextButton() {
  auto next = part<DisplayObject>("next_bt");
  if (!next) {
    loadfun();
    return;
  }
  rt().tweens().to(next, kNextSeconds, {{Prop::X, kNextX}, {Prop::Y, kNextY}});
  next->setHandCursor(true);
  next->addEventListener(ev::MOUSE_DOWN, this, &Mainclass::nextfun1);
}

void Mainclass::nextfun1(Event& e) {
  engine::log::event("tap", {{"on", "next_bt"}});
  if (auto next = part<DisplayObject>("next_bt")) {
    // The slide-in tween is cancelled first, or it would go on moving the button away from its
    // rest position. Taking the listener off keeps a second tap from starting another break.
    rt().tweens().cancelAll(*next);
    next->setX(kNextRestX);
    next->setHandCursor(false);
    next->removeEventListener(ev::MOUSE_DOWN, this, &Mainclass::nextfun1);
  }
  loadfun();
}

// Keeps the game silent during the interstitial and goes on in loadCalledMc. Without advert
// support it moves on directly. The listeners are in place before the request, as in playfun.
void Mainclass::loadfun() {
  if (adMob && adMob->isSupported()) {
    activateSound(false);
    preloaderActive = true;
    adMob->addEventListener(ads::AdMobAsV3::SCREEN_DISMISSED, this, &Mainclass::loadCalledMc);
    adMob->addEventListener(ads::AdMobAsV3::FAILED_LOAD, this, &Mainclass::loadCalledMc);
    engine::log::event("break", {{"op", "interstitial"}});
    adMob->showInterstitialAd3(true);
  } else {
    loadfun1();
  }
}

// Either answer ends the break. Both listeners are removed, or the unused one would fire at a
// later advert and skip a step screen's turn.
void Mainclass::loadCalledMc(Event& e) {
  preloaderActive = false;
  adMob->removeEventListener(ads::AdMobAsV3::SCREEN_DISMISSED, this, &Mainclass::loadCalledMc);
  adMob->removeEventListener(ads::AdMobAsV3::FAILED_LOAD, this, &Mainclass::loadCalledMc);
  engine::log::event("break", {{"op", "answered"}, {"event", e.type()}});
  activateSound(true);
  loadfun1();
}

void Mainclass::loadfun1() {
  playfun1();
}

void Mainclass::playfun1() {
  gotoAndStop("levelup1");
}

// ---------------------------------------------------------------------------------------------
// Sound

bool Mainclass::toggleOnFrame1(std::string_view name) {
  auto toggle = part<Clip>(name);
  if (!toggle) return name == "mute_mc" ? !muteVar_ : true;
  return toggle->currentFrame() == Frame(1);
}

// The starts of music here go through this check, so turning sound back on after an advert does
// not override a muted toggle.
void Mainclass::soundmix() {
  if (!toggleOnFrame1("mute_mc")) return;
  if (!services_.sound) return;
  services_.sound->playMusic(musicLoopId(soundgenarr), float(sou_));
}

void Mainclass::mutefun2(Event& e) {
  auto mute = part<Clip>("mute_mc");
  if (!mute) return;
  if (mute->currentFrame() == Frame(1)) {
    muteVar_ = true;
    if (services_.sound) services_.sound->stopMusic();
    mute->gotoAndStop(Frame(2));
  } else {
    muteVar_ = false;
    // The clip must be on frame 1 before soundmix is called, since soundmix reads the frame and
    // would otherwise stay silent.
    mute->gotoAndStop(Frame(1));
    soundmix();
  }
  engine::log::event("toggle", {{"name", "mute_mc"}, {"frame", mute->currentFrame().number()}});
}

void Mainclass::mutefun1(Event& e) {
  auto effects = part<Clip>("sound_mc");
  if (!effects) return;
  if (effects->currentFrame() == Frame(1)) {
    // Has to come before the frame change: stopCommon does nothing once the toggle has left frame
    // 1, and the loop would keep playing.
    stopCommon();
    if (services_.sound && subSoundChannel_) services_.sound->stop(subSoundChannel_);
    effects->gotoAndStop(Frame(2));
  } else {
    effects->gotoAndStop(Frame(1));
  }
  engine::log::event("toggle", {{"name", "sound_mc"}, {"frame", effects->currentFrame().number()}});
}

void Mainclass::playSound(std::string_view soundId) {
  if (!toggleOnFrame1("sound_mc") || !services_.sound) return;
  // Only the channel of the latest effect is kept, and that is the one mutefun1 can stop.
  subSoundChannel_ = services_.sound->play(soundId, float(oneShotVolume(soundId)));
}

void Mainclass::commonSnd(std::string_view soundId) {
  if (!toggleOnFrame1("sound_mc") || !services_.sound) return;
  // The loop channel holds one loop: a new one takes its place, so no loop is ever left running
  // without a way to stop it.
  services_.sound->loop(soundId, float(loopingEffectVolume(soundId)));
}

void Mainclass::stopCommon() {
  if (!toggleOnFrame1("sound_mc") || !services_.sound) return;
  services_.sound->stopLoop();
}

// Switching off stops music and effects; switching on restarts the music alone, and just when the
// mute toggle allows it.
void Mainclass::activateSound(bool action) {
  engine::log::event("activateSound", {{"on", action}});
  if (!action) {
    if (services_.sound) {
      services_.sound->stopMusic();
      services_.sound->stopAll();
    }
    return;
  }
  soundmix();
}

// ---------------------------------------------------------------------------------------------
// Services for step screens

void Mainclass::overFun(Event& ev) {
  if (auto* target = ev.currentTarget<DisplayObject>()) target->setFilters({glow1});
}

// Sets an empty filter list, so filters that did not come from overFun are dropped as well.
void Mainclass::outFun(Event& ev) {
  if (auto* target = ev.currentTarget<DisplayObject>()) target->setFilters({});
}

// Uses findAs and not part, so an overlay that is absent gives null without being logged as
// missing.
std::shared_ptr<Clip> Mainclass::hintOverlay(std::string_view name) {
  return findAs<Clip>(name);
}

std::shared_ptr<DisplayObject> Mainclass::pageButton(std::string_view name) {
  return part<DisplayObject>(name);
}

void Mainclass::fillText(TextField& field, std::string_view textId, int maxLines, bool vertical,
                         std::string_view caseMode) {
  if (locTx) locTx(field, textId, maxLines, vertical, caseMode);
}

void Mainclass::endScreenAdvert() {
  if (!adMob || !adMob->isSupported()) return;
  // Set whether or not an interstitial is shown: a trip to the background from the end screen
  // shows no resume dialog.
  chartBoostInterstitial = true;
  // The banner is hidden even when no interstitial is ready. chartBoost is null until
  // chartboostStarted has run, hence the check below.
  adMob->setVisibility(false);
  if (chartBoost && chartBoost->hasInterstitial(ads::Chartboost::DEFAULT_LOCATION))
    chartBoost->showInterstitial(ads::Chartboost::DEFAULT_LOCATION);
}

// The jump runs titleEntry, which destroys the step screen that is still there.
void Mainclass::backToTitle() {
  gotoAndStop("startpage");
}

// ---------------------------------------------------------------------------------------------
// Outside services

void Mainclass::initChartboostListeners() {
  if (!chartboostPlugin_) return;
  chartboostPlugin_->addEventListener(ads::Chartboost::DID_INITIALIZE, this,
                                      &Mainclass::chartboostStarted);
}

// chartBoost is set only here, so a non-null pointer tells endScreenAdvert that the network has
// started. Until then the plugin is reached through chartboostPlugin_.
void Mainclass::chartboostStarted(ads::ChartboostEvent& e) {
  engine::log::debug("Chartboost initialized");
  chartBoost = chartboostPlugin_;
  chartBoost->cacheInterstitial(ads::Chartboost::DEFAULT_LOCATION);
  chartBoost->setAutoCacheAds(true);
  chartBoost->addEventListener(ads::Chartboost::DID_DISMISS_INTERSTITIAL, this,
                               &Mainclass::ChartBoostDismissed);
  chartBoost->addEventListener(ads::Chartboost::DID_CLOSE_INTERSTITIAL, this,
                               &Mainclass::ChartboostClosed);
  chartBoost->addEventListener(ads::Chartboost::DID_CLICK_INTERSTITIAL, this,
                               &Mainclass::ChartboostClicked);
  chartBoost->addEventListener(ads::Chartboost::DID_FAIL_TO_LOAD_INTERSTITIAL, this,
                               &Mainclass::ChartboostFailed);
}

void Mainclass::ChartBoostDismissed(ads::ChartboostEvent& e) {
  engine::log::debug("[ChartBoost] dismissed interstitial");
  chartBoostInterstitial = false;
}

void Mainclass::ChartboostClosed(ads::ChartboostEvent& e) {
  engine::log::debug("[ChartBoost] closed interstitial");
  chartBoostInterstitial = false;
  // Sound returns here only if a click turned it off. Clearing the flag keeps ChartboostOnActivate
  // from starting the music a second time.
  if (chartboostSoundOff) {
    activateSound(true);
    chartboostSoundOff = false;
  }
}

// A click can lead out of the app, so the sound stays off until the app is active again or the
// advert is closed, whichever comes first. chartboostSoundOff records that the sound is still
// owed.
void Mainclass::ChartboostClicked(ads::ChartboostEvent& e) {
  engine::log::debug("[ChartBoost] clicked interstitial");
  activateSound(false);
  chartboostSoundOff = true;
  if (auto* stage = this->stage()) {
    chartboostActivate_ = stage->on(
        ev::ACTIVATE, [this](Event& a) { ChartboostOnActivate(a); }, {}, guard());
  }
}

void Mainclass::ChartboostFailed(ads::ChartboostEvent& e) {
  engine::log::debug("[ChartBoost] failed interstitial");
  chartBoostInterstitial = false;
}

void Mainclass::ChartboostOnActivate(Event& e) {
  // One activation is enough, so the listener goes even when closing the advert has already
  // restored the sound.
  chartboostActivate_.disconnect();
  if (chartboostSoundOff) {
    activateSound(true);
    chartboostSoundOff = false;
  }
}

// Silences the game for the visit outside and waits for the next activation.
// chartBoostInterstitial is borrowed here for its effect on the dialog: as at the end screen, the
// trip brings up no resume dialog.
void Mainclass::zenlarkMoreAppsClicked(Event& e) {
  engine::log::debug(" +[EVENT]:" + e.type());
  ZenLarkOutClick = true;
  activateSound(false);
  chartBoostInterstitial = true;
  if (auto* stage = this->stage()) {
    zenlarkActivate_ = stage->on(
        ev::ACTIVATE, [this](Event& a) { zenlarkOnActivate(a); }, {}, guard());
  }
}

void Mainclass::zenlarkBannerClicked(Event& e) {
  zenlarkMoreAppsClicked(e);
}

void Mainclass::zenlarkOnActivate(Event& e) {
  zenlarkActivate_.disconnect();
  if (ZenLarkOutClick) {
    // With the resume dialog up the sound stays off, since a tap on that dialog is what brings it
    // back.
    if (!(leaveui && leaveui->resumeOn)) activateSound(true);
    ZenLarkOutClick = false;
  }
}

void Mainclass::zenlarkMoreAppsDismissed(Event& e) {
  engine::log::debug(" +[EVENT]:" + e.type());
  // True only if a click turned the sound off and no activation has restored it yet.
  if (ZenLarkOutClick) {
    activateSound(true);
    ZenLarkOutClick = false;
  }
  // Brings back the ad banner that btnLinkHandler hid before the panel was opened.
  if (adMob) adMob->setVisibility(true);
}

// The event may be null, for calls that do not come from a tap. Stopping it keeps the listeners
// after this one from acting on the same tap.
void Mainclass::btnLinkHandler(Event* e) {
  engine::log::debug("more games");
  engine::log::event("tap", {{"on", "more games"}});
  if (e) e->stopImmediatePropagation();
  if (adMob) adMob->setVisibility(false);
  promotion::ZenLark::showMoreGamesApp(this);
}

}  // namespace game::shell
