// vigconv.cpp - a stored frame turned back into working records (vigconv.h).
#include "vigconv.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "barra.h"
#include "brochal.h"
#include "celosia.h"
#include "datmater.h"
#include "defmath.h"
#include "estribo.h"
#include "pilport.h"
#include "portdef.h"
#include "portico.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "obra.h"
#include "opccalc.h"
#include "velkdir.h"
#include "velkftxt.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigpasos.h"
#include "vigtramo.h"

// Checks a stored frame and rebuilds from it the lists of working records: vertices, spans,
// columns, brochales, stirrups, lattices and bars. vig_portico_consistente belongs before the
// conversions, which follow the stored indices and arrays largely on trust. The span list made by
// vig_tramos_de_portico comes next, because the column, brochal, lattice and bar conversions
// measure against it. vig_ajusta_nudos_a_tramos works the other way and writes the limits of the
// spans back into the nodes of the frame. A list conversion that returns FALSO drops the records
// it had added, so a caller never receives half a frame. The anchorage minima and the type file
// reader stand beside this path.
#define MODULO_FUENTE "vigconv.cpp (PORTICO)"

#define VIG_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define VIG_TEXTO_LINEA_MALA 150

// Declared ahead because vig_pilares_brochales_de_portico needs it before its definition further
// down.
static void niveles_tramos(const array_t *tramos, const array_t *idx, double *arriba, double *abajo);

/* ---------------------------------------------------------------- consistency */

// One report naming the group, the frame and the record; always FALSO.
static BOOL inconsistente(uint16_t grupo, uint16_t num_portico, const char *registro, unsigned ind, unsigned valor)
{
    aviso_interno("Grupo %hu, p\xa2rtico %hu: %s %u, %u fuera de rango", FALSO, grupo, num_portico, registro, ind,
                  valor);
    return FALSO;
}

// Sums the records of every span that the accessor gives.
template <typename F> static uint32_t registros_de_tramos(const struct portico *p, F accesor)
{
    // One scratch list serves all the spans and is emptied after each, so n adds up per-span
    // counts and not running totals. The accessor fills it with pointers to records the frame
    // owns, which is why both the emptying and the final destruction pass NULL as the release
    // function.
    uint32_t n = 0;
    array_t *l = arr_CrearPunteros();
    for (uint16_t v = 0; v < p->numVigas; v++) {
        accesor(p, v, l);
        n += arr_GetNumElementos(l);
        arr_ReducirPunteros(l, 0, NULL);
    }
    arr_DestruirPunteros(l, NULL);
    return n;
}

// Returns at the first broken rule, so one damaged frame gives one report. The order matters: the
// arrays of spans and nodes are proved to exist before the loops index them, and the span
// accessors run last, once the basic structure is known to hold.
BOOL vig_portico_consistente(const struct portico *p, uint16_t grupo, uint16_t num_portico)
{
    if (p->numVigas == 0 || p->vertices == NULL || p->tramo == NULL)
        return inconsistente(grupo, num_portico, "tramos", 0, p->numVigas);
    // Count and pointer must agree both ways: 0 with NULL, or more than 0 with an array. A count
    // of 2 with a NULL pointer fails, and so does a count of 0 with an array still attached. The
    // same test recurs below for nodes, references, hollow-core pieces, vibrators and sections.
    if ((p->numNombres > 0) != (p->nombre != NULL)) return inconsistente(grupo, num_portico, "nombres", 0, p->numNombres);
    if ((p->numNudos > 0) != (p->nudo != NULL)) return inconsistente(grupo, num_portico, "nudos", 0, p->numNudos);
    for (uint16_t i = 0; i < p->numVigas; i++) {
        const struct tramo &t = p->tramo[i];
        // USHRT_MAX marks an end without a node, so it passes; any other value has to index
        // p->nudo. With 3 nodes, 0 to 2 and 65535 are accepted and 3 is reported.
        if (t.indNudoOrg != USHRT_MAX && t.indNudoOrg >= p->numNudos)
            return inconsistente(grupo, num_portico, "tramo, nudo de origen", i, t.indNudoOrg);
        if (t.indNudoExt != USHRT_MAX && t.indNudoExt >= p->numNudos)
            return inconsistente(grupo, num_portico, "tramo, nudo de extremo", i, t.indNudoExt);
        if ((t.numNombres > 0) != (t.nombre != NULL))
            return inconsistente(grupo, num_portico, "tramo, nombres", i, t.numNombres);
        if ((t.numTaconesPretensados > 0) != (t.taconPretensado != NULL))
            return inconsistente(grupo, num_portico, "tramo, tacones", i, t.numTaconesPretensados);
    }
    for (uint16_t i = 0; i < p->numNudos; i++) {
        const struct nudo &n = p->nudo[i];
        if (n.vertice >= p->numVigas) return inconsistente(grupo, num_portico, "nudo, v\x82rtice", i, n.vertice);
        if ((n.numRefs > 0) != (n.ref != NULL)) return inconsistente(grupo, num_portico, "nudo, referencias", i, n.numRefs);
        if (n.tipoNudo == NUD_PILAR) {
            const struct datos_pilar &d = n.datosPilar;
            // A column node carries one or two pieces. The geometry and the width adjustment walk
            // this array by numTramos, so an empty or longer one is rejected here.
            if (d.numTramos < 1 || d.numTramos > 2 || d.tramo == NULL)
                return inconsistente(grupo, num_portico, "nudo, piezas del pilar", i, d.numTramos);
        } else if (n.tipoNudo != NUD_BROCHAL) {
            return inconsistente(grupo, num_portico, "nudo, tipo", i, (unsigned)n.tipoNudo);
        }
    }
    if ((p->numVibradores > 0) != (p->vibrador != NULL))
        return inconsistente(grupo, num_portico, "vibradores", 0, p->numVibradores);
    for (uint16_t i = 0; i < p->numVibradores; i++)
        if (p->vibrador[i].viga >= p->numVigas)
            return inconsistente(grupo, num_portico, "vibrador, tramo", i, p->vibrador[i].viga);
    // The two section arrays obey the same rules, so one table drives both; the text in each row
    // names the array at fault in the report.
    const struct {
        uint16_t num;
        const struct seccion_portico *s;
        const char *nombre;
    } secciones[2] = {{p->numSeccionesSobreViga, p->seccionSobreViga, "secci\xa2n sobre la viga, tramo"},
                      {p->numSeccionesDerecha, p->seccionDerecha, "secci\xa2n a la derecha, tramo"}};
    for (const auto &s : secciones) {
        if ((s.num > 0) != (s.s != NULL)) return inconsistente(grupo, num_portico, s.nombre, 0, s.num);
        for (uint16_t i = 0; i < s.num; i++)
            if (s.s[i].viga_sup >= p->numVigas || s.s[i].viga_inf >= p->numVigas)
                return inconsistente(grupo, num_portico, s.nombre, i, std::max(s.s[i].viga_sup, s.s[i].viga_inf));
    }
    for (uint32_t i = 0; p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        uint16_t v = vig_get_viga_barra((const struct barra *)arr_GetPuntero(p->barras, i));
        if (v >= p->numVigas) return inconsistente(grupo, num_portico, "barra, tramo", i, v);
    }
    // A stirrup set or lattice piece of a span that does not exist belongs
    // to no span of the frame.
    uint32_t n = p->estribos != NULL ? arr_GetNumElementos(p->estribos) : 0;
    // Ownership is tested by counting: the sets found span by span must add up to the whole list.
    // With 10 sets stored and 9 reached through the spans, the report gives 1 outside out of 10.
    uint32_t en_tramos = registros_de_tramos(p, vig_estribos_viga);
    if (en_tramos != n) return inconsistente(grupo, num_portico, "estribos fuera de los tramos", n - en_tramos, n);
    n = p->celosias != NULL ? arr_GetNumElementos(p->celosias) : 0;
    en_tramos = registros_de_tramos(p, vig_celosias_viga);
    if (en_tramos != n) return inconsistente(grupo, num_portico, "celos\xa1" "as fuera de los tramos", n - en_tramos, n);
    return CIERTO;
}

