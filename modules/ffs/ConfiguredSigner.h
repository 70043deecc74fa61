#pragma once

#include <QString>

class ReportDesigner;

// A signer the hospital configures in Setting.ini [TandaTangan] (SignatureSetting): the
// name under a key and the civil-servant number under "Nip" + that key, printed as
// "Nip. " and the number. A key not set prints "-" and "Nip. -".
struct ConfiguredSigner {
    QString name;
    QString number;

    static ConfiguredSigner of(const QString &key);

    // Sets the texts prefix + "Nama" and prefix + "Nip" of the part SignerBlock.
    void showOn(ReportDesigner &report, const QString &prefix) const;
};
