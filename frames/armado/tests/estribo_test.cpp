// Tests of the stirrup intervals: the count and first stirrup of an
// interval, the places across the section, the shapes of one position
// worked by hand, and the checks that raise the frame errors.
#include "estribo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "barra.h"
#include "portico.h"
#include "tramo.h"
#include "vigdatos.h"
#include "prueba_informes.h"
#include "velknomb.h"

namespace {

// Stirrups are followed through three stages: est_crea turns an interval into a count, a spacing
// and a first place; est_posiciones_seccion lays hoops and legs across the section; and
// est_polilineas_posicion gives the vertices of the bars at one place. est_genera_estribos is then
// run over whole spans, and its sets are compared with figures from the same rules. Two channels
// carry problems: prueba_informes catches reports of bad calls, while frame errors are appended to
// the errores list. A set that cannot be built is kept and marked rather than dropped.
class Estribo : public PruebaCajas {};

struct estribo_t *intervalo(double sep, double xizq, double xder, BOOL izq = FALSO, BOOL der = FALSO,
                            int16_t cercos = 1)
{
    // The ends are passed twice, so both pairs of limits that est_crea takes coincide here. The
    // last two flags say whether another interval adjoins on the left or on the right.
    return est_crea(0, sep, xizq, xder, xizq, xder, cercos, 1, 0, 0, 0.008, 1, 0, izq, der);
}

TEST_F(Estribo, NumeroYPrimerEstribo)
{
    // With no neighbours, 1.0 / 0.20 gives 5 stirrups from 0.10 to 0.90, half a spacing from
    // either end. With neighbours on both sides a full spacing is left at the ends, so 4 remain,
    // from 0.20 to 0.80. When the spacing exceeds the interval, it is cut to the length and one
    // stirrup stands in the middle: 0.15 gives 0.075.
    struct caso_t {
        const char *nombre;
        double sep, xizq, xder;
        BOOL izq, der;
        uint16_t numero;
        double separacion, xest;
    } casos[] = {
        {"0 a 1 m cada 0.20", 0.20, 0.0, 1.0, FALSO, FALSO, 5, 0.20, 0.10},
        {"vecino a la izquierda", 0.20, 0.0, 1.0, CIERTO, FALSO, 5, 0.20, 0.15},
        {"vecinos a los dos lados", 0.20, 0.0, 1.0, CIERTO, CIERTO, 4, 0.20, 0.20},
        {"separacion mayor que el intervalo", 0.20, 0.0, 0.15, FALSO, FALSO, 1, 0.15, 0.075},
        {"menos de 1 cm cuenta 1 cm", 0.20, 0.0, 0.004, FALSO, FALSO, 1, 0.01, 0.005},
    };
    for (const caso_t &c : casos) {
        struct estribo_t *e = intervalo(c.sep, c.xizq, c.xder, c.izq, c.der);
        EXPECT_EQ(e->numero, c.numero) << c.nombre;
        EXPECT_NEAR(e->separacion, c.separacion, 1e-9) << c.nombre;
        EXPECT_NEAR(e->xest, c.xest, 1e-9) << c.nombre;
        EXPECT_LE(e->xizq, e->xest + e->separacion) << c.nombre;
        // The first stirrup may fall just outside the interval, so the bound is loosened by one
        // spacing: an interval of 0.004 counts as 0.01, which puts its stirrup at 0.005.
        EXPECT_LE(e->xest - e->separacion, e->xder) << c.nombre;
        est_libera(e);
    }
}

TEST_F(Estribo, SeparacionNulaSeRechaza)
{
    // 0.0005 is refused like 0.0 because the spacing is compared with the tolerance PORT_PREC and
    // not with zero.
    for (double sep : {0.0, 0.0005}) {
        struct estribo_t *e = NULL;
        const auto cajas = prueba_informes([&] { e = intervalo(sep, 0.0, 1.0); });
        // This has to stop the test on failure, since the next line reads the first report.
        ASSERT_EQ(cajas.size(), 1u) << sep;
        EXPECT_NE(cajas[0].find("separacion > PORT_PREC"), std::string::npos);
        // A refused interval still comes back as a record with no stirrups, and it must be
        // released like the others.
        EXPECT_EQ(e->numero, 0);
        est_libera(e);
    }
}

// Runs the layout with a diameter of 0.008 and copies the positions by value, so that the list can
// be released before the caller looks at them. The return value goes out through cabe, and the
// fixed 3 comes back as indice in the error.
std::vector<struct est_posicion_t> posiciones(int16_t nc, int16_t cc, int16_t nr, int16_t cr, double B, double H,
                                              array_t *errores, int *cabe)
{
    array_t *l = arr_CrearPunteros();
    *cabe = est_posiciones_seccion(nc, cc, nr, cr, 0.008, B, H, 0.02, 0.02, CIERTO, 3, l, errores);
    std::vector<struct est_posicion_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) v.push_back(*(struct est_posicion_t *)arr_GetPuntero(l, i));
    arr_DestruirPunteros(l, est_libera_posicion);
    return v;
}

