-- The dental chart tables, in the chart database that section [Odontogram] of the
-- program-folder Setting.ini names. The program inserts their rows without naming
-- columns, so the order of the columns is part of the format.

-- One header per stored chart.
CREATE TABLE IF NOT EXISTS catatanodonto_t (
    norec            varchar(10) PRIMARY KEY,
    kdprofile        integer,
    statusenabled    boolean,
    norec_apd        text,
    nocmfk           integer,
    objectruanganfk  integer,
    noregistrasifk   text,
    keterangan       text,
    objectpegawaifk  integer,
    objectdokterfk   integer,
    tglperiksa       date
);

-- One row per stored tooth.
CREATE TABLE IF NOT EXISTS detailcatatanodonto_t (
    norec                  varchar(10) PRIMARY KEY,
    kdprofile              integer,
    statusenabled          boolean,
    belumerupsi            varchar(1),
    erupsisebagian         varchar(1),
    anomalibentuk          varchar(1),
    calculus               varchar(1),
    kariesdepan            varchar(1),
    karieskiri             varchar(1),
    karieskanan            varchar(1),
    kariesatas             varchar(1),
    kariesbawah            varchar(1),
    nonvital               varchar(1),
    tambalanlogamdepan     varchar(1),
    tambalanlogamkiri      varchar(1),
    tambalanlogamkanan     varchar(1),
    tambalanlogamatas      varchar(1),
    tambalanlogambawah     varchar(1),
    tambalannonlogamdepan  varchar(1),
    tambalannonlogamkiri   varchar(1),
    tambalannonlogamkanan  varchar(1),
    tambalannonlogamatas   varchar(1),
    tambalannonlogambawah  varchar(1),
    mahkotalogamdepan      varchar(1),
    mahkotalogamkiri       varchar(1),
    mahkotalogamkanan      varchar(1),
    mahkotalogamatas       varchar(1),
    mahkotalogambawah      varchar(1),
    mahkotanonlogamdepan   varchar(1),
    mahkotanonlogamkiri    varchar(1),
    mahkotanonlogamkanan   varchar(1),
    mahkotanonlogamatas    varchar(1),
    mahkotanonlogambawah   varchar(1),
    sisaakar               varchar(1),
    catatanodontofk        varchar(10) REFERENCES catatanodonto_t (norec),
    nodiagramodonto        integer,
    gigihilang             varchar(1),
    jembatan               varchar(1),
    gigitiruanlepas        varchar(1)
);
