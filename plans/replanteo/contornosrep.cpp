// contornosrep.cpp - the setting-out dimensions of slab contours and holes.
#define MODULO_FUENTE "contornosrep"
#include "contornosrep.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "vcota.h"
#include "vplan.h"
#include "veassert.h"

// Draws the dimensions that tie slab contours and holes to the setting-out lines, using two flags
// a vertex to avoid repeating what is already fixed. replant_acota_contornos drives it: polygons
// are simplified, flags are set from columns and lines, and then hole sizes, column faces and
// positions are drawn in that order. Each drawing step reads the flags, draws what they leave
// open, sets the flags it fixes and spreads them to the neighbours, so changing the order changes
// which dimensions appear. Vertices are removed by moving the tail down within the same array, so
// the vertex pointer stays valid while the indices after the removed one shift.
static void quita_vertice(poligonoReplanteo_t *pol, int k)
{
    memmove(pol->vertice + k, pol->vertice + k + 1, (size_t)(pol->numVertices - k - 1) * sizeof(verticeReplanteo_t));
    pol->numVertices--;
}

void replant_simplifica_contorno(poligonoReplanteo_t *pol, int16_t unidadCota, int16_t decimalesCota)
{
    if (pol == NULL || pol->vertice == NULL) return;
    verticeReplanteo_t *v = pol->vertice;
    // collinear with both neighbours
    for (int i = 0; i < pol->numVertices && pol->numVertices > 2;) {
        // Neighbours are worked out again at each step because numVertices shrinks as vertices go.
        const int n = pol->numVertices, p = (i + n - 1) % n, s = (i + 1) % n;
        // A cross product, twice the area of the triangle of the three vertices, so the limit is
        // an area and not an angle. For (0,0), (1,0.00004), (2,0) it is -0.00008 and the middle
        // vertex goes; a vertex on top of a neighbour gives 0 and goes too.
        const double c = (v[i].x - v[p].x) * (v[s].y - v[i].y) - (v[s].x - v[i].x) * (v[i].y - v[p].y);
        if (std::fabs(c) < 0.0001) quita_vertice(pol, i);
        else i++;
    }
    // the next vertex at the same place once rounded
    for (int i = 0; i < pol->numVertices && pol->numVertices > 2;) {
        const int s = (i + 1) % pol->numVertices;
        if (vcota_redondea(v[i].x - v[s].x, unidadCota, decimalesCota) == 0.0 &&
            vcota_redondea(v[i].y - v[s].y, unidadCota, decimalesCota) == 0.0) {
            quita_vertice(pol, s);
            // When i is the last vertex, s is 0 and its removal moves i down one place: with five
            // vertices, i = 4 becomes 3. Without this the index would run past the current vertex.
            if (s < i) i--;
        } else {
            i++;
        }
    }
    for (int i = 0; i < pol->numVertices; i++) {
        // Later steps compare coordinates with ==, so edges that are horizontal or vertical as
        // displayed have to become exactly so here.
        v[i].x = vcota_redondea_metros(v[i].x, unidadCota, decimalesCota);
        v[i].y = vcota_redondea_metros(v[i].y, unidadCota, decimalesCota);
    }
    // Rounding can join vertices the previous pass kept: to the nearest centimetre 0.996 and 1.004
    // both become 1.00, although their difference, 0.008, does not round to 0.
    for (int i = 0; i < pol->numVertices && pol->numVertices > 2;) {
        const int s = (i + 1) % pol->numVertices;
        if (v[i].x == v[s].x && v[i].y == v[s].y) {
            quita_vertice(pol, s);
            if (s < i) i--;
        } else {
            i++;
        }
    }
}

void replant_propaga_conocidos(poligonoReplanteo_t *pol)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 2) return;
    verticeReplanteo_t *v = pol->vertice;
    const int n = pol->numVertices;
    // Repeats until a full round changes nothing, so a flag can travel round the polygon in either
    // direction. It ends because flags are set here and not cleared.
    for (BOOL cambio = CIERTO; cambio;) {
        cambio = FALSO;
        for (int i = 0; i < n; i++) {
            for (int k : {(i + n - 1) % n, (i + 1) % n}) {
                // x travels along vertical edges and y along horizontal ones; an oblique edge
                // passes on neither.
                if (v[i].conocido_x && !v[k].conocido_x && v[k].x == v[i].x) v[k].conocido_x = CIERTO, cambio = CIERTO;
                if (v[i].conocido_y && !v[k].conocido_y && v[k].y == v[i].y) v[k].conocido_y = CIERTO, cambio = CIERTO;
            }
        }
    }
}

