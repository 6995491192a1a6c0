/*
 * Keeps the usage counts that decide when a rating prompt is due, and draws the prompt. The counts
 * are read from the key-value store once, at construction, changed in memory and written back
 * after each change, so areConditionsMet works on memory alone. showPrompt puts a RatingDialog on
 * the stage; its answer comes back through onAnswer, updates the counts, is saved and is then sent
 * out as an event. create has to run before areConditionsMet for the caller's limits to apply.
 */
#include "game/ads/standin/RatingStandIn.h"

#include <chrono>
#include <optional>

#include "engine/display/shape.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "engine/platform/key_value_object.h"
#include "engine/runtime/runtime.h"

namespace game::ads {

namespace ev = engine::events;
using engine::display::Container;
using engine::display::Rect;
using engine::display::Shape;
using engine::display::TextField;
using engine::display::TextFormat;

namespace {

constexpr const char* kStore = "ratePromptStandIn";
// The version this build counts as "the current version".
constexpr const char* kVersion = "1";

// Makes a centred, wrapping label that ignores the mouse, so a press on a button's text falls to
// the button below it.
std::shared_ptr<TextField> line(const std::string& text, double x, double y, double w, double h,
                                float size, uint32_t color) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.size = size;
  format.bold = true;
  format.color = color;
  format.align = engine::display::TextAlign::Center;
  field->setFormat(format);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setPosition(x, y);
  field->setFieldSize(w, h);
  field->setText(text);
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

// Coordinates are stage units on a 1280 by 768 screen. The panel is drawn around its origin and
// placed at the middle, so it covers x 190 to 1090 and y 104 to 664, and the texts and buttons
// must stay inside that.
RatingDialog::RatingDialog(const RatingTexts& texts) {
  setName("ratingDialog");
  auto dim = std::make_shared<Shape>();
  dim->fillRect({0, 0, 1280, 768}, 0x99000000);
  addChild(dim);
  auto panel = std::make_shared<Shape>("ads/rate_panel", Rect{-450, -280, 900, 560});
  panel->setPosition(640, 384);
  addChild(panel);
  auto title = line(texts.title, 240, 140, 800, 90, 56, 0xFF652B8A);
  title->setName("title");
  addChild(title);
  auto message = line(texts.message, 240, 240, 800, 150, 34, 0xFF57301A);
  message->setName("message");
  addChild(message);
  struct Button {
    const char* name;
    const char* symbol;
    // A reference into the texts argument, good only during the constructor; the label is built
    // from it before that ends.
    const std::string& text;
    double x;
    Answer answer;
    uint32_t ink;  // dark enough for a 4.5:1 contrast on the button's colours
  };
  // Each button is 260 wide around its x, so they span 230 to 490, 510 to 770 and 790 to 1050,
  // with gaps of 20.
  const Button buttons[] = {
      {"rate_btn", "ads/rate_btn_rate", texts.rateNow, 360, Answer::Rate, 0xFF17330F},
      {"later_btn", "ads/rate_btn_later", texts.askMeLater, 640, Answer::Later, 0xFF5A3A00},
      {"never_btn", "ads/rate_btn_never", texts.neverAskAgain, 920, Answer::Never, 0xFF2A333B}};
  for (const auto& b : buttons) {
    auto button = std::make_shared<Container>();
    button->setName(b.name);
    button->addChild(std::make_shared<Shape>(b.symbol, Rect{-130, -60, 260, 120}));
    auto label = line(b.text, -115, -22, 230, 60, 30, b.ink);
    label->setName("txt");
    button->addChild(label);
    button->setPosition(b.x, 540);
    button->setHandCursor(true);
    // The handler outlives the local table, so it captures a copy of the answer and not the row.
    const Answer a = b.answer;
    button
        ->on(
            ev::MOUSE_DOWN,
            [this, a](ev::Event& e) {
              e.stopPropagation();
              answer(a);
            },
            {}, guard())
        .detach();
    addChild(button);
  }
}

// Takes the first answer only. The dialog leaves the stage before onAnswer runs, and the local
// reference keeps it alive meanwhile, since the stage may have been its last owner.
void RatingDialog::answer(Answer a) {
  if (done_) return;
  done_ = true;
  auto keep = shared_from_this();
  removeFromParent();
  if (onAnswer) onAnswer(a);
}

// The stored state. A day of -1 means that it has not happened yet; days are the numbers today
// returns.
struct RatingStandIn::Counts {
  double launches = 0;
  double events = 0;
  double firstDay = -1;
  double laterDay = -1;
  bool never = false;
  std::string ratedVersion;
};

// Missing keys get the same defaults as a fresh Counts, and if the store does not open those
// defaults stay.
RatingStandIn::RatingStandIn() : counts_(std::make_unique<Counts>()) {
  if (auto store = engine::platform::KeyValueObject::open(kStore)) {
    counts_->launches = store->getNumber("launches").value_or(0);
    counts_->events = store->getNumber("events").value_or(0);
    counts_->firstDay = store->getNumber("firstDay").value_or(-1);
    counts_->laterDay = store->getNumber("laterDay").value_or(-1);
    counts_->never = store->getBool("never").value_or(false);
    counts_->ratedVersion = store->getString("ratedVersion").value_or("");
  }
}

// Defined here because the unique_ptr needs the complete Counts to delete it, and the header only
// declares that type.
RatingStandIn::~RatingStandIn() = default;

// Whole days since the clock's epoch, rounded down. Days change at midnight UTC, so 23:00 and
// 01:00 the next morning count as one day apart although only two hours passed.
int RatingStandIn::today() {
  using namespace std::chrono;
  return int(duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24);
}

void RatingStandIn::save() {
  auto store = engine::platform::KeyValueObject::open(kStore);
  // Without a store the counts still work in memory, but last only for this run.
  if (!store) return;
  store->set("launches", counts_->launches);
  store->set("events", counts_->events);
  store->set("firstDay", counts_->firstDay);
  store->set("laterDay", counts_->laterDay);
  store->set("never", counts_->never);
  store->set("ratedVersion", counts_->ratedVersion);
  store->flush();
}

void RatingStandIn::create(const std::string&, const RatingTexts&,
                           const RatingConditions& conditions) {
  conditions_ = conditions;
}

void RatingStandIn::reportLaunch() {
  counts_->launches += 1;
  // Set by the first launch alone; later launches must not move it, or the waiting period would
  // start again.
  if (counts_->firstDay < 0) counts_->firstDay = today();
  save();
}

void RatingStandIn::incrementEventCount() {
  counts_->events += 1;
  save();
}

// All limits must be reached, and reaching one exactly is enough: with numberBeforeRating 3, two
// launches fail and three pass. A refusal for good or a rating of this version overrides
// everything else.
bool RatingStandIn::areConditionsMet() const {
  if (counts_->never || counts_->ratedVersion == kVersion) return false;
  const int now = today();
  if (counts_->launches < conditions_.numberBeforeRating) return false;
  if (counts_->events < conditions_.numberTimeAfterTriggerEvent) return false;
  if (counts_->firstDay >= 0 && now - counts_->firstDay < conditions_.numberDayBeforeRating)
    return false;
  // Applies only after a "later" answer. With laterDay 100 and a wait of 5, day 104 is still
  // refused and day 105 passes.
  if (counts_->laterDay >= 0 && now - counts_->laterDay < conditions_.numberDayBeforeRatingAskAgain)
    return false;
  return true;
}

bool RatingStandIn::didRateCurrentVersion() const {
  return counts_->ratedVersion == kVersion;
}

// Shows the dialog without asking areConditionsMet; that check is left to the caller. A call while
// a dialog is still alive does nothing and sends no event.
void RatingStandIn::showPrompt(const RatingTexts& texts) {
  if (dialog_.lock()) return;
  auto dialog = std::make_shared<RatingDialog>(texts);
  dialog_ = dialog;
  engine::Runtime::current().stage().addChild(dialog);
  dialog->onAnswer = ev::guarded(lifetime_.guard(), [this](RatingDialog::Answer a) {
    // The outcome for "later", whose case below sets only the day.
    const char* outcome = USER_DECLINED;
    switch (a) {
      case RatingDialog::Answer::Rate:
        engine::log::debug("[RatePrompt] stand-in: the store's rating page would open");
        counts_->ratedVersion = kVersion;
        outcome = USER_RATED;
        break;
      case RatingDialog::Answer::Later:
        counts_->laterDay = today();
        break;
      case RatingDialog::Answer::Never:
        counts_->never = true;
        outcome = USER_NEVER;
        break;
    }
    // Saved before the event goes out, so listeners find the answer already recorded.
    save();
    ev::Event event(outcome);
    dispatchEvent(event);
  });
  // Sent once the dialog is on the stage and its answer handler is in place.
  ev::Event shown(PROMPT_SHOWN);
  dispatchEvent(shown);
}

}  // namespace game::ads
