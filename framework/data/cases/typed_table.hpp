#pragma once

#include <cstdint>
#include <string>

#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"

namespace zem {

/// How the reading of a typed table ended.
struct TypedTablePass {
    PassEnd end;
    /// The first case that the selection left out, or 0 when it left none out.
    std::int64_t first_passed_over = 0;
};

/// The cases of a table typed into the data file, every one in the order of the file: each case is
/// a row or a run of cells, so a case left out would move every later count. The selection still
/// applies, so that a caller can refuse a table with a case left out; weights do not, since a
/// typed count is what it is. `visit(const Case&)` returns false to stop.
template <typename Visitor>
[[nodiscard]] TypedTablePass dat_read_typed_table(Visitor&& visit, PassOptions options = {}) {
    options.weigh = false;
    TypedTablePass pass;
    std::int64_t next = 1;
    pass.end = dat_for_each_case(
        [&](const Case& c) {
            if (c.number != next && pass.first_passed_over == 0) pass.first_passed_over = next;
            next = c.number + 1;
            return visit(c);
        },
        options);
    if (pass.end == PassEnd::complete && next <= dat_current_file().case_count() &&
        pass.first_passed_over == 0) {
        pass.first_passed_over = next;
    }
    return pass;
}

/// Why a typed table is refused: the case and variable that hold no valid count, or the first
/// case that the selection leaves out.
std::string dat_missing_count_text(std::int64_t case_number, int variable);
std::string dat_passed_over_text(std::int64_t case_number);

}  // namespace zem