/* ---------------------------------------------------------------- working records */

void vig_vertices_de_portico(const struct portico *p, array_t *vertices)
{
    // The target list must come in empty, because point i of the result is taken as vertex i of
    // the frame.
    ASERTO(p->numVigas >= 1 && p->vertices != NULL);
    ASERTO(arr_GetNumElementos(vertices) == 0);
    if (p->vertices == NULL) return;
    // The bound is inclusive since a frame has one vertex more than spans: 3 spans give points 0
    // to 3. Span i runs from vertex i to vertex i + 1.
    for (uint32_t i = 0; i <= p->numVigas; i++) arr_AnyadirPunto3D(vertices, p->vertices[i].x, p->vertices[i].y, p->vertices[i].z);
}

// Adapter with the void pointer signature that arr_ReducirPunteros wants for releasing an element.
static void libera_tramo_trabajo(void *t) { tr_libera_tramo((struct tr_tramo_t *)t); }

// Works out the section of a prestressed span from the catalogue of the job. The family gives the
// web and the tacon, and the type gives the flange widths. familia and tipo count from 1. FALSO
// means the job has no such family or type; when only the type is missing, the web and tacon
// outputs have already been written.
BOOL vig_datos_pretensada(uint16_t familia, uint16_t tipo, double ancho_ala_izq, double ancho_ala_der,
                          double intereje, const struct obra_t *obra, double *ancho_alma, double *ancho_tacon,
                          double *canto_tacon, double *descuelgue_tacon, double *ancho_ala_izq_pret,
                          double *ancho_ala_der_pret)
{
    // Any missing link, be it the job or its beam options, leads to pr being NULL, which the next
    // test treats like an unknown family.
    const pretensadas_t *pr =
        obra != NULL && obra->datosRes.opcVigas != NULL ? &obra->datosRes.opcVigas->pretensadas : NULL;
    BOOL hay = pr != NULL && familia >= 1 && familia <= pr->num_familias && pr->familia != NULL;
    ASERTO_TEXTO(hay, "familia de pretensada de la obra");
    if (!hay) return FALSO;
    const familia_pretensada_t &f = pr->familia[familia - 1];
    // Rounding to whole millimetres before adding keeps the noise of stored fractions out of the
    // sum, so equal catalogue entries give equal widths.
    auto mm = [](double m) { return (double)redondea_int(m * 1000.0); };   // the types are kept in mm
    // k is the number of sides with a flange, 0 to 2. Each such side widens the web by
    // sep_bovedillas: a web of 0.12 and a separation of 0.03 with both flanges give (120 + 2 * 30)
    // * 0.001 = 0.18.
    int k = (ancho_ala_izq > PORT_TOL ? 1 : 0) + (ancho_ala_der > PORT_TOL ? 1 : 0);
    *ancho_tacon = mm(f.alma) * 0.001;
    *canto_tacon = mm(f.canto_tacon) * 0.001;
    *descuelgue_tacon = mm(f.descuelgue) * 0.001;
    *ancho_alma = (mm(f.alma) + k * mm(f.sep_bovedillas)) * 0.001;
    // For this value the flange widths are not looked up: the ones passed in are handed back as
    // they are, and the type table is not consulted.
    if (tipo == 99) {
        *ancho_ala_izq_pret = ancho_ala_izq;
        *ancho_ala_der_pret = ancho_ala_der;
        return CIERTO;
    }
    BOOL existe = tipo >= 1 && tipo <= f.num_tipos && f.tipo != NULL;
    ASERTO_TEXTO(existe, "tipo de pretensada de la familia");
    if (!existe) return FALSO;
    *ancho_ala_izq_pret = *ancho_ala_der_pret = 0;
    // Without flanges both widths stay at the 0 just set, and the minimum number of bovedillas
    // plays no part.
    if (k == 0) return CIERTO;
    // The minimum number of bovedillas is shared between the sides that have a flange, with the
    // odd one going right. For u = 3 and intereje = 0.70, two flanges get 1 * 0.70 = 0.70 on the
    // left and 2 * 0.70 = 1.40 on the right, while a single flange gets all 2.10.
    int u = f.tipo[tipo - 1].num_min_bovedillas;
    ASERTO(u >= k);
    if (k == 2) {
        *ancho_ala_izq_pret = (u / 2) * intereje;
        *ancho_ala_der_pret = (u - u / 2) * intereje;
    } else if (ancho_ala_izq > PORT_TOL) {
        *ancho_ala_izq_pret = u * intereje;
    } else {
        *ancho_ala_der_pret = u * intereje;
    }
    return CIERTO;
}

