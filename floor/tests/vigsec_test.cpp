// Tests of the beam section in files: the text form against the record's
// table, binary records of every format that changed it written from the
// table and read back, the version word, damaged types, the conversion of
// old beam types and the lowered-block flanges.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "obramat.h"
#include "prueba_planta.h"
#include "velkio.h"
#include "vigsec.h"

namespace {

// The bytes of a record as the table lays them out.
struct Escritor {
    std::string b;
    // Low byte first, so the version word 1 is written as the bytes 01 00.
    void u16(uint16_t v) { b.append({(char)(v & 0xFF), (char)(v >> 8)}); }
    void byte(uint8_t v) { b.push_back((char)v); }
    // Copies the bit pattern into an integer and sends out its bytes from the lowest up, so the
    // order in the file does not depend on the machine running the test.
    void dbl(double v)
    {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) b.push_back((char)((u >> (8 * i)) & 0xFF));
    }
};

// Field values of the record in the table's order.
struct Campos {
    uint16_t tipo = VT_CANTOF;
    uint8_t izq = 1, der = 0;
    // Width, depth, right flange, left flange, flange depth and level come first, with the right
    // flange before the left. The depth and flange depth carry six decimals so that rounding on
    // reading is visible.
    double d[8] = {0.30, 0.654321, 0.0, 0.2, 0.123456, -0.05, 0.0, 0.0};
    uint16_t indice = 3, tipoPret = 4;
    double tension = 2.5, balasto = 7000;
    uint16_t idMuro = 9, apoyoI = 2, apoyoD = 2;
    // The third value, 0.25, is the left beam width that the binary test looks for.
    double muro[6] = {0.15, 0.15, 0.25, 0.0, 0.0, 0.0};
};

// Builds the expected bytes without using the code under test. The fixed part takes 72 bytes;
// formats above 52 add 16 for the soil, and wall beams above format 60 add 54 more, 142 in all.
// The version word adds another 2.
std::string registro_de(const Campos &c, int formato, bool version)
{
    Escritor e;
    if (version) e.u16(1);
    e.u16(c.tipo);
    e.byte(c.izq);
    e.byte(c.der);
    for (double v : c.d) e.dbl(v);
    e.u16(c.indice);
    e.u16(c.tipoPret);
    if (formato > 52) {
        e.dbl(c.tension);
        e.dbl(c.balasto);
    }
    // Both conditions are needed: a wall beam in format 60 has no wall data, and other types never
    // carry it.
    if (formato > 60 && c.tipo == VMURO_OBRA) {
        e.u16(c.idMuro);
        e.u16(c.apoyoI);
        e.u16(c.apoyoD);
        for (double v : c.muro) e.dbl(v);
    }
    return e.b;
}

}   // namespace

