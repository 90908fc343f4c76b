// dibcpupan.cpp - the shear walls of the column details (see dibcpupan.h).
#include "dibcpupan.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "armado2d.h"
#include "contpant.h"
#include "datmater.h"
#include "dcpcapa.h"
#include "dibsrot.h"
#include "geoobra.h"
#include "obramat.h"
#include "opcdib.h"
#include "pildib.h"
#include "vplan_primitivas.h"
#include "velkspy.h"

// Measures and draws one stretch of a shear-wall group: its vertical bars and stirrups go into a
// bar list, and its section is drawn with dimensions, labels and a legend. Group and stretch are
// first resolved into one wall, its floor and its levels, and measuring, extents and drawing start
// from that record and stop if it can't be built. Stirrup counts come from a table of zones by
// diameter and spacing, which has to exist before stirrups are added. Drawing with counting on
// fills the shared list first, because labels and legend take their position numbers from the
// entries' places in it.
#define TOL_LADO 0.0001
#define TAM_ROTULO_CARA 31

/* ---------------------------------------------------------------- the wall of a stretch */

BOOL dibcpu_tramo_pantalla(const obra_t *obra, const pildib_grupo_t *g, uint16_t t, dibcpu_tramo_pantalla_t *tp)
{
    // Column groups are refused here. On FALSO the output record may be partly filled, so callers
    // use it only after CIERTO.
    if (obra == NULL || g == NULL || tp == NULL || g->es_pilar || t >= g->numTramos || g->numpil_o_pant == 0 ||
        g->indice == NULL || obra->pantallas == NULL)
        return FALSO;
    // The group's first wall stands for the whole group; how many equal walls there are enters
    // only later, through numpil_o_pant.
    const uint16_t w = g->indice[0];
    if (w >= obra->pantallas->numGeoUsadas) return FALSO;
    const pildib_tramo_t &y = g->tramo[t];
    if (y.plfin < y.plinic || y.z_abajo == NULL || y.z_arriba == NULL) return FALSO;
    const uint16_t nf = (uint16_t)(y.plfin - y.plinic + 1);
    // The bottom levels carry one extra entry after the floors, holding the wall's own floor index
    // as a double. With plinic 3 and plfin 5, nf is 3: z_abajo[0] is the foot, z_arriba[2] the
    // head and z_abajo[3] the index.
    const double o = y.z_abajo[nf];
    const pantalla_t *pd = geo_pantalla_usada(obra->pantallas, w);
    // Written as a negated comparison so that a NaN index is refused too, before the cast to an
    // integer.
    if (pd == NULL || !(o >= 0.0) || o >= pd->numPlantas) return FALSO;
    tp->pantalla = w;
    tp->planta_pantalla = (uint16_t)o;
    // The job's floor is the stretch's top floor and counts from 1, unlike the wall's own floor
    // index, which counts from 0.
    tp->planta_obra = y.plfin;
    tp->z_abajo = y.z_abajo[0];
    tp->z_arriba = y.z_arriba[nf - 1];
    tp->ultimo = tp->planta_pantalla + 1u == pd->numPlantas ? CIERTO : FALSO;
    // A stretch needs a positive, finite height, since bar lengths and stirrup counts are worked
    // out from it.
    if (!std::isfinite(tp->z_abajo) || !std::isfinite(tp->z_arriba) || !(tp->z_arriba > tp->z_abajo)) return FALSO;
    if (tp->planta_obra < 1 || tp->planta_obra > obra->numPlantas) return FALSO;
    const pantUsada_t *u = &obra->pantallas->geoUsada[w].pantUsada;
    if (u->result == NULL || u->result->planta == NULL) return FALSO;
    return pildib_pantalla_insuficiente(obra, w, tp->planta_pantalla) ? FALSO : CIERTO;
}

