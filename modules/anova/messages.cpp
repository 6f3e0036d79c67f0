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
    con_show_status_text(row, column, text);
}

}  // namespace zem::anova
