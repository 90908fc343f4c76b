// odib.cpp - the plan of the job in the column-entry mode (odib.h).
#include "odib.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "arbobra.h"
#include "buscapil_marcas.h"
#include "condarb.h"
#include <cstdio>
#include <cstdlib>
#include "velkio.h"
#include "cotas.h"
#include "cotadib.h"
#include "cotavist.h"
#include "dgselgr.h"
#include "dibancl.h"
#include "dibpant.h"
#include "geoobra.h"
#include "escalas.h"
#include "linmens.h"
#include "lsdibujo.h"
#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "pilares.h"
#include "piezas.h"
#include "pzmetopr.h"
#include "velkmsg.h"
#include "vistaesc.h"
#include "zonas.h"
#include "vplpanta.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Draws the job's plan on screen in one of three views (the whole plan, one floor group, an
// oblique 3D view) and works out the box a view needs. odib_dibuja_obra runs through the elements;
// as a rule an element's drawer checks the output, sets layer and selection state, and draws.
// s_vista and s_grupo decide which storey of a column or duct is shown. Plan elements other than
// horizontal ducts are drawn in exclusive-or, so drawing one again with the same state and view
// takes it away. Opening and closing an output keeps the record of which one owns the layers.
#define MODULO_FUENTE "odib.cpp (ENTPIL2)"

// Height of the labels, metres.

static int16_t s_vista = 0;
// USHRT_MAX stands for no group chosen: in the group view, columns, contours, setting-out lines
// and ducts then stay hidden. Group 0 is a group of its own, not a blank.
static uint16_t s_grupo = USHRT_MAX;

int16_t odib_vista(void) { return s_vista; }
uint16_t odib_grupo_vista(void) { return s_grupo; }
static BOOL s_linea_avisada = FALSO;
static BOOL s_metalico_avisado = FALSO;

void odib_quita_vista(void)
{
    s_linea_avisada = FALSO;   // a job opened anew says it again
    s_metalico_avisado = FALSO;
    s_vista = 0;
    s_grupo = USHRT_MAX;
}
void odib_vista_grupo(const obra_t *, uint16_t grupo)
{
    s_vista = ODIB_VISTA_GRUPO;
    s_grupo = grupo;
}
void odib_vista_3d(const obra_t *, uint16_t grupo)
{
    s_vista = ODIB_VISTA_3D;
    s_grupo = grupo;
}
// The dimension lines' display flag is the dimension view's.
BOOL odib_puntos_visibles(void) { return cvis_visibles(); }
void odib_pon_puntos_visibles(BOOL visibles)
{
    // The dimension view offers a toggle, so it is called just when the state differs; both sides
    // are reduced to 0 or 1 because two true BOOL values need not be equal.
    if ((cvis_visibles() ? 1 : 0) != (visibles ? 1 : 0)) cvis_alterna_visibles();
}

int16_t odib_elige_vista(obra_t *obra, BOOL de_grupo)
{
    const int16_t tipo = de_grupo ? ODIB_VISTA_GRUPO : ODIB_VISTA_3D;
    uint16_t grupo = 0;
    if (obra->numGrupos > 0) {
        // The current group is offered as the starting choice if a view is set and the job still
        // has that group; otherwise USHRT_MAX is passed. A dialog that answers no returns 0 before
        // view or group is touched.
        grupo = s_vista != 0 && s_grupo <= obra->numGrupos ? s_grupo : USHRT_MAX;
        if (!dgselgr_selecciona_grupo(obra, &grupo, NULL, CIERTO)) return 0;
    }
    const BOOL cambia = s_vista != tipo || s_grupo != grupo;
    s_vista = tipo;
    s_grupo = grupo;
    if (cambia) ls_ventana_total();
    return 1;
}

/* ---------------------------------------------------------------- the mode's output */

namespace {
struct capa_def_t {
    const char *nombre;
    BYTE pluma, color, tipo_linea;
};
// The rows stand in the order of the ODIB_CAPA_ constants, which index both this table and
// s_capas; a row moved on its own would give elements another element's layer.
const capa_def_t s_defs[ODIB_NUM_CAPAS] = {
    {"PILARES", 1, 1, 0},   {"CONTORNOS", 1, 1, 0}, {"LINEAS_REF", 1, 2, 6},
    {"PANTALLAS", 1, 1, 0}, {"COND_VERT", 2, 1, 0}, {"COND_HORZ", 4, 2, 0},
};
BYTE s_capas[ODIB_NUM_CAPAS] = {0, 0, 0, 0, 0, 0};
// Kept to compare addresses, not to draw through. odib_cierra_salida clears it, since a later
// output could be given the same address without having these layers.
const vplan_salida_t *s_salida_capas = NULL;   // the output the layers were defined on
// The channel the dimension layers were last defined on, and its highest
// layer then.
const vplan_salida_t *s_canal_cotas = NULL;
// A highest layer now below this value tells dibuja_cotas that the channel's layers were defined
// anew and the dimension layers have to be defined again.
BYTE s_capa_cotas_mas_alta = 0;
}   // namespace

vplan_salida_t *odib_abre_salida(void)
{
    vplan_salida_t *s = vplpanta_abre(1);
    if (s == NULL) return NULL;
    for (int k = 0; k < ODIB_NUM_CAPAS; k++)
        s_capas[k] = vplan_define_capa(s, 255, s_defs[k].nombre, s_defs[k].pluma, s_defs[k].color, s_defs[k].tipo_linea, 0);
    s_salida_capas = s;
    // the dimension layers COTAS and COTASEG after the six
    cdib_inicia_capas(s);
    s_canal_cotas = s;
    s_capa_cotas_mas_alta = s->m_CapaMasAlta;
    // The new output starts on the column layer with pen, colour and line type by layer, so a
    // drawer that sets no layer of its own has a defined state.
    vplan_atributos(s, VPLAN_NOCAMBIAR, s_capas[ODIB_CAPA_PILARES], VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA,
                    VPLAN_PORCAPA);
    return s;
}

BYTE odib_capa(int16_t capa) { return capa >= 0 && capa < ODIB_NUM_CAPAS ? s_capas[capa] : 0; }

// An element's layer: on the mode's own output its layer, with pen, colour
// and line type as the layer gives them; on another output (the
// environment's) those values set one by one.
static void pon_capa(vplan_salida_t *salida, int16_t capa)
{
    if (salida == s_salida_capas && salida != NULL) {
        vplan_atributos(salida, VPLAN_NOCAMBIAR, s_capas[capa], VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA, VPLAN_PORCAPA);
        return;
    }
    // Layer numbers mean nothing on an output where they were not defined, so the layer's look is
    // copied value by value and the current layer stays.
    vplan_pon_pluma(salida, s_defs[capa].pluma);
    vplan_pon_color(salida, s_defs[capa].color);
    vplan_pon_tipo_linea(salida, s_defs[capa].tipo_linea);
}

// An element's plan state over its layer: the selection pen where it
// differs from the layer's, and with de_capa the state colour of an
// element whose colour is the layer's (a state that changes nothing sets
// nothing, so an unselected element stays wholly by layer).
static void pon_estado(vplan_salida_t *salida, int16_t capa, int32_t estado, BOOL de_capa)
{
    const BYTE pluma = odib_pluma_seleccion(estado, s_defs[capa].pluma);
    // On the column layer, pen 1, a selected element gets pen 3; an unselected one gets pen 1 back
    // and nothing is set. With de_capa FALSO the colour is left to the caller.
    if (pluma != s_defs[capa].pluma) vplan_pon_pluma(salida, pluma);
    if (de_capa && estado >= 1 && estado <= 3) vplan_pon_color(salida, odib_color_estado(estado, s_defs[capa].color, CIERTO));
}

void odib_cierra_salida(vplan_salida_t *salida)
{
    if (salida == NULL) return;
    if (salida == s_salida_capas) s_salida_capas = NULL;
    if (salida == s_canal_cotas) s_canal_cotas = NULL;
    vplan_cierra_salida(salida);
}

/* ---------------------------------------------------------------- columns */

static BOOL en_pantalla(const vplan_salida_t *salida) { return salida != NULL && salida->m_salida == SALIDA_PANTALLA; }

// A screen character in metres: its height, and a fifth of its width (the
// gap between a label and what it names).
static double alto_etiqueta(void) { return esc_PixelsAMetros(d_FONTY()); }
static double hueco_etiqueta(void) { return 0.2 * esc_PixelsAMetros(d_FONTX()); }

