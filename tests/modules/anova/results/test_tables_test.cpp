/*
 * Checks how the multivariate tests table rounds figures of very different size that share one
 * column.
 */
#include "modules/anova/results/effects/test_tables.hpp"

#include <gmock/gmock.h>

#include "framework/output/sheet/sheet_texts.hpp"

namespace zem::anova {
namespace {

using Texts = std::vector<std::string>;

TEST(MultivariateTestsTable, StatisticsKeepFourDigitsBesideALargeF) {
    const MultivariateTests tests{.wilks_lambda = 0.937740,
                                  .rao = RaoF{.f = 1234.5678, .df1 = 2, .df2 = 150, .p = 1.234e-4},
                                  .pillai_trace = 0.02340,
                                  .pillai = TraceF{.f = 2345.678, .df1 = 2, .df2 = 152, .p = 0.5}};
    const SheetTexts texts = out_sheet_texts(multivariate_tests_table(tests, {TestKind::effect}));
    // The two statistics keep four significant digits, so .02340 needs five decimals where .9377
    // needs four. Each F has three decimals whatever its size.
    EXPECT_EQ(texts.columns[0].cells, (Texts{".9377", "1234.568", ".02340", "2345.678"}));
    // p-levels keep their six decimals.
    EXPECT_EQ(texts.columns[2].cells[1], ".000123");
    EXPECT_EQ(texts.columns[2].cells[3], ".500000");
}

}  // namespace
}  // namespace zem::anova
