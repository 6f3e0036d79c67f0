/*
 * Checks the labels that stand in for absent group names and the conversion of a matrix into a
 * results sheet.
 */
#include "modules/common/results/matrix_sheet.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "modules/common/results/group_label.hpp"

namespace zem {
namespace {

TEST(GroupLabels, FallBackOnNumberAndCodeWhenTheTextIsAbsentOrBlank) {
    const Variable variable{.text_values = {{7, "HIGH", ""}, {-3, "", ""}}};
    // The fallback joins the one-based place in the list and the code: 4 is second and has no
    // text, -3 is third and its text is blank.
    EXPECT_THAT(dsc_group_labels(variable, std::vector{7, 4, -3}),
                testing::ElementsAre("HIGH", "G_2:4", "G_3:-3"));
}

TEST(MatrixSheets, KeepTheShapeAndMarkWhatIsNoNumber) {
    const std::vector<std::string> rows{"A", "B"};
    const std::vector<std::string> columns{"X", "Y", "Z"};
    MatrixSheet layout{.row_labels = rows, .column_titles = columns};
    const ResultsSheetCall sheet = dsc_matrix_sheet(layout, {{1, 2, 3}, {4, std::nan(""), 6}});
    EXPECT_EQ(sheet.rows[0].cells[2].number(), 3);
    EXPECT_EQ(std::get<Mark>(sheet.rows[1].cells[1].content()), Mark::missing);
    EXPECT_EQ(sheet.most_visible_columns, 6);

    // Wider row labels leave room for fewer columns, here 4 instead of 6.
    layout.label_width = 20;
    EXPECT_EQ(dsc_empty_sheet(layout).most_visible_columns, 4);
}

}  // namespace
}  // namespace zem
