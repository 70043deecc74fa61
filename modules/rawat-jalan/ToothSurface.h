#pragma once

// The five surfaces of a tooth as the chart draws it: the centre square (depan) and the
// four trapezoids around it, named by the side of the square they lie on. None is a
// click on the square that hits no surface.
enum class ToothSurface { Centre, Left, Right, Top, Bottom, None };
