/*
 * Goes through all factors, between factors first, and asks of each whether it is nested, in how
 * many others and in which. The answers are written straight into the factors of the design. Esc
 * at one of the questions makes ask return false, and specify_nesting then clears the nesting of
 * every factor, so a half answered design does not remain. Between factors can be nested only in
 * between factors, and repeated measures factors only in each other.
 */
#include "modules/anova/setup/nesting.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/text/text.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/setup/question_box.hpp"
#include "modules/anova/setup/stated_factors.hpp"

namespace zem::anova {
namespace {

using Objection = std::optional<std::string_view>;

/// The questions about one factor. Each answer is empty, or false, after Esc.
class NestingQuestions {
public:
    // The index counts through the between factors and then the within factors, and is_between
    // relies on there being one independent variable for each between factor. The member factor_
    // refers to the factor in the design itself, so answers take effect at once.
    NestingQuestions(DesignSettings& stated, int index)
        : independents_(stated.selection.independents),
          within_count_(static_cast<int>(stated.design.within.size())),
          index_(index),
          factor_(*all_factors(stated.design)[index]),
          name_(padded(factor_.name, 8)) {}

    // True when the factor is settled, which includes the answer no; false only after Esc.
    bool ask() {
        const Answer nested = ask_whether_nested();
        if (nested != Answer::yes) return nested == Answer::no;
        const std::optional<int> count = ask_count();
        if (!count) return false;
        for (int j = 1; j <= *count; ++j) {
            const auto outer = is_between() ? ask_between_factor(j) : ask_within_factor(j);
            if (!outer) return false;
            // The bit is the index in the list of all factors, the same numbering as index_. Bits
            // set before an Esc are left for the caller to clear.
            factor_.nested_in.set(*outer);
        }
        // Only between factors are asked for their levels; for a repeated measures factor the work
        // ends here.
        return !is_between() || ask_levels();
    }

private:
    int between_count() const { return static_cast<int>(independents_.size()); }
    bool is_between() const { return index_ < between_count(); }

    Answer ask_whether_nested() const {
        const QuestionBox box({"Is factor " + name_ + " nested?"});
        return con_ask_yes_no();
    }

    std::optional<int> ask_count() const {
        // The factor itself does not count: with three between factors, one of them can be nested
        // in at most two.
        const int others = (is_between() ? between_count() : within_count_) - 1;
        const QuestionBox box({"Enter the NUMBER OF OTHER FACTORS in which", name_ + "  is nested",
                               "In HOW MANY other factors?"});
        return box.ask_number([&](int count) -> Objection {
            if (count > others) return " Too many  ";
            if (count < 1) return " Number must be greater than 0.";
            return std::nullopt;
        });
    }

    // A variable that is not in the list gives between_count(), one past the last valid index. The
    // check in ask_between_factor depends on this.
    int factor_of_variable(int variable) const {
        return static_cast<int>(std::ranges::find(independents_, variable) - independents_.begin());
    }

    std::optional<int> ask_between_factor(int j) const {
        const QuestionBox box(
            {"Enter the respective VARIABLE NUMBER of the independent variable",
             std::to_string(j) + ". " + name_ + " is nested in factor (variable)"});
        const auto variable = box.ask_number([&](int number) -> Objection {
            const int outer = factor_of_variable(number);
            if (outer == between_count()) return " This is not a valid independent variable.";
            if (outer == index_) return " Variable cannot be nested in itself.";
            return std::nullopt;
        });
        return variable ? std::optional(factor_of_variable(*variable)) : std::nullopt;
    }

    std::optional<int> ask_within_factor(int j) const {
        const QuestionBox box(
            {"Enter the respective NUMBER OF THE REPEATED MEASURES FACTOR     ",
             std::to_string(j) + ". " + name_ + " is nested in rep. meas. factor"});
        const auto number = box.ask_number([&](int k) -> Objection {
            // The user counts repeated measures factors from 1, while the index goes on after the
            // between factors. With 2 between factors, number 1 is index 2. The last test keeps a
            // factor from being nested in itself.
            const bool valid = k >= 1 && k <= within_count_ && between_count() + k - 1 != index_;
            return valid ? Objection() : " Invalid factor number.";
        });
        return number ? std::optional(between_count() + *number - 1) : std::nullopt;
    }

    // Sets the number of levels inside each level of the outer factors, which may be smaller than
    // the number of codes. A factor with six codes takes 2 to 6. After Esc the levels stay as they
    // were.
    bool ask_levels() {
        const QuestionBox box({"Enter the number of levels WITHIN each level of the ",
                               "of the other variables",
                               "actual no. of levels within each other var.:"});
        const auto levels = box.ask_number([&](int count) -> Objection {
            const bool valid = count >= 2 && count <= std::ssize(factor_.codes);
            return valid ? Objection() : " Invalid number of levels.";
        });
        if (levels) factor_.levels = *levels;
        return levels.has_value();
    }

    const std::vector<int>& independents_;
    int within_count_;
    int index_;
    Factor& factor_;
    std::string name_;
};

}  // namespace

void specify_nesting(DesignSettings& stated) {
    if (stated.selection.dependents.empty()) return refuse("first SELECT VARIABLES (press v) ");
    if (stated.lacks_codes()) return refuse("first SELECT CODES for indep. vars. (press o) ");
    const HelpPage help(HELP_DESIGNS);
    // Earlier nesting is dropped before the first question, so each run states the nesting anew,
    // and Esc leaves a design without any.
    clear_nesting(stated.design);
    for (int index = 0; index < std::ssize(all_factors(stated.design)); ++index) {
        // Each factor gets a fresh set of questions. An Esc at a later factor also discards the
        // answers already given for the earlier ones.
        if (!NestingQuestions(stated, index).ask()) return clear_nesting(stated.design);
    }
}

}  // namespace zem::anova
