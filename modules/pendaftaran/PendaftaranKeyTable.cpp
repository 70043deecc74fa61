#include "modules/pendaftaran/PendaftaranKeyTable.h"

#include "data/Settings.h"

namespace {

const QString Printing = QStringLiteral("Sedang Dicetak!!");
const QString Window = QStringLiteral("frmCetakPendaftaran.");

struct Key {
    QString key;
    QString member;
    // Values 1 to values go to the member, in order.
    int values;
    std::optional<QString> by;
    QString status = Printing;
    // Rows that print patient labels choose their member by the label printer.
    bool labelPrinterChoice = false;
};

QList<Key> keys()
{
    const QString tbo = QStringLiteral("tbo@norwik");
    const QString ul = QStringLiteral("ul@norwik");
    const QString ir = QStringLiteral("ir@norwik");
    const QString m = QStringLiteral("m@norwik");
    return {
        {QStringLiteral("cetak-kartupasien"), QStringLiteral("frmPendaftaran.cetakKartuPasienLangsung"), 1, std::nullopt},
        {QStringLiteral("cetak-buktipendaftaran"), Window + "cetakBuktiPendaftaran", 3, tbo},
        {QStringLiteral("cetak-tracer"), Window + "cetakTracer", 2, tbo},
        {QStringLiteral("cetak-sep"), Window + "cetakSep", 3, tbo},
        {QStringLiteral("cetak-sep-new"), Window + "cetakSepNew", 2, tbo},
        {QStringLiteral("cetak-buktilayanan"), Window + "cetakBuktiLayanan", 3, tbo},
        {QStringLiteral("cetak-buktilayanan-ruangan"), Window + "cetakBuktiLayananRuangan", 4, tbo},
        {QStringLiteral("cetak-labelpasien"), Window + "cetakLabelPasien", 3, tbo, Printing, true},
        {QStringLiteral("cetak-summarylist"), Window + "cetakSummaryList", 2, tbo},
        {QStringLiteral("cetak-lembarmasukkeluar-byNorec"), Window + "cetakLembarMasukByNorec_APD", 3, tbo},
        {QStringLiteral("cetak-lembarpersetujuan"), Window + "cetakPersetujuan", 2, tbo},
        {QStringLiteral("cetak-pasiendaftar"), QStringLiteral("frmCRCetakDaftarPasien.CetakPasienDaftar"), 7, tbo},
        {QStringLiteral("cetak-sensus"), QStringLiteral("frmCRCetakSensus.CetakSensus"), 7, tbo},
        {QStringLiteral("cetak-sensusbpjs"), QStringLiteral("frmCRCetakSensusBPJS.CetakSensusBPJS"), 7, tbo},
        {QStringLiteral("cetak-buktilayanan-ruangan-pertindakan"), Window + "cetakBuktiLayananRuanganPerTindakan", 5, tbo},
        {QStringLiteral("cetak-buktilayanan-norec_apd"), Window + "cetakBuktiLayananRuanganPerTindakanByNorec", 4, ul},
        {QStringLiteral("cetak-buktilayanan-jasa-norec_apd"), Window + "cetakBuktiLayananJasa", 4, m},
        {QStringLiteral("cetak-suratPerjanjian"), QStringLiteral("frmCRCetakPasienPerjanjian.CetakPerjanjian"), 3, m},
        {QStringLiteral("cetak-suratPerjanjian-bypasienID"),
         QStringLiteral("frmCRCetakPasienPerjanjian.CetakPerjanjianbypasienID"), 3, m},
        {QStringLiteral("cetak-buktilayananBedah-norec_apd"), Window + "cetakBuktiLayananRuanganBedah", 4, ul},
        {QStringLiteral("RIS"), QStringLiteral("RIS"), 2, ul},
        {QStringLiteral("cetak-buktipendaftaran-online"), Window + "cetakBuktiPendaftaranOnlines", 3, tbo},
        {QStringLiteral("cetak-lembar-identitas"), QStringLiteral("frmLembarIdentitas.Cetak"), 6, tbo},
        {QStringLiteral("cetak-labelpasien-satu"), Window + "cetakLabelPasien_3", 3, tbo, Printing, true},
        {QStringLiteral("cetak-triage"), Window + "cetakTriage", 2, tbo},
        {QStringLiteral("simpan-foto-pasien"), QStringLiteral("frmFoto.LoadForm"), 3,
         QStringLiteral("ul@norwik & odar"), QStringLiteral("nampil atuh!!")},
        {QStringLiteral("cetak-blangko-bpjs"), Window + "cetakBlangkoBpjs", 3, ir},
        {QStringLiteral("cetak-lembar-ranap"), QStringLiteral("frmLembarRanap.Cetak"), 6, tbo},
        {QStringLiteral("cetak-buktilayanan-order-penunjang"), QStringLiteral("frmBuktiLayananOrder.Cetak"), 3, ir},
    };
}

} // namespace

QString PendaftaranKeyTable::labelMember(const QString &labelPrinterName, const QString &reportMember)
{
    if (labelPrinterName.toUpper().contains(QLatin1String("ZT410")))
        return Window + "cetakLabelPasienZebra";
    return reportMember;
}

QList<EndpointDispatcher::Row> PendaftaranKeyTable::rows(CallTarget call)
{
    QList<EndpointDispatcher::Row> rows{EndpointDispatcher::connectionCheck()};
    for (const Key &key : keys()) {
        auto run = [call, key](const QueryValues &values) {
            QStringList arguments;
            for (int n = 1; n <= key.values; ++n)
                arguments << values.at(n);
            QString member = key.member;
            if (key.labelPrinterChoice)
                member = labelMember(ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"),
                                                 QStringLiteral("LabelPasien")),
                                     key.member);
            call(member, arguments);
        };
        rows.append({key.key, key.status, key.by, {run}});
    }
    return rows;
}
