// oprearfo.cpp - the floor mode's floor reinforcements (oprearfo.h).
#define MODULO_FUENTE "oprearfo (UNIDIR)"
#include "oprearfo.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "atrib.h"
#include "bpl.h"
#include "confgce.h"
#include "dalrefue.h"
#include "dgrearfo.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entorno.h"
#include "fila.h"
#include "iniu.h"
#include "linestat.h"
#include "modarml.h"
#include "obra.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "servplan.h"
#include "sonido.h"
#include "tabarmlo.h"
#include "undoredo.h"
#include "unrece.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// These catalogue texts also serve as the action names handed to the undo calls, so a menu entry
// and its undo step read the same.
#define TEXTO_ENTRAR "#584#"
#define TEXTO_BORRAR "#585#"
#define TEXTO_REGENERAR "#1208#"
#define TEXTO_NOMBRE_REFUERZO "#1207#"
#define COLOR_REFUERZOS 10
#define COLOR_BANDA 12
#define TIPO_PLANTA "struct planta_uni_t *"
#define LONGITUD_MINIMA 0.1   // m, the shortest line of a band

// State of the menu row, kept between calls of opraf_opcion. The callbacks change it to tell
// opraf_opcion where to go once the receiver returns.
static int s_opcion = OPRAF_DIALOGO;
static datos_ref_barras_t *s_datos = NULL;   // the options of the run
// Built on first need by bordes() and owned here; termina and opraf_reinicia free it.
static array_t *s_bordes = NULL;             // oprafBordesPlanta
static double s_longitudMaxima = 0.0;
static BOOL s_iniciado = FALSO;
// The user's view flags as inicia found them. They mean something only while s_iniciado is set,
// and termina puts them back.
static BOOL s_verPredeterminadas = FALSO, s_verSuperiores = FALSO, s_verInferiores = FALSO;

// Unwraps the floor from the dgen_t that opraf_opcion hands to the receivers; wrapping and
// unwrapping use the same TIPO_PLANTA tag.
static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void redibuja_vista(void)
{
    if (d_XSIZE() > 0) ent_redibuja_dibujo();
}

/* ---------------------------------------------------------------- options and contents */

datos_ref_barras_t *opraf_crea_datos(void)
{
    // The defaults are set on the first call alone. The dialog edits this same block, so the
    // user's last choices come back the next time it opens.
    if (s_datos == NULL) {
        s_datos = static_cast<datos_ref_barras_t *>(mem_calloc(1, sizeof(datos_ref_barras_t)));
        s_datos->sup_inf = ARM_SUPERIOR;
        s_datos->tipoAcero = 255;
        s_datos->nRedondos = 1;
        s_datos->indDiam = 2;
        s_datos->separacion = 20;
        s_datos->pata = 10;
    }
    return s_datos;
}

int opraf_estado(void) { return s_opcion; }

// The bar data inside a reinforcement, or NULL when it is missing or of another type; the callers
// skip those.
static const ref_barras_t *barras_de(const refuerzo_arm_forjado_t *raf)
{
    void *dato = NULL;
    if (raf == NULL || raf_tipo(raf, &dato) != REF_ARM_BARRAS) return NULL;
    return static_cast<const ref_barras_t *>(dato);
}

void opraf_caras_existentes(const planta_uni_t *planta, BOOL *superior, BOOL *inferior)
{
    ASERTO_TEXTO(superior && inferior, "superior && inferior");
    if (superior == NULL || inferior == NULL) return;
    *superior = *inferior = FALSO;
    const array_t *refs = planta != NULL ? pl_refuerzosArmForjado(planta) : NULL;
    // Components are numbered from 1, here and in the other loops over the list; that leaves 0
    // free to mean "none" in opraf_mas_cercano.
    for (int i = 1; i <= fil_componentes(refs); i++) {
        const ref_barras_t *rb = barras_de(static_cast<const refuerzo_arm_forjado_t *>(fil_componente(refs, i)));
        if (rb == NULL) continue;
        // Whatever is not ARM_SUPERIOR counts as the lower face.
        if (rb->datos.sup_inf == ARM_SUPERIOR) *superior = CIERTO;
        else *inferior = CIERTO;
    }
}

