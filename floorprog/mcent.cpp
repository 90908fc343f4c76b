// mcent.cpp - the load operation: dialog, entry and operations on loads (mcent.h).
#define MODULO_FUENTE "mcent (UNIDIR)"

#include "mcent.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "atrib.h"
#include "calc2.h"
#include "cap.h"
#include "cargas.h"
#include "contorno.h"
#include "dgc.h"
#include "dlginfo.h"
#include "entestad.h"
#include "entorno.h"
#include "escalas.h"
#include "linestat.h"
#include "mc.h"
#include "mensajes.h"
#include "obra.h"
#include "planta.h"
#include "primitiv.h"
#include "recintos.h"
#include "sonido.h"
#include "undoredo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vkc.h"
#include "zonas.h"

// Selects what mc_opcion_cargas does with the next event: 0 ends the operation, 1 enters new
// loads, 2 edits, 3 assigns the current value, 4 deletes and 5 moves. MC_ESTADO_DIALOGO makes the
// next call open the dialog, whose result becomes the new state.
static int s_estado_cargas = MC_ESTADO_DIALOGO;
static int s_estado_suspendido = 0;   // the operation ended from outside, for its resumption
// Asks for the prompt to be written once. pide_mensaje clears it, so code that ends or replaces
// the prompt has to set it again or the old text stays gone.
static BOOL s_pedir_mensaje = CIERTO;
// True while no line end or polygon vertex is waiting. mc_nuevas_cargas reads it to decide whether
// the right button leaves for the dialog or goes to the half-entered load, so each path that drops
// or finishes an entry sets it back.
static BOOL s_nada_pendiente = CIERTO;
static int16_t s_visibles_dialogo = 1;
// Optional replacements for the two dialogs. While they are NULL the built-in dialogs run, and
// mc_reinicia_operacion leaves them as they are.
static mc_dialogo_t s_dialogo = NULL;
static mc_dialogo_carga_t s_dialogo_carga = NULL;
// line load being entered
static punto_t *s_primero = NULL, *s_ultimo = NULL;
// surface polygon being entered (drawn by the display module while it exists)
static lista_t *s_poligono = NULL;
#define MC_CIERRE_CONTORNO 0.001   // a click this near the first vertex closes the outline (m)
static punto_t *s_ultimo_sup = NULL;
// existing loads
static BOOL s_hover = CIERTO;
// List nodes taken by the last capture, not copies of loads. They hold good only until the loads
// are deleted or their lists replaced, so the vector is emptied before each capture and after each
// deletion.
static std::vector<nodo_lista_t *> s_capturadas;
// The model point of the last point capture. mc_borrar_cargas searches again from it to learn
// which vertex and hole of a surface load were meant, which the captured node alone does not tell.
static punto_t s_punto_pick = {0, 0};
static BOOL s_pick = FALSO;           // a load is picked by the move
static int s_pick_tipo = -1;
// What the move has picked, kept from the picking click to the placing one: the load's node and,
// for a surface load, the vertex and the hole it belongs to. A NULL hole means the outer outline.
static nodo_lista_t *s_pick_nodo = NULL, *s_pick_vertice = NULL, *s_pick_hueco = NULL;
static BOOL s_pick_segundo = FALSO;   // the line load's second end moves
static BOOL s_borrada = FALSO;        // the point load is off the screen
static BOOL s_hay_banda = FALSO;      // a rubber band of the move is on screen
// Where the band was last drawn. The exclusive-or drawing has to be repeated at exactly this point
// to take the band off, so it changes only after the old band is erased.
static punto_t s_banda = {0, 0};

static void libera_punto(void *p) { p_libera((punto_t *)p); }

// Frees any half-entered line or polygon and puts the state back to its starting values. Nothing
// is erased from the screen here, unlike the EV_FIN path of the entry functions, which repeats the
// exclusive-or drawing first.
void mc_reinicia_operacion(void)
{
    if (s_primero != NULL) p_libera(s_primero);
    if (s_ultimo != NULL) p_libera(s_ultimo);
    if (s_ultimo_sup != NULL) p_libera(s_ultimo_sup);
    if (s_poligono != NULL) l_destruir_con_datos(libera_punto, s_poligono);
    s_primero = s_ultimo = s_ultimo_sup = NULL;
    s_poligono = NULL;
    // The display module was given the polygon list itself, so it has to forget the pointer once
    // the list is freed.
    vkc_pon_poligono_entrada(NULL);
    s_estado_cargas = MC_ESTADO_DIALOGO;
    s_estado_suspendido = 0;
    s_pedir_mensaje = s_nada_pendiente = s_hover = CIERTO;
    s_visibles_dialogo = 1;
    s_capturadas.clear();
    s_pick = s_borrada = s_hay_banda = FALSO;
    s_pick_tipo = -1;
    s_pick_nodo = s_pick_vertice = s_pick_hueco = NULL;
}

int mc_estado_cargas(void) { return s_estado_cargas; }
void mc_pon_estado_cargas(int estado) { s_estado_cargas = estado; }
void mc_pon_dialogo(mc_dialogo_t dialogo) { s_dialogo = dialogo; }
void mc_pon_dialogo_carga(mc_dialogo_carga_t dialogo) { s_dialogo_carga = dialogo; }

// ---------------------------------------------------------------- events

enum { EV_FIN = -1, EV_OTRO = 0, EV_BOTON1 = 1, EV_BOTON2 = 2, EV_ATRAS = 4 };

// One event as the operations see it. The point p carries a position only when en_zona is true;
// otherwise it stays at 0, 0 and must not be used.
typedef struct {
    int clase;        // EV_*
    BOOL en_zona;     // the pointer is in the drawing zone (or a point was typed)
    BOOL tecleado;
    punto_t p;
} evcar_t;

// Turns the key and the pending input into one event. A typed point is looked for before the key
// is read, so it counts as button 1 whatever the key was, and its class is the same as that of a
// click; tecleado tells the two apart.
static evcar_t lee_evento(char tecla)
{
    evcar_t e = {EV_OTRO, FALSO, FALSO, {0, 0}};
    if (tecla == (char)-1) {
        e.clase = EV_FIN;
        return e;
    }
    punto_t *t = NULL;
    if (c2_punto_tecleado(&t) && t != NULL) {
        e.p = *t;
        p_libera(t);
        e.tecleado = e.en_zona = CIERTO;
        e.clase = EV_BOTON1;
        return e;
    }
    e.en_zona = ente_zona_pulsacion() == ENTE_ZONA_DIBUJO ? CIERTO : FALSO;
    if (e.en_zona) e.p = ente_punto_pulsacion();
    // Going back works wherever the pointer is, while the two buttons count only inside the
    // drawing zone. Key '1' outside it stays EV_OTRO with en_zona false, which the operations
    // treat as the pointer having left.
    if (tecla == '4')
        e.clase = EV_ATRAS;
    else if (e.en_zona && tecla == '1')
        e.clase = EV_BOTON1;
    else if (e.en_zona && tecla == '2')
        e.clase = EV_BOTON2;
    return e;
}

// Sounds the click and, when a point is given, makes it the origin for the next point. Callers
// that merely pick a load pass NULL so that the origin stays where it was.
static void clic(const punto_t *p)
{
    sonido_pitido(SONIDO_DEFECTO);
    if (p != NULL) ls_pon_punto_origen(p);
}

static void aviso(void) { sonido_pitido(SONIDO_EXCLAMACION); }

// An exclusive-or line of colour 7 between two model points.
static void banda(const punto_t *p, const punto_t *q)
{
    if (p == NULL || q == NULL) return;
    gguardar();
    // Drawing the same line twice in this mode restores the screen. That is why each caller erases
    // a band by calling again with the same two points, before either point is changed or freed.
    gmodo_xor();
    gcolor(7);
    d_ClipPantalla();
    double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    // The vertical coordinate is turned over, as the model grows upwards and the screen downwards:
    // with d_YSIZE() 600, a height of 100 pixels is drawn on row 600 - 1 - 100 = 499.
    d_linea((int16_t)lround(x1), (int16_t)lround(d_YSIZE() - 1 - y1), (int16_t)lround(x2),
            (int16_t)lround(d_YSIZE() - 1 - y2));
    greponer();
}

