/*
 * Shows a long sheet in pages and asks between them whether to go on. The titles and columns stay
 * in the sheet, and only its rows are exchanged for each page.
 */
#include "modules/survival/results/paging.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "framework/console/dialog/messages.hpp"

namespace zem::survival {

bool ask_for_more(std::string_view question) {
    con_put_field(con_screen_lines(), 1, SCREEN_COLUMNS);
    con_write_text(question, Colour::prompt);
    return con_ask_yes_no() == Answer::yes;
}

void show_in_pages(ResultsSheetCall sheet, std::size_t rows_per_page) {
    const std::vector<SheetRow> all_rows = std::move(sheet.rows);
    std::span<const SheetRow> rest = all_rows;
    // The test comes last, so an empty table is still shown once. With 1200 rows and 500 a page,
    // the pages have 500, 500 and 200 rows, and no question follows the last. `rows_per_page` must
    // be above 0, or `rest` would never shrink.
    do {
        const auto page = rest.first(std::min(rows_per_page, rest.size()));
        sheet.rows.assign(page.begin(), page.end());
        out_show_results_sheet(sheet);
        rest = rest.subspan(page.size());
    } while (!rest.empty() && ask_for_more(" More? "));
}

}  // namespace zem::survival
