/*
 * Compares all pairs of means after an overall test, and finds critical ranges for the tests that
 * rank the means. For the p-levels, table_order fixes the rows, pair_error gives the variance and
 * df of each difference, and p_level turns the squared difference over that variance into a
 * probability. The ranges instead use one average variance for all pairs. Means without cases keep
 * their place in the table but enter no test, and a result that cannot be computed stays empty.
 */
#include "modules/anova/stats/posthoc/post_hoc.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

#include "framework/data/math/probability.hpp"
#include "modules/anova/stats/posthoc/studentized_range.hpp"

namespace zem::anova {
namespace {

bool has_cases(const ComparedMean& mean) {
    return mean.count > 0;
}

int count_with_cases(std::span<const ComparedMean> means) {
    return static_cast<int>(std::ranges::count_if(means, has_cases));
}

std::vector<int> table_order(PostHocMethod method, std::span<const ComparedMean> means) {
    std::vector<int> order(means.size());
    std::iota(order.begin(), order.end(), 0);
    if (is_multiple_range_test(method)) {
        // Means without cases sort behind all others, and ties keep the order given. Means of 5,
        // none and 3 give the order 2, 0, 1. The family size of a pair is later read from these
        // positions.
        std::ranges::stable_sort(order, [&](int a, int b) {
            return has_cases(means[a]) && (!has_cases(means[b]) || means[a].mean < means[b].mean);
        });
    }
    return order;
}

/// The count that gives the mean's variance as MSE / n.
double effective_count(const ComparedMean& mean) {
    return mean.effective_count > 0 ? mean.effective_count : static_cast<double>(mean.count);
}

/// The same for the mean of each case over the mean's occasions.
double effective_cases(const ComparedMean& mean) {
    // A plain mean of 30 observations from 10 cases counts as 10; with an effective count of 24 it
    // counts as 8. The mean must have cases, or this divides by 0.
    return effective_count(mean) * static_cast<double>(mean.cases) /
           static_cast<double>(mean.count);
}

/// What the counts give the variance of a difference. Spjotvoll and Stoline (1973) give both
/// means the smaller count.
double count_weight(PostHocMethod method, double n_a, double n_b) {
    // Counts of 5 and 10 give 2 / 5 = .4 by the smaller count and 1 / 5 + 1 / 10 = .3 otherwise.
    return method == PostHocMethod::tukey_unequal_n ? 2 / std::min(n_a, n_b) : 1 / n_a + 1 / n_b;
}

/// d' W^-1 d: how far apart the covariates put two adjusted means.
double covariate_distance(const ComparedMean& a, const ComparedMean& b,
                          const SymmetricMatrix& precision) {
    // Order 0 marks plain means, whose variance has no covariate part.
    if (precision.order() == 0) return 0;
    std::vector<double> d(a.covariate_means.size());
    for (std::size_t c = 0; c < d.size(); ++c)
        d[c] = a.covariate_means[c] - b.covariate_means[c];
    return quadratic_form(precision, d);
}

struct PairError {
    double variance = 0;  ///< of the difference
    double df = 0;
};

PairError pair_error(PostHocMethod method, const ComparedMean& a, const ComparedMean& b,
                     const PostHocError& error) {
    // Means of the same group share their cases, so they stay on the error of the effect's test
    // below, as do all pairs of an effect without between_groups. An occasion serves as an index
    // into that list.
    if (!error.between_groups.empty() && a.group != b.group) {
        const double n_a = effective_cases(a);
        const double n_b = effective_cases(b);
        const CaseError& at_a = error.between_groups[a.occasion];
        const CaseError& at_b = error.between_groups[b.occasion];
        if (a.occasion == b.occasion) {
            return {at_a.mean_square * count_weight(method, n_a, n_b), at_a.df};
        }
        // Different cases on different occasions: the two means are independent.
        const double variance = method == PostHocMethod::tukey_unequal_n
                                    ? (at_a.mean_square + at_b.mean_square) / std::min(n_a, n_b)
                                    : at_a.mean_square / n_a + at_b.mean_square / n_b;
        return {variance, at_a.df};
    }
    const double weight = count_weight(method, effective_count(a), effective_count(b));
    return {error.mean_square * (weight + covariate_distance(a, b, error.covariate_precision)),
            error.df};
}

/// The p-level of a pair that is judged as one of `family` means.
std::optional<double> p_level(PostHocMethod method, double t2, int family, double df) {
    // The square of a t value on df degrees of freedom is an F value on 1 and df.
    if (method == PostHocMethod::lsd) return dat_f_probability(t2, 1, df);
    if (method == PostHocMethod::scheffe) {
        // The family has at least 2 means, since both means of the pair have cases, so the divisor
        // is never 0.
        return dat_f_probability(t2 / (family - 1), family - 1, df);
    }
    // The studentized range divides by the standard error of one mean, t by that of a difference,
    // which is sqrt(2) times larger at equal counts. A t2 of 4.5 thus becomes q = 3.
    const auto tails = mnv_studentized_range_tails(std::sqrt(2 * t2), df, family);
    if (!tails) return std::nullopt;
    // Duncan protects a range of r means at (1 - alpha)^(r - 1); this solves that for alpha,
    // 1 - (1 - P(Q > q))^(1 / (r - 1)), without subtracting from 1.
    if (method == PostHocMethod::duncan) {
        // With P(Q > q) = .0975 and 3 means this gives 1 - .9025^(1 / 2) = .05.
        return -std::expm1(std::log1p(-tails->above) / (family - 1));
    }
    return tails->above;
}

/// Of the difference, over all pairs of means with cases, on the error of the effect's test.
double mean_pair_variance(std::span<const ComparedMean> means, const PostHocError& error) {
    double sum = 0;
    int pairs = 0;
    for (std::size_t i = 0; i < means.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (!has_cases(means[i]) || !has_cases(means[j])) continue;
            const ComparedMean& a = means[i];
            const ComparedMean& b = means[j];
            sum += error.mean_square *
                   (count_weight(PostHocMethod::lsd, effective_count(a), effective_count(b)) +
                    covariate_distance(a, b, error.covariate_precision));
            ++pairs;
        }
    }
    // Needs at least two means with cases, or it divides 0 by 0. mnv_critical_ranges returns
    // before the call when there are fewer.
    return sum / pairs;
}

}  // namespace

