#pragma once

#include "data/QueryBuilder.h"

#include <QString>

#include <optional>

// The queries of the volume and revenue reports of registered patients' services: the
// service lines of a period (its bounds as the request sent them) with their product
// classification, room and patient group, narrowed as the request asks. Every request
// value is bound. The lists that choose conditions by the department value read it as a
// number (department()); the recap and the detail bind it, so the database refuses one
// that is no number. The rows come in the order the reports group them in.
namespace InpatientRevenueQuery {

// The department value as a number; none for "". A value that is no number raises a
// Failure (13, type mismatch).
std::optional<double> department(const QString &idDepartemen);

// One row per service line: room, patient group, product, the category text
// (jenisproduk), price, volume and their product (pendapatan). Department groups:
// 16 stands for 16, 17 and 26, 25 for 25, any other number for every department but
// those four.
QueryBuilder volumeList(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                        const QString &idRuangan, const QString &idKelompok);
// The same with the class of each visit; visits without a class drop out.
QueryBuilder volumeListPerClass(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                                const QString &idRuangan, const QString &idKelompok, const QString &kelasfk);
// A value and a volume column per service category, one row per service line.
QueryBuilder recap(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                   const QString &idRuangan);
// The recap's columns with the patient, registration and bed of each line; strNoReg
// lists registration numbers joined by "|".
QueryBuilder detail(const QString &tglAwal, const QString &tglAkhir, const QString &strNoReg,
                    const QString &idDepartemen, const QString &idRuangan, const QString &idKelas);
// One row per service line and staff group of the visit's room (a room of two groups
// lists its lines twice; norec_pp keys the line); departments by the registration's
// last room.
QueryBuilder staffGroups(const QString &tglAwal, const QString &tglAkhir, const QString &idDepartemen,
                         const QString &idRuangan, const QString &idKelompok, const QString &idKsm);

} // namespace InpatientRevenueQuery
