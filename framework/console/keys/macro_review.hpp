#pragma once

namespace zem {

/// Lists the ten macros over the whole screen, or says that this service is switched off.
void con_review_macros();

}  // namespace zem