// Whether the floor holds a solid or waffle panel, where bands can be laid.
static BOOL hay_losa_o_reticular(const planta_uni_t *planta)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = static_cast<const panyo_t *>(l_dato(n));
        if (pa_losa(pa) || pa_reticular(pa)) return CIERTO;
    }
    return FALSO;
}

// Returns the option chosen, 1 to 4, or 0 when there is nothing to offer or the user cancels.
// opraf_opcion takes the number directly as its next state, so the order of the texts must match
// the OPRAF_ constants.
int opraf_menu(planta_uni_t *planta)
{
    BOOL superior = FALSO, inferior = FALSO;
    opraf_caras_existentes(planta, &superior, &inferior);
    const BOOL losas = hay_losa_o_reticular(planta);
    if (!losas && !superior && !inferior) return 0;
    char *textos[4] = {msg_expande(TEXTO_ENTRAR), msg_expande("#585# (#1114#)"), msg_expande("#585# (#1115#)"),
                       msg_expande(TEXTO_REGENERAR)};
    // Entering needs a slab or waffle panel, deleting needs bars on that face, and regenerating
    // needs both a panel and some bars.
    const int16_t visibles[4] = {(int16_t)losas, (int16_t)superior, (int16_t)inferior,
                                 (int16_t)(losas && (superior || inferior))};
    char *titulo = msg_expande("#583#");
    const char *t[4] = {textos[0], textos[1], textos[2], textos[3]};
    const int16_t r = di_DlogOpcionesVisibles(titulo, 4, t, visibles);
    // The expanded texts belong to this function and are released once the dialog has closed; t
    // merely points at them.
    for (char *x : textos) msg_libera(x);
    msg_libera(titulo);
    // An answer that falls on a hidden option is treated as a cancel.
    return r >= 1 && r <= 4 && visibles[r - 1] ? r : 0;   // 0 cancelled
}

/* ---------------------------------------------------------------- the band */

int opraf_nuevo_limite(const punto_t *org, const punto_t *ext, const punto_t *limite, double s, punto_t *nuevoLimite)
{
    ASERTO_TEXTO(org && ext && limite && nuevoLimite, "org && ext && limite && nuevoLimite");
    if (org == NULL || ext == NULL || limite == NULL || nuevoLimite == NULL) return 0;
    // Lays parallel lines s apart from org-ext towards the third point; returns how many fit and
    // moves the limit onto the last one. With org (0,0), ext (4,0), third point (1,0.5) and s 0.2,
    // the foot is (1,0), d is 0.5 and floor(2.5)+1 gives 3 lines; the new limit is (1,0.4).
    const double dx = ext->x - org->x, dy = ext->y - org->y, l = std::hypot(dx, dy);
    // With no direction or no spacing the band shrinks to one line with its limit at org, which
    // also avoids dividing by zero below.
    if (!(l > 0.0) || !(s > 0.0)) {
        *nuevoLimite = *org;
        return 1;
    }
    const double ux = dx / l, uy = dy / l;
    // Signed distance along the line from org to the foot of the third point. It is not clamped,
    // so the foot may lie beyond either end.
    const double t = (limite->x - org->x) * ux + (limite->y - org->y) * uy;
    const punto_t pie{org->x + t * ux, org->y + t * uy};
    const double d = std::hypot(limite->x - pie.x, limite->y - pie.y);
    // the last line at or before the third point (on it at a multiple)
    const double nd = std::floor(d / s + 1e-6) + 1.0;
    // The cap is applied while the count is still a double, since converting an out-of-range value
    // to int is undefined.
    const int n = nd > 65535.0 ? 65535 : static_cast<int>(nd);
    *nuevoLimite = pie;
    // A single line keeps its limit at the foot, on the line itself; the test on d guards the
    // division.
    if (n > 1 && d > 0.0) {
        nuevoLimite->x += (n - 1) * s * (limite->x - pie.x) / d;
        nuevoLimite->y += (n - 1) * s * (limite->y - pie.y) / d;
    }
    return n;
}

