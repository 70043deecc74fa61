#pragma once

// The officials who sign the revenue and fee-for-service reports: structural positions
// (pegawai_m.objectjabatanstrukturalfk) unless said otherwise. They are the hospital's
// fixed organisation, never request values.
namespace SignerPositions {

// The first and second signers of every revenue and fee-for-service report.
constexpr int FirstSigner = 82;
constexpr int SecondSigner = 155;
// The third signer of the revenue recap by doctor asked for by the outpatient
// installation ("Ka. Instalasi Rawat Jalan").
constexpr int OutpatientInstallationHead = 436;
// The employee id (not a position) of the third signer of that recap otherwise
// ("Ka.Instalasi Eksekutif Ravazevi").
constexpr int RavazeviInstallationHeadEmployee = 255;
// The third signer of the surgery fee-for-service reports.
constexpr int SurgeryThirdSigner = 437;
// The third signer of the emergency fee-for-service recap, by pegawai_m.objectjabatanlamarfk.
constexpr int EmergencyThirdSigner = 438;
// The third signer of the radiology fee-for-service reports.
constexpr int RadiologyThirdSigner = 823;

} // namespace SignerPositions
