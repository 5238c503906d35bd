// tavra_synth OUTDIR: synthesises the seven sounds into OUTDIR.
#include <cstdio>
#include <string>

#include "sounds.h"
#include "wave.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavra_synth OUTDIR\n");
    return 2;
  }
  for (const Sound& s : AllSounds()) {
    const std::string path = std::string(argv[1]) + "/" + s.name;
    // The first failure ends the run with status 1, leaving the files already written in place; a
    // wrong argument count returns 2.
    if (!SaveWave(path, s.samples, s.bits)) {
      std::fprintf(stderr, "tavra_synth: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
