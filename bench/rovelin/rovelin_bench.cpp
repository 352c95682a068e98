// The teaching program's search and reduction on the fixed tables, in-process and as a
// whole rovelin-cli process, and the reduction's subset search on 50 candidates.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

#include "platform/console/console_ui.h"
#include "platform/ports/clock.h"
#include "rovelin/core/Glowny.h"
#include "rovelin/core/cover_search.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/kombinacje.h"

extern char** environ;

namespace rovelin::bench {

namespace {

class Bez : public TSterowanie {
 public:
  bool Wcisniety(Przycisk b) const override { return b == Przycisk::Dzialaj; }
  void UstawWcisniety(Przycisk, bool) override {}
  void Wlacz(Przycisk, bool) override {}
  int Tempo() const override { return 0; }
  void DostepnoscNarzedzi(bool) override {}
  void WyczyscKomentarz() override {}
  void DopiszKomentarz(const std::string&) override {}
};

void BM_Solve(benchmark::State& state, const std::string& sciezka) {
  const PlikDanych plik = *CzytajPlikDanych(sciezka);
  platform::console::ConsoleUi ui(std::cerr);
  platform::SystemClock zegar;
  Bez okno;
  int implikanty = 0, wybrane = 0;
  for (auto _ : state) {
    Glowny g(ui, zegar, okno);
    WczytajDane(g, plik);
    if (!g.SprawdzDane()) throw std::runtime_error("repeated row in " + sciezka);
    g.TrybCichy = true;
    g.Bieg();
    implikanty = g.LiczbaImplikantow;
    wybrane = g.MinimalnaLiczba;
  }
  state.counters["implicants"] = implikanty;
  state.counters["selected"] = wybrane;
}

// A whole process (rovelin-cli: start, read, search, reduce, print, exit), its output
// thrown away; the time is wall time, the CPU counter that of the child.
void BM_Process(benchmark::State& state, std::vector<std::string> argumenty) {
  long szczyt = 0;
  double cpu = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + argumenty[0]);
    posix_spawn_file_actions_destroy(&akcje);
    int status = 0;
    rusage zuzycie{};
    wait4(pid, &status, 0, &zuzycie);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw std::runtime_error(argumenty[0] + " failed");
    szczyt = std::max(szczyt, zuzycie.ru_maxrss);
    cpu += (zuzycie.ru_utime.tv_sec + zuzycie.ru_stime.tv_sec) * 1e3 +
           (zuzycie.ru_utime.tv_usec + zuzycie.ru_stime.tv_usec) / 1e3;
  }
  state.counters["peak_MB"] = static_cast<double>(szczyt) / 1024.0;
  state.counters["child_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

std::vector<std::uint64_t> Lancuch(int p) {
  // Row i is covered by candidates i and i + 1.
  std::vector<std::uint64_t> pokrywa(p, 0);
  for (int i = 0; i + 1 < p; ++i) {
    pokrywa[i] |= std::uint64_t{1} << i;
    pokrywa[i + 1] |= std::uint64_t{1} << i;
  }
  return pokrywa;
}

std::uint64_t Wszystkie(int m) { return m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1; }

// Each of m rows covered by `od` to `od` + 1 of p candidates chosen at random. With 2
// or 3 a row the smallest cover of 50 rows takes some 18 candidates, with 4 or 5 about 10.
std::vector<std::uint64_t> Rzadkie(int p, int m, std::uint32_t ziarno, int od = 2) {
  std::mt19937 los(ziarno);
  std::vector<std::uint64_t> pokrywa(p, 0);
  for (int w = 0; w < m; ++w) {
    const int ile = od + static_cast<int>(los() % 2);
    for (int i = 0; i < ile; ++i) pokrywa[los() % p] |= std::uint64_t{1} << w;
  }
  return pokrywa;
}

std::int64_t Wyliczenie(const std::vector<std::uint64_t>& pokrywa, std::uint64_t cel) {
  TKombinacje k(static_cast<int>(pokrywa.size()));
  for (std::int64_t s = 0; s < k.Liczba(); ++s) {
    std::uint64_t suma = 0;
    for (int j : k.Pozycje(s)) suma |= pokrywa[j];
    if ((suma & cel) == cel) return s;
  }
  return -1;
}

void BM_Cover(benchmark::State& state, std::vector<std::uint64_t> pokrywa, std::uint64_t cel) {
  std::int64_t wynik = 0;
  int minimum = 0;
  for (auto _ : state) {
    TSzukaniePokrycia szukanie(pokrywa, cel);
    wynik = szukanie.Pierwsze();
    minimum = szukanie.Najmniejsze();
    benchmark::DoNotOptimize(wynik);
  }
  state.counters["cover_size"] = minimum;
}

// Where enumeration is feasible (22 candidates) the pruned search must agree with it.
void Sprawdz() {
  const std::vector<std::pair<std::string, std::vector<std::uint64_t>>> przypadki = {
      {"chain22", Lancuch(22)},
      {"sparse22", Rzadkie(22, 22, 3)},
      {"sparse22b", Rzadkie(22, 30, 4)}};
  for (const auto& [nazwa, pokrywa] : przypadki) {
    std::uint64_t cel = 0;
    for (auto m : pokrywa) cel |= m;
    const std::int64_t a = PierwszePokrycie(pokrywa, cel);
    const std::int64_t b = Wyliczenie(pokrywa, cel);
    std::printf("%s: pruned search %lld, enumeration %lld%s\n", nazwa.c_str(),
                static_cast<long long>(a), static_cast<long long>(b), a == b ? "" : "  MISMATCH");
    if (a != b) throw std::runtime_error("the pruned search disagrees with enumeration");
  }
}

}  // namespace

}  // namespace rovelin::bench

int main(int argc, char** argv) {
  using namespace rovelin::bench;
  namespace fs = std::filesystem;
  Sprawdz();
  std::vector<std::string> pliki;
  for (const auto& wpis : fs::directory_iterator(VR_ROVELIN_SUITE))
    pliki.push_back(wpis.path().string());
  std::sort(pliki.begin(), pliki.end());
  for (const auto& p : pliki) {
    const std::string nazwa = fs::path(p).stem().string();
    benchmark::RegisterBenchmark(("solve/" + nazwa).c_str(), BM_Solve, p)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& p : pliki) {
    const std::string nazwa = fs::path(p).stem().string();
    benchmark::RegisterBenchmark(("cli_process/" + nazwa).c_str(), BM_Process,
                                 std::vector<std::string>{ROVELIN_CLI, "solve", p})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // The floor of any process on this machine, for comparison.
  benchmark::RegisterBenchmark("process_floor/true", BM_Process,
                               std::vector<std::string>{"/bin/true"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  const auto lancuch = Lancuch(50);
  benchmark::RegisterBenchmark("cover/chain50", BM_Cover, lancuch, Wszystkie(49))
      ->Unit(benchmark::kMillisecond);
  for (int od : {2, 3, 4, 5, 6, 7}) {
    for (std::uint32_t ziarno : {1U, 2U, 3U}) {
      const auto rzadkie = Rzadkie(50, 50, ziarno, od);
      std::uint64_t cel = 0;
      for (auto m : rzadkie) cel |= m;
      benchmark::RegisterBenchmark(
          ("cover/sparse50_r" + std::to_string(od) + "_s" + std::to_string(ziarno)).c_str(),
          BM_Cover, rzadkie, cel)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory of the benchmark process: %.1f MB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
