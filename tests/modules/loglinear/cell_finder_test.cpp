/*
 * Builds finders over small sets of codes and compares the cells they return with cells worked out
 * by hand. A finder can look a row up in two ways, by a direct index that exists for some sets of
 * codes only and by a checked search that works for any of them, and cell_of is the entry that
 * works in both situations. Where the index exists, both ways have to give the same cell or the
 * same empty result. The cases dwell on whole parts, repeated codes, missing data, the limits of a
 * code and rounding at the last bit.
 */
#include "modules/loglinear/data/cell_finder.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zem::loglinear {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double MISSING = -9999;

/// Variable 1 holds the codes, with the missing-data code given.
CellFinder one_factor(std::vector<int> codes, double missing_code = MISSING,
                      ValueSize size = ValueSize::double_precision) {
    // Taken before the codes are moved into the factor below; a size read after the move would not
    // be dependable.
    const std::size_t levels = codes.size();
    const std::vector<Variable> variables{{.name = "A", .missing_code = missing_code}};
    return {{{"A", 1, std::move(codes)}}, TableShape({levels}), variables, size};
}

std::optional<std::size_t> checked(const CellFinder& finder, double value) {
    // A row is indexed by variable number, so place 0 is a filler and variable 1 stands at index
    // 1.
    return finder.checked_cell_of(std::vector{0.0, value});
}

std::optional<std::size_t> direct(const CellFinder& finder, double value) {
    return finder.direct_cell_of(std::vector{0.0, value});
}

/// Where each code wins once, beside gaps and places that no code has.
const std::vector<std::pair<double, std::optional<std::size_t>>> AROUND_THE_CODES_5_3_7_3{
    {2, std::nullopt},
    {2.9, std::nullopt},
    {3, 1},
    {3.99, 1},
    {4, std::nullopt},
    {4.5, std::nullopt},
    {5, 0},
    {5.5, 0},
    {6, std::nullopt},
    {7, 2},
    {7.99, 2},
    {8, std::nullopt},
    {-0.5, std::nullopt},
    {-3, std::nullopt},
    {1e30, std::nullopt},
    {-1e30, std::nullopt},
    {INFINITE, std::nullopt},
    {-INFINITE, std::nullopt},
    {NOT_A_NUMBER, std::nullopt},
    {MISSING, std::nullopt},
    {32000.5, std::nullopt},
    {-32000.5, std::nullopt},
};

TEST(CellFinder, BothWaysFindTheFirstLevelOfTheWholePartOfAValue) {
    // The code 3 stands at levels 1 and 3, and the first of them wins: 3.99 has the whole part 3
    // and gives cell 1. A value such as 4.5 lies between the codes and gives none.
    const CellFinder finder = one_factor({5, 3, 7, 3});
    ASSERT_TRUE(finder.has_direct_index());
    for (const auto& [value, cell] : AROUND_THE_CODES_5_3_7_3) {
        EXPECT_EQ(direct(finder, value), cell) << value;
        EXPECT_EQ(checked(finder, value), cell) << value;
        EXPECT_EQ(finder.cell_of(std::vector{0.0, value}), cell) << value;
    }
}

TEST(CellFinder, TheWholePartOfANegativeValueIsTakenTowardsZero) {
    // Truncation and rounding down part ways here: -2.99 becomes -2 and gives level 0, where
    // rounding down would give -3, which is no code. In the same way -0.5 becomes 0, which is
    // level 1.
    const CellFinder finder = one_factor({-2, 0, -1});
    ASSERT_TRUE(finder.has_direct_index());
    const std::pair<double, std::optional<std::size_t>> cells[] = {
        {-3, std::nullopt}, {-2.99, 0}, {-2, 0}, {-1.5, 2}, {-0.5, 1}, {0, 1}, {0.99, 1}, {1, {}}};
    for (const auto& [value, cell] : cells) {
        EXPECT_EQ(direct(finder, value), cell) << value;
        EXPECT_EQ(checked(finder, value), cell) << value;
    }
}

/// The limits of a code and a missing-data code that falls on a code leave the direct index out.
TEST(CellFinder, CodesAtTheLimitsAndAMissingCodeAmongThemAreChecked) {
    // A missing-data code is compared with the value itself, not with its whole part. With the
    // codes 1, 2, 3 and the missing code 2, the value 2 has no cell, yet 2.5 still counts as code
    // 2 and gives level 1. At the limit, 32000.5 is refused although its whole part is a code.
    const struct {
        CellFinder finder;
        double value;
        std::optional<std::size_t> cell;
    } cases[] = {
        {one_factor({32000, 31999}), 32000, 0},
        {one_factor({32000, 31999}), 32000.5, std::nullopt},
        {one_factor({-32000}), -32000, 0},
        {one_factor({-32000}), -32000.5, std::nullopt},
        {one_factor({1, 2, 3}, 2), 2, std::nullopt},
        {one_factor({1, 2, 3}, 2), 2.5, 1},
        {one_factor({1, 2, 3}, 2.5), 2.5, std::nullopt},
        {one_factor({1, 2, 3}, 2.5), 2, 1},
        {one_factor({1, 2, 3}, 3.5), 3.5, std::nullopt},
    };
    for (const auto& [finder, value, cell] : cases) {
        // The index is absent in these cases, so only cell_of is asked, which has to manage
        // without it.
        EXPECT_FALSE(finder.has_direct_index()) << value;
        EXPECT_EQ(finder.cell_of(std::vector{0.0, value}), cell) << value;
    }
    // What matters is the whole part of the missing-data code: 4.5 falls on 4 and 0.5 on 0,
    // neither of which is a code, while 3.5 above falls on 3.
    EXPECT_TRUE(one_factor({1, 2, 3}, 4.5).has_direct_index());
    EXPECT_TRUE(one_factor({1, 2, 3}, 0.5).has_direct_index());
    EXPECT_TRUE(one_factor({1, 2, 3}, NOT_A_NUMBER).has_direct_index());
    EXPECT_TRUE(one_factor({31999, -31999}).has_direct_index());
}