class VigSec : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    // The suite's path of a file of the drive's /usr/VELK folder.
    static std::string ruta(const char *nombre) { return std::string("/usr/VELK/") + nombre; }
    void escribe(const std::string &nombre, const std::string &bytes)
    {
        // Writes through the host path of the same file that ruta() names for the program. The
        // stream is a temporary, so it is closed and flushed by the end of the statement, before
        // the reader opens the file.
        std::ofstream(unidad.en("usr/VELK/" + nombre), std::ios::binary) << bytes;
    }
    std::string lee(const std::string &nombre)
    {
        // Opened as binary so that the bytes arrive unchanged, carriage returns included.
        std::ifstream f(unidad.en("usr/VELK/" + nombre), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Passes the bytes through a real file, as the reader works on an open FILE. The returned
    // section may own wall data, which the caller must release.
    datosSeccionViga lee_registro(const std::string &bytes, int16_t formato, bool version)
    {
        escribe("SEC.BIN", bytes);
        FILE *f = lc_fopen(ruta("SEC.BIN").c_str(), "rb", __FILE__, __LINE__);
        datosSeccionViga s;
        vsec_inicia(&s);
        vsec_lee_o_graba(&s, formato, version, f, FALSO, CIERTO);
        // The reader must stop exactly at the end of the record; one field too many or too few
        // would shift whatever follows it in a real file.
        EXPECT_EQ(lc_ftell(f), (int32_t)bytes.size());
        lc_fclose(f);
        return s;
    }
};

// The configuration file's form: the version word, then each field with its comment.
TEST_F(VigSec, FormaDeTextoDeUnaSeccionPlana)
{
    datosSeccionViga s = seccion(VPLANA, 0.30);
    FILE *f = lc_fopen(ruta("CONF.CFG").c_str(), "w", __FILE__, __LINE__);
    // The last two arguments choose writing over reading and text over binary.
    vsec_lee_o_graba(&s, VSEC_FORMATO_CONFIGURACION, CIERTO, f, CIERTO, FALSO);
    lc_fclose(f);
    std::string texto = lee("CONF.CFG");
    std::string sin_cr;
    for (char ch : texto)
        if (ch != '\r') sin_cr += ch;
    // A missing flange is written as NO before its name instead of as a number, and the version
    // word has a tab but no comment text. The two 65535 are the USHRT_MAX of a section without a
    // prestressed beam.
    const std::string esperado = "1\t\n"
                                 "0\t; Tipo de Viga\n"
                                 "NO hayAlaIzquieda\n"
                                 "NO hayAlaDerecha\n"
                                 "0.3\t; Ancho\n"
                                 "0\t; Canto\n"
                                 "0\t; Ala Derecha\n"
                                 "0\t; Ala Izquierda\n"
                                 "0\t; Canto Ala\n"
                                 "0\t; Desnivel\n"
                                 "0\t; Canto tacon\n"
                                 "0\t; Descuelgue\n"
                                 "65535\t; Indice de Viga Pretensada\n"
                                 "65535\t; Tipo de Viga Pretensada\n"
                                 "0\t; Tension Admisible\n"
                                 "0\t; Modulo de Balasto\n";
    EXPECT_EQ(sin_cr, esperado);
    // And it reads back.
    f = lc_fopen(ruta("CONF.CFG").c_str(), "r", __FILE__, __LINE__);
    datosSeccionViga r;
    vsec_inicia(&r);
    vsec_lee_o_graba(&r, VSEC_FORMATO_CONFIGURACION, CIERTO, f, FALSO, FALSO);
    lc_fclose(f);
    EXPECT_EQ(r.tipoViga, VPLANA);
    EXPECT_EQ(r.ancho, 0.30);
    EXPECT_EQ(r.indiceVigaPretensada, USHRT_MAX);
}

TEST_F(VigSec, RegistrosBinariosDeCadaFormato)
{
    // Each row sits at a limit: soil values appear after format 52, wall data after 60, and
    // rounding to four decimals ends at 65. Up to 64 a depth of 0.654321 reads as 0.6543 and a
    // flange depth of 0.123456 as 0.1235.
    struct {
        int16_t formato;
        bool suelo, muro, redondeo;
    } casos[] = {{52, false, false, true}, {60, true, false, true}, {61, true, true, true},
                 {64, true, true, true},   {65, true, true, false}, {74, true, true, false}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.formato);
        for (uint16_t tipo : {(uint16_t)VT_CANTOF, (uint16_t)VMURO_OBRA}) {
            Campos campos;
            campos.tipo = tipo;
            if (tipo == VMURO_OBRA) campos.tension = campos.balasto = 0.0;
            // Only records from format 74 on start with the version word; telling the reader
            // otherwise would shift every field by two bytes.
            const bool version = c.formato >= 74;
            datosSeccionViga s = lee_registro(registro_de(campos, c.formato, version), c.formato, version);
            EXPECT_EQ(s.tipoViga, tipo);
            EXPECT_TRUE(s.hayAlaIzq);
            EXPECT_FALSE(s.hayAlaDer);
            EXPECT_DOUBLE_EQ(s.cantoAla, c.redondeo ? 0.1235 : 0.123456);
            EXPECT_DOUBLE_EQ(s.canto, c.redondeo ? 0.6543 : 0.654321);
            EXPECT_EQ(s.indiceVigaPretensada, 3);
            EXPECT_EQ(s.tipoVigaPretensada, 4);
            if (tipo == VT_CANTOF) {
                EXPECT_EQ(s.moduloBalasto, c.suelo ? 7000 : 0.0);
            }
            const bool conMuro = tipo == VMURO_OBRA && c.muro;
            // A wall beam read from an older format has a null datos, so code that uses it must
            // check the pointer and not just the type.
            EXPECT_EQ(s.datos != NULL, conMuro);
            if (conMuro) {
                EXPECT_EQ(s.datos->idMuro, 9);
                EXPECT_EQ(s.datos->tipoApoyoEnMuroDer, 2);
                EXPECT_EQ(s.datos->anchoVigaIzq, 0.25);
            }
            // Written back in this format, the same bytes.
            if (c.formato >= 65) {
                FILE *f = lc_fopen(ruta("OTRO.BIN").c_str(), "wb", __FILE__, __LINE__);
                vsec_lee_o_graba(&s, c.formato, version, f, CIERTO, CIERTO);
                lc_fclose(f);
                EXPECT_EQ(lee("OTRO.BIN"), registro_de(campos, c.formato, version));
            }
            vsec_libera_datos(&s);
        }
    }
}

TEST_F(VigSec, VersionPosteriorTerminaElPrograma)
{
    // In this style the child process runs the test again from its start, so the setup is repeated
    // before the statement that must exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Campos c;
    std::string b = registro_de(c, 74, true);
    // Raises the low byte of the version word from 1 to 2, a version later than the one the reader
    // knows.
    b[0] = 2;
    // In a test run the box logs its text and answers at once.
    unidad.pon("VELKTEST", "1");
    // The statement ends in exit(0), so a reader that accepts the record fails the check for code
    // 4.
    EXPECT_EXIT(
        {
            lee_registro(b, 74, true);
            exit(0);
        },
        testing::ExitedWithCode(4), "");
}

