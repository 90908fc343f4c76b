// pantuni.cpp - shear walls of one-way floors (see pantuni.h).
#include "pantuni.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "apoyo.h"
#include "bigpilar.h"
#include "geoobra.h"
#include "obra.h"
#include "planta.h"
#include "recintos.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// Makes, frees and queries the record of a shear wall on a floor: its contours, columns, beams and
// generator values. The record owns its arrays, contours and values, while beams belong to the
// floor and columns may be shared with another floor, so copying and freeing treat each array
// differently. The two lookups go from a beam or a column back to its wall by comparing pointers
// along the floor's wall list. The geometric queries read contour 0 as the outline and the later
// ones as holes, so the order of the contours must be kept.
#define MODULO_FUENTE "pantuni (ceGEN)"

// Copies n elements of tam bytes as they are, so an array of pointers gives a new array to the
// same objects. A count of zero gives NULL, which keeps the rule that an empty array has no block.
static void *copia_array(const void *origen, size_t n, size_t tam)
{
    if (origen == NULL || n == 0)
        return NULL;
    void *r = mem_malloc(n * tam);
    if (r != NULL)
        memcpy(r, origen, n * tam);
    return r;
}

// The counts are taken over first and each array is then built by its own rule of ownership. The
// result is released with paun_libera and conPilares FALSO while the source floor still uses the
// columns.
pantalla_uni_t *paun_copia(const pantalla_uni_t *pantalla, const lista_t *base, const lista_t *correspondencia)
{
    ASERTO(pantalla != NULL);
    if (pantalla == NULL)
        return NULL;
    pantalla_uni_t *c = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
    if (c == NULL)
        return NULL;
    c->ncontornos = pantalla->ncontornos;
    c->npilares = pantalla->npilares;
    c->nvigas = pantalla->nvigas;
    c->ndatos = pantalla->ndatos;
    if (pantalla->ncontornos > 0 && pantalla->contornos != NULL) {
        c->contornos = (lista_t **)mem_calloc((size_t)pantalla->ncontornos, sizeof(lista_t *));
        // A missing contour stays as a NULL entry instead of being skipped, so the outline remains
        // at index 0 and the holes keep their numbers.
        for (int16_t i = 0; i < pantalla->ncontornos; i++)
            c->contornos[i] = pantalla->contornos[i] != NULL ? r_copia(pantalla->contornos[i]) : NULL;
    }
    // The column records are shared with the floor copied from.
    c->pilares = (bigpilar_t **)copia_array(pantalla->pilares, (size_t)std::max<int16_t>(pantalla->npilares, 0),
                                            sizeof(bigpilar_t *));
    // The copied wall must point at the beams of the new floor, so each beam is translated by its
    // place: the third beam of base becomes the third element of correspondencia. Both lists must
    // therefore be in the same order.
    if (pantalla->nvigas > 0 && pantalla->vigas != NULL) {
        c->vigas = (viga_t **)mem_calloc((size_t)pantalla->nvigas, sizeof(viga_t *));
        for (int16_t i = 0; i < pantalla->nvigas; i++)
            c->vigas[i] = (viga_t *)l_correspondiente(pantalla->vigas[i], base, correspondencia);
    }
    // One element more than the count is asked for, so a wall with no values still gets a block:
    // ndatos 0 allocates one zeroed value. A negative count is taken as 0.
    c->datos = (uint16_t *)mem_calloc((size_t)std::max<int16_t>(pantalla->ndatos, 0) + 1, sizeof(uint16_t));
    if (pantalla->datos != NULL && pantalla->ndatos > 0)
        memcpy(c->datos, pantalla->datos, (size_t)pantalla->ndatos * sizeof(uint16_t));
    return c;
}

// The array of beams is freed but the beams are not, since the floor's beam list owns them. With
// conPilares CIERTO the columns go too, so they must not be freed again through the floor's column
// list.
void paun_libera(pantalla_uni_t *paun, BOOL conPilares)
{
    ASERTO(paun != NULL);
    if (paun == NULL)
        return;
    if (paun->pilares != NULL) {
        if (conPilares)
            for (int16_t i = 0; i < paun->npilares; i++)
                bp_libera(paun->pilares[i]);
        mem_free(paun->pilares);
    }
    mem_free(paun->vigas);
    mem_free(paun->datos);
    if (paun->contornos != NULL) {
        for (int16_t i = 0; i < paun->ncontornos; i++)
            if (paun->contornos[i] != NULL)
                r_libera(paun->contornos[i]);
        mem_free(paun->contornos);
    }
    mem_free(paun);
}

// Compares pointers, so vi must be the very beam held by the wall and not a copy of it. The wall's
// place in the list, from 0, is written to i only on a match; a miss is reported as an internal
// error, gives NULL and leaves i as it was.
pantalla_uni_t *paun_pantalla_de_viga(const viga_t *vi, const lista_t *pantallas, int32_t *i)
{
    int32_t k = 0;
    if (pantallas != NULL) {
        for (nodo_lista_t *n = l_primero(pantallas); n != NULL; n = l_siguiente(n, pantallas), k++) {
            pantalla_uni_t *p = (pantalla_uni_t *)l_dato(n);
            for (int16_t j = 0; j < p->nvigas; j++)
                if (p->vigas[j] == vi) {
                    if (i != NULL) *i = k;
                    return p;
                }
        }
    }
    ERROR_INTERNO();
    return NULL;
}

