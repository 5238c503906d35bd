/*
 * Checks reading, replacing and sweeping files in a real scratch folder, one per test. Faults are
 * put in through ReplaceCalls(), a table of system calls that the whole process shares, so the
 * fixture saves it with the umask before each test and restores both afterwards. A replace is
 * expected to write a temporary file, flush it, rename it over the old one and flush the folder,
 * or to write in place when no temporary file can be made. The tests judge it by what is left:
 * contents, mode, inode and number of folder entries. Tests that need a second user run their call
 * in a forked child and are skipped without root.
 */
#include "file_fixture.h"
#include "game/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

class ReplaceTest : public GameFileTest {
 protected:
  ReplaceTest() : GameFileTest("Tavra.top") {}
  // The base class goes first, since it creates the folder and sets path_. The umask is fixed
  // because the tests expect exact modes: 0666 less 022 gives the default 0644.
  void SetUp() override {
    GameFileTest::SetUp();
    saved_calls_ = ReplaceCalls();
    saved_mask_ = umask(022);
  }
  void TearDown() override {
    ReplaceCalls() = saved_calls_;
    umask(saved_mask_);
    GameFileTest::TearDown();
  }
  // An hour old: long past any write still running. The entry itself, not
  // what a link names.
  static void MakeOld(const fs::path& p) {
    const timespec hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), hour_ago, AT_SYMLINK_NOFOLLOW), 0) << p;
  }
  // Uses lstat, so a link gives its own mode and not its target's. A missing name gives 0, which
  // no existing entry has, as its type bits are never all zero.
  static mode_t ModeOf(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
  }
  // Runs what as user and group 65534 in a child; its result. Only root can
  // take another identity, and only another identity meets the permission
  // checks that root passes.
  static bool AsNobody(const std::function<bool()>& what) {
    // The user ID goes last: once it is given up, the process may no longer change its groups.
    const pid_t pid = fork();
    if (pid == 0) {
      const bool ok = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 && what();
      // _exit ends the child at once. Returning would carry it on into the test runner, where a
      // second TearDown would delete the folder the parent still uses.
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  FileCalls saved_calls_{};
  mode_t saved_mask_ = 0;
};

TEST_F(ReplaceTest, ReadsOnlyRegularFilesAfterLinks) {
  std::string bytes;
  EXPECT_EQ(ReadFileBytes(path_, 100, bytes), FileRead::Missing);
  fs::create_symlink(dir_ / "nowhere", path_);
  EXPECT_EQ(ReadFileBytes(path_, 100, bytes), FileRead::Missing) << "a dangling link";
  fs::remove(path_);

  const std::string real = (dir_ / "real").string();
  std::ofstream(real) << "abc";
  fs::create_symlink(real, path_);
  EXPECT_EQ(ReadFileBytes(path_, 100, bytes), FileRead::Read);
  EXPECT_EQ(bytes, "abc");
  fs::remove(path_);

  fs::create_symlink("/dev/zero", path_);
  EXPECT_EQ(ReadFileBytes(path_, 100, bytes), FileRead::Unreadable) << "a device gives bytes without end";
  // bytes still held "abc" from the read above, so this shows that a refused read empties it.
  EXPECT_EQ(bytes, "");
  fs::remove(path_);

  // A pipe with its writer's data waiting.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  // Opened for both reading and writing, the pipe needs no second process and keeps its data. A
  // reader that did not look at the file's type would get "abc" here.
  const int fd = open(path_.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "abc", 3), 3);
  EXPECT_EQ(ReadFileBytes(path_, 100, bytes), FileRead::Unreadable);
  EXPECT_EQ(bytes, "");
  close(fd);
}

TEST_F(ReplaceTest, ReadStopsAtTheBound) {
  struct Case { size_t size; FileRead result; };
  const Case cases[] = {{0, FileRead::Read}, {99, FileRead::Read}, {100, FileRead::Read}, {101, FileRead::Longer},
                        {100000, FileRead::Longer}};
  for (const Case& c : cases) {
    Put(std::string(c.size, 'x'));
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(path_, 100, bytes), c.result) << c.size;
    // The bound itself still counts as read in full: 100 bytes give Read and 101 give Longer, with
    // the first 100 delivered all the same.
    EXPECT_EQ(bytes.size(), std::min<size_t>(c.size, 100)) << c.size;
  }
}

TEST_F(ReplaceTest, ALinkToARegularFileHasThatFileReplaced) {
  const fs::path elsewhere = dir_ / "elsewhere";
  fs::create_directory(elsewhere);
  const std::string real = (elsewhere / "scores").string();
  std::ofstream(real) << "old";
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink(real, path_);

  ASSERT_TRUE(ReplaceFile(path_, "new"));
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Get(), "new");
  EXPECT_EQ(ModeOf(real) & 07777, 0640u);
  EXPECT_EQ(FolderEntries(), 2u) << "the link and the folder, no temporary file";
  // The link's target has its own folder, so that one is counted too; a temporary file left there
  // would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1);
}

