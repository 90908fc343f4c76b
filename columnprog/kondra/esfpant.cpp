// esfpant.cpp - the shear-wall panels' results (see esfpant.h).
#define MODULO_FUENTE "esfpant (KONDRA)"

#include "esfpant.h"

#include <cstring>

#include "veassert.h"

uint32_t esfpant_num_esfuerzos(uint16_t nx, uint16_t ny) { return 2u * nx * ny * 3u * 8u; }

uint16_t esfpant_triangulos_nudo(uint16_t nx, uint16_t ny, uint16_t ix, uint16_t iy, uint32_t triangulo[8],
                                 uint8_t vertice[8])
{
    uint16_t n = 0;
    auto pon = [&](int64_t t, uint8_t v) {
        triangulo[n] = (uint32_t)t;
        vertice[n] = v;
        n++;
    };
    const bool igual = (ix % 2) == (iy % 2);
    const int64_t NX = nx, IX = ix, IY = iy;
    if (iy > 0) {
        const int64_t b = (2 * IY - 2) * NX + 2 * IX - 1;   // the row of cells below the node
        if (ix > 0) {
            pon(b, 0);
            if (!igual) pon(b - 1, 2);
        }
        if (ix < nx) {
            if (!igual) pon(b + 1, 2);
            pon(b + 2, 1);
        }
    }
    if (iy < ny) {
        const int64_t b = 2 * IY * NX + 2 * IX - 1;         // the row above
        if (ix > 0) {
            pon(b - 1, 1);
            if (!igual) pon(b, 2);
        }
        if (ix < nx) {
            if (!igual) pon(b + 2, 2);
            pon(b + 1, 0);
        }
    }
    return n;
}

void esfpant_media_nudo(uint32_t t, int vertice, const double *esfuerzos, uint16_t numhiptotal, uint16_t *cuenta,
                        double *acum)
{
    ASERTO(0 <= vertice && vertice <= 2);
    if (vertice < 0 || vertice > 2) return;
    (*cuenta)++;
    const size_t n = 8u * numhiptotal;
    const double *bloque = esfuerzos + n * (3u * (size_t)t + (size_t)vertice);
    for (size_t i = 0; i < n; i++)
        acum[i] = *cuenta == 1 ? bloque[i] : ((*cuenta - 1) * acum[i] + bloque[i]) / *cuenta;
}

BOOL esfpant_desplazamientos(const esfpant_panel_t *panel, const double *des, uint32_t numVar, uint16_t numhiptotal,
                             const char *nombre, double *salida)
{
    const uint32_t nx = panel->numTriang_x, ny = panel->numTriang_y, ancho = 2 * nx + 1;
    if (nx == 0 || ny == 0) {
        aviso_interno("%s: panel sin celdas (%u x %u)", FALSO, nombre, (unsigned)nx, (unsigned)ny);
        return FALSO;
    }
    // every number first, so that a bad one leaves nothing written
    for (uint32_t ix = 0; ix <= 2 * nx; ix += 2)
        for (uint32_t iy = 0; iy <= 2 * ny; iy += 2) {
            const int64_t nudo = panel->nudo[iy * ancho + ix], parte = panel->parte[iy * ancho + ix];
            if (nudo <= 0 || 3 * nudo > (int64_t)numVar || parte <= 0 || 3 * parte > (int64_t)numVar) {
                aviso_interno("%s: el punto (%u, %u) tiene nudo %ld y diafragma %ld, fuera de las %u variables", FALSO,
                              nombre, (unsigned)ix, (unsigned)iy, (long)nudo, (long)parte, (unsigned)numVar);
                return FALSO;
            }
        }
    double *s = salida;
    for (uint32_t ix = 0; ix <= 2 * nx; ix += 2) {
        const double X = panel->x1 + (panel->x2 - panel->x1) * ix / (2. * nx) + panel->xoff;
        const double Y = panel->y1 + (panel->y2 - panel->y1) * ix / (2. * nx) + panel->yoff;
        for (uint32_t iy = 0; iy <= 2 * ny; iy += 2) {
            const size_t nudo = (size_t)panel->nudo[iy * ancho + ix], parte = (size_t)panel->parte[iy * ancho + ix];
            for (uint16_t h = 0; h < numhiptotal; h++) {
                const double *a = des + (size_t)numVar * h + 3 * (nudo - 1);
                const double *p = des + (size_t)numVar * h + 3 * (parte - 1);
                *s++ = p[0] - Y * p[2];
                *s++ = p[1] + X * p[2];
                *s++ = a[0] + a[1] * panel->yoff - a[2] * panel->xoff;
                *s++ = a[1];
                *s++ = a[2];
                *s++ = p[2];
            }
        }
    }
    return CIERTO;
}

void esfpant_fuerzas(uint16_t nx, uint16_t ny, const double *esfuerzos, uint16_t numhiptotal, double *salida)
{
    const size_t n = 8u * numhiptotal;
    double *s = salida;
    for (uint16_t ix = 0; ix <= nx; ix++)
        for (uint16_t iy = 0; iy <= ny; iy++) {
            uint32_t tri[8];
            uint8_t ver[8];
            const uint16_t numtriang = esfpant_triangulos_nudo(nx, ny, ix, iy, tri, ver);
            ASERTO(numtriang > 0 && numtriang <= 8);
            uint16_t cuenta = 0;
            memset(s, 0, n * sizeof(double));
            for (uint16_t k = 0; k < numtriang; k++) esfpant_media_nudo(tri[k], ver[k], esfuerzos, numhiptotal, &cuenta, s);
            s += n;
        }
}
