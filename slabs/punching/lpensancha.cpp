// lpensancha.cpp - the widening of the punching contours.
#define MODULO_FUENTE "lpensancha (QUELLIN)"
#include "lpensancha.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "convers.h"
#include "lpcalc.h"
#include "lpesquina.h"
#include "lplazos.h"
#include "plat_proceso.h"
#include "velkcont.h"
#include "velkspy.h"

static const char *const ETAPA = "ensancha_contornos";

static long s_reintentos;   // halved steps of the run

long lp_ensancha_reintentos(void)
{
    return s_reintentos;
}

static short rechaza(double x, double y)
{
    lp_rechaza_etapa(ETAPA, x, y);
    return LP_ETAPA_RECHAZA;
}

/* ------------------------------------------------------------ self-cuts */

int lp_inserta_cortes_propios(lp_contorno_t *c)
{
    if (c->numPuntos < 3) return 0;
    lc_contorno_t lc;
    lp_a_lc(c, &lc);
    lc_inserta_cortes_propios(&lc);
    const int nuevos = lp_de_lc(c, &lc);
    lp_libera_lc(&lc);
    return nuevos;
}

int ver_si_vale(lp_contorno_t *c)
{
    if (filtra_un_contorno(c, NULL)) return LP_LAZOS_ROTO;
    lp_inserta_cortes_propios(c);
    return lp_comprueba_lazos(c);
}

/* ------------------------------------------------------------ rounded corners */

int lp_esquina_redondeada(const lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d,
                          std::vector<lp_punto_t> *puntos)
{
    puntos->clear();
    if (P1->tipolado != 'P' || P2->tipolado != 'P') return 0;
    const double L1 = std::hypot(P2->x - P1->x, P2->y - P1->y), L2 = std::hypot(P3->x - P2->x, P3->y - P2->y);
    if (!(L1 > 0.) || !(L2 > 0.)) return 0;
    const double c1 = (P2->x - P1->x) / L1, s1 = (P2->y - P1->y) / L1;
    const double c2 = (P3->x - P2->x) / L2, s2 = (P3->y - P2->y) / L2;
    const double giro = -std::atan2(c1 * s2 - s1 * c2, c1 * c2 + s1 * s2);   // > 0: a turn to the right
    if (!(giro > 1e-9) || giro >= M_PI - 1e-9) return 0;
    // From the end of side 1 moved left to the start of side 2 moved left,
    // clockwise round the corner.
    const double a0 = std::atan2(c1, -s1);
    const int n = (int)std::ceil(giro / (M_PI / 12.) - 1e-9);
    for (int k = 0; k <= n; k++) {
        const double a = a0 - giro * k / n;
        lp_punto_t p = {};
        p.x = prec_redondea(P2->x + d * std::cos(a), 1e-8);
        p.y = prec_redondea(P2->y + d * std::sin(a), 1e-8);
        p.tipolado = 'P';
        puntos->push_back(p);
    }
    return (int)puntos->size();
}

/* ------------------------------------------------------------ the stage */

namespace {

// Whether some point of b lies nearer than dist to a support side of a:
// an outline moved inward by dist whose sides turned over on the way.
BOOL mas_cerca_que(const lp_contorno_t *b, const lp_contorno_t *a, double dist)
{
    const double limite = dist * (1. - 1e-6) - 1e-9;
    for (int32_t k = 0; k < b->numPuntos; k++)
        for (int32_t j = 0; j < a->numPuntos; j++) {
            if (a->punto[j].tipolado != 'P') continue;
            const lp_punto_t &p = a->punto[j], &q = a->punto[lp_siguiente(j, a)];
            const double dx = q.x - p.x, dy = q.y - p.y, L2 = dx * dx + dy * dy;
            double t = L2 > 0. ? ((b->punto[k].x - p.x) * dx + (b->punto[k].y - p.y) * dy) / L2 : 0.;
            t = t < 0. ? 0. : (t > 1. ? 1. : t);
            if (std::hypot(b->punto[k].x - p.x - t * dx, b->punto[k].y - p.y - t * dy) < limite) return CIERTO;
        }
    return FALSO;
}

// A scratch set of one contour: the widened outline, freed whole (its
// points, or the old points swapped into it) when it goes.
struct Nuevo {
    lp_contornos_t *s;
    explicit Nuevo(double canto) : s(lp_crea_contornos(canto)) { lp_nuevo_contorno(s); }
    ~Nuevo() { lp_libera_contornos(s); }
    Nuevo(const Nuevo &) = delete;
    Nuevo &operator=(const Nuevo &) = delete;
    lp_contorno_t *c() { return &s->contorno[0]; }
};

void informe(const char *texto, const lp_contorno_t *c, int i)
{
    if (s_InfoPunz == NULL) return;
    fputs(texto, s_InfoPunz);
    lp_lista_contorno(c, i, s_InfoPunz);
}

}   // namespace

