// entrarm.cpp - entering, deleting and hiding negative bars (entrarm.h).
#define MODULO_FUENTE "entrarm (ARMFORJ)"

#include "entrarm.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "bucledlg.h"
#include "calc2.h"
#include "captavt.h"
#include "entestad.h"
#include "fila.h"
#include "linestat.h"
#include "listas.h"
#include "mensajes.h"
#include "menutext.h"
#include "opfichar.h"
#include "planunia.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "veassert.h"
#include "vikpixel.h"
#include "vobjdib.h"
#include "zonas.h"

// Slack, in abscissa units, within which the cursor counts as being on an edge of the alignment.
#define TOL_BORDE 0.00005

// Used for the bars created from now on; bars already placed keep their lengths. entarm_reinicia
// restores these same values.
static entarm_opciones_t s_opc = {FALSO, 0, FALSO, 0, FALSO, 20};
// Both dialogs are loaded on first use and kept until entarm_reinicia, with their callbacks
// attached once at loading.
static qdlog s_dlgLongitudes = NULL, s_dlgOpciones = NULL;

// The entry in progress.
static punto_t *s_p1 = NULL;             // the first point, owned
// The line is drawn in exclusive-or, so this flag, s_p1 and s_fin must always describe what is on
// screen; otherwise erasing would draw a stray line.
static BOOL s_hayFin = FALSO;            // an elastic line is drawn up to s_fin
static punto_t s_fin = {0, 0};
static ali_forj_t *s_ali = NULL;         // the alignment of the first point
// The bars of the latest entry, one slot per layer, NULL where the layer has none. The alignment
// owns them.
static barra_arm_t *s_barras[ARMACT_CAPAS];
static BOOL s_pulsadoFuera = FALSO;      // the last select press of dialog 205 fell outside it

/* ---------------------------------------------------------------- values typed */

// The text as a decimal integer (0 when it has none; strtol saturates).
static long entero(const char *t) { return t != NULL ? strtol(t, NULL, 10) : 0; }

static void pon_valor(qdlog dlg, int16_t id, const char *formato, long v)
{
    char t[24];
    // The value is limited to the range of int before the cast, since the formats take an int and
    // long may be wider.
    snprintf(t, sizeof t, formato, (int)(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v)));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static long valor_item(qdlog dlg, int16_t id) { return entero(dlg_GetTextoItem(dlg_GetItem(dlg, id))); }

/* ---------------------------------------------------------------- options */

entarm_opciones_t entarm_valores_opciones(void) { return s_opc; }

void entarm_asigna_opciones(const entarm_opciones_t *o)
{
    if (o != NULL) s_opc = *o;
}

int16_t entarm_cambio_valor(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    // Reading and writing back normalises what was typed: "12a" becomes 12, while an empty text or
    // a negative number becomes 0.
    long v = entero(dlg_GetTextoItem(it));
    if (v < 0) v = 0;
    pon_valor(dlg, dlg_GetIdItem(it), "%3d", v);
    // The callback serves both dialogs, but only the lengths dialog has a total, in item 3. With
    // 40, 300 and 60 in items 0 to 2 it shows 400.
    if (dlg == s_dlgLongitudes && dlg != s_dlgOpciones)
        pon_valor(dlg, 3, "%4d", valor_item(dlg, 0) + valor_item(dlg, 1) + valor_item(dlg, 2));
    return 1;
}

static void coloca_abajo(qdlog dlg) { dlg_MueveDlog(dlg, 1, (int16_t)(d_YSIZE() - d_PANTYSIZE() + 16)); }

