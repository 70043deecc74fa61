/*
 * Checks how an answer node becomes bytes: compact JSON in UTF-8, no bytes for a null pointer, and
 * a Failure for a node that was given no content.
 */
#include "text/EncodeAnswer.h"
#include "text/Failure.h"
#include "text/JNode.h"

#include <gtest/gtest.h>

TEST(EncodeAnswer, GivesTheUtf8BytesOfTheCompactText)
{
    JNode node;
    node.setValue(QStringLiteral("Status"), QStringLiteral("Ok!!"));
    EXPECT_EQ(EncodeAnswer(node), QByteArray(R"({"Status":"Ok!!"})"));

    // The é is one character in the node and two bytes, C3 A9, in the result.
    node.setValue(QStringLiteral("by"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(EncodeAnswer(&node), QByteArray("{\"Status\":\"Ok!!\",\"by\":\"caf\xC3\xA9\"}"));
}

TEST(EncodeAnswer, NoAnswerGivesNoBytes)
{
    EXPECT_TRUE(EncodeAnswer(nullptr).isEmpty());
}

TEST(EncodeAnswer, ANodeWithoutContentCannotBeEncoded)
{
    JNode empty;
    EXPECT_THROW(EncodeAnswer(empty), Failure);
}
