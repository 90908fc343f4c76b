// planuni_acota.cpp - what a floor sheet hands back to its caller: the
// dimension polylines of the floor's contours and dimension lines, the edges
// of the beams of its alignments and the measured bars (see planuni.h).
//
// State (this module's): the measured-bars list and its mode, alive from
// sp_inicia_barras_medicion to sp_entrega_barras_medicion (NULL outside).
#include "planuni.h"

#include <cstring>
#include <initializer_list>

#include "alivigas.h"
#include "aliviga.h"
#include "bordes.h"
#include "confgce.h"
#include "dibsec.h"
#include "panyo.h"
#include "planta.h"
#include "planunip.h"
#include "rpa.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigageo.h"
#include "vplan.h"
#include "visarml.h"

// Turns a floor's geometry and reinforcement into plain records that a caller keeps after the
// sheet is drawn. The polyline and beam-edge builders ask other modules for temporary lists, copy
// the coordinates into arrays that grow at the end of the caller's record, and free the lists. The
// measured bars work the other way round: a module-level list is opened, the reinforcement drawing
// pushes bars into it, and a delivery copies them out and closes it. That list is shared state, so
// a collection that runs inside another has to set the outer list aside first.
#define MODULO_FUENTE "planuni (DIBUJO)"

// Its existence is the switch: NULL means nobody is measuring, while an empty list means measuring
// with no bars so far.
static lista_t *s_barrasMedi = NULL;   // of sp_barra_medicion_t *
static BYTE s_modoMedicion = 0;

/* ---------------------------------------------------------------- releases */

void sp_libera_poligonales(sp_lista_poligonales_t *lista)
{
    // The points of each polyline go before the array that holds their pointers. The record is
    // left at NULL and 0, the state from which nueva can grow it again.
    if (lista == NULL) return;
    for (int32_t i = 0; i < lista->num; i++)
        if (lista->poligonales[i].puntos != NULL) mem_free(lista->poligonales[i].puntos);
    if (lista->poligonales != NULL) mem_free(lista->poligonales);
    lista->poligonales = NULL;
    lista->num = 0;
}

void sp_libera_bordes(sp_lista_bordes_t *lista)
{
    // The edges are held by value, so the array is the only block to free.
    if (lista == NULL) return;
    if (lista->bordes != NULL) mem_free(lista->bordes);
    lista->bordes = NULL;
    lista->num = 0;
}

/* ---------------------------------------------------------------- dimension polylines */

// The 1-based place of the column in the floor's list, 0 none.
static int32_t posicion_pilar(const void *pilar, planta_uni_t *planta)
{
    if (pilar == NULL || planta == NULL) return 0;
    int32_t i = 1;
    // Columns are matched by address, not by content. Counting from 1 leaves 0 free for "none":
    // the third column in the list gives 3.
    const lista_t *pilares = pl_pilares(planta);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares), i++)
        if (l_dato(n) == pilar) return i;
    return 0;
}

void sp_poligonal_acota(const lista_t *puntos, sp_poligonal_acota_t *poligonal, BOOL sonPuntosSeccion, BOOL dibujar,
                        planta_uni_t *planta)
{
    ASERTO_PUNTERO(poligonal);
    if (poligonal == NULL) return;
    // The old points are freed here, so a new record must arrive zeroed, as nueva and anyade
    // provide it.
    if (poligonal->puntos != NULL) mem_free(poligonal->puntos);
    poligonal->puntos = NULL;
    poligonal->numPuntos = 0;
    const int32_t n = puntos != NULL ? l_longitud(puntos) : 0;
    if (n <= 0) return;
    // Sized for the whole list and zeroed. The zeros matter: pilar is not written for section
    // points nor for vertices that are not on a column.
    poligonal->puntos = static_cast<sp_punto_acota_t *>(mem_calloc((size_t)n, sizeof(sp_punto_acota_t)));
    // k counts the points really stored. An entry without data is skipped and its slot reused by
    // the next one, so numPuntos can be below the list's length.
    uint32_t k = 0;
    for (nodo_lista_t *m = l_primero(puntos); m != NULL; m = l_siguiente(m, puntos)) {
        sp_punto_acota_t &p = poligonal->puntos[k];
        if (sonPuntosSeccion) {
            const punto_cota_t *pc = static_cast<const punto_cota_t *>(l_dato(m));
            ASERTO_TEXTO(pc != NULL, "(p_acot) != NULL");
            if (pc == NULL) continue;
            p.x = pc->punto.x, p.y = pc->punto.y;
            p.tipo = pc->marca == 0 ? 2 : 0;
        } else {
            const vl_t *vl = static_cast<const vl_t *>(l_dato(m));
            ASERTO_TEXTO(vl != NULL, "(vl) != NULL");
            if (vl == NULL) continue;
            p.x = vl->punto.x, p.y = vl->punto.y;
            p.tipo = vl->vlTipo == VL_PILAR ? 2 : vl->vlTipo == VL_PILAR_VERTICE ? 1 : 0;
            if (vl->vlTipo == VL_PILAR || vl->vlTipo == VL_PILAR_VERTICE)
                p.pilar = posicion_pilar(vl->vlElemento, planta);
        }
        k++;
    }
    poligonal->numPuntos = k;
    // The outline is drawn closed: with three points the edges are 2-0, 0-1 and 1-2. A single
    // point draws nothing.
    for (uint32_t i = 0; dibujar && k >= 2 && i < k; i++) {
        const sp_punto_acota_t &a = poligonal->puntos[i == 0 ? k - 1 : i - 1], &b = poligonal->puntos[i];
        pu_anyade_segmento(p_crea(a.x, a.y), p_crea(b.x, b.y));
    }
}

