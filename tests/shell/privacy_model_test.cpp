/*
 * Drives PrivacyModel and pageFromAnswer directly, with no window or web server. The tests follow
 * an answer's path: whether it counts as a page, whether that page is long enough to show, when to
 * ask again while the notice shows, and how the shown text scrolls. Ticks and pointer positions
 * are plain arguments, so the expected values are exact. The -340 given to each model is the
 * text's y at the top of a full page.
 */
#include "game/shell/privacy_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::shell {
namespace {

// Builds a body of exactly this many characters, the opening tag included. The count must be at
// least 3, since the unsigned subtraction would wrap below that.
std::string page(size_t characters) {
  return "<p>" + std::string(characters - 3, 'a');
}

TEST(PrivacyModel, ClassifiesAnswers) {
  PrivacyModel model(-340);
  EXPECT_EQ(model.classify(std::nullopt), PrivacyModel::Apply::Notice);
  EXPECT_EQ(model.classify(std::string()), PrivacyModel::Apply::Notice);
  // The limit is 3000 characters and is inclusive: 2999 still gives the notice.
  EXPECT_EQ(model.classify(page(2999)), PrivacyModel::Apply::Notice);
  EXPECT_EQ(model.classify(page(3000)), PrivacyModel::Apply::Full);
  // Characters, not bytes: 1500 two-byte letters are 1500 characters.
  std::string wide;
  // These are 3000 bytes in all, so a count by bytes would wrongly reach the limit.
  for (int i = 0; i < 1500; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(model.classify(wide), PrivacyModel::Apply::Notice);
  model.showFull(5000);
  // A short or failed answer never replaces a full page already shown.
  EXPECT_EQ(model.classify(std::nullopt), PrivacyModel::Apply::KeepFull);
  EXPECT_EQ(model.classify(page(10)), PrivacyModel::Apply::KeepFull);
  EXPECT_EQ(model.classify(page(4000)), PrivacyModel::Apply::Full);
}

TEST(PrivacyModel, AcceptsOnlySuccessfulHtml) {
  const std::string html = "<html><body>hi</body></html>";
  struct Row {
    bool ok;
    long status;
    std::string type;
    std::string body;
    bool accepted;
  };
  // The transfer must succeed with a 2xx status. A stated type must be HTML, whatever its case or
  // parameters; with an empty type the body decides, and plain words or a NUL byte are refused.
  // The explicit length 8 keeps the NUL, where the string would otherwise end after three
  // characters.
  const std::vector<Row> rows = {
      {true, 200, "text/html", html, true},  {true, 200, "text/html; charset=UTF-8", html, true},
      {true, 200, "Text/HTML", html, true},  {true, 200, "", html, true},
      {true, 204, "text/html", html, true},  {false, 200, "text/html", html, false},
      {true, 301, "text/html", html, false}, {true, 404, "text/html", html, false},
      {true, 500, "text/html", html, false}, {true, 200, "application/javascript", html, false},
      {true, 200, "image/png", html, false}, {true, 200, "text/plain", html, false},
      {true, 200, "", "plain words", false}, {true, 200, "", std::string("<p>\0</p>", 8), false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(pageFromAnswer(row.ok, row.status, row.type, row.body).has_value(), row.accepted)
        << row.status << " " << row.type;
  }
}

TEST(PrivacyModel, RetriesFiveTimes240TicksApart) {
  PrivacyModel model(-340);
  model.showNotice();
  std::vector<int> retryTicks;
  // Runs 1920 ticks, 720 beyond the fifth retry, so a sixth at 1440 would be caught.
  for (int tick = 1; tick <= 240 * 8; ++tick) {
    if (model.tickRetry()) retryTicks.push_back(tick);
  }
  EXPECT_EQ(retryTicks, (std::vector<int>{240, 480, 720, 960, 1200}));
  // No retries without the notice.
  PrivacyModel full(-340);
  full.showFull(3000);
  for (int tick = 0; tick < 500; ++tick) EXPECT_FALSE(full.tickRetry());
  // A full page that arrives ends the retries.
  PrivacyModel later(-340);
  later.showNotice();
  // The 240th call uses up one retry, which is the one still counted at the end.
  for (int tick = 0; tick < 240; ++tick) (void)later.tickRetry();
  later.showFull(3000);
  for (int tick = 0; tick < 500; ++tick) EXPECT_FALSE(later.tickRetry());
  EXPECT_EQ(later.retries(), 1);
}

TEST(PrivacyModel, DragStopsAtBoundsAndMovesKnob) {
  PrivacyModel model(-340);
  model.showFull(2000);  // lower bound 400 - 2100 = -1700
  EXPECT_DOUBLE_EQ(model.fieldY(), -340);
  EXPECT_DOUBLE_EQ(model.lowerBound(), -1700);
  model.beginDrag(300);
  struct Step {
    double pointerY, fieldY, knobY;
  };
  // Each move adds to the last held position, and overshoot is not remembered: from 400 to -280 is
  // -680, so -340 becomes -1020, although the drag began at 300. The knob travels 555 units from
  // -260 while the text travels 1360; at -1600 the text has moved 1260 of these.
  const std::vector<Step> steps = {
      {400, -340, -260},                // down past the top: held at the top
      {-280, -1020, -260 + 555 * 0.5},  // halfway
      {-2000, -1700, 295},              // up past the end: held at the end
      {-1900, -1600, -260 + 555 * 1260.0 / 1360},
  };
  for (const Step& step : steps) {
    model.dragTo(step.pointerY);
    EXPECT_DOUBLE_EQ(model.fieldY(), step.fieldY) << step.pointerY;
    EXPECT_NEAR(model.knobY(), step.knobY, 1e-9) << step.pointerY;
  }
  model.endDrag();
  // After endDrag a pointer move no longer shifts the text.
  model.dragTo(0);
  EXPECT_DOUBLE_EQ(model.fieldY(), -1600);
}

TEST(PrivacyModel, ShortPageAndNoticeDoNotScroll) {
  PrivacyModel notice(-340);
  notice.showNotice();
  // The notice sits at 0, not at the -340 of a full page.
  EXPECT_DOUBLE_EQ(notice.fieldY(), 0);
  notice.beginDrag(0);
  notice.dragTo(-500);
  EXPECT_DOUBLE_EQ(notice.fieldY(), 0);

  PrivacyModel fits(-340);
  // With the lower bound greater than the top there is no range to scroll, so text and knob must
  // both stay at their top positions.
  fits.showFull(100);  // lower bound 200, above the top
  fits.beginDrag(0);
  fits.dragTo(-300);
  EXPECT_DOUBLE_EQ(fits.fieldY(), -340);
  EXPECT_DOUBLE_EQ(fits.knobY(), -260);
}

}  // namespace
}  // namespace game::shell
