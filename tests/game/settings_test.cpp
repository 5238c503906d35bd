/*
 * Checks the settings record first in memory and then through a file. A record is nine bytes: the
 * size in four, low byte first, then the level and four flags in one byte each. Reading starts
 * from the presets and overlays what the bytes supply, so short or bad input still yields usable
 * settings. The file tests add what the path may hold instead of a plain file, and what a write
 * must leave alone.
 */
#include "file_fixture.h"
#include "game/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

TEST(Settings, PresetsAndDefaultsDifferInStyleOnly) {
  // The third value is the style, 1 for classic. The presets stand in for data missing from a
  // record, so they are not interchangeable with the defaults.
  EXPECT_EQ(SettingsPresets(), (Settings{5, 0, 1, 1, 1, 1}));
  EXPECT_EQ(SettingsDefaults(), (Settings{5, 0, 0, 1, 1, 1}));
}

TEST(Settings, DecodeRecord) {
  struct Case { const char* name; Bytes in; Settings out; };
  // A size outside 4 to 6 leaves the preset 5, and a level above 2 becomes 0; neither stops the
  // later fields from being read. 262 is 0x0106, whose low byte alone would pass as size 6, so all
  // four bytes must count. Flags are not reduced to 0 or 1.
  const Case cases[] = {
      {"empty", {}, {5, 0, 1, 1, 1, 1}},
      {"one byte 04", {0x04}, {4, 0, 1, 1, 1, 1}},
      {"07 00 reads 7", {0x07, 0x00}, {5, 0, 1, 1, 1, 1}},
      {"minus one", {0xFF, 0xFF, 0xFF, 0xFF}, {5, 0, 1, 1, 1, 1}},
      {"262", {0x06, 0x01, 0x00, 0x00}, {5, 0, 1, 1, 1, 1}},
      {"size 3", {0x03, 0, 0, 0}, {5, 0, 1, 1, 1, 1}},
      {"size 6, level only", {0x06, 0, 0, 0, 0x02}, {6, 2, 1, 1, 1, 1}},
      {"five bytes keep the classic preset", {0x04, 0, 0, 0, 0x01}, {4, 1, 1, 1, 1, 1}},
      {"level 3", {0x04, 0, 0, 0, 0x03, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}},
      {"level 255", {0x04, 0, 0, 0, 0xFF, 1, 1, 1, 1}, {4, 0, 1, 1, 1, 1}},
      {"flags as stored", {0x05, 0, 0, 0, 0x01, 0x02, 0x00, 0xFF, 0x07}, {5, 1, 2, 0, 255, 7}},
      {"stored example", {0x06, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0x01}, {6, 2, 1, 0, 0, 1}},
      {"bytes after the ninth", {0x04, 0, 0, 0, 0x01, 0, 0, 0, 0, 0x09, 0x09}, {4, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // DecodeSettings changes only what the record covers, so the caller has to fill in the presets
    // first.
    Settings s = SettingsPresets();
    DecodeSettings(c.in.data(), c.in.size(), s);
    EXPECT_EQ(s, c.out) << c.name;
  }
}

TEST(Settings, EncodeRecord) {
  struct Case { const char* name; Settings in; Bytes out; };
  // Encoding does no range check: the size 0x01020304 is no valid board, but shows the byte order.
  const Case cases[] = {
      {"sound off", {4, 1, 1, 1, 0, 1}, {0x04, 0, 0, 0, 0x01, 0x01, 0x01, 0x00, 0x01}},
      {"stored example", {6, 2, 1, 0, 0, 1}, {0x06, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0x01}},
      // The size little-endian; a flag of 2 is written back as 2.
      {"as held", {0x01020304, 0, 2, 0, 0, 0}, {0x04, 0x03, 0x02, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    const auto record = EncodeSettings(c.in);
    EXPECT_EQ(Bytes(record.begin(), record.end()), c.out) << c.name;
  }
}

class SettingsFile : public GameFileTest {
 protected:
  SettingsFile() : GameFileTest("Tavra.ini") {}
  // Hides the base's template so that the tests compare raw bytes without naming the container
  // each time.
  Bytes Get() const { return GameFileTest::Get<Bytes>(); }
};

TEST_F(SettingsFile, MissingOrFolderGivesPresetsAndFalse) {
  // Values unlike the presets, so settings left untouched by the call would be noticed.
  Settings s{6, 2, 0, 0, 0, 0};
  EXPECT_FALSE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, SettingsPresets());

  fs::create_directory(path_);
  s = {6, 2, 0, 0, 0, 0};
  EXPECT_FALSE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, SettingsPresets());
}

TEST_F(SettingsFile, ReadsFirstNineBytes) {
  struct Case { Bytes file; Settings out; };
  const Case cases[] = {
      {{}, {5, 0, 1, 1, 1, 1}},
      {{0x04}, {4, 0, 1, 1, 1, 1}},
      {{0x06, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0x01, 0xAA, 0xBB, 0xCC}, {6, 2, 1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Put(c.file);
    Settings s{};
    // True means that something other than a folder is there, not that it held a full record; even
    // an empty file counts.
    EXPECT_TRUE(ReadSettingsFile(path_, s));
    EXPECT_EQ(s, c.out) << c.file.size() << " bytes";
  }
}

TEST_F(SettingsFile, PresentButUnreadableKeepsPresetsAndTrue) {
  // A socket is present and no folder, yet open() refuses it (root or not).
  const int sock = BindSocket();
  // Stops here if no socket could be bound, since a missing file would give false below for
  // another reason.
  ASSERT_GE(sock, 0);
  Settings s{6, 2, 0, 0, 0, 0};
  EXPECT_TRUE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, SettingsPresets());
  close(sock);

  // A pipe with no writer opens but has nothing to read; it must not block.
  fs::remove(path_);
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  s = {6, 2, 0, 0, 0, 0};
  EXPECT_TRUE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, SettingsPresets());

  // A device is no settings file: its endless zeros are not taken.
  fs::remove(path_);
  fs::create_symlink("/dev/zero", path_);
  s = {6, 2, 0, 0, 0, 0};
  EXPECT_TRUE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, SettingsPresets());
}

TEST_F(SettingsFile, RoundTripWritesNineBytes) {
  Put(Bytes(20, 0x33));  // a long file is rewritten to 9 bytes
  const Settings out{4, 1, 1, 1, 0, 1};
  WriteSettingsFile(path_, out);
  EXPECT_EQ(Get(), (Bytes{0x04, 0, 0, 0, 0x01, 0x01, 0x01, 0x00, 0x01}));
  // The temporary used for the write must be gone as well.
  EXPECT_EQ(FolderEntries(), 1u);
  Settings in{};
  EXPECT_TRUE(ReadSettingsFile(path_, in));
  EXPECT_EQ(in, out);

  fs::remove(path_);
  // With the file removed, this write has to create it. The flag of 2 must come back as 2.
  WriteSettingsFile(path_, {6, 2, 2, 0, 0, 1});
  EXPECT_TRUE(ReadSettingsFile(path_, in));
  EXPECT_EQ(in, (Settings{6, 2, 2, 0, 0, 1}));
}

TEST_F(SettingsFile, ReadOnlyFileIsKept) {
  const Bytes old{0x06, 0, 0, 0, 0x02, 0x01, 0x00, 0x00, 0x01};
  Put(old);
  // The folder stays writable, so a rename could still replace the file; its own mode has to be
  // respected. TearDown gives the owner's permissions back before removing the folder.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Settings s{};
  EXPECT_TRUE(ReadSettingsFile(path_, s));
  EXPECT_EQ(s, (Settings{6, 2, 1, 0, 0, 1}));
  WriteSettingsFile(path_, {4, 0, 0, 1, 1, 1});
  // The old bytes are compared, as a refused write shows in nothing else here.
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(FolderEntries(), 1u);
}

TEST_F(SettingsFile, WriteKeepsTheFilesMode) {
  Put(Bytes{0x05});
  // This is 0640, unlike the usual mode of a new file, so a replacement that didn't copy the mode
  // would show.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteSettingsFile(path_, {4, 0, 0, 1, 1, 1});
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFile, WriteOverAFolderOrIntoNoFolderDoesNothing) {
  fs::create_directory(path_);
  WriteSettingsFile(path_, {4, 0, 0, 1, 1, 1});
  EXPECT_TRUE(fs::is_directory(path_));
  // Nothing may be put inside the folder that holds the name, nor, by the next check, beside it.
  EXPECT_TRUE(fs::is_empty(path_));
  EXPECT_EQ(FolderEntries(), 1u);

  // The parent folder doesn't exist, and the write must end quietly without creating the file.
  const std::string nowhere = (dir_ / "missing" / "Tavra.ini").string();
  WriteSettingsFile(nowhere, {4, 0, 0, 1, 1, 1});
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace game
