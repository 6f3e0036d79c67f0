#pragma once

// The capacity limits of the module. The formulas count 4-byte units of a nominal work space; they
// decide what is refused and how tables are split, and no storage depends on them.

namespace zem::discriminant {

/// The counts of an analysis.
struct DiscrimDesign {
    int groups;     ///< g
    int variables;  ///< p, entered or not
};

/// With more groups the classification matrix shows counts only: no percentages, no totals.
inline constexpr int MAX_GROUPS_WITH_TOTALS = 48;

/// The most scores in a histogram.
inline constexpr int HISTOGRAM_CAPACITY = 7000;

/// Whether the data pass and the stepwise run may start; never with more than 66 variables.
bool analysis_fits(DiscrimDesign design);

/// Whether the classification matrix and the case listings may be asked for.
bool classification_fits(DiscrimDesign design);

/// Whether classifications, distances or posterior probabilities may be saved.
bool saved_classification_fits(DiscrimDesign design);

/// Whether the canonical analysis of `entered` variables may start.
bool canonical_analysis_fits(DiscrimDesign design, int entered);

/// Whether a histogram of canonical scores may be drawn.
bool score_histogram_fits(DiscrimDesign design, int entered, int roots);

struct ScatterplotCapacity {
    int points;
    bool by_group;  ///< each group is a series of its own
};

ScatterplotCapacity score_scatterplot_capacity(DiscrimDesign design, int entered, int roots);

/// Groups in one chunk of the table of classification functions.
int functions_per_chunk(int entered);

/// Cases in one chunk of a classification listing; `label_length` includes the mark.
/// At least 1 when `classification_fits`.
int classified_cases_per_chunk(DiscrimDesign design, int label_length);

/// Cases in one chunk of the listing of canonical scores.
int scored_cases_per_chunk(int roots);

/// The leading roots that the tables of canonical coefficients show.
int roots_in_coefficient_table(int entered, int roots);

/// The leading roots that the factor structure shows.
int roots_in_structure_table(int entered, int roots);

/// The most variables of the data file that can be saved beside `new_variables` results.
int max_kept_variables(int file_variables, int new_variables);

}  // namespace zem::discriminant
