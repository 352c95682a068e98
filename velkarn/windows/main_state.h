#pragma once

namespace velkarn {

// Which commands of the main window are available. The values are the old program's
// state codes.
enum class MainState : unsigned {
  FunctionReady = 1,
  Realized = 2,
  NoFunction = 7,
  RealizationRefused = 9,
  ConstantFunction = 10
};

}  // namespace velkarn
