#pragma once

#include <QRect>
#include <QSize>

// Windows keep the layout their operators know, given in twips; 15 twips
// make one pixel at the usual 96 dots per inch.
namespace Twips {

inline constexpr int PerPixel = 15;

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(left / PerPixel, top / PerPixel, width / PerPixel, height / PerPixel);
}

inline QSize size(int width, int height)
{
    return QSize(width / PerPixel, height / PerPixel);
}

} // namespace Twips
