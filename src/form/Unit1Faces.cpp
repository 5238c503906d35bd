// The tile faces of the three levels, the pause cover and the level label.
#include "Unit1.h"

void TForm1::ShowLevelFaces() {
  if (Level == 0) cifre();
  else if (Level == 1) litere();
  else if (Level == 2) culori();
}

void TForm1::cifre() { PutFaces(0); }
void TForm1::litere() { PutFaces(1); }
void TForm1::culori() { PutFaces(2); }

// Level -1 is the pause cover. Hidden tiles take their faces too.
void TForm1::PutFaces(int level) {
  for (int t = 0; t < game::TileCount; ++t) {
    const int source = level < 0 ? game::CoverFace : game::FaceSource(level, t);
    TileImage[t]->Picture()->Assign(Image[source]->Picture());
  }
  ProcessMessages();
}

void TForm1::CoverTiles() { PutFaces(-1); }

void TForm1::ShowLevelLabel() {
  const std::string text = game::LevelText(Level);
  if (!text.empty()) AntiAliasLabel9->SetCaption(text);
}
