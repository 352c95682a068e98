#pragma once

#include "platform/ports/canvas.h"
#include "velkarn/diagram/display_list.h"
#include "velkarn/diagram/layout.h"
#include "velkarn/engine/circuit_simulator.h"

namespace velkarn::diagram {

// The simulation's wire colours, from a palette that colour-blind readers tell apart:
// a wire carrying 1 is vermillion and three pixels wide, one carrying 0 blue and one
// pixel wide, so that the two differ in grey too.
inline constexpr platform::Color kOneColor = 0xD55E00;
inline constexpr platform::Color kZeroColor = 0x0072B2;

// Replays a diagram's recording with every wire in the colour of its value, and
// "= 0" or "= 1" after the F label; outlines and texts stay as they were recorded.
// With a clip, only the drawing calls that meet it, as DisplayList::Replay does.
void DrawSimulation(const DisplayList& diagram, const engine::CircuitValues& values,
                    platform::Canvas& target);
void DrawSimulation(const DisplayList& diagram, const engine::CircuitValues& values,
                    platform::Canvas& target, const Rect& clip);

// How much wider than the diagram the simulation's picture is, for the value after F.
int SimulationMargin(int zoom);

// Records the simulation of a drawn diagram (of the given size and grid unit) onto a
// white picture wide enough for the value after F; returns its size.
PictureSize RecordSimulation(const DisplayList& diagram, PictureSize diagramSize, int zoom,
                             const engine::CircuitValues& values, DisplayList& target);

}  // namespace velkarn::diagram
