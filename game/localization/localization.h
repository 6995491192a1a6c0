// The localization engine: the registered languages, the choice of the language in effect and
// its memory across runs, and texts put into text fields by text id, fitted to the field by a
// font-size search and re-rendered in every bound field when the language changes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/text_field.h"
#include "game/localization/localization_dictionary.h"
#include "game/localization/text_case.h"

namespace game::localization {

class McComboBox;

using TextFieldPtr = std::shared_ptr<engine::display::TextField>;

/// Where a stretched stage is shown: the size of the screen (or window) the 1280 x 768 stage
/// fills exactly. Returning {0, 0} means "unstretched".
using ScreenSizeSource = std::function<std::pair<double, double>()>;

/// Replaces the screen-size source used for the width factor (the default reads the device's
/// screen size). The backend sets the window's size here; tests set fixed ones.
void setScreenSizeSource(ScreenSizeSource source);

/// The ratio of the horizontal to the vertical scale of `object` as it is shown on the screen:
/// its full transform to the stage times the stage's stretch to the screen.
double screenScaleRatio(const engine::display::DisplayObject& object);

/// The engine shared by the game's table and the promotion service's table. The two differ in
/// their start-up line, their word casing and the picker (see Localization, LocalizationZenlark).
class LocalizationEngine : public LocalizationDictionary {
 public:
  static constexpr int WIDTH_MARGIN = 0;
  /// The case modes, also reachable through a table (LOC.CASE_UP).
  static constexpr std::string_view CASE_UP = ::game::localization::CASE_UP;
  static constexpr std::string_view CASE_LOW = ::game::localization::CASE_LOW;
  static constexpr std::string_view CASE_NO = ::game::localization::CASE_NO;
  static constexpr std::string_view CASE_UP_FIRST = ::game::localization::CASE_UP_FIRST;
  static constexpr std::string_view CASE_UP_FIRST_ALL = ::game::localization::CASE_UP_FIRST_ALL;

  /// Binding of a field filled through locText: what every later render of it uses.
  struct TextBinding {
    std::string dicKey;
    int centerY = 0;
    int maxLines = 1;
    std::string toCase;
    int startSize = 0;
    bool toCenter = true;
  };
  /// Binding of a field fitted directly through writeInArea.
  struct AreaBinding {
    std::string text;
    double centerY = 0;
    int maxLines = 1;
    int startSize = 0;
    bool toCenter = true;
  };

  ~LocalizationEngine() override;

  /// Chooses the language (the stored choice, else the device language, else the first
  /// registered one) and switches to it.
  void loadCookiesOrUseOSlangOrSetDefault();

  /// Puts the text of `dicKey` into `tf` in case mode `toCase`, fitted to at most `maxLine`
  /// lines, centred vertically on the field's centre line, and binds the field: a bound field
  /// always shows its first text id with its first settings, in the language in effect. Does
  /// nothing before a language is in effect. A missing text shows as "!!!" + id + "!!!".
  void locText(const TextFieldPtr& tf, std::string_view dicKey, int maxLine = 3, bool setY = true,
               std::string_view toCase = CASE_NO, bool toCenter = true);
  /// The same for a field at hand by reference (it must be owned by a shared_ptr, as every display
  /// object is; one that is not is left alone with a debug line).
  void locText(engine::display::TextField& tf, std::string_view dicKey, int maxLine = 3,
               bool setY = true, std::string_view toCase = CASE_NO, bool toCenter = true);

  /// Fits `text` into `tf` (bold), searching the font size downward from `size` (-1: the field's
  /// own size) until it takes at most `maxLines` lines and fits the box with 5 units to spare,
  /// then applies the language's size additive. With `store`, the first call binds the field so
  /// that later calls and language changes fit it again with the same settings.
  void writeInArea(const TextFieldPtr& tf, std::string_view text, int maxLines = 1, int size = -1,
                   bool toCenter = true, bool store = true, bool skip = false);

