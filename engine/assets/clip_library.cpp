/*
 * Turns JSON clip files into timelines and keeps them by clip name. A folder load collects the
 * matching paths, reads each file whole and passes its text to loadText, which builds one timeline
 * per clip and stores it through add. Each clip gets its own Checker, which the parsing helpers
 * share: it appends to the common error list and remembers whether this clip failed, so a bad clip
 * is dropped while its neighbours still load. Order matters within a clip: the frame count comes
 * first because frame numbers are checked against it, and labels come before scripts because goto
 * commands look them up.
 */
#include "engine/assets/clip_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine::assets {

namespace {

using display::Frame;
using display::ScriptCommand;
using nlohmann::json;

// Collects the errors of one clip; every message names file, clip and field.
struct Checker {
  std::string prefix;  // "file: clip name: "
  // Refers to the list of the running loadText call, so messages from all clips of a document end
  // up together in reading order.
  std::vector<std::string>& errors;
  bool ok = true;
  // Only records the error and does not stop the parsing; the caller has to skip the bad item
  // itself.
  void fail(const std::string& field, const std::string& what) {
    errors.push_back(prefix + field + ": " + what);
    ok = false;
  }
};

// Compares as long long before narrowing to int, so a huge number is refused rather than cut down
// to a valid one. With a total of 300, 1 and 300 pass while 0, 301 and 2.0 fail. On failure out
// keeps its old value.
bool frameNumber(const json& v, int total, int& out) {
  if (!v.is_number_integer()) return false;
  long long n = v.get<long long>();
  if (n < 1 || n > total) return false;
  out = int(n);
  return true;
}

// A missing key counts as success and leaves out untouched; that is how a keyframe keeps the
// values it does not mention.
bool number(const json& obj, const char* key, double& out, Checker& c, const std::string& field) {
  if (!obj.contains(key)) return true;
  const json& v = obj[key];
  if (!v.is_number() || !std::isfinite(v.get<double>())) {
    c.fail(field + "." + key, "must be a number");
    return false;
  }
  out = v.get<double>();
  return true;
}

std::string range(int total) {
  return "must be a frame number within 1.." + std::to_string(total);
}

// Joins successive keyframes of a layer into placements, one for each unbroken run of the same
// symbol and name. In a 30-frame clip, keyframes at 1 (dot), 10 (dot) and 20 (star) give a dot on
// 1 to 19 with two keys and a star on 20 to 30.
void parseLayers(const json& layers, display::Timeline& t, Checker& c) {
  if (!layers.is_array()) {
    c.fail("layers", "must be an array");
    return;
  }
  for (size_t li = 0; li < layers.size(); ++li) {
    std::string lf = "layers[" + std::to_string(li) + "]";
    const json& layer = layers[li];
    if (!layer.is_object()) {
      c.fail(lf, "must be an object");
      continue;
    }
    if (!layer.contains("keyframes") || !layer["keyframes"].is_array()) {
      c.fail(lf + ".keyframes", "missing or not an array");
      continue;
    }
    const json& keys = layer["keyframes"];
    int lastFrame = 0;
    bool open = false;
    display::Placement cur;
    // Ends the open placement at endFrame, which is its last visible frame, and stores it. With
    // nothing open it does nothing, so a blank keyframe at the start of a layer is harmless.
    auto close = [&](int endFrame) {
      if (!open) return;
      cur.last = Frame(endFrame);
      t.placements.push_back(cur);
      open = false;
    };
    for (size_t ki = 0; ki < keys.size(); ++ki) {
      std::string kf = lf + ".keyframes[" + std::to_string(ki) + "]";
      const json& k = keys[ki];
      if (!k.is_object()) {
        c.fail(kf, "must be an object");
        continue;
      }
      int f = 0;
      if (!k.contains("frame") || !frameNumber(k["frame"], t.totalFrames, f)) {
        c.fail(kf + ".frame", range(t.totalFrames));
        continue;
      }
      // Frames must strictly rise. An open placement therefore began before f, and closing it at f
      // - 1 can never put its end before its start.
      if (f <= lastFrame) {
        c.fail(kf + ".frame",
               "must be after the layer's previous keyframe (" + std::to_string(lastFrame) + ")");
        continue;
      }
      lastFrame = f;
      if (!k.contains("symbol")) {  // a blank keyframe ends what stood before
        close(f - 1);
        continue;
      }
      if (!k["symbol"].is_string() || k["symbol"].get<std::string>().empty()) {
        c.fail(kf + ".symbol", "must be a non-empty string");
        continue;
      }
      std::string symbol = k["symbol"].get<std::string>();
      std::string name;
      if (k.contains("name")) {
        if (!k["name"].is_string()) {
          c.fail(kf + ".name", "must be a string");
          continue;
        }
        name = k["name"].get<std::string>();
      }
      // The open test has to come first: after a blank keyframe cur still holds the old symbol and
      // name, yet the object must start anew. An open placement has at least one key, so back() is
      // valid. For example, x 10 at frame 1 followed by only y 5 at frame 10 gives x 10, y 5
      // there.
      bool continues = open && cur.symbol == symbol && cur.name == name;
      display::InstanceState s = continues ? cur.keys.back().state : display::InstanceState{};
      // Every field is read (no short cut), so each bad one is reported.
      bool good = number(k, "x", s.x, c, kf);
      good &= number(k, "y", s.y, c, kf);
      good &= number(k, "scaleX", s.scaleX, c, kf);
      good &= number(k, "scaleY", s.scaleY, c, kf);
      good &= number(k, "rotation", s.rotation, c, kf);
      good &= number(k, "alpha", s.alpha, c, kf);
      if (k.contains("visible")) {
        if (!k["visible"].is_boolean()) {
          c.fail(kf + ".visible", "must be true or false");
          good = false;
        } else {
          s.visible = k["visible"].get<bool>();
        }
      }
      bool tween = false;
      if (k.contains("tween")) {
        if (!k["tween"].is_boolean()) {
          c.fail(kf + ".tween", "must be true or false");
          good = false;
        } else {
          tween = k["tween"].get<bool>();
        }
      }
      if (!good) continue;
      if (!continues) {
        // The old placement is stored before cur is cleared, since close writes the end frame into
        // cur and copies it.
        close(f - 1);
        cur = {};
        cur.layer = int(li);
        cur.symbol = symbol;
        cur.name = name;
        cur.first = Frame(f);
        open = true;
      }
      cur.keys.push_back({Frame(f), s, tween});
    }
    // Whatever still stands after the last keyframe stays until the end of the clip.
    close(t.totalFrames);
  }
}

// Fills either the label or the frame of cmd, never both. Any string is taken as a label, so "5"
// in quotes is looked up by name and not read as frame 5.
bool parseGotoTarget(const json& v, ScriptCommand& cmd, const display::Timeline& t, Checker& c,
                     const std::string& field) {
  if (v.is_string()) {
    cmd.label = v.get<std::string>();
    if (!t.frameOfLabel(cmd.label)) {
      c.fail(field, "no label \"" + cmd.label + "\" in this clip");
      return false;
    }
    return true;
  }
  int f = 0;
  if (!frameNumber(v, t.totalFrames, f)) {
    c.fail(field, range(t.totalFrames) + " or a label");
    return false;
  }
  cmd.frame = Frame(f);
  return true;
}

void parseScripts(const json& scripts, display::Timeline& t, Checker& c) {
  if (!scripts.is_object()) {
    c.fail("scripts", "must be an object of frame number -> commands");
    return;
  }
  for (auto& [key, cmds] : scripts.items()) {
    std::string sf = "scripts." + key;
    int f = 0;
    char* end = nullptr;
    long n = std::strtol(key.c_str(), &end, 10);
    // The end check refuses keys such as "12a". An empty key would pass that check, so it has its
    // own test, and a number too large for strtol comes back as the largest long, which the upper
    // bound refuses.
    if (key.empty() || *end != '\0' || n < 1 || n > t.totalFrames) {
      c.fail(sf, "the key " + range(t.totalFrames));
      continue;
    }
    f = int(n);
    if (!cmds.is_array()) {
      c.fail(sf, "must be an array of commands");
      continue;
    }
    std::vector<ScriptCommand> list;
    for (size_t i = 0; i < cmds.size(); ++i) {
      std::string cf = sf + "[" + std::to_string(i) + "]";
      const json& v = cmds[i];
      ScriptCommand cmd;
      if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s == "stop")
          cmd.op = ScriptCommand::Op::Stop;
        else if (s == "play")
          cmd.op = ScriptCommand::Op::Play;
        else if (s == "nextFrame")
          cmd.op = ScriptCommand::Op::NextFrame;
        else if (s == "prevFrame")
          cmd.op = ScriptCommand::Op::PrevFrame;
        else {
          c.fail(cf, "unknown command \"" + s + "\"");
          continue;
        }
      } else if (v.is_object() && v.size() >= 1) {
        if (v.contains("gotoAndStop")) {
          cmd.op = ScriptCommand::Op::GotoAndStop;
          if (!parseGotoTarget(v["gotoAndStop"], cmd, t, c, cf + ".gotoAndStop")) continue;
        } else if (v.contains("gotoAndPlay")) {
          cmd.op = ScriptCommand::Op::GotoAndPlay;
          if (!parseGotoTarget(v["gotoAndPlay"], cmd, t, c, cf + ".gotoAndPlay")) continue;
        } else if (v.contains("sound")) {
          cmd.op = ScriptCommand::Op::Sound;
          if (!v["sound"].is_string() || v["sound"].get<std::string>().empty()) {
            c.fail(cf + ".sound", "must be a sound id");
            continue;
          }
          // The label field has several uses: a frame label for goto commands, a sound id here and
          // a callback name for call.
          cmd.label = v["sound"].get<std::string>();
        } else if (v.contains("call")) {
          cmd.op = ScriptCommand::Op::Call;
          if (!v["call"].is_string() || v["call"].get<std::string>().empty()) {
            c.fail(cf + ".call", "must be a callback name");
            continue;
          }
          cmd.label = v["call"].get<std::string>();
          // A call without "on" goes to the parent.
          std::string on = "parent";
          if (v.contains("on")) {
            on = v["on"].is_string() ? v["on"].get<std::string>() : "";
          }
          if (on == "self")
            cmd.target = ScriptCommand::Target::Self;
          else if (on == "parent")
            cmd.target = ScriptCommand::Target::Parent;
          else if (on == "root")
            cmd.target = ScriptCommand::Target::Root;
          else if (on == "screen")
            cmd.target = ScriptCommand::Target::Screen;
          else {
            c.fail(cf + ".on", "must be self, parent, root or screen");
            continue;
          }
        } else {
          c.fail(cf, "unknown command " + v.dump());
          continue;
        }
      } else {
        c.fail(cf, "must be a command name or object");
        continue;
      }
      list.push_back(std::move(cmd));
    }
    t.scripts[f] = std::move(list);
  }
}

}  // namespace

