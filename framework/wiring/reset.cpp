/*
 * Returns the shared state of console, data and output to its defaults, partly by assigning fresh
 * values and partly through reset functions. The records are overwritten in place, so references
 * to them stay valid. Shared state added elsewhere needs a line here, or it survives the reset.
 */
#include "framework/wiring/reset.hpp"

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

void con_reset_framework() {
    con_set_module({});
    con_session() = {};
    con_reset_key_reader();
    con_reset_editor();
    con_reset_busy_dots();
    dat_reset_current_file();
    dat_weight() = {};
    dat_selection() = {};
    out_control() = {};
    out_sheet_memory() = {};
    out_reset_graphs();
}

}  // namespace zem