TEST_F(Estribo, PosicionesEnLaSeccion)
{
    array_t *errores = arr_CrearPunteros();
    int cabe;
    // Two hoops across B = 0.24: legs at -B/2, -B/6, B/6, B/2, the second
    // hoop shifted along the beam against the first.
    auto v = posiciones(1, 2, 0, 0, 0.24, 0.44, errores, &cabe);
    // The size is asserted first because the lines below index the vector directly.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(cabe, 1);
    // The legs lie 0.08 apart and each hoop spans two of those gaps, 0.16, so the hoops overlap
    // between -0.04 and 0.04.
    EXPECT_NEAR(v[0].dt - v[0].ancho / 2, -0.12, 1e-12);
    EXPECT_NEAR(v[0].dt + v[0].ancho / 2, 0.04, 1e-12);
    EXPECT_NEAR(v[1].dt - v[1].ancho / 2, -0.04, 1e-12);
    EXPECT_NEAR(v[1].dt + v[1].ancho / 2, 0.12, 1e-12);
    EXPECT_NEAR(v[0].dl, -0.008, 1e-12);   // d - r, r = 2d for one hoop
    // The two hoops are 0.016 apart along the beam, two diameters, so their crossing horizontal
    // parts do not share a place.
    EXPECT_NEAR(v[1].dl, 0.008, 1e-12);

    // Three hoops: six legs equally spaced at B / 5.
    v = posiciones(1, 3, 0, 0, 0.25, 0.44, errores, &cabe);
    ASSERT_EQ(v.size(), 3u);
    std::vector<double> ramas;
    for (const auto &p : v) {
        ramas.push_back(p.dt - p.ancho / 2);
        ramas.push_back(p.dt + p.ancho / 2);
    }
    // Overlapping hoops interleave their legs, so the pairs collected above are not in order
    // across the section.
    std::sort(ramas.begin(), ramas.end());
    for (size_t i = 0; i < ramas.size(); i++) EXPECT_NEAR(ramas[i], -0.125 + 0.05 * i, 1e-12) << i;

    // One hoop and two legs in its single gap, at thirds of B.
    v = posiciones(1, 1, 1, 2, 0.24, 0.44, errores, &cabe);
    ASSERT_EQ(v.size(), 3u);
    // The hoop comes first and the single legs after it; cerrado tells them apart.
    EXPECT_EQ(v[1].cerrado, 0);
    EXPECT_NEAR(v[1].dt, -0.04, 1e-12);
    EXPECT_NEAR(v[2].dt, 0.04, 1e-12);
    EXPECT_NEAR(v[1].dl, -0.004 - 0.008, 1e-12);
    // The list is still empty after three layouts that fit, so the single error counted below must
    // come from the narrow one.
    EXPECT_TRUE(arr_GetNumElementos(errores) == 0);

    // 2d + max(gap, d) = 0.036 wide, less a millimetre: error 56 with the
    // width and the height needed.
    v = posiciones(1, 1, 0, 0, 0.035, 0.44, errores, &cabe);
    EXPECT_EQ(cabe, 0);
    // When the section is too narrow, no position is handed out, not even a partial layout.
    EXPECT_TRUE(v.empty());
    ASSERT_EQ(arr_GetNumElementos(errores), 1u);
    const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(errores, 0);
    EXPECT_EQ(e->codigo, 56);
    EXPECT_EQ(e->indice, 3);
    EXPECT_NEAR(e->valor, 0.036, 1e-12);
    EXPECT_EQ(e->valor_cm, 3);
    arr_DestruirPunteros(errores, err_libera);
}

