/*
 * Checks that the C interface gives the same futural glyphs as the JHF reader, by loading the face
 * through both and walking each linked path list beside the reader's vector of strokes. A face
 * name without a file must give null.
 */
#include "platform/hershey/jhf_face.h"

extern "C" {
#include "platform/hershey_library/hersheyfont.h"
}

#include <gtest/gtest.h>

namespace {

// The page's C interface of the font library hands out the glyphs our
// reader read, as linked paths.
TEST(HersheyLibrary, LoadsTheInstalledFaceAsItsReaderReadsIt) {
    const auto face = hershey::readJhfFile("/usr/share/hershey-fonts/futural.jhf");
    ASSERT_TRUE(face);
    hershey_font* font = hershey_font_load("futural");
    ASSERT_NE(font, nullptr);
    for (std::size_t code = 0; code < 256; ++code) {
        const hershey_glyph& glyph = font->glyphs[code];
        const hershey::Glyph& expected = face->glyphs[code];
        ASSERT_EQ(glyph.width, expected.width) << code;
        ASSERT_EQ(glyph.npaths, expected.strokes.size()) << code;
        // npaths has already matched the number of strokes; the walk proves that the list really
        // has that length, with a node for each stroke and null after the last.
        const hershey_path* path = glyph.paths;
        for (const hershey::Stroke& stroke : expected.strokes) {
            ASSERT_NE(path, nullptr) << code;
            ASSERT_EQ(path->nverts, stroke.size()) << code;
            for (std::size_t k = 0; k < stroke.size(); ++k) {
                EXPECT_EQ(path->verts[k].x, stroke[k].x) << code;
                EXPECT_EQ(path->verts[k].y, stroke[k].y) << code;
            }
            path = path->next;
        }
        EXPECT_EQ(path, nullptr) << code;
    }
    hershey_font_free(font);
}

TEST(HersheyLibrary, AFaceThatIsNotThereGivesNull) {
    EXPECT_EQ(hershey_font_load("no-such-face"), nullptr);
    // Freeing null must simply return, so a caller may pass on the result of a failed load.
    hershey_font_free(nullptr);
}

} // namespace
