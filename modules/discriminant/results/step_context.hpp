#pragma once

#include <vector>

#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// What the results of one step are drawn from.
struct StepContext {
    const DiscrimSpec& spec;
    const Labels& labels;
    const Model& model;
    ResultChoices& choices;

    /// Of the entered variables.
    ObservationReader reader() const {
        return ObservationReader::of(spec, model.data(), model.in_model());
    }
    std::vector<double> priors() const { return choices.priors.probabilities(model.data()); }
};

}  // namespace zem::discriminant
