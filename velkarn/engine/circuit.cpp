/*
 * Records elements and output-group snapshots into the circuit's fixed capacities. Records past
 * those capacities are refused, and the first refusal of each kind is reported until the matching
 * clear resets it.
 */
#include "velkarn/engine/circuit.h"

namespace velkarn::engine {

void Circuit::ClearElements() {
  ElementCount = 0;
  Elements.clear();
  elementsReported_ = false;
}

int Circuit::AddElement(Element element) {
  if (ElementCount >= kMaxElements) {
    if (!elementsReported_ && ReportLimit) ReportLimit(kTooManyElementsMessage);
    elementsReported_ = true;
    return 0;
  }
  element.Id = ElementCount + 1;
  Elements.push_back(std::move(element));
  return ++ElementCount;
}

void Circuit::ClearOutputGroups() {
  GroupCount = 0;
  groupsReported_ = false;
}

int Circuit::PushOutputGroup() {
  if (GroupCount >= kMaxOutputGroups) {
    if (!groupsReported_ && ReportLimit) ReportLimit(kTooManyGroupsMessage);
    groupsReported_ = true;
    return 0;
  }
  ++GroupCount;
  // The group copies Dmux as it stands at this moment, so the demultiplexer must be set before the
  // push.
  OutputGroups[GroupCount].Direct = Dmux.Direct;
  OutputGroups[GroupCount].Used = Dmux.Used;
  return GroupCount;
}

}  // namespace velkarn::engine
