/*
 * Drives the loglinear analysis menu with scripted keys and checks what the user would see. A test
 * hands a table and a key script to run(), which plays it through the real menu; the test then
 * searches the recorded screens, the listing, the beeps or the returned table. Screens and
 * settings gather over the runs of one test, so a later run starts from the formula and fit
 * settings that the earlier one left. Expected figures come from R where a comment says so,
 * otherwise from arithmetic on small tables.
 */
#include "modules/loglinear/results/analysis_menu.hpp"

#include <algorithm>
#include <random>
#include <sstream>

#include "framework/console/keys/break_check.hpp"
#include "framework/output/listing/output_control.hpp"
#include "loglinear_screens.hpp"
#include "modules/loglinear/results/search_display.hpp"
#include "stats/fixtures.hpp"

namespace zem::loglinear {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class AnalysisMenu : public LoglinearScreens {
protected:
    // The loaded data are the bare minimum, since the counts to analyse come from the table that
    // each test passes to run().
    AnalysisMenu() { load("A\n1\n"); }

    /// Types the keys at the menu and leaves it.
    LoglinTable run(const Table& counts, const std::string& keys) {
        // The table is built anew for each run, so structural zeros marked in one run do not reach
        // the next, unlike the settings.
        LoglinTable table{.factors = typed_factors(counts.shape()), .counts = counts};
        // The closing escape leaves the menu, so a script must end back at the menu itself. One
        // key too many is caught by the check that all were used.
        type(keys + "<esc>");
        llm_run_analysis_menu(table, settings);
        EXPECT_TRUE(all_keys_used());
        return table;
    }

    /// The screen at the last wait for a key that showed the text.
    std::string last_screen_with(std::string_view text) const {
        // Stays empty if no screen has the text. A positive match then fails, but a Not match
        // would pass, so such a check needs other evidence that the screen was there.
        std::string found;
        for (const std::string& each : screens()) {
            if (each.find(text) != std::string::npos) found = each;
        }
        return found;
    }

