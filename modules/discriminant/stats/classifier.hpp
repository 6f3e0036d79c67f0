#pragma once

#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// Where one case lies among the groups. Every tie goes to the lower group.
struct Classification {
    std::vector<double> squared_distances;  ///< per group: D^2 = (N - g) d' W^-1 d
    std::vector<double> posteriors;         ///< per group: in proportion to prior * exp(-D^2 / 2)
    std::vector<int> ranking;               ///< the groups by falling posterior probability

    /// The most probable group.
    int predicted() const { return ranking.front(); }

    /// The group with the nearest centroid, which unequal priors can set apart from `predicted`.
    int nearest() const;
};

/// Classifies cases by the entered variables of a model.
class Classifier {
public:
    /// Needs an entered variable, and a prior above 0 for each group.
    Classifier(const Model& model, std::span<const double> priors);

    /// `values` are finite and in the order of `Model::in_model`.
    Classification classify(std::span<const double> values) const;

private:
    /// A point's deviation d from the total means, with S^-1 d. The distance between two such
    /// points is one dot product, so a case costs one matrix product however many groups there are.
    struct Point {
        std::vector<double> deviation;
        std::vector<double> weighted;
    };

    Point locate(std::span<const double> values) const;
    static double squared_distance(const Point& a, const Point& b);

    std::vector<double> total_means_;
    Matrix precision_;  ///< S^-1
    std::vector<Point> centroids_;
    std::vector<double> log_priors_;
};

}  // namespace zem::discriminant
