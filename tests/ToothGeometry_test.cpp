/*
 * Checks the geometry of the tooth chart: which surface of a tooth a point hits, which lines fill
 * a surface, and where each tooth's square stands on the chart. Hit test and fill share the centre
 * square's edges but not their outlines: the hit test uses straight bands, the fill uses
 * trapezoids that meet on the diagonals.
 */
#include "modules/rawat-jalan/ChartLayout.h"
#include "modules/rawat-jalan/ToothGeometry.h"

#include <gtest/gtest.h>

namespace {

// Indexed by the enumerator's value, so the names must stay in the order of ToothSurface. It lets
// a failed comparison print words.
const char *nameOf(ToothSurface surface)
{
    static const char *const names[] = {"centre", "left", "right", "top", "bottom", "none"};
    return names[int(surface)];
}

} // namespace

// For tooth 11 the centre square ends at 111 + 255 = 366 and 100 + 255 = 355. Points on those
// edges or inside the square hit nothing. The corners belong to one band each: (50, 50) is top,
// (400, 50) and (400, 450) are right. Teeth 61 and 71 have their left edge at 120, so x = 115 hits
// them but not tooth 11.
TEST(ToothGeometry, TheHitTestTakesOnlyPointsStrictlyInsideASurfacesBand)
{
    using S = ToothSurface;
    // Tooth 11: centre square at left 111, top 100, 255 by 255; the square is 480 by 480.
    const struct {
        int tooth;
        double x, y;
        S surface;
    } cases[] = {
        {11, 0, 200, S::None},        {11, 1, 200, S::Left},         {11, 110.9, 200, S::Left},
        {11, 111, 200, S::None},      {11, 50, 100, S::None},        {11, 50, 100.1, S::Left},
        {11, 50, 354.9, S::Left},     {11, 50, 355, S::None},        {11, 50, 50, S::Top},
        {11, 400, 50, S::Right},      {11, 400, 450, S::Right},      {11, 50, 450, S::Bottom},
        {11, 366, 200, S::None},      {11, 366.1, 200, S::Right},    {11, 479.9, 200, S::Right},
        {11, 480, 200, S::None},      {11, 200, 0, S::None},         {11, 200, 99.9, S::Top},
        {11, 200, 355.1, S::Bottom},  {11, 200, 480, S::None},       {11, 400, 0, S::Right},
        {11, 0, 0, S::None},          {11, 0, 480, S::None},         {11, 115, 200, S::None},
        {61, 115, 200, S::Left},      {71, 119.9, 300, S::Left},     {61, 120, 300, S::None},
        {61, 375.1, 200, S::Right},   {61, 375, 200, S::None},       {55, 115, 200, S::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tooth << " at " << c.x << ", " << c.y);
        EXPECT_STREQ(nameOf(ToothGeometry::surfaceAt(c.tooth, QPointF(c.x, c.y))), nameOf(c.surface));
    }
}

// Both ends count: x from 0 to 111 gives 112 lines, and 366 to 480 gives 115. Each line runs
// between the diagonals, so the left one at x = 111 goes from y = 111 to 480 - 111 = 369. Left and
// top start at the outer edge, right and bottom at the centre square.
TEST(ToothGeometry, SideSurfacesAreFilledOneLinePerUnitUpToTheCentreSquare)
{
    using S = ToothSurface;
    const struct {
        int tooth;
        S surface;
        qsizetype count;
        QLineF first, last;
    } cases[] = {
        {11, S::Left, 112, {0, 0, 0, 480}, {111, 111, 111, 369}},
        {11, S::Right, 115, {366, 366, 366, 114}, {480, 480, 480, 0}},
        {11, S::Top, 101, {0, 0, 480, 0}, {100, 100, 380, 100}},
        {11, S::Bottom, 126, {355, 355, 125, 355}, {480, 480, 0, 480}},
        {61, S::Left, 121, {0, 0, 0, 480}, {120, 120, 120, 360}},
        {71, S::Right, 106, {375, 375, 375, 105}, {480, 480, 480, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tooth << " " << nameOf(c.surface));
        const QList<QLineF> lines = ToothGeometry::surfaceLines(c.tooth, c.surface);
        // Fatal, because first() and last() need a list that is not empty.
        ASSERT_EQ(lines.size(), c.count);
        EXPECT_EQ(lines.first(), c.first);
        EXPECT_EQ(lines.last(), c.last);
    }
}

// Neighbours stand 600 apart and rows 840 apart. Tooth 11 is at 5160, so tooth 18 is at 5160 - 7 *
// 600 = 960.
TEST(ChartLayout, TeethStandInFourRowsFromTheMiddleOutwards)
{
    const struct {
        int tooth;
        int left, top;
    } cases[] = {
        {18, 960, 240},   {11, 5160, 240},  {21, 6120, 240},  {28, 10320, 240},  {55, 2760, 1080},
        {51, 5160, 1080}, {61, 6120, 1080}, {65, 8520, 1080}, {85, 2760, 1920},  {81, 5160, 1920},
        {71, 6120, 1920}, {75, 8520, 1920}, {48, 960, 2760},  {41, 5160, 2760},  {31, 6120, 2760},
        {38, 10320, 2760},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tooth);
        EXPECT_EQ(ChartLayout::squareOf(c.tooth), QRect(c.left, c.top, 495, 495));
    }
    // The second digit ends at 8 in the outer rows and at 5 in the two inner ones, so 19, 56 and
    // 76 are refused.
    for (int notATooth : {0, 19, 56, 76, 90})
        EXPECT_ANY_THROW(ChartLayout::squareOf(notATooth)) << notATooth;
}
