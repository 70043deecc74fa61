/*
 * Runs the answer query of the clinical note sheets against a real database and compares the
 * element ids that come back. One document is seeded with answers that differ in form, id range,
 * caption, unit flag, order number and enabled state, so each expected list shows which conditions
 * a sheet applies. The query is built from a sheet profile, a record number, a document and a form
 * id, then run through Koneksi. Further tests ask for the document under another patient's number
 * and with form ids that are no whole numbers.
 */
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/answer_sheets/AnswerQuery.h"
#include "modules/e-rekammedis/ClinicalNoteSheets.h"
#include "text/Failure.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One document of patient RM-1 (noemr E1, norec D1) answering elements of many forms, each
// element named by its form and what sets it apart: its place in its form's range, its
// caption or unit flag, its order number, its own form against the answer's, and whether
// it or its answer is disabled.
const char *const Fixture = R"(
INSERT INTO emr_t VALUES (130, 'Total care'), (140, 'Alih DPJP'), (144, 'Form A'), (187, 'CPK'), (188, 'Tanda vital'),
  (224, 'Permintaan rawat inap'), (225, 'Lain'), (244, 'Edukasi'), (300, 'CPPT'), (373, 'Radiologi'),
  (374, 'Radiologi lain'), (426, 'Form A baru'), (501, 'Transfer'), (502, 'Transfer lain');
INSERT INTO emrd_t (id, emrfk, caption, type, nourut, satuan, statusenabled) VALUES
  (79727, 300, '1', 'textarea', 1, NULL, true), (79728, 300, '1', 'textarea', 2, NULL, true),
  (79729, 300, '0', 'textarea', 3, NULL, true), (79730, 300, '1', 'textarea', NULL, NULL, true),
  (79731, 300, '1.0', 'textarea', 4, NULL, true), (79732, 300, '1', 'textarea', 5, NULL, false),
  (200043, 300, '1', 'textarea', 6, NULL, true), (200044, 300, '1', 'textarea', 7, NULL, true),
  (22401, 224, 'c', 'textarea', 3, NULL, true), (22402, 224, 'c', 'textarea', 1, NULL, false),
  (22403, 224, 'c', 'textarea', 2, NULL, true), (22404, 225, 'c', 'textarea', 0, NULL, true),
  (22405, 224, 'c', 'textarea', 2, NULL, true),
  (80160, 244, 'c', 'textarea', 1, NULL, true), (80161, 244, 'c', 'textarea', 2, NULL, true),
  (80577, 244, 'c', 'textarea', 3, NULL, true), (80578, 244, 'c', 'textarea', 4, NULL, true),
  (80300, 244, 'c', 'textarea', 5, NULL, false),
  (3408, 130, 'c', 'textarea', 1, NULL, true), (3409, 130, 'c', 'textarea', 2, NULL, true),
  (300001, 130, 'c', 'textarea', 3, NULL, true), (300002, 130, 'c', 'textarea', 4, NULL, true),
  (18801, 188, 'c', 'textarea', 1, NULL, true), (18802, 188, 'c', 'textarea', 2, NULL, false),
  (18803, 188, 'c', 'textarea', 3, NULL, true),
  (13308, 187, 'c', 'textarea', 1, NULL, true), (13309, 187, 'c', 'textarea', 2, NULL, true),
  (13463, 187, 'c', 'textarea', 3, NULL, true), (13464, 187, 'c', 'textarea', 4, NULL, true),
  (13104, 144, 'c', 'textarea', 1, NULL, true), (13105, 144, 'c', 'textarea', 2, NULL, true),
  (13201, 144, 'c', 'textarea', 3, NULL, true), (13202, 144, 'c', 'textarea', 4, NULL, true),
  (25114, 426, 'c', 'textarea', 1, '1', true), (25115, 426, 'c', 'textarea', 2, '1', true),
  (25116, 426, 'c', 'textarea', 3, '0', true), (25117, 426, 'c', 'textarea', 4, NULL, true),
  (25118, 426, 'c', 'textarea', 5, '1.0', true), (110838, 426, 'c', 'textarea', 6, '1', true),
  (110839, 426, 'c', 'textarea', 7, '1', true), (25119, 426, 'c', 'textarea', 8, '1', false),
  (3425, 140, 'c', 'textarea', 1, NULL, true), (3426, 140, 'c', 'textarea', 2, NULL, true),
  (3444, 140, 'c', 'textarea', 3, NULL, true), (3445, 140, 'c', 'textarea', 4, NULL, true),
  (102505, 373, 'c', 'textarea', 1, NULL, true), (102506, 373, 'c', 'textarea', 2, NULL, true),
  (50101, 501, 'c', 'textarea', 1, NULL, true), (50102, 501, 'c', 'textarea', 2, NULL, true),
  (50103, 501, 'c', 'textarea', 3, NULL, false), (50201, 502, 'c', 'textarea', 1, NULL, true);
