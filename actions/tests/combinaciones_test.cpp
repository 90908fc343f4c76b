// The job's combination data and its additional load cases: a new record,
// its section of the job file written and read back byte for byte (with the
// versions of older job files), and damaged sections refused with the read
// error that names the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

const char *const RUTA = "/SECCION.BIN";

std::string graba(void (*f)(FILE *, const void *), const void *registro)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    f(fp, registro);
    lc_fclose(fp);
    FILE *lf = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
    lc_fclose(lf);
    return r;
}

// The damaged sections are read in a child process started afresh (a
// forked child leaves the parent unable to open the file again).
void muere_aparte(void) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

void escribe(const std::string &bytes)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

std::string graba_datos(const datosCalc_t *d)
{
    return graba([](FILE *f, const void *r) { datoscalc_graba((const datosCalc_t *)r, f); }, d);
}
std::string graba_cce(const asigCCE_t *a)
{
    return graba([](FILE *f, const void *r) { cce_graba_asignacion((const asigCCE_t *)r, f); }, a);
}

// Reads the file as a job file of version v (none: NULL), fully: what is
// left after the record is an error of the reader.
datosCalc_t *lee_datos(const uint16_t *v)
{
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    datosCalc_t *d = datoscalc_lee(fp, v, NULL);
    EXPECT_EQ(fgetc(fp), EOF);
    lc_fclose(fp);
    return d;
}
asigCCE_t *lee_cce(void)
{
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    asigCCE_t *a = cce_lee_asignacion(fp);
    EXPECT_EQ(fgetc(fp), EOF);
    lc_fclose(fp);
    return a;
}

void libera(datosCalc_t *d)
{
    obcmb_libera_datos_calc(d);
    mem_free(d);
}

// Three real hypotheses over four solver ones, two groups chosen, the
// dynamic flag and two gravity hypotheses for global stability.
datosCalc_t *datos_ricos(void)
{
    datosCalc_t *d = obcmb_crea_datos_calc();
    d->numHipotesisFrontEstaticas = 4;
    d->numHipotesisRealEstaticas = 3;
    d->numTipos[0] = 1;
    d->numTipos[1] = 1;
    d->numTipos[3] = 1;
    d->indiceH = (uint16_t *)mem_calloc(3, sizeof(uint16_t));
    d->coefH = (double *)mem_calloc(3, sizeof(double));
    const uint16_t ind[3] = {0, 1, 3};
    const double coef[3] = {1.0, 0.5, -1.25};
    memcpy(d->indiceH, ind, sizeof ind);
    memcpy(d->coefH, coef, sizeof coef);
    d->grupos[CMB_USO_HORMIGON] = 2;
    d->grupos[CMB_USO_DESPLAZAM] = 7;
    d->accion_dinamica = CIERTO;
    d->estab_global->numHipotesisGravitatoria = 2;
    d->estab_global->hipGravitatoria = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
    d->estab_global->hipGravitatoria[1] = 1;
    return d;
}

std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }

TEST(DatosCalc, UnRegistroNuevoNoTieneHipotesisNiGruposYSuEstabilidadGlobalEstaVacia)
{
    datosCalc_t *d = obcmb_crea_datos_calc();
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 0);
    EXPECT_EQ(d->numHipotesisRealEstaticas, 0);
    for (uint16_t n : d->numTipos) EXPECT_EQ(n, 0);
    for (uint16_t g : d->grupos) EXPECT_EQ(g, 0);
    EXPECT_EQ(d->indiceH, nullptr);
    EXPECT_EQ(d->coefH, nullptr);
    EXPECT_FALSE(d->accion_dinamica);
    ASSERT_NE(d->estab_global, nullptr);
    EXPECT_EQ(d->estab_global->numHipotesisGravitatoria, 0);
    EXPECT_EQ(d->estab_global->hipGravitatoria, nullptr);
    obcmb_libera_datos_calc(d);
    EXPECT_EQ(d->estab_global, nullptr);
    EXPECT_EQ(d->indiceH, nullptr);
    mem_free(d);
}

TEST(DatosCalc, LaSeccionSeLeeYSeVuelveAGrabarByteAByte)
{
    datosCalc_t *d = datos_ricos();
    const std::string bytes = graba_datos(d);
    // version, 7 counts, 3 x (index, coefficient), 5 groups, flag, 1 + 2 gravity ones
    EXPECT_EQ(bytes.size(), 2u + 14u + 30u + 10u + 1u + 6u);
    EXPECT_EQ(bytes.substr(0, 2), u16(3));
    for (const uint16_t v : {(uint16_t)56, (uint16_t)60}) {
        datosCalc_t *l = lee_datos(&v);
        EXPECT_EQ(l->numHipotesisFrontEstaticas, 4);
        EXPECT_EQ(l->numTipos[3], 1);
        EXPECT_EQ(l->indiceH[2], 3);
        EXPECT_EQ(l->coefH[2], -1.25);
        EXPECT_EQ(l->grupos[CMB_USO_DESPLAZAM], 7);
        EXPECT_TRUE(l->accion_dinamica);
        ASSERT_EQ(l->estab_global->numHipotesisGravitatoria, 2);
        EXPECT_EQ(l->estab_global->hipGravitatoria[1], 1);
        EXPECT_EQ(graba_datos(l), bytes) << v;
        libera(l);
    }
    datosCalc_t *l = lee_datos(NULL);
    EXPECT_EQ(graba_datos(l), bytes);
    libera(l);
    libera(d);
}

