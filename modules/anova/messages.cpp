#include "modules/anova/messages.hpp"

#include "framework/console/dialog/messages.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {

void refuse(std::string_view message) {
    con_beep();
    mnv_show_message_wait(message);
}

void refuse(Refusal refusal) {
    refuse(refusal_message(refusal));
}

void show_activity(int row, int column, std::string_view text) {
    con_put_text(row, column, text, Colour::prompt);
    con_refresh();
}

}  // namespace zem::anova
