#pragma once

#include "framework/data/dialogs/file_dialogs.hpp"
#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// Writes the table as coded frequencies: one case for each cell, in cell order. Variables of the
/// current file keep their descriptions. After a failure the target is as it was.
[[nodiscard]] bool llm_save_table(const NewFile& target, const LoglinSpec& spec,
                                  const LoglinTable& table);

/// Asks for a file, saves the table in it and tells the outcome.
void run_save_dialog(const LoglinSpec& spec, const LoglinTable& table);

}  // namespace zem::loglinear
