// vigsecc.cpp - the cross-sections of a frame's elevation (vigsecc.h).
#include "vigsecc.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "convers.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkref.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigestr.h"
#include "vigpasos.h"
#include "vigtramo.h"

// Places the cross-sections that go with a frame's elevation and counts the stirrups that belong
// to a section. The default sections go at fixed points of each span. The others come from the
// reinforcement: bar coverages are built for the two faces, spans are split into stretches of
// equal concrete, web bars and stirrups, equal stretches of the whole frame share one drawing,
// supports are cut out, and each face is then placed where most bars lie. Both builders replace an
// array held by the frame, so pointers into the old one are lost. The stirrup count works from the
// intervals stored in a section, which must be filled first.
#define MODULO_FUENTE "vigsecc.cpp (PORTICO)"

static uint32_t num_lista(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }

// The span and offset at an abscissa: the first span holding it.
static BOOL vig_tramo_x(const struct portico *p, double x, uint16_t *viga, double *dl)
{
    // Spans are tried in order and both ends count as inside, so a vertex shared by two spans goes
    // to the earlier one: with spans [0, 5] and [5, 10], x = 5 gives span 0 and offset 5. When no
    // span holds x the outputs stay as the caller set them.
    for (uint16_t i = 0; i < p->numVigas; i++) {
        double xo = 0, xe = 0;
        vig_origen_tramo(p, i, &xo, NULL, NULL);
        vig_extremo_tramo(p, i, &xe, NULL, NULL);
        if (ES_MENOR_IGUAL(xo, x) && ES_MENOR_IGUAL(x, xe)) {
            *viga = i;
            *dl = x - xo;
            return CIERTO;
        }
    }
    return FALSO;
}

// The faces of a node as frame abscissas.
static void caras_nudo(const struct portico *p, const struct nudo *n, double *x1, double *x2)
{
    double xo = 0, dl_min = 0, dl_max = 0;
    // The node's vertex number serves as a span index here, so it must be below numVigas; the
    // node's extents are offsets from that span's origin.
    vig_origen_tramo(p, n->vertice, &xo, NULL, NULL);
    vig_extension_nudo(n, &dl_min, &dl_max);
    *x1 = xo + dl_min;
    *x2 = xo + dl_max;
}

// --- sections over the beam -----------------------------------------------------------

// The test switch MAS_SECCIONES: three sections over each span.  Read at
// each call (the frame layer links below the job, whose switches cache it).
static BOOL mas_secciones(void) { return getenv("MAS_SECCIONES") != NULL ? CIERTO : FALSO; }

// Gives each span a section at its middle, or also one near either end with the test switch on. An
// empty frame, or one needing USHRT_MAX sections or more, is left with no sections.
void vig_secciones_defecto(struct portico *p, double recLat)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    if (p->seccionSobreViga != NULL) {   // an earlier array
        for (uint16_t i = 0; i < p->numSeccionesSobreViga; i++) vig_libera_seccion(&p->seccionSobreViga[i]);
        mem_free(p->seccionSobreViga);
    }
    p->seccionSobreViga = NULL;
    p->numSeccionesSobreViga = 0;
    const uint32_t nv = p->numVigas;
    const uint32_t n = mas_secciones() ? 3 * nv : nv;
    if (n == 0 || n >= USHRT_MAX) return;
    p->seccionSobreViga = (struct seccion_portico *)mem_calloc(n, sizeof *p->seccionSobreViga);
    p->numSeccionesSobreViga = (uint16_t)n;
    for (uint32_t i = 0; i < nv; i++) {
        double xo = 0, xe = 0;
        vig_origen_tramo(p, (uint16_t)i, &xo, NULL, NULL);
        vig_extremo_tramo(p, (uint16_t)i, &xe, NULL, NULL);
        const double L = xe - xo;
        ASERTO_TEXTO(L >= recLat * 2.0, "long_viga >= recLat * 2.0");
        const double medio = L > 0 ? L / 2 : 0;
        // The end sections lie 2 recLat inside the span: L = 6 and recLat = 0.03 give 3, 0.06 and
        // 5.94. The limits below keep a short span's positions in order: with L = 0.1 the values
        // 0.06 and 0.04 would cross, and both become 0.05.
        double pos[3] = {medio, 2 * recLat, L - 2 * recLat};
        if (pos[1] > medio) pos[1] = medio;
        if (pos[1] < 0) pos[1] = 0;
        if (pos[2] < medio) pos[2] = medio;
        if (pos[2] > L) pos[2] = L;
        // The array holds the middle sections of all spans first, then those near the origins,
        // then those near the ends; span i is at k * nv + i. Without the switch n equals nv and
        // only k = 0 runs.
        for (uint32_t k = 0; k * nv < n; k++) {
            struct seccion_portico &s = p->seccionSobreViga[k * nv + i];
            s.viga_sup = s.viga_inf = (uint16_t)i;
            s.dl_sup = s.dl_inf = pos[k];
            // The interval list starts empty, so vig_estribos_seccion finds no stirrups for such a
            // section as it stands.
            s.intervalos = arr_Crear(0, elem_PUNTO2D, 0);
            s.texto = NULL;
        }
    }
}

