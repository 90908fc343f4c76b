// The seismic record: its defaults, its section of the job file byte for
// byte with every older version the reader still accepts, damaged sections
// refused naming the file, the group and floor records, the height shift,
// the check before calculation, the queries and the table of codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datsismo.h"
#include "dgsismo.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "prueba_sismover.h"
#include "sismocal.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The helpers below share this one path: graba and escribe overwrite it and lee reads it back, so
// each step must finish with the file before the next one starts. The refusal tests also search
// the error output for its name.
const char *const RUTA = "/SISMO.BIN";

class Sismo : public PruebaAcciones {};

// Little-endian bytes as the job file holds them.
struct Bytes {
    std::string s;
    // Appends the low byte first by shifting, whatever the byte order of the host: 53 becomes 35
    // 00 in hexadecimal.
    Bytes &u16(uint16_t v)
    {
        s.push_back((char)(v & 0xFF));
        s.push_back((char)(v >> 8));
        return *this;
    }
    // A flag takes one byte while codes and counts take two, so the fields that follow a flag can
    // stand at odd offsets.
    Bytes &b(bool v)
    {
        s.push_back(v ? 1 : 0);
        return *this;
    }
    // Copies the double as the host holds it in memory, so the result matches the job file's order
    // on a little-endian host.
    Bytes &d(double v)
    {
        char c[8];
        memcpy(c, &v, 8);
        s.append(c, 8);
        return *this;
    }
    // Low half first, then the high half: 0x10000000 is written as 00 00 00 10.
    Bytes &u32(uint32_t v) { return u16((uint16_t)(v & 0xFFFF)).u16((uint16_t)(v >> 16)); }
    // A two-byte length and then the characters, without the terminating zero: "ESPEC1" takes 2 +
    // 6 = 8 bytes.
    Bytes &str(const char *t)
    {
        u16((uint16_t)strlen(t));
        s.append(t);
        return *this;
    }
};

// Writes the record and returns the file's bytes, so two records can be compared field by field as
// plain strings. Whatever escribe had left at RUTA is lost.
std::string graba(const datsismo_t *s)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    datsismo_graba(s, fp);
    lc_fclose(fp);
    FILE *lf = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
    lc_fclose(lf);
    return r;
}

// Puts raw bytes where lee will look for them. Opening with "wb" empties the file first, so an
// empty string leaves an empty file, which is how the prefix of length 0 is tested.
void escribe(const std::string &bytes)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

// Reads the whole file as the record of a job file of version v (none: NULL).
datsismo_t *lee(const uint16_t *v)
{
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    datsismo_t *s = datsismo_lee(v, fp);
    // The reader must stop exactly at the end of the section. A version branch that leaves a field
    // unread fails here, even if the values it did read look right.
    EXPECT_EQ(fgetc(fp), EOF);
    lc_fclose(fp);
    return s;
}

// With this style googletest runs the test binary again for each death test, and the child repeats
// the test body up to that statement. The files written before it are therefore written again by
// the child.
void muere_aparte(void) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

// A record whose every sub-record differs from its defaults somewhere, with
// a user spectrum of two points.
datsismo_t *sismo_rico(void)
{
    datsismo_t *s = datsismo_crea();
    // The code in force is the NSR one, yet the other sub-records are filled too: the section
    // stores them all, whichever code is chosen.
    s->sismo = SIS_NSR;
    s->coef_permanencia_sobrecarga = 0.3;
    s->coef_permanencia_nieve = 0.2;
    // Leaves x as the single direction, so a test can reach a record without directions by
    // clearing the one byte of sismo_x.
    s->sismo_y = FALSO;
    s->con_factor_desplazamientos = CIERTO;
    s->factor_desplazamientos = 4.0;
    s->sismo_NTE.grado = 3;
    s->sismo_NTE.altura = 12.5;
    s->sismo_RSA.numModos = 9;
    s->sismo_RSA.nivel_ductilidad = 2;
    s->sismo_coef.dos_hipotesis_x = CIERTO;
    s->sismo_coef.coef_x = 0.08;
    s->sismo_coef.excent2_y = -0.05;
    s->sismo_italia.opcion = 2;
    s->sismo_italia.coef_dir_y = 0.7;
    s->sismo_dinamico.nivel_ductilidad = 1;
    // The name must be a copy of its own and not the literal, because it is released later with
    // the record or by libera_espectro_de.
    s->sismo_dinamico.nombre_espectro = cad_duplica("ESPEC1");
    s->sismo_dinamico.puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, 0.0, 1.0);
    arr_AnyadirPunto2D(s->sismo_dinamico.puntos_espectro, 0.5, 2.5);
    s->sismo_NCSE.datos_por_localidad = FALSO;
    s->sismo_NCSE.ab = 0.3;
    s->sismo_NCSE.ductilidad = 3.0;
    s->sismo_CIRSOC.termino = 4;
    s->sismo_NCH.R0 = 7.0;
    s->sismo_CFE.numModos = 12;
    s->sismo_NSR.tramo_inicial = CIERTO;
    s->sismo_NSR.zona_sismica = 8;
    return s;
}

// Takes the user spectrum off the record. The pointers are set to NULL because the record is still
// written and released afterwards and must not carry pointers to freed memory.
void libera_espectro_de(datsismo_t *s)
{
    cad_libera(s->sismo_dinamico.nombre_espectro);
    arr_Destruir(s->sismo_dinamico.puntos_espectro);
    s->sismo_dinamico.nombre_espectro = NULL;
    s->sismo_dinamico.puntos_espectro = NULL;
}