TEST_F(Estribo, NueveVerticesDeUnPaqueteDeDosCercos)
{
    // d = 0.008, B = 0.24, H = 0.44, hooks of 10 d: L = 0.08, k = 3d = 0.024,
    // straight part 0.056, s = 0.039598, e = 0.004 * 0.024 / 0.44.  The
    // pack's place is at d - r / 2 = -0.004 (r = 3d), hoop 1 at +0.008; the
    // mean dl of the 18 vertices is 0.002, so everything moves by -0.002.
    array_t *errores = arr_CrearPunteros();
    array_t *pos = arr_CrearPunteros();
    // Two hoops in one pack count as a single position, which is why the polylines are asked for
    // with index 0 and a pack of 2.
    ASSERT_EQ(est_posiciones_seccion(2, 1, 0, 0, 0.008, 0.24, 0.44, 0.02, 0.02, CIERTO, 0, pos, errores), 1);
    array_t *pl = arr_CrearPunteros();
    double ext = est_polilineas_posicion(pos, 2, 0, 0.008, 10, 0.0, 0.0, 0.0, pl);
    ASSERT_EQ(arr_GetNumElementos(pl), 2u);
    // s is the straight part of the hook projected at 45 degrees. e is the drift along the beam
    // over the hook's depth k: the leg moves 0.004 in a height of 0.44, so at the same slope 0.024
    // gives about 0.00022.
    const double s = 0.056 * std::sqrt(2.0) / 2, e = 0.004 * 0.024 / 0.44;
    // Columns are dl, dt and dz, with dz counted down from the top of the hoop. The hoop climbs
    // along the beam as it turns, which keeps its start and end from meeting.
    const double A[9][3] = {
        {-0.002, -0.12 + 0.024 + s, -s}, {-0.002, -0.096, 0}, {-0.002, -0.12, 0}, {-0.006, -0.12, -0.44},
        {-0.006, 0.12, -0.44}, {-0.010, 0.12, 0}, {-0.010, -0.12, 0}, {-0.010 - e, -0.12, -0.024},
        {-0.010 - e, -0.12 + s, -0.024 - s},
    };
    // The second hoop is the first turned through the centre of the section: dl and dt change sign
    // and dz becomes -0.44 - dz. Its hooks thus close at the opposite corner, and a change to one
    // table calls for the mirrored change in the other.
    const double B[9][3] = {
        {0.002, 0.12 - 0.024 - s, -0.44 + s}, {0.002, 0.096, -0.44}, {0.002, 0.12, -0.44}, {0.006, 0.12, 0},
        {0.006, -0.12, 0}, {0.010, -0.12, -0.44}, {0.010, 0.12, -0.44}, {0.010 + e, 0.12, -0.44 + 0.024},
        {0.010 + e, 0.12 - s, -0.44 + 0.024 + s},
    };
    for (int h = 0; h < 2; h++) {
        array_t *v = (array_t *)arr_GetPuntero(pl, h);
        ASSERT_EQ(arr_GetNumElementos(v), 9u);
        for (uint32_t j = 0; j < 9; j++) {
            double x, y, z;
            arr_GetPunto3D(v, j, &x, &y, &z);
            const double *o = h == 0 ? A[j] : B[j];
            EXPECT_NEAR(x, o[0], 1e-9) << h << " " << j;
            EXPECT_NEAR(y, o[1], 1e-9) << h << " " << j;
            EXPECT_NEAR(z, o[2], 1e-9) << h << " " << j;
        }
    }
    // The extent runs from the last vertices of one hoop to those of the other, -0.010 - e to
    // 0.010 + e. It is measured between vertices, so no bar thickness is added.
    EXPECT_NEAR(ext, 0.020 + 2 * e, 1e-9);
    // The elements are themselves arrays of points, so arr_Destruir serves as their release
    // function.
    arr_DestruirPunteros(pl, (arr_operacion_t)arr_Destruir);
    arr_DestruirPunteros(pos, est_libera_posicion);
    arr_DestruirPunteros(errores, err_libera);
}

TEST_F(Estribo, ComprobacionesDeSeparacion)
{
    array_t *errores = arr_CrearPunteros();
    BOOL generar = CIERTO;
    struct estribo_t *uno = intervalo(0.20, 0.0, 0.15);   // one position
    // A lone position has no next one to collide with, so an extent of 0.5 passes although the
    // spacing is just 0.15.
    EXPECT_FALSE(est_comprueba_separacion(uno, 0.5, 0.05, errores, &generar));
    EXPECT_TRUE(generar);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);

    struct estribo_t *e = intervalo(0.02, 0.0, 1.0);
    EXPECT_TRUE(est_comprueba_separacion(e, 0.03, 0.0, errores, &generar));   // pack longer than the spacing
    EXPECT_FALSE(generar);
    // Set again so that the next check can show that its error leaves generar alone: error 19
    // stops the shapes, error 68 does not.
    generar = CIERTO;
    EXPECT_TRUE(est_comprueba_separacion(e, 0.01, 0.02, errores, &generar));   // 0.008 + 0.02 over 0.02
    EXPECT_TRUE(generar);
    // 0.008 + 0.01 = 0.018 fits in the spacing of 0.02, so nothing is added and the list stays at
    // two errors.
    EXPECT_FALSE(est_comprueba_separacion(e, 0.01, 0.01, errores, &generar));
    ASSERT_EQ(arr_GetNumElementos(errores), 2u);
    EXPECT_EQ(((struct err_portico_t *)arr_GetPuntero(errores, 0))->codigo, 19);
    const struct err_portico_t *e68 = (struct err_portico_t *)arr_GetPuntero(errores, 1);
    EXPECT_EQ(e68->codigo, 68);
    EXPECT_NEAR(e68->valor, 0.02, 1e-12);
    est_libera(uno);
    est_libera(e);
    arr_DestruirPunteros(errores, err_libera);
}

