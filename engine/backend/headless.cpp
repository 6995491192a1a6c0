/*
 * Plays script lines against a Runtime on its virtual clock and records the log that results. A
 * script is split into lines; `command` tokenizes one and runs its table entry, which calls back
 * into the driver for input, waits and checks. The pointer, key and accelerometer calls share one
 * order: log the input, pass it to the runtime, then run a turn, so the log shows the cause ahead
 * of its effects. A bad line ends the script, while a failed expectation is counted and the script
 * goes on.
 */
#include "engine/backend/headless.h"

#include <algorithm>
#include <cctype>

#include "engine/backend/harness_commands.h"
#include "engine/backend/script_reader.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"

namespace engine::backend {

namespace log = engine::log;
using display::DisplayObject;
using display::Point;

// ---------------------------------------------------------------- LogRecorder

LogRecorder::LogRecorder(Runtime& runtime, const std::string& path, bool echoDebug)
    : echoDebug_(echoDebug) {
  // Without a path `ok_` stays true and lines are kept in memory. After a failed open the file is
  // not open either, so `write` keeps lines in memory then too.
  if (!path.empty()) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    ok_ = bool(file_);
  }
  // The clock keeps a raw pointer, so the runtime must outlive this recorder. The cast drops
  // fractions: 33.9 ms is stamped 33.
  Runtime* rt = &runtime;
  log::setClock([rt] { return std::pair<int64_t, int64_t>(int64_t(rt->now()), rt->tick()); });
  log::setSink(this);
}

LogRecorder::~LogRecorder() {
  log::setSink(nullptr);
  log::setClock({});
}

// An open file takes the lines and `lines_` stays empty. The flush after each line leaves the log
// complete up to the last event if the process dies.
void LogRecorder::write(std::string_view line) {
  if (file_.is_open()) {
    if (file_) {
      file_ << line << '\n';
      file_.flush();
    }
    return;
  }
  if (lines_.size() >= kMaxKeptLines) lines_.pop_front();
  lines_.emplace_back(line);
}

void LogRecorder::debugLine(std::string_view line) {
  if (echoDebug_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  // Stamped like an event, so a trace reads in order; the event call re-enters eventLine.
  log::event("debug", {{"line", line}});
}

void LogRecorder::eventLine(std::string_view json) {
  write(json);
}

std::vector<std::string> LogRecorder::matching(std::string_view fragment) const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) out.push_back(l);
  return out;
}

// ---------------------------------------------------------------- properties