TEST_F(ReplaceTest, ANameLeadingToNoRegularFileGetsAPlainFileOfTheDefaultMode) {
  struct Case { const char* name; std::function<void(const std::string&)> make; };
  const Case cases[] = {
      {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
      {"dangling link", [this](const std::string& p) { fs::create_symlink(dir_ / "nowhere", p); }},
      {"pipe", [](const std::string& p) { mkfifo(p.c_str(), 0666); }},
      {"missing", [](const std::string&) {}},
  };
  for (const Case& c : cases) {
    c.make(path_);
    ASSERT_TRUE(ReplaceFile(path_, "new")) << c.name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path_))) << c.name;
    // The mode comes from the umask and not from what stood there, a device's for instance. The
    // single entry below also shows that the dangling link's target was not created.
    EXPECT_EQ(ModeOf(path_) & 07777, 0644u) << c.name;
    EXPECT_EQ(Get(), "new") << c.name;
    EXPECT_EQ(FolderEntries(), 1u) << c.name;
    fs::remove(path_);
  }
}

TEST_F(ReplaceTest, OnlyThePermissionBitsAreKept) {
  Put("old");
  ASSERT_EQ(chmod(path_.c_str(), 07751), 0);
  ASSERT_TRUE(ReplaceFile(path_, "new"));
  EXPECT_EQ(ModeOf(path_) & 07777, 0751u) << "no set-user-ID, set-group-ID or sticky bit";
}

TEST_F(ReplaceTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothing) {
  struct Case { const char* name; std::function<void(FileCalls&)> fault; };
  const Case cases[] = {
      {"write", [](FileCalls& c) { c.write = [](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; }; }},
      {"short writes then none",
       [](FileCalls& c) {
         c.write = [](int fd, const void* p, size_t) -> ssize_t {
           // The count is static because the lambda captures nothing, so it serves a single
           // replace. Two calls write one byte each and the third fails, which leaves "ne" of "new
           // content" in the temporary file.
           static int left = 2;
           return left-- > 0 ? ::write(fd, p, 1) : (errno = EIO, -1);
         };
       }},
      {"fsync", [](FileCalls& c) { c.fsync = [](int) { errno = EIO; return -1; }; }},
      {"rename", [](FileCalls& c) { c.rename = [](const char*, const char*) { errno = EXDEV; return -1; }; }},
  };
  for (const Case& c : cases) {
    Put("old");
    const FileCalls saved = ReplaceCalls();
    c.fault(ReplaceCalls());
    EXPECT_FALSE(ReplaceFile(path_, "new content")) << c.name;
    // The real calls come back before the next case, so each case runs with one fault alone.
    ReplaceCalls() = saved;
    EXPECT_EQ(Get(), "old") << c.name;
    EXPECT_EQ(FolderEntries(), 1u) << c.name;
  }
}

TEST_F(ReplaceTest, TheFolderIsFlushedAfterTheRename) {
  // The replacement calls capture nothing and reach the log through this pointer. It points at a
  // local string, so it is good only during this test.
  static std::string* log;
  std::string calls;
  log = &calls;
  ReplaceCalls().rename = [](const char* from, const char* to) {
    *log += "rename ";
    return ::rename(from, to);
  };
  ReplaceCalls().fsync = [](int fd) {
    // fsync is given only a descriptor, so its type is looked up to tell the file's flush from the
    // folder's.
    struct stat st;
    *log += fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? "folder " : "file ";
    return ::fsync(fd);
  };
  Put("old");
  ASSERT_TRUE(ReplaceFile(path_, "new"));
  // The data must be on disk before the name moves to it, or a crash could leave the name on an
  // incomplete file. The folder's flush then makes the rename itself last.
  EXPECT_EQ(calls, "file rename folder ");
}

TEST_F(ReplaceTest, NoTemporaryFileMeansTheFileIsWrittenInPlace) {
  ReplaceCalls().make_temp = [](char*, int) { errno = EACCES; return -1; };
  // Longer than the new content on purpose: without a cut to the new length, the file would read
  // "newonger old content".
  Put("a longer old content");
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  struct stat before;
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  ASSERT_TRUE(ReplaceFile(path_, "new"));
  EXPECT_EQ(Get(), "new");
  struct stat st;
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  // The same inode proves that the file was written in place; a rename would have brought in
  // another one.
  EXPECT_EQ(st.st_ino, before.st_ino);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  fs::remove(path_);
  ASSERT_TRUE(ReplaceFile(path_, "created")) << "a missing file is created in place";
  EXPECT_EQ(Get(), "created");

  // Never into a device or pipe, and never through a link that leads nowhere.
  fs::remove(path_);
  // Opening such a link with leave to create a file would make its target, so the name is checked
  // first and the write refused.
  fs::create_symlink(dir_ / "nowhere", path_);
  EXPECT_FALSE(ReplaceFile(path_, "new"));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  fs::remove(path_);
  // The null device accepts every write and keeps nothing, so without a refusal the caller would
  // be told that the data was stored.
  fs::create_symlink("/dev/null", path_);
  EXPECT_FALSE(ReplaceFile(path_, "new"));
  EXPECT_TRUE(fs::is_symlink(path_));
}

