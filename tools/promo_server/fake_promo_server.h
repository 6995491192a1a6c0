// A loopback stand-in for the promotion web service: the seven routes with sample campaigns, a
// games list and pictures, a request log, and switches for hostile answers. Used by the desktop
// game (through the promo_server program) and, in process, by the promotion tests.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace promo_server {

/// How the server answers. Every mode but Normal is a hostile case the client must survive.
enum class Mode {
  Normal,         ///< sample data
  NotJson,        ///< every API answer is an HTML page
  Refused,        ///< registration says success:false; lists and campaigns lack "games"
  TotalTooLarge,  ///< "total" 10 with 2 games, in every list
  StringIds,      ///< ids, totals and the master id as strings, some not numbers
  WrongTypes,     ///< fields of the wrong JSON type everywhere
  BadFileNames,   ///< image names such as "../x" and "a/b.png"; icon addresses with ".."
  FileUrls,       ///< store and icon addresses with file:, javascript: and other schemes
  Stall,          ///< no answer until the server stops
  ServerError,    ///< status 500 for every request
  /// A service gone wrong all at once: the first registration fails (status 500), later ones
  /// bring a 1 MiB game name and title and 30 games whose icons are 2048 x 2048 pictures,
  /// campaigns are bytes that are not UTF-8, and lists are the 30 games again.
  Hostile,
};

/// The hostile mode's games list size, and the edge of each of its icons.
inline constexpr int kHostileGames = 30;
inline constexpr int kHostileIconPixels = 2048;

/// Parses a mode name ("normal", "nonjson", "refused", "total10", "stringids", "wrongtypes",
/// "badnames", "fileurl", "stall", "500", "hostile").
std::optional<Mode> parseMode(std::string_view name);
/// All mode names, for the usage text.
std::string modeNames();

/// One request as received.
struct Request {
  std::string method;  ///< "GET" or "POST"
  std::string route;   ///< value of "r" (API) or "images/uploads/<name>" (pictures)
  std::vector<std::pair<std::string, std::string>> params;  ///< query keys after "r", in order
  std::vector<std::pair<std::string, std::string>> form;    ///< POST form fields
  std::string target;                                       ///< the raw request target

  /// The value of a query key (or form field), or nullopt.
  std::optional<std::string> param(std::string_view key) const;
  std::optional<std::string> field(std::string_view key) const;
};

class FakePromoServer {
 public:
  /// `sampleDir` holds catalog.json and images/.
  explicit FakePromoServer(std::string sampleDir);
  ~FakePromoServer();
  FakePromoServer(const FakePromoServer&) = delete;
  FakePromoServer& operator=(const FakePromoServer&) = delete;

  /// Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, or -1.
  int start(int port = 0);
  /// Stops listening and wakes every stalled or held request.
  void stop();
  int port() const;
  /// "http://127.0.0.1:<port>/": the value for the game's promotion host setting.
  std::string baseUrl() const;

  void setMode(Mode mode);
  /// How many registrations the hostile mode answers with status 500 before it answers them
  /// (1 unless set).
  void setFailingRegistrations(int count);
  /// Requests of `route` are logged at once but answered only after release(route).
  void hold(const std::string& route);
  void release(const std::string& route);

  /// Every request so far, in arrival order.
  std::vector<Request> requests() const;
  /// The requests of one route (a trailing "/" of the route is ignored).
  std::vector<Request> requests(std::string_view route) const;
  /// Waits until `count` requests of `route` arrived, at most `limit`. True if they did.
  bool waitFor(std::string_view route, size_t count, std::chrono::milliseconds limit) const;
  void clearLog();

  /// Where one line per request is printed (ids masked); nullptr for none (the default).
  void setLogStream(std::FILE* out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace promo_server
