#pragma once

#include "platform/ports/canvas.h"
#include "velkarn/diagram/geometry.h"
#include "velkarn/engine/circuit.h"
#include "velkarn/engine/circuit_net.h"

namespace velkarn::diagram {

// The symbols of the element list, drawn with their top-left corner at `at` for a grid
// unit z. The multiplexer also draws the label columns of its label-driven inputs.
void DrawElementMultiplexer(platform::Canvas& canvas, int z, const engine::Element& element,
                            Point at);
// AND, OR, NAND and NOR gates with their input labels and output (or output inverter).
void DrawGate(platform::Canvas& canvas, int z, const engine::Element& element, Point at);
// The net on an input: its source's output, or its label's.
engine::Net InputNet(const engine::Element& element, int input);
// The symbol of the element's kind.
void DrawElement(platform::Canvas& canvas, int z, const engine::Element& element, Point at);

}  // namespace velkarn::diagram
