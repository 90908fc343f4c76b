// poligon.cpp - small polygons (see poligon.h).
#include "poligon.h"

#include <cfloat>

#include "veassert.h"
#include "velknomb.h"

// Builds and queries outlines held as arrays of points numbered from 1. Loops over the sides pair
// vertex i with vertex pg_siguiente(i), which closes the last side onto the first vertex. pg_caras
// answers 0 for NULL, so those loops do nothing on a missing or empty polygon. pg_cortes returns
// new points, while pg_lista_lados lends the polygon's own.
#define MODULO_FUENTE "poligon (ceGEN)"

poligono_t *pg_crea(void)
{
    return arr_CrearPunteros();
}

int32_t pg_caras(const poligono_t *pg)
{
    return pg != NULL ? (int32_t)arr_GetNumElementos(pg) : 0;
}

punto_t *pg_vertice(int32_t i, const poligono_t *pg)
{
    // A NULL polygon counts 0 vertices, so this range test covers it too.
    ASERTO(i > 0 && i <= pg_caras(pg));
    if (!(i > 0 && i <= pg_caras(pg)))
        return NULL;
    return (punto_t *)arr_GetPuntero(pg, (uint32_t)(i - 1));
}

void pg_anade_vertice(punto_t *p, poligono_t *pg)
{
    ASERTO_PUNTERO(pg);
    if (pg != NULL)
        arr_AnyadirPuntero(pg, p);
}

int32_t pg_siguiente(int32_t i, const poligono_t *pg)
{
    const int32_t n = pg_caras(pg);
    ASERTO(i > 0 && i <= pg_caras(pg));
    if (n == 0)
        return 0;
    // With 4 vertices, 3 gives 4 and 4 gives 1; an index out of range also gives 1.
    return i >= n || i < 1 ? 1 : i + 1;
}

int32_t pg_anterior(int32_t i, const poligono_t *pg)
{
    const int32_t n = pg_caras(pg);
    ASERTO(i > 0 && i <= pg_caras(pg));
    if (n == 0)
        return 0;
    return i <= 1 || i > n ? n : i - 1;
}

int32_t pg_vertice_mas_cercano(const punto_t *p, const poligono_t *pg)
{
    int32_t mejor = 0;
    double dmin = DBL_MAX;
    for (int32_t i = 1; i <= pg_caras(pg); i++) {
        const double d = p_dist2(p, pg_vertice(i, pg));
        // The strict comparison keeps the lowest index among vertices at equal distance.
        if (d < dmin) {
            dmin = d;
            mejor = i;
        }
    }
    return mejor;
}

double pg_area(const poligono_t *pg)
{
    double a = 0.;
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++) {
        const punto_t *p = pg_vertice(i, pg), *q = pg_vertice(pg_siguiente(i, pg), pg);
        // Signed trapezoid between the side and the x axis. For (0,0), (0,1), (1,1), (1,0),
        // clockwise, only the second side adds: (1 - 0) * (1 + 1) / 2 = 1.
        a += (q->x - p->x) * (p->y + q->y) / 2.;
    }
    return a;
}

lista_t *pg_cortes(const punto_t *p, const punto_t *q, int16_t recta, const poligono_t *pg)
{
    lista_t *cortes = l_crear();
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++) {
        punto_t *c = p_corte(p, q, recta, pg_vertice(i, pg), pg_vertice(pg_siguiente(i, pg), pg), 0);
        if (c != NULL)
            l_insertar_cola(c, cortes);
    }
    // Points that coincide with the next one (the first being the next of
    // the last) go, one at a time, from the start again each time.
    BOOL quitado = CIERTO;
    // A cut through a vertex can be found on both sides that meet there. The circular successor
    // also catches vertex 1, whose two cuts stand at opposite ends of the list. Extracting a node
    // ends the walk, and a single remaining point is never compared with itself.
    while (quitado && l_longitud(cortes) > 1) {
        quitado = FALSO;
        for (nodo_lista_t *nd = l_primero(cortes); nd != NULL; nd = l_siguiente(nd, cortes)) {
            nodo_lista_t *sig = l_siguiente_circular(nd, cortes);
            if (sig != nd && p_igual((punto_t *)l_dato(nd), (punto_t *)l_dato(sig))) {
                p_libera((punto_t *)l_extraer(sig, cortes));
                quitado = CIERTO;
                break;
            }
        }
    }
    return cortes;
}

int32_t pg_lado_cortado(const punto_t *p, const punto_t *q, const poligono_t *pg)
{
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++) {
        punto_t *c = p_corte(p, q, 0, pg_vertice(i, pg), pg_vertice(pg_siguiente(i, pg), pg), 0);
        if (c != NULL) {
            p_libera(c);
            return i;
        }
    }
    return 0;
}

BOOL pg_punto_en_contorno(const punto_t *p, const poligono_t *pg)
{
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++)
        if (p_contenido(p, pg_vertice(i, pg), pg_vertice(pg_siguiente(i, pg), pg)))
            return CIERTO;
    return FALSO;
}

lista_t *pg_lista_lados(const poligono_t *pg)
{
    lista_t *l = l_crear();
    const int32_t n = pg_caras(pg);
    for (int32_t i = 1; i <= n; i++) {
        l_insertar_cola(pg_vertice(i, pg), l);
        l_insertar_cola(pg_vertice(i, pg), l);
    }
    // A triangle gives P1 P1 P2 P2 P3 P3; moving the head to the tail leaves P1 P2 P2 P3 P3 P1.
    if (!l_vacia(l))
        l_insertar_cola(l_extraer_cabeza(l), l);
    return l;
}

void pg_libera(poligono_t *pg)
{
    if (pg == NULL)
        return;
    arr_DestruirPunteros(pg, (arr_operacion_t)p_libera);
}