void replant_inicia_conocidos(const lineasReplanteo_t *lineasGrupo, listaContornos_t *lista)
{
    ASERTO_PUNTERO(lineasGrupo);
    ASERTO_PUNTERO(lista);
    if (lineasGrupo == NULL || lista == NULL || lista->contorno == NULL) return;
    for (int c = 0; c < lista->numContornos; c++) {
        poligonoReplanteo_t *pol = &lista->contorno[c];
        for (int i = 0; pol->vertice != NULL && i < pol->numVertices; i++) {
            verticeReplanteo_t &v = pol->vertice[i];
            // Overwrites whatever the flags held, so this has to run before the first dimension is
            // drawn.
            v.conocido_x = v.conocido_y = v.tipoVertice == 1;
            double d = 0.0;
            // A negative index means that no line was found, so the distance is tested after it.
            if (!v.conocido_x && replant_linea_mas_cercana(v.x, lineasGrupo->numVerticales, lineasGrupo->verticales, &d) >= 0 &&
                d <= 0.01)
                v.conocido_x = CIERTO;
            if (!v.conocido_y &&
                replant_linea_mas_cercana(v.y, lineasGrupo->numHorizontales, lineasGrupo->horizontales, &d) >= 0 && d <= 0.01)
                v.conocido_y = CIERTO;
        }
        replant_propaga_conocidos(pol);
    }
}

int replant_orientacion(const poligonoReplanteo_t *pol)
{
    if (pol == NULL || pol->vertice == NULL) return 0;
    double a = 0.0;
    for (int i = 0; i < pol->numVertices; i++) {
        const verticeReplanteo_t &p = pol->vertice[i], &q = pol->vertice[(i + 1) % pol->numVertices];
        // Adds up twice the signed area, positive when counter-clockwise: the unit square (0,0),
        // (1,0), (1,1), (0,1) gives 2.
        a -= (q.y + p.y) * (q.x - p.x);
    }
    // In both cases 1 means that the material lies to the left when the vertices are followed in
    // order, so callers need no separate rule for holes.
    return (a > 0.0 && pol->esContorno) || (a <= 0.0 && !pol->esContorno) ? 1 : 0;
}

static void unitario(double dx, double dy, double *ux, double *uy)
{
    const double l = std::hypot(dx, dy);
    *ux = l > 0.0 ? dx / l : 0.0;
    *uy = l > 0.0 ? dy / l : 0.0;
}

void replant_posicion_contorno(vplan_salida_t *salida, poligonoReplanteo_t *pol, const lineasReplanteo_t *lineasGrupo,
                               opcCota_t *opc, int32_t escala)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 3 || opc == NULL) return;
    const int o = replant_orientacion(pol), n = pol->numVertices;
    verticeReplanteo_t *v = pol->vertice;
    // Vertices with nothing known go first, since each fixes two coordinates that spread to its
    // neighbours. A free rectangle gets x and y at corner 0 and at corner 2; spreading completes
    // corners 1 and 3, and the second pass finds nothing to do.
    for (int pasada = 0; pasada < 2; pasada++) {
        for (int i = 0; i < n; i++) {
            verticeReplanteo_t &P = v[i];
            const BOOL toca = pasada == 0 ? (!P.conocido_x && !P.conocido_y) : (!P.conocido_x || !P.conocido_y);
            if (!toca) continue;
            int a = (i + n - 1) % n, b = (i + 1) % n;
            // Puts the neighbours in the order they would have with the material on the left,
            // which the sign test below relies on.
            if (o == 0) std::swap(a, b);
            double u1x, u1y, u2x, u2y;
            unitario(v[a].x - P.x, v[a].y - P.y, &u1x, &u1y);
            unitario(v[b].x - P.x, v[b].y - P.y, &u2x, &u2y);
            double qx, qy;
            // q is a point on the material side of P. At corner (0,0) of a counter-clockwise
            // square the unit vectors are (0,1) and (1,0), the product is -1 and q is (1,1),
            // inside; at a reentrant corner the sum points outwards and is subtracted.
            if (u1x * u2y - u2x * u1y <= 0.0) qx = P.x + u1x + u2x, qy = P.y + u1y + u2y;
            else qx = P.x - (u1x + u2x), qy = P.y - (u1y + u2y);
            if (!P.conocido_x) {
                replant_cota_x(salida, P.x, P.y, qy, escala, lineasGrupo, opc);
                P.conocido_x = CIERTO;
            }
            if (!P.conocido_y) {
                replant_cota_y(salida, P.x, P.y, qx, escala, lineasGrupo, opc);
                P.conocido_y = CIERTO;
            }
            // Spread after each vertex and not at the end of the pass, or the neighbours would be
            // dimensioned again for a coordinate they share.
            replant_propaga_conocidos(pol);
        }
    }
}

