// obrapunt.cpp - plan points, contours and setting-out lines of the job.
#define MODULO_FUENTE "obrapunt (ENTPIL2)"

#include "obrapunt.h"

#include <cstring>
#include <initializer_list>

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- points

int obra_pilar_en_punto(const obra_t *obra, uint16_t punto)
{
    // The first match is enough, since columns are inserted and moved only onto points that pass
    // obra_se_puede_introducir_pilar_en_punto. The int result leaves room for -1 beside every
    // 16-bit index.
    for (uint16_t i = 0; i < obra->numPilares; i++)
        if (obra->pilar[i].punto == punto) return i;
    return -1;
}

int obra_conducto_en_punto(const obra_t *obra, uint16_t punto)
{
    for (uint16_t i = 0; i < obra->numConductosVert; i++)
        if (obra->conductoVert[i].punto == punto) return i;
    return -1;
}

static BOOL pantalla_en_punto(const obra_t *obra, uint16_t punto)
{
    const geoObra_t *g = obra->pantallas;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++)
        if (g->geoUsada[i].pantUsada.punto == punto) return CIERTO;
    return FALSO;
}

BOOL obra_se_puede_introducir_pilar_en_punto(const obra_t *obra, uint16_t punto)
{
    // Columns, vertical ducts and used walls exclude one another on a point. Contour vertices and
    // setting-out lines do not count, so a column can stand on a contour corner.
    return obra_pilar_en_punto(obra, punto) < 0 && obra_conducto_en_punto(obra, punto) < 0 &&
                   !pantalla_en_punto(obra, punto)
               ? CIERTO
               : FALSO;
}

BOOL obra_punto_usado(const obra_t *obra, uint16_t punto)
{
    // A point that cannot take a column already carries an element and is therefore in use.
    // Contours and setting-out lines are added here because they also hold point indices.
    if (!obra_se_puede_introducir_pilar_en_punto(obra, punto)) return CIERTO;
    for (uint16_t i = 0; i < obra->numContornos; i++)
        for (uint16_t v = 0; v < obra->contorno[i].numVertices; v++)
            if (obra->contorno[i].punto[v] == punto) return CIERTO;
    for (uint16_t i = 0; i < obra->numLineasRepl; i++)
        if (obra->lineaRepl[i].punto == punto) return CIERTO;
    return FALSO;
}

static void baja(uint16_t *ind, uint16_t punto)
{
    // After point 4 is deleted, index 7 becomes 6 and index 2 stays. OBRA_NINGUNO is a marker and
    // must not be shifted. No record can hold the deleted index itself, because obra_punto_usado
    // was asked first.
    ASERTO(*ind != punto);
    if (*ind != OBRA_NINGUNO && *ind > punto) (*ind)--;
}

BOOL obra_libera_punto(obra_t *obra, uint16_t punto, uint16_t asoc)
{
    // Points of an association are numbered apart from the base points. The records renumbered
    // below refer to base points, so nothing has to be shifted in this case.
    if (asoc != OBRA_NINGUNO) return cota_borra_punto_sin_segs(cota_ref(punto, FALSO), asoc, obra->puntos);
    ASERTO(punto < obra->puntos->PunBase.numero);
    if (obra_punto_usado(obra, punto)) return FALSO;
    // The deletion can still be refused, and then no index may change, so the renumbering starts
    // only after it succeeds.
    if (!cota_borra_punto_sin_segs(cota_ref(punto, CIERTO), OBRA_NINGUNO, obra->puntos)) return FALSO;
    // Every list that stores base point indices has to be walked here. A new kind of record
    // holding one needs a loop here and a test in obra_punto_usado, or it will point at the wrong
    // place after a deletion.
    for (uint16_t i = 0; i < obra->numPilares; i++) baja(&obra->pilar[i].punto, punto);
    geoObra_t *g = obra->pantallas;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) baja(&g->geoUsada[i].pantUsada.punto, punto);
    for (uint16_t i = 0; i < obra->numContornos; i++)
        for (uint16_t v = 0; v < obra->contorno[i].numVertices; v++) baja(&obra->contorno[i].punto[v], punto);
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) baja(&obra->lineaRepl[i].punto, punto);
    for (uint16_t i = 0; i < obra->numConductosVert; i++) baja(&obra->conductoVert[i].punto, punto);
    return CIERTO;
}

