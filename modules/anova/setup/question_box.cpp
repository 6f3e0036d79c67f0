/*
 * Draws a framed question low on the screen, remembers where its text ended and can edit a number
 * there until the caller's objection gives way.
 */
#include "modules/anova/setup/question_box.hpp"

#include <string>

#include "framework/console/dialog/number_field.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {
namespace {

constexpr Rect FRAME{.row = 19, .column = 1, .width = SCREEN_COLUMNS, .height = 5};
constexpr int EDGE_ROW = FRAME.row + FRAME.height - 1;

}  // namespace

// The window takes two rows more than the frame, 19 to 25 against 19 to 23, so it also covers row
// 24, where ask_number puts its messages.
QuestionBox::QuestionBox(std::initializer_list<std::string_view> lines, std::string_view note)
    : window_({FRAME.row, FRAME.column, FRAME.width, FRAME.height + 2}) {
    con_draw_frame(FRAME, FrameStyle::double_line);
    if (!note.empty()) con_put_text(EDGE_ROW, 3, " " + std::string(note) + " ", Colour::prompt);
    int row = FRAME.row + 1;
    for (const std::string_view line : lines) {
        con_put_text(row++, 3, line);
    }
    text_end_ = con_get_position();
}

std::optional<int> QuestionBox::ask_number(const Objection& objection,
                                           std::optional<int> offered) const {
    const SetupField field{.row = text_end_.row,
                           .column = text_end_.column + 1,
                           .width = 3,
                           .message_at = {EDGE_ROW + 1, 3}};
    // The range keeps a number to three characters, sign included. After a refusal the field
    // starts again from `offered`, not from the refused number.
    while (const auto number = con_edit_number_in_range(field, offered, -99, 999)) {
        const auto message = objection(*number);
        if (!message) return number;
        refuse(*message);
    }
    return std::nullopt;
}

}  // namespace zem::anova
