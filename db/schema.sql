-- The hospital tables the documents read, with only the columns they use. The real
-- database belongs to the hospital information system; this is the fixture of it that
-- tests and the demo load.

-- The blocks add the columns they read only when missing, so that any block can come
-- first; the columns an earlier block made are no news.
SET client_min_messages = warning;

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

-- The dispensing counter's receipts: prescriptions with their medicine and chronic-medicine
-- lines, over-the-counter sales with their detail lines, and medicine returns.
ALTER TABLE strukresep_t
    ADD COLUMN IF NOT EXISTS noresep        text,
    ADD COLUMN IF NOT EXISTS ruanganfk      integer,
    ADD COLUMN IF NOT EXISTS penulisresepfk integer;

CREATE TABLE jeniskemasan_m (
    id           integer PRIMARY KEY,
    jeniskemasan text
);

CREATE TABLE satuanstandar_m (
    id            integer PRIMARY KEY,
    satuanstandar text
);

ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS rke            integer,
    ADD COLUMN IF NOT EXISTS jeniskemasanfk integer,
    ADD COLUMN IF NOT EXISTS satuanviewfk   integer,
    ADD COLUMN IF NOT EXISTS qtydetailresep numeric;

CREATE TABLE pelayananpasienobatkronis_t (
    norec          text PRIMARY KEY,
    noregistrasifk text,
    strukresepfk   text,
    produkfk       integer,
    tglpelayanan   timestamp,
    rke            integer,
    jeniskemasanfk integer,
    satuanviewfk   integer,
    jumlah         numeric,
    qtydetailresep numeric,
    hargasatuan    numeric,
    hargadiscount  numeric,
    jasa           numeric
);

ALTER TABLE strukpelayanan_t
    ADD COLUMN IF NOT EXISTS nostruk_intern                 text,
    ADD COLUMN IF NOT EXISTS tglstruk                       timestamp,
    ADD COLUMN IF NOT EXISTS tglfaktur                      timestamp,
    ADD COLUMN IF NOT EXISTS namarekanan                    text,
    ADD COLUMN IF NOT EXISTS noteleponfaks                  text,
    ADD COLUMN IF NOT EXISTS namatempattujuan               text,
    ADD COLUMN IF NOT EXISTS objectruanganfk                integer,
    ADD COLUMN IF NOT EXISTS objectpegawaipenanggungjawabfk integer;

CREATE TABLE strukpelayanandetail_t (
    norec                text PRIMARY KEY,
    nostrukfk            text,
    objectprodukfk       integer,
    objectjeniskemasanfk integer,
    resepke              integer,
    qtyproduk            numeric,
    qtydetailresep       numeric,
    hargasatuan          numeric,
    hargadiscount        numeric,
    hargatambahan        numeric
);

CREATE TABLE strukretur_t (
    norec             text PRIMARY KEY,
    noretur           text,
    tglretur          timestamp,
    strukresepfk      text,
    objectpegawaifk   integer,
    objectruanganfk   integer,
    keteranganlainnya text
);

CREATE TABLE pelayananpasienretur_t (
    norec          text PRIMARY KEY,
    strukreturfk   text,
    produkfk       integer,
    jeniskemasanfk integer,
    rke            integer,
    jumlah         numeric,
    hargasatuan    numeric
);

-- Service and unit revenue reports: the product groups, a service's bill and the bill's
-- last receipt, the guarantors of a bill, and visits switched off.
CREATE TABLE IF NOT EXISTS kelompokproduk_m (
    id             integer PRIMARY KEY,
    kelompokproduk text
);
ALTER TABLE jenisproduk_m ADD COLUMN IF NOT EXISTS objectkelompokprodukfk integer REFERENCES kelompokproduk_m (id);
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS strukfk text REFERENCES strukpelayanan_t (norec);
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS nosbmlastfk text;
ALTER TABLE antrianpasiendiperiksa_t ADD COLUMN IF NOT EXISTS statusenabled boolean;
CREATE TABLE IF NOT EXISTS strukpelayananpenjamin_t (
    norec     text PRIMARY KEY,
    nostrukfk text REFERENCES strukpelayanan_t (norec)
);

-- Medical records: the visit resumes, their medicine lines, and the patient's passport and
-- the address masters the resumes print.
ALTER TABLE pasien_m ADD COLUMN paspor text;

CREATE TABLE kotakabupaten_m (
    id                integer PRIMARY KEY,
    namakotakabupaten text
);

CREATE TABLE kecamatan_m (
    id            integer PRIMARY KEY,
    namakecamatan text
);

CREATE TABLE desakelurahan_m (
    id                integer PRIMARY KEY,
    namadesakelurahan text
);

ALTER TABLE alamat_m
    ADD COLUMN objectkotakabupatenfk integer REFERENCES kotakabupaten_m (id),
    ADD COLUMN objectkecamatanfk     integer REFERENCES kecamatan_m (id),
    ADD COLUMN objectdesakelurahanfk integer REFERENCES desakelurahan_m (id);

-- keteranganlainnya tells the kind: 'RawatJalan' or 'RawatInap'.
CREATE TABLE resumemedis_t (
    norec                    text PRIMARY KEY,
    noregistrasifk           text REFERENCES antrianpasiendiperiksa_t (norec),
    tglresume                timestamp,
    pegawaifk                integer REFERENCES pegawai_m (id),
    statusenabled            boolean,
    keteranganlainnya        text,
    koderesume               text,
    diagnosisawal            text,
    icd                      text,
    jenispemeriksaan         text,
    riwayatlalu              text,
    ringkasanriwayatpenyakit text,
    pemeriksaanfisik         text,
    pemeriksaanpenunjang     text,
    hasilkonsultasi          text,
    terapi                   text,
    diagnosissekunder        text,
    tindakanprosedur         text,
    alergi                   text,
    diet                     text,
    instruksianjuran         text,
    hasillab                 text,
    kondisiwaktukeluar       text,
    pengobatandilanjutkan    text
);

CREATE TABLE resumemedisdetail_t (
    norec         text PRIMARY KEY,
    resumefk      text REFERENCES resumemedis_t (norec),
    namaobat      text,
    jumlah        numeric,
    dosis         text,
    frekuensi     text,
    carapemberian text
);

-- Medical-record forms: the forms and their elements, one filled-in document of a patient
-- and one answer per element, as the web application stores them.
CREATE TABLE emr_t (
    id      integer PRIMARY KEY,
    caption text
);

CREATE TABLE emrd_t (
    id            integer PRIMARY KEY,
    caption       text,
    type          text,
    nourut        integer,
    reportdisplay text,
    kodeexternal  text,
    satuan        text,
    statusenabled boolean
);

CREATE TABLE emrpasien_t (
    norec text PRIMARY KEY,
    noemr text,
    nocm  text
);

CREATE TABLE emrpasiend_t (
    norec         text PRIMARY KEY,
    emrpasienfk   text,
    emrfk         integer REFERENCES emr_t (id),
    emrdfk        integer REFERENCES emrd_t (id),
    value         text,
    statusenabled boolean
);

-- Pharmacy reports: prescriptions and their lines, over-the-counter sales and their lines.
-- Columns other areas may add too are added only when missing, so either block can come first.
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS tglresep timestamp;
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS noresep text;
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS penulisresepfk integer;
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS ruanganfk integer;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS rke text;
ALTER TABLE produk_m ADD COLUMN IF NOT EXISTS kdproduk text;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS tglstruk timestamp;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS nostruk_intern text;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS objectpegawaipenanggungjawabfk integer;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS nosbmlastfk text;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS objectruanganfk integer;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS objectkelompoktransaksifk integer;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS tglfaktur timestamp;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS namatempattujuan text;

