/*
 * Turns indexes of factors, levels, cells, variables and measures into the texts shown for them.
 * The functions keep no state: they read the design and the selection from the analysis and build
 * a new string at each call. Names of single parts come first, and the names of effects, error
 * terms and cells are put together from them. A part without a name of its own gets a stem and a
 * number. Level labels and their heading share one padding routine, so their columns agree.
 */
#include "modules/anova/results/names.hpp"

#include <algorithm>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::anova {
namespace {

// Indexes count from 0 and the numbers shown from 1: the stem "Var." with index 1 gives "Var.2".
std::string numbered(std::string_view stem, int index) {
    return std::string(stem) + std::to_string(index + 1);
}

std::string term_name(const Design& design, const Effect& effect) {
    const std::string name = factor_names(design, effect.factors);
    return effect.nested() ? name + " in " + factor_names(design, effect.nesting, ", ") : name;
}

/// Whether the dependent variables, taken in groups of so many, are the test's measures: none of
/// these draws on another place in the group.
bool keeps_measures(const Design& design, const TestMatrices& test, int group) {
    // With another number of measures the places in a group could not be matched one to one with
    // the names, so the matrix need not be looked at.
    if (test.measures() != group) return false;
    const Matrix& t = test.transformation.matrix;
    for (int row = 0; row < test.variables(); ++row) {
        // Columns past the dependent variables are left out of the check, and a narrower matrix
        // ends the row early.
        for (int column = 0; column < std::min(design.dependent_count, t.columns()); ++column) {
            // With groups of 2, row 2 has place 0 and may draw on columns 0, 2 and 4; an entry in
            // column 1 makes it a mixture. The comparison with 0 is exact, so even a tiny entry
            // counts.
            if (column % group != row % group && t(row, column) != 0) return false;
        }
    }
    return true;
}

std::vector<std::string> combination_names(int count) {
    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        names.push_back(combination_name(index));
    }
    return names;
}

// The factor's own name counts as well as its labels, since the heading stands in the same column.
// Labels are built afresh for each call.
int level_column_width(const Analysis& analysis, int factor) {
    std::size_t width = factor_name(analysis.design(), factor).size();
    for (int level = 0; level < analysis.design().factors[factor].levels; ++level) {
        width = std::max(width, mnv_write_level_label(analysis, factor, level).size());
    }
    return static_cast<int>(width);
}

std::string lined_up(const Analysis& analysis, std::span<const int> factors,
                     std::vector<std::string> texts) {
    // The bound is i + 1 < size because size() - 1 would wrap round for an empty list. The last
    // text stays as it is, which leaves no padding at the end of the line.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        texts[i] = padded(texts[i], level_column_width(analysis, factors[i]));
    }
    return joined(texts, " ");
}

}  // namespace

std::string joined(std::span<const std::string> names, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += separator;
        text += names[i];
    }
    return text;
}

std::string variable_name(const Analysis& analysis, int variable) {
    return std::string(trim(dat_variable(analysis.selection.cell_variables()[variable]).name));
}

std::vector<std::string> variable_names(const Analysis& analysis) {
    std::vector<std::string> names;
    for (int variable = 0; variable < analysis.design().variables(); ++variable) {
        names.push_back(variable_name(analysis, variable));
    }
    return names;
}

// With several occasions a measure is spread over several variables, so no one variable's name
// would fit it and a number is used.
std::string measure_name(const Analysis& analysis, int measure) {
    return analysis.design().occasions > 1 ? numbered("Var.", measure)
                                           : variable_name(analysis, measure);
}

std::vector<std::string> measure_names(const Analysis& analysis) {
    std::vector<std::string> names;
    for (int measure = 0; measure < analysis.design().measures(); ++measure) {
        names.push_back(measure_name(analysis, measure));
    }
    return names;
}

std::string covariate_name(const Analysis& analysis, int covariate) {
    const Design& design = analysis.design();
    // An unchanging covariate is looked up at occasion 0; a changing one has a variable for each
    // occasion and so is numbered.
    return design.changing_covariates
               ? numbered("Covar.", covariate)
               : variable_name(analysis, design.covariate_index(0, covariate));
}

std::string combination_name(int index) {
    return "Comb." + con_format_integer(index + 1, 3);
}