// --- bar coverage --------------------------------------------------------------------

struct tramo_cob_t {
    // A stretch of a face with the same number of bars all along it.
    double a, b;
    uint32_t n;
};
// Pieces are kept in increasing abscissa without overlapping; a stretch without bars has no piece.
typedef std::vector<struct tramo_cob_t> cobertura_t;

// Adds [xorg, xext] with c bars to the coverage.
static void anyade_cobertura(cobertura_t &cob, double xorg, double xext, uint32_t c)
{
    // Ends are rounded first so that bars meeting at the same abscissa share one cut; a bar that
    // rounds to no length is dropped.
    xorg = prec_redondea(xorg, PORT_PREC);
    xext = prec_redondea(xext, PORT_PREC);
    ASERTO(xorg < xext && c > 0);
    if (!(xorg < xext) || c == 0) return;
    size_t k = 0;
    while (k < cob.size() && ES_MENOR(cob[k].b, xorg)) k++;
    // x is how far the new bars have been laid; everything before it is done. Adding 3 bars on [3,
    // 6] to a piece [0, 4] of 2 cuts it at 3, raises [3, 4] to 5 and appends [4, 6] with 3.
    double x = xorg;
    while (k < cob.size() && ES_MENOR(cob[k].a, xext) && ES_MENOR(x, xext)) {
        // A copy, because the inserts below can move the vector's storage and would leave a
        // reference dangling.
        const struct tramo_cob_t t = cob[k];
        if (ES_MENOR(t.a, x)) {
            cob[k].b = x;
            // The piece starts before x: it is cut there and the next turn handles its second
            // half.
            cob.insert(cob.begin() + (long)k + 1, {x, t.b, t.n});
            k++;
        } else if (ES_MENOR(x, t.a)) {
            // A gap before the piece gets the new bars alone; after the insert, k points again at
            // the same piece.
            cob.insert(cob.begin() + (long)k, {x, t.a, c});
            x = t.a;
            k++;
        } else if (ES_MENOR_IGUAL(t.b, xext)) {
            cob[k].n += c;
            x = t.b;
            k++;
        } else {
            // The new bars end inside this piece, so only its first part gains them. Setting x to
            // t.b, past xext, ends the loop and keeps the final insert from running.
            cob[k] = {t.a, xext, t.n + c};
            cob.insert(cob.begin() + (long)k + 1, {xext, t.b, t.n});
            x = t.b;
            k += 2;
        }
    }
    if (ES_MENOR(x, xext)) cob.insert(cob.begin() + (long)k, {x, xext, c});
}

