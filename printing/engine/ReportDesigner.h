#pragma once

#include "printing/engine/NamedCollection.h"
#include "printing/engine/PageSetup.h"
#include "printing/engine/ReportCursor.h"
#include "printing/engine/ReportDatabase.h"
#include "printing/engine/ReportSection.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

// One report: a fresh copy of a definition's sections and objects, the rows it prints,
// the printer it goes to. DefinitionReader makes it; report windows bind it, set its
// objects, then print it (ReportPrintJob::PrintOut) or hand it to a preview; the layout
// (ReportLayout) reads it.
class ReportDesigner {
public:
    ReportDesigner(QString definitionName, QString sourceFile, PageSetup page, QFont font);
    ~ReportDesigner();
    ReportDesigner(const ReportDesigner &) = delete;
    ReportDesigner &operator=(const ReportDesigner &) = delete;

    const QString &definitionName() const { return definitionName_; }
    const QString &sourceFile() const { return sourceFile_; }
    const PageSetup &pageSetup() const { return page_; }
    void setLandscape(bool landscape) { page_.landscape = landscape; }
    // Another paper for one print of the definition (a label printer's roll for a sheet layout).
    void setPageSetup(const PageSetup &page) { page_ = page; }
    const QFont &defaultFont() const { return font_; }

    NamedCollection<ReportSection> Sections() const;
    // Every object of every section, by name.
    NamedCollection<DesignObject> ReportObjects() const;
    // Gives the section's texts that print other objects' ("textOf") their texts as they stand,
    // joined: a page header's title and period, set by the window or a Format handler before.
    void repeatTexts(const ReportSection &section) const;
    // The report a subreport object lays out, to be bound and set like this one.
    ReportDesigner &OpenSubreport(const QString &subreportName) const;
    ReportDatabase &Database() { return database_; }
    const ReportDatabase &Database() const { return database_; }

    // The driver and port are those of the callers' printer calls; only the name counts.
    void SelectPrinter(const QString &driver, const QString &printerName, const QString &port);
    void SelectPrinter(const QString &printerName);
    const QString &printerName() const { return printerName_; }


    void addSection(std::unique_ptr<ReportSection> section);
    // Keeps the report a subreport object of this one lays out (DesignObject::setSubreport).
    ReportDesigner &addSubreport(std::unique_ptr<ReportDesigner> subreport);
    const std::vector<std::unique_ptr<ReportSection>> &sections() const { return sections_; }
    ReportCursor &cursor() { return cursor_; }
    const ReportCursor &cursor() const { return cursor_; }
    // "<file>", as errors name the report.
    QString owner() const;

private:
    QString definitionName_;
    QString sourceFile_;
    PageSetup page_;
    QFont font_;
    std::vector<std::unique_ptr<ReportSection>> sections_;
    std::vector<std::unique_ptr<ReportDesigner>> subreports_;
    ReportDatabase database_;
    ReportCursor cursor_;
    QString printerName_;
};
