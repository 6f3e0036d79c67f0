#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

Table admit_table();    ///< admit 2 x gender 2 x department 6
Table aids2_table();    ///< state 2 x sex 2 x status 2 x hs 2 x age 2 x early 2 x survival 2
Table birthwt_table();  ///< low 2 x race 3 x smoke 2 x ui 2, with two empty cells
Table caith_table();    ///< hair 5 x eyes 4
Table cars93_table();   ///< type 6 x airbags 3 x origin 2, with empty two-factor margins
Table haireye_table();  ///< hair 4 x eye 4 x sex 2
Table quine_table();    ///< eth 2 x sex 2 x age 4 x lrn 2, with four empty cells
Table three7_table();   ///< seven factors of 3 levels, with a four-factor interaction
Table titanic_table();  ///< class 4 x sex 2 x age 2 x survived 2; no crew are children

Model model_of(std::string_view formula);

/// The classes in their order, each with its lowest factor first: "12 13".
std::string text_of(const Model& model);

/// The value of a cell, with levels counted from 1 as in the published figures.
double cell_of(const Table& table, std::vector<std::size_t> levels);

}  // namespace zem::loglinear
