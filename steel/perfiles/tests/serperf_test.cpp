// Profile series: the stored form byte for byte, the old name and type
// blocks, the array form, and files the reader must refuse.
#include <gtest/gtest.h>

#include <cmath>

#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "creaperf.h"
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

// An L 100.10 (type 8) with every property flagged as computed.
void angular_100(array_t **d, array_t **f)
{
    creaperf_crea_angular_simetrico_laminado(0.1, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d, f);
}

TEST(SeriesPerfiles, UnDatoMarcadoGuardaElValorCalculado)
{
    serie_t *s = serperf_crea("L", "", 8);
    array_t *d, *f;
    angular_100(&d, &f);
    const uint16_t ia = defperf_indice_tipo_dato_real(8, DATPERF_AREA);
    arr_SetDouble(d, ia, 123.);   // not what the dimensions give: the series stores the computed area
    ASSERT_TRUE(serperf_anyade_perfil(s, "L100", d, f));
    EXPECT_NEAR(serperf_dato_real(s, 0, ia), 0.0019, 1e-12);
    serie_t *r = lee_de<serie_t *>(escribe([&](FILE *x) { serperf_graba(s, x); }), serperf_lee);
    espera_igual(s, r);
    EXPECT_EQ(arr_GetBOOL(r->definidos_por_defecto, ia), CIERTO);
    // what a series hands out carries its flags and passes the checks
    array_t *d2 = NULL, *f2 = NULL;
    char *nombre = NULL;
    serperf_perfil(r, 0, &nombre, &d2, &f2);
    EXPECT_STREQ(nombre, "L100");
    EXPECT_TRUE(arr_SonIgualesTipo(f, f2, NULL, elem_BOOL));
    cad_libera(nombre);
    arr_Destruir(d2);
    arr_Destruir(f2);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera(r);
    serperf_libera(s);
}

// Profiles inserted before, removed between and duplicated keep their data in step.
TEST(SeriesPerfiles, InsertarBorrarYDuplicarMuevenLosDatosConSuPerfil)
{
    serie_t *s = pletinas();   // PL100x10, PL120x8
    array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(2, elem_BOOL, 0);
    arr_AnyadirDouble(d, 0.08);
    arr_AnyadirDouble(d, 0.006);
    ASSERT_TRUE(serperf_inserta_perfil(s, "PL80x6", d, f, 0));
    ASSERT_EQ(serperf_num_perfiles(s), 3);
    EXPECT_STREQ(serperf_nombre_perfil(s, 0), "PL80x6");
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 1, 0), 0.1);   // shifted by n = 2 positions
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 2, 1), 0.008);
    serperf_borra_perfil(s, 1);
    ASSERT_EQ(serperf_num_perfiles(s), 2);
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 0, 0), 0.08);
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 1, 0), 0.12);
    ASSERT_TRUE(serperf_duplica_perfil(s, 1, 1, "PL120x8b"));
    EXPECT_STREQ(serperf_nombre_perfil(s, 1), "PL120x8b");
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 1, 1), 0.008);
    EXPECT_TRUE(serperf_comprueba(s));

    serie_t *c = serperf_copia_con_nombre(s, "PL2");
    EXPECT_STREQ(c->nombre, "PL2");
    EXPECT_EQ(serperf_num_perfiles(c), 3);
    serperf_libera(c);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera(s);
}

// A name the series has is an internal error, never an exit with code 0;
// after Ignore the series is unchanged.
class SeriesPerfilesInformes : public PruebaCajas {};

TEST_F(SeriesPerfilesInformes, UnNombreRepetidoNoSeInserta)
{
    serie_t *s = pletinas();
    array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(2, elem_BOOL, 0);
    arr_AnyadirDouble(d, 0.08);
    arr_AnyadirDouble(d, 0.006);
    EXPECT_EXIT(serperf_anyade_perfil(s, "PL100x10", d, f), testing::ExitedWithCode(4), "");
    BOOL hecho = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { hecho = serperf_anyade_perfil(s, "PL100x10", d, f); });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(serperf_num_perfiles(s), 2);
    EXPECT_DOUBLE_EQ(serperf_dato_real(s, 0, 0), 0.1);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera(s);
}

TEST(SeriesPerfiles, IndicesDeLasSeriesDeUnaFamilia)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, pletinas());   // rolled
    serie_t *l = serperf_crea("L", "", 8);
    array_t *d, *f;
    angular_100(&d, &f);
    serperf_anyade_perfil(l, "L100", d, f);
    arr_AnyadirPuntero(a, l);
    array_t *i = serperf_indices_series_familia(a, DEFPERF_FAMILIA_LAMINADO);
    ASSERT_EQ(arr_GetNumElementos(i), 2u);
    EXPECT_EQ(arr_GetULong(i, 1), 1u);
    arr_Destruir(i);
    i = serperf_indices_series_familia(a, DEFPERF_FAMILIA_CONFORMADO);
    EXPECT_EQ(arr_GetNumElementos(i), 0u);
    arr_Destruir(i);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera_series(&a);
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

// The read error of a file (short or damaged), never an internal error.
const char *const LECTURA = "rror (leyendo|LEYENDO)";

