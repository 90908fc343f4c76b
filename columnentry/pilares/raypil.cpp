// raypil.cpp - hatching of a column's section by birth, continuity or end (raypil.h).
#define MODULO_FUENTE "raypil (VU2DAV)"
#include "raypil.h"

#include <cmath>

#define RAYPIL_2_DIR 2   // RAYADO_2_DIR of the job's options

#include "tramado.h"
#include "veassert.h"
#include "velkspy.h"

// The cosine and the sine of 45 degrees are equal, so one factor serves both terms of the angle
// sum.
#define RAYPIL_COS_45 0.70710678

// Rounds to six decimals with halves going up, also below zero: -2.5e-6 becomes -2e-6.
static double redondea(double t) { return floor(t * 1e6 + 0.5) / 1e6; }

// Turns the point by minus the frame's angle and divides by d, so stripe lines d apart fall on
// whole values of y. With d 0.5, c 0 and s 1, point (1, 2) becomes (4, -2). d must not be zero.
void raypil_a_ejes_rayado(punto_t *p, double d, double c, double s)
{
    const double u = (p->x * c + p->y * s) / d;
    const double v = (p->y * c - p->x * s) / d;
    p->x = redondea(u);
    p->y = redondea(v);
}

void raypil_de_ejes_rayado(punto_t *p, double d, double c, double s)
{
    const double x = p->x * d, y = p->y * d;
    p->x = redondea(x * c - y * s);
    p->y = redondea(x * s + y * c);
}

// The order of the points is not kept: slot k now holds another point, so a walk must look at k
// again before moving on. The block may move when it shrinks, so references into the list do not
// outlive the call.
void raypil_quita_punto(uint32_t k, tramado_t *t)
{
    ASERTO_TEXTO(k < t->numpuntos, "k < tramado->numpuntos");
    if (k >= t->numpuntos) return;
    t->punto[k] = t->punto[t->numpuntos - 1];
    t->numpuntos--;
    // An emptied list is freed here and its pointer cleared, so the block is never resized to zero
    // bytes.
    if (t->numpuntos == 0) {
        mem_free(t->punto);
        t->punto = NULL;
        t->reservados = 0;
    } else {
        t->punto = (punto_tramado_t *)mem_realloc(t->punto, t->numpuntos * sizeof(punto_tramado_t));
        t->reservados = t->numpuntos;
    }
}

// The 'F' that closes the stripe starting at point i: the nearest one at or
// to the right of it on its line; -1 when there is none.
static int64_t fin_de_raya(const tramado_t *t, uint32_t i)
{
    const punto_tramado_t &a = t->punto[i];
    // The signed 64-bit type holds any 32-bit index as well as -1.
    int64_t elegido = -1;
    for (uint32_t j = 0; j < t->numpuntos; j++) {
        const punto_tramado_t &b = t->punto[j];
        // The y values are compared exactly, with no tolerance.
        if (j == i || b.ex != 'F' || b.y != a.y || b.x < a.x) continue;
        ASERTO_TEXTO(b.x != a.x, "punto F con la misma x que su I");
        if (elegido < 0 || b.x < t->punto[elegido].x) {
            elegido = j;
        } else if (b.x == t->punto[elegido].x) {
            ASERTO_TEXTO(b.x != t->punto[elegido].x, "dos puntos F con la misma x");
        }
    }
    return elegido;
}

