"""Formulir RL 3.11, mental health: the services of each kind in H from row 13, totals
below."""

from activityform import services_form

SERVICES = ["Psikotes", "Konsultasi", "Terapi Medikamentosa", "Elektro Medik", "Psikoterapi", "Play Therapy",
            "Rehabilitasi Medik Psikiatrik"]


def build():
    return services_form("3.11", "KEGIATAN KESEHATAN JIWA", "Jenis Pelayanan", SERVICES)
