/*
 * Takes a request for a full-screen ad from the loading bar to the ad and back, and answers it
 * with an outcome event. request() opens it, loadingTick() fills the bar, barFull() shows the ad
 * or fails, and the extension's events or a watchdog end it. requestOpen_ and state_ tell the
 * handlers whether an event belongs to the open request. finish() closes the request and sends the
 * outcome; a listener may start a new request at once, so callers that close the loading screen
 * take it into a local first.
 */
#include "game/ads/AdMobAsV3.h"

#include <cmath>
#include <utility>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/ads/AdSetup.h"
#include "game/ads/LoadingMc.h"

namespace game::ads {

namespace ev = engine::events;
using engine::display::Shape;

// Shared by all instances, so the limit in preload() counts the whole process. It goes up when a
// show is asked for, not when the ad appears.
int AdMobAsV3::interstialShowedUp = 0;

namespace {
void say(std::string_view message) {
  engine::log::debug("[AdMob] " + std::string(message));
}
engine::Runtime& rt() {
  return engine::Runtime::current();
}
}  // namespace

AdMobAsV3::AdMobAsV3(engine::display::Stage* stage, std::string androidBannerId,
                     std::string androidInterstitialId, std::string iosBannerId,
                     std::string iosInterstitialId, int stageWidth, int stageHeight,
                     bool isChildDirected, bool testEnabled, bool preloadInterstital)
    : AdMobAsV3(currentAdSetup().makeAdMobExtension(), stage, std::move(androidBannerId),
                std::move(androidInterstitialId), std::move(iosBannerId),
                std::move(iosInterstitialId), stageWidth, stageHeight, isChildDirected, testEnabled,
                preloadInterstital) {}

// A null extension is replaced by a plain one, so ext_ starts out non-null and is used without
// checks below. cover_ too exists from the start.
AdMobAsV3::AdMobAsV3(std::shared_ptr<AdMobExtension> extension, engine::display::Stage* stage,
                     std::string androidBannerId, std::string androidInterstitialId,
                     std::string iosBannerId, std::string iosInterstitialId, int stageWidth,
                     int stageHeight, bool isChildDirected, bool testEnabled,
                     bool preloadInterstital)
    : stage_(stage),
      ext_(extension ? std::move(extension) : std::make_shared<AdMobExtension>()),
      androidInterstitialId_(std::move(androidInterstitialId)),
      iosInterstitialId_(std::move(iosInterstitialId)),
      preloadInterstitial_(preloadInterstital),
      cover_(std::make_shared<Shape>()) {
  // The stage's size as it is now; the width and height arguments are not used.
  if (stage_) {
    stageWidth_ = stage_->stageWidth();
    stageHeight_ = stage_->stageHeight();
  }
  if (!ext_->isSupported()) {
    say("AdMob is not supported on this platform.");
    return;
  }
  say("initializing AdMob...");
  ext_->init(androidBannerId, iosBannerId);
  say("AdMob Initialized!");
  start(isChildDirected, testEnabled);
}

AdMobAsV3::~AdMobAsV3() {
  // The display tree is left alone: the wrapper goes with the root at the end of the process,
  // when the tree itself is being taken down.
  disarmWatchdog();
  barTick_.disconnect();
}

void AdMobAsV3::start(bool isChildDirected, bool testEnabled) {
  if (stage_) {
    deactivate_ = stage_->on(
        ev::DEACTIVATE, [this](ev::Event&) { onDeactivate(); }, {}, guard());
    activate_ = stage_->on(
        ev::ACTIVATE, [this](ev::Event&) { onActivate(); }, {}, guard());
  }
  ext_->addEventListener(AdMobExtension::FAILED_TO_RECEIVE_AD, this, &AdMobAsV3::onReceiveFailed);
  ext_->addEventListener(AdMobExtension::RECEIVED_AD, this, &AdMobAsV3::onReceived);
  ext_->addEventListener(AdMobExtension::SCREEN_PRESENTED, this, &AdMobAsV3::onPresented);
  ext_->addEventListener(AdMobExtension::SCREEN_DISMISSED, this, &AdMobAsV3::onDismissed);
  ext_->addEventListener(AdMobExtension::LEAVE_APPLICATION, this, &AdMobAsV3::onLeaveApplication);
  ext_->setChildDirected(isChildDirected);
  if (testEnabled) {
    // Test device ids are hashed device identifiers: they go to the extension, not to the log.
    const auto ids = ext_->testDeviceIds();
    ext_->enableTestDeviceIds(ids);
    say("device id : (" + std::to_string(ids.size()) + " test devices)");
  }
  if (preloadInterstitial_) {
    say("preloading interstitial");
    preload();
  }
}

bool AdMobAsV3::isSupported() const {
  return ext_->isSupported();
}

// ---------------------------------------------------------------------------------------------
// Loading

void AdMobAsV3::preload() {
  if (!showAds) return;
  // The limit holds back new loads only; gatePasses() does not test it, so an ad already loaded
  // can still be shown.
  if (interstialShowedUp >= interstialShowedUpMax) {
    say("reached Maximum Interstitial Limit");
    say("reached Maximum Interstitial Limit");
    preloadFailed("limit reached");
    return;
  }
  if (!ext_->loadInterstitial(androidInterstitialId_, false, iosInterstitialId_)) {
    say("interstitial load request refused");
    preloadFailed("load refused");
    return;
  }
  loadPending_ = true;
}

void AdMobAsV3::preloadFailed(const char* why) {
  // Only a request still filling its bar waits on this load; a request that is showing an
  // interstitial has its answer coming from that interstitial.
  if (requestOpen_ && state_ == State::LoadingBar) {
    auto screen = loading_.lock();
    // The tick is cut before finish(), since a listener may open a new request that puts its own
    // connection into barTick_.
    barTick_.disconnect();
    finish(FAILED_LOAD, why);
    closeLoadingScreen(screen);
    return;
  }
  finish(FAILED_LOAD, why);  // nobody waits: logged only
}

void AdMobAsV3::onReceiveFailed(ev::Event& e) {
  const auto* event = dynamic_cast<AdMobExtensionEvent*>(&e);
  const std::string reason = event ? event->text : "";
  say("ERROR receiving ad, reason: '" + reason + "'");
  // Kept in a local because the flag is cleared for the next load and still decides below whose
  // failure this is: that of a pending load or of the ad on the screen.
  const bool forTheNextAd = loadPending_;
  loadPending_ = false;
  if (requestOpen_ && (state_ == State::Shown || state_ == State::Covered)) {
    if (forTheNextAd) {
      // The load asked for after a leave-application failed; the interstitial on the screen
      // still answers the request.
      say("the next interstitial failed to load; the one on the screen answers the request");
      return;
    }
    endShownRequest("the interstitial failed");
    return;
  }
  preloadFailed("receive failure");
}

void AdMobAsV3::onReceived(ev::Event& e) {
  const auto* event = dynamic_cast<AdMobExtensionEvent*>(&e);
  loadPending_ = false;
  say("Received ad.  Dimensions:" + (event ? event->text : std::string()));
}

// ---------------------------------------------------------------------------------------------
// Requests

void AdMobAsV3::showInterstitialAd(bool displayLoadMc) {
  request(Screen::Play, displayLoadMc);
}

void AdMobAsV3::showInterstitialAd3(bool displayLoadMc) {
  request(Screen::Break, displayLoadMc);
}

// The two public calls differ only in the loading screen and the logged name. The outcome can be
// sent before this returns, as when no loading screen is wanted and the gate is closed, so
// listeners must be attached first.
void AdMobAsV3::request(Screen screen, bool displayLoadMc) {
  engine::log::event(
      "ad", {{"call", screen == Screen::Play ? "showInterstitialAd" : "showInterstitialAd3"},
             {"shown", interstialShowedUp}});
  if (requestOpen_) {
    say("a request is already under way: this one ends with it");
    return;
  }
  // Opened before the checks, because finish() sends nothing when no request is open.
  requestOpen_ = true;
  if (!isSupported()) {
    failRequest("not supported");
    return;
  }
  if (!showAds) {
    // In the background nothing can be shown: answer at once so that no caller waits.
    say("interstitial not ready or loadinterstitial was set autodisplay to true");
    finish(FAILED_LOAD, "in the background");
    return;
  }
  say("pending interstitial showed!");
  if (!displayLoadMc || !stage_) {
    state_ = State::LoadingBar;
    barFull();
    return;
  }
  std::shared_ptr<LoadingScreen> loading;
  if (screen == Screen::Play)
    loading = std::make_shared<LoadingMc>();
  else
    loading = std::make_shared<LoadingMc3>();
  loading->setPosition(0, 0);
  if (loading->width() > 0 && loading->height() > 0) {
    loading->setWidth(stageWidth_);
    loading->setHeight(stageHeight_);
  }
  loading->setName("loadingAd");
  stage_->addChild(loading);
  loading_ = loading;
  framesCounted_ = 0;
  fraction_ = 0;
  loading->setProgress(0);
  state_ = State::LoadingBar;
  barTick_ = loading->on(
      ev::ENTER_FRAME, [this](ev::Event&) { loadingTick(); }, {}, guard());
}

void AdMobAsV3::loadingTick() {
  auto screen = loading_.lock();
  if (!screen || state_ != State::LoadingBar) {
    barTick_.disconnect();
    return;
  }
  // The bar lasts three seconds of frames: at 30 frames a second it is 90 long, so frame 45 gives
  // 0.5 and frame 90 fills it.
  const double barLength = double(stage_ ? stage_->frameRate() : 30) * 3;
  if (!appActivationMode) framesCounted_ += 1;
  fraction_ = framesCounted_ / barLength;
  screen->setProgress(fraction_);
  if (std::floor(fraction_ * 100) >= 100) barFull();
}

// Ends the waiting. On success the loading screen stays under the ad until the request ends; on
// failure the outcome is sent first, then TIMER_ENDED, and then the screen is removed.
void AdMobAsV3::barFull() {
  barTick_.disconnect();
  auto screen = loading_.lock();
  if (gatePasses()) {
    showReady();
    return;
  }
  say("interstitial not ready or loadinterstitial was set autodisplay to true");
  finish(FAILED_LOAD, "not ready");
  ev::Event ended(TIMER_ENDED);
  dispatchEvent(ended);
  closeLoadingScreen(screen);
}

// The time since the last activation must exceed the gate, so an ad does not open right after a
// return to the app.
bool AdMobAsV3::gatePasses() const {
  return ext_->isInterstitialReady() && rt().now() - activationTime_ > kActivationGateMs && showAds;
}

void AdMobAsV3::showReady() {
  // State and watchdog are set before the call to the extension, so a presentation reported from
  // inside it finds Shown and gets its cover.
  state_ = State::Shown;
  interstialShowedUp += 1;
  engine::log::event("ad", {{"call", "show"}, {"shown", interstialShowedUp}});
  armWatchdog(kPresentWatchdogMs, "not presented");
  ext_->showInterstitial();
}

void AdMobAsV3::failRequest(const char* why) {
  say(why);
  finish(FAILED_LOAD, why);
}

void AdMobAsV3::finish(const char* outcome, const std::string& why) {
  if (!requestOpen_) {
    say(std::string(outcome) + " with no request waiting (" + why + "): not sent");
    engine::log::event("ad", {{"stray", outcome}, {"why", why}});
    return;
  }
  // Everything is reset before the event goes out, because request() turns down a new request
  // while one is open and a listener may make one.
  requestOpen_ = false;
  state_ = State::Idle;
  disarmWatchdog();
  engine::log::event("ad", {{"outcome", outcome}, {"why", why}});
  ev::Event event(outcome);
  dispatchEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The interstitial on the screen

void AdMobAsV3::onPresented(ev::Event& e) {
  say("Screen Presented.");
  {
    ev::Event presented(SCREEN_PRESENTED);
    dispatchEvent(presented);
  }
  if (!requestOpen_ || state_ != State::Shown) {
    // Nobody asked for this one (or its request has ended): no cover that nothing would lift.
    say("presentation with no request waiting: no cover");
    return;
  }
  state_ = State::Covered;
  // Replaces the wait for the presentation by the wait for the dismissal; it runs even without a
  // stage to cover.
  armWatchdog(kCoveredWatchdogMs, "not dismissed");
  if (!stage_) return;
  // The last cover may still be fading. Cancelling its tween also drops the completion that would
  // have removed it, so it is removed here.
  rt().tweens().cancelAll(*cover_);
  cover_->removeFromParent();
  cover_ = std::make_shared<Shape>();
  cover_->setName("adCover");
  cover_->fillRect({0, 0, stage_->stageWidth(), stage_->stageHeight()}, 0xFF000000);
  stage_->addChild(cover_);
  if (auto screen = loading_.lock(); screen && screen->onStage()) {
    for (const auto& child : screen->children()) {
      const auto kind = child->kind();
      if (kind == engine::display::Kind::TextField || kind == engine::display::Kind::Clip)
        child->setVisible(false);
    }
  }
}

void AdMobAsV3::onDismissed(ev::Event& e) {
  say("Screen Dismissed.");
  auto screen = loading_.lock();
  const bool answered = requestOpen_ && (state_ == State::Shown || state_ == State::Covered);
  if (answered) {
    finish(SCREEN_DISMISSED, "dismissed");
  } else {
    say("dismissal of an interstitial whose request had already ended: not sent");
    engine::log::event("ad", {{"stray", SCREEN_DISMISSED}});
  }
  // Comes after finish(), so a refused load cannot end the dismissed request with FAILED_LOAD.
  if (preloadInterstitial_) {
    say("preloading next interstitial");
    showAds = true;  // the dismissal can arrive before the activation
    preload();
  }
  // The loading screen under the interstitial goes; one of a newer request stays.
  if (answered && screen && screen->onStage())
    closeLoadingScreen(screen);
  else
    fadeCover();
}

void AdMobAsV3::onLeaveApplication(ev::Event& e) {
  say("Leave Application.");
  ev::Event left(LEAVE_APPLICATION);
  dispatchEvent(left);
  if (preloadInterstitial_) {
    say("preloading next interstitial");
    preload();
  }
}

// Used by the watchdogs and by a failure that comes with no load pending. A dismissal that arrives
// later, while no request is open, is logged as stray and not sent.
void AdMobAsV3::endShownRequest(const char* why) {
  auto screen = loading_.lock();
  state_ = State::Idle;
  say(std::string("interstitial ended without a dismissal: ") + why);
  finish(FAILED_LOAD, why);
  closeLoadingScreen(screen);
}

void AdMobAsV3::closeLoadingScreen(const std::shared_ptr<LoadingScreen>& screen) {
  if (screen) {
    screen->removeFromParent();
    // A listener may already have opened another loading screen, and that one must stay in
    // loading_.
    if (loading_.lock() == screen) loading_.reset();
  }
  fadeCover();
}

void AdMobAsV3::fadeCover() {
  // The completion holds this cover itself, since onPresented() may put another into cover_. A
  // second call during a fade takes the alpha over from the first tween, whose completion is
  // dropped, and its own completion removes the cover.
  auto cover = cover_;
  if (!cover->onStage()) return;
  // The fade only eases the way back: the screen under it takes taps at once.
  cover->setMouseEnabled(false);
  rt().tweens().to(cover, kCoverFadeSeconds, {{engine::time::Prop::Alpha, 0}},
                   {.delaySeconds = 0, .onComplete = [cover] { cover->removeFromParent(); }});
}

// ---------------------------------------------------------------------------------------------
// The app's activation and the watchdogs

void AdMobAsV3::onDeactivate() {
  appActivationMode = true;
  showAds = false;
  // Time in the background does not count: the ad may be what took the app away.
  if (watchdog_) {
    rt().timers().cancel(watchdog_);
    watchdog_ = 0;
  }
}

// Restarts the gate's delay. A request with its ad up gets a fresh watchdog with its full time,
// chosen by state; one still filling its bar needs none, as its ticks count again.
void AdMobAsV3::onActivate() {
  appActivationMode = false;
  showAds = true;
  activationTime_ = rt().now();
  if (!requestOpen_) return;
  if (state_ == State::Shown) armWatchdog(kPresentWatchdogMs, "not presented");
  // Back in front with the interstitial still reported up: its dismissal is due now.
  if (state_ == State::Covered) armWatchdog(kReturnWatchdogMs, "not dismissed after the return");
}

// One watchdog runs at a time. Only the pointer to the text is kept, so the text must outlive the
// timer; callers pass literals.
void AdMobAsV3::armWatchdog(double ms, const char* why) {
  disarmWatchdog();
  watchdogMs_ = ms;
  watchdogWhy_ = why;
  if (appActivationMode) return;  // armed on the next activation
  watchdog_ = rt().timers().setTimeout(
      ms,
      [this] {
        watchdog_ = 0;
        if (requestOpen_ && (state_ == State::Shown || state_ == State::Covered))
          endShownRequest(watchdogWhy_);
      },
      guard());
}

void AdMobAsV3::disarmWatchdog() {
  if (watchdog_) {
    // The destructor comes here too, when the runtime may be gone, so the lookup allows for null.
    if (auto* runtime = engine::Runtime::currentOrNull()) runtime->timers().cancel(watchdog_);
    watchdog_ = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdMobAsV3::setVisibility(bool visibility) {
  say("Toggle visibility.");
  if (!isSupported() || !ext_->setVisibility(visibility)) {
    say("cant change visibility - do you have an ad loaded?");
    return;
  }
  // Changes only when the extension accepts the call, so a refusal keeps the last known state.
  bannerVisible_ = visibility;
}

void AdMobAsV3::destroyAd() {
  say("Destroying ad.**");
  if (isSupported()) {
    ext_->destroyBanner();
    ev::Event destroyed(DESTROY_BANNER);
    dispatchEvent(destroyed);
  }
  say("->ad destroyed");
}

}  // namespace game::ads
