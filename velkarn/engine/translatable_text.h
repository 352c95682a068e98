#pragma once

// Marks a text where it is written, for Qt's translation tools (which read it as
// QT_TRANSLATE_NOOP): the windows show the engine's messages in the user's language,
// translated in the context "velkarn::Notice"; the command line prints them as written.
#define VELKARN_TEXT(context, text) text