// A label (references, names) on a screen output: a screen character high,
// along the view's rotation so that it reads horizontal on the screen.
void odib_texto_etiqueta(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion)
{
    if (!en_pantalla(salida) || texto == NULL || texto[0] == '\0') return;
    int16_t giro = VISTA_SIN_GIRO;
    double c = 1.0, s = 0.0;
    esc_GetGiro(&giro, &c, &s);
    // For no turn and for a quarter turn the cosine and sine are set exactly, so rounding in the
    // returned values cannot tilt the text; other turns use the returned pair.
    if (giro == VISTA_SIN_GIRO) c = 1.0, s = 0.0;
    else if (giro == VISTA_GIRO_CUARTO) c = 0.0, s = 1.0;
    const double h = alto_etiqueta();
    // Characters are 0.8 of their height wide. The height comes from the screen font through the
    // current scale, so labels keep their size on the screen while their size in metres changes.
    vplan_texto(salida, texto, x, y, justificacion, h, 0.8 * h, c, s, 0);
}

static void xy(const obra_t *obra, uint16_t punto, double *x, double *y)
{
    *x = *y = 0.0;
    if (obra->puntos == NULL || punto >= obra->puntos->PunBase.numero) return;
    cota_xy_punto(punto, &obra->puntos->PunBase, x, y);
}

// The floor at which a column shows in the current view, -1 when it does not.
static int32_t planta_en_vista(const obra_t *obra, const pilar_t *p)
{
    if (p->numPlantas == 0 || p->planta == NULL) return -1;
    if (s_vista != ODIB_VISTA_GRUPO) return p->primeraPlanta;
    const uint16_t g = s_grupo;
    if (g == USHRT_MAX) return -1;
    // In its starting group a column shows its first storey; in a higher group up to gpf, the
    // storey just below that group's first floor. If the group starts at floor 5 and the column at
    // storey 1, storey 4 is shown. Groups outside gpi to gpf give -1.
    if (g == p->gpi) return p->primeraPlanta;
    if (g > p->gpi && g <= p->gpf) {
        const uint16_t f = obra_primera_planta_grupo(obra, g);
        // the storey that arrives at the group's first floor
        return f > p->primeraPlanta ? f - 1 : p->primeraPlanta;
    }
    return -1;
}

static BYTE color_planta(const pilar_t *p, uint16_t planta, int16_t zona)
{
    if (zona != ODIB_ZONA_DIBUJO) return 15;
    // The start is tested before the end, so a column of one storey gets 4, not 2. In a group view
    // the start means the whole starting group; otherwise it is the first storey.
    if (s_vista == ODIB_VISTA_GRUPO && s_grupo == p->gpi) return 4;
    if (s_vista != ODIB_VISTA_GRUPO && planta == p->primeraPlanta) return 4;
    if (planta + 1 >= p->primeraPlanta + p->numPlantas) return 2;
    return 1;
}

static void referencia(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, const double x[4],
                       const double y[4])
{
    const pilar_t *p = &obra->pilar[i];
    if (p->ref == NULL || p->ref[0] == '\0' || !en_pantalla(salida)) return;
    const double hueco = hueco_etiqueta();
    double px, py, cx = 0, cy = 0;
    xy(obra, p->punto, &px, &py);
    // The mean of the four corners is the middle of the section. The side on which the label goes
    // depends on where its anchor lies from here, so the text runs away from the column.
    for (int k = 0; k < 4; k++) {
        cx += x[k] / 4.0;
        cy += y[k] / 4.0;
    }
    // fijacion 0 moves the anchor from the column's point to corner 2; other values keep the
    // point, which may lie in the middle, on an edge or at a corner.
    if (p->fijacion == 0) {   // the corner of largest local x and y
        px = x[2];
        py = y[2];
    }
    // Justification starts at 5, centred, and moves by 1 across and by 3 up or down. An anchor
    // right of and above the middle gives 5, then 4, then 1; left and below gives 6, then 9.
    BYTE just = 5;
    const double dx = px - cx, dy = py - cy;
    if (dx > 1e-9) {
        px += hueco;
        just = 4;
    } else if (dx < -1e-9) {
        px -= hueco;
        just = 6;
    }
    if (dy > 1e-9)
        just = (BYTE)(just - 3);
    else if (dy < -1e-9) {
        py -= hueco;
        just = (BYTE)(just + 3);
    }
    (void)planta;
    odib_texto_etiqueta(salida, p->ref, px, py, just);
}

static void linea_plano(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea(salida, x1, y1, x2, y2);
}
static void circulo_plano(vplan_salida_t *salida, double x, double y, double r) { vplan_circulo(salida, x, y, r); }

// Said once on the prompt line until the view is dropped: steel sections
// are drawn by their bounding rectangle (no profile drawing is there).
static void avisa_metalico(const char *ref)
{
    if (s_metalico_avisado) return;
    s_metalico_avisado = CIERTO;
    lm_Mensaje(msg_texto_actual(ODIB_MSG_PERFIL_NO_DISPONIBLE), ref != NULL ? ref : "");
}

// Looks for the steel profile of a storey in two places. A designed profile is put in perfil and
// answers CIERTO; failing that, the steel member entered for the storey is put in miembro and the
// answer is FALSO. So FALSO does not mean that nothing was found: a caller that wants the entered
// member has to look at miembro.
BOOL odib_piezamet_planta(const obra_t *obra, uint16_t i, uint16_t planta, const miembro_metalico_t **miembro,
                          const descr_perfil_t **perfil)
{
    // Both outputs are cleared before the first exit, so a caller may read them whatever the
    // answer.
    if (miembro != NULL) *miembro = NULL;
    if (perfil != NULL) *perfil = NULL;
    ASERTO_TEXTO(i < obra->numPilares, "pilar < obra->numPilares");
    if (i >= obra->numPilares) return FALSO;
    const pilar_t *p = &obra->pilar[i];
    if (p->planta == NULL || planta < p->primeraPlanta || planta >= p->primeraPlanta + p->numPlantas) return FALSO;
    // Storeys are numbered through the whole building, while planta holds just the column's own:
    // with first storey 3, storey 5 is record 2.
    const planta_pilar_t *s = &p->planta[planta - p->primeraPlanta];
    if (s->result != NULL) {
        ASERTO_TEXTO(s->result->numTramos > 0 && s->result->tramo != NULL, "result->numTramos > 0");
        if (s->result->numTramos > 0 && s->result->tramo != NULL) {
            // a span whose design fell short keeps no profile
            const tramo_result_t *t = &s->result->tramo[s->result->numTramos - 1];
            // The last span of the storey's result decides. A design that fell short, a span that
            // is not steel or one without a profile drops through to the entered piece below.
            if (!t->insuficiente && t->tipoPil == DESCPIEZ_METALICA && t->rm.perfil != NULL) {
                if (perfil != NULL) *perfil = t->rm.perfil;
                return CIERTO;
            }
        }
    }
    if (miembro != NULL && s->pieza != NULL && descpiez_tipo(s->pieza) == DESCPIEZ_METALICA)
        *miembro = descpiez_piezamet(s->pieza);
    return FALSO;
}

// The section of storey record s about (cx, cy) turned by giro: a
// rectangle its four corners, a circle its circle, a steel member its
// profile (by its bounding rectangle while no profile drawing is there);
// con_placa: a steel column's start with its base plate.
static void pieza(vplan_salida_t *salida, const obra_t *obra, const planta_pilar_t *s, const descr_perfil_t *disenyado,
                  double cx, double cy, double giro, const pilar_t *con_placa, const char *ref)
{
    const descpiez_t *pz = s->pieza;
    ASERTO_PUNTERO(pz);
    if (pz == NULL) return;
    switch (descpiez_tipo(pz)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        double x[4], y[4];
        obra_esquinas_extension(obra, s, cx, cy, giro, x, y);
        for (int k = 0; k < 4; k++) vplan_linea(salida, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
        return;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        double l = 0, r = 0, b = 0, t = 0;
        descpiez_distancias_bordes(pz, NULL, &r, &l, &t, &b);
        // Half the difference of opposite edge distances is how far the circle's centre lies from
        // (cx, cy), and half their sum is the radius. Distances of 0.1 left and 0.3 right give an
        // offset of 0.1 and a radius of 0.2. The offset is then turned by giro.
        const double u = (r - l) / 2, v = (t - b) / 2;
        vplan_circulo(salida, cx + u * std::cos(giro) - v * std::sin(giro), cy + u * std::sin(giro) + v * std::cos(giro),
                      (std::fabs(l) + std::fabs(r)) / 2);
        return;
    }
    case DESCPIEZ_METALICA: {
        ASERTO_TEXTO(pzmetopr_seccion_constante(descpiez_piezamet(pz)), "pzmetopr_seccion_constante(piezamet)");
        array_t *series = obra->datosRes.series_perfiles;
        BOOL perfil;
        if (con_placa != NULL)
            perfil = dibancl_dibuja_pilar_placa(
                salida, pz, obra_armado_pilar(con_placa), series, 1, con_placa->dat_placa_anclaje,
                con_placa->result != NULL ? con_placa->result->res_placa_anclaje : NULL, 1.0, giro, cx, cy, linea_plano,
                circulo_plano);
        else
            perfil = dibancl_dibuja_seccion(salida, pz, disenyado, series, 1.0, giro, cx, cy, linea_plano);
        if (!perfil) avisa_metalico(ref);
        return;
    }
    default: ERROR_INTERNO(); return;
    }
}

