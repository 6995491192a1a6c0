// The more-games rows' labels (install, new) in every language of the SDK's table, fitted with
// the game's real fonts: each fits its button on its lines at a size a parent can read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/display/text_field.h"
#include "engine/media/text_engine.h"
#include "engine/platform/device.h"
#include "engine/platform/storage.h"
#include "game/promotion/localization/loc_zenlark.h"
#include "game/promotion/localization/loc_zenlark_entries.h"
#include "game/promotion/more_games/view.h"
#include "promo_test_support.h"

namespace game::promotion {
namespace {

using engine::display::TextField;

// Compared with the field's format size after the label is set, so a translation shrunk below 18
// to make it fit still fails.
constexpr float kLegible = 18;

class RowLabels : public ::testing::TestWithParam<std::string> {
 protected:
  // The layout pointer is global: it must be set before a test builds its view, and TearDown
  // clears it along with the language override.
  void SetUp() override { engine::display::setTextLayout(&engine()); }
  void TearDown() override {
    engine::display::setTextLayout(nullptr);
    engine::platform::resetDeviceOverrides();
  }
  static engine::media::TextEngine& engine() {
    // Built on first use and shared by every language case.
    static engine::media::TextEngine e(COOKING_ASSET_DIR "/fonts");
    return e;
  }
};

TEST_P(RowLabels, FitAtALegibleSize) {
  promo_test::TempStorage storage;
  engine::platform::overrideLanguage("en-US");
  {
    // TempStorage must already exist here, so the code is written to temporary storage. The load
    // below reads it back, which makes the view come up in the language under test.
    auto o = engine::platform::KeyValueObject::open("localization");
    o->set("loc", GetParam());
    ASSERT_TRUE(o->flush());
  }
  LocZENLARK::INS().loadCookiesOrUseOSlangOrSetDefault();
  View view([](int) { return nullptr; }, [](const GameInfo&) {}, [] {});
  ASSERT_FALSE(view.rows().empty());
  const auto& row = *view.rows().front();
  for (const auto& [holder, what] :
       {std::pair{row.btnInstall, "install"}, std::pair{row.featured, "new"}}) {
    auto field = holder->childAs<TextField>("txt");
    ASSERT_NE(field, nullptr) << what;
    const std::string where = GetParam() + " " + what + ": " + field->text();
    EXPECT_GE(field->format().size, kLegible) << where;
    // A field 100 wide accepts text up to 96 wide, since 96 + 5 equals 100 + 1. The height check
    // works the same way.
    EXPECT_LE(field->textWidth() + 5, field->width() + 1) << where;
    EXPECT_LE(field->textHeight() + 5, field->height() + 1) << where;
  }
}

// Keeps each code once, in table order. Repeats would give two cases the same name, which gtest
// rejects.
std::vector<std::string> storedCodes() {
  std::set<std::string> seen;
  std::vector<std::string> out;
  for (const auto& e : kLocZenlarkEntries) {
    if (seen.insert(std::string(e.code)).second) out.emplace_back(e.code);
  }
  return out;
}

// The code itself becomes the case name, so it may hold only letters, digits and underscores; a
// hyphen would stop the suite.
INSTANTIATE_TEST_SUITE_P(Languages, RowLabels, ::testing::ValuesIn(storedCodes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::promotion