PostHocTable mnv_compute_post_hoc_probabilities(PostHocMethod method,
                                                std::span<const ComparedMean> means,
                                                const PostHocError& error) {
    PostHocTable table{.order = table_order(method, means)};
    table.p.assign(means.size(), std::vector<std::optional<double>>(means.size()));
    // The table still has its order and full size, with every p-level empty. An error that is not
    // a number ends here as well.
    if (!(error.mean_square > 0)) return table;

    const int k = count_with_cases(means);
    for (int i = 0; i < std::ssize(means); ++i) {
        for (int j = 0; j < i; ++j) {
            const ComparedMean& a = means[table.order[i]];
            const ComparedMean& b = means[table.order[j]];
            if (!has_cases(a) || !has_cases(b)) continue;
            // A multiple range test counts the means from one rank to the other, both included:
            // positions 4 and 1 span 4 means. As means without cases come last, none lies in
            // between. The other methods judge each pair among all k means.
            const int family = is_multiple_range_test(method) ? i - j + 1 : k;
            const PairError pair = pair_error(method, a, b, error);
            // Without a positive variance the quotient has no meaning, so both cells of the pair
            // stay empty.
            if (!(pair.variance > 0)) continue;
            const double difference = a.mean - b.mean;
            table.p[i][j] = table.p[j][i] =
                p_level(method, difference * difference / pair.variance, family, pair.df);
        }
    }
    return table;
}

std::vector<std::optional<double>> mnv_critical_ranges(PostHocMethod method,
                                                       std::span<const ComparedMean> means,
                                                       const PostHocError& error, double alpha) {
    assert(is_multiple_range_test(method));
    // With no cases at all the count less 1 would be -1, which is no size for a vector.
    const int steps = std::max(count_with_cases(means) - 1, 0);
    std::vector<std::optional<double>> ranges(steps);
    if (steps == 0 || !(error.mean_square > 0)) return ranges;

    // Halving turns the variance of a difference into that of one mean, the unit of q. With MSE =
    // 8 and 4 observations per mean, 4 / 2 = 2 = 8 / 4.
    const double standard_error = std::sqrt(mean_pair_variance(means, error) / 2);
    for (int step = 1; step <= steps; ++step) {
        // For alpha = .05, Duncan's level for 3 means, step 2, is .95^2 = .9025; Newman-Keuls
        // keeps .95 at every step.
        const double level = std::pow(1 - alpha, method == PostHocMethod::duncan ? step : 1);
        // Where no quantile is found, the element for this step stays empty.
        if (const auto q = mnv_studentized_range_quantile(level, error.df, step + 1)) {
            ranges[step - 1] = *q * standard_error;
        }
    }
    return ranges;
}

}  // namespace zem::anova