// Turns each stored span into one working record, in order, so that position i in tramos is span i
// of the frame; the later conversions index the list that way. It stops at the first span that the
// flat working model cannot hold, releases those already made and returns FALSO.
BOOL vig_tramos_de_portico(const struct portico *p, array_t *tramos, double recLat, double recSup, double recInf,
                           double intereje, const struct obra_t *obra)
{
    ASERTO(arr_GetNumElementos(tramos) == 0);
    for (uint16_t i = 0; i < p->numVigas; i++) {
        const struct tramo &t = p->tramo[i];
        BOOL pretensado = t.tipoVigaEx == vig_PRETENSADA;
        // The working record has no place for shifts along or across the beam, nor for a second
        // name, so a span with any of these is refused. A vertical shift dz is allowed because it
        // is added to the end levels below.
        BOOL plano = t.tipoViga == VIG_TNORMAL && t.despOrigen.dl == 0 && t.despOrigen.dt == 0 &&
                     t.despExtremo.dl == 0 && t.despExtremo.dt == 0 && t.numNombres <= 1;
        if (pretensado) {
            const struct tacon_pretensado *h = t.taconPretensado;
            // A prestressed span must have exactly one tacon, with no shift across or in height at
            // either end, as the record keeps a single family and type. The other spans must have
            // none.
            plano = plano && t.numTaconesPretensados == 1 && h != NULL && h->despOrigen.dt == 0 &&
                    h->despOrigen.dz == 0 && h->despExtremo.dt == 0 && h->despExtremo.dz == 0;
        } else {
            plano = plano && t.numTaconesPretensados == 0;
        }
        ASERTO_TEXTO(plano, "tramo plano");
        double ancho, alto, izq, der, alto_alas, enrase;
        vig_datos_seccion_tramo(&t, &ancho, &alto, &izq, &der, &alto_alas, &enrase);
        uint16_t familia = USHRT_MAX, tipo = USHRT_MAX;
        double ancho_tacon = 0, canto_tacon = 0, descuelgue = 0;
        // Only here is the web width read from the section replaced by the catalogue one, together
        // with the flanges. The tacon pointer can be followed because plano has already proved it
        // is not NULL.
        if (plano && pretensado) {
            familia = t.taconPretensado->familia;
            tipo = t.taconPretensado->tipo;
            double izq_p, der_p;
            plano = vig_datos_pretensada(familia, tipo, izq, der, intereje, obra, &ancho, &ancho_tacon, &canto_tacon,
                                         &descuelgue, &izq_p, &der_p);
            izq = izq_p;
            der = der_p;
        }
        if (!plano) {
            arr_ReducirPunteros(tramos, 0, libera_tramo_trabajo);
            return FALSO;
        }
        const struct punto3d_t &vo = p->vertices[i], &ve = p->vertices[i + 1];
        double maciz_org, maciz_ext;
        vig_macizados_tramo(&t, &maciz_org, &maciz_ext);
        arr_AnyadirPuntero(tramos,
                           tr_crea_tramo(i, t.tipoVigaEx, t.numNombres > 0 ? t.nombre[0] : NULL, vo.x, vo.y,
                                         vo.z + t.despOrigen.dz, ve.x, ve.y, ve.z + t.despExtremo.dz, ancho, alto,
                                         izq, der, alto_alas, enrase, maciz_org, maciz_ext, familia, tipo, descuelgue,
                                         canto_tacon, ancho_tacon, (int16_t)t.indSerieViga, recLat, recSup, recInf,
                                         t.longitudes[0], t.longitudes[1], t.flecha, t.flechaSCU, t.area_sup,
                                         t.area_inf, t.area_est, t.es_vuelo));
    }
    return CIERTO;
}

static array_t *refs_de(const struct nudo &n)
{
    // The caller owns the returned list and has to destroy it. A node without references yields an
    // empty list, not NULL.
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (uint16_t i = 0; n.ref != NULL && i < n.numRefs; i++) arr_AnyadirCADENA(r, n.ref[i]);
    return r;
}

// The margin is slightly wider than the plain PORT_PREC that vig_ajusta_nudos_a_tramos uses for
// columns, so a column it left alone for being within PORT_PREC still passes here.
static BOOL iguales_prec(double a, double b) { return std::fabs(a - b) <= PORT_PREC + PORT_TOL; }

// The point a node's offsets are measured from: the origin point of span
// `vertice`, the last span's end point for the frame's last vertex.
static void referencia_nudo(const struct portico *p, uint16_t vertice, double *x, double *y, double *z)
{
    if (p->numVigas > 0 && vertice == p->numVigas)
        vig_extremo_tramo(p, (uint16_t)(p->numVigas - 1), x, y, z);
    else
        vig_origen_tramo(p, vertice, x, y, z);
}

// Rebuilds the geometry of each node and accepts it only if it matches the spans it crosses, so
// the spans must have been converted first. One mismatch stops the loop and empties both output
// lists. A node of unknown type is reported but does not make the result FALSO.
BOOL vig_pilares_brochales_de_portico(const struct portico *p, const array_t *tramos, array_t *pilares,
                                      array_t *brochales)
{
    ASERTO(arr_GetNumElementos(pilares) == 0 && arr_GetNumElementos(brochales) == 0);
    BOOL ok = CIERTO;
    // Columns and brochales are numbered separately from 0, in node order. The counters advance
    // only when a record is really created, so each number equals its position in the list.
    int16_t num_pil = 0, num_br = 0;
    for (uint16_t k = 0; ok && k < p->numNudos; k++) {
        const struct nudo &n = p->nudo[k];
        double xr = 0, yr = 0, zr = 0;
        referencia_nudo(p, n.vertice, &xr, &yr, &zr);
        uint16_t org = USHRT_MAX, ext = USHRT_MAX;
        vig_tramos_nudo(p, k, &org, &ext);
        // Both lists live for one node and are destroyed at the foot of the loop even when it
        // fails, which is why the failure is kept in ok and not returned on the spot.
        array_t *refs = refs_de(n);
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        if (n.tipoNudo == NUD_PILAR) {
            int32_t tipo;
            double xoa, xea, xoar, xear, yi, yd;
            vig_geometria_pilar_nudo(xr, yr, n.dl, &n.datosPilar, &tipo, &xoa, &xea, &xoar, &xear, &yi, &yd);
            // The stretch of frame the column covers. pil_NACE has only the xoar to xear face and
            // pil_MUERE only xoa to xea; otherwise the union of the two is taken, so 0.10 to 0.30
            // with 0.00 to 0.40 searches 0.00 to 0.40.
            double xmin = tipo == pil_NACE ? xoar : tipo == pil_MUERE ? xoa : std::min(xoa, xoar);
            double xmax = tipo == pil_NACE ? xear : tipo == pil_MUERE ? xea : std::max(xea, xear);
            tr_tramos_en_intervalo(tramos, xmin, xmax, idx);
            double yi_t = 0, yd_t = 0, zc = 0, zi = 0, zs = 0;
            // The limits are asked for only when some span was found; the empty case is then
            // turned down by the first term of ok.
            if (arr_GetNumElementos(idx) > 0) {
                vig_y_limites_tramos(tramos, idx, &yi_t, &yd_t);
                vig_z_cambio_seccion(tramos, idx, tipo, xea - xoa, xear - xoar, &zc, &zi, &zs);
            }
            // Both column edges must lie on the edges of the spans, and the section change level
            // worked out from the spans must equal the stored one, which is kept relative to the
            // reference level zr of the node.
            ok = arr_GetNumElementos(idx) > 0 && iguales_prec(yi, yi_t) && iguales_prec(yd, yd_t) &&
                 iguales_prec(zc, zr + n.datosPilar.dz_cambio_seccion);
            ASERTO_TEXTO(ok, "pilar ajustado a los tramos");
            if (ok)
                arr_AnyadirPuntero(pilares, pil_crea(num_pil++, (int16_t)n.vertice, org, ext, idx, tipo,
                                                     n.datosPilar.apeado, refs, zc, zi, zs, xoa, xea, yi, yd, xoar,
                                                     xear, yi, yd));
        } else if (n.tipoNudo == NUD_BROCHAL) {
            double xc, yc, zc, xd, yd, zd;
            vig_geometria_brochal_nudo(xr, yr, zr, n.dl, &n.datosBrochal, &xc, &yc, &zc, &xd, &yd, &zd);
            // xc and yc are centres and xd and yd full sizes, so the brochal reaches half a size
            // to each side, whereas zc is its top and zc - zd its bottom. With zc = 3.00 and zd =
            // 0.40 the spans found must have their top at 3.00 and their lowest underside at 2.60.
            tr_tramos_en_intervalo(tramos, xc - xd / 2, xc + xd / 2, idx);
            double yi_t = 0, yd_t = 0, arriba, abajo;
            if (arr_GetNumElementos(idx) > 0) vig_y_limites_tramos(tramos, idx, &yi_t, &yd_t);
            niveles_tramos(tramos, idx, &arriba, &abajo);
            ok = arr_GetNumElementos(idx) > 0 && iguales_prec(yc - yd / 2, yi_t) && iguales_prec(yc + yd / 2, yd_t) &&
                 iguales_prec(zc, arriba) && iguales_prec(zc - zd, abajo);
            ASERTO_TEXTO(ok, "brochal ajustado a los tramos");
            if (ok)
                arr_AnyadirPuntero(brochales, br_crea(num_br++, (int16_t)n.vertice, org, ext, idx, xc, yc, zc, xd, yd,
                                                      zd, refs));
        } else {
            ERROR_INTERNO();   // the node is skipped
        }
        arr_Destruir(refs);
        arr_Destruir(idx);
    }
    // The lists hand over ownership only on success, so the records made before the failing node
    // are released here.
    if (!ok) {
        arr_ReducirPunteros(pilares, 0, pil_libera);
        arr_ReducirPunteros(brochales, 0, br_libera);
    }
    return ok;
}