INSERT INTO emrpasien_t VALUES ('D1', 'E1', 'RM-1'), ('D2', 'E2', 'RM-2');
-- Every element answered once under its own form, except where a row says otherwise.
INSERT INTO emrpasiend_t (norec, emrpasienfk, emrfk, emrdfk, value, statusenabled)
  SELECT 'a' || id, 'E1', emrfk, id, 'v', true FROM emrd_t WHERE id NOT IN (50101, 50201, 18803, 102506);
INSERT INTO emrpasiend_t VALUES
  ('b50101', 'E1', 502, 50101, 'stored under the other form', true),
  ('b50201', 'E1', 501, 50201, 'element of the other form', true),
  ('b18803', 'E1', 188, 18803, 'disabled answer', false),
  ('b102506', 'E1', 373, 102506, 'radiologi', true),
  ('c102506', 'E1', 374, 102506, 'radiologi form lain', true),
  ('d22401', 'E1', 224, 22401, 'disabled answer', false),
  ('e79728', 'E2', 300, 79728, 'another patient', true);
)";

// Seeds the fixture for each test and opens the shared Koneksi connection on it. The tests only
// read, so the rows stay as seeded throughout a loop.
class ClinicalNoteAnswers : public testing::Test {
protected:
    void SetUp() override
    {
        // The program folder is set and the connection settings are written into it before
        // OpenConnection, so that the connection leads to the test database.
        ProgramPaths::setAppDir(programFolder.path());
        database.writeConnectionSettings(programFolder.path());
        database.execute(QString::fromUtf8(Fixture));
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }
    // TearDown runs before the members are destroyed, so the connection is closed while the test
    // database still exists.
    void TearDown() override { Koneksi::closeConnection(); }

    // The elements of the answers a sheet prints, in the order it writes them.
    static QList<qint64> elementsOf(const AnswerSheetProfile &profile, const QString &noCm, const QString &formId)
    {
        // The document is D1 whatever the record number, which is what lets a test pair it with a
        // patient it does not belong to.
        const AnswerQuery query = AnswerQuery::of(profile, noCm, QStringLiteral("D1"), formId);
        QList<qint64> elements;
        // The query text and its values come from the same AnswerQuery and have to be passed on
        // together.
        for (Recordset rows = Koneksi::rowsOf(query.text, query.values); !rows.eof(); rows.moveNext())
            elements << rows.field(QStringLiteral("emrdfk")).toLongLong();
        return elements;
    }

    QTemporaryDir programFolder;
    TestDatabase database;
    ScriptedOperator op;
};

} // namespace

using namespace ClinicalNoteSheets;