// Ignores null, and a later clip of the same name replaces the earlier one. The name is copied out
// first because the pointer is then moved into the map.
void ClipLibrary::add(display::TimelinePtr timeline) {
  if (!timeline) return;
  std::string key = timeline->name;
  clips_.insert_or_assign(std::move(key), std::move(timeline));
}

display::TimelinePtr ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : it->second;
}

// The path doubles as the source name that starts each message about this file.
std::vector<std::string> ClipLibrary::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {path + ": cannot open the clip file"};
  std::stringstream ss;
  ss << in.rdbuf();
  return loadText(ss.str(), path);
}

std::vector<std::string> ClipLibrary::loadDirectory(const std::string& dir,
                                                    std::string_view suffix) {
  std::vector<std::string> errors;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // The error_code forms report a folder problem through ec instead of throwing, and the loop ends
  // at the first one.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string file = it->path().filename().string();
    // The size test comes first so that the subtraction cannot wrap around for names shorter than
    // the suffix.
    bool match = file.size() >= suffix.size() &&
                 file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (it->is_regular_file() && match) files.push_back(it->path());
  }
  if (ec) errors.push_back(dir + ": cannot read the folder: " + ec.message());
  // Directory order is unspecified. Sorting makes the order of messages repeatable, and also which
  // clip wins when two files use the same name: the one in the later path. Files found before a
  // folder error are still loaded.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    auto e = loadFile(f.string());
    errors.insert(errors.end(), e.begin(), e.end());
  }
  return errors;
}

