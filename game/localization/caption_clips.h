// Caption clips: small clips that fill their text field "txt" with one text id when first shown,
// through the root's locTx, upper-cased; six of them then switch on the root's pointer input and
// hand cursor. Each filled caption stays bound and follows every later change of language.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/clip.h"
#include "engine/display/text_field.h"

namespace game::localization {

/// The eleven caption clips, named by the text they show.
enum class CaptionClip {
  PlayA,
  PlayB,
  TryAgain,
  MoreGamesA,
  NextA,
  DoneB,
  Again,
  DoneA,
  MoreGamesB,
  Tap,
  NextB,
};

struct CaptionSpec {
  std::string_view textId;
  int maxLines;
  int delayMs;  ///< -1: filled at once in the frame-1 script; else after a timer of this length
  bool enablesRoot;  ///< then sets the root's mouseEnabled and buttonMode
};

/// What each caption clip shows and when.
const CaptionSpec& captionSpec(CaptionClip clip);

/// The root's locTx: locText of the string table held as a plain function
/// (field, text id, maximum lines, setY, case mode). It must stay callable while captions live.
using LocTx = std::function<void(const std::shared_ptr<engine::display::TextField>&,
                                 std::string_view, int, bool, std::string_view)>;

/// Installs the frame-1 script of a caption clip on `clip` (which must have a text field child
/// "txt"): it stops the clip and fills the field at once or after its timer; a delayed fill that
/// finds the clip off the display does nothing.
void installCaptionScript(engine::display::Clip& clip, CaptionClip kind, LocTx locTx);

/// Builds a caption clip with a field "txt" of `width` x `height` centred on the clip's origin,
/// in the caption font at `fontSize` (the fit starts one point above it), centred text in
/// `color`; the tap caption also gets its hand "hand_mc" below the field.
std::shared_ptr<engine::display::Clip> makeCaptionClip(CaptionClip kind, LocTx locTx, double width,
                                                       double height, float fontSize,
                                                       uint32_t color = 0xFFFFFFFF);

}  // namespace game::localization
