/*
 * Pins down how the score table is turned into text and back, how its numbers are judged, and how
 * its file is read and written. The first tests work on strings alone: a table goes through
 * EncodeTopFile, and SplitTopFile must give it back or cut damaged text by fixed rules. The
 * TopFile tests then take the same tables through a real file, where a failed read must leave the
 * caller's table alone and a failed write must leave the folder as it was. DefaultTable is the
 * common starting point, so a change to the default cells shows up in many tests at once.
 */
#include "file_fixture.h"
#include "game/toplist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using Table = std::vector<std::vector<std::string>>;

// Only cells with text are listed by DefaultTopCells, so the grid starts out full of empty
// strings. Of its 13 x 4 = 52 cells 46 are filled; the six left empty are the first column of the
// score rows.
Table DefaultTable() {
  Table t(TopRows, std::vector<std::string>(TopColumns));
  for (const TopCell& c : DefaultTopCells()) t[size_t(c.row)][size_t(c.col)] = c.text;
  return t;
}

// The file's lines, each with its CR LF.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The search resumes two bytes past each hit, behind the CR LF, and the piece taken runs to that
  // same point, so joining the lines gives the file again.
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(file.substr(start, end + 2 - start));
  EXPECT_EQ(start, file.size()) << "bytes after the last CR LF";
  return lines;
}

TEST(TopList, DefaultTable) {
  const auto cells = DefaultTopCells();
  EXPECT_EQ(cells.size(), 46u);
  for (const TopCell& c : cells) EXPECT_FALSE(c.text.empty()) << c.col << "," << c.row;
  const Table t = DefaultTable();
  EXPECT_EQ(t[0], (std::vector<std::string>{"classic/modern", "4x4", "5x5", "6x6"}));
  EXPECT_EQ(t[11], (std::vector<std::string>{"", "0", "0", "0"}));
  EXPECT_EQ(t[12], (std::vector<std::string>{"colors", "-", "-", "-"}));
  const char* labels[] = {"numbers", "letters", "colors", "numbers", "letters", "colors"};
  // Names stand in the even rows 2 to 12, each below its score row: i = 5 gives row 12, the last
  // one.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t[size_t(2 + 2 * i)][0], labels[i]);
}

TEST(TopList, DefaultFileBytes) {
  const std::string file = EncodeTopFile(DefaultTable());
  EXPECT_EQ(file.size(), 177u);
  std::vector<size_t> lengths;
  for (const std::string& line : Lines(file)) lengths.push_back(line.size());
  // A score row is a TAB and three times "0" with a TAB, then CR LF: 1 + 6 + 2 = 9 bytes. A
  // "numbers" or "letters" row is 7 + 1 + 6 + 2 = 16, a "colors" row one less. With the 29 of the
  // heading the total is 29 + 6 * 9 + 4 * 16 + 2 * 15 = 177.
  EXPECT_EQ(lengths, (std::vector<size_t>{29, 9, 16, 9, 16, 9, 15, 9, 16, 9, 16, 9, 15}));
  EXPECT_EQ(file.substr(0, 54),
            "classic/modern\t4x4\t5x5\t6x6\t\r\n"
            "\t0\t0\t0\t\r\n"
            "numbers\t-\t-\t-\t\r\n");
}

TEST(TopList, StoredRecordAndEmptyName) {
  Table t = DefaultTable();
  const TopEntry e = TopEntryLocation(true, 0, 4);
  t[size_t(e.score_row)][size_t(e.col)] = "9865";
  t[size_t(e.name_row)][size_t(e.col)] = "abc";
  std::vector<std::string> want = Lines(EncodeTopFile(DefaultTable()));
  want[1] = "\t9865\t0\t0\t\r\n";
  want[2] = "numbers\tabc\t-\t-\t\r\n";
  EXPECT_EQ(Lines(EncodeTopFile(t)), want);

  // An empty name still writes its TAB; without it the two names to its right would move one
  // column left when read back.
  t[size_t(e.name_row)][size_t(e.col)] = "";
  EXPECT_EQ(Lines(EncodeTopFile(t))[2], "numbers\t\t-\t-\t\r\n");
}

