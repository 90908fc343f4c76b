// lbextrem.cpp - bar ends.
#include "lbextrem.h"

#include <cmath>
#include <cstdlib>

#include "losarcom.h"

double lb_patilla(double h)
{
    double f = fmin(h - 0.06, fmax(fmin(h - 0.06, 0.3), h / 2.0 + 0.1));
    if (f > 0.5) f = 0.5;
    if (f < 0.05) f = h - 0.03 >= 0.05 ? 0.05 : h - 0.03 >= 0.01 ? h - 0.03 : 0.01;
    return floor(f * 100.0 + 0.5) / 100.0;
}

BOOL lb_limites_corte(char IoS, int i, const lc_trozo_t *Ley, int *izq, int *der)
{
    return lc_limite_izquierdo_corte(IoS, i, Ley, izq) && lc_limite_derecho_corte(IoS, i, Ley, der);
}

BOOL lb_limites_cubrir(char IoS, int i, const lc_trozo_t *Ley, int *izq, int *der)
{
    const int n = Ley->numpuntos;
    if (i < 0 || i >= n) return FALSO;
    int k = i;
    if (lc_caracter_corte(IoS, &Ley->punto[k]) == 'D') k--;
    while (k >= 0 && lc_caracter_corte(IoS, &Ley->punto[k]) == 'N') k--;
    if (k < 0) return FALSO;
    *izq = k;
    k = i;
    if (lc_caracter_corte(IoS, &Ley->punto[k]) == 'I') k++;
    while (k < n && lc_caracter_corte(IoS, &Ley->punto[k]) == 'N') k++;
    if (k >= n) return FALSO;
    *der = k;
    return CIERTO;
}

static BOOL calculada(uint16_t losa, const lb_malla_t *m)
{
    return losa != 0xFFFFu && losa < m->numdelosas_de_calculo && losa < m->numdelosas && m->losas[losa].es_de_la_malla;
}

// Whether a point strictly between the abscissae x1 < x2 (cm) lies on a
// slab that is not calculated.
static BOOL hay_no_calculada(const lc_trozo_t *Ley, double x1, double x2, const lb_malla_t *m)
{
    for (int i = 0; i < Ley->numpuntos; i++) {
        const lc_punto_ley_t &p = Ley->punto[i];
        if (p.abscisa > x1 && p.abscisa < x2 && p.IniContFin != 'L' && !calculada(p.losa, m)) return CIERTO;
    }
    return FALSO;
}

void lb_maximos_de_barra(double a, double b, const lc_trozo_t *Ley, const lc_maximos_trozo_t *M, const lb_malla_t *m,
                         int *central, int *izq, int *der)
{
    *central = *izq = *der = -1;
    const double ca = a * 100.0, cb = b * 100.0, medio = (ca + cb) / 2.0;
    for (int k = 0; M != NULL && M->listaMaximos != NULL && k < M->numMaximos; k++) {
        const double x = M->listaMaximos[k];
        if (x < ca) *izq = k;
        else if (x > cb) {
            if (*der < 0) *der = k;
        } else if (*central < 0 || fabs(x - medio) < fabs(M->listaMaximos[*central] - medio)) {
            *central = k;
        }
    }
    if (*izq >= 0 && hay_no_calculada(Ley, M->listaMaximos[*izq], ca, m)) *izq = -1;
    if (*der >= 0 && hay_no_calculada(Ley, cb, M->listaMaximos[*der], m)) *der = -1;
}

BOOL lb_punto_cubierto(const lc_punto_ley_t *p, char HoV, char IoS, const lb_malla_t *m, BOOL montaje, BOOL *cubierto)
{
    *cubierto = CIERTO;
    if (!calculada(p->losa, m) || p->auxiliar) return CIERTO;
    const double pre = IoS == 'I' ? p->cuanPosPre : p->cuanNegPre;
    if (pre < 0.0) return FALSO;
    if (pre > 0.0) return CIERTO;
    *cubierto = FALSO;
    if (montaje) return CIERTO;
    const vs_datos_losa_t &l = m->losas[p->losa];
    if (l.tipo == 'U') return FALSO;
    const uint16_t s = l.tipo == 'A' ? l.Reti_de_Abaco : p->losa;
    *cubierto = lb_armadura_base(s, HoV, IoS, m).cada != 0;
    return CIERTO;
}
