// Profile descriptions: equality, the move to another profile of a series,
// the data handed out, and stored forms the reader must refuse.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "creaperf.h"
#include "defperf.h"
#include "descperf.h"
#include "prueba_bytes.h"
#include "serperf.h"

namespace {

// The values go in as height then thickness, and the tests below rely on that order: index 0 is
// the height. The caller owns the array and frees it with arr_Destruir.
array_t *pletina(double h, double e)
{
    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(d, h);
    arr_AnyadirDouble(d, e);
    return d;
}

// One series of two flat bars.
struct Series {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    Series()
    {
        serie_t *s = serperf_crea("PL", "", DEFPERF_PLETINA_LAMINADA);
        // Two flags, one for each value of a bar; the same array serves both profiles. Both f and
        // the data array are destroyed once the profiles are added, so the series cannot depend on
        // either.
        array_t *f = arr_Crear(2, elem_BOOL, 0);
        for (auto [n, h] : {std::pair<const char *, double>{"PL100", 0.1}, {"PL120", 0.12}}) {
            array_t *d = pletina(h, 0.01);
            serperf_anyade_perfil(s, n, d, f);
            arr_Destruir(d);
        }
        arr_Destruir(f);
        arr_AnyadirPuntero(a, s);
    }
    ~Series() { serperf_libera_series(&a); }
};

TEST(DescripcionPerfil, IgualdadDeDatosPropiosConTolerancia)
{
    // The heights differ from 0.1 by 0.0000005 and 0.000002. The first must count as equal and the
    // second must not, so the tolerance has to lie between the two.
    array_t *d1 = pletina(0.1, 0.01), *d2 = pletina(0.1 + 5e-7, 0.01), *d3 = pletina(0.1 + 2e-6, 0.01);
    descr_perfil_t *a = descperf_crea(9, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d1, NULL);
    descr_perfil_t *b = descperf_crea(9, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d2, NULL);
    descr_perfil_t *c = descperf_crea(9, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d3, NULL);
    EXPECT_TRUE(descperf_iguales(a, b));
    EXPECT_FALSE(descperf_iguales(a, c));
    array_t *copia = descperf_datos(a, NULL);
    ASSERT_EQ(arr_GetNumElementos(copia), 2u);
    EXPECT_EQ(arr_GetDouble(copia, 0), 0.1);
    EXPECT_NE(copia, a->datos_perfil);   // the caller's copy
    arr_Destruir(copia);
    // The loop hands over the address of its own copy p, so a, b and c keep their old values and
    // must not be used after this line.
    for (descr_perfil_t *p : {a, b, c}) descperf_libera(&p);
    for (array_t *d : {d1, d2, d3}) arr_Destruir(d);
}

TEST(DescripcionPerfil, CambiarDePerfilEnLaSerie)
{
    Series s;
    descr_perfil_t *p = descperf_crea_de_serie(0, 0, s.a);
    // EXPECT_EQ on two char pointers compares addresses, not text, so moving to the index already
    // held must not even reallocate the name. The pointer is only compared before the real move to
    // profile 1.
    const char *antes = p->nombre_perfil_debug;
    descperf_cambia_indice_perfil(p, s.a, 0);
    EXPECT_EQ(p->nombre_perfil_debug, antes);   // the same string, untouched
    descperf_cambia_indice_perfil(p, s.a, 1);
    EXPECT_EQ(p->indice_perfil, 1);
    EXPECT_STREQ(p->nombre_perfil_debug, "PL120");
    array_t *d = descperf_datos(p, s.a);
    EXPECT_DOUBLE_EQ(arr_GetDouble(d, 0), 0.12);
    arr_Destruir(d);
    EXPECT_TRUE(descperf_comprueba(p, s.a));
    descperf_libera(&p);
}

// An independent profile must make a section.
TEST(DescripcionPerfil, UnPerfilPropioPasaLaRevisionDeCotas)
{
    array_t *d = pletina(0.01, 0.02);   // narrower than thick
    // The statement runs in a child process that must end with code 4, so nothing is returned here
    // and the parent still has d to free.
    EXPECT_EXIT(descperf_crea(9, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d, NULL),
                testing::ExitedWithCode(4), "revision_cotas");
    arr_Destruir(d);
}

TEST(DescripcionPerfil, FormasGuardadasQueSeRechazan)
{
    Series s;
    descr_perfil_t *p = descperf_crea_de_serie(0, 1, s.a);
    const std::string bueno = escribe([&](FILE *f) { descperf_graba(p, f, s.a); });
    // Layout by offset: version at 0, type at 1, form at 3, series index at 5, profile index at 7,
    // name length at 9 and the name from 11, which makes 16 bytes for "PL120". The edits below
    // depend on these offsets.
    EXPECT_EQ(bueno, std::string("\x01") + u16(9) + u16(0) + u16(0) + u16(1) + u16(5) + "PL120");
    // version 0: the type comes from the caller
    const uint16_t tipo = 9;
    // substr(3) drops the version byte and the two bytes of the type; a zero version byte then
    // takes their place.
    descr_perfil_t *v0 = lee_de<descr_perfil_t *>(std::string(1, '\0') + bueno.substr(3), [&](FILE *f) { return descperf_lee(f, s.a, &tipo); });
    EXPECT_TRUE(descperf_iguales(p, v0));
    descperf_libera(&v0);
    const char *const LECTURA = "rror (leyendo|LEYENDO)";
    // Each copy gets one wrong field: version 2, form 2, a series index past the only series, the
    // name "PL121" that the series does not hold, and type 10 where the series has 9. propio_corto
    // is an own profile with one value where a flat bar has two.
    std::string version = bueno, forma = bueno, serie = bueno, nombre = bueno, tipo_otro = bueno;
    version[0] = 2;
    forma[3] = 2;
    serie[5] = 1;
    nombre[bueno.size() - 1] = '1';
    tipo_otro[1] = 10;
    const std::string propio_corto = std::string("\x01") + u16(9) + u16(1) + u32(1) + f64(0.1);
    for (const std::string &malo : {version, forma, serie, nombre, tipo_otro, propio_corto})
        EXPECT_EXIT(lee_de<descr_perfil_t *>(malo, [&](FILE *f) { return descperf_lee(f, s.a, NULL); }),
                    testing::ExitedWithCode(4), LECTURA);
    // Cuts the good form at every length from 0, an empty file, to 15. The full 16 bytes are left
    // out because they are valid.
    for (size_t n = 0; n < bueno.size(); n++)
        EXPECT_EXIT(lee_de<descr_perfil_t *>(bueno.substr(0, n), [&](FILE *f) { return descperf_lee(f, s.a, NULL); }),
                    testing::ExitedWithCode(4), LECTURA)
            << n;
    descperf_libera(&p);
}

}  // namespace