// The record above as the job file lays it out, at version 53.
Bytes bytes_ricos(void)
{
    Bytes b;
    // The section's own version, the code, the two permanence coefficients, the flags for x and y,
    // and the displacement factor after the flag that applies it. These fill bytes 0 to 30, so the
    // NTE data start at 31.
    b.u16(53).u16(SIS_NSR).d(0.3).d(0.2).b(1).b(0).b(1).d(4.0);
    b.u16(3).u16(2).u16(4).d(-1).d(-1).d(12.5).u16(1);                            // NTE
    b.u16(0).u16(1).u16(1).d(2.5).u16(9).u16(2);                                  // RSA
    // The two flags for double hypotheses come first, then three doubles for x and three for y,
    // each group led by its coefficient. The -1 is the default of coef_y, which sismo_rico leaves
    // alone.
    b.b(1).b(0).d(0.08).d(0).d(0).d(-1).d(0).d(-0.05);                            // coefficients per floor
    b.u16(1).d(1).d(1).d(1).u16(2).d(-1).d(-1).d(-1).d(1).d(0.7);                 // Italy
    // The flag byte after the mode count announces the name, a four-byte point count and the
    // pairs. When it is 0 the NCSE-94 data follow at once, as in a new record.
    b.d(0.1).d(2.5).u16(1).u16(6).b(1).str("ESPEC1").u32(2).d(0).d(1).d(0.5).d(2.5);   // user spectrum
    b.b(0).u16(0).u16(0).d(0.3).d(1.0).u16(50).u16(5).d(1.4).u16(6).d(3.0).u16(0);      // NCSE-94
    b.u16(0).u16(4).u16(1).u16(1).u16(5).d(3.5).u16(6).u16(0);                    // CIRSOC
    b.u16(0).u16(0).u16(2).u16(1).d(7.0).u16(6).u16(0);                           // NCh433
    b.u16(1).u16(1).u16(1).d(1.0).u16(12).u16(0);                                 // CFE
    b.u16(1).u16(8).u16(2).b(1).d(5.0).u16(6).u16(0);                             // NSR
    return b;
}

}  // namespace

TEST_F(Sismo, UnRegistroNuevoTieneLosValoresPorDefectoYElAbDeLaPrimeraLocalidad)
{
    datsismo_t *s = datsismo_crea();
    EXPECT_EQ(s->sismo, SIS_NINGUNO);
    EXPECT_TRUE(s->sismo_x && s->sismo_y);
    EXPECT_EQ(s->factor_desplazamientos, 1.0);
    EXPECT_EQ(s->sismo_NTE.opcion_b, 4);
    EXPECT_EQ(s->sismo_coef.coef_y, -1.0);
    EXPECT_EQ(s->sismo_NCH.R0, 11.0);
    EXPECT_EQ(s->sismo_NSR.zona_sismica, 5);
    EXPECT_EQ(s->sismo_NCSE.ab, 0.14);
    EXPECT_EQ(s->sismo_NCSE.K, 1.0);
    EXPECT_EQ(s->sismo_dinamico.nombre_espectro, nullptr);
    EXPECT_EQ(s->sismo_dinamico.puntos_espectro, nullptr);
    // The release takes the address of the pointer and leaves it NULL.
    datsismo_libera(&s);
    EXPECT_EQ(s, nullptr);
}

TEST_F(Sismo, SeGrabaComoDiceSuFormaYSeLeeIgualConOSinVersionDeObra)
{
    datsismo_t *s = sismo_rico();
    const std::string bytes = bytes_ricos().s;
    EXPECT_EQ(graba(s), bytes);
    const uint16_t v46 = 46, v64 = 64;
    // From job version 46 on the section carries its own version word, here 53. The job's version,
    // be it absent, 46 or 64, must then make no difference to what is read.
    for (const uint16_t *v : {(const uint16_t *)nullptr, &v46, &v64}) {
        escribe(bytes);
        datsismo_t *l = lee(v);
        EXPECT_STREQ(l->sismo_dinamico.nombre_espectro, "ESPEC1");
        ASSERT_EQ(arr_GetNumElementos(l->sismo_dinamico.puntos_espectro), 2u);
        EXPECT_EQ(graba(l), bytes);
        datsismo_libera(&l);
    }
    // A copy owns its own spectrum.
    datsismo_t *c = datsismo_duplica(s);
    // The original goes first, so a copy that shared its name or its points would be writing freed
    // memory in the next line.
    datsismo_libera(&s);
    EXPECT_EQ(graba(c), bytes);
    datsismo_libera(&c);
}

