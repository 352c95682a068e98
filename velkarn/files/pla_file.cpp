/*
 * Reads a PLA file into one Function per output, and writes one Function back as a single-output
 * PLA. BoundedLines hands PlaReader one line at a time and enforces the size, line-length and
 * text-only limits. PlaReader parses the head keywords and fixes the column-to-variable mapping at
 * the first cube. It then expands each cube into the terms it covers and records, per output and
 * term, whether that term is On, Off or a Don't care. Finish turns these records into ones and
 * Don't cares. Every refusal is a PlaError thrown with the current line number and caught by
 * ReadPla.
 */
#include "velkarn/files/pla_file.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "velkarn/engine/cube.h"

namespace velkarn {

namespace {

using engine::Function;

// The highest count .o accepts; each output gets tables of 2^width entries.
constexpr int kMaxOutputs = 1024;

// What a cube says of one output's terms.
enum class Listed : unsigned char { Nothing, On, Off, DontCare };

// Which output symbols list terms, as set by .type. The reader starts as fd: Don't cares listed,
// Zeros not.
struct Type {
  bool offListed = false;       // "0" lists a Zero (fr, fdr)
  bool dontCareListed = false;  // "-" lists a Don't care (fd, fdr)
};

// One line at a time, never holding more than the format allows.
class BoundedLines {
 public:
  // Reads the stream buffer one character at a time, so the limits stop a long input as soon as it
  // passes them.
  explicit BoundedLines(std::istream& in) : in_(*in.rdbuf()) {}