TEST(CellFinder, TheFactorsOfATableAddTheirStrides) {
    const std::vector<Variable> variables{{.name = "A"}, {.name = "B"}, {.name = "C"}};
    // The factors are given in another order than the variables. C comes first with stride 1 and
    // its two levels give A the stride 2, so A = 30 (level 2) with C = 1 (level 0) is cell 2 x 2 +
    // 0 = 4.
    const CellFinder finder({{"C", 3, {1, 2}}, {"A", 1, {10, 20, 30}}}, TableShape({2, 3}),
                            variables, ValueSize::double_precision);
    ASSERT_TRUE(finder.has_direct_index());
    // The 99 belongs to B, which is no factor, and must not matter. One factor without a matching
    // code is enough to leave the row without a cell.
    const std::vector<std::pair<std::vector<double>, std::optional<std::size_t>>> cases{
        {{0, 30, 99, 1}, 4},
        {{0, 10.5, 99, 2.5}, 1},
        {{0, 20, 99, 3}, std::nullopt},
        {{0, 15, 99, 1}, std::nullopt},
        {{0, NOT_A_NUMBER, 99, 1}, std::nullopt},
        {{0, 20, 99, MISSING}, std::nullopt},
    };
    for (const auto& [values, cell] : cases) {
        EXPECT_EQ(finder.direct_cell_of(values), cell) << values[1] << ' ' << values[3];
        EXPECT_EQ(finder.checked_cell_of(values), cell) << values[1] << ' ' << values[3];
    }
}

/// A value a few units of the last place of its size from a code is that code, whichever side it
/// lies on; a value as far off in the other size keeps its whole part.
TEST(CellFinder, AValueALastBitOffACodeIsThatCodeInTheUnitsOfItsFile) {
    constexpr ValueSize SINGLE = ValueSize::single_precision;
    constexpr ValueSize DOUBLE = ValueSize::double_precision;
    // Steps are taken in float and widened only at the end, so a unit here is one of single
    // precision. INFINITY is a float and selects the float overload of nextafter; the double
    // constant INFINITE would make the step a double one, which is lost when stored back in a
    // float.
    const auto below = [](float value, int units) {
        for (int i = 0; i < units; ++i)
            value = std::nextafter(value, -INFINITY);
        return static_cast<double>(value);
    };
    const auto above = [](float value, int units) {
        for (int i = 0; i < units; ++i)
            value = std::nextafter(value, INFINITY);
        return static_cast<double>(value);
    };
    const struct {
        ValueSize size;
        double value;
        std::optional<std::size_t> cell;
    } cases[] = {
        {DOUBLE, 0.9999999999999999, 0},   // 1 - 2^-53
        {DOUBLE, 1.9999999999999998, 1},   // would be 1 by its whole part
        {DOUBLE, 2.0000000000000009, 1},   // 2 + 2 units
        {DOUBLE, -0.9999999999999999, 3},  // -1
        {DOUBLE, 2.9999999999999973, 1},   // 6 units below 3: its whole part, 2
        {DOUBLE, below(1, 1), std::nullopt},
        {SINGLE, below(1, 1), 0},
        {SINGLE, below(3, 4), 2},
        {SINGLE, below(3, 5), 1},
        {SINGLE, above(2, 4), 1},
        {SINGLE, below(2, 1), 1},
        {SINGLE, below(-1, 1), 3},
    };
    for (const auto& [size, value, cell] : cases) {
        // The size is fixed when a finder is made, hence one for each case. The code -1 is level
        // 3.
        const CellFinder finder = one_factor({1, 2, 3, -1}, MISSING, size);
        EXPECT_EQ(direct(finder, value), cell) << value;
        EXPECT_EQ(checked(finder, value), cell) << value;
    }
}

TEST(CellFinder, BothWaysAgreeOnEveryQuarterAroundTheCodes) {
    const CellFinder finder = one_factor({-4, 9, 0, 2, -1}, 5);
    ASSERT_TRUE(finder.has_direct_index());
    // A step of 0.25 is exact in binary, so the loop meets the whole numbers themselves and ends
    // on 14. The neighbour just below each value tries the rounding to a code as well.
    for (double value = -8; value <= 14; value += 0.25) {
        for (const double near : {value, std::nextafter(value, -INFINITE)}) {
            EXPECT_EQ(direct(finder, near), checked(finder, near)) << near;
        }
    }
}

}  // namespace
}  // namespace zem::loglinear
