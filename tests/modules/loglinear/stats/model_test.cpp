/*
 * Checks how typed model formulas become generating classes and turn back into text, and how the
 * model and the fitted cells give the degrees of freedom. Formulas count factors from 1, classes
 * from 0. model_of carries a formula into the later checks, so a parsing error would show there
 * too.
 */
#include "modules/loglinear/stats/model.hpp"

#include <gmock/gmock.h>

#include "fixtures.hpp"
#include "modules/loglinear/stats/chi_square.hpp"
#include "modules/loglinear/stats/degrees_of_freedom.hpp"
#include "modules/loglinear/stats/model_syntax.hpp"

namespace zem::loglinear {
namespace {

TEST(ModelSyntax, ReadsClassesInTheirOrder) {
    EXPECT_EQ(model_of("123 134 15"), (Model{{0, 1, 2}, {0, 2, 3}, {0, 4}}));
    // The order of digits within a class is lost, a run of separators counts as one, and the
    // carriage return ends the formula, so the x is not refused.
    EXPECT_EQ(model_of(" 31,, 2 1\rx"), (Model{{0, 2}, {1}, {0}}));
    EXPECT_EQ(model_of("  "), Model{});
    // 76 characters are read: the 1 is the last of them and the 2 falls outside.
    EXPECT_EQ(model_of(std::string(75, ' ') + "12"), Model{GeneratingClass{0}});
}

TEST(ModelSyntax, PointsAtWhatItRefuses) {
    // Positions count from 0. A repeated class is noticed where it ends, at the blank after 21,
    // but no position goes beyond 75.
    const struct {
        std::string text;
        std::size_t factors;
        std::string_view message;
        std::size_t position;
    } cases[] = {
        {"1a", 2, " character ", 1},
        {"12 8", 7, " TOO LARGE ", 3},
        {"10", 2, " FACTOR 0  ", 1},
        {"121", 2, " TOO MANY  ", 2},
        {"121", 3, "DUPL.EFFECT", 2},
        {"12 21 3", 3, "DUPL.EFFECT", 5},
        {std::string(73, ' ') + "1 1", 2, "DUPL.EFFECT", 75},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const auto error = std::get<FormulaError>(parse_model_formula(each.text, each.factors));
        EXPECT_EQ(error.message, each.message);
        EXPECT_EQ(error.position, each.position);
    }
}

TEST(ModelSyntax, OffersTheWholeModelOrNothing) {
    const ModelFormula small = format_model_formula(model_of("12 13")).value();
    EXPECT_EQ(small.text, "21 31");
    EXPECT_EQ(small.cursor, 7U);

    // The 15 classes of four digits, their 14 blanks and " 7" make exactly 76 characters; one more
    // digit leaves no formula at all.
    Model model = all_effects_of_order(6, 4);
    model.push_back({6});
    const ModelFormula full = format_model_formula(model).value();
    EXPECT_EQ(full.text.size(), 76U);
    EXPECT_EQ(full.cursor, 75U);
    EXPECT_EQ(model_of(full.text), model);

    model.back().add(0);
    EXPECT_FALSE(format_model_formula(model));
}

TEST(Model, DegreesOfFreedomCountEachEffectOnce) {
    // Of 24 cells, 12 23 uses 1 + 1 + 2 + 3 + 2 + 6 = 15 parameters, which leaves 9.
    const std::pair<std::string_view, int> cases[] = {{"", 23},   {"12 23", 9}, {"123", 0},
                                                      {"12", 18}, {"12 1", 18}, {"12 13 23", 6}};
    for (const auto& [formula, df] : cases) {
        EXPECT_EQ(llm_model_degrees_of_freedom(TableShape({2, 3, 4}), model_of(formula)), df)
            << formula;
    }
}

// R 4.2.2: df.residual of glm(y ~ ..., poisson) on the cells that are left, which are counted
// from 0 with the first factor varying fastest.
TEST(Model, DegreesOfFreedomCountTheFittedCellsLessTheRankOfTheModelOnThem) {
    const struct {
        std::string_view formula;
        std::vector<std::size_t> unfitted;
        int df;
    } cases[] = {
        {"12 23", {}, 9},
        {"12 23", {2, 8, 14, 20}, 6},  // a cell of the margin of 12
        {"12 23", {0, 11, 20}, 6},
        {"12 23", {4, 5, 10, 11, 16, 17, 22, 23}, 6},  // a level of factor 2
        {"12 23", {2, 4, 5, 8, 14, 20}, 5},
        {"123", {2, 8, 14, 20}, 0},
        {"", {0, 9}, 21},
        {"1 2 3", {0, 9}, 15},
    };
    for (const auto& [formula, unfitted, df] : cases) {
        EXPECT_EQ(llm_model_degrees_of_freedom(TableShape({2, 3, 4}), model_of(formula), unfitted),
                  df)
            << formula << " without " << unfitted.size() << " cells";
    }
}

TEST(Model, TheCellsOfEmptyMarginsAreNotFittedLikeStructuralZeros) {
    // Cells 0 and 4 share a margin of 12 that sums to 0. Cell 6 is empty too, but its margin holds
    // 3.
    const Table counts(TableShape({2, 2, 2}), {0, 0, 3, 4, 0, 6, 0, 8});
    const UnfittedCells both = llm_unfitted_cells(counts, model_of("12 3"), {1});
    EXPECT_THAT(both.cells, testing::ElementsAre(0, 1, 4));
    EXPECT_EQ(both.in_empty_margins, 2U);
    EXPECT_TRUE(llm_unfitted_cells(counts, model_of("1 2 3"), {}).cells.empty());
}

}  // namespace
}  // namespace zem::loglinear