    // Shared by the runs of a test: a second formula is typed after <ctrl_backspace> to clear the
    // first, and a delta set once stays in force.
    LoglinSettings settings;
};

/// Without three-factor interaction its fit lies on the boundary, and is approached slowly.
Table slow_table() {
    // The two zeros lie in opposite corners, so each two-factor margin is still positive and no
    // cell drops out as part of an empty margin; only the slow approach to the boundary remains.
    return {TableShape({2, 2, 2}), {0, 50, 60, 70, 80, 90, 40, 0}};
}

/// Seven factors with interactions of every order up to the third, and no others.
Table seven_factor_table() {
    Table table(TableShape(std::vector<std::size_t>(7, 2)), 200.0);
    // Left at its default seed, whose sequence the standard fixes, so the table is the same on
    // each run and the searches below take the same steps.
    std::minstd_rand random;
    for (const GeneratingClass effect : all_effects_of_order(7, 3)) {
        // About a third of the 35 effects get ratio 1 and are thus absent; the others halve or
        // double their cells.
        const double ratio = random() % 3 == 0 ? 1.0 : random() % 2 == 0 ? 0.5 : 2.0;
        for (std::size_t cell = 0; cell < table.size(); ++cell) {
            const auto is_high = [&](std::size_t f) {
                return table.shape().level_of(cell, f) == 1;
            };
            // An effect touches just the cells where its three factors are all at the second
            // level. A cell with exactly three high factors therefore takes one ratio and holds
            // 100, 200 or 400, while one with fewer keeps 200.
            if (std::ranges::all_of(effect.factors(), is_high)) table[cell] *= ratio;
        }
    }
    return table;
}

TEST_F(AnalysisMenu, FrequenciesShowTheirDecimalsAndTheDigitsOfLargeOnes) {
    // On screen the counts decide the decimals: 5.4 keeps one, whole counts keep the bare point.
    // The listing fills its width instead, giving 4006 four decimals, 1000000 one and 670000000
    // none.
    const struct {
        std::vector<double> counts;
        std::string screen;
        std::string listing;
    } cases[] = {
        {{0.4, 5.4, 3.6, 3.5},
         "Minimum cell frequency:      .4     Maximum:     5.4     Sum:     12.9",
         "Minimum cell frequency:  .4000000   Maximum: 5.4000000   Sum: 12.900000"},
        {{0, 8, 512, 4006},
         "Minimum cell frequency:      0.     Maximum:   4006.     Sum:    4526.",
         "Minimum cell frequency: 0.0000000   Maximum: 4006.0000   Sum: 4526.0000"},
        {{1e6, 670e6, 2.5e6, 113416e3},
         "Minimum cell frequency: 1000000.    Maximum: 670000000.  Sum: 786916000.",
         "Minimum cell frequency: 1000000.0   Maximum: 670000000.  Sum: 786916000."},
    };
    for (const auto& each : cases) {
        start_listing();
        run({TableShape({2, 2}), each.counts}, "");
        EXPECT_THAT(screens().back(), HasSubstr(each.screen));
        EXPECT_THAT(listing(), HasSubstr(each.listing));
    }
}

TEST_F(AnalysisMenu, SettingsAcceptTheirBoundsAndOtherwiseFallBackToTheDefault) {
    // The cases share the settings, so their order matters. The third types values one step past
    // the upper bounds right after the second has stored the bounds themselves, which shows that a
    // refused value gives the default and not the previous one. The fourth first stores a valid
    // value, then leaves the field with escape or types 9, below the minimum of 10.
    const struct {
        std::string keys;
        FitSettings expected;
    } cases[] = {
        {"d0<enter>i10<enter>c.0001<enter>", {0, 10, 0.0001}},
        {"d.9999<enter>i9999<enter>c.9999<enter>", {0.9999, 9999, 0.9999}},
        {"d1<enter>i10000<enter>c1<enter>", {}},
        {"d.2<enter>d<esc>i20<enter>i9<enter>c.5<enter>c<esc>", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        run(slow_table(), each.keys);
        EXPECT_EQ(settings.fit.delta, each.expected.delta);
        EXPECT_EQ(settings.fit.max_iterations, each.expected.max_iterations);
        EXPECT_EQ(settings.fit.criterion, each.expected.criterion);
    }
    EXPECT_TRUE(was_shown("minimum = 10; maximum = 9999"));
}

TEST_F(AnalysisMenu, AFitThatWasGivenUpSaysSoOnScreenAndInTheListing) {
    start_listing();
    // At the limit of 10 the y allows ten more cycles and the n gives up, hence the 20 in the
    // message.
    run(slow_table(), "d0<enter>i10<enter>m12 13 23<enter>yn<esc>");
    EXPECT_TRUE(was_shown("Convergence NOT reached after  20 iterations"));
    EXPECT_THAT(listing(), HasSubstr("Convergence NOT reached after  20 iterations"));
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown("d - Delta:   .0000"));
    EXPECT_TRUE(was_shown("Delta: .0000 ;"));
    EXPECT_THAT(listing(), HasSubstr("Delta: .0000 ;"));
}

// R 4.2.2: loglin(Titanic, combn(4, 2, simplify = FALSE), eps = 0.01) takes 13 iterations, and
// glm on the 28 cells that are not crew children has 10 df (tests/data/loglinear/figures.R).
TEST_F(AnalysisMenu, AContinuedFitCountsAllItsCyclesAndTheNoteTellsOfEmptyMargins) {
    start_listing();
    // Ten iterations are too few for the 13 needed, so one y is asked for, and the count must go
    // on from 10 instead of starting again.
    run(titanic_table(), "d0<enter>i10<enter>m12 13 14 23 24 34<enter>y<esc>");
    EXPECT_TRUE(was_shown("Reached maximum number of iterations without converging."));
    const std::string results = last_screen_with("Results");
    EXPECT_THAT(results, HasSubstr("Convergence reached after  13 iterations"));
    EXPECT_THAT(results, ContainsRegex("Likelihood Chi-square: 116.5880 +10 "));
    EXPECT_THAT(results, ContainsRegex("Pearson Chi-square: 109.6429 +10 "));
    // The table has 4 x 2 x 2 x 2 = 32 cells. The empty margin of crew by children covers sex by
    // survival, 4 cells, which leaves the 28 that R was given.
    EXPECT_THAT(results, HasSubstr("NOTE:    4 cells of empty margins are fitted as 0"));
    EXPECT_THAT(listing(), HasSubstr("Convergence reached after  13 iterations"));
    EXPECT_THAT(listing(), HasSubstr("NOTE:    4 cells of empty margins are fitted as 0"));
}

TEST_F(AnalysisMenu, AFormulaTypedPastTheFieldIsRefused) {
    // The twenty three-factor classes of six factors take 79 characters.
    const std::string all_triples =
        "123 124 125 126 134 135 136 145 146 156 234 235 236 245 246 256 345 346 356 456";
    const Table table(TableShape(std::vector<std::size_t>(6, 2)), 5.0);
    // The first 75 characters are exactly 19 whole classes (19 x 4 - 1), which still go into the
    // field.
    run(table, "m" + all_triples.substr(0, 75) + "<enter><esc>");
    EXPECT_FALSE(was_shown("does not fit"));
    EXPECT_TRUE(was_shown("Model to be tested: 321,421,521,621,431,531,631,541,641,651,432,532,"));

    // The first run has already shown a model to be tested, so was_shown() could not tell whether
    // the refused formula was fitted too; only the screens from here on count.
    const auto fitted_before = std::ssize(screens());
    run(table, "m<ctrl_backspace>" + all_triples + "<enter><enter><esc>");
    EXPECT_TRUE(was_shown("The model does not fit in 76 characters; shorten it to go on"));
    const std::vector<std::string> shown = screens();
    EXPECT_TRUE(
        std::none_of(shown.begin() + fitted_before, shown.end(), [](const std::string& screen) {
            return screen.find("Model to be tested:") != std::string::npos;
        }));
    // Once edited, the field is the model: the last class lost its 6.
    run(table, "m<ctrl_backspace>" + all_triples + "<enter><backspace><enter><esc>");
    EXPECT_THAT(last_screen_with("Results"), HasSubstr("542,642,652,543,643,53 "));
}

// A Tab separates classes as a blank does.
TEST_F(AnalysisMenu, ATabInTheFormulaSeparatesClasses) {
    run(slow_table(), "m12<tab>3<enter><esc>");
    EXPECT_TRUE(was_shown("Model to be tested: 21,3 "));
}

// Seven six-factor classes of a 3^7 table have 7 x 729 marginal cells.
TEST_F(AnalysisMenu, AModelWhoseMarginsExceedTheCapacitySaysSo) {
    // That makes 5103 cells, about twice the capacity. The blank after <enter> answers the
    // message, so that the closing escape reaches the menu.
    run(three7_table(), "m123456 123457 123467 123567 124567 134567 234567<enter> ");
    EXPECT_TRUE(was_shown("The marginal tables of the model exceed 2500 cells."));
    EXPECT_FALSE(was_shown("misspecified"));
    EXPECT_FALSE(was_shown("Results"));
}

TEST_F(AnalysisMenu, ARefusedFormulaIsEditedAtItsFault) {
    // The table has three factors, so 4 is the fault. The <del> removes it only if the cursor was
    // put on it; the 3 then takes its place and gives 12 3 2. With the cursor at the end, the
    // formula would have become 12 4 23.
    run(slow_table(), "m12 4 2<enter><del>3<enter><esc>");
    EXPECT_TRUE(was_shown(" TOO LARGE"));
    EXPECT_TRUE(was_shown("Model to be tested: 21,3,2"));
}

TEST_F(AnalysisMenu, FourDigitFiguresAreShownWhole) {
    // The table has 25 x 25 x 4 = 2500 cells. An empty formula stands for the constant model. The
    // 2475 df of the best model are 2500 less the 25 parameters of one 25-level factor, constant
    // included.
    run(Table(TableShape({25, 25, 4}), 3.0), "i9999<enter>m<enter><esc>b<enter> ");
    EXPECT_THAT(last_screen_with("Results"), HasSubstr("Maximum iterations: 9999;"));
    EXPECT_THAT(last_screen_with("Results"), HasSubstr("Model to be tested: Constant"));
    EXPECT_THAT(last_screen_with("Best Model:"), ContainsRegex("Best Model:[^\n]*df = +2475 "));
}

// R: loglin on UCBAdmissions gives 20.2043 for the three-factor term, and 19.8334 with 0.5 added.
TEST_F(AnalysisMenu, AssociationsFollowAChangeOfDelta) {
    run(admit_table(), "a<esc><esc>");
    EXPECT_THAT(last_screen_with("K-Factor"), HasSubstr("19.83"));
    // The associations are asked for both before and after delta changes within one run, so
    // results kept from the first request would show up as 19.83 again.
    run(admit_table(), "a<esc><esc>d0<enter>a<esc><esc>");
    EXPECT_THAT(last_screen_with("K-Factor"), HasSubstr("20.20"));
}

// Cars93 without delta: empty TYPE x AIRBAGS and TYPE x ORIGIN cells leave the marginal tests
// of those effects the df of their own tables, 10 and 5, which stand beside the partial tests'.
TEST_F(AnalysisMenu, MarginalTestsShowTheirOwnDfWhereTheyDiffer) {
    run(cars93_table(), "d0<enter>a<esc><esc>");
    const std::string effects = last_screen_with("Tests of Marginal and Partial Association");
    EXPECT_THAT(effects, ContainsRegex("│ +Mrg.Ass. │ +Mrg.Ass. │ +Mrg.Ass. │"));
    EXPECT_THAT(effects, ContainsRegex("│ +p │ +df │ +Chi-sqr. │"));
    EXPECT_THAT(effects, ContainsRegex(" 12 │ +12 │[^│]+│[^│]+│ +10 │ +39.490[0-9]* │"));
    EXPECT_THAT(effects, ContainsRegex(" 13 │ +6 │[^│]+│[^│]+│ +5 │ +18.361[0-9]* │"));
    // For 23 both tests have 2 df, so the marginal df column is left blank in this row.
    EXPECT_THAT(effects, ContainsRegex(" 23 │ +2 │[^│]+│[^│]+│ +│ +.48105 │"));

    run(cars93_table(), "d.5<enter>a<esc><esc>");
    // With 0.5 added no cell is empty and the extra column goes. Had this run shown no such table,
    // the search would find the one of the first run, which has the column, and fail.
    EXPECT_THAT(last_screen_with("Tests of Marginal and Partial Association"),
                Not(ContainsRegex("│ +df │")));
}

TEST_F(AnalysisMenu, AssociationsWhoseFitsDoNotConvergeAreMarkedAndTheOthersShown) {
    // The model of all two-factor effects lies on the boundary: the tests that need it cannot be
    // given, while the others can.
    run(slow_table(), "d0<enter>i9999<enter>a <esc><esc>");
    EXPECT_TRUE(
        was_shown("Iterative proportional fitting did not converge within 9999 iterations"));
    // At 9999 iterations the limit cannot be raised, so the advice is missing. This must be
    // checked before the run on the next table, whose limit of 10 does bring the advice.
    EXPECT_FALSE(was_shown("increase max. no. of iterations"));
    const std::string k_factor = last_screen_with("K-Factor");
    EXPECT_THAT(k_factor, HasSubstr("--: its fit did not converge"));
    EXPECT_THAT(k_factor, ContainsRegex("  1 │ +3 │ +[.0-9]+ │"));
    // Order 2 compares the models with and without two-factor effects, and order 3 compares the
    // former with the saturated model. Both need the fit that failed; order 1 does not.
    EXPECT_THAT(k_factor, ContainsRegex("  2 │ +3 │ +-- +│ +-- +│ +-- +│ +-- +│"));
    EXPECT_THAT(k_factor, ContainsRegex("  3 │ +1 │ +-- +│ +-- +│ +-- +│ +-- +│"));
    const std::string effects = last_screen_with("--: its fit did not converge");
    // The partial test of 12 starts from the model of all two-factor effects and is marked; the
    // marginal test uses the table of factors 1 and 2 alone and has its figures.
    EXPECT_THAT(effects, ContainsRegex(" 12 │ +1 │ +-- +│ +-- +│ +[.0-9]+ │ +[.0-9]+ │"));

    run(aids2_table(), "i10<enter>a <esc><esc>");
    EXPECT_TRUE(was_shown("did not converge; increase max. no. of iterations"));
}

TEST_F(AnalysisMenu, SlicesFollowEachOtherUntilTheUserStops) {
    // Factor 4 does not exist in this three-factor table, and the bare <enter> repeats factor 2;
    // each is refused before 1 is taken. Then y asks for the second slice and n stops before the
    // third.
    run(admit_table(), "o4<enter>2<enter><enter>1<enter><esc>y<esc>n");
    EXPECT_TRUE(was_shown("Invalid factor"));
    EXPECT_TRUE(was_shown("Dupl. Factor"));
    // The totals add up the column: 353 + 17 = 370 and 207 + 8 = 215.
    EXPECT_THAT(last_screen_with("Obs. Freq.:F2 by F1 w/in vars:       F3:2"),
                ContainsRegex("2 [^0-9]*17 [^0-9]*8 [^0-9]*25 .*Total[^0-9]*370 [^0-9]*215 "));
    EXPECT_FALSE(was_shown("F3:3"));
}

// Each refusal of a factor takes the place of the one before it.
TEST_F(AnalysisMenu, ASliceFactorsNewMessageReplacesTheOld) {
    run(admit_table(), "o4<enter>x<enter><esc>");
    EXPECT_TRUE(was_shown("Invalid factor"));
    const std::string not_number = last_screen_with("NOT NUMBER");
    // The blanks before the message and the line end right after it leave no room for remains of
    // the longer "Invalid factor".
    EXPECT_THAT(not_number, HasSubstr("Factor 1: x" + std::string(46, ' ') + "NOT NUMBER\n"));
}

TEST_F(AnalysisMenu, ATablePrintedWholeShowsEachSliceAsItGoes) {
    start_listing();
    // Screens are otherwise recorded at waits for a key, and a table printed whole does not wait
    // between its slices.
    keep_every_frame();
    run(admit_table(), "o2<enter>1<enter>y");
    for (const char* slice : {"F3:1", "F3:6"}) {
        EXPECT_TRUE(was_refreshed_with(std::string("by F1 w/in vars:       ") + slice)) << slice;
        EXPECT_THAT(listing(), HasSubstr(slice));
    }
    EXPECT_FALSE(was_shown("MORE?"));
}

TEST_F(AnalysisMenu, FractionalCountsAreNotRounded) {
    run({TableShape({2, 2}), {2.5, 1, 1, 1}}, "o<enter><enter><esc>");
    EXPECT_THAT(last_screen_with("Obs. Freq."), HasSubstr("2.50"));
}

TEST_F(AnalysisMenu, ResidualsOfAnExactFitShowNoRoundingNoise) {
    start_listing();
    run(caith_table(), "m1 2<enter>r<enter><enter>y<esc>");
    // The class 123 makes this model saturated, so the fit equals the counts and the residuals are
    // zero. Rounding noise in them would be printed with a negative exponent.
    run(admit_table(), "m<ctrl_backspace>12 123<enter>s<enter><enter>y<esc>");
    // Shows that the residuals down to the last slice did reach the listing, so the loop below has
    // lines to judge.
    EXPECT_THAT(listing(), HasSubstr("Stdrd. Resid.:F1 by F2 w/in vars:       F3:6"));
    // Only a p-level far in the tail takes an exponent.
    std::istringstream lines(listing());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Chi-square:") == std::string::npos) {
            EXPECT_THAT(line, Not(HasSubstr("E-")));
        }
    }
}

