// velkarn-cli as a separate process: opening and saving function and project files,
// and the pictures that it has velkarn-render write.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// The result of one velkarn-cli run: status is the exit code, or -1 when the process did not exit
// normally, and out is empty when standard output went to a device.
struct Outcome {
  int status;
  std::string out, err;
};

// Each test gets a fresh fixture, so each has its own TemporaryFolder, which is removed with
// everything written in it when the test ends.
struct VelkarnCli : ::testing::Test {
  testing_support::TemporaryFolder folder;
  // Declared after folder, so it binds to a path that already exists, because members are
  // initialised in declaration order.
  const fs::path& dir = folder.path();

  // Writes the text byte for byte into a file of the test's folder, replacing any file of that
  // name, and returns its full path for use on a command line.
  std::string File(const std::string& name, const std::string& text) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // Only names a file in the folder and does not create it; used for outputs the program is to
  // write and for files that must be missing.
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Runs velkarn-cli with its standard output in a file of the test's folder, or sent to
  // `device` (and not read back).
  Outcome Cli(const std::string& arguments, const char* device = nullptr) {
    // Standard error always goes to a file of the folder, so its text can be compared even when
    // standard output goes to a device.
    const fs::path out = device ? fs::path(device) : dir / "stdout", err = dir / "stderr";
    const std::string command =
        std::string(VELKARN_CLI) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    // The command runs through the shell, so any quoting in `arguments` is undone before
    // velkarn-cli sees it; each run overwrites the stdout and stderr files of the one before.
    const int s = std::system(command.c_str());
    // WEXITSTATUS is read only when WIFEXITED holds; a run ended by a signal gives -1, which no
    // expected status equals.
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, device ? "" : Read(out), Read(err)};
  }
};

// A DECIMAL function file lists counts followed by terms: here 3 ones (1, 3, 5), 1 zero (0) and 0
// don't-cares, then its minimized text split over two lines and closed by a dash, as the JSON
// checks below read it.
const char* const kCanonicalFunction =
    "VELKARN\r\nDECIMAL\r\n3\r\n1\r\n3\r\n5\r\n1\r\n0\r\n0\r\nMINIMIZED\r\n~x1x0+\r\n~x2x0\r\n-"
    "\r\n";
// A project file holds the literal function, then the structure MUXTREE with 4 address inputs.
const char* const kTreeProject = "VELKARN\r\nLITERAL\r\nx3x1+~x3x0+x3~x1x0\r\nMUXTREE\r\n4\r\n";

