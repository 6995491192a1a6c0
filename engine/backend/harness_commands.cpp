/*
 * Turns the words of one harness command into checked values and then into calls on the driver. A
 * table pairs each command name with a function; that function reads its arguments through
 * CommandArgs and returns an error text, or nullopt when the line was carried out. The input
 * commands check their arguments before they act, so a malformed one has no half-done effect. A
 * failed expectation is counted on the driver and is not returned as an error.
 */
#include "engine/backend/harness_commands.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/backend/headless.h"
#include "engine/backend/script_reader.h"
#include "engine/log/log.h"
#include "engine/platform/device.h"

namespace engine::backend {

namespace log = engine::log;
using display::Point;
using Result = std::optional<std::string>;

namespace {

std::string shown(double v) {
  return script::show(script::Value(v));
}

// An empty string passes, so callers test the length themselves. The cast matters because isalnum
// is undefined for negative char values, such as bytes of UTF-8 text.
bool nameChars(std::string_view s, bool dots) {
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && !(dots && c == '.'))
      return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- CommandArgs

CommandArgs::CommandArgs(const HeadlessDriver& driver, std::vector<std::string> tokens,
                         std::string line)
    : driver_(driver), tokens_(std::move(tokens)), line_(std::move(line)) {}

Result CommandArgs::count(size_t n) const {
  if (size() == n) return std::nullopt;
  return name() + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
}

Result CommandArgs::number(size_t i, double lo, double hi, double& out) const {
  if (i >= size()) return name() + ": a number is missing";
  auto v = script::number((*this)[i]);
  if (!v) return "not a number: " + (*this)[i];
  if (*v < lo || *v > hi)
    return name() + ": " + (*this)[i] + " is out of range (" + shown(lo) + " to " + shown(hi) + ")";
  out = *v;
  return std::nullopt;
}

// The range test comes before the cast to int, so the caller's bounds must themselves fit an int;
// the largest used here, kMaxTicks, is 2,592,000. A value such as 2.5 fails the floor comparison.
Result CommandArgs::whole(size_t i, int64_t lo, int64_t hi, int& out) const {
  double v = 0;
  if (auto e = number(i, double(lo), double(hi), v)) return e;
  if (v != std::floor(v)) return name() + ": a whole number expected, not " + (*this)[i];
  out = int(v);
  return std::nullopt;
}

// The first token decides the form: a number means X Y, anything else is a path. `i` moves only on
// success, by two or by one, so calls can be chained: for `drag 10 20 root.box 5` it goes 0, 2, 3
// and leaves STEPS at 3.
Result CommandArgs::point(size_t& i, Point& out) const {
  if (i >= size()) return name() + ": a point (X Y) or an object path is missing";
  if (script::number((*this)[i])) {
    if (i + 1 >= size() || !script::number((*this)[i + 1])) return name() + ": X Y expected";
    const double m = limits::kMaxCoordinate;
    if (auto e = number(i, -m, m, out.x)) return e;
    if (auto e = number(i + 1, -m, m, out.y)) return e;
    i += 2;
    return std::nullopt;
  }
  const std::string& path = (*this)[i];
  auto o = driver_.find(path);
  if (!o) return "unknown object " + path;
  if (!o->onStage()) return "object " + path + " is not on the stage";
  out = *driver_.centerOf(path);
  ++i;
  return std::nullopt;
}

// ---------------------------------------------------------------- the commands

namespace {

Result wait(HeadlessDriver& d, const CommandArgs& a) {
  double ms = 0;
  if (auto e = a.count(1)) return e;
  if (auto e = a.number(0, 0, limits::kMaxWaitMs, ms)) return e;
  d.wait(ms);
  return std::nullopt;
}

Result ticks(HeadlessDriver& d, const CommandArgs& a) {
  int n = 0;
  if (auto e = a.count(1)) return e;
  if (auto e = a.whole(0, 0, limits::kMaxTicks, n)) return e;
  d.ticks(n);
  return std::nullopt;
}

// down, move, up and tap: one point.
template <void (HeadlessDriver::*Act)(double, double)>
Result pointer(HeadlessDriver& d, const CommandArgs& a) {
  size_t i = 0;
  Point p;
  if (auto e = a.point(i, p)) return e;
  // A point takes one or two tokens, so leftovers are found by comparing `i` with the size instead
  // of by a fixed count.
  if (i != a.size()) return a.name() + ": too many arguments";
  (d.*Act)(p.x, p.y);
  return std::nullopt;
}

Result drag(HeadlessDriver& d, const CommandArgs& a) {
  size_t i = 0;
  Point from, to;
  if (auto e = a.point(i, from)) return e;
  if (auto e = a.point(i, to)) return e;
  int steps = 10;
  if (i < a.size()) {
    if (auto e = a.whole(i, 1, limits::kMaxDragSteps, steps)) return e;
    ++i;
  }
  if (i != a.size()) return "drag FROM TO [STEPS]";
  d.drag(from, to, steps);
  return std::nullopt;
}

Result hold(HeadlessDriver& d, const CommandArgs& a) {
  size_t i = 0;
  Point p;
  if (auto e = a.point(i, p)) return e;
  double ms = 0;
  // Exactly one token must remain after the point. It is checked before the press, so a bad MS
  // never leaves the pointer down.
  if (i + 1 != a.size()) return "hold POINT MS";
  if (auto e = a.number(i, 0, limits::kMaxWaitMs, ms)) return e;
  d.pointerDown(p.x, p.y);
  d.wait(ms);
  d.pointerUp(p.x, p.y);
  return std::nullopt;
}

Result accel(HeadlessDriver& d, const CommandArgs& a) {
  double v[3] = {};
  if (auto e = a.count(3)) return e;
  for (size_t i = 0; i < 3; ++i)
    if (auto e = a.number(i, -limits::kMaxAccel, limits::kMaxAccel, v[i])) return e;
  d.accel(v[0], v[1], v[2]);
  return std::nullopt;
}

Result accelerometer(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(1)) return e;
  if (a[0] != "on" && a[0] != "off") return "accelerometer: on or off expected";
  d.runtime().accelerometer().setSupported(a[0] == "on");
  log::event("accelerometer", {{"supported", a[0] == "on"}});
  return std::nullopt;
}

Result key(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(1)) return e;
  static constexpr std::array<std::pair<std::string_view, events::Key>, 4> kKeys = {{
      {"back", events::Key::Back},
      {"menu", events::Key::Menu},
      {"search", events::Key::Search},
      {"other", events::Key::Other},
  }};
  for (const auto& [name, k] : kKeys) {
    if (a[0] == name) {
      d.key(k);
      return std::nullopt;
    }
  }
  return "key: back, menu, search or other expected, not " + a[0];
}

// activate, deactivate and exiting: a life-cycle notification, handled in one turn.
template <void (Runtime::*Notify)()>
Result lifecycle(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(0)) return e;
  log::event("input", {{"kind", a.name()}});
  (d.runtime().*Notify)();
  d.runtime().turn();
  return std::nullopt;
}

