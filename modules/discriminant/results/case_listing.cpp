/*
 * Reads the cases in one pass, turns each usable one into a row and shows the rows in chunks,
 * asking between chunks whether to go on. How the pass ends decides what follows: a complete one
 * shows the remaining rows or reports that there were none, and any other leaves a line in the
 * output. The case labels and their width follow the same test for names, so the label column fits
 * what is put in it.
 */
#include "modules/discriminant/results/case_listing.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/common/results/count_text.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/sheets.hpp"

namespace zem::discriminant {
namespace {

constexpr std::string_view CUT_SHORT =
    "The listing of cases was stopped here; the cases after these are not listed.";

// A length of 0 or above 20 counts as a file without names, and its cases are labelled by number.
bool has_case_names() {
    constexpr int LONGEST_NAME = 20;
    const int length = dat_current_file().description().case_name_length;
    return length >= 1 && length <= LONGEST_NAME;
}

void show_status(const CaseListing& listing, std::string_view text) {
    if (listing.status_at)
        con_show_status_text(listing.status_at->row, listing.status_at->column, text);
}

}  // namespace

void dsc_list_case_results(ObservationReader reader, const CaseListing& listing) {
    constexpr Position BOX_AT{12, 33};
    ResultsSheetCall chunk = listing.sheet;
    show_status(listing, STARTING);
    const auto read = [&](const Case& each) -> std::optional<SheetRow> {
        const std::optional<Observation> seen = reader.read(each);
        if (!seen) return std::nullopt;
        return listing.row_of(*seen);
    };
    // A full chunk waits for the next row, which proves that it is not the last.
    const auto keep = [&](const SheetRow& row, std::int64_t) {
        // With 10 rows to a chunk, the eleventh row brings up the first ten and the question. A
        // listing of exactly ten rows is shown at the end without a question.
        if (std::ssize(chunk.rows) == listing.rows_per_chunk) {
            {
                // The inner block ends both windows, the box first, before the status text is
                // written again.
                const Window progress_screen = con_save_full_screen();
                const Window box = con_show_computing_box(BOX_AT.row, BOX_AT.column);
                // The full chunk is handed over and replaced by the sheet without rows, ready for
                // the next chunk.
                show_table(std::exchange(chunk, listing.sheet));
                // The row in hand is dropped with the refusal, so at least one row is then missing
                // from the listing.
                if (!listing.wants_more()) return false;
            }
            show_status(listing, "  Computing ...   ");
        }
        chunk.rows.push_back(row);
        return true;
    };
    if (for_each_copy(read, keep) != PassEnd::complete) {
        // What was printed must not pass for the whole listing, whether the user said no more or
        // broke off the pass.
        if (out_output_on()) out_print_line(CUT_SHORT);
        return;
    }
    // After a chunk has been shown, the waiting row is added at once. An empty chunk here
    // therefore means that the whole pass gave no row.
    if (chunk.rows.empty()) return refuse(listing.no_cases_message);
    show_table(std::move(chunk));
}

std::string case_label(const Case& source) {
    if (has_case_names()) return std::string(trim_end(source.name));
    return count_text(source.number, SHORT_NAME_LENGTH);
}

int case_label_length() {
    return has_case_names() ? dat_current_file().description().case_name_length : SHORT_NAME_LENGTH;
}

}  // namespace zem::discriminant
