// The cooking executable's headless mode against bad options, bad paths and bad script lines:
// each ends the run with exit code 2 and a message naming what is wrong. And a headless run that
// took a screenshot still ends on SIGTERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/backend/harness_commands.h"
#include "tests/engine/case_name.h"

namespace fs = std::filesystem;

namespace {

// exitCode stays at -1 if the shell could not be started.
struct CliRun {
  int exitCode = -1;
  std::string output;
};

// Runs the executable through the shell with stderr folded into the output.
CliRun runCooking(const std::string& args) {
  const std::string command = std::string(COOKING_EXE) + " " + args + " 2>&1";
  CliRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  // Reads to the end of the output before pclose(), so a run that prints more than the pipe holds
  // does not block.
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose() returns a wait status, not an exit code. Anything but a normal exit gives -1, which
  // matches neither the 0 nor the 2 the tests expect.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Gives each test a folder of its own, named after the process and the test, so that parallel runs
// do not share files.
class HarnessCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("cooking-cli-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name of a parameterised test holds a slash, which makes this a nested path, so the
    // missing parents have to be created too.
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the executable opens the file.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string inDir(std::string text) const {
    // 5 is the length of "{dir}".
    for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
      text.replace(at, 5, dir_.string());
    return text;
  }
  fs::path dir_;
};

struct BadRun {
  const char* name;
  std::string args;     ///< after "--headless --root demo.Scene"; {dir} is the test's folder
  std::string message;  ///< {dir} as in args
  friend void PrintTo(const BadRun& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter to an existing fixture; TestWithParam would bring in a second ::testing::Test
// base.
class HarnessCliErrors : public HarnessCli, public ::testing::WithParamInterface<BadRun> {};

// Writes the files for every row, so that a row just picks the names it needs. big.script has 2
// MiB, twice the limit of 1024 KiB, and 2147483648 is one more than a 32-bit int can hold. The bad
// line of bad.script is its second, which shows that the message counts lines.
TEST_P(HarnessCliErrors, ExitTwoWithAClearMessage) {
  write("ok.script", "wait 10\n");
  write("a_file", "not a folder\n");
  fs::create_directories(dir_ / "a_folder");
  write("big.script", std::string(size_t(1) << 21, '#'));
  write("bad.script", "wait 10\nwait 1e12\n");
  write("ticks.script", "ticks 2147483648\n");
  write("hold.script", "hold 100 100 -5000\n");
  const CliRun r = runCooking("--headless --root demo.Scene " + inDir(GetParam().args));
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find(inDir(GetParam().message)), std::string::npos) << r.output;
}

// Messages are matched as a part of the output. The upper limit for wait is one day in
// milliseconds: 24 x 60 x 60 x 1000 = 8.64e+07. /dev/zero has no end, so it must be turned down by
// its file type, before any attempt to read it whole.
INSTANTIATE_TEST_SUITE_P(
    Table, HarnessCliErrors,
    ::testing::Values(
        BadRun{"ScriptIsAFolder", "--script {dir}/a_folder", "a_folder: not a regular file"},
        BadRun{"ScriptIsADevice", "--script /dev/zero", "/dev/zero: not a regular file"},
        BadRun{"ScriptIsMissing", "--script {dir}/nothing.script", "cannot open the script"},
        BadRun{"ScriptIsTooLarge", "--script {dir}/big.script", "larger than 1024 KiB"},
        BadRun{"WaitOverADay", "--script {dir}/bad.script",
               "bad.script:2: wait: 1e12 is out of range (0 to 8.64e+07)"},
        BadRun{"TicksOverflowInt", "--script {dir}/ticks.script",
               "ticks.script:1: ticks: 2147483648 is out of range"},
        BadRun{"NegativeHold", "--script {dir}/hold.script",
               "hold.script:1: hold: -5000 is out of range"},
        BadRun{"StorageIsAFile", "--script {dir}/ok.script --storage {dir}/a_file",
               "--storage {dir}/a_file: not a folder"},
        BadRun{"ScreenshotsIsAFile", "--script {dir}/ok.script --screenshots {dir}/a_file",
               "--screenshots {dir}/a_file: not a folder"},
        BadRun{"LogIsAFolder", "--script {dir}/ok.script --log {dir}/a_folder",
               "cannot write the log"},
        BadRun{"NoScript", "", "--headless needs --script FILE"},
        BadRun{"UnknownOption", "--script {dir}/ok.script --fast", "unknown option --fast"},
        BadRun{"ValueMissing", "--script", "--script needs a value"}),
    cooking::test::CaseName{});

// The counterpart to the error rows: the same options with a valid script exit with 0, so the 2
// above comes from what each row adds.
TEST_F(HarnessCli, GoodScriptStillRuns) {
  const CliRun r =
      runCooking("--headless --root demo.Scene --script " + write("ok.script", "wait 10\n"));
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// SDL's video, once a screenshot has started it, must not turn SIGTERM into a quit event that a
// headless run never reads.
TEST_F(HarnessCli, SigtermEndsARunThatTookAScreenshot) {
  // Each wait is the longest allowed, so the run cannot end by itself while the test is watching.
  const std::string script =
      write("long.script", "screenshot first\nwait 86400000\nwait 86400000\nwait 86400000\n");
  const std::string shots = path("shots");
  fs::create_directories(shots);
  // Starts the executable without a shell in between, so that child is the process that gets the
  // signal and whose status is read.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(COOKING_EXE, COOKING_EXE, "--headless", "--root", "demo.Scene", "--script",
          script.c_str(), "--screenshots", shots.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl() fails. _exit() skips the exit handlers and buffered output copied
    // from the test process.
    _exit(127);
  }
  // Wait (with a bound, so a broken build cannot hang the suite) for the screenshot.
  const fs::path png = fs::path(shots) / "first.png";
  int status = 0;
  bool ended = false;
  // Up to 600 x 50 ms, about 30 seconds. A run that ends early is noticed at once, and ended then
  // records that its status has already been collected.
  for (int i = 0; i < 600 && !fs::exists(png); ++i) {
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(ended) << "the run ended before its long wait";
  ASSERT_TRUE(fs::exists(png)) << "no screenshot was written";
  kill(child, SIGTERM);
  // Allows about 10 seconds for the signal to work.
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // SIGKILL cannot be caught, so the blocking wait returns and no process is left behind before
  // the assertion fails the test.
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  ASSERT_TRUE(ended) << "SIGTERM did not end the run";
  // The signal itself must end the process; a handler that exits with a code would not pass.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
}

// docs/harness.md lists every command of the table, by its usage, and no other.
TEST(HarnessDocs, ListTheCommandTable) {
  std::ifstream in(std::string(COOKING_SOURCE_DIR) + "/docs/harness.md");
  ASSERT_TRUE(in);
  std::string line;
  std::vector<std::string> documented;
  while (std::getline(in, line)) {
    // Rows of the command table: "| `usage` | what it does |".
    if (line.rfind("| `", 0) != 0) continue;
    // The opening "| `" is three characters long, so the usage starts at index 3 and runs to the
    // next backtick.
    const size_t end = line.find('`', 3);
    if (end == std::string::npos) continue;
    std::string usage = line.substr(3, end - 3);
    // A pipe inside a Markdown table cell is written with a backslash before it. Each round
    // removes one backslash, until the text equals the usage in the code.
    for (size_t at; (at = usage.find("\\|")) != std::string::npos;) usage.erase(at, 1);
    if (usage.rfind("--", 0) == 0) continue;  // the options table
    documented.push_back(usage);
  }
  std::vector<std::string> fromTable;
  for (const auto& c : engine::backend::harnessCommands()) fromTable.emplace_back(c.usage);
  // Compares whole vectors, so the document must also keep the order of the command table.
  EXPECT_EQ(documented, fromTable);
}

}  // namespace
