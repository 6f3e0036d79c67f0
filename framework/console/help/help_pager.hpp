#pragma once

namespace zem {

/// Pages through the help until Esc. Page word 0 opens the general help, any other the module's
/// help at that page; Enter changes between the two.
void con_help_pager(int page_word);

}  // namespace zem
