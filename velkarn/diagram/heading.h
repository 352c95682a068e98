#pragma once

#include <functional>
#include <string>

#include "platform/ports/canvas.h"
#include "velkarn/engine/translatable_text.h"

namespace velkarn::diagram {

// The heading's captions, in the diagram and above it in the main window.
inline constexpr const char* kMinimizedFunctionCaption =
    VELKARN_TEXT("velkarn::Heading", "Function after minimization:");
inline constexpr const char* kFunctionCaption = VELKARN_TEXT("velkarn::Heading", "Function:");
inline constexpr const char* kStructureCaption =
    VELKARN_TEXT("velkarn::Heading", "Realized in the structure:");

// A caption of the heading, and a structure's name (marked in "velkarn::Structure"), in the
// language the program shows; as written where it has installed none (the command line).
std::string HeadingText(const char* caption);
std::string StructureNameText(const std::string& name);

struct HeadingEnd {
  int y = 0;       // the height reached below the heading
  int x = 0;       // where the last character of the function text ended
  int widest = 0;  // the largest x reached after any character of the function text
  int right = 0;   // the right end of the widest heading line, texts included
};

// Writes "Function after minimization:", the function text in bold (a "+" in the middle
// of a room 2.5 times its width; past every 50 characters the line breaks after the
// next "+"), then "Realized in the structure:" and the structure name in bold, from
// (left, top) in the canvas's current font. `nextLine`, when given, hears the height of
// every further line before it is written and says where to write it (the top of a
// new page, for a heading longer than its page).
HeadingEnd WriteHeading(platform::Canvas& canvas, const std::string& functionText,
                        const std::string& structureName, int left, int top,
                        const std::function<int(int y)>& nextLine = {});

}  // namespace velkarn::diagram
