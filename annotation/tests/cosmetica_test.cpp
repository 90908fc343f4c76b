// The annotation record of a floor group: what a new record holds, its
// stored bytes, every kind read back, older versions read with the values
// of a new record where they lack a field, and damaged input stopped.
#include <gtest/gtest.h>

#include <cstring>

#include "prueba_bytes.h"
#include "cosmetica.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

inline std::string b(unsigned v) { return std::string(1, (char)v); }
inline std::string xy(double x, double y) { return f64(x) + f64(y); }

// The defaults of a new record as version 5 stores them.
const std::string DEFECTO_NUEVO = u16(0) + u16(0) + b(2) + b(2) + u16(0) + u16(2) + b(2) + b(2) + b(2) + cad("") +
                                  u16(1) + b(2) + b(0) + b(0);

cosmetica_t *lee(const std::string &bytes) { return lee_de<cosmetica_t *>(bytes, [](FILE *f) { return cosmetica_lee(f, NULL); }); }

TEST(Cosmetica, UnRegistroNuevoSeGrabaConSuVersionYSusValoresIniciales)
{
    cosmetica_t *c = cosmetica_crea();
    EXPECT_EQ(c->numEntidades, 0);
    EXPECT_STREQ(c->defecto->detalle_nombre, "");
    EXPECT_EQ(escribe([&](FILE *f) { cosmetica_graba(c, f); }), u16(5) + u32(0) + DEFECTO_NUEVO);
    cosmetica_libera(c);
}

TEST(Cosmetica, CadaTipoSeGrabaCampoACampoYSeLeeIgual)
{
    cosmetica_t *c = cosmetica_crea();
    double *valor = (double *)mem_malloc(sizeof(double));
    *valor = 2.5;
    csm_anyade_acotacion({0, 0}, {4, 0}, -0.5, 1, 3, valor, 1, 3, 2, c);
    csm_anyade_acotacion({1, 1}, {1, 2}, 0.25, 0, 0, NULL, 0, 2, 0, c);
    csm_anyade_linea({0, 1}, {2, 3}, 4, c);
    csm_anyade_texto_punto({5, 5}, {6, 6}, 2, 1, cad_duplica("Nota"), c);
    csm_anyade_detalle({1, 0}, {2, 0}, "/LIB/D1.fpl", 50, c);
    csm_anyade_arco({0, 0}, {2, 0}, {1, 1}, 3, c);
    c->defecto->tipo = CSM_DETALLE;
    c->defecto->opcion = 3;
    cad_libera(c->defecto->detalle_nombre);
    c->defecto->detalle_nombre = cad_duplica("/LIB/D2.fpl");
    c->defecto->linea_continuar = CIERTO;
    c->defecto->cota_terminacion = 1;

    const std::string esperado =
        u16(5) + u32(6) +
        u16(0) + xy(0, 0) + xy(4, 0) + f64(-0.5) + b(1) + b(3) + b(1) + f64(2.5) + u16(1) + u16(3) + b(2) +
        u16(0) + xy(1, 1) + xy(1, 2) + f64(0.25) + b(0) + b(0) + b(0) + u16(0) + u16(2) + b(0) +
        u16(1) + xy(0, 1) + xy(2, 3) + b(4) +
        u16(2) + xy(5, 5) + xy(6, 6) + b(2) + b(1) + cad("Nota") +
        u16(3) + xy(1, 0) + xy(2, 0) + cad("/LIB/D1.fpl") + u16(50) +
        u16(4) + xy(0, 0) + xy(2, 0) + xy(1, 1) + b(3) +
        u16(3) + u16(3) + b(2) + b(2) + u16(0) + u16(2) + b(2) + b(2) + b(2) + cad("/LIB/D2.fpl") + u16(1) + b(2) +
        b(1) + b(1);
    const std::string bytes = escribe([&](FILE *f) { cosmetica_graba(c, f); });
    EXPECT_EQ(bytes, esperado);
    cosmetica_libera(c);

    long resto = -1;
    cosmetica_t *r = lee_de<cosmetica_t *>(bytes, [](FILE *f) { return cosmetica_lee(f, NULL); }, &resto);
    EXPECT_EQ(resto, 0);
    ASSERT_EQ(r->numEntidades, 6);
    const csm_acotacion_t *a = (const csm_acotacion_t *)r->entidades[0].datos;
    ASSERT_NE(a->valor, nullptr);
    EXPECT_EQ(*a->valor, 2.5);
    EXPECT_EQ(a->terminacion, 2);
    EXPECT_EQ(((const csm_acotacion_t *)r->entidades[1].datos)->valor, nullptr);
    EXPECT_STREQ(((const csm_texto_punto_t *)r->entidades[3].datos)->texto, "Nota");
    const csm_detalle_t *d = (const csm_detalle_t *)r->entidades[4].datos;
    EXPECT_STREQ(d->nombre, "/LIB/D1.fpl");
    EXPECT_EQ(d->limites, nullptr);
    for (int i = 0; i < r->numEntidades; i++) EXPECT_EQ(r->entidades[i].estado, 0);
    EXPECT_EQ(((const csm_arco_t *)r->entidades[5].datos)->p3.y, 1.0);
    EXPECT_EQ(escribe([&](FILE *f) { cosmetica_graba(r, f); }), esperado);
    cosmetica_libera(r);
}