// Column i's piece at storey planta (with the base plate at a steel
// column's first storey when con_placa), in the current attributes.
static void pieza_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, BOOL con_placa)
{
    const pilar_t *p = &obra->pilar[i];
    if (p->planta == NULL || planta < p->primeraPlanta || planta >= p->primeraPlanta + p->numPlantas) return;
    double cx, cy;
    obra_centro_pilar_planta(obra, i, planta, &cx, &cy);
    const descr_perfil_t *disenyado = NULL;
    // The answer is not needed: disenyado stays NULL when no profile was designed, and the section
    // then comes from the piece itself.
    odib_piezamet_planta(obra, i, planta, NULL, &disenyado);
    // The plate belongs to the foot, so p is passed on at the first storey and NULL elsewhere;
    // pieza takes NULL as no plate.
    const BOOL arranque = con_placa && planta == p->primeraPlanta;
    pieza(salida, obra, &p->planta[planta - p->primeraPlanta], disenyado, cx, cy, p->giro, arranque ? p : NULL, p->ref);
}

static bool pilar_valido(const obra_t *obra, uint16_t i)
{
    ASERTO_TEXTO(i < obra->numPilares, "pilar < obra->numPilares");
    return i < obra->numPilares;
}

// No selection state is applied, so the same call made again removes the piece even if the
// column's mark has changed in between.
void odib_dibuja_pieza_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, int16_t)
{
    if (!en_pantalla(salida) || !pilar_valido(obra, i)) return;
    pon_capa(salida, ODIB_CAPA_PILARES);
    vplan_modo_xor(salida, CIERTO);
    pieza_pilar(salida, obra, i, planta, CIERTO);
    vplan_modo_xor(salida, FALSO);
}

// Counterpart of odib_dibuja_pieza_pilar for a steel foot without its plate. One cannot erase the
// other at a steel column's first storey, where the plate is part of the image.
void odib_dibuja_pieza_sin_placa(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, int16_t)
{
    if (!en_pantalla(salida) || !pilar_valido(obra, i)) return;
    pon_capa(salida, ODIB_CAPA_PILARES);
    vplan_modo_xor(salida, CIERTO);
    pieza_pilar(salida, obra, i, planta, FALSO);
    vplan_modo_xor(salida, FALSO);
}

void odib_dibuja_pieza_origen(vplan_salida_t *salida, const obra_t *obra, const planta_pilar_t *registro, int16_t)
{
    ASERTO_PUNTERO(registro);
    if (!en_pantalla(salida) || registro == NULL) return;
    // A preview on its item's cleared ground, in the caller's colour and
    // drawn plainly: in exclusive-or the lines a small profile draws on the
    // same pixels (an I's two web faces, a flange's two edges) put each
    // other out, and the section showed as scattered dots.
    vplan_pon_pluma(salida, s_defs[ODIB_CAPA_PILARES].pluma);
    vplan_pon_tipo_linea(salida, s_defs[ODIB_CAPA_PILARES].tipo_linea);
    pieza(salida, obra, registro, NULL, 0.0, 0.0, 0.0, NULL, "");
}

// Column i's piece at storey `planta` in colour `color` (and its reference
// in the drawing zone), exclusive-or.
static void pilar_en_planta(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, int16_t zona,
                            BYTE color, BOOL solo_referencia)
{
    double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    obra_esquinas_pilar_planta(obra, i, planta, x, y);
    vplan_pon_color(salida, color);
    if (!solo_referencia) pieza_pilar(salida, obra, i, planta, CIERTO);
    if (zona == ODIB_ZONA_DIBUJO) referencia(salida, obra, i, planta, x, y);
}

void odib_dibuja_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t zona)
{
    ASERTO_TEXTO(i < obra->numPilares, "pilar < obra->numPilares");
    if (!en_pantalla(salida) || i >= obra->numPilares) return;
    const pilar_t *p = &obra->pilar[i];
    pon_capa(salida, ODIB_CAPA_PILARES);
    // FALSO because the colour is set afterwards: by storey and state in the plan, fixed at 1 in
    // the 3D view, where a selected column is told by its pen.
    pon_estado(salida, ODIB_CAPA_PILARES, p->seleccionado, FALSO);
    vplan_modo_xor(salida, CIERTO);
    if (s_vista == ODIB_VISTA_3D) {
        double x, y;
        // A column is one line in the oblique view, which sends (x, y, z) to (x + y, z + y / 2). A
        // point at (4, 2) with levels 0 and 3 gives a line from (6, 1) to (6, 4).
        xy(obra, p->punto, &x, &y);
        const double z1 = obra_cota_grupo(obra, p->gpi), z2 = obra_cota_grupo(obra, p->gpf);
        vplan_pon_color(salida, 1);
        vplan_linea(salida, x + y, z1 + y / 2, x + y, z2 + y / 2);
    } else {
        const int32_t f = planta_en_vista(obra, p);
        if (f >= 0)
            pilar_en_planta(salida, obra, i, (uint16_t)f, zona,
                            odib_color_estado(p->seleccionado, color_planta(p, (uint16_t)f, zona), FALSO), FALSO);
    }
    vplan_modo_xor(salida, FALSO);
}

void odib_dibuja_pilar_planta(vplan_salida_t *salida, const obra_t *obra, uint16_t i, uint16_t planta, int16_t zona,
                              BYTE pluma, BYTE color, BOOL solo_referencia)
{
    ASERTO_TEXTO(i < obra->numPilares, "pilar < obra->numPilares");
    if (!en_pantalla(salida) || i >= obra->numPilares) return;
    if (solo_referencia && zona != ODIB_ZONA_DIBUJO) return;
    const pilar_t *p = &obra->pilar[i];
    if (p->numPlantas == 0 || p->planta == NULL) return;
    // planta is a floor here, not a storey, so one more than the last storey is valid. With first
    // storey 1 and 3 storeys, floors 1 to 4 are accepted; floor 4 shows storey 3, floor 2 shows
    // storey 1 and floor 1 also storey 1.
    if (planta < p->primeraPlanta || planta > p->primeraPlanta + p->numPlantas) return;
    if (s_vista == ODIB_VISTA_GRUPO) {
        const uint16_t g = obra_grupo_de_planta(obra, planta);
        if (g < p->gpi || g > p->gpf) return;
    }
    // the storey that arrives at the floor, the first one at the first floor
    const uint16_t pl = planta > p->primeraPlanta ? (uint16_t)(planta - 1) : p->primeraPlanta;
    pon_capa(salida, ODIB_CAPA_PILARES);
    // 255 stands for no pen given and, below, for no colour given. The state then supplies that
    // value; a given one replaces what the state would choose.
    if (pluma != 255) vplan_pon_pluma(salida, pluma);
    else pon_estado(salida, ODIB_CAPA_PILARES, p->seleccionado, FALSO);
    vplan_modo_xor(salida, CIERTO);
    pilar_en_planta(salida, obra, i, pl, zona,
                    color != 255 ? color : odib_color_estado(p->seleccionado, color_planta(p, pl, zona), FALSO),
                    solo_referencia);
    vplan_modo_xor(salida, FALSO);
}

/* ---------------------------------------------------------------- contours */

// Side v of contour k, from vertex v to the next (the first after the last).
static void lado(vplan_salida_t *salida, const obra_t *obra, const contorno_t *k, uint16_t v)
{
    const uint16_t n = k->numVertices;
    double x1, y1, x2, y2;
    xy(obra, k->punto[v], &x1, &y1);
    xy(obra, k->punto[(v + 1) % n], &x2, &y2);
    vplan_linea(salida, x1, y1, x2, y2);
}

