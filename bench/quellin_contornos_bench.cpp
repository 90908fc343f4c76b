// quellin_contornos_bench.cpp - the punching surfaces' stages on the slab
// steps' anchor building: a 60 m x 60 m flat slab a storey with 121
// columns of 0.40 m at 6 m and two 0.50 m x 0.40 m holes beside two of
// them (0.30 m off a face), 20 storeys (2,420 supports); each slab's
// contours (its outline, the columns, the holes) through the surface loop
// with every stage built, three surfaces a slab (the third reaches the
// holes).  Then 5 and 10 storeys, so that the growth with the storeys
// shows.  The widening's halved steps and the slabs refused are printed
// beside the figure.
// Aim (optimised build, one core): the 20 storeys under 5 s, linear in storeys.
// Measured here (optimised, shared machine): 2.7 s for the 20 storeys,
// 0.14 s a storey at 5, 10 and 20 storeys; no step halved, no slab refused.
#include <cstdio>
#include <vector>

#include "banco_tiempos.h"
#include "lpcalc.h"
#include "lpensancha.h"

static const int kColumnas = 11;   // a side
static const double kVano = 6.0, kLado = 0.40, kCanto = 0.25;

static void anyade(lp_contornos_t *s, double x0, double y0, double x1, double y1, char tipo, bool horario)
{
    const double xs[4] = {x0, horario ? x0 : x1, x1, horario ? x1 : x0};
    const double ys[4] = {y0, horario ? y1 : y0, y1, horario ? y0 : y1};
    const int k = lp_nuevo_contorno(s);
    for (int j = 0; j < 4; j++) {
        lp_punto_t q = {};
        q.x = xs[j], q.y = ys[j], q.tipolado = tipo;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
}

// One storey's slab: the outline counter-clockwise, columns and holes
// clockwise, as the slab model writes them.
static lp_contornos_t *planta()
{
    lp_contornos_t *s = lp_crea_contornos(lp_distancia_banda(kCanto, 0.5));
    anyade(s, -0.5, -0.5, 60.5, 60.5, 'P', false);
    for (int i = 0; i < kColumnas; i++)
        for (int j = 0; j < kColumnas; j++) {
            const double x = i * kVano, y = j * kVano;
            anyade(s, x - kLado / 2, y - kLado / 2, x + kLado / 2, y + kLado / 2, 'P', true);
        }
    for (const double c : {12.0, 36.0}) anyade(s, c + 0.5, c - 0.2, c + 1.0, c + 0.2, 'H', true);
    return s;
}

static int comprueba(void *, lp_contornos_t *, int superficie) { return superficie < 2 ? 1 : 0; }

int main()
{
    lp_etapas_t etapas = lp_etapas;
    etapas.comprueba_y_arma = comprueba;
    lp_losa_calculo_t c{};
    c.obra = "\\OBRAS\\BANCO";
    c.canto = kCanto;
    c.pasoSuperficies = 0.75;
    c.xmin = -0.5, c.ymin = -0.5, c.xmax = 60.5, c.ymax = 60.5;
    bool bien = true;
    double porPlanta[3] = {0, 0, 0};
    const int plantas[3] = {5, 10, 20};
    for (int k = 0; k < 3; k++) {
        long soportes = 0, superficies = 0, rechazadas = 0;
        const long reintentos = lp_ensancha_reintentos();
        const banco_tiempos_t t = banco_mide(3, [&] {
            soportes = superficies = rechazadas = 0;
            for (int p = 0; p < plantas[k]; p++) {
                lp_contornos_t *s = planta();
                soportes += kColumnas * kColumnas;
                const lp_resultado_t r = lp_calcula_contornos(s, &etapas, &c);
                superficies += r.superficies;
                if (r.codigo != LP_BIEN) {
                    if (rechazadas++ == 0 && k == 0)
                        printf("quellin_contornos: losa rechazada (%d): %s en (%g, %g)\n", r.codigo,
                               r.etapa != NULL ? r.etapa : "-", r.x, r.y);
                }
            }
        });
        if (rechazadas != 0 || superficies != 3L * plantas[k]) bien = false;
        porPlanta[k] = t.mejor / plantas[k];
        printf("quellin_contornos: %d plantas, %ld soportes, %ld superficies: mejor %.1f ms, media %.1f ms%s; "
               "pasos partidos %ld, losas rechazadas %ld\n",
               plantas[k], soportes, superficies, t.mejor, t.suma / 3, k == 2 ? " (objetivo < 5000 ms)" : "",
               (lp_ensancha_reintentos() - reintentos) / 3, rechazadas);
    }
    printf("quellin_contornos: ms por planta %.2f, %.2f, %.2f (lineal si se mantienen)\n", porPlanta[0], porPlanta[1],
           porPlanta[2]);
    printf(bien ? "quellin_contornos: superficies correctas\n" : "quellin_contornos: SUPERFICIES INCORRECTAS\n");
    return bien ? 0 : 1;
}