TEST_F(AnalysisMenu, StructuralZerosBarTheTestsUntilTheyAreRemoved) {
    const Table counts(TableShape({2, 2, 2}), {5, 0, 5, 5, 0, 5, 5, 5});
    // The zeros are cells 1 and 4, counted from 0 with the first factor running fastest. The x
    // passes over cell 1 and the y marks cell 4, which is 1:1 2:1 3:2. The a and b at the end are
    // then both refused.
    EXPECT_THAT(run(counts, "zxy<enter> ab").structural_zeros, ElementsAre(4));
    EXPECT_TRUE(was_shown("1:1  2:1  3:2 is structural zero? (y/n)"));
    EXPECT_TRUE(was_shown("Not available for tables with structural zeros."));
    EXPECT_EQ(beeps(), 2);

    // Here both zeros are marked, and a second z removes the marks, after which a is carried out.
    EXPECT_TRUE(run(counts, "zyy za<esc><esc>").structural_zeros.empty());
    // Escape at the second question also drops the zero already confirmed at the first.
    EXPECT_TRUE(run(counts, "zy<esc>").structural_zeros.empty());
}

TEST_F(AnalysisMenu, TheFirstHundredStructuralZerosAreKept) {
    Table counts(TableShape({20, 20}), 1.0);
    // There are 120 zeros to ask about; the 101st y goes one past the limit and brings the
    // message, while the first hundred stay marked.
    std::fill_n(counts.values().begin(), 120, 0.0);
    EXPECT_EQ(run(counts, "z" + std::string(101, 'y') + " ").structural_zeros.size(), 100U);
    EXPECT_TRUE(was_shown("Too many structural zeros (max = 100)."));
}

