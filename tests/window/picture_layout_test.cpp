/*
 * Checks where a 640x480 picture lands in windows of many sizes, and how rectangles of the picture
 * map to window pixels. The layout computed first is the one that later converts rectangles, so
 * both must agree on scale and offset.
 */
#include "platform/window/picture_layout.h"

#include <gtest/gtest.h>

namespace {

using windowhelper::layoutPicture;
using windowhelper::PictureLayout;
using windowlink::PictureRect;

TEST(PictureLayoutTest, ThePictureIsCentredAtTheLargestIntegerScaleOrShrunkWithItsAspect) {
    // For 1280x1024 the width allows scale 2 and the height 2.13, so 2 is taken; the 64 rows left
    // over put 32 above the picture. Scale 0 marks a shrunk picture: at 640x200 the width is 200 *
    // 640 / 480, cut to 266, and x is (640 - 266) / 2 = 187.
    const struct {
        const char* what;
        int width;
        int height;
        PictureLayout layout;
    } cases[] = {
        {"its own size", 640, 480, {0, 0, 640, 480, 1}},
        {"twice, as it opens on a large display", 1280, 960, {0, 0, 1280, 960, 2}},
        {"a full screen of 1280x1024", 1280, 1024, {0, 32, 1280, 960, 2}},
        {"a full screen of 1920x1080", 1920, 1080, {320, 60, 1280, 960, 2}},
        {"a wide window", 2000, 500, {680, 10, 640, 480, 1}},
        {"just too small for twice", 1279, 959, {319, 239, 640, 480, 1}},
        {"too small: shrunk", 400, 300, {0, 0, 400, 300, 0}},
        {"too small and narrow", 320, 400, {0, 80, 320, 240, 0}},
        {"too small and flat", 640, 200, {187, 0, 266, 200, 0}},
        {"nothing", 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layoutPicture(c.width, c.height, 640, 480), c.layout) << c.what;
    }
}

TEST(PictureLayoutTest, ARectangleOfThePictureCoversTheWindowPixelsItTouches) {
    const PictureLayout twice = layoutPicture(1280, 1024, 640, 480);
    // The offset counts too: y is 32 * 2 + 32 = 96.
    EXPECT_EQ(twice.windowRectOf({16, 32, 16, 16}, 640, 480), (PictureRect{32, 96, 32, 32}));
    const PictureLayout shrunk = layoutPicture(400, 300, 640, 480);
    // 16 pixels of the picture are 10 of the window; one more where they
    // end within a window pixel.
    EXPECT_EQ(shrunk.windowRectOf({16, 16, 16, 16}, 640, 480), (PictureRect{10, 10, 10, 10}));
    // Pixel 8 spans 5 to 5.625 in the window, so its end rounds up to 6; rounding down would leave
    // a width of 0.
    EXPECT_EQ(shrunk.windowRectOf({8, 0, 1, 1}, 640, 480), (PictureRect{5, 0, 1, 1}));
    EXPECT_EQ(shrunk.windowRectOf({0, 0, 640, 480}, 640, 480), (PictureRect{0, 0, 400, 300}));
}

} // namespace
