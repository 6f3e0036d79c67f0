/*
 * Turns a key script in UTF-8 into a list of key codes. The text is first converted by
 * `from_utf8`, so that each byte outside angle brackets becomes one key, while a name in brackets
 * is looked up in a table built once, on the first call. An unknown name throws and is not passed
 * over, so a misspelt script fails at once.
 */
#include "tests/support/key_script.hpp"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/code_page.hpp"

namespace zem::test {
namespace {

std::map<std::string, Key> key_names() {
    std::map<std::string, Key> names{
        {"ctrl_c", Key::ctrl_c},
        {"backspace", Key::backspace},
        {"tab", Key::tab},
        {"ctrl_enter", Key::ctrl_enter},
        {"enter", Key::enter},
        {"esc", Key::esc},
        {"space", Key::space},
        {"ctrl_backspace", Key::ctrl_backspace},
        {"home", Key::home},
        {"up", Key::up},
        {"page_up", Key::page_up},
        {"left", Key::left},
        {"right", Key::right},
        {"end", Key::end},
        {"down", Key::down},
        {"page_down", Key::page_down},
        {"insert", Key::insert},
        {"del", Key::del},
        {"ctrl_left", Key::ctrl_left},
        {"ctrl_right", Key::ctrl_right},
        {"ctrl_end", Key::ctrl_end},
        {"ctrl_page_down", Key::ctrl_page_down},
        {"ctrl_home", Key::ctrl_home},
        {"ctrl_page_up", Key::ctrl_page_up},
        {"lt", key_of('<')},
    };
    // Each family of function keys is counted up by scan code from its first key: f3 is the scan
    // code of f1 plus 2.
    for (int n = 1; n <= 10; ++n) {
        const auto nth_from = [n](Key first) {
            return extended_key(static_cast<std::uint8_t>(scan_code_of(first) + n - 1));
        };
        names["f" + std::to_string(n)] = nth_from(Key::f1);
        names["ctrl_f" + std::to_string(n)] = nth_from(Key::ctrl_f1);
        names["alt_f" + std::to_string(n)] = nth_from(Key::alt_f1);
    }
    return names;
}

}  // namespace

std::vector<Key> parse_keys(std::string_view script) {
    static const std::map<std::string, Key> names = key_names();
    const std::string text = from_utf8(script);
    std::vector<Key> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            keys.push_back(key_of(text[i]));
            continue;
        }
        // Without a '>' the length wraps round to a huge count, which `substr` cuts to the rest of
        // the text; the test for npos then throws, whatever the lookup gave.
        const std::size_t close = text.find('>', i);
        const auto named = names.find(text.substr(i + 1, close - i - 1));
        if (close == std::string::npos || named == names.end()) {
            throw std::invalid_argument("no such key: " + text.substr(i));
        }
        keys.push_back(named->second);
        // The loop's own step then passes over the '>'.
        i = close;
    }
    return keys;
}

}  // namespace zem::test
