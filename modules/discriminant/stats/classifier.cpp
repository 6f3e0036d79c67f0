/*
 * Assigns a case to a group by its distance from each centroid and the group's prior. The
 * constructor brings the centroids into the same form as a case, so that `classify` can compare
 * like with like. The logarithm of the prior less half the squared distance ranks the groups, and
 * is then normalized into posteriors.
 */
#include "modules/discriminant/stats/classifier.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace zem::discriminant {
namespace {

/// Ranked by the logarithms, which still differ where the probabilities have underflowed to 0.
std::vector<int> dsc_rank_groups(std::span<const double> log_weights) {
    std::vector<int> ranking(log_weights.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::ranges::sort(ranking, [&](int a, int b) {
        // The sort is not stable, so the index has to settle ties.
        return log_weights[a] != log_weights[b] ? log_weights[a] > log_weights[b] : a < b;
    });
    return ranking;
}

/// Taken relative to the largest weight, so that the sum is at least 1 however far the case lies.
std::vector<double> to_probabilities(std::vector<double> log_weights) {
    const double largest = std::ranges::max(log_weights);
    double sum = 0.0;
    for (double& weight : log_weights) {
        // Log weights of -800 and -801 would both underflow to 0. Relative to the largest they
        // become 1 and 0.368, and so the probabilities 0.731 and 0.269.
        weight = std::exp(weight - largest);
        sum += weight;
    }
    for (double& weight : log_weights) {
        weight /= sum;
    }
    return log_weights;
}

}  // namespace

int Classification::nearest() const {
    // `min_element` returns the first of equal minima, which gives a tie to the lower group.
    return static_cast<int>(std::ranges::min_element(squared_distances) -
                            squared_distances.begin());
}

Classifier::Classifier(const Model& model, std::span<const double> priors) {
    const GroupStatistics data = model.entered_data();
    assert(model.size() > 0 && std::ssize(priors) == data.groups());
    // The means and the precision matrix must be set before the loop, because `locate` reads both.
    total_means_ = data.total_means;
    precision_ = (model.inverse_within() * static_cast<double>(data.within_df())).dense();
    for (int group = 0; group < data.groups(); ++group) {
        centroids_.push_back(locate(data.group_means.row(group)));
        log_priors_.push_back(std::log(priors[group]));
    }
}

Classification Classifier::classify(std::span<const double> values) const {
    const Point point = locate(values);
    Classification result{.squared_distances = std::vector<double>(centroids_.size())};
    std::vector<double> log_weights = log_priors_;
    for (std::size_t group = 0; group < centroids_.size(); ++group) {
        result.squared_distances[group] = squared_distance(point, centroids_[group]);
        log_weights[group] -= result.squared_distances[group] / 2;
    }
    // Ranking comes first, because the next call moves the log weights away.
    result.ranking = dsc_rank_groups(log_weights);
    result.posteriors = to_probabilities(std::move(log_weights));
    return result;
}

Classifier::Point Classifier::locate(std::span<const double> values) const {
    assert(values.size() == total_means_.size());
    Point point{.deviation = std::vector<double>(values.size())};
    std::ranges::transform(values, total_means_, point.deviation.begin(), std::minus{});
    point.weighted = precision_ * point.deviation;
    return point;
}

double Classifier::squared_distance(const Point& a, const Point& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.deviation.size(); ++i) {
        // S^-1 a - S^-1 b equals S^-1 (a - b), so this sums the quadratic form of the difference.
        // The total means cancel out of it.
        sum += (a.deviation[i] - b.deviation[i]) * (a.weighted[i] - b.weighted[i]);
    }
    // Rounding could leave a tiny negative sum for a case at the centroid.
    return std::max(sum, 0.0);
}

}  // namespace zem::discriminant
