#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::survival {

/// Observations as textbooks write them: "2 4+ 7 | 3 5+" is two groups, with "+" for censored.
/// The cases are numbered from 1.
inline std::vector<Observation> sample(const std::string& text) {
    std::vector<Observation> observations;
    std::istringstream words(text);
    int group = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            ++group;
        } else {
            observations.push_back({.time = std::stod(word),
                                    .censored = word.ends_with('+'),
                                    .group = group,
                                    .case_number = std::ssize(observations) + 1});
        }
    }
    return observations;
}

/// A public data set with a TIME column; its GROUP codes, if asked for, count from 1.
struct DataSet {
    std::string name;
    std::string status;
    double censored_code = 0;
    bool grouped = false;
};

inline std::vector<Observation> read_observations(const DataSet& set) {
    const test::CsvTable csv("survival/" + set.name);
    std::vector<Observation> observations;
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        const double code = set.grouped ? csv.at(row, "GROUP").value() : 1;
        observations.push_back({.time = csv.at(row, "TIME").value(),
                                .censored = csv.at(row, set.status) == set.censored_code,
                                .group = static_cast<int>(code) - 1});
    }
    return observations;
}

/// One member of every row, for comparing a whole column at once.
template <typename Row, typename Value>
std::vector<Value> column(const std::vector<Row>& rows, Value Row::*member) {
    std::vector<Value> values;
    for (const Row& row : rows) {
        values.push_back(row.*member);
    }
    return values;
}

/// Matches a column of figures up to rounding.
inline auto figures(const std::vector<double>& expected) {
    return testing::Pointwise(testing::DoubleNear(1e-12), expected);
}

}  // namespace zem::survival
