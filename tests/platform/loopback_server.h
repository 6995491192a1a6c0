// A real HTTP server on 127.0.0.1 for tests: cpp-httplib on an ephemeral port, listening on its
// own thread from construction to destruction.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace cooking::test {

class LoopbackServer {
 public:
  /// Binds to `port` (0: any free port). Routes are added to server() before start().
  explicit LoopbackServer(int port = 0) : port_(port) {
    // Idle keep-alive connections hold up stop() for this long.
    server_.set_keep_alive_timeout(1);
  }
  ~LoopbackServer() { stop(); }

  httplib::Server& server() { return server_; }

  /// Starts listening; false if the port could not be bound.
  bool start() {
    if (port_ == 0) {
      port_ = server_.bind_to_any_port("127.0.0.1");
    } else if (!server_.bind_to_port("127.0.0.1", port_)) {
      port_ = -1;
    }
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server whose accept loop runs, so wait for it (bounded).
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server_.is_running();
  }

  /// Stops the server and joins its thread; handlers that wait should watch stopping().
  void stop() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  bool stopping() const { return stopping_; }
  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace cooking::test
