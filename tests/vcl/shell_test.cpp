/*
 * Checks how ShellExecuteA splits its work: a file that is a web or mail address goes to the
 * host's address opener, and anything else is started as a program with at most one argument. The
 * host only records the requests and answers with preset results, so no program or browser really
 * starts. The return value follows the Win32 convention, where a value above 32 means success and
 * 2 means that the file was not found.
 */
#include <string>
#include <vector>

#include "vcl/fixture.h"

using ShellTest = VclTest;

TEST_F(ShellTest, ProgramsGetAnArgumentVectorAddressesGoToTheirHandler) {
  // Null and empty params both give a vector with the program alone. With an address the params
  // are ignored.
  struct Case {
    const char* file;
    const char* params;
    std::vector<std::string> program;  // empty: none started
    std::string address;               // empty: none opened
  } cases[] = {
      {"iexplore.exe", "www.example.org", {"iexplore.exe", "www.example.org"}, ""},
      {"viewer", nullptr, {"viewer"}, ""},
      {"viewer", "", {"viewer"}, ""},
      // One argument as it stands: nothing in it is read by a shell.
      {"viewer", "a b; rm -rf ~ $(x) `y` | z", {"viewer", "a b; rm -rf ~ $(x) `y` | z"}, ""},
      {"http://www.example.org", nullptr, {}, "http://www.example.org"},
      {"mailto:me@example.org", "ignored", {}, "mailto:me@example.org"},
      {"https://example.org/a?b=c", nullptr, {}, "https://example.org/a?b=c"},
  };
  for (const Case& c : cases) {
    // Both records grow from call to call, so they are emptied to make each case show its own
    // effect.
    host.programs_started.clear();
    host.addresses_opened.clear();
    EXPECT_EQ(ShellExecuteA(nullptr, nullptr, c.file, c.params, nullptr, SW_SHOWNORMAL), 42) << c.file;
    if (c.program.empty()) {
      EXPECT_TRUE(host.programs_started.empty()) << c.file;
    } else {
      EXPECT_EQ(host.programs_started, std::vector<std::vector<std::string>>{c.program}) << c.file;
    }
    if (c.address.empty()) {
      EXPECT_TRUE(host.addresses_opened.empty()) << c.file;
    } else {
      EXPECT_EQ(host.addresses_opened, std::vector<std::string>{c.address}) << c.file;
    }
  }
}

TEST_F(ShellTest, FailureIsReportedAsFileNotFound) {
  host.start_program_result = false;
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "iexplore.exe", "www.example.org", nullptr, SW_SHOWMAXIMIZED), 2);
  // So the browser fallback opens the address instead.
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "http://www.example.org", nullptr, nullptr, SW_SHOWNORMAL), 42);
  // One entry only: the failed program start opened no address by itself.
  EXPECT_EQ(host.addresses_opened, std::vector<std::string>{"http://www.example.org"});

  host.open_address_result = false;
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "mailto:me@example.org", nullptr, nullptr, SW_SHOWNORMAL), 2);
  host.programs_started.clear();
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, nullptr, "x", nullptr, SW_SHOWNORMAL), 2);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, "", "x", nullptr, SW_SHOWNORMAL), 2);
  EXPECT_TRUE(host.programs_started.empty());
}
