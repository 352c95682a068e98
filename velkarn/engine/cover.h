#pragma once

#include <string>
#include <vector>

#include "velkarn/engine/cube.h"

namespace velkarn::engine {

// A sum of products: the function is 1 where some product is. No products is the
// constant 0; one product without literals is the constant 1. The products keep the
// order they are written in.
struct Cover {
  std::vector<Cube> products;

  int Literals() const;
  // The value of the sum with xk = bit k of `term`.
  bool Evaluate(unsigned term) const;
  bool operator==(const Cover&) const = default;
};

// "x3~x1+x0" (each product from x9 down to x0, joined by "+"); "0" for no products,
// "1" for a product without literals.
std::string WriteSumOfProducts(const Cover& cover);

// The products alone, each as written above, joined by "+": a product without
// literals is empty here, and no products give "".
std::string WriteProducts(const Cover& cover);
// The same with the name of bit k given by names[k].
std::string WriteProducts(const Cover& cover, const std::vector<std::string>& names);

}  // namespace velkarn::engine