// Position in the floor's list, from 1, of the bar reinforcement nearest to p, or 0 when there is
// none. A negative cara accepts both faces.
uint32_t opraf_mas_cercano(const punto_t *p, int cara, const planta_uni_t *planta)
{
    if (p == NULL || planta == NULL) return 0;
    const array_t *refs = pl_refuerzosArmForjado(planta);
    uint32_t mejor = 0;
    double dmin = DBL_MAX;
    for (int i = 1; i <= fil_componentes(refs); i++) {
        const refuerzo_arm_forjado_t *raf = static_cast<const refuerzo_arm_forjado_t *>(fil_componente(refs, i));
        const ref_barras_t *rb = barras_de(raf);
        if (rb == NULL || (cara >= 0 && rb->datos.sup_inf != cara)) continue;
        const double d = raf_distancia2(p, raf);
        if (d < dmin) {   // the first of equals wins
            dmin = d;
            mejor = (uint32_t)i;
        }
    }
    return mejor;
}

// The floor's borders of the running operation, built when missing.
static const array_t *bordes(planta_uni_t *planta)
{
    // The cache is not keyed by floor: once built it is returned whatever floor is passed. It must
    // therefore be freed, as termina does, before work starts on another floor.
    if (s_bordes == NULL && planta != NULL) s_bordes = bpl_bordes_planta(planta, 0);
    return s_bordes;
}

// Turns the three points into a reinforcement, draws it and adds it to the floor as one undoable
// step. Returns FALSO, with the floor and the undo record untouched, when no reinforcement can be
// made.
BOOL opraf_tercer_punto(const punto_t *org, const punto_t *ext, const punto_t *limite, planta_uni_t *planta)
{
    if (planta == NULL) return FALSO;
    const datos_ref_barras_t *datos = opraf_crea_datos();
    punto_t nuevo;
    // The third point is first pulled back to the last whole spacing, by the same calculation the
    // pointer's band uses, so what is stored agrees with what was previewed.
    opraf_nuevo_limite(org, ext, limite, datos->separacion / 100.0, &nuevo);
    char *texto = msg_expande(TEXTO_NOMBRE_REFUERZO);
    refuerzo_arm_forjado_t *raf = raf_crea_barras(org, ext, &nuevo, datos, bordes(planta), planta, texto);
    msg_libera(texto);
    if (raf == NULL) return FALSO;
    // Drawing in exclusive-or adds the new bars to the picture without redrawing the view.
    opraf_dibuja_refuerzo(raf, CIERTO, NULL, 0.0, 1, planta);
    // The list has to be recorded before and after the change, with the addition between the two
    // calls, for undo to have both states.
    unre_antes_de_accion(pl_refuerzosArmForjado(planta), UNRECE_REFUERZOS, TEXTO_ENTRAR);
    pl_anyade_refuerzoArmForjado(raf, planta);
    unre_despues_de_accion(pl_refuerzosArmForjado(planta), UNRECE_REFUERZOS, TEXTO_ENTRAR);
    pl_asigna_hayCambios(planta, CIERTO);
    return CIERTO;
}

