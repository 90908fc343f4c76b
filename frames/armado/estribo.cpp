// estribo.cpp - the stirrup intervals of a frame and their shapes (estribo.h).
#include "estribo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "barra.h"
#include "convers.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigdatos.h"
#include "vigpasos.h"

// Turns stirrup intervals into the stirrup sets a frame stores. est_crea fixes an interval's
// count, spacing and first abscissa. est_genera_estribos later walks the intervals, and
// genera_estribo lays out one stirrup for each: est_posiciones_seccion gives the positions across
// the section, est_polilineas_posicion their polylines, est_comprueba_separacion compares their
// extent with the spacing, and copia_polilineas stores them. The other stirrups of the set exist
// only as a count and a step. A layout that fails adds to errores and marks the set sin_solucion,
// but the set is still appended.
#define MODULO_FUENTE "estribo.cpp (PORTICO)"

#define EST_ERR_PAQUETE 19     // the pack is longer than the spacing
#define EST_ERR_ALMA 56        // the hoops do not fit in the web
#define EST_ERR_ALAS 57        // the hoop does not fit in the flanges
#define EST_ERR_SEPARACION 68  // stirrups too close

static double redondea(double v) { return prec_redondea(v, PORT_PREC); }
// The warnings of the detailing, as the job's switch reads them (the frames
// sit below the job's library).
static BOOL avisos_barras(void) { return getenv("AVISOS_BARRAS") != NULL; }

static struct estribo_t *est_de(const array_t *lista, uint32_t i)
{
    return (struct estribo_t *)arr_GetPuntero(lista, i);
}

/* ---------------------------------------------------------------- intervals */

struct estribo_t *est_crea(int16_t tramo, double separacion, double xizq, double xder, double xizq_prec,
                           double xder_prec, int16_t num_cercos, int16_t cant_cercos, int16_t num_ramas,
                           int16_t cant_ramas, double diametro, int16_t ind_diam, int16_t ind_acero,
                           BOOL contiguo_izq, BOOL contiguo_der)
{
    // The zeroed record matters: a refused spacing returns early with numero still 0, and
    // genera_estribo takes that 0 as the sign that there is nothing to lay out.
    struct estribo_t *e = (struct estribo_t *)mem_calloc(1, sizeof *e);
    e->tramo = tramo;
    e->xizq = redondea(xizq);
    e->xder = redondea(xder);
    e->diametro = redondea(diametro);
    e->ind_diam = ind_diam;
    e->ind_acero = ind_acero;
    e->num_cercos = num_cercos;
    e->cant_cercos = cant_cercos;
    e->num_ramas = num_ramas;
    e->cant_ramas = cant_ramas;
    // The interval has two pairs of limits. xizq and xder are kept in the record and later stored
    // as the set's ends, while the _prec pair decides how many stirrups there are and where they
    // start.
    xizq_prec = redondea(xizq_prec);
    xder_prec = redondea(xder_prec);
    ASERTO(xizq_prec < xder_prec);
    ASERTO(e->xizq < e->xder);

    // A spacing of nothing gives no positions (it is divided by below).
    ASERTO_TEXTO(separacion > PORT_PREC, "separacion > PORT_PREC");
    if (!(separacion > PORT_PREC)) {
        e->separacion = separacion > 0 ? separacion : 0;
        e->xest = e->xizq;
        return e;
    }

    double largo = xder_prec - xizq_prec;
    // Half a spacing is given up at each side that adjoins another interval. On the left, xest
    // below is moved in by the same half, so the stirrups are centred in what remains.
    if (contiguo_izq && contiguo_der)
        largo -= separacion;
    else if (contiguo_izq || contiguo_der)
        largo -= separacion / 2;
    ASERTO(largo > PORT_TOL);
    // The length is taken to whole centimetres before counting, and to at least one, so that a
    // tiny interval still gets a stirrup.
    double largo_cm = redondea_int(largo * 100) / 100.0;
    if (largo_cm < 0.01) {
        if (avisos_barras())
            aviso_interno("struct tr_tramo_t numero %d, Intervalo de estribado con longitud igual a %.4f", FALSO,
                          (int)tramo, largo);
        largo_cm = 0.01;
    }
    largo = largo_cm;
    // The 0.0005 keeps an exact multiple from gaining a stirrup: 1.00 at 0.20 gives 0.9995 / 0.20
    // = 4.99, so 4 + 1 = 5 stirrups and not 6.
    int numero = redondea_abajo_int((largo - 0.0005) / separacion) + 1;
    ASERTO(numero > 0 && numero < USHRT_MAX);
    e->numero = (uint16_t)std::clamp(numero, 1, USHRT_MAX - 1);
    if (separacion <= largo) {
        e->separacion = redondea(separacion);
    } else {
        // A spacing longer than the interval gives one stirrup. Cutting the spacing to the length
        // makes the remainder below equal to the whole length, which puts that stirrup in the
        // middle.
        e->separacion = redondea(largo);
        if (avisos_barras())
            aviso_interno("struct tr_tramo_t numero %d, estribo con separacion (%.2f) mayor que el intervalo (%.2f)",
                          FALSO, (int)tramo, separacion, largo);
    }
    // What the stirrups do not cover is split between both ends. Five at 0.20 in 1.00 leave 0.20,
    // so the first stands 0.10 after the left limit and the last 0.10 before the right one.
    double error = largo - (e->numero - 1) * e->separacion;
    ASERTO(std::fabs(error) <= e->separacion + PORT_TOL);
    e->xest = xizq_prec + (contiguo_izq ? e->separacion / 2 : 0.0) + error / 2;
    return e;
}

