#include "modules/loglinear/data/frequency_pass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/data/weight_copies.hpp"

namespace zem::loglinear {
namespace {

constexpr double LARGEST_FREQUENCY = 1e15;

/// Finds the cell of a case from the codes of its factor variables.
class CellFinder {
public:
    CellFinder(const std::vector<Factor>& factors, const TableShape& shape) {
        for (std::size_t factor = 0; factor < factors.size(); ++factor) {
            coders_.push_back(coder_of(factors[factor], shape.stride(factor)));
        }
    }

    /// Empty when a value is missing or its whole part is none of the factor's codes.
    std::optional<std::size_t> cell_of(const Case& c) const {
        std::size_t cell = 0;
        for (const Coder& coder : coders_) {
            const double value = c.value(coder.number);
            const bool in_range = std::abs(value) <= LARGEST_CODE;  // false for a NaN too
            if (!in_range || value == coder.missing_code) return std::nullopt;
            // A code below the lowest wraps round to a place beyond the last.
            const auto place =
                static_cast<std::size_t>(static_cast<int>(value) - coder.lowest_code);
            if (place >= coder.offsets.size() || !coder.offsets[place]) return std::nullopt;
            cell += *coder.offsets[place];
        }
        return cell;
    }

private:
    struct Coder {
        int number;
        double missing_code;
        int lowest_code;
        /// What each code from the lowest on adds to the index of the cell.
        std::vector<std::optional<std::uint16_t>> offsets;
    };

    static Coder coder_of(const Factor& factor, std::size_t stride) {
        const auto [lowest, highest] = std::ranges::minmax(factor.codes);
        Coder coder{.number = factor.variable,
                    .missing_code = dat_variable(factor.variable).missing_code,
                    .lowest_code = lowest};
        coder.offsets.resize(highest - lowest + 1);
        for (std::size_t level = 0; level < factor.codes.size(); ++level) {
            auto& offset = coder.offsets[factor.codes[level] - lowest];
            if (!offset) offset = static_cast<std::uint16_t>(level * stride);
        }
        return coder;
    }

    std::vector<Coder> coders_;
};

/// The copies of a case are only summed here, so their number needs no cap. A weight that would be
/// no frequency leaves its case out, as it does in a frequency variable.
double observations_in(const Case& c) {
    if (c.weight > LARGEST_FREQUENCY) return 0;
    return c.weight < static_cast<double>(MAX_WEIGHT_COPIES) ? static_cast<double>(weight_copies(c))
                                                             : std::ceil(c.weight);
}

CountingEnd count_observations(const LoglinSpec& spec, Table& counts) {
    const CellFinder finder(spec.factors, counts.shape());
    const PassEnd pass = dat_for_each_case([&](const Case& c) {
        if (const auto cell = finder.cell_of(c)) {
            counts[*cell] += observations_in(c);
        }
    });
    return pass == PassEnd::broken ? CountingEnd::broken : CountingEnd::complete;
}

CountingEnd read_coded_frequencies(const LoglinSpec& spec, Table& counts) {
    const CellFinder finder(spec.factors, counts.shape());
    const Variable& variable = dat_variable(spec.frequency_variable);
    std::vector<bool> referenced(counts.size());
    bool duplicated = false;
    const PassEnd pass = dat_for_each_case([&](const Case& c) {
        const double frequency = c.value(spec.frequency_variable);
        const std::optional<std::size_t> cell = finder.cell_of(c);
        if (!cell || variable.is_missing(frequency) || frequency > LARGEST_FREQUENCY) return true;
        duplicated = duplicated || referenced[*cell] || weight_copies(c) > 1;
        if (referenced[*cell]) return true;
        referenced[*cell] = true;
        counts[*cell] = frequency;
        return frequency >= 0;
    });
    if (pass == PassEnd::broken) return CountingEnd::broken;
    if (pass == PassEnd::stopped) return CountingEnd::negative_frequency;
    return duplicated ? CountingEnd::duplicated_cells : CountingEnd::complete;
}

/// Empty when the case has none.
std::optional<std::vector<double>> frequencies_of(const Case& c,
                                                  const std::vector<int>& variables) {
    std::vector<double> frequencies;
    for (const int number : variables) {
        const double value = c.value(number);
        if (!dat_variable(number).is_missing(value) && std::abs(value) <= LARGEST_FREQUENCY) {
            frequencies.push_back(value);
        }
    }
    if (frequencies.empty()) return std::nullopt;
    return frequencies;
}

CountingEnd llm_read_cell_frequencies(const LoglinSpec& spec, Table& counts) {
    std::size_t filled = 0;
    const PassEnd pass =
        for_each_copy([&](const Case& c) { return frequencies_of(c, spec.variables); },
                      [&](const std::vector<double>& frequencies, std::int64_t /*copy*/) {
                          for (const double frequency : frequencies) {
                              if (filled == counts.size()) return false;
                              counts[filled++] = frequency;
                          }
                          return true;
                      });
    if (pass == PassEnd::broken) return CountingEnd::broken;
    if (counts.minimum() < 0) return CountingEnd::negative_frequency;
    return pass == PassEnd::stopped ? CountingEnd::surplus_values : CountingEnd::complete;
}

CountingEnd llm_tabulate_coded_data(const LoglinSpec& spec, Table& counts) {
    return spec.input_kind == TableInputKind::raw_data ? count_observations(spec, counts)
                                                       : read_coded_frequencies(spec, counts);
}

}  // namespace

CountedTable count_frequencies(const LoglinSpec& spec) {
    Table counts{TableShape(levels_of(spec.factors))};
    const CountingEnd end = spec.is_typed() ? llm_read_cell_frequencies(spec, counts)
                                            : llm_tabulate_coded_data(spec, counts);
    return {.counts = std::move(counts), .end = end};
}

}  // namespace zem::loglinear
