/*
 * Builds a loading screen from a library clip plus two text lines, and moves its bar. The
 * constructor creates the empty fields and the frame script; the texts are filled in only when
 * that script runs, while setProgress can be called at any time after construction.
 */
#include "game/ads/LoadingMc.h"

#include <string>

#include "engine/assets/class_registry.h"
#include "engine/display/text_field.h"
#include "engine/log/log.h"
#include "game/ads/StringTable.h"

namespace game::ads {

using engine::display::Container;
using engine::display::Frame;
using engine::display::TextAlign;
using engine::display::TextField;
using engine::display::TextFormat;

namespace {

// The two lines sit above and below the bar (which the clip data places at (320, 560)).
std::shared_ptr<TextField> makeLine(std::string name, double y, double height, float size) {
  auto field = std::make_shared<TextField>();
  field->setName(std::move(name));
  // With x = 190 and a width of 900 the centred text has its middle at 190 + 450 = 640.
  field->setPosition(190, y);
  field->setFieldSize(900, height);
  TextFormat format;
  format.size = size;
  format.bold = true;
  format.align = TextAlign::Center;
  format.color = 0xFF57301A;  // chocolate outline shade: reads on every light background
  field->setFormat(format);
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

LoadingScreen::LoadingScreen(std::string_view clipName) : Clip(clipName) {
  setName("loadingAd");
  addChild(makeLine("loading_txt", 400, 110, 72));
  addChild(makeLine("wait_txt", 630, 80, 44));
  // The script stops the clip so that it stays on this frame. The static_cast holds because the
  // script is added to this very object.
  addFrameScript(Frame(1), [](engine::display::Clip& clip) {
    clip.stop();
    static_cast<LoadingScreen&>(clip).fillTexts();
  });
  setProgress(0);
}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::fillTexts() {
  auto loading = childAs<TextField>("loading_txt");
  auto wait = childAs<TextField>("wait_txt");
  const StringTable* table = findStringTable(kTranslateClassName);
  // A table can exist without its locText function set, and calling an empty one would fail, so
  // both are tested before the English fallback is skipped.
  if (table && table->locText) {
    if (loading) table->locText(loading, "IDS_TR_LOADING", 1, true, "caseUp");
    if (wait) table->locText(wait, "IDS_TR_PLEASE_WAIT", 1, true, "caseLow");
    return;
  }
  // No string table yet: the English texts, so the screen still says what it is doing.
  engine::log::debug("[AdMob] no TranslateClass: loading screen in English");
  if (loading) loading->setText("LOADING");
  if (wait) wait->setText("please wait");
}

std::shared_ptr<engine::display::DisplayObject> LoadingScreen::bar() const {
  auto loadbar = childAs<Container>("loadbar");
  // Null when either the container or its child is absent, which setProgress takes as nothing to
  // draw.
  return loadbar ? loadbar->getChildByName("bar") : nullptr;
}

void LoadingScreen::setProgress(double fraction) {
  // Values outside the range are clamped: 1.2 draws a full bar and -0.1 an empty one.
  if (auto fill = bar()) fill->setScaleX(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
}

// Each name equals the clip name its class passes to LoadingScreen, so change both together.
void registerClasses(engine::assets::ClassRegistry& registry) {
  registry.add<LoadingMc>("ads.LoadingMc");
  registry.add<LoadingMc2>("ads.LoadingMc2");
  registry.add<LoadingMc3>("ads.LoadingMc3");
}

}  // namespace game::ads
