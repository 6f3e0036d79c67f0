/*
 * Types into number fields and checks the value returned, the text left in the field and the
 * message shown for a refused entry. A refusal beeps and keeps the field open, so one script can
 * hold several bad entries followed by a good one. Esc returns no value. The code fields depend on
 * the data file loaded before them, whose second variable holds the texts they look up.
 */
#include "framework/console/dialog/number_field.hpp"

#include "framework/console/screen/window.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using NumberField = test::ScreenTest;

constexpr SetupField FIELD{.row = 1, .column = 1, .width = 6, .message_at = {2, 1}};
constexpr SetupField REAL_FIELD{
    .row = 1, .column = 1, .width = 6, .message_at = {2, 1}, .decimals = 2};
constexpr SetupField CODE_FIELD{
    .row = 1, .column = 1, .width = 11, .message_at = {2, 1}, .codes_of_variable = 2};

void load_groups() {
    test::write_data_file("groups.zem", "TIME,GROUP\n5,DRUG\n7,placebo\n");
    test::load_data_file("groups.zem");
}

TEST_F(NumberField, AValueOfferedComesBackExactlyUnlessItIsTypedOver) {
    // The field shows .33 for one third, yet Enter alone returns the full value. Only when .33 is
    // typed does the result become 0.33.
    type("<enter>.33<enter>9<esc>");
    EXPECT_EQ(con_edit_setup_field(REAL_FIELD, 1.0 / 3), 1.0 / 3);
    EXPECT_EQ(con_edit_setup_field(REAL_FIELD, 1.0 / 3), 0.33);
    EXPECT_EQ(con_edit_setup_field(REAL_FIELD, 1.0 / 3), std::nullopt);
    EXPECT_EQ(row(1), ".33");
}

TEST_F(NumberField, AFractionIsShownEvenWithoutDecimals) {
    type("<enter>");
    con_edit_setup_field(FIELD, 2.5);
    EXPECT_EQ(row(1), "2.5");
}

TEST_F(NumberField, TextBehindTheNumberIsRefusedWithTheCursorOnIt) {
    // The cursor is put on the comma, so Del removes just that and the point takes its place.
    type("1,5<enter><del>.<enter>");
    EXPECT_EQ(con_edit_number(REAL_FIELD, 0.0), 1.5);
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(was_shown("1,5\n NOT NUMBER"));
    EXPECT_EQ(row(2), "");
}

TEST_F(NumberField, TheIntegerFormRefusesFractionsAndNumbersOutOfRange) {
    // The range is even on both sides, so -32768 is refused though 16 bits could hold it. After
    // each refusal the next number typed replaces the old one.
    type("-32768<enter>32768<enter>2.5<enter>-32767<enter>");
    EXPECT_EQ(con_edit_number(FIELD, 1), -32767);
    EXPECT_TRUE(was_shown("-32768\n TOO  SMALL"));
    EXPECT_TRUE(was_shown("32768\n TOO  LARGE"));
    EXPECT_TRUE(was_shown("2.5\n NOT  WHOLE"));
    EXPECT_EQ(beeps(), 3);
}

TEST_F(NumberField, ARealBeyondSinglePrecisionIsRefused) {
    // Wider than the other fields because "-3.1E38" needs seven characters. The limit lies below
    // the largest float, about 3.4E38, so 3.1E38 is refused already.
    constexpr SetupField WIDE_FIELD{.row = 1, .column = 1, .width = 10, .message_at = {2, 1}};
    type("3.1E38<enter>-3.1E38<enter>3E38<enter>");
    EXPECT_EQ(con_edit_setup_field(WIDE_FIELD, 1.0), 3E38);
    EXPECT_TRUE(was_shown("3.1E38\n TOO  LARGE"));
    EXPECT_TRUE(was_shown("-3.1E38\n TOO  SMALL"));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(NumberField, NeitherAnEmptyFieldNorABadOfferIsAccepted) {
    // The first Enter meets an empty field and the third an offered 0 outside 1 to 5. Each beeps
    // and waits for a number.
    type("<enter>3<enter><enter>4<enter>");
    EXPECT_EQ(con_edit_number_in_range(FIELD, std::nullopt, 0, 5), 3);
    EXPECT_EQ(con_edit_number_in_range(FIELD, 0, 1, 5), 4);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(NumberField, F10PicksAVariableByItsName) {
    load_groups();
    SetupField field = FIELD;
    field.variable_number = true;
    con_put_text(25, 1, "status");
    // Right moves from TIME to GROUP, the first Enter picks it and the second accepts its number,
    // 2.
    type("<f10><right><enter><enter>");
    EXPECT_EQ(con_edit_number(field, 1), 2);
    EXPECT_TRUE(was_shown(" Use F10 key to select variable by its name"));
    EXPECT_EQ(row(25), "status");
}

TEST_F(NumberField, ACodeIsANumberOrATextValue) {
    load_groups();
    // A text is found whatever its case and may stand in quotes, and the field then shows it as
    // the data have it. A number is taken even if no text has that code.
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"drug", "DRUG"}, {"'placebo'", "placebo"}, {"-4", "-4"}};
    for (const auto& [typed, shown] : entries) {
        type(std::string(typed) + "<enter>");
        EXPECT_TRUE(con_edit_setup_field(CODE_FIELD, 0));
        EXPECT_EQ(row(1), shown);
    }
    type("other<enter><esc>");
    EXPECT_EQ(con_edit_setup_field(CODE_FIELD, 0), std::nullopt);
    EXPECT_TRUE(was_shown(" NOT  FOUND"));
}

TEST_F(NumberField, ATextValueIsTheOneWrittenSoElseTheOneThatDiffersOnlyInCase) {
    // Codes count the texts in the order they first appear: Yes is 1, yes 2, YES 3 and no 4.
    test::write_data_file("answers.zem", "TIME,ANSWER\n1,Yes\n2,yes\n3,YES\n4,no\n");
    test::load_data_file("answers.zem");
    const std::pair<std::string_view, double> entries[] = {
        {"Yes", 1}, {"yes", 2}, {"'YES'", 3}, {"NO", 4}, {"No", 4}};
    for (const auto& [typed, code] : entries) {
        type(std::string(typed) + "<enter>");
        EXPECT_EQ(con_edit_setup_field(CODE_FIELD, 0), code) << typed;
    }
    EXPECT_EQ(beeps(), 0);

    // This spelling matches none of the three exactly and all of them without regard to case, so
    // none is chosen.
    type("yEs<enter><ctrl_backspace>YES<enter>");
    EXPECT_EQ(con_edit_setup_field(CODE_FIELD, 0), 3);
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(was_shown("yEs\n AMBIGUOUS"));
    EXPECT_TRUE(was_shown("Write one as it is: 'Yes' 'yes' 'YES'"));
}

TEST_F(NumberField, F1ListsTheCodesWhenTheWindowStackHasRoom) {
    load_groups();
    type("<f1><enter>");
    EXPECT_TRUE(con_edit_setup_field(CODE_FIELD, 0));
    EXPECT_EQ(row(1), "DRUG");

    std::vector<Window> open;
    // The windows must stay open during the next call, as they are what fills the stack. F1 then
    // brings a message, which the space answers.
    for (int i = 0; i < 4; ++i)
        open.push_back(con_save_full_screen());
    type("<f1> <esc>");
    EXPECT_EQ(con_edit_setup_field(CODE_FIELD, 0), std::nullopt);
    EXPECT_TRUE(was_shown(" Insufficient space for next window "));
}

}  // namespace
}  // namespace zem
