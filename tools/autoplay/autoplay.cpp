#include "tools/autoplay/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <typeinfo>
#include <vector>

#include "engine/assets/class_registry.h"
#include "engine/display/clip.h"
#include "engine/display/instance_name.h"
#include "engine/display/stage.h"
#include "engine/events/accelerometer.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "game/kit/Station.h"
#include "game/kit/blender_station.h"
#include "game/kit/drag_serve.h"
#include "game/kit/list_shop.h"
#include "game/kit/shelf_shop.h"
#include "game/shell/LeaveUi.h"
#include "game/shell/Mainclass.h"
#include "game/shell/step_rules.h"

namespace tools::autoplay {

namespace {

using engine::display::Clip;
using engine::display::Container;
using engine::display::DisplayObject;
using engine::display::Rect;
using game::shell::Mainclass;
using ObjPtr = std::shared_ptr<DisplayObject>;

struct P {
  double x = 0, y = 0;
};

enum class Gesture { None, Tilt, Shake, Hold, Tap, Stir };

bool shown(const DisplayObject& o) {
  if (!o.onStage()) return false;
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

void collect(const ObjPtr& o, const std::function<bool(const DisplayObject&)>& pick,
             std::vector<ObjPtr>& out) {
  if (!o || !o->visible()) return;
  if (pick(*o)) out.push_back(o);
  if (auto* c = dynamic_cast<Container*>(o.get())) {
    for (const auto& child : c->children()) collect(child, pick, out);
  }
}

/// Stage bounds of the visible part of `o` where a finger would press it: hidden children (which
/// getBounds counts) and a hint hand inside it (a basket's) left out; the whole bounds when
/// nothing else of it is visible.
Rect visibleBounds(const DisplayObject& o) {
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c || c->children().empty()) return o.getBounds(nullptr);
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& child : c->children()) {
    if (!child->visible() || child->name() == "hand_mc") continue;
    const Rect b = visibleBounds(*child);
    if (b.width <= 0 && b.height <= 0) continue;
    if (!any) {
      x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
      any = true;
      continue;
    }
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : o.getBounds(nullptr);
}

bool onStageArea(P p) {
  return p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 768;
}

P centreOf(const DisplayObject& o) {
  const Rect b = visibleBounds(o);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

double distanceTo(const Rect& r, P p) {
  const double dx = std::max({r.x - p.x, 0.0, p.x - (r.x + r.width)});
  const double dy = std::max({r.y - p.y, 0.0, p.y - (r.y + r.height)});
  return std::hypot(dx, dy);
}

Mainclass* rootOf(engine::Runtime& rt) {
  auto first = rt.stage().getChildAt(0);
  return first ? dynamic_cast<Mainclass*>(first.get()) : nullptr;
}

const char* overlayOf(int mode) {
  switch (mode) {
    case 3:
    case 4:
      return "dis_screen1";
    case 5:
      return "dis_screen2";
    case 6:
      return "dis_screen3";
    default:
      return "dis_screen";
  }
}

// What each frame of a recipe family's gesture hint overlay asks for. Frames a family does not
// name ask for nothing of their own: the hint hand shows what to do (a carry, a tap).
Gesture gestureOfFrame(int mode, int frame) {
  struct Row {
    int frame;
    Gesture gesture;
  };
  static const std::vector<Row> cookie{{1, Gesture::Tilt}, {2, Gesture::Shake}, {3, Gesture::Shake},
                                       {4, Gesture::Hold}, {5, Gesture::Hold},  {7, Gesture::Tap}};
  static const std::vector<Row> ice{
      {1, Gesture::Tilt}, {2, Gesture::Shake}, {3, Gesture::Hold}, {6, Gesture::Tap}};
  // Cake and cupcake: 3 a piece to tap, 5 and 6 a carry to the blender and 7 its pour only show
  // what the hint hand points at.
  static const std::vector<Row> cake{{1, Gesture::Tilt}, {2, Gesture::Shake}, {4, Gesture::Hold},
                                     {9, Gesture::Hold}, {10, Gesture::Hold}, {11, Gesture::Hold}};
  // Brisko: 4, 6, 7 and 8 a tool to stir (or spread) over the bowl or the pan.
  static const std::vector<Row> brisko{{1, Gesture::Tilt}, {2, Gesture::Shake}, {3, Gesture::Hold},
                                       {4, Gesture::Stir}, {5, Gesture::Hold},  {6, Gesture::Stir},
                                       {7, Gesture::Stir}, {8, Gesture::Stir}};
  // Second brisko: 3 and 4 the mixer's holds (stirring, then the electric mixer), 5 to 8 the
  // holds of the later bowls.
  static const std::vector<Row> brisko1{{1, Gesture::Tilt}, {2, Gesture::Shake}, {3, Gesture::Hold},
                                        {4, Gesture::Hold}, {5, Gesture::Hold},  {6, Gesture::Hold},
                                        {7, Gesture::Hold}, {8, Gesture::Hold}};
  const std::vector<Row>* rows = &cookie;
  switch (mode) {
    case 2:
      rows = &ice;
      break;
    case 3:
    case 4:
      rows = &cake;
      break;
    case 5:
      rows = &brisko;
      break;
    case 6:
      rows = &brisko1;
      break;
    default:
      break;
  }
  for (const Row& r : *rows) {
    if (r.frame == frame) return r.gesture;
  }
  return mode == 1 ? Gesture::Tap : Gesture::None;
}

/// The readings tried in turn while a parked item does not turn: most pours want the device
/// tilted to one side, some (a blender) to the other.
constexpr double kTiltTries[] = {0.5, -0.3, 0.85, -0.65};

class Player {
 public:
  Player(engine::Runtime& rt, int mode, const Options& options)
      : rt_(rt), mode_(mode), options_(options) {}

  Result play() {
    const double start = rt_.now();
    while (rt_.now() - start < options_.maxMs) {
      Mainclass* root = rootOf(rt_);
      if (!root) return fail("no root on the stage");
      if (mode_ == 0) mode_ = root->mode();
      // A hand-over the shell accepted ends the step's play (a step may also skip a number).
      if (inPlay_ && !root->sp) ++result_.handOvers;
      inPlay_ = root->sp;
      if (root->currentLabel() == "gamepage") lastLev_ = root->lev;
      if (closeDialogs(*root)) continue;
      if (closeCovers(*root)) {
        rt_.advanceTicks(1);
        continue;
      }
      const std::string label = root->currentLabel();
      if (label == "startpage") {
        if (lastLev_ > 0 && lastLev_ == game::shell::lastStepOf(mode_)) {
          result_.ok = true;
          result_.reason =
              "mode " + std::to_string(mode_) + ": played to the end screen and back to the title";
          return result_;
        }
        tapNamed(*root, "play_btn");
      } else if (label == "levelslect") {
        if (!rt_.classes().contains(game::shell::stepClassName(mode_, 1)))
          return fail("mode " + std::to_string(mode_) + " has no step screens in this build");
        tapNamed(*root, "mode" + std::to_string(mode_));
      } else if (label == "gamepage") {
        auto built = root->bgClip();
        const DisplayObject* builtScreen = built.get();
        if (!rt_.classes().contains(game::shell::stepClassName(mode_, root->lev)) &&
            (!builtScreen || typeid(*builtScreen) == typeid(Clip))) {
          // The shell found no screen class for this step (at most its clip data, which plays
          // nothing): the game goes no further here. (A screen still in play may already have
          // written the next number.)
          release();
          if (++idleMissing_ > 60) {
            result_.ok = true;
            result_.reason = "mode " + std::to_string(mode_) +
                             ": played to the hand-over of step " + std::to_string(root->lev - 1) +
                             "; step " + std::to_string(root->lev) + " is not in the game yet";
            return result_;
          }
        } else if (nextButton(*root)) {
          // The Next button before a recipe's last step: tapped once it stands still.
        } else if (auto screen = root->bgClip()) {
          noteScreen(screen, root->lev);
          // A child waits until the curtain has risen off the new step.
          if (!curtainInView(*root)) stepTurn(*root, screen);
        }
      }
      rt_.advanceTicks(1);
      if (stuck(*root)) return fail(describe(*root));
      if (stopAtHandOver_ && result_.handOvers > 0) {
        result_.ok = true;
        result_.reason = "the step handed over";
        return result_;
      }
    }
    return fail("out of time");
  }

  bool stopAtHandOver_ = false;

 private:
  Result fail(std::string why) {
    release();
    result_.ok = false;
    result_.reason = std::move(why);
    return result_;
  }

  // A picture of each step screen when it first offers something (just before the first input
  // to it), and one of the end screen, for a person to look at.
  void picture(const std::string& what) {
    if (!options_.screenshot) return;
    char name[64];
    std::snprintf(name, sizeof name, "mode%d_step%02d_%s", mode_, screenLev_, what.c_str());
    options_.screenshot(name);
  }
  void firstOffer() {
    if (shotThisScreen_ || !screen_.lock()) return;
    shotThisScreen_ = true;
    picture("offer");
  }
  bool shotThisScreen_ = false;
  int screenLev_ = 0;

  void noteScreen(const ObjPtr& screen, int lev) {
    if (screen_.lock() != screen) {
      shotThisScreen_ = false;
      screenLev_ = lev;
      screen_ = screen;
      release();
      positions_.clear();
      decorated_ = 0;
      stillAt_.clear();
    }
  }

  // --- input
  void down(P p) {
    firstOffer();
    rt_.pointerDown(p.x, p.y);
    rt_.turn();
  }
  void up(P p) {
    rt_.pointerUp(p.x, p.y);
    rt_.turn();
  }
  void tap(P p) {
    down(p);
    up(p);
    engine::log::event("autoplay", {{"op", "tap"}, {"x", p.x}, {"y", p.y}});
  }
  /// One pointer move of a stir tool on the finger, to and fro over the middle of the whole
  /// bowl, with the tool's hit part (its child `hit`, else the tool) brought there. False when
  /// no tool is in hand (it is to be taken first).
  bool stirTurn(Container& screen) {
    auto tool = rt_.stage().dragged();
    auto bowl = screen.getChildByName("bowl");
    if (!tool || !bowl) return false;
    rest("stir");
    const auto* box = dynamic_cast<const Container*>(tool.get());
    auto hit = box ? box->getChildByName("hit") : nullptr;
    const P pointer{rt_.stage().mouseX(), rt_.stage().mouseY()};
    const P part = hit ? centreOf(*hit) : pointer;
    const P middle = centreOf(*bowl);
    stirSide_ = -stirSide_;
    rt_.pointerMove(middle.x + 30 * stirSide_ + pointer.x - part.x, middle.y + pointer.y - part.y);
    rt_.turn();
    return true;
  }
  int stirSide_ = 1;

  void moveTo(P from, P to) {
    for (int i = 1; i <= 6; ++i) {
      rt_.pointerMove(from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6);
      rt_.advanceTicks(1);
    }
  }
  void rest(const std::string& act) {
    if (options_.atRest) options_.atRest(act);
  }
  void release() {
    if (!holding_) return;
    holding_ = false;
    up(holdAt_);
  }
  void tapNamed(Container& root, const std::string& name) {
    auto o = root.find(name);
    if (!o || !shown(*o)) return;
    if (cooldown_-- > 0) return;
    rest("button " + name);
    tap(centreOf(*o));
    cooldown_ = 10;
  }

  /// A point of the stage whose press reaches nothing that acts on a tap (for holds and the taps
  /// that stand in for a gesture).
  P emptySpot() {
    static const P spots[] = {{640, 120}, {1150, 420}, {640, 730}, {960, 250},
                              {300, 150}, {1200, 700}, {80, 400}};
    for (P p : spots) {
      auto hit = rt_.stage().hitTarget(p.x, p.y);
      bool acts = false;
      for (DisplayObject* o = hit.get(); o; o = o->parent()) acts = acts || o->handCursor();
      if (!acts) return p;
    }
    return spots[0];
  }

  /// The curtain of a step change still hangs over part of the stage.
  static bool curtainInView(Mainclass& root) {
    auto curtain = root.find("screen_mc");
    if (!curtain || !shown(*curtain)) return false;
    const Rect b = curtain->getBounds(nullptr);
    return b.y + b.height > 0 && b.y < 768 && b.x < 1280 && b.x + b.width > 0;
  }

  /// An advertisement, the rating prompt or the privacy window in front of the game: closed
  /// through its own close button (or, for the prompt, "later"), as a player would.
  bool closeCovers(Mainclass& root) {
    struct Cover {
      const char* name;
      const char* button;
    };
    for (Cover c : {Cover{"houseAd", "close_btn"}, Cover{"ratingDialog", "later_btn"},
                    Cover{"McWin", "btnClose"}}) {
      auto cover = std::dynamic_pointer_cast<Container>(rt_.stage().getChildByName(c.name));
      if (!cover) cover = std::dynamic_pointer_cast<Container>(root.find(c.name));
      if (!cover || !shown(*cover)) continue;
      release();
      auto button = cover->getChildByName(c.button);
      // The close button of an advertisement shows after a while: wait for it.
      if (button && shown(*button) && button->alpha() > 0.5 && cooldown_-- <= 0) {
        tap(centreOf(*button));
        engine::log::event("autoplay", {{"op", "close"}, {"on", c.name}});
        cooldown_ = 10;
      }
      return true;
    }
    return false;
  }

  bool closeDialogs(Mainclass& root) {
    auto ui = root.leaveui;
    if (!ui || !ui->onStage()) return false;
    std::shared_ptr<DisplayObject> target;
    if (ui->state() == game::shell::DialogState::Leave)
      target = ui->find("leave_ui.leaveui_no");
    else
      target = ui->getChildByName("resume_ui");
    release();
    if (target) {
      rest("dialog");
      tap(centreOf(*target));
    }
    rt_.advanceTicks(2);
    return true;
  }

  /// The shell's Next button, shown and armed: tapped once it has stopped sliding in.
  bool nextButton(Mainclass& root) {
    auto next = root.find("next_bt");
    if (!next || !shown(*next) || !next->handCursor() ||
        !next->hasEventListener(engine::events::MOUSE_DOWN))
      return false;
    release();
    const P at = centreOf(*next);
    const bool still = nextAt_ && nextAt_->x == at.x && nextAt_->y == at.y;
    nextAt_ = at;
    if (still && onStageArea(at)) {
      rest("button next_bt");
      tap(at);
      nextAt_.reset();
      engine::log::event("autoplay", {{"op", "button"}, {"on", "next_bt"}});
    }
    return true;
  }
  std::optional<P> nextAt_;

  // --- one frame of a step screen
  void stepTurn(Mainclass& root, const ObjPtr& screen) {
    auto* cont = dynamic_cast<Container*>(screen.get());
    if (!cont) return;
    if (cooldown_ > 0) {
      --cooldown_;
      return;
    }
    Gesture gesture = Gesture::None;
    if (auto overlay = root.findAs<Clip>(overlayOf(mode_)); overlay && shown(*overlay))
      gesture = gestureOfFrame(mode_, overlay->currentFrame().number());
    if (gesture != Gesture::Tilt) tiltTry_ = 0;
    if (holding_) {
      // Lifted now and then: a finger already down when the mixing was armed counts only from
      // its next press.
      if (gesture != Gesture::Hold || ++heldTicks_ > 60) {
        release();
        cooldown_ = 1;
      }
      return;
    }
    if (gesture == Gesture::Hold && ++holdSeen_ < 6) return;
    if (gesture != Gesture::Hold) holdSeen_ = 0;
    const bool readings = engine::events::Accelerometer::isSupported();
    switch (gesture) {
      case Gesture::Tilt:
      case Gesture::Shake:
        rest(gesture == Gesture::Tilt ? "tilt" : "shake");
        if (readings) {
          firstOffer();
          if (gesture == Gesture::Tilt) {
            // The station's own window first, then the other directions, each a few times: a
            // parked item that does not turn wants the device tilted another way.
            const size_t n = sizeof kTiltTries / sizeof kTiltTries[0];
            const size_t attempt = tiltTry_++ / 3;
            rt_.accel(attempt == 0 ? tiltReading(*cont) : kTiltTries[(attempt - 1) % n], 0, 1);
          } else {
            rt_.accel(0.5, -0.5, 1);
          }
          rt_.turn();
          engine::log::event("autoplay", {{"op", gesture == Gesture::Tilt ? "tilt" : "shake"}});
        } else {
          tap(emptySpot());
        }
        cooldown_ = 8;
        return;
      case Gesture::Hold:
        rest("hold");
        holdAt_ = emptySpot();
        down(holdAt_);
        holding_ = true;
        heldTicks_ = 0;
        engine::log::event("autoplay", {{"op", "hold"}});
        return;
      case Gesture::Stir:
        if (stirTurn(*cont)) return;
        break;
      case Gesture::Tap:
      case Gesture::None:
        break;
    }
    if (auto blocker = cont->getChildByName("stop_mc"); blocker && shown(*blocker)) return;
    if (auto* list = dynamic_cast<game::kit::ListShop*>(cont)) {
      listTurn(*list);
      return;
    }
    if (auto* serve = dynamic_cast<game::kit::DragServe*>(cont)) {
      serveTurn(*serve, screen);
      return;
    }
    std::vector<ObjPtr> hands;
    collect(
        screen, [](const DisplayObject& o) { return o.name() == "hand_mc"; }, hands);
    auto dragged = rt_.stage().dragged();
    if (dragged) {
      if (!hands.empty()) dropOn(*cont, dragged, tipOf(*hands.front()));
      return;
    }
    if (!hands.empty()) {
      const P tip = tipOf(*hands.front());
      auto target = nearestTouchable(screen, tip);
      // A hand that points at nothing close (a hint left over the food of a decorating step)
      // leaves the screen's buttons to be tried in turn.
      if (target && distanceTo(target->getBounds(nullptr), tip) > 200) target = nullptr;
      if (!target) {
        if (!buttonTurn(screen) && gesture != Gesture::Tap) shopTurn(screen);
        return;
      }
      // A hint hand that stands still while the same press changes nothing (the cupcake's plate,
      // where the hand stays put the whole step): the screen is played by its buttons.
      const std::string pressKey = target->path();
      samePress_ = pressKey == lastPress_ ? samePress_ + 1 : 0;
      lastPress_ = pressKey;
      if (samePress_ >= 3 && buttonTurn(screen)) return;
      const P at = centreOf(*target);
      rest("press " + target->name());
      down(at);
      engine::log::event("autoplay", {{"op", "press"}, {"on", target->name()}});
      if (auto carried = rt_.stage().dragged()) {
        rest("carry " + carried->name());
        hands.clear();
        collect(
            screen, [](const DisplayObject& o) { return o.name() == "hand_mc"; }, hands);
        if (!hands.empty()) {
          dropOn(*cont, carried, tipOf(*hands.front()), at);
        } else {
          up(at);
        }
      } else {
        up(at);
      }
      cooldown_ = 3;
      return;
    }
    if (screen->handCursor() && screen->hasEventListener(engine::events::MOUSE_DOWN)) {
      // The screen itself is the only armed thing (a board that cuts on a long press).
      longPress(*cont);
      return;
    }
    if (buttonTurn(screen)) return;
    if (gesture == Gesture::Tap) {
      // A tap hint with no hand to follow: a bite of the food (the masked holder), else a tap
      // where nothing else answers.
      std::vector<ObjPtr> food;
      collect(
          screen, [](const DisplayObject& o) { return bool(o.mask()); }, food);
      P at = emptySpot();
      if (!food.empty()) {
        const Rect b = food.front()->getBounds(nullptr);
        const double dx[] = {0, -0.12, 0.12, 0, 0.06};
        at = {b.x + b.width * (0.5 + dx[bites_ % 5]), b.y + b.height / 2};
        ++bites_;
      }
      rest("bite");
      tap(at);
      engine::log::event("autoplay", {{"op", "bite"}, {"x", at.x}, {"y", at.y}});
      cooldown_ = 8;
      return;
    }
    // Only a shelf shop's goods shake to show what is wanted; elsewhere a moving button slides.
    if (dynamic_cast<game::kit::ShelfShop*>(cont)) shopTurn(screen);
  }

  /// A reading inside the station's tilt window (stations tilt either way), else a tilt right.
  static double tiltReading(Container& screen) {
    if (auto* blender = dynamic_cast<game::kit::BlenderStation*>(&screen)) {
      const auto& p = blender->params();
      return (p.tiltLow + std::min(p.tiltHigh, 1.0)) / 2;
    }
    auto* station = dynamic_cast<game::kit::Station*>(&screen);
    if (!station) return 0.5;
    const auto& p = station->params();
    return (p.tiltLow + std::min(p.tiltHigh, 1.0)) / 2;
  }

  /// A press held for a few frame ticks on a point of the screen that no armed child takes.
  void longPress(Container& screen) {
    P at = centreOf(screen);
    at = {std::clamp(at.x, 100.0, 1180.0), std::clamp(at.y, 100.0, 668.0)};
    down(at);
    rt_.advanceTicks(kLongPressTicks);
    up(at);
    engine::log::event("autoplay", {{"op", "long press"}, {"x", at.x}, {"y", at.y}});
    cooldown_ = 4;
  }
  static constexpr int kLongPressTicks = 6;

  /// A list shop: tap a good that an open entry of the showing page names, as a child reading
  /// the list would.
  void listTurn(game::kit::ListShop& list) {
    if (!list.armed()) return;
    for (int n = 1; n <= list.params().shelfItems; ++n) {
      if (!list.entryFor(n)) continue;
      auto good = list.params().shelf.empty()
                      ? list.getChildByName("it" + std::to_string(n))
                      : list.find(list.params().shelf + ".it" + std::to_string(n));
      if (!good || !shown(*good)) continue;
      tap(centreOf(*good));
      cooldown_ = 12;
      return;
    }
  }

  /// Drag-to-apply decorating: each category in turn, one of its options carried onto the food
  /// once the option panel stands still; then Done, then the end screen's buttons.
  void serveTurn(game::kit::DragServe& serve, const ObjPtr& screen) {
    if (serve.served()) {
      buttonTurn(screen);
      return;
    }
    auto food = serve.find(serve.params().drag.food);
    if (!food) return;
    const P onFood = centreOf(*food);
    if (serve.drag().holding()) {
      // A miss left it on the finger: the next touch carries it onto the food.
      const P from{rt_.stage().mouseX(), rt_.stage().mouseY()};
      down(from);
      moveTo(from, onFood);
      up(onFood);
      cooldown_ = 3;
      return;
    }
    const int categories = int(serve.params().drag.categories.size());
    auto options = serve.findAs<Clip>("panel1");
    if (decorated_ >= categories || !options) {
      auto done = serve.find("done_bt");
      if (done && shown(*done) && still("done", centreOf(*done))) {
        rest("button done_bt");
        tap(centreOf(*done));
        cooldown_ = 10;
      }
      return;
    }
    // Done slides in after every release: the next press waits until it stands still, as a
    // child's eyes would.
    if (auto done = serve.find("done_bt"); done && !still("done", centreOf(*done))) return;
    const int k = decorated_ + 1;
    if (options->currentFrame().number() != k) {
      auto c = serve.find("panel.c" + std::to_string(k));
      if (c && c->handCursor() && still("cat", centreOf(*c))) {
        rest("button " + c->name());
        tap(centreOf(*c));
        cooldown_ = 40;  // the option panel goes out and comes back with the new options
      }
      return;
    }
    const int m = (k + 1) % serve.params().options + 1;
    auto option = options->getChildByName("c" + std::to_string(m));
    if (!option || !option->handCursor() || !still("option", centreOf(*option))) return;
    const P at = centreOf(*option);
    rest("carry option " + std::to_string(m));
    down(at);
    moveTo(at, onFood);
    up(onFood);
    engine::log::event("autoplay", {{"op", "drop"}, {"on", food->name()}});
    if (!serve.drag().holding()) ++decorated_;
    cooldown_ = 3;
  }
  /// Whether the thing watched under `key` stands where it stood at the last look.
  bool still(const std::string& key, P at) {
    const auto [was, fresh] = stillAt_.try_emplace(key, at);
    const bool same = !fresh && was->second.x == at.x && was->second.y == at.y;
    was->second = at;
    return same;
  }
  int decorated_ = 0;
  std::map<std::string, P> stillAt_;

  /// Screens without a hint hand that offer buttons (decorating, the end screen): tap each shown,
  /// armed button in view once, in the order the screen holds them.
  bool buttonTurn(const ObjPtr& screen) {
    std::vector<ObjPtr> found;
    collect(
        screen, [](const DisplayObject& o) { return o.handCursor() && o.mouseEnabled(); }, found);
    for (const auto& o : found) {
      if (!shown(*o)) continue;
      const P at = centreOf(*o);
      if (!onStageArea(at)) continue;
      const std::string key = o->path();
      if (tapped_.count(key)) continue;
      // A button still sliding in waits until it stands still.
      const auto [was, fresh] = buttonAt_.try_emplace(key, at);
      if (fresh || was->second.x != at.x || was->second.y != at.y) {
        was->second = at;
        continue;
      }
      tapped_.insert(key);
      rest("button " + o->name());
      if (o->name() == "again_btn") picture("end");
      tap(at);
      engine::log::event("autoplay", {{"op", "button"}, {"on", key}});
      if (o->name() == "again_btn") againTapped_ = true;
      cooldown_ = 40;
      return true;
    }
    return false;
  }
  std::set<std::string> tapped_;
  std::map<std::string, P> buttonAt_;
  std::string lastPress_;
  int samePress_ = 0;
  bool againTapped_ = false;

  static P tipOf(const DisplayObject& hand) {
    // A hand that marks its fingertip elsewhere than its origin names it `tip`.
    if (const auto* c = dynamic_cast<const Container*>(&hand)) {
      if (auto tip = c->getChildByName("tip")) {
        auto g = tip->localToGlobal({0, 0});
        return {g.x, g.y};
      }
    }
    auto g = hand.localToGlobal({0, 0});
    return {g.x, g.y};
  }

  ObjPtr nearestTouchable(const ObjPtr& screen, P tip) {
    std::vector<ObjPtr> found;
    collect(
        screen, [](const DisplayObject& o) { return o.handCursor() && o.mouseEnabled(); }, found);
    ObjPtr best;
    double bestD = std::numeric_limits<double>::infinity();
    for (const auto& o : found) {
      if (!shown(*o)) continue;
      const double d = distanceTo(o->getBounds(nullptr), tip);
      if (d < bestD) {
        bestD = d;
        best = o;
      }
    }
    return best;
  }

  /// Carries what is on the finger to the child of the screen that the hint hand points at. When
  /// the last drop of the same thing missed (it is still on the finger), the next candidate is
  /// tried: the parts of that child, then the other children, nearest to the hint first.
  void dropOn(Container& screen, const ObjPtr& carried, P tip, std::optional<P> from = {}) {
    std::vector<std::pair<double, ObjPtr>> near;
    for (const auto& child : screen.children()) {
      if (child == carried || !shown(*child) || child->name() == "hand_mc" ||
          child->name() == "stop_mc")
        continue;
      const Rect b = child->getBounds(nullptr);
      if (b.width >= 1200) continue;  // backgrounds and full-stage clips
      near.emplace_back(distanceTo(b, tip), child);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ObjPtr> candidates;
    if (!near.empty()) {
      candidates.push_back(near.front().second);
      if (auto* parts = dynamic_cast<Container*>(near.front().second.get())) {
        std::vector<std::pair<double, ObjPtr>> inner;
        for (const auto& part : parts->children()) {
          if (!shown(*part) || part->getBounds(nullptr).width <= 0) continue;
          inner.emplace_back(distanceTo(part->getBounds(nullptr), tip), part);
        }
        std::stable_sort(inner.begin(), inner.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [d, part] : inner) candidates.push_back(part);
      }
      for (size_t i = 1; i < near.size(); ++i) candidates.push_back(near[i].second);
    }
    if (lastCarried_.lock() == carried) {
      ++missTry_;
    } else {
      missTry_ = 0;
      lastCarried_ = carried;
    }
    ObjPtr best = candidates.empty() ? nullptr : candidates[missTry_ % candidates.size()];
    const P start = from ? *from : P{rt_.stage().mouseX(), rt_.stage().mouseY()};
    if (!from) down(start);
    // Where the hand points inside the target (a blender's jug beside its jar), else its middle.
    P to = best ? centreOf(*best) : P{tip.x, tip.y + 100};
    if (best && distanceTo(best->getBounds(nullptr), tip) == 0) to = tip;
    moveTo(start, to);
    up(to);
    engine::log::event("autoplay", {{"op", "drop"}, {"on", best ? best->name() : "?"}});
    if (rt_.stage().dragged() != carried) lastCarried_.reset();
  }
  std::weak_ptr<DisplayObject> lastCarried_;
  size_t missTry_ = 0;

  /// A shop shows which groups are open by shaking one of their goods: tap one that moves.
  void shopTurn(const ObjPtr& screen) {
    std::vector<ObjPtr> found;
    collect(
        screen, [](const DisplayObject& o) { return o.handCursor() && o.mouseEnabled(); }, found);
    std::map<const DisplayObject*, P> now;
    ObjPtr moving;
    for (const auto& o : found) {
      // Only goods shake (`it<N>`); a button sliding in (Again, more games) is no good to buy.
      if (engine::display::instanceNumber(o->name(), "it") <= 0) continue;
      if (!shown(*o) || !onStageArea(centreOf(*o))) continue;  // a button still sliding in
      now[o.get()] = {o->x(), o->y()};
      auto it = positions_.find(o.get());
      if (!moving && it != positions_.end() && (it->second.x != o->x() || it->second.y != o->y()))
        moving = o;
    }
    positions_ = std::move(now);
    if (moving) {
      rest("shop " + moving->name());
      tap(centreOf(*moving));
      positions_.clear();
      cooldown_ = 2;
    }
  }

  // --- progress
  uint64_t signature(Mainclass& root) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(uint64_t(root.lev));
    mix(uint64_t(root.currentFrame().number()));
    mix(uint64_t(reinterpret_cast<uintptr_t>(root.bgClip().get())));
    if (auto screen = root.bgClip()) {
      std::vector<ObjPtr> all;
      collect(
          screen, [](const DisplayObject&) { return true; }, all);
      for (const auto& o : all) {
        mix(o->visible() ? 1 : 2);
        if (auto* c = dynamic_cast<Clip*>(o.get())) mix(uint64_t(c->currentFrame().number()));
      }
    }
    return h;
  }

  bool stuck(Mainclass& root) {
    if (++sigTicks_ < 15) return false;
    sigTicks_ = 0;
    const uint64_t s = signature(root);
    if (s != lastSig_) {
      lastSig_ = s;
      lastChange_ = rt_.now();
      return false;
    }
    return rt_.now() - lastChange_ > options_.stuckMs;
  }

  std::string describe(Mainclass& root) {
    std::string why = "stuck for " + std::to_string(int(options_.stuckMs / 1000)) + " s: mode " +
                      std::to_string(mode_) + ", step " + std::to_string(root.lev) +
                      ", root frame \"" + root.currentLabel() + "\"";
    auto screen = root.bgClip();
    if (!screen) return why + ", no step screen";
    std::vector<ObjPtr> hands;
    collect(
        screen, [](const DisplayObject& o) { return o.name() == "hand_mc"; }, hands);
    why += ", " + std::to_string(hands.size()) + " hint hand(s) shown";
    if (auto overlay = root.findAs<Clip>(overlayOf(mode_)); overlay && shown(*overlay))
      why += ", gesture hint at frame " + std::to_string(overlay->currentFrame().number());
    else
      why += ", no gesture hint";
    auto* cont = dynamic_cast<Container*>(screen.get());
    if (cont) {
      if (auto blocker = cont->getChildByName("stop_mc"); blocker && shown(*blocker))
        why += ", input blocked";
    }
    return why;
  }

  engine::Runtime& rt_;
  int mode_;
  Options options_;
  Result result_;
  std::weak_ptr<DisplayObject> screen_;
  std::map<const DisplayObject*, P> positions_;
  bool holding_ = false;
  size_t tiltTry_ = 0;
  int bites_ = 0;
  P holdAt_;
  int cooldown_ = 0;
  int heldTicks_ = 0;
  int holdSeen_ = 0;
  int idleMissing_ = 0;
  int lastLev_ = 0;
  bool inPlay_ = false;
  int sigTicks_ = 0;
  uint64_t lastSig_ = 0;
  double lastChange_ = 0;
};

}  // namespace

Result play(engine::Runtime& rt, int mode, const Options& options) {
  Player player(rt, mode, options);
  Result r = player.play();
  engine::log::event(
      "autoplay", {{"op", "end"}, {"ok", r.ok}, {"reason", r.reason}, {"handOvers", r.handOvers}});
  return r;
}

Result finishStep(engine::Runtime& rt, const Options& options) {
  Player player(rt, 0, options);
  player.stopAtHandOver_ = true;
  Result r = player.play();
  engine::log::event(
      "autoplay", {{"op", "end"}, {"ok", r.ok}, {"reason", r.reason}, {"handOvers", r.handOvers}});
  return r;
}

void monkey(engine::Runtime& rt, uint32_t seed, int events) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> sx(0, 1280), sy(0, 768), g(-1.6, 1.6), u(0, 1);
  auto wait = [&](double maxMs) { rt.advance(u(gen) * maxMs); };
  for (int i = 0; i < events; ++i) {
    const int kind = int(gen() % 10);
    const double x = sx(gen), y = sy(gen);
    switch (kind) {
      case 0:
      case 1:
      case 2:
        rt.pointerDown(x, y);
        rt.turn();
        rt.pointerUp(x, y);
        rt.turn();
        break;
      case 3:
      case 4: {
        const double tx = sx(gen), ty = sy(gen);
        rt.pointerDown(x, y);
        rt.turn();
        for (int s = 1; s <= 5; ++s) {
          rt.pointerMove(x + (tx - x) * s / 5, y + (ty - y) * s / 5);
          rt.advanceTicks(1);
        }
        rt.pointerUp(tx, ty);
        rt.turn();
        break;
      }
      case 5:
        rt.pointerDown(x, y);
        rt.turn();
        wait(1500);
        rt.pointerUp(x, y);
        rt.turn();
        break;
      case 6:
      case 7:
        rt.accel(g(gen), g(gen), g(gen));
        rt.turn();
        break;
      case 8: {
        static const engine::events::Key keys[] = {
            engine::events::Key::Back, engine::events::Key::Menu, engine::events::Key::Search,
            engine::events::Key::Other};
        rt.key(keys[gen() % 4]);
        rt.turn();
        break;
      }
      default:
        wait(800);
        break;
    }
    wait(120);
  }
}

}  // namespace tools::autoplay
