#pragma once

#include <string>
#include <vector>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/analyses/effect_means.hpp"

namespace zem::anova {

/// A table of means with what its plots are called.
struct PlottedMeans {
    MeansTable table;                       ///< by one factor or more
    std::vector<std::string> column_names;  ///< one for each column of the table
    std::string title;                      ///< "MEANS", "ADJUSTED MEANS", ...
    std::string test_line;                  ///< "F(2,48)=8.50; p<.0007", or empty
};

/// Asks for the variables and the arrangement of the factors, and draws the graphs. The caller
/// draws its screen again.
void mnv_plot_interaction(const Analysis& analysis, const PlottedMeans& means);

}  // namespace zem::anova