TEST_F(ReplaceTest, AnotherUsersFileIsKeptThoughItHasAWriteBit) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  Put("old");
  ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);  // the folder would take the new file
  const std::string p = path_;
  // Renaming needs rights on the folder only, which are granted here, so the replace has to ask
  // whether the user may write the file itself. The child reports true only if it changed identity
  // and the replace was refused.
  EXPECT_TRUE(AsNobody([&] { return !ReplaceFile(p, "new"); })) << "reported as replaced";
  EXPECT_EQ(Get(), "old");
  struct stat st;
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(FolderEntries(), 1u);
}

TEST_F(ReplaceTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user";
  Put("old record");
  // The reverse of the test above: the user owns the file but cannot add to the folder, so real
  // permissions, not a swapped call, rule out the temporary file.
  ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);  // root's: closed to the user
  const std::string p = path_;
  EXPECT_TRUE(AsNobody([&] { return ReplaceFile(p, "new"); }));
  EXPECT_EQ(Get(), "new");
  EXPECT_EQ(FolderEntries(), 1u);
}

// A disk with room for the file's first `room` bytes and no more: a write
// past them fails, and so does a reservation.
struct FullDisk {
  // Shared by the functions below, which have no object to keep it in; a test sets it before the
  // replace.
  static inline off_t room = 0;
  static ssize_t Write(int fd, const void* p, size_t n) {
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at >= room) return errno = ENOSPC, -1;
    // Writes what still fits, as a filling disk does. With room for 13 bytes, a write of 10000 at
    // the start returns 13 and the next one fails with ENOSPC.
    return ::write(fd, p, std::min(n, size_t(room - at)));
  }
  static int Fallocate(int fd, off_t offset, off_t length) {
    // posix_fallocate returns its error number and does not set errno, so the replacements return
    // theirs too.
    return offset + length <= room ? ::posix_fallocate(fd, offset, length) : ENOSPC;
  }
  // What a reservation that runs out half-way leaves: a longer file.
  static int FallocateHalfway(int fd, off_t offset, off_t length) {
    return ftruncate(fd, offset + length / 2) == 0 ? ENOSPC : errno;
  }
  static int CannotReserve(int, off_t, off_t) { return EOPNOTSUPP; }
};

TEST_F(ReplaceTest, InPlaceWithNoRoomForTheNewLengthKeepsTheFileExactly) {
  const std::string old = "old record\t\r\n";
  const std::string longer(10000, 'n');  // past the first block, as a grown table is
  struct Case {
    const char* name;
    int (*fallocate)(int, off_t, off_t);
    off_t room;
    bool stored;
  };
  // The failing cases have room for exactly the 13 old bytes and no more. The file must keep its
  // contents and length whether the shortage shows in the reservation, after the file has grown,
  // or only in the writes.
  const Case cases[] = {
      {"no room", FullDisk::Fallocate, off_t(old.size()), false},
      {"the reservation runs out half-way", FullDisk::FallocateHalfway, off_t(old.size()), false},
      {"no reserving, no room", FullDisk::CannotReserve, off_t(old.size()), false},
      {"room", FullDisk::Fallocate, off_t(longer.size()), true},
      {"no reserving, room", FullDisk::CannotReserve, off_t(longer.size()), true},
  };
  for (const Case& c : cases) {
    Put(old);
    struct stat before;
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    const FileCalls saved = ReplaceCalls();
    ReplaceCalls().make_temp = [](char*, int) { errno = EACCES; return -1; };
    ReplaceCalls().write = FullDisk::Write;
    ReplaceCalls().fallocate = c.fallocate;
    FullDisk::room = c.room;
    EXPECT_EQ(ReplaceFile(path_, longer), c.stored) << c.name;
    ReplaceCalls() = saved;
    EXPECT_EQ(Get(), c.stored ? longer : old) << c.name;
    struct stat st;
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, off_t(c.stored ? longer.size() : old.size())) << c.name;
    EXPECT_EQ(st.st_ino, before.st_ino) << c.name;
  }
}

