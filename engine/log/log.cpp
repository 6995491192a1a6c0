#include "engine/log/log.h"

#include <cmath>
#include <cstdio>

namespace engine::log {
namespace {

class StderrSink final : public Sink {
 public:
  void debugLine(std::string_view line) override {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
  }
  void eventLine(std::string_view) override {}
};

StderrSink& defaultSink() {
  static StderrSink sink;
  return sink;
}
Sink* g_sink = nullptr;
std::function<std::pair<int64_t, int64_t>()> g_clock;

Sink& sink() { return g_sink ? *g_sink : defaultSink(); }

void appendValue(std::string& out, const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) {
    out += '"';
    out += jsonEscape(*s);
    out += '"';
  } else if (auto d = std::get_if<double>(&v)) {
    if (!std::isfinite(*d)) {
      out += "null";
      return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", *d);
    out += buf;
  } else if (auto i = std::get_if<int64_t>(&v)) {
    out += std::to_string(*i);
  } else {
    out += std::get<bool>(v) ? "true" : "false";
  }
}

}  // namespace

void setSink(Sink* s) { g_sink = s; }

void setClock(std::function<std::pair<int64_t, int64_t>()> timeAndTick) {
  g_clock = std::move(timeAndTick);
}

void debug(std::string_view line) { sink().debugLine(line); }

std::string jsonEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out;
}

std::string formatEvent(std::string_view kind, std::initializer_list<Field> fields, int64_t timeMs,
                        int64_t tick) {
  std::string out = "{\"t\":" + std::to_string(timeMs) + ",\"tick\":" + std::to_string(tick) +
                    ",\"ev\":\"" + jsonEscape(kind) + "\"";
  for (const Field& f : fields) {
    out += ",\"";
    out += jsonEscape(f.name);
    out += "\":";
    appendValue(out, f.value);
  }
  out += '}';
  return out;
}

void event(std::string_view kind, std::initializer_list<Field> fields) {
  auto [t, tick] = g_clock ? g_clock() : std::pair<int64_t, int64_t>{0, 0};
  sink().eventLine(formatEvent(kind, fields, t, tick));
}

}  // namespace engine::log
