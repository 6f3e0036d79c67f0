#pragma once

#include <optional>
#include <string_view>

#include "framework/data/cases/case_reader.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"

namespace zem::survival {

/// Says in the frame that the file is being read, and puts the progress bar there.
PassOptions announce_reading(const SetupFrame& frame);

/// Each beeps and shows below the frame why there are no results, until a key is pressed.
/// They return "nothing", for the pass to hand on.
std::nullopt_t refuse_data(const SetupFrame& frame, std::string_view message);
/// After a break: a read error was reported where it happened, and has no second message.
std::nullopt_t report_broken_pass(const SetupFrame& frame);

}  // namespace zem::survival
