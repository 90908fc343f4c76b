// Tests of the solver's parameter files: the record written and read back,
// the version gates read from hand-made files, the path check on sound,
// old, foreign and damaged files, the substructure records, the
// displacement readers' positions and refusals, and the relations.
#include "velkfrnt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "array.h"
#include "desrelac.h"
#include "frestric.h"
#include "prueba_bytes.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "parametr_test"

namespace {

const char *const EHP = "\\usr\\OBRAS\\A.TMP\\A.EHP";

// The count and the fill character make a string of exactly one byte, also for 0, where a string
// literal would end up empty.
std::string b8(unsigned v) { return std::string(1, (char)v); }
// A path in the record is a byte 1, its text and a line end, so "DES" takes 5 bytes. The length
// comes from the std::string, which lets a case put a NUL byte inside the text.
std::string path(const std::string &p) { return b8(1) + p + "\n"; }

// The defaults form a record that the reader accepts without a report. Each test changes just the
// fields it is about, so the fault it expects is the one thing that differs from a sound file. In
// particular numMaxVarDinam must stay at or below numVarDinam.
struct Param {
    int version = 109;
    std::string esfuerzos = EHP;   // "" : none
    uint16_t numVarDinam = 4, numMaxVarDinam = 2;
    bool campo22 = true;
    bool relaciones = false;
    int tipoFront = 0;
    std::string globales = "\\usr\\OBRAS\\A.TMP\\A.EPG", muros = "MUROS", des = "DES", dss = "DSS";
};

// PARAMETR as its writers leave it, for any version.
std::string param(const Param &p)
{
    // This fixed part is 35 bytes long, with the version in byte 6. The flag of the first path is
    // then byte 35 and its text starts at byte 36. Other tests cut and patch the record at these
    // offsets, so a changed width here has to be carried over to them.
    std::string s = u16(7) + u32(300) + b8(p.version) + u32(40) + u16(3) + u16(12) + u16(36) + b8(5) + u32(99) +
                    u16(p.numVarDinam) + b8(2) + u16(1) + u32(1234) + u16(48) + u16(77);
    // A missing path is a lone byte 0, with no text and no line end.
    s += p.esfuerzos.empty() ? b8(0) : path(p.esfuerzos);
    s += u32(6) + path(p.globales) + b8(0) + u16(0) + u16(p.numMaxVarDinam) + b8(p.tipoFront) + u16(1) + u16(0);
    // The last of the campo_final values. It comes before the version-gated paths, so leaving it
    // out shifts whatever follows it.
    if (p.campo22) s += u16(5);
    // The gates do not follow the order of the file: the wall path, written first, came in with
    // version 102, while the two displacement paths behind it date from 100. A record of version
    // 101 therefore goes straight from the fixed fields to "DES".
    if (p.version >= 102) s += path(p.muros);
    if (p.version >= 100) s += path(p.des) + path(p.dss);
    // The relation flag is the last byte of the record from version 104 on; the damaged-boolean
    // case relies on that place.
    if (p.version >= 104) s += b8(p.relaciones ? 1 : 0);
    return s;
}

// Keeps the parameter files of each test in the test unit's own directory tree. The library's path
// /usr/VELK/FRONT/X and the name X given to pon and toma lead to the same file.
class Parametros : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    }
    // Takes the content as a std::string, so that zero bytes and incomplete records reach the disk
    // as they are.
    void pon(const std::string &nombre, const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/" + nombre), bytes);
    }
    std::string toma(const std::string &nombre) { return UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/" + nombre)); }
};

