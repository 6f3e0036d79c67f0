/*
 * Times the least work behind a result: a shared reader finds the first record from the size of
 * the file and hands one record after another to a visitor, which adds it to a flat array of sums.
 * The shape must be the one the file was written with, since the record size and the start of the
 * cases are both worked out from it.
 */
#include "bench/bare_loops.hpp"

#include <functional>
#include <numeric>

#include "framework/data/files/bytes.hpp"
#include "platform/files.hpp"

namespace zem::bench {
namespace {

constexpr std::size_t CASES_PER_READ = 2048;

/// The cases are the end of the file, so the header need not be read.
template <typename Visitor>
void for_each_record(const std::string& name, const DataShape& shape, Visitor visit) {
    const std::size_t size = (shape.levels.size() + shape.measures) * sizeof(float);
    const platform::File file = platform::File::open(name).value();
    // Holds a whole number of records, so a full read splits none. Visitors get views into this
    // buffer, which the next read overwrites.
    std::string buffer(size * CASES_PER_READ, '\0');
    std::int64_t position = file.size() - shape.cases * static_cast<std::int64_t>(size);
    while (const std::size_t read = file.read_at(position, buffer)) {
        for (std::size_t start = 0; start < read; start += size) {
            visit(std::string_view(buffer.data() + start, size));
        }
        position += static_cast<std::int64_t>(read);
    }
}

float value_of(std::string_view record, std::size_t index) {
    return load_field<float>(record, index * sizeof(float));
}

}  // namespace

double bare_tabulation(const std::string& file, const DataShape& shape) {
    const std::vector<int>& levels = shape.levels;
    std::vector<double> counts(std::accumulate(levels.begin(), levels.end(), 1, std::multiplies()));
    for_each_record(file, shape, [&](std::string_view record) {
        int cell = 0;
        for (std::size_t factor = 0; factor < levels.size(); ++factor) {
            // The first factor varies slowest: codes 2, 1, 1, 3 with four levels each give 1, 4,
            // 16 and at last cell 66. A code outside 1 to its number of levels would miscount or
            // leave the table.
            cell = cell * levels[factor] + static_cast<int>(value_of(record, factor)) - 1;
        }
        ++counts[cell];
    });
    return counts.front();
}

double bare_cross_products(const std::string& file, const DataShape& shape) {
    const std::size_t measures = shape.measures;
    // Each measure has its sum, then its products with the measures up to itself: 10 measures take
    // 10 + 55 = 65 places, so group 3 starts at 130.
    const std::size_t sums_per_group = measures + measures * (measures + 1) / 2;
    std::vector<double> sums(sums_per_group * shape.levels.front());
    std::vector<double> x(measures);
    for_each_record(file, shape, [&](std::string_view record) {
        std::size_t sum = sums_per_group * (static_cast<std::size_t>(value_of(record, 0)) - 1);
        for (std::size_t i = 0; i < measures; ++i) {
            x[i] = value_of(record, i + 1);
            sums[sum++] += x[i];
            for (std::size_t j = 0; j <= i; ++j) {
                sums[sum++] += x[i] * x[j];
            }
        }
    });
    return sums.back();
}

}  // namespace zem::bench
