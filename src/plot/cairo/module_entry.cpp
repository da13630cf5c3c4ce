#include "plot/cairo/encoded_pictures.h"
#include "plot/plot_module.h"

// The entry point of tavi-plots.so: the program finds it by name.
extern "C" const PlotModule* taviPlotModule() {
    static const PlotModule module{plotModuleVersion, encodePictures};
    return &module;
}