TEST_F(Parametros, ElRegistroGrabadoSeLeeIgualConVersion109)
{
    // The version is left at 0 on purpose: the 109 read back further down comes from the writer,
    // not from the caller.
    front_t f{};
    f.primer_campo = 7;
    f.NumVar = 300;
    f.NumElem = 40;
    f.NumHip = 3;
    f.NumGdlFijos = 12;
    f.MaxNevab = 36;
    f.campo_byte_1 = 5;
    f.campo_long = 99;
    f.NumVarDinam = 4;
    f.campo_byte_2 = 2;
    f.NumSubEstructuras = 1;
    f.NumEsfuerzos = 1234;
    f.MaxEsfuerzos = 48;
    f.campo_short = 77;
    f.pathEsfuerzos = cad_duplica(EHP);
    f.NumEsfGlobales = 0;
    f.NumVarLigadas = 9;
    f.NumMaxVarDinam = 4;
    f.campo_final[0] = 1;
    f.campo_final[2] = 5;
    f.pathDesplazamientos = cad_duplica("DES");
    // Degree of freedom 10 is 0.5 times degree 4. The relation travels in its own file, and the
    // parameter record holds just a flag for it.
    desrelac_t *rel = desrelac_crea(10, 1);
    rel->relacion[0] = {0.5, 4};
    ASSERT_TRUE(desrelac_anyade(&f.relaciones, rel));
    // CIERTO selects PARAMETR.PRV and FALSO PARAMETR.FRT, for the writer and the reader alike.
    fr_graba_param(&f, CIERTO, NULL);
    EXPECT_TRUE(vdir_existe_fichero(FR_FICH_DESRELAC));
    // The temporary file must be gone once the record is in place.
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/FRONT/PARAMETR.TM$"));

    front_t g{};
    fr_lee_front(&g, CIERTO, NULL);
    EXPECT_EQ(g.version, 109);
    // Not the 5 assigned above: this byte does not keep the caller's value through the round trip.
    EXPECT_EQ(g.campo_byte_1, 8);
    EXPECT_EQ(g.primer_campo, 7);
    EXPECT_EQ(g.NumVar, 300u);
    EXPECT_EQ(g.NumElem, 40u);
    EXPECT_EQ(g.NumGdlFijos, 12);
    EXPECT_EQ(g.MaxNevab, 36);
    EXPECT_EQ(g.campo_long, 99u);
    EXPECT_EQ(g.campo_byte_2, 2);
    EXPECT_EQ(g.NumEsfuerzos, 1234u);
    EXPECT_EQ(g.MaxEsfuerzos, 48);
    EXPECT_EQ(g.campo_short, 77);
    EXPECT_STREQ(g.pathEsfuerzos, EHP);
    // With NumEsfGlobales at 0 there is no path of global values, and its absence is not reported.
    EXPECT_EQ(g.pathEsfGlobales, nullptr);
    EXPECT_EQ(g.NumVarLigadas, 9);
    EXPECT_EQ(g.NumMaxVarDinam, 4);
    EXPECT_EQ(g.campo_final[0], 1);
    EXPECT_EQ(g.campo_final[2], 5);
    EXPECT_EQ(g.pathMuros, nullptr);
    EXPECT_STREQ(g.pathDesplazamientos, "DES");
    ASSERT_NE(g.relaciones, nullptr);
    ASSERT_EQ(arr_GetNumElementos(g.relaciones), 1u);
    const desrelac_t *r = (const desrelac_t *)arr_GetPuntero(g.relaciones, 0);
    EXPECT_EQ(r->gdl, 10u);
    EXPECT_EQ(r->relacion[0].gdl, 4u);
    EXPECT_EQ(r->relacion[0].coef, 0.5);
    fr_libera_front(&g, NULL);

    // without relations the old relation file goes and the byte is 0
    desrelac_libera_todas(f.relaciones);
    // The list has just been freed, and the next write looks at this pointer to decide whether
    // there are relations.
    f.relaciones = NULL;
    fr_graba_param(&f, CIERTO, NULL);
    EXPECT_FALSE(vdir_existe_fichero(FR_FICH_DESRELAC));
    EXPECT_EQ(toma("PARAMETR.PRV").back(), '\0');
    fr_libera_front(&f, NULL);
    EXPECT_EQ(registro(), "");
}

