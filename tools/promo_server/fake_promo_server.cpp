/*
 * A loopback HTTP server that answers the promo API from a catalog on disk and bends its answers
 * to the mode in force. A handler parses the call into a Request, logs it, waits while its route
 * is held or the server stalls, and only then reads the mode and builds JSON or a picture.
 * Handlers and the public methods share one State, with one mutex and one condition variable that
 * signals new requests, releases, mode changes and stopping. start() binds before it spawns the
 * listening thread; stop() wakes waiting handlers before it joins that thread.
 */
#include "fake_promo_server.h"

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

namespace promo_server {
namespace {

using nlohmann::json;

struct ModeName {
  Mode mode;
  const char* name;
};
// Both parseMode and modeNames read this table, so a mode missing here can't be chosen by name.
constexpr ModeName kModes[] = {
    {Mode::Normal, "normal"},         {Mode::NotJson, "nonjson"},
    {Mode::Refused, "refused"},       {Mode::TotalTooLarge, "total10"},
    {Mode::StringIds, "stringids"},   {Mode::WrongTypes, "wrongtypes"},
    {Mode::BadFileNames, "badnames"}, {Mode::FileUrls, "fileurl"},
    {Mode::Stall, "stall"},           {Mode::ServerError, "500"},
    {Mode::Hostile, "hostile"},
};

// Most significant byte first, as PNG stores its integers: 256 becomes the bytes 00 00 01 00.
void appendBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

// A PNG chunk is length, type, data, CRC. The length counts the data alone but the CRC covers type
// and data, so those two are joined first.
void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendBigEndian(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  appendBigEndian(
      out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A square RGBA PNG of `edge` pixels in bands of colour: small on the wire, large decoded.
std::string bigPng(int edge) {
  std::string raw;
  // Each row is one filter byte plus four bytes per pixel: an edge of 2 needs 2 * (2 * 4 + 1) = 18
  // bytes. The casts keep the product out of int arithmetic.
  raw.reserve(size_t(edge) * (size_t(edge) * 4 + 1));
  for (int y = 0; y < edge; ++y) {
    raw += char(0);  // no filter
    for (int x = 0; x < edge; ++x) {
      // Red grows from left to right and green from top to bottom, while blue flips between 0 and
      // 200 in squares of 64 pixels.
      raw += char((x * 255) / edge);
      raw += char((y * 255) / edge);
      raw += char(((x / 64 + y / 64) % 2) * 200);
      raw += char(255);
    }
  }
  // compressBound gives the worst case, so the output can't run out of room. compress2 then stores
  // the real length in packedSize, and the resize drops the tail.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
  packed.resize(packedSize);
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  appendBigEndian(header, uint32_t(edge));
  appendBigEndian(header, uint32_t(edge));
  // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace at 0. Without the
  // explicit length the string would end at the first zero byte.
  header += std::string("\x08\x06\x00\x00\x00", 5);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", "");
  return png;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "a%2Fb+c" gives "a/b c". A '%' that lacks two hex digits after it is copied as it
// is, so "50%" stays "50%".
std::string percentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Keeps the order and any repeated keys, and drops empty items: "a=1&&b" gives (a, 1) and (b, "").
// Splitting comes before decoding, so an encoded '&' or '=' stays inside its key or value.
std::vector<std::pair<std::string, std::string>> parsePairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  // The last item sets end to text.size(), so start moves one past it and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(start, end - start);
    if (!item.empty()) {
      size_t eq = item.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(percentDecode(item), "");
      } else {
        // Splits at the first '=' only: "a=b=c" gives the value "b=c".
        out.emplace_back(percentDecode(item.substr(0, eq)), percentDecode(item.substr(eq + 1)));
      }
    }
    start = end + 1;
  }
  return out;
}

// Makes "campaign/view/" and "campaign/view" the same route wherever routes are compared.
std::string trimSlash(std::string_view route) {
  std::string r(route);
  while (!r.empty() && r.back() == '/') r.pop_back();
  return r;
}

// Ids and keys are shown by their first characters only, as the game's own log does.
std::string masked(const std::string& key, const std::string& value) {
  static const std::set<std::string> kSecret = {"key", "udid", "device_id", "installed_games"};
  // "abcdef" under "key" prints as "abcd***". This touches the printed line only; the logged
  // Request keeps the full value.
  if (!kSecret.count(key) || value.size() <= 4) return value;
  return value.substr(0, 4) + "***";
}

// The first match wins when a key repeats. nullopt means the key is absent; a key sent without a
// value gives an empty string.
std::optional<std::string> lookup(const std::vector<std::pair<std::string, std::string>>& pairs,
                                  std::string_view key) {
  for (const auto& [k, v] : pairs) {
    if (k == key) return v;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Mode> parseMode(std::string_view name) {
  for (const auto& m : kModes) {
    if (name == m.name) return m.mode;
  }
  return std::nullopt;
}

std::string modeNames() {
  std::string out;
  for (const auto& m : kModes) {
    if (!out.empty()) out += ", ";
    out += m.name;
  }
  return out;
}

// The `r` that named the route isn't found here, as handleApi moves it to Request::route.
std::optional<std::string> Request::param(std::string_view key) const {
  return lookup(params, key);
}
std::optional<std::string> Request::field(std::string_view key) const {
  return lookup(form, key);
}

// The handlers capture a raw pointer to this object, so it must outlive the server thread; the
// destructor's stop() sees to that. sampleDir and catalog are settled in the constructor and only
// read afterwards, so they need no lock.
struct FakePromoServer::State {
  std::string sampleDir;
  json catalog;
  httplib::Server server;
  std::thread thread;
  int port = -1;

  mutable std::mutex mutex;
  // Handlers in waitTurn and callers of waitFor sleep on this same variable with different
  // conditions, hence notify_all throughout.
  mutable std::condition_variable changed;
  Mode mode = Mode::Normal;
  bool stopping = false;
  // Routes without trailing slashes; the single key "images" stands for all pictures.
  std::set<std::string> held;
  std::vector<Request> log;
  std::FILE* logStream = nullptr;
  int campaignsServed = 0;
  int registrationsServed = 0;
  int failingRegistrations = 1;
  std::string hostilePng;  // made on first use

  // 1 MiB of letters: the name and the title of the first hostile game.
  static std::string hugeName(int i) {
    std::string name = "GAME " + std::to_string(i) + " ";
    name.resize(size_t(1) << 20, 'W');
    return name;
  }

  // Only game 0 has the huge name, so the body is a little over 1 MiB. Each game has its own icon
  // URL, though handleImage answers them all with the same picture.
  json hostileList() const {
    json list = json::array();
    for (int i = 0; i < kHostileGames; ++i) {
      list.push_back({{"campaign_id", 11},
                      {"id_game", 100 + i},
                      {"title", i == 0 ? hugeName(i) : "Game " + std::to_string(i)},
                      {"icon_url", imageBase() + "huge_" + std::to_string(i) + ".png"},
                      {"icon_last_update", "1"},
                      {"market_url", "https://example.com/store/" + std::to_string(i)},
                      {"priority", i},
                      {"featured", i % 2}});
    }
    return {{"total", kHostileGames}, {"games", list}};
  }

  // The icon here is a bare file name, where hostileList sends a full URL.
  json hostileCampaign() const {
    json list = json::array();
    for (int i = 0; i < 3; ++i) {
      list.push_back({{"game_id", 100 + i},
                      {"campaign_id", 12},
                      {"icon", "huge_" + std::to_string(i) + ".png"},
                      {"market_url", "https://example.com/store/" + std::to_string(i)},
                      {"name", i == 0 ? hugeName(i) : "Game " + std::to_string(i)}});
    }
    return {{"total", 3}, {"games", list}};
  }

  std::string imageBase() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/images/uploads/";
  }

  // A banner campaign of three games; campaign k starts k*3 games further in the catalog.
  json campaign(int k, Mode m) const {
    const json& games = catalog["games"];
    json out = json::object();
    json list = json::array();
    int count = m == Mode::TotalTooLarge ? 2 : 3;
    // Even k gives 5 and odd k gives 6, so successive campaigns differ in id.
    int campaignId = 5 + k % 2;
    for (int i = 0; i < count; ++i) {
      // Wraps round the catalog: with 4 games, k = 1 picks games 3, 0 and 1. The constructor
      // ensures at least one game, so the modulo never has a zero divisor.
      const json& g = games[(k * 3 + i) % games.size()];
      json entry = {{"game_id", g["game_id"]},
                    {"campaign_id", campaignId},
                    {"icon", g["icon"]},
                    {"market_url", g["market_url"]},
                    {"name", g["name"]}};
      list.push_back(entry);
    }
    // Set before the switch so that a mode can overwrite it; the list goes in after the switch,
    // once the mode has edited it.
    out["total"] = m == Mode::TotalTooLarge ? 10 : count;
    switch (m) {
      case Mode::StringIds:
        out["total"] = "3";
        for (auto& e : list) {
          e["game_id"] = std::to_string(e["game_id"].get<int>());
          e["campaign_id"] = std::to_string(e["campaign_id"].get<int>());
        }
        // Index 2 exists because only TotalTooLarge shortens the list. This id isn't numeric even
        // as text, unlike the other two.
        list[2]["game_id"] = "x19";
        break;
      case Mode::WrongTypes:
        out["total"] = json::object();
        // Three entries that aren't objects, then an object whose fields all have the wrong type.
        list = json::array({1,
                            "a",
                            nullptr,
                            {{"game_id", json::array()},
                             {"campaign_id", json::object()},
                             {"icon", 5},
                             {"market_url", 7},
                             {"name", false}}});
        break;
      case Mode::BadFileNames:
        // Joined to a folder as they stand, these names would climb out of it or reach into a
        // subfolder, with either kind of slash.
        list[0]["icon"] = "../x.png";
        list[1]["icon"] = "a/b.png";
        list[2]["icon"] = "..\\x.png";
        break;
      case Mode::FileUrls:
        list[0]["market_url"] = "file:///etc/passwd";
        list[1]["market_url"] = "javascript:alert(1)";
        list[2]["market_url"] = "market://details?id=com.example.fruit";
        break;
      default:
        break;
    }
    out["games"] = list;
    return out;
  }

  // The more-games list: every catalog game, in catalog order.
  json moreApps(Mode m) const {
    json list = json::array();
    for (const json& g : catalog["games"]) {
      list.push_back({{"campaign_id", 9},
                      {"id_game", g["game_id"]},
                      {"title", g["name"]},
                      {"icon_url", imageBase() + g["icon"].get<std::string>()},
                      {"icon_last_update", g["icon_last_update"]},
                      {"market_url", g["market_url"]},
                      {"priority", g["priority"]},
                      {"featured", g["featured"]}});
    }
    json out;
    out["total"] = int(list.size());
    switch (m) {
      case Mode::TotalTooLarge:
        list.erase(list.begin() + 2, list.end());
        out["total"] = 10;
        break;
      case Mode::StringIds:
        out["total"] = std::to_string(list.size());
        for (auto& e : list) {
          e["campaign_id"] = "9";
          e["id_game"] = std::to_string(e["id_game"].get<int>());
          e["featured"] = std::to_string(e["featured"].get<int>());
        }
        list[1]["id_game"] = "abc";
        break;
      case Mode::WrongTypes:
        out["total"] = 3;
        // A bare number and an object with mistyped fields; the total of 3 doesn't match these two
        // entries either.
        list = json::array({7, {{"campaign_id", "x"}, {"id_game", nullptr}, {"icon_url", 3}}});
        break;
      case Mode::BadFileNames:
        list[0]["id_game"] = -3;
        list[1]["icon_url"] = imageBase() + "../../x.png";
        list[2]["campaign_id"] = "../x";
        break;
      case Mode::FileUrls:
        // Game 0 has both links replaced, game 1 only its store link and game 2 only its icon, so
        // the two fields vary together and apart.
        list[0]["icon_url"] = "file:///etc/passwd";
        list[0]["market_url"] = "file:///etc/passwd";
        list[1]["market_url"] = "javascript:alert(1)";
        list[2]["icon_url"] = "ftp://127.0.0.1/x.png";
        break;
      default:
        break;
    }
    out["games"] = list;
    return out;
  }

  json registration(Mode m) const {
    // Both lists are built for the same mode and bring their own changes with them. A refused
    // registration still carries all its data; only "success" turns false.
    json out = {{"success", m != Mode::Refused},
                {"master_id", catalog["master_id"]},
                {"banners", campaign(0, m)},
                {"moreapps", moreApps(m)},
                {"banner_version", catalog["banner_version"]},
                {"banner_align", catalog["banner_align"]},
                {"image_h", catalog["image_h"]},
                {"image_v", catalog["image_v"]}};
    switch (m) {
      case Mode::StringIds:
        out["master_id"] = "4242";
        out["banner_version"] = "1";
        break;
      case Mode::WrongTypes:
        out["master_id"] = json::array({1});
        out["banner_align"] = json::array();
        out["banner_version"] = "1";
        out["image_h"] = 12;
        out["image_v"] = nullptr;
        out["moreapps"] = {{"total", 3}, {"games", "nope"}};
        break;
      case Mode::BadFileNames:
        out["image_h"] = "../../etc/passwd";
        out["image_v"] = "/etc/passwd";
        break;
      default:
        break;
    }
    return out;
  }

  // Waits while the route is held or the server stalls; false when the server is stopping.
  bool waitTurn(std::unique_lock<std::mutex>& lock, const std::string& route) {
    // The caller holds the lock, and wait() gives it up while sleeping, so release(), setMode()
    // and stop() can get in.
    changed.wait(lock, [&] { return stopping || (mode != Mode::Stall && !held.count(route)); });
    return !stopping;
  }

  // Needs the lock held. It runs before waitTurn, so a held or stalled request already shows in
  // requests() and waitFor(): a caller can wait for its arrival and then release it.
  void record(Request r) {
    if (logStream) {
      std::ostringstream line;
      line << "[promo_server] " << r.method << " " << r.route;
      // Query parameters print as k=v and form fields as k:v.
      for (const auto& [k, v] : r.params) line << " " << k << "=" << masked(k, v);
      for (const auto& [k, v] : r.form) line << " " << k << ":" << masked(k, v);
      line << "\n";
      std::fputs(line.str().c_str(), logStream);
      std::fflush(logStream);
    }
    log.push_back(std::move(r));
    changed.notify_all();
  }

  // Each API call goes to /index.php with its route in `r`: "/index.php?r=campaign/view&v=2" gives
  // the route "campaign/view" and the parameter v = 2. A further `r` is kept as an ordinary
  // parameter.
  void handleApi(const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    r.target = req.target;
    size_t q = req.target.find('?');
    auto pairs =
        parsePairs(q == std::string::npos ? "" : std::string_view(req.target).substr(q + 1));
    for (auto& p : pairs) {
      if (p.first == "r" && r.route.empty()) {
        r.route = p.second;
      } else {
        r.params.push_back(p);
      }
    }
    if (req.method == "POST") r.form = parsePairs(req.body);
    // The log keeps the route as it was sent; the trimmed copy serves for holding and dispatch.
    std::string route = trimSlash(r.route);

    std::unique_lock lock(mutex);
    record(r);
    if (!waitTurn(lock, route)) {
      res.status = 503;
      return;
    }
    // Read after the wait, so a stalled request is answered in the mode that ended the stall.
    Mode m = mode;
    json answer;
    if (m == Mode::Hostile) {
      answerHostile(route, res);
      return;
    }
    if (route == "getAuth/index") {
      answer = registration(m);
    } else if (route == "campaign/viewMoreapps") {
      answer = moreApps(m);
    } else if (route == "campaign/view") {
      // The registration uses campaign 0, so the first call here gets campaign 1, and each later
      // call moves three games further on.
      answer = campaign(++campaignsServed, m);
    } else if (route.rfind("sendData/", 0) == 0) {
      // rfind from position 0 can match only at the start, so this accepts every route under
      // sendData/.
      answer = {{"success", true}};
    } else {
      // Returns before the mode checks below, so an unknown route gets 404 whatever non-hostile
      // mode is set.
      res.status = 404;
      res.set_content("{\"success\":false}", "application/json");
      return;
    }
    // registration() has already set its own refusal and sendData/ is still acknowledged, so this
    // affects the two list routes.
    if (m == Mode::Refused && route != "getAuth/index" && route.rfind("sendData/", 0) != 0) {
      answer = {{"success", false}, {"error", "unknown key"}};
    }
    if (m == Mode::NotJson) {
      res.set_content("<html><body>Service unavailable</body></html>", "text/html");
      return;
    }
    if (m == Mode::ServerError) res.status = 500;  // with a body that would parse
    res.set_content(answer.dump(), "application/json");
  }

  // Called with the lock held.
  void answerHostile(const std::string& route, httplib::Response& res) {
    if (route == "getAuth/index") {
      // With a limit of 1, the first call sees 0 < 1 and fails, and the second sees 1 < 1 and
      // succeeds. The count is never reset, so a new limit also covers the hostile registrations
      // made before it was set.
      if (registrationsServed++ < failingRegistrations) {
        res.status = 500;
        return;
      }
      json out = {
          {"success", true},           {"master_id", 77},     {"banners", hostileCampaign()},
          {"moreapps", hostileList()}, {"banner_version", 2}, {"image_h", "huge_0.png"},
          {"image_v", "huge_1.png"}};
      res.set_content(out.dump(), "application/json");
    } else if (route == "campaign/viewMoreapps") {
      res.set_content(hostileList().dump(), "application/json");
    } else if (route == "campaign/view") {
      // Latin-1 bytes where UTF-8 belongs, and a lone continuation byte.
      res.set_content(
          "{\"total\":1,\"games\":[{\"game_id\":1,\"campaign_id\":2,"
          "\"name\":\"Caf\xE9 \x80\xFF\",\"icon\":\"huge_0.png\"}]}",
          "application/json");
    } else {
      res.set_content("{\"success\":true}", "application/json");
    }
  }

  void handleImage(const httplib::Request& req, httplib::Response& res) {
    std::string name = req.matches[1];
    Request r;
    r.method = req.method;
    r.target = req.target;
    // Logged by full name, so waitFor can follow a single picture, while a hold on "images" stops
    // them all.
    r.route = "images/uploads/" + name;
    std::unique_lock lock(mutex);
    record(r);
    if (!waitTurn(lock, "images")) {
      res.status = 503;
      return;
    }
    if (mode == Mode::ServerError) {
      res.status = 500;
      return;
    }
    if (mode == Mode::Hostile && name.rfind("huge_", 0) == 0) {
      // Built once, under the lock, since drawing and compressing it again for each icon would be
      // costly.
      if (hostilePng.empty()) hostilePng = bigPng(kHostileIconPixels);
      res.set_content(hostilePng, "image/png");
      return;
    }
    // The rest reads only sampleDir, which no longer changes, so file reading needn't hold up
    // other requests.
    lock.unlock();
    // Only plain names of files in the picture folder are served.
    namespace fs = std::filesystem;
    fs::path dir = fs::path(sampleDir) / "images";
    std::error_code ec;
    // The name is compared with the folder's entries instead of being joined to the path, so
    // "../catalog.json" matches nothing and gets 404. With the error_code, a missing folder means
    // no entries rather than an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().filename().string() == name && entry.is_regular_file()) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.set_content(bytes, "image/png");
        return;
      }
    }
    res.status = 404;
  }
};

FakePromoServer::FakePromoServer(std::string sampleDir) : state_(std::make_unique<State>()) {
  state_->sampleDir = std::move(sampleDir);
  std::ifstream in(std::filesystem::path(state_->sampleDir) / "catalog.json");
  // A missing or malformed file gives a discarded value, not an exception. is_object() is then
  // false and the built-in catalog of one game takes over, as it does when the game list is empty.
  state_->catalog = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!state_->catalog.is_object() || !state_->catalog["games"].is_array() ||
      state_->catalog["games"].empty()) {
    state_->catalog = {{"master_id", 1},
                       {"image_h", "strip_h.png"},
                       {"image_v", "strip_v.png"},
                       {"banner_version", 2},
                       {"banner_align", 0},
                       {"games", json::array({{{"game_id", 1},
                                               {"name", "Sample"},
                                               {"icon", "icon_pizza.png"},
                                               {"market_url", "https://example.com/store/sample"},
                                               {"priority", 1},
                                               {"featured", 0},
                                               {"icon_last_update", "1"}}})}};
  }
  State* s = state_.get();
  // One request per connection, so stopping never waits for an idle keep-alive connection.
  s->server.set_keep_alive_max_count(1);
  // Limits how long a silent client can occupy a worker, and so delay stop().
  s->server.set_read_timeout(1, 0);
  s->server.Get("/index.php", [s](const httplib::Request& req, httplib::Response& res) {
    s->handleApi(req, res);
  });
  s->server.Post("/index.php", [s](const httplib::Request& req, httplib::Response& res) {
    s->handleApi(req, res);
  });
  s->server.Get(
      R"(/images/uploads/(.*))",
      [s](const httplib::Request& req, httplib::Response& res) { s->handleImage(req, res); });
}

