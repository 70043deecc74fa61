#pragma once

// The codes the service rows carry: the price component of the medical fee
// (komponenhargafk) and the staff type of a doctor (objectjenispetugaspefk).
namespace FeeRowKind {
constexpr int MedicalFee = 35;
constexpr int Doctor = 4;
} // namespace FeeRowKind
