/*
 * Lets an operator mark a patient's teeth, save the chart and print it. LoadDataPasien empties the
 * window, fills the patient fields from the visit's row and replays the patient's latest stored
 * chart into chart_; the legend's options then choose the action that chart_ has selected. Saving
 * reads the visit again and hands chart_ with a header to ChartStore, while printing needs a
 * stored chart and writes the picture file before the preview opens. visit_ ties these steps
 * together: it is set only by a load that found its visit. Visit data comes over the shared
 * connection, charts over a ChartConnection opened for each task.
 */
#include "modules/rawat-jalan/frmDiagramOdonto.h"

#include "data/AgeText.h"
#include "data/Koneksi.h"
#include "modules/rawat-jalan/ChartConnection.h"
#include "modules/rawat-jalan/ChartPicture.h"
#include "modules/rawat-jalan/ChartReplay.h"
#include "modules/rawat-jalan/ChartStore.h"
#include "modules/rawat-jalan/frmCetakOdontoGram.h"
#include "modules/rawat-jalan/LegendSample.h"
#include "modules/rawat-jalan/OdontogramChartWidget.h"
#include "printing/engine/RegionalFormat.h"
#include "text/Failure.h"
#include "text/NumberText.h"
#include "text/Operator.h"
#include "text/Twips.h"
#include "text/Val.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace {

// Returns the pointer by reference so that callers can set it. It is a plain pointer, so unload()
// and the destructor have to clear it themselves.
frmDiagramOdonto *&diagramOdontoSharedSlot()
{
    static frmDiagramOdonto *window = nullptr;
    return window;
}

// The visit with its registration, patient and room and the names of its payer group,
// class and sex.
const QString DiagramOdontoVisitQuery = QStringLiteral(
    "SELECT pd.tglregistrasi, p.tgllahir, pd.noregistrasi, p.nocm, p.namapasien, kp.kelompokpasien,"
    " k.namakelas, jk.jeniskelamin, p.id AS nocmfk, r.id AS ruanganid, r.namaruangan"
    " FROM antrianpasiendiperiksa_t apd"
    " JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " JOIN pasien_m p ON p.id = pd.nocmfk"
    " JOIN jeniskelamin_m jk ON jk.id = p.objectjeniskelaminfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN ruangan_m r ON r.id = apd.objectruanganfk"
    " LEFT JOIN kelas_m k ON k.id = apd.objectkelasfk"
    " WHERE apd.norec = ?");

// A doctor or user id as the request sends it: a number, taken to the nearest whole one.
qint32 idOf(const QString &text, const char *what)
{
    const std::optional<double> number = NumberOfText(text);
    // The failure names which of the two ids was bad. LoadDataPasien has emptied the window by
    // then, so it stays blank.
    if (!number)
        throw Failure(QStringLiteral("odontogram: the %1 id \"%2\" is no number").arg(QLatin1String(what), text));
    return WholeNumber32(*number);
}

QString dateTimeText(const QVariant &value)
{
    // NULL becomes an empty text, so a missing birth or registration date reaches the age
    // calculation as empty.
    return value.isNull() ? QString() : value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Makes a read-only box with its caption directly above it, all measures in twips: a box at top
// 600 has its label from 360 to 600.
QLineEdit *fieldBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int width)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(Twips::rect(left, top - 240, width, 240));
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(Twips::rect(left, top, width, 315));
    box->setReadOnly(true);
    return box;
}

// Serves the two button handlers, which tell the operator and stop; loading a chart throws a
// Failure instead, so that it reaches the request.
void tellConnectionFailure(const ChartConnection &connection)
{
    Operator::current().message({QStringLiteral("Koneksi ke database error, hubungi administrator !\n")
                                     + connection.errorDescription() + QStringLiteral(" (") + connection.errorNumber()
                                     + u')',
                                 QString(), Operator::Icon::None});
}

// A button's work: a failing query ends it with the failure's description.
void reportingFailure(const std::function<void()> &work)
{
    // Qt does not support exceptions thrown out of a slot, so they have to end here.
    try {
        work();
    } catch (const std::exception &failure) {
        Operator::current().message({QString::fromLocal8Bit(failure.what()), QString(), Operator::Icon::Critical});
    }
}

