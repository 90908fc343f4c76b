// dtpil.cpp - the column table's section drawings (dtpil.h).
#include "dtpil.h"

#include "miraestr.h"
#include "vplan_primitivas.h"

void dtpil_dibuja_seccion_rect(vplan_salida_t *salida, double xc, double yc, double x, double y, dtpil_grupo_t esq,
                               dtpil_grupo_t caraX, dtpil_grupo_t caraY, const disp_cercos_t *cercos)
{
    if (salida == NULL || !(x > 0.0) || !(y > 0.0)) return;
    vplan_rectangulo(salida, xc - x / 2.0, yc - y / 2.0, xc + x / 2.0, yc + y / 2.0);
    // an odd face count has no place in the table's numbering: drawn one less
    tab_estr_pil_r_t e{};
    e.numBarrasEsq = esq.numBarras > 0 ? 4 : 0;
    e.numBarrasX = (uint8_t)(caraX.numBarras & ~1u);
    e.numBarrasY = (uint8_t)(caraY.numBarras & ~1u);
    e.dimXMin = e.dimXMax = x;
    e.dimYMin = e.dimYMax = y;
    if (e.numBarrasEsq == 0) return;   // no corners, no section of bars
    const unsigned n = mest_NumBarrasR(&e), hx = e.numBarrasX / 2u, hy = e.numBarrasY / 2u;
    for (unsigned b = 1; b <= n; b++) {
        // the numbering: corner, bottom face, corner, right face, corner,
        // top face, corner, left face
        double d = caraY.diametro;
        if (mest_EsEsquinaR(&e, b)) d = esq.diametro;
        else if ((b >= 2 && b <= hx + 1) || (b >= hx + hy + 4 && b <= 2 * hx + hy + 3)) d = caraX.diametro;
        if (!(d > 0.0)) continue;
        double bx = 0.0, by = 0.0;
        mest_PosBarraR(&e, xc, yc, b, &bx, &by);
        vplan_circulo(salida, bx, by, d / 2.0);
    }
    if (cercos == NULL) return;
    for (uint8_t k = 0; k < cercos->numCercos; k++) {
        const tab_cerco_t *c = &cercos->cerco[k];
        bool dentro = c->numBarras >= 2;   // a tie naming a bar the section lacks is left out
        for (uint8_t i = 0; dentro && i < c->numBarras; i++) dentro = c->barra[i] >= 1 && c->barra[i] <= n;
        if (dentro) mest_DibujaCercoR(salida, &e, xc, yc, c);
    }
}

void dtpil_dibuja_seccion_circ(vplan_salida_t *salida, double xc, double yc, double d, dtpil_grupo_t barras,
                               double diamEstribo)
{
    if (salida == NULL || !(d > 0.0)) return;
    vplan_circulo(salida, xc, yc, d / 2.0);
    tab_estr_pil_c_t e{};
    e.numBarras = barras.numBarras;
    e.diametroMin = e.diametroMax = d;
    const double r = barras.diametro > 0.0 ? barras.diametro / 2.0 : 0.0;
    if (r > 0.0)
        for (unsigned b = 1; b <= e.numBarras; b++) {
            double bx = 0.0, by = 0.0;
            mest_PosBarraC(&e, xc, yc, b, &bx, &by);
            vplan_circulo(salida, bx, by, r);
        }
    // the hoop round the bars, at the tie's centre line
    if (diamEstribo > 0.0 && e.numBarras > 0) vplan_circulo(salida, xc, yc, 0.425 * d + r + diamEstribo / 2.0);
}