// Deletes the reinforcement of the given face nearest to the point. With none on that face it
// beeps and returns FALSO, changing nothing.
BOOL opraf_borra(const punto_t *punto, int cara, planta_uni_t *planta)
{
    const uint32_t i = opraf_mas_cercano(punto, cara, planta);
    if (i == 0) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    array_t *refs = pl_refuerzosArmForjado(planta);
    unre_antes_de_accion(refs, UNRECE_REFUERZOS, TEXTO_BORRAR);
    // Extraction takes the item out of the list, leaving this function to free it. It must stay
    // alive until it has been erased from the screen and raf_marca_mallas has used it.
    refuerzo_arm_forjado_t *raf = static_cast<refuerzo_arm_forjado_t *>(fil_extraer(refs, (int)i));
    opraf_dibuja_refuerzo(raf, CIERTO, NULL, 0.0, 1, planta);   // erased
    raf_marca_mallas(raf, planta);
    raf_libera(raf);
    pl_asigna_hayCambios(planta, CIERTO);
    iniu_menus_planta(planta);
    unre_despues_de_accion(refs, UNRECE_REFUERZOS, TEXTO_BORRAR);
    return CIERTO;
}

// Rebuilds the floor's reinforcements from its borders. The floor is marked as changed whatever
// the rebuild answers; the answer is just passed on.
BOOL opraf_regenera(planta_uni_t *planta)
{
    if (planta == NULL) return FALSO;
    // Must come before the rebuild: exclusive-or erases a band only when it is drawn again with
    // the geometry it has on the screen.
    opraf_dibuja_refuerzos(planta, NULL, 0.0, 1);   // erased
    unre_antes_de_accion(pl_refuerzosArmForjado(planta), UNRECE_REFUERZOS, TEXTO_REGENERAR);
    const BOOL bien = raf_rehacer_refuerzos(bordes(planta), planta);
    unre_despues_de_accion(pl_refuerzosArmForjado(planta), UNRECE_REFUERZOS, TEXTO_REGENERAR);
    opraf_dibuja_refuerzos(planta, NULL, 0.0, 1);
    pl_asigna_hayCambios(planta, CIERTO);
    return bien;
}

// Takes over the list it is given: it goes to the floor or, when there is no floor, is freed here.
void opraf_restaura(array_t *refuerzos, planta_uni_t *planta)
{
    if (planta == NULL) {
        raf_libera_refuerzos(refuerzos);
        return;
    }
    pl_asigna_refuerzosArmForjado(refuerzos, planta);
    // The whole view is redrawn, because the old bands can no longer be erased one by one.
    redibuja_vista();
}

/* ---------------------------------------------------------------- drawing */

void opraf_dibuja_refuerzo(const refuerzo_arm_forjado_t *raf, BOOL atributosPropios, const BYTE *capas, double,
                           int32_t divEscala_plano, planta_uni_t *planta)
{
    if (raf == NULL) return;
    // No layer table means drawing on the screen; with one, the output is a sheet and the
    // exclusive-or attributes are left alone.
    const BOOL pantalla = capas == NULL;
    vplan_salida_t *salida = vplan_salida_actual();
    if (pantalla && (salida == NULL || !dp_hay_pantalla())) return;
    // A caller that has already set exclusive-or for a group of bands passes FALSO for
    // atributosPropios, as opraf_dibuja_refuerzos does.
    if (atributosPropios && pantalla) gguardar_xor(COLOR_REFUERZOS);
    dap_dibuja_refuerzo(salida, raf, capas, divEscala_plano, planta);
    if (atributosPropios && pantalla) greponer();
}

void opraf_dibuja_refuerzos(planta_uni_t *planta, const BYTE *capas, double valor, int32_t divEscala_plano)
{
    const array_t *refs = planta != NULL ? pl_refuerzosArmForjado(planta) : NULL;
    if (fil_componentes(refs) == 0) return;
    const BOOL pantalla = capas == NULL;
    if (pantalla && (vplan_salida_actual() == NULL || !dp_hay_pantalla())) return;
    // One change of attributes covers the whole list; the early returns above come before it, so
    // each gguardar_xor is matched by a greponer.
    if (pantalla) gguardar_xor(COLOR_REFUERZOS);
    for (int i = 1; i <= fil_componentes(refs); i++) {
        const refuerzo_arm_forjado_t *raf = static_cast<const refuerzo_arm_forjado_t *>(fil_componente(refs, i));
        // Types other than bars are reported as an internal error and skipped, and the rest are
        // still drawn.
        if (raf == NULL || raf->tipo != REF_ARM_BARRAS) {
            ERROR_INTERNO();
            continue;
        }
        opraf_dibuja_refuerzo(raf, FALSO, capas, valor, divEscala_plano, planta);
    }
    if (pantalla) greponer();
}

