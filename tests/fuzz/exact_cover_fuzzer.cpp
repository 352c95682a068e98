// A function of two to seven variables and a point at which to stop, as the exact
// minimization takes them: the first byte gives the variables, the second the question
// at which a second search is stopped (0: never), then two bits per combination (1 a
// One, 2 a Don't care, else a Zero). Both searches cover exactly the Ones and no Zero;
// the stopped one never claims fewer products than the finished one proves, nor a
// lower bound above them.
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "velkarn/engine/exact_cover.h"
#include "velkarn/engine/prime_implicants.h"

namespace {

using velkarn::engine::CoverProblem;
using velkarn::engine::Cube;
using velkarn::engine::ExactCover;
namespace engine = velkarn::engine;

void RequireExactCovering(const CoverProblem& problem, const std::vector<char>& kind,
                          const ExactCover& cover) {
  fuzzing::Require(cover.chosen.size() == cover.terms.size() &&
                       static_cast<int>(cover.terms.size()) == cover.products,
                   "the cover counts its own products");
  int literals = 0;
  for (std::size_t i = 0; i < cover.terms.size(); ++i) {
    fuzzing::Require(cover.chosen[i] >= 0 &&
                         cover.chosen[i] < static_cast<int>(problem.primes.size()) &&
                         problem.primes[cover.chosen[i]] == cover.terms[i],
                     "every term is one of the primes");
    literals += cover.terms[i].Literals();
  }
  fuzzing::Require(literals == cover.literals, "the cover counts its own literals");
  for (std::size_t m = 0; m < kind.size(); ++m) {
    bool covered = false;
    for (const engine::Cube& term : cover.terms) covered = covered || term.Contains(m);
    if (kind[m] == 1) fuzzing::Require(covered, "every One is covered");
    if (kind[m] == 0) fuzzing::Require(!covered, "no Zero is covered");
  }
  fuzzing::Require(cover.lowerBound <= cover.products, "the lower bound is at most the cover");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  CoverProblem problem;
  problem.variableCount = 2 + data[0] % 6;
  const int stopAt = data[1];
  std::vector<char> kind(std::size_t{1} << problem.variableCount, 0);
  for (std::size_t m = 0; m < kind.size(); ++m) {
    const std::size_t bit = 2 * m, at = 2 + bit / 8;
    const int value = at < size ? (data[at] >> (bit % 8)) & 3 : 0;
    kind[m] = static_cast<char>(value == 1 || value == 2 ? value : 0);
    if (kind[m] == 1) problem.ones.push_back(static_cast<int>(m));
    if (kind[m] == 2) problem.dontCares.push_back(static_cast<int>(m));
  }
  problem.primes =
      velkarn::engine::PrimeImplicants(problem.variableCount, problem.ones, problem.dontCares)
          .value();
  const ExactCover minimum = velkarn::engine::FindExactCover(problem);
  fuzzing::Require(minimum.proven && minimum.lowerBound == minimum.products,
                   "a search left alone ends proven");
  RequireExactCovering(problem, kind, minimum);
  if (stopAt == 0) return 0;
  int asked = 0;
  velkarn::engine::StopWhen stopAtQuestion([&] { return ++asked >= stopAt; });
  const ExactCover stopped = velkarn::engine::FindExactCover(problem, &stopAtQuestion);
  RequireExactCovering(problem, kind, stopped);
  fuzzing::Require(stopped.lowerBound <= minimum.products,
                   "a stopped search's bound is at most the minimum");
  fuzzing::Require(stopped.products >= minimum.products,
                   "a stopped search has no fewer products than the minimum");
  if (stopped.products == minimum.products) {
    fuzzing::Require(stopped.literals >= minimum.literals,
                     "a stopped search has no fewer literals than the minimum");
  }
  if (stopped.proven) {
    fuzzing::Require(stopped.products == minimum.products && stopped.literals == minimum.literals,
                     "a proven cover is the minimum");
  }
  return 0;
}
