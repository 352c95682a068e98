#include "tests/fuzz/rovelin_table.h"

#include "platform/testing/fake_clock.h"
#include "platform/testing/scripted_ui.h"
#include "rovelin/core/Glowny.h"
#include "rovelin/core/data_file.h"

namespace fuzzing {

namespace {

// The window's buttons and commentary, none pressed and nothing kept.
class QuietControls : public rovelin::TSterowanie {
 public:
  bool Wcisniety(rovelin::Przycisk) const override { return false; }
  void UstawWcisniety(rovelin::Przycisk, bool) override {}
  void Wlacz(rovelin::Przycisk, bool) override {}
  int Tempo() const override { return 0; }
  void DostepnoscNarzedzi(bool) override {}
  void WyczyscKomentarz() override {}
  void DopiszKomentarz(const std::string&) override {}
};

LoadedTable Load(const rovelin::PlikDanych& file) {
  platform::testing::ScriptedUi ui;
  platform::testing::FakeClock clock;
  QuietControls controls;
  rovelin::Glowny g(ui, clock, controls);
  const rovelin::Glowny::Wymiary w = rovelin::WczytajDane(g, file);
  LoadedTable table;
  table.n = w.n;
  table.m1 = w.m1;
  table.m0 = w.m0;
  table.dataAccepted = g.SprawdzDane();
  table.saved = rovelin::TekstDanych(g);
  return table;
}

}  // namespace

LoadedTable LoadDataText(const std::string& text) { return Load(rovelin::CzytajTekstDanych(text)); }

bool SaveAndOpen(const std::string& text, const std::string& path, LoadedTable& opened) {
  if (!rovelin::ZapiszPlik(path, text).empty()) return false;
  const std::optional<rovelin::PlikDanych> file = rovelin::CzytajPlikDanych(path);
  if (!file) return false;
  opened = Load(*file);
  return true;
}

}  // namespace fuzzing