namespace {

using script::Value;

// A property of an object as a value; nullopt when the object has no such property.
std::optional<Value> property(DisplayObject& o, std::string_view p) {
  if (p == "x") return o.x();
  if (p == "y") return o.y();
  if (p == "scaleX") return o.scaleX();
  if (p == "scaleY") return o.scaleY();
  if (p == "rotation") return o.rotation();
  if (p == "alpha") return o.alpha();
  if (p == "visible") return o.visible();
  if (p == "width") return o.width();
  if (p == "height") return o.height();
  if (p == "name") return o.name();
  if (p == "onStage") return o.onStage();
  if (p == "mouseEnabled") return o.mouseEnabled();
  if (p == "handCursor") return o.handCursor();
  if (p == "dragging") return o.dragging();
  if (p == "filters") return double(o.filters().size());
  if (p == "masked") return bool(o.mask());
  // The centre of the stage bounds, by the same formula as centerOf, so an expectation on stageX
  // tests the point where a tap by path lands: bounds at x 100 with width 40 give 120.
  if (p == "stageX" || p == "stageY") {
    auto b = o.getBounds(nullptr);
    return p == "stageX" ? b.x + b.width / 2 : b.y + b.height / 2;
  }
  if (p == "numChildren")
    return o.isContainer() ? double(static_cast<display::Container&>(o).numChildren()) : 0.0;
  // The static casts rely on the kind test before them. A clip property asked of another kind
  // falls through to nullopt, which evaluate reports as unknown.
  if (o.kind() == display::Kind::Clip) {
    auto& c = static_cast<display::Clip&>(o);
    if (p == "frame" || p == "currentFrame") return double(c.currentFrame().number());
    if (p == "totalFrames") return double(c.totalFrames());
    if (p == "label" || p == "currentLabel") return c.currentLabel();
    if (p == "playing") return c.isPlaying();
  }
  if (o.kind() == display::Kind::TextField) {
    auto& t = static_cast<display::TextField&>(o);
    if (p == "text") return t.text();
    if (p == "numLines") return double(t.numLines());
    if (p == "textWidth") return t.textWidth();
    if (p == "textHeight") return t.textHeight();
  }
  return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- HeadlessDriver

HeadlessDriver::HeadlessDriver(Runtime& runtime) : rt_(runtime) {
  // Scripts feed readings with "accel"; "accelerometer off" plays a device without one.
  rt_.accelerometer().setSupported(true);
}

std::shared_ptr<DisplayObject> HeadlessDriver::find(std::string_view path) const {
  auto& stage = rt_.stage();
  std::shared_ptr<DisplayObject> root = stage.getChildAt(0);
  size_t dot = path.find('.');
  std::string_view first = path.substr(0, dot);
  // With no dot, npos + 1 would wrap to 0 and yield the whole path again, hence the test. For
  // `a.b.c` the first step is `a` and the rest `b.c`.
  std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  std::shared_ptr<DisplayObject> at;
  // The words `stage` and `root` are tested first, so they cannot select a child of that name as
  // the first step. A child of the stage wins over a child of the root with the same name.
  if (first == "stage") {
    at = rt_.stagePtr();
  } else if (first == "root") {
    at = root;
  } else {
    at = stage.getChildByName(first);
    if (!at && root && root->isContainer())
      at = static_cast<display::Container&>(*root).getChildByName(first);
  }
  if (!at || rest.empty()) return at;
  if (!at->isContainer()) return nullptr;
  return static_cast<display::Container&>(*at).find(rest);
}

std::optional<Point> HeadlessDriver::centerOf(std::string_view path) const {
  auto o = find(path);
  if (!o) return std::nullopt;
  auto b = o->getBounds(nullptr);
  return Point{b.x + b.width / 2, b.y + b.height / 2};
}

void HeadlessDriver::wait(double ms) {
  rt_.advance(ms);
}
void HeadlessDriver::ticks(int n) {
  rt_.advanceTicks(n);
}

void HeadlessDriver::pointerDown(double x, double y) {
  log::event("input", {{"kind", "down"}, {"x", x}, {"y", y}});
  rt_.pointerDown(x, y);
  rt_.turn();
}
void HeadlessDriver::pointerMove(double x, double y) {
  log::event("input", {{"kind", "move"}, {"x", x}, {"y", y}});
  rt_.pointerMove(x, y);
  rt_.turn();
}
void HeadlessDriver::pointerUp(double x, double y) {
  log::event("input", {{"kind", "up"}, {"x", x}, {"y", y}});
  rt_.pointerUp(x, y);
  rt_.turn();
}

void HeadlessDriver::tap(double x, double y) {
  pointerDown(x, y);
  pointerUp(x, y);
}

bool HeadlessDriver::tap(std::string_view path) {
  auto c = centerOf(path);
  if (!c) return false;
  tap(c->x, c->y);
  return true;
}

void HeadlessDriver::drag(Point from, Point to, int steps) {
  // At least one step, which also keeps the division below from being by zero. Each move follows a
  // tick: from x 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100, and the release comes
  // at `to`.
  steps = std::max(1, steps);
  pointerDown(from.x, from.y);
  for (int i = 1; i <= steps; ++i) {
    ticks(1);
    double t = double(i) / steps;
    pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
  }
  pointerUp(to.x, to.y);
}

void HeadlessDriver::accel(double x, double y, double z) {
  log::event("input", {{"kind", "accel"}, {"x", x}, {"y", y}, {"z", z}});
  rt_.accel(x, y, z);
  rt_.turn();
}

void HeadlessDriver::key(events::Key k) {
  log::event("input", {{"kind", "key"}, {"key", events::keyName(k)}});
  rt_.key(k);
  rt_.turn();
}

ScriptResult HeadlessDriver::runFile(const std::string& path) {
  std::string error;
  auto text = script::readFile(path, &error);
  if (!text) {
    ScriptResult r;
    r.error = error;
    // Only an error event is logged here; the `end` event comes from runScript, which is not
    // reached.
    log::event("error", {{"message", *r.error}});
    return r;
  }
  return runScript(*text, path);
}

ScriptResult HeadlessDriver::runScript(std::string_view text, const std::string& source) {
  ScriptResult r;
  // The counters run for the driver's lifetime, so the result takes differences: 3 passed before
  // and 5 after gives 2 for this script.
  const int startPassed = passed_, startFailed = failed_;
  for (const auto& line : script::lines(text)) {
    if (auto err = command(line.text)) {
      r.error = source + ":" + std::to_string(line.number) + ": " + *err;
      log::event("error", {{"line", line.number}, {"message", *r.error}});
      break;
    }
  }
  r.expectationsPassed = passed_ - startPassed;
  r.expectationsFailed = failed_ - startFailed;
  log::event("end",
             {{"ok", r.ok()}, {"passed", r.expectationsPassed}, {"failed", r.expectationsFailed}});
  return r;
}

std::optional<std::string> HeadlessDriver::command(std::string_view raw) {
  // Comments start with '#' at the start of a line (after spaces).
  const size_t first = raw.find_first_not_of(" \t");
  if (first == std::string_view::npos || raw[first] == '#') return std::nullopt;
  std::string line(raw.substr(first));
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  std::string tokError;
  auto tokens = script::tokenize(line, &tokError);
  if (!tokError.empty()) return tokError;
  if (tokens.empty()) return std::nullopt;
  // Logged before the lookup, so an unknown command still appears in the log ahead of its error.
  // Blank lines, comments and lines that fail to tokenize leave no `cmd` event.
  log::event("cmd", {{"line", line}});
  const HarnessCommand* cmd = findHarnessCommand(tokens[0]);
  if (!cmd) return "unknown command " + tokens[0];
  return cmd->run(*this, CommandArgs(*this, std::move(tokens), std::move(line)));
}

void HeadlessDriver::screenshot(const std::string& name) {
  if (screenshot_)
    screenshot_(name);
  else
    log::event("screenshot", {{"name", name}, {"skipped", true}});
}

void HeadlessDriver::languageChanged(const std::string& code) {
  if (language_) language_(code);
}

void HeadlessDriver::countExpectation(bool holds) {
  (holds ? passed_ : failed_)++;
}

std::optional<std::string> HeadlessDriver::evaluate(const std::vector<std::string>& args,
                                                    bool* holds, std::string* actual) const {
  *holds = false;
  // The one form in which an unknown path is no error. Comparing two booleans covers both words:
  // for an absent object `missing` gives false == false, which holds.
  if (args.size() == 2 && (args[1] == "exists" || args[1] == "missing")) {
    bool exists = bool(find(args[0]));
    *holds = exists == (args[1] == "exists");
    *actual = exists ? "exists" : "missing";
    return std::nullopt;
  }
  if (args.size() != 3) return "expect PATH.PROPERTY OP VALUE, or expect PATH exists|missing";
  if (!script::isOperator(args[1])) return "unknown operator " + args[1];
  const std::string& target = args[0];
  // The last dot splits off the property: `root.box.x` becomes path `root.box` and property `x`.
  size_t dot = target.rfind('.');
  if (dot == std::string::npos) return "expect: PATH.PROPERTY expected, not " + target;
  std::string path = target.substr(0, dot), prop = target.substr(dot + 1);
  auto o = find(path);
  if (!o) return "unknown object " + path;
  auto value = property(*o, prop);
  if (!value) return "unknown property " + prop + " of " + path;
  std::string err;
  *holds = script::compare(*value, args[1], script::literal(args[2]), &err);
  // A comparison error counts as a bad line, so it is returned before `actual` is filled.
  if (!err.empty()) return err;
  *actual = script::show(*value);
  return std::nullopt;
}

}  // namespace engine::backend
