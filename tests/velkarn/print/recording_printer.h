#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ports/printer.h"
#include "platform/testing/recording_canvas.h"

namespace velkarn::testing {

// A printer for tests: answers the print dialog as told, records the document calls
// in `events` ("Dialog", "BeginDoc(velkarn)", "Stretch(100,230,2.5)", "EndDoc",
// "Abort"), the page's drawing in `page`, the stretched drawing in `stretched` and the
// areas it was clipped to in `clips`.
class RecordingPrinter : public platform::Printer {
 public:
  bool dialogAccepted = true;
  bool canBegin = true;
  bool failOnPage = false;  // the page canvas fails as a lost printer would
  int width = 1000;
  int height = 1400;
  int resolution = 192;  // a screen pixel is two of the page's

  std::vector<std::string> events;
  platform::testing::RecordingCanvas page;
  platform::testing::RecordingCanvas stretched;
  std::vector<platform::PageArea> clips;

  bool PrintDialog() override {
    events.push_back("Dialog");
    return dialogAccepted;
  }
  bool BeginDoc(const std::string& title) override {
    events.push_back("BeginDoc(" + title + ")");
    return canBegin;
  }
  void EndDoc() override { events.push_back("EndDoc"); }
  void NewPage() override { events.push_back("NewPage"); }
  void Abort() override { events.push_back("Abort"); }
  int PageWidth() const override { return width; }
  int PageHeight() const override { return height; }
  int Resolution() const override { return resolution; }
  platform::Canvas& PageCanvas() override {
    if (failOnPage) throw std::runtime_error("the printer went away");
    return page;
  }
  void DrawStretched(double left, double top, double scale, const platform::PageArea& clip,
                     const std::function<void(platform::Canvas&)>& draw) override {
    char text[96];
    std::snprintf(text, sizeof text, "Stretch(%g,%g,%g)", left, top, scale);
    events.push_back(text);
    clips.push_back(clip);
    draw(stretched);
  }
};

}  // namespace velkarn::testing