// An edge with its marker in exclusive-or mode, so a second call with the same points and colour
// removes it. Passing the same point twice is how the polygon entry shows or removes the marker of
// a lone vertex.
static void lado_marca(const punto_t *p, const punto_t *q, int16_t color)
{
    gguardar();
    gmodo_xor();
    gcolor(color);
    d_ClipPantalla();
    vkc_lado_con_marca(p, q);
    greponer();
}

static void cierre_poligono(const lista_t *poligono, int16_t color)
{
    gguardar();
    gmodo_xor();
    gcolor(color);
    d_ClipPantalla();
    vkc_poligono_con_marcas(poligono);
    greponer();
}

// The floor's own list for the current load type, not a copy. It can be NULL, for an unknown type
// or a list the floor does not have, and callers test for it.
static lista_t *lista_actual(planta_uni_t *pl)
{
    switch (mc_tipo_carga()) {
    case EDCARG_PUNTUAL: return pl->cargasp;
    case EDCARG_LINEAL: return pl->cargasl;
    case EDCARG_SUPERFICIAL: return pl->cargass;
    default: return NULL;
    }
}

// The job the floor belongs to, falling back on the global job when there is no floor or it names
// none, so the result is never NULL.
static obra_t *obra_de(planta_uni_t *pl)
{
    obra_t *o = pl != NULL ? pl_obra(pl) : NULL;
    return o != NULL ? o : &vdefObra;
}

// Counts a job without a load set table as having no load sets, so callers need not test the
// pointers themselves.
static int num_cce(const obra_t *o) { return o != NULL && o->asigCCE != NULL ? o->asigCCE->numCCE : 0; }

// ---------------------------------------------------------------- prompt

static void expande(const char *clave, char *buffer, size_t tam)
{
    // The expanded text is allocated and has to go back through msg_libera. It is copied first,
    // cut to the buffer if too long, and a failed expansion gives an empty string.
    char *t = msg_expande(clave);
    snprintf(buffer, tam, "%s", t != NULL ? t : "");
    if (t != NULL) msg_libera(t);
}

// Builds the prompt without showing it. For new loads it names the type, value, unit and load set
// that the next load will take; for existing loads it names just the type, with a second text
// added when selection is possible.
void mc_texto_mensaje(int existentes, int con_seleccion, char *buffer, size_t tam)
{
    if (buffer == NULL || tam == 0) return;
    static const char *const claves[3] = {"#885#", "#886#", "#887#"};
    const int tipo = mc_tipo_carga();
    char clase[64] = "";
    if (tipo >= EDCARG_PUNTUAL && tipo <= EDCARG_SUPERFICIAL) expande(claves[tipo], clase, sizeof clase);
    // The cast matters: a character above 127 may be negative as a plain char, and tolower is
    // undefined for such values.
    for (char *c = clase; *c != '\0'; c++) *c = (char)tolower((unsigned char)*c);
    char formato[256];
    if (!existentes) {
        expande("#1369#", formato, sizeof formato);
        double vp, vl, vs;
        int8_t cce;
        mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(&vdefObra));
        // Stored values are in internal units and are multiplied by the unit factor for display: a
        // point load of 2 reads 2 in unit system 1 and 2 * 9.81 = 19.62 in system 2.
        const double v = tipo == EDCARG_PUNTUAL ? vp : tipo == EDCARG_LINEAL ? vl : vs;
        // The text comes from the message catalogue and is used as a format only if its
        // conversions are a string, a double, a string and an integer, in that order. Any other
        // text would make snprintf read the wrong arguments, so it is shown as it stands.
        if (mc_formato_valido(formato, "sfsd"))
            snprintf(buffer, tam, formato, clase, v * mc_factor_unidades(), mc_texto_unidad(tipo), (int)cce);
        else
            snprintf(buffer, tam, "%s", formato);
    } else {
        expande(con_seleccion ? "#1370# #1493#" : "#1370#", formato, sizeof formato);
        if (mc_formato_valido(formato, "s"))
            snprintf(buffer, tam, formato, clase);
        else
            snprintf(buffer, tam, "%s", formato);
    }
}

void mc_mensaje_cargas(int existentes, int con_seleccion)
{
    char t[320];
    mc_texto_mensaje(existentes, con_seleccion, t, sizeof t);
    met_info2(t, NULL);
}

// Called on every event, pointer moves included, but writes the prompt just once per request;
// without the flag it would be rewritten at each move.
static void pide_mensaje(int existentes, int con_seleccion)
{
    if (!s_pedir_mensaje) return;
    mc_mensaje_cargas(existentes, con_seleccion);
    s_pedir_mensaje = FALSO;
}

// ---------------------------------------------------------------- the handler

static int16_t dialogo(obra_t *obra, int16_t *visibles, int32_t *tipo, double *vp, double *vl, double *vs,
                       int8_t *cce, int16_t hp, int16_t hl, int16_t hs)
{
    if (s_dialogo != NULL) return s_dialogo(obra, visibles, tipo, vp, vl, vs, cce, hp, hl, hs);
    return dgc_dialogo_cargas(obra, visibles, tipo, vp, vl, vs, cce, hp, hl, hs);
}

// Runs the load dialog on the current type and values and stores what it returns as the new state.
// Any highlight is taken off first, because the dialog can delete loads and the highlight refers
// to a node of their lists.
static void abre_dialogo(planta_uni_t *pl)
{
    s_visibles_dialogo = 1;
    mc_muestra_cargas(pl);
    mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
    obra_t *obra = obra_de(pl);
    double vp, vl, vs;
    int8_t cce;
    mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra));
    const int16_t hp = pl->cargasp != NULL && !l_vacia(pl->cargasp);
    const int16_t hl = pl->cargasl != NULL && !l_vacia(pl->cargasl);
    const int16_t hs = pl->cargass != NULL && !l_vacia(pl->cargass);
    // The number of loads before the dialog is the test for load sets deleted in it: if 12 loads
    // went in and 9 come out, their sets took 3 with them.
    const uint16_t antes = mc_num_cargas(pl);
    int32_t tipo = mc_tipo_carga();
    s_estado_cargas = dialogo(obra, &s_visibles_dialogo, &tipo, &vp, &vl, &vs, &cce, hp, hl, hs);
    // The type is kept even when the dialog ends the operation, but a value outside the three
    // types is ignored so that the current type stays valid.
    if (tipo >= EDCARG_PUNTUAL && tipo <= EDCARG_SUPERFICIAL) mc_pon_tipo_carga(tipo);
    if (mc_num_cargas(pl) != antes) {   // load sets deleted in the dialog
        // The undo records hold whole load lists, and a load names its load set by number.
        // Restoring one after a set has gone could bring back loads with numbers that no longer
        // fit, so the stack is emptied.
        unre_vacia_pila();
        ent_redibuja_dibujo();
    }
    // With state 0 the operation is over and the values from the dialog are dropped; any other
    // state makes them the values of new loads.
    if (s_estado_cargas != 0) mc_asigna_valores_actuales(vp, vl, vs, cce);
    s_pedir_mensaje = CIERTO;
}

