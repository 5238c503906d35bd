// tavra_paint OUTDIR: paints every design picture into OUTDIR as a BMP.
// tavra_paint --preview OUT.bmp: the play area as the player will see it.
#include <cstdio>
#include <cstring>
#include <string>

#include "pictures.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) return Preview().Save(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavra_paint OUTDIR | tavra_paint --preview OUT.bmp\n");
    return 2;
  }
  for (const auto& [name, image] : AllPictures()) {
    const std::string path = std::string(argv[1]) + "/" + name;
    if (!image.Save(path)) {
      std::fprintf(stderr, "tavra_paint: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