CREATE TABLE IF NOT EXISTS satuanstandar_m (id integer PRIMARY KEY);
ALTER TABLE satuanstandar_m ADD COLUMN IF NOT EXISTS satuanstandar text;

CREATE TABLE IF NOT EXISTS jeniskemasan_m (id integer PRIMARY KEY);
ALTER TABLE jeniskemasan_m ADD COLUMN IF NOT EXISTS jeniskemasan text;

CREATE TABLE IF NOT EXISTS strukpelayanandetail_t (norec text PRIMARY KEY);
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS nostrukfk text;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS objectprodukfk integer;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS objectsatuanstandarfk integer;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS objectjeniskemasanfk integer;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS qtyproduk numeric;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS hargasatuan numeric;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS hargadiscount numeric;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS hargatambahan numeric;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS resepke integer;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS namakurirpengirim text;

-- Pharmacy reports: medicine returns and their lines.
CREATE TABLE IF NOT EXISTS strukretur_t (norec text PRIMARY KEY);
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS tglretur timestamp;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS noretur text;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS strukresepfk text;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS objectpegawaifk integer;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS objectruanganfk integer;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS statusenabled boolean;
ALTER TABLE strukretur_t ADD COLUMN IF NOT EXISTS keteranganlainnya text;

CREATE TABLE IF NOT EXISTS pelayananpasienretur_t (norec text PRIMARY KEY);
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS strukreturfk text;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS produkfk integer;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS jeniskemasanfk integer;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS satuanviewfk integer;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS tglpelayanan timestamp;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS rke text;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS jumlah numeric;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS hargajual numeric;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS hargasatuan numeric;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS hargadiscount numeric;
ALTER TABLE pelayananpasienretur_t ADD COLUMN IF NOT EXISTS jasa numeric;
-- Pharmacy reports: the unit a product is counted in.
ALTER TABLE produk_m ADD COLUMN IF NOT EXISTS objectsatuanstandarfk integer;
-- Pharmacy reports: the packaging and the compounding kind of a prescription line.
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS jeniskemasanfk integer;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS jenisobatfk integer;
CREATE TABLE IF NOT EXISTS jenisracikan_m (id integer PRIMARY KEY);
ALTER TABLE jenisracikan_m ADD COLUMN IF NOT EXISTS jenisracikan text;

-- Medicine labels: prescriptions with their medicine and chronic-medicine lines, the
-- pharmacy queue, over-the-counter sales with their lines, units and compounding kinds.
-- Columns are added where they are missing, so another area that needs the same ones
-- can add them too.
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS noresep text;
ALTER TABLE strukresep_t ADD COLUMN IF NOT EXISTS tglresep timestamp;
ALTER TABLE produk_m ADD COLUMN IF NOT EXISTS kekuatan numeric;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS tglstruk timestamp;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS nostruk_intern text;

CREATE TABLE IF NOT EXISTS satuanstandar_m (
    id            integer PRIMARY KEY,
    satuanstandar text
);
ALTER TABLE satuanstandar_m
    ADD COLUMN IF NOT EXISTS satuanstandar text;

CREATE TABLE IF NOT EXISTS jenisracikan_m (
    id           integer PRIMARY KEY,
    jenisracikan text
);
ALTER TABLE jenisracikan_m
    ADD COLUMN IF NOT EXISTS jenisracikan text;

CREATE TABLE IF NOT EXISTS jeniskemasan_m (
    id           integer PRIMARY KEY,
    jeniskemasan text
);
ALTER TABLE jeniskemasan_m
    ADD COLUMN IF NOT EXISTS jeniskemasan text;

ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS aturanpakai text;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS rke integer;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS jeniskemasanfk integer;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS keteranganpakai text;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS ispagi smallint;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS issiang smallint;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS issore smallint;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS ismalam smallint;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS satuanviewfk integer;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS qtydetailresep numeric;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS dosis numeric;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS jenisobatfk integer;

CREATE TABLE IF NOT EXISTS pelayananpasienobatkronis_t (
    norec          text PRIMARY KEY,
    noregistrasifk text,
    produkfk       integer,
    strukresepfk   text,
    aturanpakai    text,
    rke            integer,
    jeniskemasanfk integer
);
ALTER TABLE pelayananpasienobatkronis_t
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS produkfk integer,
    ADD COLUMN IF NOT EXISTS strukresepfk text,
    ADD COLUMN IF NOT EXISTS aturanpakai text,
    ADD COLUMN IF NOT EXISTS rke integer,
    ADD COLUMN IF NOT EXISTS jeniskemasanfk integer;

CREATE TABLE IF NOT EXISTS antrianapotik_t (
    norec    text PRIMARY KEY,
    noresep  text,
    jenis    text,
    noantri  integer,
    tglresep timestamp
);
ALTER TABLE antrianapotik_t
    ADD COLUMN IF NOT EXISTS noresep text,
    ADD COLUMN IF NOT EXISTS jenis text,
    ADD COLUMN IF NOT EXISTS noantri integer,
    ADD COLUMN IF NOT EXISTS tglresep timestamp;

CREATE TABLE IF NOT EXISTS strukpelayanandetail_t (
    norec                 text PRIMARY KEY,
    nostrukfk             text,
    objectprodukfk        integer,
    aturanpakai           text,
    resepke               integer,
    objectjeniskemasanfk  integer,
    ispagi                smallint,
    issiang               smallint,
    issore                smallint,
    ismalam               smallint,
    qtyproduk             numeric,
    qtydetailresep        numeric,
    dosis                 numeric,
    objectsatuanstandarfk integer
);
ALTER TABLE strukpelayanandetail_t
    ADD COLUMN IF NOT EXISTS nostrukfk text,
    ADD COLUMN IF NOT EXISTS objectprodukfk integer,
    ADD COLUMN IF NOT EXISTS aturanpakai text,
    ADD COLUMN IF NOT EXISTS resepke integer,
    ADD COLUMN IF NOT EXISTS objectjeniskemasanfk integer,
    ADD COLUMN IF NOT EXISTS ispagi smallint,
    ADD COLUMN IF NOT EXISTS issiang smallint,
    ADD COLUMN IF NOT EXISTS issore smallint,
    ADD COLUMN IF NOT EXISTS ismalam smallint,
    ADD COLUMN IF NOT EXISTS qtyproduk numeric,
    ADD COLUMN IF NOT EXISTS qtydetailresep numeric,
    ADD COLUMN IF NOT EXISTS dosis numeric,
    ADD COLUMN IF NOT EXISTS objectsatuanstandarfk integer;

-- Medicine label recaps: the user-action log entries that name the pharmacist of a
-- prescription.
CREATE TABLE IF NOT EXISTS logginguser_t (
    id                integer PRIMARY KEY,
    noreff            text,
    objectloginuserfk integer
);
ALTER TABLE logginguser_t
    ADD COLUMN IF NOT EXISTS noreff text,
    ADD COLUMN IF NOT EXISTS objectloginuserfk integer;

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
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS tglstruk timestamp, ADD COLUMN IF NOT EXISTS statusenabled boolean;

CREATE TABLE strukpelayananpenjamindetail_t (
    norec             text PRIMARY KEY,
    nostrukfk         text REFERENCES strukpelayanan_t (norec),
    kdrekananpenjamin integer REFERENCES rekanan_m (id),
    totalppenjamin    numeric
);

