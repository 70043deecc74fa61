/*
 * Builds the one profile of the emergency assessment sheet. Three lists sort element ids by how
 * they are written, and sheet() turns each id into a special element with the hook of its list.
 * The same ids, merged and sorted, become the series keys. The examination moment is kept out of
 * the lists because its value fills two objects.
 */
#include "modules/e-rekammedis/EmergencyAssessmentSheet.h"

#include <algorithm>

namespace EmergencyAssessmentSheet {

namespace {

using Profile = AnswerSheetProfile;

// The element table, by kind.
const QList<qint64> TextElements{4189, 4193, 4194, 4195, 4203, 4204, 4224, 4225, 4226, 4228,
                                 4229, 4230, 4231, 4234, 4235, 4237, 4238, 4239, 4240};
// An id may stand in only one of the three lists; in two it would get two rules and appear twice
// in the series keys.
const QList<qint64> MarkElements{4190, 4191, 4197, 4201, 4206, 4209, 4212, 4213, 4214, 4215,
                                 4219, 4220, 4221, 9044, 9050, 9052, 9055, 90000, 90002};
const QList<qint64> MarkedTextElements{4198, 4199, 4202, 4207, 4210, 4216, 4222, 90003};
constexpr qint64 ExaminedAt = 4192;

// The table's elements write into the answer series' objects of their ids, whatever their
// type: the element's own object and its mark object.
Profile::SpecialElement tableElement(qint64 element, const char *hook)
{
    Profile::SpecialElement special;
    special.key = element;
    special.hook = QString::fromLatin1(hook);
    // Element 4189 gives "txt4189". The prefix is repeated in sheet() and both must agree.
    special.object = QStringLiteral("txt") + QString::number(element);
    return special;
}

} // namespace

const AnswerSheetProfile &sheet()
{
    static const Profile profile = [] {
        Profile p;
        p.window = QStringLiteral("frmCetakEmrAsesmenMedisGadar");
        p.definition = QStringLiteral("crEmrAsesmenMedisGadar");
        p.title = QStringLiteral("ASESMEN MEDIS GAWAT DARURAT");
        p.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan");
        p.printKey = p.loadKey;
        p.forms = {146, 160};
        // Answers of disabled elements print too.
        p.enabledElementsOnly = false;
        p.prefix = QStringLiteral("txt");
        // This span overlaps none of the ids in the lists, so no element falls under both kinds of
        // rule.
        p.typedElements = Profile::ElementRange{4824, 4858, {}};
        p.checkboxTextboxMark = QStringLiteral("V");
        p.datetime = {10, QStringLiteral("dd-MM-yyyy"), false};
        p.time.pattern = QStringLiteral("HH:mm:ss");
        for (const qint64 element : TextElements)
            p.specialElements << tableElement(element, "textInto");
        for (const qint64 element : MarkElements)
            p.specialElements << tableElement(element, "markWhenOne");
        for (const qint64 element : MarkedTextElements)
            p.specialElements << tableElement(element, "markAndTextInto");
        p.seriesKeys = TextElements + MarkElements + MarkedTextElements;
        // Joining the lists leaves the ids out of order; sorted they begin 4189, 4190, 4191, 4193,
        // with 4192 absent as the examination moment.
        std::sort(p.seriesKeys.begin(), p.seriesKeys.end());
        Profile::MomentElement examined;
        examined.element = ExaminedAt;
        examined.dateObject = QStringLiteral("TglPemeriksaan");
        examined.timeObject = QStringLiteral("JamPemeriksaan");
        examined.datePattern = QStringLiteral("dd - MM - yyyy");
        examined.timePattern = QStringLiteral("HH:mm:ss");
        p.momentElements = {examined};
        // The names must match the date and time objects of the moment element above.
        p.fixedObjects = {{QStringLiteral("TglPemeriksaan"), QStringLiteral("Tanggal pemeriksaan")},
                          {QStringLiteral("JamPemeriksaan"), QStringLiteral("Jam pemeriksaan")}};
        return p;
    }();
    return profile;
}

} // namespace EmergencyAssessmentSheet