TEST_F(AnalysisMenu, TheShortReportListsTheSelectedModelWithoutItsSteps) {
    start_listing();
    out_control().report_style = ReportStyle::short_form;
    // The keys read as option 1 with .95, then option 2 with .0001. The first exceeds the maximum
    // of .90 and P(1) is listed as .1; the second is accepted for P(2).
    run(birthwt_table(), "b1.95<enter>2.0001<enter>m12 13 14 23 34<enter><enter> ");
    EXPECT_TRUE(was_shown("min = 0.05, max = 0.90"));
    EXPECT_THAT(listing(), HasSubstr("Initial model is selected by user"));
    EXPECT_THAT(listing(), HasSubstr("P(1) > .100000"));
    EXPECT_THAT(listing(), HasSubstr("P(2) > .000100"));
    EXPECT_THAT(listing(), HasSubstr("Best Model:"));
    EXPECT_THAT(listing(), Not(HasSubstr("models considered")));
}

TEST_F(AnalysisMenu, ALongSearchThatIsNotContinuedNamesNoBestModel) {
    start_listing();
    settings.fit = {.delta = 0, .max_iterations = 500};
    settings.formula.text = "1 2";
    // The y continues the search once and the n ends it at the next question, so the listing has
    // to say twice that the model is not yet found.
    run(seven_factor_table(), "b<enter>yn ");
    EXPECT_TRUE(was_shown("has not yet been found; continue?"));
    EXPECT_TRUE(was_shown("The search stopped before it had found the best model."));
    EXPECT_TRUE(was_shown("Model reached:"));
    // The rule below the initial model goes with it.
    EXPECT_THAT(last_screen_with("Model reached:"), Not(ContainsRegex("├ +┤")));
    EXPECT_FALSE(was_shown("Best Model:"));
    EXPECT_EQ(settings.formula.text, "1 2");
    EXPECT_THAT(listing(), ContainsRegex("not yet found.*Initial model:.*not yet found.*"
                                         "stopped before it had found.*Model reached:"));
    EXPECT_THAT(listing(), Not(HasSubstr("Best Model:")));
}

