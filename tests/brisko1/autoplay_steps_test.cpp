// The autoplayer finishes second brisko steps 3 and 7 to 10 from their build, with and without
// readings, each with one hand-over; with BRISKO1_SHOTS naming a folder it also writes a picture
// at each rest (people look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "brisko1_fixture.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "tools/autoplay/autoplay.h"

namespace brisko1_test {
namespace {

// One row of the table: the step to finish and whether the device reports an accelerometer. gtest
// finds PrintTo through the argument's type and uses it to name the row in a failure, where it
// would otherwise dump raw bytes.
struct FinishCase {
  int step;
  bool accelerometer;
  friend void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << "step " << c.step << (c.accelerometer ? "" : " without readings");
  }
};

class FinishStep : public Brisko1Fixture, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishStep, AutoplayHandsOverOnce) {
  const FinishCase c = GetParam();
  // Set before toLevel, so that the step is built with its sensor state already decided.
  rt.accelerometer().setSupported(c.accelerometer);
  toLevel(c.step);
  tools::autoplay::Options options;
  options.stuckMs = 20000;
  std::unique_ptr<engine::backend::sdl::ScreenshotWriter> writer;
  int shots = 0;
  // An unset or empty variable writes nothing. Rows without readings are left out because the file
  // name holds only the step, so their pictures would land on the same names.
  if (const char* dir = std::getenv("BRISKO1_SHOTS"); dir && *dir && c.accelerometer) {
    std::filesystem::create_directories(dir);
    writer = std::make_unique<engine::backend::sdl::ScreenshotWriter>(dir, COOKING_ASSET_DIR);
    // Captures by reference, which holds because options, writer and shots live until the test
    // returns. The counter goes up before use: the first rest of step 3 with act "a b" gives
    // brisko1_step03_01_a_b.
    options.atRest = [&](const std::string& act) {
      char name[96];
      std::snprintf(name, sizeof name, "brisko1_step%02d_%02d_%s", c.step, ++shots, act.c_str());
      std::string file = name;
      for (char& ch : file)
        if (ch == ' ') ch = '_';
      writer->write(rt, file);
    };
  }
  const auto r = tools::autoplay::finishStep(rt, options);
  ASSERT_TRUE(r.ok) << r.reason << tail();
  // Empty when no pictures are wanted, and calling an empty std::function throws. Coming after the
  // assert, a "done" picture exists only for a finished step.
  if (options.atRest) options.atRest("done");
  EXPECT_EQ(handOvers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FinishStep,
                         ::testing::Values(FinishCase{3, true}, FinishCase{3, false},
                                           FinishCase{7, true}, FinishCase{7, false},
                                           FinishCase{8, true}, FinishCase{8, false},
                                           FinishCase{9, true}, FinishCase{9, false},
                                           FinishCase{10, true}, FinishCase{10, false}),
                         [](const ::testing::TestParamInfo<FinishCase>& i) {
                           return "step" + std::to_string(i.param.step) +
                                  (i.param.accelerometer ? "" : "_noReadings");
                         });

}  // namespace
}  // namespace brisko1_test