-- Remuneration: allocations of a period with their lines, closings with each staff
-- member's amount, and the room and service flags the remuneration reports read.
CREATE TABLE IF NOT EXISTS strukclosing_t (
    norec         text PRIMARY KEY,
    noclosing     text,
    tglclosing    timestamp,
    statusenabled boolean
);
CREATE TABLE IF NOT EXISTS strukpagu_t (
    norec        text PRIMARY KEY,
    periodeawal  timestamp
);
CREATE TABLE IF NOT EXISTS detailjenispagu_t (
    id              integer PRIMARY KEY,
    detailjenispagu text
);
CREATE TABLE IF NOT EXISTS strukdetailpagu_t (
    norec             text PRIMARY KEY,
    strukpagufk       text REFERENCES strukpagu_t (norec),
    pelayananpasienfk text REFERENCES pelayananpasien_t (norec),
    produkfk          integer REFERENCES produk_m (id),
    dokterid          integer REFERENCES pegawai_m (id),
    ruanganfk         integer REFERENCES ruangan_m (id),
    jenispagufk       integer,
    jenispagunilai    numeric,
    tglpelayanan      timestamp
);
CREATE TABLE IF NOT EXISTS detailpegawaipagu_t (
    norec               text PRIMARY KEY,
    strukclosingfk      text REFERENCES strukclosing_t (norec),
    norec_sdp           text,
    pegawaiid           integer REFERENCES pegawai_m (id),
    jenis               text,
    jenispaginilaitotal numeric,
    jpid                integer,
    djpid               integer
);
ALTER TABLE ruangan_m ADD COLUMN IF NOT EXISTS iseksekutif boolean;
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS isparamedis boolean,
    ADD COLUMN IF NOT EXISTS iscito boolean;

-- Remuneration lists: the period a closing closes, the room and state of each staff
-- share, and the employee's entry date, grade and functional position.
ALTER TABLE strukclosing_t
    ADD COLUMN IF NOT EXISTS tglawal timestamp,
    ADD COLUMN IF NOT EXISTS tglakhir timestamp;
ALTER TABLE detailpegawaipagu_t
    ADD COLUMN IF NOT EXISTS ruanganfk integer REFERENCES ruangan_m (id),
    ADD COLUMN IF NOT EXISTS statusenabled boolean;
CREATE TABLE IF NOT EXISTS sdm_golongan_m (
    id   integer PRIMARY KEY,
    name text
);
ALTER TABLE pegawai_m
    ADD COLUMN IF NOT EXISTS tglmasuk date,
    ADD COLUMN IF NOT EXISTS objectgolonganfk integer,
    ADD COLUMN IF NOT EXISTS objectjabatanfungsionalfk integer;

-- State-asset export: the transaction groups of the goods movements, the products'
-- asset codes, the receipts' suppliers and tax, the prescription lines' receipts.
CREATE TABLE IF NOT EXISTS kelompoktransaksi_m (
    id                integer PRIMARY KEY,
    kelompoktransaksi text
);
ALTER TABLE produk_m
    ADD COLUMN IF NOT EXISTS kodebmn text,
    ADD COLUMN IF NOT EXISTS statusenabled boolean;
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS objectrekananfk integer;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS hargappn numeric;
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS strukterimafk text,
    ADD COLUMN IF NOT EXISTS kdkelompoktransaksi integer;

-- Patient safety: the internal incident reports, their investigation worksheets, and the
-- incident types with their classes. Columns are added where they are missing, so another
-- area that needs the same ones can add them too.
CREATE TABLE IF NOT EXISTS jeniskeselamatan_m (
    id               integer PRIMARY KEY,
    nourut           text,
    jeniskeselamatan text
);
CREATE TABLE IF NOT EXISTS insidenkeselamatan_m (
    id                 integer PRIMARY KEY,
    jeniskesalamatanfk integer,
    namakeselamatan    text,
    nourut             integer
);
CREATE TABLE IF NOT EXISTS laporaninsideninternal_t (
    norec                text PRIMARY KEY,
    noregistrasifk       text,
    insidenkeselamatanfk integer,
    ruanganfk            integer,
    tglinsiden           timestamp,
    insiden              text
);
ALTER TABLE laporaninsideninternal_t
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS insidenkeselamatanfk integer,
    ADD COLUMN IF NOT EXISTS ruanganfk integer,
    ADD COLUMN IF NOT EXISTS tglinsiden timestamp,
    ADD COLUMN IF NOT EXISTS insiden text;
CREATE TABLE IF NOT EXISTS lembarkerjainvestigasi_t (
    norec             text PRIMARY KEY,
    laporaninsidenfk  text,
    regrading         text
);
ALTER TABLE lembarkerjainvestigasi_t
    ADD COLUMN IF NOT EXISTS laporaninsidenfk text,
    ADD COLUMN IF NOT EXISTS regrading text;

-- Pharmacy receipts: the guarantor's share of a bill.
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS totalprekanan numeric;

-- Staff training: the training plans with their participants, agendas and speakers, the
-- positions staff hold, the heads of units, and the evaluations of a training with their
-- scores. Columns are added where they are missing, so another area that needs the same
-- tables can add them too.
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectpendidikanterakhirfk integer;
ALTER TABLE ruangan_m ADD COLUMN IF NOT EXISTS objectpegawaikepalafk integer;
CREATE TABLE IF NOT EXISTS jabatan_m (
    id          integer PRIMARY KEY,
    namajabatan text
);
CREATE TABLE IF NOT EXISTS mappegawaijabatantounitkerja_m (
    id              integer PRIMARY KEY,
    objectpegawaifk integer,
    objectjabatanfk integer
);
CREATE TABLE IF NOT EXISTS asalproduk_m (
    id         integer PRIMARY KEY,
    asalproduk text
);
CREATE TABLE IF NOT EXISTS narasumber_m (
    id          integer PRIMARY KEY,
    namalengkap text
);
CREATE TABLE IF NOT EXISTS strukplanning_t (norec text PRIMARY KEY);
ALTER TABLE strukplanning_t
    ADD COLUMN IF NOT EXISTS noplanning text,
    ADD COLUMN IF NOT EXISTS statusenabled boolean,
    ADD COLUMN IF NOT EXISTS tglpengajuan timestamp,
    ADD COLUMN IF NOT EXISTS namaplanning text,
    ADD COLUMN IF NOT EXISTS deskripsiplanning text,
    ADD COLUMN IF NOT EXISTS tempat text,
    ADD COLUMN IF NOT EXISTS keteranganlainnya text,
    ADD COLUMN IF NOT EXISTS tglsiklusawal timestamp,
    ADD COLUMN IF NOT EXISTS tglsiklusakhir timestamp,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS narasumberfk integer;