// Sheet drawing service: the pens go through as the layer table, which selects the sheet path of
// the drawing functions.
static void en_hoja(planta_uni_t *planta, const BYTE *plumas, const defplano_planta_t *, int32_t divEscala)
{
    if (plumas == NULL) return;   // measuring only: the bands have no measured bars here
    opraf_dibuja_refuerzos(planta, plumas, 0.0, divEscala);
}

void opraf_registra(void)
{
    // Starts from a copy of the services already registered, so that replacing this one entry
    // keeps the others.
    sp_servicios_t s = *sp_servicios();
    s.dibuja_refuerzos = en_hoja;
    sp_registra_servicios(&s);
}

/* ---------------------------------------------------------------- view flags */

// Only the faces asked for shown (erased and drawn again when they change).
static void muestra_caras(BOOL superiores, BOOL inferiores, BOOL predeterminadas, planta_uni_t *planta)
{
    if (!confgce_existe()) return;
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    // With nothing to change it returns without drawing, which lets opraf_opcion call it at each
    // event of a deletion without flicker.
    if (o->ver_superiores == superiores && o->ver_inferiores == inferiores &&
        o->ver_armaduras_predeterminadas == predeterminadas)
        return;
    // This pass runs under the old flags and removes what is on the screen; the one after the
    // assignments draws under the new flags. Setting the flags first would upset the erasing.
    opraf_dibuja_refuerzos(planta, NULL, 0.0, 1);
    o->ver_superiores = superiores;
    o->ver_inferiores = inferiores;
    o->ver_armaduras_predeterminadas = predeterminadas;
    opraf_dibuja_refuerzos(planta, NULL, 0.0, 1);
}

// Start of an operation: saves the view flags and then shows both faces. The saving must come
// first, or termina would restore the forced values.
static void inicia(planta_uni_t *planta)
{
    if (confgce_existe()) {
        const opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
        s_verPredeterminadas = o->ver_armaduras_predeterminadas;
        s_verSuperiores = o->ver_superiores;
        s_verInferiores = o->ver_inferiores;
        muestra_caras(CIERTO, CIERTO, CIERTO, planta);
    }
    bordes(planta);
    // The longest line accepted is the table's maximum bar length less 1: a table length of 12
    // allows lines up to 11.
    s_longitudMaxima = tabarmlo_longitud_maxima(vdefObra.normaHorm) - 1.0;
    s_iniciado = CIERTO;
}

// End of an operation: back to the menu state, view flags restored and borders freed. The options
// in s_datos survive for the next run.
static void termina(planta_uni_t *planta)
{
    s_opcion = OPRAF_DIALOGO;
    // Without a completed inicia the saved flags are stale, hence the test, which has to come
    // before s_iniciado is cleared.
    if (s_iniciado && confgce_existe()) muestra_caras(s_verSuperiores, s_verInferiores, s_verPredeterminadas, planta);
    if (s_bordes != NULL) bpl_libera_bordes(s_bordes);
    s_bordes = NULL;
    s_iniciado = FALSO;
}

// Drops all the module's state, the options included. Unlike termina it does not touch the view
// flags or the screen.
void opraf_reinicia(void)
{
    s_opcion = OPRAF_DIALOGO;
    if (s_bordes != NULL) bpl_libera_bordes(s_bordes);
    s_bordes = NULL;
    s_iniciado = FALSO;
    if (s_datos != NULL) mem_free(s_datos);
    s_datos = NULL;
}

