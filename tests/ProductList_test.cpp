/*
 * Tables of separator-led lists check two steps. ListElements::of drops the first character
 * whatever it is, splits the rest at commas, and strips outer blanks and one pair of matching
 * quotes. ProductList turns such a text into whole numbers and an IN condition that has to match
 * them. A wholly empty text means no filter, while a separator with nothing after it is refused.
 */
#include "modules/labels/ListElements.h"
#include "modules/labels/ProductList.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(ListElements, DropTheSeparatorSplitAtCommasAndUnquote)
{
    const struct {
        const char *list;
        // With nothing left after the first character there is still one empty element, not an
        // empty list. Quotes go only as a matching pair, so '12" keeps both of its marks.
        QStringList elements;
    } cases[] = {
        {",12,15", {"12", "15"}},
        {";12", {"12"}},
        {", 12 , 15 ", {"12", "15"}},
        {",'12','15'", {"12", "15"}},
        {",\"12\", '15' ", {"12", "15"}},
        {",''12''", {"'12'"}},
        {",'12\"", {"'12\""}},
        {",12,,15", {"12", "", "15"}},
        {",", {""}},
        {"x", {""}},
        {"", {""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ListElements::of(QString::fromUtf8(c.list)), c.elements);
    }
}

TEST(ProductList, EachTickedProductIsOneBoundWholeNumber)
{
    const struct {
        const char *ProdukFk;
        QVariantList ids;
        // The condition holds one question mark for each id, so three ids give (?, ?, ?).
        const char *condition;
    } cases[] = {
        {",601", {601}, " AND pp.produkfk IN (?)"},
        {",601,602", {601, 602}, " AND pp.produkfk IN (?, ?)"},
        {";'601', '602' ,603", {601, 602, 603}, " AND pp.produkfk IN (?, ?, ?)"},
        {"", {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ProdukFk);
        const ProductList list = ProductList::fromProdukFk(QString::fromUtf8(c.ProdukFk));
        EXPECT_EQ(list.filters(), !c.ids.isEmpty());
        EXPECT_EQ(list.values(), c.ids);
        EXPECT_EQ(list.condition(QStringLiteral("pp.produkfk")).toStdString(), c.condition);
    }
}

// A list that names no product, or something that is not one, must not print every
// label of the prescription, nor reach the query's text.
TEST(ProductList, AListEmptyOrMalformedAfterItsSeparatorFails)
{
    // Only commas split, so ",601;602" leaves the single element 601;602, which is no whole
    // number.
    for (const char *ProdukFk : {",", "x", ",601,", ",601,,602", ",abc", ",601) OR (1=1", ",6.5", ",601;602"}) {
        SCOPED_TRACE(ProdukFk);
        EXPECT_THROW(ProductList::fromProdukFk(QString::fromUtf8(ProdukFk)), Failure);
    }
}
