#pragma once

#include "companions/viewer/document.hpp"
#include "framework/data/selection/selection_file.hpp"

namespace zem::viewer {

/// The condition of a selection file, in the two lines in which it was typed.
class ConditionDocument : public Document {
public:
    explicit ConditionDocument(const SelectionFile& file);

    std::vector<std::string> heading(int) const override { return {header_}; }
    std::int64_t line_count() const override { return std::ssize(lines_); }
    std::string line(std::int64_t index, int shift) const override;
    int last_shift() const override { return 0; }

private:
    std::string header_;
    std::vector<std::string> lines_;
};

}  // namespace zem::viewer