/* ---------------------------------------------------------------- deletion receiver */

static void empieza_borrado(rcpOpc *, vplan_salida_t *, void *, void *) { ls_suspende_ortogonal(); }

// Deletes at the point clicked and stays in the receiver while that face still has bars.
static void selecciona_borrado(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    // This receiver runs in the two deletion states alone, so not being the upper one means the
    // lower face.
    const int cara = s_opcion == OPRAF_BORRAR_SUPERIORES ? ARM_SUPERIOR : ARM_INFERIOR;
    if (!opraf_borra(punto, cara, planta)) return;
    BOOL superior = FALSO, inferior = FALSO;
    opraf_caras_existentes(planta, &superior, &inferior);
    if (!(cara == ARM_SUPERIOR ? superior : inferior)) {   // that face is empty: back to the menu
        s_opcion = OPRAF_DIALOGO;
        muestra_caras(CIERTO, CIERTO, CIERTO, planta);
        rcpopc_Finalizar(rcp);
    }
}

// The second button leaves the deletion: both faces are shown again and the state set here makes
// opraf_opcion open the menu.
static int16_t boton2_borrado(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    s_opcion = OPRAF_DIALOGO;
    muestra_caras(CIERTO, CIERTO, CIERTO, planta_de(datos));
    return 1;
}

/* ---------------------------------------------------------------- entry receiver */

static void empieza_entrada(rcpOpc *, vplan_salida_t *, void *, void *) { ls_suspende_ortogonal(); }

static int16_t termina_entrada(rcpOpc *, vplan_salida_t *, void *, void *)
{
    ls_suspende_ortogonal();
    return 1;
}

static int16_t primer_punto(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *punto)
{
    // The origin is set before orthogonal mode resumes, so that it works from the first point.
    ls_pon_punto_origen(punto);
    ls_reanuda_ortogonal();
    return 1;
}

static int16_t segundo_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *, const punto_t *punto)
{
    const punto_t *p = rcp3pto_PrimerPunto(rcp);
    // A missing point gives length 0, which the minimum length then refuses with a beep.
    const double l = p != NULL && punto != NULL ? std::hypot(punto->x - p->x, punto->y - p->y) : 0.0;
    if (l >= LONGITUD_MINIMA && l <= s_longitudMaxima) return 1;
    sonido_pitido(SONIDO_INFORMACION);
    return 0;
}

// Answers 1 when the reinforcement was created and 0 when a point is missing or the creation
// failed.
static int16_t tercer_punto(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    const punto_t *p = rcp3pto_PrimerPunto(rcp), *q = rcp3pto_SegundoPunto(rcp);
    if (p == NULL || q == NULL || punto == NULL) return 0;
    return opraf_tercer_punto(p, q, punto, planta_de(datos)) ? 1 : 0;
}

// The band of the pointer: the line and, unless it is a single line, the
// three other sides, in exclusive-or.
static void dibuja_banda(void *, void *, vplan_salida_t *salida, const punto_t *org, const punto_t *ext,
                         const punto_t *punto, int16_t)
{
    if (salida == NULL || org == NULL || ext == NULL || punto == NULL) return;
    punto_t limite;
    // The limit is snapped as in opraf_tercer_punto, so the rectangle moves in steps of one
    // spacing.
    const int n = opraf_nuevo_limite(org, ext, punto, opraf_crea_datos()->separacion / 100.0, &limite);
    gguardar_xor(COLOR_BANDA);
    vplan_linea(salida, org->x, org->y, ext->x, ext->y);
    if (n > 1) {
        // the far corners: the feet of org and ext on the parallel through the limit
        const punto_t pie = [&] {
            const double dx = ext->x - org->x, dy = ext->y - org->y, l2 = dx * dx + dy * dy;
            const double t = l2 > 0 ? ((limite.x - org->x) * dx + (limite.y - org->y) * dy) / l2 : 0.0;
            return punto_t{org->x + t * dx, org->y + t * dy};
        }();
        // Offset from the base line to the last line, added to both ends to get the far corners.
        // With org (0,0), ext (4,0) and limit (1,0.4), the foot is (1,0), the offset (0,0.4) and
        // the corners (0,0.4) and (4,0.4).
        const double ax = limite.x - pie.x, ay = limite.y - pie.y;
        const punto_t c1{org->x + ax, org->y + ay}, c2{ext->x + ax, ext->y + ay};
        vplan_linea(salida, ext->x, ext->y, c2.x, c2.y);
        vplan_linea(salida, c2.x, c2.y, c1.x, c1.y);
        vplan_linea(salida, c1.x, c1.y, org->x, org->y);
    }
    greponer();
}

