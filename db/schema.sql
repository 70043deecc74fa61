-- The hospital tables the documents read, with only the columns they use. The real
-- database belongs to the hospital information system; this is the fixture of it that
-- tests and the demo load.

CREATE TABLE pegawai_m (
    id integer PRIMARY KEY,
    namalengkap text,
    nippns text,
    objectjabatanstrukturalfk integer,
    objecttypepegawaifk integer,
    statusenabled boolean,
    kodeantrian text
);

-- Registrations and what was done for them.
CREATE TABLE jeniskelamin_m (
    id            integer PRIMARY KEY,
    jeniskelamin  text,
    reportdisplay text
);

CREATE TABLE pasien_m (
    id                   integer PRIMARY KEY,
    nocm                 text,
    namapasien           text,
    objectjeniskelaminfk integer REFERENCES jeniskelamin_m (id),
    tgllahir             timestamp,
    namaayah text,
    foto bytea,
    namakeluarga text,
    tempatlahir text,
    noidentitas text,
    notelepon text,
    nohp text,
    objectagamafk integer,
    objectpekerjaanfk integer,
    objectkebangsaanfk integer,
    objectstatusperkawinanfk integer,
    objectpendidikanfk integer,
    alamatrmh text,
    penanggungjawab text,
    teleponpenanggungjawab text,
    hubungankeluargapj text,
    noasuransilain text,
    statusenabled boolean,
    objectgolongandarahfk       integer,
    alamatktr                   text,
    nobpjs                      text,
    pekerjaanpenangggungjawab   text,
    ktppenanggungjawab          text,
    jeniskelaminpenanggungjawab text,
    umurpenanggungjawab         text,
    namaibu                     text,
    namasuamiistri              text,
    bahasa                      text,
    alamatdokterpengirim        text,
    dokterpengirim              text
);

-- The names of the patient's blood group and of the province of an address.
CREATE TABLE golongandarah_m (
    id            integer PRIMARY KEY,
    golongandarah text
);

CREATE TABLE propinsi_m (
    id           integer PRIMARY KEY,
    namapropinsi text
);

CREATE TABLE departemen_m (
    id             integer PRIMARY KEY,
    namadepartemen text
);

CREATE TABLE ruangan_m (
    id                 integer PRIMARY KEY,
    namaruangan        text,
    objectdepartemenfk integer REFERENCES departemen_m (id),
    kodeexternal text,
    kdinternal text
);

CREATE TABLE kelas_m (
    id        integer PRIMARY KEY,
    namakelas text
);

CREATE TABLE kamar_m (
    id        integer PRIMARY KEY,
    namakamar text
);

CREATE TABLE rekanan_m (
    id          integer PRIMARY KEY,
    namarekanan text
);

CREATE TABLE kelompokpasien_m (
    id             integer PRIMARY KEY,
    kelompokpasien text
);

CREATE TABLE jenisproduk_m (
    id          integer PRIMARY KEY,
    jenisproduk text
);

CREATE TABLE detailjenisproduk_m (
    id                  integer PRIMARY KEY,
    detailjenisproduk   text,
    objectjenisprodukfk integer REFERENCES jenisproduk_m (id)
);

CREATE TABLE produk_m (
    id                        integer PRIMARY KEY,
    namaproduk                text,
    objectdetailjenisprodukfk integer REFERENCES detailjenisproduk_m (id)
);

CREATE TABLE asalrujukan_m (
    id          integer PRIMARY KEY,
    asalrujukan text
);

CREATE TABLE kondisipasien_m (
    id            integer PRIMARY KEY,
    kondisipasien text
);

CREATE TABLE pasiendaftar_t (
    norec                       text PRIMARY KEY,
    noregistrasi                text,
    nocmfk                      integer REFERENCES pasien_m (id),
    tglregistrasi               timestamp,
    tglpulang                   timestamp,
    objectruanganlastfk         integer REFERENCES ruangan_m (id),
    objectpegawaifk             integer REFERENCES pegawai_m (id),
    objectrekananfk             integer REFERENCES rekanan_m (id),
    objectkelompokpasienlastfk  integer REFERENCES kelompokpasien_m (id),
    nosbmlastfk                 text,
    objectkondisipasienfk       integer REFERENCES kondisipasien_m (id),
    objectkelasfk               integer REFERENCES kelas_m (id),
    objectruanganasalfk         integer REFERENCES ruangan_m (id),
    statuspasien text,
    statusschedule text,
    nostruklastfk               text
);

CREATE TABLE antrianpasiendiperiksa_t (
    norec            text PRIMARY KEY,
    noregistrasifk   text REFERENCES pasiendaftar_t (norec),
    objectruanganfk  integer REFERENCES ruangan_m (id),
    objectkelasfk    integer REFERENCES kelas_m (id),
    objectpegawaifk  integer REFERENCES pegawai_m (id),
    objectkamarfk    integer REFERENCES kamar_m (id),
    tglregistrasi        timestamp,
    nobed                integer,
    objectasalrujukanfk  integer REFERENCES asalrujukan_m (id),
    statuskunjungan      text,
    noantrian integer
);