std::vector<std::string> test_measure_names(const Analysis& analysis, const TestMatrices& test) {
    const Design& design = analysis.design();
    // The order of the checks matters. First the rows are compared in groups of one occasion's
    // measures; failing that, in one group of all dependent variables, where each row may draw on
    // its own column alone. When neither holds, the rows are linear combinations and get numbers.
    if (keeps_measures(design, test, design.measures())) return measure_names(analysis);
    if (!keeps_measures(design, test, design.dependent_count)) {
        return combination_names(test.measures());
    }
    std::vector<std::string> names = variable_names(analysis);
    // The dependent variables come first among a cell's variables, so cutting the list at their
    // count drops the covariates.
    names.resize(design.dependent_count);
    return names;
}

std::vector<std::string> test_variable_names(const Analysis& analysis, const TestMatrices& test) {
    // With a single contrast the test's variables are its measures and can share their names; with
    // more, they are numbered.
    return test.contrasts() == 1 ? test_measure_names(analysis, test)
                                 : combination_names(test.variables());
}

std::string factor_name(const Design& design, int factor) {
    const std::string_view name = trim(design.factors[factor].name);
    return name.empty() ? numbered("", factor) : std::string(name);
}

std::string factor_names(const Design& design, FactorSet factors, std::string_view separator) {
    std::vector<std::string> names;
    for (const int factor : factor_indexes(factors)) {
        names.push_back(factor_name(design, factor));
    }
    return joined(names, separator);
}

std::array<std::string, 2> mnv_write_factor_titles(const Design& design) {
    constexpr int FACTORS_ON_FIRST_LINE = 5;
    std::array<std::string, 2> lines;
    for (int factor = 0; factor < design.factor_count(); ++factor) {
        std::string& line = lines[factor < FACTORS_ON_FIRST_LINE ? 0 : 1];
        line += numbered("", factor) + "-" + factor_name(design, factor);
        // The comma depends on the whole count and not on the line: with six factors the first
        // line ends in ", " after the fifth, and the second holds the sixth.
        if (factor + 1 < design.factor_count()) line += ", ";
    }
    return lines;
}

std::string mnv_write_effect_name(const Design& design, const Effect& effect) {
    // Nesting factors do not count here: A nested in B is the main effect "A in B", while A x B in
    // C is an interaction.
    return (effect.factors.count() > 1 ? "INTERACTION: " : "MAIN EFFECT: ") +
           term_name(design, effect);
}

std::string mnv_write_error_name(const Design& design, const ErrorTerm& error_term) {
    // An empty error term stands for the within-cell error.
    return "ERROR: " + (error_term ? term_name(design, *error_term) : "WITHIN");
}

std::string mnv_write_level_label(const Analysis& analysis, int factor, int level) {
    const Factor& stated = analysis.design().factors[factor];
    // Codes can be used only when there is one for each level. This check must come before the
    // lookup below, which takes the factor's entry among the independent variables and indexes the
    // codes by level.
    if (std::ssize(stated.codes) != stated.levels) return numbered("level_", level);
    const Variable& variable = dat_variable(analysis.selection.independents[factor]);
    const int code = stated.codes[level];
    if (const auto text = code_text_value(variable, code)) return std::string(trim(*text));
    // The numbers keep their columns: "G_ 1:  1".
    return "G_" + con_format_integer(level + 1, 2) + ":" + con_format_integer(code, 3);
}

// The two lists run in parallel, so `levels` must hold at least as many entries as `factors`.
std::string level_labels(const Analysis& analysis, std::span<const int> factors,
                         std::span<const int> levels) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        labels.push_back(mnv_write_level_label(analysis, factors[i], levels[i]));
    }
    return lined_up(analysis, factors, std::move(labels));
}

std::string level_heading(const Analysis& analysis, std::span<const int> factors) {
    std::vector<std::string> names;
    for (const int factor : factors) {
        names.push_back(factor_name(analysis.design(), factor));
    }
    return lined_up(analysis, factors, std::move(names));
}

std::string group_name(const Analysis& analysis, int cell) {
    const Design& design = analysis.design();
    if (design.between_count == 0) return "All Groups";
    // The control group's index is one past the last crossed cell, so it has to be caught before
    // the cell is broken down into levels. With 6 between cells, cells 0 to 5 have a combination
    // and 6 is the control group.
    if (cell == design.between_cells) return "Control";
    const FactorSet between = design.between_factors();
    return level_labels(analysis, factor_indexes(between),
                        level_combination(design.levels_of(between), cell));
}

}  // namespace zem::anova
