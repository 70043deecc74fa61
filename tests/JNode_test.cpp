/*
 * Checks how a JNode is filled through setValue and written by JSON(): escaping, member order,
 * growth of arrays, nesting and failures. Most tests build a node and compare its compact text
 * with an exact string. Failing calls mostly run through failureNumber, and writing the node again
 * afterwards shows what the failed call left in it.
 */
#include "text/Failure.h"
#include "text/JNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::string compact(const JNode &node)
{
    return node.JSON().toStdString();
}

// Returns the number of the Failure that the action throws, or -1 when it returns normally. An
// exception of another type is not caught here and fails the test.
template <typename Action>
int failureNumber(Action &&action)
{
    try {
        action();
    } catch (const Failure &failure) {
        return failure.number();
    }
    return -1;
}

struct ValueCase {
    const char *name;
    JValue value;
    // The text of the value alone; the test adds the brackets of the array around it.
    const char *written;
};

} // namespace

TEST(JNode, WritesEachKindOfValue)
{
    const auto nested = std::make_shared<JNode>();
    nested->setValue(QStringLiteral("c"), true);
    const ValueCase cases[] = {
        {"plain text", QStringLiteral("Ok!!"), R"("Ok!!")"},
        {"empty text", QString(), R"("")"},
        {"quote backslash tab line feed", QStringLiteral("a\"b\\c\td\ne"), R"("a\"b\\c\td\ne")"},
        {"carriage return backspace form feed", QStringLiteral("\r\b\f"), R"("\r\b\f")"},
        {"control characters", QStringLiteral("\x1F|\x1B|\x01"), R"("\u001F|\u001B|\u0001")"},
        {"delete and C1 controls", QString(QChar(0x7F)) + QChar(0x80) + QChar(0x9F), R"("\u007F\u0080\u009F")"},
        {"first character after the C1 block", QString(QChar(0xA0)), "\"\u00A0\""},
        {"accents and slash unchanged", QStringLiteral("caf\u00E9/\u20AC"), "\"caf\u00E9/\u20AC\""},
        {"utf-8 literal", "Sedang Dicetak!!", R"("Sedang Dicetak!!")"},
        {"integer", 3, "3"},
        {"one half", 0.5, "0.5"},
        {"minus a quarter", -0.25, "-0.25"},
        {"negative integer", qint64(-42), "-42"},
        {"single precision", 1.5f, "1.5"},
        {"large integer", qint64(999999999999999), "999999999999999"},
        {"true", true, "true"},
        {"false", false, "false"},
        {"empty", JValue(), "null"},
        {"null", nullptr, "null"},
        {"nested node", nested, R"({"c":true})"},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        JNode node;
        // The integer key makes the new node an array, so 0.5 is expected as [0.5].
        node.setValue(0, c.value);
        EXPECT_EQ(compact(node), std::string("[") + c.written + "]");
    }
}

TEST(JNode, KeysAreEscapedLikeText)
{
    JNode node;
    node.setValue(QStringLiteral("a\"b\n"), 1);
    EXPECT_EQ(compact(node), R"({"a\"b\n":1})");
}

