#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/anova/stats/design/design.hpp"

namespace zem::anova {

struct Placement {
    enum class Kind {
        in_cell,
        skipped,  ///< a value is none of its factor's codes
        invalid,  ///< the control group's code stands in some of the factors only
    };
    Kind kind;
    int cell = 0;
};

/// Takes a case from its group codes to its cell, and notes which codes occur.
class CellFinder {
public:
    explicit CellFinder(const Design& design);

    /// `values` holds one value for each between factor; pass a missing one as NaN. The codes of a
    /// nested factor run through its levels again and again. Allocates nothing.
    Placement place(std::span<const double> values);

    /// Whether every code of every factor has occurred, be it in a case that was then skipped.
    bool all_codes_met() const;

private:
    struct Code {
        double value;
        int level;
        bool met = false;
    };
    struct CodedFactor {
        std::vector<Code> codes;
        int levels;

        std::optional<int> meet(double value);
    };

    std::vector<CodedFactor> factors_;
    std::optional<int> control_code_;
    int control_cell_;
};

}  // namespace zem::anova
