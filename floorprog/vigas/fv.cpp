// fv.cpp - fixity coefficients and the split of beams at supports (fv.h).
#include "fv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "apoyo.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "listas.h"
#include "mensajes.h"
#include "opcentor.h"
#include "opciones.h"
#include "planta.h"
#include "recurgen.h"
#include "rv.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"
#include "zonas.h"

// Lets the user set or read the fixity coefficient of each beam side by picking on the plan, and
// split beams at the support nearest a pick. Both commands wrap the floor in a tagged holder and
// run it through opcsel_opcion_seleccion, whose callbacks unwrap it again. The fixity command has
// a mode, a current value and a list of shown beams, kept in file-level state: the choice box sets
// the mode, picks act on it, and the display must be hidden before the mode is dropped. Edits to
// the floor are bracketed by an undo step and mark it as changed.
#define MODULO_FUENTE "fv.cpp (UNIDIR)"

// Type tag given to dgen_crea and asked for again by dgen_datos in planta_de; both ends have to
// use the same text.
#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_EMPOTRAMIENTO "#309#"   // the fixity row's text: its undo step
#define TEXTO_SEPARAR "#244#"         // the split row's text
#define TEXTO_CAJA "#247#"
#define TEXTO_ASIGNAR "#245#"
#define TEXTO_CONSULTAR "#246#"
#define FILTRO_SIN_ABACOS 3           // vi_viga_mas_cercana: all but type 28

// NO_OPCION_EMPOTRAMIENTO means no choice is in force: picks are then ignored, and elige_modo
// expects this state on entry.
static int16_t s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
// Kept within 0..1 by mv_acota_coeficiente. It survives the end of the command, so the next box
// opens with the last value used.
static double s_coefEmpotramiento = 1.0;
static lista_t *s_mostradas = NULL;   // beams drawn with the fixity display

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

/* ---------------------------------------------------------------- coefficients */

double mv_acota_coeficiente(double valor)
{
    // Written as a negated test because every comparison with NaN is false; valor < 0.0 would let
    // NaN through.
    if (!(valor >= 0.0)) return 0.0;   // NaN too
    return valor > 1.0 ? 1.0 : valor;
}

// Turns the stored integer into a fraction of MV_COEF_ESCALA. A null beam, a side other than 0 or
// 1, or a stored value above the scale all read as 1.0.
double mv_coeficiente_lado(const viga_t *vi, int lado)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL || lado < 0 || lado > 1) return 1.0;
    const uint16_t v = vi->coefEmpotramiento[lado];
    return v > MV_COEF_ESCALA ? 1.0 : v / (double)MV_COEF_ESCALA;
}

// Clamps before storing, so 1.3 is stored as 1.0 and -0.2 as 0.0.
void mv_asigna_coeficiente_lado(viga_t *vi, int lado, double coef)
{
    vi_asigna_coef_empotramiento(vi, lado, mv_acota_coeficiente(coef));
}

double mv_coeficiente_actual(void) { return s_coefEmpotramiento; }
void mv_pon_coeficiente_actual(double valor) { s_coefEmpotramiento = mv_acota_coeficiente(valor); }
int16_t mv_modo_empotramiento(void) { return s_OpCoef; }
void mv_pon_modo_empotramiento(int16_t modo) { s_OpCoef = modo; }

// Signed area of (a, b, p): positive when p lies left of a->b.
static double lado_de(const punto_t *a, const punto_t *b, const punto_t *p)
{
    return (b->x - a->x) * (p->y - a->y) - (b->y - a->y) * (p->x - a->x);
}

// The signed area divided by the base length gives the perpendicular distance to the infinite
// line, not to the segment. When a and b coincide there is no line, and the distance to a is used.
static double distancia_a_recta(const punto_t *a, const punto_t *b, const punto_t *p)
{
    const double l = hypot(b->x - a->x, b->y - a->y);
    return l > 0 ? fabs(lado_de(a, b, p)) / l : hypot(p->x - a->x, p->y - a->y);
}

// Tells which long side of the beam was picked: 2 stands for coefficient index 0, 1 for index 1,
// and 0 for both. With side 0 along y=10 and side 1 along y=0, both running towards +x, a pick at
// y=12 gives 2 and one at y=-1 gives 1. At y=3 it gives 0, or 1 with sinAmbos, since 3 is less
// than 7.
int16_t mv_lado_pulsado(const punto_t *punto, const viga_t *vi, BOOL sinAmbos)
{
    ASERTO(punto != NULL && vi != NULL);
    if (punto == NULL || vi == NULL || vi->num_puntos_org < 2 || vi->num_puntos_ext < 2) return 0;
    const punto_t *a0 = &vi->puntos_org[0], *b0 = &vi->puntos_ext[0];
    const punto_t *a1 = &vi->puntos_org[1], *b1 = &vi->puntos_ext[1];
    if (lado_de(a0, b0, punto) > 0) return 2;
    // A point exactly on side 1 counts as side 1, while one exactly on side 0 falls through to the
    // tests below.
    if (lado_de(a1, b1, punto) <= 0) return 1;
    if (!sinAmbos) return 0;
    // Side 0 on a tie, within rounding.
    return distancia_a_recta(a1, b1, punto) + 1e-9 < distancia_a_recta(a0, b0, punto) ? 1 : 2;
}