// The second button goes back to the options dialog rather than to the menu.
static int16_t boton2_entrada(rcpOpc *, vplan_salida_t *, void *, void *)
{
    s_opcion = OPRAF_ENTRAR;
    return 1;
}

/* ---------------------------------------------------------------- the menu row */

static uint16_t indice_hormigon(const planta_uni_t *planta)
{
    // Group 0 takes the concrete of the foundation slabs; other groups, or no floor at all, take
    // the general floor concrete.
    const BOOL cimentacion = planta != NULL && pl_nGrupo_planta(planta) == 0;
    return cimentacion ? vdefObra.horm_forjados_cimentacion.indice : vdefObra.horm_forjados.indice;
}

// Runs the menu row as a state machine, one call per event. An evento of -1 asks it to finish. It
// answers -1 when the operation has ended and otherwise 0 or what the active receiver answers.
int opraf_opcion(char tecla, int evento, void *pv)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(pv);
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    int r = 0;
    // The first event of an operation prepares it; a request to finish must not, since termina
    // would have to undo it at once.
    if (evento != -1 && !s_iniciado) inicia(planta);
    // The menu, the dialog and the regeneration are modal: a change of state
    // into one of them runs it in this same call; the receivers start with
    // the next event.
    for (BOOL otra = CIERTO; otra;) {
        otra = FALSO;
        switch (s_opcion) {
        case OPRAF_DIALOGO: {
            ASERTO_TEXTO(evento != -1, "!finalizar");
            if (evento == -1) {
                r = -1;
                break;
            }
            const int op = opraf_menu(planta);
            if (op == 0) r = -1;
            else s_opcion = op;
            // Entering and regenerating run on in this call. A deletion waits for the next event,
            // so that the one that opened the menu is not taken as a click on the drawing.
            otra = op == OPRAF_ENTRAR || op == OPRAF_REGENERAR;
            break;
        }
        case OPRAF_ENTRAR: {
            if (evento == -1) {
                r = -1;
                break;
            }
            datos_ref_barras_t *datos = opraf_crea_datos();
            int32_t tipo = REF_ARM_BARRAS;
            if (dgraf_dialogo(&tipo, datos, indice_hormigon(planta))) {
                // The points receiver starts with the next event; otra stays FALSO.
                s_opcion = OPRAF_PUNTOS;
                // While the points are entered, just the face being reinforced is shown.
                muestra_caras(datos->sup_inf == ARM_SUPERIOR, datos->sup_inf == ARM_INFERIOR, CIERTO, planta);
            } else {
                s_opcion = OPRAF_DIALOGO;
                muestra_caras(CIERTO, CIERTO, CIERTO, planta);
                otra = CIERTO;
            }
            break;
        }
        case OPRAF_BORRAR_SUPERIORES:
        case OPRAF_BORRAR_INFERIORES: {
            muestra_caras(s_opcion == OPRAF_BORRAR_SUPERIORES, s_opcion == OPRAF_BORRAR_INFERIORES, CIERTO, planta);
            const int k = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, evento, d, empieza_borrado, NULL,
                                                  selecciona_borrado, boton2_borrado, NULL, NULL, NULL, NULL);
            // The end of the receiver is not the end of the operation, so -1 becomes 0 here; the
            // user leaves through the menu.
            r = k == -1 ? 0 : k;
            if (evento != -1 && s_opcion == OPRAF_DIALOGO) {   // back to the menu: the receiver goes now
                // A receiver that is still running gets a finishing event before the menu opens;
                // one that has already answered -1 must not be ended twice.
                if (k != -1)
                    opcsel_opcion_seleccion(vplan_salida_actual(), tecla, -1, d, empieza_borrado, NULL,
                                            selecciona_borrado, boton2_borrado, NULL, NULL, NULL, NULL);
                r = 0;
                otra = CIERTO;
            }
            break;
        }
        case OPRAF_REGENERAR:
            if (evento != -1) opraf_regenera(planta);
            s_opcion = OPRAF_DIALOGO;
            // After regenerating, the menu opens again in the same call, unless the call was a
            // request to finish.
            otra = evento != -1;
            break;
        case OPRAF_PUNTOS: {
            const int k = opc3p_opcion_3puntos(vplan_salida_actual(), tecla, evento, d, empieza_entrada,
                                               termina_entrada, NULL, primer_punto, segundo_punto, tercer_punto, NULL,
                                               NULL, dibuja_banda, boton2_entrada, NULL, NULL, NULL, NULL);
            r = k == -1 ? 0 : k;
            // boton2_entrada has set this state. As in the deletion, the receiver is closed first
            // and then the dialog opens in this same call.
            if (evento != -1 && s_opcion == OPRAF_ENTRAR) {   // back to the dialog: the receiver goes now
                if (k != -1)
                    opc3p_opcion_3puntos(vplan_salida_actual(), tecla, -1, d, empieza_entrada, termina_entrada, NULL,
                                         primer_punto, segundo_punto, tercer_punto, NULL, NULL, dibuja_banda,
                                         boton2_entrada, NULL, NULL, NULL, NULL);
                r = 0;
                otra = CIERTO;
            }
            break;
        }
        default:
            ERROR_INTERNO();
            r = -1;
        }
    }
    dgen_libera(&d);
    // A request to finish answers -1 whatever the state did, so the clean-up in termina is always
    // reached.
    if (evento == -1) r = -1;
    if (r == -1) termina(planta);
    return r;
}

