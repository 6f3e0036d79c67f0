/*
 * Names the kind of a priori probabilities in use and moves on to the next kind. When that kind is
 * user-defined, the current probabilities are offered in an edit window, and the edited values go
 * to `Priors::define`, whose verdict decides whether a message appears.
 */
#include "modules/discriminant/setup/prior_option.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/screen.hpp"
#include "modules/common/dialogs/variable_values.hpp"

namespace zem::discriminant {
namespace {

constexpr int MESSAGE_ROW = 24;

// Needs at least one group, and a label for each. The common value is an equal share, 0.25 with
// four groups, while the entries start from the given probabilities. Groups are numbered from 1
// for the user but indexed from 0 here.
EditedValues dsc_edit_prior_probs(std::span<const double> probabilities,
                                  std::span<const std::string> group_labels) {
    ValueWindow window{.first_row = 15,
                       .title = "Values for a priori probabilities",
                       .heading = ValueHeading::title_alone,
                       .common_value = 1.0 / static_cast<double>(probabilities.size())};
    for (int group = 0; group < std::ssize(probabilities); ++group) {
        window.entries.push_back({group + 1, group_labels[group], probabilities[group]});
    }
    return srg_edit_variable_values(window);
}

// Other verdicts pass in silence. Both messages wait for a key, so they can be read before the
// screen is drawn again.
void explain(Priors::Verdict verdict) {
    if (verdict == Priors::Verdict::out_of_range) {
        con_put_text(MESSAGE_ROW, 2, " Probabilities must be in range  0 < p < 1 ",
                     Colour::message);
        con_wait_key_prompt(MESSAGE_ROW, 47);
    } else if (verdict == Priors::Verdict::rescaled) {
        con_put_text(MESSAGE_ROW, 1,
                     " Probabilities must add up to 1; program will adjust probabilities ",
                     Colour::message);
        con_wait_key_bottom();
    }
}

}  // namespace

std::string_view prior_option_text(PriorOption option) {
    if (option == PriorOption::proportional) return "proportional to group sizes";
    return option == PriorOption::equal ? "same for all groups" : "user defined";
}

void dsc_cycle_prior_option(Priors& priors, const GroupStatistics& data,
                            std::span<const std::string> group_labels) {
    // The cycle must come first, since the test below looks at the new kind and not the one being
    // left.
    priors.cycle(data);
    if (priors.option() != PriorOption::user_defined) return;
    const EditedValues edited = dsc_edit_prior_probs(priors.probabilities(data), group_labels);
    // Esc skips `define` but does not undo the cycle, so the kind remains user-defined.
    if (!edited.escaped) explain(priors.define(edited.values));
}

}  // namespace zem::discriminant
