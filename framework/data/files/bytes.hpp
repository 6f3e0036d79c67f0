#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// Little-endian fields of the binary formats. The caller has checked that the field is there.
namespace zem {

/// The field that starts at `bytes`, for a loop that has checked once for all its fields.
template <typename T>
requires std::is_arithmetic_v<T> T load_field_at(const char* bytes) {
    std::array<char, sizeof(T)> raw;
    std::copy_n(bytes, sizeof(T), raw.data());
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
    return std::bit_cast<T>(raw);
}

template <typename T>
requires std::is_arithmetic_v<T> T load_field(std::string_view bytes, std::size_t offset) {
    assert(offset + sizeof(T) <= bytes.size());
    return load_field_at<T>(bytes.data() + offset);
}

/// Fields of type T one after the other from the start of `bytes`, one for each place of `values`.
template <typename T, typename Value>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<Value>
void load_fields(std::string_view bytes, std::span<Value> values) {
    assert(values.size() * sizeof(T) <= bytes.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = load_field_at<T>(bytes.data() + i * sizeof(T));
    }
}

template <typename T>
requires std::is_arithmetic_v<T>
void store_field(std::span<char> bytes, std::size_t offset, std::type_identity_t<T> value) {
    assert(offset + sizeof(T) <= bytes.size());
    auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(raw);
    std::ranges::copy(raw, bytes.data() + offset);
}

template <typename T>
requires std::is_arithmetic_v<T>
void append_field(std::string& bytes, std::type_identity_t<T> value) {
    bytes.resize(bytes.size() + sizeof(T));
    store_field<T>(bytes, bytes.size() - sizeof(T), value);
}

}  // namespace zem
