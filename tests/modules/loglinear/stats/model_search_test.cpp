/*
 * Drives the search for the best model and checks the route it takes as well as its result. A
 * search first tests the models of all effects of one order, or a given start, and then drops one
 * class per pass while the model still fits. It reports to an observer, which can also break it
 * off, and best() keeps the last model reached. A search that ends with log_full is continued by
 * calling it again on the same object, while no_space cannot be continued.
 */
#include "modules/loglinear/stats/model_search.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "fixtures.hpp"
#include "modules/loglinear/stats/model_fit.hpp"

namespace zem::loglinear {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Keeps what a search reports, in order. Models and tests lie in parallel lists, so candidates[i]
// belongs to tests[i]. The start remains empty if no elimination begins.
struct Recorder : SearchObserver {
    void initial_model_tested(const TestedModel& tested) override {
        initial.push_back(text_of(tested.model));
        initial_tests.push_back(tested.test);
    }
    void elimination_begins(const TestedModel& tested) override { start = tested; }
    void pass_begins() override { ++passes; }
    void candidate_tested(const TestedModel& tested) override {
        candidates.push_back(text_of(tested.model));
        tests.push_back(tested.test);
    }

    std::vector<std::string> initial;
    std::vector<ChiSquareTest> initial_tests;
    std::optional<TestedModel> start;
    int passes = 0;
    std::vector<std::string> candidates;
    std::vector<ChiSquareTest> tests;
};

/// Counts that follow a model exactly: each class raises the cells in which the levels of its
/// factors have an even sum.
Table table_following(const std::vector<std::size_t>& levels, std::string_view formula) {
    Table counts(TableShape(levels), 100.0);
    for (const GeneratingClass each : model_of(formula)) {
        for (std::size_t cell = 0; cell < counts.size(); ++cell) {
            std::size_t sum = 0;
            for (const std::size_t factor : each.factors()) {
                sum += counts.shape().level_of(cell, factor);
            }
            counts[cell] *= sum % 2 == 0 ? 2 : 1;
        }
    }
    return counts;
}

// R 4.2.2: stats::loglin at each step.
TEST(ModelSearch, LowBirthWeight) {
    ModelSearch search(birthwt_table(), {.delta = 0}, {});
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::found);

    EXPECT_THAT(log.initial, ElementsAre("1 2 3 4", "12 13 23 14 24 34", "123 124 134 234"));
    EXPECT_EQ(text_of(log.start.value().model), "12 13 23 14 24 34");
    EXPECT_NEAR(log.start->test.chi_square, 11.149989, 0.002);
    // Candidates are tried from the last class backwards, so index 0 drops 34 and index 1 drops
    // 24.
    EXPECT_EQ(log.candidates.at(1), "12 13 23 14 34");
    EXPECT_NEAR(log.tests.at(1).chi_square, 12.173729, 0.002);
    // Two passes remove 24 and 34; the third finds no class to drop and ends the search.
    EXPECT_EQ(log.passes, 3);

    const TestedModel& best = search.best().value();
    EXPECT_EQ(text_of(best.model), "12 13 23 14");
    EXPECT_NEAR(best.test.chi_square, 12.410872, 0.002);
    EXPECT_EQ(best.test.df, 12);
    EXPECT_NEAR(best.test.p, 0.413271, 0.0005);
}

// The independence model of a 49 x 51 table, 10 (1 + .449435 sin(i j)) in row i and column j,
// has G2 = 2490.99861336396 on 2400 df (R: loglin(counts, list(1, 2))), p = .0956399946057021
// by pchisq: it does not fit at p(1) = .10. An F tail on 32000 error df in place of chi-square
// would give .107 and start the elimination from it.
TEST(ModelSearch, AModelOnManyDfFitsByTheExactChiSquareTail) {
    Table counts(TableShape({49, 51}), 0.0);
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // Levels count from 0, and the 1 added makes row and column start at 1. Without it the
        // sine would be 0 along the first row and column.
        const auto row = static_cast<double>(counts.shape().level_of(cell, 0) + 1);
        const auto column = static_cast<double>(counts.shape().level_of(cell, 1) + 1);
        counts[cell] = 10 * (1 + 0.449435 * std::sin(row * column));
    }
    ModelSearch search(counts, {.delta = 0}, {});
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::found);
    ASSERT_THAT(log.initial, ElementsAre("1 2", "12"));
    EXPECT_NEAR(log.initial_tests[0].chi_square, 2490.99861336396, 1e-6);
    EXPECT_EQ(log.initial_tests[0].df, 2400);
    EXPECT_NEAR(log.initial_tests[0].p, 0.0956399946057021, 1e-12);
    // The only model below the saturated one does not fit, so there is nothing to eliminate from.
    EXPECT_FALSE(log.start);
    EXPECT_EQ(text_of(search.best().value().model), "12");
}

