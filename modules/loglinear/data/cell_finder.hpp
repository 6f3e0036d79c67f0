#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/data/cases/whole_numbers.hpp"
#include "framework/data/files/data_file.hpp"
#include "modules/loglinear/settings.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// Finds the cell of a case from the codes of its factor variables. A case has none when a value
/// is missing, is beyond LARGEST_CODE or is no number, or when its whole part is none of the
/// factor's codes; the first level with a code wins. A value a few units of its last place from a
/// whole number is that whole number.
class CellFinder {
public:
    /// `variables` are those of the file, numbered from 1, where the factors' variables are;
    /// `size` is that of the file's values.
    CellFinder(const std::vector<Factor>& factors, const TableShape& shape,
               std::span<const Variable> variables, ValueSize size);

    /// `values` as a case has them: V0, then every variable.
    std::optional<std::size_t> cell_of(std::span<const double> values) const {
        return cell_or_none(direct_ ? direct_index(values) : checked_index(values));
    }

    /// Calls `pass(find)` once and returns what it returns. `find(values)` gives what `cell_of`
    /// does, but through a loop made for the number of factors where the direct index serves.
    template <typename Pass>
    decltype(auto) with_cell_of(Pass&& pass) const {
        if (!direct_)
            return pass([this](std::span<const double> values) { return cell_of(values); });
        return with_direct_index<1>(pass);
    }

    /// Whether the direct index serves every factor: when none has a code at ±LARGEST_CODE or one
    /// that a missing-data code falls on.
    bool has_direct_index() const { return direct_; }

    /// The two ways, which agree wherever the direct index serves.
    std::optional<std::size_t> direct_cell_of(std::span<const double> values) const {
        return cell_or_none(direct_index(values));
    }
    std::optional<std::size_t> checked_cell_of(std::span<const double> values) const {
        return cell_or_none(checked_index(values));
    }

private:
    /// Beyond any cell, and small enough that every factor can add it.
    static constexpr std::uint32_t NO_CELL = std::uint32_t{1} << 24;
    /// Beyond that again: a value that is not whole, which the checked index looks at.
    static constexpr std::uint32_t TO_CHECK = std::uint32_t{1} << 28;
    static_assert(MAX_FACTORS * (TO_CHECK + NO_CELL + MAX_TABLE_CELLS) <= UINT32_MAX);

    struct Coder {
        std::size_t number;
        ValueSize size;
        double missing_code;
        std::int64_t first;       ///< the whole number below the lowest code
        std::int64_t first_half;  ///< twice the first
        double below;             ///< the first, as a value
        double above;             ///< the whole number above the highest code
        /// What each whole number from the first to the one above the highest code adds to the
        /// index of the cell: NO_CELL for those that are no code.
        std::vector<std::uint32_t> offsets;
        /// The same for each half from the first on: the whole part of twice a value is even for
        /// a value whose distance from its whole part is below one half, and then its offset
        /// stands there; at the odd halves stands TO_CHECK, since such a value may lie a last bit
        /// below the next whole number. Twice a value is exact.
        std::vector<std::uint32_t> half_offsets;
    };

    static Coder coder_of(const Factor& factor, std::size_t stride, const Variable& variable,
                          ValueSize size);

    /// The whole part of a value within the limits of a code, a near-whole value taken whole.
    static std::int64_t whole_part(const Coder& coder, double value) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value) return whole;
        return static_cast<std::int64_t>(dat_near_whole_value(value, coder.size));
    }

    static std::optional<std::size_t> cell_or_none(std::uint32_t index) {
        if (index >= NO_CELL) return std::nullopt;
        return index;
    }

    /// Within the whole numbers beside the lowest and the highest code, the whole part of twice a
    /// value is a place of the half offsets; outside them, and for a NaN, it is no code. A value
    /// that falls on an odd half may lie a last bit below a whole number; its case is looked at
    /// again by the checked index, so that whole values pass without a test of their own.
    static std::uint32_t direct_offset(const Coder& coder, std::span<const double> values) {
        const double value = values[coder.number];
        if (!(value > coder.below && value < coder.above)) return NO_CELL;
        const auto place =
            static_cast<std::size_t>(static_cast<std::int64_t>(value + value) - coder.first_half);
        return coder.half_offsets[place];
    }

    std::uint32_t direct_index(std::span<const double> values) const {
        std::uint32_t index = 0;
        for (const Coder& coder : coders_) {
            index += direct_offset(coder, values);
        }
        return index < TO_CHECK ? index : checked_index(values);
    }

    /// The same for a number of factors known when compiling, without a loop.
    template <std::size_t... Factor>
    std::uint32_t direct_index(std::span<const double> values,
                               std::index_sequence<Factor...>) const {
        const std::uint32_t index = (direct_offset(coders_[Factor], values) + ...);
        // One test in the common case, where the index is a cell.
        if (index >= NO_CELL) [[unlikely]] {
            return index >= TO_CHECK ? checked_index(values) : index;
        }
        return index;
    }

    template <std::size_t Factors, typename Pass>
    decltype(auto) with_direct_index(Pass& pass) const {
        if constexpr (Factors < MAX_FACTORS) {
            if (coders_.size() != Factors) return with_direct_index<Factors + 1>(pass);
        }
        return pass([this](std::span<const double> values) {
            return cell_or_none(direct_index(values, std::make_index_sequence<Factors>()));
        });
    }

    /// Tests each value for the limits and the missing-data code first.
    [[gnu::pure]] std::uint32_t checked_index(std::span<const double> values) const;

    /// What a value adds to the index of the cell, whether or not it is the missing-data code.
    static std::uint32_t checked_offset(const Coder& coder, double value);

    std::vector<Coder> coders_;
    bool direct_ = true;
};

}  // namespace zem::loglinear