// A new record: every default in its place, no spectrum.
TEST_F(Sismo, UnRegistroNuevoSeGrabaConSusValoresPorDefecto)
{
    datsismo_t *s = datsismo_crea();
    Bytes b;
    b.u16(53).u16(SIS_NINGUNO).d(0.5).d(0.5).b(1).b(1).b(0).d(1.0);
    b.u16(1).u16(2).u16(4).d(-1).d(-1).d(-1).u16(1);                              // NTE
    b.u16(0).u16(1).u16(1).d(2.5).u16(6).u16(0);                                  // RSA
    b.b(0).b(0).d(-1).d(0).d(0).d(-1).d(0).d(0);                                  // coefficients per floor
    b.u16(1).d(1).d(1).d(1).u16(0).d(-1).d(-1).d(-1).d(1).d(1);                   // Italy
    b.d(0.1).d(2.5).u16(0).u16(6).b(0);                                           // user spectrum
    b.b(1).u16(0).u16(0).d(0.14).d(1.0).u16(50).u16(5).d(1.4).u16(6).d(2.0).u16(0);     // NCSE-94
    b.u16(0).u16(0).u16(1).u16(1).u16(5).d(3.5).u16(6).u16(0);                    // CIRSOC
    b.u16(0).u16(0).u16(2).u16(1).d(11.0).u16(6).u16(0);                          // NCh433
    b.u16(1).u16(1).u16(1).d(1.0).u16(6).u16(0);                                  // CFE
    b.u16(1).u16(5).u16(2).b(0).d(5.0).u16(6).u16(0);                             // NSR
    // The full record takes 388 bytes. Without a spectrum it loses 8 for the name, 4 for the count
    // and 2 x 16 for the points, which leaves 344.
    ASSERT_EQ(b.s.size(), 344u);
    EXPECT_EQ(graba(s), b.s);
    escribe(b.s);
    datsismo_t *l = lee(NULL);
    EXPECT_EQ(graba(l), b.s);
    datsismo_libera(&l);
    datsismo_libera(&s);
}

// Older records: what each version lacks keeps its default.
TEST_F(Sismo, LasVersionesAntiguasDejanPorDefectoLoQueNoGuardan)
{
    const uint16_t v45 = 45;
    {
        // Job file 45: no version word, no snow coefficient, the NCSE
        // sub-record of version 16 (ab and K from the table), no later codes.
        Bytes b;
        // The code comes first, with no version word before it, so the reader depends on the job's
        // version to know the layout. A single permanence coefficient follows, then the two
        // directions and the displacement factor with its flag.
        b.u16(SIS_NCSE94).d(0.4).b(0).b(1).b(1).d(2.0);
        b.u16(1).u16(2).u16(4).d(-1).d(-1).d(9.0).u16(1);
        b.u16(0).u16(1).u16(1).d(2.5).u16(6);
        b.b(0).b(0).d(0.1).d(0).d(0).d(-1).d(0).d(0);
        b.u16(1).d(1).d(1).d(1).u16(0).d(-1).d(-1).d(-1).d(1).d(1);
        b.d(0.1).d(2.5).u16(6).u16(0);                                            // no spectrum, old form
        // The two leading ones select the locality, and the reader takes ab 0.24 and K 1.1 from
        // its table. Both differ from the defaults 0.14 and 1.0, so a lookup left undone would
        // show.
        b.u16(1).u16(1).u16(50).u16(5).d(1.4).u16(8).d(2.0).u16(1);               // NCSE, locality (1, 1)
        escribe(b.s);
        datsismo_t *s = lee(&v45);
        EXPECT_EQ(s->sismo, SIS_NCSE94);
        EXPECT_EQ(s->coef_permanencia_nieve, 0.5);
        EXPECT_TRUE(s->con_factor_desplazamientos);
        EXPECT_EQ(s->sismo_RSA.nivel_ductilidad, 0);
        EXPECT_TRUE(s->sismo_NCSE.datos_por_localidad);
        EXPECT_EQ(s->sismo_NCSE.ab, 0.24);
        EXPECT_EQ(s->sismo_NCSE.K, 1.1);
        EXPECT_EQ(s->sismo_NCSE.numModos, 8);
        EXPECT_EQ(s->sismo_NCSE.nivel_ductilidad, 1);
        EXPECT_EQ(s->sismo_CIRSOC.ductilidad, 3.5);
        EXPECT_EQ(s->sismo_NSR.coef_disipacion_energia, 5.0);
        EXPECT_EQ(s->sismo_dinamico.nombre_espectro, nullptr);
        datsismo_libera(&s);
    }
    {
        // Version 3: no displacement factor, two coefficients per floor, no
        // user spectrum and no NCSE data.
        Bytes b;
        // After the two direction flags the NTE data begin at once: the displacement factor and
        // its flag are not in this layout.
        b.u16(SIS_COEF_PL).d(0.5).b(1).b(1);
        b.u16(1).u16(2).u16(4).d(-1).d(-1).d(-1).u16(0);
        b.u16(0).u16(1).u16(1).d(2.5);
        // Just coef_x and coef_y. The flags for double hypotheses and the eccentricities keep
        // their defaults, FALSO and 0.
        b.d(0.12).d(0.09);
        b.u16(1).d(1).d(1).d(1).u16(0).d(-1).d(-1).d(-1).d(1).d(1);
        const uint16_t v3 = 3;
        escribe(b.s);
        datsismo_t *s = lee(&v3);
        EXPECT_FALSE(s->con_factor_desplazamientos);
        EXPECT_EQ(s->factor_desplazamientos, 1.0);
        EXPECT_EQ(s->sismo_NTE.grupo_defecto, 0);
        EXPECT_EQ(s->sismo_RSA.numModos, 6);
        EXPECT_EQ(s->sismo_coef.coef_x, 0.12);
        EXPECT_EQ(s->sismo_coef.coef_y, 0.09);
        EXPECT_EQ(s->sismo_coef.excent1_x, 0.0);
        EXPECT_FALSE(s->sismo_coef.dos_hipotesis_x);
        datsismo_libera(&s);
    }
    {
        // Version 47 (its own word): the spectrum as a count of pairs; a
        // count of 2 names it "---".
        Bytes b;
        // This version already has its own word, but still a single permanence coefficient.
        b.u16(47).u16(SIS_DINAMICO).d(0.5).b(1).b(1).b(0).d(1.0);
        b.u16(1).u16(2).u16(4).d(-1).d(-1).d(-1).u16(1);
        b.u16(0).u16(1).u16(1).d(2.5).u16(6);
        b.b(0).b(0).d(-1).d(0).d(0).d(-1).d(0).d(0);
        b.u16(1).d(1).d(1).d(1).u16(0).d(-1).d(-1).d(-1).d(1).d(1);
        // After the two doubles come 10 modes and a two-byte count, with no flag and no name. The
        // pairs are (0.0, 1.5) and (1.0, 0.8).
        b.d(0.2).d(3.0).u16(10).u16(2).d(0.0).d(1.5).d(1.0).d(0.8);
        // Neither the flag, nor ab, nor K is stored here; they appear from version 50 on.
        b.u16(0).u16(0).u16(50).u16(5).d(1.4).u16(6).d(2.0).u16(0);
        // CIRSOC and NCh433 end at their mode count, without the ductility level, and the CFE and
        // NSR data are absent altogether.
        b.u16(0).u16(0).u16(1).u16(1).u16(5).d(3.5).u16(6);
        b.u16(0).u16(0).u16(2).u16(1).d(11.0).u16(6);
        escribe(b.s);
        const uint16_t v47 = 47;
        datsismo_t *s = lee(&v47);
        EXPECT_EQ(s->sismo_dinamico.numModos, 10);
        EXPECT_STREQ(s->sismo_dinamico.nombre_espectro, "---");
        ASSERT_EQ(arr_GetNumElementos(s->sismo_dinamico.puntos_espectro), 2u);
        double t, a;
        arr_GetPunto2D(s->sismo_dinamico.puntos_espectro, 1, &t, &a);
        EXPECT_EQ(t, 1.0);
        EXPECT_EQ(a, 0.8);
        EXPECT_EQ(s->sismo_CFE.factor_comportamiento_sismico, 1.0);
        datsismo_libera(&s);
    }
}

