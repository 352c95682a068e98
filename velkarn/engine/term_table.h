#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/cover.h"
#include "velkarn/engine/cube.h"

namespace velkarn::engine {

// The term table of a cover: one row per product, one column per variable, in an order
// the realizations choose. Over the columns x3 x2 x1 x0 the product x3~x1 is the row
// 1 - 0 - ("-": the variable does not occur). A row stays the product's Cube (bit k
// for xk); `columns` only orders the variables, so reordering or dropping a column
// touches no row. The first A columns are a multiplexer's address inputs, column 0 the
// most significant; once AddAddressValues has run, `addresses[r]` is the value of row
// r's address cells.
struct TermTable {
  std::vector<int> columns;  // variable numbers, column 0 first
  std::vector<Cube> rows;
  std::vector<unsigned> addresses;

  // Bit k set for each variable xk of columns first .. end - 1.
  unsigned ColumnMask(int first, int end) const;
  int Width() const { return static_cast<int>(columns.size()); }
};

// The header a printed term table gives its address-value column; a multiplexer's
// select labels go on past its select inputs with the names of the columns and then
// this one.
inline constexpr const char* kAddressValueHeader = "Adr.v.";

// "x0" .. "x9": the name of variable k.
const std::string& VariableName(int k);

// Ten columns x9 .. x0 and one row per product, in the cover's order.
TermTable LoadTermTable(const Cover& cover);
// Stable sort of the columns by their number of "-" cells, fewest first: the
// variables in the most terms come first and become the address variables.
void SortColumnsByDontCares(TermTable& table);
// Drops trailing columns that are "-" in every row; never drops the last column.
void DropEmptyTrailingColumns(TermTable& table);
// Keeps only the columns that some row uses, in their order.
void DropEmptyColumns(TermTable& table);
// Makes the first A columns definite: a row with "-" there gets "0" and a copy
// of it, appended at the end, gets "1". Columns beyond the table are left out. Of equal
// rows only the first is kept, before and after each column is split.
void SplitAddressDontCares(TermTable& table, int addressColumns);
// Gives every row its address value and sorts the rows by it, stably.
void AddAddressValues(TermTable& table, int addressColumns);
// Deletes covered rows until none is left: a row goes when another row of its address
// value has a subset of its data literals; of two equal rows the later goes.
void RemoveCoveredRows(TermTable& table, int addressColumns);
// LoadTermTable, SortColumnsByDontCares, DropEmptyTrailingColumns,
// SplitAddressDontCares, AddAddressValues, RemoveCoveredRows.
TermTable PrepareTermTable(const Cover& cover, int addressColumns);

// The function on each data input of a table prepared with A address inputs, by address
// value (2^A of them): the data literals of the rows with that value, in row order. No
// rows give the constant 0; a sum that holds both xN and ~xN as whole products is the
// constant 1.
std::vector<Cover> DataInputFunctions(const TermTable& table, int addressColumns);

// The product's literals in the order of the columns first .. end - 1, written by
// WriteProduct with the columns' names; empty without literals.
std::string ColumnProductText(const TermTable& table, const Cube& product, int first, int end);
// A sum written for a drawn label: each product as ColumnProductText over those
// columns, joined by "+"; a product without literals is "1", no products "0".
std::string ColumnSumText(const TermTable& table, const Cover& sum, int first, int end);

// "0", "1" or a single literal: what a data input can carry without a source.
bool IsConstantOrLiteral(const Cover& function);
// The number of distinct variables the cover names.
int CountVariables(const Cover& cover);

}  // namespace velkarn::engine