TEST_F(Parametros, LasVersionesAntiguasTomanLasRutasFijas)
{
    // The versions lie on both sides of the gates. 99 still takes both fixed paths, 101 reads the
    // displacements from the record but not the walls, 103 reads both, and 108 adds the relation
    // flag.
    struct {
        int version;
        const char *muros, *desplaz;
        bool relaciones;
    } casos[] = {
        {0, FR_FICH_MUROFRNT, FR_FICH_DESPLAZ_RES, false},
        {99, FR_FICH_MUROFRNT, FR_FICH_DESPLAZ_RES, false},
        {101, FR_FICH_MUROFRNT, "DES", false},
        {103, "MUROS", "DES", false},
        {108, "MUROS", "DES", true},
    };
    for (const auto &c : casos) {
        Param p;
        p.version = c.version;
        p.relaciones = c.relaciones;
        pon("PARAMETR.FRT", param(p));
        if (c.relaciones) {
            // The flag in the record sends the reader to this second file, so it has to exist
            // before fr_lee_front runs. It holds one relation: degree 8, one term, coefficient 1.0
            // on degree 2.
            FILE *d = bin_abre_escritura(FR_FICH_DESRELAC, 0, "DesRelac", "t", NULL);
            bin_graba_ulong(1, d);
            bin_graba_ulong(8, d);
            bin_graba_ulong(1, d);
            bin_graba_double(1.0, d);
            bin_graba_ulong(2, d);
            bin_cierra_escritura(d, FR_FICH_DESRELAC, NULL);
        }
        front_t f{};
        fr_lee_front(&f, FALSO, NULL);
        EXPECT_EQ(f.version, c.version);
        EXPECT_STREQ(f.pathMuros, c.muros) << c.version;
        EXPECT_STREQ(f.pathDesplazamientos, c.desplaz) << c.version;
        EXPECT_EQ(f.relaciones != NULL, c.relaciones) << c.version;
        EXPECT_EQ(f.NumMaxVarDinam, 2);
        fr_libera_front(&f, NULL);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Parametros, ElCampoFinalSoloPuedeFaltarEnLaVersion0)
{
    Param p;
    p.version = 0;
    p.campo22 = false;
    p.numMaxVarDinam = 0;   // stands for NumVarDinam
    pon("PARAMETR.FRT", param(p));
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    EXPECT_EQ(f.campo_final[2], 0);
    // The record holds 0 here and 4 in NumVarDinam, and the reader hands out the 4. The other
    // versions' test shows a stored 2 kept as it is.
    EXPECT_EQ(f.NumMaxVarDinam, 4);
    fr_libera_front(&f, NULL);
    EXPECT_EQ(registro(), "");

    p.version = 100;
    p.campo22 = false;
    std::string s = param(p);
    // A version 100 record has neither wall path nor relation flag, so its tail is the paths "DES"
    // and "DSS" at 5 bytes each. Dropping those 10 bytes ends the file just where the missing
    // field would start.
    pon("PARAMETR.FRT", s.substr(0, s.size() - 2 * 5));   // ends right before the field
    // reported, then the paths that follow are missing: the file layer ends
    EXPECT_EXIT(
        {
            ignora_informes();
            fr_lee_front(&f, FALSO, NULL);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    // The reader ran in the child process of the exit test, so its report is looked up from the
    // parent in the error log on disk.
    EXPECT_EQ(informes("front->version == 0"), 1);
}

TEST_F(Parametros, ElModoEstrictoTerminaConCodigo4)
{
    Param p;
    // A maximum of 3 against a NumVarDinam of 1 breaks the one check this test is after. The
    // exit(0) behind the read makes the test fail if the reader returns instead of ending the
    // program.
    p.numVarDinam = 1;
    p.numMaxVarDinam = 3;
    pon("PARAMETR.FRT", param(p));
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            fr_pon_elemento_actual(17);
            front_t f{};
            fr_lee_front(&f, FALSO, NULL);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    // Strict mode belongs to the process and not to a front_t, so it is put back for the tests
    // that follow.
    fr_pon_modo_estricto(FALSO);
    EXPECT_NE(registro().find("front->NumMaxVarDinam <= front->NumVarDinam"), std::string::npos);
}

TEST_F(Parametros, LaRutaDeEsfuerzosSoloSaleDeUnFicheroSano)
{
    // The path check is narrower than the reader. Version 99 is read without a report by
    // fr_lee_front, yet it gives no path here, while version 0 does.
    const std::string sano = param(Param{});
    Param sin_ruta;
    sin_ruta.esfuerzos = "";
    Param v0;
    v0.version = 0;
    Param v50;
    v50.version = 50;
    Param v99;
    v99.version = 99;
    std::string mala_bool = sano;
    // The last byte is the relation flag, where just 0 and 1 make sense. The path itself is
    // intact, so refusing this file takes a check of the record to its end.
    mala_bool[mala_bool.size() - 1] = 7;
    // The path text starts at byte 36, so 48 bytes keep 12 of its 22 characters and no line end.
    std::string ruta_sin_fin = sano.substr(0, 38 + 10);
    struct {
        const char *caso;
        bool existe;
        std::string bytes;
        const char *esperada;
    } casos[] = {
        {"sin fichero", false, "", nullptr},
        {"109", true, sano, EHP},
        {"version 0", true, param(v0), EHP},
        {"version 50", true, param(v50), nullptr},
        {"version 99", true, param(v99), nullptr},
        {"sin ruta", true, param(sin_ruta), nullptr},
        {"version 110", true, sano.substr(0, 6) + b8(110) + sano.substr(7), nullptr},
        {"corto", true, sano.substr(0, 5), nullptr},
        {"ruta sin fin de linea", true, ruta_sin_fin, nullptr},
        {"cortado tras la ruta", true, sano.substr(0, sano.size() - 12), nullptr},
        {"booleano roto", true, mala_bool, nullptr},
        {"basura", true, std::string(300, '\xFF'), nullptr},
    };
    for (const auto &c : casos) {
        // Takes away the file of the previous case, which would otherwise answer for a case that
        // has none.
        std::filesystem::remove(unidad.en("usr/VELK/FRONT/PARAMETR.PRV"));
        if (c.existe) pon("PARAMETR.PRV", c.bytes);
        char *r = NULL;
        // A file that gives no path is a normal answer here: NULL comes back with no message box
        // and nothing in the log.
        const auto cajas = prueba_informes([&] { r = fr_path_esfuerzos_prv(NULL, NULL); }, 0);
        EXPECT_TRUE(cajas.empty()) << c.caso;
        if (c.esperada == nullptr) EXPECT_EQ(r, nullptr) << c.caso;
        else EXPECT_STREQ(r, c.esperada) << c.caso;
        // The path returned is a string of its own, which the caller has to free.
        if (r != NULL) cad_libera(r);
    }
    EXPECT_EQ(registro(), "");
}

// Files a solve cannot use: a modal-spectral model without its seismic
// record, and a NUL byte in any of the paths.  The path check answers no
// path; the reader reports the check naming the file (in strict mode the
// end, before anything is solved) and keeps no cut path.
TEST_F(Parametros, LosFicherosQueNoSePuedenUsarSeRehusanAlLeerlos)
{
    // The explicit length of 7 is needed: built from the literal alone, the string would stop at
    // the NUL and be just "A".
    const std::string nul("A\0B.DAT", 7);
    struct caso_t {
        const char *caso;
        Param p;
        std::string texto;
        // A pointer to member lets one loop check whichever path field the case spoils; nullptr
        // marks the case where no path is dropped.
        char *front_t::*ruta;   // the path refused, or none
    };
    std::vector<caso_t> casos;
    casos.push_back({"modal sin sismo", Param{}, "TipoFront 1 (modal espectral) con su registro sismico en ", nullptr});
    casos.back().p.tipoFront = 1;
    const std::string RUTA = "ruta sin bytes nulos en ";
    casos.push_back({"nulo en esfuerzos", Param{}, RUTA, &front_t::pathEsfuerzos});
    casos.back().p.esfuerzos = nul;
    casos.push_back({"nulo en globales", Param{}, RUTA, &front_t::pathEsfGlobales});
    casos.back().p.globales = nul;
    casos.push_back({"nulo en muros", Param{}, RUTA, &front_t::pathMuros});
    casos.back().p.muros = nul;
    casos.push_back({"nulo en desplazamientos", Param{}, RUTA, &front_t::pathDesplazamientos});
    casos.back().p.des = nul;
    casos.push_back({"nulo en subestructuras", Param{}, RUTA, &front_t::pathDesplazamientosSST});
    casos.back().p.dss = nul;
    casos.push_back({"nulo al final de la linea", Param{}, RUTA, &front_t::pathDesplazamientos});
    // The hardest place for the NUL: cut there, the text would read as a plausible "DES", so it
    // can be told apart just by comparing the length of the line with that of the string.
    casos.back().p.des = std::string("DES\0", 4);
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string bytes = param(c.p);
        pon("PARAMETR.PRV", bytes);
        char *r = NULL;
        EXPECT_TRUE(prueba_informes([&] { r = fr_path_esfuerzos_prv(NULL, NULL); }, 0).empty());
        EXPECT_EQ(r, nullptr);
        if (r != NULL) cad_libera(r);

        pon("PARAMETR.FRT", bytes);
        // Starts the log afresh, so that the text found after the child ends was written by this
        // case.
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
        EXPECT_EXIT(
            {
                fr_pon_modo_estricto(CIERTO);
                front_t f{};
                fr_lee_front(&f, FALSO, NULL);
                std::exit(0);
            },
            ::testing::ExitedWithCode(4), "");
        EXPECT_NE(registro().find(c.texto + FR_FICH_PARAMETR_FRT), std::string::npos) << registro();

        // lenient: reported once, the path dropped (the global values then
        // lack theirs: reported too), the rest read on
        front_t f{};
        const auto cajas = prueba_informes([&] { fr_lee_front(&f, CIERTO, NULL); }, 4);
        // Dropping the path of the global values leaves their count of 6 without a file, which
        // sets off a second report. The other cases give one.
        EXPECT_EQ(cajas.size(), c.ruta == &front_t::pathEsfGlobales ? 2u : 1u);
        // The strict run left its own report in the same log, but with the .FRT name. Searching
        // with the .PRV name counts the lenient run alone.
        EXPECT_EQ(informes(c.texto + FR_FICH_PARAMETR_PRV), 1) << registro();
        if (c.ruta != nullptr) {
            EXPECT_EQ(f.*c.ruta, nullptr);
        }
        // This is the last path of the record. Getting "DSS" right shows that the reader consumed
        // the whole refused line and stayed in step with the file.
        if (c.ruta != &front_t::pathDesplazamientosSST) {
            EXPECT_STREQ(f.pathDesplazamientosSST, "DSS");
        }
        EXPECT_EQ(f.NumVarDinam, 4);
        f.TipoFront = 0;   // its freeing would report it again
        fr_libera_front(&f, NULL);
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
    }
}

TEST_F(Parametros, LosRegistrosDeSubestructuraVanACadaPosicion)
{
    // FALSO opens the file for writing and CIERTO for reading. The records go through a file kept
    // open between calls, so each opening needs its fr_cierra_param_sst before the other mode is
    // used.
    fr_abre_param_sst(FALSO);
    for (uint16_t i = 0; i < 4; i++) {
        front_t r{};
        fr_inic_param_sst(&r, 0, 1);
        r.NumVar = 30 + i;
        r.NumElem = 7;
        r.NumHip = 2;
        r.NumGdlFijos = 3;
        r.MaxNevab = 9;
        r.NumVarExternas = 12;
        r.numUsos = i + 1;
        r.NumEsfuerzos = 100;
        r.MaxEsfuerzos = 5;
        // Two different bytes in the last field of the record, easy to recognise when a reader
        // with the shorter record length lands on them.
        r.NumVarLigadas = 0x4142;
        fr_graba_param_sst(i, &r);
    }
    fr_cierra_param_sst();
    const std::string bytes = toma("PARAMETR.SST");
    ASSERT_EQ(bytes.size(), 4u * 28);
    // Record 3 starts at 3 x 28 = 84 and NumVar follows a 2-byte field; its value is 30 + 3 = 33.
    EXPECT_EQ(bytes.substr(84 + 2, 4), u32(33));

    fr_abre_param_sst(CIERTO);
    front_t s{};
    fr_lee_front_sst(3, &s);
    EXPECT_EQ(s.NumVar, 33u);
    EXPECT_EQ(s.numUsos, 4);
    EXPECT_EQ(s.NumVarExternas, 12);
    EXPECT_EQ(s.NumVarLigadas, 0x4142);
    EXPECT_EQ(s.es_SST, 1);
    EXPECT_EQ(s.campo_final[0], 1);
    EXPECT_EQ(s.pathEsfuerzos, nullptr);
    // 26-byte records without the last field: record 3 from byte 78
    setenv("SINVARLIGADAS", "1", 1);
    fr_lee_front_sst(3, &s);
    unsetenv("SINVARLIGADAS");
    // The file still has 28-byte records, so byte 78 falls inside record 2 and NumVar is made of
    // that record's last four bytes, 80 to 83. The expected value is put together from the raw
    // bytes, low byte first, with masks because char may be signed.
    EXPECT_EQ(s.NumVar, (uint32_t)(bytes[78 + 2] & 0xFF) | (uint32_t)(bytes[78 + 3] & 0xFF) << 8 |
                            (uint32_t)(bytes[78 + 4] & 0xFF) << 16 | (uint32_t)(bytes[78 + 5] & 0xFF) << 24);
    EXPECT_EQ(s.NumVarLigadas, 0);
    // a record past the end is refused, not read past the file
    ignora_informes();
    // Records 0 to 3 exist, so 4 is the first index refused. The structure still held the previous
    // record, and the refusal must clear it.
    fr_lee_front_sst(4, &s);
    EXPECT_EQ(s.NumVar, 0u);
    fr_cierra_param_sst();
    EXPECT_EQ(informes("sst < registros de PARAMETR.SST"), 1);
}

TEST_F(Parametros, LosDesplazamientosSeLeenDeSuPosicionEnSesentaYCuatroBits)
{
    std::string s;
    // Each double equals its own index in the file, so the value a reader returns is the position
    // it read from.
    for (int i = 0; i < 64; i++) s += prueba_le64(i);
    pon("FZ.DES", s);
    FILE *f = lc_fopen("/usr/VELK/FRONT/FZ.DES", "rb", MODULO_FUENTE, __LINE__);
    // numvar 6, 2 hypotheses, 2 uses: use 1, hip 1, dof 5 at 6 x (1 + 2) + 4
    EXPECT_EQ(fr_lee_desplazamiento(1, 2, 6, 5, f, 0, 1, 2), 22.0);
    // The sign of a location number plays no part in its position: -5 reads the same place as 5.
    EXPECT_EQ(fr_lee_desplazamiento(1, 2, 6, -5, f, 0, 1, 2), 22.0);
    EXPECT_EQ(fr_lee_desplazamiento(0, 1, 6, 1, f, 16, 0, 1), 2.0);   // offset in bytes
    const int32_t locels[3] = {1, -2, 6};
    double v[3];
    // Hypothesis 0 of use 1 starts at 6 x (0 + 2 x 1) = 12, so location numbers 1, -2 and 6 read
    // positions 12, 13 and 17.
    EXPECT_EQ(fr_lee_desplazamientos(v, 0, 2, 6, 3, locels, f, 0, 1, 2), CIERTO);
    EXPECT_EQ(v[0], 12.0);
    EXPECT_EQ(v[1], 13.0);
    EXPECT_EQ(v[2], 17.0);
    // a position that a 32-bit count would wrap onto the file's start
    BOOL leido = CIERTO;
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_EQ(fr_lee_desplazamiento(0, 2, 0x20000000u, 1, f, 0, 1, 2, &leido), 0.0); });
    EXPECT_FALSE(leido);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("FZ.DES"), std::string::npos);
    ignora_informes();
    // An offset of 64 x 8 bytes is exactly the end of the file. The failed read also overwrites
    // the 12.0 left in v[0] by the earlier call.
    EXPECT_EQ(fr_lee_desplazamientos(v, 0, 1, 6, 3, locels, f, 64 * 8, 0, 1), FALSO);
    EXPECT_EQ(v[0], 0.0);
    ignora_informes();
    // With 6 variables the location numbers run from 1 to 6; 7 would read the first value of the
    // next block.
    EXPECT_EQ(fr_lee_desplazamiento(0, 1, 6, 7, f, 0, 0, 1), 0.0);
    EXPECT_EQ(fr_lee_desplazamiento(0, 1, 6, 1, f, 0, 1, 1), 0.0);
    lc_fclose(f);
    EXPECT_EQ(informes("pos < numvar"), 1);
    EXPECT_EQ(informes("uso < numUsos"), 1);
}