short ensancha_contornos(const char *obra, lp_contornos_t *set, int superficie)
{
    const double d = set->canto;
    if (set->numContornos == 0) return 0;
    // Preparation: every contour from the start, each side's distance.
    BOOL hay_bordes_apoyados = FALSO;
    for (int32_t i = 0; i < set->numContornos; i++) {
        lp_contorno_t &c = set->contorno[i];
        if (c.numPuntos < 3) return rechaza(c.numPuntos > 0 ? c.punto[0].x : 0., c.numPuntos > 0 ? c.punto[0].y : 0.);
        c.paso_ampliado = 1.;
        c.factor_ampliado = 0.;
        c.con_lados_P = 0;
        for (int32_t j = 0; j < c.numPuntos; j++) {
            lp_punto_t &p = c.punto[j];
            if (p.tipolado == 'H') p.ampliar = 0.;
            else if (p.tipolado == 'P') {
                p.ampliar = d;
                c.con_lados_P = 1;
                hay_bordes_apoyados = CIERTO;
            } else
                return rechaza(p.x, p.y);
        }
    }
    if (!hay_bordes_apoyados || !(d > 0.) || !std::isfinite(d))
        return rechaza(set->contorno[0].punto[0].x, set->contorno[0].punto[0].y);

    const BOOL dividepunz = plat_entorno_definido("DIVIDEPUNZ") != 0;
    const BOOL redondeado = plat_entorno_definido("NUEVOPUN") != 0;
    std::vector<lp_punto_t> arco;
    short cambio = 0;
    int aceptados = 0;   // steps held in this call, for the drawings' numbers
    for (BOOL otra = CIERTO; otra;) {
        otra = FALSO;
        for (int i = 0; i < set->numContornos; i++) {
            lp_contorno_t *c = &set->contorno[i];
            if (c->paso_ampliado == 0.) continue;   // finished
            const double paso = c->paso_ampliado;
            Nuevo nuevo(d);
            lp_contorno_t *n = nuevo.c();
            for (int32_t j = 0; j < c->numPuntos; j++) {
                lp_punto_t previo = c->punto[lp_anterior(j, c)];   // the offset may retag it
                if (redondeado &&
                    lp_esquina_redondeada(&previo, &c->punto[j], &c->punto[lp_siguiente(j, c)], d * paso, &arco) > 0) {
                    for (lp_punto_t &q : arco) {
                        q.ampliar = d;
                        lp_anyade_punto(&q, n);
                    }
                    continue;
                }
                lp_punto_t pts[LP_ESQUINA_MAX_PUNTOS] = {};
                lp_contorno_t esquina = {};
                esquina.punto = pts;
                double alfa = 0., beta = 0.;
                // A corner of no turn or with a side of no length places no
                // point of its own: its neighbours' offsets run through it.
                if (lp_esquina_ampliada(&previo, &c->punto[j], &c->punto[lp_siguiente(j, c)], d * paso, &alfa, &beta,
                                        &esquina) != 0)
                    continue;
                if (esquina.numPuntos <= 0 || esquina.numPuntos > LP_ESQUINA_MAX_PUNTOS)
                    return rechaza(c->punto[j].x, c->punto[j].y);
                for (int k = 0; k < esquina.numPuntos; k++) {
                    pts[k].ampliar = pts[k].tipolado == 'P' ? d : 0.;
                    lp_anyade_punto(&pts[k], n);
                }
            }
            if (n->numPuntos < 3) return rechaza(c->punto[0].x, c->punto[0].y);
            lp_calcula_limites(n);
            informe("\n>>> Antes de filtra_un_contorno\n", n, i);
            if (filtra_un_contorno(n, NULL)) {
                // Shrunk to nothing: only an outline that encloses the slab can.
                if (c->hueco_o_pilar != 'P') return rechaza(c->punto[0].x, c->punto[0].y);
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d desaparece al ensancharlo y se quita\n", i);
                lp_borra_contorno(i, set);
                i--;
                cambio = 1;
                continue;
            }
            informe("\n>>> Despues de filtra_un_contorno\n", n, i);
            const int vale = ver_si_vale(n);
            if (vale == LP_LAZOS_ROTO) return rechaza(c->punto[0].x, c->punto[0].y);
            if (vale == 0) {
                c->paso_ampliado = paso / 2.;
                s_reintentos++;
                if (c->paso_ampliado < LP_PASO_MINIMO) return rechaza(c->punto[0].x, c->punto[0].y);
                if (s_InfoPunz != NULL)
                    fprintf(s_InfoPunz, "El contorno %d se cruza al ensancharlo: se prueba con un paso de %g\n", i,
                            c->paso_ampliado);
                otra = CIERTO;
                continue;
            }
            // The step holds: the contour takes the new outline.
            const char K = c->hueco_o_pilar;
            const double factor = c->factor_ampliado + paso;
            lp_contorno_t *v = nuevo.c();
            std::swap(c->punto, v->punto);
            std::swap(c->numPuntos, v->numPuntos);
            lp_calcula_limites(c);
            c->factor_ampliado = factor;
            if (factor <= 0.99999) {
                c->paso_ampliado = 1. - factor;
                otra = CIERTO;
            } else
                c->paso_ampliado = 0.;
            cambio = 1;
            if (s_InfoPunz != NULL) lp_lista_contornos(set, s_InfoPunz, "Despues de ver_si_vale");
            if (dividepunz) lp_dxf_contornos(obra, set, superficie * 100 + 2000 + aceptados, 0);
            aceptados++;
            const int32_t antes = set->numContornos;
            const double x0 = c->punto[0].x, y0 = c->punto[0].y;
            int r = autofunde(i, K, set);
            if (r == LP_LAZOS_ROTO) return rechaza(x0, y0);
            if (K == 'H' && set->numContornos < antes) return rechaza(x0, y0);   // a column's outline lost
            // An outline that encloses the slab and turned over whole keeps
            // its turning: every point left nearer than the step to the
            // sides it came from says so, and nothing of it is left.
            std::vector<int32_t> revisar;   // what the step left of contour i, highest index last
            if (r == 0) revisar.push_back(i);
            for (int32_t k = antes - r; k < set->numContornos; k++) revisar.push_back(k);
            for (size_t n = revisar.size(); n-- > 0;) {
                const int32_t m = revisar[n];
                if (set->contorno[m].hueco_o_pilar != 'P' || !mas_cerca_que(&set->contorno[m], v, d * paso)) continue;
                if (s_InfoPunz != NULL)
                    fprintf(s_InfoPunz, "El contorno %d se vuelve del reves al ensancharlo y se quita\n", (int)m);
                lp_borra_contorno(m, set);
                if (m == i) r = 1;
            }
            if (r == 1) i--;
            if (s_InfoPunz != NULL) lp_lista_contornos(set, s_InfoPunz, "Despues de autofunde");
        }
        if (otra) lp_filtra_puntos(set);
    }
    return cambio;
}
