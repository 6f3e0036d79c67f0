/*
 * Writes a data file during set-up and loads it as the current file, so that each test starts from
 * the same cases. The values follow from the case's index by remainders, so a test can work out
 * its expected counts and sums.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {

/// The current file holds 400 named cases in double precision: ID counts them, DOSE runs through
/// 7, -2, its missing code and 1.5, and SEX alternates between 1 and 2.
class PatientsTest : public ScreenTest {
protected:
    // Positions in the variable list below, counted from 1.
    static constexpr int ID = 1;
    static constexpr int DOSE = 2;
    static constexpr int SEX = 3;
    static constexpr int CASES = 400;

    void SetUp() override {
        const DataDescription description{
            .value_size = ValueSize::double_precision,
            .case_name_length = 6,
            .variables = {{.name = "ID"},
                          {.name = "DOSE",
                           .missing_code = 99,
                           .text_values = {{7, "HIGH", "The highest dose"}}},
                          {.name = "SEX",
                           .format_word = 0x0104,
                           .long_label = "Sex of the patient",
                           .text_values = {{1, "MALE", "A man"}, {2, "FEMALE", "A woman"}}},
                          {.name = "AGE"}}};
        // The third dose is the missing code, so cases 3, 7, 11 and so on lack a dose: 100 of the
        // 400.
        constexpr std::array<double, 4> DOSES{7, -2, 99, 1.5};
        auto writer = DataFileWriter::create("PATIENTS.ZEM", description).value();
        for (int i = 0; i < CASES; ++i) {
            // For i = 5 this is case P6 with 6, -2, 2 and 2000.1.
            const std::array<double, 4> values{i + 1.0, DOSES[i % 4], i % 2 + 1.0, 2000.1};
            ASSERT_TRUE(writer.add_case(values, "P" + std::to_string(i + 1)));
        }
        ASSERT_TRUE(writer.commit());
        load_data_file("PATIENTS.ZEM");
    }
};

}  // namespace zem::test
