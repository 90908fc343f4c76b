// Column pieces and profile descriptions: the stored forms byte for byte
// with their old versions, equality within its tolerance, the integrity
// bounds and the extents of every kind.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "prueba_bytes.h"
#include "descpiez.h"
#include "defperf.h"
#include "perdefec.h"
#include "prueba_miembro.h"
#include "pzmetcal.h"
#include "serperf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Builds concrete, steel and generic column pieces and takes them through writing, reading,
// comparing, measuring, converting and drawing. Records pass through byte strings, so a test can
// spell out the expected bytes, alter one or cut the record short. A piece that uses a series
// profile holds only its place in the series array, so the same array goes to the calls that
// write, read, measure or free it and must outlive the piece. Damaged records are tried in death
// tests, because the reader ends the process with code 4.
array_t *datos(std::initializer_list<double> v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

// The job's series: one series of solid rounds (type 17).
struct Series {
    // The initializer runs before the constructor body, so the array exists when the series is
    // added to it.
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    Series()
    {
        serie_t *s = serperf_crea("RMG", "redondos", 17);
        for (const char *n : {"R20", "R25"}) {
            // atof skips the letter, so "R25" gives 25 / 1000 = 0.025, the single datum of type
            // 17. The second array runs parallel to the data, with one flag for that one datum.
            array_t *d = datos({std::atof(n + 1) / 1000.0}), *f = arr_Crear(0, elem_BOOL, 0);
            arr_AnyadirBOOL(f, FALSO);
            serperf_anyade_perfil(s, n, d, f);
            // Both arrays are destroyed straight after the call, so the profile in the series must
            // not depend on them.
            arr_Destruir(d);
            arr_Destruir(f);
        }
        arr_AnyadirPuntero(a, s);
    }
    ~Series() { serperf_libera_series(&a); }
};

// resto, when given, receives how much of the record was left unread; the tests expect 0, which
// shows that the reader stops exactly at the end of the piece.
descpiez_t *lee_pieza(const std::string &b, array_t *series, long *resto = nullptr)
{
    return lee_de<descpiez_t *>(b, [&](FILE *f) { return descpiez_lee(series, NULL, f); }, resto);
}

std::string graba_pieza(const descpiez_t *p, array_t *series)
{
    return escribe([&](FILE *f) { descpiez_graba(p, series, NULL, f); });
}

TEST(PiezasPilar, CadaClaseSeGrabaYSeLeeByteAByte)
{
    // Declared before the pieces, so the series are released only when the test returns, after the
    // loop has freed each piece that refers to them.
    Series s;
    array_t *cmg = datos({0.4, 0.25});
    struct Caso {
        // In the expected bytes the first 0x01 is the version and the next u16 the kind: 0
        // rectangular, 1 circular, 2 steel, 3 generic. A generic piece goes on with a profile
        // description that has its own version byte, then the type and the form. Form 0 is
        // followed by series, profile and name; form 1 by a u32 count and the data. A steel piece
        // ends with its turn flag.
        descpiez_t *pieza;
        std::string bytes;
    } casos[] = {
        {descpiez_crea_hormigon_rectangular(0.3, 0.45), "\x01" + u16(0) + f64(0.3) + f64(0.45)},
        {descpiez_crea_hormigon_circular(0.5), "\x01" + u16(1) + f64(0.5)},
        {descpiez_crea_metalica(prueba_miembro_crea(7), CIERTO),
         "\x01" + u16(2) + "\x09" + u16(0) + "\x01" + u16(9) + u16(1) + u32(2) + f64(0.14) + f64(0.005) +
             std::string(10, '\0') + "\x01"},
        {descpiez_crea_generica(17, DESCPERF_DE_SERIES, 0, 1, "R25", NULL, s.a),
         "\x01" + u16(3) + "\x01" + u16(17) + u16(0) + u16(0) + u16(1) + cad("R25")},
        {descpiez_crea_generica(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, cmg, s.a),
         "\x01" + u16(3) + "\x01" + u16(19) + u16(1) + u32(2) + f64(0.4) + f64(0.25)},
    };
    for (Caso &c : casos) {
        const std::string b = graba_pieza(c.pieza, s.a);
        EXPECT_EQ(b, c.bytes) << descpiez_tipo(c.pieza);
        // Starts at -1 so that a reader helper that never set it would fail the check for 0.
        long resto = -1;
        descpiez_t *r = lee_pieza(b, s.a, &resto);
        EXPECT_EQ(resto, 0);
        EXPECT_EQ(descpiez_tipo(r), descpiez_tipo(c.pieza));
        EXPECT_TRUE(descpiez_iguales(r, c.pieza)) << descpiez_tipo(c.pieza);
        EXPECT_EQ(descpiez_traspuesta(r), descpiez_traspuesta(c.pieza));
        descpiez_libera(r, s.a);
        descpiez_libera(c.pieza, s.a);
    }
    // The piece does not take over the data array given to it, so the test destroys it once the
    // loop is done.
    arr_Destruir(cmg);
}

TEST(PiezasPilar, LaVersionCeroDeUnaGenericaLlevaElTipoAparte)
{
    Series s;
    // Version 0 piece, u16 type, then the description's version 0 form.
    const std::string v0 = std::string(1, '\0') + u16(3) + u16(17) + std::string(1, '\0') + u16(0) + u16(0) + u16(0) + cad("R20");
    long resto = -1;
    descpiez_t *p = lee_pieza(v0, s.a, &resto);
    EXPECT_EQ(resto, 0);
    // Stops here for another kind, since the next lines read the piece as a generic one and go
    // through the pointer they get.
    ASSERT_EQ(descpiez_tipo(p), DESCPIEZ_GENERICA);
    const descr_perfil_t *d = descpiez_perfil_generico(p);
    EXPECT_EQ(d->tipo_perfil, 17);
    EXPECT_EQ(d->indice_perfil, 0);
    double L, R, B, T;
    // The distances come out as right, left, top, bottom, that is +x, -x, +y, -y, which is not the
    // order of the declaration above. R20 has a diameter of 0.02, so each edge lies 0.01 from the
    // centre.
    descpiez_distancias_bordes(p, s.a, &R, &L, &T, &B);
    EXPECT_DOUBLE_EQ(L, 0.01);
    EXPECT_DOUBLE_EQ(T, 0.01);
    descpiez_libera(p, s.a);
}

TEST(PiezasPilar, LasPiezasDanyadasSeRechazan)
{
    Series s;
    const std::string rect = "\x01" + u16(0) + f64(0.3) + f64(0.45);
    std::string version2 = rect;
    version2[0] = 2;
    const std::string clase9 = "\x01" + u16(9) + f64(0.3) + f64(0.45);
    const std::string fuera = "\x01" + u16(0) + f64(0.001) + f64(0.5);   // the bound is exclusive
    // A series-form profile whose name is not the series' at that place.
    const std::string otro_nombre = "\x01" + u16(3) + "\x01" + u16(17) + u16(0) + u16(0) + u16(1) + cad("R20");
    // Series 4 does not exist: the job's array holds one series, at place 0.
    const std::string sin_serie = "\x01" + u16(3) + "\x01" + u16(17) + u16(0) + u16(4) + u16(0) + cad("R20");
    const std::string tipo_il = "\x01" + u16(3) + "\x01" + u16(0) + u16(1) + u32(0);   // not a generic type
    // Each read runs in a child process, so its exit leaves the series here untouched for the next
    // record.
    for (const std::string &malo : {version2, clase9, fuera, otro_nombre, sin_serie, tipo_il})
        EXPECT_EXIT(lee_pieza(malo, s.a), testing::ExitedWithCode(4), "");
    // The record has 1 + 2 + 8 + 8 = 19 bytes, so the steps of two cut it at 0, 2, ... 18: from an
    // empty file to one byte short, with cuts inside the kind and inside both doubles.
    for (size_t n = 0; n < rect.size(); n += 2)
        EXPECT_EXIT(lee_pieza(rect.substr(0, n), s.a), testing::ExitedWithCode(4), "") << n;
    // Just above the bound of 0.001, to show that the rejection of "fuera" comes from the limit
    // and not from the record's layout.
    descpiez_t *p = lee_pieza("\x01" + u16(0) + f64(0.0011) + f64(0.5), s.a);
    EXPECT_DOUBLE_EQ(descpiez_hdim_x(p), 0.0011);
    descpiez_libera(p, s.a);
}

TEST(PiezasPilar, LaIgualdadTieneSuTolerancia)
{
    // Dimensions 1e-6 apart still count as equal and 2e-6 apart do not. Kind and turn flag are
    // compared as well: a circle of 0.4 differs from a 0.4 x 0.4 square, and the same bar turned
    // differs from itself unturned. Each steel piece gets a new member because the piece takes it
    // over and frees it.
    struct Caso {
        descpiez_t *a, *b;
        bool iguales;
    } casos[] = {
        {descpiez_crea_hormigon_rectangular(0.3, 0.4), descpiez_crea_hormigon_rectangular(0.3 + 1e-6, 0.4), true},
        {descpiez_crea_hormigon_rectangular(0.3, 0.4), descpiez_crea_hormigon_rectangular(0.3, 0.4 + 2e-6), false},
        {descpiez_crea_hormigon_circular(0.4), descpiez_crea_hormigon_circular(0.4 - 1e-6), true},
        {descpiez_crea_hormigon_circular(0.4), descpiez_crea_hormigon_rectangular(0.4, 0.4), false},
        {descpiez_crea_metalica(prueba_miembro_crea(3), FALSO), descpiez_crea_metalica(prueba_miembro_crea(3), FALSO), true},
        {descpiez_crea_metalica(prueba_miembro_crea(3), FALSO), descpiez_crea_metalica(prueba_miembro_crea(3), CIERTO), false},
        {descpiez_crea_metalica(prueba_miembro_crea(3), FALSO), descpiez_crea_metalica(prueba_miembro_crea(4), FALSO), false},
    };
    for (Caso &c : casos) {
        EXPECT_EQ(descpiez_iguales(c.a, c.b) == CIERTO, c.iguales) << descpiez_tipo(c.a);
        descpiez_libera(c.a, NULL);
        descpiez_libera(c.b, NULL);
    }
    // The first datum is moved by 5e-7 and by 2e-6, one on each side of the tolerance, so generic
    // pieces are held to the same limit as concrete ones.
    array_t *d1 = datos({0.4, 0.25}), *d2 = datos({0.4 + 5e-7, 0.25}), *d3 = datos({0.4 + 2e-6, 0.25});
    // An independent description refers to no series: both places are USHRT_MAX, the name is NULL,
    // and a NULL series array is enough to compare and free it.
    descpiez_t *g1 = descpiez_crea_generica(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d1, NULL);
    descpiez_t *g2 = descpiez_crea_generica(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d2, NULL);
    descpiez_t *g3 = descpiez_crea_generica(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d3, NULL);
    EXPECT_TRUE(descpiez_iguales(g1, g2));
    EXPECT_FALSE(descpiez_iguales(g1, g3));
    for (descpiez_t *g : {g1, g2, g3}) descpiez_libera(g, NULL);
    for (array_t *d : {d1, d2, d3}) arr_Destruir(d);
}

TEST(PiezasPilar, LasExtensionesDeCadaClase)
{
    Series s;
    // The first datum of type 19 lies along y, so 0.4 and 0.25 give 0.125 to each side and 0.2 up
    // and down. Type 32 has no dimensions, only properties, and is measured as a square of the
    // same area: the root of 0.0144 is 0.12, so 0.06 to every edge.
    array_t *cmg = datos({0.4, 0.25}), *pg = datos({0.0144, 1e-5, 2e-5, 3e-5});
    struct Caso {
        descpiez_t *pieza;
        double L, R, B, T;
    } casos[] = {
        {descpiez_crea_hormigon_rectangular(0.3, 0.5), 0.15, 0.15, 0.25, 0.25},
        {descpiez_crea_hormigon_circular(0.4), 0.2, 0.2, 0.2, 0.2},
        {descpiez_crea_metalica(prueba_miembro_crea(12), FALSO), 0.0025, 0.0025, 0.12, 0.12},
        {descpiez_crea_metalica(prueba_miembro_crea(12), CIERTO), 0.12, 0.12, 0.0025, 0.0025},
        {descpiez_crea_generica(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, cmg, s.a), 0.125, 0.125, 0.2, 0.2},
        {descpiez_crea_generica(32, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, pg, s.a), 0.06, 0.06, 0.06, 0.06},
    };
    for (Caso &c : casos) {
        double L, R, B, T;
        // The arguments go in as R, L, T, B; swapping two of them would go unseen here, because
        // these sections are symmetrical. The channel test further down tells the sides apart.
        descpiez_distancias_bordes(c.pieza, s.a, &R, &L, &T, &B);
        EXPECT_NEAR(L, c.L, 1e-12) << descpiez_tipo(c.pieza);
        EXPECT_NEAR(R, c.R, 1e-12);
        EXPECT_NEAR(B, c.B, 1e-12);
        EXPECT_NEAR(T, c.T, 1e-12);
        descpiez_libera(c.pieza, s.a);
    }
    arr_Destruir(cmg);
    arr_Destruir(pg);
}

TEST(PiezasPilar, CopiarYCambiarDeNormaSoloTocaLasMetalicas)
{
    descpiez_t *m = descpiez_crea_metalica(prueba_miembro_crea(5), CIERTO);
    descpiez_t *r = descpiez_crea_hormigon_rectangular(0.3, 0.3);
    descpiez_t *c = descpiez_copia(m, NULL);
    // The copy must have a member of its own: both pieces are freed at the end, and a shared
    // member would be freed twice.
    EXPECT_NE(descpiez_piezamet(c), descpiez_piezamet(m));
    EXPECT_TRUE(descpiez_iguales(c, m));
    EXPECT_EQ(descpiez_traspuesta(c), CIERTO);
    EXPECT_EQ(descpiez_traspuesta(r), FALSO);
    // a flat bar has no batten plates nor concrete: the codes leave it as it was
    BOOL avisado = FALSO;
    // Copied before the updates, as c was from m, so that each copy keeps the earlier state to
    // compare with afterwards.
    descpiez_t *r2 = descpiez_copia(r, NULL);
    descpiez_actualiza_acero(m, &avisado);
    descpiez_actualiza_hormigon(m, &avisado);
    descpiez_actualiza_acero(r, &avisado);
    descpiez_actualiza_hormigon(r, &avisado);
    EXPECT_TRUE(descpiez_iguales(c, m));
    EXPECT_TRUE(descpiez_iguales(r2, r));
    EXPECT_FALSE(avisado);
    descpiez_libera(r2, NULL);
    for (descpiez_t *p : {m, r, c}) descpiez_libera(p, NULL);
}

// The setters take the record's own bounds, 0.001 < v < 100: a value the
// next check would stop on (0.0005) is refused and the piece keeps its
// value, and so are the bounds themselves.
TEST(PiezasPilar, LosAsignadoresUsanLosLimitesDelRegistro)
{
    struct Caso {
        double v;
        bool admitido;
    } casos[] = {{0.0005, false}, {0.001, false}, {0.0011, true}, {0.45, true}, {99.99, true}, {100.0, false},
                 {-0.3, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.v);
        // New pieces for each value, so that a refused one is compared with the starting 0.3, 0.4
        // and 0.35 and not with what the previous case left.
        descpiez_t *r = descpiez_crea_hormigon_rectangular(0.3, 0.4);
        descpiez_t *d = descpiez_crea_hormigon_circular(0.35);
        EXPECT_EQ(descpiez_asigna_hdim_x(r, c.v) != FALSO, c.admitido);
        EXPECT_EQ(descpiez_asigna_hdim_y(r, c.v) != FALSO, c.admitido);
        EXPECT_EQ(descpiez_asigna_hdiam(d, c.v) != FALSO, c.admitido);
        // Compared exactly, without a tolerance: an admitted value is stored as given, not rounded
        // or clipped to the bounds.
        EXPECT_EQ(descpiez_hdim_x(r), c.admitido ? c.v : 0.3);
        EXPECT_EQ(descpiez_hdim_y(r), c.admitido ? c.v : 0.4);
        EXPECT_EQ(descpiez_hdiam(d), c.admitido ? c.v : 0.35);
        // Checked after refusals as well as after accepted values, because setter and integrity
        // check must agree on the same limits.
        EXPECT_TRUE(descpiez_integridad(r, NULL));
        EXPECT_TRUE(descpiez_integridad(d, NULL));
        descpiez_libera(r, NULL);
        descpiez_libera(d, NULL);
    }
    descpiez_t *m = descpiez_crea_metalica(prueba_miembro_crea(5), FALSO);
    EXPECT_TRUE(descpiez_asigna_traspuesta(m, CIERTO));
    EXPECT_EQ(descpiez_traspuesta(m), CIERTO);
    EXPECT_TRUE(descpiez_seccion_constante(m));
    descpiez_libera(m, NULL);
}

// A steel piece's section is constant unless its member's is; the other
// kinds always are.
TEST(PiezasPilar, LaSeccionConstanteEsLaDelMiembro)
{
    // The two depths may differ slightly and still count as constant: 0.3 and 0.30005 do, while
    // 0.2 and 0.3 do not.
    struct Caso {
        double ini, fin;
        bool constante;
    } casos[] = {{0.3, 0.3, true}, {0.3, 0.30005, true}, {0.2, 0.3, false}};
    for (const Caso &c : casos) {
        // The local name hides the helper function datos() inside this loop.
        array_t *datos = NULL, *def_defecto = NULL;
        // Fills both arrays, which then belong to the caller. The flags are not needed here and go
        // at once; the data go after the member has been built.
        perdefec_perfil_por_defecto(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, &datos, &def_defecto);
        arr_Destruir(def_defecto);
        miembro_metalico_t *mm = pzmetstr_crea_independiente(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, PIEZAMET_SIMPLE,
                                                             datos, NULL, cantovar_crea(c.ini, c.fin), NULL,
                                                             rigalma_crea(FALSO, 0.0), NULL, NULL, NULL, NULL, NULL,
                                                             NULL, NULL);
        arr_Destruir(datos);
        // A NULL member ends the test here, before a piece is built on it.
        ASSERT_NE(mm, nullptr);
        // The piece takes over mm, so freeing p below is enough.
        descpiez_t *p = descpiez_crea_metalica(mm, FALSO);
        EXPECT_EQ(descpiez_seccion_constante(p) != FALSO, c.constante) << c.ini << " " << c.fin;
        descpiez_libera(p, NULL);
    }
    descpiez_t *r = descpiez_crea_hormigon_rectangular(0.3, 0.4);
    EXPECT_TRUE(descpiez_seccion_constante(r));
    descpiez_libera(r, NULL);
}

TEST(DescripcionesPerfil, UnaIndependienteNombraSuTipoYNoAdmiteLaminadosConDefectos)
{
    // Type 33 has six data, so the array must have six values in the order of the type table.
    array_t *d = datos({0.1, 0.05, 0.02, 0.2, 0.002, 0.003});
    descr_perfil_t *p = descperf_crea(33, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d, NULL);
    // Destroyed while p is still in use, so the description must hold its own copy of the data.
    arr_Destruir(d);
    // The name is a new string that the caller releases with cad_libera.
    char *n = descperf_nombre(p, NULL);
    EXPECT_STREQ(n, "edt_OMSCC");
    cad_libera(n);
    const std::string b = escribe([&](FILE *f) { descperf_graba(p, f, NULL); });
    // The first five bytes are the version (1), the type (2) and the form (2), with 1 for
    // independent; the data that follow are not compared here.
    EXPECT_EQ(b.substr(0, 5), "\x01" + u16(33) + u16(1));
    descperf_libera(&p);
    // Freeing takes the pointer's address and leaves it NULL.
    EXPECT_EQ(p, nullptr);
    // Eleven values are what type 0 takes, so the count is right and the refusal comes from the
    // type, one of those that admit computed defaults.
    EXPECT_EXIT(descperf_crea(0, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL,
                              datos({0.1, 0.05, 0.005, 0.008, 1, 1, 1, 1, 1, 1, 1}), NULL),
                testing::ExitedWithCode(4), "");
}

}  // namespace