/* ---------------------------------------------------------------- the fixity display */

// Drawing needs the main window.
static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

// Without a main window nothing is drawn, so the picks still change the data when there is no
// screen.
static void dibuja(viga_t *vi, planta_uni_t *planta)
{
    if (hay_pantalla()) dv_dibuja_viga_bas(vi, planta);
}

static void muestra_lista(planta_uni_t *planta)
{
    if (s_mostradas == NULL || !hay_pantalla()) return;
    dv_dibuja_vigas(s_mostradas, PANTALLA, 1, planta);
}

// Beams to show: every beam at the value 1, else those with a coefficient
// other than 1 and those not in the VBIEN state.
static void muestra_vigas(planta_uni_t *planta)
{
    if (s_mostradas != NULL) l_destruir(s_mostradas);
    s_mostradas = l_crear();
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // The exact comparison with 1.0 is reliable for entries of 1 or more, since the clamp
        // returns exactly 1.0 for them.
        if (s_coefEmpotramiento == 1.0 || vi->coefEmpotramiento[0] != MV_COEF_ESCALA ||
            vi->coefEmpotramiento[1] != MV_COEF_ESCALA || vi_estado(vi) != VBIEN)
            l_insertar_cola(vi, s_mostradas);
    }
    // Drawn once with the coefficients still off, to erase the beams as they stand, then again
    // with them on. Changing the flag before the first pass would erase something other than what
    // is on screen.
    muestra_lista(planta);
    dv_pon_ver_coeficientes(CIERTO);
    muestra_lista(planta);
}

// The shown list erased with the display, the display off and redrawn.
static void oculta_vigas(planta_uni_t *planta)
{
    if (s_mostradas == NULL) return;
    muestra_lista(planta);
    dv_pon_ver_coeficientes(FALSO);
    muestra_lista(planta);
    l_destruir(s_mostradas);
    s_mostradas = NULL;
}

/* ---------------------------------------------------------------- the choice box */

static int16_t valida_coeficiente(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    // The entry is clamped and written back in its final form: "1.7" becomes 1.0000, and text that
    // is not a number becomes 0.0000 because atof yields 0.
    mv_pon_coeficiente_actual(t != NULL ? atof(t) : 0.0);
    char buf[32];
    snprintf(buf, sizeof buf, "%.4f", s_coefEmpotramiento);
    dlg_SetTextoItem(d, it, buf);
    return 0;
}

// The start step: the box chooses the mode; with one, the beams are shown.
static void elige_modo(planta_uni_t *planta)
{
    ASERTO(s_OpCoef == NO_OPCION_EMPOTRAMIENTO);
    // The field's callback writes straight into the current value while the box is open, so the
    // old value is kept here to be restored on cancel.
    const double antes = s_coefEmpotramiento;
    char valor[32];
    snprintf(valor, sizeof valor, "%.4f", s_coefEmpotramiento);
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[3] = {TEXTO_ASIGNAR, TEXTO_CONSULTAR, di_TextoCancelar(idioma)};
    const char *campo[1] = {valor};
    const int16_t r = di_DlogGeneral("", 2, TEXTO_CAJA, 3, botones, 1, _EditText, campo,
                                     reinterpret_cast<void *>(valida_coeficiente), FALSO);
    // The result is the index into botones, so this chain has to follow the order of that array;
    // anything but 0 or 1 counts as cancel.
    if (r == 0) s_OpCoef = ASIGNAR_EMPOTRAMIENTO;
    else if (r == 1) s_OpCoef = CONSULTAR_EMPOTRAMIENTO;
    else {
        s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
        s_coefEmpotramiento = antes;
    }
    if (s_OpCoef != NO_OPCION_EMPOTRAMIENTO && planta != NULL) muestra_vigas(planta);
    else met_fin_mensaje();
}

/* ---------------------------------------------------------------- picks */