// The coverages of the top and bottom faces.
static void coberturas(const struct portico *p, double recLat, cobertura_t &sup, cobertura_t &inf)
{
    for (uint32_t i = 0; i < num_lista(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b == NULL) continue;
        BOOL arriba = FALSO, abajo = FALSO;
        // Positive bars lie at the bottom, or on top in a foundation frame, and negative bars on
        // the opposite face. Assembly bars count only with tipo_extendido 1, on the face of the
        // negative ones; web bars count on neither.
        switch (b->tipo) {
        case BARRA_POS:
            arriba = p->esCimentacion;
            abajo = !p->esCimentacion;
            break;
        case BARRA_NEG:
            arriba = !p->esCimentacion;
            abajo = p->esCimentacion;
            break;
        case BARRA_MONTAJE:
            arriba = b->tipo_extendido == 1 && !p->esCimentacion;
            abajo = b->tipo_extendido == 1 && p->esCimentacion;
            break;
        case BARRA_ALMA:
        case BARRA_VIGAS_CIM: break;
        default: ERROR_INTERNO(); break;
        }
        if (!arriba && !abajo) continue;
        double xorg = 0, xext = 0;
        vig_x_barra(p, b, &xorg, &xext);
        if (b->tipo == BARRA_POS) {
            double pata_org = 0, pata_ext = 0;
            vig_longitudes_barra(b, NULL, &pata_org, &pata_ext);
            // A positive bar's end without a hook is counted only as far as its spans reach. If
            // bars ending at 5.12 and starting at 4.88 meet at a vertex at 5, the overlap would
            // otherwise count both; clipped, one stops at 5 and the other starts there.
            if (pata_org <= 0.00005 || pata_ext <= 0.00005) {
                uint16_t t0 = 0, t1 = 0;
                vig_tramos_barra_margen(p, b, recLat, &t0, &t1);
                double xo = 0, xe = 0;
                vig_origen_tramo(p, t0, &xo, NULL, NULL);
                vig_extremo_tramo(p, t1, &xe, NULL, NULL);
                if (pata_org <= 0.00005 && xorg < xo) xorg = xo;
                if (pata_ext <= 0.00005 && xext > xe) xext = xe;
            }
        }
        // The group is added as numBarrasIguales bars over one common extent, which holds only if
        // its equal bars are not shifted along the beam.
        for (uint16_t k = 0; b->desplBarrasIguales != NULL && k < b->desplBarrasIguales->numDespl; k++)
            ASERTO(ES_CERO(b->desplBarrasIguales->despl[k].dl));
        anyade_cobertura(arriba ? sup : inf, xorg, xext, b->numBarrasIguales);
    }
}

// The abscissa of [a, b] with most bars and their count: the midpoint of
// the part of the first interval of highest count inside [a, b].
static double mas_barras(const cobertura_t &cob, double a, double b, uint32_t *n)
{
    // Where no bar covers [a, b], the result is its middle with a count of 0.
    double x = (a + b) / 2;
    *n = 0;
    BOOL alguno = FALSO;
    for (const struct tramo_cob_t &t : cob) {
        const double i0 = t.a > a ? t.a : a, i1 = t.b < b ? t.b : b;
        // A piece that merely touches [a, b] has no part inside it and must not win.
        if (!ES_MENOR(i0, i1)) continue;
        // The strict comparison keeps the first of equal counts.
        if (!alguno || t.n > *n) {
            *n = t.n;
            x = (i0 + i1) / 2;
            alguno = CIERTO;
        }
    }
    return x;
}

// --- section drawings ------------------------------------------------------------------

struct dibujo_sec {
    // The stretches of the frame that share this drawing; supports are later cut out of these,
    // while intervalos_originales keeps them uncut.
    std::vector<double> intervalos;             // pairs (start, end)
    std::vector<double> intervalos_originales;
    double anchoAlma, altoAlma, anchoAlaIzq, anchoAlaDer, altoAlas, enraseArribaAlas;
    uint16_t cant_cercos, cant_ramas, num_piel;
};

