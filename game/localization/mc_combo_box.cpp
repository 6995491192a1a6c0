/*
 * Builds the language picker and its buttons in code and runs the pop-up grid. The pointer
 * handlers only set a flag; tick, connected while the picker is on the stage, turns that flag into
 * a fade and picks the clip's frame. A tap on a button's msk goes through choose to the engine's
 * callback and closes the grid. Names are fitted by the engine's writeInArea, so detachEngine must
 * run before the engine goes.
 */
#include "game/localization/mc_combo_box.h"

#include <algorithm>
#include <cctype>

#include "engine/display/shape.h"
#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/platform/ascii.h"
#include "game/localization/localization.h"
#include "game/localization/translate_table.h"

namespace game::localization {

using engine::display::Clip;
using engine::display::Container;
using engine::display::Frame;
using engine::display::Shape;
using engine::display::TextField;
using engine::display::TextFormat;
namespace events = engine::events;

namespace {

constexpr uint32_t kInk = 0xFF4A2C1A;
constexpr uint32_t kFrameColour = 0xFF8A5A3C;
constexpr uint32_t kPlain = 0xFFFFF8E7;
constexpr uint32_t kHighlight = 0xFFFFE08A;
// Flags are drawn 60 x 40 with their registration point at the top-left corner.
constexpr double kFlagW = 60;
constexpr double kFlagH = 40;

using engine::platform::ascii::lower;

// A framed box: a darker rectangle with a lighter one 2 units inside it.
std::shared_ptr<Shape> box(double w, double h, uint32_t fill) {
  auto shape = std::make_shared<Shape>();
  shape->fillRect({0, 0, w, h}, kFrameColour);
  shape->fillRect({2, 2, w - 4, h - 4}, fill);
  return shape;
}

// The field spans the full height from y 0. It ignores the mouse, so it does not take the pointer
// from what lies around it.
std::shared_ptr<TextField> label(double x, double w, double h, float size) {
  auto tf = std::make_shared<TextField>();
  tf->setName("txt");
  tf->setPosition(x, 0);
  tf->setFieldSize(w, h);
  TextFormat f;
  f.size = size;
  f.color = kInk;
  f.align = engine::display::TextAlign::Center;
  tf->setFormat(f);
  tf->setMouseEnabled(false);
  return tf;
}

// The timeline of a two-frame clip (its looks are added by addLooks).
engine::display::TimelinePtr twoLooks(std::string name) {
  auto t = std::make_shared<engine::display::Timeline>();
  t->name = std::move(name);
  t->totalFrames = 2;
  return t;
}

// The two looks of a two-frame clip: a plain box on frame 1, a highlighted one on frame 2.
void addLooks(Clip& clip, double w, double h) {
  // The highlight covers the plain box, so showing or hiding it is enough to switch looks. Callers
  // add flag and text afterwards, which puts them above both boxes.
  clip.addChild(box(w, h, kPlain));
  auto highlight = box(w, h, kHighlight);
  clip.addChild(highlight);
  std::weak_ptr<Shape> weak = highlight;
  clip.addFrameScript(Frame(1), [weak](Clip&) {
    if (auto hl = weak.lock()) hl->setVisible(false);
  });
  clip.addFrameScript(Frame(2), [weak](Clip&) {
    if (auto hl = weak.lock()) hl->setVisible(true);
  });
  // Matches frame 1 before any frame script has run.
  highlight->setVisible(false);
}

}  // namespace

std::shared_ptr<Clip> makeFlagClip() {
  // Built once and shared by all flag clips. Each picture is placed on a single frame under its
  // own label; with 3 entries the labels take frames 1 to 3 and "gg" takes frame 4.
  static const engine::display::TimelinePtr timeline = [] {
    auto t = std::make_shared<engine::display::Timeline>();
    t->name = "localization.flag";
    int n = 0;
    auto addFrame = [&](std::string label, std::string symbol) {
      const Frame f(++n);
      t->labels.emplace_back(std::move(label), f);
      engine::display::Placement p;
      p.symbol = std::move(symbol);
      p.name = "pic";
      p.first = f;
      p.last = f;
      p.keys.push_back({f, {}, false});
      t->placements.push_back(std::move(p));
    };
    for (const LanguageEntry& e : kLanguageEntries) {
      // The picture is named by the entry's suffix, not its label: "ARA" gives "flags/ara".
      addFrame(std::string(e.iconLabel), "flags/" + lower(e.suffix));
    }
    addFrame("gg", "flags/gg");
    t->totalFrames = n;
    return t;
  }();
  auto clip = std::make_shared<Clip>(timeline);
  clip->setName("flag");
  // Without this the clip would play through the flags.
  clip->stop();
  clip->setMouseEnabled(false);
  return clip;
}

LocBtnMc::LocBtnMc(std::shared_ptr<const LocLanguage> lang)
    : Clip(twoLooks("localization.LocBtnMc")), _lang(std::move(lang)) {
  stop();
  addLooks(*this, kWidth, kHeight);

  _flag = makeFlagClip();
  // At 0.45 the flag measures 27 x 18, so it sits at y = (26 - 18) / 2 = 4 and ends at x 32, just
  // before the text at 36.
  _flag->setScale(0.45);
  _flag->setPosition(5, (kHeight - kFlagH * 0.45) / 2);
  addChild(_flag);

  _txt = label(36, kWidth - 40, kHeight, 12);
  addChild(_txt);

  // The tap area lies over everything: an invisible filled rectangle (alpha 0 still hits).
  _msk = std::make_shared<Container>();
  _msk->setName("msk");
  auto area = std::make_shared<Shape>();
  area->fillRect({0, 0, kWidth, kHeight}, 0xFFFFFFFF);
  _msk->addChild(area);
  _msk->setAlpha(0);
  addChild(_msk);
}

// At 0.6 the flag measures 36 x 24 and sits at y 8. It ends at x 42, so the text starts at 44 and
// is 150 - 44 - 4 = 102 wide. At least one column is enforced because addLang divides by the
// column count.
McComboBox::McComboBox(LocalizationEngine& loc, ChooseCallback eventChangeLang, int flagColumnNum,
                       std::string_view alignment)
    : Clip(twoLooks("localization.LocComboBoxMc")),
      _loc(&loc),
      _eventChangeLang(std::move(eventChangeLang)),
      _flagColumnNum(std::max(1, flagColumnNum)),
      _alignment(alignment) {
  stop();
  addLooks(*this, kWidth, kHeight);

  _flag = makeFlagClip();
  _flag->setScale(0.6);
  _flag->setPosition(6, (kHeight - kFlagH * 0.6) / 2);
  addChild(_flag);
  _txt = label(6 + kFlagW * 0.6 + 2, kWidth - (6 + kFlagW * 0.6 + 2) - 4, kHeight, 20);
  addChild(_txt);

  _selectPopUp = std::make_shared<Container>();
  _selectPopUp->setName("selectPopUp");
  // The pop-up starts transparent; the first tick that finds the pointer away also makes it
  // invisible.
  _selectPopUp->setAlpha(0);
  addChild(_selectPopUp);

  addEventListener(events::MOUSE_OVER, this, &McComboBox::onOver);
  addEventListener(events::MOUSE_OUT, this, &McComboBox::onOut);
  addEventListener(events::ADDED_TO_STAGE, this, &McComboBox::onAddedToStage);
  addEventListener(events::REMOVED_FROM_STAGE, this, &McComboBox::onRemovedFromStage);
}

McComboBox::~McComboBox() = default;

// Drops the callback along with the pointer. Later calls still move flags and add buttons but
// write no names, and a tap then only closes the grid.
void McComboBox::detachEngine() {
  _loc = nullptr;
  _eventChangeLang = nullptr;
}

void McComboBox::addLang(const std::shared_ptr<const LocLanguage>& lang) {
  auto btn = std::make_shared<LocBtnMc>(lang);
  if (_loc) _loc->writeInArea(btn->txt(), lang->longName, 1, 12);

  // Weak, because the button owns msk and msk holds the handlers; a shared pointer in them would
  // form a cycle and keep the button alive for good.
  std::weak_ptr<LocBtnMc> weakBtn = btn;
  auto msk = btn->msk();
  // The handler captures this, so it takes the picker's guard; the hover handlers below need only
  // the button and take the button's.
  msk->on(
         events::CLICK,
         [this, weakBtn](events::Event&) {
           if (auto b = weakBtn.lock()) choose(b->language());
         },
         {}, guard())
      .detach();
  // The pointer over the button shows its frame 2, leaving it frame 1.
  const auto showFrameOn = [&](std::string_view type, Frame frame) {
    msk->on(
           type,
           [weakBtn, frame](events::Event&) {
             if (auto b = weakBtn.lock(); b && b->currentFrame() != frame) b->gotoAndStop(frame);
           },
           {}, btn->guard())
        .detach();
  };
  showFrameOn(events::MOUSE_OVER, Frame(2));
  showFrameOn(events::MOUSE_OUT, Frame(1));

  if (btn->flag()->timeline().frameOfLabel(lang->iconLabel)) {
    btn->flag()->gotoAndStop(lang->iconLabel);
  } else {
    // A button without a picture shows "gg", whereas redrawChosenLang leaves the previous flag
    // standing.
    btn->flag()->gotoAndStop("gg");
    engine::log::debug("[Localization] flag picture missing: " + lang->iconLabel);
  }

  // The count before this button is added is its index, so the push to _arrBtn must stay last.
  // Index 7 in 3 columns gives row 2, column 1; at a width of 120 the centred x is (150 - 360) / 2
  // + 120 = 15, and y is -26 - 60 = -86. Rows grow upwards from the picker's top edge with 4 units
  // between them.
  const int n = int(_arrBtn.size());
  const int row = n / _flagColumnNum;
  const int column = n - row * _flagColumnNum;
  const int w = int(btn->width());
  const double x = _alignment == Localization::MENU_ALIGNMENT_LEFT
                       ? double(column * w)
                       : (kWidth - _flagColumnNum * w) / 2.0 + column * w;
  btn->setPosition(x, -26 - row * 30);
  // Each new button goes beneath all earlier ones.
  _selectPopUp->addChildAt(btn, 0);
  _arrBtn.push_back(btn);
}

void McComboBox::redrawChosenLang(const std::shared_ptr<const LocLanguage>& lang) {
  if (!lang) return;
  if (_flag->timeline().frameOfLabel(lang->iconLabel)) _flag->gotoAndStop(lang->iconLabel);
  // Centring may have moved the field for the last name, so it goes back to the top before the new
  // fit.
  _txt->setY(0);
  if (_loc) _loc->writeInArea(_txt, toUpperCase(lang->longName), 1, 20);
}

void McComboBox::choose(const std::shared_ptr<const LocLanguage>& lang) {
  // Keep the callback alive through the switch, which re-renders this very picker.
  if (auto callback = _eventChangeLang) callback(lang);
  // Closes at once instead of fading; the next tick finds the pop-up invisible and returns the
  // picker to frame 1.
  _selectPopUp->setAlpha(0);
  _selectPopUp->setVisible(false);
  _selectPopUpShow = false;
}

void McComboBox::onOver(events::Event&) {
  _selectPopUpShow = true;
}
void McComboBox::onOut(events::Event&) {
  _selectPopUpShow = false;
}

void McComboBox::onAddedToStage(events::Event&) {
  _tick = on(
      events::ENTER_FRAME, [this](events::Event&) { tick(); }, {}, guard());
  // The width factor and the centring depend on the world matrix, which changes when the picker
  // gets its place on the stage, so the texts are fitted again.
  if (_loc) _loc->redrawAreas();
}

void McComboBox::onRemovedFromStage(events::Event&) {
  // Replacing the connection ends the per-frame work while the picker is off the stage.
  _tick = {};
}

// Alpha moves by 0.5 a tick, so the grid is fully open on the second. Closing takes two ticks to
// reach 0 and a third to hide it, and only then does the picker lose its highlight.
void McComboBox::tick() {
  if (!visible() || !parent()) return;
  if (_selectPopUpShow) {
    _selectPopUp->setVisible(true);
    if (_selectPopUp->alpha() < 1)
      _selectPopUp->setAlpha(std::min(1.0, _selectPopUp->alpha() + 0.5));
  } else if (_selectPopUp->alpha() > 0) {
    _selectPopUp->setAlpha(std::max(0.0, _selectPopUp->alpha() - 0.5));
  } else {
    _selectPopUp->setVisible(false);
  }
  const Frame look(_selectPopUp->visible() ? 2 : 1);
  if (currentFrame() != look) gotoAndStop(look);
}

}  // namespace game::localization
