#include "modules/anova/data/cell_reader.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "framework/console/text/number_format.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/value_limits.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/anova/stats/design/cell_finder.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/common/results/listing_lines.hpp"

namespace zem::anova {
namespace {

/// Some variables of one case after another.
class Columns {
public:
    explicit Columns(std::span<const int> numbers) : values_(numbers.size()) {
        for (const int number : numbers) {
            columns_.push_back({number, &dat_variable(number)});
        }
    }

    /// False when a value is missing or above 1E15 in size; it is then held as NaN.
    bool take(const Case& c) {
        bool complete = true;
        oversized_ = false;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const double value = c.value(columns_[i].number);
            values_[i] = value;
            // What is no number fails the test as well; the few values that fail are looked at
            // again.
            if (std::abs(value) <= LARGEST_VALID_VALUE &&
                value != columns_[i].variable->missing_code) [[likely]] {
                continue;
            }
            oversized_ = oversized_ || !columns_[i].variable->is_missing(value);
            values_[i] = std::numeric_limits<double>::quiet_NaN();
            complete = false;
        }
        return complete;
    }

    /// The codes of the case, a value a few units of its last place from a whole number taken as
    /// that number; a missing one is held as NaN, which meets no code.
    void take_codes(const Case& c) {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const double value = c.value(columns_[i].number);
            values_[i] = columns_[i].variable->is_missing(value)
                             ? std::numeric_limits<double>::quiet_NaN()
                             : dat_near_whole(value);
        }
    }

    std::span<const double> values() const { return values_; }

    /// Whether the case taken last held a value above 1E15 in size.
    bool oversized() const { return oversized_; }

private:
    struct Column {
        int number;
        const Variable* variable;
    };

    std::vector<Column> columns_;
    std::vector<double> values_;
    bool oversized_ = false;
};

/// Reads until the end, a failure, or `visit` returning false. `oversized` counts the cases of a
/// cell that were left out for a value above 1E15.
template <typename Visitor>
std::variant<PassEnd, PassFailure> read_cases(const AnovaSelection& selection, CellFinder& finder,
                                              Visitor&& visit, std::int64_t& oversized) {
    Columns codes(selection.independents);
    Columns variables(selection.cell_variables());
    std::int64_t subjects = 0;
    bool invalid = false;
    const PassEnd end = dat_for_each_case([&](const Case& c) {
        codes.take_codes(c);
        const Placement placement = finder.place(codes.values());
        if (placement.kind == Placement::Kind::skipped) return true;
        if (!variables.take(c)) {
            oversized += variables.oversized() ? 1 : 0;
            return true;
        }
        invalid = placement.kind == Placement::Kind::invalid;
        if (invalid) return false;
        const std::int64_t copies = weight_copies(c);
        subjects += copies;
        return visit(CellCase{placement.cell, variables.values(), copies});
    });
    if (invalid) return PassFailure{PassFailure::Kind::invalid_cell, subjects + 1};
    if (end == PassEnd::broken) return PassFailure{PassFailure::Kind::broken};
    return end;
}

}  // namespace

std::string failure_message(const PassFailure& failure) {
    switch (failure.kind) {
        case PassFailure::Kind::broken:
            return "Returning to main menu ...";
        case PassFailure::Kind::invalid_cell:
            return "INVALID CELL INDEX, SUBJ. " + con_format_integer(failure.subject, 8);
        case PassFailure::Kind::code_not_found:
            return " Invalid code in indep. variable (code not found). ";
    }
    return {};
}

std::variant<CellTable, PassFailure> mnv_read_cell_data(const AnovaSelection& selection,
                                                        const Design& design) {
    CellTable table(design);
    CellFinder finder(design);
    std::int64_t oversized = 0;
    const auto end = read_cases(
        selection, finder,
        [&](const CellCase& c) {
            table.add(c.cell, c.values, c.copies);
            return true;
        },
        oversized);
    if (const auto* failure = std::get_if<PassFailure>(&end)) return *failure;
    note_oversized_cases(oversized);
    if (!finder.all_codes_met()) return PassFailure{PassFailure::Kind::code_not_found};
    return table;
}

PassEnd reread_cell_cases(const AnovaSelection& selection, const Design& design,
                          const std::function<bool(const CellCase&)>& visit) {
    CellFinder finder(design);
    std::int64_t oversized = 0;
    const auto end = read_cases(selection, finder, visit, oversized);
    return std::holds_alternative<PassEnd>(end) ? std::get<PassEnd>(end) : PassEnd::broken;
}

}  // namespace zem::anova
