#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/engine/test_matrices.hpp"

/// What screens, tables and plots call the parts of a design. No name has blanks around it, and
/// factors, levels, cells and variables count from 0.
namespace zem::anova {

std::string joined(std::span<const std::string> names, std::string_view separator);

/// Of a variable of a cell: the dependent variables, then the covariates.
std::string variable_name(const Analysis& analysis, int variable);
std::vector<std::string> variable_names(const Analysis& analysis);

/// The variable's name; "Var.2" for the second measure of a design with repeated measures.
std::string measure_name(const Analysis& analysis, int measure);
std::vector<std::string> measure_names(const Analysis& analysis);

/// The variable's name; "Covar.2" for the second of the changing covariates of an occasion.
std::string covariate_name(const Analysis& analysis, int covariate);

/// "Comb.  1" for the first linear combination of variables.
std::string combination_name(int index);

/// The labels of a test's measures and of its variables, each measure under each within contrast.
/// Those that are combinations are numbered.
std::vector<std::string> test_measure_names(const Analysis& analysis, const TestMatrices& test);
std::vector<std::string> test_variable_names(const Analysis& analysis, const TestMatrices& test);

/// Its name, or its number when it has none.
std::string factor_name(const Design& design, int factor);

/// "WOOL x TENSION".
std::string factor_names(const Design& design, FactorSet factors,
                         std::string_view separator = " x ");

/// "1-WOOL, 2-TENSION": five factors on the first line, the others on the second.
std::array<std::string, 2> mnv_write_factor_titles(const Design& design);

/// "MAIN EFFECT: WOOL", "INTERACTION: A x B in C, D".
std::string mnv_write_effect_name(const Design& design, const Effect& effect);

/// "ERROR: WITHIN", "ERROR: A x B".
std::string mnv_write_error_name(const Design& design, const ErrorTerm& error_term);

/// The code's text value, else "G_2:4" for the second level with the code 4. A level that stands
/// for no single code (repeated measures, a nested factor) is "level_2". At most 8 characters.
std::string mnv_write_level_label(const Analysis& analysis, int factor, int level);

/// The labels of one level for each of the factors, with a blank between them. Each but the last
/// is padded to its factor's longest, so that such labels line up under `level_heading`.
std::string level_labels(const Analysis& analysis, std::span<const int> factors,
                         std::span<const int> levels);
std::string level_heading(const Analysis& analysis, std::span<const int> factors);

/// Of a cell: its `level_labels`, "Control" for the isolated control group, and "All Groups" in a
/// design without between factors.
std::string group_name(const Analysis& analysis, int cell);

}  // namespace zem::anova
