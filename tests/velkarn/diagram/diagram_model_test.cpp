/*
 * Checks the element and output-group tables of engine::Circuit. AddElement hands out numbers from
 * 1, rewrites the element's Id with that number, stores element n at index n - 1 of Elements, and
 * returns 0 once 1024 elements are held. PushOutputGroup copies the demultiplexer last set with
 * SetDmux into group n, kept at index n of OutputGroups, and returns 0 past 16 groups. Each cap is
 * reported through ReportLimit, and the clear calls start the numbering over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "velkarn/engine/circuit.h"

namespace velkarn {
namespace {

TEST(DiagramModelTest, AddElementNumbersFromOneWhateverIdItCarries) {
  auto model = std::make_unique<engine::Circuit>();
  engine::Element element;
  element.Id = 77;
  element.InputCount = 2;
  // The Id of 77 is ignored; the returned number becomes the stored Id.
  EXPECT_EQ(model->AddElement(element), 1);
  EXPECT_EQ(model->AddElement(element), 2);
  EXPECT_EQ(model->Elements[1].Id, 2);
  EXPECT_EQ(model->Elements[1].InputCount, 2);
  model->ClearElements();
  EXPECT_EQ(model->ElementCount, 0);
  EXPECT_EQ(model->AddElement(element), 1);
}

// The 1025th call returns 0 and leaves the count at 1024. Repeated refusals add no second report,
// and ClearElements makes room again.
TEST(DiagramModelTest, TheElementPastTheLastIsRefusedAndReportedOnce) {
  auto model = std::make_unique<engine::Circuit>();
  std::vector<std::string> reports;
  model->ReportLimit = [&](const std::string& text) { reports.push_back(text); };
  engine::Element element;
  for (int i = 1; i <= 1024; ++i) ASSERT_EQ(model->AddElement(element), i);
  EXPECT_EQ(model->AddElement(element), 0);
  EXPECT_EQ(model->AddElement(element), 0);
  EXPECT_EQ(model->ElementCount, 1024);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "The circuit needs more than 1024 elements!\r\nThe diagram shows only a part of it.");
  model->ClearElements();
  EXPECT_EQ(model->AddElement(element), 1);
}

TEST(DiagramModelTest, OutputGroupsAreCopiesNumberedFromOne) {
  auto model = std::make_unique<engine::Circuit>();
  std::vector<std::string> reports;
  model->ReportLimit = [&](const std::string& text) { reports.push_back(text); };
  engine::OutputDemultiplexer dmux;
  dmux.Direct = 1;
  dmux.Used[2] = 1;
  model->SetDmux(dmux);
  model->ClearOutputGroups();
  // Group 1 is a copy taken at the push. The later SetDmux changes only index 0, which follows the
  // current demultiplexer.
  EXPECT_EQ(model->PushOutputGroup(), 1);
  dmux.Direct = 0;
  dmux.Used[2] = 0;
  dmux.Used[5] = 1;
  model->SetDmux(dmux);
  EXPECT_EQ(model->OutputGroups[1].Direct, 1);
  EXPECT_EQ(model->OutputGroups[1].Used[2], 1);
  EXPECT_EQ(model->OutputGroups[1].Used[5], 0);
  EXPECT_EQ(model->OutputGroups[0].Direct, 0);
  EXPECT_EQ(model->OutputGroups[0].Used[2], 0);

  // Groups 2 to 16 are accepted; the 17th returns 0 and is reported once.
  for (int i = 2; i <= 16; ++i) ASSERT_EQ(model->PushOutputGroup(), i);
  EXPECT_EQ(model->PushOutputGroup(), 0);
  EXPECT_EQ(model->GroupCount, 16);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(
      reports[0],
      "The circuit needs more than 16 groups of demultiplexer outputs!\r\nThe diagram shows only a "
      "part of it.");
}

}  // namespace
}  // namespace velkarn