TEST_F(VelkarnCli, OpensFunctionAndProjectFiles) {
  const std::string function = File("f.vkf", kCanonicalFunction);
  // Without --json, open prints only the function's text.
  Outcome run = Cli("open " + function);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "~x1x0+~x2x0\n");  // the split minimized text read back as one

  run = Cli("open " + function + " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["representation"], "DECIMAL");
  // Terms come back as JSON strings, not as numbers.
  EXPECT_EQ(json["ones"], (nlohmann::json{"1", "3", "5"}));
  EXPECT_EQ(json["zeros"], (nlohmann::json{"0"}));
  EXPECT_TRUE(json["dontCares"].empty());

  // A project is realized at once.
  const std::string project = File("p.vkp", kTreeProject);
  run = Cli("open " + project);
  ASSERT_EQ(run.status, 0) << run.err;
  // The project prints its literal text unchanged.
  EXPECT_EQ(run.out, "x3x1+~x3x0+x3~x1x0\n");
  run = Cli("open " + project + " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto model = nlohmann::json::parse(run.out);
  EXPECT_EQ(model["structure"], "Multiplexer Tree");
  EXPECT_EQ(model["elements"].size(), 1u);  // a multiplexer of 4 with address x3, x1
}

TEST_F(VelkarnCli, JsonOfTextsThatAreNotUtf8ReplacesTheBadBytes) {
  // Function files are bytes: a text with a byte that is no UTF-8 still gives valid JSON.
  Outcome run = Cli("open " + File("literal.vkf", "VELKARN\r\nLITERAL\r\n\xffx1\r\n") + " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  // The replacement is U+FFFD, whose UTF-8 form is the three bytes EF BF BD, followed by the
  // untouched rest of the text.
  EXPECT_EQ(nlohmann::json::parse(run.out)["function"], "\xEF\xBF\xBDx1");
  // The same must hold for a bad byte, here 0xBF, inside the minimized text of a DECIMAL file.
  run = Cli("open " +
            File("minimized.vkf",
                 "VELKARN\r\nDECIMAL\r\n1\r\n3\r\n0\r\n0\r\nMINIMIZED\r\nx\xbf1\r\n-\r\n") +
            " --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = nlohmann::json::parse(run.out)["function"];
  // rfind from position 0 matches only at the start, so this checks a prefix and leaves the rest
  // of the text free.
  EXPECT_EQ(text.rfind("x\xEF\xBF\xBD", 0), 0u) << text;  // the bad byte replaced
}

TEST_F(VelkarnCli, OutputThatCannotBeWrittenIsAnError) {
  // /dev/full can be opened, but every write to it fails with ENOSPC, which gives the message
  // expected below.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string function = File("f.vkf", kCanonicalFunction);
  // Each kind of output is tried, the help and version texts included, so every command that
  // prints must report a write that fails.
  for (const std::string& arguments :
       std::vector<std::string>{"minimize --ones=1,3,5 --zeros=0", "minimize --literal=x1x0+x1~x0",
                                "open " + function, "open " + function + " --json",
                                "realize --function=x1x0+~x1~x0 --structure=mux --size=2", "--help",
                                "--version", "minimize --help"}) {
    SCOPED_TRACE(arguments);
    const Outcome run = Cli(arguments, "/dev/full");
    // 3 is the status for output that cannot be written, apart from the 2 used for file errors.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Cannot write the output: No space left on device\n");
  }
}

// Leading zeros are allowed in either form of an input combination.
TEST_F(VelkarnCli, InputCombinationsMayHaveLeadingZeros) {
  // The mux of size 2 simulates x1x0, and 3 is the combination with both inputs at 1.
  const std::string simulate = "simulate --function x1x0 --structure mux --size 2 --inputs ";
  const Outcome plain = Cli(simulate + "3");
  ASSERT_EQ(plain.status, 0) << plain.err;
  // Binary with a 0b prefix and decimal, each padded with zeros, must give exactly the output of a
  // plain 3.
  for (const char* inputs : {"0b0000000000011", "00000000003", "0b11"}) {
    const Outcome run = Cli(simulate + inputs);
    EXPECT_EQ(run.status, 0) << inputs << ": " << run.err;
    EXPECT_EQ(run.out, plain.out) << inputs;
  }
}

// A command line that names no command the program has, or a command without what it
// needs, says what is wrong on standard error and prints nothing.
TEST_F(VelkarnCli, UsageErrorsSayWhatIsWrong) {
  // said is only a piece of the error text and is looked for with find, so the rest of the message
  // may change.
  struct Case {
    const char* arguments;
    const char* said;
  } cases[] = {
      {"simplify --ones 1", "simplify"},
      {"minimize --ones 1 --frobnicate", "--frobnicate"},
      {"open", "file is required"},
      {"realize --structure mux --size 4", "give --function, --literal, --ones or --pla"},
      {"realize --function x1x0 --structure dmux --size 4 --dmux-size 4",
       "only the mux-dmux structure has a demultiplexer size"},
      {"realize --function x1x0 --structure mux --size 4 --zoom 40", "--zoom"},
      {"minimize open", "open"},
      // Options that would be ignored are refused, as --dmux-size is.
      {"realize --function x1x0 --structure mux --size 4 --gates nor",
       "--gates: only the mux-gates structure has a gate family"},
      {"realize --function x1x0 --structure mux --size 4 --overwrite",
       "--overwrite: replaces the file of --save or --export"},
      {"open x.vkp --overwrite", "--overwrite: replaces the file of --export"},
      {"realize --function x1x0 --structure mux --size 4 --save ''",
       "--save: the file name is empty"},
      {"realize --function x1x0 --structure mux --size 4 --export ''",
       "--export: the file name is empty"},
      {"minimize --exact --time-limit nan --ones 1", "not nan"},
      {"minimize --exact --time-limit inf --ones 1", "above 0 and at most 1000000, not inf"},
      {"minimize --exact --time-limit 0 --ones 1", "above 0 and at most 1000000, not 0"},
      {"minimize --exact --time-limit -1 --ones 1", "not -1"},
      {"simulate --function x1x0 --structure mux --size 2 --inputs 0b10000000000",
       "--inputs \"0b10000000000\" is no input combination"},
  };
  // Every case must fail, name its problem on standard error and print nothing at all on standard
  // output.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = Cli(c.arguments);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(VelkarnCli, FilesThatCannotBeOpenedGiveTheirMessageAndStatus2) {
  struct Case {
    std::string name, text, message;
  } cases[] = {
      {"count.vkf", "VELKARN\r\nDECIMAL\r\nthree\r\n",
       "Error: Unsupported file type or data is corrupted! (line 3)\n"},
      {"term.vkf", "VELKARN\r\nDECIMAL\r\n2\r\n1\r\n1024\r\n0\r\n0\r\n",
       "Error: Unsupported file type or data is corrupted! (line 5)\n"},
      {"magic.vkf", "velkarn\r\nLITERAL\r\nx1\r\n",
       "Error: Unsupported file type or data is corrupted! (line 1)\n"},
      {"keyword.vkf", "VELKARN\r\nBINARY\r\nx1\r\n",
       "Error: Unsupported file type or data is corrupted! (line 2)\n"},
      {"magic.vkp", "velkarn\r\nLITERAL\r\nx1\r\nMUX\r\n2\r\n",
       "Error: It is not Velkarn file! (line 1)\n"},
      {"dash.vkp", "VELKARN\r\nDECIMAL\r\n1\r\n1\r\n0\r\n0\r\nMINIMIZED\r\nx0\r\n",
       "Error: Unsupported file type or data is corrupted! (the file ends after line 8)\n"},
      {"gates.vkp", "VELKARN\r\nLITERAL\r\nx1x0\r\nMUX+GATES\r\n2\r\nXOR\r\n",
       "Error: Unsupported file type or data is corrupted! (line 6)\n"},
      {"function.vkp", "VELKARN\r\nLITERAL\r\nx1x0\r\n",
       "Warning: The file does not contain project data! Only the function definition has been "
       "opened.\n"},
      {"refused.vkp", "VELKARN\r\nLITERAL\r\nx2x1x0\r\nDMUX\r\n4\r\n",
       "Warning!: Realization impossible!  The number of supplied address inputs is not "
       "sufficient!\n"},
  };
  // Every case ends with status 2 and prints nothing, the two warnings included: a project with no
  // project data, and a realization that is impossible.
  for (const Case& c : cases) {
    const Outcome run = Cli("open " + File(c.name, c.text));
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.err, c.message) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
  }
  // An endless input is refused after its first line.
  for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
    const Outcome run = Cli(std::string("open ") + endless);
    EXPECT_EQ(run.status, 2) << endless;
    EXPECT_EQ(run.err, "Error: Unsupported file type or data is corrupted! (line 1)\n") << endless;
  }
  // A name in the folder that was never written.
  const Outcome missing = Cli("open " + Path("missing.vkf"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "Warning!: Cannot open the file!\n");
}

TEST_F(VelkarnCli, SavedFilesOpenToTheSameFunctionAndCircuit) {
  // A canonical function keeps its groups; the Zeros are completed by the minimization.
  const std::string function = Path("saved.vkf");
  // With 3 variables there are 8 combinations. Ones 1, 3, 5 and the given zero 0 leave 2, 4, 6 and
  // 7, so the saved file lists five zeros (0, 2, 4, 6, 7) and 0 don't-cares.
  Outcome run = Cli("realize --ones 1,3,5 --zeros 0 --structure mux --size 4 --save " + function);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(function),
            "VELKARN\r\nDECIMAL\r\n3\r\n1\r\n3\r\n5\r\n5\r\n0\r\n2\r\n4\r\n6\r\n7\r\n0\r\n"
            "MINIMIZED\r\n~x1x0+~x2x0\r\n-\r\n");

  // The names skip indices (x9, x7, x5, x3, x0), and the project keeps the text as written, as the
  // saved LITERAL line shows.
  const char* const realize =
      "realize --function x9x7~x3+~x9x5x0+x7x5x3~x0+~x7~x5 --structure mux-gates --size 8 "
      "--gates nor";
  const std::string project = Path("saved.vkp");
  // --json together with --save prints the model, which is kept to compare with the model of the
  // reopened file.
  run = Cli(std::string(realize) + " --json --save " + project);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(project),
            "VELKARN\r\nLITERAL\r\nx9x7~x3+~x9x5x0+x7x5x3~x0+~x7~x5\r\nMUX+GATES\r\n8\r\nNOR\r\n");
  const Outcome opened = Cli("open " + project + " --json");
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.out, run.out);  // the same recorded model, field for field

  // An existing file is replaced only when asked to.
  run = Cli("realize --function x1x0 --structure dmux --size 4 --save " + project);
  // Status 2, and the project from before is still in place.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("already exists."), std::string::npos) << run.err;
  EXPECT_NE(Read(project).find("MUX+GATES"), std::string::npos);
  // With --overwrite, the same command replaces the file with the DMUX project.
  run = Cli("realize --function x1x0 --structure dmux --size 4 --overwrite --save " + project);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(project), "VELKARN\r\nLITERAL\r\nx1x0\r\nDMUX\r\n4\r\n");

  // A save that fails says why.
  run = Cli("realize --function x1x0 --structure dmux --size 4 --save " + Path("none/f.vkp"));
  EXPECT_EQ(run.status, 2);
  // After the fixed text comes the system's message for a folder that does not exist.
  EXPECT_EQ(run.err,
            "Warning!: File saving error!  The file cannot been saved!   No such file or "
            "directory\n");
}

