// The locality tables of NCSE-94, CIRSOC and NCh433: names trimmed and
// comments skipped, damaged files refused naming the file and the line,
// the look-ups served from their cache, and a stored pair beyond the
// installed table reported once, leaving the record's own values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datsismo.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "sislocal.h"

namespace {

class Localidades : public PruebaAcciones {};

void escribe_tabla(const char *ruta, const std::string &texto)
{
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    lc_fwrite(texto.data(), 1, texto.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

const char *const CIRSOC = "/usr/VELK/CONFIG/CIRSOC.LCS";
const char *const NCH = "/usr/VELK/CONFIG/NCH433.LCS";
const char *const NCSE = "/usr/VELK/CONFIG/NCSE94.LCS";

}  // namespace

TEST_F(Localidades, LosNombresSeRecortanYLosComentariosSeSaltan)
{
    sislocal_pais_t *p = sislocal_lee_pais(SIS_NCSE94);
    ASSERT_EQ(p->numProvincias, 2);
    EXPECT_STREQ(p->provincia[1].nombre, "Granada");
    ASSERT_EQ(arr_GetNumElementos(p->provincia[1].terminos), 2u);
    const sislocal_termino_t *t = (const sislocal_termino_t *)arr_GetPuntero(p->provincia[1].terminos, 1);
    EXPECT_STREQ(t->nombre, "Guadix");
    EXPECT_EQ(t->ab, 0.24);
    sislocal_libera_pais(p);

    vdir_crea_ruta(CIRSOC, FALSO);
    escribe_tabla(CIRSOC, "0 ; version\n1\n3   Mendoza   \n4\tCapital ; zona 4\n0, Lavalle\r\n2 Tunuyan \n");
    p = sislocal_lee_pais(SIS_CIRSOC);
    ASSERT_EQ(p->numProvincias, 1);
    EXPECT_STREQ(p->provincia[0].nombre, "Mendoza");
    ASSERT_EQ(arr_GetNumElementos(p->provincia[0].terminos), 3u);
    const char *nombres[] = {"Capital ; zona 4", "Lavalle", "Tunuyan"};
    const uint16_t zonas[] = {4, 0, 2};
    for (uint32_t i = 0; i < 3; i++) {
        t = (const sislocal_termino_t *)arr_GetPuntero(p->provincia[0].terminos, i);
        EXPECT_STREQ(t->nombre, nombres[i]);
        EXPECT_EQ(t->zona_sismica, zonas[i]);
    }
    sislocal_libera_pais(p);
}

TEST_F(Localidades, UnaTablaDanadaSeRechazaNombrandoElFicheroYLaLinea)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    vdir_crea_ruta(CIRSOC, FALSO);
    struct {
        int32_t norma;
        const char *ruta, *texto, *linea;
    } casos[] = {
        {SIS_CIRSOC, CIRSOC, "1\n1\n1 A\n0 B\n", "linea 1"},           // version
        {SIS_CIRSOC, CIRSOC, "0\n0\n", "linea 2"},                      // no provinces
        {SIS_CIRSOC, CIRSOC, "0\n3\n1 A\n0 B\n", "linea 2"},            // more provinces than lines
        {SIS_CIRSOC, CIRSOC, "0\n1\n0 A\n0 B\n", "linea 3"},                 // a province without localities
        {SIS_CIRSOC, CIRSOC, "0\n1\n9 A\n0 B\n", "linea 3"},            // more localities than lines
        {SIS_CIRSOC, CIRSOC, "0\n1\n2 A\n0 B\n5 C\n", "linea 5"},       // CIRSOC zone 5
        {SIS_NCH433, NCH, "0\n1\n2 A\n1 B\n0 C\n", "linea 5"},          // NCh433 zone 0
        {SIS_NCH433, NCH, "0\n1\n1 A\n4 B\n", "linea 4"},               // NCh433 zone 4
        {SIS_NCSE94, NCSE, "0\n1\n1 A\n0 1.1 B\n", "linea 4"},          // ab 0
    };
    for (const auto &c : casos) {
        escribe_tabla(c.ruta, c.texto);
        EXPECT_EXIT(sislocal_lee_pais(c.norma), testing::ExitedWithCode(4), c.linea) << c.texto;
    }
}

TEST_F(Localidades, LasConsultasLeenElFicheroUnaVezPorLocalidad)
{
    double ab = 0, K = 0;
    sislocal_ab_K(1, 0, &ab, &K);
    EXPECT_EQ(ab, 0.23);
    // The file goes: the same locality is served from the cache, another
    // one reads the (new) file again.
    escribe_tabla(NCSE, "0\n2\n1 X\n0.05 1.2 Y\n2 Z\n0.06 1.3 W\n0.07 1.4 V\n");
    sislocal_ab_K(1, 0, &ab, &K);
    EXPECT_EQ(ab, 0.23);
    EXPECT_EQ(K, 1.0);
    sislocal_ab_K(1, 1, &ab, &K);
    EXPECT_EQ(ab, 0.07);
    EXPECT_EQ(K, 1.4);
}

// A pair beyond the table: one report, the caller's values kept; nothing
// read past the province's localities.
TEST_F(Localidades, UnaLocalidadFueraDeLaTablaSeAvisaUnaVezYDejaLosValoresDelRegistro)
{
    for (uint16_t termino : {(uint16_t)1, (uint16_t)2}) {
        double ab = 0.31, K = 1.25;
        std::vector<std::string> avisos = prueba_informes([&] {
            sislocal_ab_K(0, termino, &ab, &K);   // province 0 has one locality
            sislocal_ab_K(0, termino, &ab, &K);
        });
        ASSERT_EQ(avisos.size(), 1u) << termino;
        EXPECT_NE(avisos[0].find("no esta en la tabla"), std::string::npos) << avisos[0];
        EXPECT_EQ(ab, 0.31);
        EXPECT_EQ(K, 1.25);
    }
    EXPECT_FALSE(sislocal_existe(SIS_NCSE94, 0, 1));
    EXPECT_FALSE(sislocal_existe(SIS_NCSE94, 2, 0));
    EXPECT_TRUE(sislocal_existe(SIS_NCSE94, 1, 1));
    double ab = 0;
    sislocal_ab_K(1, 1, &ab, NULL);
    EXPECT_EQ(ab, 0.24);
}

// The tables the installation brings are read whole.
TEST_F(Localidades, LasTablasInstaladasSeLeen)
{
    for (int32_t norma : {SIS_CIRSOC, SIS_NCH433}) {
        const char *ruta = norma == SIS_CIRSOC ? CIRSOC : NCH;
        const std::string fuente = std::string(VELK_UNIDAD_CONSTRUIDA) + "/C/usr/VELK/CONFIG/" +
                                   (norma == SIS_CIRSOC ? "CIRSOC.LCS" : "NCH433.LCS");
        FILE *f = fopen(fuente.c_str(), "rb");
        ASSERT_NE(f, nullptr) << fuente;
        std::string texto;
        int ch;
        while ((ch = fgetc(f)) != EOF) texto.push_back((char)ch);
        fclose(f);
        vdir_crea_ruta(ruta, FALSO);
        escribe_tabla(ruta, texto);
        sislocal_pais_t *p = sislocal_lee_pais(norma);
        EXPECT_EQ(p->numProvincias, 3);
        sislocal_libera_pais(p);
    }
}