// Entry point for each event. With opcion -1 the operation is being ended from outside: everything
// half done is undone on screen and the state is remembered for mc_reanuda_operacion. Otherwise
// the dialog is opened if it is due, and the event goes to the operation of the current state. A
// result of -1 means the operation has finished.
int mc_opcion_cargas(char tecla, int opcion, planta_uni_t *pl)
{
    if (opcion == -1) {
        // This comes before the other steps because the move needs its pick data to erase the band
        // and draw the load again. The pick flag is then cleared even if there is no floor.
        if (s_pick && pl != NULL) mc_mover_cargas((char)-1, pl);   // the picked load back on screen
        s_pick = FALSO;
        // Deleting is the one operation that runs through the capture module, so an unfinished
        // capture has to be cancelled there as well.
        if (s_estado_cargas == 4) {
            cap_datos_t d = {(char)-1, -1, NULL, NULL, NULL, NULL, NULL, CIERTO, FALSO};
            cap_captura(&d);
        }
        // Only the five working states can be resumed. Ending while the dialog is due stores 0,
        // which mc_reanuda_operacion takes as nothing to resume.
        s_estado_suspendido = s_estado_cargas >= 1 && s_estado_cargas <= 5 ? s_estado_cargas : 0;
        s_estado_cargas = MC_ESTADO_DIALOGO;
        if (pl != NULL) mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
        // The marks of the equal loads are exclusive-or drawing too, so calling the same function
        // again removes them. The flag must follow, or the next mc_asignar_valor would believe the
        // marks are still on screen.
        if (mc_marcando_iguales() && pl != NULL) {
            mc_resalta_iguales(pl->cargasp, pl->cargasl, pl->cargass);
            mc_pon_marcando_iguales(FALSO);
        }
        // Sent whatever the state was: the end event makes the entry function of the current type
        // erase and free a half-entered load, and also ends the prompt.
        if (pl != NULL) mc_nuevas_cargas((char)-1, pl);
        return -1;
    }
    if (pl == NULL) return -1;
    s_estado_suspendido = 0;
    if (s_estado_cargas == MC_ESTADO_DIALOGO) abre_dialogo(pl);
    int r;
    switch (s_estado_cargas) {
    case 0:
        met_fin_mensaje();
        s_estado_cargas = MC_ESTADO_DIALOGO;
        // The dialog can ask for the loads to be hidden on leaving. It is done here, at the very
        // end, because the operations themselves show the loads on every event.
        if (s_visibles_dialogo == 0) mc_oculta_cargas(pl);
        return -1;
    case 1: return mc_nuevas_cargas(tecla, pl);
    case 2: r = mc_editar_carga(tecla, pl); break;
    case 3: r = mc_asignar_valor(tecla, pl); break;
    case 4: r = mc_borrar_cargas(tecla, pl); break;
    case 5: r = mc_mover_cargas(tecla, pl); break;
    default: ERROR_INTERNO(); return -1;
    }
    return r;
}

// Puts back the operation that was ended from outside, so that the next event goes straight to it
// and not to the dialog. The stored state is used once; a second call changes nothing.
void mc_reanuda_operacion(void)
{
    if (s_estado_suspendido != 0) s_estado_cargas = s_estado_suspendido;
    s_estado_suspendido = 0;
}

int vkc_op_cargas(char tecla, int opcion, void *planta)
{
    return mc_opcion_cargas(tecla, opcion, (planta_uni_t *)planta);
}

// ---------------------------------------------------------------- new loads

BOOL mc_contorno_valido(const lista_t *poligono)
{
    if (poligono == NULL || l_longitud(poligono) < 3) return FALSO;
    // Either sign of the area is accepted, so the outline may run in either direction. A square of
    // 0.01 m side has 0.0001 and passes; one of 0.005 m has 0.000025 and is refused. Written with
    // the negation, the test also refuses an area that is not a number.
    if (!(fabs(r_area(poligono, NULL)) > 0.00005)) return FALSO;
    return r_es_simple(poligono) ? CIERTO : FALSO;
}

// Each click or typed point becomes a load at once, with nothing pending in between. Returns -1 at
// the end, 1 to go on and 2 when a load was added, the codes lineal and superficial also use.
static int puntual(const evcar_t &e, planta_uni_t *pl)
{
    if (e.clase == EV_FIN) return -1;
    if (e.clase == EV_BOTON2) {
        aviso();
        c2_punto_tecleado(NULL);
        return 1;
    }
    if (e.clase != EV_BOTON1) return 1;
    clic(&e.p);
    double vp, vl, vs;
    int8_t cce;
    mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra_de(pl)));
    // The undo bracket has to open before the list is touched, as it names the floor's own lists
    // as they are at that moment.
    mc_antes_de_accion(pl, "#27#");
    carga_puntual_t *c = car_crea(p_copia(&e.p), vp, cce);
    vkc_dibuja_carga_puntual(c);
    l_insertar_cola(c, pl->cargasp);
    mc_despues_de_accion(pl, "#27#");
    return 2;
}

// Forgets the line being entered but does not erase its band. Callers erase it first, while both
// points still exist.
static void suelta_linea(void)
{
    if (s_primero != NULL) p_libera(s_primero);
    if (s_ultimo != NULL) p_libera(s_ultimo);
    s_primero = s_ultimo = NULL;
    s_nada_pendiente = CIERTO;
    ls_suspende_ortogonal();
}

// Enters a line load with two points. s_primero is the fixed first end and s_ultimo the end of the
// band on screen; a band is drawn exactly when both exist, which is the test used before each
// erasing.
static int lineal(const evcar_t &e, planta_uni_t *pl)
{
    if (e.clase == EV_FIN) {
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        suelta_linea();
        return -1;
    }
    if (!e.en_zona) {
        // Outside the drawing zone the band goes but the first point stays, so the entry continues
        // when the pointer returns.
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        if (s_ultimo != NULL) p_libera(s_ultimo);
        s_ultimo = NULL;
        return 1;
    }
    // A typed point does not draw a band to itself, so the one left by the pointer is removed here
    // and the load is then made from the typed end.
    if (e.tecleado && s_primero != NULL && s_ultimo != NULL) {
        banda(s_primero, s_ultimo);
        p_libera(s_ultimo);
        s_ultimo = NULL;
    }
    // The band is redrawn only when the pointer has really moved. The old one is erased with the
    // old end before that end is overwritten.
    if (!e.tecleado && s_primero != NULL && (s_ultimo == NULL || !p_igual(s_ultimo, &e.p))) {
        if (s_ultimo != NULL) banda(s_primero, s_ultimo);
        banda(s_primero, &e.p);
        if (s_ultimo == NULL) s_ultimo = p_copia(&e.p);
        else *s_ultimo = e.p;
    }
    if (e.clase == EV_BOTON1) {
        clic(&e.p);
        if (s_primero == NULL) {
            s_primero = p_copia(&e.p);
            s_nada_pendiente = FALSO;
            ls_reanuda_ortogonal();
            return 1;
        }
        // A second point equal to the first would give a load of no length. It is refused with a
        // sound and the first point is kept, so another end can be given.
        if (p_igual(s_primero, &e.p)) {
            aviso();
            return 1;
        }
        if (s_ultimo != NULL) banda(s_primero, s_ultimo);
        // The first point passes to the new load, which takes it over; clearing s_primero keeps
        // later clean-up from freeing it a second time.
        punto_t *a = s_primero;
        s_primero = NULL;
        if (s_ultimo != NULL) p_libera(s_ultimo);
        s_ultimo = NULL;
        s_nada_pendiente = CIERTO;
        ls_suspende_ortogonal();
        double vp, vl, vs;
        int8_t cce;
        mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra_de(pl)));
        mc_antes_de_accion(pl, "#27#");
        carga_lineal_t *c = carl_crea(a, p_copia(&e.p), vl, cce);
        vkc_dibuja_carga_lineal(c);
        l_insertar_cola(c, pl->cargasl);
        mc_despues_de_accion(pl, "#27#");
        return 2;
    }
    if (e.clase == EV_BOTON2) {
        aviso();
        c2_punto_tecleado(NULL);
        if (s_primero != NULL && s_ultimo != NULL) banda(s_primero, s_ultimo);
        suelta_linea();
        return 1;
    }
    return 1;
}

// Frees the polygon and the pointer's last position without erasing anything. It can also be
// called after the polygon has been handed to a load, since s_poligono is then NULL and just the
// remaining state is reset.
static void suelta_poligono(void)
{
    if (s_poligono != NULL) l_destruir_con_datos(libera_punto, s_poligono);
    s_poligono = NULL;
    vkc_pon_poligono_entrada(NULL);
    if (s_ultimo_sup != NULL) p_libera(s_ultimo_sup);
    s_ultimo_sup = NULL;
    s_nada_pendiente = CIERTO;
}

static const punto_t *ultimo_vertice(void)
{
    return s_poligono != NULL && !l_vacia(s_poligono) ? (const punto_t *)l_cola(s_poligono) : NULL;
}

// The open chain of the polygon (edges with markers) in colour 7.
static void cadena(void)
{
    if (s_poligono == NULL) return;
    for (nodo_lista_t *n = l_primero(s_poligono); n != NULL; n = l_siguiente(n, s_poligono)) {
        nodo_lista_t *s = l_siguiente(n, s_poligono);
        if (s != NULL) lado_marca((const punto_t *)l_dato(n), (const punto_t *)l_dato(s), 7);
    }
}