// The top and bottom of the spans of indices.
static void niveles_tramos(const array_t *tramos, const array_t *idx, double *arriba, double *abajo)
{
    *arriba = -PORT_INFINITO;
    *abajo = PORT_INFINITO;
    // Takes the highest top and the lowest underside, both at the origin of each span. Tops at
    // 3.00 and 2.90 with webs of 0.40 and 0.50 give 3.00 and 2.40. With no indices the infinite
    // starting values remain, so callers must check that the list is not empty before using them.
    for (uint32_t i = 0; i < arr_GetNumElementos(idx); i++) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, arr_GetULong(idx, i));
        *arriba = std::max(*arriba, t->zorg);
        *abajo = std::min(*abajo, t->zorg - t->alto_alma);
    }
}

// Moves and resizes the stored nodes to fit the edges of the working spans, the same edges that
// vig_pilares_brochales_de_portico compares with. It should therefore run before that conversion
// when the span sections have changed. Nodes that cross no span are left as they are.
void vig_ajusta_nudos_a_tramos(struct portico *p, const array_t *tramos)
{
    for (uint16_t k = 0; k < p->numNudos; k++) {
        struct nudo &n = p->nudo[k];
        double xr = 0, yr = 0, zr = 0;
        referencia_nudo(p, n.vertice, &xr, &yr, &zr);
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        if (n.tipoNudo == NUD_PILAR) {
            int32_t tipo;
            double xoa, xea, xoar, xear, yi, yd;
            vig_geometria_pilar_nudo(xr, yr, n.dl, &n.datosPilar, &tipo, &xoa, &xea, &xoar, &xear, &yi, &yd);
            double xmin = tipo == pil_NACE ? xoar : tipo == pil_MUERE ? xoa : std::min(xoa, xoar);
            double xmax = tipo == pil_NACE ? xear : tipo == pil_MUERE ? xea : std::max(xea, xear);
            tr_tramos_en_intervalo(tramos, xmin, xmax, idx);
            double yi_t, yd_t;
            if (arr_GetNumElementos(idx) > 0) {
                vig_y_limites_tramos(tramos, idx, &yi_t, &yd_t);
                // Values already within tolerance are not rewritten, so a frame that fits keeps
                // its stored numbers exactly.
                if (std::fabs(yi - yi_t) > PORT_PREC || std::fabs(yd - yd_t) > PORT_PREC) {
                    // The column is centred on the spans and given their whole width, in every one
                    // of its pieces. With the reference at y = 0.05 and the spans from 0.00 to
                    // 0.30, dt becomes 0.15 - 0.05 = 0.10 and anchoy 0.30.
                    n.datosPilar.dt = (yi_t + yd_t) / 2 - yr;
                    for (uint16_t i = 0; n.datosPilar.tramo != NULL && i < n.datosPilar.numTramos; i++) {
                        // Writing sr.anchoy makes sense only for a rectangular piece, hence the
                        // check on each one.
                        ASERTO(n.datosPilar.tramo[i].tipoPil == pil_RECT);
                        n.datosPilar.tramo[i].sr.anchoy = yd_t - yi_t;
                    }
                }
            }
        } else if (n.tipoNudo == NUD_BROCHAL) {
            double xc, yc, zc, xd, yd, zd;
            vig_geometria_brochal_nudo(xr, yr, zr, n.dl, &n.datosBrochal, &xc, &yc, &zc, &xd, &yd, &zd);
            tr_tramos_en_intervalo(tramos, xc - xd / 2, xc + xd / 2, idx);
            if (arr_GetNumElementos(idx) > 0) {
                double yi_t, yd_t, arriba, abajo;
                vig_y_limites_tramos(tramos, idx, &yi_t, &yd_t);
                if (!SON_IGUALES(yc - yd / 2, yi_t) || !SON_IGUALES(yc + yd / 2, yd_t)) {
                    // A brochal stores its two ends across the frame instead of a centre and a
                    // width, so each end is set from its own edge, relative to the reference
                    // point.
                    n.datosBrochal.despOrigen.dt = yi_t - yr;
                    n.datosBrochal.despExtremo.dt = yd_t - yr;
                }
                niveles_tramos(tramos, idx, &arriba, &abajo);
                if (!SON_IGUALES(zc, arriba) || !SON_IGUALES(zc - zd, abajo)) {
                    // Both ends get the same level and the same depth, which leaves the brochal
                    // horizontal. Tops at 3.00, undersides at 2.60 and a reference at 3.10 give dz
                    // = -0.10 and alto = 0.40.
                    n.datosBrochal.despOrigen.dz = n.datosBrochal.despExtremo.dz = arriba - zr;
                    n.datosBrochal.datosTNormal.origen.alto = n.datosBrochal.datosTNormal.extremo.alto = arriba - abajo;
                }
            }
        } else {
            ERROR_INTERNO();
        }
        arr_Destruir(idx);
    }
}

/* ---------------------------------------------------------------- anchorage */

