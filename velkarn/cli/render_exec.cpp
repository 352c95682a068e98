/*
 * Replaces this process with the velkarn-render that sits in this executable's directory, passing
 * on the same arguments. Control comes back here only when execv fails.
 */
#include "velkarn/cli/render_exec.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "velkarn/cli/cli_realization.h"

namespace velkarn::cli {

int ExecRenderer(int argc, char** argv) {
  std::string self(4096, '\0');
  // One byte is left spare because readlink does not terminate its result. On failure the bare
  // name is tried, and execv resolves it against the working directory.
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  std::string renderer = "velkarn-render";
  if (length > 0) {
    self.resize(static_cast<std::size_t>(length));
    renderer = self.substr(0, self.rfind('/') + 1) + renderer;
  }
  std::vector<char*> arguments(argv, argv + argc);
  arguments[0] = renderer.data();
  arguments.push_back(nullptr);
  execv(renderer.c_str(), arguments.data());
  std::cerr << "velkarn-cli: --export needs " << renderer
            << ", which cannot be started: " << std::strerror(errno) << '\n';
  return kRefused;
}

}  // namespace velkarn::cli