void obra_borra_conducto_horz(obra_t *obra, uint16_t chorz, uint16_t asoc)
{
    BOOL de_base = asoc == OBRA_NINGUNO ? CIERTO : FALSO;
    cota_segs_t *s = cota_segs_geo(de_base, asoc, obra->puntos);
    ASERTO(s != NULL && chorz < s->numero);
    if (s == NULL || chorz >= s->numero) return;
    // The ends go free in this order: base points before points of the
    // association, the higher index first, so that freeing one leaves the
    // other's index as it was.
    cota_ref_t a = s->lista[chorz].origen, b = s->lista[chorz].extremo;
    // The two ends were copied beforehand because this call changes the list they are read from.
    cota_quita_seg(chorz, de_base, asoc, s);
    // 65536 is above any 16-bit index, so base points sort before points of the association: base
    // point 3 gives 65539 and association point 9 gives 9.
    auto orden = [](cota_ref_t r) { return (r.base ? 65536u : 0u) + r.ind; };
    if (orden(a) < orden(b)) {
        cota_ref_t t = a;
        a = b;
        b = t;
    }
    // An end that something else still uses is simply kept, so the result is not looked at.
    for (cota_ref_t r : {a, b}) obra_libera_punto(obra, r.ind, r.base ? OBRA_NINGUNO : asoc);
}

// ---------------------------------------------------------------- contours

static BOOL *visibles_todos(uint16_t n)
{
    // Callers pass numGrupos + 1, so the flags run from index 0 to numGrupos.
    BOOL *v = (BOOL *)mem_calloc(n, sizeof(BOOL));
    for (uint16_t i = 0; i < n; i++) v[i] = CIERTO;
    return v;
}

void obra_inserta_contorno(obra_t *obra, const char *nombre)
{
    // The array can move, so contour pointers obtained earlier no longer hold.
    obra->contorno = (contorno_t *)mem_realloc(obra->contorno, (obra->numContornos + 1) * sizeof(contorno_t));
    contorno_t *c = &obra->contorno[obra->numContornos++];
    // Zeroing leaves punto NULL with no vertices, the state from which inserta_vertice grows the
    // list.
    memset(c, 0, sizeof *c);
    c->nombre = nombre != NULL ? cad_duplica(nombre) : NULL;
    c->visible = CIERTO;
    c->pluma = 12;
    c->visible_en_grupos = visibles_todos((uint16_t)(obra->numGrupos + 1));
}

static contorno_t *contorno(obra_t *obra, uint16_t i)
{
    ASERTO(i < obra->numContornos);
    return i < obra->numContornos ? &obra->contorno[i] : NULL;
}

static void inserta_vertice(contorno_t *c, uint16_t en, uint16_t punto)
{
    // en may run from 0 to numVertices, and the last value appends. Repeated points are not
    // checked here; the callers do that first.
    c->punto = (uint16_t *)mem_realloc(c->punto, (c->numVertices + 1) * sizeof(uint16_t));
    memmove(&c->punto[en + 1], &c->punto[en], (c->numVertices - en) * sizeof(uint16_t));
    c->punto[en] = punto;
    c->numVertices++;
}

BOOL obra_anyade_vertice_contorno(obra_t *obra, uint16_t i, uint16_t punto)
{
    contorno_t *c = contorno(obra, i);
    if (c == NULL) return FALSO;
    // Two consecutive vertices must not stand on the same point, so repeating the last one is
    // refused.
    if (c->numVertices > 0 && c->punto[c->numVertices - 1] == punto) return FALSO;
    inserta_vertice(c, c->numVertices, punto);
    return CIERTO;
}

