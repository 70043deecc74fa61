/*
 * Runs raw file bytes through DelimitedItems::decode, collects what next() gives until it has no
 * more, and compares the list with the expected items.
 */
#include "modules/logistik/DelimitedItems.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList delimitedItemsItemsOf(const QByteArray &content)
{
    DelimitedItems items(DelimitedItems::decode(content));
    QStringList list;
    // Only a missing optional ends the loop: an empty item still counts, so "a,,b" gives three.
    while (const std::optional<QString> item = items.next())
        list << *item;
    return list;
}

TEST(DelimitedItems, ReadsTheItemsOfAFileInOrder)
{
    // An empty item is kept before a comma or when quoted, but not after a line's last comma. A
    // quote opens only at an item's start, so 5" stays text. Bytes that are not UTF-8 read as
    // Windows-1252: \x80 gives €.
    const struct {
        QByteArray content;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"BRG-001", {"BRG-001"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a,b\nc\n", {"a", "b", "c"}},
        {"  a ,\tb  \r\n   c", {"a", "b", "c"}},
        {"\"Infus, RL 500 ml\",12", {"Infus, RL 500 ml", "12"}},
        {"  \"  dengan blank  \"", {"  dengan blank  "}},
        {"\"dua\r\nbaris\",x", {"dua\r\nbaris", "x"}},
        {"\"tutup\"sisa,b", {"tutup", "b"}},
        {"\"tanpa tutup, sampai akhir", {"tanpa tutup, sampai akhir"}},
        {"ukuran 5\" kasa,b", {"ukuran 5\" kasa", "b"}},
        {"a\r\n\r\n\nb", {"a", "b"}},
        {"\r\n\r\n", {}},
        {"a,,b", {"a", "", "b"}},
        {"a,\r\nb,\nc,", {"a", "b", "c"}},
        {"\"\",b", {"", "b"}},
        {"caf\xc3\xa9,na\xc3\xafve", {"café", "naïve"}},
        {"caf\xe9,\x80 100", {"café", "€ 100"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(delimitedItemsItemsOf(c.content), c.items);
    }
}

} // namespace
