"""Formulir RL 3.10, special services: the services of each kind in H from row 13, totals
below."""

from activityform import services_form

SERVICES = ["Elektro Kardiographi (EKG)", "Elektro Myographi (EMG)", "Echo Cardiographi (ECG)",
            "Endoskopi (semua bentuk)", "Hemodialisa", "Densometri Tulang", "Koreksi Fraktur/Dislokasi non Bedah",
            "Pungsi", "Spirometri", "Tes Kulit/Alergi/Histamin", "Topometri", "Treadmill/Exercise Test",
            "Akupuntur", "Hiperbarik", "Herbal/Jamu", "Lain-lain"]


def build():
    return services_form("3.10", "KEGIATAN PELAYANAN KHUSUS", "Jenis Kegiatan", SERVICES)