void replant_actualiza_conocidos(poligonoReplanteo_t *pol, int i)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 2 || i < 0 || i >= pol->numVertices) return;
    verticeReplanteo_t &a = pol->vertice[i], &b = pol->vertice[(i + 1) % pol->numVertices];
    BOOL fijaX;
    if (a.y == b.y) {
        // The callers in this file skip an edge whose length is already fixed before drawing it,
        // which is what keeps these assertions true.
        ASERTO_TEXTO(!(a.conocido_x && b.conocido_x), "!(a.conocido_x && b.conocido_x)");
        fijaX = CIERTO;
    } else if (a.x == b.x) {
        ASERTO_TEXTO(!(a.conocido_y && b.conocido_y), "!(a.conocido_y && b.conocido_y)");
        fijaX = FALSO;
    } else if (a.conocido_y && b.conocido_y) {
        ASERTO_TEXTO(!(a.conocido_x && b.conocido_x), "!(a.conocido_x && b.conocido_x)");
        fijaX = CIERTO;
    } else if (a.conocido_x && b.conocido_x) {
        fijaX = FALSO;
    } else {
        // An oblique edge without a decisive pair of flags counts for the axis on which it is
        // longer.
        fijaX = std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
    }
    // Returns a reference to the flag of the chosen axis, so the same expression both tests and
    // sets it.
    const auto bandera = [fijaX](verticeReplanteo_t &v) -> int16_t & { return fijaX ? v.conocido_x : v.conocido_y; };
    // The corner was known from the start, so the distance along the face settles the face vertex
    // completely.
    if (a.tipoVertice == 1 && b.tipoVertice == 2 && a.pilar == b.pilar) {
        b.conocido_x = b.conocido_y = CIERTO;
    } else if (a.tipoVertice == 2 && b.tipoVertice == 1 && a.pilar == b.pilar) {
        a.conocido_x = a.conocido_y = CIERTO;
    } else {
        const double ca = fijaX ? a.x : a.y, cb = fijaX ? b.x : b.y;
        // With x at 0 and 4 and neither known, the end at 4 is marked and the one at 0 is left for
        // a position dimension; if 4 was already known, 0 is marked instead.
        verticeReplanteo_t &mayor = ca <= cb ? b : a, &otro = ca <= cb ? a : b;
        if (!bandera(mayor)) bandera(mayor) = CIERTO;
        else bandera(otro) = CIERTO;
    }
    replant_propaga_conocidos(pol);
}

// The dimension of edge i (to the next vertex) on the side away from the
// polygon's material, then the flags it fixes.
static void acota_arista(vplan_salida_t *salida, poligonoReplanteo_t *pol, int i, int o, opcCota_t *opc, int32_t escala)
{
    const verticeReplanteo_t &a = pol->vertice[i], &b = pol->vertice[(i + 1) % pol->numVertices];
    // The side argument turns with the orientation, so that the dimension falls outside the
    // material whichever way the vertices run.
    vplan_acota_segmento(salida, a.x, a.y, b.x, b.y, (int16_t)(o == 0), opc->sepCotaSegmento, 1,
                         opc->altoTextoSegmento, opc->anchoTextoSegmento, (int16_t)opc->unidadCota,
                         (int16_t)opc->decimalesCota, opc->p1Segmento, opc->p2Segmento, escala,
                         (int16_t)opc->capaTextos.letra, NULL, 0, 0, CIERTO);
    replant_actualiza_conocidos(pol, i);
}

