#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/anova/stats/design/cell_table.hpp"
#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::test {

/// A between factor coded 1 to `codes`.
anova::Factor between(std::string name, int codes);
anova::Factor within(int levels);
anova::Factor randomised(anova::Factor factor);
anova::Factor nested(anova::Factor factor, int levels, std::string_view in_label);

/// The factors of a label, whatever the design.
anova::FactorSet factors(std::string_view label);

anova::Design built(const anova::AnovaDesign& stated);

/// A public data set under a design. Between factors are named after their columns.
struct Study {
    std::string data;
    anova::AnovaDesign design;
    std::vector<std::string> dependents;
    std::vector<std::string> covariates;
    /// The between codes of cells whose cases are left out.
    std::vector<std::vector<double>> left_out;

    /// With every value taken as value * scale + shift.
    anova::CellTable table(double scale = 1, double shift = 0) const;
};

Study anorexia();
Study coop();
Study moore();
Study obrien();
Study pottery();

/// A cyclic 4 x 4 Latin square of rows, columns and treatments, one case in each of its cells.
Study latin_square();
/// Four blocks of three of four treatments, one case in each cell.
Study incomplete_blocks();

/// Three hours after treatment, by treatment.
Study obrien_post(std::vector<std::string> covariates, anova::CovariateKind kind);

/// One variable, and in each cell two cases at its mean plus and minus 1. Cells past the means
/// given are empty.
anova::CellTable pairs_around(anova::AnovaDesign design, const std::vector<double>& means);

anova::Effect effect(const anova::CellTable& table, std::string_view label);
anova::TestMatrices tested(const anova::CellTable& table, std::string_view label);

/// The averaged test of the first measure.
anova::FTest f_of(const anova::TestMatrices& test);
anova::FTest f_of(const anova::CellTable& table, std::string_view label);

}  // namespace zem::test
