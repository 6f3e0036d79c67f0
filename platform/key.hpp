#pragma once

#include <cstdint>

namespace zem {

/// A key as the BIOS reports it: an ordinary key is its code page 437 character, an extended key
/// is its scan code in the high byte over a zero low byte.
enum class Key : std::uint16_t {
    none = 0,
    ctrl_c = 3,
    backspace = 8,
    tab = 9,
    ctrl_enter = 10,
    enter = 13,
    esc = 27,
    space = 32,
    ctrl_backspace = 127,

    f1 = 0x3B00,
    f2 = 0x3C00,
    f3 = 0x3D00,
    f4 = 0x3E00,
    f5 = 0x3F00,
    f6 = 0x4000,
    f7 = 0x4100,
    f8 = 0x4200,
    f9 = 0x4300,
    f10 = 0x4400,
    home = 0x4700,
    up = 0x4800,
    page_up = 0x4900,
    left = 0x4B00,
    right = 0x4D00,
    end = 0x4F00,
    down = 0x5000,
    page_down = 0x5100,
    insert = 0x5200,
    del = 0x5300,
    ctrl_f1 = 0x5E00,
    ctrl_f10 = 0x6700,
    alt_f1 = 0x6800,
    alt_f10 = 0x7100,
    ctrl_left = 0x7300,
    ctrl_right = 0x7400,
    ctrl_end = 0x7500,
    ctrl_page_down = 0x7600,
    ctrl_home = 0x7700,
    ctrl_page_up = 0x8400,
};

constexpr Key key_of(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

constexpr Key extended_key(std::uint8_t scan_code) {
    return static_cast<Key>(scan_code << 8);
}

/// 0 for an extended key.
constexpr char character_of(Key key) {
    return static_cast<char>(static_cast<std::uint16_t>(key) & 0xFF);
}

/// 0 for an ordinary key.
constexpr std::uint8_t scan_code_of(Key key) {
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(key) >> 8);
}

constexpr bool is_extended(Key key) {
    return scan_code_of(key) != 0;
}

constexpr bool is_function_key(Key key) {
    return key >= Key::f1 && key <= Key::f10;
}

}  // namespace zem
