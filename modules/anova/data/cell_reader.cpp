#include "modules/anova/data/cell_reader.hpp"

#include <limits>
#include <optional>
#include <vector>

#include "framework/console/text/number_format.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/anova/stats/design/cell_finder.hpp"
#include "modules/common/data/weight_copies.hpp"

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

    /// False when a value is missing; it is then held as NaN.
    bool take(const Case& c) {
        bool complete = true;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            values_[i] = c.value(columns_[i].number);
            if (columns_[i].variable->is_missing(values_[i])) {
                values_[i] = std::numeric_limits<double>::quiet_NaN();
                complete = false;
            }
        }
        return complete;
    }

    std::span<const double> values() const { return values_; }

private:
    struct Column {
        int number;
        const Variable* variable;
    };

    std::vector<Column> columns_;
    std::vector<double> values_;
};

/// Reads until the end, a failure, or `visit` returning false.
template <typename Visitor>
std::variant<PassEnd, PassFailure> read_cases(const AnovaSelection& selection, CellFinder& finder,
                                              Visitor&& visit) {
    Columns codes(selection.independents);
    Columns variables(selection.cell_variables());
    std::int64_t subjects = 0;
    bool invalid = false;
    const PassEnd end = dat_for_each_case([&](const Case& c) {
        codes.take(c);
        const Placement placement = finder.place(codes.values());
        if (placement.kind == Placement::Kind::skipped || !variables.take(c)) return true;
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
    const auto end = read_cases(selection, finder, [&](const CellCase& c) {
        table.add(c.cell, c.values, c.copies);
        return true;
    });
    if (const auto* failure = std::get_if<PassFailure>(&end)) return *failure;
    if (!finder.all_codes_met()) return PassFailure{PassFailure::Kind::code_not_found};
    return table;
}

PassEnd reread_cell_cases(const AnovaSelection& selection, const Design& design,
                          const std::function<bool(const CellCase&)>& visit) {
    CellFinder finder(design);
    const auto end = read_cases(selection, finder, visit);
    return std::holds_alternative<PassEnd>(end) ? std::get<PassEnd>(end) : PassEnd::broken;
}

}  // namespace zem::anova
