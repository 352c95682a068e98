#pragma once

namespace platform::qt {

// Loads the fonts that ship inside the program and maps the classic face names onto
// them ("MS Sans Serif" and "Arial" to Liberation Sans, "Arial Narrow" to Liberation
// Sans Narrow), so that every machine, with or without fonts installed, draws the
// same texts. Call once after the QApplication exists.
void LoadBundledFonts();

}  // namespace platform::qt