// The rectangle carries twips, not pixels, and is converted here; positions count from the
// parent's corner.
QGroupBox *frame(QWidget *parent, const QString &caption, QRect twips)
{
    auto *box = new QGroupBox(caption, parent);
    box->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return box;
}

} // namespace

frmDiagramOdonto &frmDiagramOdonto::instance()
{
    // After unload() the slot is empty, so the next call makes a fresh window even if the old one
    // is still waiting to be deleted.
    if (!diagramOdontoSharedSlot())
        diagramOdontoSharedSlot() = new frmDiagramOdonto;
    return *diagramOdontoSharedSlot();
}

bool frmDiagramOdonto::isLoaded()
{
    return diagramOdontoSharedSlot() != nullptr;
}

frmDiagramOdonto::frmDiagramOdonto()
{
    setWindowTitle(QStringLiteral(" Odontogram"));
    QFont controls(QStringLiteral("Tahoma"));
    controls.setPointSizeF(8.25);
    setFont(controls);
    // The four frames must exist before Form_Load, which looks two of them up by name and then
    // clears the fields they hold.
    buildPatientFrame();
    buildChartFrame();
    buildActionFrame();
    buildBottomFrame();
    Form_Load();
}

frmDiagramOdonto::~frmDiagramOdonto()
{
    // A newer window may have taken the slot between unload() and this deletion, and its entry
    // must survive.
    if (diagramOdontoSharedSlot() == this)
        diagramOdontoSharedSlot() = nullptr;
}

void frmDiagramOdonto::buildPatientFrame()
{
    QGroupBox *patient = frame(this, QStringLiteral("Data Pasien"), {0, 0, 14655, 1095});
    txtNoPendaftaran = fieldBox(patient, "txtNoPendaftaran", QStringLiteral("No. Pendaftaran"), 120, 600, 1455);
    txtNoCM = fieldBox(patient, "txtNoCM", QStringLiteral("No. CM"), 1635, 600, 1095);
    txtNamaPasien = fieldBox(patient, "txtNamaPasien", QStringLiteral("Nama Pasien"), 2790, 600, 4335);
    txtSex = fieldBox(patient, "txtSex", QStringLiteral("Jenis Kelamin"), 7185, 600, 1215);
    txtKls = fieldBox(patient, "txtKls", QStringLiteral("Kelas Pelayanan"), 8460, 600, 1335);
    txtJenisPasien = fieldBox(patient, "txtJenisPasien", QStringLiteral("Jenis Pasien"), 9855, 600, 1575);
    txtTglDaftar = fieldBox(patient, "txtTglDaftar", QStringLiteral("Tgl. Pendaftaran"), 11490, 600, 1215);

    QGroupBox *age = frame(patient, QStringLiteral("Umur"), {12780, 240, 1815, 735});
    // The table holds the addresses of the member pointers, so the loop both creates each box and
    // assigns it to its member.
    const struct {
        QLineEdit **box;
        const char *name;
        const char *unit;
    } parts[] = {{&txtThn, "txtThn", "thn"}, {&txtBln, "txtBln", "bln"}, {&txtHr, "txtHr", "hr"}};
    int left = 45;
    for (const auto &part : parts) {
        *part.box = new QLineEdit(age);
        (*part.box)->setObjectName(QString::fromLatin1(part.name));
        (*part.box)->setGeometry(Twips::rect(left, 330, 285, 315));
        (*part.box)->setReadOnly(true);
        auto *unit = new QLabel(QString::fromLatin1(part.unit), age);
        unit->setGeometry(Twips::rect(left + 300, 360, 285, 255));
        // The boxes start at 45, 630 and 1215; the last unit label ends at 1215 + 300 + 285 =
        // 1800, just inside the frame's 1815.
        left += 585;
    }
}

