#pragma once

#include <QString>

#include <array>

// The marks of one tooth, its flags in the order in which the chart tables store them.
enum class ToothFlag {
    belumerupsi,
    erupsisebagian,
    anomalibentuk,
    calculus,
    kariesdepan,
    karieskiri,
    karieskanan,
    kariesatas,
    kariesbawah,
    nonvital,
    tambalanlogamdepan,
    tambalanlogamkiri,
    tambalanlogamkanan,
    tambalanlogamatas,
    tambalanlogambawah,
    tambalannonlogamdepan,
    tambalannonlogamkiri,
    tambalannonlogamkanan,
    tambalannonlogamatas,
    tambalannonlogambawah,
    mahkotalogamdepan,
    mahkotalogamkiri,
    mahkotalogamkanan,
    mahkotalogamatas,
    mahkotalogambawah,
    mahkotanonlogamdepan,
    mahkotanonlogamkiri,
    mahkotanonlogamkanan,
    mahkotanonlogamatas,
    mahkotanonlogambawah,
    sisaakar,
    gigihilang,
    jembatan,
    gigitiruanlepas,
};

inline constexpr int ToothFlagCount = 34;

struct ToothMarks {
    // Once any click or replayed mark has reached the tooth; only touched teeth are stored.
    bool touched = false;
    std::array<bool, ToothFlagCount> flags{};

    bool has(ToothFlag flag) const { return flags[std::size_t(flag)]; }
    void set(ToothFlag flag, bool on) { flags[std::size_t(flag)] = on; }
    // "Y" for a set flag, "T" for one not set, as the chart tables hold them.
    QString text(ToothFlag flag) const { return has(flag) ? QStringLiteral("Y") : QStringLiteral("T"); }

    // The flag's column name in the chart tables.
    static QString name(ToothFlag flag);

    bool operator==(const ToothMarks &) const = default;
};
