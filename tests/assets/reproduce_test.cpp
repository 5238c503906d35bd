/*
 * Runs the two asset tools into a fresh temporary folder and compares the result with the
 * committed assets folder in both directions. The first pass compares contents and finds files
 * that were made but not committed; the second finds committed files that no tool made.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with the folder as its one argument and waits for it. Returns its exit code, or
// -1 when it cannot be started or ends by a signal.
int RunTool(const char* program, const std::string& dir) {
  const char* argv[] = {program, dir.c_str(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Equal bytes, or where the first difference lies and what stands there.
::testing::AssertionResult SameBytes(const std::vector<uint8_t>& committed, const std::vector<uint8_t>& made) {
  const size_t common = std::min(committed.size(), made.size());
  // Bounded by the shorter length, so when one file is the start of the other, the difference lies
  // at its end.
  const size_t at = std::mismatch(committed.begin(), committed.begin() + common, made.begin()).first - committed.begin();
  if (at == common && committed.size() == made.size()) return ::testing::AssertionSuccess();
  auto byte = [at](const std::vector<uint8_t>& b) {
    if (at >= b.size()) return std::string("none (the file ends)");
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b[at]);
    return std::string(text);
  };
  return ::testing::AssertionFailure() << "first difference at byte " << at << ": committed " << byte(committed)
                                       << ", made " << byte(made) << "; sizes: committed " << committed.size()
                                       << ", made " << made.size();
}

// The committed assets are exactly what the tools make: re-running them
// changes nothing, and every committed file has its maker.
TEST(Assets, ToolsReproduceTheCommittedFiles) {
  // A writable array, because mkdtemp puts the final name in place of the X's.
  char pattern[] = "/tmp/tavra-assets-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  ASSERT_EQ(RunTool(TAVRA_PAINT, dir), 0);
  ASSERT_EQ(RunTool(TAVRA_SYNTH, dir), 0);
  size_t made = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    SCOPED_TRACE(e.path().filename().string());
    ++made;
    // A missing committed file reads as empty, so it shows up as a difference at byte 0.
    EXPECT_TRUE(SameBytes(ReadBytes(AssetPath(e.path().filename())), ReadBytes(e.path())))
        << "assets/" << e.path().filename().string();
  }
  size_t committed = 0;
  for (const auto& e : fs::directory_iterator(std::string(TAVRA_SOURCE_DIR) + "/assets")) {
    SCOPED_TRACE(e.path().filename().string());
    ++committed;
    EXPECT_TRUE(fs::exists(fs::path(dir) / e.path().filename()));
  }
  EXPECT_EQ(made, committed);
  fs::remove_all(dir);
}

}  // namespace