TEST(Cosmetica, LasVersionesAntiguasTomanLosValoresInicialesDeLoQueNoGuardan)
{
    // One dimension and the defaults, as each version stored them.
    // The dimension's fields of version 0; from version 1 unit and decimals follow.
    const std::string cota0 = u16(0) + xy(0, 0) + xy(1, 0) + f64(0.1) + b(1) + b(1) + b(0);
    const std::string estilo1 = u16(1) + u16(2) + b(3) + b(3);   // kind, option, dimension thickness and size
    struct Caso {
        unsigned version;
        std::string bytes;
        int unidad, decimales, cota_decimales, texto, escala, arco;
        BOOL continuar;
        const char *detalle;
    } casos[] = {
        {0, cota0 + estilo1 + b(4), 0, 2, 2, 2, 1, 2, FALSO, ""},
        {2, cota0 + u16(1) + u16(3) + estilo1 + u16(0) + u16(1) + b(4) + b(0) + b(0) + cad("/X.fpl"), 1, 3, 1, 0, 1, 2,
         FALSO, "/X.fpl"},
        {4, cota0 + u16(2) + u16(4) + estilo1 + u16(0) + u16(1) + b(4) + b(1) + b(1) + cad("") + u16(20) + b(0) + b(1), 2,
         4, 1, 1, 20, 0, CIERTO, ""},
    };
    for (const Caso &k : casos) {
        long resto = -1;
        cosmetica_t *c = lee_de<cosmetica_t *>(u16(k.version) + u32(1) + k.bytes,
                                               [](FILE *f) { return cosmetica_lee(f, NULL); }, &resto);
        EXPECT_EQ(resto, 0) << k.version;
        ASSERT_EQ(c->numEntidades, 1);
        const csm_acotacion_t *a = (const csm_acotacion_t *)c->entidades[0].datos;
        EXPECT_EQ(a->unidad, k.unidad) << k.version;
        EXPECT_EQ(a->decimales, k.decimales) << k.version;
        EXPECT_EQ(a->terminacion, 0) << k.version;
        const csm_defecto_t *d = c->defecto;
        EXPECT_EQ(d->tipo, CSM_LINEA) << k.version;
        EXPECT_EQ(d->opcion, 2) << k.version;
        EXPECT_EQ(d->cota_unidad, 0) << k.version;
        EXPECT_EQ(d->cota_decimales, k.cota_decimales) << k.version;
        EXPECT_EQ(d->linea_grosor, 4) << k.version;
        EXPECT_EQ(d->texto_grosor, k.texto) << k.version;
        EXPECT_EQ(d->texto_tamanyo, k.texto) << k.version;
        EXPECT_STREQ(d->detalle_nombre, k.detalle) << k.version;
        EXPECT_EQ(d->detalle_escala, k.escala) << k.version;
        EXPECT_EQ(d->arco_grosor, k.arco) << k.version;
        EXPECT_EQ(d->linea_continuar, k.continuar) << k.version;
        EXPECT_EQ(d->cota_terminacion, 0) << k.version;
        // Written back, it is a version-5 record.
        EXPECT_EQ(escribe([&](FILE *f) { cosmetica_graba(c, f); }).substr(0, 2), u16(5));
        cosmetica_libera(c);
    }
}

TEST(Cosmetica, UnaEntradaCortaOConTipoDesconocidoSeRechaza)
{
    cosmetica_t *c = cosmetica_crea();
    csm_anyade_texto_punto({0, 0}, {1, 1}, 2, 2, cad_duplica("Texto"), c);
    const std::string bueno = escribe([&](FILE *f) { cosmetica_graba(c, f); });
    cosmetica_libera(c);
    for (size_t n : {size_t(1), size_t(5), size_t(20), bueno.size() - 1})
        EXPECT_EXIT(lee(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
    // A count beyond what the file holds is refused before anything is made.
    EXPECT_EXIT(lee(u16(5) + u32(1000000) + DEFECTO_NUEVO), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(lee(u16(5) + u32(1) + u16(7) + DEFECTO_NUEVO), testing::ExitedWithCode(4), "");
}

}  // namespace
