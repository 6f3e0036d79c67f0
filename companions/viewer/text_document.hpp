#pragma once

#include "companions/viewer/document.hpp"
#include "platform/files.hpp"

namespace zem::viewer {

/// Any file as code page 437 text. Only the starts of its lines are held in memory.
class TextDocument : public Document {
public:
    explicit TextDocument(platform::File file);

    std::vector<std::string> heading(int) const override { return {}; }
    std::int64_t line_count() const override { return std::ssize(bounds_) - 1; }
    std::string line(std::int64_t index, int shift) const override;
    int last_shift() const override;

private:
    platform::File file_;
    std::vector<std::int64_t> bounds_{0};  ///< where each line starts, and the last one ends
    int widest_ = 0;
};

}  // namespace zem::viewer
