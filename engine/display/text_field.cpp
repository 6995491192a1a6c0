/*
 * Holds a field's text, markup, format and size, and measures the text only when asked. Setters
 * store their value and call invalidate(); the size queries for the text go through metrics(),
 * which lays it out again if needed.
 */
#include "engine/display/text_field.h"

#include <algorithm>

namespace engine::display {

void TextField::setText(std::string text) {
  text_ = std::move(text);
  html_.clear();
  invalidate();
}

void TextField::appendText(std::string_view more) {
  text_ += more;
  invalidate();
}

// html_ is filled first because text_ falls back to a copy of it when no plain version is given.
void TextField::setHtmlText(std::string html, std::string plain) {
  html_ = std::move(html);
  text_ = plain.empty() ? html_ : std::move(plain);
  invalidate();
}

void TextField::setStyleSheet(std::string css) {
  css_ = std::move(css);
  invalidate();
}

void TextField::setFormat(const TextFormat& f) {
  format_ = f;
  invalidate();
}

void TextField::setFieldSize(double w, double h) {
  fieldW_ = std::max(0.0, w);
  fieldH_ = std::max(0.0, h);
  invalidate();
}

double TextField::width() const {
  return fieldW_ * std::abs(scaleX());
}
double TextField::height() const {
  return fieldH_ * std::abs(scaleY());
}
// Resizes the field in unscaled units and leaves the scale alone, so the wrap width can change.
void TextField::setWidth(double w) {
  fieldW_ = std::max(0.0, w);
  invalidate();
}
void TextField::setHeight(double h) {
  fieldH_ = std::max(0.0, h);
  invalidate();
}

void TextField::setMultiline(bool v) {
  multiline_ = v;
  invalidate();
}

void TextField::setWordWrap(bool v) {
  wordWrap_ = v;
  invalidate();
}

// 0 means no wrapping. The floor of 1 keeps a narrow field from yielding that 0: width 100 gives
// 96, width 4 gives 1.
float TextField::wrapWidth() const {
  if (!wordWrap_ || !multiline_) return 0;
  return std::max(1.0f, float(fieldW_) - 4);
}

// The reference is to the cached member, which the next layout overwrites.
const TextMetrics& TextField::metrics() const {
  if (!laidOut_) {
    metrics_ = isHtml() ? textLayout().layoutHtml(html_, format_, wrapWidth(), css_)
                        : textLayout().layout(text_, format_, wrapWidth());
    laidOut_ = true;
  }
  return metrics_;
}

double TextField::textWidth() const {
  return metrics().width;
}
double TextField::textHeight() const {
  return metrics().height;
}
// Reports one line even when the layout has none.
int TextField::numLines() const {
  return std::max<int>(1, int(metrics().lines.size()));
}

}  // namespace engine::display
