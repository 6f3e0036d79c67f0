/*
 * Keeps missing-value codes inside NaN patterns, so that they can travel among ordinary numbers in
 * both precisions. Conversions take the code out and build it anew for the other width, since a
 * plain cast would move the bits.
 */
#include "framework/console/text/missing_values.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zem {
namespace {

// In either precision, the bits of code k read as a signed integer are -k.
constexpr int LAST_CODE = 999;
// The `con_is_not_missing` tests treat codes 1 to 16 as missing. Codes 17 to 999 pass them, though
// conversions still keep them as codes.
constexpr int LAST_DATA_CODE = 16;

std::optional<int> code_of_bits(std::int64_t bits) {
    // Bits of -5 give code 5. Integers from -999 to -1 have all exponent bits set in either width,
    // so no finite number or infinity is taken for a code.
    if (bits < -LAST_CODE || bits >= 0) return std::nullopt;
    return static_cast<int>(-bits);
}

std::optional<int> code_of(float value) {
    return code_of_bits(std::bit_cast<std::int32_t>(value));
}

std::optional<int> code_of(double value) {
    return code_of_bits(std::bit_cast<std::int64_t>(value));
}

float real4_of_code(int code) {
    return std::bit_cast<float>(std::int32_t{-code});
}

double real8_of_code(int code) {
    return std::bit_cast<double>(std::int64_t{-code});
}

}  // namespace

double con_make_missing8(Mark mark) {
    return real8_of_code(static_cast<int>(mark));
}

float con_make_missing4(Mark mark) {
    return real4_of_code(static_cast<int>(mark));
}

std::optional<Mark> con_mark_of(double value) {
    const auto code = code_of(value);
    if (!code) return std::nullopt;
    // Codes 1 to 5 are marks of their own; 6 to 999 show as `missing`.
    return *code <= static_cast<int>(Mark::stars) ? static_cast<Mark>(*code) : Mark::missing;
}

double con_real4_to_real8(float value) {
    const auto code = code_of(value);
    // A plain widening of code 2 would give the bits of -2^30, which is no code.
    return code ? real8_of_code(*code) : value;
}

float con_real8_to_real4(double value) {
    using Limits = std::numeric_limits<float>;
    if (const auto code = code_of(value)) return real4_of_code(*code);
    // Tested before the cast, whose result is undefined for a finite value beyond the float range:
    // 1E39 becomes infinity here.
    if (std::abs(value) > Limits::max())
        return value > 0 ? Limits::infinity() : -Limits::infinity();
    return static_cast<float>(value);
}

bool con_is_not_missing4(float value) {
    const auto code = code_of(value);
    return !code || *code > LAST_DATA_CODE;
}

bool con_is_not_missing8(double value) {
    const auto code = code_of(value);
    return !code || *code > LAST_DATA_CODE;
}

}  // namespace zem
