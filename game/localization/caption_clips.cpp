/*
 * Fills a clip's "txt" field with a fixed text, chosen by caption kind from one table.
 * makeCaptionClip builds the clip and hands it to installCaptionScript, whose frame-1 script stops
 * the clip and then fills it, either directly or from a timer. Both paths end in fill, which
 * passes the field to the caller's locTx and, for some kinds, makes the root clickable.
 */
#include "game/localization/caption_clips.h"

#include <array>

#include "engine/display/shape.h"
#include "engine/runtime/runtime.h"
#include "game/localization/text_case.h"
#include "game/localization/translate_table.h"

namespace game::localization {

using engine::display::Clip;
using engine::display::Frame;
using engine::display::TextField;

const CaptionSpec& captionSpec(CaptionClip clip) {
  static const std::array<CaptionSpec, 11> specs = {{
      {TextIds::IDS_TR_PLAY, 1, -1, false},        // PlayA
      {TextIds::IDS_TR_PLAY, 1, -1, false},        // PlayB
      {TextIds::IDS_TR_TRY_AGAIN, 1, -1, false},   // TryAgain
      {TextIds::IDS_TR_MORE_GAMES, 20, 0, false},  // MoreGamesA
      {TextIds::IDS_TR_NEXT, 2, 0, false},         // NextA
      {TextIds::IDS_TR_DONE, 2, 0, true},          // DoneB
      {TextIds::IDS_TR_PLAY_AGAIN, 1, 10, true},   // Again
      {TextIds::IDS_TR_DONE, 1, 10, true},         // DoneA
      {TextIds::IDS_TR_MORE_GAMES, 1, 10, true},   // MoreGamesB
      {TextIds::IDS_TR_TAP, 1, 10, true},          // Tap
      {TextIds::IDS_TR_NEXT, 1, 10, true},         // NextB
  }};
  // The enum value is the row index, so rows must keep the enum's order: DoneB is 5 and picks the
  // sixth row, with 2 lines, delay 0 and the root enabled.
  return specs[static_cast<size_t>(clip)];
}

namespace {

void fill(Clip& clip, const CaptionSpec& caption, const LocTx& locTx) {
  if (!clip.onStage()) return;  // no root any more: nothing to fill
  auto txt = clip.childAs<TextField>("txt");
  if (txt && locTx) locTx(txt, caption.textId, caption.maxLines, true, CASE_UP);
  // This runs even when the field is missing or locTx is empty, so the root still becomes
  // clickable.
  if (caption.enablesRoot) {
    engine::display::DisplayObject* root = clip.root();
    root->setMouseEnabled(true);
    root->setButtonMode(true);
  }
}

}  // namespace

void installCaptionScript(Clip& clip, CaptionClip kind, LocTx locTx) {
  const CaptionSpec caption = captionSpec(kind);
  clip.addFrameScript(Frame(1), [caption, locTx = std::move(locTx)](Clip& self) {
    self.stop();
    // Only a negative delay fills inside the script; 0 still goes through a timer.
    if (caption.delayMs < 0) {
      fill(self, caption, locTx);
      return;
    }
    std::weak_ptr<Clip> weak = self.as<Clip>();
    engine::Runtime::current().timers().setTimeout(
        caption.delayMs,
        [weak, caption, locTx] {
          // The timer holds the clip weakly, so a pending fill does not keep it alive.
          if (auto c = weak.lock()) fill(*c, caption, locTx);
        },
        self.guard());
  });
}

std::shared_ptr<Clip> makeCaptionClip(CaptionClip kind, LocTx locTx, double width, double height,
                                      float fontSize, uint32_t color) {
  auto clip = std::make_shared<Clip>();
  auto txt = std::make_shared<TextField>();
  txt->setName("txt");
  txt->setFieldSize(width, height);
  // Puts the field's centre on the clip's origin: a width of 240 gives x = -120.
  txt->setPosition(-width / 2, -height / 2);
  engine::display::TextFormat format;
  format.size = fontSize;
  format.color = color;
  format.align = engine::display::TextAlign::Center;
  txt->setFormat(format);
  txt->setMouseEnabled(false);
  clip->addChild(txt);
  if (kind == CaptionClip::Tap) {
    auto hand = std::make_shared<engine::display::Shape>("shell/hint_hand");
    hand->setName("hand_mc");
    hand->setPosition(0, height / 2 + 10);
    clip->addChild(hand);
  }
  installCaptionScript(*clip, kind, std::move(locTx));
  return clip;
}

}  // namespace game::localization
