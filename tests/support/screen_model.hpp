#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem::test {

/// The characters that an xterm would show for the part of its language that curses uses.
class ScreenModel {
public:
    ScreenModel(int rows, int columns);

    void feed(std::string_view bytes);

    /// In UTF-8, each row with a line end and without trailing blanks.
    std::string text() const;

private:
    /// The bytes used; 0 when they end too early.
    std::size_t interpret(std::string_view bytes);
    std::size_t interpret_escape(std::string_view bytes);
    void control(char function, int first, int second);
    void erase_in_row(int from, int count);
    void put(char32_t glyph);
    void scroll_up(int from_row, int count);

    std::vector<std::u32string> rows_;
    std::string pending_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
    int top_ = 0;
    int bottom_;
    char32_t last_glyph_ = U' ';
};

}  // namespace zem::test
