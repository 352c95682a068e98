#pragma once

namespace velkarn {

// What the main window holds, which decides the commands available: nothing yet; a
// function to realize; its circuit; a function the chosen design refused; the constant 1,
// which has no circuit.
enum class MainState { NoFunction, FunctionReady, Realized, RealizationRefused, ConstantFunction };

}  // namespace velkarn