// Elements just outside a range are seeded on both sides of it: cppt takes 79728 and 200043 but
// neither 79727 nor 200044. Of those inside, 79729 drops out for caption 0, 79731 for 1.0 and
// 79732 for being disabled.
TEST_F(ClinicalNoteAnswers, EachSheetReadsTheAnswersOfItsFormRangeAndElements)
{
    using Sheet = const AnswerSheetProfile &(*)();
    const struct {
        Sheet sheet;
        // Where this is empty the sheet does not need a form from the request. educationNeeds is
        // given 999 and still reads form 244, so a form id passed to such a sheet has no effect.
        const char *formId;
        // The comparison includes order and repeats. For admissionRequest the order numbers 1, 2,
        // 2 and 3 give 22402, 22403, 22405 and 22401; the last has a second, disabled answer and
        // still comes once.
        QList<qint64> expected;
    } cases[] = {
        // Form 300 in its range, caption "1" as text: the unnumbered element too.
        {&cppt, "", {79728, 79730, 200043}},
        // The request's form, numbered enabled elements, no range or caption.
        {&cpptNew, "300", {79727, 79728, 79729, 79731, 200043, 200044}},
        {&cpptNew, "301", {}},
        // Form 224 as the answer's and the element's form, disabled elements too, by order number.
        {&admissionRequest, "", {22402, 22403, 22405, 22401}},
        {&progressHistory, "", {80161, 80577}},
        {&dayCare, "", {80161, 80577}},
        {&educationNeeds, "999", {80161, 80577}},
        {&totalCare, "", {3409, 300001}},
        // The chart prints a disabled element's answer, not a disabled answer.
        {&vitalSignChart, "", {18801, 18802}},
        {&physicalObservation, "188", {18801}},
        {&restraint, "501", {50102, 50201}},
        {&cpk, "", {13309, 13463}},
        {&formA, "", {13105, 13201}},
        // The unit flag "1" as text, within the range; form B in the request's form.
        {&formANew, "", {25115, 110838}},
        {&formB, "426", {25114, 25115, 110838, 110839}},
        {&doctorHandover, "", {3426, 3444}},
        // The answer's form against the element's form.
        {&radiologyResult, "501", {50102, 50201}},
        {&transfer, "501", {50101, 50102}},
        {&radiologyResultBlank, "", {102506}},
    };
    // Form 501 tells the two form columns apart. Answer b50101 is stored under 502 for an element
    // of 501, and b50201 the other way round. radiologyResult goes by the answer's form and gets
    // 50102 and 50201; transfer goes by the element's form and gets 50101 and 50102. Element 50103
    // is disabled and in neither.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet().window.toStdString() + " " + c.formId);
        EXPECT_EQ(elementsOf(c.sheet(), QStringLiteral("RM-1"), QString::fromLatin1(c.formId)), c.expected);
    }
}

// RM-2 has an answer of its own to element 79728, but in document D2. Asking for D1 under RM-2
// must find nothing, so the patient and the document both have to match.
TEST_F(ClinicalNoteAnswers, AnotherPatientsRecordNumberReadsNoneOfTheDocument)
{
    EXPECT_TRUE(elementsOf(cppt(), QStringLiteral("RM-2"), QString()).isEmpty());
    EXPECT_TRUE(elementsOf(transfer(), QStringLiteral("RM-2"), QStringLiteral("501")).isEmpty());
}

TEST_F(ClinicalNoteAnswers, AFormIdThatIsNoWholeNumberFailsTheSheet)
{
    using Sheet = const AnswerSheetProfile &(*)();
    // These sheets take their form from the request, so a bad id has to stop them. An empty id
    // fails here, though the sheets with a form of their own accept it.
    for (const Sheet sheet : {Sheet(&cpptNew), Sheet(&transfer), Sheet(&formB)}) {
        for (const char *formId : {"300x", "3.5", ""}) {
            SCOPED_TRACE(sheet().window.toStdString() + " " + formId);
            EXPECT_THROW(elementsOf(sheet(), QStringLiteral("RM-1"), QString::fromLatin1(formId)), Failure);
        }
    }
}
