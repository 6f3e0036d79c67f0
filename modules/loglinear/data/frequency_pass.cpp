#include "modules/loglinear/data/frequency_pass.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/loglinear/data/cell_finder.hpp"

namespace zem::loglinear {
namespace {

constexpr double LARGEST_FREQUENCY = 1e15;

CellFinder finder_for(const LoglinSpec& spec, const TableShape& shape) {
    return {spec.factors, shape, dat_current_file().description().variables};
}

/// The copies of a case, as `weight_copies` counts them, but without its cap, since they are only
/// summed here. A weight that would be no frequency leaves its case out, as it does in a frequency
/// variable.
double observations_in(const Case& c) {
    if (c.weight < 2) return 1;
    return c.weight > LARGEST_FREQUENCY ? 0 : std::ceil(c.weight);
}

/// Observations on their way to their cells, which take them a block at a time and in the order
/// of the cases. A count that is raised at once must wait, in case its cell is the one raised
/// before, until that cell is known; a block lets the cells of many cases be found together.
class PendingObservations {
public:
    explicit PendingObservations(Table& counts) : counts_(counts) {}

    void add(std::size_t cell, double observations) {
        block_[waiting_++] = {static_cast<std::uint32_t>(cell), observations};
        if (waiting_ == block_.size()) count_all();
    }

    void count_all() {
        for (std::size_t i = 0; i < waiting_; ++i) {
            counts_[block_[i].cell] += block_[i].observations;
        }
        waiting_ = 0;
    }

private:
    static constexpr std::size_t BLOCK = 256;

    struct Observations {
        std::uint32_t cell;  ///< of a type apart from `waiting_`, which can then stay in a register
        double observations;
    };

    Table& counts_;
    std::array<Observations, BLOCK> block_;
    std::size_t waiting_ = 0;
};

CountingEnd count_observations(const LoglinSpec& spec, Table& counts) {
    const CellFinder finder = finder_for(spec, counts.shape());
    PendingObservations pending(counts);
    const PassEnd pass = finder.with_cell_of([&](const auto& cell_of) {
        return dat_for_each_case([&](const Case& c) {
            if (const auto cell = cell_of(c.values)) pending.add(*cell, observations_in(c));
        });
    });
    pending.count_all();
    return pass == PassEnd::broken ? CountingEnd::broken : CountingEnd::complete;
}

CountingEnd read_coded_frequencies(const LoglinSpec& spec, Table& counts) {
    const CellFinder finder = finder_for(spec, counts.shape());
    const Variable& variable = dat_variable(spec.frequency_variable);
    std::vector<bool> referenced(counts.size());
    bool duplicated = false;
    const PassEnd pass = dat_for_each_case([&](const Case& c) {
        const double frequency = c.value(spec.frequency_variable);
        const std::optional<std::size_t> cell = finder.cell_of(c.values);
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
