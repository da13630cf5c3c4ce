#pragma once

#include "plot/plot_module.h"

#include <string>

// Why the picture module could not be loaded, in German, for tavi's message.
std::string plotModuleMessage(const PlotModuleFailure& failure);