Result language(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(1)) return e;
  const std::string code = script::unquote(a[0]);
  if (code.size() < 2 || code.size() > 16 || !nameChars(code, false))
    return "language: a language code like en or pt-BR expected";
  // Overridden before the hook runs, so code reached through languageChanged already meets the new
  // language.
  engine::platform::overrideLanguage(code);
  log::event("language", {{"code", code}});
  d.languageChanged(code);
  return std::nullopt;
}

Result screenshot(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(1)) return e;
  const std::string name = script::unquote(a[0]);
  // The empty test is needed since nameChars accepts an empty string. Dots and slashes are
  // refused, so the name cannot carry a path or an extension.
  if (name.empty() || name.size() > 100 || !nameChars(name, false))
    return "screenshot: a name of letters, digits, - and _ expected (at most 100)";
  d.screenshot(name);
  return std::nullopt;
}

// expect and waitfor: waitfor ticks on until the condition holds or its time is up.
Result expectation(HeadlessDriver& d, const CommandArgs& a) {
  const bool waits = a.name() == "waitfor";
  std::vector<std::string> args(a.all().begin(), a.all().end());
  double maxMs = 10000;
  // `max MS` counts only as the last two tokens and is cut off before evaluation: `waitfor
  // root.box.frame == 5 max 2000` shrinks from five arguments to the three that evaluate accepts.
  // For `expect` the two tokens stay in, and evaluate rejects the line.
  if (waits && args.size() >= 2 && args[args.size() - 2] == "max") {
    auto v = script::number(args.back());
    if (!v || *v < 0 || *v > limits::kMaxWaitMs)
      return "waitfor: max MS expected (0 to " + shown(limits::kMaxWaitMs) + ")";
    maxMs = *v;
    args.resize(args.size() - 2);
  }
  bool holds = false;
  std::string actual;
  const double until = d.runtime().now() + maxMs;
  while (true) {
    // Evaluated before the first tick, so a condition that already holds costs no time, and `max
    // 0` tests once. An error ends the wait at once: a property of an object that does not exist
    // yet is an error, whereas `exists` can be waited for.
    if (auto err = d.evaluate(args, &holds, &actual)) return err;
    if (!waits || holds || d.runtime().now() >= until) break;
    d.ticks(1);
  }
  // Reaching the deadline lands here with `holds` false: a failed expectation, not an error.
  log::event("expect", {{"what", a.line()}, {"ok", holds}, {"actual", actual}});
  d.countExpectation(holds);
  return std::nullopt;
}

