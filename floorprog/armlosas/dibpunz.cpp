// dibpunz.cpp - one punching reinforcement item on the screen or into a
// drawing (see dibpunz.h).
#include "dibpunz.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "confgce.h"
#include "dalrotul.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "escalas.h"
#include "modarml.h"
#include "obra.h"
#include "obramat.h"
#include "opcdib.h"
#include "planfpx.h"
#include "punto.h"
#include "vdefobra.h"
#include "veassert.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan_primitivas.h"

// Draws one punching item by cutting its chain of bar points into runs of equal index, then
// marking, joining and labelling each run. dpz_dibuja_elemento ties the steps together: it groups
// the chain, draws the runs if the item is visible and frees them. A NULL pen table selects the
// screen throughout; otherwise the same loop writes to a drawing with coordinates divided by the
// scale. The runs point into the caller's chain, so the chain has to outlive them. The drawing
// functions do not call dpz_prepara_pantalla, so its attributes have to be set before drawing on
// the screen.
#define MODULO_FUENTE "dibpunz"

#define CAPA_PUNZONAMIENTO 17
#define PLUMA_TEXTOS_PUNZONAMIENTO 18   // the row giving the pen of the labels, on the items' layer
#define ALTURA_TEXTO 0.1   // letter height of the slab reinforcement labels (m)
#define TXT_LINEA 310      // the label of a line that is not reinforcement
#define TAM_ROTULO 20      // 19 characters and the terminator

// Label directions turned by half a turn: between 92.5 and 267.5 degrees.
static const double GIRO_MIN = 1.6144295580947547, GIRO_MAX = 4.6687557490848315;
static const double ANGULO_CORTO = 0.2617993877991494;   // 15 degrees