  // The next line without its end (LF or CR LF) and without a UTF-8 BOM on the first;
  // false at the end of the stream. Throws the error of a file that is not text or too long.
  bool Next(std::string& line) {
    line.clear();
    // Peeking first means an empty stream, or a final line ended by LF, gives no extra empty line.
    if (in_.sgetc() == std::char_traits<char>::eof()) return false;
    ++number_;
    for (;;) {
      const int c = in_.sbumpc();
      if (c == std::char_traits<char>::eof() || c == '\n') break;
      // bytes_ counts every character except LF across the whole file, so the limit covers all
      // lines together.
      if (++bytes_ > kPlaMaxBytes)
        throw PlaError{number_, VELKARN_TEXT("velkarn::Notice", "the file is longer than 2 MB.")};
      if (line.size() >= kPlaMaxLine)
        throw PlaError{number_, VELKARN_TEXT("velkarn::Notice", "the line is longer than 64 kB.")};
      // Tab and CR are the only control characters allowed; CR is dropped below as part of a CR LF
      // ending.
      if (c == 0 || (c < ' ' && c != '\t' && c != '\r'))
        throw PlaError{number_, VELKARN_TEXT("velkarn::Notice",
                                             "a control character; this is not a text file.")};
      line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    return true;
  }
  int Number() const { return number_; }

 private:
  std::streambuf& in_;
  int number_ = 0;
  std::size_t bytes_ = 0;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

class PlaReader {
 public:
  explicit PlaReader(std::istream& in) : lines_(in) {}

  PlaFile Read() {
    std::string line;
    bool ended = false;
    // Lines after .e or .end are never read. Blank lines and lines starting with '#' after leading
    // blanks are skipped.
    while (!ended && lines_.Next(line)) {
      const std::size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos || line[start] == '#') continue;
      if (line[start] == '.') {
        // The line has a non-blank '.', so Words never returns an empty list here and words[0] is
        // the keyword.
        ended = Keyword(Words(line));
      } else {
        Cube(line);
      }
    }
    // A file without cubes still needs .i and .o; RequireHead then builds tables in which no term
    // is On.
    RequireHead(VELKARN_TEXT("velkarn::Notice", "expected %1 before the end of the data."));
    return Finish();
  }

 private:
  [[noreturn]] void Refuse(const char* reason, std::vector<std::string> values = {}) const {
    throw PlaError{lines_.Number(), reason, std::move(values)};
  }

  // Returns -1 unless there are exactly two words and the second is a plain decimal of at most six
  // digits, no greater than most. Six digits keeps stoi far from overflow.
  static int Count(const std::vector<std::string>& words, int most) {
    if (words.size() != 2 || words[1].empty() || words[1].size() > 6 ||
        words[1].find_first_not_of("0123456789") != std::string::npos)
      return -1;
    const int value = std::stoi(words[1]);
    return value <= most ? value : -1;
  }

  // True at the end of the data.
  bool Keyword(const std::vector<std::string>& words) {
    const std::string& key = words[0];
    if (key == ".e" || key == ".end") return true;
    if (key == ".i") {
      if (inputs_ >= 0) Refuse(VELKARN_TEXT("velkarn::Notice", ".i is given twice."));
      // 1000 is only the parse bound; a count above engine::kVariables is then refused with its
      // own message.
      inputs_ = Count(words, 1000);
      if (inputs_ < 0)
        Refuse(VELKARN_TEXT("velkarn::Notice", "expected the number of inputs after .i."));
      if (inputs_ > engine::kVariables)
        Refuse(VELKARN_TEXT("velkarn::Notice", "the file has %1 inputs; velkarn takes at most 10."),
               {words[1]});
    } else if (key == ".o") {
      if (outputs_ >= 0) Refuse(VELKARN_TEXT("velkarn::Notice", ".o is given twice."));
      outputs_ = Count(words, kMaxOutputs);
      if (outputs_ < 1)
        Refuse(VELKARN_TEXT("velkarn::Notice",
                            "expected the number of outputs (1 to 1024) after .o."));
    } else if (key == ".ilb") {
      RequireBeforeCubes(key, inputs_, ".i");
      // .ilb must name exactly as many inputs as .i gives, since MapColumnsByName maps columns by
      // these names.
      if (static_cast<int>(words.size()) - 1 != inputs_)
        Refuse(VELKARN_TEXT("velkarn::Notice", ".ilb names %1 inputs; .i gives %2."),
               {std::to_string(words.size() - 1), std::to_string(inputs_)});
      file_.inputNames.assign(words.begin() + 1, words.end());
    } else if (key == ".ob") {
      RequireBeforeCubes(key, outputs_, ".o");
      if (static_cast<int>(words.size()) - 1 != outputs_)
        Refuse(VELKARN_TEXT("velkarn::Notice", ".ob names %1 outputs; .o gives %2."),
               {std::to_string(words.size() - 1), std::to_string(outputs_)});
      file_.outputNames.assign(words.begin() + 1, words.end());
    } else if (key == ".p") {
      // The number of cubes is only a hint.
    } else if (key == ".type") {
      // .type changes how later cubes are read, so it cannot follow one.
      if (cubesSeen_) Refuse(VELKARN_TEXT("velkarn::Notice", ".type after the first cube."));
      const std::string type = words.size() == 2 ? words[1] : std::string();
      if (type != "f" && type != "fd" && type != "fr" && type != "fdr")
        Refuse(VELKARN_TEXT("velkarn::Notice", "expected f, fd, fr or fdr after .type."));
      // fr and fdr list Zeros, fd and fdr list Don't cares; plain f lists neither.
      type_ = {type == "fr" || type == "fdr", type == "fd" || type == "fdr"};
      explicitType_ = type;
    } else {
      Refuse(VELKARN_TEXT("velkarn::Notice",
                          "the keyword %1 is not supported; expected .i, .o, .ilb, "
                          ".ob, .p, .type or .e."),
             {key});
    }
    return false;
  }

  // The names of the inputs or the outputs follow their count, before the cubes.
  void RequireBeforeCubes(const std::string& key, int count, const char* countKey) {
    if (count < 0)
      Refuse(VELKARN_TEXT("velkarn::Notice", "expected %1 before %2."), {countKey, key});
    if (cubesSeen_) Refuse(VELKARN_TEXT("velkarn::Notice", "%1 after the first cube."), {key});
  }

  // The head ends at the first cube: the columns are known from then on. `refusal` says
  // what the head is missing ("%1": .i or .o) before where it has to end.
  void RequireHead(const char* refusal) {
    // listed_ is filled only by Start, so once the tables exist the head has already been checked
    // and nothing is redone.
    if (!listed_.empty()) return;
    if (inputs_ < 0) Refuse(refusal, {".i"});
    if (outputs_ < 0) Refuse(refusal, {".o"});
    Start();
  }

  // The variable of each input column, once the head is read.
  void Start() {
    columns_.resize(inputs_);
    // Without names, the first input column is the highest variable: with .i 3 the columns are x2,
    // x1, x0.
    for (int c = 0; c < inputs_; ++c) columns_[c] = inputs_ - 1 - c;
    width_ = inputs_;
    if (!file_.inputNames.empty()) MapColumnsByName();
    // One entry per output and per term of width_ variables, for example 8 terms each at width 3.
    listed_.assign(outputs_, std::vector<Listed>(std::size_t{1} << width_, Listed::Nothing));
    onLine_.assign(outputs_, std::vector<int>(std::size_t{1} << width_, 0));
  }

  void MapColumnsByName() {
    std::vector<int> byName;
    unsigned seen = 0;
    for (const std::string& name : file_.inputNames) {
      // Any name other than x0 to x9, or a repeated variable, keeps the default order set above.
      if (name.size() != 2 || name[0] != 'x' || name[1] < '0' || name[1] > '9') return;
      const int variable = name[1] - '0';
      if ((seen >> variable) & 1u) return;
      seen |= 1u << variable;
      byName.push_back(variable);
    }
    columns_ = byName;
    // The width comes from the highest named variable, so .ilb x0 x5 gives width 6 and 64 terms
    // while only two columns exist.
    width_ = byName.empty() ? 0 : *std::max_element(byName.begin(), byName.end()) + 1;
  }

  void Cube(const std::string& line) {
    RequireHead(VELKARN_TEXT("velkarn::Notice", "expected %1 before the cubes."));
    cubesSeen_ = true;
    std::string symbols;
    for (char c : line) {
      if (c != ' ' && c != '\t' && c != '|') symbols.push_back(c);
    }
    // Blanks, tabs and '|' are only separators, so "10-|1" and "1 0 - 1" are the same cube.
    if (symbols.size() != static_cast<std::size_t>(inputs_ + outputs_))
      Refuse(VELKARN_TEXT("velkarn::Notice",
                          "the cube has %1 columns; expected %2 inputs and %3 outputs."),
             {std::to_string(symbols.size()), std::to_string(inputs_), std::to_string(outputs_)});
    unsigned value = 0, care = 0;
    for (int c = 0; c < inputs_; ++c) {
      const char s = symbols[c];
      if (s != '0' && s != '1' && s != '-')
        Refuse(VELKARN_TEXT("velkarn::Notice",
                            "the character '%1' in input column %2; expected 0, 1 or -."),
               {std::string(1, s), std::to_string(c + 1)});
      if (s == '-') continue;
      // care and value are masks over variables, not columns: column c sets bit columns_[c].
      care |= 1u << columns_[c];
      if (s == '1') value |= 1u << columns_[c];
    }
    std::vector<unsigned> terms;
    // Collects every term that agrees with the cube on its cared bits. For example, cube 1-0 over
    // x2 x1 x0 has care 101 and value 100, and yields terms 4 and 6.
    for (unsigned term = 0; term < (1u << width_); ++term) {
      if ((term & care) == value) terms.push_back(term);
    }
    for (int o = 0; o < outputs_; ++o) {
      const char s = symbols[inputs_ + o];
      Listed listed = Listed::Nothing;
      switch (s) {
        case '1':
          listed = Listed::On;
          break;
        case '0':
          // A '0' lists nothing unless the type lists Zeros, a '-' nothing unless it lists Don't
          // cares, and '~' never lists.
          if (type_.offListed) listed = Listed::Off;
          break;
        case '-':
          if (type_.dontCareListed) listed = Listed::DontCare;
          break;
        case '~':
          break;
        default:
          Refuse(VELKARN_TEXT("velkarn::Notice",
                              "the character '%1' in output column %2; expected 0, 1, - or ~."),
                 {std::string(1, s), std::to_string(o + 1)});
      }
      if (listed != Listed::Nothing) List(o, terms, listed);
    }
  }

  // A Don't care also listed as a One stays a Don't care, as espresso reads it.
  void List(int output, const std::vector<unsigned>& terms, Listed listed) {
    // A term listed On in one cube and Off in another is refused, naming the line that last set
    // it. A Don't care, once given, wins over On and Off in either order.
    std::vector<Listed>& values = listed_[output];
    for (unsigned term : terms) {
      Listed& old = values[term];
      if ((old == Listed::On && listed == Listed::Off) ||
          (old == Listed::Off && listed == Listed::On)) {
        const int first = onLine_[output][term];
        Refuse(VELKARN_TEXT("velkarn::Notice",
                            "term %1 of output %2 is both on and off (on line %3 as well)."),
               {std::to_string(term), OutputName(output), std::to_string(first)});
      }
      if (old == Listed::DontCare || old == listed) continue;
      if (listed == Listed::DontCare || old == Listed::Nothing) {
        old = listed;
        // Records the line that last changed this term, for the conflict message.
        onLine_[output][term] = lines_.Number();
      }
    }
  }

  std::string OutputName(int output) const {
    // Without .ob, an output is named by its zero-based index.
    return file_.outputNames.empty() ? std::to_string(output) : file_.outputNames[output];
  }

  PlaFile Finish() {
    file_.inputs = inputs_;
    if (file_.outputNames.empty()) {
      for (int o = 0; o < outputs_; ++o) file_.outputNames.push_back(std::to_string(o));
    }
    // fr: a term neither on nor off is a Don't care; fdr lists all three, so a term it
    // leaves out is off, as in the other types.
    const bool unlistedDontCare = explicitType_ == "fr";
    for (const std::vector<Listed>& values : listed_) {
      Function function;
      function.width = width_;
      // Terms listed Off, and unlisted terms for types other than fr, go into neither list.
      for (int term = 0; term < function.TermCount(); ++term) {
        const Listed listed = values[term];
        if (listed == Listed::On) function.ones.push_back(term);
        if (listed == Listed::DontCare || (listed == Listed::Nothing && unlistedDontCare))
          function.dontCares.push_back(term);
      }
      file_.functions.push_back(std::move(function));
    }
    return std::move(file_);
  }

  BoundedLines lines_;
  PlaFile file_;
  int inputs_ = -1, outputs_ = -1, width_ = 0;
  Type type_{false, true};
  std::string explicitType_ = "fd";
  bool cubesSeen_ = false;
  std::vector<int> columns_;                 // the variable of each input column
  std::vector<std::vector<Listed>> listed_;  // by output, by term
  std::vector<std::vector<int>> onLine_;     // where each term was first listed
};

}  // namespace

void PutPlaFunction(const Function& function, FunctionDocument& document) {
  // Each list is sorted numerically and rewritten as decimal text, replacing what the document
  // held.
  auto put = [](TextList& list, std::vector<int> terms) {
    std::sort(terms.begin(), terms.end());
    list.clear();
    for (int term : terms) list.push_back(std::to_string(term));
  };
  put(document.Ones, function.ones);
  put(document.DontCares, function.dontCares);
  put(document.Zeros, function.Zeros());
}

engine::Notice PlaRefusal(const std::string& path, const std::string& reason) {
  return engine::Notice::Filled(kPlaRefusalText, {path, reason}, "Warning",
                                engine::NoticeIcon::Warning);
}

// With a line number, the reason gets the prefix "Line N: ". Without one, its first lowercase
// letter is capitalized instead.
std::string PlaError::Message(const std::function<std::string(const char*)>& shown) const {
  std::string text = engine::FilledText(shown(reason), values);
  if (line > 0)
    return engine::FilledText(shown(VELKARN_TEXT("velkarn::Notice", "Line %1: %2")),
                              {std::to_string(line), text});
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::variant<PlaFile, PlaError> ReadPla(std::istream& in) {
  try {
    return PlaReader(in).Read();
  } catch (const PlaError& error) {
    return error;
  }
}

std::variant<Function, PlaError> ChoosePlaOutput(const PlaFile& file, const std::string& choice) {
  const int outputs = static_cast<int>(file.functions.size());
  // An empty choice is accepted only when the file has a single output; otherwise it falls through
  // to the error.
  if (choice.empty() && outputs == 1) return file.functions[0];
  for (int o = 0; o < outputs; ++o) {
    // Names are tried before indices, so an output named "1" wins over index 1.
    if (file.outputNames[o] == choice) return file.functions[o];
  }
  if (!choice.empty() && choice.find_first_not_of("0123456789") == std::string::npos &&
      choice.size() < 6) {
    const int index = std::stoi(choice);
    if (index < outputs) return file.functions[index];
  }
  std::string names;
  for (int o = 0; o < outputs; ++o) {
    // Pairs each index with its name, for example "0 F, 1 G".
    names += (o == 0 ? "" : ", ") + std::to_string(o) + " " + file.outputNames[o];
  }
  if (choice.empty()) {
    return PlaError{0,
                    VELKARN_TEXT("velkarn::Notice", "The file has %1 outputs; choose one of: %2."),
                    {std::to_string(outputs), names}};
  }
  return PlaError{
      0,
      VELKARN_TEXT("velkarn::Notice", "The file has no output \"%1\"; choose one of: %2."),
      {choice, names}};
}

void WritePla(std::ostream& out, const Function& function, const engine::Cover& cover) {
  const int n = function.width;
  const bool dontCares = !function.dontCares.empty();
  // The names run from x(n-1) down to x0, matching the column order the cube lambda writes.
  out << ".i " << n << "\n.o 1\n.ilb";
  for (int k = n - 1; k >= 0; --k) out << " x" << k;
  // .p counts each product plus one cube per Don't care term.
  out << "\n.ob F\n.type " << (dontCares ? "fd" : "f") << "\n.p "
      << cover.products.size() + function.dontCares.size() << '\n';
  // Each line is n input characters, a blank and the output character: with n = 3, "1-0 1".
  std::string line(n + 2, ' ');
  auto cube = [&](unsigned value, unsigned care, char output) {
    for (int k = n - 1; k >= 0; --k) {
      // Bit k goes to position n-1-k, so x(n-1) is leftmost; a bit outside care prints '-'.
      line[n - 1 - k] = ((care >> k) & 1u) == 0 ? '-' : ((value >> k) & 1u) != 0 ? '1' : '0';
    }
    line[n + 1] = output;
    out << line << '\n';
  };
  for (const velkarn::engine::Cube& product : cover.products)
    cube(product.PosMask, product.Care(), '1');
  // Each Don't care is written as a full minterm cube with output '-', which the fd type reads
  // back as a Don't care.
  for (int term : function.dontCares) cube(term, (1u << n) - 1, '-');
  out << ".e\n";
}

}  // namespace velkarn
