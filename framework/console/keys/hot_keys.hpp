#pragma once

#include <cstdint>

namespace zem {

/// The services that the key reader and the hot-key menu offer.
struct HotKeySwitches {
    bool quick_editor = true;
    bool macro_review = true;
    bool graph_viewer = true;
    bool output_device = true;
    bool report_style = true;
    bool job_header = true;
    bool field_services = true;
    bool dos_commands = true;
    bool hot_key_menu = true;
    bool data_specs = false;
};

HotKeySwitches& con_hot_keys();

/// Everything on but the field services and the data specs.
inline constexpr std::uint16_t HOT_KEY_WORD = 0x037F;

/// Bit 0 is the sign of the help page word; bit k is switch k.
void con_set_hot_keys(std::uint16_t word);

/// Close and open the hot-key menu's "review data specs"; it opens only with a data file.
void out_names_switch_off();
void out_names_switch_on();

/// The page of the module's help that F9 leads to; 0 is the general help.
int& con_help_page_word();

/// Sets the help page for a scope.
class [[nodiscard]] HelpPage {
public:
    explicit HelpPage(int page);
    HelpPage(const HelpPage&) = delete;
    HelpPage& operator=(const HelpPage&) = delete;
    ~HelpPage();

private:
    int outer_;
};

void con_show_hotkey_menu();

}  // namespace zem
