/*
 * Writes a counted table out as a new data file and runs the dialog around that. The dialog gets a
 * target name and, for a table that is not typed, checks the variables before any file is created.
 * Saving then derives a layout from the specification, adds one row for each cell and commits at
 * the end. The column order of the layout and the value order of the rows must agree, since
 * nothing but position links them.
 */
#include "modules/loglinear/data/save_table.hpp"

#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/data/derived_file.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

// A typed table has no variables in the current file to keep, so its factors become new variables
// named by their labels. The FREQUNCY column is added last, to match the count at the end of each
// row.
DerivedLayout layout_of(const LoglinSpec& spec, const std::string& header) {
    DerivedLayout layout{.header = header, .kept_format_word = TABLE_FORMAT_WORD};
    if (spec.is_typed()) {
        for (const Factor& factor : spec.factors) {
            layout.new_variables.push_back(new_variable(factor.label, TABLE_FORMAT_WORD));
        }
    } else {
        layout.kept_variables = spec.all_variables();
    }
    if (!spec.has_frequency_variable()) {
        layout.new_variables.push_back(new_variable("FREQUNCY", TABLE_FORMAT_WORD));
    }
    return layout;
}

/// Says so when a variable stands for two factors.
bool llm_check_unique_list(std::vector<int> variables) {
    return dsc_sort_unique_list(variables);
}

}  // namespace

bool llm_save_table(const NewFile& target, const LoglinSpec& spec, const LoglinTable& table) {
    std::optional<DerivedFile> file =
        DerivedFile::create(target.name, dat_current_file(), layout_of(spec, target.header));
    if (!file) return false;
    // One slot for each factor and a last one for the count, so three factors give rows of four
    // values. The buffer is refilled for each cell.
    std::vector<double> row(table.factors.size() + 1);
    for (std::size_t cell = 0; cell < table.counts.size(); ++cell) {
        for (std::size_t factor = 0; factor < table.factors.size(); ++factor) {
            row[factor] = table.code_of(cell, factor);
        }
        row.back() = table.counts[cell];
        // Leaving here skips the commit, which is reached only when every cell has been written.
        if (!file->add_row(row)) return false;
    }
    return file->commit();
}

void run_save_dialog(const LoglinSpec& spec, const LoglinTable& table) {
    clear_below_table();
    const std::optional<NewFile> target =
        dat_enter_new_file_name({.prompt = "Table (in ZEM format) ",
                                 .default_name = "noname",
                                 .default_header = dat_current_file().description().header});
    if (!target) return;
    // Typed tables skip the check because their columns are all new. Otherwise a variable used
    // twice would be kept twice in the layout.
    const bool can_be_saved = spec.is_typed() || llm_check_unique_list(spec.all_variables());
    if (!can_be_saved || !llm_save_table(*target, spec, table)) {
        con_put_text(20, 1, "writing errors, file IS NOT SAVED");
        con_beep();
        con_wait_key_prompt(21, 1);
        return;
    }
    con_put_text(10, 1, "table is SAVED as ");
    con_write_text(target->name, Colour::value);
    if (spec.is_typed()) con_put_text(13, 1, "Note: Table was saved with indicator variables.");
    con_wait_key_prompt(14, 1);
}

}  // namespace zem::loglinear
