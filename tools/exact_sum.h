// Exact sign tests on sums of products of doubles, which tell an intersection point that
// lies exactly on its lines from one that was rounded, and parallel lines from nearly
// parallel ones. Built on error-free transformations (Knuth's two-sum, and the
// two-product of a fused multiply-add), exact for doubles as long as no product
// underflows or overflows, which map coordinates are far from.
#pragma once

#include <array>
#include <initializer_list>

// Whether the sum of the products a * b is exactly zero.
bool SumOfProductsIsZero(std::initializer_list<std::array<double, 2>> products);