viga_t *mv_pulsa_empotramiento(const punto_t *punto, planta_uni_t *planta)
{
    // One pick in the current mode. Returns the beam acted on, or NULL when nothing was done.
    // Assigning leaves the mode on for further picks; reading takes the value and clears the mode,
    // so the caller must open the box again or end the command.
    if (punto == NULL || planta == NULL || s_OpCoef == NO_OPCION_EMPOTRAMIENTO) return NULL;
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL || vi_tipo(vi) == VTIPO_6) {
        sonido_pitido(2);
        return NULL;
    }
    sonido_pitido(0);
    if (s_OpCoef == ASIGNAR_EMPOTRAMIENTO) {
        // Opened only once a valid beam is found, so a pick that misses leaves no undo step.
        unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_EMPOTRAMIENTO);
        const int16_t lado = mv_lado_pulsado(punto, vi, FALSO);
        // Drawn before the change to erase the old figures and after it to show the new ones; the
        // coefficients must not change before this first call.
        dibuja(vi, planta);
        if (lado == 2 || lado == 0) mv_asigna_coeficiente_lado(vi, 0, s_coefEmpotramiento);
        if (lado == 1 || lado == 0) mv_asigna_coeficiente_lado(vi, 1, s_coefEmpotramiento);
        dibuja(vi, planta);
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_EMPOTRAMIENTO);
        pl_asigna_hayCambios(planta, CIERTO);
    } else {
        // Reading needs a single value, so a pick between the sides is resolved to the nearer one
        // instead of to both.
        const int16_t lado = mv_lado_pulsado(punto, vi, CIERTO);
        oculta_vigas(planta);
        s_coefEmpotramiento = mv_coeficiente_lado(vi, lado == 2 ? 0 : 1);
        s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
    }
    return vi;
}

BOOL mv_pulsa_separar(const punto_t *punto, planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL) return FALSO;
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_SEPARAR);
    uint8_t i = 0;
    trozo_viga_t *trv = trv_mas_cercano_array(punto, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
    if (trv == NULL) return FALSO;
    // The end of the piece nearer to the pick decides the support. With p_dist2 giving 9 to the
    // extreme and 25 to the origin, the extreme's support is taken; on a tie, the origin's.
    apoyo_t *ap = p_dist2(punto, trv_punto_extremo(trv)) < p_dist2(punto, trv_punto_origen(trv)) ? trv_extremo(trv)
                                                                                                 : trv_origen(trv);
    // The after-state and the change mark are set only when the split was made.
    if (rv_separa_vigas_en_apoyo(ap, pl_vigas(planta), 1, CIERTO, planta)) {
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_SEPARAR);
        pl_asigna_hayCambios(planta, CIERTO);
        return CIERTO;
    }
    sonido_pitido(2);   // the step stays open without its after-state
    return FALSO;
}

/* ---------------------------------------------------------------- the fixity command */

static void empieza_empotramiento(rcpOpc *, vplan_salida_t *, void *datos, void *) { elige_modo(planta_de(datos)); }

static int16_t termina_empotramiento(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    oculta_vigas(planta_de(datos));
    s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
    met_fin_mensaje();
    return 1;
}

static void selecciona_empotramiento(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    // Saved before the pick because reading a coefficient resets s_OpCoef; afterwards it could no
    // longer be told which mode the pick ran in.
    const int16_t modo = s_OpCoef;
    if (mv_pulsa_empotramiento(punto, planta) == NULL || modo != CONSULTAR_EMPOTRAMIENTO) return;
    elige_modo(planta);   // the box again, with the value just read
    if (s_OpCoef == NO_OPCION_EMPOTRAMIENTO) rcpopc_Finalizar(rcp);
}

static int16_t boton2_empotramiento(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    // The list is hidden and the mode cleared first, because elige_modo asserts that no mode is
    // set and builds a new list for the new value.
    oculta_vigas(planta);
    s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
    elige_modo(planta);
    return s_OpCoef == NO_OPCION_EMPOTRAMIENTO;   // the box cancelled: the command ends
}

int mv_coeficientes_empotramiento(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza_empotramiento,
                                          termina_empotramiento, selecciona_empotramiento, boton2_empotramiento,
                                          NULL, NULL, NULL, NULL);
    // The holder is released once the selection call returns, so callbacks must not keep it or use
    // it later.
    dgen_libera(&d);
    return r;
}

/* ---------------------------------------------------------------- the split command */

static void selecciona_separar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    mv_pulsa_separar(punto, planta_de(datos));
}

// Returns 0 where the fixity command returns nonzero to end, so this button leaves the split
// command running.
static int16_t boton2_separar(rcpOpc *, vplan_salida_t *, void *, void *) { return 0; }

int mv_separar_vigas(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL, selecciona_separar,
                                          boton2_separar, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

/* ---------------------------------------------------------------- menu rows */

int fv_op_empotramientos(char tecla, int opcion, void *planta) { return mv_coeficientes_empotramiento(tecla, opcion, planta); }
int fv_op_divide_en_apoyos(char tecla, int opcion, void *planta) { return mv_separar_vigas(tecla, opcion, planta); }

// Drops the state without drawing or touching the display flag, so it does not replace
// oculta_vigas while beams are shown.
void fv_reinicia(void)
{
    s_OpCoef = NO_OPCION_EMPOTRAMIENTO;
    s_coefEmpotramiento = 1.0;
    if (s_mostradas != NULL) l_destruir(s_mostradas);
    s_mostradas = NULL;
}
