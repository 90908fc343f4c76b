// captavt.cpp - picking negative bars by their drawn lines (captavt.h).
#define MODULO_FUENTE "captavt (ARMFORJ)"

#include "captavt.h"

#include <algorithm>
#include <cfloat>

#include "armserv.h"
#include "entestad.h"
#include "inrearfo.h"
#include "fila.h"
#include "veassert.h"
#include "vobjdib.h"

// Set by each capture of a known mode, even one that finds nothing, and kept until the next, so it
// must be asked before another capture runs.
static BOOL s_unPunto = FALSO;

/* ---------------------------------------------------------------- row lines */

// The signed step between rows: negative when the direction was turned.
static double paso_con_signo(const ali_forj_t *ali)
{
    // Only the return value matters here: non-zero keeps the step positive, zero turns it
    // negative. The corrected direction in c and s is not used.
    double c, s;
    const double d = aliforj_paso_dibujo_m();
    return vplan_orientacion_correcta_para_texto(ali->cose, ali->seno, &c, &s) != 0 ? d : -d;
}

punto_t captavt_punto_fila(const ali_forj_t *ali, double x, int k)
{
    const double d = k * paso_con_signo(ali);
    // Abscissas count from origen.x, not from zero, so the distance along the alignment is the
    // difference. With origin (2, 0), direction (1, 0) and a positive step of 0.1, x = 5 on row 2
    // gives (5, 0.2).
    const double u = x - ali->origen.x;
    return punto_t{ali->origen.x + u * ali->cose - d * ali->seno, ali->origen.y + u * ali->seno + d * ali->cose};
}

// A line of the bar's rows in the rectangle (min, max corners).
static BOOL barra_en_rectangulo(const barra_arm_t *b, const ali_forj_t *ali, const punto_t *r1, const punto_t *r2,
                                BOOL solo_dentro)
{
    // A bar with posdib 2 and num 3 is tested on rows 2, 3 and 4, and one hit is enough. A bar
    // with num 0 has no lines and is never picked.
    for (int k = b->posdib; k < (int)b->posdib + (int)b->num; k++) {
        const punto_t a = captavt_punto_fila(ali, b->x_origen, k), e = captavt_punto_fila(ali, b->x_extremo, k);
        if (p_segmento_en_rectangulo(&a, &e, r1, r2, solo_dentro)) return CIERTO;
    }
    return FALSO;
}

static void ordena_esquinas(const punto_t *p, const punto_t *q, punto_t *r1, punto_t *r2)
{
    *r1 = punto_t{std::min(p->x, q->x), std::min(p->y, q->y)};
    *r2 = punto_t{std::max(p->x, q->x), std::max(p->y, q->y)};
}

static array_t *anyade(array_t *sel, barra_arm_t *b)
{
    // The row is created with the first bar found, so a NULL selection means that nothing was
    // picked. Callers must store the returned pointer, since it may be new.
    if (sel == NULL) sel = arr_Crear(0, elem_PUNTERO, 0);
    // A position of 0 means the bar is not yet in the row, so each bar enters once.
    if (fil_posicion(sel, b) == 0) fil_insertar(sel, fil_componentes(sel) + 1, b);
    return sel;
}

/* ---------------------------------------------------------------- the capture callback */

// The band of rows 1 .. the highest in use crosses the window (its two
// diagonals tested): the quick test of alignments of three or more spans.
static BOOL banda_en_ventana(const ali_forj_t *ali, const punto_t *r1, const punto_t *r2)
{
    double xo, xe;
    aliforj_abscisas(ali, NULL, NULL, &xo, &xe);
    // With no row in use the height is still 1, so the band shrinks to a single line on row 1.
    const int alto = std::max(1, aliforj_max_posicion_dibujo(ali));
    const punto_t c0 = captavt_punto_fila(ali, xo, 1), c1 = captavt_punto_fila(ali, xe, 1);
    const punto_t c2 = captavt_punto_fila(ali, xe, alto), c3 = captavt_punto_fila(ali, xo, alto);
    // The crossing test is used even when the capture wants bars wholly inside, because a window
    // may contain a bar without containing the whole alignment.
    return p_segmento_en_rectangulo(&c0, &c2, r1, r2, FALSO) || p_segmento_en_rectangulo(&c1, &c3, r1, r2, FALSO);
}