// Reads a little-endian 32-bit number at byte offset `at`, the byte order of the BMP and EMF
// headers checked below. The top byte is widened to uint32 before the 24-bit shift, so a byte of
// 0x80 or more does not shift into the sign bit of an int.
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

TEST_F(VelkarnCli, ExportWritesThePictureTheExtensionNames) {
  const std::string project = File("p.vkp", kTreeProject);
  const char* const realize = "realize --function x3x1+~x3x0+x3~x1x0 --structure tree --size 4";
  // The same tree, reached by opening the project file.
  ASSERT_EQ(Cli("open " + project + " --export " + Path("open.bmp")).status, 0);
  const Outcome run = Cli(std::string(realize) + " --export " + Path("d.bmp"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string bmp = Read(dir / "d.bmp");
  ASSERT_GT(bmp.size(), 54u);
  // A BMP starts with "BM", and bytes 2 to 5 hold the size of the whole file.
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Read(dir / "open.bmp"), bmp);  // the opened project draws the same diagram

  // The project page: the heading above the diagram, on a picture 250 higher.
  ASSERT_EQ(Cli(std::string(realize) + " --page --export " + Path("page.BMP")).status, 0);
  const std::string page = Read(dir / "page.BMP");
  // In a BMP header, offsets 18 and 22 hold width and height; the page keeps the diagram's width
  // and adds more than 250 rows.
  EXPECT_EQ(Le32(page, 18), Le32(bmp, 18));        // width
  EXPECT_GT(Le32(page, 22), Le32(bmp, 22) + 250);  // height

  // The extension is matched without regard to case (.BMP above, .JPG here), and every JPEG starts
  // with FF D8 FF.
  ASSERT_EQ(Cli(std::string(realize) + " --zoom 25 --export " + Path("d.JPG")).status, 0);
  EXPECT_EQ(Read(dir / "d.JPG").substr(0, 3), "\xFF\xD8\xFF");

  // A .wmf name gets an enhanced metafile: its first record has type 1, and the signature " EMF"
  // sits at byte 40.
  ASSERT_EQ(Cli(std::string(realize) + " --export " + Path("d.wmf")).status, 0);
  const std::string emf = Read(dir / "d.wmf");
  ASSERT_GT(emf.size(), 88u);
  EXPECT_EQ(Le32(emf, 0), 1u);  // EMR_HEADER
  EXPECT_EQ(emf.substr(40, 4), " EMF");

  // A .gif name is refused with status 2 before any file is made.
  const Outcome unknown = Cli(std::string(realize) + " --export " + Path("d.gif"));
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("Unknown picture format!"), std::string::npos) << unknown.err;
  EXPECT_FALSE(fs::exists(dir / "d.gif"));

  // A function file holds no circuit, so there is nothing to draw and no file is written.
  const Outcome noDiagram =
      Cli("open " + File("f.vkf", kCanonicalFunction) + " --export " + Path("f.bmp"));
  EXPECT_EQ(noDiagram.status, 2);
  EXPECT_FALSE(fs::exists(dir / "f.bmp"));
}