// Adds the stretch [a, b] to the drawing with the same dimensions and counts, or starts a new one.
// Stretches no longer than margen are ignored, including those with b before a.
static void anyade_dibujo(std::vector<struct dibujo_sec> &dib, const struct dibujo_sec &d, double a, double b,
                          double margen)
{
    if (!ES_MAYOR(b - a, margen)) return;
    ASERTO(a < b);
    for (struct dibujo_sec &e : dib)
        if (e.num_piel == d.num_piel && e.cant_cercos == d.cant_cercos && e.cant_ramas == d.cant_ramas &&
            SON_IGUALES(e.anchoAlma, d.anchoAlma) && SON_IGUALES(e.altoAlma, d.altoAlma) &&
            SON_IGUALES(e.anchoAlaIzq, d.anchoAlaIzq) && SON_IGUALES(e.anchoAlaDer, d.anchoAlaDer) &&
            SON_IGUALES(e.altoAlas, d.altoAlas) && SON_IGUALES(e.enraseArribaAlas, d.enraseArribaAlas)) {
            // Stretches arrive in order along the frame, so comparing with the last end is enough:
            // [0, 5] followed by [5, 10] becomes [0, 10], even across a vertex.
            if (!e.intervalos.empty() && SON_IGUALES(e.intervalos.back(), a)) {
                e.intervalos.back() = b;
            } else {
                e.intervalos.push_back(a);
                e.intervalos.push_back(b);
            }
            return;
        }
    struct dibujo_sec n = d;
    n.intervalos = {a, b};
    dib.push_back(n);
}

// The drawings of span i, in order along it.
static void dibujos_tramo(const struct portico *p, uint16_t i, double recLat, std::vector<struct dibujo_sec> &dib)
{
    const struct tramo *t = vig_tramo_portico(p, i);
    if (t == NULL) return;
    struct dibujo_sec d = {};
    vig_datos_seccion_tramo(t, &d.anchoAlma, &d.altoAlma, &d.anchoAlaIzq, &d.anchoAlaDer, &d.altoAlas,
                            &d.enraseArribaAlas);
    double xo = 0, xe = 0;
    vig_origen_tramo(p, i, &xo, NULL, NULL);
    vig_extremo_tramo(p, i, &xe, NULL, NULL);
    double x0 = xo, x1 = xe;
    struct nudo *norg = NULL, *next = NULL;
    vig_nudos_tramo(p, i, &norg, &next);
    double c1 = 0, c2 = 0;
    if (norg != NULL) {
        caras_nudo(p, norg, &c1, &c2);
        // Only a node face that falls inside the span shortens the stretch; otherwise it starts at
        // the vertex, and quita_apoyo removes the support later.
        if (c1 > x0) x0 = c1;
    }
    if (next != NULL) {
        caras_nudo(p, next, &c1, &c2);
        if (c2 < x1) x1 = c2;
    }
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    vig_barras_tramo(p, i, BARRA_ALMA, recLat, l);
    uint32_t piel = 0;
    for (uint32_t k = 0; k < arr_GetNumElementos(l); k++)
        piel += ((const struct barra *)arr_GetPuntero(l, k))->numBarrasIguales;
    ASERTO(piel < USHRT_MAX);
    d.num_piel = (uint16_t)(piel < USHRT_MAX ? piel : USHRT_MAX - 1);
    // The list must be emptied before reuse, since vig_estribos_viga appends and the loop below
    // reads each entry as a stirrup set.
    arr_ReducirPunteros(l, 0, NULL);
    vig_estribos_viga(p, i, l);
    // The cursor marks where the last set ended, which relies on the sets being sorted along the
    // span. A gap before a set becomes a stretch without stirrups only if longer than recLat: at
    // 0.03, a gap of 0.02 is ignored, while a set of any positive length counts.
    double cursor = x0;
    for (uint32_t k = 0; k < arr_GetNumElementos(l); k++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(l, k);
        d.cant_cercos = d.cant_ramas = 0;
        anyade_dibujo(dib, d, cursor, xo + e->dl_org, recLat);
        d.cant_cercos = e->cant_cercos;
        d.cant_ramas = e->cant_ramas;
        anyade_dibujo(dib, d, xo + e->dl_org, xo + e->dl_ext, 0);
        cursor = xo + e->dl_ext;
    }
    d.cant_cercos = d.cant_ramas = 0;
    anyade_dibujo(dib, d, cursor, x1, recLat);
    arr_ReducirPunteros(l, 0, NULL);
    arr_Destruir(l);
}

