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

}  // namespace zem::anova