  /// Counts the lines of the field's text in format `format`, breaking it at spaces where it is
  /// wider than the field; a piece without a space that is too wide counts 1000 lines more.
  int claclLen(engine::display::TextField& tf, const engine::display::TextFormat& format);

  /// Re-renders every text binding (last bound first), then every area binding.
  void redrawTextFieldsText();
  /// Re-fits every area binding (last bound first).
  void redrawAreas();

  /// The size additive of the language in effect (0 without one).
  int sizeAdditive() const;
  /// The width factor of the fit under way (1 or 1.1).
  double widthFactor() const { return _dSclX; }

  /// The language in effect, or nullptr before the first choice.
  const LocLanguage* langNow() const { return _langNow.get(); }
  /// The registered languages in the order of registration.
  std::vector<std::shared_ptr<const LocLanguage>> languages() const { return _arrLang; }
  /// Number of live fields bound through locText / writeInArea (for tests and diagnostics).
  size_t boundTextFields() const;
  size_t boundAreaFields() const;
  /// The bindings of a field (nothing when it has none).
  std::optional<TextBinding> textBindingOf(const engine::display::TextField& tf) const;
  std::optional<AreaBinding> areaBindingOf(const engine::display::TextField& tf) const;

 protected:
  explicit LocalizationEngine(std::string_view startupLine);

  /// Registers a language: `fileBytes` is its undecoded string file; `entry` tells apart
  /// entries that share a code (it is stored beside the code); `source` names the file in
  /// diagnostics.
  std::shared_ptr<const LocLanguage> addLanguage(std::string_view fileBytes, std::string iconLabel,
                                                 std::string shortCode, std::string longName,
                                                 std::string entry = {}, std::string source = {});

  /// Switches to `lang`: stores the choice, parses its file, re-renders every bound field.
  void changeLang(const std::shared_ptr<const LocLanguage>& lang);

  /// The engine's casing of a text; the two tables differ in "caseUpFirst" and "caseUpFirstAll".
  virtual std::string caseText(std::string_view text, std::string_view mode) const;
  /// Called after a language was registered and after a switch.
  virtual void languageAdded(const std::shared_ptr<const LocLanguage>&) {}
  virtual void languageChanged(const std::shared_ptr<const LocLanguage>&) {}

 private:
  struct TextEntry {
    std::weak_ptr<engine::display::TextField> field;
    std::optional<TextBinding> binding;
  };
  struct AreaEntry {
    std::weak_ptr<engine::display::TextField> field;
    std::optional<AreaBinding> binding;
  };
  static bool alive(const std::weak_ptr<engine::display::TextField>& field);
  void centre(engine::display::TextField& tf, double centerY) const;

  std::shared_ptr<const LocLanguage> _langNow;
  std::vector<std::shared_ptr<const LocLanguage>> _arrLang;
  double _dSclX = 1;
  std::vector<TextEntry> _redrawList;
  std::vector<AreaEntry> _redrawListAreas;
};

/// The game's engine: LocalizationEngine with the language picker.
class Localization : public LocalizationEngine {
 public:
  static constexpr std::string_view MENU_ALIGNMENT_LEFT = "menuAlignmentLeft";
  static constexpr std::string_view MENU_ALIGNMENT_CENTER = "menuAlignmentCenter";

  explicit Localization(int columns = 3, std::string_view alignment = MENU_ALIGNMENT_CENTER);
  ~Localization() override;

  /// Re-renders every bound field, then gives the picker (the shell's language chooser shows it).
  std::shared_ptr<McComboBox> mcComboBox();

 protected:
  std::string caseText(std::string_view text, std::string_view mode) const override;
  void languageAdded(const std::shared_ptr<const LocLanguage>& lang) override;
  void languageChanged(const std::shared_ptr<const LocLanguage>& lang) override;

 private:
  std::shared_ptr<McComboBox> _mcComboBox;
};

}  // namespace game::localization