static void quita_banda_sup(void)
{
    if (s_ultimo_sup != NULL && ultimo_vertice() != NULL) lado_marca(ultimo_vertice(), s_ultimo_sup, 7);
    if (s_ultimo_sup != NULL) p_libera(s_ultimo_sup);
    s_ultimo_sup = NULL;
}

// Enters the outline of a surface load vertex by vertex. Button 1 adds a vertex, going back
// removes the last, and button 2 or a click on the first vertex closes it. Every edge on screen is
// exclusive-or drawing, so each change repeats the old edge before the points behind it change.
static int superficial(const evcar_t &e, planta_uni_t *pl)
{
    if (e.clase == EV_FIN) {
        // The band and the chain are erased before the polygon is freed, as drawing them needs its
        // points.
        quita_banda_sup();
        ls_suspende_ortogonal();
        cadena();
        suelta_poligono();
        return -1;
    }
    BOOL cerrado = FALSO;
    const punto_t *primero = s_poligono != NULL && !l_vacia(s_poligono) ? (const punto_t *)l_cabeza(s_poligono) : NULL;
    // Closing this way needs three vertices already. With the first at 0, 0, a click at 0.0005, 0
    // closes a triangle, but with two vertices entered the same click adds a third vertex.
    if (e.clase == EV_BOTON1 && primero != NULL && l_longitud(s_poligono) >= 3 &&
        std::hypot(e.p.x - primero->x, e.p.y - primero->y) < MC_CIERRE_CONTORNO) {
        // a click on the first vertex closes the outline (it was taken as a
        // vertex again, and the repeated point made the outline refused)
        quita_banda_sup();
        ls_suspende_ortogonal();
        cerrado = CIERTO;
    } else if (e.clase == EV_BOTON1) {
        quita_banda_sup();
        clic(&e.p);
        if (s_poligono == NULL) {
            s_poligono = l_crear();
            // The display module shares this very list from now on, so it follows vertices added
            // or removed later without being told.
            vkc_pon_poligono_entrada(s_poligono);
        }
        const punto_t *u = ultimo_vertice();
        if (u != NULL) lado_marca(u, &e.p, 7);   // the new edge of the chain
        else lado_marca(&e.p, &e.p, 7);          // the first vertex's marker
        l_insertar_cola(p_copia(&e.p), s_poligono);
        ls_reanuda_ortogonal();
    } else if (e.clase == EV_ATRAS && s_poligono != NULL && !l_vacia(s_poligono)) {
        quita_banda_sup();
        // The vertex is out of the list but is still needed to erase its edge, so it is freed
        // afterwards. When it was the only one there is no edge, and its marker is erased in its
        // place.
        punto_t *u = (punto_t *)l_extraer_cola(s_poligono);
        const punto_t *nuevo = ultimo_vertice();
        if (nuevo != NULL) lado_marca(nuevo, u, 7);
        else lado_marca(u, u, 7);
        p_libera(u);
        if (nuevo != NULL) ls_pon_punto_origen(nuevo);
    } else if (e.clase == EV_BOTON2) {
        quita_banda_sup();
        ls_suspende_ortogonal();
        cerrado = CIERTO;
    } else if (e.en_zona && ultimo_vertice() != NULL) {
        if (s_ultimo_sup == NULL || !p_igual(s_ultimo_sup, &e.p)) {
            quita_banda_sup();
            s_ultimo_sup = p_copia(&e.p);
            lado_marca(ultimo_vertice(), s_ultimo_sup, 7);
        }
    } else if (!e.en_zona) {
        quita_banda_sup();
    }
    if (!cerrado) {
        // Going back past the first vertex leaves an empty list, which also counts as nothing
        // pending; the right button then returns to the dialog.
        s_nada_pendiente = s_poligono == NULL || l_vacia(s_poligono) ? CIERTO : FALSO;
        return 1;
    }
    // Closed: the chain goes from the screen whatever the answer.
    cadena();
    if (s_poligono == NULL || l_vacia(s_poligono)) {
        suelta_poligono();
        return 1;
    }
    // The chain draws edges between pairs of vertices, so a lone vertex leaves nothing for it to
    // erase and its marker is removed separately.
    if (l_longitud(s_poligono) == 1) lado_marca(ultimo_vertice(), ultimo_vertice(), 7);
    int r = 1;
    if (!mc_contorno_valido(s_poligono)) {
        // Closing with one or two vertices just abandons the entry. The message is kept for
        // outlines that had enough vertices but no usable area or crossing edges.
        if (l_longitud(s_poligono) > 2) {
            aviso();
            di_DlogError("#848#", 0);
        }
        suelta_poligono();
    } else {
        lista_t *exterior = s_poligono;
        // The new load takes over the list. Both this module and the display module let go of it
        // first, so that suelta_poligono below cannot free it.
        s_poligono = NULL;
        vkc_pon_poligono_entrada(NULL);
        double vp, vl, vs;
        int8_t cce;
        mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra_de(pl)));
        mc_antes_de_accion(pl, "#27#");
        carga_puntual_t *c = mc_crea_carga_superficial(exterior, vs, cce, pl);
        vkc_dibuja_carga_superficial(c);
        l_insertar_cola(c, pl->cargass);
        mc_despues_de_accion(pl, "#27#");
        suelta_poligono();
        r = 2;
    }
    s_nada_pendiente = CIERTO;
    return r;
}

// Handles one event while new loads are entered and passes it to the function of the current load
// type. Returns 0 when the user goes back to the dialog, -1 at the end, 1 to go on and 2 when a
// load was added, which also marks the floor as changed.
int mc_nuevas_cargas(char tecla, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    mc_muestra_cargas(pl);
    const evcar_t e = lee_evento(tecla);
    if (e.clase != EV_FIN) {
        ASERTO_TEXTO(num_cce(obra_de(pl)) > 0, "vdefObra.asigCCE->numCCE > 0");
        pide_mensaje(0, 0);
    } else {
        met_fin_mensaje();
        s_pedir_mensaje = CIERTO;
    }
    // The right button leaves for the dialog only when nothing is half entered. Otherwise it goes
    // to the entry function, which drops a started line or closes the polygon.
    if (e.clase != EV_FIN && s_nada_pendiente && e.clase == EV_BOTON2 && !e.tecleado) {
        s_estado_cargas = MC_ESTADO_DIALOGO;
        return 0;
    }
    int r;
    switch (mc_tipo_carga()) {
    case EDCARG_PUNTUAL: r = puntual(e, pl); break;
    case EDCARG_LINEAL: r = lineal(e, pl); break;
    case EDCARG_SUPERFICIAL: r = superficial(e, pl); break;
    default: ERROR_INTERNO(); return -1;
    }
    if (r == 2) pl_asigna_hayCambios(pl, CIERTO);
    return r;
}

// ---------------------------------------------------------------- nearest loads

double mc_tolerancia(void) { return esc_PixelsAMetros(d_TAMPANT() == 2 ? 16 : 8); }

static double d2_segmento(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    // The projection on the line is held to the segment. For a = 0, 0 and b = 10, 0, the point 3,
    // 4 gives t = 0.3 and 16; the point 12, 0 gives 1.2, cut to 1, and 4. A segment of no length
    // uses t = 0, avoiding a division by zero.
    double t = l2 > 0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2 : 0.;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double x = a->x + t * dx - p->x, y = a->y + t * dy - p->y;
    return x * x + y * y;
}

// Squared distance: enough for comparing, and it spares the square root. A caller that compares it
// with a length has to take the root first.
static double d2(const punto_t *p, const punto_t *q)
{
    const double x = p->x - q->x, y = p->y - q->y;
    return x * x + y * y;
}

// Over one polygon: the nearest vertex, or edge (the node of its first vertex).
static void en_poligono(const punto_t *p, lista_t *pol, BOOL lados, double *mejor, nodo_lista_t **vertice,
                        BOOL *gana)
{
    *gana = FALSO;
    if (pol == NULL) return;
    for (nodo_lista_t *n = l_primero(pol); n != NULL; n = l_siguiente(n, pol)) {
        const punto_t *a = (const punto_t *)l_dato(n);
        double d;
        if (lados) {
            nodo_lista_t *s = l_siguiente(n, pol);
            // After the last vertex the edge runs back to the first, as the lists do not repeat
            // the first point.
            if (s == NULL) s = l_primero(pol);
            d = d2_segmento(p, a, (const punto_t *)l_dato(s));
        } else {
            d = d2(p, a);
        }
        // The best distance is shared by all the polygons searched, so a polygon wins only by
        // beating those before it. On equal distances the first one found stays.
        if (d < *mejor) {
            *mejor = d;
            *vertice = n;
            *gana = CIERTO;
        }
    }
}

