#pragma once

namespace zem::survival {

/// The refusal of an analysis that is chosen before a data file.
void sur_warn_no_data_file();

}  // namespace zem::survival
