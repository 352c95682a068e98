#pragma once

#include <string>

namespace rovelin {

// The five run buttons, one group: at most one is down.
enum class Przycisk { Dzialaj, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4 };
constexpr Przycisk PrzyciskiBiegu[] = {Przycisk::Dzialaj, Przycisk::SpeedButton1,
                                       Przycisk::SpeedButton2, Przycisk::SpeedButton3,
                                       Przycisk::SpeedButton4};

// What a run needs from its window besides the platform's Ui (events, sleeping,
// message boxes): the run buttons, the tempo slider, the editing controls of the tool
// bar and the commentary memo. The window implements it over its widgets; tests and
// the command line over plain state.
//
// A press of a run button reaches the run as the window's click: the group's rule (the
// button that was down comes up), then Glowny::DzialajClick. While the run waits for
// the user it calls Ui::ProcessEvents until a button is down, so that call should
// block briefly for the next event rather than return at once.
class TSterowanie {
 public:
  virtual ~TSterowanie() = default;

  virtual bool Wcisniety(Przycisk b) const = 0;
  // Puts a button down or raises it without running its click handler.
  virtual void UstawWcisniety(Przycisk b, bool wcisniety) = 0;
  virtual void Wlacz(Przycisk b, bool wlaczony) = 0;
  // The tempo slider's position, 0 to 30.
  virtual int Tempo() const = 0;
  // Enables or disables the tool bar's editing controls (files, dimensions, random
  // data, learning mode); the table's own cells and fields are the model's.
  virtual void DostepnoscNarzedzi(bool wlaczone) = 0;
  // The commentary memo: emptied, or one more line added (a line may hold "\r\n").
  virtual void WyczyscKomentarz() = 0;
  virtual void DopiszKomentarz(const std::string& linia) = 0;
};

}  // namespace rovelin
