#include "plot/plot_module.h"

#include <cstring>
#include <dlfcn.h>
#include <system_error>

namespace {

std::string quoted(const std::string& text) {
    return "„" + text + "“";
}

PictureWriter open(const std::filesystem::path& place, std::string& error) {
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = "kann das Bildmodul " + quoted(place.string()) + " nicht laden: " + dlerror();
        return {};
    }
    void* symbol = dlsym(handle, plotModuleEntryName);
    PlotModuleEntry entry = nullptr;
    static_assert(sizeof entry == sizeof symbol);
    std::memcpy(&entry, &symbol, sizeof entry);
    const PlotModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr || module->version != plotModuleVersion) {
        error = quoted(place.string()) + " ist nicht das Bildmodul dieser Version von tavi";
        return {};
    }
    return module->writePictures; // the module stays loaded to the end of the program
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

PictureWriter loadPlotModule(const std::vector<std::filesystem::path>& places, std::string& error) {
    std::string searched;
    for (const std::filesystem::path& place : places) {
        std::error_code missing;
        if (std::filesystem::is_regular_file(place, missing)) {
            return open(place, error);
        }
        searched += (searched.empty() ? "" : ", ") + place.string();
    }
    error =
        std::string("das Bildmodul ") + plotModuleFileName + " fehlt (gesucht: " + searched + ")";
    return {};
}
