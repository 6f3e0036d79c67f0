/*
 * Shows a model search while it runs and writes its part of the listing. The search calls
 * SearchDisplay as its observer; each call redraws part of the selection screen and, if steps are
 * listed, prints the tested model as well. The head and the end of the listing come from free
 * functions that ask out_prints_summaries, whereas the steps depend on prints_steps_, fixed when
 * the display is made.
 */
#include "modules/loglinear/results/search_display.hpp"

#include <string>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/loglinear/results/model_lines.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {
namespace {

constexpr int TEXT_COLUMN = 3;
constexpr int CODES_WIDTH = 75;
// The gaps take the figures, whose columns are counted from where this text starts: chi-square at
// 13 and p at 45 characters further on. From column 24 that gives 37 and 69, from column 3 it
// gives 16 and 48. A change to the text means changing the columns at every use.
constexpr std::string_view TEST_TEXT = "Chi-Square =              df =           p = ";

void print_text(std::string_view text) {
    out_print_line(OutputLine().put(TEXT_COLUMN, text));
}

/// A model's codes and its test stay together on a page.
void make_room_for_model() {
    // Three lines hold a line of codes, the test below it and the gap that follows.
    if (out_lines_left() >= 3) return;
    out_print_result_header();
    out_skip_lines(2);
}

void print_class_codes(const Model& model) {
    const int width = out_control().page_width - 2 - TEXT_COLUMN;
    // Room is checked before each line, so a long model may break between its lines of codes, but
    // in print_step the last of them still has its test on the same page.
    for (const std::string& codes : class_code_lines(model, width)) {
        make_room_for_model();
        print_text(codes);
    }
}

void print_step(const TestedModel& step) {
    print_class_codes(step.model);
    print_line({{TEXT_COLUMN, std::string(TEST_TEXT)},
                {16, statistic_text(step.test.chi_square)},
                {34, count_text(step.test.df, 3)},
                {48, con_format_p_level(step.test.p, {.width = 8, .decimals = 6})}});
    out_skip_lines();
}

}  // namespace

int draw_tested_model(int row, std::string_view heading, const TestedModel& tested) {
    // All rows from this one down to the note row are cleared, whatever the length of the model.
    // Drawing at INITIAL_MODEL_ROW therefore wipes the current model too, and has to come before
    // it.
    const int rows = SELECTION_NOTE_ROW - row;
    con_fill_rect({row, 2, SCREEN_COLUMNS - 2, rows});
    // A rule that the rows held would leave its ends in the frame.
    con_draw_vline(U"│││"_cp, row, 1, rows);
    con_draw_vline(U"│││"_cp, row, SCREEN_COLUMNS, rows);
    draw_line(row++,
              {{TEXT_COLUMN, std::string(heading)},
               {24, std::string(TEST_TEXT)},
               value_at(37, statistic_text(tested.test.chi_square)),
               value_at(56, count_text(tested.test.df, 3)),
               value_at(69, con_format_p_level(tested.test.p, {.width = 6, .decimals = 4}))});
    for (const std::string& codes : class_code_lines(tested.model, CODES_WIDTH)) {
        con_put_text(row++, TEXT_COLUMN, codes, Colour::value);
    }
    // With one line of codes and a start at row 10, the heading is on 10, the codes are on 11 and
    // 12 is returned.
    return row;
}

void print_selection_options(const SelectionOptions& options, double delta) {
    if (!out_prints_summaries()) return;
    const auto figure = [](double value) { return fixed_text(value, 7, 6); };
    out_print_result_header();
    out_skip_lines(2);
    print_text("Automatic Selection of Best Model via Backwards Elimination");
    out_skip_lines();
    print_text(options.start ? "Initial model is selected by user"
                             : "Initial model is automatically selected");
    out_skip_lines();
    print_text("Model fits the data if P(1) > " + figure(options.levels.model_fit));
    print_text("Effects are eliminated if their significance P(2) > " +
               figure(options.levels.effect));
    // A delta of zero changes nothing in the table, so it is not mentioned.
    if (delta > 0) {
        print_text("Delta is added to the table before the analysis; delta = " + figure(delta));
        out_skip_lines();
    }
}