CREATE TABLE pelayananpasien_t (
    norec          text PRIMARY KEY,
    noregistrasifk text REFERENCES antrianpasiendiperiksa_t (norec),
    produkfk       integer REFERENCES produk_m (id),
    tglpelayanan   timestamp,
    jumlah         numeric,
    hargajual      numeric,
    hargadiscount  numeric,
    hargasatuan    numeric,
    jasa           numeric,
    strukresepfk text
);

-- Who did a service (role 4: its doctor) and the price components it is made of.
CREATE TABLE pelayananpasienpetugas_t (
    norec                  text PRIMARY KEY,
    pelayananpasien        text REFERENCES pelayananpasien_t (norec),
    objectpegawaifk        integer REFERENCES pegawai_m (id),
    objectjenispetugaspefk integer
);

CREATE TABLE pelayananpasiendetail_t (
    norec           text PRIMARY KEY,
    pelayananpasien text REFERENCES pelayananpasien_t (norec),
    komponenhargafk integer,
    hargajual       numeric,
    hargadiscount   numeric,
    jumlah          numeric
);

-- What the cashier received and paid out.
CREATE TABLE loginuser_s (
    id              integer PRIMARY KEY,
    namauser        text,
    objectpegawaifk integer REFERENCES pegawai_m (id)
);

CREATE TABLE strukpelayanan_t (
    norec             text PRIMARY KEY,
    nostruk           text,
    noregistrasifk    text REFERENCES pasiendaftar_t (norec),
    nocmfk            integer REFERENCES pasien_m (id),
    namapasien_klien  text,
    totalharusdibayar numeric,
    iscorona          boolean
);

CREATE TABLE strukbuktipenerimaan_t (
    norec                   text PRIMARY KEY,
    nosbm                   text,
    nostrukfk               text REFERENCES strukpelayanan_t (norec),
    tglsbm                  timestamp,
    totaldibayar            numeric,
    keteranganlainnya       text,
    objectpegawaipenerimafk integer REFERENCES loginuser_s (id),
    iscorona                boolean
);

CREATE TABLE strukbuktipengeluaran_t (
    norec                   text PRIMARY KEY,
    nosbk                   text,
    nostrukfk               text REFERENCES strukpelayanan_t (norec),
    tglsbk                  timestamp,
    totaldibayar            numeric,
    namapasien              text,
    namaruangan             text,
    noregistrasi            text,
    nocm                    text,
    objectpegawaipembayarfk integer REFERENCES loginuser_s (id)
);

-- The lines of a service receipt, prepared by the hospital system before it asks for it.
CREATE TABLE temp_kwitansilayanan (
    nostrukfk         text,
    tglpelayanan      timestamp,
    keteranganlayanan text,
    tglregistrasi     timestamp,
    noregistrasi      text,
    nocm              text,
    namapasien        text,
    jk                text,
    tgllahir          timestamp,
    tglkelahiran      text,
    ruanganperiksa    text,
    ruangakhir        text,
    kelompokpasien    text,
    iscorona          text,
    asalrujukan       text,
    namakamar         text,
    namakelas         text,
    namapenjamin      text,
    keteranganlainnya text,
    namaproduk        text,
    jumlah            numeric,
    hargasatuan       numeric,
    diskon            numeric,
    jasa              numeric,
    qtyoranglast      numeric,
    alamatlengkap     text,
    dpjp              text
);

CREATE TABLE alamat_m (
    id            integer PRIMARY KEY,
    nocmfk        integer REFERENCES pasien_m (id),
    alamatlengkap text,
    mobilephone2 text,
    kotakabupaten text,
    kecamatan text,
    namadesakelurahan text,
    kodepos           text,
    objectpropinsifk  integer
);

-- Appointments booked for patients, and the orders a unit places with a supporting unit.
CREATE TABLE pasienperjanjian_t (
    norec           text PRIMARY KEY,
    noperjanjian    text,
    objectpasienfk  integer REFERENCES pasien_m (id),
    objectdokterfk  integer REFERENCES pegawai_m (id),
    objectruanganfk integer REFERENCES ruangan_m (id),
    tglinput        timestamp,
    tglperjanjian   timestamp,
    keterangan      text
);

CREATE TABLE strukorder_t (
    norec                  text PRIMARY KEY,
    noorder                text,
    noregistrasifk         text REFERENCES pasiendaftar_t (norec),
    tglorder               timestamp,
    objectruanganfk        integer REFERENCES ruangan_m (id),
    objectruangantujuanfk  integer REFERENCES ruangan_m (id),
    objectpegawaiorderfk   integer REFERENCES pegawai_m (id)
);

CREATE TABLE orderpelayanan_t (
    norec          text PRIMARY KEY,
    noorderfk      text REFERENCES strukorder_t (norec),
    objectprodukfk integer,
    qtyproduk      numeric,
    hargasatuan    numeric,
    hargadiscount  numeric,
    tglpelayanan   timestamp
);

CREATE TABLE batalregistrasi_t (
    norec          text PRIMARY KEY,
    pasiendaftarfk text REFERENCES pasiendaftar_t (norec)
);

