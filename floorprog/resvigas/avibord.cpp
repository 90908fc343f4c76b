// avibord.cpp - the continuous edges of the beams of a floor (see avibord.h).
#include "avibord.h"

#include <cmath>
#include <initializer_list>

#include "aliviga.h"
#include "apoyo.h"
#include "array.h"
#include "avi.h"
#include "dibujo.h"
#include "formalin.h"
#include "ope.h"
#include "planta.h"
#include "primitiv.h"
#include "punto.h"
#include "veassert.h"
#include "vikpixel.h"
#include "viga.h"
#include "vigageo.h"
#include "zonas.h"

// Walks each alignment beam by beam with one run open at a time: its start pair stays fixed while
// its end pair moves on with each continuing beam, and closing it appends four new points to the
// list. avi_bordes_vigas feeds bordes_alineacion first the floor's own alignments, brought up to
// date if needed, then temporary ones chained from the leftover beams and undone afterwards.
// puntos_tramo gives the walk its direction and avi_vigas_continuas decides where a run is cut.
// avi_dibuja_bordes_vigas reads the list back two points at a time.
#define MODULO_FUENTE "avibord"

BOOL avi_vigas_continuas(const viga_t *a, const viga_t *b)
{
    // Widths 0.30 and 0.30005 still continue, 0.30 and 0.35 cut the run. Contact between the beams
    // is not tested, so the caller passes neighbours of one alignment.
    if (a == NULL || b == NULL || std::fabs(vi_ancho(a) - vi_ancho(b)) >= 0.0001) return FALSO;
    return p_contenido_recta(vi_punto_origen(a), vi_punto_origen(b), vi_punto_extremo(b)) &&
           p_contenido_recta(vi_punto_extremo(a), vi_punto_origen(b), vi_punto_extremo(b));
}

// The start (when puntosO is given) and end points of beam vi entered at
// support ap; *apSig the support at its far end.
static void puntos_tramo(apoyo_t *ap, viga_t *viAnt, viga_t *vi, apoyo_t **apSig, punto_t *puntosO, punto_t *puntosE,
                         planta_uni_t *planta)
{
    const punto_t *org = vi_puntos_org(vi), *ext = vi_puntos_ext(vi);
    BOOL adelante;
    // The first beam of a run is matched on its support alone; a later one is matched together
    // with the beam before it.
    if (viAnt == NULL) adelante = ap_igual_apoyo(ap, vi_apoyo_origen(vi));
    else adelante = alvi_igual_apoyo(ap, viAnt, vi_apoyo_origen(vi), vi, planta);
    if (!adelante && viAnt != NULL)
        ASERTO_TEXTO(alvi_igual_apoyo(ap, viAnt, vi_apoyo_extremo(vi), vi, planta), "alvi_igual_apoyo");
    // The far support is set even without an outline, so the walk can go on past this beam; the
    // point arrays stay unwritten and may be read only for a beam that passes con_contorno.
    if (org == NULL || ext == NULL) {
        *apSig = adelante ? vi_apoyo_extremo(vi) : vi_apoyo_origen(vi);
        return;
    }
    if (adelante) {
        if (puntosO != NULL) puntosO[0] = org[0], puntosO[1] = org[1];
        puntosE[0] = ext[0], puntosE[1] = ext[1];
        *apSig = vi_apoyo_extremo(vi);
    } else {
        // Walked from its end, the beam has index 1 on the side where a forward beam has index 0,
        // so the swap keeps o[0] and e[0] on one side along the run.
        if (puntosO != NULL) puntosO[0] = ext[1], puntosO[1] = ext[0];
        puntosE[0] = org[1], puntosE[1] = org[0];
        *apSig = vi_apoyo_origen(vi);
    }
}

static void anade_bordes(const punto_t *o, const punto_t *e, lista_t *bordes)
{
    for (const punto_t *p : {&o[0], &e[0], &o[1], &e[1]}) l_insertar_cola(p_crea(p->x, p->y), bordes);
}

static BOOL con_contorno(const viga_t *vi) { return vi_puntos_org(vi) != NULL && vi_puntos_ext(vi) != NULL; }