CREATE TABLE IF NOT EXISTS strukplanningdetail_t (
    norec        text PRIMARY KEY,
    noplanningfk text,
    pegawaifk    integer,
    asalprodukfk integer
);
CREATE TABLE IF NOT EXISTS strukagenda_t (
    norec        text PRIMARY KEY,
    noplanningfk text
);
CREATE TABLE IF NOT EXISTS strukagendadetail_t (
    norec         text PRIMARY KEY,
    strukagendafk text,
    tglpelatihan  timestamp,
    sesikegiatan  text,
    keterangan    text,
    jpl           numeric
);
CREATE TABLE IF NOT EXISTS evaluasinarasumber_t (
    norec        text PRIMARY KEY,
    noplanningfk text,
    tglevaluasi  timestamp,
    materi       text,
    narasumberfk integer,
    saran        text,
    totalnilai   numeric
);
CREATE TABLE IF NOT EXISTS evaluasinarasumberdetail_t (
    norec                        text PRIMARY KEY,
    evaluasinarasumberfk         text,
    penguasaanmateri             numeric,
    ketepatanwaktu               numeric,
    sistematikapenyajian         numeric,
    penggunaanmetodedanalatbantu numeric,
    empati                       numeric,
    penggunaanbahasa             numeric,
    pemberianmotivasi            numeric,
    isimateri                    numeric,
    penyajianmateri              numeric,
    dapatditerapkanklinik        numeric,
    kesempatantanyajawab         numeric,
    kerjasamaantartimpengajar    numeric,
    penampilanfasilitator        numeric,
    pencapaiantujuanpembelajaran numeric
);
CREATE TABLE IF NOT EXISTS evaluasipenyelenggara_t (
    norec        text PRIMARY KEY,
    noplanningfk text,
    tglevaluasi  timestamp,
    materi       text,
    narasumberfk integer,
    saran        text,
    totalnilai   numeric
);
CREATE TABLE IF NOT EXISTS evaluasipenyelenggaradetail_t (
    norec                      text PRIMARY KEY,
    evaluasipenyelenggarafk    text,
    efektivitaspenyelenggaraan numeric,
    persiapan                  numeric,
    dapatditerapkanklinik      numeric,
    hubunganpeserta            numeric,
    hubunganantarpeserta       numeric,
    kebersihan                 numeric,
    kebersihantoilet           numeric
);

-- Clinical notes: the form an element belongs to (the transfer form and the admission
-- request letter test it).
ALTER TABLE emrd_t ADD COLUMN IF NOT EXISTS emrfk integer;

-- Service and unit revenue reports: the medical staff groups and the rooms each serves.
CREATE TABLE IF NOT EXISTS kelompokstafmedik_m (
    id                integer PRIMARY KEY,
    kelompokstafmedik text
);
CREATE TABLE IF NOT EXISTS mapkelompokstafmediktoruangan_m (
    objectruanganfk           integer REFERENCES ruangan_m (id),
    objectkelompokstafmedikfk integer REFERENCES kelompokstafmedik_m (id)
);

-- Cashier revenue reports: the payment methods of a receipt, the room a receipt was made
-- in, a bill's guarantor part and the bill of each price component. Columns and tables are
-- added where they are missing, so another area that needs the same ones can add them too.
CREATE TABLE IF NOT EXISTS carabayar_m (
    id        integer PRIMARY KEY,
    carabayar text
);
CREATE TABLE IF NOT EXISTS strukbuktipenerimaancarabayar_t (
    norec             text PRIMARY KEY,
    nosbmfk           text REFERENCES strukbuktipenerimaan_t (norec),
    objectcarabayarfk integer REFERENCES carabayar_m (id)
);
ALTER TABLE strukbuktipenerimaan_t ADD COLUMN IF NOT EXISTS objectruanganfk integer REFERENCES ruangan_m (id);
ALTER TABLE strukpelayanan_t ADD COLUMN IF NOT EXISTS totalprekanan numeric;
ALTER TABLE pelayananpasiendetail_t ADD COLUMN IF NOT EXISTS strukfk text REFERENCES strukpelayanan_t (norec);

-- Medical-record statistics: the views of the hospital statistics forms, as tables, and the
-- staff's qualification. Identity values are text as the hospital keeps them (codes with
-- their leading zeros, dates as written).
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectkualifikasijurusanfk integer;
CREATE TABLE v_rl_1_1new (
    kdrs              text,
    tglsuratijinlast  text,
    namars            text,
    jenisprofile      text,
    kelasrs           text,
    direktur          text,
    pemilikprofile    text,
    alamat            text,
    kotakodyakab      text,
    kodepos           text,
    telepon           text,
    faks              text,
    email             text,
    website           text,
    nosuratijinlast   text,
    signaturebylast   text,
    statussuratijin   text,
    masaberlakuijin   text,
    tahapanakreditasi text,
    statusakreditasi  text
);
CREATE TABLE v_jmlbedperruangan (
    singkatan text,
    jmlbed    integer
);
CREATE TABLE v_rl_1_1 (
    kdkualifikasijurusan text,
    idpegawai            integer
);
CREATE TABLE v_tenagakesehatankeperawatan (id integer);
CREATE TABLE v_tenagakesehatankeperawatanbidan (id integer);
CREATE TABLE v_tenagakesehatanmedisspesialisbedah (id integer);
CREATE TABLE v_tenagakesehatanfarmasi (id integer);
CREATE TABLE v_tenaganonkesehatan (jumlah integer);

-- Medical-record statistics: the bed facilities of the service lines, the activity by payment
-- method, and the staff blocks by qualification with each staff member's sex and status.
ALTER TABLE profile_m ADD COLUMN IF NOT EXISTS kodeexternal text, ADD COLUMN IF NOT EXISTS kdprofile text;
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectjeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS objectstatuspegawaifk integer;
CREATE TABLE masterrl_1_3_m (
    nourut            integer,
    objectjenisproduk integer
);
CREATE TABLE v_rl_1_3 (
    nourut         integer,
    jenispelayanan text,
    singkatan      text,
    jmltt          integer,
    deskkelas      text,
    statusenabled  boolean
);
CREATE TABLE v_masterrl_3_15 (
    nourut    integer,
    carabayar text
);
CREATE TABLE v_rl_3_15_ri (
    nourut      integer,
    nocmfk      integer,
    tglmasuk    timestamp,
    tglkeluar   timestamp,
    lamadirawat integer
);
CREATE TABLE v_rl_3_15_rj (nourut integer, nocmfk integer, tglmasuk timestamp);
CREATE TABLE v_rl_3_15_lab (nourut integer, nocmfk integer, tglmasuk timestamp);
CREATE TABLE v_rl_3_15_rad (nourut integer, nocmfk integer, tglmasuk timestamp);
CREATE TABLE v_rl_3_15_lain2 (nourut integer, nocmfk integer, tglmasuk timestamp);
ALTER TABLE v_tenagakesehatanfarmasi ADD COLUMN IF NOT EXISTS kdkualifikasijurusan text;
CREATE TABLE v_tenagakesehatanmedis (id integer);
CREATE TABLE v_tenagakesehatanmasyarakat (id integer);
CREATE TABLE v_tenagakesehatangizi (id integer);
CREATE TABLE v_tenagakesehatanterapifisik (id integer);
CREATE TABLE v_tenagakesehatanteknisi (id integer);
CREATE TABLE v_tenaganonkesehatandoktoral (id integer);
CREATE TABLE v_tenaganonkesehatanpascasarjana (id integer);
CREATE TABLE v_tenaganonkesehatansarjana (id integer);
CREATE TABLE v_tenaganonkesehatansarjanamuda (id integer);
CREATE TABLE v_tenaganonkesehatansmu (id integer);

-- Label-printer labels: a prescription line's second usage note and a product's own note.
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS keteranganpakai2 text;
ALTER TABLE produk_m ADD COLUMN IF NOT EXISTS keterangan text;

