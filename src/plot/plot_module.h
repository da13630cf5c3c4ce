#pragma once

#include "plot/plot_picture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The pictures are drawn by a module of their own, tavi-plots.so, which links
// Cairo. The program loads it only when pictures are asked for, so that tavi
// without --plots (the dialog above all) loads neither Cairo nor its libraries.

inline constexpr int plotModuleVersion = 2;
inline constexpr const char* plotModuleFileName = "tavi-plots.so";
inline constexpr const char* plotModuleEntryName = "taviPlotModule";

// A file the module made, not yet written anywhere: its name and its bytes.
struct EncodedFile {
    std::string name;
    std::string bytes;
};

// What the module offers: its version and the encoder of the pictures, which
// adds their files and returns "" or a German message.
struct PlotModule {
    int version;
    std::string (*encodePictures)(const std::vector<PlotPicture>& pictures,
                                  std::vector<EncodedFile>& files);
};
using PlotModuleEntry = const PlotModule* (*)();

using PictureEncoder = std::function<std::string(const std::vector<PlotPicture>& pictures,
                                                 std::vector<EncodedFile>& files)>;

// Why the module could not be loaded.
struct PlotModuleFailure {
    enum class Kind {
        none,
        missing,        // in none of the places searched
        unreadable,     // there, but not readable
        libraryMissing, // a library it needs is missing (library)
        notLoadable,    // no loadable module, or one for another system
        wrongVersion,   // a module of another version of tavi
    };
    Kind kind = Kind::none;
    std::vector<std::filesystem::path> searched; // with missing
    std::filesystem::path place;                 // with the others
    std::string library;
    int systemError = 0; // with unreadable: the errno
};

// Where the module is looked for: beside the program, then in lib/tavi/ beside
// the program's folder (/usr/bin/tavi: /usr/lib/tavi/tavi-plots.so). Both are
// found from the program's own file, never from the environment.
std::vector<std::filesystem::path> plotModulePlaces();

// Loads the module from the first place that holds it. Returns its encoder,
// or an empty one and why in failure.
PictureEncoder loadPlotModule(const std::vector<std::filesystem::path>& places,
                              PlotModuleFailure& failure);
