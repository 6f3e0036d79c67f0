#include "modules/loglinear/data/frequency_pass.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/typed_table.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/loglinear/data/cell_finder.hpp"

namespace zem::loglinear {
namespace {

constexpr double LARGEST_FREQUENCY = 1e15;

CellFinder finder_for(const LoglinSpec& spec, const TableShape& shape) {
    const DataDescription& file = dat_current_file().description();
    return {spec.factors, shape, file.variables, file.value_size};
}

/// The copies of a case, as the other modules count them, but without their cap, since they are
/// only summed here. A weight that would be no frequency leaves its case out, as it does in a
/// frequency variable.
double observations_in(const Case& c) {
    if (c.weight < 2) return 1;
    return c.weight > LARGEST_FREQUENCY ? 0 : dat_copies_of_weight(c.weight);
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
        // The copies of a weighted case are one reference, and each brings the frequency.
        duplicated = duplicated || referenced[*cell];
        if (referenced[*cell]) return true;
        referenced[*cell] = true;
        counts[*cell] = dat_near_whole(frequency) * observations_in(c);
        return frequency >= 0;
    });
    if (pass == PassEnd::broken) return CountingEnd::broken;
    if (pass == PassEnd::stopped) return CountingEnd::negative_frequency;
    return duplicated ? CountingEnd::duplicated_cells : CountingEnd::complete;
}

bool is_count(const Variable& variable, double value) {
    return !variable.is_missing(value) && std::abs(value) <= LARGEST_FREQUENCY;
}

struct TypedTableFill {
    std::size_t cells;
    std::size_t filled;
    std::int64_t filled_at;  ///< the case that holds the last cell
    bool negative;
};

struct TypedTableEnd {
    CountingEnd end;
    MissingCount missing;
};

/// How the reading of a typed table ended: a case left out before its last cell, a missing count,
/// a file that ended before the table was full, a negative count or values past its end.
TypedTableEnd typed_table_end(const TypedTablePass& pass, const TypedTableFill& fill,
                              MissingCount missing) {
    const bool full = fill.filled == fill.cells;
    if (pass.end == PassEnd::broken) return {CountingEnd::broken, missing};
    const std::int64_t passed_over = pass.first_passed_over;
    if (passed_over > 0 && (!full || passed_over < fill.filled_at)) {
        return {CountingEnd::case_passed_over, {.case_number = passed_over}};
    }
    if (missing.variable > 0) return {CountingEnd::missing_count, missing};
    if (!full) {
        return {CountingEnd::too_few_counts,
                {.case_number = dat_current_file().case_count(),
                 .counts = static_cast<std::int64_t>(fill.filled)}};
    }
    if (fill.negative) return {CountingEnd::negative_frequency, missing};
    return {pass.end == PassEnd::stopped ? CountingEnd::surplus_values : CountingEnd::complete,
            missing};
}

/// The values of the chosen variables in cell order, each case once and none passed over: the
/// counts of a typed table are what they are, so no weight repeats them, and a missing count or a
/// case left out would move every later count into the wrong cell. Missing values behind the last
/// cell are passed over.
CountedTable llm_read_cell_frequencies(const LoglinSpec& spec, Table counts) {
    std::size_t filled = 0;
    std::int64_t filled_at = 0;  // the case that holds the last cell
    MissingCount missing;
    const TypedTablePass pass = dat_read_typed_table([&](const Case& c) {
        for (const int number : spec.variables) {
            const double value = c.value(number);
            const bool counts_a_cell = is_count(dat_variable(number), value);
            if (filled == counts.size() && counts_a_cell) return false;
            if (filled == counts.size()) continue;
            if (!counts_a_cell) {
                missing = {.case_number = c.number, .variable = number};
                return false;
            }
            counts[filled++] = dat_near_whole(value);
            if (filled == counts.size()) filled_at = c.number;
        }
        return true;
    });
    const TypedTableEnd end = typed_table_end(pass,
                                              {.cells = counts.size(),
                                               .filled = filled,
                                               .filled_at = filled_at,
                                               .negative = counts.minimum() < 0},
                                              missing);
    return {.counts = std::move(counts), .end = end.end, .missing = end.missing};
}

CountingEnd llm_tabulate_coded_data(const LoglinSpec& spec, Table& counts) {
    return spec.input_kind == TableInputKind::raw_data ? count_observations(spec, counts)
                                                       : read_coded_frequencies(spec, counts);
}

}  // namespace

CountedTable count_frequencies(const LoglinSpec& spec) {
    Table counts{TableShape(levels_of(spec.factors))};
    if (spec.is_typed()) return llm_read_cell_frequencies(spec, std::move(counts));
    const CountingEnd end = llm_tabulate_coded_data(spec, counts);
    return {.counts = std::move(counts), .end = end};
}

}  // namespace zem::loglinear
