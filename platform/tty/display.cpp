/*
 * Draws pictures on the terminal through curses and hands the terminal back and forth between this
 * program and others. Opening picks the stream, the locale and the terminal description, and then
 * takes the terminal; from there taken_ tells whether drawing is allowed. Each picture is written
 * whole into the curses window, and curses sends what differs from the screen. After a resize or a
 * return from a child, start_afresh() makes curses distrust what it knows, so that the next
 * picture is sent in full. Glyphs that the locale or their width rules out are replaced by plain
 * ones.
 */
#include "platform/tty/display.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/process.hpp"
#include "platform/tty/plain_glyphs.hpp"
#include "platform/utf8.hpp"

namespace zem::platform {
namespace {

/// For a line that does not tell its size.
constexpr CanvasSize ASSUMED_SIZE{.rows = 25, .columns = 80};

constexpr int BRIGHT = 8;
constexpr int HUE_MASK = 7;
// Attributes and curses number the hues differently: hue 1 is blue here, while curses has red at 1
// and blue at 4.
constexpr std::array<int, 8> CURSES_HUES{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                         COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr std::string_view BLOCK_CURSOR = "\x1B[1 q";
constexpr std::string_view USUAL_CURSOR = "\x1B[0 q";

enum Visibility { hidden = 0, visible = 1, very_visible = 2 };

bool environment_asks_for_utf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const std::string name = environment_value(variable).value_or("");
        // The first variable that is not empty decides, as in the C library's own order: LC_ALL=C
        // wins over a UTF-8 name in LANG.
        if (!name.empty()) return name.ends_with("UTF-8") || name.ends_with("utf8");
    }
    return false;
}

/// A remote login often names a UTF-8 locale that this machine lacks.
bool adopt_locale() {
    if (std::setlocale(LC_CTYPE, "") == nullptr && environment_asks_for_utf8()) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

/// Without its padding marks; empty when the terminal lacks it.
std::string capability(const char* name) {
    const char* const found = tigetstr(name);
    // tigetstr() returns null for a missing capability and -1 for a name that is no string
    // capability. It needs a terminal that newterm() has set up.
    const bool unknown = found == nullptr || reinterpret_cast<std::intptr_t>(found) == -1;
    const std::string code = unknown ? "" : found;
    return code.substr(0, code.find("$<"));
}

bool has_cursor_shapes() {
    return !capability("Ss").empty();
}

/// A terminal with a single screen gets it cleared.
std::string leave_screen_code() {
    const std::string normal_screen = capability("rmcup");
    return capability("sgr0") + capability("op") + capability("cnorm") +
           std::string(has_cursor_shapes() ? USUAL_CURSOR : "") +
           (normal_screen.empty() ? capability("clear") : normal_screen);
}

struct Rendition {
    attr_t attributes = A_NORMAL;
    int pair = 0;
};

// Attribute 0x1F is foreground 15 on background 1. With sixteen colours that is curses colour 15
// on 4; with eight it is bold 7 on 4, and the bright bit of a background is lost. Without colours,
// a background hue other than black becomes reverse video.
Rendition rendition_of(std::uint8_t attribute) {
    const int foreground = attribute & 0x0F;
    const int background = attribute >> 4;
    const attr_t bold = (foreground & BRIGHT) != 0 ? A_BOLD : A_NORMAL;
    if (!has_colors()) return {(background & HUE_MASK) != 0 ? A_REVERSE | bold : bold};

    const bool sixteen = COLORS >= 2 * BRIGHT;
    const auto colour = [sixteen](int nibble) {
        const int hue = CURSES_HUES[static_cast<std::size_t>(nibble & HUE_MASK)];
        return sixteen ? hue | (nibble & BRIGHT) : hue;
    };
    const int pair = alloc_pair(colour(foreground), colour(background));
    // alloc_pair() gives -1 when it fails; the glyph then appears in pair 0, the default colours,
    // instead of passing on an invalid number.
    return {sixteen ? A_NORMAL : bold, std::max(pair, 0)};
}

void put_glyph(int row, int column, Glyph glyph, bool unicode) {
    const Rendition rendition = rendition_of(glyph.attribute);
    wattr_set(stdscr, rendition.attributes, static_cast<short>(rendition.pair), nullptr);
    const auto wide = static_cast<wchar_t>(glyph.character);
    // A glyph that takes two columns or none would shift the rest of its row, so only those of
    // width 1 are written as they are.
    if (unicode && wcwidth(wide) == 1) {
        mvwaddnwstr(stdscr, row, column, &wide, 1);
        return;
    }
    const PlainGlyph plain = plain_glyph(glyph.character);
    const chtype character = static_cast<unsigned char>(plain.character);
    mvwaddch(stdscr, row, column, plain.line_drawing ? NCURSES_ACS(character) : character);
}

/// Outside curses a line-drawing character has to be told by its letter in the VT100's set.
char plain_character(char32_t glyph) {
    const PlainGlyph plain = plain_glyph(glyph);
    if (!plain.line_drawing) return plain.character;
    if (plain.character == 'q') return '-';
    if (plain.character == 'x') return '|';
    // Corners, tees and the crossing all become a plus sign.
    if (std::string_view("lkmjtuwvn").find(plain.character) != std::string_view::npos) return '+';
    return '#';
}

std::string text_of(const Picture& picture, bool unicode) {
    std::string text;
    for (int row = 0; row < picture.size.rows; ++row) {
        std::string line;
        for (int column = 0; column < picture.size.columns; ++column) {
            const char32_t glyph =
                picture.glyphs.at(static_cast<std::size_t>(row * picture.size.columns + column))
                    .character;
            if (unicode && wcwidth(static_cast<wchar_t>(glyph)) == 1) {
                line += encode_utf8(glyph);
            } else {
                line += plain_character(glyph);
            }
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\r\n";
    }
    return text;
}

}  // namespace

std::unique_ptr<Display> Display::open() {
    if (isatty(STDIN_FILENO) == 0) return nullptr;
    // Standard output may be redirected to a file; the picture then goes to the terminal that the
    // keys come from.
    const int terminal = isatty(STDOUT_FILENO) != 0 ? STDOUT_FILENO : STDIN_FILENO;
    // A descriptor of its own lets the stream be closed without closing the program's standard
    // output or input, and close-on-exec keeps it from child programs. If the duplication fails,
    // fdopen() gets -1 and returns null.
    Stream output(fdopen(fcntl(terminal, F_DUPFD_CLOEXEC, 0), "w"));
    if (!output) return nullptr;
    std::unique_ptr<Display> display(new Display(std::move(output)));
    return display->start_curses() ? std::move(display) : nullptr;
}

// The members are set in the order of their declaration: the modes need the open stream, and the
// locale must be chosen before newterm(), because curses goes by it.
Display::Display(Stream output)
    : output_(std::move(output)), modes_(fileno(output_.get())), unicode_(adopt_locale()) {}

Display::~Display() {
    give_back();
}

bool Display::start_curses() {
    // A terminal that this machine has no description of is most likely a recent one.
    const bool described =
        environment_value("TERM") != "dumb" && newterm(nullptr, output_.get(), stdin) != nullptr;
    // A terminal called "dumb" comes here as well, without its own description being tried.
    if (!described && newterm("xterm", output_.get(), stdin) == nullptr) return false;

    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    nonl();
    // Otherwise curses may break off an update when input is waiting, and leave the picture half
    // drawn.
    typeahead(-1);
    modes_.set_screen_codes(capability("smcup") + capability("enacs"), leave_screen_code());
    modes_.take();
    // This stores the modes just taken as those that curses returns to after endwin(), so it has
    // to follow take().
    def_prog_mode();
    taken_ = true;
    start_afresh();
    return true;
}

CanvasSize Display::size() const {
    // The fields start at zero and stay so if the call fails, which leads to the assumed size just
    // as a line reporting zeros does.
    winsize window{};
    ioctl(STDIN_FILENO, TIOCGWINSZ, &window);
    if (window.ws_row == 0 || window.ws_col == 0) return ASSUMED_SIZE;
    return {.rows = window.ws_row, .columns = window.ws_col};
}

bool Display::has_colours() const {
    return has_colors();
}

void Display::draw(const Picture& picture, std::optional<Cursor> cursor) {
    if (!taken_) return;
    const BlockedSignals not_inside_a_sequence({SIGTSTP});
    werase(stdscr);
    // The picture may be larger than the curses window, which keeps its old size until
    // start_afresh(). Only the overlap is drawn, but the index below still steps by the picture's
    // full width.
    const int rows = std::min(picture.size.rows, getmaxy(stdscr));
    const int columns = std::min(picture.size.columns, getmaxx(stdscr));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * picture.size.columns + column;
            put_glyph(row, column, picture.glyphs.at(static_cast<std::size_t>(index)), unicode_);
        }
    }
    if (cursor) {
        wmove(stdscr, cursor->row, cursor->column);
    } else {
        curs_set(hidden);
    }
    wrefresh(stdscr);
    if (cursor) {
        // Terminals that cannot change the cursor's shape show a block as the very visible cursor,
        // which is the nearest that curses offers.
        curs_set(cursor->block && !has_cursor_shapes() ? very_visible : visible);
        set_block_cursor(cursor->block);
    }
}

