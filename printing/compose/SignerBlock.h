#pragma once

#include <QString>

class ReportDesigner;

// One signature block at the foot of a report: the signer's name, "NIP. " and the
// civil-servant number, and a title. Nobody found gives "-", "NIP. -" and no title.
struct SignerBlock {
    // The pegawai_m column that finds the signer.
    enum class Key {
        // The holder of a structural position, joined to jabatan_m on it.
        StructuralPosition,
        // The employee whose objectjabatanlamarfk is the id, joined to jabatan_m on the
        // structural position as well (no structural position: not found).
        AppliedPosition,
        // The employee of that id; the block has no title of its own.
        Employee,
    };

    QString name;
    QString number;
    // The position's name (namajabatan); a report may set a fixed one.
    QString title;

    // Looks the signer up in rows of its own. Of several holders of one position the one
    // with the lowest pegawai_m.id signs, so a request always prints the same names. A
    // signer without a name prints "-".
    static SignerBlock read(Key key, int id);

    // Sets the texts prefix + "Nama" and prefix + "Nip", the objects of the part
    // SignerBlock included with that prefix.
    void showOn(ReportDesigner &report, const QString &prefix) const;
    // The same and prefix + "Jabatan" with the title.
    void showWithTitleOn(ReportDesigner &report, const QString &prefix) const;
};