// Every version at which a field appears or changes, and the one before:
// each is read to the record that version holds, the rest at its defaults.
TEST_F(Sismo, CadaVersionSeLeeConLoQueGuarda)
{
    datsismo_t *rico = sismo_rico();
    rico->sismo_RSA.nivel_ductilidad = 2;
    // Locality (1, 1) has ab 0.24 and K 1.1 in the table, the two values handed to
    // prueba_sismover::esperado below. With the first locality the ab read would equal the default
    // 0.14 and prove nothing.
    rico->sismo_NCSE.provincia_ncse = 1;
    rico->sismo_NCSE.termino = 1;
    rico->sismo_NCSE.nivel_ductilidad = 2;
    rico->sismo_NCSE.numModos = 11;
    rico->sismo_CIRSOC.nivel_ductilidad = 1;
    rico->sismo_NCH.nivel_ductilidad = 2;
    rico->sismo_CFE.nivel_ductilidad = 1;
    rico->sismo_NSR.nivel_ductilidad = 2;
    const uint16_t versiones[] = {2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 24, 25, 44, 45,
                                  46, 47, 48, 49, 50, 51, 52, 53};
    for (uint16_t v : versiones) {
        escribe(prueba_sismover::graba(rico, v));
        // Below 46 the section has no version word, so the job's version must be v itself. From 46
        // on the section's own word decides, and a job version of 60 shows that the reader follows
        // that word.
        const uint16_t obra = v < 46 ? v : 60;
        datsismo_t *leido = lee(&obra);
        datsismo_t *esperado = datsismo_crea();
        prueba_sismover::esperado(esperado, rico, v, 0.24, 1.1);
        // Both records are written in the current layout, so this one comparison covers each
        // stored field, including those that version v lacks and that must be at their defaults.
        EXPECT_EQ(graba(leido), graba(esperado)) << "version " << v;
        // The stored 0.3 from version 50 on, the table's 0.24 from 15 to 49, and the default 0.14
        // before that.
        EXPECT_EQ(leido->sismo_NCSE.ab, v >= 50 ? 0.3 : v >= 15 ? 0.24 : 0.14) << v;
        EXPECT_EQ(leido->sismo_RSA.numModos, v >= 25 ? 9 : 6) << v;
        EXPECT_EQ(leido->sismo_coef.excent2_y, v >= 6 ? -0.05 : 0.0) << v;
        // The spectrum appears at version 13 without a name, so the reader puts "---"; the name
        // itself is stored from 48 on.
        if (v >= 13) {
            EXPECT_STREQ(leido->sismo_dinamico.nombre_espectro, v >= 48 ? "ESPEC1" : "---") << v;
        } else {
            EXPECT_EQ(leido->sismo_dinamico.nombre_espectro, nullptr) << v;
        }
        datsismo_libera(&leido);
        datsismo_libera(&esperado);
    }
    // An old user spectrum of no points has no name either.
    libera_espectro_de(rico);
    escribe(prueba_sismover::graba(rico, 47));
    const uint16_t obra = 47;
    datsismo_t *leido = lee(&obra);
    EXPECT_EQ(leido->sismo_dinamico.nombre_espectro, nullptr);
    EXPECT_EQ(leido->sismo_dinamico.puntos_espectro, nullptr);
    datsismo_libera(&leido);
    datsismo_libera(&rico);
}

