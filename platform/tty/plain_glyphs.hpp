#pragma once

namespace zem::platform {

/// What stands for a glyph on a terminal without Unicode.
struct PlainGlyph {
    char character;
    bool line_drawing;  ///< `character` is one of the VT100's line-drawing set
};

PlainGlyph plain_glyph(char32_t glyph);

}  // namespace zem::platform