// Cuts the faces [x1, x2] of a support out of the drawing's intervals.
static void quita_apoyo(struct dibujo_sec &d, double x1, double x2, double recLat)
{
    // With recLat = 0.03, cutting [4.85, 5.15] out of [0, 10] leaves [0, 4.85] and [5.15, 10].
    // Remainders no longer than recLat go too, so [5, 5.17] disappears and a drawing can end with
    // no intervals.
    std::vector<double> quedan;
    for (size_t k = 0; k + 1 < d.intervalos.size(); k += 2) {
        const double a = d.intervalos[k], b = d.intervalos[k + 1];
        if (ES_MENOR(b, x1) || ES_MENOR(x2, a)) {
            quedan.push_back(a);
            quedan.push_back(b);
            continue;
        }
        if (ES_MAYOR(x1, a + recLat)) quedan.push_back(a), quedan.push_back(x1);
        if (ES_MAYOR(b, x2 + recLat)) quedan.push_back(x2), quedan.push_back(b);
    }
    d.intervalos = quedan;
}

// Builds one section per distinct drawing that still has a stretch outside the supports, lettered
// in order of first appearance along the frame.
void vig_secciones_derecha(struct portico *p, double recLat)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    if (p->seccionDerecha != NULL) {
        for (uint16_t i = 0; i < p->numSeccionesDerecha; i++) vig_libera_seccion(&p->seccionDerecha[i]);
        mem_free(p->seccionDerecha);
    }
    p->seccionDerecha = NULL;
    p->numSeccionesDerecha = 0;
    cobertura_t sup, inf;
    coberturas(p, recLat, sup, inf);
    std::vector<struct dibujo_sec> dib;
    for (uint16_t i = 0; i < p->numVigas; i++) dibujos_tramo(p, i, recLat, dib);
    // Must be saved before the cuts below, as the finished sections store these uncut stretches.
    for (struct dibujo_sec &d : dib) d.intervalos_originales = d.intervalos;
    for (uint16_t n = 0; n < p->numNudos; n++) {
        const struct nudo *nd = vig_nudo(p, n);
        // caras_nudo needs a span starting at the node's vertex, so a node without one is passed
        // over.
        if (nd == NULL || nd->vertice >= p->numVigas) continue;
        double x1 = 0, x2 = 0;
        caras_nudo(p, nd, &x1, &x2);
        for (struct dibujo_sec &d : dib) quita_apoyo(d, x1, x2, recLat);
    }
    std::vector<struct dibujo_sec> quedan;
    for (struct dibujo_sec &d : dib)
        if (!d.intervalos.empty()) quedan.push_back(d);
    ASERTO(quedan.size() < USHRT_MAX);
    if (quedan.empty() || quedan.size() >= USHRT_MAX) return;
    p->seccionDerecha = (struct seccion_portico *)mem_calloc(quedan.size(), sizeof *p->seccionDerecha);
    p->numSeccionesDerecha = (uint16_t)quedan.size();
    char texto[8] = "A";
    for (size_t i = 0; i < quedan.size(); i++) {
        const struct dibujo_sec &d = quedan[i];
        struct seccion_portico &s = p->seccionDerecha[i];
        for (int cara = 0; cara < 2; cara++) {
            const cobertura_t &cob = cara == 0 ? sup : inf;
            double mejor_x = 0;
            uint32_t mejor_n = 0;
            for (size_t k = 0; k + 1 < d.intervalos.size(); k += 2) {
                uint32_t n = 0;
                const double x = mas_barras(cob, d.intervalos[k], d.intervalos[k + 1], &n);
                // The first interval is taken even with no bars, so the position always falls
                // within the drawing; later ones win only with more bars.
                if (k == 0 || n > mejor_n) {
                    mejor_n = n;
                    mejor_x = x;
                }
            }
            uint16_t viga = 0;
            double dl = 0;
            const BOOL encontrado = vig_tramo_x(p, mejor_x, &viga, &dl);
            ASERTO(encontrado);
            if (!encontrado) viga = 0, dl = 0;
            if (cara == 0) {
                s.viga_sup = viga;
                s.dl_sup = dl;
            } else {
                s.viga_inf = viga;
                s.dl_inf = dl;
            }
        }
        s.intervalos = arr_Crear(0, elem_PUNTO2D, 0);
        // With the uncut stretches, vig_estribos_seccion also counts stirrups placed within the
        // supports.
        for (size_t k = 0; k + 1 < d.intervalos_originales.size(); k += 2)
            arr_AnyadirPunto2D(s.intervalos, d.intervalos_originales[k], d.intervalos_originales[k + 1]);
        s.texto = cad_duplica(texto);
        // The letter is advanced only when another section follows, so running out after the last
        // one does no harm.
        if (i + 1 < quedan.size()) {
            const BOOL res = ref_siguiente(texto, sizeof texto - 1);
            ASERTO(res);
        }
    }
}

