#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/output/graph/codec/layout.hpp"
#include "framework/output/graph/graph_record.hpp"

/// The graph profile: the user's settings for whatever a graph leaves unset.
namespace zem {

inline constexpr std::string_view PROFILE_NAME = "config.gra";

std::string out_default_profile();

/// What the default profile gives one of the style bytes of a series.
std::uint8_t out_default_series_style(std::size_t slot, std::size_t offset);

/// The blocks of a record that a profile has settings for.
struct ProfileTargets {
    layout::Block main;
    std::array<layout::Block, layout::title_line::COUNT> titles;
    layout::Block page;
    layout::Block axes;
    std::array<layout::Block, MAX_GRAPH_SERIES> series;
};

/// Gives every unset byte its value from the profile. False, with nothing changed, when the
/// profile is of another format or ends early.
[[nodiscard]] bool out_load_profile(std::string_view profile, const ProfileTargets& record);

}  // namespace zem