namespace {

// Stands in for the report callback that descpiez_cambia_tipo takes; these conversions need
// nothing shown.
void sin_informe(void) {}

// A series of one rolled channel (the type's default profile): a section
// whose centroid is off the middle of its width.
struct SerieCanal {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    SerieCanal() { prueba_anyade_serie_por_defecto(&a, DEFPERF_CANAL_LAMINADA, "UPN"); }
    ~SerieCanal() { serperf_libera_series(&a); }
};

// Collects the bounding box of drawn segments. It starts inside out, at 1e30 and -1e30, so that
// the first segment sets all four limits; with nothing drawn the widths come out hugely negative
// and the comparisons fail.
struct Caja {
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    int segmentos = 0;
};
// Line callback for descpiez_dibuja, which hands back as c the pointer it got as its first
// argument, so that must be a Caja.
void a_caja(void *c, double x1, double y1, double x2, double y2)
{
    Caja *k = static_cast<Caja *>(c);
    k->segmentos++;
    // Both ends count, since a segment may run in either direction.
    k->x0 = std::min({k->x0, x1, x2});
    k->x1 = std::max({k->x1, x1, x2});
    k->y0 = std::min({k->y0, y1, y2});
    k->y1 = std::max({k->y1, y1, y2});
}

}  // namespace

