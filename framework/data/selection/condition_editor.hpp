#pragma once

namespace zem {

/// Edits the session's condition under the variable names until it compiles and is confirmed.
/// After Esc it keeps its text but nothing is compiled.
bool dat_edit_condition();

}  // namespace zem