// A working span from x0 to x0 + 5 m, web B x 0.60 (flanges of 0.50 each
// side and 0.15 deep with alas), beam series 4.
struct tr_tramo_t *tramo_de(uint16_t i, double x0, double B, bool alas)
{
    // Spans are 5 m long, and the 0.03 covers passed here match those given to
    // est_genera_estribos, from which the expected hoop sizes follow.
    const struct area a[3] = {};
    return tr_crea_tramo(i, vig_TRAMO_0, "V", x0, 0, 3, x0 + 5, 0, 3, B, 0.60, alas ? 0.5 : 0, alas ? 0.5 : 0,
                         alas ? 0.15 : 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 4, 0.03, 0.03, 0.03, 5, 5, 0, 0, a,
                         a, a, FALSO);
}

// k picks the coordinate: 0 for dl, 1 for dt, anything else for dz. A bar without points leaves
// min above max, so callers check the shape count first.
void rango(const struct datos_barra &b, int k, double *min, double *max)
{
    *min = 1e9;
    *max = -1e9;
    for (uint16_t j = 0; j < b.numPuntos; j++) {
        const double v = k == 0 ? b.punto[j].despl.dl : k == 1 ? b.punto[j].despl.dt : b.punto[j].despl.dz;
        *min = std::min(*min, v);
        *max = std::max(*max, v);
    }
}

