#include <gmock/gmock.h>

#include "framework/output/sheet/sheet_texts.hpp"
#include "modules/survival_regression/results/tables.hpp"

namespace zem::regression {
namespace {

using testing::ElementsAre;

// A small coefficient beside a large one keeps four significant digits in every column.
TEST(ParameterTable, KeepsFourSignificantDigitsOfASmallFigure) {
    RegressionResult result{.model = RegressionModel::cox,
                            .fit = {.parameters = {-23.47, 0.00965, -0.000128}}};
    result.fit.covariance = SymmetricMatrix(3);
    result.fit.covariance(0, 0) = 4.0;
    result.fit.covariance(1, 1) = 0.0001;
    result.fit.covariance(2, 2) = 0.0000001;
    const SheetTexts texts =
        out_sheet_texts(parameter_table(result, {.predictors = {"A", "B", "C"}}));
    EXPECT_THAT(texts.columns[0].cells, ElementsAre("-23.4700", ".009650", "-.0001280"));
}

}  // namespace
}  // namespace zem::regression
