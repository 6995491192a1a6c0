// The headless harness's run loop: runs the game on the virtual clock from a script of commands
// (taps and drags at stage points or on named objects, accelerometer readings, keys, life-cycle
// changes, waits) and checks object state with expectations. The same driver serves the `cooking`
// executable (--headless --script FILE --log FILE) and GoogleTest (headless_fixture.h).
// The script reader (script_reader.h) splits lines and tokens; each command is an entry of the
// command table (harness_commands.h). The script language is documented in docs/harness.md.
#pragma once

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace engine::backend {

/// Collects the log while installed: event lines (one JSON object each, stamped with the
/// runtime's virtual time and tick) and debug lines (as {"ev":"debug","line":...}). With a file,
/// streams them to it and keeps none; without, keeps the last kMaxKeptLines for tests. Installs
/// itself as the log sink and clock; restores the defaults when destroyed.
class LogRecorder final : public engine::log::Sink {
 public:
  static constexpr size_t kMaxKeptLines = 100000;

  explicit LogRecorder(Runtime& runtime, const std::string& path = {}, bool echoDebug = false);
  ~LogRecorder() override;
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  /// False when a file was asked for and could not be opened.
  bool ok() const { return ok_; }
  /// The kept lines, oldest first.
  const std::deque<std::string>& lines() const { return lines_; }
  /// Lines containing `fragment`.
  std::vector<std::string> matching(std::string_view fragment) const;
  bool contains(std::string_view fragment) const { return !matching(fragment).empty(); }
  void clear() { lines_.clear(); }

  void debugLine(std::string_view line) override;
  void eventLine(std::string_view json) override;

 private:
  void write(std::string_view line);
  std::ofstream file_;
  bool ok_ = true;
  bool echoDebug_ = false;
  std::deque<std::string> lines_;
};

/// What a script run came to.
struct ScriptResult {
  bool ok() const { return !error && expectationsFailed == 0; }
  /// 0 when all went well, 1 when an expectation failed, 2 for a bad line or unknown object.
  int exitCode() const { return error ? 2 : expectationsFailed > 0 ? 1 : 0; }
  std::optional<std::string> error;  ///< "script:12: unknown object cont_mc.bgClip.item9"
  int expectationsPassed = 0;
  int expectationsFailed = 0;
};

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Runtime& runtime);

  /// Runs every line of a script; stops at the first bad line or unknown object.
  ScriptResult runScript(std::string_view text, const std::string& source = "script");
  ScriptResult runFile(const std::string& path);
  /// Runs one command line. Returns an error message for a bad line or an unknown object; a
  /// failed expectation is no error (it is logged and counted).
  std::optional<std::string> command(std::string_view line);

  // --- the commands as C++ calls (for tests)
  void wait(double ms);
  void ticks(int n);
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void tap(double x, double y);
  /// Taps the centre of the object's stage bounds; false when there is no such object.
  bool tap(std::string_view path);
  /// Presses at `from`, moves in `steps` steps (one frame tick each) to `to`, releases.
  void drag(display::Point from, display::Point to, int steps = 10);
  void accel(double x, double y, double z);
  void key(events::Key key);

  /// The object at a dotted path of instance names: from the stage's children, else from the
  /// root (the stage's first child); "root" and "stage" name those two. nullptr when unknown.
  std::shared_ptr<display::DisplayObject> find(std::string_view path) const;
  /// The centre of an object's bounds on the stage.
  std::optional<display::Point> centerOf(std::string_view path) const;

  /// Called by "screenshot NAME"; without one the command is logged and skipped.
  void setScreenshotHook(std::function<void(const std::string&)> hook) {
    screenshot_ = std::move(hook);
  }
  /// Called by "language CODE" after the device language is overridden.
  void setLanguageHook(std::function<void(const std::string&)> hook) {
    language_ = std::move(hook);
  }

  int expectationsPassed() const { return passed_; }
  int expectationsFailed() const { return failed_; }

  // --- for the command table (harness_commands.h)
  Runtime& runtime() { return rt_; }
  /// Takes a screenshot through the hook, else logs it as skipped.
  void screenshot(const std::string& name);
  void languageChanged(const std::string& code);
  void countExpectation(bool holds);
  /// Evaluates "PATH.PROP OP VALUE" or "PATH exists|missing"; an error for a bad expectation.
  std::optional<std::string> evaluate(const std::vector<std::string>& args, bool* holds,
                                      std::string* actual) const;

 private:
  Runtime& rt_;
  std::function<void(const std::string&)> screenshot_;
  std::function<void(const std::string&)> language_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace engine::backend