void odib_dibuja_contorno(vplan_salida_t *salida, const obra_t *obra, uint16_t c, int16_t)
{
    ASERTO_TEXTO(c < obra->numContornos, "contorno < obra->numContornos");
    if (!en_pantalla(salida) || c >= obra->numContornos) return;
    const contorno_t *k = &obra->contorno[c];
    if (k->numVertices < 2 || !k->visible || k->punto == NULL) return;
    // visible_en_grupos is indexed by group number from 0 to numGrupos, so s_grupo is bounded
    // before it is read; without the list the contour is hidden in the group view.
    if (s_vista == ODIB_VISTA_GRUPO &&
        (s_grupo == USHRT_MAX || s_grupo > obra->numGrupos || k->visible_en_grupos == NULL || !k->visible_en_grupos[s_grupo]))
        return;
    pon_capa(salida, ODIB_CAPA_CONTORNOS);
    pon_estado(salida, ODIB_CAPA_CONTORNOS, k->seleccionado, FALSO);
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_color(salida, odib_color_dibujo(k->pluma));
    const uint16_t n = k->numVertices;
    for (uint16_t v = 0; v < n; v++) {
        // An open contour stops before the side from its last vertex to the first: with 4 vertices
        // it has 3 sides, a closed one 4.
        if (v + 1 == n && !k->cerrado) break;
        lado(salida, obra, k, v);
    }
    vplan_modo_xor(salida, FALSO);
}

// Neither the visible flag nor the group in view is tested here, nor whether the contour is
// closed. The side is drawn with the contour's own pen and colour, so over a contour already on
// screen the exclusive-or takes that side away.
void odib_dibuja_lado_contorno(vplan_salida_t *salida, const obra_t *obra, uint16_t c, uint16_t v, int16_t)
{
    ASERTO_TEXTO(c < obra->numContornos, "contorno < obra->numContornos");
    if (!en_pantalla(salida) || c >= obra->numContornos) return;
    const contorno_t *k = &obra->contorno[c];
    ASERTO_TEXTO(v < k->numVertices, "vertice < obra->contorno[contorno].numVertices");
    if (v >= k->numVertices || k->punto == NULL) return;
    pon_capa(salida, ODIB_CAPA_CONTORNOS);
    pon_estado(salida, ODIB_CAPA_CONTORNOS, k->seleccionado, FALSO);
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_color(salida, odib_color_dibujo(k->pluma));
    lado(salida, obra, k, v);
    vplan_modo_xor(salida, FALSO);
}

static void dibuja_contornos(vplan_salida_t *salida, const obra_t *obra, int16_t zona)
{
    for (uint16_t c = 0; c < obra->numContornos; c++) odib_dibuja_contorno(salida, obra, c, zona);
}

int16_t odib_dibuja_contornos(const obra_t *obra, int16_t zona)
{
    vplan_salida_t *s = odib_abre_salida();
    if (s == NULL) return 0;
    dibuja_contornos(s, obra, zona);
    odib_cierra_salida(s);
    return 0;
}

/* ---------------------------------------------------------------- plan states */

BYTE odib_pluma_seleccion(int32_t estado, BYTE pluma)
{
    // Pen 3 is kept for selected elements: an element whose own pen is 3 falls back to 1 while it
    // is not selected, or the two could not be told apart.
    if (estado == 1) return 3;
    return pluma == 3 ? 1 : pluma;
}

BYTE odib_color_estado(int32_t estado, BYTE color, BOOL de_capa)
{
    switch (estado) {
    // A selected element whose colour is the layer's goes to 15. For the others the colour is
    // moved half the palette on, so columns of different storey colours stay different when
    // selected.
    case 1: return de_capa ? (BYTE)15 : (BYTE)((color + ODIB_NUM_COLORES / 2) % ODIB_NUM_COLORES);
    case 2: return 14;
    case 3: return 7;
    default: return color;
    }
}

BYTE odib_color_dibujo(int16_t color)
{
    // 0 and 7 change places and the other colours up to 15 stay as they are. Above 15 the low four
    // bits count: 18 becomes 2.
    if (color == 0) return 7;
    if (color == 7) return 0;
    return (BYTE)(color > 15 ? color & 0x0F : color);
}

/* ---------------------------------------------------------------- shear walls */

// Where used wall i stands: its point plus its offsets turned by its angle,
// and the angle's cosine and sine.
static const geo_t *situa_pantalla(const obra_t *obra, uint16_t i, double *x0, double *y0, double *c, double *s)
{
    const pantUsada_t *u = &obra->pantallas->geoUsada[i].pantUsada;
    double px, py;
    xy(obra, u->punto, &px, &py);
    *c = std::cos(u->giro);
    *s = std::sin(u->giro);
    *x0 = px + u->desplazamiento_x * *c - u->desplazamiento_y * *s;
    *y0 = py + u->desplazamiento_x * *s + u->desplazamiento_y * *c;
    const uint16_t t = obra->pantallas->geoUsada[i].geoTipo;
    // A wall whose type number is out of range gives NULL, with the placing already filled in.
    // pantalla_atrib then draws nothing, and the extents fall back to their default box.
    return t < obra->pantallas->numGeoTipo ? &obra->pantallas->geoTipo[t] : NULL;
}

static void pantalla_atrib(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t zona, BOOL solo_nombre)
{
    ASERTO_TEXTO(obra->pantallas != NULL && i < obra->pantallas->numGeoUsadas, "pant < obra->pantallas->numGeoUsadas");
    if (!en_pantalla(salida) || obra->pantallas == NULL || i >= obra->pantallas->numGeoUsadas) return;
    if (solo_nombre && zona != ODIB_ZONA_DIBUJO) return;
    double x0, y0, c, s;
    const geo_t *tipo = situa_pantalla(obra, i, &x0, &y0, &c, &s);
    if (tipo == NULL) return;
    const geoUsada_t *u = &obra->pantallas->geoUsada[i];
    // the floor colour at the type's first floor, then the plan state
    const BYTE color = odib_color_estado(u->marca, zona == ODIB_ZONA_DIBUJO ? 4 : 15, FALSO);
    pon_capa(salida, ODIB_CAPA_PANTALLAS);
    vplan_pon_pluma(salida, odib_pluma_seleccion(u->marca, s_defs[ODIB_CAPA_PANTALLAS].pluma));
    vplan_modo_xor(salida, CIERTO);
    // The colour is split in two that combine back to it in exclusive-or: 4 becomes 7 for the
    // first floor and 3 for the last. Where both outlines fall on the same pixels 7 xor 3 gives 4,
    // and where they part the two floors show in different colours.
    if (!solo_nombre) dibpant_contorno_pantalla(salida, tipo, x0, y0, c, s, (BYTE)(color ^ (color - 1)), (BYTE)(color - 1));
    vplan_modo_xor(salida, CIERTO);   // the outline leaves it off
    vplan_pon_color(salida, color);
    const char *ref = u->pantUsada.ref;
    odib_texto_etiqueta(salida, ref, x0, y0, 1);
    vplan_modo_xor(salida, FALSO);
}

void odib_dibuja_pantalla(vplan_salida_t *salida, const obra_t *obra, uint16_t pantalla, int16_t zona)
{
    pantalla_atrib(salida, obra, pantalla, zona, FALSO);
}

void odib_dibuja_referencia_pantalla(vplan_salida_t *salida, const obra_t *obra, uint16_t pantalla, int16_t zona)
{
    pantalla_atrib(salida, obra, pantalla, zona, CIERTO);
}

void odib_conmuta_pantalla(vplan_salida_t *salida, obra_t *obra, uint16_t pantalla)
{
    ASERTO_TEXTO(obra->pantallas != NULL && pantalla < obra->pantallas->numGeoUsadas,
                 "pant < obra->pantallas->numGeoUsadas");
    if (obra->pantallas == NULL || pantalla >= obra->pantallas->numGeoUsadas) return;
    geoUsada_t *u = &obra->pantallas->geoUsada[pantalla];
    odib_dibuja_pantalla(salida, obra, pantalla, ODIB_ZONA_DIBUJO);   // the old image goes
    // Marks other than 1, such as 2 and 3, turn into 1, so a toggle puts a wall of another state
    // into the selection.
    u->marca = u->marca == 1 ? 0 : 1;
    odib_dibuja_pantalla(salida, obra, pantalla, ODIB_ZONA_DIBUJO);
}

void odib_dibuja_tipo_pantalla(vplan_salida_t *salida, const geo_t *tipo, BOOL con_puntos)
{
    if (!en_pantalla(salida) || tipo == NULL) return;
    if (con_puntos) egeo_dibuja_puntos(&tipo->PunBase);
    pon_capa(salida, ODIB_CAPA_PANTALLAS);
    dibpant_contorno_pantalla(salida, tipo, 0.0, 0.0, 1.0, 0.0, 1, 2);
}

/* ---------------------------------------------------------------- setting-out lines */

// Said once on the prompt line: a setting-out line whose point is not a
// horizontal-or-vertical one, which is skipped.
static void avisa_linea(const lineaRepl_t *l)
{
    if (s_linea_avisada) return;
    s_linea_avisada = CIERTO;
    lm_Mensaje(msg_texto_actual(ODIB_MSG_LINEA_SIN_DIRECCION), l->nombre != NULL ? l->nombre : "");
}