void replant_acota_caras_pilar(vplan_salida_t *salida, poligonoReplanteo_t *pol, opcCota_t *opc, int32_t escala)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 2 || opc == NULL) return;
    const int o = replant_orientacion(pol), n = pol->numVertices;
    for (int i = 0; i < n; i++) {
        const verticeReplanteo_t &a = pol->vertice[i], &b = pol->vertice[(i + 1) % n];
        if (a.conocido_x && a.conocido_y && b.conocido_x && b.conocido_y) continue;
        // The length of a horizontal edge is a difference in x, so two known x make it redundant
        // whatever the y flags say. The next line is the same for vertical edges.
        if (a.conocido_x && b.conocido_x && a.y == b.y) continue;
        if (a.conocido_y && b.conocido_y && a.x == b.x) continue;
        // Exactly one end must be a column corner and the other a face; the next test makes them
        // belong to the same column.
        if (!((a.tipoVertice == 1 && b.tipoVertice == 2) || (a.tipoVertice == 2 && b.tipoVertice == 1))) continue;
        if (a.pilar != b.pilar) continue;
        acota_arista(salida, pol, i, o, opc, escala);
    }
}

BOOL replant_vertice_recto(const poligonoReplanteo_t *pol, int i, int16_t unidadCota, int16_t decimalesCota)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 3 || i < 0 || i >= pol->numVertices) return FALSO;
    const int n = pol->numVertices;
    const verticeReplanteo_t &P = pol->vertice[i], &p = pol->vertice[(i + n - 1) % n], &q = pol->vertice[(i + 1) % n];
    const double d1x = P.x - p.x, d1y = P.y - p.y, d2x = P.x - q.x, d2y = P.y - q.y;
    // The dot product grows with the edge lengths, so the limit is absolute and longer edges have
    // to be closer to a true right angle.
    if (std::fabs(d1x * d2x + d1y * d2y) <= 0.0001) return CIERTO;
    const auto cero = [&](double v) { return vcota_redondea(v, unidadCota, decimalesCota) == 0.0; };
    // Accepts edges whose deviation from the axes disappears at the displayed precision, even if
    // the product above is over its limit.
    return (cero(d1y) && cero(d2x)) || (cero(d1x) && cero(d2y));
}

BOOL replant_contorno_recto(const poligonoReplanteo_t *pol, int16_t unidadCota, int16_t decimalesCota)
{
    if (pol == NULL || pol->vertice == NULL || pol->numVertices < 3) return FALSO;
    for (int i = 0; i < pol->numVertices; i++)
        if (!replant_vertice_recto(pol, i, unidadCota, decimalesCota)) return FALSO;
    return CIERTO;
}

