#include "modules/rekammedis/KeyedLineWindows.h"

#include "modules/rekammedis/ActivityLines.h"

namespace {

constexpr int E = 5, F = 6, G = 7, H = 8, I = 9, K = 11, L = 12, M = 13, N = 14, O = 15, P = 16;

// The specialty codes are compared as the numbers they are.
const KeyedLinesForm Referrals{
    "SELECT DISTINCT kode, smf FROM masterrl_3_14_m ORDER BY kode",
    {"v_rl_3_14", "tglmasuk"},
    "CAST(kode AS numeric) = CAST(? AS numeric)",
    14,
    {{LineFigure::Sum, "rujukanpuskesmas", E},
     {LineFigure::Sum, "rujukanfaskeslain", F},
     {LineFigure::Sum, "rujukanrs", G}},
};

// The method codes are compared as texts, so "01" and "1" are two methods. Column J is the
// form's own total of G to I.
const KeyedLinesForm FamilyPlanning{
    "SELECT DISTINCT kdjeniskontrasepsi, jeniskontrasepsi FROM v_rl_3_12 ORDER BY kdjeniskontrasepsi",
    {"v_rl_3_12", "tglperiksa"},
    "CAST(kdjeniskontrasepsi AS text) = CAST(? AS text)",
    14,
    {{LineFigure::Sum, "anc", E},
     {LineFigure::Sum, "pascapersalinan", F},
     {LineFigure::Sum, "bukanrujukan", G},
     {LineFigure::Sum, "rujukanri", H},
     {LineFigure::Sum, "rujukanrj", I},
     {LineFigure::Sum, "nifas", K},
     {LineFigure::Sum, "abortus", L},
     {LineFigure::Sum, "lainnya", M},
     {LineFigure::Sum, "kunjunganulang", N},
     {LineFigure::Sum, "jmlefek", O},
     {LineFigure::Sum, "dirujukkeatas", P}},
};

} // namespace

void frmCetakKegiatanRujukan::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.14"), tglAwal, Pointer::BusyThroughMessage, Referrals);
}

void frmKegiatanKeluargaBerencana::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.12"), tglAwal, Pointer::BusyThroughMessage, FamilyPlanning);
}
