/*
 * Drives the demo scene without a screen by feeding it short text scripts, then judges the run by
 * its log lines, its expectation counts and its exit code. The fixture registers the demo classes,
 * loads the assets and starts the scene before a test body runs, so scripts can address objects by
 * paths from root. Scripts meant to succeed go through run(), while the tests for bad lines and
 * failed expectations call driver.runScript() and inspect the result it returns.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless_demo.h"
#include "engine/backend/headless_fixture.h"
#include "engine/display/clip.h"
#include "tests/engine/case_name.h"

using engine::backend::HeadlessTest;

namespace {

class Harness : public HeadlessTest {
 protected:
  void SetUp() override {
    // The scene is started by its class name two lines down, so the demo classes have to be in the
    // runtime's registry by then.
    engine::backend::demo::registerClasses(rt.classes());
    loadAssets();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no script runs against a
    // scene that did not start.
    ASSERT_TRUE(start("demo.Scene"));
  }
};

TEST_F(Harness, DemoSceneThroughScriptLines) {
  // The scene stands on frame 1 when the script begins, so five ticks bring it to frame 6.
  run(R"(
    ticks 5
    expect root.frame == 6
    drag root.item1 root.target 4
    wait 500
    waitfor root.frame == 12
    expect root.status.text == "done"
  )");
  // The log carries time, tick, input, commands and results, one JSON object per line.
  EXPECT_TRUE(log.contains(R"("ev":"demo","state":"hit")"));
  EXPECT_TRUE(log.contains(R"("ev":"input","kind":"down")"));
  // Either outcome passes: the click reached a sound hook, or the log notes that there was none to
  // take it.
  EXPECT_TRUE(log.contains(R"("ev":"sound","id":"click")") ||
              log.contains("no sound hook for click"));
  // rfind with start position 0 can match only at the very beginning, which makes it a prefix
  // test. The assertions are fatal, so the first malformed line ends the loop and is printed.
  for (const auto& line : log.lines()) {
    ASSERT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
    ASSERT_NE(line.find("\"tick\":"), std::string::npos) << line;
  }
}

// A faulty script line and a fragment of the error text it must produce. The fragment is searched
// for, so it need not be the whole message.
struct BadLine {
  const char* line;
  const char* message;
  // GoogleTest finds this overload by argument lookup and prints the script line for a parameter
  // instead of the raw bytes of the struct.
  friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
};

class HarnessErrors : public Harness, public ::testing::WithParamInterface<BadLine> {};

TEST_P(HarnessErrors, EndTheRunWithAClearMessage) {
  auto r = driver.runScript(std::string("wait 10\n") + GetParam().line + "\nwait 10\n", "s.txt");
  // Fatal, because the checks below dereference r.error.
  ASSERT_TRUE(r.error) << GetParam().line;
  EXPECT_NE(r.error->find("s.txt:2: "), std::string::npos) << *r.error;
  EXPECT_NE(r.error->find(GetParam().message), std::string::npos) << *r.error;
  // Exit code 2 stands for a script that could not be carried out; an expectation that merely
  // fails gives 1.
  EXPECT_EQ(r.exitCode(), 2);
  EXPECT_TRUE(log.contains(R"("ev":"error")"));
}

// The upper bound for wait is 24 x 60 x 60 x 1000 = 86,400,000 ms, printed as 8.64e+07. 2147483648
// is one more than a signed 32-bit integer holds, and 1e400 is too large for a double, so it is
// reported as no number at all. The name in the last row has only letters and digits but is 101
// characters long.
INSTANTIATE_TEST_SUITE_P(
    Table, HarnessErrors,
    ::testing::Values(BadLine{"jump 3", "unknown command jump"},
                      BadLine{"tap root.item9", "unknown object root.item9"},
                      BadLine{"expect root.item1.colour == 3", "unknown property colour"},
                      BadLine{"expect root.nothing.x == 3", "unknown object root.nothing"},
                      BadLine{"expect root.frame === 3", "unknown operator"},
                      BadLine{"wait soon", "not a number: soon"},
                      BadLine{"key home", "key: back, menu, search or other"},
                      BadLine{"accel 1 2", "accel takes 3 arguments"},
                      BadLine{"screenshot ../x", "screenshot: a name"},
                      BadLine{"tap \"open", "unterminated string"},
                      // Every number has bounds: a virtual day of waiting, stage-sized points.
                      BadLine{"wait 1e12", "wait: 1e12 is out of range (0 to 8.64e+07)"},
                      BadLine{"wait -1", "wait: -1 is out of range"},
                      BadLine{"ticks 2147483648", "ticks: 2147483648 is out of range"},
                      BadLine{"ticks 2.5", "ticks: a whole number expected, not 2.5"},
                      BadLine{"hold 100 100 -5000", "hold: -5000 is out of range"},
                      BadLine{"hold 100 100 1e9", "hold: 1e9 is out of range"},
                      BadLine{"tap 99999 10", "tap: 99999 is out of range"},
                      BadLine{"down 10 -1e6", "down: -1e6 is out of range"},
                      BadLine{"drag 0 0 10 10 0", "drag: 0 is out of range (1 to 1000)"},
                      BadLine{"drag 0 0 10 10 1e6", "drag: 1e6 is out of range"},
                      BadLine{"accel 40 0 0", "accel: 40 is out of range (-16 to 16)"},
                      BadLine{"waitfor root.frame == 3 max 1e12", "waitfor: max MS expected"},
                      BadLine{"wait 1e400", "not a number: 1e400"},
                      BadLine{
                          "screenshot a234567890123456789012345678901234567890123456789012345678"
                          "9012345678901234567890123456789012345678901",
                          "screenshot: a name"}),
    cooking::test::CaseName{});

TEST_F(Harness, FailedExpectationIsCountedNotFatal) {
  // The first expectation fails because the frame is still 1, and the second must be evaluated all
  // the same: one failed, one passed, no error.
  auto r = driver.runScript("expect root.frame == 7\nexpect root.frame == 1\n");
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.expectationsFailed, 1);
  EXPECT_EQ(r.expectationsPassed, 1);
  EXPECT_EQ(r.exitCode(), 1);
  EXPECT_TRUE(log.contains(R"("ok":false,"actual":"1")"));
}

TEST_F(Harness, KeysLifecycleAccelerometerAndLanguage) {
  // The handlers below append to this one list, so it also proves the order in which the events
  // arrived.
  std::vector<std::string> seen;
  auto c1 = rt.stage().on(engine::events::KEY_DOWN, [&](engine::events::Event& e) {
    seen.emplace_back(engine::events::keyName(static_cast<engine::events::KeyEvent&>(e).key));
    e.preventDefault();
  });
  auto c2 = rt.stage().on(engine::events::DEACTIVATE,
                          [&](engine::events::Event&) { seen.emplace_back("deactivate"); });
  auto acc = engine::events::Accelerometer::create();
  auto c3 = acc->on(engine::events::UPDATE, [&](engine::events::Event& e) {
    // std::to_string writes 0.5 as 0.500000, and the first three characters cut that back to 0.5.
    seen.push_back("accel " +
                   std::to_string(static_cast<engine::events::AccelerometerEvent&>(e).accelerationX)
                       .substr(0, 3));
  });
  std::string language;
  driver.setLanguageHook([&](const std::string& code) { language = code; });
  run("key back\nkey search\ndeactivate\naccel 0.5 0 -1\nlanguage pt-BR\nscreenshot title");
  // The accelerometer reading is sent after deactivate, so its entry shows that an inactive
  // runtime still delivers readings.
  EXPECT_EQ(seen, (std::vector<std::string>{"back", "search", "deactivate", "accel 0.5"}));
  EXPECT_EQ(language, "pt-BR");
  EXPECT_FALSE(rt.active());
  EXPECT_TRUE(engine::events::Accelerometer::isSupported());
  run("accelerometer off");
  EXPECT_FALSE(engine::events::Accelerometer::isSupported());
  // Without a picture to take, the screenshot command still succeeds and is logged as skipped.
  EXPECT_TRUE(log.contains(R"("ev":"screenshot","name":"title","skipped":true)"));
}

}  // namespace
