/*
 * Gives the views their colours as compile-time constants. The numbers in colour are paired by
 * makeAttribute, foreground first and background second, and views refer to the part they draw,
 * not to a colour. Parts of one control share a background, green for buttons and cyan for
 * clusters, and their states differ in the foreground alone.
 */
#pragma once

#include "platform/tui/screen_buffer.h"

// The classic look: colour numbers of the standard 16-colour palette and the
// attribute of every part of every view.
namespace colour {
// From 8 on come the bright versions of 0 to 7: green 2 becomes lightGreen 10. Only numbers used
// by the attributes below are listed.
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int lightGrey = 7;
inline constexpr int darkGrey = 8;
inline constexpr int lightGreen = 10;
inline constexpr int lightCyan = 11;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
} // namespace colour

namespace palette {
using namespace colour;

inline constexpr Attribute desktop = makeAttribute(lightGrey, blue);
inline constexpr char32_t desktopPattern = U'░';

inline constexpr Attribute menuNormal = makeAttribute(black, lightGrey);
inline constexpr Attribute menuShortcut = makeAttribute(red, lightGrey);
// The same values as the menu's, under names of their own, so either line can be recoloured alone.
inline constexpr Attribute statusNormal = makeAttribute(black, lightGrey);
inline constexpr Attribute statusShortcut = makeAttribute(red, lightGrey);

inline constexpr Attribute dialogBackground = makeAttribute(black, lightGrey);
inline constexpr Attribute frame = makeAttribute(white, lightGrey);
inline constexpr Attribute frameIcon = makeAttribute(lightGreen, lightGrey);
inline constexpr Attribute staticText = makeAttribute(black, lightGrey);

inline constexpr Attribute buttonNormal = makeAttribute(black, green);
inline constexpr Attribute buttonDefault = makeAttribute(lightCyan, green);
inline constexpr Attribute buttonFocused = makeAttribute(white, green);
inline constexpr Attribute buttonDisabled = makeAttribute(darkGrey, green);
inline constexpr Attribute buttonShortcut = makeAttribute(yellow, green);
// Has the light grey of dialogBackground behind it; if only one of them changed, the shadow's
// cells would stand out from the dialog.
inline constexpr Attribute buttonShadow = makeAttribute(black, lightGrey);

inline constexpr Attribute clusterNormal = makeAttribute(black, cyan);
inline constexpr Attribute clusterFocused = makeAttribute(white, cyan);
inline constexpr Attribute clusterShortcut = makeAttribute(yellow, cyan);
inline constexpr Attribute clusterDisabled = makeAttribute(darkGrey, cyan);

inline constexpr Attribute inputLine = makeAttribute(white, blue);
// The arrows replace cells of the input line, so they keep its blue background.
inline constexpr Attribute inputLineArrows = makeAttribute(lightGreen, blue);

// A window's shadow keeps the characters beneath and darkens them.
inline constexpr Attribute shadow = makeAttribute(darkGrey, black);
} // namespace palette
