// Profile series: the stored form byte for byte, the old name and type
// blocks, the array form, and files the reader must refuse.
#include <gtest/gtest.h>

#include "prueba_bytes.h"
#include "defperf.h"
#include "serperf.h"
#include "velkbin.h"

namespace {

// A series of two flat bars (type 9: h, e).
serie_t *pletinas(void)
{
    serie_t *s = serperf_crea("PL", "pletinas", 9);
    const double v[2][2] = {{0.1, 0.01}, {0.12, 0.008}};
    const char *nombres[2] = {"PL100x10", "PL120x8"};
    for (int i = 0; i < 2; i++) {
        array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(0, elem_BOOL, 0);
        for (double x : v[i]) {
            arr_AnyadirDouble(d, x);
            arr_AnyadirBOOL(f, FALSO);
        }
        serperf_anyade_perfil(s, nombres[i], d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    return s;
}

std::string bytes_pletinas(unsigned version_tipo = 1, unsigned tipo = 9)
{
    return u16(1) + cad("PL") + cad("pletinas") + u16(version_tipo) + u16(tipo) + u16(26) + u16(6) + u32(2) + "\x01" +
           cad("PL100x10") + "\x01" + cad("PL120x8") + u32(4) + f64(0.1) + f64(0.01) + f64(0.12) + f64(0.008) + u32(4) +
           u16(0) + u16(0) + u16(0) + u16(0);
}

void espera_igual(const serie_t *a, const serie_t *b)
{
    EXPECT_STREQ(a->nombre, b->nombre);
    EXPECT_STREQ(a->descripcion, b->descripcion);
    EXPECT_EQ(a->tipo_perfil, b->tipo_perfil);
    ASSERT_EQ(serperf_num_perfiles(a), serperf_num_perfiles(b));
    for (uint16_t i = 0; i < serperf_num_perfiles(a); i++) {
        EXPECT_STREQ(serperf_nombre_perfil(a, i), serperf_nombre_perfil(b, i));
        for (uint16_t j = 0; j < defperf_num_datos_reales_perfil(a->tipo_perfil); j++)
            EXPECT_EQ(serperf_dato_real(a, i, j), serperf_dato_real(b, i, j));
    }
    EXPECT_TRUE(arr_SonIgualesTipo(a->definidos_por_defecto, b->definidos_por_defecto, NULL, elem_BOOL));
}

TEST(SeriesPerfiles, UnaSerieSeGrabaYSeLeeByteABYte)
{
    serie_t *s = pletinas();
    const std::string b = escribe([&](FILE *f) { serperf_graba(s, f); });
    EXPECT_EQ(b, bytes_pletinas());
    long resto = -1;
    serie_t *r = lee_de<serie_t *>(b, serperf_lee, &resto);
    EXPECT_EQ(resto, 0);
    espera_igual(s, r);
    serperf_libera(r);
    serperf_libera(s);
}

TEST(SeriesPerfiles, LosFlagsPorDefectoVuelvenTalCual)
{
    // A rolled angle (type 8) with its area flagged as computed.
    serie_t *s = serperf_crea("L", "", 8);
    array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(0, elem_BOOL, 0);
    for (uint16_t j = 0; j < defperf_num_datos_reales_perfil(8); j++) {
        arr_AnyadirDouble(d, 0.001 * (j + 1));
        arr_AnyadirBOOL(f, j == 2 ? CIERTO : FALSO);
    }
    serperf_anyade_perfil(s, "L50", d, f);
    serie_t *r = lee_de<serie_t *>(escribe([&](FILE *x) { serperf_graba(s, x); }), serperf_lee);
    espera_igual(s, r);
    EXPECT_EQ(arr_GetBOOL(r->definidos_por_defecto, 2), CIERTO);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera(r);
    serperf_libera(s);
}

TEST(SeriesPerfiles, LosBloquesAntiguosSeLeen)
{
    // Name block 0: two string arrays, element 0 of each.
    std::string v0 = bytes_pletinas();
    v0.replace(0, 2 + 4 + 10, u16(0) + u32(1) + "\x01" + cad("PL") + u32(2) + "\x01" + cad("pletinas") + "\x01" + cad("x"));
    serie_t *r = lee_de<serie_t *>(v0, serperf_lee);
    EXPECT_STREQ(r->nombre, "PL");
    EXPECT_STREQ(r->descripcion, "pletinas");
    EXPECT_EQ(serperf_num_perfiles(r), 2);
    serperf_libera(r);

    // Type block 0 numbers the types one less from 33 on; below, as they are.
    struct Caso {
        unsigned almacenado;
        uint16_t tipo;
    };
    for (Caso c : {Caso{33, 32}, Caso{31, 31}}) {
        serie_t *s = serperf_crea("G", "", c.tipo);
        std::string b = escribe([&](FILE *f) { serperf_graba(s, f); });
        const size_t tipo_en = 2 + 3 + 2 + 2;   // name block, type block version
        b.replace(tipo_en - 2, 4, u16(0) + u16(c.almacenado));
        serie_t *t = lee_de<serie_t *>(b, serperf_lee);
        EXPECT_EQ(t->tipo_perfil, c.tipo) << c.almacenado;
        serperf_libera(t);
        serperf_libera(s);
    }
}

TEST(SeriesPerfiles, ElArrayDeSeriesLlevaSuByteDePresencia)
{
    EXPECT_EQ(escribe([](FILE *f) { serperf_graba_series(NULL, f); }), std::string(1, '\0'));
    EXPECT_EQ(lee_de<array_t *>(std::string(1, '\0'), serperf_lee_series), nullptr);

    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, pletinas());
    const std::string b = escribe([&](FILE *f) { serperf_graba_series(a, f); });
    EXPECT_EQ(b, "\x01" + u32(1) + bytes_pletinas());
    array_t *r = lee_de<array_t *>(b, serperf_lee_series);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(arr_GetNumElementos(r), 1u);
    espera_igual((serie_t *)arr_GetPuntero(a, 0), (serie_t *)arr_GetPuntero(r, 0));
    serperf_libera_series(&r);
    serperf_libera_series(&a);
    EXPECT_EQ(a, nullptr);
}

TEST(SeriesPerfiles, LosFicherosDanyadosSeRechazan)
{
    const std::string bueno = bytes_pletinas();
    std::string otra_disposicion = bueno;   // the kinds of a type the program no longer has
    otra_disposicion.replace(2 + 4 + 10 + 4, 2, u16(23));
    std::string version = bueno;
    version[0] = 2;
    std::string tipo32 = bytes_pletinas(0, 32);
    for (const std::string &malo : {otra_disposicion, version, tipo32})
        EXPECT_EXIT(lee_de<serie_t *>(malo, serperf_lee), testing::ExitedWithCode(4), "");
    // Every prefix stops the program instead of reading past the end.
    for (size_t n = 0; n < bueno.size(); n += 3)
        EXPECT_EXIT(lee_de<serie_t *>(bueno.substr(0, n), serperf_lee), testing::ExitedWithCode(4), "") << n;
    // An array byte other than 0 or 1.
    EXPECT_EXIT(lee_de<array_t *>(std::string(1, '\x02'), serperf_lee_series), testing::ExitedWithCode(4), "");
}

TEST(SeriesPerfiles, UnArraySinPerfilesOConNombresRepetidosNoEsValido)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, pletinas());
    EXPECT_TRUE(serperf_comprueba_series(a));
    arr_AnyadirPuntero(a, serperf_crea("vacia", "", 9));
    EXPECT_EXIT(serperf_comprueba_series(a), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(serperf_graba_series(a, tmpfile()), testing::ExitedWithCode(4), "");
    serperf_libera(arr_GetPuntero(a, 1));
    arr_SetPuntero(a, 1, pletinas());
    EXPECT_EXIT(serperf_comprueba_series(a), testing::ExitedWithCode(4), "");
    serperf_libera_series(&a);
}

}  // namespace
