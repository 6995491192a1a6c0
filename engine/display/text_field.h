// TextField: a leaf showing text in one TextFormat inside a box of fieldWidth x fieldHeight
// (stage units, before scaling). Measuring goes through engine::display::textLayout(), so
// textWidth/textHeight/numLines agree with what the renderer draws.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/display_object.h"
#include "engine/display/text_layout.h"

namespace engine::display {

class TextField : public DisplayObject {
 public:
  TextField() : DisplayObject(Kind::TextField) {}

  const std::string& text() const { return text_; }
  /// Sets plain text; '\r' and '\n' break lines. Clears htmlText.
  void setText(std::string text);
  void appendText(std::string_view more);
  /// HTML text, stored for the renderer (which styles it); text() then holds its plain text as
  /// set by setHtmlText's caller-supplied plain form, or the raw markup when none is given.
  const std::string& htmlText() const { return html_; }
  void setHtmlText(std::string html, std::string plain = {});
  bool isHtml() const { return !html_.empty(); }
  /// Rules that style the HTML text, e.g. "a { font-weight: bold; color: #00C26F; }".
  const std::string& styleSheet() const { return css_; }
  void setStyleSheet(std::string css);

  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);

  /// The field's box (AS3 width/height of a text field).
  double fieldWidth() const { return fieldW_; }
  double fieldHeight() const { return fieldH_; }
  void setFieldSize(double w, double h);
  /// width()/height() are the box times the scale; setting them sets the box.
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;

  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  /// Wraps inside the box (only when multiline).
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  /// The width lines wrap at: the box less the 2-unit inset on each side the text is drawn
  /// with; 0 when the field does not wrap.
  float wrapWidth() const;
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }

  /// Size of the laid-out text (the HTML text when there is one).
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  /// The laid-out lines (cached until text, format or box change).
  const TextMetrics& metrics() const;

  Rect localBounds() const override { return {0, 0, fieldW_, fieldH_}; }

 private:
  void invalidate() { laidOut_ = false; }
  std::string text_;
  std::string html_;
  std::string css_;
  TextFormat format_;
  double fieldW_ = 100, fieldH_ = 100;
  bool multiline_ = false;
  bool wordWrap_ = false;
  bool selectable_ = false;
  mutable bool laidOut_ = false;
  mutable TextMetrics metrics_;
};

}  // namespace engine::display
