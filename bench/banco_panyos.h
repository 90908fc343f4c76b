// banco_panyos.h - one-way panels of the large floors of the panel
// benchmarks: a rectangle with its contour, its reference point at the top
// left corner, joists along x, 0.12 m ribs, 0.30 m deep.  Header only.
#pragma once

#include "listas.h"
#include "pafich.h"
#include "panyo.h"
#include "planta.h"
#include "velkspy.h"
#include "velkstr.h"

// The panel (x0, y0) - (x0 + ancho, y0 + alto) of the floor, joists entre
// metres apart; con_datos also gives it its one-way data record.
inline panyo_t *banco_panyo_unidir(planta_uni_t *pl, double x0, double y0, double ancho, double alto,
                                   double entre = 0.20, BOOL con_datos = FALSO)
{
    panyo_t *pa = pa_crea(PANYO_UNIDIR, entre, 0.12, 0.30, p_crea(x0, y0 + alto), 0.0, NULL, NULL, 5, 10, pl);
    lista_t *r = l_crear();
    for (const punto_t &p : {punto_t{x0, y0}, punto_t{x0, y0 + alto}, punto_t{x0 + ancho, y0 + alto},
                             punto_t{x0 + ancho, y0}})
        l_insertar_cola(p_crea(p.x, p.y), r);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = r;
    pa_asigna_recs(recs, 1, pa, CIERTO);
    if (con_datos) pa_crea_datos_tipo(pa);
    l_insertar_cola(pa, pl->panyos);
    return pa;
}