// A job file older than version 56 gives the record no version of its own:
// the job's version rules, and up to version 2 no global-stability list is
// stored (the record gets an empty one).
TEST(DatosCalc, UnaObraAntiguaNoGuardaVersionPropiaNiHastaLaDosLaEstabilidadGlobal)
{
    datosCalc_t *d = datos_ricos();
    const std::string actual = graba_datos(d);
    const std::string cuerpo = actual.substr(2);
    struct Caso {
        uint16_t version_obra;
        std::string bytes;
        uint16_t gravitatorias;
    } casos[] = {
        {55, cuerpo, 2},
        {3, cuerpo, 2},
        {2, cuerpo.substr(0, cuerpo.size() - 6), 0},
        {1, cuerpo.substr(0, cuerpo.size() - 6), 0},
    };
    for (const Caso &c : casos) {
        escribe(c.bytes);
        datosCalc_t *l = lee_datos(&c.version_obra);
        EXPECT_EQ(l->numHipotesisRealEstaticas, 3) << c.version_obra;
        EXPECT_EQ(l->coefH[1], 0.5) << c.version_obra;
        ASSERT_NE(l->estab_global, nullptr) << c.version_obra;
        EXPECT_EQ(l->estab_global->numHipotesisGravitatoria, c.gravitatorias) << c.version_obra;
        if (c.gravitatorias > 0) {
            EXPECT_EQ(graba_datos(l), actual) << c.version_obra;
        }
        libera(l);
    }
    // A version 2 record of its own, in a new job file, has no list either.
    escribe(u16(2) + cuerpo.substr(0, cuerpo.size() - 6));
    const uint16_t v = 60;
    datosCalc_t *l = lee_datos(&v);
    EXPECT_EQ(l->estab_global->numHipotesisGravitatoria, 0);
    libera(l);
    libera(d);
}

TEST(DatosCalc, UnaSeccionDanadaSeRechazaConElErrorDeLectura)
{
    muere_aparte();
    datosCalc_t *d = datos_ricos();
    const std::string bytes = graba_datos(d);
    libera(d);
    std::string version_nueva = bytes, sin_hipotesis = bytes, sin_estab = bytes, marca = bytes;
    version_nueva.replace(0, 2, u16(4));
    sin_hipotesis.replace(4, 2, u16(0xFFFF));               // real hypotheses past the end
    sin_estab.replace(bytes.size() - 6, 2, u16(0x8000));    // gravity list past the end
    marca[2 + 14 + 30 + 10] = 2;                            // dynamic flag neither 0 nor 1
    const std::string casos[] = {version_nueva, sin_hipotesis, sin_estab, marca, bytes.substr(0, 2 + 14 + 5),
                                 bytes.substr(0, bytes.size() - 1)};
    const uint16_t v = 60;
    for (const std::string &c : casos) {
        escribe(c);
        EXPECT_EXIT(lee_datos(&v), testing::ExitedWithCode(4), "SECCION.BIN") << c.size();
    }
}

TEST(AsigCCE, UnaAsignacionNuevaNoTieneCasos)
{
    asigCCE_t *a = cce_crea_asignacion();
    EXPECT_EQ(a->numCCE, 0);
    EXPECT_EQ(graba_cce(a), std::string(1, '\0'));
    cce_libera_asignacion(a);
}

TEST(AsigCCE, LaSeccionSeLeeYSeVuelveAGrabarByteAByte)
{
    asigCCE_t *a = cce_crea_asignacion();
    a->numCCE = 3;
    const signed char nat[3] = {-2, -1, 4};
    const uint16_t hip[3] = {5, 0, 0x1234};
    for (int i = 0; i < 3; i++) {
        a->naturaleza[i] = nat[i];
        a->hipotesis[i] = hip[i];
    }
    const std::string bytes = graba_cce(a);
    EXPECT_EQ(bytes, std::string("\x03\xFE\xFF\x04", 4) + u16(5) + u16(0) + u16(0x1234));
    asigCCE_t *l = lee_cce();
    ASSERT_EQ(l->numCCE, 3);
    EXPECT_EQ(l->naturaleza[0], -2);
    EXPECT_EQ(l->hipotesis[2], 0x1234);
    EXPECT_EQ(graba_cce(l), bytes);
    cce_libera_asignacion(l);
    cce_libera_asignacion(a);
}

TEST(AsigCCE, UnaSeccionDanadaSeRechazaConElErrorDeLectura)
{
    muere_aparte();
    const std::string casos[] = {
        std::string("\x09", 1),                  // more cases than a job holds
        std::string("\xFF", 1),                  // a negative count
        std::string("\x02\x01\x02", 3) + u16(1), // a hypothesis short
        std::string(),
    };
    for (const std::string &c : casos) {
        escribe(c);
        EXPECT_EXIT(lee_cce(), testing::ExitedWithCode(4), "SECCION.BIN") << c.size();
    }
}

}  // namespace
