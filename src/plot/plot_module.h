#pragma once

#include "plot/plot_picture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The pictures are drawn by a module of their own, tavi-plots.so, which links
// Cairo. The program loads it only when pictures are asked for, so that tavi
// without --plots (the dialog above all) loads neither Cairo nor its libraries.

inline constexpr int plotModuleVersion = 1;
inline constexpr const char* plotModuleFileName = "tavi-plots.so";
inline constexpr const char* plotModuleEntryName = "taviPlotModule";

// What the module offers: its version and the writer of the pictures, which
// returns "" or a German message.
struct PlotModule {
    int version;
    std::string (*writePictures)(const std::vector<PlotPicture>& pictures,
                                 const std::string& directory);
};
using PlotModuleEntry = const PlotModule* (*)();

using PictureWriter = std::function<std::string(const std::vector<PlotPicture>& pictures,
                                                const std::string& directory)>;

// Where the module is looked for: beside the program, then in lib/tavi/ beside
// the program's folder (/usr/bin/tavi: /usr/lib/tavi/tavi-plots.so). Both are
// found from the program's own file, never from the environment.
std::vector<std::filesystem::path> plotModulePlaces();

// Loads the module from the first place that holds it. Returns its writer, or
// an empty one and a German message in error.
PictureWriter loadPlotModule(const std::vector<std::filesystem::path>& places, std::string& error);
