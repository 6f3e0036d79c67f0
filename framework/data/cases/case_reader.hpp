#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "framework/data/cases/progress_bar.hpp"

namespace zem {

/// One case of the current data file, valid until the next is read.
struct Case {
    std::int64_t number;
    double weight;                   ///< above 0; 1 without weighting
    std::span<const double> values;  ///< V0, the case number, then every variable
    std::string_view name;           ///< as stored; empty in a file without case names

    double value(int variable) const {
        assert(variable >= 0 && static_cast<std::size_t>(variable) < values.size());
        return values[variable];
    }
};

enum class PassEnd {
    complete,
    stopped,  ///< by the visitor
    broken,   ///< by the user, or by a read error that has been reported
};

struct PassOptions {
    int progress_row = DEFAULT_PROGRESS_ROW;
    bool show_progress = true;
    bool apply_selection_and_weight = true;
    bool weigh = true;  ///< with the selection: a weight that is on leaves out cases of weight 0
};

/// Reads the current data file from its first case, under a progress bar, passing over the cases
/// that the selection or the weight leave out. Use it through `dat_for_each_case`.
class CaseReader {
public:
    explicit CaseReader(const PassOptions& options = {});
    ~CaseReader();

    /// The next cases, valid until the next call. Empty after the last case, a break or a read
    /// error.
    std::span<const Case> dat_read_cases();

    /// Whether a break was confirmed during the pass, perhaps by a visitor of the cases.
    bool stopped_by_user() const { return user_stop_; }

    bool broken() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    bool& user_stop_;
};

/// The one data pass. `visit(const Case&)` returns nothing, or false to stop.
template <typename Visitor>
[[nodiscard]] PassEnd dat_for_each_case(Visitor&& visit, const PassOptions& options = {}) {
    CaseReader reader(options);
    // A batch at a time, so that the loop over its cases is as short as the visitor allows.
    for (std::span<const Case> cases; !(cases = reader.dat_read_cases()).empty();) {
        for (const Case& next : cases) {
            // A break that the visitor confirmed ends the pass before the next case.
            if (reader.stopped_by_user()) return PassEnd::broken;
            if constexpr (std::is_void_v<std::invoke_result_t<Visitor, const Case&>>) {
                visit(next);
            } else if (!visit(next)) {
                return PassEnd::stopped;
            }
        }
    }
    return reader.broken() ? PassEnd::broken : PassEnd::complete;
}

}  // namespace zem