int vig_posicion_adherencia(int32_t tipo, BOOL es_cimentacion)
{
    // A foundation beam swaps the two positions for positive, negative and mounting bars, while a
    // skin bar keeps position II in both cases. An unknown type is reported and falls back to
    // position I.
    switch (tipo) {
    case BARRA_POS: return es_cimentacion ? POS_II : POS_I;
    case BARRA_NEG:
    case BARRA_MONTAJE: return es_cimentacion ? POS_I : POS_II;
    case BARRA_ALMA: return POS_II;   // a skin set reaches the upper half of the web
    default: ERROR_INTERNO(); return POS_I;
    }
}

// The minima of one bond position in the concrete of the frame.
static void anclaje_posicion(int posicion, uint16_t acero, uint16_t ind_diam, uint16_t horm_vigas, uint16_t horm_cim,
                             BOOL acc_din, BOOL es_cimentacion, uint8_t *ancl_min_cm, uint8_t *long_min_cm)
{
    // The concrete depends on the kind of frame and the table on the bond position, two
    // independent choices. Either output pointer may be NULL when the caller does not want that
    // value. The lengths are narrowed to one byte through dmater_long_en_byte.
    const uint16_t horm = es_cimentacion ? horm_cim : horm_vigas;
    const BOOL II = posicion == POS_II;
    const uint16_t ancl = II ? dmater_anclaje_minimo_pos_II(acero, horm, ind_diam, acc_din)
                             : dmater_anclaje_minimo_pos_I(acero, horm, ind_diam, acc_din);
    const uint16_t lon = II ? dmater_long_patilla_pos_II(acero, horm, ind_diam, acc_din)
                            : dmater_long_patilla_pos_I(acero, horm, ind_diam, acc_din);
    if (ancl_min_cm != NULL) *ancl_min_cm = dmater_long_en_byte(ancl);
    if (long_min_cm != NULL) *long_min_cm = dmater_long_en_byte(lon);
}

// Picks the bond position from the bar type alone. For a type outside the four accepted ones the
// outputs are not written, so the caller should give them a value beforehand. Normal skin bars go
// through anclaje_posicion directly in vig_barras_de_portico, where their real height is known.
void vig_anclaje_minimo(int32_t tipo, uint16_t acero, uint16_t ind_diam, uint16_t horm_vigas, uint16_t horm_cim,
                        BOOL acc_din, BOOL es_cimentacion, uint8_t *ancl_min_cm, uint8_t *long_min_cm)
{
    ASERTO_PUNTERO(ancl_min_cm);
    ASERTO_PUNTERO(long_min_cm);
    if (tipo != BARRA_POS && tipo != BARRA_NEG && tipo != BARRA_MONTAJE && tipo != BARRA_ALMA) {
        ERROR_INTERNO();
        return;
    }
    anclaje_posicion(vig_posicion_adherencia(tipo, es_cimentacion), acero, ind_diam, horm_vigas, horm_cim, acc_din,
                     es_cimentacion, ancl_min_cm, long_min_cm);
}

// Whether a skin bar of the frame has a copy in the upper half of its span's
// web (EHE-08 69.5.1.1: position II); the web from the working span.
static BOOL piel_en_mitad_superior(const struct portico *p, const struct barra *b, const array_t *tramos)
{
    const uint16_t v = vig_get_viga_barra(b);
    if (tramos == NULL || v >= arr_GetNumElementos(tramos)) return CIERTO;   // unknown: the safe side
    const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, v);
    // The origin of the span is passed on so that the positions come out as frame levels,
    // comparable with zorg, and not as offsets from the span.
    double y = 0, z = 0;
    vig_origen_tramo(p, v, NULL, &y, &z);
    array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
    vig_posiciones_barra(b, y, z, pos);
    // Mid-height of the web: a top at 3.00 and a web of 0.50 give 2.75. A copy at 2.80 counts as
    // upper; one at exactly 2.75 does not, because the tolerance has to be exceeded.
    const double mitad = t->zorg - t->alto_alma / 2;
    // Starting from CIERTO when there are no positions gives a bar without copies the same answer
    // as an unknown span.
    BOOL arriba = arr_GetNumElementos(pos) == 0;
    for (uint32_t i = 0; !arriba && i < arr_GetNumElementos(pos); i++) {
        double dt = 0, dz = 0;
        arr_GetPunto2D(pos, i, &dt, &dz);
        if (dz > mitad + PORT_TOL) arriba = CIERTO;
    }
    arr_Destruir(pos);
    return arriba;
}

/* ---------------------------------------------------------------- typified positions */

// Reads one type file into lista; a bad line ends the reading with the warning.
static void lee_fichero_tipos(const char *ruta, int32_t tipo, array_t *lista)
{
    // A missing type file is not an error: it just adds nothing to the list.
    if (!vdir_existe_fichero(ruta)) return;
    array_t *lineas = ftxt_lee_lineas(ruta, FALSO);
    if (lineas == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(lineas); i++) {
        const char *linea = arr_GetCADENA(lineas, i);
        struct posicion_tipificada pt = {};
        pt.tipo = tipo;
        BOOL buena = linea != NULL;
        // A line has seven comma-separated fields: integer and real alternating three times, then
        // the name. Zeroed pointers let the clean-up loop release only the fields that were really
        // obtained, even if reading stopped halfway.
        char *campos[7] = {};
        for (unsigned short c = 0; buena && c < 7; c++) {
            campos[c] = cad_campo((unsigned short)(c + 1), linea, ",");
            buena = campos[c] != NULL;
        }
        for (int c = 0; buena && c < 6; c++) {
            char resto;
            // The extra %c detects leftovers: "12" converts one item and is good, "12x" converts
            // two and is refused. Trailing blanks do no harm. Index c / 2 pairs the fields, so c =
            // 0 and c = 1 fill element 0 of both arrays.
            if (c % 2 == 0)
                buena = sscanf(campos[c], "%hu %c", &pt.campo_entero[c / 2], &resto) == 1;
            else {
                double v;
                buena = sscanf(campos[c], "%lf %c", &v, &resto) == 1;
                // The file gives thousandths of the unit kept in memory, so 250 is stored as 0.25.
                pt.campo_real[c / 2] = v / 1000.0;
            }
        }
        // The name is copied only once the whole line is known to be good, so a bad line leaves
        // nothing to release besides its fields.
        if (buena) pt.nombre = cad_duplica(campos[6]);
        for (char *c : campos)
            if (c != NULL) cad_libera(c);
        if (!buena) {
            const char *texto = msg_texto(VIG_CATALOGO, VIG_TEXTO_LINEA_MALA);
            // Built-in wording for when the message catalogue gives no text; it takes the same two
            // arguments, the path and the line index.
            if (texto == NULL || *texto == '\0') texto = "%s: l\xa1nea %d";
            aviso_interno(texto, FALSO, ruta, (int)i);
            // Entries read before the bad line stay in the list, and the next type file is still
            // read.
            break;
        }
        struct posicion_tipificada *r = (struct posicion_tipificada *)mem_calloc(1, sizeof *r);
        *r = pt;
        arr_AnyadirPuntero(lista, r);
    }
    arr_Destruir(lineas);
}