void mc_carga_mas_proxima(const punto_t *p, lista_t *cpun, lista_t *clin, lista_t *csup, int *tipo,
                          nodo_lista_t **hueco, nodo_lista_t **vertice, nodo_lista_t **nodo, BOOL lados)
{
    // Searches just the list of the current load type and sets no limit on distance; callers that
    // want one apply mc_carga_en_tolerancia afterwards. With nothing found the type is -1 and the
    // nodes NULL. A result pointer the caller does not need may be NULL.
    int t = -1;
    nodo_lista_t *h = NULL, *v = NULL, *m = NULL;
    double mejor = DBL_MAX;
    const int clase = mc_tipo_carga();
    if (p != NULL && clase == EDCARG_PUNTUAL && cpun != NULL) {
        for (nodo_lista_t *n = l_primero(cpun); n != NULL; n = l_siguiente(n, cpun)) {
            const double d = d2(p, (const punto_t *)((carga_puntual_t *)l_dato(n))->elemento);
            if (d < mejor) {
                mejor = d;
                m = n;
                t = EDCARG_PUNTUAL;
            }
        }
    } else if (p != NULL && clase == EDCARG_LINEAL && clin != NULL) {
        for (nodo_lista_t *n = l_primero(clin); n != NULL; n = l_siguiente(n, clin)) {
            const carga_lineal_t *c = (const carga_lineal_t *)l_dato(n);
            const double d = d2_segmento(p, c->origen, c->extremo);
            if (d < mejor) {
                mejor = d;
                m = n;
                t = EDCARG_LINEAL;
            }
        }
    } else if (p != NULL && clase == EDCARG_SUPERFICIAL && csup != NULL) {
        for (nodo_lista_t *n = l_primero(csup); n != NULL; n = l_siguiente(n, csup)) {
            recinto_huecos_t *r = co_recinto((const contorno_carga_t *)((carga_puntual_t *)l_dato(n))->elemento);
            if (r == NULL) continue;
            BOOL gana;
            en_poligono(p, co_exterior(r), lados, &mejor, &v, &gana);
            if (gana) {
                m = n;
                // A vertex of an outer outline has won, so a hole remembered from an earlier load
                // must be forgotten; otherwise the vertex would be looked for in the wrong
                // polygon.
                h = NULL;
                t = EDCARG_SUPERFICIAL;
            }
            lista_t *huecos = co_huecos(r);
            if (huecos == NULL) continue;
            for (nodo_lista_t *k = l_primero(huecos); k != NULL; k = l_siguiente(k, huecos)) {
                en_poligono(p, (lista_t *)l_dato(k), lados, &mejor, &v, &gana);
                if (gana) {
                    m = n;
                    h = k;
                    t = EDCARG_SUPERFICIAL;
                }
            }
        }
    }
    if (tipo != NULL) *tipo = t;
    if (hueco != NULL) *hueco = h;
    if (vertice != NULL) *vertice = v;
    if (nodo != NULL) *nodo = m;
}

// Whether segment a-b meets the box [x0, x1] x [y0, y1] (Liang-Barsky).
static BOOL segmento_en_caja(const punto_t *a, const punto_t *b, double x0, double y0, double x1, double y1)
{
    // t0 and t1 bound the part of the segment still inside. From -1, 0 to 3, 0 with the box 0..2
    // by -1..1, the left side gives t0 = 0.25 and the right side t1 = 0.75; the part between them
    // is inside, so the answer is yes.
    double t0 = 0, t1 = 1;
    const double dx = b->x - a->x, dy = b->y - a->y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a->x - x0, x1 - a->x, a->y - y0, y1 - a->y};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            // The segment runs parallel to this side, so it either lies wholly beyond it and
            // misses the box, or the side sets no limit.
            if (q[i] < 0) return FALSO;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return FALSO;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return FALSO;
            if (r < t1) t1 = r;
        }
    }
    return CIERTO;
}

// The borders count as inside.
static BOOL en_caja(const punto_t *a, double x0, double y0, double x1, double y1)
{
    return a->x >= x0 && a->x <= x1 && a->y >= y0 && a->y <= y1;
}

// Whether the point is close enough to the load to pick it. Point loads use the distance and line
// loads a square box of half side tol around the point, which reaches further along its diagonals.
// Surface loads are picked by being inside the outer outline, without using tol.
BOOL mc_carga_en_tolerancia(const punto_t *p, double tol, int tipo, const void *carga)
{
    if (p == NULL || carga == NULL) return FALSO;
    switch (tipo) {
    case EDCARG_PUNTUAL:
        return sqrt(d2(p, (const punto_t *)((const carga_puntual_t *)carga)->elemento)) < tol;
    case EDCARG_LINEAL: {
        const carga_lineal_t *c = (const carga_lineal_t *)carga;
        return segmento_en_caja(c->origen, c->extremo, p->x - tol, p->y - tol, p->x + tol, p->y + tol);
    }
    case EDCARG_SUPERFICIAL: {
        recinto_huecos_t *r = co_recinto((const contorno_carga_t *)((const carga_puntual_t *)carga)->elemento);
        lista_t *ext = r != NULL ? co_exterior(r) : NULL;
        if (ext == NULL || l_longitud(ext) < 3) return FALSO;
        // The tolerant treatment of the outline is a global setting of the geometry routines, so
        // it is switched off again right after this one query.
        r_contorno_tolerante(CIERTO);
        const int d = r_punto_dentro(p, ext);
        r_contorno_tolerante(FALSO);
        return d != 0;
    }
    default: return FALSO;
    }
}

// ---------------------------------------------------------------- hover

static void resalta_proxima(const evcar_t &e, planta_uni_t *pl, BOOL saltar_iguales, BOOL con_tolerancia)
{
    // A typed point leaves the highlight alone, as the pointer has not moved; a pointer outside
    // the drawing zone turns it off.
    if (!e.en_zona || e.tecleado) {
        if (!e.tecleado) mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
        return;
    }
    int tipo;
    nodo_lista_t *nodo = NULL;
    mc_carga_mas_proxima(&e.p, pl->cargasp, pl->cargasl, pl->cargass, &tipo, NULL, NULL, &nodo, FALSO);
    if (nodo != NULL && con_tolerancia && !mc_carga_en_tolerancia(&e.p, mc_tolerancia(), tipo, l_dato(nodo)))
        nodo = NULL;
    if (nodo == NULL) {
        if (con_tolerancia) mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
        return;
    }
    // Highlighting is a toggle, so the load already highlighted is left as it is; drawing it again
    // at each move would make it flicker.
    if (nodo == mc_carga_resaltada()) return;
    mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
    // While values are being assigned, the loads that already have the current value and load set
    // are marked. Highlighting one of them would draw over its mark, so it is passed over.
    if (saltar_iguales) {
        double vp, vl, vs;
        int8_t cce;
        mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra_de(pl)));
        const double actual = tipo == EDCARG_PUNTUAL ? vp : tipo == EDCARG_LINEAL ? vl : vs;
        const void *c = l_dato(nodo);
        const double v = tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->valor : ((const carga_puntual_t *)c)->valor;
        const int h = tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->hipotesis
                                            : ((const carga_puntual_t *)c)->hipotesis;
        if (h == cce && fabs(v - actual) < 0.00005) return;
    }
    mc_conmuta_resaltado(vkc_funcion_dibujo(tipo), l_dato(nodo), CIERTO);
    mc_pon_carga_resaltada(nodo);
}

// ---------------------------------------------------------------- edit and assign

static int16_t dialogo_carga(int tipo, nodo_lista_t *nodo, planta_uni_t *pl)
{
    if (s_dialogo_carga != NULL) return s_dialogo_carga(tipo, nodo, pl->cargasp, pl->cargasl, pl->cargass);
    return mc_dialogo_carga(tipo, nodo, pl->cargasp, pl->cargasl, pl->cargass);
}