// ---- relations
desrelac_t *relacion(uint32_t gdl, std::vector<uint32_t> maestros)
{
    // Coefficients run 1, 2, 3 in the order of the masters.
    desrelac_t *r = desrelac_crea(gdl, (uint32_t)maestros.size());
    for (size_t i = 0; i < maestros.size(); i++) r->relacion[i] = {1.0 + (double)i, maestros[i]};
    return r;
}

TEST_F(Parametros, LasRelacionesQuedanOrdenadasYSinCiclos)
{
    array_t *t = NULL;
    // Added as 7, 3, 5 to show that insertion sorts by dependent degree. Their masters are 27, 23
    // and 25.
    for (uint32_t g : {7u, 3u, 5u}) EXPECT_TRUE(desrelac_anyade(&t, relacion(g, {g + 20})));
    ASSERT_EQ(arr_GetNumElementos(t), 3u);
    for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(((desrelac_t *)arr_GetPuntero(t, i))->gdl, 3 + 2 * i);
    ignora_informes();
    // A master may not itself be dependent, whichever of the two relations comes first, and may
    // not appear twice in one relation. Each of these three calls breaks one of those rules, and
    // the list stays at three.
    EXPECT_FALSE(desrelac_anyade(&t, relacion(9, {3})));    // refers to a dependent one
    EXPECT_FALSE(desrelac_anyade(&t, relacion(25, {1})));   // 5 depends on 25
    EXPECT_FALSE(desrelac_anyade(&t, relacion(11, {2, 2})));
    EXPECT_EQ(arr_GetNumElementos(t), 3u);
    EXPECT_EQ(informes("rel->relacion[i].gdl != rel_i->gdl"), 1);
    EXPECT_EQ(informes("rel_i->relacion[i].gdl != rel->gdl"), 1);
    EXPECT_EQ(informes("rel->relacion[i].gdl != rel->relacion[j].gdl"), 1);
    // written and read back
    EXPECT_EQ(fr_graba_relaciones(t), 1);
    array_t *l = desrelac_lee();
    ASSERT_EQ(arr_GetNumElementos(l), 3u);
    // Index 2 is degree 7 after sorting, whose master is 7 + 20 = 27.
    EXPECT_EQ(((desrelac_t *)arr_GetPuntero(l, 2))->relacion[0].gdl, 27u);
    desrelac_libera_todas(l);
    // written again: the old file stays whole until the new one replaces it
    // (it is the backup then); with no relation the file goes
    array_t *u = NULL;
    EXPECT_TRUE(desrelac_anyade(&u, relacion(4, {30})));
    const std::string antes = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/DESRELAC.DAT"));
    EXPECT_EQ(fr_graba_relaciones(u), 1);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/DESRELAC.DA$")), antes);
    l = desrelac_lee();
    ASSERT_EQ(arr_GetNumElementos(l), 1u);
    desrelac_libera_todas(l);
    // The result is the value for the record's relation flag: 1 when a file was written, 0 when
    // there is nothing to relate.
    EXPECT_EQ(fr_graba_relaciones(NULL), 0);
    EXPECT_FALSE(vdir_existe_fichero(FR_FICH_DESRELAC));
    desrelac_libera_todas(u);
    desrelac_libera_todas(t);
}