TEST_F(Sismo, UnaSeccionDanadaSeRechazaConElErrorDeLectura)
{
    muere_aparte();
    const std::string bytes = bytes_ricos().s;
    std::string nueva = bytes, puntos = bytes;
    // A section version one above the 53 that is written now: a newer layout is refused rather
    // than read as if it were known.
    nueva.replace(0, 2, Bytes().u16(54).s);
    // The spectrum's point count, past what the file holds.
    const size_t cuenta = bytes.find("ESPEC1") + 6;
    puntos.replace(cuenta, 4, Bytes().u32(0x10000000).s);
    const uint16_t v = 60;
    for (const std::string &c : {nueva, puntos, bytes.substr(0, 40), bytes.substr(0, bytes.size() - 1)}) {
        escribe(c);
        // The reader ends the process with code 4, so the expectation runs in a child and the name
        // is looked for in its error output.
        EXPECT_EXIT(lee(&v), testing::ExitedWithCode(4), "SISMO.BIN") << c.size();
    }
}

// Every prefix of the stored record, and one field at a time set outside
// what its tables accept, stop the reader naming the file; the value just
// inside the range is read.
TEST_F(Sismo, UnCampoFueraDeRangoOUnRegistroCortadoSeRechazan)
{
    muere_aparte();
    const std::string bytes = bytes_ricos().s;
    // The offsets in the table below are written by hand for this exact layout. If a field is
    // added or resized the test stops here, and the offsets have to be worked out again.
    ASSERT_EQ(bytes.size(), 388u);
    // Each case gives an offset into bytes_ricos, a value that must be refused and one that must
    // be read. Mode counts accept 1 to 30, hence the pairs 0 and 31 at offset 77. The cases marked
    // true are one-byte flags. The spectrum flag at 219 keeps 1 as its good value, since 0 would
    // make the reader take the name and points for the fields that follow.
    struct {
        size_t desplazamiento;
        uint16_t malo, bueno;
        bool byte = false;
    } casos[] = {
        {2, 12, 11},   {31, 5, 4},    {33, 5, 0},    {35, 5, 4},    {61, 2, 0},    // code, NTE
        {63, 4, 3},    {65, 3, 2},    {67, 3, 2},    {77, 0, 30},   {77, 31, 1},  // RSA
        {79, 3, 2},    {81, 2, 0, true},             {131, 3, 2},   {157, 3, 0},  // per floor, Italy
        {215, 3, 0},   {217, 0, 1},   {219, 2, 1, true},                          // user spectrum
        {264, 2, 1, true},            {297, 31, 30}, {307, 3, 2},                 // NCSE-94
        {313, 3, 2},   {315, 3, 0},   {327, 0, 6},   {329, 3, 1},                 // CIRSOC
        {335, 4, 3},   {337, 4, 0},   {347, 31, 6},  {349, 3, 0},                 // NCh433
        {351, 2, 0},   {353, 4, 3},   {355, 3, 2},   {365, 0, 12},  {367, 3, 2},  // CFE
        {369, 4, 3},   {371, 0, 1},   {371, 11, 10}, {373, 4, 3},   {375, 2, 0, true},
        {384, 31, 30}, {386, 3, 2},                                               // NSR
    };
    const uint16_t v = 53;
    for (const auto &c : casos) {
        for (bool malo : {false, true}) {
            std::string b = bytes;
            const uint16_t valor = malo ? c.malo : c.bueno;
            // A flag is changed in place as one byte. Writing two would also overwrite the start
            // of the next field.
            if (c.byte) b[c.desplazamiento] = (char)valor;
            else b.replace(c.desplazamiento, 2, Bytes().u16(valor).s);
            escribe(b);
            if (malo) {
                EXPECT_EXIT(lee(&v), testing::ExitedWithCode(4), "SISMO.BIN") << c.desplazamiento;
            } else {
                datsismo_t *s = lee(&v);
                datsismo_libera(&s);
            }
        }
    }
    // Steps of 7 bytes, from the empty file to 385 of the 388, so that cuts fall inside fields as
    // well as between them: at 7 in the middle of the first double, at 385 inside the NSR mode
    // count.
    for (size_t n = 0; n < bytes.size(); n += 7) {
        escribe(bytes.substr(0, n));
        EXPECT_EXIT(lee(&v), testing::ExitedWithCode(4), "SISMO.BIN") << n;
    }
    // The group record's flag is 0 or 1.
    escribe(Bytes().u16(46).u16(2).d(2.5).s);
    // The file is opened within the statement, so this happens in the child, which ends in the
    // reader and gets no further.
    EXPECT_EXIT(
        {
            FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
            datsismo_lee_grupo(NULL, fp);
        },
        testing::ExitedWithCode(4), "SISMO.BIN");
}

