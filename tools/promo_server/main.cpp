// promo_server: the loopback promotion service for the desktop game.
//   promo_server [--port N] [--mode NAME] [--failing-registrations N] [--samples DIR] [--quiet]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "fake_promo_server.h"

namespace {
// A signal handler may portably write only a volatile sig_atomic_t or a lock-free atomic, so the
// handler just sets this flag and main polls it every 100 ms.
volatile std::sig_atomic_t gStop = 0;
void onSignal(int) {
  gStop = 1;
}

// Returns exit status 2 for a bad command line, distinct from the 1 main returns when it cannot
// listen.
int usage() {
  std::fprintf(stderr,
               "usage: promo_server [--port N] [--mode NAME] [--failing-registrations N]\n"
               "                    [--samples DIR] [--quiet]\n"
               "modes: %s\n",
               promo_server::modeNames().c_str());
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  std::string samples = PROMO_SAMPLE_DIR;
  promo_server::Mode mode = promo_server::Mode::Normal;
  int failing = 1;  // registrations the hostile mode fails before it answers
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // An option that needs a value but comes last matches no branch below and ends in usage().
    bool hasValue = i + 1 < argc;
    if (arg == "--port" && hasValue) {
      port = std::atoi(argv[++i]);
      // 0 is let through because start() then picks a free port.
      if (port < 0 || port > 65535) return usage();
    } else if (arg == "--mode" && hasValue) {
      auto parsed = promo_server::parseMode(argv[++i]);
      if (!parsed) return usage();
      mode = *parsed;
    } else if (arg == "--failing-registrations" && hasValue) {
      failing = std::atoi(argv[++i]);
    } else if (arg == "--samples" && hasValue) {
      samples = argv[++i];
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      return usage();
    }
  }
  promo_server::FakePromoServer server(samples);
  // Set before start(), so that even the first request meets the chosen mode, failure count and
  // log.
  server.setMode(mode);
  server.setFailingRegistrations(failing);
  if (!quiet) server.setLogStream(stdout);
  int bound = server.start(port);
  if (bound < 0) {
    std::fprintf(stderr, "promo_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  // With --port 0 this line is where the caller learns the real port.
  std::printf("promo_server: listening on %s\n", server.baseUrl().c_str());
  // Piped stdout is usually block-buffered; without the flush a waiting parent process might not
  // see the address.
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Also wakes stalled requests, which otherwise get no answer in Stall mode.
  server.stop();
  return 0;
}