/* ---------------------------------------------------------------- steels */

void opraf_aceros_planta(const planta_uni_t *planta, array_t *aceros)
{
    // Adds the steel types of the floor's bars that aceros lacks. The array is not emptied first,
    // so calls for several floors build up one list without repeats.
    ASERTO_TEXTO(aceros != NULL, "aceros");
    if (aceros == NULL || planta == NULL) return;
    const array_t *refs = pl_refuerzosArmForjado(planta);
    for (int i = 1; i <= fil_componentes(refs); i++) {
        const ref_barras_t *rb = barras_de(static_cast<const refuerzo_arm_forjado_t *>(fil_componente(refs, i)));
        if (rb == NULL) continue;
        int32_t pos = 0;
        if (!arr_ExisteUShort(aceros, rb->datos.tipoAcero, NULL, &pos)) arr_AnyadirUShort(aceros, rb->datos.tipoAcero);
    }
}

array_t *pln_aceros_de_armaduras_predeterminadas(obra_t *obra)
{
    // The caller receives the array and must free it; with no job it is empty, not NULL.
    array_t *aceros = arr_Crear(0, elem_U_SHORT, 0);
    if (obra == NULL) return aceros;
    // Runs from group 0 to numGrupos inclusive. The counter is wider than the 16-bit group number,
    // so the loop still ends if the last group is 65535.
    for (uint32_t g = 0; g <= obra->numGrupos; g++) {
        const planta_uni_t *pl = ple_grupo_numero_bas(static_cast<uint16_t>(g));
        if (pl != NULL) opraf_aceros_planta(pl, aceros);
    }
    return aceros;
}