// Lap length in metres for a bar diameter, with the steel of the column bars and the concrete of
// the given floor. The floor counts from 1, hence planta - 1 in the lookup; a floor out of range
// gives a lap of 0.
double dibcpu_solape_pantalla(const obra_t *obra, uint16_t planta, uint16_t indDiam)
{
    if (obra == NULL || planta < 1 || planta > obra->numPlantas) return 0.0;
    // the column design's basic lap: the same call with the same arguments
    const BOOL dinamica = obra->datosCalc != NULL && obra->datosCalc->conHipotesisSismo ? CIERTO : FALSO;
    return dmater_long_solape(obra_indice_acero_barras_pilares(obra),
                              obra->planta[planta - 1].horm_pilares_y_pantallas.indice, indDiam, dinamica) /
           100.0;
}

/* ---------------------------------------------------------------- zones and the list */

static double diametro_mm(const serie_diametros_t *s, uint16_t i)
{
    // A missing series or an index outside it gives -1, so callers leave out such bars and
    // stirrups with a single test for a diameter of 0 or less.
    return s != NULL && i < s->numDiams ? s->diam[i].diametro_mm : -1.0;
}

// Builds the table in two passes: first the diameter and spacing pairs of the stirrups, then the
// zone counts of each pair over height H. The caller owns the table and releases it with mem_free.
void dibcpu_zonas_pantalla(const obra_t *obra, const posBarras_t *pb, double H, double canto, uint16_t *num,
                           ind_diam_sep_t **tabla)
{
    *num = 0;
    *tabla = NULL;
    if (pb == NULL) return;
    for (uint16_t i = 0; i < pb->numEstribos; i++)
        if (std::isfinite(pb->estribo[i].separacion) && pb->estribo[i].separacion > 0.0)
            dibcpu_inserta_ind_diam_sep(num, tabla, pb->estribo[i].indDiam, pb->estribo[i].separacion);
    const opcPil_t *opc = obra != NULL ? obra->datosRes.opcPil : NULL;
    for (uint16_t k = 0; k < *num; k++) {
        ind_diam_sep_t &e = (*tabla)[k];
        ind_diam_sep_t z{};
        const double s = e.sepEstribo;
        // When the height can't be split into zones, the record keeps just diameter and spacing,
        // with zeros elsewhere. Its counts then add up to 0 and dibcpu_anyade_estribo_pantalla
        // refuses the stirrup.
        if (!dibcpu_zonas_estribos_altura(H, canto, e.indDiam, s, opc, &z)) z = ind_diam_sep_t{e.indDiam, 0, s, 0, 0, s, 0, 0, s, 0};
        // The later lookup compares this spacing exactly with the stirrup's, so a value changed by
        // the zone split would no longer be found.
        z.sepEstribo = s;   // the record keeps the spacing it was inserted with
        e = z;
    }
}

// Compares shape and diameter, not spacing, so equal stirrups at different spacings share one list
// entry. Callers check that segmentos exists before calling.
BOOL dibcpu_estribo_igual_barra(const estribo_pant_t *e, const barra_lista_t *b)
{
    if (e == NULL || b == NULL || b->tipo != BARRA_GENERICA || e->numLados == 0) return FALSO;
    if (b->indDiam != e->indDiam || b->numCodos + 1 != (int)e->numLados) return FALSO;
    // Lengths are in metres, so the tolerance is a tenth of a millimetre; the same figure serves
    // for the cosines and sines below.
    if (std::fabs(e->segmentos[0].longitud - b->long1) > TOL_LADO) return FALSO;
    // Side i is held in bend i - 1, so a four-sided stirrup has three bends. The first side's
    // direction isn't compared: the others are turns relative to the side before, and the same
    // stirrup rotated in plan still matches.
    for (uint16_t i = 1; i < e->numLados; i++) {
        const segmento_estribo_t &s = e->segmentos[i];
        const double *c = b->codo[i - 1];
        if (std::fabs(s.longitud - c[0]) > TOL_LADO || std::fabs(s.cos - c[1]) > TOL_LADO ||
            std::fabs(s.sen - c[2]) > TOL_LADO)
            return FALSO;
    }
    return CIERTO;
}

