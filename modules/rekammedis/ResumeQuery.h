#pragma once

#include <QString>

// What the outpatient and the inpatient resume read alike: a resume with its visit, its
// registration, the patient and the patient's sex and payer group, and the patient's age.
namespace ResumeQuery {

// "FROM resumemedis_t rm" with those joins: apd, pd, ps, jk, kps.
const QString &visitSource();

// The patient's age in years as the medical-record department counts it: the whole hours
// from birth to the server's clock over 8766 (a year of 365.25 days), to the nearest year.
const QString &ageColumn();

} // namespace ResumeQuery