// Works like paun_pantalla_de_viga, over the walls of pl. A NULL floor counts as one without walls
// and ends in the same reported miss.
pantalla_uni_t *paun_pantalla_de_pilar(const bigpilar_t *bp, planta_uni_t *pl, int32_t *i)
{
    lista_t *pantallas = pl != NULL ? pl_pantallas(pl) : NULL;
    int32_t k = 0;
    if (pantallas != NULL) {
        for (nodo_lista_t *n = l_primero(pantallas); n != NULL; n = l_siguiente(n, pantallas), k++) {
            pantalla_uni_t *p = (pantalla_uni_t *)l_dato(n);
            for (int16_t j = 0; j < p->npilares; j++)
                if (p->pilares[j] == bp) {
                    if (i != NULL) *i = k;
                    return p;
                }
        }
    }
    ERROR_INTERNO();
    return NULL;
}

bigpilar_t *paun_primer_pilar(const pantalla_uni_t *paun)
{
    ASERTO(paun);
    return paun != NULL && paun->npilares > 0 && paun->pilares != NULL ? paun->pilares[0] : NULL;
}

lista_t **paun_contornos(const pantalla_uni_t *paun, int16_t *ncontornos)
{
    ASERTO(paun && ncontornos);
    return paun_contornos_bas(paun, ncontornos);
}

// Unlike paun_contornos it accepts NULL arguments without an assertion. The array handed back is
// the wall's own, so the caller must not free it.
lista_t **paun_contornos_bas(const pantalla_uni_t *paun, int16_t *n)
{
    if (n != NULL)
        *n = paun != NULL ? paun->ncontornos : 0;
    return paun != NULL ? paun->contornos : NULL;
}

viga_t **paun_vigas(const pantalla_uni_t *pau, int16_t *nvigas)
{
    ASERTO(nvigas && pau);
    if (nvigas != NULL)
        *nvigas = pau != NULL ? pau->nvigas : 0;
    return pau != NULL ? pau->vigas : NULL;
}

double paun_area(const pantalla_uni_t *paun)
{
    ASERTO_PUNTERO(paun);
    if (paun == NULL)
        return 0.;
    // The outline is expected to have a negative signed area and the holes a positive one, so
    // subtracting adds the first and removes the others: an outline of -12 and a hole of 2 give 12
    // - 2 = 10. A contour turned the other way would upset the sum.
    double areaT = 0.;
    for (int16_t i = 0; i < paun->ncontornos; i++)
        if (paun->contornos[i] != NULL)
            areaT -= r_area(paun->contornos[i], NULL);
    ASERTO(areaT >= 0.);
    return areaT;
}

BOOL paun_punto_dentro(const punto_t *p, const pantalla_uni_t *paun)
{
    ASERTO_PUNTERO(paun);
    if (paun == NULL || paun->ncontornos < 1 || paun->contornos == NULL)
        return FALSO;
    if (r_punto_dentro(p, paun->contornos[0]) == 0)
        return FALSO;
    for (int16_t i = 1; i < paun->ncontornos; i++)
        if (r_punto_dentro(p, paun->contornos[i]) != 0)
            return FALSO;
    return CIERTO;
}

// n is the number of walls to try, numbered 0 to n - 1, in the global job vdefObra; with n 0 the
// answer is FALSO.
BOOL paun_hay_pantallas_en_grupo(uint16_t n, uint16_t ngrupo)
{
    for (uint16_t i = 0; i < n; i++)
        if (ip_num_pantalla_esta_en_grupo(&vdefObra, i, ngrupo) != 0)
            return CIERTO;
    return FALSO;
}

void paun_punto_borde(const pantalla_uni_t *paun, void *sin_uso, const apoyo_t *ap, const punto_t *p1,
                      const punto_t *p2, planta_uni_t *pl, BOOL alMedio, BOOL conHuecos, punto_t *punto)
{
    (void)sin_uso;
    (void)alMedio;   // the midpoint lies on p1-p2 already
    ASERTO_PUNTERO(paun);
    ASERTO_PUNTERO(punto);
    if (paun == NULL || punto == NULL || p1 == NULL || p2 == NULL)
        return;
    // When the support belongs to this same wall the target is drawn back to the midpoint of
    // p1-p2, so the cut chosen below is the one nearest the middle of the beam and not the one
    // nearest its far end.
    punto_t t = *p2;
    if (ap != NULL && ap_pantalla(ap, pl) == paun)
        t = {(p1->x + p2->x) / 2., (p1->y + p2->y) / 2.};
    double l = 0., c = 0., s = 0.;
    mt_parametros_segmento(p1->x, p1->y, t.x, t.y, &l, &c, &s, MODULO_FUENTE, __LINE__);
    // The cutting segment starts 100 units behind p1, so a face of the wall lying behind p1 is cut
    // as well. With p1 (0,0) and t (3,0) it runs from (-100,0) to (3,0); of cuts at x = -0.2 and x
    // = 0.2, the second is nearer t and is taken.
    punto_t f = {p1->x - 100. * c, p1->y - 100. * s};
    lista_t *cortes = l_crear();
    const int16_t usados = conHuecos ? paun->ncontornos : (int16_t)std::min<int16_t>(paun->ncontornos, 1);
    for (int16_t i = 0; i < usados; i++) {
        if (paun->contornos[i] == NULL)
            continue;
        lista_t *ci = r_cortes_segmento(&f, &t, paun->contornos[i]);
        l_concatenar(cortes, ci);   // frees the record of ci
    }
    punto_t resultado = *p1;
    if (!l_vacia(cortes)) {
        nodo_lista_t *n = NULL;
        r_punto_mas_cercano(&t, cortes, &n);
        ASERTO(n != NULL);
        if (n != NULL) {
            // The chosen point is taken out of the list before it is freed, because the list frees
            // all the points it still holds at the end.
            punto_t *q = (punto_t *)l_extraer(n, cortes);
            resultado = *q;
            p_libera(q);
        }
    }
    l_destruir_con_datos((l_destructor_t)p_libera, cortes);
    *punto = resultado;
}
