/*
 * Checks how caption clips get their text: some fill as soon as they join the stage, others when a
 * timer runs out, and in time their parent turns into a clickable button. A clip asks for its text
 * through the locTx_ callback, which hands the request to the engine in loc_. The engine keeps the
 * field bound, so a change of language fills it again. Time moves through rt_.advance(), so a test
 * adds its clips first and then steps the clock.
 */
#include "game/localization/caption_clips.h"

#include <gtest/gtest.h>

#include "engine/display/clip.h"
#include "fixture.h"
#include "game/localization/mc_combo_box.h"
#include "game/localization/translate_class.h"

namespace game::localization {
namespace {

using engine::display::Clip;
using engine::display::TextField;

class CaptionClipsTest : public testing::LocalizationWorld {
 protected:
  void SetUp() override {
    LocalizationWorld::SetUp();
    loc_ = std::make_unique<TranslateClass>();  // device en: UK English
    root_ = std::make_shared<Clip>();
    root_->setMouseEnabled(false);
    rt_.stage().addChild(root_);
    // The lambda reads loc_ when a clip calls it, so a test may replace the engine and the next
    // caption is filled by the new one.
    locTx_ = [this](const std::shared_ptr<TextField>& tf, std::string_view id, int lines, bool setY,
                    std::string_view toCase) { loc_->locText(tf, id, lines, setY, toCase); };
  }
  void TearDown() override {
    root_.reset();
    loc_.reset();
    LocalizationWorld::TearDown();
  }
  std::shared_ptr<Clip> caption(CaptionClip kind, double w = 200, double h = 40) {
    return makeCaptionClip(kind, locTx_, w, h, 20);
  }
  static std::string text(const std::shared_ptr<Clip>& c) {
    return c->childAs<TextField>("txt")->text();
  }

  std::unique_ptr<TranslateClass> loc_;
  std::shared_ptr<Clip> root_;
  LocTx locTx_;
};

TEST_F(CaptionClipsTest, FillsAtOnceOrAfterItsTimer) {
  auto play = caption(CaptionClip::PlayA);
  auto more = caption(CaptionClip::MoreGamesA);
  auto again = caption(CaptionClip::Again);
  root_->addChild(play);
  root_->addChild(more);
  root_->addChild(again);
  EXPECT_EQ(text(play), "PLAY");
  EXPECT_EQ(text(more), "");
  rt_.advance(1);
  EXPECT_EQ(text(more), "MORE GAMES");
  EXPECT_EQ(text(again), "");
  // The second caption has its text by now, yet root_ still takes no mouse input: a filled caption
  // does not by itself mean that its parent can be clicked.
  EXPECT_FALSE(root_->mouseEnabled());
  rt_.advance(10);
  EXPECT_EQ(text(again), "PLAY AGAIN");
  EXPECT_TRUE(root_->mouseEnabled());
  EXPECT_TRUE(root_->buttonMode());
  EXPECT_EQ(play->isPlaying(), false);
}

TEST_F(CaptionClipsTest, DelayedFillOffTheDisplayDoesNothing) {
  auto done = caption(CaptionClip::DoneA);
  root_->addChild(done);
  done->removeFromParent();
  rt_.advance(20);
  EXPECT_EQ(text(done), "");
  EXPECT_FALSE(root_->mouseEnabled());
}

TEST_F(CaptionClipsTest, FollowsAChangeOfLanguageWithItsFirstSettings) {
  auto play = caption(CaptionClip::PlayA);
  root_->addChild(play);
  auto tf = play->childAs<TextField>("txt");
  engine::events::PointerEvent click(engine::events::CLICK, 0, 0);
  loc_->mcComboBox()->buttons()[16]->msk()->dispatchEvent(click);  // Svenska
  EXPECT_EQ(tf->text(), "SPELA");
  const auto binding = loc_->textBindingOf(*tf);
  EXPECT_EQ(binding->maxLines, 1);
  EXPECT_EQ(binding->centerY, 0);  // the authored field is centred on the clip
  EXPECT_NEAR(tf->y(), -2 + binding->centerY - tf->textHeight() / 2, 1e-4);
}

TEST_F(CaptionClipsTest, FrenchPlayShrinksToOneLineThenOnePointSmaller) {
  // The old engine goes first and the stored choice is cleared, because a stored language would
  // win over the device language set below.
  loc_.reset();
  auto object = engine::platform::KeyValueObject::open("localization");
  object->clear();
  object->flush();
  engine::platform::overrideLanguage("fr");
  loc_ = std::make_unique<TranslateClass>();
  // At 21 points the five letters need 5 x 0.6 x 21 + 5 = 68 and at 19 still 62, more than the 60
  // available; 18 needs 59.
  auto play = caption(CaptionClip::PlayB, 60, 40);
  root_->addChild(play);
  auto tf = play->childAs<TextField>("txt");
  EXPECT_EQ(tf->text(), "JOUER");
  // 5 x 0.6 x s + 5 <= 60 gives s = 18; French takes 1 point off.
  EXPECT_EQ(tf->format().size, 17);
}

TEST_F(CaptionClipsTest, MoreGamesAWrapsBeforeItShrinks) {
  auto more = caption(CaptionClip::MoreGamesA, 80, 200);
  root_->addChild(more);
  rt_.advance(1);
  auto tf = more->childAs<TextField>("txt");
  EXPECT_EQ(tf->text(), "MORE\nGAMES");
  // One line would need 10 x 0.6 x 21 + 5 = 131 of 80; broken at the space, the longer line needs
  // 68, so no point is lost.
  EXPECT_EQ(tf->format().size, 21);
}

TEST_F(CaptionClipsTest, TapCaptionCarriesItsHand) {
  auto tap = caption(CaptionClip::Tap);
  EXPECT_NE(tap->getChildByName("hand_mc"), nullptr);
  root_->addChild(tap);
  rt_.advance(10);
  EXPECT_EQ(text(tap), "TAP");
}

}  // namespace
}  // namespace game::localization