void print_final_model(std::string_view heading, const TestedModel& model) {
    if (!out_prints_summaries()) return;
    // Keeps the heading with its test and the codes on one page; here the codes come after the
    // test, unlike in print_step.
    out_keep_together(5);
    out_skip_lines();
    print_line({{TEXT_COLUMN, std::string(heading)},
                {24, std::string(TEST_TEXT)},
                {37, statistic_text(model.test.chi_square)},
                {56, count_text(model.test.df, 3)},
                {69, con_format_p_level(model.test.p, {.width = 7, .decimals = 5})}});
    print_class_codes(model.model);
    out_skip_lines(2);
}

void print_search_stop(std::string_view reason, const std::optional<TestedModel>& reached) {
    if (!out_prints_summaries()) return;
    out_skip_lines();
    print_text(reason);
    if (reached) {
        // This brings its own gaps before and after, so only the other branch has to skip a line.
        print_final_model("Model reached:", *reached);
    } else {
        out_skip_lines();
    }
}

// Steps are listed only with output on and a report style of at least medium, which relies on the
// order of the ReportStyle values. The screen is drawn in any case.
SearchDisplay::SearchDisplay(const LoglinTable& table, bool automatic_start)
    : automatic_start_(automatic_start),
      prints_steps_(out_output_on() && out_control().report_style >= ReportStyle::medium) {
    draw_selection_frame(table);
    show_note(SELECTION_NOTE_ROW, " Preparing analysis ...  ");
    if (!prints_steps_) return;
    out_skip_lines();
    print_text(automatic_start ? "Searching for best initial model:" : "Initial model:");
    out_skip_lines();
}

std::string_view SearchDisplay::initial_heading() const {
    return automatic_start_ ? "Best initial model:" : "Initial model:";
}

void SearchDisplay::draw_cycle(int cycle) const {
    // activity_ is a view that owns no text, so it may be set only to strings that outlive it, as
    // the literals are. It is empty until initial_fit_begins or pass_begins sets it.
    draw_note(SELECTION_NOTE_ROW, std::string(activity_) + "iteration " + count_text(cycle, 2));
}

void SearchDisplay::initial_fit_begins() {
    activity_ = automatic_start_ ? " Searching for best initial model; "
                                 : " Fitting specified initial model;  ";
    draw_cycle(0);
}

void SearchDisplay::initial_model_tested(const TestedModel& model) {
    draw_tested_model(INITIAL_MODEL_ROW, initial_heading(), model);
    if (prints_steps_) print_step(model);
}

void SearchDisplay::elimination_begins(const TestedModel& start) {
    // The longest models need the row of the rule for their codes.
    constexpr int RULE_ROW = CURRENT_MODEL_ROW - 1;
    // The rule would be on row 13. Two lines of codes fill rows 11 and 12 and return 13, so it is
    // drawn; a third line takes row 13 itself and returns 14, so it is left out.
    if (draw_tested_model(INITIAL_MODEL_ROW, initial_heading(), start) <= RULE_ROW) {
        con_draw_hline(U"├─┤"_cp, RULE_ROW, 1, SCREEN_COLUMNS);
    }
    if (!prints_steps_) return;
    // An automatic start has listed the models it tried, so the chosen one is listed again under
    // its own heading. A start given by the user was already listed by initial_model_tested.
    if (automatic_start_) {
        make_room_for_model();
        print_text(initial_heading());
        print_step(start);
    }
    out_skip_lines();
}

void SearchDisplay::pass_begins() {
    activity_ = " Backwards elimination of effects; ";
    draw_cycle(0);
}

void SearchDisplay::candidate_tested(const TestedModel& candidate) {
    draw_tested_model(CURRENT_MODEL_ROW, "Current Model:", candidate);
    if (!prints_steps_) return;
    // The heading is printed with the first candidate of a run, not when a pass begins, so it
    // appears once however many passes follow and not at all without candidates.
    if (!has_listed_candidates_) {
        make_room_for_model();
        out_skip_lines();
        print_text("Backwards elimination of effects; models considered:");
        out_skip_lines();
        has_listed_candidates_ = true;
    }
    print_step(candidate);
}

// False tells the search to stop. The flag is read first, so a break already noted ends the run
// without another check of the keys.
bool SearchDisplay::cycle_finished(int cycle) {
    draw_cycle(cycle);
    // The listing looks for a break too, and may have been the one to ask.
    return !con_user_stop_flag() && !con_check_break();
}

void SearchDisplay::run_ended(SearchStatus status) const {
    if (!prints_steps_ || status != SearchStatus::log_full) return;
    print_text("Best model not yet found");
    out_skip_lines();
}

}  // namespace zem::loglinear
