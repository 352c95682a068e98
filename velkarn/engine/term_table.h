#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/string_grid.h"

namespace velkarn::engine {

// The term table: one column per variable, one cube row per product term.
// Over x3 x2 x1 x0 the term x3~x1 is the row  1 - 0 -  ("-": the variable does
// not occur). Once AddAddressValueColumn has run, the last column ("Adr.v.")
// holds the value of the row's address cells, column 0 the most significant bit.
//
// Every operation works on the table it is given; a realization run passes its own.

inline constexpr const char* kAddressValueHeader = "Adr.v.";

// Writes all ten cells of the row from the term's literals; a variable named
// both ways gets "0". Column c stands for x(9 - c) in a ten-column table.
void FillTermRow(StringGrid& table, const std::string& term, int row);
// Ten columns "x9".."x0" and one row per term of the text; an empty term is a
// row of ten "-".
void LoadTermTable(StringGrid& table, const std::string& text);
// Stable sort of the columns by their number of "-" cells, fewest first: the
// variables in the most terms come first and become the address variables.
void SortColumnsByDontCares(StringGrid& table);
// Drops trailing columns that are "-" in every row; never drops the last column.
void DropEmptyTrailingColumns(StringGrid& table);
// Makes the first A columns definite: a row with "-" there gets "0" and a copy
// of it, appended at the end, gets "1". Columns beyond the table are left out.
void SplitAddressDontCares(StringGrid& table, int addressColumns);
// Appends the "Adr.v." column and sorts the rows by it, stably.
void AddAddressValueColumn(StringGrid& table, int addressColumns);
// Rows i and j share the address value and every minterm of j on the data
// columns lies in i.
bool RowCovers(const StringGrid& table, int i, int j, int addressColumns);
void MergeCoveredRow(StringGrid& table, int i, int j, int addressColumns);
// Deletes covered rows until none is left; of two equal rows the later goes.
void RemoveCoveredRows(StringGrid& table, int addressColumns);
// The sum of the data-column products of the rows with address value v; "1"
// for a row without data literals, "0" when no row has that value.
std::string ResidualFunction(const StringGrid& table, int v, int addressColumns);
// The literals of cube row t + 1 over the columns first .. end - 1; "0" when none.
std::string RowProduct(const StringGrid& table, int first, int end, int t);
// LoadTermTable, SortColumnsByDontCares, DropEmptyTrailingColumns,
// SplitAddressDontCares, AddAddressValueColumn, RemoveCoveredRows.
void PrepareTermTable(StringGrid& table, const std::string& text, int addressColumns);
// ResidualFunction, or "1" when it holds both xN and ~xN as whole terms.
std::string DataInputFunction(const StringGrid& table, int v, int addressColumns);
// Keeps only the columns that some row uses, in their order, building them in
// `scratch` first; returns the headers of the kept columns.
std::vector<std::string> DropEmptyColumns(StringGrid& table, StringGrid& scratch);
// Keeps the last m + 1 columns (x m .. x0 of a ten-column table).
void KeepLowColumns(StringGrid& table, int m);

}  // namespace velkarn::engine
