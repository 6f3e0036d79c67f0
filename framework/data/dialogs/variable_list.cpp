/*
 * Turns typed text such as "5 7-9 2" into a list of variable numbers and runs the box in which it
 * is typed. On Enter the entry loop hands its edit text to the parser, which reads from left to
 * right and may rewrite that text. It answers with the numbers in typed order, duplicates kept, or
 * with a message and a position, which the loop shows as error and cursor before it goes on
 * editing.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"

namespace zem {
namespace {

// clear_error takes size() as the number of columns to redraw, so a message needs one byte per
// column. As constants, the messages outlive the parser that returns views of them.
constexpr std::string_view UNEXPECTED_DASH = " UNEXP. \"-\"";
constexpr std::string_view BAD_CHARACTER = " CHARACTER ";
constexpr std::string_view TOO_LARGE = " TOO LARGE ";
constexpr std::string_view TOO_SMALL = " TOO SMALL ";
constexpr std::string_view TOO_MANY = " TOO MANY  ";
constexpr std::string_view BAD_RANGE = U"b≤a IN: a-b"_cp;

class VariableListParser {
public:
    VariableListParser(std::string& text, int variable_count, int maximum_count)
        : text_(text), variable_count_(variable_count), maximum_count_(maximum_count) {}

    std::variant<std::vector<int>, VariableListError> parse() {
        while (position_ < text_.size()) {
            if (text_[position_] == '*') {
                start_again_with_all();
                continue;
            }
            if (const auto message = take_item()) {
                return VariableListError{*message, static_cast<int>(position_)};
            }
            ++position_;
        }
        return list_;
    }

private:
    using Refusal = std::optional<std::string_view>;
    // Decides whether a dash may follow. A closed range leaves no number to start from, so
    // "7-9-12" is refused at the second dash. Blanks leave the state alone, so "7 - 9" reads like
    // "7-9".
    enum class After { start_or_range, number, dash };

    /// Leaves the position on the last character that it has read.
    Refusal take_item() {
        const char c = text_[position_];
        if (c == ' ') return std::nullopt;
        // Tested after the blank, so a full list may still have blanks behind it: with a maximum
        // of 2, "3 4 " passes and "3 4 5" stops at the 5.
        if (std::ssize(list_) >= maximum_count_) return TOO_MANY;
        if (is_digit(c)) return take_number();
        if (c != '-') return BAD_CHARACTER;
        if (after_ != After::number) return UNEXPECTED_DASH;
        after_ = After::dash;
        return std::nullopt;
    }

    /// The text says what "*" stands for, and is checked like any other.
    void start_again_with_all() {
        // Numbers read before the "*" are dropped. The new text holds no "*", so this happens at
        // most once. With 10 variables and a maximum of 12, "1-12" is refused as too large at its
        // last digit.
        text_ = "1-" + std::to_string(maximum_count_);
        list_.clear();
        position_ = 0;
        after_ = After::start_or_range;
    }

    Refusal take_number() {
        int number = 0;
        for (;; ++position_) {
            // Comparing after each digit keeps a long run of digits from overflowing and leaves
            // the position on the digit that went wrong. A leading zero is refused at once, so
            // "05" stops at the 0.
            number = 10 * number + (text_[position_] - '0');
            if (number > variable_count_) return TOO_LARGE;
            if (number == 0) return TOO_SMALL;
            if (position_ + 1 == text_.size() || !is_digit(text_[position_ + 1])) break;
        }
        if (after_ == After::dash) return close_range(number);
        list_.push_back(number);
        after_ = After::number;
        return std::nullopt;
    }

    Refusal close_range(int last) {
        // The start of the range is already the last entry, because a dash is accepted only after
        // a number. After 5 and 7, a last of 9 adds 8 and 9; "7-7" is refused.
        if (last <= list_.back()) return BAD_RANGE;
        while (list_.back() < last) {
            if (std::ssize(list_) >= maximum_count_) return TOO_MANY;
            list_.push_back(list_.back() + 1);
        }
        after_ = After::start_or_range;
        return std::nullopt;
    }

    std::string& text_;
    int variable_count_;
    int maximum_count_;
    std::size_t position_ = 0;
    After after_ = After::start_or_range;
    std::vector<int> list_;
};

constexpr int LINE_LENGTH = 76;
constexpr int ERROR_COLUMN = 69;

int names_height(const VariableListRequest& request) {
    return request.row - 4;
}

void draw_entry_box(const VariableListRequest& request, std::string_view error) {
    const int row = request.row;
    dat_draw_variable_names(1, names_height(request));
    con_clear_lines(row - 3, 7);
    con_put_text(row - 2, 2, request.prompt);
    con_draw_shadow_box({row - 1, 1, SCREEN_COLUMNS, 4}, FrameStyle::double_line);
    con_put_text(row - 1, 2, " VAR. LIST: ", Colour::prompt);
    con_put_text(row + 2, 2, " F10 - var.names ", Colour::prompt);
    con_show_edit_keys(row + 2, 24);
    con_put_text(row + 2, ERROR_COLUMN, error, Colour::message);
}

/// The frame takes back the place of the error.
void clear_error(const VariableListRequest& request, std::string_view error) {
    con_draw_hline(U"═══"_cp, request.row + 2, ERROR_COLUMN, static_cast<int>(error.size()),
                   Colour::box);
}

}  // namespace

std::variant<std::vector<int>, VariableListError> dat_parse_variable_list(std::string& text,
                                                                          int variable_count,
                                                                          int maximum_count) {
    return VariableListParser(text, variable_count, maximum_count).parse();
}

std::optional<std::vector<int>> dat_enter_variable_list(const VariableListRequest& request) {
    const LineField field{
        .row = request.row, .column = 3, .capacity = 2 * LINE_LENGTH, .line_width = LINE_LENGTH};
    EditText edit;
    std::string_view error;
    while (true) {
        draw_entry_box(request, error);
        const Key key = con_edit_line(field, edit);
        if (key == Key::esc) return std::nullopt;
        if (key == Key::f10) dat_run_pick_list(1, names_height(request));
        if (key != Key::enter) continue;

        const auto result = dat_parse_variable_list(edit.text, dat_current_file().variable_count(),
                                                    request.maximum_count);
        if (const auto* refusal = std::get_if<VariableListError>(&result)) {
            con_beep();
            error = refusal->message;
            edit.cursor = refusal->position;
            continue;
        }
        // The old message gives the width to restore while error is emptied for the next pass. The
        // field is drawn again because the parser may have put "1-m" in place of a "*".
        clear_error(request, std::exchange(error, {}));
        con_draw_field(field, edit.text);
        const auto& list = std::get<std::vector<int>>(result);
        if (!list.empty() || request.may_be_empty) return list;
    }
}

}  // namespace zem
