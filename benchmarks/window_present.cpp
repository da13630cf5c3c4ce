// What one present of the film's picture costs the window process, by the
// way it reaches the display, under the display given by DISPLAY:
//
//   surface   SDL's window surface (shared memory with the X server), only the
//             changed rectangles converted and put (what tavi-window does);
//   software  a streaming texture updated in the changed rectangles, drawn
//             scaled by SDL's software renderer, which puts the whole window;
//   opengl    the same texture with SDL's default renderer (OpenGL; without a
//             GPU, Mesa renders it in software), as tavi did before.
//
// Each way shows the same presents: the whole picture, then 60 frames of a
// few changed tiles (a 50-element film) and 60 of many (a 600-element film).
// CPU time counts every thread of this process (the OpenGL driver has its
// own); wall time is until the present returned. Last, what one window's
// life costs in a process that keeps SDL's video between films: opening it,
// its first frame and closing it.
//
//     window_present [frames]

#include "platform/window/picture_window.h"
#include "platform/window_link/tile_mask.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using windowlink::pictureHeight;
using windowlink::PictureRect;
using windowlink::pictureWidth;

std::int64_t processCpuMicros() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

std::int64_t wallMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Frames of changes: the tiles each present carries, drawn into the picture.
struct Frames {
    std::vector<std::vector<PictureRect>> rects;
};

Frames makeFrames(std::vector<std::uint8_t>& picture, int frames, int tilesPerFrame) {
    std::mt19937 random(3);
    Frames made;
    for (int f = 0; f < frames; ++f) {
        windowlink::TileMask changed;
        for (int t = 0; t < tilesPerFrame; ++t) {
            const int x = static_cast<int>(random() % pictureWidth);
            const int y = static_cast<int>(random() % pictureHeight);
            picture[static_cast<std::size_t>(y * pictureWidth + x)] =
                static_cast<std::uint8_t>(random() % 16);
            changed.markTile(x / windowlink::tileSize, y / windowlink::tileSize);
        }
        made.rects.push_back(changed.runs());
    }
    return made;
}

// A way to the display: opened once, then shows presents.
struct Way {
    const char* name;
    std::function<bool()> open;
    std::function<void(const std::vector<std::uint8_t>&, const std::vector<PictureRect>&)> show;
    std::function<void()> close;
};

struct Cost {
    double cpuMicros = 0;
    double wallMicros = 0;
};

Cost measure(const Way& way, const std::vector<std::uint8_t>& picture, const Frames& frames) {
    const std::int64_t cpu = processCpuMicros();
    const std::int64_t wall = wallMicros();
    for (const auto& rects : frames.rects) {
        way.show(picture, rects);
        SDL_PumpEvents();
    }
    const auto count = static_cast<double>(frames.rects.size());
    return {static_cast<double>(processCpuMicros() - cpu) / count,
            static_cast<double>(wallMicros() - wall) / count};
}

std::uint32_t argbOf(std::uint8_t index) {
    static const std::uint32_t palette[16] = {0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA,
                                              0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
                                              0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
                                              0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};
    return palette[index & 15];
}

// A renderer with a streaming texture, updated in the changed rectangles.
struct TextureWay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    bool open(Uint32 flags, int scale) {
        window = SDL_CreateWindow("TAVI", 0, 0, pictureWidth * scale, pictureHeight * scale,
                                  SDL_WINDOW_SHOWN);
        renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
        texture = renderer
                      ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, pictureWidth, pictureHeight)
                      : nullptr;
        return texture != nullptr;
    }
    void show(const std::vector<std::uint8_t>& picture, const std::vector<PictureRect>& rects) {
        for (const PictureRect& r : rects) {
            const SDL_Rect area{r.x, r.y, r.width, r.height};
            void* pixels = nullptr;
            int pitch = 0;
            SDL_LockTexture(texture, &area, &pixels, &pitch);
            for (int y = 0; y < r.height; ++y) {
                auto* row =
                    reinterpret_cast<std::uint32_t*>(static_cast<char*>(pixels) + y * pitch);
                const std::uint8_t* source = picture.data() + (r.y + y) * pictureWidth + r.x;
                for (int x = 0; x < r.width; ++x) {
                    row[x] = argbOf(source[x]);
                }
            }
            SDL_UnlockTexture(texture);
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    void close() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_PumpEvents();
    }
};

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 60;
    if (!windowhelper::startVideo()) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<std::uint8_t> picture(std::size_t{pictureWidth} * pictureHeight, 0);
    Frames whole{{{{0, 0, pictureWidth, pictureHeight}}}};
    const Frames few = makeFrames(picture, frames, 12);
    const Frames many = makeFrames(picture, frames, 600);

    std::unique_ptr<windowhelper::PictureWindow> surface;
    int scale = 1;
    TextureWay software;
    TextureWay opengl;
    const Way ways[] = {
        {"surface",
         [&] {
             surface = windowhelper::PictureWindow::open("TAVI");
             scale = surface ? surface->scale() : 1;
             return surface != nullptr;
         },
         [&](const auto& p, const auto& r) {
             surface->show(p.data(), pictureWidth, pictureHeight, r);
         },
         [&] { surface.reset(); }},
        {"software", [&] { return software.open(SDL_RENDERER_SOFTWARE, scale); },
         [&](const auto& p, const auto& r) { software.show(p, r); }, [&] { software.close(); }},
        {"opengl", [&] { return opengl.open(0, scale); },
         [&](const auto& p, const auto& r) { opengl.show(p, r); }, [&] { opengl.close(); }},
    };
    std::printf("per present, microseconds (window scale %s)\n", "as the display allows");
    std::printf("%-9s %22s %22s %22s\n", "way", "whole picture cpu/wall", "12 tiles cpu/wall",
                "600 tiles cpu/wall");
    for (const Way& way : ways) {
        if (!way.open()) {
            std::printf("%-9s cannot be opened here: %s\n", way.name, SDL_GetError());
            continue;
        }
        measure(way, picture, whole); // the first present touches every page once
        const Cost w = measure(way, picture, whole);
        const Cost f = measure(way, picture, few);
        const Cost m = measure(way, picture, many);
        std::printf("%-9s %10.0f / %9.0f %10.0f / %9.0f %10.0f / %9.0f   (scale %d)\n", way.name,
                    w.cpuMicros, w.wallMicros, f.cpuMicros, f.wallMicros, m.cpuMicros, m.wallMicros,
                    scale);
        way.close();
    }
    const int lives = 10;
    const std::int64_t before = processCpuMicros();
    for (int life = 0; life < lives; ++life) {
        auto window = windowhelper::PictureWindow::open("TAVI");
        window->show(picture.data(), pictureWidth, pictureHeight,
                     {{0, 0, pictureWidth, pictureHeight}});
        SDL_PumpEvents();
    }
    std::printf("one window's life in a process that keeps the video: %.1f ms of CPU\n",
                static_cast<double>(processCpuMicros() - before) / 1e3 / lives);
    SDL_Quit();
    return 0;
}