// Keeps the entry's spacings ascending and without repeats. Adding 0.20 to {0.15, 0.25} stops at i
// = 1, moves 0.25 up one place and gives {0.15, 0.20, 0.25}; adding 0.25 again changes nothing.
static void inserta_separacion(barra_lista_t *b, double s)
{
    uint16_t i = 0;
    for (; i < b->numSeparaciones; i++) {
        if (b->separacion[i] == s) return;
        if (b->separacion[i] > s) break;
    }
    b->separacion = (double *)mem_realloc(b->separacion, (b->numSeparaciones + 1u) * sizeof(double));
    memmove(&b->separacion[i + 1], &b->separacion[i], (b->numSeparaciones - i) * sizeof(double));
    b->separacion[i] = s;
    b->numSeparaciones++;
}

// Adds a stirrup to an equal entry or appends a new one, and returns the entry's index. It returns
// -1, leaving the list untouched, when the stirrup has no sides, no valid diameter, no record in
// the table or no usable count.
int dibcpu_anyade_estribo_pantalla(int n_eq, const estribo_pant_t *e, const obra_t *obra, lista_barras_t *lista,
                                   uint16_t numDiamsDif, const ind_diam_sep_t *tabla)
{
    if (e == NULL || lista == NULL || e->numLados == 0 || e->segmentos == NULL) return -1;
    if (diametro_mm(obra_diametros_estr_pilares(obra), e->indDiam) <= 0.0) return -1;
    uint16_t z = 0;
    while (z < numDiamsDif && !(tabla[z].indDiam == e->indDiam && tabla[z].sepEstribo == e->separacion)) z++;
    if (z >= numDiamsDif) return -1;
    // The number of stirrups up the height is the sum of the three zones: 6, 10 and 6 give 22. It
    // is added in 64 bits so that it can't wrap before the check against the int it is later cast
    // to.
    const uint64_t clave = (uint64_t)tabla[z].c1 + tabla[z].c2 + tabla[z].c3;
    if (clave == 0 || clave > INT32_MAX) return -1;
    // A stirrup without a branch count is taken as one piece.
    const int veces = e->numRamas > 0 ? e->numRamas : 1;
    for (int i = 0; i < lista->numbarras; i++) {
        barra_lista_t *b = &lista->barra[i];
        if (!dibcpu_estribo_igual_barra(e, b)) continue;
        dibcpu_anyade_veces(b, veces, (int)clave);
        inserta_separacion(b, e->separacion);
        return i;
    }
    lista->barra = (barra_lista_t *)mem_realloc(lista->barra, (size_t)(lista->numbarras + 1) * sizeof(barra_lista_t));
    // The pointer is taken after the reallocation, which may have moved the array. Zeroing the
    // entry gives inserta_separacion an empty spacing list to start from.
    barra_lista_t *b = &lista->barra[lista->numbarras];
    memset(b, 0, sizeof *b);
    b->tipo = BARRA_GENERICA;
    b->indAcero = obra != NULL ? obra->acero_estr_pilares.indice : 0;
    b->indDiam = e->indDiam;
    inserta_separacion(b, e->separacion);
    for (uint16_t i = 0; i < e->numLados; i++) b->longitud += e->segmentos[i].longitud;
    b->long1 = e->segmentos[0].longitud;
    dibcpu_anyade_veces(b, veces, (int)clave);
    b->veces3 = n_eq;
    // The first side lives in long1 and the rest become bends of length, cosine and sine, the
    // layout dibcpu_estribo_igual_barra reads back. A one-sided stirrup has no bends and no array.
    b->numCodos = e->numLados - 1;
    if (b->numCodos > 0) {
        b->codo = (double (*)[3])mem_calloc((size_t)b->numCodos, sizeof(double[3]));
        for (int i = 0; i < b->numCodos; i++) {
            b->codo[i][0] = e->segmentos[i + 1].longitud;
            b->codo[i][1] = e->segmentos[i + 1].cos;
            b->codo[i][2] = e->segmentos[i + 1].sen;
        }
    }
    return lista->numbarras++;
}