-- Maintenance: the work requests (planning rows) with their job statuses, kinds of job and
-- the employees' positions. Columns are added where they are missing, so another area that
-- needs the same ones can add them too.
CREATE TABLE IF NOT EXISTS strukplanning_t (
    norec text PRIMARY KEY
);
ALTER TABLE strukplanning_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean,
    ADD COLUMN IF NOT EXISTS tglplanning timestamp,
    ADD COLUMN IF NOT EXISTS startdate timestamp,
    ADD COLUMN IF NOT EXISTS duedate timestamp,
    ADD COLUMN IF NOT EXISTS deskripsiplanning text,
    ADD COLUMN IF NOT EXISTS rincianexecuteplanning_askep text,
    ADD COLUMN IF NOT EXISTS pelapor text,
    ADD COLUMN IF NOT EXISTS keteranganverifikasi text,
    ADD COLUMN IF NOT EXISTS signdate timestamp,
    ADD COLUMN IF NOT EXISTS worklist text,
    ADD COLUMN IF NOT EXISTS nomerlaporan text,
    ADD COLUMN IF NOT EXISTS qtyproduk numeric,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS objectpegawaipjawabfk integer,
    ADD COLUMN IF NOT EXISTS objectpegawaipjawabevaluasifk integer,
    ADD COLUMN IF NOT EXISTS narasumberfk integer,
    ADD COLUMN IF NOT EXISTS objectstatuspekerjaanfk integer,
    ADD COLUMN IF NOT EXISTS objectjenispekerjaanfk integer,
    ADD COLUMN IF NOT EXISTS objectjenisalatfk integer,
    ADD COLUMN IF NOT EXISTS objectprodukfk integer;
CREATE TABLE IF NOT EXISTS statuspekerjaan_m (
    id            integer PRIMARY KEY,
    namaexternal  text,
    reportdisplay text
);
CREATE TABLE IF NOT EXISTS jenispekerjaan_m (
    id            integer PRIMARY KEY,
    reportdisplay text
);
CREATE TABLE IF NOT EXISTS jabatan_m (
    id          integer PRIMARY KEY,
    namajabatan text
);
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS nama text;

-- Mortuary: the hospital's profile and the mortuary's patients, views of the hospital's
-- database that are tables here.
CREATE TABLE IF NOT EXISTS v_profile (
    id                integer PRIMARY KEY,
    namalengkap       text,
    alamatlengkap     text,
    namakotakabupaten text,
    kodepos           text,
    fixedphone        text,
    website           text,
    alamatemail       text
);
CREATE TABLE IF NOT EXISTS v_daftarpasieninstalasijenazah (
    noregistrasi    text PRIMARY KEY,
    nocm            text,
    namapasien      text,
    umurtahun       integer,
    umurbulan       integer,
    umurhari        integer,
    jeniskelamin    text,
    alamatlengkap   text,
    tglmeninggal    timestamp,
    dokterpemeriksa text
);

-- Nutrition: the diet orders whose meal labels the nutrition unit prints.
ALTER TABLE strukorder_t ADD COLUMN IF NOT EXISTS tglpelayananawal timestamp;
CREATE TABLE IF NOT EXISTS strukkirim_t (
    norec     text PRIMARY KEY,
    nokirim   text,
    qtyproduk numeric
);
CREATE TABLE IF NOT EXISTS jeniswaktu_m (
    id         integer PRIMARY KEY,
    jeniswaktu text
);
CREATE TABLE IF NOT EXISTS jenisdiet_m (
    id        integer PRIMARY KEY,
    jenisdiet text
);
CREATE TABLE IF NOT EXISTS kategorydiet_m (
    id            integer PRIMARY KEY,
    kategorydiet  text
);
ALTER TABLE orderpelayanan_t
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS nocmfk integer,
    ADD COLUMN IF NOT EXISTS strukorderfk text,
    ADD COLUMN IF NOT EXISTS strukkirimfk text,
    ADD COLUMN IF NOT EXISTS objectjeniswaktufk integer,
    ADD COLUMN IF NOT EXISTS objectjenisdietfk integer,
    ADD COLUMN IF NOT EXISTS objectkategorydietfk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS keteranganlainnya text,
    ADD COLUMN IF NOT EXISTS qtyprodukinuse numeric,
    ADD COLUMN IF NOT EXISTS jumlah numeric;

-- Cashier revenue reports: the amounts of a bill's guarantor part that the company-payer
-- receipt list prints. Columns are added where they are missing, so another area that
-- needs the same ones can add them too.
ALTER TABLE strukpelayananpenjamin_t
    ADD COLUMN IF NOT EXISTS totalppenjamin numeric,
    ADD COLUMN IF NOT EXISTS totalharusdibayar numeric,
    ADD COLUMN IF NOT EXISTS totalsudahdibayar numeric,
    ADD COLUMN IF NOT EXISTS totalbiaya numeric,
    ADD COLUMN IF NOT EXISTS noverifikasi text;

-- Logistics goods documents: the goods orders with their kind of request, the goods
-- receipts with their invoice, contract and supplier values, the receipt lines' source of
-- supply, and the realisations a receipt is linked to.
CREATE TABLE IF NOT EXISTS jenis_permintaan_m (
    id   integer PRIMARY KEY,
    name text
);
ALTER TABLE strukorder_t
    ADD COLUMN IF NOT EXISTS keteranganorder text,
    ADD COLUMN IF NOT EXISTS jenispermintaanfk integer,
    ADD COLUMN IF NOT EXISTS totalhargasatuan numeric;
ALTER TABLE ruangan_m ADD COLUMN IF NOT EXISTS kdruangan text;
ALTER TABLE rekanan_m ADD COLUMN IF NOT EXISTS kdrekanan text;
ALTER TABLE strukpelayanan_t
    ADD COLUMN IF NOT EXISTS nofaktur text,
    ADD COLUMN IF NOT EXISTS tglspk timestamp,
    ADD COLUMN IF NOT EXISTS tglkontrak timestamp,
    ADD COLUMN IF NOT EXISTS noteleponfaks text,
    ADD COLUMN IF NOT EXISTS namarekanan text,
    ADD COLUMN IF NOT EXISTS totaldiscount numeric,
    ADD COLUMN IF NOT EXISTS totalppn numeric,
    ADD COLUMN IF NOT EXISTS totalhargasatuan numeric,
    ADD COLUMN IF NOT EXISTS keteranganambil text,
    ADD COLUMN IF NOT EXISTS nokontrak text,
    ADD COLUMN IF NOT EXISTS nosppb text;
ALTER TABLE strukpelayanandetail_t ADD COLUMN IF NOT EXISTS objectasalprodukfk integer;
CREATE TABLE IF NOT EXISTS strukrealisasi_t (
    norec        text PRIMARY KEY,
    tglrealisasi timestamp
);
CREATE TABLE IF NOT EXISTS riwayatrealisasi_t (
    norec                  text PRIMARY KEY,
    penerimaanfk           text,
    objectstrukrealisasifk text
);

-- Hospital statistics, the yearly activity forms of numbered lines (RL 3.2, 3.7 to 3.11): the
-- master lists whose rows number the lines, and the views of the cases by line number.
CREATE TABLE v_master_rl_3_2 (nourut integer, jenispelayanan text);
CREATE TABLE v_rl_3_2 (
    nourut     integer,
    nocm       text,
    tglmasuk   timestamp,
    rujukan    integer,
    nonrujukan integer,
    dirawat    integer,
    dirujuk    integer,
    pulang     integer,
    matidiigd  integer,
    mati       integer
);
CREATE TABLE masterrl_3_7_m (nourut integer, jeniskegiatan text);
CREATE TABLE v_rl_3_7 (nourut integer, nocm text, tglpelayanan timestamp);
CREATE TABLE masterrl_3_8_m (nourut integer, jeniskegiatan text);
CREATE TABLE v_rl_3_8 (nourut integer, nocm text, tglpelayanan timestamp);
CREATE TABLE masterrl_3_9_m (nourut integer, namatindakan text);
CREATE TABLE v_rl_3_9 (nourut integer, nocm text, tglpelayanan timestamp);
CREATE TABLE masterrl_3_10_m (nourut integer, jeniskegiatan text);
CREATE TABLE v_rl_3_10 (nourut integer, nocm text, tglpelayanan timestamp);
CREATE TABLE masterrl_3_11_m (nourut integer, jenispelayanan text);
CREATE TABLE v_rl_3_11 (nourut integer, nocm text, tglpelayanan timestamp);

