#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modules/common/dialogs/group_codes.hpp"
#include "modules/loglinear/stats/model_syntax.hpp"
#include "modules/loglinear/stats/settings.hpp"

namespace zem::loglinear {

/// The largest size of a code of a factor.
inline constexpr int LARGEST_CODE = 32000;

/// How the data file describes the table.
enum class TableInputKind {
    raw_data,           ///< one case for each observation
    coded_frequencies,  ///< one case for each cell, with its codes and its frequency
    cell_frequencies,   ///< nothing but the frequencies, in cell order
};

struct Factor {
    std::string label;
    int variable = 0;        ///< that holds its codes; 0 in a typed table
    std::vector<int> codes;  ///< of each level; 1, 2, ... in a typed table
};

/// What the table specification menu sets. Variable numbers are those of the current file.
struct LoglinSpec {
    TableInputKind input_kind = TableInputKind::raw_data;
    std::vector<int> variables;   ///< with the codes or, for a typed table, the frequencies
    int frequency_variable = 0;   ///< of coded frequencies; 0 for none
    std::vector<Factor> factors;  ///< empty until the table is defined

    /// What was typed last, to be offered again.
    GroupCodeTexts code_texts;
    std::vector<Factor> typed_factors;

    bool is_typed() const { return input_kind == TableInputKind::cell_frequencies; }
    bool has_frequency_variable() const {
        return input_kind == TableInputKind::coded_frequencies && frequency_variable != 0;
    }

    /// The chosen variables, then the frequency variable if there is one.
    std::vector<int> all_variables() const {
        std::vector<int> all = variables;
        if (has_frequency_variable()) all.push_back(frequency_variable);
        return all;
    }
};

/// Everything that lasts from one table to the next.
struct LoglinSettings {
    LoglinSpec spec;
    FitSettings fit;
    ModelFormula formula;
};

inline std::vector<std::size_t> levels_of(const std::vector<Factor>& factors) {
    std::vector<std::size_t> levels;
    for (const Factor& factor : factors) {
        levels.push_back(factor.codes.size());
    }
    return levels;
}

}  // namespace zem::loglinear
