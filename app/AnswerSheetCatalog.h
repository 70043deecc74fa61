#pragma once

#include "modules/answer_sheets/AnswerSheetProfile.h"

#include <QList>

// The profile of every answer-sheet window of the program, from every module that has
// one: what the definition generator makes definitions of.
QList<const AnswerSheetProfile *> AnswerSheetCatalog();
