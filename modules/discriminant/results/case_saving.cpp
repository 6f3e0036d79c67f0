/*
 * Writes a new data file that holds kept variables and new values for the cases of the current
 * one. The name is asked for first, then the file is created with its layout, filled in one pass
 * and committed. Each earlier way out leaves before the commit, which is why that step comes last.
 */
#include "modules/discriminant/results/case_saving.hpp"

#include <cstdint>
#include <optional>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/files/file_unit.hpp"
#include "modules/common/data/derived_file.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/discriminant/panels.hpp"

namespace zem::discriminant {
namespace {

constexpr int DIALOG_ROW = 20;
constexpr int NOTE_ROW = 24;

// The values are worked out once when a case is read and serve all its copies. The case itself is
// only pointed to, so this must not be kept beyond the writing of those copies.
struct SavedCase {
    const Case* source;
    std::vector<double> values;
};

std::optional<NewFile> ask_for_file() {
    con_clear_to_bottom(DIALOG_ROW);
    return dat_enter_new_file_name({.prompt = "Results (in ZEM format) ",
                                    .default_name = con_session().data_file_name,
                                    .default_header = dat_current_file().description().header});
}

// The new variables follow the order of the names, and the values of a case must come in that same
// order.
DerivedLayout layout_of(const CaseSaving& saving, const NewFile& target) {
    DerivedLayout layout{
        .header = target.header, .kept_variables = saving.kept_variables, .case_names = true};
    for (const std::string& name : saving.new_names) {
        // The reference holds only until the next variable is added, so the text values are set at
        // once.
        Variable& added = layout.new_variables.emplace_back(new_variable(name, SCORE_FORMAT_WORD));
        added.text_values = saving.new_text_values;
    }
    return layout;
}

/// The pass is `stopped` when a case cannot be written.
PassEnd write_cases(DerivedFile& file, ObservationReader& reader, const CaseSaving& saving) {
    return for_each_copy(
        [&](const Case& each) -> std::optional<SavedCase> {
            const std::optional<Observation> seen = reader.read(each);
            if (!seen) return std::nullopt;
            return SavedCase{&each, saving.values_of(*seen)};
        },
        [&](const SavedCase& saved, std::int64_t) {
            // A false result from the file stops the pass, which the caller then reports as a
            // write error.
            return file.add_case(*saved.source, saved.values);
        });
}

}  // namespace

void dsc_save_case_results(ObservationReader reader, const CaseSaving& saving) {
    const std::optional<NewFile> target = ask_for_file();
    if (!target) return;
    std::optional<DerivedFile> file =
        DerivedFile::create(target->name, dat_current_file(), layout_of(saving, *target));
    if (!file) return dat_report_write_error();

    const PassEnd end = write_cases(*file, reader, saving);
    // A pass that was broken off ends without a message, unlike one that stopped because a case
    // could not be written.
    if (end == PassEnd::broken) return;
    if (end == PassEnd::stopped) return dat_report_write_error();
    // The count is checked before the commit, so a selection without valid cases does not replace
    // an existing file with an empty one.
    if (file->case_count() == 0) return refuse(saving.no_cases_message);
    if (!file->commit()) return dat_report_write_error();

    con_clear_to_bottom(DIALOG_ROW);
    con_put_text(NOTE_ROW, 1, "Results saved in file: ");
    con_write_text(target->name, Colour::value);
    con_wait_key_bottom();
}

}  // namespace zem::discriminant
