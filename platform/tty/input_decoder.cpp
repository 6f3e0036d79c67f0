/*
 * Turns the raw bytes of a terminal into keys and mouse reports. Bytes collect in pending_, and
 * decode() cuts tokens off the front: those that begin with ESC go through the sequence scanners,
 * the others through the character scanner. A scanner returns nothing when the bytes end too
 * early; feed() then keeps them for the next call, while time_out() settles them as they are. A
 * lone Esc therefore comes out only if time_out() is called after a pause. Tokens with the event
 * Key::none use up their bytes but are not reported.
 */
#include "platform/tty/input_decoder.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/code_page.hpp"
#include "platform/utf8.hpp"

namespace zem::platform {
namespace {

constexpr char ESC = '\x1B';
constexpr char CTRL_U = '\x15';
constexpr char DEL = '\x7F';
constexpr Key SHIFT_TAB = extended_key(0x0F);
constexpr Key SHIFT_F1 = extended_key(0x54);

/// The bits of xterm's modifier parameter, after 1 is taken off it.
enum Modifier { shift = 1, alt = 2, ctrl = 4, meta = 8 };

struct Token {
    std::size_t length;
    InputEvent event = Key::none;
};

/// Empty when the bytes end before the token does.
using Scan = std::optional<Token>;

using Parameters = std::array<int, 3>;

// Relies on the function keys of one group having scan codes in a row: two steps from F1 is F3.
Key shifted_by(Key first, int steps) {
    return extended_key(static_cast<std::uint8_t>(scan_code_of(first) + steps));
}

Key with_ctrl(Key key) {
    switch (key) {
        case Key::left:
            return Key::ctrl_left;
        case Key::right:
            return Key::ctrl_right;
        case Key::home:
            return Key::ctrl_home;
        case Key::end:
            return Key::ctrl_end;
        case Key::page_up:
            return Key::ctrl_page_up;
        case Key::page_down:
            return Key::ctrl_page_down;
        default:
            return key;
    }
}

Key modified(Key key, int modifiers) {
    // Keys other than function keys have only a Ctrl form here, so Shift and Alt are ignored for
    // them. For function keys Alt or Meta wins over Ctrl, and Ctrl over Shift.
    if (!is_function_key(key)) return (modifiers & ctrl) != 0 ? with_ctrl(key) : key;
    const int index = scan_code_of(key) - scan_code_of(Key::f1);
    if ((modifiers & (alt | meta)) != 0) return shifted_by(Key::alt_f1, index);
    if ((modifiers & ctrl) != 0) return shifted_by(Key::ctrl_f1, index);
    if ((modifiers & shift) != 0) return shifted_by(SHIFT_F1, index);
    return key;
}

int modifiers_of(int parameter) {
    // Parameter 5 gives 4, which is Ctrl. A missing parameter is 0 and counts like 1, no modifier.
    return std::max(parameter, 1) - 1;
}

Key lettered_key(char letter) {
    switch (letter) {
        case 'A':
            return Key::up;
        case 'B':
            return Key::down;
        case 'C':
            return Key::right;
        case 'D':
            return Key::left;
        case 'F':
            return Key::end;
        case 'H':
            return Key::home;
        case 'P':
            return Key::f1;
        case 'Q':
            return Key::f2;
        case 'R':
            return Key::f3;
        case 'S':
            return Key::f4;
        case 'Z':
            return SHIFT_TAB;
        default:
            return Key::none;
    }
}

Key numbered_key(int number) {
    // The numbers skip 16: 15 is F5 and 17 is F6, up to 21 for F10.
    if (number >= 11 && number <= 15) return shifted_by(Key::f1, number - 11);
    if (number >= 17 && number <= 21) return shifted_by(Key::f6, number - 17);
    // Indexed by number less one. Home and End occur twice because terminals send either 1 and 4
    // or 7 and 8 for them.
    constexpr std::array EDITING_KEYS{Key::home,    Key::insert,    Key::del,  Key::end,
                                      Key::page_up, Key::page_down, Key::home, Key::end};
    if (number < 1 || number > std::ssize(EDITING_KEYS)) return Key::none;
    return EDITING_KEYS[static_cast<std::size_t>(number - 1)];
}

/// Numbers between semicolons; 0 where there is none.
Parameters parameters_of(std::string_view text) {
    Parameters parameters{};
    for (int& parameter : parameters) {
        // Where no number can be read the parameter keeps its 0. The text "1;5" gives 1, 5, 0, and
        // anything after the third number is ignored.
        std::from_chars(text.data(), text.data() + text.size(), parameter);
        const std::size_t semicolon = text.find(';');
        if (semicolon == std::string_view::npos) break;
        text.remove_prefix(semicolon + 1);
    }
    return parameters;
}

InputEvent mouse_event(int code, int column, int row, bool released) {
    constexpr int BUTTON_BITS = 3;
    constexpr int MOTION = 32;
    constexpr int WHEEL = 64;
    constexpr int FURTHER_BUTTONS = 128;
    constexpr int FARTHEST = 9999;
    using enum MouseReport::Action;

    const auto button = static_cast<MouseReport::Button>(code & BUTTON_BITS);
    MouseReport report{press, button, std::clamp(column, 0, FARTHEST),
                       std::clamp(row, 0, FARTHEST)};
    if ((code & FURTHER_BUTTONS) != 0) return Key::none;
    if ((code & WHEEL) != 0) {
        // Wheel codes 64 and 65 are up and down; 66 and 67 are sideways and are dropped.
        const bool sideways = (code & BUTTON_BITS) > 1;
        if (sideways || released) return Key::none;
        report.action = (code & BUTTON_BITS) == 0 ? wheel_up : wheel_down;
    } else if ((code & MOTION) != 0) {
        report.action = move;
    } else if (released || button == MouseReport::Button::unknown) {
        report.action = release;
    }
    return report;
}

/// ESC [ M and three bytes, from terminals that lack the decimal form.
Scan scan_byte_mouse_report(std::string_view bytes) {
    constexpr std::size_t LENGTH = 6;
    if (bytes.size() < LENGTH) return std::nullopt;
    // Each value is sent with 32 added, so the byte "!" means 1. Without the cast, bytes above 127
    // could come out negative.
    const auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - ' '; };
    // The byte form has no ending of its own for a release, which is told by the button bits
    // instead.
    return Token{LENGTH, mouse_event(value(3), value(4), value(5), false)};
}

/// ESC [ [ and a letter: F1 to F5 of the Linux console.
Scan scan_console_function_key(std::string_view bytes) {
    constexpr std::size_t LENGTH = 4;
    if (bytes.size() < LENGTH) return std::nullopt;
    const char letter = bytes[LENGTH - 1];
    if (letter < 'A' || letter > 'E') return Token{LENGTH};
    return Token{LENGTH, shifted_by(Key::f1, letter - 'A')};
}

/// What follows ESC [. The endings "^", "@" and "$" are rxvt's.
InputEvent control_sequence_event(std::string_view body, char ending) {
    if (body.starts_with('<')) {
        if (ending != 'M' && ending != 'm') return Key::none;
        // For "<0;10;5" this gives button code 0 at column 10, row 5. The ending "M" is a press
        // and "m" a release.
        const auto [code, column, row] = parameters_of(body.substr(1));
        return mouse_event(code, column, row, ending == 'm');
    }
    const Parameters parameters = parameters_of(body);
    switch (ending) {
        case '~':
            return modified(numbered_key(parameters[0]), modifiers_of(parameters[1]));
        case '^':
        case '@':
            return modified(numbered_key(parameters[0]), ctrl);
        case '$':
            return modified(numbered_key(parameters[0]), shift);
        default:
            // ESC [ 1 ; 5 C is Ctrl with the right arrow: the letter names the key and the second
            // number the modifier. An unknown letter gives Key::none.
            return modified(lettered_key(ending), modifiers_of(parameters[1]));
    }
}

/// What follows ESC O. The small letters are rxvt's.
InputEvent single_shift_event(std::string_view body, char ending) {
    if (ending == 'M') return Key::enter;
    if (ending >= 'a' && ending <= 'd') {
        return with_ctrl(lettered_key(static_cast<char>(ending - 'a' + 'A')));
    }
    const Parameters parameters = parameters_of(body);
    // The modifier may stand alone or come second: ESC O 5 P and ESC O 1 ; 5 P both yield 5, hence
    // Ctrl-F1.
    return modified(lettered_key(ending), modifiers_of(std::max(parameters[0], parameters[1])));
}

Scan scan_sequence(std::string_view bytes) {
    constexpr std::size_t BODY = 2;
    // These two forms go first. The general scan would take the "M" or the second "[" as the
    // ending, and the bytes after it would be read as typed keys.
    if (bytes.starts_with("\x1B[M")) return scan_byte_mouse_report(bytes);
    if (bytes.starts_with("\x1B[[")) return scan_console_function_key(bytes);

    const std::size_t end = bytes.find_first_not_of("0123456789:;<=>?", BODY);
    if (end == std::string_view::npos) return std::nullopt;
    const char ending = bytes[end];
    // A byte that cannot end a sequence breaks it off. What came before is swallowed, but the byte
    // itself stays for the next token, so in ESC [ 1 ESC the second ESC can start a new sequence.
    if (ending < ' ' || ending > '~') return Token{end};
    const std::string_view body = bytes.substr(BODY, end - BODY);
    return Token{end + 1, bytes[1] == '[' ? control_sequence_event(body, ending)
                                          : single_shift_event(body, ending)};
}

bool starts_sequence(std::string_view bytes) {
    return bytes.starts_with("\x1B[") || bytes.starts_with("\x1BO");
}

Scan scan_escape(std::string_view bytes, bool alt_sends_escape) {
    // A single ESC may be the key or the start of a sequence; only more bytes or a pause can tell.
    if (bytes.size() == 1) return std::nullopt;
    if (starts_sequence(bytes)) return scan_sequence(bytes);
    if (alt_sends_escape && bytes[1] == ESC) {
        // ESC ESC O P is Alt-F1 on such terminals, four bytes in all. The false stops the
        // recursion after one level. If no function key follows, the first ESC counts as a key and
        // the rest is scanned again.
        const Scan next = scan_escape(bytes.substr(1), false);
        if (!next) return std::nullopt;
        const Key* const key = std::get_if<Key>(&next->event);
        if (key != nullptr && is_function_key(*key)) {
            return Token{next->length + 1, modified(*key, alt)};
        }
    }
    // Only the ESC is used up, so ESC x gives Esc and then x.
    return Token{1, Key::esc};
}

Scan scan_character(std::string_view bytes) {
    if (bytes.front() == DEL) return Token{1, Key::backspace};
    if (bytes.front() == CTRL_U) return Token{1, Key::ctrl_backspace};

    const Utf8Character character = decode_utf8(bytes);
    if (character.cut_short) return std::nullopt;
    if (character.glyph < char32_t{DEL}) return Token{1, key_of(bytes.front())};

    // The pictures that share their bytes with control keys must not act as those keys.
    const Key key = key_of(byte_of(character.glyph).value_or('\0'));
    // Only keys above DEL pass. Any other character is used up with all its bytes, so that none of
    // them is read as a key of its own.
    return Token{character.length, key > key_of(DEL) ? key : Key::none};
}

/// Esc with at most a "[" or an "O" behind it was typed; anything longer is a broken sequence.
Token unfinished_token(std::string_view bytes) {
    // After a pause, ESC [ becomes Esc and then a typed "[", while ESC [ 1 is dropped whole. A
    // UTF-8 character that was cut short is dropped too.
    const bool typed = bytes.front() == ESC && (bytes.size() <= 2 || bytes[1] == ESC);
    return typed ? Token{1, Key::esc} : Token{bytes.size()};
}

}  // namespace

std::vector<InputEvent> InputDecoder::feed(std::string_view bytes) {
    pending_ += bytes;
    return decode(true);
}

std::vector<InputEvent> InputDecoder::time_out() {
    return decode(false);
}

std::vector<InputEvent> InputDecoder::decode(bool more_may_come) {
    std::vector<InputEvent> events;
    // This is a view into pending_, which must therefore not change until the loop is done.
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const Scan scan =
            rest.front() == ESC ? scan_escape(rest, alt_sends_escape_) : scan_character(rest);
        // The unfinished bytes stay at the front of pending_, where the next feed() adds to them.
        if (!scan && more_may_come) break;
        const Token token = scan ? *scan : unfinished_token(rest);
        const Key* const key = std::get_if<Key>(&token.event);
        // A mouse report holds no Key, so the pointer is null and the report always passes.
        if (key == nullptr || *key != Key::none) events.push_back(token.event);
        rest.remove_prefix(token.length);
    }
    // Only the used bytes go: with 5 pending and 2 left over, the first 3 are erased.
    pending_.erase(0, pending_.size() - rest.size());
    return events;
}

}  // namespace zem::platform