int entarm_opciones(int modo)
{
    if (s_dlgOpciones == NULL) {
        s_dlgOpciones = res_LeeDialogo(ENTARM_RECURSOS, ENTARM_DIALOGO_OPCIONES, -2);
        ASERTO_TEXTO(s_dlgOpciones != NULL, "dlg != NULL");
        if (s_dlgOpciones == NULL) return 0;
        for (int16_t id : {1, 3, 5}) dlg_SetFuncItem(dlg_GetItem(s_dlgOpciones, id), entarm_cambio_valor);
    }
    qdlog dlg = s_dlgOpciones;
    // The items are filled from s_opc at every opening, so values left by a cancelled run do not
    // reappear.
    dlg_MarcaItem(dlg_GetItem(dlg, 0), s_opc.fijar_izq);
    pon_valor(dlg, 1, "%3d", s_opc.long_izq);
    dlg_MarcaItem(dlg_GetItem(dlg, 2), s_opc.fijar_der);
    pon_valor(dlg, 3, "%3d", s_opc.long_der);
    // Below modo 1 the item is shown ticked and disabled, and its state is not read back
    // afterwards, so the stored quinta survives.
    dlg_MarcaItem(dlg_GetItem(dlg, 4), modo < 1 ? CIERTO : s_opc.quinta);
    dlg_HabilitaItem(dlg_GetItem(dlg, 4), modo >= 1);
    pon_valor(dlg, 5, "%3d", s_opc.patilla);
    int16_t r;
    if (modo < 2) {
        r = dlg_EjecutaDlog(dlg);
    } else {
        coloca_abajo(dlg);
        r = dlg_EjecutaDlogSinCentrar(dlg);
    }
    // Cancelling leaves before anything is stored, so the options change all together or not at
    // all.
    if (r <= 0) return 0;
    // Limits the value to what uint16_t holds: 70000 is stored as 65535 instead of wrapping round
    // to 4464.
    auto cm = [dlg](int16_t id) {
        const long v = valor_item(dlg, id);
        return (uint16_t)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    };
    s_opc.fijar_izq = dlg_ItemMarcado(dlg_GetItem(dlg, 0));
    s_opc.long_izq = cm(1);
    s_opc.fijar_der = dlg_ItemMarcado(dlg_GetItem(dlg, 2));
    s_opc.long_der = cm(3);
    if (modo > 0) s_opc.quinta = dlg_ItemMarcado(dlg_GetItem(dlg, 4));
    s_opc.patilla = cm(5);
    return 1;
}

/* ---------------------------------------------------------------- steps of the entry */

// The foot of q on the line through p with direction (c, s).
static punto_t pie(const punto_t *p, double c, double s, const punto_t *q)
{
    // The scalar product gives the distance along the line, which holds only for a direction of
    // unit length. For p = (0, 0), direction (1, 0) and q = (3, 2) the foot is (3, 0).
    const double t = (q->x - p->x) * c + (q->y - p->y) * s;
    return punto_t{p->x + t * c, p->y + t * s};
}

punto_t entarm_extremo_elastico(const punto_t *p1, const ali_forj_t *ali, const punto_t *cursor)
{
    double xa, xb;
    aliforj_abscisas(ali, &xa, &xb, NULL, NULL);
    const double t = aliforj_abscisa_punto(cursor, ali);
    // A cursor at or beyond an edge is replaced by that edge, so the line never runs past the
    // alignment. With edges at 2 and 10, a cursor at 10.3 ends level with borde_extremo. The foot
    // is taken on the line through p1, which keeps the elastic line parallel to the alignment.
    if (t <= xa + TOL_BORDE) return pie(p1, ali->cose, ali->seno, &ali->borde_origen);
    if (t >= xb - TOL_BORDE) return pie(p1, ali->cose, ali->seno, &ali->borde_extremo);
    return pie(p1, ali->cose, ali->seno, cursor);
}

punto_t *entarm_punto_inicial(const punto_t *punto, const array_t *alivtas, ali_forj_t **ali)
{
    if (ali != NULL) *ali = NULL;
    ali_forj_t *dos[2];
    ali_forj_t *a = alivta_dos_mas_cercanas(punto, dos, alivtas, NULL);
    if (a == NULL) return NULL;
    double xo, xe;
    aliforj_abscisas(a, NULL, NULL, &xo, &xe);
    const double t = aliforj_abscisa_punto(punto, a);
    // Points before the origin or past the far end are moved to that end; the rest drop
    // perpendicularly onto the alignment.
    punto_t p = t < xo ? a->origen : (t > xe ? a->extremo : pie(&a->origen, a->cose, a->seno, punto));
    double c, s;
    vplan_orientacion_correcta_para_texto(a->cose, a->seno, &c, &s);
    // The point goes one row beyond the highest in use, so the elastic line does not cover
    // existing bars: with rows up to 2 taken it lies three steps off. The corrected direction puts
    // it on the side the texts read from.
    const double d = (aliforj_max_posicion_dibujo(a) + 1) * aliforj_paso_dibujo_m();
    p.x -= d * s;
    p.y += d * c;
    ls_pon_punto_origen(&p);
    if (ali != NULL) *ali = a;
    // The caller owns the new point and must release it with p_libera.
    return p_crea(p.x, p.y);
}

