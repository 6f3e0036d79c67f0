/*
 * Pages a document on the whole screen in a loop: draw the view, wait for a key, compute the next
 * view. The position is one small value passed from step to step, and the document is asked again
 * for its lines at each draw. The view is brought into range before it is drawn, so the document
 * gets no index outside its lines.
 */
#include "companions/viewer/pager.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"

namespace zem::viewer {
namespace {

constexpr std::string_view KEY_LEGEND = U" ↑↓←→ <PgUp> <PgDn> <Home> <End>-move;  <esc>-return"_cp;

struct View {
    std::int64_t top = 0;
    int shift = 0;
};

/// The rows left by the title, the heading and the legend.
int page_length(const Document& document) {
    // The 2 are the title and the legend. The heading is measured at shift 0, so it must have the
    // same number of lines at each shift. With 25 rows and 3 heading lines, 20 remain.
    return con_screen_lines() - 2 - static_cast<int>(document.heading(0).size());
}

void put_row(int row, std::string_view text, Colour colour) {
    con_put_text(row, 1, padded(text, SCREEN_COLUMNS), colour);
}

std::string title_line(std::string_view title, std::int64_t top, std::int64_t end,
                       std::int64_t count) {
    // top counts from 0 and end is one past the last line shown: top 20 and end 40 of 100 read "
    // 21-40 of 100 ".
    const std::string place = count == 0
                                  ? " empty "
                                  : " " + std::to_string(top + 1) + "-" + std::to_string(end) +
                                        " of " + std::to_string(count) + " ";
    return padded(" ZEM: VIEWER  " + std::string(title),
                  SCREEN_COLUMNS - static_cast<int>(place.size())) +
           place;
}

void draw(const Document& document, std::string_view title, View view) {
    const std::int64_t end = std::min(view.top + page_length(document), document.line_count());
    con_clear_screen();
    int row = 1;
    put_row(row++, title_line(title, view.top, end, document.line_count()), Colour::box);
    for (const std::string& line : document.heading(view.shift)) {
        put_row(row++, line, Colour::highlight);
    }
    for (std::int64_t index = view.top; index < end; ++index) {
        put_row(row++, document.line(index, view.shift), Colour::normal);
    }
    put_row(con_screen_lines(), KEY_LEGEND, Colour::prompt);
    con_refresh();
}

View moved(View view, Key key, const Document& document) {
    const int page = page_length(document);
    // 100 lines on pages of 20 give 80, so the last page is full; a document shorter than a page
    // gives 0.
    const std::int64_t last_top = std::max<std::int64_t>(document.line_count() - page, 0);
    switch (key) {
        case Key::up:
            --view.top;
            break;
        case Key::down:
            ++view.top;
            break;
        case Key::page_up:
            view.top -= page;
            break;
        case Key::page_down:
        case Key::space:
            view.top += page;
            break;
        case Key::home:
            // Home also goes back to shift 0; End leaves the shift alone.
            view = {};
            break;
        case Key::end:
            view.top = last_top;
            break;
        case Key::left:
            --view.shift;
            break;
        case Key::right:
            ++view.shift;
            break;
        default:
            break;
    }
    // The keys above may overshoot; this is the one place that limits them. std::clamp needs
    // last_shift() to be at least 0.
    return {.top = std::clamp<std::int64_t>(view.top, 0, last_top),
            .shift = std::clamp(view.shift, 0, document.last_shift())};
}

}  // namespace

void page_through(const Document& document, std::string_view title) {
    View view;
    while (true) {
        draw(document, title, view);
        // Not through the key reader: macros and hot keys belong to the module that waits for us.
        const std::optional<Key> key = con_terminal().wait_key();
        if (!key || key == Key::esc) return;
        view = moved(view, *key, document);
    }
}

}  // namespace zem::viewer