void frmDiagramOdonto::buildChartFrame()
{
    QGroupBox *chartFrame = frame(this, QStringLiteral("Odontogram"), {0, 1080, 14655, 4215});
    picDiagramOdondo = new OdontogramChartWidget(chart_, chartFrame);
    picDiagramOdondo->setGeometry(Twips::rect(120, 240, 14415, 3495));
    auto *noteLabel = new QLabel(QStringLiteral("Catatan"), chartFrame);
    noteLabel->setGeometry(Twips::rect(120, 3870, 705, 255));
    txtKeterangan = new QLineEdit(chartFrame);
    txtKeterangan->setObjectName(QStringLiteral("txtKeterangan"));
    txtKeterangan->setGeometry(Twips::rect(840, 3840, 13695, 315));
}

void frmDiagramOdonto::buildActionFrame()
{
    QGroupBox *actions = frame(this, QString(), {0, 5280, 14655, 2175});
    actions->setObjectName(QStringLiteral("actionFrame"));
    optAksi = new QButtonGroup(this);
    // The top of a legend line in twips: place 0 is at 240, place 1 at 615 and place 4 at 1740,
    // which with a height of 255 ends at 1995, inside the frame's 2175.
    const auto row = [](int place) { return 240 + place * 375; };
    // The legend: each option with its sample to its left, in four columns.
    const struct {
        ChartAction action;
        int column;
        int place;
        const char *sample;
    } legend[] = {
        {ChartAction::BelumErupsi, 240, 0, "lblBelumErupsi"},
        {ChartAction::ErupsiSebagian, 240, 1, "lblErupsiSebagian"},
        {ChartAction::AnomaliBentuk, 240, 2, "lblAnomaliBentuk"},
        {ChartAction::Karies, 240, 3, "picKaries"},
        {ChartAction::Calculus, 240, 4, "lblCalculus"},
        {ChartAction::NonVital, 3240, 0, "picNonVital"},
        {ChartAction::TambalanLogam, 6360, 0, "picTLogam"},
        {ChartAction::TambalanNonLogam, 6360, 1, "picTNonLogam"},
        {ChartAction::MahkotaLogam, 6360, 2, "picMLogam"},
        {ChartAction::MahkotaNonLogam, 6360, 3, "picMNonLogam"},
        {ChartAction::SisaAkar, 9360, 0, "picSisaAkar"},
        {ChartAction::GigiHilang, 9360, 1, "picGigiHilang"},
        {ChartAction::Jembatan, 9360, 2, "picJembatan"},
        {ChartAction::GigiTiruanLepas, 9360, 3, "picGigiTiruanLepas"},
    };
    for (const auto &item : legend) {
        const QRect sampleBox = Twips::rect(item.column, row(item.place), 255, 255);
        QWidget *sample = nullptr;
        // Actions marked by letters show those letters in their colour, set through the palette;
        // the other kinds are drawn by LegendSample.
        if (ChartActions::kind(item.action) == ChartActions::Kind::Text) {
            auto *label = new QLabel(ChartActions::sampleText(item.action), actions);
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, ChartActions::colour(item.action));
            label->setPalette(colours);
            label->setAlignment(Qt::AlignCenter);
            sample = label;
        } else {
            sample = new LegendSample(item.action, actions);
        }
        sample->setObjectName(QString::fromLatin1(item.sample));
        sample->setGeometry(sampleBox);
        auto *option = new QRadioButton(ChartActions::caption(item.action), actions);
        // The option starts 360 twips right of its sample. In the first column it runs from 600 to
        // 3135 and so ends before the next column at 3240.
        option->setGeometry(Twips::rect(item.column + 360, row(item.place), 2535, 255));
        // The button's id is the action's own number, which lets the click handler cast it back
        // and empty() find the Normal option.
        optAksi->addButton(option, int(item.action));
    }
    auto *normal = new QRadioButton(ChartActions::caption(ChartAction::Normal), actions);
    normal->setGeometry(Twips::rect(12120, 480, 2415, 975));
    optAksi->addButton(normal, int(ChartAction::Normal));
    // Runs after Normal has joined the group, so that it is named too; each name is "optAksi"
    // followed by the action's number.
    for (QAbstractButton *option : optAksi->buttons())
        option->setObjectName(QStringLiteral("optAksi%1").arg(optAksi->id(option)));
    connect(optAksi, &QButtonGroup::idClicked, this,
            [this](int action) { chart_.setSelectedAction(ChartAction(action)); });

    chkShowHideGigiHilang = new QCheckBox(QStringLiteral("Sembunyikan Gigi Hilang"), actions);
    chkShowHideGigiHilang->setObjectName(QStringLiteral("chkShowHideGigiHilang"));
    chkShowHideGigiHilang->setGeometry(Twips::rect(3240, row(2), 2775, 255));
    // The signal clicked follows the operator's click and not a setChecked from code. The update()
    // repaints the widget once chart_ has changed, as after a reset or a replay.
    connect(chkShowHideGigiHilang, &QCheckBox::clicked, this, [this](bool ticked) {
        chart_.setHideMissing(ticked);
        picDiagramOdondo->update();
    });
}