void entarm_crear_barras(const punto_t *p1, const punto_t *p2, ali_forj_t *ali, uint16_t posicion,
                         const apnudo_t *nudos, barra_arm_t *barras[ARMACT_CAPAS])
{
    // All slots are cleared before the first return, so callers can test them whatever happens
    // afterwards.
    for (int c = 0; c < ARMACT_CAPAS; c++) barras[c] = NULL;
    if (p1 == NULL || p2 == NULL || ali == NULL) return;
    double x1 = aliforj_abscisa_punto(p1, ali), x2 = aliforj_abscisa_punto(p2, ali);
    // The two points may be given in either order; the bar is created from the lower abscissa to
    // the higher.
    if (x1 > x2) {
        const double x = x1;
        x1 = x2, x2 = x;
    }
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        const uint8_t n = armact_num_barras(c);
        // A layer with no bars keeps its NULL slot, so the index in barras is always the layer
        // number.
        if (n == 0) continue;
        barra_arm_t *b = aliforj_crea_barra(x1, x2, ali, n, armact_diametro(c), s_opc.patilla, posicion, nudos);
        if (b == NULL) continue;
        bararmfo_asigna_capa((uint8_t)c, b);
        barras[c] = b;
        uint16_t izq, der, pi, pd;
        aliforj_longitudes_barra(b, ali, &izq, &der, &pi, &pd, NULL);
        BOOL cambia = FALSO;
        // A fixed length applies only at an end whose pi or pd is 0; the other ends keep the
        // lengths they were created with.
        if (s_opc.fijar_izq && pi == 0) izq = s_opc.long_izq, cambia = CIERTO;
        if (s_opc.fijar_der && pd == 0) der = s_opc.long_der, cambia = CIERTO;
        if (cambia) aliforj_cambia_longitudes_barra(izq, der, pi, pd, ali, b, FALSO, -DBL_MAX, DBL_MAX);
    }
}

BOOL entarm_corrige_longitudes(ali_forj_t *ali, barra_arm_t *barras[ARMACT_CAPAS], long vizq, long vder)
{
    if (ali == NULL || barras == NULL || barras[0] == NULL) return FALSO;
    // The lengths are stored in 16 bits, so a value outside this range is refused before any bar
    // is touched.
    if (vizq < 0 || vizq > 65535 || vder < 0 || vder > 65535) return FALSO;
    uint16_t izq, der, pi, pd;
    aliforj_longitudes_barra(barras[0], ali, &izq, &der, &pi, &pd, NULL);
    // Must choose the same value as entarm_dialogo_longitudes shows, as the typed number replaces
    // that one. With pi = 20 and izq = 150 the dialog shows 20, and typing 25 changes pi while izq
    // stays 150.
    const long izq_mostrado = pi != 0 ? pi : izq, der_mostrado = pd != 0 ? pd : der;
    if (vizq == izq_mostrado && vder == der_mostrado) return CIERTO;
    if (pi != 0) pi = (uint16_t)vizq;
    else izq = (uint16_t)vizq;
    if (pd != 0) pd = (uint16_t)vder;
    else der = (uint16_t)vder;
    // The lengths read from layer 0 are given to every layer present, so the whole stack ends up
    // with the same ones.
    for (int c = 0; c < ARMACT_CAPAS; c++)
        if (barras[c] != NULL) aliforj_cambia_longitudes_barra(izq, der, pi, pd, ali, barras[c], CIERTO, -DBL_MAX, DBL_MAX);
    return CIERTO;
}

/* ---------------------------------------------------------------- dialog 205 */

static int16_t evento_longitudes(qdlog, qevt ev)
{
    // Other events leave the flag alone, so when the dialog closes it still tells where the last
    // press fell.
    if (ev != NULL && evt_EsClic(ev)) {
        uint32_t pos = 0;
        evt_GetPosicion(ev, &pos);
        s_pulsadoFuera = !dlg_PuntoEnDlogActivo(pos);
    }
    return 1;
}

// Accept refused while a value lies outside 0..65535: the value shown
// before comes back.
static long s_mostrado[2];

