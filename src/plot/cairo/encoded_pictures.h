#pragma once

#include "plot/plot_module.h"
#include "plot/plot_picture.h"

#include <string>
#include <vector>

// The growth pictures as the bytes of their files: <fileStem>.png (Cairo) and
// <fileStem>.svg (text, with text elements) for every picture. Returns "" or,
// when Cairo cannot draw one, a German message; writing the files is the
// caller's.
std::string encodePictures(const std::vector<PlotPicture>& pictures,
                           std::vector<EncodedFile>& files);

std::string pngOf(const PlotPicture& picture, std::string& error);
std::string svgOf(const PlotPicture& picture);
