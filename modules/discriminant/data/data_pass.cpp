/*
 * Reads the cases and reduces them to group statistics, which later steps use in place of the raw
 * data. When means replace missing values, a first pass computes them and the second reads with
 * them filled in. Breaks and refusals at any stage end in an empty result, and the statistics are
 * computed only after a complete pass.
 */
#include "modules/discriminant/data/data_pass.hpp"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/common/results/listing_lines.hpp"
#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/stats/group_moments.hpp"
#include "modules/discriminant/stats/substitution_means.hpp"

namespace zem::discriminant {
namespace {

// A fault without a message of its own leaves the switch and gets the text at the end.
std::string_view message_of(GroupFault fault) {
    switch (fault) {
        case GroupFault::empty_group:
            return "Zero cell frequency detected";
        case GroupFault::single_case:
            return " Some group(s) contain only 1 valid case; cannot compute analysis";
        case GroupFault::zero_variance:
            return " Detected group with zero variance; cannot compute analysis ";
        case GroupFault::not_finite:
            break;
    }
    return " Matrix ill conditioned; cannot be inverted ";
}

/// Over all selected cases, in a group or not. False after a break or a refusal.
bool dsc_compute_substitution_means(std::span<const int> numbers, SubstitutionMeans& means) {
    std::vector<const Variable*> variables;
    for (const int number : numbers) {
        variables.push_back(&dat_variable(number));
    }
    const PassEnd end = dat_for_each_case([&](const Case& each) {
        for (int i = 0; i < std::ssize(numbers); ++i) {
            const double value = each.value(numbers[i]);
            // Each variable is judged alone, so a case with a gap in one still contributes to the
            // means of the others.
            if (!variables[i]->is_missing(value)) means.add(i, value, weight_copies(each));
        }
    });
    if (end == PassEnd::broken) return false;
    const std::optional<int> sparse = means.sparse_variable();
    if (sparse) {
        refuse(" Some variable(s) have less than 2 valid cases (e.g., variable " +
               padded(variables[*sparse]->name, SHORT_NAME_LENGTH));
    }
    return !sparse;
}

}  // namespace

std::optional<GroupStatistics> dsc_read_data(const DiscrimSpec& spec) {
    const auto [groups, variables] = spec.design();
    SubstitutionMeans substitutes(variables);
    // The extra pass runs only for substitution by means, as && stops at the first false operand.
    if (spec.missing_data == MissingData::substitution_by_means &&
        !dsc_compute_substitution_means(spec.variables, substitutes)) {
        return std::nullopt;
    }
    // Without substitution the means are still copied into the reader, one for each variable, but
    // never stand in for a value.
    ObservationReader reader = ObservationReader::of_all(spec, substitutes.means());
    GroupMoments moments(groups, variables);
    const PassEnd end = dat_for_each_case([&](const Case& each) {
        const std::optional<Observation> seen = reader.read(each);
        // Only cases of a known group count here, although the substitution means were taken over
        // all selected cases.
        if (seen && seen->group) moments.add(*seen->group, seen->values, weight_copies(each));
    });
    if (end == PassEnd::broken) return std::nullopt;
    // The reader counts while it reads, so the number is complete only after the pass.
    note_oversized_cases(reader.oversized_cases());

    constexpr Position BOX_AT{12, 6};
    con_put_field(BOX_AT.row, BOX_AT.column, NOTE_WIDTH);
    // Kept in a named object, which lives through the computation and until the function returns.
    const Window box = con_show_computing_box(BOX_AT.row, BOX_AT.column);
    // Holds either the statistics or the fault that prevented them; the fault is tested first, so
    // the std::get below cannot throw.
    auto result = moments.statistics();
    if (const GroupFault* fault = std::get_if<GroupFault>(&result)) {
        refuse(message_of(*fault));
        return std::nullopt;
    }
    auto& statistics = std::get<GroupStatistics>(result);
    // ObservationReader::of takes an empty vector as the sign that no means were substituted, so
    // it is filled for this option alone.
    if (spec.missing_data == MissingData::substitution_by_means) {
        const std::span<const double> means = substitutes.means();
        statistics.substitution_means.assign(means.begin(), means.end());
    }
    // The name is a reference into the local variant, so a plain return would copy the statistics.
    return std::move(statistics);
}

}  // namespace zem::discriminant
