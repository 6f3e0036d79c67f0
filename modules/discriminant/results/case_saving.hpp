#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/files/data_file.hpp"
#include "modules/discriminant/data/observations.hpp"

namespace zem::discriminant {

/// A new data file with a case for every copy of every case.
struct CaseSaving {
    std::vector<int> kept_variables;
    std::vector<std::string> new_names;
    /// Carried by every new variable: the names of the group codes that classifications hold.
    std::vector<TextValueRecord> new_text_values;
    /// One value for each new name.
    std::function<std::vector<double>(const Observation&)> values_of;
    std::string_view no_cases_message;
};

/// Asks for the file and writes it. Unless all of it is written, a file of that name is as it was.
void dsc_save_case_results(ObservationReader reader, const CaseSaving& saving);

}  // namespace zem::discriminant
