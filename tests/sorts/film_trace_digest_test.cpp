// The complete behaviour of every sort, pinned down by one digest per
// algorithm: for each of the seven kinds of data and each filmed count, every
// display operation with its arguments, every wait, the final picture and the
// counts; for the timed counts, the counts and the sorted data. A change that
// alters any count, film event, wait or pixel changes the digest.

#include "data/elements.h"
#include "data/test_data.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "sorts/sort_catalogue.h"
#include "support/headless_film.h"

#include <cctype>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// FNV-1a, 64 bits: small, stable and good enough to tell two traces apart.
// With TAVI_TRACE_DIR set, the text hashed (the picture aside) is also
// written to <dir>/<algorithm>.trace, so that two traces can be compared.
class TraceDigest {
  public:
    explicit TraceDigest(const char* name) {
        if (const char* dir = std::getenv("TAVI_TRACE_DIR")) {
            dump_.open(std::string(dir) + "/" + name + ".trace");
        }
    }
    void add(std::string_view text) {
        for (unsigned char c : text) {
            value_ = (value_ ^ c) * 0x100000001b3ULL;
        }
        if (dump_.is_open() && text.size() < 100) {
            dump_ << text;
        }
    }
    void add(long long number) { add(std::to_string(number) + ' '); }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, value_);
        return text;
    }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
    std::ofstream dump_;
};

// Hashes every film event as it is reported, and the picture when the film closes.
class DigestObserver final : public FilmObserver {
  public:
    explicit DigestObserver(TraceDigest& digest)
        : digest_(digest), previous_(setFilmObserver(this)) {}
    ~DigestObserver() override { setFilmObserver(previous_); }
    DigestObserver(const DigestObserver&) = delete;
    DigestObserver& operator=(const DigestObserver&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        digest_.add(static_cast<long long>(event.kind));
        digest_.add(event.first);
        digest_.add(event.second);
        digest_.add(event.text);
        digest_.add("\n");
        if (event.kind == FilmEvent::close) {
            const auto& pixels = sortFilm().frameBuffer().pixels();
            digest_.add(
                std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
        }
    }

  private:
    TraceDigest& digest_;
    FilmObserver* previous_;
};

constexpr int filmedCounts[] = {50, 100, 300, 600};
constexpr int timedCounts[] = {1250, 2500, 5000};
constexpr int degrees = 7;

// The random kinds of data are seeded from the time of day: a fixed time per
// count and degree makes them the same in every run.
void generate(HeadlessFilm& film, int count, int degree) {
    film.clock.clock.time = {9, static_cast<std::uint16_t>(count % 60),
                             static_cast<std::uint16_t>(degree), 42};
    setElementCount(static_cast<std::int16_t>(count));
    generateTestData(static_cast<std::int16_t>(degree));
}

void addCountsAndData(TraceDigest& digest, std::int32_t comparisons, std::int32_t operations) {
    digest.add(comparisons);
    digest.add(operations);
    for (int i = 0; i <= elementCount; ++i) {
        digest.add(elements[static_cast<std::size_t>(i)]);
    }
    digest.add("\n");
}

std::string traceDigest(const SortEntry& sort, const std::string& name) {
    TraceDigest digest(name.c_str());
    for (int degree = 0; degree < degrees; ++degree) {
        for (int count : filmedCounts) {
            HeadlessFilm film;
            generate(film, count, degree);
            std::int32_t comparisons = -1;
            std::int32_t operations = -1;
            {
                DigestObserver observer(digest);
                sort.procedure(comparisons, operations);
            }
            addCountsAndData(digest, comparisons, operations);
        }
        for (int count : timedCounts) {
            HeadlessFilm film(false);
            generate(film, count, degree);
            std::int32_t comparisons = -1;
            std::int32_t operations = -1;
            sort.procedure(comparisons, operations);
            addCountsAndData(digest, comparisons, operations);
        }
    }
    return digest.hex();
}

// The digests recorded before the sorts were last reworked, by catalogue index.
const char* const recordedDigests[algorithmCount] = {
    "785de9ea2817aaa1", "d79fd4502babc5f6", "061acd1685011831", "c34e2e9d1d47fa21",
    "2a953b19d15a2733", "d8aed5d96c84ab80", "db9da60ec36bcfeb", "dcaa77e5becfad57",
    "eab42764a03abf52", "8aa757eea982c2b4", "68ee923f0b083241", "cae00eee8666d85a",
    "4481c98db1cdb1f9", "8eab9adc143f5164",
};

// "Quick Sort (rekursiv)" -> "QuickSortrekursiv": a test name of letters only.
std::string testNameOf(const char* name) {
    std::string letters;
    for (const char* c = name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            letters += *c;
        }
    }
    return letters;
}

class FilmTraceDigest : public ::testing::TestWithParam<int> {};

TEST_P(FilmTraceDigest, EqualsTheRecordedBehaviour) {
    const SortEntry& sort = sortCatalogue[GetParam()];
    EXPECT_EQ(traceDigest(sort, testNameOf(sort.name)), recordedDigests[GetParam()]) << sort.name;
}

INSTANTIATE_TEST_SUITE_P(EverySort, FilmTraceDigest, ::testing::Range(0, algorithmCount),
                         [](const auto& info) {
                             return testNameOf(sortCatalogue[info.param].name);
                         });

} // namespace
