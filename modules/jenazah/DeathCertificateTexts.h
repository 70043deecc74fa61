#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// The texts of the death certificate below its letterhead, by object name: the hospital's
// name as its letterhead prints it, the city of the hospital's profile row and the mortuary
// patient's row (columns by their lower-case names), dated today.
// A NULL prints as nothing: alone it leaves its text empty, in a joined line it adds
// nothing to it; the patient's address alone reads "-" when NULL.
QList<QPair<QString, QString>> DeathCertificateTexts(const QString &hospital, const QVariantMap &profile,
                                                     const QVariantMap &patient, const QDate &today);
