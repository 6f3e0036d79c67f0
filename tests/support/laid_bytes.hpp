/*
 * Builds whole data files as byte strings, which a test can write out and give to a reader. Small
 * helpers turn numbers into little-endian bytes and pad or overwrite strings; the two file
 * builders join the results into a header, fill it with zeros to 512 bytes and put the cases
 * behind it. The offsets in `labelled` belong to the second file, so a change to the length of any
 * of its blocks must move them too.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Files laid out by hand, as another program would write them. Nothing here uses the framework.
namespace zem::test {

// Gives the lowest `size` bytes of each number, lowest first: with size 2, -2 becomes FE FF. The
// size may be 8 at most.
inline std::string little_endian(int size, std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(number >> (8 * i));
    }
    return bytes;
}

inline std::string words(std::initializer_list<std::int64_t> numbers) {
    return little_endian(2, numbers);
}

inline std::string longs(std::initializer_list<std::int64_t> numbers) {
    return little_endian(4, numbers);
}

inline std::string floats(std::initializer_list<float> values) {
    std::string bytes;
    for (const float value : values)
        bytes += longs({std::bit_cast<std::int32_t>(value)});
    return bytes;
}

inline std::string doubles(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values)
        bytes += little_endian(8, {std::bit_cast<std::int64_t>(value)});
    return bytes;
}

// Also cuts a string that is longer than `size`.
inline std::string filled(std::string bytes, std::size_t size, char filler) {
    bytes.resize(size, filler);
    return bytes;
}

// Overwrites without moving the bytes behind, as long as the patch ends within the string.
inline std::string patched(std::string bytes, std::size_t offset, std::string_view patch) {
    return bytes.replace(offset, patch.size(), patch);
}

/// Two cases of two 8-byte variables, in five blocks. The area sizes are at 34.
inline std::string plain_file() {
    // The five words are the lengths of the blocks that follow them, 20 + 80 + 16 + 4 + 16 = 136
    // bytes.
    const std::string head = "ZEM " + longs({-9876, 2, 2, 8, 5}) + words({20, 80, 16, 4, 16}) +
                             std::string(20, '\0') + filled("Plain", 80, ' ') + "X       Y       " +
                             words({0, 0}) + doubles({-9999, -0.1});
    // Neither 1e-300 nor 16777217, which is 2^24 + 1, survives a pass through single precision.
    return filled(head, 512, '\0') + doubles({0.3, 1e-300, 16777217, -0.1});
}

/// Where things are in `labelled_file`.
namespace labelled {
inline constexpr std::size_t BLOCK_TABLE = 24;
inline constexpr std::size_t AREA_SIZES = 40;
inline constexpr std::size_t COUNTS = 182;
inline constexpr std::size_t OFFSETS = 188;
inline constexpr std::size_t BASES = 200;
inline constexpr std::size_t LONG_LABELS = 216;
inline constexpr std::size_t TEXT_VALUES = 238;
inline constexpr std::size_t LONG_TEXTS = 280;
}  // namespace labelled

/// Two named cases of three 4-byte variables, with all eight blocks and all three areas. The third
/// variable shares the text values of the second.
inline std::string labelled_file() {
    const std::string blocks = longs({22, 42, 21, 5}) + words({0, 0}) +
                               filled("Laid by hand", 80, ' ') + "    DOSEBEFORE  AFTER   " +
                               words({0x0803, 0, 7}) + floats({-9999, -1, 99}) + words({1, 2, -2}) +
                               longs({0, 14, 0}) + longs({0, 9, 21, 21});
    // The length byte \x0A needs a literal of its own: the D of "Dose" is a hex digit and would be
    // read as part of the escape.
    const std::string long_labels = words({3}) + "\x06Week 4" + words({1}) + "\x0A" + "Dose in mg";
    // An entry takes 4 + 8 + 2 = 14 bytes, hence the offset 14 for the second variable in
    // `blocks`.
    const std::string text_values = floats({0.1F}) + "TRACE   " + words({0}) +  //
                                    floats({1}) + "YES     " + words({-1}) +    //
                                    floats({2}) + "no      " + words({0});
    // These take 4 + 5 = 9 and 4 + 8 = 12 bytes, which gives 0, 9 and 21 in the last longs of
    // `blocks`.
    const std::string long_texts = longs({0}) + "\x04Tiny" + longs({0}) + "\x07Not yet";
    const std::string head = "ZEM " + longs({-9876, 2, 3, 4, 8}) +
                             words({20, 80, 24, 6, 12, 6, 12, 16}) + blocks + long_labels +
                             text_values + long_texts;
    return filled(head, 512, '\0') + "Ann  " + floats({2.5, 1, 2}) + "Boris" +
           floats({0.1F, -1, 1});
}

}  // namespace zem::test
