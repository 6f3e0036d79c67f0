/*
 * Turns a design into a list of headed entries and writes that list either at the top of the
 * screen or into the listing. Both public functions call `describe`, which gathers the entries in
 * display order and leaves out those for covariates, nesting and random factors when the design
 * has none. The medium decides how much detail goes into the entries; each public function then
 * breaks the texts to its own width with `wrapped`. Only the screen shortens entries, and only
 * those that allow it.
 */
#include "modules/anova/results/design_description.hpp"

#include <algorithm>

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/anova/results/names.hpp"

namespace zem::anova {
namespace {

enum class Medium { screen, listing };

// The length of the longest headings, "DEPENDENT: " and "COVARIATE: ". Shorter ones are
// right-justified to it, so the texts begin in the next column.
constexpr int HEADING_WIDTH = 11;

struct Entry {
    std::string_view heading;  ///< empty where the entry before goes on
    std::string text;
    bool may_be_cut = true;  ///< on the screen
};

// Three factors, one of them random, with two measures and a covariate give "3 - way MANCOVA,
// fixed & rand. effects": the "M" is simply put before "ANCOVA" or "ANOVA". The test for no random
// factors comes first, so a design without factors counts as fixed.
std::string design_kind(const Design& design) {
    const std::size_t random = design.random_factors().count();
    return std::to_string(design.factor_count()) + " - way " + (design.measures() > 1 ? "M" : "") +
           (design.covariate_count > 0 ? "ANCOVA" : "ANOVA") +
           (random == 0                       ? ", fixed effects"
            : random == design.factors.size() ? ", random effects "
                                              : ", fixed & rand. effects") +
           (design.control_group_code ? ", isolated control group" : "");
}

/// "2 variables (Repeated Measures): PRE POST".
std::string variables_text(std::span<const std::string> names, std::string_view role) {
    // The same ending serves "variable" and the role, so the role must be passed in the singular.
    const std::string plural = names.size() > 1 ? "s" : "";
    return std::to_string(names.size()) + " variable" + plural +
           (role.empty() ? "" : " (" + std::string(role) + plural + ")") + ": " +
           joined(names, " ");
}

std::string factor_text(const Design& design, int factor) {
    return std::to_string(factor + 1) + "-" + factor_name(design, factor) + "(" +
           std::to_string(design.factors[factor].levels) + ")";
}

std::string crossed_factors(const Design& design, FactorSet factors) {
    std::vector<std::string> texts;
    for (const int factor : factor_indexes(factors)) {
        texts.push_back(factor_text(design, factor));
    }
    return texts.empty() ? "NONE" : joined(texts, " x ");
}

void add_between_factors(std::vector<Entry>& entries, const Design& design, Medium medium) {
    // The screen gets all between factors in one crossed product. The listing gets an entry for
    // each factor with its level codes, except that without between factors it also takes this
    // path, to say "NONE".
    if (medium == Medium::screen || design.between_count == 0) {
        entries.push_back({"BETWEEN: ", crossed_factors(design, design.between_factors()), false});
        return;
    }
    for (int factor = 0; factor < design.between_count; ++factor) {
        std::string text = factor_text(design, factor) + ":";
        for (const int code : design.factors[factor].codes) {
            text += " " + std::to_string(code);
        }
        entries.push_back({factor == 0 ? "BETWEEN: " : "", text});
    }
}

std::string nesting_text(const Design& design) {
    std::vector<std::string> texts;
    for (int factor = 0; factor < design.factor_count(); ++factor) {
        const FactorSet outer = design.factors[factor].nested_in;
        if (outer.none()) continue;
        texts.push_back("(" + factor_name(design, factor) + " in " +
                        factor_names(design, outer, ", ") + ")");
    }
    // Empty when no factor is nested, which is how `describe` knows to leave the entry out.
    return joined(texts, "; ");
}

std::vector<Entry> describe(const Analysis& analysis, Medium medium) {
    const Design& design = analysis.design();
    // The split below relies on the order of these names: dependent variables at the front,
    // covariates at the end.
    const std::vector<std::string> names = variable_names(analysis);
    const bool repeated = medium == Medium::listing && design.within_count() > 0;
    const bool changing = medium == Medium::listing && design.changing_covariates;

    std::vector<Entry> entries{
        {"DESIGN: ", design_kind(design)},
        {"DEPENDENT: ", variables_text(std::span(names).first(design.dependent_count),
                                       repeated ? "Repeated Measure" : "")}};
    if (design.covariate_count > 0) {
        entries.push_back(
            {"COVARIATE: ", variables_text(std::span(names).last(design.covariate_count),
                                           changing ? "Changing Covariate" : "")});
    }
    add_between_factors(entries, design, medium);
    entries.push_back({"WITHIN: ", crossed_factors(design, design.within_factors()), false});
    if (const std::string nesting = nesting_text(design); !nesting.empty()) {
        entries.push_back({"NESTING: ", nesting});
    }
    if (design.random_factors().any()) {
        entries.push_back(
            {"RANDOM: ", "(" + factor_names(design, design.random_factors(), ", ") + ")"});
    }
    return entries;
}

/// Broken at blanks where there are any.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (text.size() > width) {
        // Searching from index `width` lets a blank just after a full line count: "AB CD EF" at
        // width 5 breaks at index 5 into "AB CD" and "EF". Without a blank `rfind` gives npos, and
        // the minimum cuts the word at `width`.
        const std::size_t end = std::min(text.rfind(' ', width), width);
        lines.emplace_back(text.substr(0, end));
        text = trim(text.substr(end));
    }
    // Added even when the text is empty, so callers can rely on at least one line.
    lines.emplace_back(text);
    return lines;
}

}  // namespace

void mnv_show_design_summary(const Analysis& analysis) {
    constexpr std::string_view CUT_MARK = " ...";
    // Texts start in column `HEADING_WIDTH + 1`, so this width leaves the last screen column free.
    constexpr std::size_t WIDTH = SCREEN_COLUMNS - HEADING_WIDTH - 1;
    int row = 1;
    for (const Entry& entry : describe(analysis, Medium::screen)) {
        std::vector<std::string> lines = wrapped(entry.text, WIDTH);
        if (entry.may_be_cut && lines.size() > 1) {
            // Wrapped again to a narrower width, so that the first line and the mark together
            // still fit in `WIDTH`.
            lines = {wrapped(entry.text, WIDTH - CUT_MARK.size()).front().append(CUT_MARK)};
        }
        con_put_text(row, 1, right_justified(entry.heading, HEADING_WIDTH));
        for (const std::string& line : lines) {
            con_put_text(row++, HEADING_WIDTH + 1, line, Colour::value);
        }
    }
}

void mnv_print_design(const Analysis& analysis) {
    constexpr int LEAST_WIDTH = 20;
    // The lower bound also keeps the width from going negative on a very narrow page; `wrapped`
    // takes an unsigned width, and a negative one would turn into a huge number.
    const int width = std::max(out_control().page_width - HEADING_WIDTH, LEAST_WIDTH);
    out_skip_lines();
    for (const Entry& entry : describe(analysis, Medium::listing)) {
        OutputLine line(right_justified(entry.heading, HEADING_WIDTH));
        for (const std::string& text : wrapped(entry.text, width)) {
            out_print_line(line.put(HEADING_WIDTH + 1, text));
            // Only the first line of an entry carries the heading; the lines after it start from
            // an empty one.
            line = {};
        }
    }
    out_skip_lines();
}

}  // namespace zem::anova
