/*
 * The animated clips drive themselves through frame scripts: a script stops the clip on its last
 * frame, and a timer or a button release sends it back to play again. registerShellClips ties
 * library names to factories, so it has to run before those names are asked for. Callbacks that
 * capture `this` are handed over together with guard(), because they must not run once the clip is
 * gone.
 */
#include "game/shell/shell_clips.h"

#include <array>

#include "engine/assets/class_registry.h"
#include "engine/display/text_field.h"
#include "engine/runtime/runtime.h"
#include "game/localization/language_chooser.h"
#include "game/localization/translate_class.h"
#include "game/shell/PrivacyPolicy.h"

namespace game::shell {

using engine::display::Clip;
using engine::display::Frame;
using engine::display::TextAlign;
using engine::display::TextField;
namespace ev = engine::events;

namespace {

// Last loop frames of the thirteen gesture hint animations.
constexpr std::array<int, 13> kHintLastFrames = {45, 80, 50, 35, 39, 19, 18,
                                                 20, 20, 29, 60, 20, 40};

// One row describes one text field; `multiline` also decides the word wrap.
struct FieldSpec {
  const char* name;
  double width, height;
  float size;
  TextAlign align;
  uint32_t color;
  bool multiline;
  const char* font;
};

constexpr FieldSpec kFields[] = {
    {"shell.txt.loader", 400, 90, 64, TextAlign::Center, 0xFF5A2E0C, false, "caption"},
    {"shell.txt.leave", 989, 190, 56, TextAlign::Center, 0xFF5A2E0C, true, "caption"},
    {"shell.txt.resume", 989, 160, 56, TextAlign::Center, 0xFF5A2E0C, true, "caption"},
    {"shell.txt.button", 260, 60, 40, TextAlign::Center, 0xFF5A2E0C, false, "caption"},
    {"shell.txt.privacy", 730, 700, 24, TextAlign::Left, 0xFF333333, true, "sans"},
};

}  // namespace

HintAnimation::HintAnimation(std::string libraryName, int lastLoopFrame, double holdMs)
    : Clip(libraryName), last_(lastLoopFrame), holdMs_(holdMs) {
  // This stop is why the loop below returns to frame 2: going back to frame 1 would halt the
  // animation until something else moved it on.
  addFrameScript(Frame(1), [](Clip& c) { c.stop(); });
  addFrameScript(Frame(last_), [this](Clip& c) {
    c.stop();
    engine::Runtime::current().timers().setTimeout(
        holdMs_, [this] { gotoAndPlay(Frame(2)); }, guard());
  });
}

ReplayClip::ReplayClip() : Clip("shell.replay") {
  addFrameScript(Frame(41), [](Clip& c) { c.stop(); });
  // Without this child the clip still plays through once, but no tap can replay it. detach() keeps
  // the listener connected after the returned connection object is gone.
  if (auto button = getChildByName("play_btn")) {
    button
        ->on(
            ev::MOUSE_UP, [this](ev::Event&) { gotoAndPlay(Frame(2)); }, {}, guard())
        .detach();
  }
}

LoopClip::LoopClip() : Clip("shell.loop") {
  addFrameScript(Frame(21), [this](Clip& c) {
    c.stop();
    // No script stops this clip on frame 1, so the loop can restart there.
    engine::Runtime::current().timers().setTimeout(
        300, [this] { gotoAndPlay(Frame(1)); }, guard());
  });
}

GestureOverlay::GestureOverlay(std::string libraryName) : Clip(libraryName) {
  // Both settings are needed: this one covers the clip itself, the next one its children.
  setMouseEnabled(false);
  setMouseChildren(false);
}

PrivacyButton::PrivacyButton() : Clip("shell.b.privacy_btn") {
  setHandCursor(true);
  on(
      ev::MOUSE_DOWN,
      [this](ev::Event&) {
        // A button without a parent ignores the press, since the window needs something to open
        // over.
        if (auto* p = parent()) PrivacyPolicy::INS().show(*p);
      },
      {}, guard())
      .detach();
}

void registerShellClips(engine::assets::ClassRegistry& registry) {
  for (int n = 1; n <= int(kHintLastFrames.size()); ++n) {
    const std::string name = "shell.hint" + std::to_string(n);
    // Names count from 1 and the array from 0: "shell.hint1" loops up to frame 45, "shell.hint13"
    // up to frame 40.
    const int last = kHintLastFrames[n - 1];
    // Both values are copied into the factory, which is called after this pass of the loop has
    // ended. The hold time stays at its default of 400 ms.
    registry.add<Clip>(name, [name, last] { return std::make_shared<HintAnimation>(name, last); });
  }
  registry.add<ReplayClip>("shell.replay");
  registry.add<LoopClip>("shell.loop");
  for (const char* overlay : {"dis_screen", "dis_screen1", "dis_screen2", "dis_screen3"}) {
    const std::string name = std::string("shell.") + overlay;
    registry.add<Clip>(name, [name] { return std::make_shared<GestureOverlay>(name); });
  }
  registry.add<PrivacyButton>("shell.privacy_btn");
  // The chooser gets a function instead of a pointer, so the instance is looked up when the
  // function is called and not fixed at creation.
  registry.add<Clip>("shell.language_chooser", [] {
    return std::make_shared<localization::LanguageChooser>(
        []() -> localization::Localization* { return localization::TranslateClass::instance(); });
  });
  registry.add<engine::display::Container>("shell.container");
  for (const FieldSpec& fieldSpec : kFields) {
    registry.add<TextField>(fieldSpec.name, [fieldSpec] {
      auto field = std::make_shared<TextField>();
      field->setFieldSize(fieldSpec.width, fieldSpec.height);
      engine::display::TextFormat format;
      format.font = fieldSpec.font;
      format.size = fieldSpec.size;
      format.align = fieldSpec.align;
      format.color = fieldSpec.color;
      field->setFormat(format);
      field->setMultiline(fieldSpec.multiline);
      field->setWordWrap(fieldSpec.multiline);
      // Keeps a caption that lies over a button from becoming the target of the tap.
      field->setMouseEnabled(false);
      return field;
    });
  }
}

}  // namespace game::shell
