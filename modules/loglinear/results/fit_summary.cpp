/*
 * Lays out the summary of a fit twice, once at fixed positions on the screen and once as
 * paragraphs of the listing. Both paths build the same lists of TextLine from the model, the
 * settings, the IPF result and the two tests, so a change of wording or columns shows in both. The
 * width for the class codes and the sentence on structural zeros are chosen separately for each.
 */
#include "modules/loglinear/results/fit_summary.hpp"

#include <optional>
#include <string>
#include <vector>

#include "framework/console/screen/frames.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/loglinear/results/model_lines.hpp"
#include "modules/loglinear/setup/table_panel.hpp"

namespace zem::loglinear {
namespace {

constexpr int CODES_COLUMN = 26;
constexpr int LAST_CODES_COLUMN = 78;

// The codes get the columns from CODES_COLUMN to last_column, both included: on the screen 78 - 26
// + 1 = 53 characters. The caption joins the first line, which exists even for a model without
// classes, as class_code_lines then returns "Constant".
std::vector<TextLine> model_lines(const Model& model, int last_column) {
    std::vector<TextLine> lines;
    for (const std::string& codes : class_code_lines(model, last_column - CODES_COLUMN + 1)) {
        lines.push_back({value_at(CODES_COLUMN, codes)});
    }
    lines.front().push_back({ITEM_COLUMN, "Model to be tested: "});
    return lines;
}

// The caption leaves gaps, and the figures go into them at columns that do not follow ITEM_COLUMN,
// so the text and 13, 43 and 73 have to change together.
TextLine settings_line(const FitSettings& settings) {
    return {{ITEM_COLUMN, "Delta:       ;   Maximum iterations:     ;  Convergence criterion: "},
            value_at(13, fraction_text(settings.delta, 5, 4)),
            value_at(43, count_text(settings.max_iterations, 3)),
            value_at(73, fixed_text(settings.criterion, 5, 4))};
}

// The count is part of the sentence and is then placed once more over the same digits as a value.
// Its column follows from the length of the lead, 26 characters when converged and 30 with "NOT ".
// Any status but fitted reads as not reached.
TextLine convergence_line(const IpfResult& result) {
    const std::string lead = result.status == IpfStatus::fitted ? "Convergence reached after "
                                                                : "Convergence NOT reached after ";
    const std::string cycles = count_text(result.cycles, 3);
    return {{ITEM_COLUMN, lead + cycles + " iterations"},
            value_at(ITEM_COLUMN + static_cast<int>(lead.size()), cycles)};
}

TextLine test_line(LinePiece name, const ChiSquareTest& test) {
    return {std::move(name), value_at(37, statistic_text(test.chi_square)),
            value_at(50, count_text(test.df, 4)), value_at(62, p_level_text(test.p, 8))};
}

// The headings of df and p have a line to themselves, so this makes three lines; on the screen
// they fill rows 14 to 16, right above the rule.
std::vector<TextLine> test_lines(const GoodnessOfFit& tests) {
    return {{LinePiece{51, "df           p"}},
            test_line({ITEM_COLUMN, "Maximum Likelihood Chi-square:"}, tests.likelihood_ratio),
            test_line({17, "Pearson Chi-square:"}, tests.pearson)};
}

/// Cells of empty margins change the df, and the reader should know why.
std::optional<TextLine> empty_margin_note(const ModelFit& fit) {
    if (fit.empty_margin_cells() == 0) return std::nullopt;
    const std::string cells = count_text(fit.empty_margin_cells(), 4);
    // The note starts one column early with a blank, and " NOTE: " is 7 characters long, so the
    // count falls at ITEM_COLUMN - 1 + 7 = ITEM_COLUMN + 6.
    return TextLine{
        {ITEM_COLUMN - 1,
         " NOTE: " + cells + " cells of empty margins are fitted as 0 and not counted in df "},
        value_at(ITEM_COLUMN + 6, cells)};
}

void draw_lines(int row, const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines) {
        draw_line(row++, line);
    }
}

void print_paragraph(const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines) {
        print_line(line);
    }
    out_skip_lines();
}

}  // namespace

void draw_fit_summary(const FittedModel& fitted) {
    draw_table_panel("Results", fitted.table, 25);
    if (const std::size_t zeros = fitted.table.structural_zeros.size(); zeros > 0) {
        // The 7 characters of " (with " from column 27 on bring the gap for the count to column
        // 34.
        draw_line(4, {{27, " (with     structural zeros)"}, value_at(34, count_text(zeros, 3))});
    }
    // The codes have rows 10 and 11; row 12 is drawn after them and belongs to the settings.
    draw_lines(10, model_lines(fitted.fit.model(), LAST_CODES_COLUMN));
    draw_lines(12, {settings_line(fitted.settings), convergence_line(fitted.result)});
    draw_lines(14, test_lines(fitted.fit.tests()));
    // The rule has to come first, since the note is written over it on the same row.
    con_draw_hline(U"├─┤"_cp, 17, 1, SCREEN_COLUMNS);
    if (const std::optional<TextLine> note = empty_margin_note(fitted.fit)) draw_line(17, *note);
}

void print_fit_summary(const FittedModel& fitted) {
    if (!out_prints_summaries()) return;
    out_new_page();
    out_skip_lines(2);
    print_paragraph({{LinePiece{ITEM_COLUMN, "RESULTS"}}});
    if (const std::size_t zeros = fitted.table.structural_zeros.size(); zeros > 0) {
        const std::string text =
            "There are " + count_text(zeros, 3) + " structural zeros in the table";
        print_paragraph({{LinePiece{ITEM_COLUMN, text}}});
    }
    // The right limit follows the page here: a page width of 80 gives 76 as the last column and 51
    // characters of codes to a line.
    print_paragraph(model_lines(fitted.fit.model(), out_control().page_width - 4));
    print_paragraph({settings_line(fitted.settings), convergence_line(fitted.result)});
    print_paragraph(test_lines(fitted.fit.tests()));
    if (const std::optional<TextLine> note = empty_margin_note(fitted.fit)) {
        print_paragraph({*note});
    }
    out_skip_lines();
}

}  // namespace zem::loglinear