// What the calculation would stop on is refused where it is read: a code in
// force without a direction, an NCSE-94 soil coefficient C outside 1.0..1.8,
// a stored K outside 1.0..1.5, a damping of 0, a displacement factor
// applied and not above 0.  The limits themselves read.
TEST_F(Sismo, LoQueElCalculoNoAdmiteSeRechazaAlLeer)
{
    muere_aparte();
    const std::string bytes = bytes_ricos().s;
    // Each case overwrites bytes from its offset on: 20 is sismo_x, 22 the displacement flag and
    // its factor, 277 K, 287 the damping and 289 C. The limits on K, C and the damping hold
    // although the code in force is SIS_NSR and not NCSE-94. The case without directions or code
    // replaces bytes 2 to 21 in one piece.
    struct {
        const char *nombre;
        size_t desplazamiento;
        std::string valor;
        bool malo;
    } casos[] = {
        {"sin direcciones", 20, std::string(1, '\0'), true},
        {"sin direcciones ni norma", 2, Bytes().u16(SIS_NINGUNO).d(0.3).d(0.2).b(0).b(0).s, false},
        {"C 0.9", 289, Bytes().d(0.9).s, true},
        {"C 1.0", 289, Bytes().d(1.0).s, false},
        {"C 1.8", 289, Bytes().d(1.8).s, false},
        {"C 1.85", 289, Bytes().d(1.85).s, true},
        {"K 0.5", 277, Bytes().d(0.5).s, true},
        {"K 1.5", 277, Bytes().d(1.5).s, false},
        {"K 1.6", 277, Bytes().d(1.6).s, true},
        {"amortiguamiento 0", 287, Bytes().u16(0).s, true},
        {"factor de desplazamientos 0 aplicado", 22, Bytes().b(1).d(0).s, true},
        {"factor de desplazamientos negativo aplicado", 22, Bytes().b(1).d(-1.5).s, true},
        {"factor de desplazamientos 0 sin aplicar", 22, Bytes().b(0).d(0).s, false},
    };
    const uint16_t v = 53;
    for (const auto &c : casos) {
        std::string b = bytes;
        // The new bytes replace the same number of old ones, so the fields after them stay where
        // they were.
        b.replace(c.desplazamiento, c.valor.size(), c.valor);
        escribe(b);
        if (c.malo) {
            EXPECT_EXIT(lee(&v), testing::ExitedWithCode(4), "SISMO.BIN") << c.nombre;
        } else {
            datsismo_t *s = lee(&v);
            EXPECT_NE(s, nullptr) << c.nombre;
            datsismo_libera(&s);
        }
    }
}

TEST_F(Sismo, LosRegistrosDeGrupoYDePlantaYSusEnvolventes)
{
    datsismo_t *s = sismo_rico();
    datsismo_grupo_t *g = datsismo_crea_grupo(s);
    EXPECT_EQ(g->flag_nte, 1);
    EXPECT_EQ(g->coef_comportamiento, 2.5);
    // A floor record starts from the per-floor coefficients of the general record, here 0.08 for x
    // and -0.05 for the second eccentricity in y.
    datsismo_planta_t *p = datsismo_crea_planta(s);
    EXPECT_EQ(p->coef_x, 0.08);
    EXPECT_EQ(p->excent2_y, -0.05);

    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    datsismo_graba_grupo(g, fp);
    datsismo_graba_planta(p, fp);
    lc_fclose(fp);
    Bytes esperado;
    // Each record carries its own version word, 46. The group takes 2 + 2 + 8 = 12 bytes and the
    // floor 2 + 6 x 8 = 50, one after the other.
    esperado.u16(46).u16(1).d(2.5).u16(46).d(0.08).d(0).d(0).d(-1).d(0).d(-0.05);
    fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    // One byte more than expected is asked for, so a file that is too long also fails the
    // comparison; the string is then cut to what was really read.
    std::string leido(esperado.s.size() + 1, '\0');
    leido.resize(fread(&leido[0], 1, leido.size(), fp));
    lc_fclose(fp);
    EXPECT_EQ(leido, esperado.s);

    // Read back, and a version-5 floor record: two doubles, no eccentricities.
    fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    // The group must be read before the floor, because both come from the same open file in the
    // order they were written.
    datsismo_grupo_t *gl = datsismo_lee_grupo(NULL, fp);
    datsismo_planta_t *pl = datsismo_lee_planta(NULL, fp);
    lc_fclose(fp);
    EXPECT_EQ(gl->coef_comportamiento, 2.5);
    EXPECT_EQ(pl->excent2_y, -0.05);
    // Version 5 has no version word, so these 16 bytes are the whole record and the version has to
    // be passed in.
    escribe(Bytes().d(0.07).d(0.06).s);
    const uint16_t v5 = 5;
    fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    datsismo_planta_t *p5 = datsismo_lee_planta(&v5, fp);
    lc_fclose(fp);
    EXPECT_EQ(p5->coef_x, 0.07);
    EXPECT_EQ(p5->coef_y, 0.06);
    EXPECT_EQ(p5->excent1_x, 0.0);

    // Envelopes: the larger coefficient and first eccentricity, the smaller
    // second one; a group flag stays only when both have it.
    pl->excent2_x = -0.05;
    p5->excent2_x = -0.10;
    p5->excent1_y = 0.2;
    // Of coef_x 0.08 and 0.07 it keeps 0.08, of excent2_x -0.05 and -0.10 it keeps -0.10, and of
    // excent1_y 0 and 0.2 it keeps 0.2. The second eccentricities are negative here, so the
    // smaller one is the farther from zero.
    datsismo_planta_t *e = datsismo_envolvente_planta(pl, p5);
    EXPECT_EQ(e->coef_x, 0.08);
    EXPECT_EQ(e->excent2_x, -0.10);
    EXPECT_EQ(e->excent1_y, 0.2);
    EXPECT_EQ(e->excent2_y, -0.05);
    gl->flag_nte = 0;
    gl->coef_comportamiento = 1.5;
    // Flags 1 and 0 give 0. Of the behaviour coefficients 2.5 and 1.5 the smaller one stays,
    // unlike the floor coefficients.
    datsismo_grupo_t *eg = datsismo_envolvente_grupo(g, gl);
    EXPECT_EQ(eg->flag_nte, 0);
    EXPECT_EQ(eg->coef_comportamiento, 1.5);

    datsismo_grupo_t *copia = datsismo_duplica_grupo(g);
    EXPECT_EQ(copia->coef_comportamiento, 2.5);
    // The destination comes first: copia takes the values of gl.
    datsismo_copia_grupo(copia, gl);
    EXPECT_EQ(copia->flag_nte, 0);
    EXPECT_EQ(copia->coef_comportamiento, 1.5);
    datsismo_planta_t *pc = datsismo_duplica_planta(p5);
    EXPECT_EQ(pc->excent2_x, -0.10);
    datsismo_copia_planta(pc, p);
    EXPECT_EQ(pc->coef_x, 0.08);
    EXPECT_EQ(pc->excent2_y, -0.05);
    datsismo_libera_planta(&pc);
    // The lists hold the addresses of the pointers, so each release sets the variable of this test
    // to NULL, as the checks below confirm for g and e.
    for (datsismo_grupo_t **r : {&g, &gl, &eg, &copia}) datsismo_libera_grupo(r);
    for (datsismo_planta_t **r : {&p, &pl, &p5, &e}) datsismo_libera_planta(r);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(e, nullptr);
    datsismo_libera(&s);
}