// A new polyline at the end of lista.
static sp_poligonal_acota_t *nueva(sp_lista_poligonales_t *lista)
{
    // The array may move when it grows, so a pointer returned earlier must not be used after the
    // next call. Callers finish one polyline before asking for another.
    lista->poligonales = static_cast<sp_poligonal_acota_t *>(
        mem_realloc(lista->poligonales, (size_t)(lista->num + 1) * sizeof(sp_poligonal_acota_t)));
    sp_poligonal_acota_t *p = &lista->poligonales[lista->num++];
    // Enlarged memory has no defined content, and sp_poligonal_acota would try to free whatever
    // puntos held.
    memset(p, 0, sizeof *p);
    return p;
}

// Each polyline of vertex lists, cleaned, into lista (when given) with the
// flag; drawn with dibujar.
static void anyade(const lista_t *polilineas, int16_t esContorno, sp_lista_poligonales_t *lista, BOOL dibujar,
                   planta_uni_t *planta)
{
    for (nodo_lista_t *n = l_primero(polilineas); n != NULL; n = l_siguiente(n, polilineas)) {
        lista_t *vls = static_cast<lista_t *>(l_dato(n));
        // The vertex list itself is cleaned before its points are copied, so callers pass lists
        // they own and free afterwards.
        pa_limpia_poligonal(vls);
        // Stands in for the record when the caller only wants the edges drawn; its points are
        // released at the end of the same pass.
        sp_poligonal_acota_t solo = {0, NULL, 0};
        sp_poligonal_acota_t *p = lista != NULL ? nueva(lista) : &solo;
        sp_poligonal_acota(vls, p, FALSO, dibujar, planta);
        p->esContorno = esContorno;
        if (lista == NULL && solo.puntos != NULL) mem_free(solo.puntos);
    }
}

void sp_contornos_acota(sp_lista_poligonales_t *contornos, BOOL soloContornos, planta_uni_t *planta)
{
    if ((contornos == NULL && !soloContornos) || planta == NULL) return;
    // the floor's outlines and the islands of its openings are outer
    // contours, the first contour of each opening an opening
    lista_t *exteriores = l_crear(), *huecos = l_crear();
    lista_t *zonas = l_crear();
    // With no slab given, the contours come from these zones. The zones are released as soon as
    // the polylines have been built from them.
    pa_contornos_sin_panyo(zonas, 0, 0, planta, NULL);
    lista_t *p = pa_poligonales_contorno(NULL, 0, zonas, NULL, planta);
    rpa_libera_vert_losa(zonas);
    while (!l_vacia(p)) l_insertar_cola(l_extraer_cabeza(p), exteriores);
    // Only the emptied list goes here. Its vertex lists have moved to exteriores, which frees them
    // at the end.
    l_destruir(p);
    const lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (!pa_hueco(pa)) continue;
        lista_t *c = pa_poligonales_contorno(pa, 0, NULL, NULL, planta);
        // The order of extraction decides the kind: an opening that returns three contours puts
        // the first in huecos and the other two in exteriores.
        if (!l_vacia(c)) l_insertar_cola(l_extraer_cabeza(c), huecos);
        while (!l_vacia(c)) l_insertar_cola(l_extraer_cabeza(c), exteriores);
        l_destruir(c);
    }
    anyade(exteriores, 1, contornos, soloContornos, planta);
    anyade(huecos, 0, contornos, soloContornos, planta);
    rpa_libera_vert_losa(exteriores);
    rpa_libera_vert_losa(huecos);
}