// Releases bar positions whichever part is empty. Records holding both contours and stirrups go to
// dibcpant_libera; the others are freed here, inner arrays before the arrays that hold them.
static void libera_pb(posBarras_t *pb)
{
    if (pb == NULL) return;
    if (pb->numero > 0 && pb->numEstribos > 0) {
        dibcpant_libera(pb);
        return;
    }
    for (uint16_t i = 0; i < pb->numero; i++) mem_free(pb->contorno[i].barra);
    mem_free(pb->contorno);
    for (uint16_t i = 0; i < pb->numEstribos; i++) mem_free(pb->estribo[i].segmentos);
    mem_free(pb->estribo);
    mem_free(pb);
}

// Adds the stretch's bars, its stirrups or both to the list, as the two switches ask. FALSO means
// the wall or its positions could not be obtained and nothing was added.
BOOL dibcpu_barras_pantalla(const obra_t *obra, const pildib_grupo_t *g, uint16_t t, BOOL con_barras,
                            BOOL con_estribos, lista_barras_t *lista)
{
    dibcpu_tramo_pantalla_t tp;
    if (lista == NULL || !dibcpu_tramo_pantalla(obra, g, t, &tp)) return FALSO;
    posBarras_t *pb = dibcpant_posiciones(obra, tp.pantalla, tp.planta_pantalla);
    if (pb == NULL) return FALSO;
    const int n_eq = g->numpil_o_pant;
    const double altura = tp.z_arriba - tp.z_abajo;
    if (con_barras) {
        const serie_diametros_t *sb = obra_diametros_barras_pilares(obra);
        for (uint16_t c = 0; c < pb->numero; c++)
            for (uint16_t i = 0; i < pb->contorno[c].numBarras; i++) {
                const uint16_t d = pb->contorno[c].barra[i].indDiam;
                if (diametro_mm(sb, d) <= 0.0) continue;   // a leg not designed: nothing to cut
                // Each bar is a straight piece over the stretch's height with the lap for its own
                // diameter; tp.ultimo tells the list routine whether the wall ends here.
                dibcpu_anyade_barra(n_eq, BARRA_RECTA, 1, d, dibcpu_solape_pantalla(obra, tp.planta_obra, d), 0.0,
                                    altura, tp.ultimo, obra, lista);
            }
    }
    if (con_estribos) {
        uint16_t n = 0;
        ind_diam_sep_t *zonas = NULL;
        dibcpu_zonas_pantalla(obra, pb, altura, 0.0, &n, &zonas);
        // The result is ignored on purpose of the loop: a stirrup that can't be counted is left
        // out and the rest are still measured.
        for (uint16_t i = 0; i < pb->numEstribos; i++)
            dibcpu_anyade_estribo_pantalla(n_eq, &pb->estribo[i], obra, lista, n, zonas);
        mem_free(zonas);
    }
    libera_pb(pb);
    return CIERTO;
}

/* ---------------------------------------------------------------- drawing */

static BOOL contornos(const obra_t *obra, const dibcpu_tramo_pantalla_t &tp, contPant_t *cp)
{
    const geoUsada_t *u = &obra->pantallas->geoUsada[tp.pantalla];
    if (u->geoTipo >= obra->pantallas->numGeoTipo) return FALSO;
    // The contour comes from the wall's geometry type, placed at the origin and turned by this
    // wall's own angle. An empty result is released here, so callers release only after CIERTO.
    ip_contornos(&obra->pantallas->geoTipo[u->geoTipo].SegBase, tp.planta_pantalla, 0.0, 0.0, cos(u->pantUsada.giro),
                 sin(u->pantUsada.giro), cp, FALSO);
    if (cp->numero == 0) {
        ip_libera_contPant(cp);
        return FALSO;
    }
    return CIERTO;
}

