// The game's two logs: the plain debug log ("[AdMob] show", " +[EVENT]: ...") and the structured
// event log that headless runs write as one JSON object per line.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine::log {

/// A value of an event field. Strings are escaped when written.
using Value = std::variant<std::string, double, int64_t, bool>;
/// One named field of an event line.
struct Field {
  std::string name;
  Value value;
  Field(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Field(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  Field(std::string n, std::string_view v) : name(std::move(n)), value(std::string(v)) {}
  Field(std::string n, double v) : name(std::move(n)), value(v) {}
  Field(std::string n, float v) : name(std::move(n)), value(double(v)) {}
  Field(std::string n, int v) : name(std::move(n)), value(int64_t(v)) {}
  Field(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  Field(std::string n, bool v) : name(std::move(n)), value(v) {}
};

/// Receives finished lines. The default sink writes debug lines to stderr and drops events.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void debugLine(std::string_view line) = 0;
  virtual void eventLine(std::string_view json) = 0;
};

/// Installs a sink (nullptr restores the default). The caller keeps it alive while installed.
void setSink(Sink* sink);

/// Supplies the virtual time (ms) and frame tick stamped on every event line.
void setClock(std::function<std::pair<int64_t, int64_t>()> timeAndTick);

/// A plain debug line, such as "[AdMob] interstitial loaded". Never pass secrets.
void debug(std::string_view line);

/// One structured event: {"t":ms,"tick":n,"ev":kind, fields...}.
void event(std::string_view kind, std::initializer_list<Field> fields = {});

/// The JSON text of one event line, as event() writes it (for tests and sinks).
std::string formatEvent(std::string_view kind, std::initializer_list<Field> fields, int64_t timeMs,
                        int64_t tick);

/// Escapes a string for inclusion in a JSON string literal (without the quotes).
std::string jsonEscape(std::string_view text);

}  // namespace engine::log
