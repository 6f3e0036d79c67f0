/*
 * Runs the classifier over the cases and tallies actual against predicted groups, each case
 * counted with its weight copies.
 */
#include "modules/discriminant/data/classification_pass.hpp"

#include "framework/data/cases/case_reader.hpp"
#include "modules/common/data/weight_copies.hpp"

namespace zem::discriminant {

// The reader is taken by value, so the pass leaves the counters of the caller's reader unchanged.
std::optional<ClassificationMatrix> dsc_classify_cases(ObservationReader reader,
                                                       const Classifier& classifier, int groups) {
    ClassificationMatrix matrix(groups);
    const PassEnd end = dat_for_each_case([&](const Case& each) {
        const std::optional<Observation> seen = reader.read(each);
        // Deleted cases and cases of no group have no row to be counted in.
        if (!seen || !seen->group) return;
        matrix.add(*seen->group, classifier.classify(seen->values).predicted(),
                   weight_copies(each));
    });
    if (end == PassEnd::broken) return std::nullopt;
    return matrix;
}

}  // namespace zem::discriminant