bool Display::needs_redraw() {
    // While the terminal is given back the disturbance is not even asked for, so it is not used
    // up.
    if (!taken_ || !modes_.take_disturbance()) return false;
    start_afresh();
    return true;
}

void Display::give_back() {
    if (!taken_) return;
    taken_ = false;
    set_block_cursor(false);
    endwin();
    // endwin() sends rmcup itself. Where there is none, the reset codes and the clearing of the
    // single screen have to be sent here, while the modes are still held.
    if (capability("rmcup").empty()) modes_.send(leave_screen_code());
    modes_.give_back();
}

void Display::give_back_showing(const Picture& picture) {
    if (!taken_) return;
    give_back();
    // The text must follow give_back(), or it would land on the screen that is being left.
    modes_.send(text_of(picture, unicode_));
}

void Display::take_again() {
    if (taken_) return;
    taken_ = true;
    werase(stdscr);
    // The first refresh after endwin() brings curses back into its own modes, so it comes before
    // the modes are taken again.
    wrefresh(stdscr);
    modes_.take();
    start_afresh();
}

/// Forgets what curses believes about the size, the cells and the cursor.
void Display::start_afresh() {
    const CanvasSize window = size();
    resize_term(window.rows, window.columns);
    clearok(curscr, true);
    // curs_set() sends nothing when curses believes the state is already set. Going through
    // visible makes sure that the hiding code really goes out.
    curs_set(visible);
    curs_set(hidden);
    set_block_cursor(false);
}

void Display::set_block_cursor(bool block) {
    if (block == block_cursor_ || !has_cursor_shapes()) return;
    block_cursor_ = block;
    modes_.send(block ? BLOCK_CURSOR : USUAL_CURSOR);
}

}  // namespace zem::platform
