// Plays one sort's film on data of an element count and a kind of
// presortedness that does not depend on the time of day, on the headless
// device with the fake clock, and writes the picture at the film's end as
// RGBA bytes, row by row: what the page's canvas must show then.
//
//     film_picture COUNT DEGREE BIT FILE

#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/film/film.h"
#include "platform/picture/palette.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Keeps the film's picture as it is when the film closes.
class FinalPicture final : public FilmObserver {
  public:
    explicit FinalPicture(const gfx::Film& film) : film_(film) {}

    void onFilmEvent(const FilmEvent& event) override {
        if (event.kind != FilmEvent::close) {
            return;
        }
        rgba.clear();
        for (const std::uint8_t index : film_.frameBuffer().pixels()) {
            const gfx::Rgb colour = gfx::paletteColour(index);
            rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 255});
        }
    }
    std::vector<std::uint8_t> rgba;

  private:
    const gfx::Film& film_;
};
} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: film_picture COUNT DEGREE BIT FILE\n");
        return 2;
    }
    ScopedFakeClock fake;
    TestFilmHost host;
    gfx::Film film(host, {}); // headless, with the drawing cost of the program
    const SortFilmBinding bound(film);
    setElementCount(static_cast<std::int16_t>(std::atoi(argv[1])));
    generateTestData(static_cast<std::int16_t>(std::atoi(argv[2])));
    setGraphicsOn(elementCount < 630);
    FinalPicture picture(film);
    FilmObserver* const before = setFilmObserver(&picture);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    algorithmCatalogue.at(static_cast<std::size_t>(std::atoi(argv[3])))
        .sortProcedure(comparisons, operations);
    setFilmObserver(before);
    std::FILE* out = std::fopen(argv[4], "wb");
    if (out == nullptr || picture.rgba.empty() ||
        std::fwrite(picture.rgba.data(), 1, picture.rgba.size(), out) != picture.rgba.size()) {
        std::fprintf(stderr, "film_picture: no picture written to %s\n", argv[4]);
        return 1;
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
