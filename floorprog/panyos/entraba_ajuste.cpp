// entraba_ajuste.cpp - the rectangle of a drop panel fitted to the ribs of
// its waffle (see entraba.h).
//
// Each corner has fixed side requirements (sentido) and preferred rib faces
// (lado): with s = hacia_fuera, corner 0 (-s, -s) (-1, -1), corner 1 (s, -s)
// (1, -1), corner 2 (s, s) (1, 1), corner 3 (-s, s) (-1, 1).  One diagonal
// is snapped and the other completed from it; on grid kinds that put
// admissible points at both faces of a rib (all but 1 and 4) the fitting is
// repeated from the other diagonal, corners on a rib moved inward across
// it first, until a pass changes nothing (at most 10 passes; without
// convergence the first pass's rectangle is put back).
#include "entraba.h"

#include "panyo.h"
#include "puntligx.h"
#include "veassert.h"

#define MODULO_FUENTE "entraba (PANYOS)"

static const double TOL = 0.00005;
static const int MAX_PASADAS = 10;

punto_t *m_punto_referencia_abacos = NULL;

void eab_libera_punto_guardado(void)
{
    if (m_punto_referencia_abacos != NULL) p_libera(m_punto_referencia_abacos);
    m_punto_referencia_abacos = NULL;
}

/* ---------------------------------------------------------------- small operations */

void eab_completa_rectangulo(const punto_t *p1, const punto_t *p3, double coseno, double seno, punto_t *p2,
                             punto_t *p4)
{
    ASERTO(p1 && p3 && p2 && p4);
    if (!(p1 && p3 && p2 && p4)) return;
    const double u1 = p1->x * coseno + p1->y * seno, v1 = -p1->x * seno + p1->y * coseno;
    const double u3 = p3->x * coseno + p3->y * seno, v3 = -p3->x * seno + p3->y * coseno;
    p2->x = u3 * coseno - v1 * seno;
    p2->y = u3 * seno + v1 * coseno;
    p4->x = u1 * coseno - v3 * seno;
    p4->y = u1 * seno + v3 * coseno;
}

void eab_desplaza_punto_girado(double *x, double *y, double du, double dv, double seno, double coseno)
{
    ASERTO(x && y);
    if (!(x && y)) return;
    const double u = *x * coseno + *y * seno + du;
    const double v = -*x * seno + *y * coseno + dv;
    *x = u * coseno - v * seno;
    *y = u * seno + v * coseno;
}

int eab_rectangulo_valido(punto_t *const rect[4])
{
    for (int i = 0; i < 4; i++)
        if (p_igual(rect[i], rect[(i + 1) % 4])) return 0;
    return 1;
}

int eab_cuadrante(const punto_t *p)
{
    const punto_t *ref = m_punto_referencia_abacos;
    if (ref == NULL || p == NULL) return 0;
    if (p->x <= ref->x - TOL) return p->y <= ref->y - TOL ? 3 : 2;
    return p->y <= ref->y - TOL ? 4 : 1;
}

/* ---------------------------------------------------------------- the fitting */