TEST(TopList, EntryLocation) {
  struct Case { bool classic; int level, size; TopEntry at; };
  // The location reads column, score row, name row. The column is size - 3, the score row 1 + 2 *
  // level, plus 6 for modern, and the name row follows it: modern, level 1, size 6 gives column 3
  // and rows 9 and 10.
  const Case cases[] = {
      {true, 0, 4, {1, 1, 2}},  {true, 1, 5, {2, 3, 4}},   {true, 2, 6, {3, 5, 6}},
      {false, 0, 4, {1, 7, 8}}, {false, 1, 6, {3, 9, 10}}, {false, 2, 5, {2, 11, 12}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TopEntryLocation(c.classic, c.level, c.size), c.at)
        << c.classic << " level " << c.level << " size " << c.size;
}

TEST(TopList, SplitRoundTripsTheEncoding) {
  const Table t = DefaultTable();
  EXPECT_EQ(SplitTopFile(EncodeTopFile(t)), t);

  Table grown = t;
  // A fifth column and a fourteenth row: neither direction may assume the default shape, and the
  // empty cells in the middle must survive.
  grown.push_back({"x", "", "", "", "extra"});
  const std::string file = EncodeTopFile(grown);
  EXPECT_EQ(Lines(file).size(), 14u);
  EXPECT_EQ(SplitTopFile(file), grown);
}

TEST(TopList, LineEnds) {
  struct Case { const char* name; std::string text; Table lines; };
  // CR LF counts as one end, any other CR or LF as an end of its own. An end closes a line and
  // does not open another, so "a\r\r" has two lines, not three. An empty line has no fields at
  // all. The strings with a NUL give their length, since a plain literal would stop there.
  const Case cases[] = {
      {"empty text", "", {}},
      {"CR LF", "a\r\nb\r\n", {{"a"}, {"b"}}},
      {"LF alone", "a\nb\n", {{"a"}, {"b"}}},
      {"CR alone", "a\rb\r", {{"a"}, {"b"}}},
      {"no end on the last line", "a\r\nb", {{"a"}, {"b"}}},
      {"LF CR opens an empty line", "a\n\rb", {{"a"}, {}, {"b"}}},
      {"CR CR opens an empty line", "a\r\rb", {{"a"}, {}, {"b"}}},
      {"CR CR at the end", "a\r\r", {{"a"}, {}}},
      {"only line ends", "\r\n\n", {{}, {}}},
      {"NUL ends the text", std::string("a\r\nb\0c\r\nd\r\n", 11), {{"a"}, {"b"}}},
      {"NUL first", std::string("\0a\r\n", 4), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTopFile(c.text), c.lines) << c.name;

  // The three ends read the same on a whole file.
  std::string lf = EncodeTopFile(DefaultTable()), cr = lf;
  // Each pass shortens one CR LF to a single byte, so the search runs dry and the loop ends.
  for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
  for (size_t p; (p = cr.find("\r\n")) != std::string::npos;) cr.replace(p, 2, "\r");
  EXPECT_EQ(SplitTopFile(lf), DefaultTable());
  EXPECT_EQ(SplitTopFile(cr), DefaultTable());
}

TEST(TopList, Fields) {
  struct Case { std::string line; std::vector<std::string> fields; };
  // A TAB closes a field, and text left after the last TAB is a field too. So "a\tb" and "a\tb\t"
  // read alike, and a lone TAB is one empty field. Spaces and bytes above 0x7F are kept as they
  // are.
  const Case cases[] = {
      {"a\tb\tc\td\t", {"a", "b", "c", "d"}},
      {"a\tb\tc\td", {"a", "b", "c", "d"}},
      {"numbers\tabc", {"numbers", "abc"}},
      {"\t", {""}},
      {"\t\t\t", {"", "", ""}},
      {"a\t\tb", {"a", "", "b"}},
      {" x \t", {" x "}},
      {"\xE9t\xE9\t", {"\xE9t\xE9"}},
  };
  for (const Case& c : cases) {
    const Table lines = SplitTopFile(c.line + "\r\n");
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.fields) << c.line;
  }
}

TEST(TopList, MeasureAgreesWithTheSplit) {
  // The TABs behind the NUL must not count: that text measures one line of two fields.
  const std::string texts[] = {"", "a\tb\tc\r\n\r\nx", "\t\t\t\n", std::string("a\tb\0\t\t\t\t\n", 9),
                               "a\r\rb\tc\td\te\t\r", EncodeTopFile(DefaultTable())};
  for (const std::string& t : texts) {
    const Table split = SplitTopFile(t);
    size_t widest = 0;
    for (const auto& line : split) widest = std::max(widest, line.size());
    EXPECT_EQ(MeasureTopFile(t), (TopShape{split.size(), widest})) << t;
  }
}

TEST(TopList, NulInsideRowFour) {
  std::string file = EncodeTopFile(DefaultTable());
  const size_t row4 = 29 + 9 + 16 + 9;
  // "letters", its TAB and "-" take 9 bytes, so the NUL replaces the TAB that would have closed
  // the "-". The open field still counts, and rows 5 to 12 are gone.
  file[row4 + 9] = '\0';  // "letters\t-" then NUL
  Table want = DefaultTable();
  want.resize(5);
  want[4] = {"letters", "-"};
  EXPECT_EQ(SplitTopFile(file), want);
}

TEST(TopList, ParseInt32) {
  struct Case { std::string text; bool ok; int32_t value; };
  // One sign at most, then digits only, up to the end. The range is judged by value and not by
  // length: 23 digits with leading zeros pass, while 2147483648 fails.
  const Case cases[] = {
      {"0", true, 0},
      {"9865", true, 9865},
      {"-1", true, -1},
      {"+7", true, 7},
      {"-0", true, 0},
      {"007", true, 7},
      {"00000000000000000000012", true, 12},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"+-1", false, 0},
      {" 1", false, 0},
      {"1 ", false, 0},
      {"1a", false, 0},
      {"0x10", false, 0},
      {"$10", false, 0},
  };
  for (const Case& c : cases) {
    // A value no case expects, so a failed parse that writes to its output is noticed.
    int32_t v = 12345;
    EXPECT_EQ(ParseInt32(c.text, v), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.ok ? c.value : 12345) << '"' << c.text << '"';
  }
}

