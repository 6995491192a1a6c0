#include "engine/backend/headless.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <variant>

#include "engine/assets/clip_library.h"
#include "engine/assets/symbol_library.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "engine/platform/device.h"

namespace engine::backend {

namespace log = engine::log;
using display::DisplayObject;
using display::Point;

// ---------------------------------------------------------------- LogRecorder

LogRecorder::LogRecorder(Runtime& runtime, const std::string& path, bool echoDebug)
    : echoDebug_(echoDebug) {
  if (!path.empty()) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    ok_ = bool(file_);
  }
  Runtime* rt = &runtime;
  log::setClock([rt] { return std::pair<int64_t, int64_t>(int64_t(rt->now()), rt->tick()); });
  log::setSink(this);
}

LogRecorder::~LogRecorder() {
  log::setSink(nullptr);
  log::setClock({});
}

void LogRecorder::write(std::string_view line) {
  lines_.emplace_back(line);
  if (file_) {
    file_ << line << '\n';
    file_.flush();
  }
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

// ---------------------------------------------------------------- parsing helpers

namespace {

std::vector<std::string> tokenize(std::string_view line, std::string* error) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
          char n = line[i++];
          s += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          s += c;
        }
      }
      if (!closed) *error = "unterminated string";
      out.push_back("\"" + s);  // a leading quote marks a string token
      continue;
    }
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool isString(const std::string& tok) {
  return !tok.empty() && tok[0] == '"';
}
std::string unquote(const std::string& tok) {
  return isString(tok) ? tok.substr(1) : tok;
}

std::optional<double> number(const std::string& tok) {
  if (tok.empty() || isString(tok)) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), v);
  if (ec != std::errc() || p != tok.data() + tok.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

using Value = std::variant<double, bool, std::string>;

std::string show(const Value& v) {
  if (auto d = std::get_if<double>(&v)) {
    std::ostringstream s;
    s << *d;
    return s.str();
  }
  if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return "\"" + std::get<std::string>(v) + "\"";
}

Value literal(const std::string& tok) {
  if (tok == "true") return true;
  if (tok == "false") return false;
  if (auto n = number(tok)) return *n;
  return unquote(tok);
}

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
  if (p == "stageX" || p == "stageY") {
    auto b = o.getBounds(nullptr);
    return p == "stageX" ? b.x + b.width / 2 : b.y + b.height / 2;
  }
  if (p == "numChildren")
    return o.isContainer() ? double(static_cast<display::Container&>(o).numChildren()) : 0.0;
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

bool compare(const Value& a, const std::string& op, const Value& b, std::string* error) {
  if (a.index() != b.index()) {
    // Numbers and booleans do not mix; strings compare with bare words.
    if (std::holds_alternative<std::string>(a) && !std::holds_alternative<std::string>(b)) {
      return compare(a, op, Value(show(b)), error);
    }
    *error = "cannot compare " + show(a) + " with " + show(b);
    return false;
  }
  if (auto x = std::get_if<double>(&a)) {
    double y = std::get<double>(b);
    if (op == "==") return std::abs(*x - y) <= 1e-6;
    if (op == "!=") return std::abs(*x - y) > 1e-6;
    if (op == "~=") return std::abs(*x - y) <= 0.5;
    if (op == "<") return *x < y;
    if (op == "<=") return *x <= y + 1e-6;
    if (op == ">") return *x > y;
    if (op == ">=") return *x >= y - 1e-6;
  } else if (op == "==" || op == "!=") {
    return (a == b) == (op == "==");
  } else if (op == "contains" && std::holds_alternative<std::string>(a)) {
    return std::get<std::string>(a).find(std::get<std::string>(b)) != std::string::npos;
  }
  *error = "operator " + op + " does not apply to " + show(a);
  return false;
}

}  // namespace

// ---------------------------------------------------------------- assets

std::vector<std::string> loadAssets(Runtime& runtime, const std::string& assetDir) {
  std::vector<std::string> errors;
  std::string manifest = assetDir + "/symbols.json";
  if (std::ifstream(manifest)) errors = runtime.symbols().loadManifest(manifest);
  auto clipErrors = runtime.clips().loadDirectory(assetDir);
  errors.insert(errors.end(), clipErrors.begin(), clipErrors.end());
  for (const auto& e : errors) log::debug("[Assets] " + e);
  return errors;
}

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
  std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  std::shared_ptr<DisplayObject> at;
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
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScriptResult r;
    r.error = path + ": cannot open the script";
    log::event("error", {{"message", *r.error}});
    return r;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return runScript(ss.str(), path);
}