TEST_F(VigSec, TipoDanyadoSeRechazaNombrandoElFichero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (uint16_t tipo : {(uint16_t)12, (uint16_t)ERROR_TIPO_VIGA, (uint16_t)VT, (uint16_t)VT_SEMI_INV}) {
        SCOPED_TRACE(tipo);
        Campos c;
        c.tipo = tipo;
        // Format 64 is recent enough for the type to be checked, and it has no version word in
        // front.
        const std::string b = registro_de(c, 64, false);
        EXPECT_EXIT(
            {
                prueba_omite(4);
                lee_registro(b, 64, false);
                exit(0);
            },
            testing::ExitedWithCode(4), "SEC.BIN");
    }
    // An old code in a file before format 52 is the reader's to convert.
    Campos c;
    c.tipo = VT;
    // The same VT that was refused above in format 64 comes through unchanged in format 51.
    datosSeccionViga s = lee_registro(registro_de(c, 51, false), 51, false);
    EXPECT_EQ(s.tipoViga, VT);
}

TEST_F(VigSec, ConversionDeTiposAntiguos)
{
    // With codes 2 and 3, d2 is added to the slab: 0.30 + 0.20 = 0.50. Code 2 also takes its
    // flanges out of the width: 0.50 - 0.10 - 0.05 = 0.35. With 29 and 30, d2 is the whole depth,
    // 0.70. Code 32 takes the depth from d0 with its sign changed and the level from d2.
    struct {
        int8_t codigo;
        bool datos;
        double d0, d1, d2;
        tipoViga_t tipo;
        double canto, desnivel, alaIzq, alaDer, ancho;
    } casos[] = {
        {32, true, -0.45, 0, -0.05, VT_CANTOF, 0.45, -0.05, 0, 0, 0.50},
        {8, false, 0, 0, 0, VPLANA, 0, 0, 0, 0, 0.50},
        {2, true, 0.1, 0.05, 0.20, VT_CANTOF, 0.50, 0, 0.1, 0.05, 0.35},   // slab 0.30 + 0.20
        {3, true, 0, 0, 0.20, VT_INV_CANTOF, 0.50, 0, 0, 0, 0.50},         // a panel beside it
        {29, true, 0, 0, 0.70, VT_CANTOF, 0.70, 0, 0, 0, 0.50},
        {30, true, 0, 0, 0.70, VT_INV_CANTOF, 0.70, 0, 0, 0, 0.50},
        {27, false, 0, 0, 0, VTIPO_27, 0, 0, 0, 0, 0.50},
    };
    for (auto &c : casos) {
        SCOPED_TRACE((int)c.codigo);
        viga_t *vi = viga(VPLANA, 0.50, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
        // The slab lies on the left side only; one panel beside the beam is enough to supply the
        // 0.30.
        panyo(PANYO_LOSA, {{vi->trozos_viga[0], LADO_TRV_IZQ}}, 0.30);
        vi_convierte_seccion_antigua(pl_, vi, prueba_vtipo_antiguo(c.codigo, c.datos, c.d0, c.d1, c.d2));
        EXPECT_EQ(vi->secViga.tipoViga, c.tipo);
        EXPECT_NEAR(vi->secViga.canto, c.canto, 1e-12);
        EXPECT_NEAR(vi->secViga.desnivel, c.desnivel, 1e-12);
        EXPECT_NEAR(vi->secViga.alaIzq, c.alaIzq, 1e-12);
        EXPECT_NEAR(vi->secViga.alaDer, c.alaDer, 1e-12);
        EXPECT_NEAR(vi->secViga.ancho, c.ancho, 1e-12);
    }
    // Code 3 without a panel: a downstand beam raised by d2.
    viga_t *sola = viga(VPLANA, 0.50, {apoyo(APO_NADA, 0, 9), apoyo(APO_NADA, 5, 9)});
    vi_convierte_seccion_antigua(pl_, sola, prueba_vtipo_antiguo(3, true, 0, 0, 0.20));
    EXPECT_EQ(sola->secViga.tipoViga, VT_CANTOF);
    EXPECT_NEAR(sola->secViga.desnivel, 0.20, 1e-12);
}

TEST_F(VigSec, AlasDeBovedillaRebajadaTrasLeer)
{
    datosSeccionViga s = seccion(VCELOSIA, 0.20, 0.3);
    // Only the left flange is switched on, so the right one must still be 0 after the update.
    s.hayAlaIzq = CIERTO;
    s.alaIzq = 0.20;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    const double b = obra_ancho_bovedilla_rebajada(&vdefObra);
    ASSERT_GT(b, 0.0);
    // The result tells whether the width moved by more than 0.00005, while the check below expects
    // the job's exact width in either case.
    EXPECT_EQ(vi_actualiza_alas_bovedilla(vi), fabs(b - 0.20) > 0.00005);
    EXPECT_EQ(vi->secViga.alaIzq, b);
    EXPECT_EQ(vi->secViga.alaDer, 0.0);
    EXPECT_FALSE(vi_actualiza_alas_bovedilla(vi));   // already the job's width
    viga_t *plana = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 5, 2)});
    // Other beam types are left alone, and the answer is that nothing changed.
    EXPECT_FALSE(vi_actualiza_alas_bovedilla(plana));
}