Result call(HeadlessDriver& d, const CommandArgs& a) {
  if (auto e = a.count(2)) return e;
  auto o = d.find(a[0]);
  if (!o) return "unknown object " + a[0];
  const std::string callback = script::unquote(a[1]);
  if (!o->call(callback)) return "no callback " + callback + " on " + a[0];
  d.runtime().turn();
  return std::nullopt;
}

Result note(HeadlessDriver&, const CommandArgs& a) {
  const std::string& line = a.line();
  // Cut from the whole line, not the tokens, so quotes and inner spacing survive. Offset 4 drops
  // `log` and the character after it; a bare `log` is 3 long and gives an empty text.
  log::event("note", {{"text", line.size() > 4 ? line.substr(4) : std::string()}});
  return std::nullopt;
}

// The size is written out: adding a row means raising 20 too, and a number larger than the rows
// would leave entries with a null `run`. Names must be unique, since the search stops at the first
// match.
constexpr std::array<HarnessCommand, 20> kCommands = {{
    {"wait", "wait MS", wait},
    {"ticks", "ticks N", ticks},
    {"down", "down P", pointer<&HeadlessDriver::pointerDown>},
    {"move", "move P", pointer<&HeadlessDriver::pointerMove>},
    {"up", "up P", pointer<&HeadlessDriver::pointerUp>},
    {"tap", "tap P", pointer<&HeadlessDriver::tap>},
    {"drag", "drag P1 P2 [STEPS]", drag},
    {"hold", "hold P MS", hold},
    {"accel", "accel X Y Z", accel},
    {"accelerometer", "accelerometer on|off", accelerometer},
    {"key", "key back|menu|search|other", key},
    {"activate", "activate", lifecycle<&Runtime::activate>},
    {"deactivate", "deactivate", lifecycle<&Runtime::deactivate>},
    {"exiting", "exiting", lifecycle<&Runtime::exiting>},
    {"language", "language CODE", language},
    {"screenshot", "screenshot NAME", screenshot},
    {"expect", "expect PATH.PROP OP VALUE", expectation},
    {"waitfor", "waitfor PATH.PROP OP VALUE [max MS]", expectation},
    {"call", "call PATH NAME", call},
    {"log", "log TEXT", note},
}};

}  // namespace

std::span<const HarnessCommand> harnessCommands() {
  return kCommands;
}

const HarnessCommand* findHarnessCommand(std::string_view name) {
  for (const auto& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace engine::backend
