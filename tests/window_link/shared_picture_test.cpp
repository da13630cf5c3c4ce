/*
 * Tests the picture in shared memory and the tile mask that turns marked parts of a picture into
 * rectangles. The picture tests map one memory file as writer and as reader, and expect files with
 * the wrong size or seals to be refused. The mask tests mark tiles of 16 by 16 pixels and compare
 * what runs() returns.
 */
#include "platform/window_link/shared_picture.h"
#include "platform/window_link/tile_mask.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace windowlink;

TEST(SharedPictureTest, TheReaderSeesWhatTheWriterWritesAndCannotResizeIt) {
    std::optional<SharedPicture> written = SharedPicture::create();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->pixels()[12345], 0); // black at first
    // dup gives the reader its own descriptor for the same memory, apart from the writer's.
    std::optional<SharedPicture> read = SharedPicture::openForReading(dup(written->fd()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->writablePixels(), nullptr);
    // Using the last byte shows that both mappings share the picture through to its end.
    written->writablePixels()[pictureBytes - 1] = 14;
    EXPECT_EQ(read->pixels()[pictureBytes - 1], 14);
    EXPECT_NE(ftruncate(written->fd(), 10), 0); // sealed: the reader keeps its pages
}

TEST(SharedPictureTest, OnlyASealedPictureOfTheRightSizeIsRead) {
    // Each file misses a different condition: this one has the right size but no size seals, the
    // next has the seals but only 100 bytes, and the last is no memory file.
    const int unsealed = memfd_create("test", MFD_CLOEXEC);
    ASSERT_EQ(ftruncate(unsealed, static_cast<off_t>(pictureBytes)), 0);
    EXPECT_FALSE(SharedPicture::openForReading(unsealed));
    const int small = memfd_create("test", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    ASSERT_EQ(ftruncate(small, 100), 0);
    fcntl(small, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW);
    EXPECT_FALSE(SharedPicture::openForReading(small));
    EXPECT_FALSE(SharedPicture::openForReading(open("/dev/null", O_RDONLY | O_CLOEXEC)));
}

TEST(TileMaskTest, MarkedTilesBecomeOneRectangleForEachRunInARow) {
    TileMask mask;
    EXPECT_TRUE(mask.empty());
    mask.mark({17, 0, 30, 1});  // tiles 1..2 of row 0
    mask.markTile(3, 0);        // joins that run
    mask.markTile(39, 29);      // the last tile
    mask.mark({0, 470, 5, 10}); // tile 0 of row 29
    mask.mark({630, 0, 20, 1}); // beyond the picture: nothing
    // Runs come row by row from the top, left to right within a row. Tiles 1 to 3 span pixels 16
    // to 63, hence a width of 48.
    EXPECT_EQ(mask.runs(),
              (std::vector<PictureRect>{{16, 0, 48, 16}, {0, 464, 16, 16}, {624, 464, 16, 16}}));
    mask.clear();
    EXPECT_TRUE(mask.runs().empty());
}

} // namespace

namespace {

TEST(TileMaskTest, APictureOfAnySizeIsCoveredByTilesCutAtItsEdges) {
    TileMask mask(100, 40); // 7 x 3 tiles, the last column and row cut
    mask.markAll();
    const std::vector<PictureRect> rects = mask.runs();
    EXPECT_EQ(rects,
              (std::vector<PictureRect>{{0, 0, 100, 16}, {0, 16, 100, 16}, {0, 32, 100, 8}}));
    mask.clear();
    EXPECT_TRUE(mask.empty());
    mask.mark({99, 39, 1, 1});
    EXPECT_EQ(mask.runs(), (std::vector<PictureRect>{{96, 32, 4, 8}}));
    // 90 + 20 passes the width of 100, so the whole rectangle is ignored, even the part inside the
    // picture.
    mask.mark({90, 30, 20, 20}); // beyond the picture: not marked
    EXPECT_EQ(mask.runs().size(), 1u);
}

TEST(TileMaskTest, ThePictureWithTheMostRunsThatFitsStaysWithinTheirLimit) {
    ASSERT_TRUE(pictureFits(33, 63550));
    // 33 is the smallest width with three tile columns, and two separate runs need three: the
    // unmarked tile 1 keeps 0 and 2 apart. The last column is one pixel wide.
    TileMask mask(33, 63550); // 3 x 3972 tiles: two runs a row, tiles 0 and 2
    for (int y = 0; y < 3972; ++y) {
        mask.markTile(0, y);
        mask.markTile(2, y);
    }
    const std::vector<PictureRect> rects = mask.runs();
    EXPECT_EQ(rects.size(), 7944u);
    EXPECT_LE(rects.size(), maxTileRuns);
    EXPECT_EQ(rects[1], (PictureRect{32, 0, 1, 16}));
}

} // namespace