void vig_lee_posiciones_tipificadas(array_t *lista)
{
    // The reading order fixes the order of the list, and the second argument is the tipo stamped
    // on every entry of that file. The records belong to the caller, who releases each with
    // vig_libera_posicion_tipificada.
    lee_fichero_tipos("\\USR\\VELK\\CUELGUE.001", 2, lista);
    lee_fichero_tipos("\\USR\\VELK\\PLANAS.001", 0, lista);
    lee_fichero_tipos("\\USR\\VELK\\CELOSIA.001", 4, lista);
}

void vig_libera_posicion_tipificada(void *posicion)
{
    struct posicion_tipificada *p = (struct posicion_tipificada *)posicion;
    if (p == NULL) return;
    // The name is a separate allocation made by lee_fichero_tipos, so it has to go before the
    // record that points to it.
    if (p->nombre != NULL) cad_libera(p->nombre);
    mem_free(p);
}

/* ---------------------------------------------------------------- stirrups and lattices */

static const diametro_t *diametro_de(uint16_t acero, uint16_t diam)
{
    // Returns NULL for a steel or a diameter outside the loaded tables, so the callers can carry
    // on with an area or diameter of 0. The steel index is tested before it is used to fetch the
    // series.
    if (acero >= DatMater.numAceros || DatMater.serie == NULL) return NULL;
    const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
    return s != NULL && diam < s->numDiams ? &s->diam[diam] : NULL;
}

// Leg area per metre of a stored set (cm2/m); 0 without a spacing or a bar.
static double area_por_metro(const struct estribo *e)
{
    const diametro_t *d = diametro_de(e->ind_acero, e->ind_diam);
    // Written as a negated comparison so that a zero, negative or NaN spacing is turned away
    // before the division.
    if (d == NULL || !(e->desplEstribosIguales.dl > PORT_PREC)) return 0;
    // A cerco counts as two legs and a rama as one. One cerco of 0.503 cm2 bars every 0.20 gives 2
    // * 0.503 / 0.20 = 5.03 cm2/m.
    const double ramas = (double)e->num_ramas * e->cant_ramas + 2.0 * e->num_cercos * e->cant_cercos;
    return ramas * d->area_m2 * 10000.0 / e->desplEstribosIguales.dl;
}

// The neighbour a set is laid out against on one side.
struct vecino_estribos_t {
    double extremo;    // where it ends (left) or starts (right)
    double estribo;    // its last (left) or first (right) stirrup
};

// Turns a stored set, whose ends are offsets from the span origin x0, into a working interval.
// Where an end touches its neighbour, the last or first stirrup of that neighbour is handed to
// est_crea in place of the own end, so spacing can be carried across the joint. The result belongs
// to the caller.
static struct estribo_t *intervalo_de(const struct estribo *e, uint16_t viga, double x0, const vecino_estribos_t &izq,
                                      const vecino_estribos_t &der)
{
    const double xizq = x0 + e->dl_org, xder = x0 + e->dl_ext;
    const BOOL cont_izq = SON_IGUALES(izq.extremo, xizq), cont_der = SON_IGUALES(der.extremo, xder);
    const diametro_t *d = diametro_de(e->ind_acero, e->ind_diam);
    return est_crea((int16_t)viga, e->desplEstribosIguales.dl, xizq, xder, cont_izq ? izq.estribo : xizq,
                    cont_der ? der.estribo : xder, (int16_t)e->num_cercos, (int16_t)e->cant_cercos,
                    (int16_t)e->num_ramas, (int16_t)e->cant_ramas, d != NULL ? d->diametro_mm / 1000.0 : 0,
                    (int16_t)e->ind_diam, (int16_t)e->ind_acero, cont_izq, cont_der);
}

// Last stirrup = first plus numero - 1 spacings: xest = 1.00, 6 stirrups and 0.20 give 2.00. With
// no stirrups the factor is 0, which keeps the position at xest and not one spacing before it.
static vecino_estribos_t como_izquierdo(const struct estribo_t *t)
{
    return {t->xder, t->xest + (t->numero > 0 ? t->numero - 1 : 0) * t->separacion};
}

static vecino_estribos_t como_derecho(const struct estribo_t *t) { return {t->xizq, t->xest}; }

// Rebuilds the stirrup intervals span by span. Each interval depends on the neighbours already
// laid out, so the order of creation is part of the result, and it is also the order in the output
// list, which within a span need not run from left to right. The ends are matched by position in
// the accessor's list, so that list must run from origin to end.
BOOL vig_estribos_de_portico(const struct portico *portico, array_t *estribos)
{
    ASERTO(portico != NULL && estribos != NULL && arr_GetNumElementos(estribos) == 0);
    if (portico == NULL || estribos == NULL) return FALSO;
    const uint32_t antes = arr_GetNumElementos(estribos);
    array_t *sets = arr_CrearPunteros();
    BOOL bien = CIERTO;
    for (uint16_t v = 0; bien && v < portico->numVigas; v++) {
        arr_ReducirPunteros(sets, 0, NULL);
        vig_estribos_viga(portico, v, sets);
        const uint32_t n = arr_GetNumElementos(sets);
        std::vector<const struct estribo *> e(n);
        for (uint32_t i = 0; i < n; i++) {
            e[i] = (const struct estribo *)arr_GetPuntero(sets, i);
            // The working interval keeps one spacing, along the beam, so a set whose copies shift
            // sideways or in height cannot be represented and fails the whole frame.
            if (!PORT_IGUALES(e[i]->desplEstribosIguales.dt, 0) || !PORT_IGUALES(e[i]->desplEstribosIguales.dz, 0)) {
                aviso_interno("Tramo %u: estribos con separaci\xa2n fuera del eje de la viga", FALSO, (unsigned)v + 1);
                bien = FALSO;
            }
        }
        if (!bien || n == 0) continue;
        double x0 = 0;
        vig_origen_tramo(portico, v, &x0, NULL, NULL);
        // Infinite positions cannot coincide with a real end, so the outer sets come out as not
        // continuous.
        const vecino_estribos_t nadie_izq = {-PORT_INFINITO, -PORT_INFINITO}, nadie_der = {PORT_INFINITO, PORT_INFINITO};
        if (n == 2) {
            // Of two sets, the one with more steel per metre is laid out first and freely, and the
            // other adapts to it; a tie goes to the left one. With 3.9 and 5.0 cm2/m, set 1 goes
            // first and set 0 then takes it as its right neighbour.
            const uint32_t a = area_por_metro(e[1]) > area_por_metro(e[0]) ? 1 : 0, b = 1 - a;
            struct estribo_t *ta = intervalo_de(e[a], v, x0, nadie_izq, nadie_der);
            arr_AnyadirPuntero(estribos, ta);
            arr_AnyadirPuntero(estribos, intervalo_de(e[b], v, x0, b > a ? como_izquierdo(ta) : nadie_izq,
                                                      b < a ? como_derecho(ta) : nadie_der));
            continue;
        }
        vecino_estribos_t izq = nadie_izq, der = nadie_der;
        uint32_t i = 0, j = n - 1;
        // Three or more sets are laid out from both ends towards the middle, so that the last one
        // adapts to both sides: five sets go 0, 4, 1, 3, 2 and four go 0, 3, 1, 2. A single set
        // skips the loop and is created below without neighbours.
        while (i < j) {
            struct estribo_t *t = intervalo_de(e[i++], v, x0, izq, der);
            arr_AnyadirPuntero(estribos, t);
            izq = como_izquierdo(t);
            if (i >= j) break;
            t = intervalo_de(e[j--], v, x0, izq, der);
            arr_AnyadirPuntero(estribos, t);
            der = como_derecho(t);
        }
        arr_AnyadirPuntero(estribos, intervalo_de(e[i], v, x0, izq, der));
    }
    arr_DestruirPunteros(sets, NULL);
    if (!bien) arr_ReducirPunteros(estribos, antes, est_libera);
    return bien;
}

