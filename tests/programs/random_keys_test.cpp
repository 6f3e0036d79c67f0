/*
 * Puts five analysis programs through random keys, each from several known places in its dialogue.
 * A plan names the program, a sample data file, the keys that mean something to its menus and the
 * openings, which are key sequences typed first. The openings share strings that fill in the
 * variables, so they can stop at a menu, in a half-finished entry, at the options or in the
 * results. One parameterised test takes the plans in turn, checking the openings before the random
 * keys.
 */
#include "tests/support/random_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zem::test {
namespace {

RandomKeyPlan survival_plan() {
    // Variable 1 holds the times and variable 2 tells which cases are censored; the codes for
    // uncensored and censored follow, here 0 and 1.
    const std::string times = "v1<enter>e2<enter>0<enter>1<enter>";
    return {
        .program = "zem_sur",
        .sample = "samples/sur/marrow.csv",
        .hot_keys = "vegcnsilktmpdfh123",
        .openings = {"", "l" + times, "li", "l" + times + "<enter>", "liv1-3<enter>n9999<enter>",
                     "k" + times + "<enter>", "t" + times + "g3<enter>1<enter>2<enter>",
                     "t" + times + "g3<enter>1<enter>2<enter><enter>",
                     "m" + times + "g3<enter>1-3<enter><enter>",
                     "m" + times + "g3<enter>1-3<enter><enter>d"}};
}

RandomKeyPlan regression_plan() {
    // Times in variable 1, predictors in 3 and 5 to 7, then the censoring variable with its two
    // codes.
    const std::string model = "v1<enter>3 5-7<enter>e2<enter>0<enter>1<enter>";
    const std::string strata = "ad4<enter>1 2<enter>";
    // The first Enter leaves the variables for the options, the second starts the estimation and
    // the space acknowledges its end.
    const std::string estimate = "<enter><enter><space>";
    // Each "m" between "r" and the variables moves on to the next model, so "rmmm" is the fourth.
    return {.program = "zem_su2",
            .sample = "samples/su2/lung.csv",
            .hot_keys = "mvecadonspg123y",
            .openings = {"", "fv1<enter>e2<enter>0<enter>1<enter><enter>", "r" + model + strata,
                         "r" + model + "<enter>", "r" + model + strata + estimate,
                         "r" + model + estimate + "3", "rm" + model + estimate + "v",
                         "rmm" + model + estimate + "m", "rmmm" + model + strata + estimate}};
}

RandomKeyPlan loglinear_plan() {
    const std::string table = "iv1-3<enter>f4<enter>c1 2<enter>1 2<enter>1-6<enter><enter>";
    // Unlike the table above, this one lists code 7 for the third variable and has no entry for
    // "f".
    const std::string with_zeros = "v1-3<enter>c1 2<enter>1 2<enter>1-7<enter><enter>";
    return {.program = "zem_log",
            .sample = "samples/log/admit.csv",
            .hot_keys = "vfictbamozdsrlyn12345",
            .openings = {"", "iiv4<enter>t", "v1-3<enter>c", table, table + "o<enter><enter>n",
                         table + "bm12 3<enter>", table + "a", table + "m12 13 23<enter>",
                         table + "m123<enter>mn", with_zeros + "d0<enter>",
                         with_zeros + "zyyyy m1 23<enter>"}};
}

RandomKeyPlan discriminant_plan() {
    const std::string options = "v1<enter>2-7<enter>c4 6 8<enter><enter>";
    const std::string results = options + "<enter>";
    return {.program = "zem_dis",
            .sample = "samples/dis/cars.csv",
            .hot_keys = "vcmtonfidslhparubg",
            .openings = {"", options, options + "cp", options + "cm", options + "mo<enter>",
                         options + "mmo<enter>", results, results + "lpp", results + "v",
                         results + "c", results + "csu"}};
}

/// On data with fifteen dependent variables, so that every kind of design is within reach.
RandomKeyPlan anova_plan() {
    // Codes 1 to 3 of variable 1 and codes 1 and 2 of variable 2 make 3 * 2 = 6 groups.
    const auto groups_with = [](const std::string& dependents) {
        return "v1 2<enter>" + dependents + "<enter>o1-3<enter>1 2<enter>";
    };
    const std::string plain = groups_with("3-5");
    const std::string adjusted = groups_with("3 4") + "c5<enter><enter>";
    // The levels must multiply to the number of dependent variables: 3 phases of 5 hours take the
    // 15 variables 3 to 17.
    const std::string repeated =
        groups_with("3-17") + "w2<enter> PHASE<enter>3<enter>2HOUR<enter>5<enter><enter><enter>";
    return {.program = "zem_man",
            .sample = "tests/data/anova/effects_obrien.csv",
            .hot_keys = "vcownriasphldtumgeby123",
            .openings = {"", plain, plain + "rrf<enter>", adjusted + "d",
                         adjusted + "h12<enter><esc>", adjusted + "w",
                         adjusted + "osdra<enter>s1<enter>", repeated + "p", repeated + "l",
                         repeated + "ogm<enter>s1234<enter>", repeated + "a<end><f10>g"}};
}

const std::vector<RandomKeyPlan> PLANS{
    survival_plan(), regression_plan(), loglinear_plan(), discriminant_plan(), anova_plan(),
};

class RandomKeys : public testing::TestWithParam<RandomKeyPlan> {};

TEST_P(RandomKeys, EndInGoodOrder) {
    // An opening that the program refuses would leave the random keys starting somewhere else than
    // planned, so the test stops here.
    ASSERT_TRUE(openings_are_accepted(GetParam()));
    EXPECT_TRUE(survives_random_keys(GetParam()));
}

// The program name becomes part of the test name, which has to be unique; a second plan for the
// same program would need another name.
INSTANTIATE_TEST_SUITE_P(Programs, RandomKeys, testing::ValuesIn(PLANS),
                         [](const auto& row) { return std::string(row.param.program); });

}  // namespace
}  // namespace zem::test
