/*
 * The pointer overload only adds the null test and leaves the encoding to the other.
 */
#include "text/EncodeAnswer.h"

#include "text/JNode.h"

QByteArray EncodeAnswer(const JNode &answer)
{
    return answer.JSON().toUtf8();
}

QByteArray EncodeAnswer(const JNode *answer)
{
    return answer ? EncodeAnswer(*answer) : QByteArray();
}