void sp_secciones_acota(sp_lista_poligonales_t *secciones, planta_uni_t *planta)
{
    if (secciones == NULL || planta == NULL) return;
    lista_t *listas = l_crear();
    ds_puntos_cotas(planta, listas);
    // Each dimension line gets a record even when it has no points, so the polylines keep the
    // order and number of the lines. The coordinates are copied, which lets the source lists be
    // freed afterwards.
    for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas)) {
        sp_poligonal_acota_t *p = nueva(secciones);
        sp_poligonal_acota(static_cast<lista_t *>(l_dato(n)), p, CIERTO, FALSO, planta);
        p->esContorno = 0;
    }
    ds_libera_puntos(listas);
}

/* ---------------------------------------------------------------- beam edges */

lista_t *alv_bordes_vigas(planta_uni_t *planta)
{
    // The caller always receives a list to free, empty when there is no floor or no beams.
    lista_t *r = l_crear();
    const array_t *al = planta != NULL ? pl_alivigas(planta) : NULL;
    for (uint32_t i = 0; al != NULL && i < arr_GetNumElementos(al); i++) {
        const aliviga_t *a = static_cast<const aliviga_t *>(arr_GetPuntero(al, i));
        for (uint16_t j = 0; j < alvi_num_vigas(a); j++) {
            const viga_t *vi = alvi_viga(j, a, planta);
            if (vi == NULL) continue;
            punto_t *org[4], *ext[4];
            vi_extremos_lados(vi, org, ext);
            // A beam lacking one of these ends is left out whole. Adding only some of its points
            // would shift the groups of four for every later beam.
            if (org[0] == NULL || org[1] == NULL || ext[0] == NULL || ext[1] == NULL) continue;
            // Start and end of the first side, then start and end of the second: the order in
            // which sp_bordes_vigas reads them back in pairs.
            for (const punto_t *q : {org[0], ext[0], org[1], ext[1]}) l_insertar_cola(p_crea(q->x, q->y), r);
        }
    }
    ASERTO_TEXTO(l_longitud(r) % 4 == 0, "l_longitud(bordes) % 4 == 0");
    return r;
}

// The next two points of puntos as a segment; the points freed.
static void sp_lee_segmento(lista_t *puntos, sp_segmento_t *s)
{
    // Takes points off the head, so successive calls advance through the list. At least two points
    // must remain.
    punto_t *a = static_cast<punto_t *>(l_extraer_cabeza(puntos));
    punto_t *b = static_cast<punto_t *>(l_extraer_cabeza(puntos));
    s->x1 = a->x, s->y1 = a->y, s->x2 = b->x, s->y2 = b->y;
    p_libera(a);
    p_libera(b);
}

void sp_bordes_vigas(planta_uni_t *planta, sp_lista_bordes_t *listaVigas)
{
    if (listaVigas == NULL) return;
    lista_t *puntos = alv_bordes_vigas(planta);
    const int32_t npuntos = l_longitud(puntos);
    ASERTO_TEXTO(npuntos % 4 == 0, "npuntos % 4 == 0");
    const int32_t n = npuntos / 4;
    if (n > 0) {
        // Grown once for all the beams, after the edges already there: 12 points are 3 beams, so 3
        // records are added, each filled by two segment reads.
        listaVigas->bordes = static_cast<sp_bordes_viga_t *>(
            mem_realloc(listaVigas->bordes, (size_t)(listaVigas->num + n) * sizeof(sp_bordes_viga_t)));
        for (int32_t i = 0; i < n; i++) {
            sp_bordes_viga_t *b = &listaVigas->bordes[listaVigas->num++];
            sp_lee_segmento(puntos, &b->lado[0]);
            sp_lee_segmento(puntos, &b->lado[1]);
        }
    }
    l_destruir_con_datos([](void *p) { p_libera(static_cast<punto_t *>(p)); }, puntos);
}

/* ---------------------------------------------------------------- measured bars */

