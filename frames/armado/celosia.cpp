// celosia.cpp - the lattice girders of a frame's lattice spans (celosia.h).
#include "celosia.h"

#include <algorithm>
#include <climits>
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

// Places the lattice girders of a span across its web and turns them into the pieces the frame
// stores. cel_coloca_celosias_tramo splits the useful web width into equal places, shares them
// between main and region girders through elige, and appends one record per non-empty group
// through grupo and cel_crea. Later cel_genera_celosias walks those records, has cel_datos_vigcel
// convert them to span-relative data and fills portico->celosias. Both stages need the same
// working spans, since a record holds a span's index and not its data.
#define MODULO_FUENTE "celosia.cpp (PORTICO)"

#define CEL_ERR_NO_CABEN 55   // the girders do not fit in the section

static double redondea(double v) { return prec_redondea(v, PORT_PREC); }

// The record owns its copy of despl, so the caller may destroy its own array straight after the
// call, as grupo does. Lengths and offsets are rounded on the way in, so later differences between
// centres come from rounded values.
struct celosia_t *cel_crea(int16_t tramo, uint16_t numero, double xorg, double xext, double ancho, double alto,
                           double dt, double dz, int16_t refuerzo, const array_t *despl, int16_t con_error)
{
    ASERTO(numero > 0);
    ASERTO(despl != NULL && arr_GetNumElementos(despl) == numero);
    ASERTO(xorg <= xext);
    ASERTO(ancho > 0 && alto > 0);
    struct celosia_t *c = (struct celosia_t *)mem_calloc(1, sizeof *c);
    c->con_error = con_error;
    c->tramo = tramo;
    c->xorg = redondea(xorg);
    c->xext = redondea(xext);
    c->dt = redondea(dt);
    c->dz = redondea(dz);
    c->ancho = redondea(ancho);
    c->alto = redondea(alto);
    c->refuerzo = refuerzo;
    c->despl = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; despl != NULL && i < arr_GetNumElementos(despl); i++) {
        double t, z;
        arr_GetPunto2D(despl, i, &t, &z);
        arr_AnyadirPunto2D(c->despl, redondea(t), redondea(z));
    }
    c->numero = (uint16_t)arr_GetNumElementos(c->despl);   // never more girders than offsets
    return c;
}

void cel_libera(void *celosia)
{
    struct celosia_t *c = (struct celosia_t *)celosia;
    if (c == NULL) return;
    arr_Destruir(c->despl);
    mem_free(c);
}

// Appends the list's own pointers in list order, without emptying salida first. The records still
// belong to lista, so salida must be destroyed without cel_libera or they would be freed twice.
void cel_celosias_de_tramo(const array_t *lista, int16_t tramo, array_t *salida)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct celosia_t *c = (struct celosia_t *)arr_GetPuntero(lista, i);
        if (c->tramo == tramo) arr_AnyadirPuntero(salida, c);
    }
}

/* ---------------------------------------------------------------- placing */

// Chooses num places among the free ones (one girder a place); the
// chosen ones in the order of the free places.
static std::vector<int> elige(const std::vector<int> &libres, uint16_t num)
{
    // Holds 0 or 1 for each free place. Reading it by index keeps the chosen places ascending, so
    // the steps that cel_datos_vigcel takes between neighbouring girders are positive in dt.
    std::vector<uint16_t> cuenta(libres.size(), 0);
    std::vector<int> elegidas;
    if (libres.empty() || num == 0) return elegidas;
    uint16_t quedan = gr_distribuye(num, (uint16_t)libres.size(), cuenta.data(), 1, 2);
    ASERTO(quedan == 0);
    for (size_t i = 0; i < libres.size(); i++)
        if (cuenta[i] > 0) elegidas.push_back(libres[i]);
    return elegidas;
}

// Makes one record for girders that share the same abscissae. The dt passed on stays the centre of
// place 0 even when place 0 is not in lugares; the real centres go in despl. An empty lugares adds
// no record.
static void grupo(array_t *celosias, int16_t tramo, const std::vector<int> &lugares, double xorg, double xext,
                  double a, double h, double dt, double dz, double paso, int16_t refuerzo, int16_t con_error)
{
    if (lugares.empty()) return;
    array_t *despl = arr_Crear(0, elem_PUNTO2D, 0);
    for (int k : lugares) arr_AnyadirPunto2D(despl, dt + k * paso, dz);
    arr_AnyadirPuntero(celosias, cel_crea(tramo, (uint16_t)lugares.size(), xorg, xext, a, h, dt, dz, refuerzo,
                                          despl, con_error));
    arr_Destruir(despl);
}

