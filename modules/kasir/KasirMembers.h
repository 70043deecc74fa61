#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// The print members the cashier endpoint calls, each known by "window.member". Every
// member takes its arguments in parameter order as texts (a copies count as its
// number's text) and may write back into them, as the STD value of the patient receipt
// is written back. Tests put recorders in their place to see what a key calls.
class KasirMembers {
public:
    using Member = std::function<void(QStringList &arguments)>;
    using Table = std::map<QString, Member>;

    // The program's members. A member of a document not yet part of the program fails
    // when called, the way a call with a missing value fails: nothing is printed.
    static Table program();
};