namespace {

struct ajuste_t {
    double coseno, seno;
    double paso_u, paso_v, ancho_u, ancho_v;
    int tipo;
    const punto_t *origen;
    int s;                       // hacia_fuera
    BOOL en_u[2] = {FALSO, FALSO};   // -u side (corners 0, 3), +u side (1, 2)
    BOOL en_v[2] = {FALSO, FALSO};   // -v side (corners 0, 1), +v side (2, 3)
};

// Side of each corner along u and v: -1 or +1.
const int s_lado_u[4] = {-1, 1, 1, -1};
const int s_lado_v[4] = {-1, -1, 1, 1};

BOOL &bandera_u(ajuste_t &a, int k) { return a.en_u[s_lado_u[k] > 0 ? 1 : 0]; }
BOOL &bandera_v(ajuste_t &a, int k) { return a.en_v[s_lado_v[k] > 0 ? 1 : 0]; }

// New point: q snapped as corner k, refreshing that corner's flags.
punto_t *ajusta_esquina(ajuste_t &a, const punto_t *q, int k)
{
    BOOL fu = FALSO, fv = FALSO;
    punto_t *r = plig_ajusta_punto_a_nervios(q, a.coseno, a.seno, a.paso_u, a.paso_v, a.origen, a.tipo, a.ancho_u,
                                             a.ancho_v, a.s * s_lado_u[k], a.s * s_lado_v[k], s_lado_u[k],
                                             s_lado_v[k], &fu, &fv);
    bandera_u(a, k) = fu;
    bandera_v(a, k) = fv;
    return r;
}

void pon(punto_t *destino, punto_t *origen)
{
    if (origen == NULL) return;
    *destino = *origen;
    p_libera(origen);
}

// Completes the pair other than (i, i + 2) from it.
void completa_desde(punto_t *rect[4], int i, double coseno, double seno)
{
    if (i == 0) eab_completa_rectangulo(rect[0], rect[2], coseno, seno, rect[1], rect[3]);
    else eab_completa_rectangulo(rect[1], rect[3], coseno, seno, rect[0], rect[2]);
}

}   // namespace

void eab_ajusta_abaco_a_nervios(punto_t *rect[4], panyo_t *reticular, double seno, double coseno, int hacia_fuera,
                                int cuadrante)
{
    ASERTO_PUNTERO(rect);
    ASERTO_PUNTERO(reticular);
    if (rect == NULL || reticular == NULL) return;
    for (int k = 0; k < 4; k++)
        if (rect[k] == NULL) {
            ASERTO_PUNTERO(rect[k]);
            return;
        }
    ajuste_t a;
    a.coseno = coseno;
    a.seno = seno;
    pa_reticula(reticular, &a.paso_u, &a.paso_v);
    uint8_t tipo = 0;
    pa_nervios(reticular, &a.ancho_u, &a.ancho_v, &tipo);
    a.tipo = tipo;
    a.origen = pa_punto(reticular);
    a.s = hacia_fuera ? 1 : 0;
    const double du = a.ancho_u / 2 + 0.0005, dv = a.ancho_v / 2 + 0.0005;

    // First diagonal by quadrant.
    int par;
    if (cuadrante == 2 || cuadrante == 4) {
        completa_desde(rect, 0, coseno, seno);
        pon(rect[1], ajusta_esquina(a, rect[1], 1));
        pon(rect[3], ajusta_esquina(a, rect[3], 3));
        completa_desde(rect, 1, coseno, seno);
        par = 0;
    } else {
        pon(rect[0], ajusta_esquina(a, rect[0], 0));
        pon(rect[2], ajusta_esquina(a, rect[2], 2));
        completa_desde(rect, 0, coseno, seno);
        par = 1;
    }
    if (a.tipo == 1 || a.tipo == 4) return;

    punto_t guardado[4];
    for (int k = 0; k < 4; k++) guardado[k] = *rect[k];
    for (int pasada = 0; pasada < MAX_PASADAS; pasada++) {
        punto_t *nuevos[2] = {NULL, NULL};
        for (int j = 0; j < 2; j++) {
            const int k = par + 2 * j;
            punto_t q = *rect[k];
            const double mu = bandera_u(a, k) ? -s_lado_u[k] * du : 0.0;   // inward across the rib
            const double mv = bandera_v(a, k) ? -s_lado_v[k] * dv : 0.0;
            eab_desplaza_punto_girado(&q.x, &q.y, mu, mv, seno, coseno);
            nuevos[j] = ajusta_esquina(a, &q, k);
        }
        const bool quieto = nuevos[0] != NULL && nuevos[1] != NULL && p_igual(nuevos[0], rect[par]) &&
                            p_igual(nuevos[1], rect[par + 2]);
        if (quieto) {
            p_libera(nuevos[0]);
            p_libera(nuevos[1]);
            return;
        }
        pon(rect[par], nuevos[0]);
        pon(rect[par + 2], nuevos[1]);
        completa_desde(rect, par, coseno, seno);
        par = 1 - par;
    }
    for (int k = 0; k < 4; k++) *rect[k] = guardado[k];
}
