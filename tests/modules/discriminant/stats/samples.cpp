/*
 * Supplies the statistics tests with samples in memory and with short ways to use them. load()
 * reads a table and fills gaps with means, while factorial() computes its cases, so its results
 * can be derived by hand. From a Sample the path goes through moments() to statistics() to run(),
 * each building on the one before. Variables are numbered by their place in names, and the helpers
 * at the end translate between that numbering and the order of a model.
 */
#include "samples.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "modules/discriminant/stats/substitution_means.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::discriminant {
namespace {

// Compares exactly and throws when nothing matches, so a misspelt name or an unlisted group code
// stops the test instead of yielding a wrong index.
template <typename Range, typename Value>
int index_of(const Range& range, const Value& value) {
    const auto found = std::find(range.begin(), range.end(), value);
    if (found == range.end()) throw std::out_of_range("not in the list");
    return static_cast<int>(found - range.begin());
}

Sample load(std::string_view file, std::string_view grouping, const std::vector<double>& codes,
            const std::vector<std::string>& names) {
    const test::CsvTable table(file);
    const int variables = static_cast<int>(names.size());
    SubstitutionMeans substitutes(variables);
    // The means need a full pass of their own, since a gap in the first row is filled from values
    // in later rows.
    for (std::size_t row = 0; row < table.rows(); ++row) {
        for (int i = 0; i < variables; ++i) {
            if (const auto value = table.at(row, names[i])) substitutes.add(i, *value);
        }
    }
    Sample sample{.groups = static_cast<int>(codes.size()), .names = names};
    for (std::size_t row = 0; row < table.rows(); ++row) {
        // Groups are numbered by the place of their code in the list: with codes 4, 6, 8 a case
        // coded 6 is in group 1. A missing grouping value throws; it is not substituted.
        SampleCase next{.group = index_of(codes, table.at(row, grouping).value())};
        for (int i = 0; i < variables; ++i) {
            next.values.push_back(table.at(row, names[i]).value_or(substitutes.means()[i]));
        }
        sample.cases.push_back(std::move(next));
    }
    return sample;
}

}  // namespace

int Sample::variable(std::string_view name) const {
    return index_of(names, name);
}

GroupMoments Sample::moments() const {
    GroupMoments sums(groups, static_cast<int>(names.size()));
    for (const SampleCase& each : cases) {
        sums.add(each.group, each.values);
    }
    return sums;
}

GroupStatistics Sample::statistics() const {
    // Throws std::bad_variant_access if the moments end in a fault, so run() needs a sample
    // without one.
    return std::get<GroupStatistics>(moments().statistics());
}

StepwiseRun Sample::run(const StepwiseOptions& options) const {
    StepwiseRun result(statistics(), options);
    // A run that fails also counts as finished; callers that care must ask failure().
    while (!result.finished()) {
        result.advance();
    }
    return result;
}

std::string Sample::steps(const StepwiseRun& run) const {
    std::string text;
    for (const Step& step : run.summary()) {
        if (!text.empty()) text += ' ';
        text += step.action == StepAction::enter ? '+' : '-';
        text += names[step.variable];
    }
    return text;
}

Sample crabs() {
    return load("discriminant/crabs", "KIND", {1, 2, 3, 4}, {"FL", "RW", "CL", "CW", "BD"});
}

Sample mtcars() {
    return load("discriminant/mtcars", "CYL", {4, 6, 8},
                {"MPG", "DISP", "HP", "DRAT", "WT", "QSEC"});
}

Sample pima() {
    return load("discriminant/pima", "TYPE", {1, 2},
                {"NPREG", "GLU", "BP", "SKIN", "BMI", "PED", "AGE"});
}

Sample factorial() {
    Sample sample{.groups = 2, .names = {"A", "B", "SUM", "NOISE"}};
    for (int group = 0; group < 2; ++group) {
        for (int cell = 0; cell < 16; ++cell) {
            // Each bit of the cell number gives the sign of one error, so 16 cells cover every
            // combination and the errors are uncorrelated with mean 0. Cell 5 (binary 0101) has
            // errors +1, -1, +1, -1: in group 1 that makes A = 4, B = 1, SUM = 5.5 and NOISE = -1.
            const auto error = [cell](int bit) { return (cell >> bit & 1) != 0 ? 1.0 : -1.0; };
            const double a = error(0) + 3 * group;
            const double b = error(1) + 2 * group;
            sample.cases.push_back({group, {a, b, a + b + error(2) / 2, error(3)}});
        }
    }
    return sample;
}

std::vector<double> entered_values(const SampleCase& sample_case, const Model& model) {
    std::vector<double> values;
    // Follows the order of in_model(), which is the order a classifier for this model expects.
    for (const int variable : model.in_model()) {
        values.push_back(sample_case.values[variable]);
    }
    return values;
}

int position(const Model& model, int variable) {
    return index_of(model.in_model(), variable);
}

}  // namespace zem::discriminant