// R 4.2.2: glm(..., poisson) on the cells that the empty margins of each model leave, in
// tests/data/loglinear/figures.R.
TEST(ModelSearch, CountsTheDegreesOfFreedomOfTheFittedCells) {
    ModelSearch search(titanic_table(), {.delta = 0}, {});
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::found);
    EXPECT_EQ(text_of(log.start.value().model), "123 124 134 234");
    // In a full table the three-factor model would leave 32 - 29 = 3 df. Cells in its empty
    // margins are not fitted and do not count, which brings it down to 0.
    EXPECT_EQ(log.start->test.df, 0);
    const TestedModel& best = search.best().value();
    EXPECT_EQ(text_of(best.model), "123 124 134");
    EXPECT_NEAR(best.test.chi_square, 1.685397, 0.002);
    EXPECT_EQ(best.test.df, 1);
}

TEST(ModelSearch, TheSaturatedModelIsTheResultWhenNoOtherFits) {
    ModelSearch search(admit_table(), {}, {});
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::found);
    EXPECT_EQ(text_of(search.best().value().model), "123");
    EXPECT_EQ(search.best()->test.df, 0);
    EXPECT_FALSE(log.start);
}

TEST(ModelSearch, TwoFactorsEndSaturatedUnlessAStartIsGivenWhereATieGoesToTheLaterCandidate) {
    // Both factors have the margins 41 and 38, so dropping either one gives the same chi-square
    // and the choice falls to the rule for ties.
    const Table independent{TableShape({2, 2}), {21, 20, 20, 18}};
    ModelSearch automatic(independent, {}, {});
    Recorder log;
    ASSERT_EQ(automatic.llm_search_best_model(log), SearchStatus::found);
    EXPECT_THAT(log.initial, ElementsAre("1 2", "12"));
    EXPECT_FALSE(log.start);
    EXPECT_EQ(text_of(automatic.best().value().model), "12");
    EXPECT_EQ(automatic.best()->test.df, 0);

    ModelSearch given(independent, {}, {}, model_of("1 2"));
    Recorder given_log;
    ASSERT_EQ(given.llm_search_best_model(given_log), SearchStatus::found);
    EXPECT_THAT(given_log.candidates, ElementsAre("1", "2"));
    EXPECT_EQ(text_of(given.best().value().model), "2");
}

TEST(ModelSearch, AGivenStartLosesItsLastClassFirst) {
    ModelSearch search(table_following({2, 2, 2}, "12 3"), {.delta = 0}, {}, model_of("12 3"));
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::found);
    EXPECT_THAT(log.candidates, ElementsAre("12", "3 1 2"));
    EXPECT_EQ(text_of(search.best().value().model), "12 3");
    // The last class moves into the place of the one removed, and then the effects just below the
    // removed class are appended. Of 12, 13 and 23, the 13 is left out because 134 already
    // contains it. The candidate "3 1 2" above comes about in the same way.
    EXPECT_EQ(text_of(remove_class(model_of("123 134 5 6"), 0)), "6 134 5 12 23");
}

TEST(ModelSearch, AGivenMainEffectCanLeaveTheConstantModel) {
    ModelSearch search(Table(TableShape({2, 2}), 9.0), {}, {}, model_of("1"));
    SearchObserver silent;
    ASSERT_EQ(search.llm_search_best_model(silent), SearchStatus::found);
    // An empty model is a valid result here, as opposed to an empty best().
    EXPECT_TRUE(search.best().value().model.empty());
}