std::vector<std::string> ClipLibrary::loadText(std::string_view text, const std::string& source) {
  std::vector<std::string> errors;
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value to test
  // for.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return {source + ": not valid JSON"};
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object())
    return {source + ": clips: missing or not an object"};
  for (auto& [name, clip] : doc["clips"].items()) {
    Checker c{source + ": clip " + name + ": ", errors};
    if (!clip.is_object()) {
      c.fail("(clip)", "must be an object");
      continue;
    }
    auto t = std::make_shared<display::Timeline>();
    t->name = name;
    // The range is tested on the long long value, so the narrowing to int below cannot overflow.
    if (!clip.contains("frames") || !clip["frames"].is_number_integer() ||
        clip["frames"].get<long long>() < 1 || clip["frames"].get<long long>() > 100000) {
      c.fail("frames", "missing or not a whole number from 1 to 100000");
      continue;
    }
    t->totalFrames = int(clip["frames"].get<long long>());
    if (clip.contains("labels")) {
      if (!clip["labels"].is_object()) {
        c.fail("labels", "must be an object of label -> frame");
      } else {
        // A label with a bad frame is not stored, so a goto that names it reports a second error.
        for (auto& [label, f] : clip["labels"].items()) {
          int n = 0;
          if (!frameNumber(f, t->totalFrames, n))
            c.fail("labels." + label, range(t->totalFrames));
          else
            t->labels.emplace_back(label, Frame(n));
        }
      }
    }
    if (clip.contains("layers")) parseLayers(clip["layers"], *t, c);
    if (clip.contains("scripts")) parseScripts(clip["scripts"], *t, c);
    // Unknown fields fail the clip, so a misspelt "layer" is reported instead of leaving the clip
    // without its layers.
    for (auto& [key, v] : clip.items()) {
      if (key != "frames" && key != "labels" && key != "layers" && key != "scripts")
        c.fail(key, "unknown field");
    }
    if (!c.ok) continue;  // a clip with errors is not added
    // Orders by layer, then by first frame: layer 0 from frame 20 comes before layer 1 from frame
    // 5.
    std::stable_sort(t->placements.begin(), t->placements.end(), [](const auto& a, const auto& b) {
      return a.layer != b.layer ? a.layer < b.layer : a.first < b.first;
    });
    add(std::move(t));
  }
  return errors;
}

}  // namespace engine::assets
