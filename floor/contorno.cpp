// contorno.cpp - contours of surface loads (see contorno.h).
#include "contorno.h"

#include "rectan2.h"
#include "recintos.h"
#include "veassert.h"
#include "velkspy.h"

// Builds, copies, reads and frees outlines with holes and the load contours that wrap them. The
// pointers given to the two creators are stored as they come, not duplicated, so they belong to
// the new record from then on; the copying functions duplicate the points as well. Freeing goes
// from the contour record down to its outline, and the counts answered cover the outer boundary
// and the holes but not the kept list.
#define MODULO_FUENTE "contorno (ceGEN)"

/* ---------------------------------------------------------------- outlines */

// A new list of copies of the points of l, whatever their number.
static lista_t *copia_puntos(const lista_t *l)
{
    lista_t *copia = l_crear();
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        l_insertar_cola(p_copia((const punto_t *)l_dato(n)), copia);
    return copia;
}

recinto_huecos_t *co_crea_recinto(lista_t *exterior)
{
    recinto_huecos_t *r = (recinto_huecos_t *)mem_calloc(1, sizeof(recinto_huecos_t));
    if (r == NULL)
        return NULL;
    r->exterior = exterior;
    r->huecos = l_crear();
    return r;
}

recinto_huecos_t *co_copia_recinto(const recinto_huecos_t *contorno)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL)
        return NULL;
    recinto_huecos_t *r = co_crea_recinto(contorno->exterior != NULL ? r_copia(contorno->exterior) : NULL);
    if (r == NULL)
        return NULL;
    const lista_t *huecos = contorno->huecos;
    for (nodo_lista_t *n = huecos != NULL ? l_primero(huecos) : NULL; n != NULL; n = l_siguiente(n, huecos))
        l_insertar_cola(copia_puntos((const lista_t *)l_dato(n)), r->huecos);
    return r;
}

lista_t *co_exterior(const recinto_huecos_t *recinto)
{
    return recinto != NULL ? recinto->exterior : NULL;
}

lista_t *co_huecos(const recinto_huecos_t *recinto)
{
    return recinto != NULL ? recinto->huecos : NULL;
}

lista_t *co_extrae_exterior(recinto_huecos_t *recinto)
{
    ASERTO_PUNTERO(recinto);
    if (recinto == NULL)
        return NULL;
    lista_t *exterior = recinto->exterior;
    // The holes and their points die with the record; the exterior alone outlives the call and
    // becomes the caller's.
    if (recinto->huecos != NULL)
        l_destruir_con_datos((l_destructor_t)r_libera, recinto->huecos);
    mem_free(recinto);
    return exterior;
}

static void libera_region(lista_t *r, int32_t *n)
{
    *n += l_longitud(r);
    r_libera(r);
}

int32_t co_libera_recinto(recinto_huecos_t *cont)
{
    // The assertion expects an exterior, yet a record without one still has its holes freed and
    // counted.
    ASERTO(cont && cont->exterior);
    if (cont == NULL)
        return 0;
    int32_t n = 0;
    if (cont->huecos != NULL) {
        // Each hole is taken out so that its points can be counted before they are freed, which
        // leaves an empty list to destroy. Holes of 3 and 5 points in an exterior of 4 give 3 + 5
        // + 4 = 12.
        while (!l_vacia(cont->huecos))
            libera_region((lista_t *)l_extraer_cabeza(cont->huecos), &n);
        l_destruir(cont->huecos);
    }
    if (cont->exterior != NULL)
        libera_region(cont->exterior, &n);
    mem_free(cont);
    return n;
}

/* ---------------------------------------------------------------- contours */

contorno_carga_t *co_crea(recinto_huecos_t *recinto, rectan_t *rt, lista_t *puntos)
{
    contorno_carga_t *co = (contorno_carga_t *)mem_calloc(1, sizeof(contorno_carga_t));
    // On failure nothing passed in has been stored or freed, so it is still the caller's.
    if (co == NULL)
        return NULL;
    co->recinto = recinto;
    co->rt = rt != NULL ? rt : rt_crea(NULL, NULL, 0.);
    co->puntos = puntos != NULL ? puntos : l_crear();
    return co;
}

contorno_carga_t *co_copia(const contorno_carga_t *co)
{
    ASERTO_PUNTERO(co);
    if (co == NULL)
        return NULL;
    // Missing parts go on as NULL and co_crea fills them in, so the copy of a contour whose puntos
    // is NULL has an empty list instead.
    return co_crea(co->recinto != NULL ? co_copia_recinto(co->recinto) : NULL,
                   co->rt != NULL ? rt_copia(co->rt) : NULL, co->puntos != NULL ? copia_puntos(co->puntos) : NULL);
}

recinto_huecos_t *co_recinto(const contorno_carga_t *co)
{
    return co != NULL ? co->recinto : NULL;
}

rectan_t *co_rt(const contorno_carga_t *co)
{
    return co != NULL ? co->rt : NULL;
}

lista_t *co_puntos(const contorno_carga_t *co)
{
    return co != NULL ? co->puntos : NULL;
}

// Ownership of both lists changes hands: the new one will be freed with the contour, the old one
// by the caller. NULL is stored as given, unlike in co_crea, so co_puntos may then answer NULL.
lista_t *co_asigna_puntos(lista_t *lista, contorno_carga_t *co)
{
    ASERTO_PUNTERO(co);
    if (co == NULL)
        return NULL;
    lista_t *vieja = co->puntos;
    co->puntos = lista;
    return vieja;
}

recinto_huecos_t *co_libera_contorno(contorno_carga_t *co)
{
    ASERTO_PUNTERO(co);
    if (co == NULL)
        return NULL;
    recinto_huecos_t *r = co->recinto;
    if (co->rt != NULL)
        rt_libera(co->rt);
    if (co->puntos != NULL)
        l_liberar(co->puntos);
    mem_free(co);
    return r;
}

int32_t co_libera(contorno_carga_t *co)
{
    recinto_huecos_t *r = co_libera_contorno(co);
    return r != NULL ? co_libera_recinto(r) : 0;
}