void odib_dibuja_linea_replanteo(vplan_salida_t *salida, const obra_t *obra, uint16_t i)
{
    ASERTO_TEXTO(i < obra->numLineasRepl, "linea < obra->numLineasRepl");
    if (!en_pantalla(salida) || i >= obra->numLineasRepl) return;
    const lineaRepl_t *l = &obra->lineaRepl[i];
    if (s_vista == ODIB_VISTA_GRUPO &&
        (s_grupo > obra->numGrupos || l->visible_en_grupos == NULL || !l->visible_en_grupos[s_grupo]))
        return;
    // The test comes after the one for the group, so a line hidden in this view does not use up
    // the single notice.
    if (obra->puntos == NULL || l->punto >= obra->puntos->PunBase.numero ||
        obra->puntos->PunBase.lista[l->punto].tipo != COTA_HORVER) {
        avisa_linea(l);
        return;
    }
    const char hov = obra->puntos->PunBase.lista[l->punto].horver.HoV;
    double x = 0.0, y = 0.0;   // a line carries only its one coordinate
    if (hov == 'H') cota_xy_punto(l->punto, &obra->puntos->PunBase, NULL, &y);
    else cota_xy_punto(l->punto, &obra->puntos->PunBase, &x, NULL);
    double xmin, ymin, xmax, ymax;
    // The line has no ends of its own and runs across the window now on view. Drawing it again
    // takes it away as long as the window is the same; after a change of window the plan has to be
    // redrawn.
    esc_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    double x1, y1, x2, y2;
    if (hov == 'H') {
        if (y < ymin || y > ymax) return;
        x1 = xmin, x2 = xmax, y1 = y2 = y;
    } else {
        if (x < xmin || x > xmax) return;
        y1 = ymin, y2 = ymax, x1 = x2 = x;
    }
    pon_capa(salida, ODIB_CAPA_LINEAS_REF);
    pon_estado(salida, ODIB_CAPA_LINEAS_REF, l->seleccionado, CIERTO);
    vplan_modo_xor(salida, CIERTO);
    vplan_linea(salida, x1, y1, x2, y2);
    if (l->nombre != NULL && l->nombre[0] != '\0') {
        // near the end at the window's lower left, inside it
        const double h = alto_etiqueta(), hueco = hueco_etiqueta();
        odib_texto_etiqueta(salida, l->nombre, hov == 'H' ? x1 + h : x1 + hueco, hov == 'H' ? y1 + hueco : y1 + h, 7);
    }
    vplan_modo_xor(salida, FALSO);
}

/* ---------------------------------------------------------------- vertical ducts */

void odib_simbolo_ventilador(vplan_salida_t *salida, double x1, double y1, double x2, double y2, BOOL hacia_dentro)
{
    // (ux, uy) is the direction from the marked end to the other one, at length 1, so the symbol
    // keeps its size in metres whatever the duct's length. If both ends coincide it points along
    // x.
    double ux = x2 - x1, uy = y2 - y1;
    const double l = std::hypot(ux, uy);
    if (l > 0.0) {
        ux /= l;
        uy /= l;
    } else {
        ux = 1.0;
        uy = 0.0;
    }
    const double nx = -uy, ny = ux;
    // Layer and colour change here and are not put back, so the caller draws the duct first. The
    // exclusive-or mode is left as the caller set it.
    pon_capa(salida, ODIB_CAPA_COND_VERT);
    vplan_pon_color(salida, 4);
    // For an end at (0, 0) and the other at (10, 0) the shaft runs from (-0.3, 0) to (0, 0).
    // Inwards, the head strokes start at (-0.1, 0.05) and (-0.1, -0.05) and meet at (0, 0);
    // outwards they start at x = -0.2 and meet at (-0.3, 0).
    vplan_linea(salida, x1 - 0.3 * ux, y1 - 0.3 * uy, x1, y1);
    if (hacia_dentro) {
        for (int s = -1; s <= 1; s += 2)
            vplan_linea(salida, x1 - 0.1 * ux + s * 0.05 * nx, y1 - 0.1 * uy + s * 0.05 * ny, x1, y1);
    } else {
        for (int s = -1; s <= 1; s += 2)
            vplan_linea(salida, x1 - 0.2 * ux + s * 0.05 * nx, y1 - 0.2 * uy + s * 0.05 * ny, x1 - 0.3 * ux,
                        y1 - 0.3 * uy);
    }
}

void odib_simbolo_difusor(vplan_salida_t *salida, double x, double y)
{
    pon_capa(salida, ODIB_CAPA_COND_VERT);
    vplan_pon_color(salida, 5);
    vplan_circulo(salida, x, y, 0.2);
}

// The floor at which a duct shows in the current plan view, -1 when it does not.
static int32_t planta_conducto_en_vista(const obra_t *obra, const conductoVert_t *c)
{
    if (c->numPlantas == 0 || c->planta == NULL) return -1;
    if (s_vista != ODIB_VISTA_GRUPO) return c->primeraPlanta;
    const uint16_t g = s_grupo;
    if (g == USHRT_MAX) return -1;
    if (g == c->gpi) return c->primeraPlanta;
    if (g > c->gpi && g <= c->gpf) {
        const uint16_t f = obra_primera_planta_grupo(obra, g);
        const int32_t p = f > c->primeraPlanta ? f - 1 : c->primeraPlanta;
        // Unlike in planta_en_vista, a storey past the last one gives -1: with first storey 1 and
        // 2 storeys, a group starting at floor 5 gives p = 4, and 4 < 3 fails. The caller picks
        // the storey record by this number.
        return p < c->primeraPlanta + c->numPlantas ? p : -1;
    }
    return -1;
}

static void simbolo_extremo(vplan_salida_t *salida, int32_t tipo, const void *valor, double x, double y, double ox,
                            double oy)
{
    // (x, y) is the end being marked and (ox, oy) the other end, which gives the fan its
    // direction. The element is rebuilt from its stored type and value; types other than fan and
    // diffuser draw nothing.
    cond_elemento_t e{};
    arbobra_elemento_de_valor(tipo, valor, &e);
    if (e.tipo == ELEM_VENTILADOR) odib_simbolo_ventilador(salida, x, y, ox, oy, e.datos.ventilador.modo != 0);
    else if (e.tipo == ELEM_DIFUSOR) odib_simbolo_difusor(salida, x, y);
}

