// The ten consent, statement and checklist forms of the medical-record endpoint, asked
// over HTTP like the web application does, printed to file: printers or previewed, and
// read back.
#include "tests/support/DocumentTest.h"

#include "printing/engine/DateFormat.h"

#include <QDateTime>

namespace {

// Siti has an address without a district; two enabled patients share Budi's record
// number; Rudi is not enabled; Ani has no birth date.
const char *const ConsentFormsFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
  (1, '00012345', 'Siti Aminah', 2, '1990-05-17', true),
  (2, '00055555', 'Budi Santoso', 1, '1975-12-01', true),
  (3, '00055555', 'Budi Santosa', 1, '1976-01-02', true),
  (4, '00077777', 'Rudi Hartono', 1, '1980-01-01', false),
  (5, '00088888', 'Ani Lestari', 2, NULL, true);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (1, 1, 'Jl. Melati 5 RT 02 RW 03', NULL, 'Kota Surakarta'), (2, 5, 'Jl. Kenanga 1', 'Jebres', 'Kota Surakarta');
)";

const char *const ConsentFormsPrinting = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";

struct Form {
    const char *key;
    const char *printKey;
    const char *title;
};

const Form Forms[] = {
    {"cetak-tindakan-anastersi-Umum", "EMR-TidakanAnastesiUmum", "PERSETUJUAN TINDAKAN ANESTESI UMUM"},
    {"cetak-tindakan-fiksasi-mekanik", "EMR-TidakanAnastesiUmum", "PERSETUJUAN TINDAKAN FIKSASI MEKANIK"},
    {"cetak-tindakan-injeksi", "EMR-TidakanInjeksi", "PERSETUJUAN TINDAKAN PEMBERIAN INJEKSI"},
    {"cetak-tindakan-ECT", "EMR-TidakanECT", "ELECTRO CONVULSIVE THERAPY (ECT)"},
    {"cetak-surat-pernyataan-penolakan", "EMR-SuratPernyataanPenolakan", "SURAT PERNYATAAN PENOLAKAN TINDAKAN MEDIS"},
    {"cetak-pemberian-informasi", "EMR-PemberianInformasi", "FORMULIR PEMBERIAN INFORMASI"},
    {"cetak-barang-milik-pasien", "EMR-SuratBarangMilikPasien", "SURAT PENYERAHAN BARANG MILIK PASIEN"},
    {"cetak-kebutuhan-rencana-pulang", "EMR-KebutuhanRencanaPulang", "KEBUTUHAN RENCANA PULANG PASIEN"},
    {"cetak-tindakan-infus", "EMR-TidakanInfus", "PERSETUJUAN TINDAKAN PEMASANGAN INFUS"},
    {"cetak-tindakan-kateter", "EMR-TidakanKateter", "PERSETUJUAN TINDAKAN PEMASANGAN KATETER URINE"},
};

class ConsentForms : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ConsentFormsFixture));
        for (const Form &form : Forms)
            usePrinterFolder(QString::fromLatin1(form.printKey));
        usePrinterFolder(QStringLiteral("EMR-TidakanFiksasi"));
        DocumentTest::SetUp();
    }

    QByteArray ask(const char *key, const char *noCm, const char *view)
    {
        return request(QByteArray("/printvb/e-rekammedis?") + key + "&nocm=" + noCm + "&view=" + view);
    }

    // What the form printed for that patient, on one line; empty when nothing printed.
    QString printed(const Form &form, const char *noCm)
    {
        const QStringList before = printedTexts(QString::fromLatin1(form.printKey));
        EXPECT_EQ(ask(form.key, noCm, "false").toStdString(), ConsentFormsPrinting);
        const QStringList after = printedTexts(QString::fromLatin1(form.printKey));
        return after.size() > before.size() ? oneLine(after.last()) : QString();
    }

    static const Form &form(const char *key)
    {
        for (const Form &form : Forms)
            if (qstrcmp(form.key, key) == 0)
                return form;
        return Forms[0];
    }

    // Whole years, then whole months, then days, as the age text counts them.
    static QString ageOn(const QDate &birth, const QDate &today)
    {
        int years = today.year() - birth.year();
        if (birth.addYears(years) > today)
            --years;
        const QDate afterYears = birth.addYears(years);
        int months = (today.year() - afterYears.year()) * 12 + today.month() - afterYears.month();
        if (afterYears.addMonths(months) > today)
            --months;
        const qint64 days = afterYears.addMonths(months).daysTo(today);
        return QStringLiteral("%1 thn %2 bln %3 hari").arg(years).arg(months).arg(days);
    }

    static QString today(const char *pattern)
    {
        return DateFormat::apply(QDateTime::currentDateTime(), QString::fromLatin1(pattern));
    }
};

} // namespace

