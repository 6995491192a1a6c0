/*
 * Holds the window's scroll position, retry countdown and choice of text as plain numbers and
 * flags, and filters download answers. The result of pageFromAnswer fits classify, whose verdict
 * changes nothing by itself: the caller has to follow it with showNotice or showFull. Dragging and
 * the knob both depend on the lower bound that showFull derives from the text height.
 */
#include "game/shell/privacy_model.h"

#include <algorithm>
#include <cctype>

namespace game::shell {

PrivacyModel::PrivacyModel(double upperBound) : upper_(upperBound), fieldY_(upperBound) {}

bool PrivacyModel::isFullPage(std::string_view text) {
  size_t characters = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as one
    // character.
    if ((c & 0xC0) != 0x80) ++characters;  // count lead bytes only
    if (characters >= kShortestPage) return true;
  }
  return false;
}

PrivacyModel::Apply PrivacyModel::classify(const std::optional<std::string>& text) const {
  if (text && isFullPage(*text)) return Apply::Full;
  return full_ ? Apply::KeepFull : Apply::Notice;
}

void PrivacyModel::showNotice() {
  notice_ = true;
  full_ = false;
  fieldY_ = lower_;
  updateKnob();
}

void PrivacyModel::showFull(double textHeight) {
  notice_ = false;
  full_ = true;
  fieldY_ = kFullTextY;
  updateKnob();
  // A text 5000 high gives -4700, the field position at which its end is in view.
  lower_ = 400 - (textHeight + 100);
}

bool PrivacyModel::tickRetry() {
  if (!notice_ || retries_ >= kMaxRetries) return false;
  // The 240th counted tick returns true. Ticks without the notice do not count, and after five
  // retries the answer stays false.
  if (--countdown_ > 0) return false;
  countdown_ = kRetryTicks;
  ++retries_;
  return true;
}

void PrivacyModel::beginDrag(double stageY) {
  dragging_ = true;
  lastY_ = stageY;
}

void PrivacyModel::endDrag() {
  dragging_ = false;
}

void PrivacyModel::dragTo(double stageY) {
  if (!dragging_) return;
  const double dy = stageY - lastY_;
  // Updated even when nothing scrolls, so a page that arrives in mid-drag does not jump by the
  // movement made before it.
  lastY_ = stageY;
  // Only a full page scrolls; one that fits the window stays at the top.
  if (!full_) return;
  // std::clamp requires its low bound not to exceed the high one, so a short page is handled
  // before the call.
  fieldY_ = lower_ >= upper_ ? upper_ : std::clamp(fieldY_ + dy, lower_, upper_);
  updateKnob();
}

void PrivacyModel::updateKnob() {
  const double range = lower_ - upper_;
  // On a long page both differences are negative and the quotient runs from 0 at the top to 1 at
  // the end. With bounds 0 and -4700, a field at -2350 gives 0.5 and puts the knob at 17.5.
  double progress = range == 0 ? 0 : (fieldY_ - upper_) / range;
  progress = std::clamp(progress, 0.0, 1.0);
  knobY_ = kKnobTop + kKnobTravel * progress;
}

std::optional<std::string> pageFromAnswer(bool ok, long status, std::string_view contentType,
                                          std::string_view body) {
  if (!ok || status < 200 || status > 299) return std::nullopt;
  if (!contentType.empty()) {
    // "text/html; charset=utf-8": the media type before any parameter, in any case.
    std::string type(contentType.substr(0, contentType.find(';')));
    type.erase(
        std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
        type.end());
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (type != "text/html") return std::nullopt;
  }
  if (body.find('\0') != std::string_view::npos) return std::nullopt;
  if (body.find('<') == std::string_view::npos) return std::nullopt;
  return std::string(body);
}

}  // namespace game::shell