// --- stirrups of a section --------------------------------------------------------------

static void anyade_est(array_t *lista, const struct estribo *e, uint32_t n, BOOL agrupar)
{
    // Each bar of the set gives a record of n pieces, added to an earlier one when grouping. Equal
    // positions match outright; USHRT_MAX identifies no position, so diameter, steel and length
    // must agree instead. For example, 10 and 6 pieces of position 4 become one record of 16,
    // which keeps the first one's other data.
    for (uint16_t k = 0; e->barra != NULL && k < e->numBarras; k++) {
        const struct datos_barra &f = e->barra[k];
        struct est_secc r = {n, f.indDiam, f.indAcero, f.posicion, e->indSerieVigas, vig_longitud_datos_barra(&f)};
        BOOL sumado = FALSO;
        for (uint32_t j = 0; agrupar && !sumado && j < arr_GetNumElementos(lista); j++) {
            struct est_secc *o = (struct est_secc *)arr_GetPuntero(lista, j);
            const BOOL igual = o->posicion == r.posicion &&
                               (r.posicion != USHRT_MAX || (o->indDiam == r.indDiam && o->indAcero == r.indAcero &&
                                                            std::fabs(o->longitud - r.longitud) <= 0.00005));
            if (igual) {
                o->numero += r.numero;
                sumado = CIERTO;
            }
        }
        if (sumado) continue;
        // The record is handed over to the list; nothing here frees it.
        struct est_secc *nuevo = (struct est_secc *)mem_calloc(1, sizeof *nuevo);
        *nuevo = r;
        arr_AnyadirPuntero(lista, nuevo);
    }
}

void vig_estribos_seccion(const struct portico *p, const struct seccion_portico *s, BOOL agrupar, array_t *lista)
{
    ASERTO(p != NULL && s != NULL && lista != NULL);
    if (p == NULL || s == NULL || lista == NULL) return;
    array_t *sets = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t k = 0; k < num_lista(s->intervalos); k++) {
        double a = 0, b = 0;
        arr_GetPunto2D(s->intervalos, k, &a, &b);
        if (!ES_MENOR(a, b)) continue;
        uint16_t va = 0, vb = 0;
        double dla = 0, dlb = 0;
        const BOOL encontrado = vig_tramo_x(p, a, &va, &dla) && vig_tramo_x(p, b, &vb, &dlb);
        ASERTO(encontrado);
        if (!encontrado) continue;
        // The end spans count part of their sets and the spans between count them whole. With
        // spans of 5 and the interval [3, 12], span 0 is asked for offsets 3 to 12, span 1 gives
        // its full counts and span 2 is asked for -7 to 2; the limits beyond a span just leave
        // that side open. v cannot wrap, as vb is below numVigas.
        for (uint16_t v = va; v <= vb; v++) {
            double xo = 0;
            vig_origen_tramo(p, v, &xo, NULL, NULL);
            // Without this, the sets of the previous span would be counted again.
            arr_ReducirPunteros(sets, 0, NULL);
            vig_estribos_viga(p, v, sets);
            for (uint32_t j = 0; j < arr_GetNumElementos(sets); j++) {
                const struct estribo *e = (const struct estribo *)arr_GetPuntero(sets, j);
                uint32_t n = 0;
                if (va == vb)
                    n = vig_num_estribos_intervalo(e, dla, dlb);
                else if (v == va)
                    n = vig_num_estribos_intervalo(e, dla, b - xo);
                else if (v == vb)
                    n = vig_num_estribos_intervalo(e, a - xo, dlb);
                else
                    n = e->numEstribosIguales;
                if (n > 0) anyade_est(lista, e, n, agrupar);
            }
        }
    }
    arr_ReducirPunteros(sets, 0, NULL);
    arr_Destruir(sets);
}
