#include "host/spawn.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host {

bool StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // A clean signal state, not the game's, and no descriptor above stderr
  // (the sound device, the settings files, the X connection).
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    posix_spawnattr_destroy(&attr);
    return false;
  }
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const bool ready = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;

  // Spawned from a child that ends at once and is reaped here: the program
  // belongs to init from its start, so no zombie and no waiting thread stay
  // behind. The child's status says whether the program started.
  bool started = false;
  const pid_t middle = ready ? fork() : -1;
  if (middle == 0) {
    pid_t program = 0;
    _exit(posix_spawnp(&program, args[0], &actions, &attr, args.data(), environ) == 0 ? 0 : 1);
  }
  if (middle > 0) {
    int status = 0;
    pid_t r;
    while ((r = waitpid(middle, &status, 0)) < 0 && errno == EINTR) {
    }
    started = r == middle && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return started;
}

}  // namespace host
