#pragma once

#include <string>

#include "bench/synthetic_data.hpp"

/// The least that any program must do: read the file and form the sums, checking nothing.
/// Each returns one of its sums, so that the work cannot be optimised away.
namespace zem::bench {

/// The frequency of every combination of the factors.
double bare_tabulation(const std::string& file, const DataShape& shape);

/// For each level of the one factor, the sums and cross products of the measures.
double bare_cross_products(const std::string& file, const DataShape& shape);

}  // namespace zem::bench