// Turns the inner result of an operation into the handler's: 2 marks the floor as changed, -1
// ends, and everything else, 0 included, goes on with 1.
static int cierra(int interno, planta_uni_t *pl)
{
    if (interno == 2) pl_asigna_hayCambios(pl, CIERTO);
    return interno == -1 ? -1 : 1;
}

// Opens the dialog of the load nearest to a click. No tolerance is applied, so a click anywhere in
// the drawing picks a load if there is one of the current type.
int mc_editar_carga(char tecla, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    mc_muestra_cargas(pl);
    pide_mensaje(1, 0);
    const evcar_t e = lee_evento(tecla);
    if (e.clase == EV_FIN) return -1;
    resalta_proxima(e, pl, FALSO, FALSO);
    int r = 0;
    if (e.clase == EV_BOTON1) {
        clic(NULL);
        int tipo;
        nodo_lista_t *nodo = NULL;
        mc_carga_mas_proxima(&e.p, pl->cargasp, pl->cargasl, pl->cargass, &tipo, NULL, NULL, &nodo, FALSO);
        if (nodo != NULL) {
            mc_antes_de_accion(pl, "#29#");
            // The highlight goes first: the dialog draws the load itself.
            mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
            r = dialogo_carga(tipo, nodo, pl);
            if (r == 2) mc_despues_de_accion(pl, "#29#");
        }
    } else if (e.clase == EV_BOTON2) {
        s_estado_cargas = MC_ESTADO_DIALOGO;
    }
    return cierra(r, pl);
}

// Gives the current value and load set to each load clicked. While it runs, the loads that already
// match are marked, and the marks are taken off by the same toggling call on both ways out, the
// end event and the right button.
int mc_asignar_valor(char tecla, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    if (!mc_marcando_iguales()) {
        mc_pon_marcando_iguales(CIERTO);
        mc_resalta_iguales(pl->cargasp, pl->cargasl, pl->cargass);
    }
    pide_mensaje(1, 0);
    const evcar_t e = lee_evento(tecla);
    if (e.clase == EV_FIN) {
        mc_resalta_iguales(pl->cargasp, pl->cargasl, pl->cargass);
        mc_pon_marcando_iguales(FALSO);
        return -1;
    }
    resalta_proxima(e, pl, CIERTO, FALSO);
    int r = 0;
    if (e.clase == EV_BOTON1) {
        clic(NULL);
        int tipo;
        nodo_lista_t *nodo = NULL;
        mc_carga_mas_proxima(&e.p, pl->cargasp, pl->cargasl, pl->cargass, &tipo, NULL, NULL, &nodo, FALSO);
        if (nodo != NULL) {
            mc_antes_de_accion(pl, "#30#");
            mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
            double vp, vl, vs;
            int8_t cce;
            mc_lee_valores_actuales(&vp, &vl, &vs, &cce, (uint16_t)num_cce(obra_de(pl)));
            void *c = l_dato(nodo);
            vkc_dibujo_t f = vkc_funcion_dibujo(tipo);
            if (tipo == EDCARG_LINEAL) {
                carga_lineal_t *cl = (carga_lineal_t *)c;
                if (cl->hipotesis != cce || cl->valor != vl) {
                    // The load is erased before its value changes, because its image depends on
                    // the value and drawing it afterwards would not cancel the old one. It is then
                    // drawn as marked, since it now belongs to the equal loads.
                    f(c);
                    cl->valor = vl;
                    cl->hipotesis = cce;
                    vkc_pon_modo_dibujo(VKC_MARCADO);
                    f(c);
                    vkc_pon_modo_dibujo(VKC_NORMAL);
                }
            } else {
                carga_puntual_t *cp = (carga_puntual_t *)c;
                const double actual = tipo == EDCARG_PUNTUAL ? vp : vs;
                if (cp->hipotesis != cce || cp->valor != actual) {
                    f(c);
                    cp->hipotesis = cce;
                    // A surface load keeps a drawing cache that depends on its value, so the value
                    // is changed through the function meant for it and not written directly.
                    if (tipo == EDCARG_SUPERFICIAL)
                        mc_cambia_valor_superficial(actual, cp);
                    else
                        cp->valor = actual;
                    vkc_pon_modo_dibujo(VKC_MARCADO);
                    f(c);
                    vkc_pon_modo_dibujo(VKC_NORMAL);
                }
            }
            mc_despues_de_accion(pl, "#30#");
            r = 2;
        }
    } else if (e.clase == EV_BOTON2) {
        if (mc_marcando_iguales()) mc_resalta_iguales(pl->cargasp, pl->cargasl, pl->cargass);
        mc_pon_marcando_iguales(FALSO);
        s_estado_cargas = MC_ESTADO_DIALOGO;
    }
    return cierra(r, pl);
}

// ---------------------------------------------------------------- delete

static void borra_carga(int tipo, nodo_lista_t *nodo, planta_uni_t *pl)
{
    void *c = l_dato(nodo);
    if (tipo == EDCARG_SUPERFICIAL) {
        recinto_huecos_t *r = co_recinto((const contorno_carga_t *)((carga_puntual_t *)c)->elemento);
        // A surface load that still has holes is left untouched, so a window capture can finish
        // without deleting everything it took.
        if (r != NULL && co_huecos(r) != NULL && !l_vacia(co_huecos(r))) return;   // holes go first
    }
    vkc_funcion_dibujo(tipo)(c);
    // The highlight must not keep a node that is about to be freed.
    if (mc_carga_resaltada() == nodo) mc_pon_carga_resaltada(NULL);
    l_borrar(tipo == EDCARG_PUNTUAL ? carp_libera : tipo == EDCARG_LINEAL ? carl_libera : cars_libera, nodo,
             tipo == EDCARG_PUNTUAL ? pl->cargasp : tipo == EDCARG_LINEAL ? pl->cargasl : pl->cargass);
}

static lista_t *sin_vertice(const lista_t *pol, const nodo_lista_t *vertice)
{
    lista_t *copia = l_crear();
    for (nodo_lista_t *n = l_primero(pol); n != NULL; n = l_siguiente(n, pol))
        if (n != vertice) l_insertar_cola(p_copia((const punto_t *)l_dato(n)), copia);
    return copia;
}


// Deletes one vertex of a surface load, of its outer outline or of a hole. A polygon of more than
// three vertices loses the vertex; a hole of three goes as a whole; an outer triangle takes the
// load with it, unless the load still has holes, and then nothing happens.
void mc_borra_vertice(nodo_lista_t *nodo, nodo_lista_t *hueco, nodo_lista_t *vertice, lista_t *csup)
{
    if (nodo == NULL || vertice == NULL || csup == NULL) return;
    carga_puntual_t *c = (carga_puntual_t *)l_dato(nodo);
    recinto_huecos_t *r = co_recinto((const contorno_carga_t *)c->elemento);
    if (r == NULL) return;
    lista_t *pol = hueco != NULL ? (lista_t *)l_dato(hueco) : co_exterior(r);
    if (l_longitud(pol) > 3) {
        lista_t *copia = sin_vertice(pol, vertice);
        // The result is tried on a copy first. A deletion is refused only when it would turn a
        // valid outline into an invalid one; an outline that is already invalid may always be
        // edited, so that it can be put right.
        if (!mc_contorno_valido(pol) || mc_contorno_valido(copia)) {
            vkc_dibuja_carga_superficial(c);
            l_borrar(libera_punto, vertice, pol);
            vkc_dibuja_carga_superficial(c);
        } else {
            aviso();
            di_DlogError("#836#", 0);
        }
        r_libera(copia);
        return;
    }
    if (hueco == NULL) {
        lista_t *huecos = co_huecos(r);
        if (huecos != NULL && !l_vacia(huecos)) return;
        vkc_dibuja_carga_superficial(c);
        if (mc_carga_resaltada() == nodo) mc_pon_carga_resaltada(NULL);
        l_borrar(cars_libera, nodo, csup);
        return;
    }
    // The edges of the hole are erased while its points still exist; only then is it taken out of
    // the load and freed.
    cierre_poligono(pol, vkc_color_carga(c->hipotesis, CIERTO));
    l_extraer(hueco, co_huecos(r));
    l_destruir_con_datos(libera_punto, pol);
}