TEST_F(ReplaceTest, ANewFileWithNoRoomIsNotLeftBehind) {
  fs::remove(path_);
  ReplaceCalls().make_temp = [](char*, int) { errno = EACCES; return -1; };
  ReplaceCalls().write = FullDisk::Write;
  ReplaceCalls().fallocate = FullDisk::Fallocate;
  // No room for even one byte: the file can be created in place but not filled, so the failed
  // replace has to remove it again.
  FullDisk::room = 0;
  EXPECT_FALSE(ReplaceFile(path_, "new"));
  EXPECT_EQ(FolderEntries(), 0u) << "an empty file would read as an empty table";
}

// Start-up sweeps the folder and the exit writes the settings; a player's
// copies beside the game, however old, and another game's temporary file
// still being written, live through both.
TEST_F(ReplaceTest, StartUpAndExitRemoveOnlyStaleTemporariesOfTheGames) {
  // The form the sweep looks for: a dot, the game's file name, ".tmp-" and six letters or digits.
  const char* stale[] = {".Tavra.top.tmp-a1B2c3", ".Tavra.ini.tmp-000000", ".Tavra.top.tmp-XXXXXX"};
  // Each name misses that form in some way: no leading dot, no ".tmp-", an ending of three, seven
  // or other characters, or another file's name. All are made old below, so their age is not what
  // keeps them.
  const char* players[] = {"Tavra.top.backup", "Tavra.ini.before", "Tavra.top.old123", "Tavra.ini.orig01",
                           "Tavra.top.BACKUP", "Tavra.ini.a1B2c3", "Tavra.top.000000", "Tavra.ini.bak",
                           "Tavra.top.tmp-a1B2c3", ".Tavra.top.tmp-abc", ".Tavra.top.tmp-a1B2c3d",
                           ".Tavra.top.tmp-ab-cd_", ".Tavra.top.a1B2c3", ".Other.ini.tmp-a1b2c3", "x.Tavra.ini.tmp-a1b2c3"};
  const char* writing = ".Tavra.top.tmp-Wr1t3s";
  for (const char* n : stale) std::ofstream(dir_ / n) << "x";
  for (const char* n : players) std::ofstream(dir_ / n) << "x";
  std::ofstream(dir_ / writing) << "x";
  // "folder" and "linkto" have six letters, so both names fit the form. Only their type, a folder
  // and a link, can spare them.
  fs::create_directory(dir_ / ".Tavra.top.tmp-folder");
  fs::create_symlink(dir_ / "Tavra.top.backup", dir_ / ".Tavra.top.tmp-linkto");
  for (const char* n : stale) MakeOld(dir_ / n);
  for (const char* n : players) MakeOld(dir_ / n);
  MakeOld(dir_ / ".Tavra.top.tmp-folder");
  MakeOld(dir_ / ".Tavra.top.tmp-linkto");

  RemoveLeftoverTemporaries(dir_.string() + "/", {"Tavra.ini", "Tavra.top"});
  ASSERT_TRUE(ReplaceFile((dir_ / "Tavra.ini").string(), "settings"));
  for (const char* n : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / n))) << n;
  for (const char* n : players) EXPECT_TRUE(fs::exists(dir_ / n)) << n;
  EXPECT_TRUE(fs::exists(dir_ / writing)) << "another game is writing it";
  EXPECT_TRUE(fs::is_directory(dir_ / ".Tavra.top.tmp-folder"));
  EXPECT_TRUE(fs::is_symlink(dir_ / ".Tavra.top.tmp-linkto"));
  // The 15 player files and four more make 19, so neither the sweep nor the replace has left
  // anything else behind.
  EXPECT_EQ(FolderEntries(), std::size(players) + 4) << "the players', the writer's, folder, link and settings";
}

// What a replace cut short leaves (here by a failed rename) is what the
// sweep removes once it is stale, and no name a player would choose.
TEST_F(ReplaceTest, TheTemporaryFileIsHiddenAndSweptOnceStale) {
  static std::string left;
  ReplaceCalls().rename = [](const char* from, const char*) {
    left = from;
    errno = EIO;
    return -1;
  };
  Put("old");
  ASSERT_FALSE(ReplaceFile(path_, "new"));
  const std::string name = fs::path(left).filename().string();
  EXPECT_EQ(fs::path(left).parent_path(), dir_);
  EXPECT_EQ(name.rfind(".Tavra.top.tmp-", 0), 0u) << name;

  // The failed replace has removed its temporary file, so one is made again under the recorded
  // name, as a game stopped before the rename would leave it. Between the two sweeps only its age
  // changes.
  std::ofstream(left) << "new";
  RemoveLeftoverTemporaries(dir_.string() + "/", {"Tavra.top"});
  EXPECT_TRUE(fs::exists(left)) << "fresh: a game may be writing it";
  MakeOld(left);
  RemoveLeftoverTemporaries(dir_.string() + "/", {"Tavra.top"});
  EXPECT_FALSE(fs::exists(left));
  EXPECT_EQ(Get(), "old");
}

}  // namespace
}  // namespace game
