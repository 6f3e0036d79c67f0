/*
 * Runs a full-screen window with one line of group codes for each variable. CodeWindow edits the
 * current line, parses it and leaves it only once it reads without a message; Enter then goes to
 * the first line still without codes, or ends the window when there is none. A "*" is replaced by
 * the codes found in the data, which are collected once and kept until another line becomes
 * current. The texts go back to the caller even after Esc, the codes only after acceptance.
 */
#include "modules/common/dialogs/group_codes.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/dialogs/code_list.hpp"
#include "modules/common/dialogs/code_text.hpp"

namespace zem {
namespace {

// The text takes columns 3 to 57 and the arrow behind it 58, inside a frame that ends at 60. The
// count and the messages stand to the right of the frame.
constexpr int TEXT_COLUMN = 3;
constexpr int TEXT_LENGTH = 55;
constexpr int FRAME_WIDTH = 60;
constexpr int COUNT_COLUMN = 62;
constexpr int MESSAGE_COLUMN = 69;

/// The text of one variable, and the codes that it gave when it was last read.
struct CodeLine {
    int variable;
    int row;
    EditText edit;
    // Unset until the line is first read; empty when it was read and held no code. Only a line
    // with codes counts as done.
    std::optional<std::vector<int>> codes;

    bool has_groups() const { return codes && !codes->empty(); }
};

/// Whether the last code starts early enough for the three characters that it may take.
bool fits_the_field(std::string_view list) {
    // Without a blank, rfind gives npos and adding 1 wraps it to 0, so a single code starts at 0.
    // The last code may start at index 52 at most, as 52 + 3 = 55.
    const std::size_t last_start = list.rfind(' ') + 1;
    return last_start + 3 <= TEXT_LENGTH;
}

void set_text(CodeLine& line, std::string text) {
    // The length has to be taken before the text is moved away.
    line.edit.cursor = static_cast<int>(text.size());
    line.edit.text = std::move(text);
}

void draw_line(const CodeLine& line) {
    con_draw_frame({line.row - 1, 1, FRAME_WIDTH, 3}, FrameStyle::double_line);
    con_put_text(line.row - 1, 1, padded(dat_variable(line.variable).name, 8), Colour::prompt);
    con_put_text(line.row, TEXT_COLUMN, padded(line.edit.text, TEXT_LENGTH), Colour::value);
    con_write_text(U"◄"_cp, Colour::value);
    if (!line.codes) return;
    con_put_text(line.row, COUNT_COLUMN, "No. of codes: ");
    con_write_text(con_format_integer(std::ssize(*line.codes), 3), Colour::value);
}

class CodeWindow {
public:
    CodeWindow(const GroupCodeRequest& request, const GroupCodeTexts& texts) : request_(request) {
        for (std::size_t i = 0; i < request.variables.size(); ++i) {
            // Each line has three rows, its own and the frame's two: the first variable has row 3
            // in a frame on rows 2 to 4, the second row 6 on rows 5 to 7.
            lines_.push_back(
                {.variable = request.variables[i], .row = 3 * static_cast<int>(i + 1)});
            set_text(lines_.back(), texts[i]);
        }
    }

    /// False after Esc.
    bool run() {
        draw();
        while (true) {
            const Key key = edit_current();
            if (key == Key::esc) return false;
            if (key == Key::f1) {
                review_data_codes();
                // Skips the draw below, which would clear the list of codes just shown; it stays
                // in view while the line is edited.
                continue;
            }
            if (read_current(key)) {
                // Enter ends the window from whichever line is current, as long as no line lacks
                // codes.
                if (key == Key::enter && first_without_groups() == lines_.size()) return true;
                move_on(key);
            }
            draw();
        }
    }

    const std::vector<CodeLine>& lines() const { return lines_; }

private:
    CodeLine& current() { return lines_[current_]; }

    void draw() const {
        con_clear_screen();
        con_put_text(1, 1, "Specify codes that identify each group (* = all codes)");
        std::ranges::for_each(lines_, draw_line);

        const int row = lines_[current_].row;
        if (request_.window_hint) con_put_text(row - 1, 10, U"↓↑-window"_cp, Colour::prompt);
        con_show_edit_keys(row - 1, 20);
        con_put_text(row + 1, 43, " F1-review codes ", Colour::prompt);
        con_put_text(row + 1, MESSAGE_COLUMN, message_, Colour::prompt);
    }

