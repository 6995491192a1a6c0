/*
 * Keeps on-screen texts in the language in effect and shrinks them to fit their fields. changeLang
 * stores the choice, refills the dictionary and re-renders two lists of weakly held fields: those
 * written by key through locText and those given plain text through writeInArea. Both paths end in
 * writeInArea, which lowers the font size step by step while claclLen breaks lines at spaces. A
 * bound field keeps the settings of its first binding, so redraws can pass dummy arguments.
 * locText writes nothing until a language is in effect.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/stage.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_object.h"
#include "game/localization/language_choice.h"
#include "game/localization/localization.h"
#include "game/localization/utf8.h"

namespace game::localization {

using engine::display::TextField;
using engine::display::TextFormat;

namespace {

// A function-local static is built on first use, so setting a source does not depend on the order
// of static initialisation.
ScreenSizeSource& screenSizeSource() {
  static ScreenSizeSource source;
  return source;
}

std::pair<double, double> screenSize() {
  if (const auto& source = screenSizeSource()) return source();
  const engine::platform::DeviceInfo info = engine::platform::deviceInfo();
  return {double(info.screenWidth), double(info.screenHeight)};
}

// The limit of 999 stays below the 1000 that claclLen adds for an unbreakable line, so a try with
// such a line is rejected whatever count was asked for.
int clampLines(int lines) {
  return std::clamp(lines, 1, 999);
}

// The width factor: on screens that squeeze the stage to 75 % or 80 % of its height's scale,
// text is measured 10 % wider so that it does not run past the field once drawn.
double widthFactorFor(double ratio) {
  // Rounds to the nearest percent: 0.754 gives 75 and the factor 1.1, while 0.756 gives 76 and the
  // factor 1.
  const long percent = std::lround(std::floor(100 * ratio + 0.5));
  return percent == 75 || percent == 80 ? 1.1 : 1.0;
}

// Added after the fit, so it can only make a text smaller: one that fitted at size 20 is drawn at
// 18 for SV and at 19 for FR.
int sizeAdditiveOf(std::string_view code) {
  if (code == "SV") return -2;
  if (code == "FR" || code == "PL") return -1;
  return 0;
}

}  // namespace

// An empty source puts screenSize back on the device's own figures.
void setScreenSizeSource(ScreenSizeSource source) {
  screenSizeSource() = std::move(source);
}

double screenScaleRatio(const engine::display::DisplayObject& object) {
  const engine::display::Matrix m = object.worldMatrix();
  // The lengths of the two transformed axes give the scales even when the object is rotated.
  double sx = std::hypot(m.a, m.b);
  double sy = std::hypot(m.c, m.d);
  const auto [w, h] = screenSize();
  if (w > 0 && h > 0) {
    sx *= w / engine::display::Stage::kWidth;
    sy *= h / engine::display::Stage::kHeight;
  }
  // An object squeezed to no height would divide by zero; it counts as undistorted.
  if (!(sy > 0) || !std::isfinite(sx / sy)) return 1;
  return sx / sy;
}

LocalizationEngine::LocalizationEngine(std::string_view startupLine) {
  engine::log::debug(startupLine);
}

LocalizationEngine::~LocalizationEngine() = default;

// Decodes the file once but fills no dictionary; changeLang does that. The language is in _arrLang
// before languageAdded runs, so the hook can find it there.
std::shared_ptr<const LocLanguage> LocalizationEngine::addLanguage(
    std::string_view fileBytes, std::string iconLabel, std::string shortCode, std::string longName,
    std::string entry, std::string source) {
  auto lang = std::make_shared<const LocLanguage>(decodeStringFile(fileBytes), std::move(iconLabel),
                                                  std::move(shortCode), std::move(longName),
                                                  std::move(entry), std::move(source));
  _arrLang.push_back(lang);
  languageAdded(lang);
  return lang;
}

void LocalizationEngine::loadCookiesOrUseOSlangOrSetDefault() {
  StoredLanguage stored;
  if (auto object = engine::platform::KeyValueObject::open(kStorageObject)) {
    stored.code = object->getString(kCodeKey).value_or("");
    stored.entry = object->getString(kEntryKey).value_or("");
  }
  std::vector<const LocLanguage*> langs;
  // Same order as _arrLang, so the index chosen below fits both lists.
  for (const auto& lang : _arrLang) langs.push_back(lang.get());
  const std::string device =
      stored.code.empty() ? engine::platform::deviceInfo().languageTag : std::string();
  const auto index = chooseLanguage(langs, stored, device);
  if (!index) {
    engine::log::debug(std::string(errMsg) + "no language registered");
    return;
  }
  changeLang(_arrLang[*index]);
}

void LocalizationEngine::changeLang(const std::shared_ptr<const LocLanguage>& lang) {
  if (!lang) return;
  // The order matters: locText and sizeAdditive read _langNow, and locText reads the dictionary,
  // so both must be new before the fields are redrawn. languageChanged runs last and sees the
  // finished state.
  _langNow = lang;
  if (auto object = engine::platform::KeyValueObject::open(kStorageObject)) {
    object->set(kCodeKey, lang->shortCode);
    // The entry goes beside the code only when the table names its entries; a table that does
    // not leaves the other table's entry alone (the code still decides whether it applies).
    if (!lang->entry.empty()) object->set(kEntryKey, lang->entry);
    object->flush();  // a failed write is logged by storage; the next start uses the device
  }
  parseAndFillDic(lang->strFile, lang->source);
  redrawTextFieldsText();
  languageChanged(lang);
}

int LocalizationEngine::sizeAdditive() const {
  return _langNow ? sizeAdditiveOf(_langNow->shortCode) : 0;
}

bool LocalizationEngine::alive(const std::weak_ptr<TextField>& field) {
  const auto f = field.lock();
  return f && !f->destroyed();
}

// Counts live entries, including fields that were listed without a binding.
size_t LocalizationEngine::boundTextFields() const {
  return size_t(std::count_if(_redrawList.begin(), _redrawList.end(),
                              [](const TextEntry& e) { return alive(e.field); }));
}

size_t LocalizationEngine::boundAreaFields() const {
  return size_t(std::count_if(_redrawListAreas.begin(), _redrawListAreas.end(),
                              [](const AreaEntry& e) { return alive(e.field); }));
}

// Gives nothing both for an unlisted field and for one listed without a binding.
std::optional<LocalizationEngine::TextBinding> LocalizationEngine::textBindingOf(
    const TextField& tf) const {
  for (const TextEntry& e : _redrawList) {
    if (e.field.lock().get() == &tf) return e.binding;
  }
  return std::nullopt;
}

std::optional<LocalizationEngine::AreaBinding> LocalizationEngine::areaBindingOf(
    const TextField& tf) const {
  for (const AreaEntry& e : _redrawListAreas) {
    if (e.field.lock().get() == &tf) return e.binding;
  }
  return std::nullopt;
}

// locText takes its casing from here, so an override changes keyed texts but not those handed
// straight to writeInArea.
std::string LocalizationEngine::caseText(std::string_view text, std::string_view mode) const {
  return applyCase(text, mode);
}

// With centerY 100, a text height of 40 and a ratio of 1, y becomes -2 + 100 - 20 = 78.
void LocalizationEngine::centre(TextField& tf, double centerY) const {
  tf.setY(-2 + centerY - tf.textHeight() * screenScaleRatio(tf) / 2);
}

void LocalizationEngine::locText(const TextFieldPtr& tfp, std::string_view dicKey, int maxLine,
                                 bool setY, std::string_view toCase, bool toCenter) {
  if (!_langNow || !tfp) return;
  TextField& tf = *tfp;
  // writeInArea adds one more and subtracts one before its first try, so a field at size 20 is
  // first tried at 21.
  const int startSize = int(tf.format().size) + 1;

  auto it = std::find_if(_redrawList.begin(), _redrawList.end(),
                         [&](const TextEntry& e) { return e.field.lock() == tfp; });
  // Only a field's first call can bind it. If that call has setY false, the field is listed
  // without a binding, and redrawTextFieldsText passes over it.
  if (it == _redrawList.end()) {
    _redrawList.push_back({tfp, std::nullopt});
    it = std::prev(_redrawList.end());
  } else {
    setY = false;
  }

  // The centre is taken before centring moves the field; redraws reuse the stored value, so the
  // text does not drift.
  TextBinding b{std::string(dicKey), int(tf.y() + tf.height() / 2),
                clampLines(maxLine), std::string(toCase),
                startSize,           toCenter};
  if (setY) {
    it->binding = b;
  } else if (it->binding) {
    b = *it->binding;  // a bound field keeps its first text id and settings
  }

  std::optional<std::string> text = getTxt(b.dicKey);
  // A key without a text is shown itself: the key play is drawn as !!!play!!!.
  if (!text || text->empty()) text = "!!!" + b.dicKey + "!!!";
  const std::string cased = caseText(*text, b.toCase);

  // The final true keeps the field out of _redrawListAreas, where a language change would fit it a
  // second time. Centring is left to the line below, which uses this binding's centre.
  writeInArea(tfp, cased, b.maxLines, b.startSize, false, false, true);
  if (b.toCenter) centre(tf, b.centerY);
}

void LocalizationEngine::locText(TextField& tf, std::string_view dicKey, int maxLine, bool setY,
                                 std::string_view toCase, bool toCenter) {
  // The lists hold weak pointers, so the field needs a shared owner; one without gives null here.
  auto shared = std::dynamic_pointer_cast<TextField>(tf.weak_from_this().lock());
  if (!shared) {
    engine::log::debug(std::string(errMsg) + "locText: field not owned by the display tree");
    return;
  }
  locText(shared, dicKey, maxLine, setY, toCase, toCenter);
}

void LocalizationEngine::writeInArea(const TextFieldPtr& tfp, std::string_view text, int maxLines,
                                     int size, bool toCenter, bool store, bool skip) {
  if (!tfp) return;
  TextField& tf = *tfp;
  // A copy: the text may be the field's own, which the search below replaces.
  const std::string given(text);
  TextFormat format = tf.format();
  format.bold = true;
  const int boxW = int(tf.width());
  const int boxH = int(tf.height());
  double centerY = tf.y() + tf.height() / 2;

  auto it = std::find_if(_redrawListAreas.begin(), _redrawListAreas.end(),
                         [&](const AreaEntry& e) { return e.field.lock() == tfp; });
  if (it == _redrawListAreas.end() && !skip) {
    _redrawListAreas.push_back({tfp, std::nullopt});
    it = std::prev(_redrawListAreas.end());
  } else {
    // Only a first call without skip may store. This also protects the write to it->binding below,
    // since the iterator can be the end when skip is set.
    store = false;
  }

  // A size of -1 means the field's own. The loop subtracts before it measures, so p starts one
  // higher: size 12 gives p = 13 and a first try at 12.
  int p = size == -1 ? int(format.size) + 1 : size + 1;
  const int p0 = p;
  if (!store && it != _redrawListAreas.end() && it->binding) {
    centerY = it->binding->centerY;
    maxLines = it->binding->maxLines;
    p = it->binding->startSize;
    toCenter = it->binding->toCenter;
  }
  if (p < 0) p = 30;

  _dSclX = widthFactorFor(screenScaleRatio(tf));
  // The fit breaks lines itself, at spaces only; the field must not wrap on its own.
  tf.setWordWrap(false);
  tf.setMultiline(true);

  // Above every limit clampLines gives, so the first pass runs even if the old text fits; the
  // requested size still has to be applied.
  int lines = 10000;
  int tries = 0;
  while (lines > maxLines || tf.textHeight() + 5 > boxH || tf.textWidth() * _dSclX + 5 > boxW) {
    // Each pass starts from the given text, because breaks made for a larger size would not suit a
    // smaller one.
    tf.setText(given);
    if (++tries > 100) break;  // fits at no size: the text stays unwrapped at the last size
    --p;
    format.size = float(p);
    tf.setFormat(format);
    lines = claclLen(tf, format);
  }
  format.size = float(p + sizeAdditive());
  tf.setFormat(format);

  // Stores the starting size p0, not the fitted one, so a redraw searches from the top again
  // instead of shrinking further with each language change.
  if (store) it->binding = AreaBinding{tf.text(), centerY, clampLines(maxLines), p0, toCenter};
  if (toCenter) centre(tf, centerY);
}

// Breaks the field's text greedily at one size and gives the line count. With room for 5
// characters, "aaa bbb" first overflows at "aaa bb"; its space becomes a line break, and the count
// ends at 2.
int LocalizationEngine::claclLen(TextField& tf, const TextFormat& format) {
  const std::string s = tf.text();
  tf.setText("");
  const int emptyWidth = int(tf.width());
  tf.setText(s);
  tf.setFormat(format);
  int width = int(tf.textWidth() * _dSclX);
  int lines = 1;
  if (width + WIDTH_MARGIN <= emptyWidth) return lines;

  // Every line before the last one already fits (it was cut where it stopped fitting), so the
  // widest line of the text grown so far overflows exactly when its last line does: measuring
  // that line alone keeps the count and the breaks, and keeps the work linear in the text.
  std::string a;
  for (size_t pos = 0; pos < s.size();) {
    // Grows by whole code points, so a multi-byte character is not measured in halves.
    const utf8::CodePoint cp = utf8::decodeAt(s, pos);
    a.append(s, pos, cp.size);
    pos += cp.size;
    std::string_view lastLine(a);
    if (const size_t lineEnd = lastLine.rfind('\n'); lineEnd != std::string_view::npos) {
      lastLine.remove_prefix(lineEnd + 1);
    }
    tf.setText(std::string(lastLine));
    width = int(tf.textWidth() * _dSclX);
    if (width + WIDTH_MARGIN > emptyWidth) {
      ++lines;
      const size_t space = a.rfind(' ');
      if (space != std::string::npos) {
        a[space] = '\n';
      } else {
        // The code point that overflowed is dropped here, which leaves the text incomplete;
        // writeInArea sets the full text again before its next try.
        a.resize(utf8::lastCodePointStart(a));
        a += '\n';
        lines += 1000;  // no place to break: no line count reaches this, so the size shrinks
      }
    }
  }
  tf.setText(a);
  return lines;
}

void LocalizationEngine::redrawTextFieldsText() {
  std::erase_if(_redrawList, [](const TextEntry& e) { return !alive(e.field); });
  // Shared pointers are collected first, because locText searches and may extend _redrawList while
  // the fields are being redrawn.
  std::vector<TextFieldPtr> fields;
  for (const TextEntry& e : _redrawList) {
    if (e.binding) fields.push_back(e.field.lock());
  }
  for (auto f = fields.rbegin(); f != fields.rend(); ++f) locText(*f, "", 0, false);
  redrawAreas();
}

void LocalizationEngine::redrawAreas() {
  std::erase_if(_redrawListAreas, [](const AreaEntry& e) { return !alive(e.field); });
  std::vector<TextFieldPtr> fields;
  for (const AreaEntry& e : _redrawListAreas) {
    if (e.binding) fields.push_back(e.field.lock());
  }
  // These fields have no key, so their present text is fitted again; the 0 and -1 give way to the
  // binding's values.
  for (auto f = fields.rbegin(); f != fields.rend(); ++f) writeInArea(*f, (*f)->text(), 0, -1);
}

}  // namespace game::localization