TEST(TopList, RecordRule) {
  struct Case { std::string best; int32_t score; bool record; };
  // A tie is no record. An empty best is beaten by 1 but not by 0, so it counts like a score of 0.
  const Case cases[] = {
      {"9865", 9865, false}, {"9865", 9866, true}, {"9865", 9864, false},
      {"0", 0, false},       {"0", 1, true},       {"-3", 0, true},
      {"", 0, false},        {"", 1, true},        {"abc", 1, true},
      {"2147483647", INT32_MAX, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BeatsTopScore(c.best, c.score), c.record) << '"' << c.best << "\" vs " << c.score;
}

// Runs the file tests on one path, path_, which each test may fill with a file, a folder or
// something stranger.
class TopFile : public GameFileTest {
 protected:
  TopFile() : GameFileTest("Tavra.top") {}
};

TEST_F(TopFile, WriteThenReadGivesTheSameTable) {
  ASSERT_TRUE(WriteTopFile(path_, EncodeTopFile(DefaultTable())));
  // A successful read replaces what the table held; a row left over from before would show up in
  // the comparison.
  Table back = {{"stale"}};
  ASSERT_TRUE(ReadTopFile(path_, back));
  EXPECT_EQ(back, DefaultTable());
  EXPECT_EQ(FolderEntries(), 1u) << "no temporary file left behind";

  // A longer file is replaced whole, and read by the reading rules.
  ASSERT_TRUE(WriteTopFile(path_, std::string("ab\tc\r\n\0\t\r\n", 9)));
  EXPECT_EQ(Get(), std::string("ab\tc\r\n\0\t\r\n", 9));
  ASSERT_TRUE(ReadTopFile(path_, back));
  EXPECT_EQ(back, (Table{{"ab", "c"}}));

  // An empty file is a successful read of no rows, unlike a missing one, which fails and keeps the
  // old rows.
  ASSERT_TRUE(WriteTopFile(path_, ""));
  ASSERT_TRUE(ReadTopFile(path_, back));
  EXPECT_EQ(back, Table{});
}

TEST_F(TopFile, ReadFailures) {
  Table lines = {{"kept"}};
  EXPECT_FALSE(ReadTopFile(path_, lines)) << "missing";
  fs::create_directory(path_);
  EXPECT_FALSE(ReadTopFile(path_, lines)) << "a folder";
  fs::remove(path_);

  // A socket exists and is no folder, yet cannot be opened.
  const int sock = BindSocket();
  ASSERT_GE(sock, 0);
  EXPECT_FALSE(ReadTopFile(path_, lines)) << "a socket";
  // Closing a bound socket leaves its name in the folder, so the path has to be removed as well
  // before the pipe can take it.
  close(sock);
  fs::remove(path_);

  // Neither a pipe nor a device is read: either could feed the start without end.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  EXPECT_FALSE(ReadTopFile(path_, lines)) << "a pipe";
  fs::remove(path_);
  fs::create_symlink("/dev/zero", path_);
  EXPECT_FALSE(ReadTopFile(path_, lines)) << "a link to a device";
  // One check covers all five failures, since nothing refilled the table in between.
  EXPECT_EQ(lines, (Table{{"kept"}}));
}

// Where two tables first differ, or "" when they are equal: the tables here
// are too large to print whole.
std::string FirstDifference(const Table& got, const Table& want) {
  for (size_t r = 0; r < std::min(got.size(), want.size()); ++r) {
    // Widths are compared first, so the cell loop below can index both rows.
    if (got[r].size() != want[r].size())
      return "row " + std::to_string(r) + ": " + std::to_string(got[r].size()) + " cells, not " +
             std::to_string(want[r].size());
    for (size_t c = 0; c < got[r].size(); ++c)
      if (got[r][c] != want[r][c]) return "cell " + std::to_string(c) + "," + std::to_string(r) + " differs";
  }
  if (got.size() != want.size())
    return std::to_string(got.size()) + " rows, not " + std::to_string(want.size());
  return "";
}

// A damaged file past either bound keeps what lies within them: the first
// MaxTopFileBytes, and of that the lines and fields that keep the grown
// table within MaxTopCells, the table's own 4 x 13 cells always.
TEST_F(TopFile, ReadTakesWhatLiesWithinTheBounds) {
  Table records = DefaultTable();
  records[1][1] = "9865", records[2][1] = "abc";
  records[5][2] = "42", records[6][2] = "q";
  records[11][3] = "9001", records[12][3] = "zed";
  const std::string stored = EncodeTopFile(records);
  const std::string huge(MaxTopFileBytes, 'x');
  // The table comes in by value, so records stays as it is for the other cases.
  auto with = [&](Table t, const std::vector<std::string>& row, size_t times = 1) {
    t.insert(t.end(), times, row);
    return t;
  };
  auto repeat = [](const std::string& s, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += s;
    return out;
  };
  // The cap counts rows times the widest row, so one wide line uses up room in all 13.
  const size_t wide = MaxTopCells / TopRows;  // the widest line the 13 rows allow

  Table heading_wide = records;
  heading_wide[0].resize(wide);
  Table hundred(MaxTopCells / 100, std::vector<std::string>(100, "a"));

  struct Case { const char* name; std::string file; Table want; };
  // Where the cap binds, the row counts follow from it. Single-field lines still count as 4 wide,
  // so MaxTopCells / 4 rows fit, 13 of them taken. After a line of 10 fields only MaxTopCells / 10
  // fit, less the 13 and that line.
  const Case cases[] = {
      // The field the bound cuts is left out, the rest of its line is kept.
      {"a long cell after the records", stored + "tail\tend\t" + huge + "\r\n", with(records, {"tail", "end"})},
      {"the bound right after a line end", std::string(MaxTopFileBytes - 3, 'x') + "\t\r\ny",
       {{std::string(MaxTopFileBytes - 3, 'x')}}},
      {"no field whole before the bound", huge + "\t\r\n", {}},
      {"a NUL before the bound ends the text", "a\tb" + std::string(1, '\0') + huge, {{"a", "b"}}},
      // Past the cap, lines are taken while they fit and fields while they fit.
      {"TABs after the record rows", stored + std::string(200000, '\t') + "\r\nmore\t\r\n",
       with(records, std::vector<std::string>(MaxTopCells / 14))},
      {"TABs in the heading line, before the record rows",
       "classic/modern\t4x4\t5x5\t6x6" + std::string(200000, '\t') + "\r\n" + stored.substr(stored.find('\n') + 1),
       heading_wide},
      {"many lines after the records", stored + repeat("a\t\r\n", 30000),
       with(records, {"a"}, MaxTopCells / TopColumns - TopRows)},
      {"a wider line lowers the lines that fit", stored + repeat("w\t", 10) + "\r\n" + repeat("a\n", 20000),
       with(with(records, std::vector<std::string>(10, "w")), {"a"}, MaxTopCells / 10 - TopRows - 1)},
      {"a table one line over the cap", repeat(repeat("a\t", 100) + "\n", MaxTopCells / 100 + 1), hundred},
  };
  for (const Case& c : cases) {
    Put(c.file);
    Table lines = {{"stale"}};
    // A cut file still reads as a success, so the records in it are not lost.
    EXPECT_TRUE(ReadTopFile(path_, lines)) << c.name;
    EXPECT_EQ(FirstDifference(lines, c.want), "") << c.name;
  }
}

TEST_F(TopFile, WriteKeepsTheFilesMode) {
  Put("old");
  // Mode 0640 differs from the 0644 a new file commonly gets, so a write that puts a fresh file in
  // place without copying the mode would fail here.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteTopFile(path_, "new"));
  EXPECT_EQ(Get(), "new");
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(TopFile, FailedWritesReportFalseAndDamageNothing) {
  Put("old");
  // Renaming a new file over this one needs rights on the folder only and would succeed, so the
  // refusal has to come from the file's own mode.
  fs::permissions(path_, fs::perms::owner_read);
  EXPECT_FALSE(WriteTopFile(path_, "new")) << "read-only file";
  EXPECT_EQ(Get(), "old");
  EXPECT_EQ(FolderEntries(), 1u);
  fs::permissions(path_, fs::perms::owner_all);
  fs::remove(path_);

  fs::create_directory(path_);
  EXPECT_FALSE(WriteTopFile(path_, "new")) << "a folder";
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(fs::is_empty(path_));
  // The one entry is the folder itself; a temporary file left beside it would make two.
  EXPECT_EQ(FolderEntries(), 1u);

  // Writing does not create the folders on the way to the file.
  const std::string nowhere = (dir_ / "missing" / "Tavra.top").string();
  EXPECT_FALSE(WriteTopFile(nowhere, "new")) << "no folder";
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace game
