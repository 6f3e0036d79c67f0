/*
 * Turns the factor codes into lookup tables whose entries add up to a cell index. The constructor
 * builds one `Coder` per factor and decides whether the direct index may be used; `checked_index`
 * is the slower way that works for any factor and also settles the values the direct index cannot.
 */
#include "modules/loglinear/data/cell_finder.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zem::loglinear {

CellFinder::CellFinder(const std::vector<Factor>& factors, const TableShape& shape,
                       std::span<const Variable> variables, ValueSize size) {
    for (std::size_t factor = 0; factor < factors.size(); ++factor) {
        const auto number = static_cast<std::size_t>(factors[factor].variable);
        assert(number >= 1 && number <= variables.size());
        // File variables are numbered from 1, hence the `- 1` here, while a case holds V0 first
        // and is indexed by the number itself.
        const Coder& coder = coders_.emplace_back(
            coder_of(factors[factor], shape.stride(factor), variables[number - 1], size));
        const bool inside_limits = coder.below >= -LARGEST_CODE && coder.above <= LARGEST_CODE;
        direct_ = direct_ && inside_limits && checked_offset(coder, coder.missing_code) == NO_CELL;
    }
}

std::uint32_t CellFinder::checked_index(std::span<const double> values) const {
    std::uint32_t index = 0;
    for (const Coder& coder : coders_) {
        const double value = values[coder.number];
        if (value == coder.missing_code) return NO_CELL;
        // A `NO_CELL` needs no early exit: the sum stays at or above it and cannot overflow.
        index += checked_offset(coder, value);
    }
    return index;
}

std::uint32_t CellFinder::checked_offset(const Coder& coder, double value) {
    // Must come before `whole_part`, where converting a NaN or a huge value to an integer would be
    // undefined.
    if (!(std::abs(value) <= LARGEST_CODE)) return NO_CELL;  // a NaN too
    // A whole number below the first wraps round to a place beyond the last.
    const auto place = static_cast<std::size_t>(whole_part(coder, value) - coder.first);
    return place < coder.offsets.size() ? coder.offsets[place] : NO_CELL;
}

CellFinder::Coder CellFinder::coder_of(const Factor& factor, std::size_t stride,
                                       const Variable& variable, ValueSize size) {
    // Needs at least one code. Codes 3 and 5 give five places, for 2 to 6, and both end places
    // stay `NO_CELL`.
    const auto [lowest, highest] = std::ranges::minmax(factor.codes);
    Coder coder{.number = static_cast<std::size_t>(factor.variable),
                .size = size,
                .missing_code = variable.missing_code,
                .first = lowest - 1,
                .first_half = 2 * (lowest - 1),
                .below = lowest - 1.0,
                .above = highest + 1.0,
                .offsets = std::vector(static_cast<std::size_t>(highest - lowest + 3), NO_CELL)};
    // Runs backwards so that the first level with a repeated code is written last and wins.
    for (std::size_t level = factor.codes.size(); level-- > 0;) {
        coder.offsets[static_cast<std::size_t>(factor.codes[level] - coder.first)] =
            static_cast<std::uint32_t>(level * stride);
    }
    // With a lowest code of 3, the value 3.0 reaches half place 6 - 4 = 2, its offset, and 3.5
    // reaches place 3, `TO_CHECK`.
    coder.half_offsets.assign(2 * coder.offsets.size(), TO_CHECK);
    for (std::size_t place = 0; place < coder.offsets.size(); ++place) {
        coder.half_offsets[2 * place] = coder.offsets[place];
    }
    return coder;
}

}  // namespace zem::loglinear
