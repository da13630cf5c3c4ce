/*
 * Compares the JHF reader with the installed libhersheyfont glyph by glyph, then feeds it short
 * texts whose result can be worked out by hand. The comparison loads a face both ways, so it needs
 * the library and the face files on the machine. The hand-written texts cover wrapped glyph lines
 * and input that must give an empty result.
 */
#include "platform/hershey/jhf_face.h"

extern "C" {
#include <hersheyfont.h>
}

#include <gtest/gtest.h>
#include <string>

namespace {

// Our reader gives every glyph of an installed face exactly as Debian's
// libhersheyfont reads it: the page draws its text with ours.
class JhfFaceAgainstLibrary : public testing::TestWithParam<const char*> {};

TEST_P(JhfFaceAgainstLibrary, EveryGlyphEqual) {
    const std::string name = GetParam();
    const auto face = hershey::readJhfFile("/usr/share/hershey-fonts/" + name + ".jhf");
    ASSERT_TRUE(face);
    hershey_font* library = hershey_font_load(name.c_str());
    ASSERT_NE(library, nullptr);
    for (std::size_t code = 0; code < 256; ++code) {
        const hershey_glyph& expected = library->glyphs[code];
        const hershey::Glyph& glyph = face->glyphs[code];
        ASSERT_EQ(glyph.width, expected.width) << name << " " << code;
        ASSERT_EQ(glyph.strokes.size(), expected.npaths) << name << " " << code;
        // The library links a glyph's paths in a list, so path steps along with our strokes and
        // must become null exactly when they run out.
        const hershey_path* path = expected.paths;
        for (const hershey::Stroke& stroke : glyph.strokes) {
            ASSERT_NE(path, nullptr);
            ASSERT_EQ(stroke.size(), path->nverts) << name << " " << code;
            for (std::size_t k = 0; k < stroke.size(); ++k) {
                EXPECT_EQ(stroke[k], (hershey::Vertex{path->verts[k].x, path->verts[k].y}))
                    << name << " " << code << " vertex " << k;
            }
            path = path->next;
        }
        EXPECT_EQ(path, nullptr) << name << " " << code;
    }
    hershey_font_free(library);
}

// The simplex faces the films use, and faces with long glyphs.
INSTANTIATE_TEST_SUITE_P(InstalledFaces, JhfFaceAgainstLibrary,
                         testing::Values("futural", "rowmans", "futuram", "scripts", "timesr",
                                         "gothgbt", "japanese", "music"));

TEST(JhfFace, GlyphsThatGoOnOverTheNextLine) {
    // The pairs of one glyph may be wrapped onto further lines.
    const auto face = hershey::parseJhf("12345  5JZRF\nRT RRR\n12345  1JZ\n");
    ASSERT_TRUE(face);
    // The count 5 includes the pair JZ for the sides: Z - J is width 16 and R - J is x 8. y grows
    // upwards, F giving 21 and T 7. The pair of space and R lifts the pen, so RR starts a second
    // stroke.
    const hershey::Glyph& first = face->glyphs[32];
    EXPECT_EQ(first.width, 16u);
    ASSERT_EQ(first.strokes.size(), 2u);
    EXPECT_EQ(first.strokes[0], (hershey::Stroke{{8, 21}, {8, 7}}));
    EXPECT_EQ(first.strokes[1], (hershey::Stroke{{8, 9}}));
    EXPECT_TRUE(face->glyphs[33].strokes.empty());
    // Glyphs count from code 32, so two lines fill 32 and 33 and leave 34 empty.
    EXPECT_EQ(face->glyphs[34].width, 0u);
}

TEST(JhfFace, WhatIsNoFaceGivesNothing) {
    // The third text promises 3 pairs and holds 2; the fourth has no pair for the sides.
    for (const char* text : {"", "garbage here", "12345  3JZRF", "12345  0\n", "1234"}) {
        EXPECT_FALSE(hershey::parseJhf(text)) << text;
    }
    EXPECT_FALSE(hershey::readJhfFile("/nonexistent/face.jhf"));
}

} // namespace