void frmDiagramOdonto::buildBottomFrame()
{
    QGroupBox *bottom = frame(this, QString(), {0, 7440, 14655, 735});
    bottom->setObjectName(QStringLiteral("bottomFrame"));
    auto *dateLabel = new QLabel(QStringLiteral("Tanggal Periksa"), bottom);
    dateLabel->setGeometry(Twips::rect(120, 270, 1395, 255));
    dtpTglPeriksa = new QDateEdit(bottom);
    dtpTglPeriksa->setObjectName(QStringLiteral("dtpTglPeriksa"));
    dtpTglPeriksa->setCalendarPopup(true);
    dtpTglPeriksa->setGeometry(Twips::rect(1560, 225, 1695, 315));

    const auto button = [bottom](const char *name, const char *caption, int left) {
        auto *pushButton = new QPushButton(QString::fromLatin1(caption), bottom);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setGeometry(Twips::rect(left, 165, 1335, 435));
        return pushButton;
    };
    // The buttons are 1335 wide and start 1440 apart, which leaves gaps of 105. The ampersand
    // makes the letter after it the Alt shortcut.
    cmdSimpan = button("cmdSimpan", "&Simpan", 10200);
    cmdCetakOdonto = button("cmdCetakOdonto", "&Cetak", 11640);
    cmdTutup = button("cmdTutup", "&Tutup", 13080);
    // A failing visit query ends the store before anything is written.
    connect(cmdSimpan, &QPushButton::clicked, this, [this] { reportingFailure([this] { cmdSimpan_Click(); }); });
    connect(cmdCetakOdonto, &QPushButton::clicked, this,
            [this] { reportingFailure([this] { cmdCetakOdonto_Click(); }); });
    // Goes straight to unload(); the close box arrives there through closeEvent.
    connect(cmdTutup, &QPushButton::clicked, this, &frmDiagramOdonto::unload);
}

void frmDiagramOdonto::Form_Load()
{
    resize(Twips::size(14775, 9690));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window in twips, keeping 1500 free: a screen 16200 twips high gives (16200 -
        // 1500 - 9690) / 2 = 2505 above it. On a low screen this turns negative, and std::max
        // below then holds the window at the screen's top edge.
        const int top = (area.height() * Twips::PerPixel - 1500 - 9690) / 2 / Twips::PerPixel;
        move(area.left() + (area.width() - width()) / 2, area.top() + std::max(0, top));
    }
    // findChild gives null for an unknown name, so these names must match the ones set in the
    // build methods.
    findChild<QGroupBox *>(QStringLiteral("actionFrame"))->setFixedHeight(Twips::size(0, 2175).height());
    // The frame was built at 7440 twips; this is its final place, and its bottom at 9135 still
    // fits the window's 9690.
    findChild<QGroupBox *>(QStringLiteral("bottomFrame"))->move(0, 8400 / Twips::PerPixel);
    empty();
}

void frmDiagramOdonto::empty()
{
    chart_.ResetChart();
    for (QLineEdit *field : {txtNoPendaftaran, txtNoCM, txtNamaPasien, txtSex, txtKls, txtJenisPasien, txtTglDaftar,
                             txtThn, txtBln, txtHr, txtKeterangan})
        field->clear();
    dtpTglPeriksa->setDate(QDate::currentDate());
    // Checking the option from code sends no idClicked, so chart_ has to be told the action
    // separately.
    optAksi->button(int(ChartAction::Normal))->setChecked(true);
    chart_.setSelectedAction(ChartAction::Normal);
    // The null patientId is the mark of a window without a patient: a replay returns at once and
    // printing reads no chart.
    visit_ = LoadedVisit();
    picDiagramOdondo->update();
}