BOOL obra_inserta_vertice_contorno(obra_t *obra, uint16_t i, uint16_t v, uint16_t punto)
{
    contorno_t *c = contorno(obra, i);
    if (c == NULL) return FALSO;
    ASERTO(c->numVertices >= 1 && v <= c->numVertices);
    if (c->numVertices < 1 || v > c->numVertices) return FALSO;
    uint16_t n = c->numVertices;
    // The new vertex would come just before one on the same point; the test on v - 1 below covers
    // the neighbour on the other side.
    if (v < n && c->punto[v] == punto) return FALSO;
    // Going back to the first point closes the contour and adds no vertex. With points 4, 7, 9,
    // adding 4 at position 3 sets cerrado and keeps three vertices. FALSO thus means that no
    // vertex was inserted, not that nothing changed.
    if (v == n && c->punto[0] == punto) {
        c->cerrado = CIERTO;
        return FALSO;
    }
    if (v > 0 && c->punto[v - 1] == punto) return FALSO;
    // The mirror case: putting the last point in front of the first one also closes the contour.
    if (v == 0 && c->punto[n - 1] == punto) {
        c->cerrado = CIERTO;
        return FALSO;
    }
    inserta_vertice(c, v, punto);
    return CIERTO;
}

static void quita_contorno(obra_t *obra, uint16_t i)
{
    contorno_t *c = &obra->contorno[i];
    // The vertex list must already be released, as this function does not free it. Contours after
    // i move down one place.
    ASERTO(c->punto == NULL);
    if (c->nombre != NULL) cad_libera(c->nombre);
    if (c->visible_en_grupos != NULL) mem_free(c->visible_en_grupos);
    memmove(c, c + 1, (obra->numContornos - i - 1) * sizeof(contorno_t));
    if (--obra->numContornos == 0) {
        mem_free(obra->contorno);
        obra->contorno = NULL;
    }
}

// The result is the number of vertices removed, which can exceed one, and the contour itself goes
// with its last vertex. Callers must not assume that index i still names the same contour.
uint16_t obra_borra_vertice_contorno(obra_t *obra, uint16_t i, uint16_t v)
{
    contorno_t *c = contorno(obra, i);
    if (c == NULL) return 0;
    ASERTO(v < c->numVertices);
    if (v >= c->numVertices) return 0;
    uint16_t punto = c->punto[v];
    memmove(&c->punto[v], &c->punto[v + 1], (c->numVertices - v - 1) * sizeof(uint16_t));
    c->numVertices--;
    if (c->numVertices == 0) {
        mem_free(c->punto);
        c->punto = NULL;
    }
    // Two vertices or fewer enclose nothing, so the contour becomes open again.
    if (c->numVertices <= 2) c->cerrado = FALSO;
    // The point is freed only after its vertex has left the list, otherwise it would count as
    // used. This can renumber the remaining vertices, which keeps equal points equal for the
    // comparison below.
    obra_libera_punto(obra, punto, OBRA_NINGUNO);
    c = &obra->contorno[i];
    if (c->numVertices == 0) {
        quita_contorno(obra, i);
        return 1;
    }
    // A single vertex is not kept, so deleting one of two removes both and returns 2.
    if (c->numVertices == 1) return (uint16_t)(1 + obra_borra_vertice_contorno(obra, i, 0));
    uint16_t n = c->numVertices;
    // antes and ahora are the vertices on either side of the gap, taken round the contour: the
    // last one comes before the first.
    uint16_t antes = v == 0 ? (uint16_t)(n - 1) : (uint16_t)(v - 1);
    uint16_t ahora = v >= n ? 0 : v;
    if (c->punto[antes] != c->punto[ahora]) return 1;
    // The vertices that meet are the two ends, so the contour closes. Points 4, 7, 9, 4, 12
    // without the 12 have 4 at both ends: cerrado is set, one 4 is dropped, and 7, 9, 4 remain
    // with a result of 2.
    if (antes == n - 1 && ahora == 0) c->cerrado = CIERTO;
    return (uint16_t)(1 + obra_borra_vertice_contorno(obra, i, ahora));
}

