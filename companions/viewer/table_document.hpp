#pragma once

#include "companions/viewer/document.hpp"
#include "framework/data/files/data_file.hpp"

namespace zem::viewer {

/// A data file, one case a line, read as it is shown. A step is one variable.
class TableDocument : public Document {
public:
    explicit TableDocument(DataFile file);

    std::vector<std::string> heading(int shift) const override;
    std::int64_t line_count() const override { return file_.case_count(); }
    std::string line(std::int64_t index, int shift) const override;
    int last_shift() const override { return file_.variable_count() - columns_; }

private:
    std::string case_label(std::int64_t case_number) const;
    std::string cell(const Variable& variable, double value) const;

    DataFile file_;
    int number_width_;
    int label_width_;
    int columns_;
};

}  // namespace zem::viewer
