// solapes.h - the check that no two bar bodies of a detailed frame overlap
// in the section at mid-span of any span (the frame's tests and its
// detailing benchmark).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "array.h"
#include "portico.h"
#include "velknomb.h"
#include "vigbarra.h"
#include "vigdatos.h"

// The centre of every bar body of the frame in the section at x (dt, dz,
// diameter): each stored point less its bend code's radius; hairpins are
// across the section and left out.
struct solape_cuerpo_t {
    double dt, dz, fi;
};
inline std::vector<solape_cuerpo_t> solapes_cuerpos_en_x(const struct portico *p, double x)
{
    std::vector<solape_cuerpo_t> v;
    array_t *lista = arr_CrearPunteros();
    vig_barras_en_x(p, x, lista);
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(lista, i);
        if (b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO) continue;
        if (b->barra.numPuntos < 2 || b->barra.indSegLong + 1 >= b->barra.numPuntos) continue;
        const double fi = vig_diametro_barra(b), r = fi / 2;
        const uint16_t k = b->barra.indSegLong;
        auto corrige = [r](int32_t ajuste, double &dt, double &dz) {
            if (ajuste == 5) dz += r;
            if (ajuste == 7) dz -= r;
            if (ajuste == 6) dt -= r;
            if (ajuste == 8) dt += r;
        };
        double dt0 = 0, dz0 = 0, dt1 = 0, dz1 = 0;
        corrige(b->barra.punto[k].ajuste, dt0, dz0);
        corrige(b->barra.punto[k + 1].ajuste, dt1, dz1);
        // the levels of the spans' origins, for bars of other spans
        const uint16_t viga = b->barra.punto[k].viga;
        const double z0 = viga <= p->numVigas ? p->vertices[viga].z : 0;
        array_t *pos = arr_Crear(0, elem_PUNTO2D, 0);
        vig_posiciones_barra(b, dt0, z0 + dz1, pos);
        for (uint32_t j = 0; j < arr_GetNumElementos(pos); j++) {
            double t = 0, z = 0;
            arr_GetPunto2D(pos, j, &t, &z);
            v.push_back({t, z, fi});
        }
        arr_Destruir(pos);
    }
    arr_DestruirPunteros(lista, NULL);
    return v;
}

// One text for each overlap, with the frame's name and the span.
inline std::vector<std::string> solapes_a_media_luz(const struct portico *p, const char *nombre)
{
    std::vector<std::string> mal;
    for (uint16_t v = 0; p != NULL && v < p->numVigas; v++) {
        const double x = (p->vertices[v].x + p->vertices[v + 1].x) / 2;
        const std::vector<solape_cuerpo_t> c = solapes_cuerpos_en_x(p, x);
        for (size_t i = 0; i < c.size(); i++)
            for (size_t j = i + 1; j < c.size(); j++) {
                const double d = std::hypot(c[i].dt - c[j].dt, c[i].dz - c[j].dz);
                if (d >= (c[i].fi + c[j].fi) / 2 - 1e-6) continue;
                char t[200];
                snprintf(t, sizeof t, "%s, tramo %u: (%.4f, %.4f) y (%.4f, %.4f)", nombre, (unsigned)v, c[i].dt,
                         c[i].dz, c[j].dt, c[j].dz);
                mal.push_back(t);
            }
    }
    return mal;
}
