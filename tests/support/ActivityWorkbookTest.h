#pragma once

#include "tests/support/WorkbookTest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <initializer_list>

// The base of end-to-end tests of the yearly activity forms (RL 3.x): their templates in
// the program's folder, the hospital's profile, and the request for a form and a year.
class ActivityWorkbookTest : public WorkbookTest {
public:
    struct Form {
        const char *number;
        const char *keySuffix;
    };

protected:
    using Cells = QList<ExpectedCell>;

    // Profile 1's code and name (with blanks around it), and another profile.
    static constexpr const char *Profile = "INSERT INTO profile_m (id, namalengkap, kodeexternal)"
                                           " VALUES (2, 'RS KEDUA', 'K2'), (1, ' RSUD WENHAVEN ', '0012');";
    const Cells Header2024{{"D7", R"("0012")"}, {"D8", R"(" RSUD WENHAVEN ")"}, {"D9", R"("2024")"}};

    // The test's program, with the templates of forms in its folder.
    void setUpWithTemplates(std::initializer_list<Form> forms)
    {
        DocumentTest::SetUp();
        for (const Form &form : forms)
            installTemplate(QLatin1String(form.number));
    }

    static QByteArray requestOf(const Form &form, const char *year)
    {
        return QByteArray("/printvb/rekammedis?cetak-data-kegiatan-pelayanan-rs-") + form.keySuffix + "=x&tahun="
               + year;
    }

    QString fillForm(const Form &form, const char *year)
    {
        return fill(requestOf(form, year), QLatin1String(form.number));
    }

    QString templatePath(const Form &form) const
    {
        return QDir(program.appDir()).filePath(QStringLiteral("Formulir RL %1.xlsx").arg(QLatin1String(form.number)));
    }

    QByteArray templateHash(const Form &form) const
    {
        QFile file(templatePath(form));
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    }
};
