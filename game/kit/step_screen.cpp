/*
 * Gives step screens their common tools: the input blocker, the hint hand, the hover glow, guarded
 * tweens and listeners, and the hand-over that is scheduled once. Glow, sounds, overlays, caption
 * texts and the hand-over are passed on to the host that hostOf() finds, and without a host they
 * have no effect. Parts that a screen's clip data lacks are skipped, so a step need not have them
 * all.
 */
#include "game/kit/step_screen.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;

// The hand ignores the mouse because it is placed over the very things the player should tap.
StepScreen::StepScreen(std::string_view clipName) : Clip(clipName) {
  if (auto b = blocker()) b->setVisible(false);
  if (auto h = hand()) {
    h->setVisible(false);
    h->setMouseEnabled(false);
  }
}

StepScreen::~StepScreen() = default;

Host* StepScreen::host() {
  return hostOf(*this);
}

std::shared_ptr<DisplayObject> StepScreen::part(std::string_view path) const {
  auto p = path.find('.') == std::string_view::npos ? getChildByName(path) : find(path);
  if (!p) {
    // Each missing path is logged once. The bars keep names apart: after "|item12|" has been
    // noted, a search for "|item1|" still finds nothing, so `item1` gets its own line.
    const std::string key = "|" + std::string(path) + "|";
    if (missingReported_.find(key) == std::string::npos) {
      missingReported_ += key;
      engine::log::debug("[step] " + name() + " has no " + std::string(path));
    }
  }
  return p;
}

void StepScreen::hintAt(Point at) {
  auto h = hand();
  if (!h) return;
  h->setVisible(true);
  raiseToTop(*h);
  h->setPosition(at.x, at.y);
  // Sent after the move, so listeners read the hand's new position.
  ev::Event placed(kHintPlaced);
  h->dispatchEvent(placed);
}

void StepScreen::hideHint() {
  if (auto h = hand()) h->setVisible(false);
}

// Raising puts the blocker above its siblings, including a hint placed earlier. To show the hand
// over the blocker, call hintAt() after this.
void StepScreen::block(bool on) {
  auto b = blocker();
  if (!b) return;
  b->setVisible(on);
  if (on) raiseToTop(*b);
}

void StepScreen::overGlow(ev::Event& e) {
  if (auto* h = host()) h->overFun(e);
}

void StepScreen::outGlow(ev::Event& e) {
  if (auto* h = host()) h->outFun(e);
}

void StepScreen::addGlow(DisplayObject& item) {
  item.setHandCursor(true);
  item.addEventListener(ev::MOUSE_OVER, this, &StepScreen::overGlow);
  item.addEventListener(ev::MOUSE_OUT, this, &StepScreen::outGlow);
}

void StepScreen::removeGlow(DisplayObject& item) {
  dropGlow(item);
  item.setHandCursor(false);
}

// Leaves the hand cursor on, unlike removeGlow(). The filters must be cleared here, since with the
// out listener gone an item under the pointer would stay lit.
void StepScreen::dropGlow(DisplayObject& item) {
  item.setFilters({});
  item.removeEventListener(ev::MOUSE_OVER, this, &StepScreen::overGlow);
  item.removeEventListener(ev::MOUSE_OUT, this, &StepScreen::outGlow);
}

void StepScreen::showOverlay(std::string_view name, int frame, std::string_view animPath) {
  auto* h = host();
  auto overlay = h ? h->hintOverlay(name) : nullptr;
  if (!overlay) return;
  overlay->gotoAndStop(Frame(frame));
  overlay->setVisible(true);
  if (animPath.empty()) return;
  if (auto anim = overlay->findAs<Clip>(animPath)) anim->gotoAndPlay(Frame(2));
}

void StepScreen::hideOverlay(std::string_view name) {
  auto* h = host();
  if (auto overlay = h ? h->hintOverlay(name) : nullptr) overlay->setVisible(false);
}

void StepScreen::playSound(std::string_view id) {
  if (auto* h = host()) h->playSound(id);
}

void StepScreen::commonSnd(std::string_view id) {
  if (auto* h = host()) h->commonSnd(id);
}

void StepScreen::stopCommon() {
  if (auto* h = host()) h->stopCommon();
}

// For a null object it returns 0 and drops `done` without running it, so a sequence that continues
// from `done` goes no further.
engine::time::TweenId StepScreen::tween(const std::shared_ptr<DisplayObject>& object,
                                        double seconds,
                                        const std::vector<engine::time::PropTarget>& props,
                                        std::function<void()> done, engine::time::Easing easing) {
  if (!object) return 0;
  return engine::Runtime::current().tweens().to(
      object, seconds, props, {.easing = easing, .onComplete = std::move(done), .guard = guard()});
}

void StepScreen::flyTo(const std::shared_ptr<DisplayObject>& object, Point to, double seconds,
                       std::function<void()> done, bool toScale1) {
  std::vector<engine::time::PropTarget> props{{Prop::X, to.x}, {Prop::Y, to.y}};
  if (toScale1) {
    props.push_back({Prop::ScaleX, 1});
    props.push_back({Prop::ScaleY, 1});
  }
  tween(object, seconds, props, std::move(done));
}

ev::Connection StepScreen::listen(ev::EventDispatcher& target, std::string_view type,
                                  std::function<void(ev::Event&)> fn) {
  return target.on(type, std::move(fn), {}, guard());
}

// The first call wins, whatever the delays: after handOver(3000), a handOver(800) is ignored.
void StepScreen::handOver(double ms) {
  if (handOverScheduled_) return;
  handOverScheduled_ = true;
  engine::log::event("step", {{"op", "handover scheduled"}, {"screen", name()}, {"delay", ms}});
  if (auto* h = host()) h->handOverAfter(ms, *this);
}

// The search begins with the object itself, so a step screen yields itself, and otherwise the
// nearest one above it is returned.
StepScreen* stepScreenOf(DisplayObject& object) {
  for (DisplayObject* o = &object; o; o = o->parent()) {
    if (auto* s = dynamic_cast<StepScreen*>(o)) return s;
  }
  return nullptr;
}

// The returned function holds the screen weakly and looks up the host at each call, so it can
// outlive the screen and then does nothing. weak_from_this() is empty until a shared_ptr owns the
// screen, so take it after construction.
localization::LocTx StepScreen::hostLocTx() {
  std::weak_ptr<DisplayObject> self = weak_from_this();
  return [self](const std::shared_ptr<engine::display::TextField>& field, std::string_view id,
                int lines, bool vertical, std::string_view mode) {
    auto screen = self.lock();
    Host* h = screen ? hostOf(*screen) : nullptr;
    if (h && field) h->fillText(*field, id, lines, vertical, mode);
  };
}

void StepScreen::addButtonCaptions(std::initializer_list<ButtonCaption> captions) {
  const localization::LocTx locTx = hostLocTx();
  for (const ButtonCaption& c : captions) {
    auto button = std::dynamic_pointer_cast<engine::display::Container>(getChildByName(c.button));
    if (!button) continue;
    auto caption = localization::makeCaptionClip(c.kind, locTx, c.width, 48, 30, 0xFF57301A);
    caption->setName("caption");
    caption->setY(c.y);
    // The caption and its children ignore the mouse, so that taps on the text go to the button.
    caption->setMouseEnabled(false);
    caption->setMouseChildren(false);
    button->addChild(caption);
  }
}

}  // namespace game::kit
