#pragma once

#include <optional>
#include <string_view>

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/setup/selection_dialog.hpp"
#include "modules/loglinear/stats/model_search.hpp"

namespace zem::loglinear {

/// The rows of the initial model, and of the model under test and the best one in the end.
inline constexpr int INITIAL_MODEL_ROW = 10;
inline constexpr int CURRENT_MODEL_ROW = 14;

/// The heading and the test on that row of the selection screen, and the codes below them, in place
/// of all that the frame held from there down. Returns the row that follows.
int draw_tested_model(int row, std::string_view heading, const TestedModel& tested);

/// The head and the end of the selection's listing, unless the report style leaves them out.
void print_selection_options(const SelectionOptions& options, double delta);
void print_final_model(std::string_view heading, const TestedModel& model);

/// Why the search stopped short, and the model that it had come to if there is one.
void print_search_stop(std::string_view reason, const std::optional<TestedModel>& reached);

/// Shows one run of the search and, in the MEDIUM and LONG report styles, lists every model that it
/// tests. It lets the user break the run off.
class SearchDisplay : public SearchObserver {
public:
    SearchDisplay(const LoglinTable& table, bool automatic_start);

    void initial_fit_begins() override;
    void initial_model_tested(const TestedModel& model) override;
    void elimination_begins(const TestedModel& start) override;
    void pass_begins() override;
    void candidate_tested(const TestedModel& candidate) override;
    bool cycle_finished(int cycle) override;

    void run_ended(SearchStatus status) const;

private:
    std::string_view initial_heading() const;
    void draw_cycle(int cycle) const;

    bool automatic_start_;
    bool prints_steps_;
    bool has_listed_candidates_ = false;
    std::string_view activity_;
};

}  // namespace zem::loglinear
