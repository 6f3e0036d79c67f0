/*
 * Asks for the code of the isolated control group and stores it in the design, after making sure
 * that there are at least two between factors and that they have codes.
 */
#include "modules/anova/setup/control_group.hpp"

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {

void specify_control_group(DesignSettings& stated) {
    const std::size_t factors = stated.design.between.size();
    if (factors == 0) return refuse(" First select independent variables.");
    if (factors == 1) return refuse(" Specify this design as a one-way ANOVA. ");
    if (stated.lacks_codes()) return refuse(" First select codes for independent variables.");
    const HelpPage help(HELP_DESIGNS);
    con_put_text(13, 33, "  Code: ", Colour::value);
    // The result replaces any earlier code, so Esc here also removes a control group. The limits
    // -999 and 9999 both fill the four characters of the field.
    stated.design.control_group_code = con_edit_number_in_range(
        {.row = 13, .column = 41, .width = 4, .message_at = {13, 47}}, std::nullopt, -999, 9999);
}

}  // namespace zem::anova
