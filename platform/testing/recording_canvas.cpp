/*
 * Records each drawing and state call on the canvas as a text line in calls, built by Call for
 * integer arguments and by Hex for colours. Text extents are computed through FixedFont from the
 * last font set, and are not recorded. Shapes filters the recorded lines by prefix and keeps only
 * the drawing calls.
 */
#include "platform/testing/recording_canvas.h"

#include <cstdio>

#include "platform/testing/fixed_font.h"

namespace platform::testing {

namespace {

// Joins the arguments with commas and no spaces: Call("MoveTo", {10, 20}) gives "MoveTo(10,20)".
std::string Call(const char* name, std::initializer_list<int> args) {
  std::string line = name;
  line += '(';
  bool first = true;
  for (int arg : args) {
    if (!first) line += ',';
    line += std::to_string(arg);
    first = false;
  }
  return line + ')';
}

std::string Hex(Color color) {
  char text[8];
  // Only the low 24 bits are printed, as six upper-case hex digits, and the 8-byte buffer holds
  // them with the terminating null. Higher bits are dropped, so 0x12ABCDEF prints as "ABCDEF".
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

bool IsShape(const std::string& call) {
  for (const char* prefix : {"Pen(", "Brush(", "BrushStyle(", "Font("}) {
    // rfind starting at position 0 tests for a prefix, so any line that begins with a
    // state-setting call is not a shape.
    if (call.rfind(prefix, 0) == 0) return false;
  }
  return true;
}

}  // namespace

void RecordingCanvas::MoveTo(int x, int y) { calls.push_back(Call("MoveTo", {x, y})); }
void RecordingCanvas::LineTo(int x, int y) { calls.push_back(Call("LineTo", {x, y})); }
void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  calls.push_back(Call("Rectangle", {x1, y1, x2, y2}));
}
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  calls.push_back(Call("Ellipse", {x1, y1, x2, y2}));
}
void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  calls.push_back(Call("Arc", {x1, y1, x2, y2, x3, y3, x4, y4}));
}
void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  calls.push_back(Call("Pie", {x1, y1, x2, y2, x3, y3, x4, y4}));
}
void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  calls.push_back("TextOut(" + std::to_string(x) + "," + std::to_string(y) + "," + text + ")");
}
int RecordingCanvas::TextWidth(const std::string& text) {
  return FixedFont::TextWidth(font_, text);
}
int RecordingCanvas::TextHeight(const std::string& text) {
  return FixedFont::TextHeight(font_, text);
}
void RecordingCanvas::SetPenColor(Color color) { calls.push_back("Pen(" + Hex(color) + ")"); }
void RecordingCanvas::SetBrushColor(Color color) { calls.push_back("Brush(" + Hex(color) + ")"); }
void RecordingCanvas::SetBrushStyle(BrushStyle style) {
  calls.push_back(style == BrushStyle::Solid ? "BrushStyle(Solid)" : "BrushStyle(Clear)");
}
void RecordingCanvas::SetFont(const Font& font) {
  // The font is kept so that TextWidth and TextHeight measure with it.
  font_ = font;
  calls.push_back("Font(" + font.name + "," + std::to_string(font.size) + "," +
                  std::to_string(font.style) + ")");
}

std::vector<std::string> RecordingCanvas::Shapes() const {
  std::vector<std::string> shapes;
  for (const std::string& call : calls) {
    if (IsShape(call)) shapes.push_back(call);
  }
  return shapes;
}

}  // namespace platform::testing