void raypil_recorre_tramado(struct vplan_salida_t *salida, struct tramado_t *t, double d, double c1, double s1,
                            raypil_linea_t linea, int32_t dato)
{
    // The index moves on only past points that stay in the list; after a removal the same slot is
    // read again.
    uint32_t i = 0;
    while (i < t->numpuntos) {
        switch (t->punto[i].ex) {
        case 'I': {
            const int64_t f = fin_de_raya(t, i);
            if (f < 0) {
                ASERTO_TEXTO(f >= 0, "raya sin punto F");
                raypil_quita_punto(i, t);
                break;
            }
            punto_t a = {t->punto[i].x, t->punto[i].y};
            punto_t b = {t->punto[f].x, t->punto[f].y};
            raypil_de_ejes_rayado(&a, d, c1, s1);
            raypil_de_ejes_rayado(&b, d, c1, s1);
            linea(salida, a.x, a.y, b.x, b.y, dato);
            // The higher index goes first because the last point fills the gap. With four points
            // and the pair at 0 and 3, removing 0 first would move the 'F' into slot 0 and leave
            // index 3 out of range.
            const uint32_t alto = (uint32_t)f > i ? (uint32_t)f : i;
            const uint32_t bajo = (uint32_t)f > i ? i : (uint32_t)f;
            raypil_quita_punto(alto, t);
            raypil_quita_punto(bajo, t);
            // When the 'F' lay before i, the walk steps back, since its slot may now hold a start
            // not yet handled.
            i = bajo;
            break;
        }
        case 'C':
        case 'N': raypil_quita_punto(i, t); break;
        // An end is left in place for a start that may come later in the list.
        case 'F': i++; break;
        default:
            ASERTO_TEXTO(FALSO, "clase de punto desconocida");
            i++;
            break;
        }
    }
}

void raypil_raya_contornos(struct vplan_salida_t *salida, const contPant_t *contornos, double d, double c,
                           double s, raypil_linea_t linea, int32_t dato)
{
    const double c1 = (c - s) * RAYPIL_COS_45;
    const double s1 = (s + c) * RAYPIL_COS_45;
    // One grid is handed on through all the contours and walked only after the last.
    tramado_t t = {0, NULL, 0};
    for (uint16_t i = 0; i < contornos->numero; i++) {
        const contorno_pant_t &cp = contornos->contorno[i];
        if (cp.numero == 0) continue;
        contorno_t k = {cp.numero, (punto_t *)mem_calloc(cp.numero, sizeof(punto_t))};
        for (uint16_t j = 0; j < cp.numero; j++) {
            k.punto[j] = {cp.vertice[j].x, cp.vertice[j].y};
            raypil_a_ejes_rayado(&k.punto[j], d, c1, s1);
        }
        tr_calcula_tramado((int16_t)i, &k, &t, 0, NULL);
        tr_libera_contorno(&k);
    }
    raypil_recorre_tramado(salida, &t, d, c1, s1, linea, dato);
    ASERTO_TEXTO(t.numpuntos == 0, "tramado->numpuntos == 0");
    tr_libera_tramado(&t);
}

void raypil_raya_pilar(struct vplan_salida_t *salida, const contPant_t *abajo, const contPant_t *arriba, int nace,
                       int continua, int muere, double d, double c, double s, raypil_linea_t linea, int32_t dato)
{
    ASERTO_TEXTO(abajo != NULL && arriba != NULL, "pil_abajo != NULL && pil_arriba != NULL");
    if (abajo == NULL || arriba == NULL) return;
    ASERTO_TEXTO(abajo->numero > 0 || arriba->numero > 0, "pil_abajo->numero > 0 || pil_arriba->numero > 0");
    const BOOL hay_abajo = abajo->numero > 0, hay_arriba = arriba->numero > 0;
    // With a section on both sides continua decides; with one side empty, the other side's kind
    // does.
    const int tipo = hay_abajo ? (hay_arriba ? continua : muere) : nace;
    ASERTO_TEXTO(tipo >= 0 && tipo <= RAYPIL_2_DIR, "tipo de rayado 0, 1 o 2");
    if (tipo == 0) return;
    const contPant_t *primero = hay_abajo ? abajo : arriba;
    raypil_raya_contornos(salida, primero, d, c, s, linea, dato);
    if (tipo == 1) return;
    // With both sections present, the first family hatches the lower one and the second the upper
    // one; a lone section gets both.
    const contPant_t *segundo = hay_arriba ? arriba : abajo;
    // The pair (-s, c) is the angle plus 90 degrees: for a column at 0 degrees the families run at
    // 45 and 135.
    raypil_raya_contornos(salida, segundo, d, -s, c, linea, dato);
}
