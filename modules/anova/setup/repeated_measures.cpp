/*
 * Asks for a number of repeated-measures factors, brings the design's list to that length and lets
 * a table edit the label and levels of each. The table works on the design's own list, so edits
 * take effect at once and the list is emptied after Esc. Accepting the table runs a check that
 * each factor has levels and that their product divides the number of dependent variables; a
 * failed check leads back to the table.
 */
#include "modules/anova/setup/repeated_measures.hpp"

#include <algorithm>
#include <cstdint>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/setup/question_box.hpp"
#include "modules/anova/setup/stated_factors.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {
namespace {

constexpr int MAX_WITHIN_FACTORS = 6;
constexpr int LABEL_LENGTH = 8;

// The menu, the headings and the edit fields share these positions, so that a field opens over the
// text it replaces.
constexpr int FIRST_LINE_ROW = 12;
constexpr int NUMBER_COLUMN = 11;
constexpr int LABEL_COLUMN = 14;
constexpr int LEVELS_COLUMN = 27;

std::optional<int> ask_factor_count(int current) {
    const QuestionBox box({"minimum = 1; maximum = 6", "number of repeated measures factors:"}, "");
    // Read while the box is up: its constructor leaves the write position behind the question,
    // where the field and its message belong.
    const auto [row, column] = con_get_position();
    return con_edit_number_in_range(
        {.row = row, .column = column + 1, .width = 3, .message_at = {row, column + 6}}, current, 1,
        MAX_WITHIN_FACTORS);
}

/// The window with one line for each factor.
class FactorTable {
public:
    // With six factors the frame is 14 rows high, 5 to 18: factor lines on 12 to 17 and the lower
    // edge on 18, just above the question box at 19.
    FactorTable(std::vector<Factor>& factors, int dependents)
        : factors_(factors),
          dependents_(dependents),
          frame_{5, 8, 37, 8 + static_cast<int>(factors.size())} {}

    /// False after Esc.
    bool run() {
        const Window window(frame_);
        const MenuScreen screen{.menu = [this] { return menu(); },
                                .draw = [this] { draw(); },
                                .ready = [] { return true; },
                                .intercept = [this](Key key) { return move_on(key); }};
        while (dat_run_menu(screen, state_) == MenuEnd::accepted) {
            if (check()) return true;
        }
        return false;
    }

private:
    Menu menu() {
        Menu menu{.row = FIRST_LINE_ROW, .column = NUMBER_COLUMN};
        for (int k = 0; k < std::ssize(factors_); ++k) {
            const std::string line = padded(std::to_string(k + 1), LABEL_COLUMN - NUMBER_COLUMN) +
                                     padded(factors_[k].name, LEVELS_COLUMN - LABEL_COLUMN) +
                                     padded(std::to_string(factors_[k].levels), 3);
            // k is captured by value because the action runs after the loop has ended.
            menu.items.push_back({line, [this, k] { edit(k); }});
        }
        return menu;
    }

    void draw() const {
        con_fill_rect(frame_);
        con_draw_frame(frame_, FrameStyle::single_line);
        con_put_text(6, 10, "Total repeated measures and/or");
        con_put_text(7, 10, "dependent variables selected: ");
        con_write_text(std::to_string(dependents_), Colour::value);
        con_put_text(9, 10, "Specify within-subjects factors:");
        con_put_text(11, LABEL_COLUMN, "Label      No. of Levels");
        con_put_text(frame_.row + frame_.height - 1, 12, " press <space> to enter/edit ",
                     Colour::prompt);
    }

    bool move_on(Key key) {
        if (key != Key::right) return false;
        dat_run_menu_step(menu(), state_.current, Key::down);
        return true;
    }

    // Label and levels are stored together: Esc at the levels also drops a label just typed.
    void edit(int k) {
        const auto label = ask_label(k);
        const auto levels = label ? ask_levels(k) : std::nullopt;
        if (!levels) return;
        factors_[k].name = trim(*label);
        factors_[k].levels = *levels;
    }

    std::optional<std::string> ask_label(int k) const {
        const QuestionBox box({"Enter an 8 character label for this repeated measures factor"});
        return con_edit_text_field({.row = FIRST_LINE_ROW + k,
                                    .column = LABEL_COLUMN,
                                    .capacity = LABEL_LENGTH,
                                    .first_key_replaces = true},
                                   factors_[k].name);
    }

    std::optional<int> ask_levels(int k) const {
        const QuestionBox box(
            {" Enter the no. of levels for repeated measures factor " + std::to_string(k + 1)});
        const Position beside{FIRST_LINE_ROW + k, LEVELS_COLUMN + 5};
        const SetupField field{
            .row = beside.row, .column = LEVELS_COLUMN, .width = 3, .message_at = beside};
        while (const auto levels = con_edit_number(field, factors_[k].levels)) {
            if (*levels >= 2 && *levels <= dependents_) return levels;
            dsc_show_error_text(beside.row, beside.column, *levels < 2 ? " min=2 " : "too many");
        }
        return std::nullopt;
    }

    // Zero levels must be ruled out first, since the product is a divisor below. With 12 dependent
    // variables, levels 2 and 3 give 6 occasions and pass with 2 measures on each; levels 2 and 4
    // give 8, leave a remainder of 4 and are refused.
    bool check() {
        const auto unset = std::ranges::find(factors_, 0, &Factor::levels);
        if (unset != factors_.end()) {
            state_.current = static_cast<int>(unset - factors_.begin());
            object("At least one factor was specified with 0 levels. Specify the number of levels",
                   "for each repeated measures factor.");
            return false;
        }
        // Six factors of up to 92 levels can multiply to about 6 * 10^11, more than 32 bits hold.
        std::int64_t occasions = 1;
        for (const Factor& factor : factors_) {
            occasions *= factor.levels;
        }
        if (dependents_ % occasions == 0) return true;
        object("The number of dependent variables must be evenly divisible by the product of",
               "numbers of levels of repeated measures.");
        return false;
    }

    // refuse gets an empty text because the two lines stand in the box, which has to stay in scope
    // until refuse returns.
    static void object(std::string_view first_line, std::string_view second_line) {
        const QuestionBox box({first_line, second_line}, "");
        refuse("");
    }

    std::vector<Factor>& factors_;
    int dependents_;
    Rect frame_;
    MenuState state_;
};

}  // namespace

void mnv_specify_repeated_measures(DesignSettings& stated) {
    const auto dependents = static_cast<int>(stated.selection.dependents.size());
    if (dependents == 0) return refuse(" First select dependent variables.");
    const HelpPage help(HELP_DESIGNS);
    // Done before the count is asked, so Esc at that question keeps the within factors but not the
    // nesting and random marks.
    clear_nesting(stated.design);
    clear_random_factors(stated.design);

    std::vector<Factor>& factors = stated.design.within;
    const std::optional<int> count = ask_factor_count(static_cast<int>(factors.size()));
    if (!count) return;
    // The limit is on between and within factors together; above it the earlier within factors go
    // too.
    if (std::ssize(stated.design.between) + *count > MNV_MAX_FACTORS) {
        factors.clear();
        return refuse(" Too many factors; max = 9.");
    }
    // Factors from an earlier call keep their labels and levels. Going from one factor to three
    // adds RFACTOR2 and RFACTOR3; the resize below then matters just when the count went down.
    while (std::ssize(factors) < *count) {
        factors.push_back({.name = "RFACTOR" + std::to_string(factors.size() + 1)});
    }
    factors.resize(*count);
    if (!FactorTable(factors, dependents).run()) factors.clear();
}

}  // namespace zem::anova