void est_libera(void *estribo) { mem_free(estribo); }

// Appends pointers still owned by lista, so salida must not be destroyed with est_libera.
void est_estribos_de_tramo(const array_t *lista, int16_t tramo, array_t *salida)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
        if (est_de(lista, i)->tramo == tramo) arr_AnyadirPuntero(salida, est_de(lista, i));
}

double est_diametro_minimo(const array_t *lista)
{
    // The infinite start value doubles as the mark of an empty list, for which the answer is 0.
    double d = PORT_INFINITO;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) d = std::min(d, est_de(lista, i)->diametro);
    return d == PORT_INFINITO ? 0.0 : d;
}

double est_diametro_maximo(const array_t *lista)
{
    double d = 0.0;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) d = std::max(d, est_de(lista, i)->diametro);
    return d;
}

/* ---------------------------------------------------------------- the section */

static void anyade_posicion(array_t *posiciones, int16_t cerrado, double dl, double dt, double alto, double ancho)
{
    struct est_posicion_t *p = (struct est_posicion_t *)mem_calloc(1, sizeof *p);
    *p = {cerrado, dl, dt, alto, ancho};
    arr_AnyadirPuntero(posiciones, p);
}

void est_libera_posicion(void *posicion) { mem_free(posicion); }

// Lays out the hoops and branches of one stirrup in a B by H rectangle, with dt measured from its
// centre and dl from the stirrup's abscissa. Returns 0 with one error and no positions added when
// the rectangle is too small, otherwise 1. The caller owns the positions and frees them with
// est_libera_posicion.
int est_posiciones_seccion(int16_t num_cercos, int16_t cant_cercos, int16_t num_ramas, int16_t cant_ramas,
                           double d, double B, double H, double sepHorMin, double sepVerMin, BOOL es_alma,
                           int16_t tramo, array_t *posiciones, array_t *errores)
{
    // The least hoop is two bar thicknesses with a clear gap between them of the minimum
    // separation, or of one diameter if that is larger. With d = 0.010 and a separation of 0.020
    // it is 0.040.
    double ancho_nec = 2 * d + std::max(sepHorMin, d);
    double alto_nec = 2 * d + std::max(sepVerMin, d);
    if (ES_MENOR(B, ancho_nec) || ES_MENOR(H, alto_nec)) {
        if (es_alma) {
            // PORT_TOL keeps a product that falls just under a whole number of centimetres from
            // being truncated to the one below.
            int alto_cm = (int)(alto_nec * 100 + PORT_TOL);
            ASERTO(alto_cm < 127);
            arr_AnyadirPuntero(errores,
                               err_crea(EST_ERR_ALMA, tramo, ancho_nec, (uint8_t)std::clamp(alto_cm, 0, 126), 0));
        } else {
            arr_AnyadirPuntero(errores, err_crea(EST_ERR_ALAS, tramo, 0, 0, 0));
        }
        return 0;
    }

    // Hoops need both a pack size and a number of packs; if either is zero the section is laid out
    // with branches alone.
    int m = (num_cercos > 0 && cant_cercos > 0) ? cant_cercos : 0;
    // r is the room one pack takes along dl: 2d for one hoop, 3d for two, 5d for three.
    // Overlapping packs are set r apart.
    double r = (3 * (num_cercos / 2) + 2 * (num_cercos % 2)) * d;
    // m hoops have 2m legs, which divide the width into 2m - 1 equal gaps of g.
    double g = m > 0 ? B / (2 * m - 1) : B;
    if (m == 1) {
        anyade_posicion(posiciones, 1, d - r / 2, 0.0, H, B);
    } else if (m >= 2) {
        // The end hoops span two gaps and the inner ones three, so that each overlaps its
        // neighbour by one gap and the legs come out evenly spaced. With m = 3 and B = 0.50, g is
        // 0.10: the hoops run from -0.25 to -0.05, -0.15 to 0.15 and 0.05 to 0.25, which puts a
        // leg every 0.10.
        double c = -B / 2 + g;
        anyade_posicion(posiciones, 1, d - r, c, H, 2 * g);
        if (m > 2) {
            // From the centre of the end hoop to that of the first inner one: half of 3g more than
            // the left leg, which stands at the old centre.
            c += 1.5 * g;
            anyade_posicion(posiciones, 1, d, c, H, 3 * g);
            for (int j = 1; j <= m - 3; j++) {
                c += 2 * g;
                // dl alternates between d - r and d from one hoop to the next, so overlapping
                // hoops do not share a layer. The last hoop follows the same alternation through
                // the parity of m.
                anyade_posicion(posiciones, 1, ((j - 1) % 2 == 0) ? d - r : d, c, H, 3 * g);
            }
            // With the g added next this makes 1.5g, the distance from an inner hoop's centre to
            // the end one's. With m = 2 there is no inner hoop and only the g applies.
            c += g / 2;
        }
        c += g;
        anyade_posicion(posiciones, 1, (m % 2 == 1) ? d - r : d, c, H, 2 * g);
    }

    if (num_ramas > 0 && cant_ramas > 0) {
        // The branches go in the gaps between hoop legs, or in the whole width when there are no
        // hoops.
        int huecos = m > 0 ? 2 * m - 1 : 1;
        std::vector<uint16_t> cuenta((size_t)huecos, 0);
        uint16_t quedan = gr_distribuye((uint16_t)cant_ramas, (uint16_t)huecos, cuenta.data(), USHRT_MAX, 2);
        ASERTO(quedan == 0);
        // The offsets along dl repeat every four gaps, because the hoops alternate between two
        // layers and each one advances two gaps.
        static const double signo[4] = {-0.5, -0.5, 0.5, 0.5};
        for (int i = 0; i < huecos; i++) {
            double dl;
            if (huecos == 1)
                dl = cant_cercos == 0 ? 0.0 : -d / 2 - r / 2;
            else
                dl = signo[i % 4] * d + ((i % 4 == 1) ? -r : (i % 4 == 3) ? r : 0.0);
            // The branches of a pack are drawn from dl onwards, one diameter apart, so in the odd
            // gaps the start is moved back by the whole pack.
            if (i % 2 == 1) dl -= num_ramas * d;
            int n = cuenta[(size_t)i];
            double izq = -B / 2 + i * g;
            // The n branches of a gap split it into n + 1 equal parts: one stands in the middle,
            // and two in a gap of 0.30 stand 0.10 from each leg and from each other.
            for (int k = 1; k <= n; k++) anyade_posicion(posiciones, 0, dl, izq + k * g / (n + 1), H, 0.0);
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- shapes */

static array_t *nueva_polilinea(array_t *polilineas)
{
    array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPuntero(polilineas, p);
    return p;
}

// Hoop i of a pack: layout A for even i, B for odd i; (dl, dt, dz) from the
// place's reference with dz 0 at the top.
static void cerco(array_t *v, bool tipo_a, double d, double a, double H, double k, double s, double e, double l0,
                  double t0, double z0)
{
    // Each layout is one open polyline of nine points that goes round the hoop and overlaps itself
    // at one corner, with a hook at both ends. dl drifts by d along the way, so the two ends pass
    // beside each other instead of coinciding. A hooks at the top corner at -a, B at the bottom
    // corner at +a, so consecutive hoops of a pack do not hook at the same corner.
    const double A[9][3] = {
        {d / 2, -a + k + s, -s}, {d / 2, -a + k, 0},      {d / 2, -a, 0},       {0, -a, -H},
        {0, a, -H},              {-d / 2, a, 0},          {-d / 2, -a, 0},      {-d / 2 - e, -a, -k},
        {-d / 2 - e, -a + s, -k - s},
    };
    const double Bv[9][3] = {
        {-d / 2, a - k - s, -H + s}, {-d / 2, a - k, -H},  {-d / 2, a, -H},     {0, a, 0},
        {0, -a, 0},                  {d / 2, -a, -H},      {d / 2, a, -H},      {d / 2 + e, a, -H + k},
        {d / 2 + e, a - s, -H + k + s},
    };
    for (int j = 0; j < 9; j++) {
        const double *o = tipo_a ? A[j] : Bv[j];
        arr_AnyadirPunto3D(v, l0 + o[0], t0 + o[1], z0 + o[2]);
    }
}

// Adds the polylines of one stirrup to the list and returns their extent along dl, measured
// between bar axes. Only those added by this call are shifted and measured, so genera_estribo can
// append the flange hoops without moving the web ones. With no positions the result is 0.
double est_polilineas_posicion(const array_t *posiciones, int16_t num_cercos, int16_t num_ramas, double d,
                               double diams_anclaje, double dl, double dt_centro, double dz_top,
                               array_t *polilineas)
{
    uint32_t primera = arr_GetNumElementos(polilineas);
    for (uint32_t i = 0; i < arr_GetNumElementos(posiciones); i++) {
        const struct est_posicion_t *p = (const struct est_posicion_t *)arr_GetPuntero(posiciones, i);
        double l0 = dl + p->dl, t0 = dt_centro + p->dt, H = p->alto;
        if (p->cerrado) {
            double a = p->ancho / 2;
            // The hook is no longer than the hoop's width or height, so it stays inside a small
            // hoop.
            double L = std::max(0.0, std::min({p->ancho, H, diams_anclaje * d}));
            double k, recto;
            // The hook runs 3d along the side and then turns inwards at 45 degrees. With d = 0.008
            // and 10 diameters, L is 0.080, k 0.024 and recto 0.056. If 3d takes half of L or
            // more, the two parts are made equal.
            if (3 * d < L / 2) {
                k = 3 * d;
                recto = L - 3 * d;
            } else {
                k = recto = L / 2;
            }
            // s is the part of the inclined length along each axis. e carries the side's slope in
            // dl, d / 2 over the height H, on through the length k.
            double s = recto * std::sqrt(2.0) / 2, e = H > 0 ? (d / 2) * k / H : 0.0;
            for (int c = 0; c < num_cercos; c++)
                cerco(nueva_polilinea(polilineas), c % 2 == 0, d, a, H, k, s, e, l0 + 1.5 * c * d, t0, dz_top);
        } else {
            // A branch is a stem with a rounded hook of radius 1.5d at each end; q is that radius
            // at 45 degrees. The stem goes from -r at the top to +r at the bottom, so the hooks
            // open to opposite sides.
            double r = 1.5 * d, q = std::sqrt(2.0) * 3 * d / 4;
            double zt = dz_top - 2 * d, zb = dz_top - H + 2 * d;
            const double o[8][2] = {{r, zt}, {q, zt + q}, {-q, zt + q}, {-r, zt},
                                    {r, zb}, {q, zb - q}, {-q, zb - q}, {-r, zb}};
            for (int c = 0; c < num_ramas; c++) {
                array_t *v = nueva_polilinea(polilineas);
                for (const auto &x : o) arr_AnyadirPunto3D(v, l0 + c * d, t0 + x[0], x[1]);
            }
        }
    }

    // The mean dl of every vertex of the position is the position's dl.
    double suma = 0, lmin = PORT_INFINITO, lmax = -PORT_INFINITO;
    uint32_t n = 0;
    for (uint32_t i = primera; i < arr_GetNumElementos(polilineas); i++) {
        array_t *v = (array_t *)arr_GetPuntero(polilineas, i);
        for (uint32_t j = 0; j < arr_GetNumElementos(v); j++) {
            double x, y, z;
            arr_GetPunto3D(v, j, &x, &y, &z);
            suma += x;
            n++;
        }
    }
    if (n == 0) return 0.0;
    // The layout offsets are not symmetric about dl, so the whole stirrup is moved until its mean
    // falls on dl. A shift within the tolerance is dropped, leaving the coordinates as they were.
    double desp = dl - suma / n;
    if (std::fabs(desp) <= PORT_TOL) desp = 0;
    for (uint32_t i = primera; i < arr_GetNumElementos(polilineas); i++) {
        array_t *v = (array_t *)arr_GetPuntero(polilineas, i);
        for (uint32_t j = 0; j < arr_GetNumElementos(v); j++) {
            double x, y, z;
            arr_GetPunto3D(v, j, &x, &y, &z);
            x += desp;
            arr_SetPunto3D(v, j, x, y, z);
            lmin = std::min(lmin, x);
            lmax = std::max(lmax, x);
        }
    }
    return lmax - lmin;
}

// Returns CIERTO when an error was added. generar is cleared only when the pack is longer than the
// spacing; stirrups that are merely too close are reported and still drawn. The caller must set
// generar beforehand, as it is left alone otherwise. A single stirrup has no spacing to check.
BOOL est_comprueba_separacion(const struct estribo_t *e, double extension, double sepHorMin, array_t *errores,
                              BOOL *generar)
{
    if (e->numero <= 1) return FALSO;
    if (ES_MAYOR(extension, e->separacion)) {
        arr_AnyadirPuntero(errores, err_crea(EST_ERR_PAQUETE, e->tramo, 0, 0, 0));
        *generar = FALSO;
        return CIERTO;
    }
    // The spacing must hold one diameter plus the clear gap: with d = 0.010 and sepHorMin = 0.020,
    // anything below 0.030 is an error.
    if (ES_MAYOR(e->diametro + std::max(e->diametro, sepHorMin), e->separacion)) {
        arr_AnyadirPuntero(errores, err_crea(EST_ERR_SEPARACION, e->tramo, e->separacion, 0, 0));
        return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- the pass */

// A useful rectangle: its width, height, transverse centre and top.
struct rect_estribos_t {
    double ancho, alto, centro, arriba;
};

static rect_estribos_t rectangulo(double dt_min, double dt_max, double dz_min, double dz_max)
{
    return {dt_max - dt_min, dz_max - dz_min, (dt_min + dt_max) / 2, dz_max};
}

static void libera_polilinea(void *p) { arr_Destruir((array_t *)p); }

// The shapes of the stored set from the polylines (dl, dt, dz) of span viga.
static void copia_polilineas(struct estribo *r, const array_t *polilineas, uint16_t viga)
{
    const uint32_t n = arr_GetNumElementos(polilineas);
    // The count must fit the 16-bit numBarras; outside that range the set keeps no shapes.
    ASERTO(n > 0 && n < USHRT_MAX);
    if (n == 0 || n >= USHRT_MAX) return;
    r->numBarras = (uint16_t)n;
    r->barra = (struct datos_barra *)mem_calloc(n, sizeof(struct datos_barra));
    for (uint32_t i = 0; i < n; i++) {
        const array_t *v = (const array_t *)arr_GetPuntero(polilineas, i);
        struct datos_barra &b = r->barra[i];
        b.numPuntos = (uint16_t)arr_GetNumElementos(v);
        b.punto = (struct punto *)mem_calloc(b.numPuntos, sizeof(struct punto));
        for (uint16_t j = 0; j < b.numPuntos; j++) {
            double x, y, z;
            arr_GetPunto3D(v, j, &x, &y, &z);
            b.punto[j] = {viga, {x, y, z}, 0};
        }
        b.indSegLong = USHRT_MAX;
        b.posicion = USHRT_MAX;
        b.indDiam = r->ind_diam;
        b.indAcero = r->ind_acero;
    }
}

static void genera_estribo(struct estribo *r, const struct estribo_t *e, const struct tr_tramo_t *t, double recLat,
                           double recSup, double recInf, double sepHorMin, double sepVerMin, double diams_anclaje,
                           array_t *errores)
{
    // nothing to lay out for an interval refused by est_crea
    if (e->numero == 0) {
        r->sin_solucion = CIERTO;
        return;
    }
    double tmin = 0, tmax = 0, zmin = 0, zmax = 0;
    tr_rango_dt_alma(t, recLat, 0, &tmin, &tmax);
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, 0, &zmin, &zmax);
    const rect_estribos_t alma = rectangulo(tmin, tmax, zmin, zmax);
    array_t *posiciones = arr_Crear(0, elem_PUNTERO, 0);
    array_t *polilineas = arr_Crear(0, elem_PUNTERO, 0);
    BOOL generar = CIERTO;
    // A web that cannot hold the stirrup ends the layout here, and the flanges are not tried.
    if (!est_posiciones_seccion(e->num_cercos, e->cant_cercos, e->num_ramas, e->cant_ramas, e->diametro, alma.ancho,
                                alma.alto, sepHorMin, sepVerMin, CIERTO, e->tramo, posiciones, errores)) {
        r->sin_solucion = CIERTO;
        generar = FALSO;
    } else {
        const double dl = e->xest - t->xorg;
        const double ext_alma = est_polilineas_posicion(posiciones, e->num_cercos, e->num_ramas, e->diametro,
                                                        diams_anclaje, dl, alma.centro, alma.arriba, polilineas);
        if (est_comprueba_separacion(e, ext_alma, sepHorMin, errores, &generar)) r->sin_solucion = CIERTO;
        // The flanges get one closed hoop position of their own, and only when the web carries
        // hoops and its pack fits the spacing.
        if (tr_armar_alas_tramo(t) && generar && e->num_cercos * e->cant_cercos > 0) {
            tr_rango_dt_alas(t, recLat, 0, &tmin, &tmax);
            tr_rango_dz_alas(t, recInf, recSup, 0, &zmin, &zmax);
            const rect_estribos_t alas = rectangulo(tmin, tmax, zmin, zmax);
            array_t *pos_alas = arr_Crear(0, elem_PUNTERO, 0);
            if (!est_posiciones_seccion(1, 1, 0, 0, e->diametro, alas.ancho, alas.alto, sepHorMin, sepVerMin, FALSO,
                                        e->tramo, pos_alas, errores)) {
                // Flanges that do not fit also discard the web shapes already laid out, since
                // nothing is copied without generar.
                r->sin_solucion = CIERTO;
                generar = FALSO;
            } else {
                // The flange pack is set beside the web pack: half the web's extent plus half the
                // flange's own room, its hoops being 1.5 diameters apart.
                const double dl_alas = dl + ext_alma / 2 + e->num_cercos * 0.75 * e->diametro;
                const double ext_alas = est_polilineas_posicion(pos_alas, e->num_cercos, 0, e->diametro, diams_anclaje,
                                                                dl_alas, alas.centro, alas.arriba, polilineas);
                // Web and flange packs stand one after the other along the span, so it is their
                // sum that has to fit in the spacing.
                if (est_comprueba_separacion(e, ext_alma + ext_alas, sepHorMin, errores, &generar))
                    r->sin_solucion = CIERTO;
            }
            arr_DestruirPunteros(pos_alas, est_libera_posicion);
        }
    }
    if (generar) copia_polilineas(r, polilineas, (uint16_t)e->tramo);
    // The polylines are copied point by point into the set, so both working lists are freed
    // whether or not anything was stored.
    arr_DestruirPunteros(polilineas, libera_polilinea);
    arr_DestruirPunteros(posiciones, est_libera_posicion);
}

void est_genera_estribos(struct portico *portico, const array_t *estribos, const array_t *tramos, double recLat,
                         double recSup, double recInf, double sepHorMin, double sepVerMin, double diams_anclaje,
                         array_t *errores)
{
    ASERTO(portico != NULL && estribos != NULL && tramos != NULL && errores != NULL);
    if (portico == NULL || estribos == NULL || tramos == NULL || errores == NULL) return;
    ASERTO(portico->estribos == NULL);
    ASERTO(diams_anclaje > 0);
    // An existing list is left as it is, so the pass fills a frame only once.
    if (portico->estribos != NULL) return;
    portico->estribos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(estribos); i++) {
        const struct estribo_t *e = est_de(estribos, i);
        const BOOL hay = e->tramo >= 0 && (uint32_t)e->tramo < arr_GetNumElementos(tramos);
        ASERTO(hay);
        // An interval whose span does not exist is skipped, so the stored list can be shorter than
        // estribos and the two indices need not match.
        if (!hay) continue;
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, (uint32_t)e->tramo);
        struct estribo *r = (struct estribo *)mem_calloc(1, sizeof *r);
        r->numEstribosIguales = e->numero;
        // The shapes describe the first stirrup; the others repeat it at this step along the span.
        r->desplEstribosIguales = {e->separacion, 0, 0};
        r->indSerieVigas = (uint16_t)tr_serie_tramo(t);
        r->tipo = BARRA_ESTR;
        r->viga = (uint16_t)e->tramo;
        r->dl_org = port_redondea(e->xizq - t->xorg);
        r->dl_ext = port_redondea(e->xder - t->xorg);
        r->num_cercos = (uint16_t)e->num_cercos;
        r->cant_cercos = (uint16_t)e->cant_cercos;
        r->num_ramas = (uint16_t)e->num_ramas;
        r->cant_ramas = (uint16_t)e->cant_ramas;
        r->ind_diam = (uint16_t)e->ind_diam;
        r->ind_acero = (uint16_t)e->ind_acero;
        // Called after the fields above are filled, because copia_polilineas copies ind_diam and
        // ind_acero from the set into each bar.
        genera_estribo(r, e, t, recLat, recSup, recInf, sepHorMin, sepVerMin, diams_anclaje, errores);
        arr_AnyadirPuntero(portico->estribos, r);
    }
}
