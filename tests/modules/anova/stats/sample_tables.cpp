/*
 * Builds the designs and filled cell tables that the anova tests share. Small helpers state the
 * factors, a Study joins them to a data set and its variables, and Study::table builds the design
 * and places the cases in its cells. The helpers at the end run an effect, named by a label of
 * factor digits, on such a table. Results are unwrapped without a check, so designs and labels
 * must be valid.
 */
#include "sample_tables.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "modules/anova/stats/design/cell_finder.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::test {

using namespace anova;

Factor between(std::string name, int codes) {
    Factor factor{.name = std::move(name), .codes = std::vector<int>(codes)};
    std::iota(factor.codes.begin(), factor.codes.end(), 1);
    return factor;
}

Factor within(int levels) {
    return {.levels = levels};
}

Factor randomised(Factor factor) {
    factor.random = true;
    return factor;
}

// The levels are those within one outer level and can be fewer than the codes: BATCH in coop has
// 18 codes but 3 levels in each of the 6 labs.
Factor nested(Factor factor, int levels, std::string_view in_label) {
    factor.levels = levels;
    factor.nested_in = factors(in_label);
    return factor;
}

// Each digit is the position of a factor counted from 1, so "12" sets bits 0 and 1.
FactorSet factors(std::string_view label) {
    FactorSet set;
    for (const char digit : label)
        set.set(digit - '1');
    return set;
}

Design built(const AnovaDesign& stated) {
    return *mnv_build_design(stated, 1'000'000);
}

CellTable Study::table(double scale, double shift) const {
    AnovaDesign stated = design;
    // The counts come from the name lists, so a Study needn't state them in its design. The
    // dependents must stay ahead of the covariates in the values of a case.
    stated.dependent_count = static_cast<int>(dependents.size());
    stated.covariate_count = static_cast<int>(covariates.size());
    std::vector<std::string> variables = dependents;
    variables.insert(variables.end(), covariates.begin(), covariates.end());

    const CsvTable csv("anova/" + data);
    CellTable cells(built(stated));
    CellFinder finder(cells.design());
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        std::vector<double> codes;
        for (const Factor& factor : stated.between)
            codes.push_back(*csv.at(row, factor.name));
        // An entry of left_out is a whole combination of codes, in the order of the between
        // factors.
        if (std::ranges::find(left_out, codes) != left_out.end()) continue;
        std::vector<double> values;
        // Scale and shift apply to dependents and covariates alike, but not to the factor codes.
        for (const auto& name : variables)
            values.push_back(*csv.at(row, name) * scale + shift);
        // A case whose codes lead to no cell of the design is passed over without an error.
        const Placement placement = finder.place(codes);
        if (placement.kind == Placement::Kind::in_cell) cells.add(placement.cell, values);
    }
    return cells;
}

Study anorexia() {
    return {"effects_anorexia", {.between = {between("TREAT", 3)}}, {"POST"}, {"PRE"}};
}

Study coop() {
    return {"effects_coop",
            {.between = {between("LAB", 6), randomised(nested(between("BATCH", 18), 3, "1"))}},
            {"CONC"}};
}

Study moore() {
    return {"effects_moore", {.between = {between("FCAT", 3), between("STATUS", 2)}}, {"CONFORM"}};
}

Study obrien() {
    Study study{
        "effects_obrien",
        {.between = {between("TREAT", 3), between("GENDER", 2)}, .within = {within(3), within(5)}}};
    // The hour runs fastest, matching within(3) ahead of within(5): POST2 is dependent 5 + 2 = 7
    // of the 15.
    for (const std::string phase : {"PRE", "POST", "FUP"}) {
        for (int hour = 1; hour <= 5; ++hour) {
            study.dependents.push_back(phase + std::to_string(hour));
        }
    }
    return study;
}

Study pottery() {
    return {
        "effects_pottery", {.between = {between("SITE", 4)}}, {"AL", "FE", "MG", "CA", "SODIUM"}};
}

Study latin_square() {
    return {
        "effects_latin", {.between = {between("R", 4), between("C", 4), between("T", 4)}}, {"Y"}};
}

Study incomplete_blocks() {
    return {"effects_blocks", {.between = {between("B", 4), between("T", 4)}}, {"Y"}};
}

Study obrien_post(std::vector<std::string> covariates, CovariateKind kind) {
    return {"effects_obrien",
            {.between = {between("TREAT", 3)}, .within = {within(3)}, .covariate_kind = kind},
            {"POST1", "POST2", "POST3"},
            std::move(covariates)};
}

// Two cases at one below and one above give a cell exactly the stated mean and a known spread: a
// mean of 5 is made of 4 and 6, with a sum of squares of 2 on 1 df.
CellTable pairs_around(AnovaDesign design, const std::vector<double>& means) {
    design.dependent_count = 1;
    CellTable table(built(design));
    for (int cell = 0; cell < std::ssize(means); ++cell) {
        table.add(cell, std::vector{means[cell] - 1});
        table.add(cell, std::vector{means[cell] + 1});
    }
    return table;
}

Effect effect(const CellTable& table, std::string_view label) {
    return *mnv_parse_effect_label(table.design(), label);
}

TestMatrices tested(const CellTable& table, std::string_view label) {
    return *mnv_test_effect(table, effect(table, label));
}

FTest f_of(const TestMatrices& test) {
    return averaged_tests(test).front();
}

FTest f_of(const CellTable& table, std::string_view label) {
    return f_of(tested(table, label));
}

}  // namespace zem::test
