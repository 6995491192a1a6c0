/*
 * Plays two ad networks and a rating dialog from a text script. The parser checks the script and
 * turns it into token lists; each load or cache request takes the next token, and unless the load
 * is refused that token also decides what a later show does. Timed ad steps run the public methods
 * that a test can also call by hand. The ad fakes therefore need a current runtime for their
 * timers, while the rating fake answers at once.
 */
#include "game/ads/fake/AdFakes.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/runtime.h"

namespace game::ads {

namespace {

// Empty pieces are kept, also at the end: "a," gives "a" and "", and an empty text gives one empty
// piece. That is why the loop still runs when start equals the size.
std::vector<std::string> split(std::string_view text, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(by, start);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Stops at the first token outside the list and hands it back through bad. An empty token counts
// as unknown, so "ready," is rejected.
bool allKnown(const std::vector<std::string>& tokens, std::initializer_list<std::string_view> known,
              std::string* bad) {
  for (const auto& t : tokens) {
    if (std::find(known.begin(), known.end(), t) == known.end()) {
      *bad = t;
      return false;
    }
  }
  return !tokens.empty();
}

engine::time::Timers& timers() {
  return engine::Runtime::current().timers();
}

}  // namespace

FakeScript FakeScript::parse(std::string_view text, std::string* error) {
  FakeScript script;
  if (text.empty()) return script;
  for (const std::string& part : split(text, ';')) {
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    const std::string key = part.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
    std::string bad;
    if (key == "admob") {
      auto tokens = split(value, ',');
      if (!allKnown(tokens,
                    {"ready", "failed", "refused", "slow", "unpresented", "undismissed", "clicked",
                     "manual"},
                    &bad)) {
        if (error) *error = "unknown interstitial token \"" + bad + "\"";
        // A fresh object drops the parts already read: "chartboost=failed;admob=maybe" returns
        // with chartboost back at ready.
        return FakeScript{};
      }
      script.admob = std::move(tokens);
    } else if (key == "chartboost") {
      auto tokens = split(value, ',');
      if (!allKnown(tokens, {"ready", "failed", "clicked", "manual"}, &bad)) {
        if (error) *error = "unknown second-network token \"" + bad + "\"";
        return FakeScript{};
      }
      script.chartboost = std::move(tokens);
    } else if (key == "rating") {
      if (value != "met" && value != "unmet" && value != "rated") {
        if (error) *error = "rating must be met, unmet or rated";
        return FakeScript{};
      }
      script.rating = value;
    } else {
      if (error) *error = "unknown part \"" + key + "\" (admob, chartboost, rating)";
      return FakeScript{};
    }
  }
  return script;
}

std::string TokenQueue::next() {
  if (tokens_.empty()) return "ready";
  // The index stops at the last token while used_ goes on counting: with ready,failed the calls
  // give ready, failed, failed.
  const std::string& token = tokens_[std::min(used_, tokens_.size() - 1)];
  ++used_;
  return token;
}

// ---------------------------------------------------------------------------------------------

AdMobFake::AdMobFake(std::vector<std::string> tokens) : queue_(std::move(tokens)) {}

void AdMobFake::init(const std::string&, const std::string&) {
  ++inits;
}

// The guard belongs to this fake, so a step still waiting when the fake is destroyed does not run
// on a dead object.
void AdMobFake::later(double ms, void (AdMobFake::*step)()) {
  timers().setTimeout(
      ms, [this, step] { (this->*step)(); }, lifetime_.guard());
}

bool AdMobFake::loadInterstitial(const std::string& androidId, bool autoShow, const std::string&) {
  ++loads;
  lastAndroidId = androidId;
  lastAutoShow = autoShow;
  const std::string token = queue_.next();
  if (token == "refused") return false;
  // Set only after the refusal test, so a refused request leaves the token of an ad received
  // earlier in force.
  readyToken_ = token;
  if (token == "manual") return true;
  if (token == "failed") {
    timers().setTimeout(
        kLoadMs, [this] { failReceive(); }, lifetime_.guard());
    return true;
  }
  later(token == "slow" ? kSlowMs : kLoadMs, &AdMobFake::receive);
  return true;
}

void AdMobFake::showInterstitial() {
  ++shows;
  if (!ready) return;
  ready = false;
  const std::string token = readyToken_;
  if (token == "manual" || token == "unpresented") return;
  // Even at 0 ms the event goes through the timers instead of being dispatched directly here. For
  // clicked the steps are due at 0, 300 and 1000 ms: presented, leave, dismissed.
  later(0, &AdMobFake::present);
  if (token == "undismissed") return;
  if (token == "clicked") later(kClickMs, &AdMobFake::leave);
  later(kDismissMs, &AdMobFake::dismiss);
}

bool AdMobFake::setVisibility(bool) {
  return !bannerRefused;
}

void AdMobFake::receive() {
  // Set before the event, so a listener that shows the ad from its handler finds it ready.
  ready = true;
  AdMobExtensionEvent e(RECEIVED_AD, "320x480");
  dispatchEvent(e);
}

void AdMobFake::failReceive(const std::string& reason) {
  ready = false;
  AdMobExtensionEvent e(FAILED_TO_RECEIVE_AD, reason);
  dispatchEvent(e);
}

void AdMobFake::present() {
  AdMobExtensionEvent e(SCREEN_PRESENTED);
  dispatchEvent(e);
}

void AdMobFake::dismiss() {
  AdMobExtensionEvent e(SCREEN_DISMISSED);
  dispatchEvent(e);
}

void AdMobFake::leave() {
  AdMobExtensionEvent e(LEAVE_APPLICATION);
  dispatchEvent(e);
}

// ---------------------------------------------------------------------------------------------

ChartboostFake::ChartboostFake(std::vector<std::string> tokens) : queue_(std::move(tokens)) {}

void ChartboostFake::notify(const char* type, const std::string& location,
                            const std::string& error) {
  ChartboostEvent e(type, location, error);
  dispatchEvent(e);
}

void ChartboostFake::startWith(engine::display::Stage*, std::string id, std::string sig) {
  ++starts;
  appId = std::move(id);
  signature = std::move(sig);
  timers().setTimeout(
      0, [this] { notify(DID_INITIALIZE, ""); }, lifetime_.guard());
}

void ChartboostFake::cacheInterstitial(std::string_view location) {
  ++cacheRequests;
  std::string where(location);
  const std::string token = queue_.next();
  // One token is kept for the whole fake, not per location, so the latest request decides how the
  // next show behaves, whichever location it names.
  shownToken_ = token;
  if (token == "manual") return;
  if (token == "failed") {
    timers().setTimeout(
        kCacheMs, [this, where] { failToLoad(where); }, lifetime_.guard());
    return;
  }
  timers().setTimeout(
      kCacheMs, [this, where] { cached(where); }, lifetime_.guard());
}

bool ChartboostFake::hasInterstitial(std::string_view location) const {
  return std::find(cachedLocations.begin(), cachedLocations.end(), location) !=
         cachedLocations.end();
}

void ChartboostFake::showInterstitial(std::string_view location) {
  ++shows;
  auto it = std::find(cachedLocations.begin(), cachedLocations.end(), location);
  if (it == cachedLocations.end()) return;
  cachedLocations.erase(it);
  std::string where(location);
  if (shownToken_ == "manual") return;
  // A click ends the ad at 300 ms with clicked then dismissed, without the closed event that the
  // ordinary path sends at 1000 ms.
  if (shownToken_ == "clicked") {
    timers().setTimeout(
        kClickMs,
        [this, where] {
          click(where);
          dismiss(where);
        },
        lifetime_.guard());
    return;
  }
  timers().setTimeout(
      kCloseMs, [this, where] { close(where); }, lifetime_.guard());
}

void ChartboostFake::cached(const std::string& location) {
  // Sends no event; hasInterstitial() is how a caller learns of it. The test keeps a location from
  // being listed twice, since a show erases just one entry.
  if (!hasInterstitial(location)) cachedLocations.push_back(location);
}

void ChartboostFake::failToLoad(const std::string& location, const std::string& error) {
  notify(DID_FAIL_TO_LOAD_INTERSTITIAL, location, error);
}

void ChartboostFake::close(const std::string& location) {
  notify(DID_CLOSE_INTERSTITIAL, location);
  dismiss(location);
}

void ChartboostFake::click(const std::string& location) {
  notify(DID_CLICK_INTERSTITIAL, location);
}

void ChartboostFake::dismiss(const std::string& location) {
  notify(DID_DISMISS_INTERSTITIAL, location);
  // Runs after listeners have heard of the dismissal and takes the next token: with ready
  // repeating, an ad closed 1000 ms after its show is cached again at 1100 ms.
  if (autoCache) cacheInterstitial(location);
}

// ---------------------------------------------------------------------------------------------

RatingFake::RatingFake(std::string script)
    : conditionsMet(script == "met" || script == "rated"), rated(script == "rated") {}

void RatingFake::create(const std::string& appId, const RatingTexts& defaults,
                        const RatingConditions& conditions) {
  ++creates;
  createdAppId = appId;
  createdTexts = defaults;
  createdConditions = conditions;
}

void RatingFake::showPrompt(const RatingTexts& texts) {
  shown.push_back(texts);
  // Dispatched inside this call, after the texts are recorded; the player's choice follows only
  // from a separate answer() call.
  answer(PROMPT_SHOWN);
}

void RatingFake::answer(const char* outcome) {
  engine::events::Event e(outcome);
  dispatchEvent(e);
}

}  // namespace game::ads
