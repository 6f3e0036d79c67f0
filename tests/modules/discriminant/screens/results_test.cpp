/*
 * Runs whole analyses from typed keys and checks the screens, beeps and saved files that result.
 * Since analyse demands that every key is used, a message or question too many or too few can fail
 * a test even where no text is compared. The settings outlive each analyse call within a test,
 * while define replaces only their specification. Reading a saved file with cases_of makes it the
 * current one, so dat_variable then describes that file and not the analysed data.
 */
#include <cmath>
#include <filesystem>
#include <random>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/condition.hpp"
#include "module_test.hpp"
#include "modules/common/results/group_label.hpp"
#include "modules/discriminant/results/case_saving.hpp"
#include "modules/discriminant/results/classification_tables.hpp"
#include "tests/support/file_size_limit.hpp"

namespace zem::discriminant {
namespace {

using testing::ContainsRegex;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using StepResults = ModuleTest;
using CaseListings = ModuleTest;
using Saving = ModuleTest;
using CanonicalMenu = ModuleTest;

/// Two groups of that many cases in all, with two variables.
std::string many_cases(int count) {
    std::string csv = "G,X,Y\n";
    for (int i = 0; i < count; ++i) {
        csv += std::to_string(i % 2 + 1) + "," + std::to_string(i % 7 + i % 2) + "," +
               std::to_string(i % 5) + "\n";
    }
    return csv;
}

TEST_F(StepResults, TheFinalScreenNamesTheLastStepTaken) {
    define_cars();
    analyse("mn2<enter><enter><esc><esc>");
    const std::string final_screen = screen_with("Step 2 (Final Step)");
    // With 32 cars, three groups and one variable already in the model, the df are 3 - 1 = 2 and
    // 32 - 3 - 1 = 28.
    EXPECT_THAT(final_screen, HasSubstr("entered: QSEC     F (  2,   28) = 5.32264"));
}

TEST_F(StepResults, AnEmptyModelHasNoStepAndNoTables) {
    define_cars();
    // No variable is entered under f100. Ten choices follow, each with an x for its message, which
    // accounts for the ten beeps.
    analyse("mf100<enter><enter><enter>ixdxsxcxfxmxlxhxpxvx<esc><esc>");
    EXPECT_THAT(screen_with("Step 0 (Final Step)"), Not(HasSubstr("Last variable")));
    EXPECT_TRUE(was_shown(" No summary available at step zero."));
    EXPECT_EQ(beeps(), 10);
}

TEST_F(StepResults, FollowEveryStepUntilEsc) {
    define_cars();
    // One call holds two runs. The first is left after step 1, where c is refused because DISP
    // stands alone; the second removes variables and is left after its step 1, so no step 2 may
    // appear.
    analyse("mo<enter><enter>cx<esc>m<enter><enter><esc><esc>");
    EXPECT_TRUE(was_shown(" Only one variable was entered"));
    EXPECT_THAT(screen_with("entered: DISP"), HasSubstr("Step 1 "));
    // The backward run shows nothing while it fills its model.
    EXPECT_THAT(screen_with("Step 0 "), HasSubstr("in the model: 6"));
    EXPECT_THAT(screen_with("removed: WT"), HasSubstr("Step 1 "));
    EXPECT_FALSE(was_shown("Step 2"));
}

TEST_F(StepResults, OneVariableBelowTheToleranceStopsTheRun) {
    define_cars();
    analyse("t.8<enter><enter>x<esc>");
    EXPECT_TRUE(was_shown(" Minimum tolerance less than specified limit "));
}

TEST_F(CaseListings, UserDefinedPriorsOutliveOtherResultsAndDataOfAsManyGroups) {
    define_small();
    // The priors .2 and .6 sum to .8 and are scaled to .25 and .75.
    analyse(
        "<enter>mppnn.2<enter>.6<enter><enter>x<enter><esc>cf<esc><esc><esc>p<enter><esc><esc><"
        "esc>");
    EXPECT_TRUE(was_shown("program will adjust probabilities"));
    EXPECT_THAT(screen_with("Posterior Probabilities"), ContainsRegex("p=.25000 .* p=.75000"));
    analyse("<esc>");
    EXPECT_EQ(settings.choices.priors.option(), PriorOption::user_defined);

    // Three groups instead of two: the two priors typed in no longer fit, so the option falls
    // back.
    define_cars();
    analyse("<esc>");
    EXPECT_EQ(settings.choices.priors.option(), PriorOption::proportional);
}

TEST_F(CaseListings, F8SwitchesAConditionInForceOffAndKeepsIt) {
    define_small();
    const auto compiled = dat_compile_condition("V2<13", dat_current_file().description());
    dat_selection() = {
        .text = "V2<13", .include = true, .compiled = std::get<CompiledCondition>(compiled)};
    con_session().selection_state = SelectionState::on;
    // The two progress messages are soon overwritten, so every frame has to be kept for them to be
    // found.
    keep_every_frame();
    analyse("<enter>m<f8><enter><esc><esc><esc>");
    EXPECT_FALSE(dat_selection_active());
    EXPECT_EQ(dat_selection().text, "V2<13");
    EXPECT_TRUE(was_refreshed_with(" Computing ...           "));
    EXPECT_TRUE(was_refreshed_with(" Initializing ...          "));
}

TEST_F(CaseListings, ShowEveryCopyAndTheCasesOfNoGroup) {
    define_small();
    weight_by(4);
    analyse("<enter>l<enter><esc>cau<esc><esc><esc><esc>");
    // Case 4 is missing because it lacks X. Case 8 belongs to no group, shows dashes for its own,
    // and lies nearest to group 7.
    EXPECT_THAT(screen_with("Classification of Cases"),
                ContainsRegex(" 3 [^\n]*\n│ +5 .*│ +8 │ +--- +│ +G_2:7 │ +G_1:1 "));
    // The weight 2.5 gives case 2 three rows.
    EXPECT_THAT(screen_with("Unstandardized Canonical Scores"),
                ContainsRegex("│ +1 [^\n]*\n(│ +2 [^\n]*\n){3}│ +3 [^\n]*\n│ +5 "));
}

TEST_F(CaseListings, AskForMoreBetweenChunksOnly) {
    // The 1666 cases fill exactly two chunks of 833, so after the second no question may come that
    // would swallow the next key.
    define(many_cases(2 * 833), {1, 2}, 2);
    analyse("<enter>h<enter><esc>y<esc>h<enter><esc>ncau<esc>y<esc><esc><esc><esc>");
    // Number 834 opens the second chunk of distances, and 1251 below that of the scores, whose
    // chunks are larger.
    EXPECT_THAT(screen_with("  834 │"), HasSubstr("Squared Mahalanobis"));
    EXPECT_THAT(screen_with(" 1251 │"), HasSubstr("Canonical Scores"));
}

TEST(CaseResultsRow, IsMarkedByTheStatisticShown) {
    const Labels labels{.groups = {"A", "B"}};
    const Classification result{
        .squared_distances = {1, 2}, .posteriors = {0.2, 0.8}, .ranking = {1, 0}};
    // The case is in group A. By distance A is nearest, 1 against 2, but by posterior B wins with
    // .8, so only that statistic marks the case. Without a group of its own there is nothing to
    // contradict.
    EXPECT_FALSE(case_results_row(CaseStatistic::distances, result, 0, labels).marked);
    EXPECT_TRUE(case_results_row(CaseStatistic::posteriors, result, 0, labels).marked);
    EXPECT_FALSE(case_results_row(CaseStatistic::posteriors, result, std::nullopt, labels).marked);
}

TEST_F(CaseListings, AreRefusedWhenTheFileHasChanged) {
    define_small();
    // The file on disk now has a single variable, unlike the one that was loaded.
    test::write_data_file("DATA.ZEM", "A\n1\n");
    analyse("<enter>m<enter>xcauxsux<esc>i<esc><esc><esc>");
    // The three choices that go back to the cases are refused, while the table of variables needs
    // only the model and is still shown.
    EXPECT_EQ(beeps(), 3);
    EXPECT_FALSE(was_shown("CLASSIFICATION MATRIX"));
    EXPECT_TRUE(was_shown("Variables currently in the model"));
}

// The pooled variances are 1 and 3, and the covariance is 0.
TEST_F(Saving, WritesEachStatisticBesideTheKeptVariables) {
    define_small();
    weight_by(4);
    analyse("<enter>vc3 1<enter>RANKS<enter><enter>x<esc><esc>");
    dat_weight().on = false;
    analyse("<enter>vm<enter>FAR<enter><enter>xvp<enter>POST<enter><enter>x<esc><esc>");
    EXPECT_TRUE(was_shown("Results saved in file: POST.ZEM"));

    const auto ranks = cases_of("RANKS.ZEM");
    // The weights give 1 + 3 + 1 copies in group 1, three cases in group 2 and the one outside: 9.
    ASSERT_EQ(ranks.size(), 9U);
    // The third copy of case 2. The kept variables come in file order, G before Y, although 3 1
    // was typed; then follow the nearest and the second nearest group.
    EXPECT_THAT(ranks[3], ElementsAre(1, 4, 1, 7));
    EXPECT_THAT(ranks[8], ElementsAre(9, 5, 7, 1));
    EXPECT_EQ(dat_variable(3).name, " Class_1");

    // The case (1, 1) is compared with the means (2, 2) and (12, 5): 1 / 1 + 1 / 3 and 121 / 1 +
    // 16 / 3.
    EXPECT_THAT(cases_of("FAR.ZEM").at(0),
                ElementsAre(DoubleNear(1 + 1.0 / 3, 1e-9), DoubleNear(121 + 16.0 / 3, 1e-9)));
    EXPECT_EQ(dat_variable(2).name, "   Gr2_7");
    // With equal groups the log of the posterior is half the difference of the distances, (4 / 3 -
    // 379 / 3) / 2 = -125 / 2, the other posterior being practically 1.
    EXPECT_NEAR(std::log(cases_of("POST.ZEM").at(0).at(1)), -125.0 / 2, 1e-9);
}

TEST_F(Saving, ClassificationsNameTheirCodesAsTheGroupingVariableDoes) {
    define("G,X,Y\nNo,1,5\nYes,4,2\nNo,2,4\nYes,5,1\nNo,1,3\nYes,6,2\n", {1, 2}, 2);
    analyse("<enter>vc<enter>RANKS<enter><enter>x<esc><esc>");
    const auto ranks = cases_of("RANKS.ZEM");
    ASSERT_EQ(ranks.size(), 6U);
    EXPECT_THAT(ranks[0], ElementsAre(1, 2));
    // Variable 1 holds the nearest group and variable 2 the next; both need the texts, not just
    // the first.
    for (const int number : {1, 2}) {
        const Variable& saved = dat_variable(number);
        EXPECT_EQ(code_text_value(saved, 1), "No") << saved.name;
        EXPECT_EQ(code_text_value(saved, 2), "Yes") << saved.name;
    }
}

TEST_F(Saving, NeverOverwritesTheDataFile) {
    define_small();
    const std::string before = test::read_file("DATA.ZEM");
    // The path ./data names the data file in another way, in lower case and without its extension,
    // and must still be recognised.
    analyse("<enter>vc2 2<enter>x<enter><enter>x<esc>csu<enter>./data<enter>x<esc><esc><esc><esc>");
    EXPECT_TRUE(was_shown(" Each variable in the list can only appear once."));
    EXPECT_TRUE(was_shown("Do not overwrite"));
    // One message would satisfy was_shown for both attempts to overwrite, so the beeps count the
    // refusals.
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(test::read_file("DATA.ZEM"), before);
}

TEST_F(Saving, LeavesNoFileWhenTheSelectionLeavesNoCase) {
    define_small();
    // The condition excludes all cases, as every group code is above 0. Both the classification
    // matrix and the saving are then refused.
    analyse("<enter>m<f8>eV1>0<enter>y<enter>xvc<enter>NONE<enter><enter>x<esc><esc>");
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown(" NO VALID CASES; edit selection condition (F8) "));
    EXPECT_FALSE(std::filesystem::exists("NONE.ZEM"));
}

TEST_F(Saving, KeepsTheOlderFileWhenTheDiskIsFull) {
    define(many_cases(2000), {1, 2}, 2);
    test::write_file("OLD.ZEM", "older results");
    {
        // Two posteriors for each of 2000 cases cannot fit into 4096 bytes. The block lifts the
        // limit again before the results are checked.
        const test::FileSizeLimit limit(4096);
        analyse("<enter>vp<enter>OLD<enter><enter>yx<esc><esc>");
    }
    EXPECT_TRUE(was_shown(" Internal write error"));
    EXPECT_FALSE(was_shown("Results saved"));
    // The older file survives only if the new one takes its place after it has been written
    // completely.
    EXPECT_EQ(test::read_file("OLD.ZEM"), "older results");
}

TEST_F(Saving, CanBeBrokenOffAmongTheCopiesOfOneCase) {
    define("G,X,W\n1,1,1E9\n1,3,1\n2,2,1\n2,4,1\n", {1, 2}, 1);
    weight_by(3);
    test::write_file("OLD.ZEM", "older results");
    // The break arrives when the values of the first case are asked for, so it has to be noticed
    // while its 1E9 copies are written.
    const auto break_off = [&](const Observation&) {
        terminal.plant_key(Key::ctrl_c);
        return std::vector{1.0};
    };
    // The first y agrees to replace OLD, the second confirms the break.
    type("OLD<enter><enter>yy");
    dsc_save_case_results(ObservationReader::of_all(settings.spec, std::vector{0.0}),
                          {.new_names = {"NEW"}, .values_of = break_off});
    EXPECT_TRUE(all_keys_used());
    EXPECT_EQ(test::read_file("OLD.ZEM"), "older results");
}

TEST_F(CaseListings, AndSavedFilesCarryTheCaseNames) {
    DataDescription description{.case_name_length = 20};
    description.variables = {{.name = "G"}, {.name = "X"}, {.name = "Y"}};
    auto writer = DataFileWriter::create("NAMED.ZEM", description).value();
    // Case 2 belongs to group 1 but has X = 9, beyond the mean 6.5 of group 2, so it is
    // misclassified and gets the asterisk. Each name fills all 20 characters of the field.
    for (const int i : {1, 2, 3, 4, 5, 6, 7, 8}) {
        ASSERT_TRUE(writer.add_case(std::vector{i <= 4 ? 1.0 : 2.0, i == 2 ? 9.0 : i, i % 2 * 1.0},
                                    "Specimen of number " + std::to_string(i)));
    }
    // The file has to be committed before define_in can load it.
    ASSERT_TRUE(writer.commit());
    define_in("NAMED.ZEM", {1, 2}, 2);
    analyse("<enter>l<enter><esc>cau<esc>su<enter>OUT<enter><enter>x<esc><esc><esc>");
    EXPECT_THAT(screen_with("Classification of Cases"), HasSubstr("*Specimen of number 2"));
    EXPECT_THAT(screen_with("Unstandardized Canonical Scores"), HasSubstr("Specimen of number 8"));
    EXPECT_EQ(std::get<DataFile>(DataFile::open("OUT.ZEM")).case_name(8), "Specimen of number 8");
}

// R: pf(99.995, 1, 39998, lower.tail = FALSE) = 1.62821E-23.
TEST_F(StepResults, ShowTheFarTailOfAnFWithManyErrorDf) {
    // The group means differ by .1 with 20000 cases each: the squares between groups sum to 100
    // and those within to 40000, so F = 100 * 39998 / 40000 = 99.995.
    define("G,X,W\n1,1,1E4\n1,3,1E4\n2,1.1,1E4\n2,3.1,1E4\n", {1, 2}, 1);
    weight_by(3);
    analyse("m<enter>i<esc>d<esc><esc><esc>s<esc><esc><esc>");
    // R: pf(99.995, 1, 39998, lower.tail = FALSE) = 1.628207E-23, so the bound that holds at four
    // digits is .1629E-22.
    EXPECT_TRUE(was_shown("(  1,39998) = 99.99500  p < .1629E-22"));
}

TEST_F(StepResults, RefuseWhatTooManyVariablesLeaveNoRoomFor) {
    constexpr int VARIABLES = 66;
    std::string csv = "G";
    for (int variable = 0; variable < VARIABLES; ++variable)
        csv += ",X" + std::to_string(variable);
    // The standard fixes the sequence of this engine from its default seed, so the data are the
    // same in every run.
    std::minstd_rand random;
    // Three cases per variable, 198 in all, leave 196 df within groups, more than the 66 variables
    // need.
    for (int i = 0; i < 3 * VARIABLES; ++i) {
        csv += "\n" + std::to_string(i % 2 + 1);
        for (int variable = 0; variable < VARIABLES; ++variable)
            csv += "," + std::to_string(random() % 100);
    }
    define(csv, {1, 2}, VARIABLES);
    // The choices c, m, l and vc are refused with a beep each; f still shows its table.
    analyse("<enter>cxmxlxvc<enter>xf<esc><esc><esc>");
    EXPECT_EQ(beeps(), 4);
    EXPECT_TRUE(was_shown(" Too many variables. Contact Velmorix for larger version."));
    EXPECT_TRUE(was_shown("Classification Functions"));
}

TEST_F(StepResults, LongerStepsSayWhatTheyAreDoing) {
    define_cars();
    // Without this, messages that are replaced before the next key would be lost.
    keep_every_frame();
    analyse("<enter>c<esc><esc><esc>");
    EXPECT_TRUE(was_refreshed_with(" Extracting Canonical Roots ... "));
    EXPECT_TRUE(was_refreshed_with(" Computing...    "));
    EXPECT_TRUE(was_refreshed_with(" Initializing Analysis ..."));
}

TEST_F(StepResults, SavingWithoutAVariableEnteredIsRefusedInItsOwnWords) {
    define_cars();
    analyse("mf100<enter><enter><enter>vx<esc><esc>");
    EXPECT_TRUE(was_shown(" No variables were entered "));
    // The wording with a full stop is a different message and must not appear here.
    EXPECT_FALSE(was_shown(" No variables were entered."));
}

TEST_F(CanonicalMenu, RefusesWhatTheRootsDoNotAllow) {
    define_small();
    // Two groups give a single root, so there is no second axis for a plot.
    analyse("<enter>ctu<esc><esc><esc>");
    EXPECT_TRUE(was_shown(" Only one canonical root was extracted; cannot do x-y plot"));

    // The group means are (0, 0) and (.0005, 0), so the only root is practically zero.
    define("G,X,Y\n1,-1,-1\n1,1,1\n2,-1,1\n2,1.001,-1\n", {1, 2}, 2);
    analyse("<enter>cx<esc><esc>");
    EXPECT_TRUE(was_shown("Disc. Functions cannot be computed"));
}

}  // namespace
}  // namespace zem::discriminant
