/*
 * Gives a sum of products its literal count and its value by looping over the products, and writes
 * it as text. Both writers share one helper that joins each product's text with '+', and they
 * differ only in whether a product is written from its raw masks or through a list of bit names.
 */
#include "velkarn/engine/cover.h"

#include <optional>
#include <string_view>

#include "velkarn/engine/product_text.h"

namespace velkarn::engine {

int Cover::Literals() const {
  int literals = 0;
  for (const Cube& product : products) literals += product.Literals();
  return literals;
}

// A term is in the sum as soon as one product contains it; an empty list of products falls through
// to false, the constant 0.
bool Cover::Evaluate(unsigned term) const {
  for (const Cube& product : products) {
    if (product.Contains(term)) return true;
  }
  return false;
}

namespace {

template <typename WriteOne>
std::string JoinProducts(const Cover& cover, WriteOne&& writeOne) {
  std::string text;
  for (std::size_t k = 0; k < cover.products.size(); ++k) {
    if (k > 0) text += '+';
    text += writeOne(cover.products[k]);
  }
  return text;
}

}  // namespace

std::string WriteSumOfProducts(const Cover& cover) {
  if (cover.products.empty()) return "0";
  // Only a lone product with no cared-for bit prints as 1; the same product among others goes
  // through the general writer, where it adds an empty piece.
  if (cover.products.size() == 1 && cover.products.front().Care() == 0) return "1";
  return WriteProducts(cover);
}

std::string WriteProducts(const Cover& cover) {
  return JoinProducts(cover, [](const Cube& product) {
    return TermTextByIndex(static_cast<int>(product.PosMask), static_cast<int>(product.NegMask));
  });
}

std::string WriteProducts(const Cover& cover, const std::vector<std::string>& names) {
  const int width = static_cast<int>(names.size());
  return JoinProducts(cover, [&](const Cube& product) {
    return WriteProduct(product, width,
                        [&](int bit) -> std::optional<std::string_view> { return names[bit]; });
  });
}

}  // namespace velkarn::engine
