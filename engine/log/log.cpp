/*
 * Turns log calls into finished lines and hands each one to the current sink. For an event, the
 * clock is asked first, formatEvent() then builds the JSON object, with names and strings passing
 * through jsonEscape(), and the sink gets the result as one line. The sink pointer and the clock
 * are plain globals without a lock, read anew on each call, so a newly installed one takes effect
 * from the next line.
 */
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

// Built on first use, so logging works even from another file's static initialisers.
StderrSink& defaultSink() {
  static StderrSink sink;
  return sink;
}
Sink* g_sink = nullptr;
std::function<std::pair<int64_t, int64_t>()> g_clock;

Sink& sink() {
  return g_sink ? *g_sink : defaultSink();
}

void appendValue(std::string& out, const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) {
    out += '"';
    out += jsonEscape(*s);
    out += '"';
  } else if (auto d = std::get_if<double>(&v)) {
    // JSON has no form for infinity or NaN, so null keeps the line parseable.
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

void setSink(Sink* s) {
  g_sink = s;
}

void setClock(std::function<std::pair<int64_t, int64_t>()> timeAndTick) {
  g_clock = std::move(timeAndTick);
}

void debug(std::string_view line) {
  sink().debugLine(line);
}

namespace {

// Bytes of the well-formed UTF-8 sequence at `pos`, or 0 where the bytes are not UTF-8 (stray or
// missing continuation bytes, cut-off, overlong forms, surrogates, values past U+10FFFF).
size_t utf8SequenceAt(std::string_view text, size_t pos) {
  // Takes the payload bits of the lead byte, then adds six bits per continuation byte. E2 82 AC
  // starts at 0x2, becomes 0x82, then 0x20AC, and gives length 3.
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = 0;
  uint32_t code = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  // Indexed by length: the smallest code that needs that many bytes. C0 80 decodes to 0 in two
  // bytes, below 0x80, so it is refused as overlong.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

// Every line of the JSON-lines log must parse whatever the game logs, so bytes that are not
// UTF-8 (a service answer, a damaged file) are written as U+FFFD.
std::string jsonEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x80) {
      const size_t length = utf8SequenceAt(text, pos);
      if (length == 0) {
        out += "\ufffd";
        // Skips just one byte so that good text after a damaged byte survives: E2 41 becomes
        // U+FFFD followed by "A".
        ++pos;
      } else {
        out.append(text, pos, length);
        pos += length;
      }
      continue;
    }
    ++pos;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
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
  // Fields keep the caller's order, and repeated names are written as they come.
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
  // Without a clock both stamps are 0.
  auto [t, tick] = g_clock ? g_clock() : std::pair<int64_t, int64_t>{0, 0};
  sink().eventLine(formatEvent(kind, fields, t, tick));
}

}  // namespace engine::log
