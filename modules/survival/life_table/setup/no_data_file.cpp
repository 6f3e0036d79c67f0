/*
 * Beeps and shows an error line that asks for a data file.
 */
#include "modules/survival/life_table/setup/no_data_file.hpp"

#include "framework/console/dialog/messages.hpp"

namespace zem::survival {

void sur_warn_no_data_file() {
    con_beep();
    con_show_error_line(" First select a data file.");
}

}  // namespace zem::survival