// Gives the limits of the wall's contour in model units, before scaling; dimensions, labels and
// legend are not included. The outputs are left unwritten on FALSO.
BOOL dibcpu_extension_pantalla(const obra_t *obra, const pildib_grupo_t *g, uint16_t t, double *xmin, double *ymin,
                               double *xmax, double *ymax)
{
    dibcpu_tramo_pantalla_t tp;
    if (!dibcpu_tramo_pantalla(obra, g, t, &tp)) return FALSO;
    contPant_t cp;
    if (!contornos(obra, tp, &cp)) return FALSO;
    dibcpant_extension(&cp, xmin, ymin, xmax, ymax);
    ip_libera_contPant(&cp);
    return CIERTO;
}

// Writes the label of one wall face: the list position of its vertical bars and their spacing. The
// bars must already be in the list, or no label is made; the text is left empty on FALSO once the
// buffer itself is valid.
BOOL dibcpu_rotulo_vertice(const obra_t *obra, uint16_t w, uint16_t o, uint16_t lado, int32_t tipo,
                           const lista_barras_t *lista, const opcDib_t *opc, char *texto, uint16_t tam)
{
    if (texto == NULL || tam == 0) return FALSO;
    texto[0] = '\0';
    if (tipo != INTPANT_IZQ && tipo != INTPANT_DER) return FALSO;   // a border has no label
    if (obra == NULL || lista == NULL || w >= obra->pantallas->numGeoUsadas) return FALSO;
    const pantUsada_t *u = &obra->pantallas->geoUsada[w].pantUsada;
    const pantalla_t *pd = geo_pantalla_usada(obra->pantallas, w);
    if (u->result == NULL || pd == NULL || o >= pd->numPlantas || u->result->planta[o] == NULL ||
        lado >= arr_GetNumElementos(u->result->planta[o]))
        return FALSO;
    const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(u->result->planta[o], lado);
    const cara2d_t &c = tipo == INTPANT_DER ? a->caraDer : a->caraIzq;
    int indice = 0;
    // The first straight entry of the face's diameter gives the position, whatever its length.
    // Index 2 is labelled as position 3, since positions count from 1.
    while (indice < lista->numbarras &&
           !(lista->barra[indice].tipo == BARRA_RECTA && lista->barra[indice].indDiam == c.indDiamV))
        indice++;
    if (indice >= lista->numbarras) return FALSO;
    char t[TAM_ROTULO_CARA];
    opcdib_rotulo_posicion_separacion(t, sizeof t, (uint16_t)(indice + 1), opc->sin_corchetes, c.separacionV);
    strncpy(texto, t, tam - 1u);
    // strncpy leaves no terminator when the label fills the buffer, so the last character is set
    // by hand.
    texto[tam - 1u] = '\0';
    return CIERTO;
}

// The stirrup's polygon from its start, scaled and offset (drawing units):
// its vertices, the first being the start.
static std::vector<std::array<double, 2>> poligono(const estribo_pant_t &e, double E, double cx, double cy,
                                                   double desplaz)
{
    std::vector<std::array<double, 2>> v;
    // The offset is added after scaling, so it is a distance on the drawing and doesn't change
    // with the scale.
    double x = (e.x - cx) * E + desplaz, y = (e.y - cy) * E + desplaz, dc = 1.0, ds = 0.0;
    v.push_back({x, y});
    for (uint16_t i = 0; i < e.numLados; i++) {
        const segmento_estribo_t &s = e.segmentos[i];
        // Each side stores its turn from the side before, so directions are built up by rotation,
        // starting along +x. With two turns of cosine 0 and sine 1, the direction goes from (1, 0)
        // to (0, 1) and then to (-1, 0).
        const double nc = dc * s.cos - ds * s.sen, ns = ds * s.cos + dc * s.sen;
        dc = nc, ds = ns;
        x += s.longitud * E * dc;
        y += s.longitud * E * ds;
        v.push_back({x, y});
    }
    return v;
}

