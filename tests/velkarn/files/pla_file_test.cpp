/*
 * Tests the PLA reader and writer. ReadPla turns a stream into a PlaFile or a PlaError,
 * ChoosePlaOutput picks one output as a Function, and WritePla writes a function with its
 * minimized cover. Read and Refusal wrap ReadPla for the accepted and the refused path, and Sorted
 * makes comparisons ignore the order of terms. The tests cover the meaning of each .type, how
 * input columns map to variables, output choice, refusals that name their line, the bounds on file
 * and line length, and the write-then-read round trip.
 */
#include "velkarn/files/pla_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "velkarn/engine/minimization.h"

namespace velkarn::testing {
namespace {

using engine::Function;

// On a refusal it records a non-fatal failure and returns an empty PlaFile, so a following ASSERT
// on functions.size() stops the test.
PlaFile Read(const std::string& text) {
  std::istringstream in(text);
  auto read = ReadPla(in);
  if (auto* error = std::get_if<PlaError>(&read)) {
    ADD_FAILURE() << error->Message();
    return {};
  }
  return std::get<PlaFile>(read);
}

// Gives "(read)" for an accepted text, so an unexpected acceptance shows as a mismatched message.
std::string Refusal(const std::string& text) {
  std::istringstream in(text);
  auto read = ReadPla(in);
  if (auto* error = std::get_if<PlaError>(&read)) return error->Message();
  return "(read)";
}

// Takes the function by value and sorts only Ones and Don't cares, so readers that list terms in
// any order still compare equal.
Function Sorted(Function f) {
  std::sort(f.ones.begin(), f.ones.end());
  std::sort(f.dontCares.begin(), f.dontCares.end());
  return f;
}

struct TypeCase {
  const char* type;
  Function expected;
};

// The same cubes under every type: 1-0 -> 1 (terms 4, 6), 011 -> - (3), 00- -> 0 (0, 1),
// 111 -> ~ (7).
TEST(PlaFile, EachTypeGivesItsOutputsTheirMeaning) {
  // Under f, a '-' output means nothing. Under fd it is a Don't care. Under fr, every term no cube
  // lists (2, 5) joins the '-' and '~' terms (3, 7) as Don't cares, while 0 and 1 stay off.
  const TypeCase cases[] = {
      {"f", {3, {4, 6}, {}}},    {"fd", {3, {4, 6}, {3}}},    {"fr", {3, {4, 6}, {2, 3, 5, 7}}},
      {"fdr", {3, {4, 6}, {3}}}, {nullptr, {3, {4, 6}, {3}}},  // fd without a .type
  };
  for (const TypeCase& c : cases) {
    // A null type writes no .type line at all.
    const std::string type = c.type ? std::string(".type ") + c.type + "\n" : "";
    // A leading comment with CRLF and text after .e must both be ignored.
    const PlaFile file = Read("# a comment\r\n.i 3\n.o 1\n" + type +
                              ".p 4\n1-0 1\n011 -\n00- 0\n111 ~\n.e\nnot read after .e\n");
    ASSERT_EQ(file.functions.size(), 1u);
    EXPECT_EQ(Sorted(file.functions[0]), c.expected) << (c.type ? c.type : "none");
  }
}

TEST(PlaFile, ColumnsMapByNameWhenEveryInputIsAnX) {
  // x0 first: the cube 1-0 is x0=1, x3=0; x1 and x2 are free.
  const PlaFile byName = Read(".i 2\n.ilb x0 x3\n.o 1\n10 1\n.e\n");
  // Width 4 comes from the highest name, x3. The cube fixes bit 0 to 1 and bit 3 to 0, giving 1,
  // 3, 5, 7.
  EXPECT_EQ(Sorted(byName.functions[0]), (Function{4, {1, 3, 5, 7}, {}}));
  // Any other name keeps the columns in order, the first the most significant.
  const PlaFile inOrder = Read(".i 2\n.o 1\n.ilb a x3\n10 1\n.e\n");
  // With the name "a", the columns stay in order, so "10" over two inputs is term 2.
  EXPECT_EQ(Sorted(inOrder.functions[0]), (Function{2, {2}, {}}));
  EXPECT_EQ(inOrder.inputNames, (std::vector<std::string>{"a", "x3"}));
}

TEST(PlaFile, AnOutputIsChosenByNameOrIndex) {
  // .end is accepted in place of .e. Output F is on only at 11, which is 3. Output G is on at 0-
  // (0 and 1).
  const PlaFile file = Read(".i 2\n.o 2\n.ob F G\n11 10\n0- 01\n.end\n");
  auto f = ChoosePlaOutput(file, "F");
  ASSERT_TRUE(std::holds_alternative<Function>(f));
  EXPECT_EQ(std::get<Function>(f), (Function{2, {3}, {}}));
  // A number picks the output by its index.
  auto g = ChoosePlaOutput(file, "1");
  ASSERT_TRUE(std::holds_alternative<Function>(g));
  EXPECT_EQ(std::get<Function>(g), (Function{2, {0, 1}, {}}));
  EXPECT_EQ(std::get<PlaError>(ChoosePlaOutput(file, "")).Message(),
            "The file has 2 outputs; choose one of: 0 F, 1 G.");
  EXPECT_EQ(std::get<PlaError>(ChoosePlaOutput(file, "H")).Message(),
            "The file has no output \"H\"; choose one of: 0 F, 1 G.");
  // An index past the last output is refused as an unknown name.
  EXPECT_EQ(std::get<PlaError>(ChoosePlaOutput(file, "2")).Message(),
            "The file has no output \"2\"; choose one of: 0 F, 1 G.");
}

TEST(PlaFile, RefusalsNameTheLineAndWhatWasExpected) {
  const std::pair<const char*, const char*> cases[] = {
      {".i 11\n.o 1\n.e\n", "Line 1: the file has 11 inputs; velkarn takes at most 10."},
      {".i 3\n.o 1\n10 1\n", "Line 3: the cube has 3 columns; expected 3 inputs and 1 outputs."},
      {".i 2\n.o 1\n1x 1\n", "Line 3: the character 'x' in input column 2; expected 0, 1 or -."},
      {".i 2\n.o 1\n10 2\n",
       "Line 3: the character '2' in output column 1; expected 0, 1, - or ~."},
      {".i 2\n.o 1\n.mv 3 0 2 2\n",
       "Line 3: the keyword .mv is not supported; expected .i, .o, .ilb, .ob, .p, .type or .e."},
      {".i 2\n.o 1\n.phase 1\n",
       "Line 3: the keyword .phase is not supported; expected .i, .o, .ilb, .ob, .p, .type or "
       ".e."},
      {".i 2\n.o 1\n.type fr\n1- 1\n\n11 0\n",
       "Line 6: term 3 of output 0 is both on and off (on line 4 as well)."},
      {".i 2\n.o 1\n.type f\n11 1\n.type fd\n", "Line 5: .type after the first cube."},
      {".i 2\n.o 1\n.type frd\n", "Line 3: expected f, fd, fr or fdr after .type."},
      {"11 1\n", "Line 1: expected .i before the cubes."},
      {".i 2\n11 1\n", "Line 2: expected .o before the cubes."},
      {".i 2\n.o 1\n.ilb a b c\n", "Line 3: .ilb names 3 inputs; .i gives 2."},
      {".i 2\n.o 1\n11 1\n.ob F\n", "Line 4: .ob after the first cube."},
      {".i 2\n.ob F\n", "Line 2: expected .o before .ob."},
      {".i two\n", "Line 1: expected the number of inputs after .i."},
      {".i 2\n.o 0\n", "Line 2: expected the number of outputs (1 to 1024) after .o."},
      {"", "Expected .i before the end of the data."},
      {"# nothing\n.o 1\n", "Line 2: expected .i before the end of the data."},
      {".i 2\n.o 1\n\x7f"
       "ELF\x02\x01\x01\0\0",
       "Line 3: a control character; this is not a text file."},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(Refusal(text), message) << text;
}

TEST(PlaFile, AHugeFileIsRefusedWithoutReadingItAll) {
  // An endless stream: the reader stops at its bound.
  struct Endless : std::streambuf {
    std::string chunk = std::string(4096, '#');
    std::size_t served = 0;
    int_type underflow() override {
      // The newline at the end makes each chunk exactly one line.
      chunk.back() = '\n';
      setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
      served += chunk.size();
      return static_cast<unsigned char>(chunk[0]);
    }
  } endless;
  std::istream in(&endless);
  auto read = ReadPla(in);
  ASSERT_TRUE(std::holds_alternative<PlaError>(read));
  EXPECT_EQ(std::get<PlaError>(read).Message(), "Line 513: the file is longer than 2 MB.");
  // The reader may take at most two chunks beyond 2 MiB before it stops.
  EXPECT_LE(endless.served, (2u << 20) + 8192);

  std::istringstream longLine(".i 2\n.o 1\n" + std::string(100000, ' '));
  auto refused = ReadPla(longLine);
  EXPECT_EQ(std::get<PlaError>(refused).Message(), "Line 3: the line is longer than 64 kB.");
}

TEST(PlaFile, WritingAndReadingBackGivesTheFunction) {
  // The fixed seed keeps the 40 random functions the same on every run.
  std::mt19937 random(25);
  for (int round = 0; round < 40; ++round) {
    Function function;
    // Widths cycle from 1 to 10 across the rounds.
    function.width = 1 + round % 10;
    for (int term = 0; term < function.TermCount(); ++term) {
      // Each term is on with chance 3/8, a Don't care with 1/8 and off otherwise.
      const unsigned roll = random() % 8;
      if (roll < 3)
        function.ones.push_back(term);
      else if (roll == 3)
        function.dontCares.push_back(term);
    }
    const engine::Minimized minimized = engine::Minimize(function);
    std::ostringstream out;
    WritePla(out, function, minimized.cover);
    const PlaFile file = Read(out.str());
    ASSERT_EQ(file.functions.size(), 1u) << out.str();
    EXPECT_EQ(Sorted(file.functions[0]), Sorted(function)) << out.str();
  }
}

TEST(PlaFile, TheWrittenFileListsTheCoverAndTheDontCares) {
  const Function function{3, {4, 6, 1}, {3}};
  engine::Cover cover;
  // Each product is a pair of masks, the variables taken plainly and those taken negated. {0b100,
  // 0b001} is x2 with ~x0.
  cover.products = {{0b100, 0b001}, {0b001, 0b110}};  // x2~x0 + ~x2~x1x0
  std::ostringstream out;
  WritePla(out, function, cover);
  EXPECT_EQ(out.str(),
            ".i 3\n.o 1\n.ilb x2 x1 x0\n.ob F\n.type fd\n.p 3\n1-0 1\n001 1\n011 -\n.e\n");
  std::ostringstream constant;
  WritePla(constant, {2, {}, {}}, {});
  // With no Don't cares the type is f, and an empty cover gives .p 0.
  EXPECT_EQ(constant.str(), ".i 2\n.o 1\n.ilb x1 x0\n.ob F\n.type f\n.p 0\n.e\n");
}

}  // namespace
}  // namespace velkarn::testing
