/*
 * Decides by arithmetic alone which analyses, plots and listings are accepted, and how many rows
 * or columns a table chunk holds. Small helpers add up the units that the matrices of a design
 * take, and the public functions compare the sum, or what it leaves, with fixed limits. Nothing is
 * allocated and no state is kept.
 */
#include "modules/discriminant/stats/work_space.hpp"

#include <algorithm>

namespace zem::discriminant {
namespace {

constexpr int MAX_VARIABLES = 66;
constexpr int MAX_SAVED_VARIABLES = 298;
constexpr int TABLE_CELLS = 2500;

constexpr int UNITS_PER_VALUE = 2;
constexpr int REGION_UNITS = 16384;
constexpr int CLASSIFICATION_UNITS = 8500;
constexpr int PLOT_UNITS = 15000;
constexpr int LABEL_BLOCK = 8;

int packed_size(DiscrimDesign design) {
    // A triangle with its diagonal: 4 variables need 10 values.
    return design.variables * (design.variables + 1) / 2;
}

/// Group means and standard deviations, W, one case and the group sizes.
int data_pass_units(DiscrimDesign design) {
    const auto [g, p] = design;
    // With 3 groups and 10 variables this is 2 * (60 + 55 + 10 + 3) = 256 units.
    return UNITS_PER_VALUE * (2 * g * p + packed_size(design) + p + g);
}

int swept_matrix_units(DiscrimDesign design) {
    return UNITS_PER_VALUE * 2 * packed_size(design);
}

/// What the swept matrices and the priors leave.
int free_classification_units(DiscrimDesign design) {
    // Can be negative: 66 variables take 8844 units for the swept matrices alone, although with 2
    // groups `analysis_fits` still accepts them.
    return CLASSIFICATION_UNITS - swept_matrix_units(design) - design.groups;
}

int label_blocks(DiscrimDesign design) {
    return free_classification_units(design) / LABEL_BLOCK;
}

/// What the swept matrices and the canonical coefficients leave.
int free_plot_units(DiscrimDesign design, int entered, int roots) {
    return PLOT_UNITS - swept_matrix_units(design) - UNITS_PER_VALUE * entered * roots;
}

/// Whether the arrays of the data pass and the total matrix fit into one region.
bool dsc_check_work_space(DiscrimDesign design) {
    const auto [g, p] = design;
    const int total_matrix = UNITS_PER_VALUE * p * std::max(g, p);
    return 1 + data_pass_units(design) + total_matrix < REGION_UNITS;
}

}  // namespace

bool analysis_fits(DiscrimDesign design) {
    return design.variables <= MAX_VARIABLES && dsc_check_work_space(design);
}

bool classification_fits(DiscrimDesign design) {
    constexpr int PANEL_UNITS = 301;
    return free_classification_units(design) >= PANEL_UNITS;
}

bool saved_classification_fits(DiscrimDesign design) {
    constexpr int LEAST_LABEL_BLOCKS = 8;
    // Eight blocks are 64 units, far fewer than the listings need. With 64 variables and 2 groups
    // 178 units are free, so results can be saved while `classification_fits` refuses.
    return label_blocks(design) >= LEAST_LABEL_BLOCKS;
}

bool canonical_analysis_fits(DiscrimDesign design, int entered) {
    const int order = std::max(design.groups, entered);
    const int matrix = UNITS_PER_VALUE * entered * order;
    const int constants = UNITS_PER_VALUE * entered;
    const int root_sums = std::max(500, design.groups * order);
    // The lower bounds here and in `root_sums` count even for a small design. The two regions are
    // tested apart, so room left in one does not help the other.
    const int scores = std::max(1000, UNITS_PER_VALUE * design.groups * entered);

    const int first_region = data_pass_units(design) + 2 * matrix;
    const int second_region =
        swept_matrix_units(design) + 3 * matrix + constants + root_sums + scores;
    return first_region < REGION_UNITS && second_region < REGION_UNITS;
}

bool score_histogram_fits(DiscrimDesign design, int entered, int roots) {
    // Exactly 7000 free units are not enough.
    return free_plot_units(design, entered, roots) > HISTOGRAM_CAPACITY;
}

ScatterplotCapacity score_scatterplot_capacity(DiscrimDesign design, int entered, int roots) {
    constexpr int MAX_SERIES = 7;
    constexpr int PLAIN_POINTS = 3850;
    constexpr int GROUPED_POINTS = 3800;
    const bool by_group =
        design.groups <= MAX_SERIES && free_plot_units(design, entered, roots) >= 2 * PLAIN_POINTS;
    return {.points = by_group ? GROUPED_POINTS : PLAIN_POINTS, .by_group = by_group};
}

int functions_per_chunk(int entered) {
    constexpr int FOOT_ROWS = 2;  // a separator and the constant
    // One cell is set aside before the division: 8 entered variables give 2499 / 10 = 249
    // functions, not 250.
    return (TABLE_CELLS - 1) / (entered + FOOT_ROWS);
}

int classified_cases_per_chunk(DiscrimDesign design, int label_length) {
    // The tighter of label space and table cells decides. `label_length` must not be 0.
    return std::min(LABEL_BLOCK * label_blocks(design) / label_length,
                    TABLE_CELLS / (design.groups + 1));
}

int scored_cases_per_chunk(int roots) {
    return TABLE_CELLS / (roots + 1);
}

int roots_in_coefficient_table(int entered, int roots) {
    constexpr int FOOT_ROWS = 5;  // two separators, constant, eigenvalue and cumulative percentage
    return std::min(roots, TABLE_CELLS / (entered + FOOT_ROWS));
}

int roots_in_structure_table(int entered, int roots) {
    // There are no foot rows to count here, so `entered` must be at least 1.
    return std::min(roots, TABLE_CELLS / entered);
}

int max_kept_variables(int file_variables, int new_variables) {
    // With 5 new variables, 293 of a file's 300 can be kept.
    return std::min(file_variables, MAX_SAVED_VARIABLES - new_variables);
}

}  // namespace zem::discriminant
