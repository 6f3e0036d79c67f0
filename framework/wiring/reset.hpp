#pragma once

namespace zem {

/// Puts every shared record of the framework back to its state at the start of a program.
void con_reset_framework();

}  // namespace zem
