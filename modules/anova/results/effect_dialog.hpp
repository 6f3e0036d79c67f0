#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/design/effect.hpp"

namespace zem::anova {

/// Four lines of at most 24 characters.
using EffectPrompt = std::array<std::string_view, 4>;

/// Asks for the numeric label of an effect, and offers the last one. Empty after Esc, or after a
/// label has been refused with its message.
std::optional<Effect> ask_effect(const Analysis& analysis, const EffectPrompt& prompt);

}  // namespace zem::anova