TEST_F(AnalysisMenu, ALongSearchContinuedToItsEndOffersNoModelBeyondTheField) {
    settings.fit = {.delta = 0, .max_iterations = 500};
    settings.formula.text = "1 2";
    const Table counts = seven_factor_table();
    // Runs the same search without the menu to learn how often it stops with a full log, and
    // collects one y for each stop. The script thus has exactly as many answers as the menu will
    // ask for.
    ModelSearch search(counts, settings.fit, {});
    SearchObserver silent;
    std::string answers;
    while (search.llm_search_best_model(silent) == SearchStatus::log_full)
        answers += 'y';
    // Without a single stop the test would not exercise a continued search at all.
    ASSERT_FALSE(answers.empty());
    run(counts, "b<enter>" + answers + " ");
    EXPECT_TRUE(was_shown("Best Model:"));
    EXPECT_TRUE(was_shown("too long for option M"));
    EXPECT_EQ(settings.formula.text, "");
}

TEST_F(AnalysisMenu, ABreakEndsTheSearchAlsoWhenTheListingMeetsIt) {
    const Table counts = seven_factor_table();
    const LoglinTable table{.factors = typed_factors(counts.shape()), .counts = counts};
    const auto run_is_broken_off = [&] {
        // The first break leaves its mark in state that outlives the search. It is cleared each
        // time so that the second search is ended by its own Ctrl-C, confirmed with y.
        con_user_stop_flag() = false;
        con_restart_break_polling();
        terminal.plant_key(Key::ctrl_c);
        type("y");
        SearchDisplay display(table, true);
        return ModelSearch(counts, {}, {}).llm_search_best_model(display) == SearchStatus::stopped;
    };
    EXPECT_TRUE(run_is_broken_off());
    start_listing();
    EXPECT_TRUE(run_is_broken_off());
    EXPECT_THAT(listing(), HasSubstr("Terminated by user"));
}