void odib_dibuja_conducto_vertical(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t)
{
    ASERTO_TEXTO(i < obra->numConductosVert, "conducto < obra->numConductosVert");
    if (!en_pantalla(salida) || i >= obra->numConductosVert) return;
    const conductoVert_t *c = &obra->conductoVert[i];
    if (c->numPlantas == 0 || c->planta == NULL) return;
    pon_capa(salida, ODIB_CAPA_COND_VERT);
    pon_estado(salida, ODIB_CAPA_COND_VERT, c->seleccionado, FALSO);
    vplan_modo_xor(salida, CIERTO);
    if (s_vista == ODIB_VISTA_3D) {
        double x, y;
        xy(obra, c->punto, &x, &y);
        const double z1 = obra_cota_grupo(obra, c->gpi), z2 = obra_cota_grupo(obra, c->gpf);
        const double ax = x + y, ay = z1 + y / 2, bx = x + y, by = z2 + y / 2;
        vplan_linea(salida, ax, ay, bx, by);
        const planta_conducto_t *abajo = &c->planta[0], *arriba = &c->planta[c->numPlantas - 1];
        // The lower end is value 0 of the first storey and the upper end value 1 of the last. The
        // ends are passed in opposite order, so that a fan's shaft points out of the duct at both.
        simbolo_extremo(salida, abajo->valor[0].tipo, abajo->valor[0].valor, ax, ay, bx, by);
        simbolo_extremo(salida, arriba->valor[1].tipo, arriba->valor[1].valor, bx, by, ax, ay);
    } else {
        const int32_t f = planta_conducto_en_vista(obra, c);
        if (f >= 0) {
            const uint16_t planta = (uint16_t)f;
            const planta_conducto_t *pl = &c->planta[obra_indice_planta_conducto(c, planta)];
            if (pl->tipo == COND_CIRCULAR) {
                double x, y;
                obra_centro_conducto_planta(obra, i, planta, &x, &y);
                vplan_circulo(salida, x, y, pl->dim[0] / 2);
            } else {
                ASERTO_TEXTO(pl->tipo == COND_RECTANGULAR, "tipoConductoVert == COND_RECTANGULAR");
                double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
                obra_esquinas_conducto_planta(obra, i, planta, x, y);
                for (int k = 0; k < 4; k++) vplan_linea(salida, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
            }
        }
    }
    vplan_modo_xor(salida, FALSO);
}

/* ---------------------------------------------------------------- horizontal ducts */

// The duct record of a segment of group g's set, NULL when it has none.
static const cond_seccion_horz_t *conducto_horizontal(const obra_t *obra, uint16_t seg, uint16_t g)
{
    // One NULL covers the lack of ducts, of points, of the group's set, of the segment and of a
    // duct on it. Drawers test this result before they call extremos, which reads the same arrays
    // without checks.
    if (!obra->con_conductos || obra->puntos == NULL || g >= obra->puntos->numAsoc) return NULL;
    const cota_segs_t *s = &obra->puntos->SegAsoc[g];
    if (seg >= s->numero) return NULL;
    return static_cast<const cond_seccion_horz_t *>(s->lista[seg].datos);
}

static void extremos(const obra_t *obra, uint16_t seg, uint16_t g, double *ax, double *ay, double *bx, double *by)
{
    const cota_seg_t *k = &obra->puntos->SegAsoc[g].lista[seg];
    const cota_puntos_t *pts = &obra->puntos->PunAsoc[g];
    *ax = *ay = *bx = *by = 0.0;
    cota_xy_ref(k->origen, pts, ax, ay);
    cota_xy_ref(k->extremo, pts, bx, by);
}

void odib_dibuja_conducto_horizontal(vplan_salida_t *salida, const obra_t *obra, uint16_t seg, uint16_t grupo, int16_t)
{
    ASERTO_TEXTO(s_vista == ODIB_VISTA_GRUPO, "cvis_vista() == VISTA_GRUPO");
    const cond_seccion_horz_t *h = conducto_horizontal(obra, seg, grupo);
    if (!en_pantalla(salida) || s_vista != ODIB_VISTA_GRUPO || h == NULL) return;
    double ax, ay, bx, by;
    extremos(obra, seg, grupo, &ax, &ay, &bx, &by);
    pon_capa(salida, ODIB_CAPA_COND_HORZ);
    // CIERTO because the colour here is the layer's: an unselected duct stays by layer and a
    // selected one gets 15. No exclusive-or is set, so drawing the duct again leaves it standing.
    pon_estado(salida, ODIB_CAPA_COND_HORZ, h->seleccionado, CIERTO);
    vplan_linea(salida, ax, ay, bx, by);
}

void odib_dibuja_conducto_horizontal_3d(vplan_salida_t *salida, const obra_t *obra, uint16_t seg, uint16_t grupo,
                                        int16_t)
{
    const cond_seccion_horz_t *h = conducto_horizontal(obra, seg, grupo);
    if (!en_pantalla(salida) || h == NULL) return;
    double ax, ay, bx, by;
    extremos(obra, seg, grupo, &ax, &ay, &bx, &by);
    const cota_puntos_t *pts = &obra->puntos->PunAsoc[grupo];
    vplan_pon_color(salida, 1);
    bool primero = true;
    double pax = 0, pay = 0, pbx = 0, pby = 0;   // the ends projected at the first level
    // A duct is drawn once at each level of its set, the last level included, bounded by the
    // levels the job has. Without a z table the levels coincide at 0.
    for (uint32_t n = pts->primerNivel; n <= pts->ultimoNivel && n < obra->puntos->numNiveles; n++) {
        const double z = obra->puntos->z != NULL ? obra->puntos->z[n] : 0.0;
        const double x1 = ax + ay, y1 = z + ay / 2, x2 = bx + by, y2 = z + by / 2;
        vplan_linea(salida, x1, y1, x2, y2);
        // The ends at the first level drawn are kept for the symbols, which appear once and not at
        // each level.
        if (primero) pax = x1, pay = y1, pbx = x2, pby = y2, primero = false;
    }
    if (primero) return;
    ASERTO_TEXTO(!(h->valor[0].tipo == ELEM_VENTILADOR && h->valor[1].tipo == ELEM_VENTILADOR),
                 "condHorz->seccion.elem_extremo.tipo != ELEM_VENTILADOR");
    simbolo_extremo(salida, h->valor[0].tipo, h->valor[0].valor, pax, pay, pbx, pby);
    simbolo_extremo(salida, h->valor[1].tipo, h->valor[1].valor, pbx, pby, pax, pay);
}

// A set's segments, each a line on the segments' layer, with the chains.
static void dibuja_segmentos_cota(vplan_salida_t *salida, const cota_segs_t *segs)
{
    for (uint16_t i = 0; i < segs->numero; i++) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cota_xy_ref(segs->lista[i].origen, segs->puntos, &x1, &y1);
        cota_xy_ref(segs->lista[i].extremo, segs->puntos, &x2, &y2);
        cdib_segmento(salida, x1, y1, x2, y2);
    }
}

// The job's dimension chains on the drawing zone, when they are shown and
// the view is not the 3D one: the base points and, in the group view, the
// group's own, in exclusive-or like the rest of the plan (drawn twice, they
// are gone).  The two dimension layers are defined once on each channel.
static void dibuja_cotas(vplan_salida_t *salida, const obra_t *obra)
{
    // egeo_dibuja_puntos is given no output and so draws on the current one; unless that is
    // salida, points and segments would end up in different places.
    if (!cvis_visibles() || s_vista == ODIB_VISTA_3D || obra->puntos == NULL || vplan_salida_actual() != salida) return;
    // Layers are defined again on a new channel, or when its highest layer has dropped below the
    // one remembered, a sign that its layers were reset. Otherwise those defined before are used.
    if (s_canal_cotas != salida || salida->m_CapaMasAlta < s_capa_cotas_mas_alta) {
        cdib_inicia_capas(salida);
        s_canal_cotas = salida;
        s_capa_cotas_mas_alta = salida->m_CapaMasAlta;
    }
    const uint16_t n = obra->puntos->numAsoc;
    if (s_vista == ODIB_VISTA_GRUPO && s_grupo < n) cvis_pon_grupo(s_grupo, n);
    else cvis_pon_general();
    vplan_modo_xor(salida, CIERTO);
    egeo_dibuja_puntos(&obra->puntos->PunBase);
    dibuja_segmentos_cota(salida, &obra->puntos->SegBase);
    if (s_vista == ODIB_VISTA_GRUPO && s_grupo < n) {
        egeo_dibuja_puntos(&obra->puntos->PunAsoc[s_grupo]);
        dibuja_segmentos_cota(salida, &obra->puntos->SegAsoc[s_grupo]);
    }
    vplan_modo_xor(salida, FALSO);
}

void odib_dibuja_obra(vplan_salida_t *salida, obra_t *obra, int16_t zona)
{
    if (!en_pantalla(salida)) return;
    if (zona == ODIB_ZONA_DIBUJO) dibuja_cotas(salida, obra);
    if (s_vista != ODIB_VISTA_3D) {
        if (zona == ODIB_ZONA_DIBUJO)
            for (uint16_t i = 0; i < obra->numLineasRepl; i++) odib_dibuja_linea_replanteo(salida, obra, i);
        dibuja_contornos(salida, obra, zona);
    }
    // a marked element's search circle after it, while the search shows its marks
    const bool marcas = buscapil_hay_marcas() != 0;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        odib_dibuja_pilar(salida, obra, i, zona);
        if (marcas) buscapil_marca_pilar(salida, obra, i, zona, 0, CIERTO);
    }
    for (uint16_t i = 0; i < obra_num_pantallas(obra); i++) {
        odib_dibuja_pantalla(salida, obra, i, zona);
        if (marcas) buscapil_marca_pantalla(salida, obra, i, zona, 0, CIERTO);
    }
    for (uint16_t i = 0; i < obra->numConductosVert; i++) odib_dibuja_conducto_vertical(salida, obra, i, zona);
    if (obra->con_conductos && obra->puntos != NULL) {
        // Horizontal ducts belong to a group's set of segments, so the plan of the whole job shows
        // none. The group view draws its own set and the 3D view those from group 1 up; set 0 is
        // not drawn there.
        if (s_vista == ODIB_VISTA_GRUPO && s_grupo < obra->puntos->numAsoc) {
            for (uint16_t k = 0; k < obra->puntos->SegAsoc[s_grupo].numero; k++)
                odib_dibuja_conducto_horizontal(salida, obra, k, s_grupo, zona);
        } else if (s_vista == ODIB_VISTA_3D) {
            for (uint16_t g = 1; g <= obra->numGrupos && g < obra->puntos->numAsoc; g++)
                for (uint16_t k = 0; k < obra->puntos->SegAsoc[g].numero; k++)
                    odib_dibuja_conducto_horizontal_3d(salida, obra, k, g, zona);
        }
    }
}

/* ---------------------------------------------------------------- selection toggles */