FakePromoServer::~FakePromoServer() {
  stop();
}

// Port 0 picks any free port; -1 means that binding failed. On a running server this returns the
// port in use, whatever port was asked for.
int FakePromoServer::start(int port) {
  if (state_->thread.joinable()) return state_->port;
  {
    std::lock_guard lock(state_->mutex);
    // After an earlier stop(), waitTurn would otherwise turn every request away with 503.
    state_->stopping = false;
  }
  int bound = port == 0 ? state_->server.bind_to_any_port("127.0.0.1")
                        : (state_->server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound < 0) return -1;
  // Set before the thread exists, because handlers read it in imageBase().
  state_->port = bound;
  state_->thread = std::thread([s = state_.get()] { s->server.listen_after_bind(); });
  // The server's stop() only reaches an accept loop that already runs; a stop() right after
  // start() would otherwise leave the loop running and the join waiting for good.
  for (int i = 0; i < 5000 && !state_->server.is_running(); ++i) {
    // Gives up after 5000 turns, about five seconds or longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return bound;
}

void FakePromoServer::stop() {
  {
    std::lock_guard lock(state_->mutex);
    // Sleeping handlers must be woken first, or they would keep the server's workers busy and the
    // join below would never return. The lock is released before the join because those handlers
    // need it to finish.
    state_->stopping = true;
    state_->changed.notify_all();
  }
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

// Is -1 until a start() succeeds, and keeps the last port after stop().
int FakePromoServer::port() const {
  return state_->port;
}

std::string FakePromoServer::baseUrl() const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void FakePromoServer::setMode(Mode mode) {
  std::lock_guard lock(state_->mutex);
  state_->mode = mode;
  state_->changed.notify_all();
}

void FakePromoServer::setFailingRegistrations(int count) {
  std::lock_guard lock(state_->mutex);
  state_->failingRegistrations = count;
}

// Applies to requests that arrive from now on. `held` is a set, so one release() undoes repeated
// holds, and nobody is notified because a hold can't let a waiter through.
void FakePromoServer::hold(const std::string& route) {
  std::lock_guard lock(state_->mutex);
  state_->held.insert(trimSlash(route));
}

void FakePromoServer::release(const std::string& route) {
  std::lock_guard lock(state_->mutex);
  state_->held.erase(trimSlash(route));
  state_->changed.notify_all();
}

// Returns a copy, so the caller can read it while handlers add to the log.
std::vector<Request> FakePromoServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->log;
}

std::vector<Request> FakePromoServer::requests(std::string_view route) const {
  std::lock_guard lock(state_->mutex);
  std::vector<Request> out;
  std::string want = trimSlash(route);
  for (const auto& r : state_->log) {
    if (trimSlash(r.route) == want) out.push_back(r);
  }
  return out;
}

// True once the log holds `count` requests for the route, false if the limit passes first.
// Requests logged before the call count too, back to the last clearLog().
bool FakePromoServer::waitFor(std::string_view route, size_t count,
                              std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  std::string want = trimSlash(route);
  return state_->changed.wait_for(lock, limit, [&] {
    return size_t(std::count_if(state_->log.begin(), state_->log.end(), [&](const Request& r) {
             return trimSlash(r.route) == want;
           })) >= count;
  });
}

// The campaign and registration counters keep their values, so later answers go on from where they
// were.
void FakePromoServer::clearLog() {
  std::lock_guard lock(state_->mutex);
  state_->log.clear();
}

// Null turns printing off. The stream isn't closed here, so it must stay open for as long as it is
// set.
void FakePromoServer::setLogStream(std::FILE* out) {
  std::lock_guard lock(state_->mutex);
  state_->logStream = out;
}

}  // namespace promo_server