static void libera_lista_barras(void)
{
    // Each entry is a separate copy made by sp_anyade_barra_medicion, hence mem_free for the data
    // as well as the list's own release.
    if (s_barrasMedi != NULL) l_destruir_con_datos(mem_free, s_barrasMedi);
    s_barrasMedi = NULL;
}

void sp_inicia_barras_medicion(BYTE modoMedicion)
{
    libera_lista_barras();
    s_barrasMedi = l_crear();
    s_modoMedicion = modoMedicion;
}

BOOL sp_midiendo_barras(void) { return s_barrasMedi != NULL; }
BYTE sp_modo_medicion(void) { return s_modoMedicion; }

void sp_anyade_barra_medicion(const sp_barra_medicion_t *barra)
{
    // Without an open list the bar is ignored, so the drawing can also run when nobody measures.
    // The bar is copied, and the caller keeps its own.
    if (s_barrasMedi == NULL || barra == NULL) return;
    sp_barra_medicion_t *b = static_cast<sp_barra_medicion_t *>(mem_malloc(sizeof *b));
    *b = *barra;
    l_insertar_cola(b, s_barrasMedi);
}

void sp_entrega_barras_medicion(int16_t *numBarrasMedi, sp_barra_medicion_t **barrasMedi2)
{
    if (s_barrasMedi == NULL) return;
    const int32_t n = l_longitud(s_barrasMedi);
    // With no bars the outputs are not written, so a caller must set them to 0 and NULL
    // beforehand, as sp_barras_medicion does.
    if (n > 0 && numBarrasMedi != NULL && barrasMedi2 != NULL) {
        *numBarrasMedi = (int16_t)n;
        *barrasMedi2 = static_cast<sp_barra_medicion_t *>(mem_malloc((size_t)n * sizeof(sp_barra_medicion_t)));
        int32_t i = 0;
        for (nodo_lista_t *m = l_primero(s_barrasMedi); m != NULL; m = l_siguiente(m, s_barrasMedi))
            (*barrasMedi2)[i++] = *static_cast<sp_barra_medicion_t *>(l_dato(m));
    }
    // The list closes and the mode returns to 0 even when nothing was handed over.
    libera_lista_barras();
    s_modoMedicion = 0;
}

void sp_barras_medicion(int16_t *numBarrasMedi, sp_barra_medicion_t **barrasMedi2, planta_uni_t *planta)
{
    ASERTO_TEXTO(numBarrasMedi && barrasMedi2, "numBarrasMedi && barrasMedi2");
    if (numBarrasMedi == NULL || barrasMedi2 == NULL) return;
    // the views the collection asks for: fields 1..6, 10, 11, 13 and 14
    static const struct {
        // Zero-based index of the view flag, so campo 0 is field 1 and campo 13 is field 14.
        int campo;
        BOOL valor;
    } vistas[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 1}, {9, 0}, {10, 1}, {12, 1}, {13, 0}};
    // Without a configuration o stays NULL, and the flags are neither changed nor restored.
    opciones_vistas_armados_t *o = confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
    BOOL antes[10] = {0};
    for (int i = 0; o != NULL && i < 10; i++) {
        // The old value is saved before being overwritten; the last loop puts it back by the same
        // index into vistas.
        antes[i] = *visarml_bandera(o, vistas[i].campo);
        *visarml_bandera(o, vistas[i].campo) = vistas[i].valor;
    }
    *numBarrasMedi = 0;
    *barrasMedi2 = NULL;
    // a sheet's own list (the beam measurements run inside a sheet) is kept
    // aside and comes back with its mode
    lista_t *deLaHoja = s_barrasMedi;
    const BYTE modo = s_modoMedicion;
    // Cleared first because sp_inicia_barras_medicion frees the list it finds, which here would be
    // the sheet's own.
    s_barrasMedi = NULL;
    sp_inicia_barras_medicion(modo);
    const sp_servicios_t *sv = sp_servicios();
    // The bars arrive through sp_anyade_barra_medicion during this call. If the service is not
    // set, the result stays at 0 bars and NULL.
    if (sv->dibuja_armados != NULL) sv->dibuja_armados(vplan_salida_actual(), planta, NULL, NULL, 0, 1);
    sp_entrega_barras_medicion(numBarrasMedi, barrasMedi2);
    // Restored only after the delivery, which frees the current list and zeroes the mode.
    s_barrasMedi = deLaHoja;
    s_modoMedicion = modo;
    for (int i = 0; o != NULL && i < 10; i++) *visarml_bandera(o, vistas[i].campo) = antes[i];
}