// The dimension of the contour edge a -> b (drawing units) outside it (the
// wall lies to the edge's left): extension lines, the dimension line with
// its arrows, the length in centimetres read left to right.
static void cota_lado(vplan_salida_t *s, const opcDib_t *opc, double ax, double ay, double bx, double by, double largo)
{
    const double L = std::hypot(bx - ax, by - ay);
    if (!(L > 0.0)) return;
    // The normal points to the right of the edge, away from the wall: an edge running along +x
    // gets (0, -1), so its dimension is drawn below it.
    const double ux = (bx - ax) / L, uy = (by - ay) / L, nx = uy, ny = -ux;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[3]));
    // Comparing the pointer with the address of ax tells which end is being drawn and so picks the
    // matching y.
    for (const double *p : {&ax, &bx}) {
        const double px = *p, py = p == &ax ? ay : by;
        vplan_linea(s, px + nx * opc->cota_hueco, py + ny * opc->cota_hueco, px + nx * opc->cota_fin,
                    py + ny * opc->cota_fin);
    }
    const double d = opc->cota_desplazamiento;
    const double x1 = ax + nx * d, y1 = ay + ny * d, x2 = bx + nx * d, y2 = by + ny * d;
    vplan_linea(s, x1, y1, x2, y2);
    const double fl = opc->flecha_largo, fa = opc->flecha_ancho;
    vplan_triangulo(s, x1, y1, x1 + ux * fl + nx * fa, y1 + uy * fl + ny * fa, x1 + ux * fl - nx * fa,
                    y1 + uy * fl - ny * fa);
    vplan_triangulo(s, x2, y2, x2 - ux * fl + nx * fa, y2 - uy * fl + ny * fa, x2 - ux * fl - nx * fa,
                    y2 - uy * fl - ny * fa);
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[4]));
    // Text on edges running left or straight down is turned half round, so it reads left to right
    // or upwards. The outside is then on the text's other side, which is why the justification
    // changes too. The small margin keeps nearly vertical edges from flipping on rounding noise.
    const BOOL vuelta = ux < -1e-9 || (std::fabs(ux) <= 1e-9 && uy < 0.0);
    char t[16];
    // Adding 0.5 before the cast rounds to the nearest centimetre: 2.456 m becomes 246.
    snprintf(t, sizeof t, "%d", (int)(largo * 100.0 + 0.5));
    const double mx = (ax + bx) / 2.0 + nx * opc->cota_texto, my = (ay + by) / 2.0 + ny * opc->cota_texto;
    vplan_texto(s, t, mx, my, vuelta ? 8 : 2, opc->alto_cota, opc->ancho_cota, vuelta ? -ux : ux, vuelta ? -uy : uy,
                opc->letra);
}