// Each redraws its element in the drawing zone with the mark turned (1 and
// 0): the first exclusive-or drawing takes the old image away.
static void turna(int32_t *seleccionado) { *seleccionado = *seleccionado == 1 ? 0 : 1; }

// The mark has to change between the two drawings: pen and colour come from it, and the first
// drawing clears the image just if it repeats the old ones. The view must also be the one the
// column was drawn in.
void odib_conmuta_pilar(vplan_salida_t *salida, obra_t *obra, uint16_t pilar)
{
    ASERTO_TEXTO(pilar < obra->numPilares, "pilar < obra->numPilares");
    if (pilar >= obra->numPilares) return;
    odib_dibuja_pilar(salida, obra, pilar, ODIB_ZONA_DIBUJO);
    turna(&obra->pilar[pilar].seleccionado);
    odib_dibuja_pilar(salida, obra, pilar, ODIB_ZONA_DIBUJO);
}

void odib_conmuta_contorno(vplan_salida_t *salida, obra_t *obra, uint16_t contorno)
{
    ASERTO_TEXTO(contorno < obra->numContornos, "contorno < obra->numContornos");
    if (contorno >= obra->numContornos) return;
    odib_dibuja_contorno(salida, obra, contorno, ODIB_ZONA_DIBUJO);
    turna(&obra->contorno[contorno].seleccionado);
    odib_dibuja_contorno(salida, obra, contorno, ODIB_ZONA_DIBUJO);
}

void odib_conmuta_linea_replanteo(vplan_salida_t *salida, obra_t *obra, uint16_t linea)
{
    ASERTO_TEXTO(linea < obra->numLineasRepl, "linea < obra->numLineasRepl");
    if (linea >= obra->numLineasRepl) return;
    odib_dibuja_linea_replanteo(salida, obra, linea);
    turna(&obra->lineaRepl[linea].seleccionado);
    odib_dibuja_linea_replanteo(salida, obra, linea);
}

void odib_conmuta_conducto_vertical(vplan_salida_t *salida, obra_t *obra, uint16_t conducto)
{
    ASERTO_TEXTO(conducto < obra->numConductosVert, "conducto < obra->numConductosVert");
    if (conducto >= obra->numConductosVert) return;
    odib_dibuja_conducto_vertical(salida, obra, conducto, ODIB_ZONA_DIBUJO);
    turna(&obra->conductoVert[conducto].seleccionado);
    odib_dibuja_conducto_vertical(salida, obra, conducto, ODIB_ZONA_DIBUJO);
}

// Not exclusive-or: the second drawing paints over the first in the colour
// of the new state.
void odib_conmuta_conducto_horizontal(vplan_salida_t *salida, obra_t *obra, uint16_t segmento, uint16_t grupo)
{
    cond_seccion_horz_t *h = const_cast<cond_seccion_horz_t *>(conducto_horizontal(obra, segmento, grupo));
    if (h == NULL) return;
    odib_dibuja_conducto_horizontal(salida, obra, segmento, grupo, ODIB_ZONA_DIBUJO);
    turna(&h->seleccionado);
    odib_dibuja_conducto_horizontal(salida, obra, segmento, grupo, ODIB_ZONA_DIBUJO);
}

/* ---------------------------------------------------------------- extents */

namespace {
struct caja_t {
    // Minimum above maximum means empty, so the first point sets both and ventana can recognise an
    // axis that received nothing.
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    bool hay = false;
    void suma(double x, double y)
    {
        // 1e8 stands for a coordinate that a point does not have. The axes are taken apart, so a
        // horizontal line adds its y and leaves x alone; hay tells whether anything at all was
        // added.
        if (std::fabs(x) < 1e8 - 1) {
            x0 = std::fmin(x0, x);
            x1 = std::fmax(x1, x);
            hay = true;
        }
        if (std::fabs(y) < 1e8 - 1) {
            y0 = std::fmin(y0, y);
            y1 = std::fmax(y1, y);
            hay = true;
        }
    }
};
}   // namespace

static void ventana(double a, double b, BOOL con_margen, double *lo, double *hi)
{
    if (a > b) {   // nothing on this axis
        // An empty axis gets -1 to 1, so that a job with horizontal lines alone still has a window
        // with some width.
        a = -1.0;
        b = 1.0;
    }
    double m = 0.0;
    // A tenth of the extent, at least 1 m: 0 to 30 becomes -3 to 33, 0 to 4 becomes -1 to 5, and a
    // single point still gets a window 2 m wide.
    if (con_margen) m = std::fmax((b - a) / 10.0, 1.0);
    *lo = a - m;
    *hi = b + m;
}

// Whether a point with membership flags asoc (numAsoc of them, NULL: every
// set) counts in the group view of group g.
static bool en_grupo(const BOOL *asoc, uint16_t numAsoc, uint16_t g)
{
    if (asoc == NULL) return true;
    return g < numAsoc && asoc[g];
}

// The level z of level n of the job's point set; false when it has none.
static bool nivel(const geo_t *geo, uint32_t n, double *z)
{
    if (geo->z == NULL || n >= geo->numNiveles) return false;
    *z = geo->z[n];
    return true;
}

// (x, y) between levels zb and za in the oblique view.
static void suma_3d(caja_t *c, double x, double y, double zb, double za)
{
    // The same projection as for columns. A point at (4, 2) between levels 0 and 3 adds (6, 1) and
    // (6, 4); with equal levels the second would repeat the first.
    c->suma(x + y, zb + y / 2);
    if (za != zb) c->suma(x + y, za + y / 2);
}

// The job's points as the current view shows them: the base points (in
// the group view those of the group, in the 3D view at the levels of the
// first and last sets they belong to) and the group's own points (in the
// 3D view every group's, at their set's levels).
static void puntos_en_vista(const geo_t *geo, caja_t *c)
{
    const cota_puntos_t *pb = &geo->PunBase;
    for (uint16_t i = 0; i < pb->numero; i++) {
        // a horizontal or vertical line gives only its one coordinate
        double x = 1e8, y = 1e8;
        const bool linea = pb->lista[i].tipo == COTA_HORVER;
        const bool h = linea && pb->lista[i].horver.HoV == 'H';
        cota_xy_punto(i, pb, linea && h ? NULL : &x, linea && !h ? NULL : &y);
        const BOOL *asoc = pb->lista[i].asoc;
        if (s_vista == ODIB_VISTA_GRUPO) {
            if (en_grupo(asoc, geo->numAsoc, s_grupo)) c->suma(x, y);
        } else if (s_vista == ODIB_VISTA_3D) {
            if (linea) continue;   // a line has no place in the oblique view
            uint16_t k1 = USHRT_MAX, k2 = USHRT_MAX;
            // k1 and k2 become the first and last set the point belongs to: membership 0, 1, 1, 0
            // gives 1 and 2. A point without flags belongs to the whole range of sets.
            for (uint16_t k = 0; k < geo->numAsoc; k++)
                if (asoc == NULL || asoc[k]) {
                    if (k1 == USHRT_MAX) k1 = k;
                    k2 = k;
                }
            double zb = 0.0, za = 0.0;
            // If a level of those sets is missing, the point is left out, since a height of 0 in
            // its place could stretch the view.
            if (k1 != USHRT_MAX &&
                (!nivel(geo, geo->PunAsoc[k1].primerNivel, &zb) || !nivel(geo, geo->PunAsoc[k2].ultimoNivel, &za)))
                continue;
            // A point in no set does not count in 3D, unless the job has no sets: it then counts
            // at level 0.
            if (k1 != USHRT_MAX || geo->numAsoc == 0) suma_3d(c, x, y, zb, za);
        } else {
            c->suma(x, y);
        }
    }
    if (cvis_visibles() && s_vista != ODIB_VISTA_3D && pb->numero > 0) c->suma(0.0, 0.0);
    for (uint16_t g = 0; g < geo->numAsoc; g++) {
        // The group view keeps its own set, the 3D view takes them all and the whole plan none.
        if (s_vista == ODIB_VISTA_GRUPO ? g != s_grupo : s_vista != ODIB_VISTA_3D) continue;
        const cota_puntos_t *pa = &geo->PunAsoc[g];
        double zb = 0.0, za = 0.0;
        if (s_vista == ODIB_VISTA_3D && (!nivel(geo, pa->primerNivel, &zb) || !nivel(geo, pa->ultimoNivel, &za)))
            continue;
        for (uint16_t i = 0; i < pa->numero; i++) {
            double x = 1e8, y = 1e8;
            const bool linea = pa->lista[i].tipo == COTA_HORVER;
            const bool h = linea && pa->lista[i].horver.HoV == 'H';
            cota_xy_punto(i, pa, linea && h ? NULL : &x, linea && !h ? NULL : &y);
            if (s_vista == ODIB_VISTA_3D) {
                if (!linea) suma_3d(c, x, y, zb, za);
            } else {
                c->suma(x, y);
            }
        }
    }
}

