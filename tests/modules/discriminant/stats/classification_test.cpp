/*
 * Checks how cases are assigned to groups: the classification functions, the distances, posteriors
 * and ranking of a Classifier, the tally in a ClassificationMatrix and the choice of prior
 * probabilities. A model comes from a finished run, Priors turns its data into probabilities, and
 * the classifier combines the two. Values passed to classify must be those of the entered
 * variables, in the order of the model. Results are compared with R or with small cases that can
 * be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "modules/discriminant/stats/classification_functions.hpp"
#include "modules/discriminant/stats/classification_matrix.hpp"
#include "modules/discriminant/stats/classifier.hpp"
#include "modules/discriminant/stats/priors.hpp"
#include "samples.hpp"

namespace zem::discriminant {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

// R: mahalanobis, MASS::lda.
TEST(Classification, EqualGroupsMatchR) {
    const Sample sample = crabs();
    const Model model = sample.run({.tolerance = 0.001}).model();
    const auto functions = classification_functions(model);
    // The variable number can serve as the coefficient index here because all five variables are
    // in the model. After removals position() is needed instead.
    EXPECT_NEAR(functions[0].coefficients[sample.variable("RW")], 8.607874, 1e-6);
    EXPECT_NEAR(functions[3].constant, -24.47626, 1e-5);

    const Classifier classifier(model, Priors().probabilities(model.data()));
    const Classification first = classifier.classify(sample.cases[0].values);
    EXPECT_NEAR(first.squared_distances[0], 14.02427, 1e-5);
    EXPECT_NEAR(first.posteriors[2], 0.6421993, 1e-7);
}

// R: mahalanobis, MASS::lda with equal priors.
TEST(Classification, UnequalGroupsMatchR) {
    const Sample sample = mtcars();
    const Model model = sample.run({}).model();
    Priors priors;
    // One cycle moves from the default, proportional, to equal priors.
    priors.cycle(model.data());
    const Classifier classifier(model, priors.probabilities(model.data()));
    const auto of_case = [&](int number) {
        // Case numbers count from 1, as in the data listing, while the vector counts from 0.
        return classifier.classify(sample.cases[number - 1].values);
    };
    EXPECT_NEAR(of_case(1).squared_distances[1], 2.211471, 1e-6);
    EXPECT_NEAR(of_case(5).squared_distances[0], 44.80233, 1e-5);
    EXPECT_NEAR(of_case(12).posteriors[1], 0.2014962, 1e-7);
    EXPECT_NEAR(of_case(3).posteriors[0], 0.7115008, 1e-7);
}

// R: MASS::lda on GLU and BMI.
TEST(Classification, AfterRemovalsMatchesR) {
    const Sample sample = pima();
    const Model model =
        sample.run({.method = Method::backward, .f_to_enter = 11, .f_to_remove = 10}).model();
    const ClassificationFunction second = classification_functions(model).at(1);
    EXPECT_NEAR(second.coefficients[position(model, sample.variable("BMI"))], 0.8237998, 1e-7);
    EXPECT_NEAR(second.constant, -28.81862, 1e-5);

    const Classifier classifier(model, Priors().probabilities(model.data()));
    ClassificationMatrix matrix(2);
    for (const SampleCase& each : sample.cases) {
        // The model holds just GLU and BMI at this point, so the seven values of a case must be
        // cut down to those two before classifying.
        matrix.add(each.group, classifier.classify(entered_values(each, model)).predicted());
    }
    EXPECT_NEAR(matrix.total_percent_correct(), 76.66667, 1e-5);
}

/// Centroids at -4, 0 and 4.
Model three_on_a_line() {
    const Sample sample{.groups = 3,
                        .names = {"X"},
                        .cases = {{0, {-5}}, {0, {-3}}, {1, {-1}}, {1, {1}}, {2, {3}}, {2, {5}}}};
    return sample.run({}).model();
}

TEST(Classification, RanksAFarCaseByItsDistances) {
    const Classifier classifier(three_on_a_line(), std::array{0.4, 0.3, 0.3});
    // The pooled variance is 6 / 3 = 2, so the squared distances are about 504008, 500000 and
    // 496008. Posteriors of the two farther groups vanish to 0, yet the ranking must still put
    // group 1 before group 0, even though group 0 has the larger prior.
    const Classification far = classifier.classify(std::array{1000.0});
    EXPECT_THAT(far.posteriors, ElementsAre(0, 0, 1));
    EXPECT_THAT(far.ranking, ElementsAre(2, 1, 0));
}

TEST(Classification, TiesGoToTheLowerGroupUnlessThePriorsDecide) {
    // The point 2 lies at squared distance 4 / 2 = 2 from both group 1 and group 2. Equal priors
    // leave a tie that goes to group 1; a prior of 0.6 makes group 2 the prediction, while
    // nearest() ignores priors and stays at 1.
    const std::array midway{2.0};
    const Model model = three_on_a_line();
    EXPECT_THAT(Classifier(model, std::array{0.2, 0.4, 0.4}).classify(midway).ranking,
                ElementsAre(1, 2, 0));

    const Classification tilted = Classifier(model, std::array{0.2, 0.2, 0.6}).classify(midway);
    EXPECT_EQ(tilted.predicted(), 2);
    EXPECT_EQ(tilted.nearest(), 1);
}

TEST(ClassificationMatrix, HasObservedGroupsAsRows) {
    ClassificationMatrix matrix(3);
    matrix.add(0, 0, 3);
    matrix.add(0, 2);
    matrix.add(1, 0, 6);
    EXPECT_EQ(matrix.count(1, 0), 6);
    // Predicted totals run down a column: 3 + 6 = 9. Row 0 has 3 of 4 right, or 75 percent, and
    // overall 3 of 10 are right. Row 2 has no cases and gives 0 instead of a division by zero.
    EXPECT_EQ(matrix.predicted_total(0), 9);
    EXPECT_EQ(matrix.percent_correct(0), 75);
    EXPECT_EQ(matrix.percent_correct(2), 0);
    EXPECT_EQ(matrix.total_percent_correct(), 30);
}

TEST(Priors, UserValuesStartAsProportionsAndLastAsLongAsTheNumberOfGroups) {
    const GroupStatistics data = mtcars().statistics();
    Priors priors;
    priors.cycle(data);
    // A changed number of groups leaves equal priors alone, since they do not depend on stored
    // values. The same call below makes user values for three groups fall back to proportional.
    priors.follow_groups(2);
    EXPECT_EQ(priors.option(), PriorOption::equal);

    priors.cycle(data);
    EXPECT_EQ(priors.option(), PriorOption::user_defined);
    EXPECT_THAT(priors.probabilities(data), ElementsAre(11.0 / 32, 7.0 / 32, 14.0 / 32));
    priors.follow_groups(3);
    EXPECT_EQ(priors.option(), PriorOption::user_defined);
    priors.follow_groups(2);
    EXPECT_EQ(priors.option(), PriorOption::proportional);
}

TEST(Priors, ChecksUserValues) {
    Priors priors;
    // Small rounding is tolerated: the floats add up to slightly more than 1, and the third set to
    // 0.99999994. A sum of 0.999 is already rescaled, and 0.6, 0.3, 0.3 are divided by 1.2 to give
    // 0.5, 0.25, 0.25.
    EXPECT_EQ(priors.define({0.6F, 0.3F, 0.1F}), Priors::Verdict::accepted);
    EXPECT_EQ(priors.define({0.33, 0.56, 0.11}), Priors::Verdict::accepted);
    EXPECT_EQ(priors.define({0.5, 0.25, 0.24999994}), Priors::Verdict::accepted);
    EXPECT_EQ(priors.define({0.333, 0.333, 0.333}), Priors::Verdict::rescaled);
    EXPECT_EQ(priors.define({0.6, 0.3, 0.3}), Priors::Verdict::rescaled);
    EXPECT_THAT(priors.probabilities(mtcars().statistics()),
                Pointwise(DoubleEq(), {0.5, 0.25, 0.25}));

    // Each prior must lie strictly between 0 and 1, and this is judged before rescaling: 1, 0.5,
    // 0.5 could be rescaled but is refused. A refusal also ends the use of the earlier user
    // values, as the option is proportional afterwards.
    EXPECT_EQ(priors.define({0.5, 0.5, 0}), Priors::Verdict::out_of_range);
    EXPECT_EQ(priors.define({1, 0.5, 0.5}), Priors::Verdict::out_of_range);
    EXPECT_EQ(priors.option(), PriorOption::proportional);
}

}  // namespace
}  // namespace zem::discriminant
