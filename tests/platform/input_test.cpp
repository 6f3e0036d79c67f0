/*
 * Turns terminal bytes into keys and compares them with key scripts read by parse_keys.
 * InputDecoder makes events from the bytes, and MouseKeys then makes keys from the mouse reports
 * among them. Both may hold something back, a lone Esc or a single click, until time has shown
 * that nothing more follows, so the helpers ask for the rest at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tty/input_decoder.hpp"
#include "platform/tty/mouse_keys.hpp"
#include "tests/support/key_script.hpp"

namespace zem::platform {
namespace {

using namespace std::chrono_literals;
using test::parse_keys;

/// "`" stands for Esc.
std::string with_escapes(std::string bytes) {
    std::ranges::replace(bytes, '`', '\x1B');
    return bytes;
}

// Feeds the bytes in pieces of the given size, which must not be 0 or the loop would not end. An
// event that is not a key makes std::get throw.
std::vector<Key> keys_of(const std::string& bytes, std::size_t piece, bool alt_sends_escape) {
    InputDecoder decoder(alt_sends_escape);
    std::vector<Key> keys;
    const auto add = [&](const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events)
            keys.push_back(std::get<Key>(event));
    };
    for (std::size_t i = 0; i < bytes.size(); i += piece)
        add(decoder.feed(bytes.substr(i, piece)));
    // Delivers what the decoder still holds: in "`O" the O might begin a function key, and only
    // the time-out makes it Esc and O.
    add(decoder.time_out());
    return keys;
}

TEST(InputDecoder, KnowsTheKeysOfEachTerminalHoweverTheBytesAreSplit) {
    // Unknown, unfinished or overlong sequences give no key but must not swallow what follows:
    // after the huge number the x still arrives, and in "`[1`[B" the second Esc drops the first
    // sequence and starts afresh.
    const struct {
        const char* bytes;
        const char* keys;
        bool alt_sends_escape = false;
    } cases[] = {
        {"`OP`OS`[15~`[17~`[21~", "<f1><f4><f5><f6><f10>"},
        {"`[A`OB`[C`OD`[H`OF`OM", "<up><down><right><left><home><end><enter>"},
        {"`[1~`[2~`[3~`[4~`[5~`[6~", "<home><insert><del><end><page_up><page_down>"},
        {"`[1;3P`[1;3R`[21;3~`O3Q", "<alt_f1><alt_f3><alt_f10><alt_f2>"},
        {"`[1;5P`[21;5~", "<ctrl_f1><ctrl_f10>"},
        {"`[1;5H`[1;5F`[1;5D`[1;5C", "<ctrl_home><ctrl_end><ctrl_left><ctrl_right>"},
        {"`[5;5~`[6;5~", "<ctrl_page_up><ctrl_page_down>"},
        {"`[[A`[[E", "<f1><f5>"},
        {"`[11~`[7~`[8~`[7^`[8^`[12^", "<f1><home><end><ctrl_home><ctrl_end><ctrl_f2>"},
        {"`Od`Oc", "<ctrl_left><ctrl_right>"},
        {"``[11~``[21~``[A``", "<alt_f1><alt_f10><esc><up><esc><esc>", true},
        {"``[20~", "<esc><f9>"},
        {"\b\x7F\x15\x03\r\t", "<backspace><backspace><ctrl_backspace><ctrl_c><enter><tab>"},
        {"`y``", "<esc>y<esc><esc>"},
        {"`O", "<esc>O"},
        {"aé½€♪←\xFFz\xC3", "aé½z"},
        {"`[24~`[?1;2c`[99999999999~x`[1;", "x"},
        {"`[1`[B", "<down>"},
    };
    for (const auto& [bytes, keys, alt_sends_escape] : cases) {
        // Single bytes split every sequence and UTF-8 character; 100 is longer than each of the
        // inputs, so they arrive whole.
        for (const std::size_t piece : {1, 100}) {
            EXPECT_EQ(keys_of(with_escapes(bytes), piece, alt_sends_escape), parse_keys(keys))
                << bytes << " in pieces of " << piece;
        }
    }
}

std::vector<Key> mouse_keys_of(const std::string& bytes) {
    MouseKeys mouse;
    std::vector<Key> keys;
    for (const InputEvent& event : InputDecoder(false).feed(with_escapes(bytes))) {
        // Each report gets the same instant, so two clicks in a row always fall within the
        // double-click wait.
        if (const auto key = mouse.con_mouse_key(std::get<MouseReport>(event), {})) {
            keys.push_back(*key);
        }
    }
    // A last click is held back because it could still become a double click.
    if (const auto key = mouse.take_single_click()) keys.push_back(*key);
    return keys;
}

TEST(MouseKeys, ClicksWheelAndMovementBecomeKeys) {
    const std::string left = "`[<0;9;9M`[<0;9;9m";
    const std::string right = "`[<2;9;9M`[<2;9;9m";
    // Reports read button;column;row, with M for press and m for release, and 32 is added to the
    // button while moving. With the middle button held, 40 to 31 is nine columns and gives
    // nothing, 40 to 30 is ten and gives left; four rows give down.
    const std::pair<std::string, const char*> cases[] = {
        {left, "<space>"},
        {right, "<enter>"},
        {left + left, "<page_down>"},
        {right + right + left, "<page_up><space>"},
        {left + right, "<enter>"},
        {"`[<0;9;9M`[<2;9;9M`[<0;9;9m`[<2;9;9m", "<esc>"},
        {"`[<0;9;9M", ""},
        {"`[M\"))`[M#))", "<enter>"},
        {"`[<64;9;9M`[<65;9;9M`[<66;9;9M", "<up><down>"},
        {"`[<1;40;9M`[<33;31;9M", ""},
        {"`[<1;40;9M`[<33;30;9M`[<33;30;13M`[<33;40;13M`[<33;40;9M`[<1;40;9m",
         "<left><down><right><up>"},
        {"`[<0;40;9M`[<32;10;9M`[<0;10;9m", "<space>"},
        {"`[<35;40;9M`[<35;29;9M`[<35;29;13M`[<35;29;9M", "<left><down><up>"},
        {"`[<35;70;20M`[<35;69;20M", ""},
        {"`[<2;40;9M`[<34;10;9M`[<2;10;9m", "<enter>"},
    };
    for (const auto& [bytes, keys] : cases)
        EXPECT_EQ(mouse_keys_of(bytes), parse_keys(keys)) << bytes;
}

TEST(MouseKeys, TheDoubleClickWaitRunsFromTheRelease) {
    MouseKeys mouse;
    mouse.configure({.double_click_wait = 2});
    mouse.con_mouse_key({MouseReport::Action::press, MouseReport::Button::left}, Instant{1s});
    // While the button is down there is nothing to wait for.
    EXPECT_FALSE(mouse.deadline());
    mouse.con_mouse_key({MouseReport::Action::release, MouseReport::Button::left}, Instant{2s});
    // A wait of 2 comes to 120 ms, counted from the release at 2 s and not from the press at 1 s.
    EXPECT_EQ(mouse.deadline(), Instant{2120ms});
}

}  // namespace
}  // namespace zem::platform