array_t *captavt_capturar_barras(int16_t modo, const array_t *alivtas, const array_t *alialvs, const punto_t *p1,
                                 const punto_t *p2)
{
    if (p1 == NULL || p2 == NULL) return NULL;
    if (modo != CAPTAVT_PUNTO && modo != CAPTAVT_DENTRO && modo != CAPTAVT_CRUCE) {
        ERROR_INTERNO();
        return NULL;
    }
    array_t *alis = aliforj_array_de_alineaciones(alivtas, alivtas == NULL ? alialvs : NULL);
    array_t *sel = NULL;
    s_unPunto = modo == CAPTAVT_PUNTO;
    if (modo == CAPTAVT_PUNTO) {
        ali_forj_t *ali = NULL;
        barra_arm_t *b = aliforj_barra_mas_cercana(p1, &ali, alis);
        // In point mode p2 is a size, not a corner, and half of it goes to each side of p1. For p1
        // = (10, 5) and p2 = (0.4, 0.2) the box runs from (9.8, 4.9) to (10.2, 5.1). Only the
        // nearest bar is tested against it.
        const punto_t medio = {p2->x / 2.0, p2->y / 2.0};
        const punto_t r1 = {p1->x - medio.x, p1->y - medio.y}, r2 = {p1->x + medio.x, p1->y + medio.y};
        if (b != NULL && ali != NULL && barra_en_rectangulo(b, ali, &r1, &r2, FALSO)) sel = anyade(sel, b);
    } else {
        punto_t r1, r2;
        // The window may be dragged in any direction, so its corners are reordered into minimum
        // and maximum before any test.
        ordena_esquinas(p1, p2, &r1, &r2);
        const BOOL dentro = modo == CAPTAVT_DENTRO;
        const uint32_t n = alis != NULL ? arr_GetNumElementos(alis) : 0;
        for (uint32_t i = 0; i < n; i++) {
            const ali_forj_t *ali = (const ali_forj_t *)arr_GetPuntero(alis, i);
            if (ali == NULL || ali->armado_negativos == NULL) continue;
            if (ali->num_elementos >= 3 && !banda_en_ventana(ali, &r1, &r2)) continue;
            const uint32_t nb = arr_GetNumElementos(ali->armado_negativos);
            for (uint32_t j = 0; j < nb; j++) {
                barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(ali->armado_negativos, j);
                if (barra_en_rectangulo(b, ali, &r1, &r2, dentro)) sel = anyade(sel, b);
            }
        }
    }
    if (alis != NULL) arr_DestruirPunteros(alis, NULL);
    return sel;
}

int16_t captavt_lee_punto(punto_t *p, char *tecla)
{
    punto_t *t = NULL;
    // The event is read into a local copy of the key, so the caller's key changes only when a
    // point was typed.
    char k = *tecla;
    const int zona = lee_evento_operacion(&t, &k);
    if (zona == ARM_EVENTO_TECLEADO) {
        if (t != NULL) {
            *p = *t;
            p_libera(t);
        }
        *tecla = ARM_TECLA_ACEPTAR;
        return ARM_EVENTO_TECLEADO;
    }
    if (t != NULL) p_libera(t);
    // In other zones *p is left as the caller set it, so callers check the zone before using the
    // point.
    if (zona == ENTE_ZONA_DIBUJO) *p = ente_punto_pulsacion();
    return (int16_t)zona;
}

BOOL captavt_de_un_punto(void) { return s_unPunto; }

void captavt_libera_seleccion(array_t *sel)
{
    if (sel != NULL) arr_DestruirPunteros(sel, NULL);
}

ali_forj_t *captavt_alineacion(const array_t *alivtas, const array_t *alialvs, const barra_arm_t *barra)
{
    if (barra == NULL || (alivtas == NULL && alialvs == NULL)) return NULL;
    return aliforj_de_barra(alivtas, alivtas != NULL ? NULL : alialvs, barra);
}

/* ---------------------------------------------------------------- the program's capture */

namespace {
// Carries the arrays to search and the row found through the untyped argument of the capture
// operation.
struct captura_t {
    const array_t *alivtas, *alialvs;
    array_t *seleccion;
};
}   // namespace

static int funcion_captura(int16_t tipo, void *arg1, void *, const punto_t *p1, const punto_t *p2)
{
    captura_t *c = (captura_t *)arg1;
    // The callback may run more than once in an operation, so the row of an earlier run is
    // released before it is replaced.
    if (c->seleccion != NULL) captavt_libera_seleccion(c->seleccion);
    c->seleccion = captavt_capturar_barras(tipo, c->alivtas, c->alialvs, p1, p2);
    return c->seleccion != NULL;
}

int captavt_captura(char tecla, int opcion, const array_t *alivtas, const array_t *alialvs, array_t **seleccion)
{
    if (seleccion != NULL) *seleccion = NULL;
    captura_t c = {alivtas, alialvs, NULL};
    const int r = armserv_captura(tecla, opcion, funcion_captura, &c);
    // Ownership passes to the caller only on result 2 with somewhere to store the row. In every
    // other case a row left in c is released here.
    if (r == 2 && seleccion != NULL) *seleccion = c.seleccion;
    else if (c.seleccion != NULL) captavt_libera_seleccion(c.seleccion);
    return r;
}