-- Cashier revenue reports: the external names of the staff and the logins that the cashier
-- receipt reports print.
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS namaexternal text;
ALTER TABLE loginuser_s ADD COLUMN IF NOT EXISTS namaexternal text;

-- Accounting journals: the journal mapping of rooms and product types (or products) to accounts.
CREATE TABLE IF NOT EXISTS mapjurnalmanual (
    id               integer PRIMARY KEY,
    objectruanganfk  integer,
    jpid             integer,
    kdperkiraan      text,
    namaperkiraan    text,
    jenis            text
);

-- Receivables: a guarantor's share of a bill with what is paid of it, the receivable
-- postings that gather shares, and the guarantors' addresses. Columns and tables are added
-- where they are missing, so another area that needs the same ones can add them too.
ALTER TABLE strukpelayananpenjamin_t
    ADD COLUMN IF NOT EXISTS totalppenjamin    numeric,
    ADD COLUMN IF NOT EXISTS totalharusdibayar numeric,
    ADD COLUMN IF NOT EXISTS totalsudahdibayar numeric,
    ADD COLUMN IF NOT EXISTS totalbiaya        numeric,
    ADD COLUMN IF NOT EXISTS noverifikasi      text;
CREATE TABLE IF NOT EXISTS strukposting_t (
    noposting         text PRIMARY KEY,
    tglposting        timestamp,
    keteranganlainnya text,
    statusenabled     boolean,
    kdhistorylogins   integer REFERENCES loginuser_s (id)
);
CREATE TABLE IF NOT EXISTS postinghutangpiutang_t (
    norec         text PRIMARY KEY,
    noposting     text REFERENCES strukposting_t (noposting),
    nostrukfk     text REFERENCES strukpelayananpenjamin_t (norec),
    statusenabled boolean
);
ALTER TABLE rekanan_m ADD COLUMN IF NOT EXISTS alamatlengkap text;
ALTER TABLE strukposting_t ADD COLUMN IF NOT EXISTS norec text;
ALTER TABLE strukbuktipenerimaan_t ADD COLUMN IF NOT EXISTS objectkelompoktransaksifk integer;

-- Logistics procurement: the procurement orders' letter numbers, dates, supplier and signers,
-- their lines' units, VAT, product description and confirmed quantity, the employees' procurement
-- roles and the orders' verification.
ALTER TABLE strukorder_t
    ADD COLUMN IF NOT EXISTS noorderintern text,
    ADD COLUMN IF NOT EXISTS noorderrfq text,
    ADD COLUMN IF NOT EXISTS noorderhps text,
    ADD COLUMN IF NOT EXISTS nokontrakspk text,
    ADD COLUMN IF NOT EXISTS nourutlogin integer,
    ADD COLUMN IF NOT EXISTS tglvalidasi timestamp,
    ADD COLUMN IF NOT EXISTS tglhps timestamp,
    ADD COLUMN IF NOT EXISTS tglkontrak timestamp,
    ADD COLUMN IF NOT EXISTS keterangankeperluan text,
    ADD COLUMN IF NOT EXISTS keteranganlainnya text,
    ADD COLUMN IF NOT EXISTS namarekanansales text,
    ADD COLUMN IF NOT EXISTS alamat text,
    ADD COLUMN IF NOT EXISTS alamattempattujuan text,
    ADD COLUMN IF NOT EXISTS totalbiayakirim numeric,
    ADD COLUMN IF NOT EXISTS status text,
    ADD COLUMN IF NOT EXISTS objectpegawaispkfk integer,
    ADD COLUMN IF NOT EXISTS objectpegawaihpsfk integer,
    ADD COLUMN IF NOT EXISTS objectpetugasfk integer,
    ADD COLUMN IF NOT EXISTS objectrekananfk integer,
    ADD COLUMN IF NOT EXISTS objectsrukverifikasifk text;
ALTER TABLE orderpelayanan_t
    ADD COLUMN IF NOT EXISTS objectsatuanstandarfk integer,
    ADD COLUMN IF NOT EXISTS hargappn numeric,
    ADD COLUMN IF NOT EXISTS deskripsiprodukquo text,
    ADD COLUMN IF NOT EXISTS tglpelayananakhir timestamp,
    ADD COLUMN IF NOT EXISTS qtyprodukkonfirmasi numeric;
ALTER TABLE rekanan_m ADD COLUMN IF NOT EXISTS alamatlengkap text;
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectjabatanfungsionalfk integer;
CREATE TABLE IF NOT EXISTS jabatanppk_m (
    id          integer PRIMARY KEY,
    namajabatan text
);
CREATE TABLE IF NOT EXISTS mapjabatanppktopegawai_m (
    objectpegawaifk    integer,
    objectjabatanppkfk integer
);
CREATE TABLE IF NOT EXISTS strukverifikasi_t (
    norec                 text PRIMARY KEY,
    noverifikasi          text,
    tglverifikasi         timestamp,
    objectpegawaipjawabfk integer
);

-- Pharmacy: the medication forms whose lines the pharmacy hands over to the nurses.
CREATE TABLE IF NOT EXISTS routefarmasi (
    id   integer PRIMARY KEY,
    name text
);
CREATE TABLE IF NOT EXISTS formulirobat_t (
    norec    text PRIMARY KEY,
    norec_pd text,
    alergi   text
);
CREATE TABLE IF NOT EXISTS formulirobatdetail_t (
    norec            text PRIMARY KEY,
    formulirobatfk   text,
    produkfk         integer,
    dosis            text,
    routefk          integer,
    tglpelayanan     timestamp,
    pegawaifarmasifk integer,
    perawatfk        integer,
    ispagi           smallint,
    issiang          smallint,
    issore           smallint,
    ismalam          smallint
);

-- Fee-for-service reports: the product and time of a service's price-component rows.
ALTER TABLE pelayananpasiendetail_t ADD COLUMN IF NOT EXISTS produkfk integer;
ALTER TABLE pelayananpasiendetail_t ADD COLUMN IF NOT EXISTS tglpelayanan timestamp;

-- Hospital statistics, the yearly activity forms of keyed and named lines and of fixed cells
-- (RL 3.3, 3.6, 3.12, 3.13, 3.14).
CREATE TABLE masterrl_3_14_m (kode text, smf text);
CREATE TABLE v_rl_3_14 (
    kode              text,
    nocm              text,
    tglmasuk          timestamp,
    rujukanpuskesmas  integer,
    rujukanfaskeslain integer,
    rujukanrs         integer
);
CREATE TABLE v_rl_3_12 (
    kdjeniskontrasepsi text,
    jeniskontrasepsi   text,
    tglperiksa         timestamp,
    anc                integer,
    pascapersalinan    integer,
    bukanrujukan       integer,
    rujukanri          integer,
    rujukanrj          integer,
    nifas              integer,
    abortus            integer,
    lainnya            integer,
    kunjunganulang     integer,
    jmlefek            integer,
    dirujukkeatas      integer
);
CREATE TABLE masterrl_3_3_m (nourut integer, jeniskegiatan text);
CREATE TABLE v_rl_3_3 (nourut integer, jeniskegiatan text, nocm text, tglpelayanan timestamp);
CREATE TABLE masterrl_3_6_m (nourut integer, namatindakan text);
CREATE TABLE v_rl_3_6 (nourut integer, namatindakan text, levelproduk text, nocm text, tglpelayanan timestamp);
CREATE TABLE v_rl_3_13_1 (isgeneric integer, isformularium integer, tglterima timestamp, jmlterima numeric,
                          jmlstok numeric);