TEST_F(Estribo, PasadaDeEstribosDelPortico)
{
    array_t *tramos = arr_CrearPunteros();
    arr_AnyadirPuntero(tramos, tramo_de(0, 0, 0.30, false));
    arr_AnyadirPuntero(tramos, tramo_de(1, 5, 0.08, false));   // too narrow for a hoop
    arr_AnyadirPuntero(tramos, tramo_de(2, 10, 0.30, true));
    array_t *intervalos = arr_CrearPunteros();
    arr_AnyadirPuntero(intervalos, est_crea(0, 0.20, 1.0, 2.0, 1.0, 2.0, 1, 1, 0, 0, 0.008, 2, 0, FALSO, FALSO));
    arr_AnyadirPuntero(intervalos, est_crea(1, 0.20, 6.0, 7.0, 6.0, 7.0, 1, 1, 0, 0, 0.008, 2, 0, FALSO, FALSO));
    arr_AnyadirPuntero(intervalos, est_crea(2, 0.20, 11.0, 12.0, 11.0, 12.0, 1, 1, 0, 0, 0.008, 2, 0, FALSO, FALSO));
    // The interval after this has zero spacing, which est_crea reports, so the one expected report
    // has to be announced before the call.
    prueba_omite(1);
    arr_AnyadirPuntero(intervalos, est_crea(0, 0.0, 3.0, 4.0, 3.0, 4.0, 1, 1, 0, 0, 0.008, 2, 0, FALSO, FALSO));
    struct portico p = {};
    array_t *errores = arr_CrearPunteros();
    est_genera_estribos(&p, intervalos, tramos, 0.03, 0.03, 0.03, 0.02, 0.02, 10, errores);
    ASSERT_NE(p.estribos, nullptr);
    // One set per interval, in the same order, including the two that yield no shapes; the indices
    // used below rely on this.
    ASSERT_EQ(arr_GetNumElementos(p.estribos), 4u);
    auto set = [&](uint32_t i) { return (const struct estribo *)arr_GetPuntero(p.estribos, i); };

    // a hoop of 0.24 x 0.54 in the web, its vertices about the first stirrup at 1.10
    const struct estribo *e = set(0);
    EXPECT_FALSE(e->sin_solucion);
    EXPECT_EQ(e->numEstribosIguales, 5);
    EXPECT_DOUBLE_EQ(e->desplEstribosIguales.dl, 0.20);
    EXPECT_EQ(e->indSerieVigas, 4);
    EXPECT_EQ(e->tipo, BARRA_ESTR);
    EXPECT_EQ(e->viga, 0);
    EXPECT_DOUBLE_EQ(e->dl_org, 1.0);
    EXPECT_DOUBLE_EQ(e->dl_ext, 2.0);
    EXPECT_EQ(e->ind_diam, 2);
    ASSERT_EQ(e->numBarras, 1);
    const struct datos_barra &b = e->barra[0];
    EXPECT_EQ(b.numPuntos, 9);
    EXPECT_EQ(b.indSegLong, USHRT_MAX);
    EXPECT_EQ(b.posicion, USHRT_MAX);
    EXPECT_EQ(b.indDiam, 2);
    double suma = 0, mn, mx;
    for (uint16_t j = 0; j < b.numPuntos; j++) {
        EXPECT_EQ(b.punto[j].viga, 0);
        suma += b.punto[j].despl.dl;
    }
    // Vertices are placed so that their mean, not the first one, falls on the first stirrup: 1.0
    // plus half the spacing gives 1.10.
    EXPECT_NEAR(suma / b.numPuntos, 1.10, 1e-9);
    rango(b, 1, &mn, &mx);
    // Half the web, 0.15, less the cover of 0.03.
    EXPECT_NEAR(mn, -0.12, 1e-9);
    EXPECT_NEAR(mx, 0.12, 1e-9);
    rango(b, 2, &mn, &mx);
    // Depth is measured down from the top of the beam: 0.60 less the lower cover gives -0.57.
    EXPECT_NEAR(mn, -0.57, 1e-9);
    EXPECT_NEAR(mx, -0.03, 1e-9);

    // the narrow web: error 56, marked, no shapes
    EXPECT_TRUE(set(1)->sin_solucion);
    // The 0.08 web less two covers leaves 0.02, while a hoop needs 2 * 0.008 + 0.02 = 0.036.
    EXPECT_EQ(set(1)->numBarras, 0);
    EXPECT_EQ(set(1)->barra, nullptr);
    // The interval starts at 6.0 in the frame and its span at 5, so offsets in a set count from
    // the start of the span.
    EXPECT_EQ(set(1)->dl_org, 1.0);
    ASSERT_GE(arr_GetNumElementos(errores), 1u);
    EXPECT_EQ(((const struct err_portico_t *)arr_GetPuntero(errores, 0))->codigo, 56);
    EXPECT_EQ(((const struct err_portico_t *)arr_GetPuntero(errores, 0))->indice, 1);

    // reinforced flanges: the flange hoop after the web's, across 1.24 m
    e = set(2);
    EXPECT_FALSE(e->sin_solucion);
    ASSERT_EQ(e->numBarras, 2);
    rango(e->barra[1], 1, &mn, &mx);
    // The flanges and web add up to 0.5 + 0.30 + 0.5 = 1.30; less the covers that is 1.24, or 0.62
    // to either side.
    EXPECT_NEAR(mn, -0.62, 1e-9);
    EXPECT_NEAR(mx, 0.62, 1e-9);
    rango(e->barra[1], 2, &mn, &mx);
    // The flange hoop stops at the flange depth less its cover, 0.15 - 0.03, instead of going down
    // the web.
    EXPECT_NEAR(mn, -0.12, 1e-9);
    EXPECT_NEAR(mx, -0.03, 1e-9);
    double web_min, web_max, ala_min, ala_max;
    rango(e->barra[0], 0, &web_min, &web_max);
    rango(e->barra[1], 0, &ala_min, &ala_max);
    // The sum of the two extremes is twice the midpoint, so this compares the centres of the
    // hoops.
    EXPECT_GT(ala_min + ala_max, web_min + web_max);   // further along the beam

    // a refused interval is kept, marked and without shapes
    EXPECT_TRUE(set(3)->sin_solucion);
    EXPECT_EQ(set(3)->numEstribosIguales, 0);
    EXPECT_EQ(set(3)->numBarras, 0);
    // The refused interval adds no frame error of its own; the one in the list is still that of
    // the narrow web.
    EXPECT_EQ(arr_GetNumElementos(errores), 1u);

    arr_DestruirPunteros(p.estribos, vig_libera_estribo);
    arr_DestruirPunteros(errores, err_libera);
    arr_DestruirPunteros(intervalos, est_libera);
    // The lambda adapts the typed release function to the void pointer that the list passes.
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
}

}   // namespace