    Key edit_current() {
        const Key key = con_edit_line({.row = current().row,
                                       .column = TEXT_COLUMN,
                                       .capacity = TEXT_LENGTH,
                                       .report_up_down = true},
                                      current().edit);
        // Cleared after the key, so a message stands for just one edit, and read_current can take
        // an empty message as success.
        message_ = {};
        return key;
    }

    ParsedCodes parse_current() const {
        return parse_code_text(lines_[current_].edit.text, {.most_groups = request_.most_groups,
                                                            .largest_code = request_.largest_code});
    }

    /// False when the line has to be edited again. "*" becomes the codes of the data, which Enter
    /// shows in the line and Up or Down takes at once.
    bool read_current(Key key) {
        ParsedCodes parsed = parse_current();
        if (parsed.wants_data_codes) {
            // After Enter the line is refused once although it was filled, so the user sees the
            // codes and confirms them with another key. The text is replaced as a whole: codes
            // typed before the "*" are dropped.
            if (!fill_with_data_codes() || key == Key::enter) return false;
            parsed = parse_current();
        }
        if (parsed.error) {
            message_ = parsed.error->message;
            current().edit.cursor = parsed.error->position;
        } else if (parsed.codes.size() == 1) {
            // One code makes no comparison of groups, so the line cannot be left with it. An empty
            // line can be left with Up or Down.
            message_ = "  MORE?   ";
        }
        current().codes = std::move(parsed.codes);
        if (message_.empty()) return true;
        con_beep();
        return false;
    }

    std::size_t first_without_groups() const {
        const auto line = std::ranges::find_if_not(lines_, &CodeLine::has_groups);
        return static_cast<std::size_t>(line - lines_.begin());
    }

    void move_on(Key key) {
        const std::size_t before = current_;
        if (key == Key::enter) current_ = first_without_groups();
        if (key == Key::down) current_ = (current_ + 1) % lines_.size();
        if (key == Key::up) current_ = (current_ + lines_.size() - 1) % lines_.size();
        // The codes belong to the variable of the line that was left.
        if (current_ != before) data_codes_.reset();
    }

    bool collect_data_codes() {
        // A collection that was interrupted leaves this unset, so the next "*" or F1 tries again.
        if (!data_codes_) data_codes_ = sur_collect_data_codes(current().variable);
        if (!data_codes_) con_show_error_line("data file processing interrupted ... ");
        return data_codes_.has_value();
    }

    void review_data_codes() {
        draw();
        if (!collect_data_codes()) return;
        sur_show_code_list(*data_codes_, dat_variable(current().variable), current().row);
    }

    /// False when the line holds a range in place of the codes, or nothing new.
    bool fill_with_data_codes() {
        if (!collect_data_codes()) return false;
        const std::vector<int>& codes = data_codes_->codes;
        if (std::string list = code_list_text(codes); fits_the_field(list)) {
            set_text(current(), std::move(list));
            return true;
        }
        // A list too long for the field is not empty, so front and back exist. Read as a range,
        // the text takes every whole number between the two, whether or not the data holds it.
        set_text(current(), code_range_text(codes.front(), codes.back()));
        draw();
        con_show_error_line("Too many codes to fit in window; use \"-\" convention");
        return false;
    }

    const GroupCodeRequest& request_;
    std::vector<CodeLine> lines_;
    std::size_t current_ = 0;
    std::string_view message_;
    std::optional<DataCodes> data_codes_;  ///< of the current variable
};

}  // namespace

std::optional<std::vector<std::vector<int>>> sur_edit_group_codes(const GroupCodeRequest& request,
                                                                  GroupCodeTexts& texts) {
    assert(!request.variables.empty());
    const HelpPage general_help(0);
    // Only ever grows, so each variable has a text and further texts of the caller are kept.
    texts.resize(std::max(texts.size(), request.variables.size()));

    CodeWindow window(request, texts);
    const bool accepted = window.run();
    std::ranges::transform(window.lines(), texts.begin(),
                           [](const CodeLine& line) { return line.edit.text; });
    if (!accepted) return std::nullopt;

    std::vector<std::vector<int>> codes;
    // run() returns true only when every line has codes, so each of them is set here.
    for (const CodeLine& line : window.lines())
        codes.push_back(*line.codes);
    return codes;
}

}  // namespace zem
