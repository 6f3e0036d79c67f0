/*
 * Carries out the larger actions behind the hot key menu: viewing a file, starting the graph
 * viewer, editing the job header and browsing the variables. Each runs to its end and returns
 * nothing; what lasts is kept in shared state, as with the job header in out_control.
 */
#include "framework/wiring/hot_key_actions.hpp"

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/child_programs.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/files/file_names.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem {

void con_view_file_dialog() {
    const int row = con_row_from_bottom(23);
    const Window window = con_open_window({row, 35, 45, 3}, FrameStyle::single_line);
    con_put_text(row, 37, " Enter file name to view ", Colour::prompt);
    con_put_text(row + 2, 37, " F1-expand global file name ", Colour::prompt);
    const SessionState& session = con_session();
    // With a data file loaded the field starts with its name, otherwise with a pattern. The first
    // key typed replaces either one.
    const bool loaded = session.data_file_state == DataFileState::loaded;
    const std::optional<std::string> name =
        con_edit_text_field({.row = row + 1,
                             .column = 37,
                             .capacity = FILE_NAME_LENGTH,
                             .first_key_replaces = true,
                             .kind = FieldKind::file_name},
                            loaded ? session.data_file_name : "*.zem");
    con_park_cursor();
    // No name comes back when the edit is given up, and then no viewer starts.
    if (name) con_view_file(trim(*name));
}

void con_call_graph_viewer() {
    const Window box = con_open_window_filled({15, 20, 22, 3}, FrameStyle::single_line);
    con_put_text(16, 21, " Loading Vellichart ", Colour::box);
    con_refresh();
    if (!con_start_viewer()) out_graph_error("peek.exe not found");
}

void con_edit_job_header() {
    std::string& header = out_control().job_header;
    // The reference reaches into out_control, so a new header counts at once. If the dialog
    // returns nothing, value_or puts the old text back.
    header = dat_enter_file_header(con_row_from_bottom(4), header, "").value_or(header);
}

void con_show_variable_list() {
    if (!dat_has_data_file()) {
        con_show_message(Message::select_data_file);
        return;
    }
    // Must come before the frame is drawn, or the saved screen would already contain part of the
    // list.
    const Window screen = con_save_full_screen();
    con_draw_frame({1, 1, SCREEN_COLUMNS, 3}, FrameStyle::double_line);
    con_put_text(2, 28, "V A R I A B L E  L I S T");
    // Row 4 is the first below the frame, which takes three lines; the same three are taken off
    // the screen's height.
    dat_run_pick_list(4, con_screen_lines() - 3);
}

}  // namespace zem