// Called by the capture module with a point or two corners, it fills s_capturadas with the nodes
// taken and returns 1 if there are any, 0 otherwise. Point captures take the nearest load within
// tolerance, windows every load of the current type that fits.
int mc_captura_cargas(int16_t tipo, void *planta, void *, const punto_t *p1, const punto_t *p2)
{
    planta_uni_t *pl = (planta_uni_t *)planta;
    s_capturadas.clear();
    if (pl == NULL || p1 == NULL) return 0;
    if (tipo == CAPTURA_PUNTO) {
        s_punto_pick = *p1;
        int t;
        nodo_lista_t *nodo = NULL;
        mc_carga_mas_proxima(p1, pl->cargasp, pl->cargasl, pl->cargass, &t, NULL, NULL, &nodo, FALSO);
        if (nodo != NULL && mc_carga_en_tolerancia(p1, mc_tolerancia(), t, l_dato(nodo))) {
            // The hover uses the same search and the same tolerance, so a highlighted load should
            // be the very one captured.
            if (mc_carga_resaltada() != NULL) ASERTO_TEXTO(nodo == mc_carga_resaltada(), "ncar == s_ncar_resaltada");
            mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
            s_capturadas.push_back(nodo);
            return 1;
        }
        // A click on nothing starts a window, for which another prompt is shown. The hover stays
        // off until the window is finished or the right button drops it.
        s_hover = FALSO;
        met_fin_mensaje();
        met_info2("#1423#", NULL);
        return 0;
    }
    if (p2 == NULL) return 0;
    s_hover = CIERTO;
    // The corners may come in any order, so the box is sorted before the tests.
    const double x0 = fmin(p1->x, p2->x), x1 = fmax(p1->x, p2->x);
    const double y0 = fmin(p1->y, p2->y), y1 = fmax(p1->y, p2->y);
    const BOOL cruce = tipo == CAPTURA_CRUCE;
    lista_t *l = lista_actual(pl);
    const int clase = mc_tipo_carga();
    if (l != NULL)
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const void *c = l_dato(n);
            BOOL toma = FALSO;
            if (clase == EDCARG_PUNTUAL) {
                toma = en_caja((const punto_t *)((const carga_puntual_t *)c)->elemento, x0, y0, x1, y1);
            } else if (clase == EDCARG_LINEAL) {
                const carga_lineal_t *cl = (const carga_lineal_t *)c;
                // A crossing capture takes a line that touches the box anywhere; a plain window
                // needs both ends inside.
                toma = cruce ? segmento_en_caja(cl->origen, cl->extremo, x0, y0, x1, y1)
                             : en_caja(cl->origen, x0, y0, x1, y1) && en_caja(cl->extremo, x0, y0, x1, y1);
            } else {
                recinto_huecos_t *r = co_recinto((const contorno_carga_t *)((const carga_puntual_t *)c)->elemento);
                lista_t *ext = r != NULL ? co_exterior(r) : NULL;
                if (ext == NULL || l_vacia(ext)) continue;
                // The window starts from yes and one vertex outside refuses the load; the crossing
                // starts from no and one edge meeting the box accepts it. Holes are not looked at,
                // and a crossing box lying wholly within the outline meets no edge and takes
                // nothing.
                toma = !cruce;
                for (nodo_lista_t *k = l_primero(ext); k != NULL; k = l_siguiente(k, ext)) {
                    const punto_t *a = (const punto_t *)l_dato(k);
                    nodo_lista_t *s = l_siguiente(k, ext);
                    if (s == NULL) s = l_primero(ext);
                    if (cruce && segmento_en_caja(a, (const punto_t *)l_dato(s), x0, y0, x1, y1)) toma = CIERTO;
                    if (!cruce && !en_caja(a, x0, y0, x1, y1)) toma = FALSO;
                }
            }
            if (toma) s_capturadas.push_back(n);
        }
    met_fin_mensaje();
    s_pedir_mensaje = CIERTO;
    return s_capturadas.empty() ? 0 : 1;
}

// Feeds each event to the capture module and deletes what it returns. A point capture on a surface
// load removes one vertex or hole, while a window, or a point on the other types, removes whole
// loads in a single undo step.
int mc_borrar_cargas(char tecla, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    mc_muestra_cargas(pl);
    pide_mensaje(1, 1);
    const evcar_t e = lee_evento(tecla);
    if (e.clase == EV_FIN) return -1;
    // With the first corner of a window given, moving the pointer sizes the window, so loads are
    // no longer highlighted under it.
    if (s_hover && !cap_hay_esquina()) resalta_proxima(e, pl, FALSO, CIERTO);
    int respuesta = 0;
    int16_t clase = CAPTURA_NO_CAPTURA;
    s_capturadas.clear();
    cap_datos_t d = {tecla, 0, mc_captura_cargas, pl, NULL, &respuesta, &clase, CIERTO, FALSO};
    const int r = cap_captura(&d);
    if (r == CAP_TECLA_ANULAR) {
        s_estado_cargas = MC_ESTADO_DIALOGO;
        return 1;
    }
    if (r == -1) {
        s_estado_cargas = MC_ESTADO_DIALOGO;
        return -1;
    }
    if (r == 2) {
        const int tipo = mc_tipo_carga();
        if (clase == CAPTURA_PUNTO && tipo == EDCARG_SUPERFICIAL && !s_capturadas.empty()) {
            ASERTO_TEXTO(s_capturadas.size() == 1, "arr_GetNumElementos(array_cargas) == 1");
            mc_antes_de_accion(pl, "#28#");
            int t;
            nodo_lista_t *nodo = NULL, *hueco = NULL, *vertice = NULL;
            // The same search from the same point finds the captured load again and this time also
            // returns its hole and vertex.
            mc_carga_mas_proxima(&s_punto_pick, pl->cargasp, pl->cargasl, pl->cargass, &t, &hueco, &vertice, &nodo,
                                 FALSO);
            ASERTO(t == EDCARG_SUPERFICIAL);
            if (t == EDCARG_SUPERFICIAL) mc_borra_vertice(nodo, hueco, vertice, pl->cargass);
            mc_despues_de_accion(pl, "#28#");
        } else if (!s_capturadas.empty()) {
            mc_antes_de_accion(pl, "#28#");
            for (nodo_lista_t *n : s_capturadas) borra_carga(tipo, n, pl);
            mc_despues_de_accion(pl, "#28#");
        }
        s_capturadas.clear();
        pl_asigna_hayCambios(pl, CIERTO);
        lista_t *l = lista_actual(pl);
        // With no load of this type left there is nothing more to delete, so the next event opens
        // the dialog.
        if (l == NULL || l_vacia(l)) {
            s_estado_cargas = MC_ESTADO_DIALOGO;
            return 0;
        }
        return 1;
    }
    if (e.clase == EV_BOTON2) {
        met_fin_mensaje();
        s_pedir_mensaje = CIERTO;
        s_hover = CIERTO;
    }
    return 1;
}

// ---------------------------------------------------------------- move

static void mueve_puntual(const evcar_t &e, int *r)
{
    // The load is taken off the screen while the pointer is in the drawing zone, and s_borrada
    // records it. Each way out looks at that flag, because drawing the load once too often would
    // remove it and not restore it.
    carga_puntual_t *c = (carga_puntual_t *)l_dato(s_pick_nodo);
    if (e.clase == EV_FIN) {
        if (s_borrada) vkc_dibuja_carga_puntual(c);
        s_borrada = FALSO;
        *r = -1;
        return;
    }
    if (e.en_zona && !e.tecleado && !s_borrada) {
        vkc_dibuja_carga_puntual(c);
        s_borrada = CIERTO;
    } else if (!e.en_zona && s_borrada) {
        vkc_dibuja_carga_puntual(c);
        s_borrada = FALSO;
    }
    if (e.clase == EV_BOTON1) {
        // With a typed point the pointer may not have taken the load off the screen yet, so the
        // old image is erased here before the position changes.
        if (!s_borrada) vkc_dibuja_carga_puntual(c);
        p_libera((punto_t *)c->elemento);
        c->elemento = p_copia(&e.p);
        clic(&e.p);
        vkc_dibuja_carga_puntual(c);
        s_borrada = FALSO;
        *r = 2;
    } else if (e.clase == EV_BOTON2) {
        if (s_borrada) vkc_dibuja_carga_puntual(c);
        s_borrada = FALSO;
        c2_punto_tecleado(NULL);
        *r = 1;
    }
}

