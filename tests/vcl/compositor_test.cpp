#include "vcl/fixture.h"

TEST_F(VclTest, NothingIsDrawnBeforeMessagesAreProcessed) {
  TImage* im = AddImage(10, 10, 5, 5, 0xFF0000);
  EXPECT_EQ(host.Pixel(12, 12), 0u);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(12, 12), 0xFF0000u);
  im->SetLeft(50);
  EXPECT_EQ(host.Pixel(12, 12), 0xFF0000u);
  EXPECT_EQ(host.Pixel(52, 12), 0u);
  app->ProcessMessages();
  EXPECT_EQ(host.Pixel(12, 12), 0u);
  EXPECT_EQ(host.Pixel(52, 12), 0xFF0000u);
}