TEST_F(AnalysisMenu, AStartWhoseMarginsExceedTheCapacitySaysSo) {
    // 500 + 500 + 500 + 625 + 500 marginal cells
    start_listing();
    // These margins add up to 2625 cells. The table itself has exactly 2500, so it is the margins
    // that go over.
    run(Table(TableShape({5, 5, 5, 4, 5}), 3.0), "bm1234 1235 1245 1345 2345<enter><enter> ");
    EXPECT_FALSE(was_shown("continue?"));
    EXPECT_TRUE(was_shown("The marginal tables of the starting model exceed 2500 cells."));
    EXPECT_FALSE(was_shown("misspecified"));
    EXPECT_FALSE(was_shown("Best Model:"));
    EXPECT_THAT(listing(),
                HasSubstr("The marginal tables of the starting model exceed 2500 cells."));
}

// R 4.2.2: loglin(eps = 1e-10) gives 10556.8060 on 1808 df for the model of all three-factor
// effects of the counts plus 0.5 (tests/data/loglinear/figures.R).
TEST_F(AnalysisMenu, ASearchStoppedByTheCapacityNamesNoBestModelAndOffersNoContinuation) {
    start_listing();
    // All three-factor effects take 35 x 27 = 945 marginal cells, all four-factor effects 35 x 81
    // = 2835, which is too many. The model reached is therefore the former, with 2187 - (1 + 14 +
    // 84 + 280) = 1808 df.
    run(three7_table(), "b<enter> ");
    const std::string stop =
        "The search stopped: the marginal tables of a model exceed 2500 cells.";
    EXPECT_TRUE(was_shown(stop));
    EXPECT_FALSE(was_shown("continue?"));
    EXPECT_FALSE(was_shown("Best Model:"));
    EXPECT_THAT(last_screen_with(stop), Not(HasSubstr("Best initial model:")));
    EXPECT_THAT(last_screen_with(stop),
                ContainsRegex("Model reached: +Chi-Square = 10556.81 +df = +1808 "));
    EXPECT_THAT(listing(), HasSubstr(stop));
    EXPECT_THAT(listing(), ContainsRegex("Model reached: +Chi-Square = 10556.81 +df = +1808 "));
    EXPECT_THAT(listing(), Not(HasSubstr("Best Model:")));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(AnalysisMenu, ASearchThatDoesNotConvergeReportsNoModel) {
    start_listing();
    run(slow_table(), "d0<enter>i10<enter>b<enter> ");
    EXPECT_TRUE(was_shown("did not converge; increase max. no. of iterations"));
    EXPECT_FALSE(was_shown("Best Model:"));
    EXPECT_THAT(listing(), HasSubstr("The search stopped: a fit did not converge."));
    EXPECT_THAT(listing(), Not(HasSubstr("Best Model:")));
}

}  // namespace
}  // namespace zem::loglinear