// Moves one end of a line load while the other stays. The screen shows either the load or the
// band, as s_hay_banda tells, and every path that ends the move leaves the load drawn and the band
// gone.
static void mueve_lineal(const evcar_t &e, int *r)
{
    carga_lineal_t *c = (carga_lineal_t *)l_dato(s_pick_nodo);
    const punto_t *fijo = s_pick_segundo ? c->origen : c->extremo;
    if (e.clase == EV_FIN) {
        if (s_hay_banda) {
            banda(fijo, &s_banda);
            vkc_dibuja_carga_lineal(c);
        }
        s_hay_banda = FALSO;
        *r = -1;
        return;
    }
    if (e.en_zona && !e.tecleado) {
        if (s_hay_banda) banda(fijo, &s_banda);
        else vkc_dibuja_carga_lineal(c);   // the band replaces the image
        s_banda = e.p;
        banda(fijo, &s_banda);
        s_hay_banda = CIERTO;
    } else if (!e.en_zona && s_hay_banda) {
        banda(fijo, &s_banda);
        vkc_dibuja_carga_lineal(c);
        s_hay_banda = FALSO;
    }
    if (e.clase == EV_BOTON1) {
        clic(&e.p);
        if (s_hay_banda) banda(fijo, &s_banda);
        else vkc_dibuja_carga_lineal(c);
        s_hay_banda = FALSO;
        punto_t *nuevo = p_copia(&e.p);
        if (s_pick_segundo) {
            // Only the moving end is freed and replaced; fijo points at the other one and remains
            // valid.
            p_libera(c->extremo);
            c->extremo = nuevo;
        } else {
            p_libera(c->origen);
            c->origen = nuevo;
        }
        vkc_dibuja_carga_lineal(c);
        *r = 2;
    } else if (e.clase == EV_BOTON2) {
        aviso();
        c2_punto_tecleado(NULL);
        if (s_hay_banda) {
            banda(fijo, &s_banda);
            vkc_dibuja_carga_lineal(c);
        }
        s_hay_banda = FALSO;
        *r = 1;
    }
}

// The two edges that meet at the vertex, in exclusive-or mode, so a second call with the same
// points removes them.
static void aristas(const punto_t *a, const punto_t *v, const punto_t *b)
{
    lado_marca(a, v, 7);
    lado_marca(v, b, 7);
}

// Moves one vertex of an outline or hole. The load stays on screen during the move and only the
// two edges to the neighbouring vertices follow the pointer; the vertex itself changes at the
// click.
static void mueve_vertice(const evcar_t &e, int *r)
{
    carga_puntual_t *c = (carga_puntual_t *)l_dato(s_pick_nodo);
    recinto_huecos_t *rh = co_recinto((const contorno_carga_t *)c->elemento);
    lista_t *pol = s_pick_hueco != NULL ? (lista_t *)l_dato(s_pick_hueco) : co_exterior(rh);
    punto_t *v = (punto_t *)l_dato(s_pick_vertice);
    const punto_t *a = (const punto_t *)l_dato(r_anterior(s_pick_vertice, pol));
    const punto_t *b = (const punto_t *)l_dato(r_siguiente(s_pick_vertice, pol));
    if (e.clase == EV_FIN) {
        if (s_hay_banda) aristas(a, &s_banda, b);
        s_hay_banda = FALSO;
        *r = -1;
        return;
    }
    if (e.en_zona && !e.tecleado) {
        if (s_hay_banda) aristas(a, &s_banda, b);
        s_banda = e.p;
        aristas(a, &s_banda, b);
        s_hay_banda = CIERTO;
    } else if (!e.en_zona && s_hay_banda) {
        aristas(a, &s_banda, b);
        s_hay_banda = FALSO;
    }
    if (e.clase == EV_BOTON1) {
        if (s_hay_banda) aristas(a, &s_banda, b);
        s_hay_banda = FALSO;
        // The new position is tried on a copy of the polygon, so a refused move leaves the load as
        // it was. As in mc_borra_vertice, an outline that was already invalid is not held to the
        // test.
        lista_t *copia = l_crear();
        for (nodo_lista_t *n = l_primero(pol); n != NULL; n = l_siguiente(n, pol))
            l_insertar_cola(p_copia(n == s_pick_vertice ? &e.p : (const punto_t *)l_dato(n)), copia);
        if (!mc_contorno_valido(pol) || mc_contorno_valido(copia)) {
            clic(&e.p);
            // Erasing has to use the old outline and the old drawing cache. The vertex moves next,
            // the cache is dropped so that the hatch is worked out again, and the load is then
            // drawn in its new shape.
            vkc_dibuja_relleno_superficial(c);
            vkc_dibuja_contorno_superficial(c);
            *v = e.p;
            mc_descarta_dibujo(c);
            vkc_dibuja_contorno_superficial(c);
            vkc_dibuja_relleno_superficial(c);
        } else {
            aviso();
            di_DlogError("#836#", 0);
        }
        r_libera(copia);
        *r = 2;
    } else if (e.clase == EV_BOTON2) {
        aviso();
        if (s_hay_banda) aristas(a, &s_banda, b);
        s_hay_banda = FALSO;
        c2_punto_tecleado(NULL);
        *r = 1;
    }
}

// Works in two phases. The first click picks the nearest load of the current type and, for a line
// or a surface load, the end or vertex to move; later events go to the mover of that type until it
// returns a result other than 0, which ends the pick.
int mc_mover_cargas(char tecla, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    mc_muestra_cargas(pl);
    pide_mensaje(1, 0);
    const evcar_t e = lee_evento(tecla);
    if (s_pick) {
        if (s_pick_tipo == -1) {
            s_pick = FALSO;
            return 1;
        }
        if (s_pick_tipo < EDCARG_PUNTUAL || s_pick_tipo > EDCARG_SUPERFICIAL) {
            ERROR_INTERNO();
            s_pick = FALSO;
            return 1;
        }
        mc_antes_de_accion(pl, "#1302#");
        int r = 0;
        if (s_pick_tipo == EDCARG_PUNTUAL) mueve_puntual(e, &r);
        else if (s_pick_tipo == EDCARG_LINEAL) mueve_lineal(e, &r);
        else mueve_vertice(e, &r);
        if (r == 2) mc_despues_de_accion(pl, "#1302#");
        if (r == 0) return 1;
        s_pick = FALSO;
        return cierra(r, pl);
    }
    if (e.clase == EV_FIN) return -1;
    resalta_proxima(e, pl, FALSO, FALSO);
    if (e.clase == EV_BOTON1) {
        clic(NULL);
        mc_apaga_resaltado(1, pl->cargasp, pl->cargasl, pl->cargass);
        mc_carga_mas_proxima(&e.p, pl->cargasp, pl->cargasl, pl->cargass, &s_pick_tipo, &s_pick_hueco,
                             &s_pick_vertice, &s_pick_nodo, FALSO);
        s_pick = s_pick_tipo != -1 ? CIERTO : FALSO;
        s_borrada = s_hay_banda = FALSO;
        if (s_pick_tipo == EDCARG_LINEAL) {
            const carga_lineal_t *c = (const carga_lineal_t *)l_dato(s_pick_nodo);
            // The end nearer to the click moves. For a line from 0, 0 to 10, 0, a click at 8, 1
            // gives 5 against 65, so the second end moves; on a tie the first one does.
            s_pick_segundo = d2(&e.p, c->extremo) < d2(&e.p, c->origen) ? CIERTO : FALSO;
            // The end that stays becomes the origin for the next point, so orthogonal or relative
            // input is measured from it.
            ls_pon_punto_origen(s_pick_segundo ? c->origen : c->extremo);
        } else if (s_pick_tipo == EDCARG_SUPERFICIAL) {
            ls_pon_punto_origen((const punto_t *)l_dato(s_pick_vertice));
        }
    } else if (e.clase == EV_BOTON2) {
        s_estado_cargas = MC_ESTADO_DIALOGO;
    }
    return 1;
}
