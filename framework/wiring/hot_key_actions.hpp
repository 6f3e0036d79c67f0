#pragma once

namespace zem {

/// The quick editor: asks for a file name and shows the file in its viewer.
void con_view_file_dialog();

void con_call_graph_viewer();
void con_edit_job_header();

/// The variable browser of the current data file, over the whole screen.
void con_show_variable_list();

}  // namespace zem