// Changing a piece's kind keeps its size as far as the new kind can, rounded
// to the caller's step: the worked figures with a step of 0.05.
TEST(PiezasPilar, CambiarDeClaseConservaElTamanyoRedondeado)
{
    PruebaSeriesAcero s(3);
    // The size carried over depends on the old kind. A circle of 0.40 has the area of a square of
    // side 0.354, which at a step of 0.05 is the expected 0.35. Rectangle to generic keeps 0.42
    // and 0.31 unrounded. The generic pieces of 0.8 x 0.7 and 0.9 both turn into concrete of 0.3,
    // so their size is not kept.
    struct Caso {
        const char *que;
        descpiez_t *pieza;
        int a;
        double x, y;   // widths of a rectangle or solid rectangle; x the diameter of a circle
    } casos[] = {
        {"rect to circle", descpiez_crea_hormigon_rectangular(0.40, 0.30), DESCPIEZ_HORMIGON_CIRCULAR, 0.40, 0},
        {"circle to rect", descpiez_crea_hormigon_circular(0.40), DESCPIEZ_HORMIGON_RECTANGULAR, 0.35, 0.35},
        {"rect to generic", descpiez_crea_hormigon_rectangular(0.42, 0.31), DESCPIEZ_GENERICA, 0.42, 0.31},
        {"generic to rect", descpiez_crea_rectangulo_macizo(0.8, 0.7, NULL), DESCPIEZ_HORMIGON_RECTANGULAR, 0.3, 0.3},
        {"generic to circle", descpiez_crea_redondo_macizo(0.9, NULL), DESCPIEZ_HORMIGON_CIRCULAR, 0.3, 0},
        // a flat bar 0.04 x 0.005: each width raised to 0.1, then rounded
        {"steel to rect", prueba_pieza_acero(s.a, 0, 1), DESCPIEZ_HORMIGON_RECTANGULAR, 0.1, 0.1},
        {"steel to circle", prueba_pieza_acero(s.a, 0, 1), DESCPIEZ_HORMIGON_CIRCULAR, 0.1, 0},
    };
    for (Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // Replaces the piece through its address, so the old pointer must not be used afterwards.
        descpiez_cambia_tipo(&c.pieza, c.a, &s.a, 0.05, sin_informe);
        ASSERT_EQ(descpiez_tipo(c.pieza), c.a);
        double bx = 0, by = 0;
        // NULL outputs are not wanted; only the two overall widths are asked for.
        descpiez_propiedades(c.pieza, s.a, NULL, 0.0, NULL, NULL, NULL, NULL, NULL, NULL, &bx, &by);
        EXPECT_NEAR(bx, c.x, 1e-9);
        // For a circle x is the diameter and the case leaves y at 0, so the second width is not
        // compared.
        if (c.a != DESCPIEZ_HORMIGON_CIRCULAR) { EXPECT_NEAR(by, c.y, 1e-9); }
        descpiez_libera(c.pieza, s.a);
    }
    // to steel: the default member of the job's series, not turned; the old
    // piece goes and the same kind changes nothing
    descpiez_t *p = descpiez_crea_hormigon_rectangular(0.3, 0.3);
    descpiez_cambia_tipo(&p, DESCPIEZ_METALICA, &s.a, 0.05, sin_informe);
    ASSERT_EQ(descpiez_tipo(p), DESCPIEZ_METALICA);
    EXPECT_EQ(descpiez_traspuesta(p), FALSO);
    EXPECT_EQ(descpiez_piezamet(p)->perfil->indice_serie, 0);
    // The address of the member is kept because an equal piece would not be enough: an unchanged
    // address shows that nothing was rebuilt.
    const miembro_metalico_t *antes = descpiez_piezamet(p);
    descpiez_cambia_tipo(&p, DESCPIEZ_METALICA, &s.a, 0.05, sin_informe);
    EXPECT_EQ(descpiez_piezamet(p), antes);
    // Still one series, so the conversions to steel used the one present and added none.
    EXPECT_EQ(arr_GetNumElementos(s.a), 1u);
    descpiez_libera(p, s.a);
}

