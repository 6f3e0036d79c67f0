/*
 * Runs the dialog that picks two separate lists of variables, with scripted keys over the patients
 * file. The fixture keeps the request and the texts between calls: accepted texts are offered the
 * next time, while Esc gives no lists and leaves them as they were.
 */
#include "modules/common/dialogs/two_lists.hpp"

#include "framework/data/cases/current_file.hpp"
#include "tests/support/patients.hpp"

namespace zem {
namespace {

class TwoListSelection : public test::PatientsTest {
protected:
    std::optional<TwoLists> select(std::string_view keys) {
        type(keys);
        auto lists = srg_select_two_lists(request, texts);
        EXPECT_TRUE(all_keys_used());
        return lists;
    }

    // The numbers are the most variables each list may hold; the second appears on screen as
    // max=92.
    TwoListRequest request{{{"GROUPING VARIABLE:", 1}, {"INDEPENDENT VARIABLES:", 92}}};
    TwoListTexts texts;
};

TEST_F(TwoListSelection, OffersTheTextsLastAcceptedEvenAfterEsc) {
    const TwoLists expected{{{3}, {4, 1, 2}}};
    EXPECT_EQ(select("3<enter>4 1-2<enter>"), expected);
    EXPECT_TRUE(was_shown("GROUPING VARIABLE:  1"));
    EXPECT_TRUE(was_shown("Enter vars. in second list; max=92"));
    EXPECT_EQ(select("<backspace>2<enter><esc>"), std::nullopt);
    EXPECT_EQ(select("<enter><enter>"), expected);
}

TEST_F(TwoListSelection, NoVariableGetsIntoBothLists) {
    // The second list is filled first, so the 2 typed in list 1 is a duplicate and is replaced by
    // 3. Adding 3 to list 2 then fails in turn, and Delete at the fault leaves "1 2".
    EXPECT_EQ(select("<down>1 2<up>2<enter><del>3<enter> 3<enter><del><enter>"),
              (TwoLists{{{3}, {1, 2}}}));
    EXPECT_TRUE(was_shown("Duplicate variables in list 1"));
    EXPECT_TRUE(was_shown("Duplicate variables in list 2"));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(TwoListSelection, WarnsWhenARangePassesOverTheOtherList) {
    // The last blank dismisses the warning; variable 2 is dropped from the range.
    EXPECT_EQ(select("2<enter>1-4<enter> "), (TwoLists{{{2}, {1, 3, 4}}}));
    EXPECT_TRUE(was_shown(" WARNING: Duplicate variables in variable list 2 are ignored"));
}

TEST_F(TwoListSelection, AStarShowsTheVariablesItStandsFor) {
    const int last = dat_current_file().variable_count();
    EXPECT_EQ(select("1<enter>*<enter>")->back().size(), static_cast<std::size_t>(last - 1));
    EXPECT_EQ(texts.back(), "2-" + std::to_string(last));
    // Opening the dialog again is enough to show that the ranges, not the star, were kept.
    select("<esc>");
    EXPECT_TRUE(was_shown("2-" + std::to_string(last)));
}

TEST_F(TwoListSelection, AListStaysEmptyOnlyWhereTheCallerAllowsIt) {
    // Enter on an empty line is not accepted for either list until a variable has been typed.
    EXPECT_EQ(select("<enter><enter>1<enter><enter>2<enter>"), (TwoLists{{{1}, {2}}}));
    request[0].may_be_empty = true;
    // The 1 kept from the call before has to be erased first; list 2 still offers its 2.
    EXPECT_EQ(select("<backspace><enter><enter>"), (TwoLists{{{}, {2}}}));
}

}  // namespace
}  // namespace zem
