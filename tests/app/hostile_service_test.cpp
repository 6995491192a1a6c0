// The game played by the autoplayer against a promotion service that sends everything hostile at
// once: it plays mode 1 to its end, and its JSON-lines log parses line by line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "fake_promo_server.h"

namespace {

namespace fs = std::filesystem;

TEST(HostileService, AutoplayFinishesModeOneAndTheLogStaysJson) {
  promo_server::FakePromoServer server(COOKING_SOURCE_DIR "/tools/promo_server/samples");
  ASSERT_GT(server.start(0), 0);
  server.setMode(promo_server::Mode::Hostile);
  // The run registers once: it is answered with the 1 MiB name and the 30 huge icons.
  server.setFailingRegistrations(0);
  const fs::path root = fs::path(::testing::TempDir()) / ("hostile-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path logFile = root / "log.jsonl";
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                              COOKING_EXE + "' --headless --autoplay 1 --promo-host '" +
                              server.baseUrl() + "' --log '" + logFile.string() +
                              "' >/dev/null 2>'" + (root / "stderr.txt").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  server.stop();

  // The virtual clock outruns the loopback: how much of the answers arrived before the end
  // varies (tests/cookie plays with all of it in); the request went out.
  EXPECT_GE(server.requests("getAuth/index").size(), 1u);
  std::ifstream in(logFile);
  size_t lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded())
        << "line " << lines + 1 << ": " << line.substr(0, 200);
  }
  EXPECT_GT(lines, 100u);
  fs::remove_all(root);
}

}  // namespace