TEST(PiezasPilar, LaEtiquetaDeCadaClase)
{
    PruebaSeriesAcero s(3);
    struct Caso {
        descpiez_t *pieza;
        // 0 means no limit. With 10, "HR(0.300000x0.400000)" becomes its first seven characters
        // and three dots, so the dots count towards the width.
        uint16_t ancho;
        const char *texto;
    } casos[] = {
        {descpiez_crea_hormigon_rectangular(0.3, 0.4), 0, "HR(0.300000x0.400000)"},
        {descpiez_crea_hormigon_circular(0.45), 0, "HC(0.450000)"},
        {prueba_pieza_acero(s.a, 0, 2), 0, "PL3"},
        {descpiez_crea_hormigon_rectangular(0.3, 0.4), 10, "HR(0.30..."},
    };
    for (Caso &c : casos) {
        char *t = piezalst_nombre(c.pieza, s.a, c.ancho);
        EXPECT_STREQ(t, c.texto);
        // Without a limit, 100 only serves as a loose ceiling.
        EXPECT_LE(std::strlen(t), c.ancho == 0 ? 100u : c.ancho);
        mem_free(t);
        descpiez_libera(c.pieza, s.a);
    }
}

// A steel piece answers its member's properties, turned or not, and its
// edges are measured from its centroid, where the drawing puts the point:
// for a channel the two sides across its web differ.
TEST(PiezasPilar, UnaMetalicaSeDibujaConSuCentroDeGravedadEnElPunto)
{
    SerieCanal s;
    for (BOOL traspuesta : {FALSO, CIERTO}) {
        SCOPED_TRACE(traspuesta);
        miembro_metalico_t *m =
            pzmetstr_crea_de_series(PIEZAMET_SIMPLE, s.a, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        double A = 0, Iy = 0, Iz = 0, ay = 0, az = 0;
        // The member's own figures are taken first, with the same turn flag, as the reference for
        // what the piece must answer.
        pzmetcal_propiedades(m, s.a, traspuesta, NULL, 0.0, &ay, &az, NULL, NULL, &A, &Iy, &Iz, NULL, NULL, NULL, NULL,
                             NULL);
        descpiez_t *p = descpiez_crea_metalica(m, traspuesta);
        double area = 0, ix = 0, iy = 0, xg = 0, yg = 0, bx = 0, by = 0;
        descpiez_propiedades(p, s.a, NULL, 0.0, &area, &ix, &iy, NULL, &xg, &yg, &bx, &by);
        EXPECT_DOUBLE_EQ(area, A);
        EXPECT_DOUBLE_EQ(ix, Iy);
        EXPECT_DOUBLE_EQ(iy, Iz);
        EXPECT_DOUBLE_EQ(bx, ay);
        EXPECT_DOUBLE_EQ(by, az);
        // Turning the piece moves the centroid's offset from x to y, so the axis to look at
        // follows the flag. Without an offset the edge checks below could not tell the centroid
        // from the middle.
        EXPECT_GT(std::fabs(traspuesta ? yg : xg), 0.001);   // the channel's centroid is off its middle

        double mx = 0, menx = 0, my = 0, meny = 0;
        descpiez_distancias_bordes(p, s.a, &mx, &menx, &my, &meny);
        Caja k;
        const double x = 3.0, y = -2.0, escala = 10.0;
        // The point is given unscaled: (3, -2) at a scale of 10 is drawn at (30, -20). Taking that
        // from the box's limits must leave the edge distances times 10.
        descpiez_dibuja(&k, p, s.a, NULL, 0.0, escala, 0.0, x, y, a_caja, CIERTO);
        EXPECT_GT(k.segmentos, 4);
        EXPECT_NEAR(k.x1 - x * escala, mx * escala, 1e-6);
        EXPECT_NEAR(x * escala - k.x0, menx * escala, 1e-6);
        EXPECT_NEAR(k.y1 - y * escala, my * escala, 1e-6);
        EXPECT_NEAR(y * escala - k.y0, meny * escala, 1e-6);

        // Unlike the drawing, the outline is not placed by the centroid, so its limits must be
        // symmetrical about zero even for the channel.
        Cnt2D *c = descpiez_contorno(p, s.a, NULL, 0.0, 28, CIERTO);
        double x0, y0, x1, y1;
        Cnt2D_GetLimites(c, &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0 + x1, 0.0, 1e-9);   // centred on the middle of its extents
        EXPECT_NEAR(y0 + y1, 0.0, 1e-9);
        EXPECT_NEAR(x1 - x0, bx, 1e-9);
        Cnt2D_Libera(c);
        descpiez_libera(p, s.a);
    }
}

// The concrete and generic outlines, and a quarter turn of the drawing
// about the point.
TEST(PiezasPilar, ElContornoDeLasDemasClases)
{
    array_t *pg = datos({0.0144, 1e-5, 2e-5, 3e-5});
    // Extents expected along x and y. The solid rectangle's first argument goes along y, so 0.25
    // and 0.4 give 0.4 by 0.25, and the type 32 profile is a square with the area 0.0144.
    struct Caso {
        descpiez_t *pieza;
        double bx, by;
    } casos[] = {
        {descpiez_crea_hormigon_rectangular(0.3, 0.5), 0.3, 0.5},
        {descpiez_crea_hormigon_circular(0.4), 0.4, 0.4},
        {descpiez_crea_rectangulo_macizo(0.25, 0.4, NULL), 0.4, 0.25},
        {descpiez_crea_redondo_macizo(0.2, NULL), 0.2, 0.2},
        {descpiez_crea_generica(32, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, pg, NULL), 0.12, 0.12},
    };
    for (Caso &c : casos) {
        SCOPED_TRACE(descpiez_tipo(c.pieza));
        Cnt2D *k = descpiez_contorno(c.pieza, NULL, NULL, 0.0, 64, CIERTO);
        double x0, y0, x1, y1;
        Cnt2D_GetLimites(k, &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x1 - x0, c.bx, 1e-3);
        EXPECT_NEAR(y1 - y0, c.by, 1e-3);
        EXPECT_NEAR(x0 + x1, 0.0, 1e-9);
        Cnt2D_Libera(k);
        Caja g;
        // A quarter turn swaps the widths: the 0.3 x 0.5 rectangle must fill a box 0.5 wide and
        // 0.3 high, still centred on (1, 1).
        descpiez_dibuja(&g, c.pieza, NULL, NULL, 0.0, 1.0, M_PI / 2, 1.0, 1.0, a_caja, FALSO);
        EXPECT_NEAR(g.x1 - g.x0, c.by, 1e-3);   // turned a quarter about (1, 1)
        EXPECT_NEAR(g.y1 - g.y0, c.bx, 1e-3);
        EXPECT_NEAR((g.x0 + g.x1) / 2, 1.0, 1e-6);
        descpiez_libera(c.pieza, NULL);
    }
    arr_Destruir(pg);
}

// A piece record of a later version or kind is the file's read error, and
// the steel piece's turn flag cut off frees the member read before it.
TEST(PiezasPilar, UnaMetalicaCortadaSeRechaza)
{
    descpiez_t *m = descpiez_crea_metalica(prueba_miembro_crea(7), CIERTO);
    // No series are needed to write or read it, because the test member holds its own data.
    const std::string b = graba_pieza(m, NULL);
    descpiez_libera(m, NULL);
    // The last byte is the turn flag, so dropping one byte leaves the member complete and cuts
    // just what follows it.
    EXPECT_EXIT(lee_pieza(b.substr(0, b.size() - 1), NULL), testing::ExitedWithCode(4), "");
}