CREATE TABLE v_rl_3_13_2 (isgeneric integer, isformularium integer, kdinstalasi integer, tglstruk timestamp,
                          jmlbarang numeric);

-- Cashier's cash and bank: the prepared runs of the daily cash-bank book, of the count's
-- minutes and of their attachment, which the web application writes and the documents read.
CREATE TABLE tempbukukasumum_t (
    idbukukasumum text,
    nobukti       text,
    tglpenerimaan timestamp,
    kdperkiraan   text,
    namaperkiraan text,
    kettransaksi  text,
    debit         numeric(18, 2),
    kredit        numeric(18, 2),
    saldo         numeric(18, 2),
    saldoawal     numeric(18, 2),
    saldoakhir    numeric(18, 2)
);
CREATE TABLE temp_ba_kasbank_t (
    idtempberita text,
    jenis        text,
    penerimaan   numeric(18, 2),
    pengeluaran  numeric(18, 2),
    jumlah       numeric(18, 2),
    saldoawal    numeric(18, 2),
    saldoakhir   numeric(18, 2)
);
CREATE TABLE temp_lampiranba_kasbank_t (
    idtemplampiran text,
    pecahan100k    integer,
    pecahan50k     integer,
    pecahan20k     integer,
    pecahan10k     integer,
    pecahan5k      integer,
    pecahan2k      integer,
    pecahan1k      integer,
    pecahan500     integer,
    pecahan200     integer,
    pecahan100     integer,
    bribank        numeric(18, 2),
    depositobank   numeric(18, 2),
    terbilangbank  text
);

-- Service and unit revenue reports: the online reservations with their patient, room and
-- confirmation; the product and service time of a price component; the rows the web
-- application stores for one run of the doctors' service reports; the revenue view of
-- registrations, a table here.
ALTER TABLE antrianpasienregistrasi_t
    ADD COLUMN IF NOT EXISTS nocmfk integer,
    ADD COLUMN IF NOT EXISTS namapasien text,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS isconfirm boolean;
ALTER TABLE pelayananpasiendetail_t
    ADD COLUMN IF NOT EXISTS produkfk integer,
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp;
CREATE TABLE IF NOT EXISTS templaporanlayanan_t (
    idlaplayanan   text,
    tgllayanan     timestamp,
    nocm           text,
    namapasien     text,
    unit           text,
    namadokter     text,
    kelompokpasien text,
    statusinap     text,
    rekanan        text,
    kelas          text,
    layanan        text,
    tarif          numeric,
    jumlah         numeric,
    paid           text
);
CREATE TABLE IF NOT EXISTS v_pendapatan (
    tglregistrasi               timestamp,
    noregistrasi                text,
    nocm                        text,
    namapasien                  text,
    statusenabled               boolean,
    objectruanganfk             integer,
    namaruangan                 text,
    namalengkap                 text,
    pegawaifk                   integer,
    kpid                        integer,
    prid                        integer,
    karcis                      numeric,
    volkarcis                   numeric,
    embos                       numeric,
    volembos                    numeric,
    konsul                      numeric,
    volkonsul                   numeric,
    tindakan                    numeric,
    voltindakan                 numeric,
    diskon                      numeric,
    kelompokpasien              text,
    nonpj                       numeric,
    pj                          numeric,
    verif                       numeric,
    objectjenisprodukfk         integer,
    norecbatal                  text,
    objectdepartemenfk          integer,
    objectkelompokpasienlastfk  integer
);

-- Logistics goods issues: the issue headers with their order, kind of request, transaction
-- group, rooms, employees and remark, and their lines. Columns are added where they are
-- missing, so another area that needs the same ones can add them too.
ALTER TABLE strukkirim_t
    ADD COLUMN IF NOT EXISTS tglkirim timestamp,
    ADD COLUMN IF NOT EXISTS noorderfk text,
    ADD COLUMN IF NOT EXISTS jenispermintaanfk integer,
    ADD COLUMN IF NOT EXISTS objectkelompoktransaksifk integer,
    ADD COLUMN IF NOT EXISTS objectruanganasalfk integer,
    ADD COLUMN IF NOT EXISTS objectruangantujuanfk integer,
    ADD COLUMN IF NOT EXISTS objectpegawaipengirimfk integer,
    ADD COLUMN IF NOT EXISTS objectpegawaipenerimafk integer,
    ADD COLUMN IF NOT EXISTS keteranganlainnyakirim text;
CREATE TABLE IF NOT EXISTS kirimproduk_t (norec text PRIMARY KEY);
ALTER TABLE kirimproduk_t
    ADD COLUMN IF NOT EXISTS nokirimfk text,
    ADD COLUMN IF NOT EXISTS nostrukterimafk text,
    ADD COLUMN IF NOT EXISTS objectprodukfk integer,
    ADD COLUMN IF NOT EXISTS objectasalprodukfk integer,
    ADD COLUMN IF NOT EXISTS objectsatuanstandarfk integer,
    ADD COLUMN IF NOT EXISTS qtyproduk numeric,
    ADD COLUMN IF NOT EXISTS qtyorder numeric,
    ADD COLUMN IF NOT EXISTS hargasatuan numeric;

-- Logistics stock reports: the stock closings with their counted products and recap rows, the
-- receipt lines' closing and expiry, the rooms' stock rows, the employees' internal position,
-- and the two tables the web application prepares for the stock-taking report and the stock card.
CREATE TABLE IF NOT EXISTS strukclosing_t (
    norec      text PRIMARY KEY,
    tglclosing timestamp
);
CREATE TABLE IF NOT EXISTS stokprodukdetailopname_t (
    norec           text PRIMARY KEY,
    noclosingfk     text,
    nostrukterimafk text,
    objectprodukfk  integer,
    objectruanganfk integer,
    qtyproduksystem numeric,
    harganetto1     numeric
);
ALTER TABLE strukpelayanandetail_t
    ADD COLUMN IF NOT EXISTS noclosingfk text,
    ADD COLUMN IF NOT EXISTS tglkadaluarsa timestamp;
CREATE TABLE IF NOT EXISTS rekappersediaan_t (
    produkfk          integer,
    strukclosingfk    text,
    objectruanganfk   integer,
    bawal             numeric,
    hargaawal         numeric,
    jumlahawal        numeric,
    bpenerimaan       numeric,
    hargapenerimaan   numeric,
    jumlahpenerimaan  numeric,
    bpengeluaran      numeric,
    hargapengeluaran  numeric,
    jumlahpengeluaran numeric,
    bakhir            numeric,
    hargaakhir        numeric,
    jumlahakhir       numeric,
    sumberdana        text,
    tglmasuk          timestamp,
    tglkeluar         timestamp
);
CREATE TABLE IF NOT EXISTS stokprodukdetail_t (
    norec              text PRIMARY KEY,
    objectprodukfk     integer,
    nostrukterimafk    text,
    qtyproduk          numeric,
    harganetto1        numeric,
    objectruanganfk    integer,
    objectasalprodukfk integer
);
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectjabataninternalfk integer;
CREATE TABLE IF NOT EXISTS temp_laporanstokopname_t (
    tanggal         timestamp,
    objectruanganfk integer,
    ruangan         text,
    kodebarang      text,
    namabarang      text,
    satuan          text,
    jumlah          numeric,
    hargasatuan     numeric,
    total           numeric,
    tglkadaluarsa   timestamp
);
CREATE TABLE IF NOT EXISTS tempriwayatpersediaan_t (
    idriwayat      text,
    namaproduk     text,
    objectprodukfk integer,
    kodebmn        text,
    satuanstandar  text,
    tglstruk       timestamp,
    qtyawal        numeric,
    ttlawal        numeric,
    harga          numeric,
    qtymasuk       numeric,
    ttlmasuk       numeric,
    qtykeluar      numeric,
    ttlkeluar      numeric,
    qtyakhir       numeric,
    ttlakhir       numeric
);