void cel_coloca_celosias_tramo(const array_t *tramos, int16_t tramo, uint16_t n, uint16_t n_org, uint16_t n_ext,
                               double l_org, double l_ext, double recLat, double recSup, double recInf,
                               double sepHorMin, double sepVerMin, array_t *celosias, array_t *errores)
{
    if (n == 0) return;
    if (tramo < 0 || (uint32_t)tramo >= arr_GetNumElementos(tramos)) {
        ASERTO(tramo >= 0 && (uint32_t)tramo < arr_GetNumElementos(tramos));
        return;
    }
    const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, (uint32_t)tramo);
    ASERTO(tr_tipo_tramo(t) == vig_CELOSIA);
    double x0, x1;
    tr_extremos_tramo(t, &x0, NULL, NULL, &x1, NULL, NULL);
    double util = (x1 - x0) - 2 * recLat;
    // The two regions lie on different stretches of the span and can reuse the same places, so
    // only the larger one counts: n = 2, n_org = 1 and n_ext = 2 give 4 places, not 5.
    int N = n + std::max(n_org, n_ext);

    double dtmin, dtmax, dzmin, dzmax;
    tr_rango_dt_alma(t, recLat, 0.0, &dtmin, &dtmax);
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, 0.0, &dzmin, &dzmax);
    double B = dtmax - dtmin, H = dzmax - dzmin;
    ASERTO(B > 0 && H > 0 && util > 0);
    if (!(B > 0 && H > 0)) return;

    // The width left after the minimum gaps is shared equally: B = 0.30, N = 3 and a gap of 0.03
    // give a = (0.30 - 0.06) / 3 = 0.08. In a narrow web the quotient may drop to zero or below,
    // so a is held at sepHorMin or more.
    double a = std::max((B - (N - 1) * sepHorMin) / N, sepHorMin);
    double h = std::max(H, sepVerMin);
    // dt is the centre of place 0 and dz the top of the girders, which equals dzmax unless h was
    // raised to sepVerMin.
    double dt = dtmin + a / 2, dz = dzmin + h;

    int16_t con_error = 0;
    // A misfit is reported and flagged, but placing goes on. It shows as fewer than N widths
    // fitting in B, or as a height that had to be raised above H.
    if (bar_num_barras_caben(B, a, sepHorMin) < N || ES_MAYOR(h, H)) {
        int alto_cm = redondea_int((h + recInf + recSup) * 100);
        ASERTO(alto_cm < 127);
        // The sizes reported are those of the whole section needed, covers included. The height
        // travels as whole centimetres in one byte, hence the clamp.
        arr_AnyadirPuntero(errores, err_crea(CEL_ERR_NO_CABEN, tramo, N * a + (N - 1) * sepHorMin + 2 * recLat,
                                             (uint8_t)std::clamp(alto_cm, 0, 126), 0));
        con_error = 1;
    }

    // Handled apart because the gap below is divided by N - 1. N is 1 only for a single main
    // girder with no regions.
    if (N == 1) {
        ASERTO(n_org == 0 && n_ext == 0);
        grupo(celosias, tramo, {0}, x0 + recLat, x1 - recLat, a, h, dt, dz, 0.0, 0, con_error);
        return;
    }
    // With B = 0.30, N = 3 and a = 0.08 the gap is 0.03 and the pitch 0.11. When the girders do
    // not fit, the gap would be negative; at 0 they stand side by side and run past the useful
    // width.
    double g = std::max((B - N * a) / (N - 1), 0.0);
    double paso = g + a;

    std::vector<int> libres;
    for (int k = 0; k < N; k++) libres.push_back(k);
    std::vector<int> principales = elige(libres, n);
    grupo(celosias, tramo, principales, x0 + recLat, x1 - recLat, a, h, dt, dz, paso, 0, con_error);
    // The main girders run the whole span, so their places are closed to both regions. What is
    // left is max(n_org, n_ext) places, enough for either region's choice.
    std::vector<int> quedan;
    for (int k : libres)
        if (std::find(principales.begin(), principales.end(), k) == principales.end()) quedan.push_back(k);

    if (n_org > 0) {
        ASERTO(l_org > 0 && l_org < util);
        grupo(celosias, tramo, elige(quedan, n_org), x0 + recLat, x0 + recLat + l_org, a, h, dt, dz, paso, 1,
              con_error);
        // The end region is then checked against the length the origin region leaves, so the two
        // may not overlap.
        util -= l_org;
    }
    if (n_ext > 0) {
        ASERTO(l_ext > 0 && l_ext < util);
        grupo(celosias, tramo, elige(quedan, n_ext), x1 - recLat - l_ext, x1 - recLat, a, h, dt, dz, paso, 1,
              con_error);
    }
}

