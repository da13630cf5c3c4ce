/*
 * Finds the picture module, loads it with the dynamic loader and hands out its encoder once the
 * version matches. loadPlotModule takes the first place that holds a file, and open checks it step
 * by step; each failing step records its kind in failure and returns an empty encoder. On success
 * the kind stays none.
 */
#include "plot/plot_module.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <system_error>
#include <unistd.h>

namespace {

// The library the dynamic loader names as missing in its message, if it names
// one other than the module ("libcairo.so.2: cannot open shared object file").
std::string missingLibrary(const std::string& loaderMessage, const std::filesystem::path& place) {
    const std::size_t end = loaderMessage.find(": cannot open shared object file");
    if (end == std::string::npos) {
        return {};
    }
    const std::string library = loaderMessage.substr(0, end);
    // If the loader names the module itself, no other library is missing; the empty result makes
    // open report notLoadable.
    return library == place.string() ? std::string() : library;
}

PictureEncoder open(const std::filesystem::path& place, PlotModuleFailure& failure) {
    failure.place = place;
    // Checked before dlopen, which reports only a text and no errno.
    if (access(place.c_str(), R_OK) != 0) {
        failure.kind = PlotModuleFailure::Kind::unreadable;
        failure.systemError = errno;
        return {};
    }
    // RTLD_NOW resolves all symbols here, so that an unresolved one fails now and not in the
    // middle of drawing. RTLD_LOCAL keeps the module's symbols from being used by libraries loaded
    // later.
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Read once and kept, because dlerror clears its message when called.
        const char* message = dlerror();
        failure.library = missingLibrary(message != nullptr ? message : "", place);
        failure.kind = failure.library.empty() ? PlotModuleFailure::Kind::notLoadable
                                               : PlotModuleFailure::Kind::libraryMissing;
        return {};
    }
    void* symbol = dlsym(handle, plotModuleEntryName);
    PlotModuleEntry entry = nullptr;
    static_assert(sizeof entry == sizeof symbol);
    // Copies the bytes because C++ doesn't guarantee a cast from an object pointer to a function
    // pointer; the assertion above ensures that the sizes agree.
    std::memcpy(&entry, &symbol, sizeof entry);
    const PlotModule* module = entry != nullptr ? entry() : nullptr;
    // A module without the entry function, or whose entry returns null, is reported as a wrong
    // version too.
    if (module == nullptr || module->version != plotModuleVersion) {
        failure.kind = PlotModuleFailure::Kind::wrongVersion;
        return {};
    }
    return module->encodePictures; // the module stays loaded to the end of the program
}

} // namespace

std::vector<std::filesystem::path> plotModulePlaces() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::path folder = program.parent_path();
    return {folder / plotModuleFileName,
            folder.parent_path() / "lib" / "tavi" / plotModuleFileName};
}

PictureEncoder loadPlotModule(const std::vector<std::filesystem::path>& places,
                              PlotModuleFailure& failure) {
    failure = {};
    for (const std::filesystem::path& place : places) {
        std::error_code missing;
        // With the error code a place that can't be examined counts as not holding the file
        // instead of throwing. If the file found then fails to load, later places aren't tried.
        if (std::filesystem::is_regular_file(place, missing)) {
            return open(place, failure);
        }
    }
    failure.kind = PlotModuleFailure::Kind::missing;
    failure.searched = places;
    return {};
}
