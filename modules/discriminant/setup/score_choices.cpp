/*
 * Two small pop-up questions for canonical scores: which kind of score, and which root or group.
 * Each takes its top row from the caller and reports Esc apart from an answer, so the caller can
 * step back.
 */
#include "modules/discriminant/setup/score_choices.hpp"

#include <algorithm>

#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/panels.hpp"

namespace zem::discriminant {

bool dsc_ask_score_kind(CanonicalScoreKind& kind, int top_row) {
    const Popup popup({.rect = {top_row, 6, 39, 7},
                       .title = "STANDARDIZED OR RAW SCORES?",
                       .arrows_row = top_row + 2});
    // Starts on the current kind, which requires the values of `CanonicalScoreKind` to be in menu
    // order.
    MenuState state{.current = static_cast<int>(kind)};
    // The kind is written only here, so Esc leaves the caller's value as it was.
    const auto choose = [&](CanonicalScoreKind chosen) {
        kind = chosen;
        state.accepted = true;
    };
    const Menu menu{.row = top_row + 3,
                    .column = 9,
                    .items = {{"s - Standardized canonical scores",
                               [&] { choose(CanonicalScoreKind::standardized); }},
                              {"u - Unstandardized scores",
                               [&] { choose(CanonicalScoreKind::unstandardized); }}}};
    return dat_run_menu({.menu = [&] { return menu; }, .draw = [&] { popup.draw(); }}, state) ==
           MenuEnd::accepted;
}

// Needs at least one label, since the maximum of an empty range is undefined.
std::optional<int> dsc_pick_label(std::span<const std::string> labels, int top_row,
                                  std::string_view title) {
    constexpr int PER_ROW = 8;
    constexpr int LAST_ROW = 24;
    // "G_12:-999" is the longest label of a group, one character more than a name.
    const int width =
        std::max<int>(SHORT_NAME_LENGTH,
                      static_cast<int>(std::ranges::max(labels, {}, &std::string::size).size()));
    // One label fewer per row makes room for the wider cells: seven of width 9 take 7 * 10 - 1 =
    // 69 columns, whereas eight would take 79 and overrun the 78-column window.
    const int per_row = width > SHORT_NAME_LENGTH ? PER_ROW - 1 : PER_ROW;
    const int rows = (static_cast<int>(labels.size()) + per_row - 1) / per_row;
    // Keeps the lower border on row 24 or above. With 20 names in 3 rows the top is at most 20,
    // and the border falls on 20 + 3 + 1 = 24.
    const int top = std::min(top_row, LAST_ROW - rows - 1);
    const Window window = con_open_window({top, 2, 78, rows + 2}, FrameStyle::single_line);
    con_put_text(top, 3, title, Colour::prompt);
    con_put_text(top + rows + 1, 3, " Use cursor keys to move highlight; <cr>-cont.  <esc>-prev. ",
                 Colour::prompt);
    const Rect area{top + 1, 6, per_row * (width + 1) - 1, rows};
    // Declared outside the loop so that the position survives a key that neither picks nor
    // cancels.
    int current = 0;
    while (true) {
        const Key key = dat_show_pick_columns(area, labels, width, current);
        if (key == Key::esc) return std::nullopt;
        if (key == Key::enter || key == Key::space || key == Key::insert) return current;
    }
}

}  // namespace zem::discriminant
