// The function and project formats on streams, without a window.

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "velkarn/files/file_lines.h"
#include "velkarn/files/function_file.h"
#include "velkarn/files/project_file.h"

namespace velkarn::testing {
namespace {

// Reads a function file from text held in memory.
FunctionRead ReadFunction(const std::string& content) {
  std::istringstream in(content);
  return ReadFunctionFile(in);
}

// current is the design the project's structure lines start from. Fields that those lines do not
// set keep its values.
ProjectRead ReadProject(const std::string& content,
                        const engine::Design& current = engine::Design{}) {
  std::istringstream in(content);
  return ReadProjectFile(in, current);
}

// A decimal file holds, in order, the magic line, the representation, a count and its terms for
// the ones, the zeros and the don't cares, then MINIMIZED. Text lines follow and are joined up to
// the "-" line. Here there are 3 ones (1 3 5), 1 zero (0) and 0 don't cares, and the two lines
// "~x1x0+" and "~x2x0" join into one text.
TEST(FunctionFormat, ReadsBothRepresentationsAndJoinsASplitMinimizedText) {
  const FunctionRead canonical = ReadFunction(
      "VELKARN\r\nDECIMAL\r\n3\r\n1\r\n3\r\n5\r\n1\r\n0\r\n0\r\nMINIMIZED\r\n~x1x0+\r\n~x2x0\r\n-"
      "\r\n");
  ASSERT_FALSE(canonical.Error);
  EXPECT_EQ(canonical.Function.Representation, RepDecimal);
  EXPECT_EQ(canonical.Function.Ones, (TextList{"1", "3", "5"}));
  EXPECT_EQ(canonical.Function.Zeros, (TextList{"0"}));
  EXPECT_TRUE(canonical.Function.DontCares.empty());
  EXPECT_EQ(canonical.Function.FunctionText, "~x1x0+~x2x0");
  EXPECT_EQ(canonical.Function.Constant, "");

  // A literal file has its text on the one line after LITERAL, with no term groups and no
  // MINIMIZED section.
  const FunctionRead literal = ReadFunction("VELKARN\nLITERAL\nx3x1+~x3x0\n");  // LF alone
  ASSERT_FALSE(literal.Error);
  EXPECT_EQ(literal.Function.Representation, RepLiteral);
  EXPECT_EQ(literal.Function.FunctionText, "x3x1+~x3x0");

  // A minimized text of "1" goes to Constant and leaves FunctionText empty.
  const FunctionRead one =
      ReadFunction("VELKARN\r\nDECIMAL\r\n1\r\n0\r\n0\r\n0\r\nMINIMIZED\r\n1\r\n-\r\n");
  ASSERT_FALSE(one.Error);
  EXPECT_EQ(one.Function.Constant, "1");
  EXPECT_EQ(one.Function.FunctionText, "");
}

// The file holds no ones, one zero (0) and one don't care (1). Once the read is copied into a
// document with ConstantRead set, writing it back gives the same bytes.
TEST(FunctionFormat, AConstantOpenedWithAnEmptyTextIsWrittenBackAsRead) {
  // Don't cares alone minimize to the constant 0.
  const std::string file = "VELKARN\r\nDECIMAL\r\n0\r\n1\r\n0\r\n1\r\n1\r\nMINIMIZED\r\n0\r\n-\r\n";
  const FunctionRead read = ReadFunction(file);
  ASSERT_FALSE(read.Error);
  FunctionDocument document;
  document.Representation = read.Function.Representation;
  document.Ones = read.Function.Ones;
  document.Zeros = read.Function.Zeros;
  document.DontCares = read.Function.DontCares;
  document.FunctionText = read.Function.FunctionText;
  document.ConstantRead = read.Function.Constant;
  std::ostringstream out;
  ASSERT_FALSE(WriteFunctionFile(out, FunctionData::Of(document)));
  EXPECT_EQ(out.str(), file);

  // A canonical entry that gives no text is no constant.
  document.ConstantRead.clear();
  std::ostringstream entered;
  ASSERT_FALSE(WriteFunctionFile(entered, FunctionData::Of(document)));
  EXPECT_NE(entered.str().find("MINIMIZED\r\n\r\n-"), std::string::npos);
}

// Every case gives the same corrupt notice. Representation keeps whatever was read before the
// damage, and DataBrokeOff is true only in the cases marked so.
TEST(FunctionFormat, DamagedAndBrokenOffDataGiveTheCorruptMessage) {
  struct Case {
    const char* name;
    const char* content;
    bool brokeOff;  // the file still counts as opened
    RepresentationKind representation;
  } cases[] = {
      {"empty", "", false, RepNone},
      {"lower-case magic", "velkarn\r\nLITERAL\r\nx1\r\n", false, RepNone},
      {"magic alone", "VELKARN\r\n", true, RepNone},
      {"unknown representation", "VELKARN\r\nBINARY\r\n", true, RepNone},
      {"literal without text", "VELKARN\r\nLITERAL\r\n", false, RepLiteral},
      // Data the program never writes, and could not save again.
      {"literal with an empty text", "VELKARN\r\nLITERAL\r\n\r\n", false, RepLiteral},
      {"no terms", "VELKARN\r\nDECIMAL\r\n0\r\n0\r\n0\r\nMINIMIZED\r\nx1\r\n-\r\n", false,
       RepDecimal},
      {"count not a number", "VELKARN\r\nDECIMAL\r\nabc\r\n", false, RepDecimal},
      {"count past the end", "VELKARN\r\nDECIMAL\r\n5\r\n1\r\n2\r\n", false, RepDecimal},
      {"term beyond 1023", "VELKARN\r\nDECIMAL\r\n1\r\n5000\r\n0\r\n0\r\n", false, RepDecimal},
      {"missing dash", "VELKARN\r\nDECIMAL\r\n1\r\n1\r\n0\r\n0\r\nMINIMIZED\r\nx0\r\n", true,
       RepDecimal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FunctionRead read = ReadFunction(c.content);
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->Message, (engine::Notice{"Unsupported file type or data is corrupted!",
                                                   "Error", engine::NoticeIcon::Error}));
    EXPECT_EQ(read.Error->DataBrokeOff, c.brokeOff);
    EXPECT_EQ(read.Function.Representation, c.representation);
  }
  // The groups read before the damaged line are kept.
  const FunctionRead partial = ReadFunction("VELKARN\r\nDECIMAL\r\n1\r\n7\r\nzero\r\n");
  EXPECT_EQ(partial.Function.Ones, (TextList{"7"}));
}

// An endless input, as /dev/zero is: the same byte forever, after an optional start.
// It counts what the reader took.
class EndlessInput : public std::streambuf {
 public:
  // taken counts the bytes handed to the stream, not the bytes the reader used. So it bounds how
  // far the reader asked for more input.
  EndlessInput(std::string start, char fill) : start_(std::move(start)), block_(4096, fill) {}
  std::size_t taken = 0;

