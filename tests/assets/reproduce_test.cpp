#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "assets/asset_files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int RunTool(const char* program, const std::string& dir) {
  const char* argv[] = {program, dir.c_str(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The committed assets are exactly what the tools make: re-running them
// changes nothing, and every committed file has its maker.
TEST(Assets, ToolsReproduceTheCommittedFiles) {
  char pattern[] = "/tmp/tavra-assets-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  ASSERT_EQ(RunTool(TAVRA_PAINT, dir), 0);
  ASSERT_EQ(RunTool(TAVRA_SYNTH, dir), 0);
  size_t made = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    SCOPED_TRACE(e.path().filename().string());
    ++made;
    EXPECT_TRUE(ReadBytes(e.path()) == ReadBytes(AssetPath(e.path().filename())));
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
