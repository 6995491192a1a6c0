/*
 * Sits between the game and a rating extension, which holds the conditions and draws the dialog.
 * Construction does the set-up in one pass: it picks the texts, configures the extension, reports
 * a launch, and subscribes to stage activation and the outcome events. The calls for the dialog,
 * the counter and the conditions first test isSupported(), so on an unsupported platform they do
 * nothing or answer false. Outcomes come back as events and are only logged here.
 */
#include "game/ads/RatePrompt.h"

#include <optional>
#include <utility>

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/ads/AdSetup.h"
#include "game/ads/Market.h"
#include "game/ads/StringTable.h"

namespace game::ads {

namespace ev = engine::events;

RatePrompt* RatePrompt::lastPrompt = nullptr;

namespace {
void say(std::string_view message) {
  engine::log::debug("[RatePrompt] " + std::string(message));
}

// The text of an id from the string table; the default when the table has no text for it.
std::string localized(const StringTable& table, std::string_view id, const std::string& fallback) {
  // An empty std::function throws when called, so a table that has only locText is caught here and
  // yields the fallback.
  std::optional<std::string> text = table.getTxt ? table.getTxt(id) : std::nullopt;
  return text && !text->empty() ? *text : fallback;
}
}  // namespace

RatePrompt::RatePrompt(std::string appId, std::string titleLabel, std::string messageCustom,
                       std::string labelRateNow, std::string askMeLater, std::string neverAskAgain,
                       int numberBeforeRating, int numberTimeAfterTriggerEvent,
                       int numberDayBeforeRating, int numberDayBeforeRatingAskAgain)
    : RatePrompt(currentAdSetup().makeRatingExtension(), std::move(appId), std::move(titleLabel),
                 std::move(messageCustom), std::move(labelRateNow), std::move(askMeLater),
                 std::move(neverAskAgain), numberBeforeRating, numberTimeAfterTriggerEvent,
                 numberDayBeforeRating, numberDayBeforeRatingAskAgain) {}

// The text parameters are copied into the fields, not moved, because the body still needs them as
// fallbacks and for create(). A null extension is replaced by the plain one, which is unsupported,
// so ext_ is never null after construction.
RatePrompt::RatePrompt(std::shared_ptr<RatingExtension> extension, std::string appId,
                       std::string titleLabel, std::string messageCustom, std::string labelRateNow,
                       std::string askMeLater, std::string neverAskAgain, int numberBeforeRating,
                       int numberTimeAfterTriggerEvent, int numberDayBeforeRating,
                       int numberDayBeforeRatingAskAgain)
    : Title(titleLabel),
      Message(messageCustom),
      LabelRate(labelRateNow),
      AskMeLater(askMeLater),
      NeverAskAgain(neverAskAgain),
      appId_(std::move(appId)),
      ext_(extension ? std::move(extension) : std::make_shared<RatingExtension>()) {
  if (!ext_->isSupported()) {
    say("the rating extension is supported only on Android and iOS");
    // Leaves before any listener is added and before lastPrompt is set, so an unsupported prompt
    // never becomes the last one.
    return;
  }
  // The texts of the language in effect now; a later change of language does not reach them.
  if (const StringTable* table = findStringTable(kTranslateClassName)) {
    Title = localized(*table, "IDS_TR_RATE_US", titleLabel);
    Message = localized(*table, "IDS_TR_RATE_AND_COMMENT", messageCustom);
    LabelRate = localized(*table, "IDS_TR_RATE_NOW", labelRateNow);
    AskMeLater = localized(*table, "IDS_TR_NOT_NOW", askMeLater);
    NeverAskAgain = localized(*table, "IDS_TR_DO_NOT_ASK_AGAIN", neverAskAgain);
  }
  // The extension gets the caller's texts as its defaults; the localized ones go with each
  // showPrompt() call.
  ext_->create(appId_, {titleLabel, messageCustom, labelRateNow, askMeLater, neverAskAgain},
               {numberBeforeRating, numberTimeAfterTriggerEvent, numberDayBeforeRating,
                numberDayBeforeRatingAskAgain});
  ext_->setAutoPrompt(false);
  ext_->reportLaunch();
  if (auto* runtime = engine::Runtime::currentOrNull()) {
    // Each activation counts as a further launch: after construction and two activations the
    // extension has had three reports. The guard ties the callback to this object's lifetime.
    activate_ = runtime->stage().on(
        ev::ACTIVATE, [this](ev::Event&) { ext_->reportLaunch(); }, {}, guard());
  }
  if (Market::getInstance().getCurrentMarket() == "amazon") ext_->useAmazonStore();
  for (const char* type :
       {RatingExtension::USER_RATED, RatingExtension::USER_DECLINED, RatingExtension::USER_NEVER,
        RatingExtension::PROMPT_SHOWN, RatingExtension::PROMPT_NOT_SHOWN}) {
    ext_->addEventListener(type, this, &RatePrompt::onOutcome);
  }
  lastPrompt = this;
}

RatePrompt::~RatePrompt() {
  // An older prompt that dies after a newer one was made leaves the newer one's pointer in place.
  if (lastPrompt == this) lastPrompt = nullptr;
  // The extension is shared and may outlive this prompt, so the listeners bound to this object
  // must be removed here.
  for (const char* type :
       {RatingExtension::USER_RATED, RatingExtension::USER_DECLINED, RatingExtension::USER_NEVER,
        RatingExtension::PROMPT_SHOWN, RatingExtension::PROMPT_NOT_SHOWN}) {
    ext_->removeEventListener(type, this, &RatePrompt::onOutcome);
  }
}

void RatePrompt::onOutcome(ev::Event& e) {
  const std::string& type = e.type();
  if (type == RatingExtension::USER_RATED)
    say("User did rate!");
  else if (type == RatingExtension::USER_DECLINED)
    say("user declined to rate.");
  else if (type == RatingExtension::USER_NEVER)
    say("user will never rate!");
  else if (type == RatingExtension::PROMPT_SHOWN)
    say("Prompt is showing");
  else if (type == RatingExtension::PROMPT_NOT_SHOWN)
    say("Prompt could not be shown (internet connection?)");
}

bool RatePrompt::isSupported() const {
  return ext_->isSupported();
}

bool RatePrompt::areRatingConditionsMet() {
  return isSupported() && ext_->areConditionsMet();
}

bool RatePrompt::didRateCurrentVersion() {
  return isSupported() && ext_->didRateCurrentVersion();
}

void RatePrompt::showRatingDialog() {
  if (!isSupported()) return;
  say("Showing dialog...");
  engine::log::event("rate", {{"call", "showRatingDialog"}});
  // The fields are read at this moment, so a text changed after construction reaches the dialog.
  ext_->showPrompt({Title, Message, LabelRate, AskMeLater, NeverAskAgain});
}

void RatePrompt::incrementEventCounter() {
  if (!isSupported()) return;
  ext_->incrementEventCount();
  say("incremented event count.");
}

void RatePrompt::enableInlineStoreView() {
  if (!isSupported()) return;
  say("Will use inline store view.");
  ext_->setInlineStoreView(true);
}

}  // namespace game::ads