 protected:
  int_type underflow() override {
    // The start text is served only on the first refill, and only when it is not empty. Every
    // later refill serves the same block of 4096 fill bytes.
    std::string& next = taken == 0 && !start_.empty() ? start_ : block_;
    setg(next.data(), next.data(), next.data() + next.size());
    taken += next.size();
    // Returns the first available byte without consuming it, as underflow must.
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string start_, block_;
};

// A reader stops where its input can no longer be one of our files: after a first line
// that is not the magic line, or at a size far past any file the program writes.
TEST(FunctionFormat, HugeAndEndlessInputsAreRefusedAfterABoundedRead) {
  // Inputs whose first line cannot be the magic line must be refused within 16 KiB. Inputs that
  // start like a real file are bounded by kMaxFileBytes plus 32 KiB.
  const engine::Notice corrupt{"Unsupported file type or data is corrupted!", "Error",
                               engine::NoticeIcon::Error};
  const struct {
    const char* name;
    const char* start;
    char fill;
    bool project;
    std::size_t mostTaken;
  } cases[] = {
      {"zeros", "", '\0', false, 1 << 14},
      {"zeros as a project", "", '\0', true, 1 << 14},
      {"lines of another file", "", '\n', false, 1 << 14},
      {"an endless literal text", "VELKARN\r\nLITERAL\r\n", 'x', false, kMaxFileBytes + (1 << 15)},
      {"an endless structure line", "VELKARN\r\nLITERAL\r\nx1\r\n", 'M', true,
       kMaxFileBytes + (1 << 15)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EndlessInput input(c.start, c.fill);
    std::istream in(&input);
    const std::optional<FileError> error =
        c.project ? ReadProjectFile(in, engine::Design{}).Error : ReadFunctionFile(in).Error;
    ASSERT_TRUE(error);
    // A project read of input with no start gets the project reader's "not a Velkarn file" text.
    // Every other case gets the corrupt notice.
    if (!c.project || c.start[0] != '\0') {
      EXPECT_EQ(error->Message, corrupt);
    } else {
      EXPECT_EQ(error->Message.Text, "It is not Velkarn file!");
    }
    EXPECT_LE(input.taken, c.mostTaken);
    EXPECT_EQ(error->Where, c.mostTaken > kMaxFileBytes
                                ? "the file is far larger than a Velkarn file can be"
                                : "line 1");
  }
  // A file of the largest size that can be read is read whole.
  std::string large = "VELKARN\r\nLITERAL\r\n" + std::string(kMaxFileBytes - 30, 'x') + "\r\n";
  EXPECT_FALSE(ReadFunction(large).Error);
  EXPECT_TRUE(ReadFunction(large + std::string(40, 'x')).Error);
}

// An empty group is still written with its count of 0. The don't-care group here is "1" followed
// by "7".
TEST(FunctionFormat, WritesCrLfLinesAndRefusesNothingToSave) {
  FunctionData canonical;
  canonical.Representation = RepDecimal;
  canonical.Ones = {"1", "3", "5"};
  canonical.Zeros = {};
  canonical.DontCares = {"7"};
  canonical.FunctionText = "~x1x0+~x2x0";
  std::ostringstream out;
  ASSERT_FALSE(WriteFunctionFile(out, canonical));
  EXPECT_EQ(out.str(),
            "VELKARN\r\nDECIMAL\r\n3\r\n1\r\n3\r\n5\r\n0\r\n1\r\n7\r\nMINIMIZED\r\n~x1x0+~x2x0\r\n"
            "-\r\n");

  // A function with no terms and no text is refused in both representations, and nothing reaches
  // the stream.
  for (RepresentationKind representation : {RepDecimal, RepLiteral}) {
    FunctionData blank;
    blank.Representation = representation;
    std::ostringstream nothing;
    const auto error = WriteFunctionFile(nothing, blank);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message, (engine::Notice{"Data to save cannot be blank!   ", "Error",
                                              engine::NoticeIcon::Error}));
    EXPECT_EQ(nothing.str(), "");
  }
}

// A project is the function file followed by structure lines. For MUX, MUX+GATES, DMUX and
// MUXTREE, the size line becomes address inputs: 8→3, 16→4, 4→2 and 2→1. MUX clears UseGates,
// MUX+GATES sets it and reads a gate kind, and DMUX keeps UseGates true from current.
TEST(ProjectFormat, StructureLinesChangeTheGivenDesign) {
  const std::string head = "VELKARN\r\nLITERAL\r\nx3x1\r\n";
  engine::Design current;
  current.UseGates = true;
  current.TreeAddressInputs = 3;
  struct Case {
    const char* lines;
    engine::Design expected;
  } cases[] = {
      {"MUX\r\n8\r\n", {engine::Multiplexer, 3, false, engine::NandOnly, 1, 3, 0, 0}},
      {"MUX+GATES\r\n16\r\nNOR\r\n", {engine::Multiplexer, 4, true, engine::NorOnly, 1, 3, 0, 0}},
      {"DMUX\r\n4\r\n", {engine::Demultiplexer, 1, true, engine::NandOnly, 2, 3, 0, 0}},
      {"MUXTREE\r\n2\r\n", {engine::MultiplexerTree, 1, true, engine::NandOnly, 1, 1, 0, 0}},
      {"MUX+DMUX\r\n1\r\n16\r\n",
       {engine::MultiplexerAndDemultiplexer, 1, true, engine::NandOnly, 1, 3, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ProjectRead read = ReadProject(head + c.lines, current);
    ASSERT_FALSE(read.Error);
    EXPECT_TRUE(read.HasDesign);
    EXPECT_TRUE(read.Warnings.empty());
    EXPECT_EQ(read.ChosenDesign, c.expected);
    std::ostringstream out;
    // Each design that was read must also write without error.
    ASSERT_FALSE(WriteProjectFile(out, read.Function, read.ChosenDesign));
  }

  // A file with no structure lines still opens as a function, with HasDesign false and one
  // warning.
  const ProjectRead function = ReadProject(head);
  ASSERT_FALSE(function.Error);
  EXPECT_FALSE(function.HasDesign);
  ASSERT_EQ(function.Warnings.size(), 1u);
  EXPECT_EQ(function.Warnings[0].Caption, "Warning");

  EXPECT_EQ(ReadProject("VELKARM\r\n").Error->Message.Text, "It is not Velkarn file!");
  // An unknown gate keyword makes the file corrupt. The 4 read before it has already become 2
  // address inputs.
  const ProjectRead gate = ReadProject(head + "MUX+GATES\r\n4\r\nXOR\r\n", current);
  ASSERT_TRUE(gate.Error);
  EXPECT_EQ(gate.Error->Message.Text, "Unsupported file type or data is corrupted!");
  EXPECT_EQ(gate.ChosenDesign.MuxAddressInputs, 2);  // read before the damaged line
}

// The structure lines follow the literal function's lines directly. A gated multiplexer with 2
// address inputs writes "4" and its gate keyword.
TEST(ProjectFormat, WritesTheStructureAfterTheFunction) {
  FunctionData literal;
  literal.Representation = RepLiteral;
  literal.FunctionText = "x1x0";
  struct Case {
    engine::Design design;
    const char* lines;
  } cases[] = {
      {{engine::Multiplexer, 2, true, engine::AndOrNot, 1, 1, 0, 0},
       "MUX+GATES\r\n4\r\nAND+OR+NOT\r\n"},
      {{engine::MultiplexerAndDemultiplexer, 1, false, engine::NandOnly, 1, 1, 0, 0},
       "MUX+DMUX\r\n1\r\n1\r\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    ASSERT_FALSE(WriteProjectFile(out, literal, c.design));
    EXPECT_EQ(out.str(), std::string("VELKARN\r\nLITERAL\r\nx1x0\r\n") + c.lines);
  }
}

}  // namespace
}  // namespace velkarn::testing
