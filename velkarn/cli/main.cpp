#include "velkarn/cli/cli_app.h"
#include "velkarn/cli/render_exec.h"

// velkarn-cli starts without a window system; a picture needs text metrics and a
// rasterizer, so a command with --export runs in velkarn-render instead.
int main(int argc, char** argv) {
  if (velkarn::cli::WantsExport(argc, argv)) return velkarn::cli::ExecRenderer(argc, argv);
  return velkarn::cli::RunCli(argc, argv);
}