// The dl range of a stored lattice piece (its two points).
static void rango_celosia(const struct celosia *c, double *dl_min, double *dl_max)
{
    *dl_min = std::min(c->barra.punto[0].despl.dl, c->barra.punto[1].despl.dl);
    *dl_max = std::max(c->barra.punto[0].despl.dl, c->barra.punto[1].despl.dl);
}

// Does not copy the stored pieces: it reduces each span to the counts and reinforcement lengths
// that cel_coloca_celosias_tramo needs, and lets that function place the lattices again. Any
// failure removes the lattices placed so far, but whatever errores has collected stays in it.
BOOL vig_celosias_de_portico(const struct portico *portico, const array_t *tramos, double recLat, double recSup,
                             double recInf, double sepHorMin, double sepVerMin, array_t *celosias, array_t *errores)
{
    ASERTO(portico != NULL && tramos != NULL && celosias != NULL && errores != NULL);
    if (portico == NULL || tramos == NULL || celosias == NULL || errores == NULL) return FALSO;
    ASERTO(arr_GetNumElementos(celosias) == 0);
    const uint32_t antes = arr_GetNumElementos(celosias);
    array_t *piezas = arr_CrearPunteros();
    BOOL bien = CIERTO;
    uint32_t guardadas = 0;
    for (uint16_t v = 0; bien && v < portico->numVigas && v < arr_GetNumElementos(tramos); v++) {
        arr_ReducirPunteros(piezas, 0, NULL);
        vig_celosias_viga(portico, v, piezas);
        const uint32_t n = arr_GetNumElementos(piezas);
        guardadas += n;
        const struct celosia *base = NULL, *org = NULL, *ext = NULL;
        // First pass: finds the one piece of the span that is not reinforcement. A second one, or
        // a piece without exactly two points, fails. This has to finish before the reinforcements
        // are classified, because they are compared with the ends of the base, whatever order the
        // pieces come in.
        for (uint32_t i = 0; bien && i < n; i++) {
            const struct celosia *c = (const struct celosia *)arr_GetPuntero(piezas, i);
            if (c->barra.numPuntos != 2) bien = FALSO;
            else if (!c->refuerzo) bien = base == NULL ? (base = c, CIERTO) : FALSO;
        }
        double b_min = 0, b_max = 0;
        if (bien && base != NULL) rango_celosia(base, &b_min, &b_max);
        for (uint32_t i = 0; bien && i < n; i++) {
            const struct celosia *c = (const struct celosia *)arr_GetPuntero(piezas, i);
            if (!c->refuerzo) continue;
            double a = 0, b = 0;
            rango_celosia(c, &a, &b);
            // A reinforcement is at the origin if it starts with the base and ends elsewhere;
            // otherwise it goes to the other side. With a base from 0 to 5, a piece from 0 to 1.2
            // is org, while one from 3.8 to 5, or one as long as the base, is ext.
            const BOOL en_origen = base != NULL && PORT_IGUALES(a, b_min) && !PORT_IGUALES(b, b_max);
            const struct celosia **lado = en_origen ? &org : &ext;
            // Reinforcement without a base, or two pieces claiming the same side, has no
            // counterpart among the arguments of the placing function.
            if (base == NULL || *lado != NULL) bien = FALSO;
            else *lado = c;
        }
        if (!bien) {
            aviso_interno("Tramo %u: celos\xa1" "as que no se corresponden con el tramo", FALSO, (unsigned)v + 1);
            break;
        }
        if (base == NULL) continue;
        double oa = 0, ob = 0, ea = 0, eb = 0;
        if (org != NULL) rango_celosia(org, &oa, &ob);
        if (ext != NULL) rango_celosia(ext, &ea, &eb);
        // Reinforcements go in as a count and a length, so a missing one becomes 0 and 0. A piece
        // from 3.8 to 5 is passed as 1.2.
        cel_coloca_celosias_tramo(tramos, (int16_t)v, base->numCelosiasIguales,
                                  org != NULL ? org->numCelosiasIguales : 0, ext != NULL ? ext->numCelosiasIguales : 0,
                                  ob - oa, eb - ea, recLat, recSup, recInf, sepHorMin, sepVerMin, celosias, errores);
    }
    arr_DestruirPunteros(piezas, NULL);
    // Last check on the new placement: as many lattices must come out as pieces were read from the
    // spans, or the result would not represent the stored frame.
    if (bien && arr_GetNumElementos(celosias) - antes != guardadas) {
        aviso_interno("Las celos\xa1" "as del p\xa2rtico no se corresponden con sus tramos", FALSO);
        bien = FALSO;
    }
    if (!bien) arr_ReducirPunteros(celosias, antes, cel_libera);
    return bien;
}

/* ---------------------------------------------------------------- bars */

static void aviso_busqueda_tramos(void)
{
    // The flag outlives the call, so the notice appears once per run of the program however many
    // bars or frames are converted.
    static bool dicho = false;
    if (dicho) return;
    dicho = true;
    aviso_interno("Detalle de p\xa2rticos: la b\xa3squeda de los tramos de las barras no est\xa0 disponible "
                  "en esta versi\xa2n; cada barra conserva sus tramos",
                  FALSO);
}