TEST_F(Sismo, ElDesplazamientoDeAlturasSoloTocaLasDadas)
{
    // A height of -1 means not given and stays as it is, and so does 0. A given height that the
    // shift brings to 0 or below becomes -1: 3 - 5 and 3 - 3 both do, while 3 + 1.5 gives 4.5.
    struct {
        double altura, delta, resultado;
    } casos[] = {{-1, 2, -1}, {0, 2, 0}, {3, -5, -1}, {3, -3, -1}, {3, 1.5, 4.5}};
    for (const auto &c : casos) {
        datsismo_t *s = datsismo_crea();
        s->sismo_NTE.altura = c.altura;
        s->sismo_italia.altura = 10.0;
        datsismo_desplaza_alturas(s, c.delta);
        EXPECT_EQ(s->sismo_NTE.altura, c.resultado) << c.altura << " " << c.delta;
        EXPECT_EQ(s->sismo_italia.altura, 10.0 + c.delta);
        EXPECT_EQ(s->sismo_NTE.dim_x, -1.0);
        datsismo_libera(&s);
    }
}

// The check before calculation and the code that may not be calculated.
TEST_F(Sismo, LaComprobacionRechazaLaNormaItalianaYUnAbFueraDeRango)
{
    // The Italian code is refused with two messages. An ab of 0.7 or 0.00005 is refused with one,
    // provided that ab is typed in; with the data taken by locality the same 0.7 passes, since the
    // stored value is then not the one that counts.
    struct {
        int32_t codigo;
        bool por_localidad;
        double ab;
        bool correcto;
        int avisos;
    } casos[] = {
        {SIS_NINGUNO, true, 0.1, true, 0},    {SIS_ITALIA, true, 0.1, false, 2}, {SIS_NCSE94, false, 0.7, false, 1},
        {SIS_NCSE94, false, 0.00005, false, 1}, {SIS_NCSE94, false, 0.3, true, 0}, {SIS_NCSE94, true, 0.7, true, 0},
        {SIS_NTE, true, 0.1, true, 0},
    };
    for (const auto &c : casos) {
        datsismo_t *s = datsismo_crea();
        s->sismo = c.codigo;
        s->sismo_NCSE.datos_por_localidad = c.por_localidad ? CIERTO : FALSO;
        s->sismo_NCSE.ab = c.ab;
        BOOL r = FALSO;
        std::vector<std::string> textos = prueba_informes([&] { r = datsismo_comprueba(s); });
        EXPECT_EQ(r != 0, c.correcto) << c.codigo << " " << c.ab;
        EXPECT_EQ((int)textos.size(), c.avisos) << c.codigo << " " << c.ab;
        if (c.avisos > 0) {
            // The general message that the data are not correct closes the list, whether or not a
            // more specific one comes before it.
            EXPECT_NE(textos.back().find("no son correctos"), std::string::npos) << textos.back();
        }
        datsismo_libera(&s);
    }
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_ESTAT_RSA;
    BOOL calculable = CIERTO;
    std::vector<std::string> textos = prueba_informes([&] { dgsismo_comprueba_tipo(s, &calculable); });
    EXPECT_FALSE(calculable);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("RSA estatico (Portugal) no puede calcularse"), std::string::npos) << textos[0];
    s->sismo = SIS_NSR;
    // The variable comes in as FALSO from the call above, so this also shows that an accepted code
    // sets it back to true.
    textos = prueba_informes([&] { dgsismo_comprueba_tipo(s, &calculable); });
    EXPECT_TRUE(calculable);
    EXPECT_TRUE(textos.empty());
    // Clears the code if it is the Italian one and leaves NSR alone; the record itself stays in
    // place.
    datsismo_anula_nte_rsa_italia(s);
    EXPECT_EQ(s->sismo, SIS_NSR);
    s->sismo = SIS_ITALIA;
    datsismo_anula_nte_rsa_italia(s);
    EXPECT_EQ(s->sismo, SIS_NINGUNO);
    datsismo_libera(&s);
}