TEST(ModelSearch, SevenFactorsGetOnWithEveryContinuation) {
    const Table counts = table_following(std::vector<std::size_t>(7, 2), "123 45 6 7");
    const FitSettings settings{.delta = 0};
    ModelSearch search(counts, settings, {});
    Recorder first;
    SearchStatus status = search.llm_search_best_model(first);
    EXPECT_EQ(first.passes, 1);
    // Seven factors have 7 x 6 x 5 / 6 = 35 classes of three, and each is dropped once in the
    // pass.
    EXPECT_EQ(first.candidates.size(), 35U);
    ASSERT_EQ(status, SearchStatus::log_full);

    while (status == SearchStatus::log_full) {
        const TestedModel paused = search.best().value();
        Recorder next;
        status = search.llm_search_best_model(next);
        ASSERT_THAT(next.initial, ElementsAre(text_of(paused.model)));
        // Every continuation must gain df or finish; without this check a search that stands still
        // would keep the loop running for ever.
        ASSERT_TRUE(status == SearchStatus::found || search.best()->test.df > paused.test.df);
    }
    EXPECT_EQ(status, SearchStatus::found);
    // Compared without order, since removing a class moves the others about.
    EXPECT_THAT(search.best()->model, UnorderedElementsAreArray(model_of("123 45 6 7")));
}

TEST(ModelSearch, APausedSearchReportsTheTestOfItsOwnModel) {
    Table counts = table_following(std::vector<std::size_t>(7, 2), "123 45 6 7");
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // Adds 0 to 22 to the cells so that no smaller model fits exactly. The chi-squares then
        // differ between models, and a figure taken from another candidate would show.
        counts[cell] += static_cast<double>(cell * cell % 23);
    }
    ModelSearch search(counts, {}, {});
    SearchObserver silent;
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(search.llm_search_best_model(silent), SearchStatus::log_full);
        // A fresh fit of the paused model with the same settings must give the very same number,
        // hence the exact comparison.
        ModelFit fit(counts, search.best().value().model, {});
        fit.iterate();
        EXPECT_EQ(search.best()->test.chi_square, fit.tests().likelihood_ratio.chi_square);
    }
}

TEST(ModelSearch, AModelBeyondTheCapacityLeavesTheLastOneFitted) {
    // The 35 four-factor margins have 2835 cells.
    const Table counts = table_following(std::vector<std::size_t>(7, 3), "1234");
    ModelSearch search(counts, {}, {});
    SearchObserver silent;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(search.llm_search_best_model(silent), SearchStatus::no_space);
        // The three-factor margins have 35 x 27 = 945 cells and fit in. A second call meets the
        // same limit and must leave this model in place.
        EXPECT_EQ(search.best().value().model, all_effects_of_order(7, 3));
    }
    // The given start alone needs 2187 + 729 = 2916 margin cells, so nothing is ever fitted and
    // best() stays empty.
    ModelSearch typed(counts, {}, {}, model_of("1234567 123456"));
    EXPECT_EQ(typed.llm_search_best_model(silent), SearchStatus::no_space);
    EXPECT_FALSE(typed.best());
}

// R 4.2.2: loglin(eps = 1e-10) on the counts plus 0.5, in tests/data/loglinear/figures.R.
TEST(ModelSearch, StopsWhereTheMarginalTablesOfAModelExceedTheCapacity) {
    ModelSearch search(three7_table(), {}, {});
    Recorder log;
    ASSERT_EQ(search.llm_search_best_model(log), SearchStatus::no_space);
    EXPECT_FALSE(can_continue(SearchStatus::no_space));
    EXPECT_EQ(log.initial.size(), 3U);
    EXPECT_FALSE(log.start);
    const TestedModel& last = search.best().value();
    EXPECT_EQ(last.model, all_effects_of_order(7, 3));
    EXPECT_NEAR(last.test.chi_square, 10556.806, 0.01);
    // 2187 cells less 1 + 14 + 84 + 280 parameters up to the third order leave 1808.
    EXPECT_EQ(last.test.df, 1808);
}

TEST(ModelSearch, EndsAtOnceOnABreakOrWithoutConvergence) {
    struct Breaker : Recorder {
        // Refuses to go on once two candidates are recorded, so the search stops inside the fit of
        // the third, which is not reported.
        bool cycle_finished(int /*cycle*/) override { return candidates.size() < 2; }
    } breaker;
    EXPECT_EQ(ModelSearch(birthwt_table(), {.delta = 0}, {}).llm_search_best_model(breaker),
              SearchStatus::stopped);
    EXPECT_EQ(breaker.candidates.size(), 2U);

    SearchObserver silent;
    // A search does not carry on a fit that runs out of iterations, as repeated calls of
    // ModelFit::iterate do; it ends with this status.
    EXPECT_EQ(ModelSearch(admit_table(), {.max_iterations = 3}, {}).llm_search_best_model(silent),
              SearchStatus::not_converged);
}

}  // namespace
}  // namespace zem::loglinear
