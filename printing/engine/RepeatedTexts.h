#pragma once

#include <QFont>
#include <QString>
#include <QVariant>

#include <unordered_map>
#include <vector>

class ReportSection;

// What each object of a section printed last in one layout, and how its text was fitted to
// its box: the rows of a long report repeat most of their values from the row before (the
// registration, the patient, the room and the date over each of a visit's service lines), and
// a value printed again is then neither formatted nor measured again. Kept by the layout, as
// the regional format and the fonts stay the same for one layout.
class RepeatedTexts {
public:
    // The room a text was fitted in, as far as it changes the fitting.
    struct Room {
        double largestPointSize = 0.0;
        double smallestPointSize = 0.0;
        bool fixedStock = false;

        bool operator==(const Room &other) const = default;
    };

    struct Fit {
        QFont font;
        int flags = 0;
        double grow = 0.0;
        bool overflows = false;
    };

    struct Last {
        // A field's value and the text it printed; hasValue is false until it printed one.
        bool hasValue = false;
        QVariant value;
        QString shown;
        // The text last fitted, in which room, and how.
        bool fitted = false;
        QString text;
        Room room;
        Fit fit;
    };

    // One per object of the section, in its objects' order.
    std::vector<Last> &of(const ReportSection &section);
    void clear();

private:
    std::unordered_map<const ReportSection *, std::vector<Last>> sections_;
    // The section asked for last, found again without hashing.
    const ReportSection *lastSection_ = nullptr;
    std::vector<Last> *lastTexts_ = nullptr;
};
