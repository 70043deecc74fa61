-- The hospital tables the documents read, with only the columns they use. The real
-- database belongs to the hospital information system; this is the fixture of it that
-- tests and the demo load.

CREATE TABLE pegawai_m (
    id integer PRIMARY KEY,
    namalengkap text,
    nippns text,
    objectjabatanstrukturalfk integer,
    objecttypepegawaifk integer,
    statusenabled boolean
);