static void bordes_alineacion(aliviga_t *al, lista_t *bordes, planta_uni_t *planta)
{
    const uint32_t n = arr_GetNumElementos(alvi_vigas(al));
    ASERTO_TEXTO(n > 0, "numV");
    if (n == 0) return;
    apoyo_t *apO = NULL, *apE = NULL;
    alvi_apoyos_extremos(&apO, &apE, al, planta);
    viga_t *p = alvi_viga(0, al, planta);
    if (p == NULL || apO == NULL) return;
    punto_t o[2], e[2];
    apoyo_t *actual = NULL;
    BOOL abierto = con_contorno(p) && vi_ancho(p) > 0.0;
    puntos_tramo(apO, NULL, p, &actual, o, e, planta);
    for (uint32_t i = 1; i < n; i++) {
        viga_t *vi = alvi_viga((uint16_t)i, al, planta);
        if (vi == NULL) break;
        apoyo_t *sig = NULL;
        if (abierto && con_contorno(vi) && avi_vigas_continuas(p, vi)) {
            // With NULL for the start only e moves: three equal collinear beams and a wider fourth
            // give two runs, eight points.
            puntos_tramo(actual, p, vi, &sig, NULL, e, planta);
        } else {
            if (abierto) anade_bordes(o, e, bordes);
            // comun is one of vi's own supports, so the call below finds the direction without the
            // previous beam.
            apoyo_t *comun = alvi_igual_apoyo(actual, p, vi_apoyo_origen(vi), vi, planta) ? vi_apoyo_origen(vi)
                                                                                           : vi_apoyo_extremo(vi);
            abierto = con_contorno(vi) && vi_ancho(vi) > 0.0;
            puntos_tramo(comun, NULL, vi, &sig, o, e, planta);
        }
        actual = sig;
        p = vi;
    }
    if (abierto) anade_bordes(o, e, bordes);
}

lista_t *avi_bordes_vigas(planta_uni_t *planta)
{
    lista_t *bordes = l_crear();
    if (planta == NULL) return bordes;
    if (pl_alivigas(planta) == NULL || pl_rehacer_alivigas(planta)) {
        avi_rehacer_alineaciones(planta, 0);
        ope_eliminar_datos_rotulos_guardados(pl_nGrupo_planta(planta));
    }
    array_t *a = pl_alivigas(planta);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) bordes_alineacion((aliviga_t *)arr_GetPuntero(a, i), bordes, planta);
    // the beams outside the alignments, chained into alignments of their own
    // for the time of their edges
    lista_t *vigas = pl_vigas(planta), *fuera = l_crear();
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (!vi_es_armable(vi) && vi_ancho(vi) > 0.0 && vi_tipo(vi) != VPIL_PANTALLA && vi_aliviga(vi) == NULL)
            l_insertar_cola(vi, fuera);
    }
    array_t *sueltas = oav_alineaciones_sueltas(vigas, fuera, planta);
    for (uint32_t i = 0; i < arr_GetNumElementos(sueltas); i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(sueltas, i);
        bordes_alineacion(al, bordes, planta);
        // The beams must lose their link before alvi_libera, or they would point to a freed
        // alignment and the vi_aliviga test above would leave them out next time.
        for (uint32_t k = 0; k < arr_GetNumElementos(alvi_vigas(al)); k++) {
            viga_t *vi = alvi_viga((uint16_t)k, al, planta);
            if (vi != NULL) vi_asigna_aliviga(NULL, vi);
        }
        alvi_libera(al);
    }
    arr_DestruirPunteros(sueltas, NULL);
    // The beams in this list belong to the floor, so only the list goes.
    l_destruir(fuera);
    ASERTO_TEXTO(l_longitud(bordes) % 4 == 0, "l_longitud(bordes) % 4 == 0");
    return bordes;
}

void avi_dibuja_bordes_vigas(planta_uni_t *planta)
{
    if (planta == NULL || d_XSIZE() <= 0) return;
    dv_dibuja_vigas(pl_vigas(planta), 2, 1, planta);
    lista_t *b = avi_bordes_vigas(planta);
    for (nodo_lista_t *n = l_primero(b); n != NULL; n = l_siguiente(n, b)) {
        nodo_lista_t *m = l_siguiente(n, b);
        if (m == NULL) break;
        d_DibujaEnPantalla(vikp_linea_doble_xor, (punto_t *)l_dato(n), (punto_t *)l_dato(m));
        n = m;
    }
    l_liberar(b);
}