static int16_t fin_longitudes(qdlog dlg, int16_t resultado)
{
    // A cancelled dialog closes without checks, since its values will not be used.
    if (resultado <= 0) return 1;
    BOOL bien = CIERTO;
    // Both values are checked before answering, so two bad ones are restored together with a
    // single beep.
    for (int16_t id = 0; id < 2; id++) {
        const long v = valor_item(dlg, id);
        if (v < 0 || v > 65535) {
            pon_valor(dlg, id, "%3d", s_mostrado[id]);
            bien = FALSO;
        }
    }
    if (!bien) sonido_pitido(2);
    return bien ? 1 : 0;
}

int entarm_dialogo_longitudes(ali_forj_t *ali, barra_arm_t *barras[ARMACT_CAPAS], punto_t **punto, BOOL sin_dibujar)
{
    if (punto != NULL) *punto = NULL;
    // The dialog shows the lengths of layer 0, so without that bar there is nothing to edit.
    if (ali == NULL || barras == NULL || barras[0] == NULL) return 0;
    if (s_dlgLongitudes == NULL) {
        s_dlgLongitudes = res_LeeDialogo(ENTARM_RECURSOS, ENTARM_DIALOGO_LONGITUDES, -2);
        ASERTO_TEXTO(s_dlgLongitudes != NULL, "dlg != NULL");
        if (s_dlgLongitudes == NULL) return 0;
        for (int16_t id : {0, 1}) dlg_SetFuncItem(dlg_GetItem(s_dlgLongitudes, id), entarm_cambio_valor);
        dlg_SetFuncDlog(s_dlgLongitudes, evento_longitudes);
    }
    qdlog dlg = s_dlgLongitudes;
    uint16_t izq, der, pi, pd;
    double central = 0.0;
    aliforj_longitudes_barra(barras[0], ali, &izq, &der, &pi, &pd, &central);
    // Each end shows pi or pd when non-zero, otherwise izq or der. The central length is rounded
    // half away from zero because the cast truncates: 312.5 becomes 313 and -0.5 becomes -1.
    const long vi = pi != 0 ? pi : izq, vd = pd != 0 ? pd : der, medio = (long)(central + (central < 0 ? -0.5 : 0.5));
    // Kept in a static because fin_longitudes receives only the dialog and its result.
    s_mostrado[0] = vi, s_mostrado[1] = vd;
    pon_valor(dlg, 0, "%3d", vi);
    pon_valor(dlg, 1, "%3d", vd);
    pon_valor(dlg, 2, "%4d", medio);
    pon_valor(dlg, 3, "%4d", medio + izq + der);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 4), tu_texto(pi != 0 ? 108 : 109));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 5), tu_texto(pd != 0 ? 110 : 111));
    coloca_abajo(dlg);
    // The flag is static, so a press from an earlier run must be forgotten before the dialog
    // opens.
    s_pulsadoFuera = FALSO;
    const int16_t r = dlg_EjecutaDlogFuncSinCentrar(dlg, fin_longitudes);
    if (r <= 0) return 0;
    const long ni = valor_item(dlg, 0), nd = valor_item(dlg, 1);
    if (ni != vi || nd != vd) {
        // The old bars are wiped before the change and the new ones drawn after it. sin_dibujar
        // skips both calls, since one alone would leave the drawing out of step.
        if (!sin_dibujar) pua_dibuja_alineacion_xor(ali);
        entarm_corrige_longitudes(ali, barras, ni, nd);
        if (!sin_dibujar) pua_dibuja_alineacion_xor(ali);
    }
    // A press outside the accepted dialog is taken up as a point if it fell in the drawing zone,
    // so one press both closes the dialog and starts the next bar. The caller owns *punto.
    if (s_pulsadoFuera && punto != NULL) {
        menu_lee_pulsacion(1);
        if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
            const punto_t p = ente_punto_pulsacion();
            *punto = p_crea(p.x, p.y);
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the entry command */

static void linea_elastica(const punto_t *a, const punto_t *b) { d_DibujaEnPantalla(vikp_linea_xor, a, b); }

static void borra_elastica(void)
{
    // Drawing the same line again erases it, so this must run before s_fin changes or s_p1 is
    // released.
    if (s_hayFin && s_p1 != NULL) linea_elastica(s_p1, &s_fin);
    s_hayFin = FALSO;
}

static void suelta_primer_punto(void)
{
    // Erasing comes first because it still needs the first point.
    borra_elastica();
    if (s_p1 != NULL) p_libera(s_p1);
    s_p1 = NULL;
    s_ali = NULL;
}

static plantarm_t *grupo(void *planta) { return planta != NULL ? (plantarm_t *)planta : opfichar_grupo_abierto(); }

// The joist alignment of ali in the group: its 1-based row, or 0.
static int fila_de(const array_t *alivtas, const ali_forj_t *ali, const apnudo_t **nudos)
{
    // Alignments are matched by address. When none matches the result is 0 and *nudos keeps the
    // caller's value.
    for (int i = 1; i <= fil_componentes(alivtas); i++) {
        const alivta_t *avt = (const alivta_t *)fil_componente(alivtas, i);
        if (avt != NULL && avt->ali_forjado == ali) {
            if (nudos != NULL) *nudos = avt->apoyos;
            return i;
        }
    }
    return 0;
}

static void segundo_punto(plantarm_t *pla)
{
    array_t *alivtas = pla_alivtas(pla);
    const punto_t p2 = s_fin;
    // Copied because suelta_primer_punto clears s_ali, while the lengths dialog below still needs
    // the alignment.
    ali_forj_t *ali = s_ali;
    ls_pon_punto_origen(&p2);
    borra_elastica();
    // This call and the one after the creation enclose the change: the first wipes the alignment
    // as it was, the second draws it with the new bars.
    pua_dibuja_alineacion_xor(ali);
    const apnudo_t *nudos = NULL;
    const int fila = fila_de(alivtas, ali, &nudos);
    entarm_crear_barras(s_p1, &p2, ali, (uint16_t)fila, nudos, s_barras);
    pua_dibuja_alineacion_xor(ali);
    // Only now can the first point go, as entarm_crear_barras has just used it.
    suelta_primer_punto();
    if (s_barras[0] == NULL) return;
    punto_t *siguiente = NULL;
    entarm_dialogo_longitudes(ali, s_barras, &siguiente, FALSO);
    if (siguiente != NULL) {
        // The press that closed the dialog becomes the first point of the next entry, so bars can
        // be entered in a chain. s_p1 is NULL here, so no point is lost.
        s_p1 = entarm_punto_inicial(siguiente, alivtas, &s_ali);
        p_libera(siguiente);
    }
}

int entarm_entrar_barras(char tecla, int opcion, void *planta)
{
    // Leaving the command erases the elastic line and releases the first point, so a later entry
    // starts afresh.
    if (opcion == -1) {
        suelta_primer_punto();
        return -1;
    }
    if (!armact_comprueba()) return -1;
    plantarm_t *pla = grupo(planta);
    punto_t cursor = {0, 0};
    const int16_t zona = captavt_lee_punto(&cursor, &tecla);
    if (zona == ENTE_ZONA_DIBUJO || zona == ARM_EVENTO_TECLEADO) {
        if (s_p1 != NULL && s_ali != NULL) {
            const punto_t fin = entarm_extremo_elastico(s_p1, s_ali, &cursor);
            // The line is redrawn only when its end has moved. This runs before the accept key is
            // handled, so s_fin is up to date when segundo_punto reads it.
            if (!s_hayFin || !p_igual(&fin, &s_fin)) {
                borra_elastica();
                s_fin = fin;
                linea_elastica(s_p1, &s_fin);
                s_hayFin = CIERTO;
            }
        }
        if (tecla == ARM_TECLA_ACEPTAR && pla != NULL) {
            met_fin_mensaje();
            sonido_pitido(0);
            // The first accept fixes the starting point and the second creates the bars. If no
            // alignment is found s_p1 stays NULL, and the next accept tries again.
            if (s_p1 == NULL) s_p1 = entarm_punto_inicial(&cursor, pla_alivtas(pla), &s_ali);
            else segundo_punto(pla);
        }
    } else {
        // Away from the drawing only the elastic line goes; the first point is kept and the entry
        // resumes when the cursor returns.
        borra_elastica();
    }
    if (tecla == ARM_TECLA_ANULAR) {
        sonido_pitido(1);
        c2_punto_tecleado(NULL);
        if (zona == ENTE_ZONA_DIBUJO) {
            // The first cancel drops the pending point; with none pending the same key opens the
            // options.
            if (s_p1 != NULL) suelta_primer_punto();
            else entarm_opciones(0);
        }
        s_hayFin = FALSO;
    }
    return 1;
}

/* ---------------------------------------------------------------- deleting */

void entarm_borra_seleccion(array_t *sel, array_t *alivtas, array_t *alialvs)
{
    ali_forj_t *anterior = NULL;
    for (int i = 1; i <= fil_componentes(sel); i++) {
        barra_arm_t *b = (barra_arm_t *)fil_componente(sel, i);
        // The alignment is looked up from the bar, so this must happen before the bar is deleted.
        ali_forj_t *ali = captavt_alineacion(alivtas, alialvs, b);
        if (ali == NULL) continue;
        pua_cambia_alineacion_xor(&anterior, ali);
        aliforj_borra_barra(b, ali);
    }
    pua_cambia_alineacion_xor(&anterior, NULL);
    // Takes over the selection row and frees it, so the caller must not use or release it
    // afterwards.
    if (sel != NULL) captavt_libera_seleccion(sel);
}

int entarm_borrar_seleccion(char tecla, int opcion, array_t *alivtas, array_t *alialvs)
{
    if (alivtas == NULL && alialvs == NULL) return -1;
    array_t *sel = NULL;
    const int r = captavt_captura(tecla, opcion, alivtas, alialvs, &sel);
    if (r == -1) return -1;
    // Only a finished capture deletes; other events return 1 and the command goes on.
    if (r == 2) entarm_borra_seleccion(sel, alivtas, alialvs);
    return 1;
}

int entarm_borrar_barras(char tecla, int opcion, void *planta)
{
    plantarm_t *pla = grupo(planta);
    return entarm_borrar_seleccion(tecla, opcion, pla != NULL ? pla_alivtas(pla) : NULL, NULL);
}

/* ---------------------------------------------------------------- hiding */

void entarm_marcar_seleccion(array_t *sel, const array_t *alivtas)
{
    ali_forj_t *anterior = NULL;
    // Bars are taken from the end until the row is empty, so the loop advances even when a bar has
    // no alignment. The row itself stays with the caller, unlike in entarm_borra_seleccion.
    while (fil_componentes(sel) > 0) {
        barra_arm_t *b = (barra_arm_t *)fil_extraer(sel, fil_componentes(sel));
        ali_forj_t *ali = captavt_alineacion(alivtas, NULL, b);
        if (ali == NULL) continue;
        pua_cambia_alineacion_xor(&anterior, ali);
        lista_t *pila = aliforj_barras_solapadas(b, ali);
        for (nodo_lista_t *n = l_primero(pila); n != NULL; n = l_siguiente(n, pila)) {
            barra_arm_t *e = (barra_arm_t *)l_dato(n);
            const int pos = fil_posicion(sel, e);
            // Bars of the pile leave the selection as they are switched. With A and B selected in
            // one pile, handling B switches both; were A still in the row, its turn would switch
            // them back.
            if (pos > 0) fil_extraer(sel, pos);
            // Inverts the state, so marking the same pile again restores it.
            e->cambiada = e->cambiada ? FALSO : CIERTO;
        }
        if (pila != NULL) l_destruir(pila);
    }
    pua_cambia_alineacion_xor(&anterior, NULL);
}

int entarm_marcar(char tecla, int opcion, void *planta)
{
    plantarm_t *pla = grupo(planta);
    array_t *alivtas = pla != NULL ? pla_alivtas(pla) : NULL;
    if (alivtas == NULL) return -1;
    array_t *sel = NULL;
    const int r = captavt_captura(tecla, opcion, alivtas, NULL, &sel);
    if (r == 2 && sel != NULL) entarm_marcar_seleccion(sel, alivtas);
    // entarm_marcar_seleccion empties the row but does not free it, so that is done here.
    if (sel != NULL) captavt_libera_seleccion(sel);
    return r == -1 ? -1 : 0;
}

void entarm_reinicia(void)
{
    // The point is released without erasing the elastic line, so unlike suelta_primer_punto this
    // draws nothing.
    if (s_p1 != NULL) p_libera(s_p1);
    s_p1 = NULL;
    s_hayFin = FALSO;
    s_ali = NULL;
    // Only the pointers are dropped, as the alignments own the bars.
    for (auto &b : s_barras) b = NULL;
    s_opc = entarm_opciones_t{FALSO, 0, FALSO, 0, FALSO, 20};
    dlg_LiberaDlog(s_dlgLongitudes);
    dlg_LiberaDlog(s_dlgOpciones);
    // With both pointers NULL, the next use loads the dialogs again and attaches their callbacks.
    s_dlgLongitudes = s_dlgOpciones = NULL;
}