TEST(SeriesPerfiles, LosFicherosDanyadosSeRechazan)
{
    const std::string bueno = bytes_pletinas();
    // Every prefix stops the program with the file's read error.
    for (size_t n = 0; n < bueno.size(); n++)
        EXPECT_EXIT(lee_de<serie_t *>(bueno.substr(0, n), serperf_lee), testing::ExitedWithCode(4), LECTURA)
            << n;
    // Each byte of the versions, the type, the kinds and the counts changed:
    // a read error, never an internal error or an assertion read past.
    struct Campo {
        size_t en;
        const char *que;
    } campos[] = {{0, "version del nombre"}, {1, "version del nombre"}, {16, "version del tipo"},
                  {18, "tipo"},             {19, "tipo"},               {20, "clase 0"},
                  {22, "clase 1"},           {24, "numero de nombres"},   {27, "numero de nombres"},
                  {49, "numero de datos"},   {52, "numero de datos"},     {85, "numero de marcas"},
                  {88, "numero de marcas"}};
    for (const Campo &c : campos)
        for (int delta : {1, 2, 0x80}) {
            std::string malo = bueno;
            malo[c.en] = (char)(malo[c.en] + delta);
            EXPECT_EXIT(lee_de<serie_t *>(malo, serperf_lee), testing::ExitedWithCode(4), LECTURA)
                << c.que << " +" << delta;
        }
    // A flag on a datum that admits no default, and type 32 in an old type block.
    std::string marca = bueno;
    marca[89] = 1;
    EXPECT_EXIT(lee_de<serie_t *>(marca, serperf_lee), testing::ExitedWithCode(4), LECTURA);
    EXPECT_EXIT(lee_de<serie_t *>(bytes_pletinas(0, 32), serperf_lee), testing::ExitedWithCode(4), LECTURA);
    // An array byte other than 0 or 1; an array with no profiles in a series.
    EXPECT_EXIT(lee_de<array_t *>(std::string(1, '\x02'), serperf_lee_series), testing::ExitedWithCode(4), "");
    const std::string vacia = u16(1) + cad("V") + cad("") + u16(1) + u16(9) + u16(26) + u16(6) + u32(0) + u32(0) + u32(0);
    EXPECT_EXIT(lee_de<array_t *>("\x01" + u32(1) + vacia, serperf_lee_series), testing::ExitedWithCode(4),
                LECTURA);
    EXPECT_EXIT(lee_de<array_t *>("\x01" + u32(2) + bueno + bueno, serperf_lee_series), testing::ExitedWithCode(4),
                LECTURA);
}

// A series whose profile the hand-out would stop on is refused when read,
// naming the profile: a computed datum that is not what the dimensions
// give (one byte changed, or NaN), a dimension out of its type's range.
TEST(SeriesPerfiles, UnPerfilQueNoPasaSusComprobacionesSeRechazaAlLeerlo)
{
    serie_t *s = serperf_crea("L", "", 8);
    array_t *d, *f;
    angular_100(&d, &f);
    ASSERT_TRUE(serperf_anyade_perfil(s, "L100", d, f));
    arr_Destruir(d);
    arr_Destruir(f);
    const std::string bueno = escribe([&](FILE *x) { serperf_graba(s, x); });
    const double area = serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(8, DATPERF_AREA));
    serperf_libera(s);
    const size_t en = bueno.find(f64(area));   // the flagged area, 0.0019 m2
    ASSERT_NE(en, std::string::npos);
    std::string byte = bueno, nan = bueno;
    byte[en + 6] = (char)(byte[en + 6] ^ 0x10);   // one byte of the stored value changed
    nan.replace(en, 8, f64(std::nan("")));
    // a flat bar 120 x -8 (type 9, nothing computed)
    std::string espesor = bytes_pletinas();
    espesor.replace(espesor.find(f64(0.008)), 8, f64(-0.008));
    struct {
        const char *caso;
        std::string bytes;
        const char *texto;
    } casos[] = {
        {"un byte del area", byte, "el perfil L100 de la serie L no pasa las comprobaciones de su tipo"},
        {"area NaN", nan, "el perfil L100 de la serie L no pasa las comprobaciones de su tipo"},
        {"espesor negativo", espesor, "el perfil PL120x8 de la serie PL no pasa las comprobaciones de su tipo"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EXIT(lee_de<serie_t *>(c.bytes, serperf_lee), testing::ExitedWithCode(4), c.texto);
        EXPECT_EXIT(lee_de<array_t *>("\x01" + u32(1) + c.bytes, serperf_lee_series), testing::ExitedWithCode(4),
                    c.texto);
        size_t i = 0;
        EXPECT_FALSE(serperf_forma_valida((const uint8_t *)c.bytes.data(), c.bytes.size(), &i));
        EXPECT_EQ(i, 0u);
    }
    // the sound ones as ever
    for (const std::string &b : {bueno, bytes_pletinas()}) {
        size_t i = 0;
        EXPECT_TRUE(serperf_forma_valida((const uint8_t *)b.data(), b.size(), &i));
        EXPECT_EQ(i, b.size());
        serie_t *r = lee_de<serie_t *>(b, serperf_lee);
        ASSERT_NE(r, nullptr);
        serperf_libera(r);
    }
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