int16_t odib_limites_obra(const obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax, BOOL con_margen)
{
    caja_t c;
    const BOOL tres_d = s_vista == ODIB_VISTA_3D;
    if (obra->puntos != NULL) puntos_en_vista(obra->puntos, &c);
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        if (tres_d) {
            double x, y;
            xy(obra, p->punto, &x, &y);
            c.suma(x + y, obra_cota_grupo(obra, p->gpi) + y / 2);
            c.suma(x + y, obra_cota_grupo(obra, p->gpf) + y / 2);
            continue;
        }
        const int32_t f = planta_en_vista(obra, p);
        if (f < 0) continue;
        double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
        obra_esquinas_pilar_planta(obra, i, (uint16_t)f, x, y);
        for (int k = 0; k < 4; k++) c.suma(x[k], y[k]);
    }
    for (uint16_t k = 0; k < obra->numContornos; k++) {
        const contorno_t *ct = &obra->contorno[k];
        if (!ct->visible || ct->punto == NULL) continue;
        if (s_vista == ODIB_VISTA_GRUPO && (s_grupo > obra->numGrupos || ct->visible_en_grupos == NULL ||
                                            !ct->visible_en_grupos[s_grupo]))
            continue;
        for (uint16_t v = 0; v < ct->numVertices; v++) {
            double x, y;
            xy(obra, ct->punto[v], &x, &y);
            c.suma(x, y);
        }
    }
    for (uint16_t i = 0; i < obra_num_pantallas(obra); i++) {
        double a, b, d, e;
        // Taken without margin, because ventana adds it once for the whole job. Two opposite
        // corners are enough to grow the box by the wall's.
        if (!odib_limites_pantalla(obra, i, &a, &b, &d, &e, FALSO)) continue;
        c.suma(a, b);
        c.suma(d, e);
    }
    // Nothing to show: the answer is 0 and the caller's four values are left as they were.
    if (!c.hay) return 0;
    ventana(c.x0, c.x1, con_margen, xmin, xmax);
    ventana(c.y0, c.y1, con_margen, ymin, ymax);
    return 1;
}

int16_t odib_limites_geometria_pantalla(const geo_t *tipo, const double *x, const double *y, double c, double s,
                                        double *xmin, double *ymin, double *xmax, double *ymax, BOOL con_margen,
                                        BOOL con_origen)
{
    *xmin = *ymin = -5.0;
    *xmax = *ymax = 5.0;
    ASERTO_TEXTO(tipo != NULL, "puntos != NULL");
    // The box from -5 to 5 set above stands for the exits that answer 0, so the caller has a
    // usable window in that case too.
    if (tipo == NULL || tipo->PunBase.numero == 0) return 0;
    const bool coloca = x != NULL && y != NULL;
    const double x0 = coloca ? *x : 0.0, y0 = coloca ? *y : 0.0;
    const double cs = coloca ? c : 1.0, sn = coloca ? s : 0.0;
    caja_t k;
    // Points are placed before they are boxed, with the same turn the drawing uses; turning a
    // finished box would give too large a one at angles that are not quarter turns.
    auto suma = [&](double px, double py) { k.suma(x0 + cs * px - sn * py, y0 + sn * px + cs * py); };
    const cota_puntos_t *pb = &tipo->PunBase;
    for (uint16_t i = 0; i < pb->numero; i++) {
        // in the group view only the points the group uses
        if (s_vista == ODIB_VISTA_GRUPO && !en_grupo(pb->lista[i].asoc, tipo->numAsoc, s_grupo)) continue;
        double px = 0.0, py = 0.0;
        cota_xy_punto(i, pb, &px, &py);
        suma(px, py);
    }
    if (con_origen && s_vista != ODIB_VISTA_3D) suma(0.0, 0.0);
    // The faces stand out from the axis points by the widths of the legs, so the outline grows the
    // box further; it takes the same placing as the points.
    dibpant_limites_contorno(tipo, x0, y0, cs, sn, &k.x0, &k.y0, &k.x1, &k.y1);
    if (!k.hay) return 0;
    ventana(k.x0, k.x1, con_margen, xmin, xmax);
    ventana(k.y0, k.y1, con_margen, ymin, ymax);
    return 1;
}

int16_t odib_limites_pantalla(const obra_t *obra, uint16_t pantalla, double *xmin, double *ymin, double *xmax,
                              double *ymax, BOOL con_margen)
{
    ASERTO_TEXTO(obra->pantallas != NULL && pantalla < obra->pantallas->numGeoUsadas,
                 "pant < obra->pantallas->numGeoUsadas");
    if (obra->pantallas == NULL || pantalla >= obra->pantallas->numGeoUsadas) {
        *xmin = *ymin = -5.0;
        *xmax = *ymax = 5.0;
        return 0;
    }
    double x0, y0, c, s;
    const geo_t *tipo = situa_pantalla(obra, pantalla, &x0, &y0, &c, &s);
    // situa_pantalla may give NULL for the type, which this call answers with 0 and its default
    // box. The origin is not counted, as a placed wall is bounded by its points and faces.
    return odib_limites_geometria_pantalla(tipo, &x0, &y0, c, s, xmin, ymin, xmax, ymax, con_margen, FALSO);
}

int16_t odib_limites_sin_margen(const obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax)
{
    return odib_limites_obra(obra, xmin, ymin, xmax, ymax, FALSO);
}

// The four corners' extents.
static void limites_esquinas(const double x[4], const double y[4], double *xmin, double *ymin, double *xmax,
                             double *ymax)
{
    *xmin = std::fmin(std::fmin(x[0], x[1]), std::fmin(x[2], x[3]));
    *xmax = std::fmax(std::fmax(x[0], x[1]), std::fmax(x[2], x[3]));
    *ymin = std::fmin(std::fmin(y[0], y[1]), std::fmin(y[2], y[3]));
    *ymax = std::fmax(std::fmax(y[0], y[1]), std::fmax(y[2], y[3]));
}

static bool planta_de_pilar(const obra_t *obra, uint16_t i, uint16_t planta)
{
    if (!pilar_valido(obra, i)) return false;
    const pilar_t *p = &obra->pilar[i];
    ASERTO_TEXTO(p->planta != NULL && planta >= p->primeraPlanta && planta < p->primeraPlanta + p->numPlantas,
                 "planta del pilar");
    return p->planta != NULL && planta >= p->primeraPlanta && planta < p->primeraPlanta + p->numPlantas;
}

void odib_limites_pieza_pilar(const obra_t *obra, uint16_t i, uint16_t planta, double *xmin, double *ymin, double *xmax,
                              double *ymax)
{
    // There is no answer to tell failure by: for a bad column or storey the four values stay as
    // they were, so the caller has to set them beforehand.
    if (!planta_de_pilar(obra, i, planta)) return;
    const pilar_t *p = &obra->pilar[i];
    double cx, cy, x[4], y[4];
    obra_centro_pilar_planta(obra, i, planta, &cx, &cy);
    obra_esquinas_extension(obra, &p->planta[planta - p->primeraPlanta], cx, cy, p->giro, x, y);
    limites_esquinas(x, y, xmin, ymin, xmax, ymax);
}

int16_t odib_limites_esquinas_pilar(const obra_t *obra, uint16_t i, uint16_t planta, double *xmin, double *ymin,
                                    double *xmax, double *ymax)
{
    if (!planta_de_pilar(obra, i, planta)) return 0;
    double x[4], y[4];
    obra_esquinas_pilar_planta(obra, i, planta, x, y);
    limites_esquinas(x, y, xmin, ymin, xmax, ymax);
    return 1;
}

/* ---------------------------------------------------------------- 3D duct surfaces */

void odib_dibuja_referencia_pilar(vplan_salida_t *salida, const obra_t *obra, uint16_t i, int16_t zona)
{
    if (!en_pantalla(salida) || !pilar_valido(obra, i) || zona != ODIB_ZONA_DIBUJO || s_vista == ODIB_VISTA_3D) return;
    const pilar_t *p = &obra->pilar[i];
    const int32_t f = planta_en_vista(obra, p);
    if (f < 0) return;
    pon_capa(salida, ODIB_CAPA_PILARES);
    vplan_modo_xor(salida, CIERTO);
    // The colour goes without the selection state, unlike in odib_dibuja_pilar. For a column with
    // state 0 it equals the one drawn there, and this call then removes the reference already on
    // screen.
    pilar_en_planta(salida, obra, i, (uint16_t)f, zona, color_planta(p, (uint16_t)f, zona), CIERTO);
    vplan_modo_xor(salida, FALSO);
}