TEST_F(Parametros, LaListaModificadaSustituyeCadaGradoPorSusMaestros)
{
    array_t *t = NULL;
    desrelac_anyade(&t, relacion(5, {10, 11}));
    desrelac_anyade(&t, relacion(6, {11, 12}));
    struct {
        std::vector<int32_t> locel;
        std::vector<int32_t> modificado;
    } casos[] = {
        {{4, 5, 7}, {4, 10, 11, 7}},
        {{5, 6}, {10, 11, 12}},        // a shared master once
        {{5, 1, 2}, {10, 11, 1, 2}},   // the unrelated ones copied
    };
    for (const auto &c : casos) {
        EXPECT_TRUE(fr_hay_gdl_relacionado(t, (uint16_t)c.locel.size(), c.locel.data()));
        uint16_t n = 0;
        int32_t *m = NULL;
        // The masters take the place of their dependent degree, so the list can grow, as from 3 to
        // 4 entries in the first case. For {5, 6}, degree 5 gives 10 and 11, and degree 6 then
        // adds just 12. The function allocates the result and the caller frees it with mem_free.
        fr_locel_modificado(t, (uint16_t)c.locel.size(), c.locel.data(), &n, &m);
        EXPECT_EQ(std::vector<int32_t>(m, m + n), c.modificado);
        mem_free(m);
    }
    const int32_t libre[2] = {1, 2};
    EXPECT_FALSE(fr_hay_gdl_relacionado(t, 2, libre));
    desrelac_libera_todas(t);
}

TEST_F(Parametros, UnFicheroDeRelacionesConCuentasFalsasSeRehusa)
{
    FILE *d = bin_abre_escritura(FR_FICH_DESRELAC, 0, "DesRelac", "t", NULL);
    bin_graba_ulong(1000000, d);   // far more relations than the file holds
    bin_graba_ulong(8, d);
    bin_graba_ulong(1, d);
    bin_graba_double(1.0, d);
    bin_graba_ulong(2, d);
    bin_cierra_escritura(d, FR_FICH_DESRELAC, NULL);
    ignora_informes();
    array_t *l = desrelac_lee();
    // The count is checked against the size of the file before the list is filled, so even the one
    // complete relation behind it is not kept.
    EXPECT_EQ(arr_GetNumElementos(l), 0u);
    desrelac_libera_todas(l);
    EXPECT_EQ(informes("numElementos <= relaciones del fichero"), 1);
}

}  // namespace