ScriptResult HeadlessDriver::runScript(std::string_view text, const std::string& source) {
  ScriptResult r;
  int startPassed = passed_, startFailed = failed_;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto err = command(line)) {
      r.error = source + ":" + std::to_string(lineNo) + ": " + *err;
      log::event("error", {{"line", lineNo}, {"message", *r.error}});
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
  std::string tokError;
  // Comments start with '#' at the start of a line (after spaces).
  size_t first = raw.find_first_not_of(" \t");
  if (first == std::string_view::npos || raw[first] == '#') return std::nullopt;
  std::string line(raw.substr(first));
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  auto t = tokenize(line, &tokError);
  if (!tokError.empty()) return tokError;
  if (t.empty()) return std::nullopt;
  const std::string& cmd = t[0];
  log::event("cmd", {{"line", line}});

  auto need = [&](size_t n) -> std::optional<std::string> {
    if (t.size() != n + 1)
      return cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  auto num = [&](size_t i, double& out) -> std::optional<std::string> {
    auto v = number(t[i]);
    if (!v) return "not a number: " + t[i];
    out = *v;
    return std::nullopt;
  };
  // A point: "X Y" or an object path; advances `i`.
  auto point = [&](size_t& i, Point& out) -> std::optional<std::string> {
    if (i >= t.size()) return cmd + ": a point (X Y) or an object path is missing";
    if (number(t[i])) {
      if (i + 1 >= t.size() || !number(t[i + 1])) return cmd + ": X Y expected";
      out = {*number(t[i]), *number(t[i + 1])};
      i += 2;
      return std::nullopt;
    }
    auto o = find(t[i]);
    if (!o) return "unknown object " + t[i];
    if (!o->onStage()) return "object " + t[i] + " is not on the stage";
    auto c = centerOf(t[i]);
    out = *c;
    ++i;
    return std::nullopt;
  };

  if (cmd == "wait") {
    double ms;
    if (auto e = need(1)) return e;
    if (auto e = num(1, ms)) return e;
    if (ms < 0) return "wait: a negative time";
    wait(ms);
  } else if (cmd == "ticks") {
    double n;
    if (auto e = need(1)) return e;
    if (auto e = num(1, n)) return e;
    if (n < 0 || n != std::floor(n)) return "ticks: a whole number >= 0 expected";
    ticks(int(n));
  } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
    size_t i = 1;
    Point p;
    if (auto e = point(i, p)) return e;
    if (i != t.size()) return cmd + ": too many arguments";
    if (cmd == "down")
      pointerDown(p.x, p.y);
    else if (cmd == "move")
      pointerMove(p.x, p.y);
    else if (cmd == "up")
      pointerUp(p.x, p.y);
    else
      tap(p.x, p.y);
  } else if (cmd == "drag") {
    size_t i = 1;
    Point from, to;
    if (auto e = point(i, from)) return e;
    if (auto e = point(i, to)) return e;
    double steps = 10;
    if (i < t.size()) {
      if (auto e = num(i, steps)) return e;
      ++i;
    }
    if (i != t.size() || steps < 1) return "drag FROM TO [STEPS]";
    drag(from, to, int(steps));
  } else if (cmd == "hold") {
    size_t i = 1;
    Point p;
    if (auto e = point(i, p)) return e;
    double ms;
    if (i + 1 != t.size()) return "hold POINT MS";
    if (auto e = num(i, ms)) return e;
    pointerDown(p.x, p.y);
    wait(ms);
    pointerUp(p.x, p.y);
  } else if (cmd == "accel") {
    double x, y, z;
    if (auto e = need(3)) return e;
    if (auto e = num(1, x)) return e;
    if (auto e = num(2, y)) return e;
    if (auto e = num(3, z)) return e;
    accel(x, y, z);
  } else if (cmd == "accelerometer") {
    if (auto e = need(1)) return e;
    if (t[1] != "on" && t[1] != "off") return "accelerometer: on or off expected";
    rt_.accelerometer().setSupported(t[1] == "on");
    log::event("accelerometer", {{"supported", t[1] == "on"}});
  } else if (cmd == "key") {
    if (auto e = need(1)) return e;
    events::Key k;
    if (t[1] == "back")
      k = events::Key::Back;
    else if (t[1] == "menu")
      k = events::Key::Menu;
    else if (t[1] == "search")
      k = events::Key::Search;
    else if (t[1] == "other")
      k = events::Key::Other;
    else
      return "key: back, menu, search or other expected, not " + t[1];
    key(k);
  } else if (cmd == "activate" || cmd == "deactivate" || cmd == "exiting") {
    if (auto e = need(0)) return e;
    log::event("input", {{"kind", cmd}});
    if (cmd == "activate")
      rt_.activate();
    else if (cmd == "deactivate")
      rt_.deactivate();
    else
      rt_.exiting();
    rt_.turn();
  } else if (cmd == "language") {
    if (auto e = need(1)) return e;
    std::string code = unquote(t[1]);
    bool valid = code.size() >= 2 && code.size() <= 16;
    for (char c : code)
      valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    if (!valid) return "language: a language code like en or pt-BR expected";
    engine::platform::overrideLanguage(code);
    log::event("language", {{"code", code}});
    if (language_) language_(code);
  } else if (cmd == "screenshot") {
    if (auto e = need(1)) return e;
    std::string name = unquote(t[1]);
    bool valid = !name.empty();
    for (char c : name)
      valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    if (!valid) return "screenshot: a name of letters, digits, - and _ expected";
    if (screenshot_) {
      screenshot_(name);
    } else {
      log::event("screenshot", {{"name", name}, {"skipped", true}});
    }
  } else if (cmd == "expect" || cmd == "waitfor") {
    std::vector<std::string> args(t.begin() + 1, t.end());
    double maxMs = 10000;
    if (cmd == "waitfor" && args.size() >= 2 && args[args.size() - 2] == "max") {
      auto v = number(args.back());
      if (!v || *v < 0) return "waitfor: max MS expected";
      maxMs = *v;
      args.resize(args.size() - 2);
    }
    bool holds = false;
    std::string actual;
    const double until = rt_.now() + maxMs;
    while (true) {
      if (auto err = evaluate(args, &holds, &actual)) return err;
      // waitfor ticks on until the condition holds or the time is up.
      if (cmd == "expect" || holds || rt_.now() >= until) break;
      ticks(1);
    }
    log::event("expect", {{"what", line}, {"ok", holds}, {"actual", actual}});
    (holds ? passed_ : failed_)++;
  } else if (cmd == "call") {
    if (auto e = need(2)) return e;
    auto o = find(t[1]);
    if (!o) return "unknown object " + t[1];
    if (!o->call(unquote(t[2]))) return "no callback " + unquote(t[2]) + " on " + t[1];
    rt_.turn();
  } else if (cmd == "log") {
    std::string note = line.size() > 4 ? line.substr(4) : std::string();
    log::event("note", {{"text", note}});
  } else {
    return "unknown command " + cmd;
  }
  return std::nullopt;
}