void frmDiagramOdonto::LoadDataPasien(const QString &norec_apd, const QString &dokter, const QString &IdUser)
{
    // No chart may mix two patients: every load starts from an empty window.
    empty();
    if (norec_apd.isEmpty() || dokter.isEmpty() || IdUser.isEmpty())
        return;
    // Gathered in a local and copied to visit_ only once the row is found, so a bad id, a failing
    // query or an unknown visit leaves visit_ empty.
    LoadedVisit visit;
    visit.doctorId = idOf(dokter, "doctor");
    visit.userId = idOf(IdUser, "user");
    visit.visitKey = norec_apd;

    const Recordset row = Koneksi::rowsOf(DiagramOdontoVisitQuery, {norec_apd});
    if (row.eof())
        return;
    visit.nocm = row.field(QStringLiteral("nocm")).toString();
    visit.patientId = row.field(QStringLiteral("nocmfk"));
    txtNoPendaftaran->setText(row.field(QStringLiteral("noregistrasi")).toString());
    txtNoCM->setText(visit.nocm);
    txtNamaPasien->setText(row.field(QStringLiteral("namapasien")).toString());
    txtJenisPasien->setText(row.field(QStringLiteral("kelompokpasien")).toString());
    txtKls->setText(row.field(QStringLiteral("namakelas")).toString());
    txtSex->setText(row.field(QStringLiteral("jeniskelamin")).toString());
    const QVariant registered = row.field(QStringLiteral("tglregistrasi"));
    txtTglDaftar->setText(registered.isNull() ? QString() : RegionalFormat::shortDate(registered.toDate()));
    // A value longer than its box shows its beginning: a name is read from its start.
    for (QLineEdit *field : {txtNoPendaftaran, txtNoCM, txtNamaPasien, txtSex, txtKls, txtJenisPasien, txtTglDaftar})
        field->setCursorPosition(0);
    const QString born = dateTimeText(row.field(QStringLiteral("tgllahir")));
    // "Y thn M bln D hari"; a patient without a date of birth shows no age.
    const QStringList age = AgeTextFromDateTime(born, dateTimeText(registered)).split(u' ');
    // "34 thn 5 bln 12 hari" splits into six parts with the numbers at 0, 2 and 4. An empty age
    // splits into a single empty part, so the check keeps the indexes in range and the boxes stay
    // blank.
    if (age.size() >= 5) {
        txtThn->setText(age[0]);
        txtBln->setText(age[2]);
        txtHr->setText(age[4]);
    }
    // Must come before the replay, which takes the patient from visit_. If the chart database then
    // fails to open, the patient fields and visit_ stay filled.
    visit_ = visit;
    subLoadDetailCatatanOdonto();
}

// Resets nothing itself: it relies on LoadDataPasien having emptied chart_ and the note
// beforehand.
void frmDiagramOdonto::subLoadDetailCatatanOdonto()
{
    if (visit_.patientId.isNull())
        return;
    const ChartConnection connection;
    if (!connection.isOpen())
        throw Failure(QStringLiteral("odontogram: the chart database does not open: %1 (%2)")
                          .arg(connection.errorDescription(), connection.errorNumber()));
    // Looked up by patient and not by visit, so a new visit starts from the chart of an earlier
    // one.
    const ChartStore::Stored stored = ChartStore::latest(connection.database(), visit_.patientId);
    for (const auto &[tooth, marks] : stored.teeth)
        ReplayTooth(chart_, tooth, marks);
    if (stored.found)
        txtKeterangan->setText(stored.note);
    // Whatever the replay left selected, the operator starts with Normal, the option that empty()
    // ticked.
    chart_.setSelectedAction(ChartAction::Normal);
    picDiagramOdondo->update();
}