TEST(JNode, MembersKeepTheOrderOfTheirFirstWrite)
{
    JNode node;
    node.setValue(QStringLiteral("Status"), QStringLiteral("Sedang Dicetak!!"));
    node.setValue(QStringLiteral("by"), QStringLiteral("tbo@norwik"));
    EXPECT_EQ(compact(node), R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");

    // Writing to a key that exists replaces its value in place: Status stays ahead of by.
    node.setValue(QStringLiteral("Status"), QStringLiteral("Error"));
    EXPECT_EQ(compact(node), R"({"Status":"Error","by":"tbo@norwik"})");
    EXPECT_EQ(node.keys(), QStringList({"Status", "by"}));

    // Keys are case-sensitive, so this adds a third member at the end instead of changing Status.
    node.setValue(QStringLiteral("status"), QStringLiteral("x"));
    EXPECT_EQ(compact(node), R"({"Status":"Error","by":"tbo@norwik","status":"x"})");
}

TEST(JNode, ArrayGrowsWithNullsUpToTheHighestIndex)
{
    JNode node;
    // Index 2 on an empty node gives three elements, with null at 0 and 1. The later write to
    // index 0 replaces its null and leaves the length at three.
    node.setValue(2, QStringLiteral("x"));
    EXPECT_EQ(compact(node), R"([null,null,"x"])");
    node.setValue(0, 1);
    EXPECT_EQ(compact(node), R"([1,null,"x"])");
}

TEST(JNode, FormFollowsTheFirstWrite)
{
    JNode empty;
    EXPECT_FALSE(empty.IsObject());
    EXPECT_FALSE(empty.IsArray());

    JNode object;
    object.setValue(QStringLiteral("a"), 1);
    EXPECT_TRUE(object.IsObject());
    EXPECT_FALSE(object.IsArray());

    JNode array;
    array.setValue(0, 1);
    EXPECT_TRUE(array.IsArray());
    EXPECT_FALSE(array.IsObject());
}

TEST(JNode, EveryFailureIsInvalidArgumentAndKeepsTheMembers)
{
    struct FailureCase {
        const char *name;
        // Gives the node its form and one member, so that the text afterwards can show that the
        // failing call changed neither.
        std::function<void(JNode &)> prepare;
        std::function<void(JNode &)> failing;
        const char *afterwards;
    };
    const auto a = [](JNode &n) { n.setValue(QStringLiteral("a"), 1); };
    const auto element = [](JNode &n) { n.setValue(0, 1); };
    // A node that has its form refuses the other kind of key, and keys() belongs to objects alone.
    // An infinite number is refused when it is set, not when the node is written, since JSON has
    // no text for it.
    const FailureCase cases[] = {
        {"integer key on an object", a, [](JNode &n) { n.setValue(1, 2); }, R"({"a":1})"},
        {"text key on an array", element, [](JNode &n) { n.setValue(QStringLiteral("a"), 2); }, "[1]"},
        {"negative index", element, [](JNode &n) { n.setValue(-1, 2); }, "[1]"},
        {"value refers to no node", a,
         [](JNode &n) { n.setValue(QStringLiteral("b"), std::shared_ptr<JNode>()); }, R"({"a":1})"},
        {"infinite number", a, [](JNode &n) { n.setValue(QStringLiteral("b"), HUGE_VAL); }, R"({"a":1})"},
        {"keys of an array", element, [](JNode &n) { n.keys(); }, "[1]"},
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        JNode node;
        c.prepare(node);
        EXPECT_EQ(failureNumber([&] { c.failing(node); }), Failure::InvalidArgument);
        EXPECT_EQ(compact(node), c.afterwards);
    }
}

TEST(JNode, AnEmptyNodeHasNoTextAndNoKeys)
{
    JNode node;
    EXPECT_EQ(failureNumber([&] { node.JSON(); }), Failure::InvalidArgument);
    EXPECT_EQ(failureNumber([&] { node.keys(); }), Failure::InvalidArgument);

    JNode holder;
    // An empty node is accepted as a value. The failure comes only when the holder is written and
    // the inner node turns out to have no form.
    holder.setValue(QStringLiteral("inner"), std::make_shared<JNode>());
    EXPECT_EQ(failureNumber([&] { holder.JSON(); }), Failure::InvalidArgument);
}

TEST(JNode, AFailedFirstWriteStillFixesTheForm)
{
    JNode object;
    // The kind of key decides the form before the value is refused. The node is then an object
    // without members and is written as {}, where an untouched node would fail.
    EXPECT_THROW(object.setValue(QStringLiteral("a"), std::shared_ptr<JNode>()), Failure);
    EXPECT_TRUE(object.IsObject());
    EXPECT_EQ(compact(object), "{}");
    EXPECT_EQ(object.JSON(QStringLiteral("  "), 1).toStdString(), "{\r\n    }");
    EXPECT_TRUE(object.keys().isEmpty());

    JNode array;
    EXPECT_THROW(array.setValue(-1, 1), Failure);
    EXPECT_TRUE(array.IsArray());
    EXPECT_EQ(compact(array), "[]");
}

TEST(JNode, PrettyTextIndentsEachLevel)
{
    const auto nested = std::make_shared<JNode>();
    nested->setValue(QStringLiteral("c"), true);
    JNode node;
    node.setValue(QStringLiteral("a"), QStringLiteral("x"));
    node.setValue(QStringLiteral("b"), nested);

    // Each level adds the indent text once, lines end in CR LF and the last one has no line end. A
    // nested closing brace stands under the key that opened it.
    EXPECT_EQ(node.JSON(QStringLiteral("  "), 0).toStdString(),
              "{\r\n"
              "  \"a\": \"x\",\r\n"
              "  \"b\": {\r\n"
              "    \"c\": true\r\n"
              "  }\r\n"
              "}");

    JNode list;
    list.setValue(1, 2);
    EXPECT_EQ(list.JSON(QStringLiteral("\t"), 0).toStdString(), "[\r\n\tnull,\r\n\t2\r\n]");
}

TEST(JNode, NestedNodesAreHeldByReference)
{
    const auto nested = std::make_shared<JNode>();
    nested->setValue(QStringLiteral("c"), 1);
    JNode node;
    node.setValue(QStringLiteral("b"), nested);
    // The change is made after the node was stored, so it shows in the text only if the parent
    // holds the same node and not a copy.
    nested->setValue(QStringLiteral("c"), 2);
    EXPECT_EQ(compact(node), R"({"b":{"c":2}})");
    // Writing again shows that the first writing left nothing behind that would make a nested node
    // fail or look different.
    EXPECT_EQ(compact(node), R"({"b":{"c":2}})");
}

TEST(JNode, ANodeThatHoldsItselfFailsInsteadOfRecursingForever)
{
    const auto node = std::make_shared<JNode>();
    node->setValue(QStringLiteral("self"), node);
    EXPECT_EQ(failureNumber([&] { node->JSON(); }), Failure::InvalidArgument);
    // Replacing the member breaks the cycle, which would otherwise keep the node alive through its
    // own shared_ptr. It also shows that the node can be written again after the failure.
    node->setValue(QStringLiteral("self"), 1);
    EXPECT_EQ(compact(*node), R"({"self":1})");
}
