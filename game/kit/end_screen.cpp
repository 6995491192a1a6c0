/*
 * Runs a table of moves on a screen and builds the end screen on it. Each arrival starts the later
 * moves that wait for that part, so one table can hold whole chains. show() sets the page buttons,
 * starts the table and the burst, then asks for the advert, while Again is armed by a flagged move
 * or by the step. The two press connections double as the armed state, and a tap on Again goes
 * back to the title through the host.
 */
#include "game/kit/end_screen.h"

#include <memory>

#include "engine/display/container.h"
#include "engine/log/log.h"

namespace game::kit {

namespace ev = engine::events;
using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Frame;
using engine::time::Prop;
using engine::time::PropTarget;

namespace {

/// Takes pointer input, the hand cursor and the press listener away from a button.
void disarmButton(DisplayObject& b) {
  b.setMouseEnabled(false);
  if (auto* c = dynamic_cast<Container*>(&b)) c->setMouseChildren(false);
  b.setHandCursor(false);
}

/// Gives a button pointer input (for itself and its children) and the hand cursor.
void enableButton(DisplayObject& b) {
  b.setMouseEnabled(true);
  if (auto* c = dynamic_cast<Container*>(&b)) c->setMouseChildren(true);
  b.setHandCursor(true);
}

// One scale value becomes two targets, ScaleX and ScaleY. A move that names no value gives an
// empty list, which start() treats as arrived at once.
std::vector<PropTarget> targetsOf(const Move& m) {
  std::vector<PropTarget> props;
  if (m.x) props.push_back({Prop::X, *m.x});
  if (m.y) props.push_back({Prop::Y, *m.y});
  if (m.alpha) props.push_back({Prop::Alpha, *m.alpha});
  if (m.scale) {
    props.push_back({Prop::ScaleX, *m.scale});
    props.push_back({Prop::ScaleY, *m.scale});
  }
  return props;
}

/// The table and what runs it; shared by the timers and tween completions that start its moves.
struct MoveRun : std::enable_shared_from_this<MoveRun> {
  MoveRun(StepScreen& s, std::vector<Move> m, std::function<void(const Move&)> st)
      : screen(s), moves(std::move(m)), started(std::move(st)) {}

  void begin() {
    for (size_t i = 0; i < moves.size(); ++i) {
      // A row with `after` is started by arrived() alone, so its delayMs has no effect.
      if (!moves[i].after.empty()) continue;
      if (moves[i].delayMs > 0) {
        // The captured pointer keeps the run alive after runMoves() has returned; the tween
        // completions do the same.
        screen.setTimeout(moves[i].delayMs, [self = shared_from_this(), i] { self->start(i); });
      } else {
        start(i);
      }
    }
  }

  void start(size_t i) {
    const Move& m = moves[i];
    // Told before the part is looked up, so a flagged move arms Again even when its own part is
    // missing.
    if (started) started(m);
    auto object = screen.find(m.part);
    if (!object) {
      engine::log::debug("[end screen] no part " + m.part);
      // A missing part counts as arrived, otherwise the moves waiting for it would never start.
      arrived(i);
      return;
    }
    if (m.visible) object->setVisible(*m.visible);
    const auto props = targetsOf(m);
    if (props.empty()) {
      arrived(i);
      return;
    }
    if (m.seconds <= 0) {
      // At once; the zero-length tween takes the properties from any running tween.
      for (const auto& p : props) engine::time::setProp(*object, p.prop, p.value);
    }
    screen.tween(object, m.seconds, props, [self = shared_from_this(), i] { self->arrived(i); });
  }

  // Looks only at later rows, so a chain cannot loop. With rows a, b after a, c after b, begin()
  // starts a alone; its arrival starts b, and b's starts c. An `after` naming a later row is never
  // met.
  void arrived(size_t i) {
    for (size_t j = i + 1; j < moves.size(); ++j) {
      if (moves[j].after == moves[i].part) start(j);
    }
  }

  // Held by reference: the screen must outlive the run's pending timers and tweens. The table
  // below is a copy, so the caller's may go.
  StepScreen& screen;
  std::vector<Move> moves;
  std::function<void(const Move&)> started;
};

}  // namespace

void runMoves(StepScreen& screen, const std::vector<Move>& moves,
              std::function<void(const Move&)> started) {
  std::make_shared<MoveRun>(screen, moves, std::move(started))->begin();
}

EndScreen::EndScreen(StepScreen& screen, EndScreenParams params)
    : screen_(screen), params_(std::move(params)) {
  if (auto again = screen_.find(params_.again)) disarmButton(*again);
  if (auto more = screen_.find(params_.more)) disarmButton(*more);
}

void EndScreen::setPageButtons(const std::vector<PageButtonSet>& sets) {
  auto* host = screen_.host();
  if (!host) return;
  for (const auto& set : sets) {
    auto b = host->pageButton(set.name);
    if (!b) continue;
    if (set.at) b->setPosition(set.at->x, set.at->y);
    b->setVisible(set.visible);
  }
}

void EndScreen::show() {
  if (shown_) return;
  shown_ = true;
  setPageButtons(params_.pageButtons);
  // Undelayed moves start inside this call, so Again can be armed before it returns. Later ones
  // still use `this`.
  runMoves(screen_, params_.entrances, [this](const Move& m) {
    if (m.armsAgain) armAgain();
  });
  engine::log::event("endscreen", {{"shown", true}});
  if (!params_.burst.empty()) {
    // Something to see; it never takes a tap.
    if (auto burst = std::dynamic_pointer_cast<Clip>(screen_.find(params_.burst))) {
      burst->setMouseEnabled(false);
      burst->setMouseChildren(false);
      burst->gotoAndPlay(Frame(2));
    }
  }
  if (auto* host = screen_.host()) host->endScreenAdvert();
  if (params_.armMoreOnShow) armMore();
}

void EndScreen::armAgain() {
  if (againTaken_ && params_.againOnce) return;
  // A second call while armed must not add another listener, or one tap would run again() twice.
  if (againPress_.connected()) return;
  auto again = screen_.find(params_.again);
  if (!again) return;
  enableButton(*again);
  againPress_ = screen_.listen(*again, ev::MOUSE_DOWN, [this](ev::Event&) { this->again(); });
}

void EndScreen::armMore() {
  // Without a host a tap could do nothing, so the button stays disarmed and a later call may still
  // arm it.
  if (morePress_.connected() || !screen_.host()) return;
  auto more = screen_.find(params_.more);
  if (!more) return;
  enableButton(*more);
  morePress_ = screen_.listen(*more, ev::MOUSE_DOWN, [this](ev::Event& e) {
    if (auto* host = screen_.host()) host->moreGames(&e);
  });
}

void EndScreen::again() {
  if (againTaken_ && params_.againOnce) return;
  againTaken_ = true;
  setPageButtons(params_.againPageButtons);
  if (!params_.againSound.empty()) {
    if (auto* host = screen_.host()) host->playSound(params_.againSound);
  }
  // When Again may be taken repeatedly, the listener stays connected and the button keeps its
  // pointer input.
  if (params_.againOnce) {
    againPress_.disconnect();
    if (auto again = screen_.find(params_.again)) disarmButton(*again);
  }
  engine::log::event("again", {});
  auto* host = screen_.host();
  if (!host) return;
  if (params_.againStepOne) host->setStepNumber(1);
  // Going back ends this screen: nothing of it is used after the call.
  host->backToTitle();
}

}  // namespace game::kit
