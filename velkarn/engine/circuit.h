#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "velkarn/engine/translatable_text.h"

namespace velkarn::engine {

// Capacities of the diagram model. A record past them is refused (never written past
// the storage) and reported once through Circuit::ReportLimit.
inline constexpr int kMaxElements = 1024;
inline constexpr int kMaxOutputGroups = 16;
inline constexpr int kMaxDataInputs = 16;
inline constexpr int kMaxSelectInputs = 4;

enum ElementKind { KindMultiplexer = 0, KindAnd = 1, KindOr = 2, KindNand = 3, KindNor = 4 };

// One element of the element list: a multiplexer or a gate. The list is a tree whose
// children come before their parent; the last element produces the function.
struct Element {
  int Level = 0;        // 0 for the output element, parent's level + 1 below it
  int Id = 0;           // 1-based position in the list; set by AddElement
  int SelectCount = 0;  // multiplexer: select inputs; AND/NAND: body length
  int InputCount = 0;   // data inputs (at most 16)
  std::array<std::string, 4> SelectLabels{};  // index 0 is the most significant
  std::array<int, 16> InputSource{};          // Id of the driving element, 0 = its label
  std::array<int, 16> InputInverted{};        // 1: takes the negation of its source
  int OutputInverted = 0;
  std::array<std::string, 16> InputLabels{};
  int Kind = KindMultiplexer;
};

// The demultiplexer of the Demultiplexer structure.
struct OutputDemultiplexer {
  int Direct = 0;  // 1: the function is the OR of the used outputs; 0: its negation
  int SelectCount = 0;
  int OutputCount = 0;
  std::array<std::string, 4> SelectLabels{};
  std::array<std::uint8_t, 16> Used{};
};

// The multiplexer of the Multiplexer-and-Demultiplexer structure: a data input takes
// its label or one output group of the shared demultiplexer.
struct GroupMultiplexer {
  int SelectCount = 0;
  int InputCount = 0;
  std::array<int, 16> InputGroup{};  // 1-based index into OutputGroups, 0 = its label
  std::array<std::string, 16> InputLabels{};
  std::array<std::string, 4> SelectLabels{};
};

// The demultiplexer of the Multiplexer-and-Demultiplexer structure, whose outputs the
// output groups share.
struct SharedDemultiplexer {
  int SelectCount = 0;
  int OutputCount = 0;
  std::array<std::string, 4> SelectLabels{};
};

// A snapshot of the demultiplexer outputs that feed one multiplexer data input.
struct OutputGroup {
  int Direct = 0;
  std::array<std::uint8_t, 16> Used{};
};

// The circuit that a realization records through the recording operations.
class Circuit {
 public:
  OutputDemultiplexer Dmux;
  int GroupCount = 0;
  int ElementCount = 0;
  GroupMultiplexer MdMux;
  SharedDemultiplexer MdDmux;
  std::array<OutputGroup, kMaxOutputGroups + 1> OutputGroups{};  // 1-based
  // The recorded elements, ElementCount of them, at most kMaxElements; grows as the
  // realization adds them, so an empty circuit costs nothing.
  std::vector<Element> Elements;

  void ClearElements();
  // Appends a copy of the element with Id = its position; returns the Id, or 0 when
  // the list is full (the element is not recorded).
  int AddElement(Element element);
  void SetDmux(const OutputDemultiplexer& dmux) { Dmux = dmux; }
  void SetMdMux(const GroupMultiplexer& mux) { MdMux = mux; }
  void SetMdDmux(const SharedDemultiplexer& dmux) { MdDmux = dmux; }
  void ClearOutputGroups();
  // Snapshots Dmux as the next output group; returns its 1-based index, or 0 when all
  // sixteen are taken (nothing is recorded).
  int PushOutputGroup();

  // Told once per clearing when a record is refused because the model is full.
  std::function<void(const std::string& message)> ReportLimit;

 private:
  bool elementsReported_ = false;
  bool groupsReported_ = false;
};

// Refusal texts of the recording operations.
inline constexpr const char* kTooManyElementsMessage = VELKARN_TEXT(
    "velkarn::Notice",
    "The circuit needs more than 1024 elements!\r\nThe diagram shows only a part of it.");
inline constexpr const char* kTooManyGroupsMessage =
    VELKARN_TEXT("velkarn::Notice",
                 "The circuit needs more than 16 groups of demultiplexer outputs!\r\nThe diagram "
                 "shows only a part of it.");

}  // namespace velkarn::engine
