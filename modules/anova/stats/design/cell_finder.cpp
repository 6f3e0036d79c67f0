/*
 * Turns the group codes of a design into lookup lists, then matches each case's values against
 * them to number its cell. The lists also remember which codes have turned up, so `all_codes_met`
 * tells something only after the cases have gone through `place`.
 */
#include "modules/anova/stats/design/cell_finder.hpp"

#include <algorithm>
#include <cassert>

namespace zem::anova {

CellFinder::CellFinder(const Design& design)
    : control_code_(design.control_group_code), control_cell_(design.between_cells) {
    for (int f = 0; f < design.between_count; ++f) {
        const Factor& factor = design.factors[f];
        CodedFactor coded{.levels = factor.levels};
        // Four codes on a factor of 2 levels get the levels 0, 1, 0, 1.
        for (int j = 0; j < std::ssize(factor.codes); ++j) {
            coded.codes.push_back({static_cast<double>(factor.codes[j]), j % factor.levels});
        }
        factors_.push_back(std::move(coded));
    }
}

/// Of two equal codes the later one gives the level.
std::optional<int> CellFinder::CodedFactor::meet(double value) {
    int level = -1;
    // The loop runs on after a match so that equal codes are all marked as met. NaN equals no code
    // and so gives no level.
    for (Code& code : codes) {
        const bool equal = code.value == value;
        code.met |= equal;
        level = equal ? code.level : level;
    }
    return level < 0 ? std::nullopt : std::optional(level);
}

Placement CellFinder::place(std::span<const double> values) {
    assert(values.size() == factors_.size());
    int cell = 0;
    std::size_t control_codes = 0;
    for (std::size_t f = 0; f < factors_.size(); ++f) {
        const auto level = factors_[f].meet(values[f]);
        // Tested before the level, so the control code counts as such even where the factor lists
        // it too.
        if (control_code_ && values[f] == *control_code_) {
            ++control_codes;
        } else if (level) {
            // With 2 and 3 levels, the levels 1 and 2 give cell 1 * 3 + 2 = 5.
            cell = cell * factors_[f].levels + *level;
        } else {
            return {Placement::Kind::skipped};
        }
    }
    if (control_codes == 0) return {Placement::Kind::in_cell, cell};
    if (control_codes == factors_.size()) return {Placement::Kind::in_cell, control_cell_};
    return {Placement::Kind::invalid};
}

bool CellFinder::all_codes_met() const {
    return std::ranges::all_of(factors_, [](const CodedFactor& factor) {
        return std::ranges::all_of(factor.codes, &Code::met);
    });
}

}  // namespace zem::anova
