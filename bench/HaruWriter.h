#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <hpdf.h>

struct ReportPage;

// Laid-out pages drawn by hand on libharu: each text's lines at the places the engine's
// laid text gives its glyphs, in the same TrueType faces, and the lines; the yardstick of
// what a plain PDF library costs for the same glyphs.
class HaruWriter {
public:
    HaruWriter();
    ~HaruWriter();
    HaruWriter(const HaruWriter &) = delete;
    HaruWriter &operator=(const HaruWriter &) = delete;

    void addPage(const ReportPage &page);
    // Writes the file; false when libharu failed anywhere.
    bool save(const QString &path);

private:
    HPDF_Font fontFor(const QString &family, bool bold);

    bool failed_ = false;
    HPDF_Doc doc_;
    QHash<QString, HPDF_Font> fonts_;
};