void cel_datos_vigcel(const struct celosia_t *c, const array_t *tramos, struct cel_vigcel_t *d)
{
    *d = {};
    d->con_error = c->con_error;
    d->numCelosiasIguales = c->numero;
    d->ancho = c->ancho;
    d->alto = c->alto;
    d->refuerzo = c->refuerzo;
    d->viga = (uint16_t)c->tramo;
    uint32_t n = arr_GetNumElementos(c->despl);
    ASERTO(n == c->numero && n > 0 && n < USHRT_MAX);
    double t0 = c->dt, z0 = c->dz;
    if (n > 0) arr_GetPunto2D(c->despl, 0, &t0, &z0);   // the first chosen place
    if (n >= 2) {
        d->desplCelosiasIguales = arr_Crear(0, elem_PUNTO3D, 0);
        // Each step is measured from the previous girder, not from the first: centres 0.04, 0.15
        // and 0.26 give dt = 0.04 and two steps of 0.11.
        for (uint32_t i = 1; i < n; i++) {
            double ta, za, tb, zb;
            arr_GetPunto2D(c->despl, i - 1, &ta, &za);
            arr_GetPunto2D(c->despl, i, &tb, &zb);
            arr_AnyadirPunto3D(d->desplCelosiasIguales, 0.0, tb - ta, zb - za);
        }
    }
    double xorg_tramo = 0;
    if (c->tramo >= 0 && (uint32_t)c->tramo < arr_GetNumElementos(tramos)) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, (uint32_t)c->tramo);
        d->serie = tr_serie_tramo(t);
        xorg_tramo = t->xorg;
    } else {
        ASERTO(c->tramo >= 0 && (uint32_t)c->tramo < arr_GetNumElementos(tramos));
    }
    // The group's abscissae run along the frame, while the stored points are measured from the
    // origin of their span.
    d->dl_org = c->xorg - xorg_tramo;
    d->dl_ext = c->xext - xorg_tramo;
    d->dt = t0;
    d->dz = z0;
}

void cel_genera_celosias(struct portico *portico, const array_t *celosias, const array_t *tramos)
{
    ASERTO(portico != NULL && celosias != NULL && tramos != NULL);
    if (portico == NULL || celosias == NULL || tramos == NULL) return;
    ASERTO(portico->celosias == NULL);
    if (portico->celosias != NULL) return;
    portico->celosias = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(celosias); i++) {
        const struct celosia_t *c = (const struct celosia_t *)arr_GetPuntero(celosias, i);
        struct cel_vigcel_t d;
        cel_datos_vigcel(c, tramos, &d);
        if (d.numCelosiasIguales == 0) {
            // The offsets array belongs to this loop, so it must be freed on this path as well as
            // after the copy below.
            if (d.desplCelosiasIguales != NULL) arr_Destruir(d.desplCelosiasIguales);
            continue;
        }
        struct celosia *r = (struct celosia *)mem_calloc(1, sizeof *r);
        r->marca = d.con_error != 0;
        r->numCelosiasIguales = d.numCelosiasIguales;
        const uint32_t n = d.desplCelosiasIguales != NULL ? arr_GetNumElementos(d.desplCelosiasIguales) : 0;
        ASERTO(n + 1 == d.numCelosiasIguales);
        if (d.numCelosiasIguales >= 2 && n > 0) {
            r->desplCelosiasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
            r->desplCelosiasIguales->numDespl = (uint16_t)n;
            r->desplCelosiasIguales->despl = (struct despl_t *)mem_calloc(n, sizeof(struct despl_t));
            for (uint32_t k = 0; k < n; k++) {
                struct despl_t &o = r->desplCelosiasIguales->despl[k];
                arr_GetPunto3D(d.desplCelosiasIguales, k, &o.dl, &o.dt, &o.dz);
            }
        } else {
            r->numCelosiasIguales = 1;
        }
        if (d.desplCelosiasIguales != NULL) arr_Destruir(d.desplCelosiasIguales);
        r->ancho = d.ancho;
        r->alto = d.alto;
        r->tipo_celosia = (uint16_t)d.serie;
        r->refuerzo = d.refuerzo != 0;
        struct datos_barra &b = r->barra;
        b.numPuntos = 2;
        b.punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
        // Both points share dt and dz, so the piece is a straight line parallel to the span.
        b.punto[0] = {d.viga, {d.dl_org, d.dt, d.dz}, 0};
        b.punto[1] = {d.viga, {d.dl_ext, d.dt, d.dz}, 0};
        b.indSegLong = 0;
        b.indDiam = b.indAcero = b.posicion = USHRT_MAX;
        arr_AnyadirPuntero(portico->celosias, r);
    }
}
