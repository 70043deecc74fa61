/*
 * Checks that pairs of label and patterns, split by "|", become Qt filters joined by ";;", and
 * that a label already showing its patterns does not get them twice.
 */
#include "service/windows/WidgetOperator.h"

#include <gtest/gtest.h>

TEST(WidgetOperator, TurnsPipeSeparatedFiltersIntoQtFilters)
{
    const struct {
        const char *filter;
        const char *qt;
    } cases[] = {
        {"Pictures (*.jpg *.bmp)|*.jpg;*.bmp", "Pictures (*.jpg *.bmp)"},
        {"Pictures|*.jpg;*.jpeg|All files|*.*", "Pictures (*.jpg *.jpeg);;All files (*.*)"},
        {"", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.filter);
        EXPECT_EQ(WidgetOperator::qtFileFilter(QString::fromLatin1(row.filter)).toStdString(), row.qt);
    }
}
