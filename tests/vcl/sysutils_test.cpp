/*
 * Checks the path, file, device context, clock and message box functions. The last two groups run
 * against a simulated host, so colour depth, time and dialogs are set or recorded by the test and
 * need no real display.
 */
#include <unistd.h>

#include <fstream>

#include "vcl/fixture.h"

TEST(SysUtils, ExtractFilePathKeepsTheSeparator) {
  EXPECT_EQ(ExtractFilePath("/opt/tavra/tavra-puzzle"), "/opt/tavra/");
  EXPECT_EQ(ExtractFilePath("/tavra"), "/");
  EXPECT_EQ(ExtractFilePath("tavra"), "");
}

TEST(SysUtils, FileExistsIsFalseForFolders) {
  std::string dir = ::testing::TempDir();
  std::string file = dir + "/tavra_exists_probe";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // probed.
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir));
  EXPECT_FALSE(FileExists(file + ".missing"));
  unlink(file.c_str());
}

TEST(SysUtils, DeviceContextGivesTheDepthOrNothing) {
  // A depth of 0 stands for a host that gives no device context; the other depths must come back
  // unchanged.
  for (int bpp : {0, 15, 16, 24}) {
    host::HeadlessHost h(800, 600, bpp);
    host::SetCurrent(&h);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(dc == nullptr, bpp == 0);
    if (dc) {
      EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), bpp);
    }
    ReleaseDC(nullptr, dc);
    // Clears the current host before h is destroyed at the end of the iteration.
    host::SetCurrent(nullptr);
  }
}

TEST_F(VclTest, ClockScreenAndMessageBoxComeFromTheHost) {
  double t0 = Now();
  Sleep(60000);
  // Now counts in days, so the difference times 24 * 60 is in minutes: 60000 ms gives 1.
  EXPECT_NEAR((Now() - t0) * 24 * 60, 1.0, 1e-6);
  EXPECT_EQ(Screen->Width(), 200);
  app->SetTitle("Tavra puzzle");
  auto* im = AddImage(0, 0, 5, 5, 0xABCDEF);
  uint32_t seen = 0;
  // Samples the picture while the box is being reported, since a later look could not prove it was
  // drawn by then.
  host.on_error_box = [&](const std::string&) { seen = host.Pixel(1, 1); };
  EXPECT_EQ(MessageDlg("Minimum color quality is 16 bits per pixel!", mtError, MsgDlgButtons(mbOK), 0), 1);
  EXPECT_EQ(host.error_boxes.back(), "Minimum color quality is 16 bits per pixel!");
  EXPECT_EQ(host.error_box_titles.back(), "Tavra puzzle");
  EXPECT_EQ(seen, 0xABCDEFu) << "the window beneath the box is drawn";
  (void)im;
}
