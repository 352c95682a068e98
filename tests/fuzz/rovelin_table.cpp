/*
 * Runs data-file text through rovelin's parser and table builder, and through a save to disk
 * followed by a re-read. It records either the parser's refusal or the resulting table's sizes,
 * its repeated-row check and its re-serialized text.
 */
#include "tests/fuzz/rovelin_table.h"

#include <variant>

#include "platform/files/file_writer.h"
#include "platform/files/text_file.h"
#include "rovelin/core/data_file.h"
#include "rovelin/core/tables.h"

namespace fuzzing {

LoadedTable LoadDataText(const std::string& text) {
  LoadedTable table;
  auto parsed = rovelin::ParseDataFile(text);
  // A string result from the parser is the refusal reason. The table then keeps zero sizes and
  // empty saved text.
  if (auto* refusal = std::get_if<std::string>(&parsed)) {
    table.refusal = *refusal;
    return table;
  }
  const rovelin::Problem problem = rovelin::ProblemFromFile(std::get<rovelin::DataFile>(parsed));
  table.n = problem.columnCount;
  table.m1 = problem.onesRowCount;
  table.m0 = problem.zerosRowCount;
  table.rowsDistinct = rovelin::FindRepeatedRow(problem) == 0;
  table.saved = rovelin::DataFileText(problem);
  return table;
}

bool SaveAndOpen(const std::string& text, const std::string& path, LoadedTable& opened) {
  if (!platform::files::SaveToFile(path, text)) return false;
  const std::optional<std::string> stored = rovelin::ReadTextFile(path).text;
  if (!stored) return false;
  opened = LoadDataText(*stored);
  // An unparsable stored text still fills `opened` with its refusal, but the call returns false.
  return opened.refusal.empty();
}

}  // namespace fuzzing