void replant_acota_hueco(vplan_salida_t *salida, poligonoReplanteo_t *hueco, opcCota_t *opc, int32_t escala)
{
    if (hueco == NULL || hueco->vertice == NULL || hueco->numVertices < 3 || opc == NULL) return;
    const int16_t u = (int16_t)opc->unidadCota, dec = (int16_t)opc->decimalesCota;
    const BOOL recto = replant_contorno_recto(hueco, u, dec);
    const int o = replant_orientacion(hueco), n = hueco->numVertices;
    verticeReplanteo_t *v = hueco->vertice;
    BOOL omitir1 = FALSO, omitir2 = FALSO;
    double c0 = 0.0, s0 = 0.0;
    if (recto) {
        // One pending omission for each direction. In a 4 by 3 rectangle with nothing known, edges
        // 0 and 1 use them up and edges 2 and 3 are dimensioned, which gives each size once.
        omitir1 = omitir2 = CIERTO;
        unitario(v[1].x - v[0].x, v[1].y - v[0].y, &c0, &s0);
        if (std::fabs(c0) < 0.0001 || std::fabs(s0) < 0.0001) {
            for (int i = 0; i < n; i++) {
                if (v[i].conocido_x) omitir1 = FALSO;
                if (v[i].conocido_y) omitir2 = FALSO;
            }
        }
    }
    for (int i = 0; i < n; i++) {
        const int j = (i + 1) % n;
        const verticeReplanteo_t &a = v[i], &b = v[j];
        // The flags change while the loop runs, so an edge open at the start may be skipped when
        // its turn comes.
        if (a.conocido_x && a.conocido_y && b.conocido_x && b.conocido_y) continue;
        if (a.conocido_x && b.conocido_x && a.y == b.y) continue;
        if (a.conocido_y && b.conocido_y && a.x == b.x) continue;
        // In a hole that isn't all right angles, one right angle at either end is enough for the
        // edge to be dimensioned.
        if (!recto && !replant_vertice_recto(hueco, i, u, dec) && !replant_vertice_recto(hueco, j, u, dec)) continue;
        if (!recto || (!omitir1 && !omitir2)) {
            acota_arista(salida, hueco, i, o, opc, escala);
            continue;
        }
        double c, s;
        unitario(b.x - a.x, b.y - a.y, &c, &s);
        // The cross product is the sine of the angle with the first edge: below 0.01 the edge
        // counts as parallel to it. The reference lets the next line use up the omission of that
        // direction.
        BOOL &omitir = std::fabs(c0 * s - s0 * c) >= 0.01 ? omitir2 : omitir1;
        if (omitir) omitir = FALSO;
        else acota_arista(salida, hueco, i, o, opc, escala);
    }
}

void replant_acota_contornos(vplan_salida_t *salida, BOOL contornos, BOOL pos_contornos, BOOL pos_huecos,
                             BOOL dim_huecos, int32_t escala, const lineasReplanteo_t *lineasGrupo, opcCota_t *opc,
                             listaContornos_t *lista)
{
    (void)contornos;
    if (lista == NULL || lista->contorno == NULL || opc == NULL || lineasGrupo == NULL) return;
    int malos = 0;
    std::vector<char> fuera((size_t)(lista->numContornos > 0 ? lista->numContornos : 0), 0);
    for (int c = 0; c < lista->numContornos; c++) {
        poligonoReplanteo_t *pol = &lista->contorno[c];
        const BOOL simplifica = pol->esContorno ? pos_contornos : (pos_huecos || dim_huecos);
        if (simplifica) replant_simplifica_contorno(pol, (int16_t)opc->unidadCota, (int16_t)opc->decimalesCota);
        // Only polygons due for position dimensions enter the warning; a degenerate hole wanted
        // just for its sizes is passed over silently by the loop below.
        const BOOL trata = pol->esContorno ? pos_contornos : pos_huecos;
        if (trata && (pol->vertice == NULL || pol->numVertices < 3)) {
            fuera[(size_t)c] = 1;
            malos++;
        }
    }
    if (malos > 0)
        aviso_interno("Replanteo: %d contornos o huecos con menos de tres v\xA0rtices distintos no se acotan", FALSO,
                      malos);
    // Has to follow the simplification, since the spreading compares the rounded coordinates
    // exactly, and precede all drawing, since it resets the flags.
    replant_inicia_conocidos(lineasGrupo, lista);
    // Sizes come before positions, so that the position step adds just what the sizes leave open.
    for (int c = 0; dim_huecos && c < lista->numContornos; c++) {
        poligonoReplanteo_t *pol = &lista->contorno[c];
        if (pol->esContorno || pol->vertice == NULL || pol->numVertices < 3) continue;
        replant_acota_caras_pilar(salida, pol, opc, escala);
        replant_acota_hueco(salida, pol, opc, escala);
    }
    for (int paso = 0; paso < 2; paso++) {
        for (int c = 0; c < lista->numContornos; c++) {
            poligonoReplanteo_t *pol = &lista->contorno[c];
            // The first step takes the outer contours and the second the holes.
            if (fuera[(size_t)c] || (paso == 0) != (pol->esContorno != 0)) continue;
            if (!(pol->esContorno ? pos_contornos : pos_huecos)) continue;
            // For holes already treated above this draws nothing twice: their column-face edges
            // now have both ends fully known.
            replant_acota_caras_pilar(salida, pol, opc, escala);
            replant_posicion_contorno(salida, pol, lineasGrupo, opc, escala);
        }
    }
}