// Draws the section centred on the origin of the drawing. With contar false the list is ignored:
// nothing is measured and stirrup offsets, labels and legend are omitted. abajo receives the
// lowest level used, so that more can be placed beneath.
BOOL dibcpu_dibuja_pantalla(vplan_salida_t *s, const obra_t *obra, const pildib_grupo_t *g, uint16_t t,
                            const opcDib_t *opc, lista_barras_t *lista, BOOL contar, double *abajo)
{
    dibcpu_tramo_pantalla_t tp;
    if (abajo != NULL) *abajo = 0.0;
    if (s == NULL || opc == NULL || !dibcpu_tramo_pantalla(obra, g, t, &tp)) return FALSO;
    contPant_t cp;
    if (!contornos(obra, tp, &cp)) return FALSO;
    posBarras_t *pb = dibcpant_posiciones(obra, tp.pantalla, tp.planta_pantalla);
    if (pb == NULL) {
        ip_libera_contPant(&cp);
        return FALSO;
    }
    const double E = opc->escala;
    double x0, y0, x1, y1;
    dibcpant_extension(&cp, &x0, &y0, &x1, &y1);
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    auto X = [&](double x) { return (x - cx) * E; };
    auto Y = [&](double y) { return (y - cy) * E; };
    if (!contar) lista = NULL;
    std::vector<uint32_t> antes;
    if (lista != NULL) {
        // Piece counts are noted before measuring because the list may already hold other
        // stretches' bars; the legend needs only what this one adds.
        for (int i = 0; i < lista->numbarras; i++) antes.push_back(dibcpu_num_piezas_barra(&lista->barra[i]));
        dibcpu_barras_pantalla(obra, g, t, CIERTO, CIERTO, lista);
    }
    // the contour
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[0]));
    for (uint16_t k = 0; k < cp.numero; k++) {
        const contorno_pant_t &c = cp.contorno[k];
        for (uint16_t i = 0; i < c.numero; i++) {
            const vertice_pant_cont_t &a = c.vertice[i], &b = c.vertice[(i + 1) % c.numero];
            vplan_linea(s, X(a.x), Y(a.y), X(b.x), Y(b.y));
        }
    }
    // the dimensions of every contour edge, outside it
    for (uint16_t k = 0; k < cp.numero; k++) {
        const contorno_pant_t &c = cp.contorno[k];
        for (uint16_t i = 0; i < c.numero; i++) {
            const vertice_pant_cont_t &a = c.vertice[i], &b = c.vertice[(i + 1) % c.numero];
            cota_lado(s, opc, X(a.x), Y(a.y), X(b.x), Y(b.y), std::hypot(b.x - a.x, b.y - a.y));
        }
    }
    // the vertical bars
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[2]));
    for (uint16_t c = 0; c < pb->numero; c++)
        for (uint16_t i = 0; i < pb->contorno[c].numBarras; i++) {
            const barra_pant_t &b = pb->contorno[c].barra[i];
            const double d = diametro_mm(sb, b.indDiam);
            // The diameter is in millimetres and the model in metres, so a 16 mm bar has a radius
            // of 0.008 times the scale.
            if (d > 0.0) vplan_circulo(s, X(b.x), Y(b.y), E * d / 2.0 / 1000.0);
        }
    // the stirrups
    double ymin = Y(y0), xa = X(x0), xb = X(x1);
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[1]));
    std::vector<int> entradas;
    for (uint16_t i = 0; i < pb->numEstribos; i++) {
        const estribo_pant_t &e = pb->estribo[i];
        if (e.numLados == 0 || e.segmentos == NULL || diametro_mm(se, e.indDiam) <= 0.0) continue;
        double desplaz = 0.0;
        if (lista != NULL) {
            // In a labelled drawing the stirrups are shifted, and those of the left and right
            // faces a third of the step further apart in opposite senses, so that overlapping ones
            // can be told apart.
            desplaz = DIBCPU_CAPA_ESTRIBOS * DIBCPU_DESPLAZ_ESTRIBO;
            if (e.tipo == ESTRIBO_CARA_IZQ) desplaz += DIBCPU_DESPLAZ_ESTRIBO / 3.0;
            else if (e.tipo == ESTRIBO_CARA_DER) desplaz -= DIBCPU_DESPLAZ_ESTRIBO / 3.0;
        }
        const std::vector<std::array<double, 2>> v = poligono(e, E, cx, cy, desplaz);
        for (size_t k = 0; k + 1 < v.size(); k++) {
            vplan_linea(s, v[k][0], v[k][1], v[k + 1][0], v[k + 1][1]);
            ymin = std::min(ymin, v[k + 1][1]);
            xa = std::min(xa, v[k + 1][0]);
            xb = std::max(xb, v[k + 1][0]);
        }
        if (lista == NULL) continue;
        // the label of the first stirrup of each entry
        int idx = -1;
        for (int j = 0; j < lista->numbarras && idx < 0; j++)
            if (dibcpu_estribo_igual_barra(&e, &lista->barra[j])) idx = j;
        // One label per list entry is enough, as equal stirrups share a position. Stirrups the
        // list refused have no entry and are drawn without a label.
        if (idx < 0 || std::find(entradas.begin(), entradas.end(), idx) != entradas.end()) continue;
        entradas.push_back(idx);
        double px, py, ux = v[1][0] - v[0][0], uy = v[1][1] - v[0][1];
        const double L = std::hypot(ux, uy);
        if (!(L > 0.0)) continue;
        ux /= L, uy /= L;
        // A polygon has one vertex more than its sides, so v[2] exists only from two sides on; a
        // single leg takes its leader from the middle instead.
        if (e.numLados == 1) {
            px = (v[0][0] + v[1][0]) / 2.0, py = (v[0][1] + v[1][1]) / 2.0;
        } else {   // the corner of the first two sides, moved inwards along the second
            double wx = v[2][0] - v[1][0], wy = v[2][1] - v[1][1];
            const double W = std::hypot(wx, wy);
            if (W > 0.0) wx /= W, wy /= W;
            px = v[1][0] + DIBCPU_GUIA_ESTRIBO * wx, py = v[1][1] + DIBCPU_GUIA_ESTRIBO * wy;
        }
        // the leader across the first side, away from the stirrup's inside
        const double nx = uy, ny = -ux;
        const double qx = px + DIBCPU_GUIA_ESTRIBO * nx, qy = py + DIBCPU_GUIA_ESTRIBO * ny;
        vplan_linea(s, px, py, qx, qy);
        char r[16];
        opcdib_rotulo_posicion(r, sizeof r, (uint16_t)(idx + 1), opc->sin_corchetes);
        vplan_texto(s, r, qx, qy, dibcpu_justificacion_rotulo(nx, ny, FALSO), opc->alto_rotulo, opc->ancho_rotulo,
                    1.0, 0.0, opc->letra);
        ymin = std::min(ymin, qy - opc->alto_rotulo);
    }
    double yt = ymin;
    if (lista != NULL) {
        // the face labels: at the middle of every face edge, outside it
        dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
        for (uint16_t k = 0; k < cp.numero; k++) {
            const contorno_pant_t &c = cp.contorno[k];
            for (uint16_t i = 0; i < c.numero; i++) {
                const vertice_pant_cont_t &a = c.vertice[i], &b = c.vertice[(i + 1) % c.numero];
                char r[TAM_ROTULO_CARA];
                // An edge takes its side and face from its starting vertex. Borders, and faces
                // without matching bars in the list, get no label.
                if (!dibcpu_rotulo_vertice(obra, tp.pantalla, tp.planta_pantalla, a.lado, a.tipo, lista, opc, r,
                                           sizeof r))
                    continue;
                const double ex = b.x - a.x, ey = b.y - a.y, l = std::hypot(ex, ey);
                if (!(l > 0.0)) continue;
                // beyond the edge's dimension (inside is to the edge's left)
                const double d = opc->cota_texto + opc->alto_cota + opc->desplaz_rotulo + opc->alto_rotulo / 2.0;
                // The offset runs along the outward normal (ey, -ex) / l, as in cota_lado, but
                // with the edge still in model units and d already in drawing units.
                const double mx = X((a.x + b.x) / 2.0) + d * ey / l, my = Y((a.y + b.y) / 2.0) - d * ex / l;
                vplan_texto(s, r, mx, my, 5, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
                yt = std::min(yt, my - opc->alto_rotulo);
            }
        }
        // the legend of the vertical bars this stretch added (the stirrups'
        // legend is the drawing's, under it)
        std::vector<uint32_t> propias;
        for (int i = 0; i < lista->numbarras; i++) {
            const uint32_t n = dibcpu_num_piezas_barra(&lista->barra[i]);
            // Entries that existed before count only their increase, and new ones count whole: 12
            // pieces before and 20 now give 8 for this stretch. This relies on earlier entries
            // keeping their index.
            propias.push_back(i < (int)antes.size() ? n - antes[i] : n);
        }
        const double xm = (xa + xb) / 2.0;
        yt -= 0.0015 + 2.0 * opc->alto_rotulo + 0.001;
        const int n = dibcpu_leyenda_barras(s, lista, xm, yt, opc, obra, propias.data());
        // Moves the lower limit down by the legend's height, 1.2 text heights for each of the n
        // that dibcpu_leyenda_barras returns.
        yt -= n * 1.2 * opc->alto_leyenda;
    }
    if (abajo != NULL) *abajo = yt;
    libera_pb(pb);
    ip_libera_contPant(&cp);
    return CIERTO;
}
