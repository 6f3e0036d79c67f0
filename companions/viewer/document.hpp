#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zem::viewer {

/// What is paged through. Lines count from 0. `shift` is the number of steps that the view has
/// moved to the right; how far a step goes is up to the document.
class Document {
public:
    virtual ~Document() = default;

    /// The lines that stay at the top of every page.
    virtual std::vector<std::string> heading(int shift) const = 0;

    virtual std::int64_t line_count() const = 0;
    virtual std::string line(std::int64_t index, int shift) const = 0;
    virtual int last_shift() const = 0;
};

}  // namespace zem::viewer