TEST_F(Sismo, LaTablaDeNormasNombraCadaIndiceConSuTexto)
{
    struct {
        int32_t codigo;
        const char *nombre;
    } casos[] = {{SIS_COEF_PL, "Coeficientes por planta"}, {SIS_ITALIA, "Normativa italiana"},
                 {SIS_CFE, "CFE (Mexico)"}, {SIS_NSR, "NSR-98 (Colombia)"}};
    EXPECT_EQ(dgsismo_num_tipos_sismo_aceptados(), 12);
    datsismo_t *s = datsismo_crea();
    for (const auto &c : casos) {
        // For these codes the index in the table is the code itself, so reordering the table would
        // change which name a stored code shows.
        EXPECT_EQ(dgsismo_indice_tipo(c.codigo), c.codigo);
        dgsismo_asigna_tipo(s, (uint16_t)c.codigo);
        EXPECT_EQ(s->sismo, c.codigo);
        EXPECT_STREQ(dgsismo_nombre_sismo(s), c.nombre);
    }
    datsismo_libera(&s);
}

// The answers the combinations and the job rely on, code by code.
TEST_F(Sismo, LasConsultasDeHipotesisDireccionesYModos)
{
    // The dynamic RSA code has two hypotheses per direction, which gives 4 with directions 0, 0,
    // 1, 1. With y alone, NCSE-94 has one, and its hypothesis 0 already has direction 1. The flags
    // for double hypotheses count for SIS_COEF_PL, giving 2 + 1, and are ignored for SIS_CFE and
    // SIS_NTE although both are set.
    struct Caso {
        int32_t codigo;
        bool x, y, dos_x, dos_y;
        bool automatico, dinamico, estatico;
        uint16_t hip_x, hip_y, reales_dinamicas;
        std::vector<uint16_t> direcciones;
    } casos[] = {
        {SIS_DINAM_RSA, true, true, false, false, true, true, false, 2, 2, 4, {0, 0, 1, 1}},
        {SIS_NCSE94, false, true, false, false, true, true, false, 0, 1, 1, {1}},
        {SIS_CFE, true, true, true, true, true, true, false, 1, 1, 2, {0, 1}},
        {SIS_COEF_PL, true, true, true, false, true, false, true, 2, 1, 0, {}},
        {SIS_NTE, true, false, true, true, true, false, true, 1, 0, 0, {}},
        {SIS_ITALIA, true, true, false, false, true, false, true, 1, 1, 0, {}},
    };
    for (const Caso &c : casos) {
        datsismo_t *s = datsismo_crea();
        s->sismo = c.codigo;
        s->sismo_x = c.x ? CIERTO : FALSO;
        s->sismo_y = c.y ? CIERTO : FALSO;
        s->sismo_coef.dos_hipotesis_x = c.dos_x ? CIERTO : FALSO;
        s->sismo_coef.dos_hipotesis_y = c.dos_y ? CIERTO : FALSO;
        EXPECT_EQ(sismocal_hay_sismo_automatico(s) != 0, c.automatico) << c.codigo;
        EXPECT_EQ(sismocal_hay_sismo_dinamico(s) != 0, c.dinamico) << c.codigo;
        EXPECT_EQ(sismocal_hay_sismo_estatico(s) != 0, c.estatico) << c.codigo;
        EXPECT_EQ(sismocal_num_hip_x(s), c.hip_x) << c.codigo;
        EXPECT_EQ(sismocal_num_hip_y(s), c.hip_y) << c.codigo;
        EXPECT_EQ(sismocal_num_hipotesis_sismo(s), c.hip_x + c.hip_y) << c.codigo;
        EXPECT_EQ(sismocal_NumHipRealDinam(s), c.reales_dinamicas) << c.codigo;
        // Asks for as many hypotheses as the case lists, so static codes, whose list is empty, are
        // not asked for a direction.
        for (uint16_t h = 0; h < c.direcciones.size(); h++)
            EXPECT_EQ(sismocal_direccion_hip_dinamica(s, h), c.direcciones[h]) << c.codigo << " " << h;
        datsismo_libera(&s);
    }
    // Modes live in the sub-record of the dynamic code in force.
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_DINAM_RSA;
    sismocal_asigna_num_modos(s, 14);
    EXPECT_EQ(s->sismo_RSA.numModos, 14);
    s->sismo = SIS_CIRSOC;
    // Still the CIRSOC default of 6: the 14 set above went to the RSA sub-record alone.
    EXPECT_EQ(sismocal_num_modos(s), 6);
    // No code: nothing automatic, nothing dynamic; no record: no answer either.
    s->sismo = SIS_NINGUNO;
    EXPECT_FALSE(sismocal_hay_sismo_automatico(s));
    EXPECT_FALSE(sismocal_hay_sismo_dinamico(s));
    EXPECT_FALSE(sismocal_hay_sismo_estatico(s));
    EXPECT_EQ(sismocal_NumHipRealDinam(s), 0);
    // These two queries accept a NULL record and answer no and 0.
    EXPECT_FALSE(sismocal_hay_sismo_dinamico(NULL));
    EXPECT_EQ(sismocal_NumHipRealDinam(NULL), 0);
    datsismo_libera(&s);
}
