#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "framework/data/cases/case_reader.hpp"
#include "modules/anova/settings.hpp"
#include "modules/anova/stats/design/cell_table.hpp"

/// The one way from the cases of the data file to the cells of a design.
namespace zem::anova {

/// A selected case with a cell and without missing data, valid until the next is read.
struct CellCase {
    int cell;
    std::span<const double> values;  ///< the variables of a cell
    std::int64_t copies;             ///< by its weight; at least 1
};

struct PassFailure {
    enum class Kind {
        broken,  ///< by the user, or by a read error
        invalid_cell,
        code_not_found,
    };
    Kind kind;
    std::int64_t subject = 0;  ///< of an invalid cell: the copies used so far, with this one
};

/// The text that tells the user.
std::string failure_message(const PassFailure& failure);

/// The data pass.
std::variant<CellTable, PassFailure> mnv_read_cell_data(const AnovaSelection& selection,
                                                        const Design& design);

/// The cases, copies and cells of the data pass once more. `visit` returns false to stop.
[[nodiscard]] PassEnd reread_cell_cases(const AnovaSelection& selection, const Design& design,
                                        const std::function<bool(const CellCase&)>& visit);

}  // namespace zem::anova
