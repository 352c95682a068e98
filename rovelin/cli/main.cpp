// rovelin-cli: the teaching program's search and reduction without a window.
//   solve FILE|- [--json]         the implicants, the chosen solution and the function
//   random N M1 M0 [--seed S]     a random data file on standard output
#include "rovelin/cli/cli_app.h"

int main(int argc, char** argv) { return rovelin::cli::RunCli(argc, argv); }
