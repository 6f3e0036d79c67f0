/*
 * Names the help pages by number, so renumbering the text file means changing these constants with
 * it.
 */
#pragma once

namespace zem::discriminant {

/// The pages of help/dis.txt.
inline constexpr int HELP_DEFINITION = 1;
inline constexpr int HELP_OPTIONS = 2;
inline constexpr int HELP_DESCRIPTIVES = 3;
inline constexpr int HELP_STEP_RESULTS = 4;
inline constexpr int HELP_CLASSIFICATION = 5;
inline constexpr int HELP_SAVING = 6;
inline constexpr int HELP_CANONICAL = 7;
inline constexpr int HELP_SCORES = 8;

}  // namespace zem::discriminant
