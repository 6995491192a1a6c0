// The privacy window's state without its display: which text an answer puts up, the retry
// countdown while the offline notice is shown, and the drag-scrolling with its knob.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::shell {

class PrivacyModel {
 public:
  static constexpr size_t kShortestPage = 3000;  ///< characters, markup included
  static constexpr int kRetryTicks = 240;
  static constexpr int kMaxRetries = 5;
  static constexpr double kFullTextY = -340;
  static constexpr double kNoticeHeight = 600;
  static constexpr double kNoticeTextSize = 35;
  static constexpr double kFullFieldHeight = 15000;
  static constexpr double kKnobTop = -260;
  static constexpr double kKnobTravel = 555;
  static constexpr std::string_view kNotice =
      "No Internet connexion detected. Please first connect to Internet to read our Privacy "
      "Policy.";

  /// `upperBound`: the field's y as the window was drawn (the top of the scroll range).
  explicit PrivacyModel(double upperBound);

  /// What a text does to the window.
  enum class Apply {
    Notice,    ///< no usable page and none shown: the offline notice
    Full,      ///< a full page: shown from the top
    KeepFull,  ///< no usable page, but a full one is shown already and stays
  };
  Apply classify(const std::optional<std::string>& text) const;
  /// A page counts when it has at least kShortestPage characters (UTF-8 code points).
  static bool isFullPage(std::string_view text);

  /// Puts up the notice: the field at the lower bound.
  void showNotice();
  /// Puts up a full page whose laid-out text is `textHeight` high: the field at -340, the knob
  /// set with the bounds as they were, then the lower bound 400 - (textHeight + 100).
  void showFull(double textHeight);

  /// One frame tick of the retry countdown; true when a download should start now.
  bool tickRetry();

  void beginDrag(double stageY);
  void endDrag();
  /// One frame tick of dragging: moves the field by the pointer's change and holds it in bounds.
  void dragTo(double stageY);

  bool noticeShown() const { return notice_; }
  bool fullShown() const { return full_; }
  bool dragging() const { return dragging_; }
  double fieldY() const { return fieldY_; }
  double knobY() const { return knobY_; }
  double upperBound() const { return upper_; }
  double lowerBound() const { return lower_; }
  int retries() const { return retries_; }
  int countdown() const { return countdown_; }

 private:
  void updateKnob();

  double upper_;
  double lower_ = 0;
  double fieldY_;
  double knobY_ = kKnobTop;
  bool notice_ = false;
  bool full_ = false;
  bool dragging_ = false;
  double lastY_ = 0;
  int countdown_ = kRetryTicks;
  int retries_ = 0;
};

/// The page of a download answer, or nullopt when the answer is no page: a failed request, a
/// status outside 200 to 299, a content type other than text/html (an empty type is checked by
/// the body instead), or a body that is not text (NUL bytes, no markup at all).
std::optional<std::string> pageFromAnswer(bool ok, long status, std::string_view contentType,
                                          std::string_view body);

}  // namespace game::shell
