// The harness's command table: one entry per script command, with its usage (the argument
// grammar, as docs/harness.md lists it), the bounds of its numbers and its action. A new command
// is one entry here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/geometry.h"

namespace engine::backend {

class HeadlessDriver;

/// The bounds of the harness's numbers: every numeric argument is checked against one of these.
namespace limits {
/// One virtual day: the longest wait, hold or waitfor of one command.
inline constexpr double kMaxWaitMs = 24.0 * 60 * 60 * 1000;
/// One virtual day of frame ticks (30 per second).
inline constexpr int64_t kMaxTicks = 24LL * 60 * 60 * 30;
/// Points lie within ten stage sizes of the stage's origin.
inline constexpr double kMaxCoordinate = 12800;
inline constexpr int64_t kMaxDragSteps = 1000;
/// Accelerometer readings in g (a phone's sensor reads up to 16 g).
inline constexpr double kMaxAccel = 16;
}  // namespace limits

/// The arguments of one command line, with checked readers. Each reader returns an error message
/// (naming the command) or nullopt.
class CommandArgs {
 public:
  CommandArgs(const HeadlessDriver& driver, std::vector<std::string> tokens, std::string line);

  const std::string& name() const { return tokens_[0]; }
  /// The argument count (without the command's name).
  size_t size() const { return tokens_.size() - 1; }
  /// Argument `i`, from 0.
  const std::string& operator[](size_t i) const { return tokens_[i + 1]; }
  std::span<const std::string> all() const { return {tokens_.data() + 1, size()}; }
  /// The whole line, trimmed.
  const std::string& line() const { return line_; }

  std::optional<std::string> count(size_t n) const;
  std::optional<std::string> number(size_t i, double lo, double hi, double& out) const;
  std::optional<std::string> whole(size_t i, int64_t lo, int64_t hi, int& out) const;
  /// A point at argument `i` ("X Y" or an object path on the stage); advances `i`.
  std::optional<std::string> point(size_t& i, display::Point& out) const;

 private:
  const HeadlessDriver& driver_;
  std::vector<std::string> tokens_;
  std::string line_;
};

struct HarnessCommand {
  std::string_view name;
  /// The argument grammar as docs/harness.md writes it ("wait MS").
  std::string_view usage;
  std::optional<std::string> (*run)(HeadlessDriver& driver, const CommandArgs& args);
};

/// Every command of the script language, in the order docs/harness.md lists them.
std::span<const HarnessCommand> harnessCommands();
/// The command called `name`; nullptr when there is none.
const HarnessCommand* findHarnessCommand(std::string_view name);

}  // namespace engine::backend
