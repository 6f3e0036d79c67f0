/*
 * Writes a made-up data file case by case from a repeatable random sequence. One function names
 * the variables and CaseSource draws their values, so the two must agree on how many there are:
 * time and code if wanted, then factors, then measures. The file is committed only after the last
 * case has been added.
 */
#include "bench/synthetic_data.hpp"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "framework/data/files/data_file_writer.hpp"

namespace zem::bench {
namespace {

constexpr double MEAN_TIME = 400;
constexpr double CENSORED_SHARE = 0.3;
constexpr double GROUP_EFFECT = 0.1;

class CaseSource {
public:
    explicit CaseSource(const DataShape& shape) : shape_(shape) {}

    // The result refers to a buffer that the next call fills again. All draws come from one
    // generator, so reordering them changes the data.
    const std::vector<double>& next() {
        values_.clear();
        if (shape_.survival) {
            // Rounded up to whole units: a draw of 0.2 becomes 1, not 0.
            values_.push_back(std::ceil(time_(random_)));
            values_.push_back(censored_(random_) ? 1 : 0);
        }
        const std::size_t first_factor = values_.size();
        for (const int levels : shape_.levels) {
            values_.push_back(std::uniform_int_distribution(1, levels)(random_));
        }
        // Code 3 of the first factor raises the mean of each measure to 0.3; without factors the
        // means stay 0.
        const double group = shape_.levels.empty() ? 0 : values_[first_factor];
        for (int measure = 0; measure < shape_.measures; ++measure) {
            values_.push_back(normal_(random_) + GROUP_EFFECT * group);
        }
        return values_;
    }

private:
    const DataShape& shape_;
    // Seeded from the shape, so shape_ has to be declared before this member.
    std::mt19937 random_{static_cast<unsigned>(shape_.measures)};
    std::exponential_distribution<double> time_{1 / MEAN_TIME};
    std::bernoulli_distribution censored_{CENSORED_SHARE};
    std::normal_distribution<double> normal_;
    std::vector<double> values_;
};

DataDescription description_of(const DataShape& shape) {
    const std::size_t count = (shape.survival ? 2 : 0) + shape.levels.size() + shape.measures;
    DataDescription description;
    for (std::size_t number = 1; number <= count; ++number) {
        description.variables.push_back({.name = "VAR" + std::to_string(number)});
    }
    return description;
}

}  // namespace

void write_synthetic_data(std::string_view name, const DataShape& shape) {
    auto writer = DataFileWriter::create(name, description_of(shape));
    CaseSource source(shape);
    bool written = writer.has_value();
    for (std::int64_t count = 0; written && count < shape.cases; ++count) {
        written = writer->add_case(source.next());
    }
    // When the writer could not be created, the first test spares the call through it.
    if (!written || !writer->commit()) throw std::runtime_error("cannot write the data file");
}

}  // namespace zem::bench
