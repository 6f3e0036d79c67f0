/*
 * Holds the hot-key switches and the help page word, which callers read and change through
 * references.
 */
#include "framework/console/keys/hot_keys.hpp"

#include <cstdlib>
#include <utility>

namespace zem {

HotKeySwitches& con_hot_keys() {
    static HotKeySwitches switches;
    return switches;
}

void con_set_hot_keys(std::uint16_t word) {
    const auto bit = [word](int number) { return ((word >> number) & 1) != 0; };
    // The magnitude is taken first, so repeated calls keep the page: with bit 0 off, 3 and -3 both
    // become -3, and 0 stays 0.
    const int page = std::abs(con_help_page_word());
    con_help_page_word() = bit(0) ? page : -page;
    con_hot_keys() = {.quick_editor = bit(1),
                      .macro_review = bit(2),
                      .graph_viewer = bit(3),
                      .output_device = bit(4),
                      .report_style = bit(5),
                      .job_header = bit(6),
                      .field_services = bit(7),
                      .dos_commands = bit(8),
                      .hot_key_menu = bit(9),
                      .data_specs = bit(10)};
}

void out_names_switch_off() {
    con_hot_keys().data_specs = false;
}

int& con_help_page_word() {
    static int page = 0;
    return page;
}

HelpPage::HelpPage(int page) : outer_(std::exchange(con_help_page_word(), page)) {}

// Nested scopes must end in reverse order. A sign that con_set_hot_keys changed within the scope
// is lost here.
HelpPage::~HelpPage() {
    con_help_page_word() = outer_;
}

}  // namespace zem