// Rounds halves away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where floor(v + 0.5)
// alone would give -2.
static int redondea(double v) { return (int)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

// NULL as long as there is no configuration; dpz_dibuja_tramos then leaves the screen labels out.
static const opciones_vistas_armados_t *vistas(void)
{
    return confgce_existe() ? confgce_opciones_vistas_armados() : NULL;
}

static int acero_punzonamiento(BOOL sobre_terreno)
{
    const material_t &m = sobre_terreno ? vdefObra.acero_punzonamiento_cimentacion : vdefObra.acero_punzonamiento;
    return m.indice;
}

/* ---------------------------------------------------------------- runs */

void dpz_libera_barras(fpunz_elemento_t *barras) { fpunz_libera_elementos(barras); }

// Frees the run records only; the bar points belong to the chain and go with dpz_libera_barras.
// The next pointer is read before its record is freed.
void dpz_libera_tramos(dpz_tramo_t *tramos)
{
    while (tramos != NULL) {
        dpz_tramo_t *s = tramos->sig;
        mem_free(tramos);
        tramos = s;
    }
}

dpz_tramo_t *dpz_agrupa_barras(fpunz_elemento_t *barras, BOOL enPantalla, BOOL *visible)
{
    ASERTO_TEXTO(visible != NULL, "dibu");
    // A drawing counts as visible from the start, even with an empty chain. On the screen the
    // first bar found in view settles it and the later ones are not tested.
    BOOL dentro = !enPantalla;
    dpz_tramo_t *primero = NULL, *ultimo = NULL;
    for (fpunz_elemento_t *b = barras; b != NULL; b = b->sig) {
        if (b->indDiam == DPZ_VACIO) continue;
        if (!dentro) {
            const punto_t p = {b->x, b->y};
            dentro = dp_punto_visible(&p);
        }
        // Only the last run is compared, so an index that comes back later opens a new run:
        // indices 3, 3, 254, 3, 5, 3 give a run of three bars of 3, one of 5 and one of 3.
        if (ultimo != NULL && ultimo->indDiam == b->indDiam) {
            ultimo->numero++;
            continue;
        }
        dpz_tramo_t *t = (dpz_tramo_t *)mem_calloc(1, sizeof *t);
        t->indDiam = b->indDiam, t->numero = 1, t->primero = b;
        if (ultimo != NULL) ultimo->sig = t;
        else primero = t;
        ultimo = t;
    }
    if (visible != NULL) *visible = dentro;
    return primero;
}

dpz_tramo_t *dpz_busca_tramo(dpz_tramo_t *tramos, const fpunz_elemento_t *punto)
{
    for (dpz_tramo_t *t = tramos; t != NULL; t = t->sig) {
        // Empty positions are skipped without counting, just as in the grouping; otherwise the
        // walk would stop before the run's last bars. An empty position itself is therefore never
        // found.
        int vistos = 0;
        for (fpunz_elemento_t *b = t->primero; b != NULL && vistos < t->numero; b = b->sig) {
            if (b->indDiam == DPZ_VACIO) continue;
            if (b == punto) return t;
            vistos++;
        }
    }
    return NULL;
}

/* ---------------------------------------------------------------- screen */

void dpz_prepara_pantalla(void)
{
    gguardar_xor(10);
    ggrosor(0);
}

void dpz_linea_pantalla(const punto_t *p, const punto_t *q) { dp_linea_pantalla(NULL, p->x, p->y, q->x, q->y); }

void dpz_circulo_pantalla(const punto_t *p, double radio) { dp_circulo(p->x, p->y, radio); }

/* ---------------------------------------------------------------- one item */

// The run's label at punto along the start-to-end direction.
static void rotula(vplan_salida_t *salida, const dpz_tramo_t *t, punto_t inicio, punto_t fin, punto_t punto,
                   int posicion, BOOL sobre_terreno, const BYTE *plumas, int32_t divEscala)
{
    // Coinciding ends, as in a run of one bar, have no direction; the label is then written
    // horizontally.
    double A = p_igual(&inicio, &fin) ? 0 : p_angulo(&inicio, &fin);
    punto_t a = inicio, b = fin;
    if (A > GIRO_MIN && A < GIRO_MAX) {
        // A run at 180 degrees is labelled at 0 and one at 120 at 300. The ends are swapped with
        // the angle so that the side is measured against the line as it is read.
        A = std::fmod(A + M_PI, 2 * M_PI);
        a = fin, b = inicio;
    }
    // which side of the reading line the label point lies on
    const double c = (b.x - a.x) * (punto.y - a.y) - (b.y - a.y) * (punto.x - a.x);
    // c is a cross product, zero when the label point lies on the line through both ends, as in a
    // straight run; the tolerance absorbs rounding. That case is what dap_texto_armado receives as
    // its flag.
    const int lado = std::fabs(c) < 1e-9 ? 0 : (c > 0 ? 1 : -1);
    if (A < ANGULO_CORTO) punto.x += 0.03 * std::cos(A), punto.y -= 0.03 * std::sin(A);
    char texto[TAM_ROTULO] = "";
    if (t->indDiam == DPZ_LINEA) {
        ASERTO_TEXTO(posicion == 0, "!textoTabla");
        snprintf(texto, sizeof texto, "%s", msg_texto(TU_CATALOGO_UNIDIR, TXT_LINEA));
    } else {
        const char *d = dap_nombre_diametro(&vdefObra, t->indDiam, 'I', sobre_terreno ? DAP_PUNZONAMIENTO_TERRENO : DAP_PUNZONAMIENTO);
        if (posicion > 0) {
            opcdib_rotulo_barras_posicion(texto, sizeof texto, 1, d, (uint16_t)posicion, CIERTO);
        } else {
            opcdib_rotulo_barras(texto, sizeof texto, (uint16_t)t->numero, d);
        }
    }
    if (plumas != NULL) fpx_activa_elemento(salida, PLUMA_TEXTOS_PUNZONAMIENTO, CAPA_PUNZONAMIENTO, plumas);
    dap_texto_armado(salida, texto, lado == 0, punto.x, punto.y, FALSO, A, std::sin(A), std::cos(A), ALTURA_TEXTO,
                     plumas != NULL ? divEscala : 1);
}

void dpz_dibuja_tramos(vplan_salida_t *salida, dpz_tramo_t *tramos, const BYTE *plumas, int marcas, double canto_cm,
                       double recubrimiento_cm, BOOL sobre_terreno, BOOL circulos, int32_t divEscala)
{
    const BOOL pantalla = plumas == NULL;
    // Without a pen for the layer the function leaves before any run is handled, so no bar mark is
    // asked for either.
    if (!pantalla && plumas[CAPA_PUNZONAMIENTO] == 0) return;
    const opciones_vistas_armados_t *o = vistas();
    const BOOL rotulos = !pantalla || (o != NULL && o->ver_diametro_punzonamiento);
    const int acero = acero_punzonamiento(sobre_terreno);
    const serie_diametros_t *serie = obra_diametros_punzonamiento(&vdefObra, sobre_terreno);
    // Divides the drawing coordinates in metres; a scale of 0 or less counts as 1, which avoids a
    // division by zero.
    const double dv = pantalla ? 1.0 : (double)(divEscala > 0 ? divEscala : 1);
    for (dpz_tramo_t *t = tramos; t != NULL; t = t->sig) {
        ASERTO_TEXTO(t->indDiam != DPZ_VACIO, "cbpl->fi != FPUL_VACIO");
        if (t->indDiam == DPZ_VACIO) continue;
        const BOOL linea = t->indDiam == DPZ_LINEA;
        if (pantalla && marcas != 2) {
            const int16_t color = linea ? 12 : dap_color_diametro(acero, t->indDiam);
            gcolor(color);
            if (o != NULL && o->ver_diametro_punzonamiento) tcolor(color);
        }
        // Selected again for each run because rotula leaves the text pen of the previous label
        // active.
        if (!pantalla) fpx_activa_elemento(salida, CAPA_PUNZONAMIENTO, CAPA_PUNZONAMIENTO, plumas);
        // the run's points: start, label point, end; the joined length
        const int numero = t->numero;
        // The label sits at the middle bar, or halfway between the two middle ones: of 5 bars the
        // third, of 4 the mean of the second and third.
        const int medio = (numero + 1) / 2;   // 1-based
        punto_t inicio = {}, fin = {}, rotulo = {}, anterior = {};
        double longitud = 0;
        int k = 0;
        for (fpunz_elemento_t *b = t->primero; b != NULL && k < numero; b = b->sig) {
            if (b->indDiam == DPZ_VACIO) continue;
            k++;
            const punto_t p = {b->x, b->y};
            if (k == 1) inicio = p;
            if (k == medio) rotulo = p;
            if (k == medio + 1 && numero % 2 == 0) rotulo = {(rotulo.x + p.x) / 2, (rotulo.y + p.y) / 2};
            fin = p;
            if (pantalla && marcas != 2) {
                if (!linea) {
                    if (circulos) dpz_circulo_pantalla(&p, DPZ_RADIO);
                    else if (k == 1) dpz_linea_pantalla(&p, &p);
                }
                if (k > 1) {
                    if (!linea) glinea(0xAAAA);
                    dpz_linea_pantalla(&anterior, &p);
                    // Back to a solid pattern at once, or the next bar's circle and the following
                    // runs would come out dashed.
                    glinea(0xFFFF);
                }
            } else if (!pantalla && marcas != 2) {
                if (!linea) vplan_circulo(salida, p.x / dv, p.y / dv, DPZ_RADIO / dv);
                if (k > 1) vplan_linea(salida, anterior.x / dv, anterior.y / dv, p.x / dv, p.y / dv);
            }
            // Summed in metres and only when a bar mark is needed; it becomes centimetres in
            // largo.
            if (k > 1 && marcas != 0) longitud += std::hypot(p.x - anterior.x, p.y - anterior.y);
            anterior = p;
        }
        int posicion = 0;
        if (marcas != 0 && !linea) {
            ASERTO_TEXTO(canto_cm > 0. && recubrimiento_cm > 0., "cantoForj_cm > 0. && recubrimientoLosas_cm > 0.");
            const double lv = canto_cm - recubrimiento_cm;
            ASERTO_TEXTO(lv > 0, "lv > 0");
            const double d = serie != NULL ? obra_diam_mm_diametro(serie, t->indDiam) : 0;
            // In cm: ten diameters, which is the number of mm read as cm, but at least 15. A 12 mm
            // bar gets 15 and a 16 mm bar 16.
            const int h = d >= 15 ? redondea(d) : 15;
            // Two end pieces, one vertical leg a bar and the joining stretches. Four 12 mm bars
            // 0.10 m apart with depth 30 and covers 6 give 30 + 4 x 24 + 30 = 156 cm; a single bar
            // is just its leg, 24 cm.
            const double largo = numero == 1 ? lv : 2.0 * h + numero * lv + 100.0 * longitud;
            posicion = dap_posicion_barra(1, t->indDiam, redondea(largo), h, h, FALSO, acero);
        }
        if (rotulos && marcas != 2) rotula(salida, t, inicio, fin, rotulo, linea ? 0 : posicion, sobre_terreno, plumas,
                                           divEscala);
    }
}

void dpz_dibuja_elemento(vplan_salida_t *salida, fpunz_elemento_t *barras, const BYTE *plumas, int marcas,
                         double canto_cm, double recubrimiento_cm, BOOL sobre_terreno, int32_t divEscala)
{
    ASERTO_TEXTO(plumas == NULL || salida != NULL, "plumas");
    if (plumas != NULL && salida == NULL) return;
    const BOOL pantalla = plumas == NULL;
    // Circles too small to be told apart on the screen are replaced by dots; a drawing gets them
    // at any scale.
    const BOOL circulos = !pantalla || esc_MetrosAPixels(DPZ_RADIO) >= 2;
    BOOL visible = FALSO;
    dpz_tramo_t *tramos = dpz_agrupa_barras(barras, pantalla, &visible);
    if (visible)
        dpz_dibuja_tramos(salida, tramos, plumas, marcas, canto_cm, recubrimiento_cm, sobre_terreno, circulos, divEscala);
    dpz_libera_tramos(tramos);
}