CREATE TABLE detaildiagnosapasien_t (
    norec          text PRIMARY KEY,
    noregistrasifk text REFERENCES antrianpasiendiperiksa_t (norec),
    keterangan     text,
    objectdiagnosafk integer
);

-- The registration desk's queue: one row per ticket, written by the web application.
CREATE TABLE antrianpasienregistrasi_t (
    norec            text PRIMARY KEY,
    noantrian        integer,
    jenis            text,
    statuspanggil    integer,
    tanggalreservasi timestamp,
    noreservasi text
);

-- The hospital's profile, and the national insurer's eligibility letters of registrations.
CREATE TABLE profile_m (
    id          integer PRIMARY KEY,
    namalengkap text
);

CREATE TABLE diagnosa_m (
    id           integer PRIMARY KEY,
    kddiagnosa   text,
    namadiagnosa text
);

CREATE TABLE asuransipasien_m (
    id                   integer PRIMARY KEY,
    namapeserta          text,
    jenispeserta         text,
    kdprovider           text,
    nmprovider           text,
    objectkelasdijaminfk integer REFERENCES kelas_m (id),
    tgllahir             timestamp,
    notelpmobile         text
);

CREATE TABLE pemakaianasuransi_t (
    norec                  text PRIMARY KEY,
    noregistrasifk         text REFERENCES pasiendaftar_t (norec),
    objectasuransipasienfk integer REFERENCES asuransipasien_m (id),
    diagnosisfk            integer REFERENCES diagnosa_m (id),
    nosep                  text,
    tanggalsep             timestamp,
    nokepesertaan          text,
    norujukan              text,
    ppkrujukan             text,
    catatan                text,
    polirujukankode        text,
    polirujukannama        text,
    penjaminlaka           text,
    prolanisprb            text
);

-- One run of the discharged-patient payment list, computed and written by the web
-- application under its run key before it asks for the list.
CREATE TABLE templaporanpasienpulang_t (
    idlappulang        text,
    tglregistrasi      timestamp,
    tglpulang          timestamp,
    nosep              text,
    nodaftar           text,
    namapasien         text,
    namaruangan        text,
    kelompokpasien     text,
    namakelas          text,
    nobilling          text,
    totalresep         numeric,
    jumlahbiaya        numeric,
    jumlahdeposit      numeric,
    diskon             numeric,
    totalppenjamin     numeric,
    totalharusbayar    numeric,
    pendapatanlainlain numeric,
    namarekanan        text,
    inap               text
);

-- The patient's social data that medical-record forms print, and the prescriptions of a
-- visit whose medicines the admission sheet lists.
CREATE TABLE agama_m (
    id    integer PRIMARY KEY,
    agama text
);

CREATE TABLE pekerjaan_m (
    id        integer PRIMARY KEY,
    pekerjaan text
);

CREATE TABLE kebangsaan_m (
    id   integer PRIMARY KEY,
    name text
);

CREATE TABLE statusperkawinan_m (
    id               integer PRIMARY KEY,
    statusperkawinan text
);

CREATE TABLE pendidikan_m (
    id         integer PRIMARY KEY,
    pendidikan text
);

CREATE TABLE strukresep_t (
    norec    text PRIMARY KEY,
    pasienfk text REFERENCES antrianpasiendiperiksa_t (norec)
);

-- The hospital's default patient photo (row 1), printed for a patient without one.
CREATE TABLE photopasien_m (
    id    integer PRIMARY KEY,
    image bytea
);

-- Itemised bills: the billing rows the web application prepares for a registration's bills,
-- one row per bill line with the registration's header values repeated.
CREATE TABLE temp_billing_t (
    noregistrasi        text,
    nocm                text,
    namapasienjk        text,
    unit                text,
    namakamar           text,
    namakelaspd         text,
    dokterpj            text,
    tglregistrasi       timestamp,
    tglpulang           timestamp,
    namarekanan         text,
    tipepasien          text,
    tglstruk            timestamp,
    nobilling           text,
    nokwitansi          text,
    tglpelayanan        timestamp,
    namaproduk          text,
    jenisproduk         text,
    jenisprodukmaster   text,
    namakelas           text,
    dokter              text,
    ruangantindakan     text,
    objectdepartemenfk  integer,
    norec_pp            text,
    penulisresep        text,
    jumlah              numeric,
    hargajual           numeric,
    diskon              numeric,
    total               numeric,
    nama_kelasasal      text,
    hargajual_kelasasal numeric,
    total_kelasasal     numeric,
    totalprekanan       numeric,
    totalharusdibayar   numeric,
    totalppenjamin      numeric,
    totalbiayatambahan  numeric,
    "user"              text
);

-- Itemised bills: the guarantor's part of a registration's bills, and which bills are active.
ALTER TABLE strukpelayanan_t ADD COLUMN tglstruk timestamp, ADD COLUMN statusenabled boolean;

CREATE TABLE strukpelayananpenjamindetail_t (
    norec             text PRIMARY KEY,
    nostrukfk         text REFERENCES strukpelayanan_t (norec),
    kdrekananpenjamin integer REFERENCES rekanan_m (id),
    totalppenjamin    numeric
);