TEST_F(ConsentForms, EveryFormPrintsItsWordingWithThePatientsIdentityOnItsPrinter)
{
    for (const Form &form : Forms) {
        SCOPED_TRACE(form.key);
        const QString text = printed(form, "00012345");
        EXPECT_TRUE(text.contains(QString::fromLatin1(form.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("00012345 Siti Aminah P"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("17-05-1990")) || text.contains(QStringLiteral("17 - 05 - 1990")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pasien / Keluarga Saksi Dokter / Perawat"))) << text.toStdString();
        EXPECT_TRUE(text.contains(today("dd MMMM yyyy"))) << text.toStdString();
    }
    // The fixation form is listed under its own key but prints where general anaesthesia does.
    EXPECT_TRUE(printedTexts(QStringLiteral("EMR-TidakanFiksasi")).isEmpty());
    EXPECT_EQ(printedTexts(QStringLiteral("EMR-TidakanAnastesiUmum")).size(), 2);
}

TEST_F(ConsentForms, ComposesTheAgeNameAddressAndPrintingTimeTexts)
{
    const QString age = ageOn(QDate(1990, 5, 17), QDate::currentDate());
    const QString at = today("dd MMMM yyyy");

    const QString ect = printed(form("cetak-tindakan-ECT"), "00012345");
    EXPECT_TRUE(ect.contains(QStringLiteral("Siti Aminah ( P )"))) << ect.toStdString();
    EXPECT_TRUE(ect.contains(age + QStringLiteral(" / 17-05-1990"))) << ect.toStdString();
    EXPECT_TRUE(ect.contains(at + QStringLiteral(" Jam "))) << ect.toStdString();
    EXPECT_FALSE(ect.contains(at + QStringLiteral(" Jam : ")));

    const QString anaesthesia = printed(form("cetak-tindakan-anastersi-Umum"), "00012345");
    EXPECT_TRUE(anaesthesia.contains(age + QStringLiteral(" / 17-05-1990"))) << anaesthesia.toStdString();

    const QString refusal = printed(form("cetak-surat-pernyataan-penolakan"), "00012345");
    EXPECT_TRUE(refusal.contains(QStringLiteral("Siti Aminah No. RM 00012345"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("17 - 05 - 1990 / ") + age)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("Jl. Melati 5 RT 02 RW 03 ,Kec. , Kota Surakarta"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(at + QStringLiteral(" Jam : "))) << refusal.toStdString();

    const QString belongings = printed(form("cetak-barang-milik-pasien"), "00012345");
    EXPECT_TRUE(belongings.contains(QStringLiteral("Tanggal : ") + at)) << belongings.toStdString();
    EXPECT_TRUE(belongings.contains(QStringLiteral("Waktu : Jam : "))) << belongings.toStdString();

    // Without a birth date the age is empty and the separators stay.
    const QString noBirthDate = printed(form("cetak-surat-pernyataan-penolakan"), "00088888");
    EXPECT_TRUE(noBirthDate.contains(QStringLiteral("Tgl. Lahir / Umur : / "))) << noBirthDate.toStdString();
    EXPECT_TRUE(noBirthDate.contains(QStringLiteral("Jl. Kenanga 1 ,Kec. Jebres , Kota Surakarta")));
}

TEST_F(ConsentForms, AnUnknownPatientLeavesTheIdentityEmptyOrPrintsNothingWhereTheFormReadsItsRow)
{
    for (const char *noCm : {"00077777", "99999999"}) {
        SCOPED_TRACE(noCm);
        const QString injection = printed(form("cetak-tindakan-injeksi"), noCm);
        EXPECT_TRUE(injection.contains(QStringLiteral("PERSETUJUAN TINDAKAN PEMBERIAN INJEKSI")));
        EXPECT_FALSE(injection.contains(QStringLiteral("Rudi")));
        EXPECT_TRUE(printed(form("cetak-tindakan-ECT"), noCm).isEmpty());
        EXPECT_TRUE(printed(form("cetak-surat-pernyataan-penolakan"), noCm).isEmpty());
    }
}

TEST_F(ConsentForms, TwoPatientsOfOneRecordNumberBothPrintWhereTheQueryKeepsAllRows)
{
    const QString injection = printed(form("cetak-tindakan-injeksi"), "00055555");
    EXPECT_TRUE(injection.contains(QStringLiteral("Budi Santoso"))) << injection.toStdString();
    EXPECT_TRUE(injection.contains(QStringLiteral("Budi Santosa")));
    const QString information = printed(form("cetak-pemberian-informasi"), "00055555");
    EXPECT_TRUE(information.contains(QStringLiteral("Budi Santosa")));
    const QString belongings = printed(form("cetak-barang-milik-pasien"), "00055555");
    EXPECT_TRUE(belongings.contains(QStringLiteral("Budi Santoso")));
    EXPECT_FALSE(belongings.contains(QStringLiteral("Budi Santosa")));
}

TEST_F(ConsentForms, OnlyFalsePrintsAndTwoPreviewsInARowKeepTheirOwnPatients)
{
    for (const char *view : {"False", "true", ""})
        EXPECT_EQ(ask("cetak-tindakan-infus", "00012345", view).toStdString(), ConsentFormsPrinting);
    EXPECT_EQ(ask("cetak-tindakan-infus", "00055555", "1").toStdString(), ConsentFormsPrinting);
    EXPECT_TRUE(printedTexts(QStringLiteral("EMR-TidakanInfus")).isEmpty());
    const QStringList previews = previewTexts();
    ASSERT_EQ(previews.size(), 4) << program.output().toStdString();
    EXPECT_TRUE(oneLine(previews.at(2)).contains(QStringLiteral("Siti Aminah")));
    EXPECT_TRUE(oneLine(previews.at(3)).contains(QStringLiteral("Budi Santoso")));
    EXPECT_FALSE(oneLine(previews.at(3)).contains(QStringLiteral("Siti Aminah")));
}
