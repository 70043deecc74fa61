#pragma once

#include <QByteArray>

class JNode;

// The body of an endpoint answer: the UTF-8 bytes of the node's compact JSON, with no
// byte-order mark (the web application parses the body as JSON, which forbids one).
QByteArray EncodeAnswer(const JNode &answer);
// No answer node gives an empty body.
QByteArray EncodeAnswer(const JNode *answer);