void obra_borra_contorno(obra_t *obra, uint16_t i)
{
    contorno_t *c = contorno(obra, i);
    if (c == NULL) return;
    // An empty contour has no vertex whose deletion would take it away, so it is removed directly.
    if (c->numVertices == 0) {
        quita_contorno(obra, i);
        return;
    }
    // Each deletion may take more than one vertex, and the last takes the
    // contour with it.
    while (i < obra->numContornos && obra->contorno[i].numVertices > 0 && obra->contorno[i].punto != NULL) {
        uint16_t n = obra->contorno[i].numVertices;
        // When all n vertices are gone, the contour went with them and index i may now name the
        // next one. Stopping here keeps that one from being deleted too.
        if (obra_borra_vertice_contorno(obra, i, (uint16_t)(n - 1)) >= n) break;
    }
}

void obra_xy_vertice_contorno(const obra_t *obra, uint16_t i, uint16_t v, double *x, double *y)
{
    ASERTO(i < obra->numContornos && v < obra->contorno[i].numVertices);
    if (i >= obra->numContornos || v >= obra->contorno[i].numVertices) return;
    cota_xy_punto(obra->contorno[i].punto[v], &obra->puntos->PunBase, x, y);
}

// ---------------------------------------------------------------- setting-out lines

BOOL obra_inserta_linea_replanteo(obra_t *obra, const char *nombre, uint16_t punto)
{
    const cota_puntos_t *pb = &obra->puntos->PunBase;
    ASERTO_PUNTERO(nombre);
    ASERTO(punto < pb->numero && pb->lista[punto].tipo == COTA_HORVER);
    // A setting-out line can only stand on an existing base point of type COTA_HORVER.
    if (nombre == NULL || punto >= pb->numero || pb->lista[punto].tipo != COTA_HORVER) return FALSO;
    // A point carries at most one setting-out line, so a second one on it is refused.
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) {
        uint16_t q = obra->lineaRepl[i].punto;
        if (q == punto && pb->lista[q].horver.HoV == pb->lista[punto].horver.HoV) return FALSO;
    }
    obra->lineaRepl = (lineaRepl_t *)mem_realloc(obra->lineaRepl, (obra->numLineasRepl + 1) * sizeof(lineaRepl_t));
    lineaRepl_t *l = &obra->lineaRepl[obra->numLineasRepl++];
    memset(l, 0, sizeof *l);
    l->nombre = cad_duplica(nombre);
    l->visible = CIERTO;
    l->visible_en_grupos = visibles_todos((uint16_t)(obra->numGrupos + 1));
    l->punto = punto;
    return CIERTO;
}

void obra_borra_linea_replanteo(obra_t *obra, uint16_t i)
{
    ASERTO(i < obra->numLineasRepl);
    if (i >= obra->numLineasRepl) return;
    lineaRepl_t *l = &obra->lineaRepl[i];
    // The point is saved because the memmove puts the next line in this place. It is released
    // last, when no line refers to it through this record any more.
    uint16_t punto = l->punto;
    if (l->nombre != NULL) cad_libera(l->nombre);
    if (l->visible_en_grupos != NULL) mem_free(l->visible_en_grupos);
    memmove(l, l + 1, (obra->numLineasRepl - i - 1) * sizeof(lineaRepl_t));
    if (--obra->numLineasRepl == 0) {
        mem_free(obra->lineaRepl);
        obra->lineaRepl = NULL;
    }
    obra_libera_punto(obra, punto, OBRA_NINGUNO);
}

void obra_cambia_punto_linea_replanteo(obra_t *obra, uint16_t i, uint16_t punto)
{
    ASERTO(i < obra->numLineasRepl);
    if (i >= obra->numLineasRepl || obra->lineaRepl[i].punto == punto) return;
    uint16_t viejo = obra->lineaRepl[i].punto;
    // The new point is written before the old one is released, so that the old one no longer
    // counts as used by this line.
    obra->lineaRepl[i].punto = punto;
    obra_libera_punto(obra, viejo, OBRA_NINGUNO);   // renumbers the new point too
}
