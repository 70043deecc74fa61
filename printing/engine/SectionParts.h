#pragma once

#include "printing/engine/SectionBlock.h"

#include <QList>

// A section laid out taller than its page (a medicine label whose usage does not fit its
// label even at 6.5 pt) continued over further pages: split between two lines of its texts,
// never inside a line, each part under the continued headers on its page and numbered
// ("1/2", "2/2") where the section prints its part number.
class SectionParts {
public:
    // first: the room on the page the section begins on; later: on each further page,
    // under its continued headers. A part of which not even one line fits goes whole.
    static QList<SectionBlock> split(SectionBlock block, double first, double later);
    // Writes "part/parts" into the block's part-number texts; nothing when there is one part.
    static void number(SectionBlock &block, qsizetype part, qsizetype parts);
};