// Sorts the stored bars into six lists by type and extended type, translating each into a bar
// record or, for grapas, a gra record. A bar that the working records cannot express stops the
// loop, and all six lists are emptied. A frame without a bar list succeeds with empty lists.
BOOL vig_barras_de_portico(const struct portico *p, array_t *positivos, array_t *montaje, array_t *montaje_alas,
                           array_t *negativos, array_t *piel, array_t *grampos, const array_t *tramos,
                           const array_t *pilares, const array_t *brochales, const array_t *estribos, double recLat,
                           double recLat_cim, uint16_t horm_vigas, uint16_t horm_cim, BOOL acc_din)
{
    (void)pilares, (void)brochales, (void)estribos, (void)recLat, (void)recLat_cim;
    // The position in this table is the k passed to crea and also the index into orden. Entry 5
    // holds a different kind of record, so the release and grouping loops stop at 5 and treat it
    // apart.
    array_t *salidas[6] = {positivos, montaje, montaje_alas, negativos, piel, grampos};
    ASERTO(p != NULL);
    if (p == NULL) return FALSO;
    for (array_t *l : salidas) {
        ASERTO(l != NULL && arr_GetNumElementos(l) == 0);
        if (l == NULL) return FALSO;
    }
    int16_t orden[6] = {0, 0, 0, 0, 0, 0};
    BOOL bien = CIERTO;
    // The reason for stopping; while NULL the loop goes on. The index i is declared outside the
    // loop so that the report can name the bar at fault.
    const char *mal = NULL;
    uint32_t i = 0;
    for (; bien && p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b->numBarrasIguales == 0) {
            mal = "sin barras";
            break;
        }
        // Copies of one bar may be spread across the section but must share the same start and
        // end, since the record has a single xorg and xext for all of them.
        if (b->numBarrasIguales > 1 && b->desplBarrasIguales != NULL)
            for (uint16_t k = 0; k < b->desplBarrasIguales->numDespl; k++)
                if (!PORT_IGUALES(b->desplBarrasIguales->despl[k].dl, 0)) mal = "iguales desplazadas a lo largo";
        if (mal != NULL) break;
        const double diam = vig_diametro_barra(b);
        double xorg = 0, xext = 0, largo = 0, pi = 0, pd = 0;
        vig_x_barra(p, b, &xorg, &xext);
        vig_longitudes_barra(b, &largo, &pi, &pd);
        const uint16_t propio = vig_get_viga_barra(b);
        uint16_t org = 0, ext = 0;
        vig_tramos_barra(p, b, &org, &ext);
        // The span recorded for the bar is its own one brought inside the range it covers: own
        // span 3 with a range of 1 to 2 gives 2. org must not be greater than ext, as std::clamp
        // requires.
        uint16_t tramo = std::clamp(propio, org, ext);
        const BOOL grampo = b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO;
        if (!grampo) aviso_busqueda_tramos();
        uint8_t ancl_cm = 0, long_cm = 0;
        // A normal skin bar gets its bond position from where its copies lie in the web; the
        // remaining known types get it from the type alone. An unknown type keeps the zeros set
        // above.
        if (b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_NORMAL)
            anclaje_posicion(piel_en_mitad_superior(p, b, tramos) ? POS_II : POS_I, b->barra.indAcero,
                             b->barra.indDiam, horm_vigas, horm_cim, acc_din, p->esCimentacion, &ancl_cm, &long_cm);
        else if (b->tipo == BARRA_POS || b->tipo == BARRA_NEG || b->tipo == BARRA_MONTAJE || b->tipo == BARRA_ALMA)
            vig_anclaje_minimo(b->tipo, b->barra.indAcero, b->barra.indDiam, horm_vigas, horm_cim, acc_din,
                               p->esCimentacion, &ancl_cm, &long_cm);
        // From centimetres to metres: 35 becomes 0.35.
        const double long_min = port_redondea(ancl_cm / 100.0);
        const int16_t fija = b->modificada ? 1 : 0;
        // Shared by the five lists of bar records. Each list numbers its bars from 0 through its
        // own counter, and everything not passed in comes from the bar of the current pass.
        auto crea = [&](int k, int16_t posicion, uint16_t numero) {
            arr_AnyadirPuntero(salidas[k], bar_crea(orden[k]++, b->tipo, tramo, org, ext, numero, xorg, xext, diam,
                                                    (int16_t)b->barra.indDiam, (int16_t)b->barra.indAcero,
                                                    posicion, PORT_INFINITO, pi, pd, long_min, fija));
        };
        switch (b->tipo) {
        case BARRA_POS: crea(0, 1, b->numBarrasIguales); break;
        case BARRA_NEG: crea(3, 1, b->numBarrasIguales); break;
        case BARRA_MONTAJE:
            if (b->tipo_extendido == 1 || b->tipo_extendido == 2)
                crea(1, (int16_t)b->tipo_extendido, b->numBarrasIguales);
            else if (b->tipo_extendido == vig_MONTAJE_ALAS)
                crea(2, vig_MONTAJE_ALAS, b->numBarrasIguales);
            else
                ERROR_INTERNO();
            break;
        case BARRA_ALMA:
            if (b->tipo_extendido == vig_PIEL_NORMAL) {
                // The record carries half the stored number, so 6 bars are passed as 3. An odd
                // number cannot be halved without losing a bar, hence the rejection.
                if (b->numBarrasIguales % 2 != 0) {
                    mal = "armadura de piel impar";
                    break;
                }
                crea(4, 2, (uint16_t)(b->numBarrasIguales / 2));
            } else if (grampo) {
                // The grapa record has one leg length, so both legs must be equal before pi can
                // stand for the two.
                if (!PORT_IGUALES(pi, pd)) {
                    mal = "grapa de patas distintas";
                    break;
                }
                // A grapa is stored under its own span and has no span range, so that span must
                // already lie inside the range found.
                ASERTO(tramo == propio);
                arr_AnyadirPuntero(grampos, gra_crea(orden[5]++, (int16_t)propio, b->cota_conocida_org ? 1 : 0,
                                                     b->numBarrasIguales,
                                                     b->numBarrasIguales > 1 ? vig_separacion_grampos(b) : 0, pi, largo, diam,
                                                     b->barra.punto[0].despl.dz, (int16_t)b->barra.indDiam,
                                                     (int16_t)b->barra.indAcero));
            } else {
                ERROR_INTERNO();
            }
            break;
        default: ERROR_INTERNO(); break;
        }
        // The break inside the switch only leaves the switch; this one leaves the loop before i
        // advances.
        if (mal != NULL) break;
    }
    if (mal != NULL) {
        aviso_interno("Barra %u del p\xa2rtico: %s", FALSO, (unsigned)i + 1, mal);
        bien = FALSO;
    }
    if (!bien) {
        // Lists 0 to 4 hold bar records and grampos holds gra records, so each kind goes to its
        // own release function.
        for (int k = 0; k < 5; k++) arr_ReducirPunteros(salidas[k], 0, bar_libera);
        arr_ReducirPunteros(grampos, 0, gra_libera);
        return FALSO;
    }
    // Grouping waits until every bar has been converted, as equal bars may be stored far apart.
    // The grapas are not grouped.
    for (int k = 0; k < 5; k++) bar_agrupa_iguales(salidas[k]);
    return CIERTO;
}
