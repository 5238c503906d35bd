// Programs started for the help screen's links own nothing of the game's:
// no descriptor above stderr, no thread of ours waits for them, and they are
// no child of ours to leave a zombie.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/spawn.h"

namespace {

constexpr const char* kReportVar = "TAVRA_TEST_FD_REPORT";

std::vector<int> OpenDescriptors() {
  std::vector<int> fds;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.' && std::atoi(e->d_name) != dirfd(d)) fds.push_back(std::atoi(e->d_name));
    closedir(d);
  }
  std::sort(fds.begin(), fds.end());
  return fds;
}

// This binary is also the started program: with kReportVar set it writes its
// descriptors to that file, then waits until the test opens the fifo beside
// it, and ends before any test runs.
const bool kRunAsStartedProgram = [] {
  const char* report = std::getenv(kReportVar);
  if (!report) return false;
  std::string text;
  for (int fd : OpenDescriptors()) text += std::to_string(fd) + "\n";
  const std::string part = std::string(report) + ".part";
  const int out = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0 || write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
  close(out);
  if (rename(part.c_str(), report) != 0) _exit(1);
  const int go = open((std::string(report) + ".go").c_str(), O_RDONLY | O_CLOEXEC);
  _exit(go < 0 ? 1 : 0);
}();

size_t Threads() {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator{}));
}

class StartDetachedTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tavra-spawn-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_F(StartDetachedTest, TheProgramHoldsOnlyTheStandardDescriptorsAndIsNoChildOfOurs) {
  ASSERT_FALSE(kRunAsStartedProgram);
  const std::string report = (dir_ / "fds").string(), go = report + ".go";
  ASSERT_EQ(mkfifo(go.c_str(), 0600), 0);
  // One of ours without close-on-exec, as a library may leave the sound
  // device or the display connection.
  const int ours = open("/dev/null", O_RDONLY);
  ASSERT_GE(ours, 0);
  std::string expected;
  for (int fd = 0; fd <= 2; ++fd)
    if (fd != ours && fcntl(fd, F_GETFD) != -1) expected += std::to_string(fd) + "\n";
  const size_t threads = Threads();

  setenv(kReportVar, report.c_str(), 1);
  const bool started = host::StartDetached({"/proc/self/exe"});
  unsetenv(kReportVar);
  ASSERT_TRUE(started);

  // The program now waits on the fifo, alive: nothing of ours waits for it.
  EXPECT_EQ(Threads(), threads);
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(report) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(report);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);

  // Let it go: it opens the fifo for reading once its report is written.
  int release = -1;
  while ((release = open(go.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(release, 0);
  if (release >= 0) close(release);
  close(ours);
}

TEST_F(StartDetachedTest, AProgramThatCannotStartIsReportedAndLeavesNothing) {
  const std::string missing = (dir_ / "no-such-program").string();
  const std::string not_executable = (dir_ / "plain-file").string();
  std::ofstream(not_executable) << "echo never\n";
  for (const std::vector<std::string>& argv : std::vector<std::vector<std::string>>{
           {}, {""}, {missing}, {not_executable}, {"tavra-no-such-program-on-path", "x"}}) {
    EXPECT_FALSE(host::StartDetached(argv)) << (argv.empty() ? "(none)" : argv[0]);
  }
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  EXPECT_EQ(Threads(), 1u);
}

}  // namespace
