// lccompru.cpp - the checks of the slab data as the hand-over is read.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccompru.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "convers.h"
#include "lcrechazo.h"
#include "losals.h"
#include "losanud.h"
#include "veassert.h"

// Settles the side fixities of a contour and ends the run on a point or hypothesis that the slab
// model cannot take. A contour goes through three passes: its side kinds are checked whole, the
// column sides take their neighbours' value, and the contour's factor is applied last, so the
// neighbour search reads unscaled coefficients. The functions share no state; a check that passes
// simply returns.
void lc_coef_empotramiento_contorno(uint16_t n, lc_punto_prulos_t *ppt, double CoefEmpContorno, uint16_t numContorno)
{
    for (uint16_t i = 0; i < n; i++) {
        const char t = ppt[i].tipoLado;
        if (t == 'P') {
            if (ppt[i].CoefEmp != 1.)
                lc_rechaza(LC_RECHAZO_FICHERO,
                           "Lado de pilar con coeficiente de empotramiento %g (debe ser 1), contorno %u, punto %u",
                           ppt[i].CoefEmp, numContorno, i + 1u);
        } else if (t != 'E' && t != 'H') {
            lc_rechaza(LC_RECHAZO_FICHERO, "Lado de tipo '%c' (E, H o P), contorno %u, punto %u", t, numContorno,
                       i + 1u);
        }
    }
    // only the sides that are not 'P' are read: settling in place is order-free
    for (uint16_t i = 0; i < n; i++) {
        if (ppt[i].tipoLado != 'P') continue;
        double adelante = 1., atras = 1.;
        bool hay = false;
        // The contour is a ring, so the search wraps modulo n. With sides E 0.5, P, P, H 0.8,
        // point 1 skips the other column side and finds 0.8 forward, then 0.5 backward, and takes
        // 0.5.
        for (uint16_t k = 1; k < n; k++) {
            const lc_punto_prulos_t &q = ppt[(i + k) % n];
            if (q.tipoLado != 'P') {
                adelante = q.CoefEmp, hay = true;
                break;
            }
        }
        // If nothing was found forward, the whole ring is column sides and a backward search would
        // be useless.
        for (uint16_t k = 1; hay && k < n; k++) {
            const lc_punto_prulos_t &q = ppt[(i + n - k) % n];
            if (q.tipoLado != 'P') {
                atras = q.CoefEmp;
                break;
            }
        }
        ppt[i].CoefEmp = hay ? std::fmin(adelante, atras) : 1.;
    }
    ASERTO(CoefEmpContorno >= 0. && CoefEmpContorno <= 1.);
    for (uint16_t i = 0; i < n; i++) ppt[i].CoefEmp *= CoefEmpContorno;
}

void lc_comprueba_rango_punto(double x, double y, const malla_losas_t *m)
{
    // Grid coordinates are shifted by the origin and scaled, then combined along the two grid
    // directions to give plan coordinates.
    const double u = (x + m->OrgX) * m->deltaX, v = (y + m->OrgY) * m->deltaY;
    const double px = prec_redondea_1e8(u * m->cos_alfa + v * m->cos_beta) + m->BaseX;
    const double py = prec_redondea_1e8(u * m->sen_alfa + v * m->sen_beta) + m->BaseY;
    lc_geometria_t g;
    memset(&g, 0, sizeof g);
    g.cos_alfa = m->cos_alfa, g.sen_alfa = m->sen_alfa, g.cos_beta = m->cos_beta, g.sen_beta = m->sen_beta;
    const struct {
        char HoV;
        double limite;
    } casos[] = {{'H', -DBL_MAX}, {'H', DBL_MAX}, {'V', -DBL_MAX}, {'V', DBL_MAX}};
    for (const auto &c : casos) {
        const int32_t cm = lc_abscisa_alin_cm(c.HoV, px, py, &g, c.limite);
        // The limits themselves are refused: 32766 cm passes, 32767 does not.
        if (cm <= -32768 || cm >= 32767)
            lc_rechaza_texto(LC_RECHAZO_DATOS, 75, px, py, cm, c.HoV);
    }
}

void lc_comprueba_cargas_posibles(char c, uint16_t numHip)
{
    if (c == 'S') return;
    if (c != '3') ASERTO_TEXTO(c == '4', "cargas_posibles == '4'");
    // texts 36 and 37 or 38 of the slab group: catalog texts 53 and 54 or 55
    lc_rechaza(LC_RECHAZO_DATOS, "%s%s (hip\xA2tesis %u)", lc_texto_losas(53), lc_texto_losas(c == '3' ? 54 : 55),
               (unsigned)numHip);
}