void frmDiagramOdonto::cmdSimpan_Click()
{
    // The chart database is tried first, so without it neither the visit query nor the checks
    // below run.
    const ChartConnection connection;
    if (!connection.isOpen()) {
        tellConnectionFailure(connection);
        return;
    }
    // A click comes between requests, when the shared connection may be closed.
    Koneksi::OpenConnection();
    // The visit is read again so that the patient and room ids saved with the chart come from its
    // present row; the doctor and user ids are those of the load.
    const Recordset row = Koneksi::rowsOf(DiagramOdontoVisitQuery, {visit_.visitKey});
    // Checked ahead of the missing visit, so when both apply the operator hears about the note
    // first.
    if (txtKeterangan->text().isEmpty()) {
        Operator::current().message(
            {QStringLiteral("Keterangan Harus Diisi"), QStringLiteral(".:Warning"), Operator::Icon::Critical});
        txtKeterangan->setFocus();
        return;
    }
    if (row.eof()) {
        Operator::current().message(
            {QStringLiteral("Pasien Tak Ada!"), QStringLiteral("..:."), Operator::Icon::Information});
        return;
    }
    ChartStore::Header header;
    header.visitKey = visit_.visitKey;
    header.patientId = row.field(QStringLiteral("nocmfk"));
    header.roomId = row.field(QStringLiteral("ruanganid"));
    header.note = txtKeterangan->text();
    header.userId = visit_.userId;
    header.doctorId = visit_.doctorId;
    header.examined = dtpTglPeriksa->date();
    try {
        ChartStore::store(connection.database(), header, chart_);
    } catch (const Failure &failure) {
        // Caught here and not in reportingFailure so as to show the failure's own description. The
        // window keeps its visit and note, so the operator can try again.
        Operator::current().message({failure.description(), QString(), Operator::Icon::Critical});
        return;
    }
    const QList<int> &teeth = OdontogramChart::teeth();
    // Success is reported only when at least one tooth has been touched; the chart has been stored
    // by then in either case.
    if (std::any_of(teeth.begin(), teeth.end(), [this](int tooth) { return chart_.marks(tooth).touched; })) {
        Operator::current().message({QStringLiteral("Penyimpanan data berhasil!"), QString(),
                                     Operator::Icon::Information});
        cmdCetakOdonto->setEnabled(true);
    }
}

void frmDiagramOdonto::cmdCetakOdonto_Click()
{
    // The check is the held patient's own latest chart, read on a connection opened for it.
    ChartStore::Stored chart;
    // Without a patient no connection is opened, and the check of found below decides.
    if (!visit_.patientId.isNull()) {
        const ChartConnection connection;
        if (!connection.isOpen()) {
            tellConnectionFailure(connection);
            return;
        }
        chart = ChartStore::latest(connection.database(), visit_.patientId);
    }
    if (!chart.found) {
        Operator::current().message({QStringLiteral("Tidak ada data yang di tampilkan."), QStringLiteral("Informasi"),
                                     Operator::Icon::Information});
        return;
    }
    // Comes after the check, so no picture is written when there is nothing to print, and before
    // present(), whose report loads the file. A preview that is already open also reads the new
    // picture at its next layout.
    if (!CaptureChart())
        return;
    // The values fill Visit in the order its members are declared. Five texts follow each other
    // there, so a changed order would still compile and print them in the wrong places.
    frmCetakOdontoGram::present({visit_.visitKey, visit_.doctorId, txtNoCM->text(), txtTglDaftar->text(), txtThn->text(),
                                 txtKls->text(), txtJenisPasien->text()},
                                chart);
}

bool frmDiagramOdonto::CaptureChart()
{
    return ChartPicture::write(*picDiagramOdondo);
}

void frmDiagramOdonto::keyPressEvent(QKeyEvent *event)
{
    // The key is used up here; other keys go on to QWidget.
    if (event->key() == Qt::Key_F1) {
        CaptureChart();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Clearing the slot first means that a request arriving before the deletion gets a new window. The
// deletion is deferred because this runs inside the close button's signal or the close event, and
// both still need the window when it returns.
void frmDiagramOdonto::unload()
{
    if (diagramOdontoSharedSlot() == this)
        diagramOdontoSharedSlot() = nullptr;
    hide();
    deleteLater();
}

void frmDiagramOdonto::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    unload();
}