-- Radiology bridging: the picture archive's drop folders, order and result messages.
CREATE TABLE IF NOT EXISTS settingdatafixed_m (
    id         integer PRIMARY KEY,
    nilaifield text
);
ALTER TABLE jenisproduk_m ADD COLUMN IF NOT EXISTS namaexternal text;
ALTER TABLE jeniskelamin_m ADD COLUMN IF NOT EXISTS kodeexternal text;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS strukorderfk text;
CREATE TABLE IF NOT EXISTS hasilradiologi_t (
    norec             text PRIMARY KEY,
    noregristrasifk   text REFERENCES pasiendaftar_t (norec),
    pelayananpasienfk text REFERENCES pelayananpasien_t (norec),
    pegawaifk         integer REFERENCES pegawai_m (id),
    tanggal           timestamp,
    keterangan        text
);

-- Service reports, examination recaps: the department whose recaps count a product.
ALTER TABLE produk_m ADD COLUMN IF NOT EXISTS objectdepartemenfk integer;

-- Service reports and medical records, daily censuses: a registration's stay in a ward,
-- room, bed and class; beds and their status; the rooms' ward, class and bed quantity.
ALTER TABLE kamar_m
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS qtybed integer;
CREATE TABLE IF NOT EXISTS statusbed_m (
    id        integer PRIMARY KEY,
    statusbed text
);
CREATE TABLE IF NOT EXISTS tempattidur_m (
    id                integer PRIMARY KEY,
    objectkamarfk     integer REFERENCES kamar_m (id),
    objectstatusbedfk integer REFERENCES statusbed_m (id),
    nomorbed          integer
);
CREATE TABLE IF NOT EXISTS registrasipelayananpasien_t (
    norec               text PRIMARY KEY,
    noregistrasifk      text REFERENCES pasiendaftar_t (norec),
    objectruanganfk     integer REFERENCES ruangan_m (id),
    objectkamarfk       integer REFERENCES kamar_m (id),
    objecttempattidurfk integer REFERENCES tempattidur_m (id),
    objectkelasfk       integer REFERENCES kelas_m (id)
);

-- Medical-record forms: the style of a form element (the ward nursing sheet reads only style 174).
ALTER TABLE emrd_t ADD COLUMN IF NOT EXISTS style text;

-- Accounting journals, posted journals: the journal entries with their debit and credit lines
-- and the chart of accounts, and the amount of each payment line of a receipt. Columns and
-- tables are added where they are missing, so another area that needs the same ones can add
-- them too.
CREATE TABLE IF NOT EXISTS chartofaccount_m (
    id          integer PRIMARY KEY,
    noaccount   text,
    namaaccount text
);
CREATE TABLE IF NOT EXISTS postingjurnaltransaksi_t (
    norec                    text PRIMARY KEY,
    nojurnal                 text,
    nojurnal_intern          text,
    norecrelated             text,
    namaproduktransaksi      text,
    deskripsiproduktransaksi text
);
CREATE TABLE IF NOT EXISTS postingjurnaltransaksid_t (
    norec           text PRIMARY KEY,
    norecrelated    text REFERENCES postingjurnaltransaksi_t (norec),
    objectaccountfk integer REFERENCES chartofaccount_m (id),
    hargasatuand    numeric,
    hargasatuank    numeric
);
ALTER TABLE strukbuktipenerimaancarabayar_t ADD COLUMN IF NOT EXISTS totaldibayar numeric;
ALTER TABLE strukbuktipenerimaan_t ADD COLUMN IF NOT EXISTS statusenabled boolean;
ALTER TABLE pelayananpasien_t ADD COLUMN IF NOT EXISTS statusenabled boolean;

-- Patient safety: the quality indicators and their recorded values.
CREATE TABLE IF NOT EXISTS indikatorrensar_m (
    id                 integer PRIMARY KEY,
    indikator          text,
    objectdepartemenfk integer,
    statusenabled      boolean
);
CREATE TABLE IF NOT EXISTS sasaranmutu_t (
    norec        text PRIMARY KEY,
    indikatorfk  integer REFERENCES indikatorrensar_m (id),
    keterangan   text,
    tgl          timestamp,
    tglnilai     timestamp,
    nilai        numeric,
    departemenfk integer,
    ruanganfk    integer
);
-- Patient safety: the incident report to the quality committee.
ALTER TABLE laporaninsideninternal_t
    ADD COLUMN IF NOT EXISTS jeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS penanggungbiayapasienfk integer,
    ADD COLUMN IF NOT EXISTS tglahir timestamp,
    ADD COLUMN IF NOT EXISTS tglmasuk timestamp,
    ADD COLUMN IF NOT EXISTS tgllapor timestamp,
    ADD COLUMN IF NOT EXISTS tglterima timestamp,
    ADD COLUMN IF NOT EXISTS namapasien text,
    ADD COLUMN IF NOT EXISTS nocm text,
    ADD COLUMN IF NOT EXISTS kronologisinsiden text,
    ADD COLUMN IF NOT EXISTS tempatinsiden text,
    ADD COLUMN IF NOT EXISTS unitterkait text,
    ADD COLUMN IF NOT EXISTS penanganan text,
    ADD COLUMN IF NOT EXISTS langkahpenanganan text,
    ADD COLUMN IF NOT EXISTS pembuatlaporan text,
    ADD COLUMN IF NOT EXISTS penerimalaporan text,
    ADD COLUMN IF NOT EXISTS lain5 text,
    ADD COLUMN IF NOT EXISTS lain6 text,
    ADD COLUMN IF NOT EXISTS lain7 text,
    ADD COLUMN IF NOT EXISTS lain9 text,
    ADD COLUMN IF NOT EXISTS tim13 text,
    ADD COLUMN IF NOT EXISTS petugas13 text,
    ADD COLUMN IF NOT EXISTS umur text,
    ADD COLUMN IF NOT EXISTS jenisinsiden text,
    ADD COLUMN IF NOT EXISTS pelaporinsiden text,
    ADD COLUMN IF NOT EXISTS insidenpenyangkut text,
    ADD COLUMN IF NOT EXISTS jiwa text,
    ADD COLUMN IF NOT EXISTS akibatinsiden text,
    ADD COLUMN IF NOT EXISTS dilakukanoleh text,
    ADD COLUMN IF NOT EXISTS kejadiansama text,
    ADD COLUMN IF NOT EXISTS grading text,
    ADD COLUMN IF NOT EXISTS insidenterjadipada text;

-- Emergency fee-for-service recap: its third signer is found by the position a staff member applied for.
ALTER TABLE pegawai_m ADD COLUMN IF NOT EXISTS objectjabatanlamarfk integer;

-- Diagnostic-support fee-for-service reports: their fees are computed from the component's unit price.
ALTER TABLE pelayananpasiendetail_t ADD COLUMN IF NOT EXISTS hargasatuan numeric;
