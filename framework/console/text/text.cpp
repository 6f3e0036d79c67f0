/*
 * Trims, cuts and fills the text of fixed-width fields; the trimming functions return views into
 * the caller's characters, which must outlive them.
 */
#include "framework/console/text/text.hpp"

#include <algorithm>

namespace zem {
namespace {

// The length is given because a view of the bare literal would end before the NUL.
constexpr std::string_view PADDING{" \0", 2};

std::size_t length_of(int width) {
    // Cast directly, a negative width would become a huge size.
    return static_cast<std::size_t>(std::max(width, 0));
}

}  // namespace

std::string con_to_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = con_to_upper(c);
    return upper;
}

std::string_view trim_end(std::string_view text) {
    const std::size_t last = text.find_last_not_of(PADDING);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view trim(std::string_view text) {
    // For padding alone the search gives npos, which min brings down to the size.
    text.remove_prefix(std::min(text.find_first_not_of(PADDING), text.size()));
    return trim_end(text);
}

std::string padded(std::string_view text, int width) {
    std::string field(text);
    field.resize(length_of(width), ' ');
    return field;
}

std::string right_justified(std::string_view text, int width) {
    // Cut first, so that the subtraction cannot wrap.
    text = text.substr(0, length_of(width));
    return std::string(length_of(width) - text.size(), ' ').append(text);
}

std::string out_squeeze_text(std::string_view text) {
    std::string squeezed(text);
    std::erase(squeezed, ' ');
    return squeezed;
}

}  // namespace zem