// Every file the program writes follows the same rules: an existing picture is
// replaced only with --overwrite, a link is followed, a link planted under a name a
// temporary file once had is left alone, and a device is written in place.
TEST_F(VelkarnCli, ExportsAndSavesReplaceFilesOnlyAsAsked) {
  // The trailing space lets options be appended directly.
  const std::string realize = "realize --function x3x1+~x3x0 --structure tree --size 4 ";
  const std::string picture = File("d.png", "old picture");
  // An existing file without --overwrite gives status 2, the question as the message, and the old
  // bytes untouched.
  Outcome run = Cli(realize + "--export " + picture);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Warning: File \"" + picture + "\" already exists.  Do you want to replace it?\n");
  EXPECT_EQ(Read(picture), "old picture");
  run = Cli(realize + "--overwrite --export " + picture);
  ASSERT_EQ(run.status, 0) << run.err;
  // A PNG's signature has "PNG" at bytes 1 to 3.
  EXPECT_EQ(Read(picture).substr(1, 3), "PNG");

  // Through a link: the link stays, the file it names is replaced; a link beside the
  // target under a fixed temporary name leads nowhere.
  const std::string victim = File("victim.txt", "keep me");
  // link.bmp points at real/d.bmp, which does not exist yet, and both .part names point at
  // victim.txt, so writing through either one would change it.
  fs::create_directories(dir / "real");
  fs::create_symlink(dir / "real" / "d.bmp", dir / "link.bmp");
  fs::create_symlink(victim, dir / "link.bmp.part");
  fs::create_symlink(victim, dir / "real" / "d.bmp.part");
  // Exporting to link.bmp succeeds without --overwrite while the link's target is still missing.
  run = Cli(realize + "--export " + Path("link.bmp"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(dir / "link.bmp"));
  EXPECT_EQ(Read(dir / "real" / "d.bmp").substr(0, 2), "BM");
  // Neither .part link was written through.
  EXPECT_EQ(Read(victim), "keep me");
  EXPECT_TRUE(fs::is_symlink(dir / "link.bmp.part"));

  // Devices are written, not replaced, and need no --overwrite; their failure is the
  // command's, with the reason.
  fs::create_symlink("/dev/null", dir / "null.png");
  // /dev/null already exists behind null.png, yet no --overwrite is needed and the link is not
  // replaced by a file.
  run = Cli(realize + "--export " + Path("null.png"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(dir / "null.png"));
  // The device itself must still be a character device afterwards.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // Skipped where the system has no /dev/full.
  if (fs::exists("/dev/full")) {
    fs::create_symlink("/dev/full", dir / "full.svg");
    fs::create_symlink("/dev/full", dir / "full.vkp");
    // Export and save each report the write failure with status 2, each in its own wording.
    run = Cli(realize + "--export " + Path("full.svg"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Warning!: File saving error!  The file has not been saved!   No space left on "
              "device\n");
    run = Cli(realize + "--save " + Path("full.vkp"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Warning!: File saving error!  The file cannot been saved!   No space left on "
              "device\n");
    // The link and the device are left as they were.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_symlink(dir / "full.svg"));
  }
}

TEST_F(VelkarnCli, SimulateExportsTheDiagramWithItsWiresColouredByValue) {
  // The tree of size 4 from the export test, simulated at one input combination.
  const char* const tree = "--function x3x1+~x3x0+x3~x1x0 --structure tree --size 4";
  // 0b1010 is 10; the output gives F and then each element's value.
  const Outcome run =
      Cli(std::string("simulate ") + tree + " --inputs 0b1010 --export " + Path("s.svg"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "F = 1\nelement 1 (multiplexer): 1\n");
  ASSERT_EQ(Cli(std::string("realize ") + tree + " --export " + Path("r.svg")).status, 0);
  const std::string simulated = Read(dir / "s.svg"), plain = Read(dir / "r.svg");
  // Only the simulated picture uses the two value colours; the plain realization has neither.
  for (const char* colour : {"#d55e00", "#0072b2"}) {  // 1 and 0
    EXPECT_NE(simulated.find(colour), std::string::npos) << colour;
    EXPECT_EQ(plain.find(colour), std::string::npos) << colour;
  }
  // The simulated picture also shows a value label.
  EXPECT_NE(simulated.find("= 1"), std::string::npos);

  // A decimal combination and a BMP picture work as well.
  ASSERT_EQ(Cli(std::string("simulate ") + tree + " --inputs 3 --export " + Path("s.bmp")).status,
            0);
  EXPECT_EQ(Read(dir / "s.bmp").substr(0, 2), "BM");
  const Outcome page =
      Cli(std::string("simulate ") + tree + " --inputs 3 --page --export " + Path("p.bmp"));
  // --page is refused for a simulation, with status 2 and no file left behind.
  EXPECT_EQ(page.status, 2);
  EXPECT_EQ(page.err, "velkarn-cli: --page: a simulation exports the diagram alone\n");
  EXPECT_FALSE(fs::exists(dir / "p.bmp"));
}

// velkarn-cli itself must start without Qt: batch minimization starts one process a
// function. Its dynamic section names no Qt library.
TEST_F(VelkarnCli, EachProgramNamesItselfInItsHelp) {
  // Both programs must open their help with their own name, and rfind at 0 checks the start of the
  // text.
  Outcome run = Cli("--help");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("velkarn-cli: the function minimization", 0), 0u) << run.out;
  const fs::path out = dir / "render_help";
  // std::system returns the wait status, which is 0 only for a normal exit with status 0.
  ASSERT_EQ(std::system((std::string(VELKARN_RENDER) + " --help >" + out.string()).c_str()), 0);
  const std::string help = Read(out);
  EXPECT_EQ(help.rfind("velkarn-render: the commands of velkarn-cli", 0), 0u) << help;
  EXPECT_NE(help.find("Usage: velkarn-render"), std::string::npos) << help;
}

TEST_F(VelkarnCli, StartsWithoutQt) {
  // The binary is read as bytes; a Qt 6 library listed among the libraries it needs would show up
  // in it as a "libQt6" string.
  const std::string binary = Read(VELKARN_CLI);
  ASSERT_FALSE(binary.empty());
  EXPECT_EQ(binary.find("libQt6"), std::string::npos);
  // It must still minimize with no Qt in the process.
  const Outcome run = Cli("minimize --ones 1,3,5 --zeros 0");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "~x1x0+~x2x0\n");
}

// An empty list in any of its shell spellings is the empty group, not a parser error;
// a bare option before another does not take the next option as its value.
TEST_F(VelkarnCli, AnEmptyListIsTheEmptyGroup) {
  // The shell turns "" into an empty argument and --dc="" into "--dc=", and a bare --dc must not
  // take --ones as its value. Each spelling must print the same cover as giving no don't-cares.
  for (const char* arguments : {
           "--ones 1,3,5 --zeros 0 --dc \"\"",
           "--ones 1,3,5 --zeros 0 --dc=\"\"",
           "--dc= --ones 1,3,5 --zeros 0",
           "--dc --ones 1,3,5 --zeros 0",
           "--ones 1,3,5 --zeros 0 --dc",
       }) {
    const Outcome run = Cli(std::string("minimize ") + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    EXPECT_EQ(run.out, "~x1x0+~x2x0\n") << arguments;
  }
  // --zeros= with nothing after the equals sign gives realize an empty group of zeros.
  const Outcome emptyZeros = Cli("realize --ones 1 --zeros= --structure mux --size 2");
  EXPECT_EQ(emptyZeros.status, 0) << emptyZeros.err;
}

// compare takes realize's function options; its cheapest column is checked.
TEST_F(VelkarnCli, CompareParsesTheFunctionOptions) {
  // The quotes keep "x1 + x1x0" as one argument, spaces included.
  Outcome run = Cli("compare --literal \"x1 + x1x0\" --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json rows = nlohmann::json::parse(run.out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]["structure"], "mux");
  run = Cli("compare --ones 1,3 --zeros 0 --cheapest depth");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("* cheapest by Depth"), std::string::npos) << run.out;
  // An unknown cost name fails, and so does compare with no function at all.
  EXPECT_NE(Cli("compare --ones 1 --cheapest price").status, 0);
  EXPECT_NE(Cli("compare --json").status, 0);
}

// Four variables whose ordinary cover takes 5 products where 4 suffice.
const char* const kFiveForFour = "--ones 0,1,3,5,8,12,13,14";
// The exact minimum for kFiveForFour: four products of three literals each, 12 literals in all.
const char* const kFourProducts = "x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0";

TEST_F(VelkarnCli, ExactPrintsTheMinimumCoverAndItsFigures) {
  Outcome run = Cli(std::string("minimize ") + kFiveForFour);
  ASSERT_EQ(run.status, 0) << run.err;
  // 4 plus signs join 5 products, the ordinary cover.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '+'), 4) << run.out;

  run = Cli(std::string("minimize ") + kFiveForFour + " --exact");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kFourProducts) + "\n");

  run = Cli(std::string("minimize ") + kFiveForFour + " --exact --json");
  ASSERT_EQ(run.status, 0) << run.err;
  // specified_products is the same 5 as the ordinary cover above, lower_bound equals products, and
  // proven is true.
  EXPECT_EQ(run.out,
            "{\"text\":\"x3x2~x0+~x3~x2x0+x2~x1x0+~x2~x1~x0\",\"products\":4,\"literals\":12,"
            "\"proven\":true,\"lower_bound\":4,\"specified_products\":5}\n");

  // The same function as a sum of products, written with other names.
  run = Cli(
      "minimize --exact --literal \"x9x7~x2 + x9x7~x4 + ~x9~x7x2 + x7~x4x2 + ~x7~x4~x2\" --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // The result drops x9x7~x4 and keeps the other four products with their names as given.
  EXPECT_EQ(json["text"], "x9x7~x2+~x9~x7x2+x7~x4x2+~x7~x4~x2");
  EXPECT_EQ(json["products"], 4);

  // Constants and single products are their own minimum.
  run = Cli("minimize --ones 0,1,2,3 --exact --json");
  EXPECT_EQ(run.out,
            "{\"text\":\"1\",\"products\":1,\"literals\":0,\"proven\":true,"
            "\"lower_bound\":1,\"specified_products\":1}\n");
}

// The terms of a case of the minimization suite as the options of minimize.
std::vector<std::string> SuiteCaseOptions(const std::string& name) {
  // One file from the suite folder named by VR_MINIMIZE_SUITE.
  std::ifstream file(std::string(VR_MINIMIZE_SUITE) + "/" + name);
  std::vector<std::string> options;
  std::string line;
  // For each option in turn, lines starting with '#' are skipped and the next line supplies its
  // terms.
  for (const char* option : {"--ones=", "--zeros=", "--dc="}) {
    while (std::getline(file, line) && line.rfind('#', 0) == 0) {
    }
    // Terms split at whitespace are joined with commas: a line "1 3 5" gives --ones=1,3,5, and an
    // empty line gives --ones=, the empty group.
    std::istringstream terms(line);
    std::string list = option, term;
    while (terms >> term) list += (list.back() == '=' ? "" : ",") + term;
    options.push_back(list);
  }
  return options;
}

// On a terminal the exact search shows its figures on standard error; Ctrl+C ends it
// with the best cover found, not proven, and the command ends as usual. The program's
// standard error is a pseudo-terminal, its standard output a file.
TEST_F(VelkarnCli, InterruptedExactSearchPrintsTheBestCoverFound) {
  // argv points into the strings' own buffers, so `arguments` must stay unchanged until execv.
  std::vector<std::string> arguments{VELKARN_CLI, "minimize", "--exact", "--json"};
  for (const std::string& option : SuiteCaseOptions("half_n10_s1.fn")) arguments.push_back(option);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string out = Path("stdout");
  int terminal = -1;
  // forkpty gives the child the terminal's slave side as its standard streams and gives the parent
  // the master side in `terminal`.
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only standard output goes to the file; standard error stays on the terminal, so the program
    // sees a terminal there and shows its figures.
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    execv(argv[0], argv.data());
    // If execv fails, the child calls _exit rather than exit so that this copy of the test process
    // runs no exit handlers; 127 marks the failed start.
    _exit(127);
  }
  // Waits for the figures, and for the program to end; a program that shows none within
  // a minute fails the test instead of hanging it.
  std::string shown;
  char buffer[512];
  pollfd ready{terminal, POLLIN, 0};
  // Reads until "at least" appears in what was shown, until 60000 ms pass with nothing to read, or
  // until the terminal gives nothing more.
  while (shown.find("at least") == std::string::npos && poll(&ready, 1, 60000) > 0) {
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    shown.append(buffer, static_cast<std::size_t>(n));
  }
  // SIGINT is sent straight to the child, the signal Ctrl+C would deliver.
  kill(child, SIGINT);
  // Drains whatever the child still writes, until the terminal closes or a minute passes with
  // nothing to read.
  while (poll(&ready, 1, 60000) > 0 && read(terminal, buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(terminal);
  // The figures must include the line with the best cover.
  EXPECT_NE(shown.find("exact search: best cover "), std::string::npos) << shown;
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The cover on standard output is complete JSON that is not proven, with at least one product
  // and no more than the ordinary cover.
  const auto json = nlohmann::json::parse(Read(out));
  EXPECT_EQ(json["proven"], false);
  EXPECT_GT(json["products"].get<int>(), 0);
  EXPECT_LE(json["products"], json["specified_products"]);
}

TEST_F(VelkarnCli, ExactRefusesWhatItCannotMinimize) {
  for (const char* arguments : {
           "minimize --ones 1,3 --json",
           "minimize --literal x1+x2 --no-minimize --exact",
           "minimize --ones 1,3 --time-limit 1",
           "minimize --ones 1,3 --exact --time-limit 0",
           "realize --function x1+x2 --exact --structure mux",
       }) {
    const Outcome run = Cli(arguments);
    // These lines need only a nonzero status, while the refused term below must give exactly
    // status 2.
    EXPECT_NE(run.status, 0) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
  // A refused term keeps its message and status.
  const Outcome refused = Cli("minimize --ones 1,x --exact");
  // The term x is refused with status 2 and its own message, even under --exact.
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Only digits are allowed!"), std::string::npos) << refused.err;
}

TEST_F(VelkarnCli, AProjectRealizedFromAnExactCoverSavesAndOpensItsText) {
  const std::string project = Path("exact.vkp");
  // --exact on realize realizes the four-product cover instead of the ordinary one.
  Outcome run = Cli(std::string("realize ") + kFiveForFour +
                    " --exact --structure mux-gates --size 4 --json --save " + project);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["function"], kFourProducts);
  // The project file stores that cover as its literal line, between CRLF line ends.
  EXPECT_NE(Read(project).find(std::string("\r\n") + kFourProducts + "\r\n"), std::string::npos)
      << Read(project);
  const Outcome opened = Cli("open " + project + " --json");
  ASSERT_EQ(opened.status, 0) << opened.err;
  // Reopened, the project gives the same JSON as the run that saved it.
  EXPECT_EQ(opened.out, run.out);

  // verify must succeed and print ok for the exact cover realized as a tree of size 2.
  run = Cli(std::string("verify ") + kFiveForFour + " --exact --structure tree --size 2");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "ok\n");
}

}  // namespace

TEST_F(VelkarnCli, MapExportsTheDrawnMapWithItsLoopsAndLegend) {
  // ~x2~x0 takes the four corners of the map; ~x3x2x0 two cells in the middle.
  const char* const map = "map --ones 0,2,8,10,5,7";
  // The map is written as SVG, so its texts and colours can be searched in the file.
  Outcome run = Cli(std::string(map) + " --export " + Path("map.svg"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = Read(dir / "map.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The angle brackets match whole text nodes: the two loops' products, the labels x3x2 and x1x0,
  // and a label 10.
  for (const char* text : {">~x2~x0<", ">~x3x2x0<", ">x3x2<", ">x1x0<", ">10<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  // The two loops' colours.
  EXPECT_NE(svg.find("#0072b2"), std::string::npos);
  EXPECT_NE(svg.find("#d55e00"), std::string::npos);

  // A PNG of the same map.
  run = Cli(std::string(map) + " --export " + Path("map.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Read(dir / "map.png").substr(1, 3), "PNG");

  // An unknown format is refused and leaves no file.
  run = Cli(std::string(map) + " --export " + Path("map.gif"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Unknown picture format!"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir / "map.gif"));
}

TEST_F(VelkarnCli, MapAndAllCoversRefuseWhatTheyCannotDo) {
  // Term 64 needs 7 variables, since six variables give only terms 0 to 63, so the map is refused
  // with status 2 and nothing printed.
  Outcome run = Cli("map --ones 64 --json");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "A Karnaugh map is drawn for functions of 1 to 6 variables.\n");
  EXPECT_EQ(run.out, "");
  // --all without --exact is refused, and the message names --exact.
  run = Cli("minimize --ones 1,2 --all");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("--exact"), std::string::npos) << run.err;
  // For ones 0, 1, 2, 5, 6, 7 the exact search must report exactly two minimum covers and mark the
  // list as complete.
  run = Cli("minimize --ones 0,1,2,5,6,7 --exact --all --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json all = nlohmann::json::parse(run.out);
  EXPECT_EQ(all["covers"].size(), 2u);
  EXPECT_EQ(all["complete"], true);
}