std::optional<std::string> HeadlessDriver::evaluate(const std::vector<std::string>& args,
                                                    bool* holds, std::string* actual) const {
  *holds = false;
  if (args.size() == 2 && (args[1] == "exists" || args[1] == "missing")) {
    bool exists = bool(find(args[0]));
    *holds = exists == (args[1] == "exists");
    *actual = exists ? "exists" : "missing";
    return std::nullopt;
  }
  if (args.size() != 3) return "expect PATH.PROPERTY OP VALUE, or expect PATH exists|missing";
  static const char* const kOps[] = {"==", "!=", "~=", "<", "<=", ">", ">=", "contains"};
  if (std::find(std::begin(kOps), std::end(kOps), args[1]) == std::end(kOps))
    return "unknown operator " + args[1];
  const std::string& target = args[0];
  size_t dot = target.rfind('.');
  if (dot == std::string::npos) return "expect: PATH.PROPERTY expected, not " + target;
  std::string path = target.substr(0, dot), prop = target.substr(dot + 1);
  auto o = find(path);
  if (!o) return "unknown object " + path;
  auto value = property(*o, prop);
  if (!value) return "unknown property " + prop + " of " + path;
  std::string err;
  *holds = compare(*value, args[1], literal(args[2]), &err);
  if (!err.empty()) return err;
  *actual = show(*value);
  return std::nullopt;
}

}  // namespace engine::backend
