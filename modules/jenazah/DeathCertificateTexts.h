#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// The sixteen texts of the death certificate, by object name, from the hospital's profile
// row and the mortuary patient's row (columns by their lower-case names), dated today.
// A NULL prints as nothing: alone it leaves its text empty, in a joined line it adds
// nothing to it; the patient's address alone reads "-" when NULL.
QList<QPair<QString, QString>> DeathCertificateTexts(const QVariantMap &profile, const QVariantMap &patient,
                                                     const QDate &today);
