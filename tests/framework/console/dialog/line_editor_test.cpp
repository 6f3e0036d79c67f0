/*
 * Feeds scripted keys to the line editor and compares the key that ended it, the text it leaves
 * and the row on the screen. The plain editor changes an EditText in place and returns the ending
 * key, while the field functions built for dialogs return the text. Those also cover wrapping, the
 * file picker, control codes and a prompt with its title.
 */
#include "framework/console/dialog/line_editor.hpp"

#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using EditedLine = test::ScreenTest;

TEST_F(EditedLine, EditingKeys) {
    // Each case starts from "ABC" with the cursor on the A and room for five characters. Moving or
    // deleting past either end does nothing, typing over the text still adds at its end, and
    // trailing spaces are dropped.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"x", "xABC"},
        {"<end>de", "ABCde"},
        // A key without room is refused, and Enter then says so once before it takes the text.
        {"<end>defg<enter> ", "ABCde"},
        {"123<enter> ", "12ABC"},
        {"<right><del><del><del>", "A"},
        {"<backspace><end><left><backspace>", "AC"},
        {"<ctrl_backspace>z", "z"},
        {"<end><right><right>d<home><left>0", "0ABCd"},
        {"<insert>x<end>y<insert>", "xBCy"},
        {"<end>  ", "ABC"},
    };
    for (const auto& [keys, text] : edits) {
        EditText edit{"ABC"};
        type(std::string(keys) + "<enter>");
        EXPECT_EQ(con_edit_line({1, 1, 5}, edit), Key::enter);
        EXPECT_EQ(edit.text, text) << keys;
        EXPECT_EQ(row(1), text) << keys;
    }
    // Within 80 columns with its prompt.
    EXPECT_TRUE(
        was_shown(" Only 5 characters fit here; the keys beyond were not taken  Press any"));
    // One for each refused key: the f and the g of the third case and the 3 of the fourth.
    EXPECT_EQ(beeps(), 3);
}

TEST_F(EditedLine, EndsWithTheKeysItHasNoUseFor) {
    EditText edit{"ABC"};
    // Esc gives up the change: text and row both go back to what was offered.
    type("x<esc>");
    EXPECT_EQ(con_edit_line({1, 1, 5}, edit), Key::esc);
    EXPECT_EQ(edit.text, "ABC");
    EXPECT_EQ(row(1), "ABC");

    type("<down><f1><f10><tab><up>");
    // Down counts as Enter here. Up is returned as itself in the last call, which asks for that
    // with report_up_down.
    for (const Key key : {Key::enter, Key::f1, Key::f10, Key::tab}) {
        EXPECT_EQ(con_edit_line({1, 1, 5}, edit), key);
    }
    EXPECT_EQ(con_edit_line({.row = 1, .column = 1, .capacity = 5, .report_up_down = true}, edit),
              Key::up);
}

TEST_F(EditedLine, OnlyTheFirstKeyReplacesTheTextOffered) {
    const LineField field{.row = 1, .column = 1, .capacity = 8, .first_key_replaces = true};
    // In the first field 7 replaces "10" and 8 goes before it. In the next two a cursor key comes
    // first, so the 5 is added to the "10". F2 does not use up the replacement, so 3 stands alone.
    type("7<home>8<enter><end>5<enter><home>5<enter><f2>3<enter>");
    for (const char* text : {"87", "105", "510", "3"}) {
        EXPECT_EQ(con_edit_text_field(field, "10"), text);
    }
}

TEST_F(EditedLine, ALongFieldWraps) {
    type("abcdef<enter>");
    con_edit_text_field({.row = 2, .column = 3, .capacity = 10, .line_width = 4}, "");
    EXPECT_EQ(row(2), "  abcd");
    EXPECT_EQ(row(3), "  ef");
}

TEST_F(EditedLine, APatternInAFileNameFieldOpensThePicker) {
    test::write_file("first.zem", "");
    const LineField field{.row = 5, .column = 1, .capacity = 30, .kind = FieldKind::file_name};
    // The first Enter takes the pattern and opens the picker, the second picks the file.
    type("<enter><enter>");
    EXPECT_EQ(con_edit_text_field(field, "*.zem"), "first.zem");

    // The Esc closes what F1 opened and not the field, so the pattern can still be cleared and
    // typed over.
    type("<f1><esc><ctrl_backspace>typed<enter>");
    EXPECT_EQ(con_edit_text_field(field, "*.zem"), "typed");
}

TEST_F(EditedLine, AFileNameOrAFieldOfSymbolsTakesNoControlCode) {
    // Ctrl-A, which the key script writes as the glyph of its code.
    const std::string ctrl_a = "☺";
    type("a" + ctrl_a + "b<enter>a" + ctrl_a + "b<enter>a" + ctrl_a + "b<enter>");
    // Written in two pieces because "\x01b" would be read as the single character 0x1B.
    EXPECT_EQ(con_edit_text_field({1, 1, 10}, ""), std::string("a\x01") + "b");
    EXPECT_EQ(con_edit_text_field(
                  {.row = 1, .column = 1, .capacity = 10, .kind = FieldKind::file_name}, ""),
              "ab");
    EXPECT_EQ(con_edit_text_field(
                  {.row = 1, .column = 1, .capacity = 10, .takes_glyph_codes = false}, ""),
              "ab");
}

TEST_F(EditedLine, APromptedFieldClearsItsTexts) {
    const auto before = con_frame().cells;
    // The cursor starts behind the offered text here, so the s makes "cases" and not "scase".
    type("s<enter>");
    EXPECT_EQ(con_edit_prompted_fields({.field = {2, 1, 10},
                                        .label = "Name",
                                        .title = "Title",
                                        .title_at = {1, 1},
                                        .keys_at = {3, 1}},
                                       "case"),
              "cases");
    EXPECT_TRUE(was_shown("Title\nName: cases\n ← E H →   <Ctrl><Bksp>  <esc>  <cr>-OK"));
    EXPECT_EQ(con_frame().cells, before);
}

}  // namespace
}  // namespace zem
