// avi.cpp - the beam alignments of a floor on the plan (see avi.h).
#include "avi.h"

#include "ovt.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "aliviga.h"
#include "avibord.h"
#include "aviigu.h"
#include "avimod.h"
#include "calc2.h"
#include "ctrlmenu.h"
#include "selport.h"
#include "servplan.h"
#include "alivigas.h"
#include "alviact.h"
#include "array.h"
#include "velknomb.h"
#include "desrot.h"
#include "atrib.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "mensajes.h"
#include "menutext.h"
#include "opcentor.h"
#include "ope.h"
#include "planta.h"
#include "rcpopc.h"
#include "sonido.h"
#include "textuni.h"
#include "undoredo.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"
#include "vikpixel.h"
#include "vplan.h"
#include "primitiv.h"
#include "zonas.h"

#define MODULO_FUENTE "avi"
#define TIPO_PLANTA "struct planta_uni_t *"

// Option in course, as the index of its row in the dialog. Below 1 the dialog opens at the next
// event; -1 means that none is running.
static int s_opAliAct = 0;
// The alignment picked by the user. Its highlight is on the screen while this is set, and drawing
// it a second time takes it off, so each change of the pointer needs one drawing before and one
// after.
static aliviga_t *aliSel = NULL;
// The alignment under the cursor before a pick, highlighted by the same rule as aliSel.
static aliviga_t *s_aliviga_capturada = NULL;
static BOOL s_rotulos_guardados = FALSO;   // the label table kept aside in this option run
static BOOL s_prompt_lista = CIERTO;       // "#1360#" to be written before the next pick event

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

// Forgets the pointers without drawing, so highlights still on the screen are not taken off;
// avi_termina_opcion is the way to end an option in use.
void avi_reinicia(void)
{
    s_opAliAct = 0;
    aliSel = s_aliviga_capturada = NULL;
    s_rotulos_guardados = FALSO;
    s_prompt_lista = CIERTO;
    avi_destruye_lista_igualacion();
    avimod_reinicia();
}

// Gives the address of the pointer itself: whoever writes through it must also keep the highlight
// in step, as avi_selecciona does.
aliviga_t **avi_ref_seleccion(void) { return &aliSel; }
aliviga_t **avi_ref_capturada(void) { return &s_aliviga_capturada; }

void avi_guarda_rotulos(planta_uni_t *planta)
{
    // Just the first call of an option run saves; later ones would overwrite the kept table with
    // labels already changed. avi_termina_opcion clears the flag for the next run.
    if (s_rotulos_guardados || planta == NULL) return;
    ope_guarda_rotulos_grupo(pl_nGrupo_planta(planta));
    s_rotulos_guardados = CIERTO;
}

aliviga_t *avi_seleccionada(void) { return aliSel; }

// The number is the place in the floor's array plus one, searched each time, so it changes when
// alignments before it are removed. 0 means not found.
int avi_numero_alineacion(const aliviga_t *alvi, const planta_uni_t *planta)
{
    array_t *a = planta != NULL ? pl_alivigas(planta) : NULL;
    for (uint32_t i = 0; alvi != NULL && i < arr_GetNumElementos(a); i++)
        if (arr_GetPuntero(a, i) == alvi) return (int)i + 1;
    return 0;
}

/* ---------------------------------------------------------------- highlights */

// The markers of an alignment's calculated data: each beam's data origin
// and its sections along the beam's direction, 3 x 3 squares.
static void marca_secciones(aliviga_t *alvi)
{
    const uint16_t n = alvi_num_vigas(alvi);
    for (uint16_t i = 0; i < n; i++) {
        const punto_t *o = alvi_org_viga(i, alvi);
        if (o == NULL) continue;
        d_DibujaPuntoEnPantalla(vikp_marca_punto, o);
        double seno, coseno;
        alvi_seno_coseno_tramo(&seno, &coseno, i, alvi);
        const uint16_t secciones = alvi_num_barras_viga(i, alvi);
        for (uint16_t j = 1; j <= secciones; j++) {
            // Sections are numbered from 1 and come in millimetres from the beam's data origin.
            // With 2500 mm, cosine 0.6 and sine 0.8, the marker falls 1.5 in x and 2.0 in y from
            // it.
            const double d = alvi_mm_seccion(j, i, alvi) / 1000.0;
            const punto_t p{o->x + d * coseno, o->y + d * seno};
            d_DibujaPuntoEnPantalla(vikp_marca_punto, &p);
        }
    }
}

// Works as a switch: the same call with the same colour puts the highlight on and takes it off.
// What is drawn depends on the alignment's present data, so take the highlight off before changing
// them, or remains stay on the screen.
void avi_dibuja_color(aliviga_t *alvi, int16_t color, planta_uni_t *planta)
{
    // Accepting NULL here lets the callers pass aliSel or the captured alignment without a test.
    if (alvi == NULL || planta == NULL || !hay_pantalla()) return;
    const BOOL datos = alvi_tiene_datos(alvi);
    dv_modo_resaltado(color, 0xCCCC);
    if (datos && alvi_dibuja_extremos_ext()) {
        punto_t *o = NULL, *e = NULL;
        alvi_origen_extremo_ext(&o, &e, alvi);
        gcolor(12);
        d_DibujaPuntoEnPantalla(vikp_marca_punto, o);
        d_DibujaPuntoEnPantalla(vikp_marca_punto, e);
    }
    const array_t *v = alvi_vigas(alvi);
    for (uint32_t i = 0; i < arr_GetNumElementos(v); i++) {
        // A beam that cannot be found is passed over and the rest of the alignment is still drawn.
        viga_t *vi = alvi_viga((uint16_t)i, alvi, planta);
        if (vi != NULL) dv_dibuja_viga(vi, color, 0, planta);
    }
    if (datos) {
        gcolor(7);
        marca_secciones(alvi);
    }
    greponer();
}

void avi_dibuja(aliviga_t *alvi, planta_uni_t *planta) { avi_dibuja_color(alvi, 12, planta); }

void avi_dibuja_lista(lista_t *lista, planta_uni_t *planta)
{
    for (nodo_lista_t *n = lista != NULL ? l_primero(lista) : NULL; n != NULL; n = l_siguiente(n, lista))
        avi_dibuja((aliviga_t *)l_dato(n), planta);
}

// Draws groups of equalled alignments; id 0 belongs to no group and is skipped. With ids 0, 3, 3,
// 5 and numero 3, igual set draws the two 3s and igual 0 draws the 5; igual 0 with numero 0 draws
// all but the first.
void avi_dibuja_igualaciones(int16_t igual, uint16_t numero, planta_uni_t *planta, int16_t colorSel)
{
    array_t *a = planta != NULL ? pl_alivigas(planta) : NULL;
    ASERTO_TEXTO(a != NULL, "alivigas");
    if (igual && numero == 0) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
        const uint16_t n = alvi_id(al);
        if (n != 0 && (igual ? n == numero : n != numero)) avi_dibuja_color(al, colorSel ? 12 : 10, planta);
    }
}

// Draws exactly the highlights that the present state implies. It therefore serves both to put
// them back after the plan is redrawn and, called a second time, to take them off; a highlight
// added elsewhere must be matched here.
void avi_redibuja_opcion(vplan_salida_t *, planta_uni_t *planta)
{
    array_t *lista = avi_lista_igualacion();
    // The list exists while alignments are being equalled. Then the other groups show in colour
    // 10, and in colour 12 the members of the list or, while it is empty, the selected alignment.
    if (lista != NULL) {
        if (planta != NULL && pl_alivigas(planta) != NULL)
            avi_dibuja_igualaciones(0, aliSel != NULL ? alvi_id(aliSel) : 0, planta, 0);
        if (arr_GetNumElementos(lista) > 0)
            for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
                avi_dibuja((aliviga_t *)arr_GetPuntero(lista, i), planta);
        else avi_dibuja(aliSel, planta);
        return;
    }
    avi_dibuja(aliSel, planta);
    avi_dibuja(s_aliviga_capturada, planta);
    avi_conmuta_tijeras();
}

/* ---------------------------------------------------------------- rebuilding */

// Highlights off and pointers cleared: the alignments they name are about to go.
static void suelta_alineaciones(planta_uni_t *planta)
{
    // Must come first: it reads the pointers and the list that the next lines clear.
    avi_redibuja_opcion(NULL, planta);
    avi_olvida_tijeras();   // taken off with the highlights
    aliSel = s_aliviga_capturada = NULL;
    if (avi_lista_igualacion() != NULL) arr_ReducirPunteros(avi_lista_igualacion(), 0, NULL);
}

// With redibujar, or when the floor has no array yet, all alignments are made anew; otherwise the
// existing ones are handed to alvi_actualiza to be brought up to date. Pointers to alignments held
// by a caller must not be used after the first case.
void avi_rehacer_alineaciones_grupo(planta_uni_t *planta, int16_t redibujar, uint16_t nGrupo)
{
    if (planta == NULL) return;
    suelta_alineaciones(planta);
    ope_guarda_rotulos_grupo(nGrupo);
    array_t *a = pl_alivigas(planta);
    if (redibujar || a == NULL) {
        desrot_vacia_grupo(pl_obra(planta), nGrupo);
        if (a == NULL) a = arr_CrearPunteros();
        // Removes from the end, so no remaining pointer has to shift.
        while (arr_GetNumElementos(a) > 0) {
            const uint32_t u = arr_GetNumElementos(a) - 1;
            alvi_libera(arr_GetPuntero(a, u));
            arr_BorrarPuntero(a, u);
        }
        // The beams still point to the alignments just freed; these links must be cleared before
        // alvi_actualiza goes through the beams.
        lista_t *vigas = pl_vigas(planta);
        for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
            vi_asigna_aliviga(NULL, (viga_t *)l_dato(n));
    }
    alvi_actualiza(pl_vigas(planta), a, NULL, planta);
    pl_asigna_alivigas(a, planta);
    if (redibujar && hay_pantalla()) dp_dibuja_planta(vplan_salida_actual(), planta, PANTALLA);
    // Clears the pending mark, so that the next entry into the options does not rebuild again.
    pl_asigna_rehacer_alivigas(planta, 0);
}

void avi_rehacer_alineaciones(planta_uni_t *planta, int16_t redibujar)
{
    if (planta != NULL) avi_rehacer_alineaciones_grupo(planta, redibujar, pl_nGrupo_planta(planta));
}

/* ---------------------------------------------------------------- shared small functions */

void avi_mensaje(const char *texto)
{
    // When the text cannot be expanded it is shown as it came. The expanded text belongs to this
    // function, which frees it.
    char *e = msg_expande(texto);
    met_info2(e != NULL ? e : texto, NULL);
    if (e != NULL) msg_libera(e);
}

void avi_informa_numero(aliviga_t *alvi, planta_uni_t *planta)
{
    char *f = msg_expande("#1361#");
    char t[96];
    // The message text is itself the format, so it must hold one integer conversion and no other.
    // Without it the bare number is shown.
    snprintf(t, sizeof t, f != NULL ? f : "%d", avi_numero_alineacion(alvi, planta));
    if (f != NULL) msg_libera(f);
    met_info2(t, NULL);
}

void avi_selecciona(aliviga_t *alvi, planta_uni_t *planta)
{
    // The old highlight goes off while aliSel still names it. The captured one goes off before the
    // new one is drawn: when both are the same alignment, the other order would end with it unlit.
    avi_dibuja(aliSel, planta);
    aliSel = alvi;
    avi_dibuja(s_aliviga_capturada, planta);
    s_aliviga_capturada = NULL;
    if (alvi != NULL) {
        avi_dibuja(alvi, planta);
        avi_informa_numero(alvi, planta);
    } else {
        avi_mensaje("#1360#");
    }
}

void avi_termina_opcion(planta_uni_t *planta)
{
    met_fin_mensaje();
    // Before the list is destroyed, because the redraw that takes the highlights off looks at the
    // list to know what is on the screen.
    suelta_alineaciones(planta);
    avi_destruye_lista_igualacion();
    s_rotulos_guardados = FALSO;
}

/* ---------------------------------------------------------------- the consult option */

static planta_uni_t *planta_de(void *datos)
{
    // The type text must be the one consulta gave to dgen_crea, hence the shared TIPO_PLANTA.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void consulta_inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    rcpopc_EsperaMagnitudCalculadora(rcp);
    avi_mensaje("#1360#");
}

static int16_t consulta_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    avi_termina_opcion(planta_de(datos));
    return 1;
}

static void consulta_pulsa(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    viga_t *vi = planta != NULL && punto != NULL ? vi_viga_mas_cercana(punto, pl_vigas(planta), 0) : NULL;
    // A beam without an alignment passes NULL, which drops the selection and brings the prompt
    // back.
    if (vi != NULL) avi_selecciona((aliviga_t *)vi_aliviga(vi), planta);
}

static void consulta_numero(rcpOpc *, void *datos, void *, double magnitud)
{
    planta_uni_t *planta = planta_de(datos);
    array_t *a = planta != NULL ? pl_alivigas(planta) : NULL;
    // Checked before the cast, since converting a double beyond an int is undefined; a value that
    // is not a number fails too. Fractions are cut: 2.7 selects alignment 2.
    if (!(magnitud > -1e9 && magnitud < 1e9)) return;
    const int n = (int)magnitud;
    if (n >= 1 && (uint32_t)n <= arr_GetNumElementos(a)) avi_selecciona((aliviga_t *)arr_GetPuntero(a, n - 1), planta);
}

static void consulta_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    // The highlight follows the cursor just while nothing is selected.
    if (planta == NULL || aliSel != NULL) return;
    // Outside the drawing the captured highlight goes off and the pointer is cleared, so coming
    // back over the same beam lights it again.
    if (menu_zona_pulsacion() != 1 || punto == NULL) {
        avi_dibuja(s_aliviga_capturada, planta);
        s_aliviga_capturada = NULL;
        return;
    }
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    if (vi == NULL) return;
    aliviga_t *al = (aliviga_t *)vi_aliviga(vi);
    // Without this test each cursor event over the same alignment would switch its highlight and
    // make it blink.
    if (al == s_aliviga_capturada) return;
    avi_dibuja(s_aliviga_capturada, planta);
    s_aliviga_capturada = al;
    avi_dibuja(al, planta);
    if (al != NULL) avi_informa_numero(al, planta);
    else avi_mensaje("#1360#");
}

static int16_t consulta_boton2(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // The second button works in two steps: with a selection it drops it and the option goes on
    // (0); with none it ends the option (1).
    if (aliSel == NULL) return 1;   // ends
    avi_termina_opcion(planta_de(datos));
    return 0;
}

static int consulta(char tecla, int opcion, planta_uni_t *planta)
{
    // The holder lives for this one event. What must last between events, the selection and the
    // captured alignment, is in the module's variables.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, consulta_inicio, consulta_fin,
                                          consulta_pulsa, consulta_boton2, consulta_cursor, consulta_numero, NULL,
                                          NULL);
    dgen_libera(&d);
    return r;
}

/* ---------------------------------------------------------------- picking into a list */

// Inserted before the first member numbered after it, so the list stays in
// number order; removed when it is there.
void avi_alterna_en_lista(aliviga_t *al, array_t *lista, planta_uni_t *planta)
{
    // One drawing serves both cases: it lights an alignment that enters the list and puts out one
    // that leaves it.
    avi_dibuja(al, planta);
    const uint32_t n = arr_GetNumElementos(lista);
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetPuntero(lista, i) == al) {
            arr_BorrarPuntero(lista, i);
            return;
        }
    const int suyo = avi_numero_alineacion(al, planta);
    // With 2 and 5 in the list, picking 4 puts it before the 5, picking 4 again removes it, and
    // picking 7 reaches the end of the loop and is appended.
    for (uint32_t i = 0; i < n; i++)
        if (avi_numero_alineacion((aliviga_t *)arr_GetPuntero(lista, i), planta) > suyo) {
            arr_InsertarPuntero(lista, i, al);
            return;
        }
    arr_AnyadirPuntero(lista, al);
}

// One event of the picking: 1 when the second button ends it over the drawing, else 0. The caller
// owns the list and calls again with the same one until it gets 1.
int avi_evento_lista_alineaciones(avi_evento_lista_t e)
{
    planta_uni_t *planta = e.planta;
    if (planta == NULL || e.lista == NULL) return 0;
    if (s_prompt_lista) {
        met_fin_mensaje();
        avi_mensaje("#1360#");
        s_prompt_lista = FALSO;
    }
    char evento = e.evento;
    aliviga_t *numerada = NULL;
    double v = 0;
    // A typed number replaces the event received: a valid one acts as a pick ('1') of that
    // alignment, any other becomes '0' and does nothing. With 3 alignments, 2 picks the second and
    // 4 is ignored.
    if (c2_valor_tecleado(&v)) {
        evento = '0';
        array_t *a = pl_alivigas(planta);
        if (v > -1e9 && v < 1e9 && (int)v >= 1 && (uint32_t)(int)v <= arr_GetNumElementos(a)) {
            evento = '1';
            numerada = (aliviga_t *)arr_GetPuntero(a, (uint32_t)(int)v - 1);
        }
    }
    punto_t p{0, 0};
    char tecla = 0;
    const int16_t zona = lee_evento_operacion(&p, &tecla);
    const BOOL enDibujo = zona == 1 || menu_zona_pulsacion() == 1;
    // A typed number needs no cursor position; a real pick must fall in the drawing or in zone 8.
    if (evento == '1' && (numerada != NULL || enDibujo || zona == 8)) {
        sonido_pitido(0);
        aliviga_t *al = numerada;
        if (al == NULL) {
            viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(planta), 0);
            al = vi != NULL ? (aliviga_t *)vi_aliviga(vi) : NULL;
        }
        if (al != NULL) avi_alterna_en_lista(al, e.lista, planta);
    }
    if (evento == '2' && enDibujo) {
        met_fin_mensaje();
        // Arms the prompt for the next picking.
        s_prompt_lista = CIERTO;
        return 1;
    }
    return 0;
}

static int16_t elige_en_hojas(int16_t tecla, array_t *lista, planta_uni_t *planta)
{
    return (int16_t)avi_evento_lista_alineaciones(avi_evento_lista_t{(char)tecla, lista, planta});
}

void avi_registra_en_hojas(void)
{
    // The whole table is copied, its own entries changed and the copy registered, so services set
    // by other modules are kept. The second table is treated the same way.
    selport_servicios_t s = *selport_servicios();
    s.alvi_marca_alineacion = avi_dibuja;
    s.alvi_elige_alineaciones = elige_en_hojas;
    selport_registra_servicios(&s);
    sp_servicios_t p = *sp_servicios();
    p.muestra_filos = avi_dibuja_bordes_vigas;   // the sections drawing under DEBUG_FILOS
    sp_registra_servicios(&p);
}

/* ---------------------------------------------------------------- the row */

static int regenera(int opcion, planta_uni_t *planta)
{
    // opcion -1 is the notice to finish, which must not start a rebuild.
    if (opcion == -1) return -1;
    // the label displacements are not held by an undo step: no step can
    // bring the old alignments back
    unre_vacia_pila();
    pl_asigna_hayCambios(planta, 1);
    avi_rehacer_alineaciones(planta, 1);
    return 0;
}

static BOOL tiene_alineaciones(const planta_uni_t *planta)
{
    return pl_alivigas(planta) != NULL && arr_GetNumElementos(pl_alivigas(planta)) > 0;
}

int avi_opciones_alineaciones(char tecla, int opcion, void *p)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(p);
    if (planta == NULL) return -1;
    // The alignments may have been put aside by avi_aparca_alineaciones; they come back before
    // anything below looks at them.
    if (ovt_estado(planta) == OVT_ALIVIGAS_FUERA) ovt_intercambia_alivigas_viguetas(planta);
    if (pl_rehacer_alivigas(planta) && pl_alivigas(planta) != NULL) {
        avi_rehacer_alineaciones(planta, 0);
        pl_asigna_rehacer_alivigas(planta, 0);
    }
    // Without a running option the user is asked, except on the notice to finish, when no dialog
    // may open.
    if (opcion != -1 && s_opAliAct < 1) {
        static char textos[6][16];
        const char *t[6];
        int16_t visibles[6];
        for (int i = 0; i < 6; i++) {
            snprintf(textos[i], sizeof textos[i], "#%d#", 453 + i);
            t[i] = textos[i];
            // A floor without an array of alignments is offered the rebuilding alone; setting
            // IGU_PORT in the environment hides the equalling.
            visibles[i] = i == ALIVIS_REGENERAR ||
                          (pl_alivigas(planta) != NULL && (i != IGUALAR_ALIVIS || getenv("IGU_PORT") == NULL));
        }
        // The answer less 1 is the index of the row, so an answer of 0 becomes -1, no option.
        s_opAliAct = di_DlogOpcionesVisibles("#15#", 6, t, visibles) - 1;
    }
    // An array that exists but is empty passes the test of the dialog, so it is stopped here.
    if (opcion != -1 && s_opAliAct >= 1 && !tiene_alineaciones(planta)) s_opAliAct = -1;
    // Kept from before the switch, whose default case resets s_opAliAct: an unknown option thus
    // counts below as one that ran and leads back to the dialog.
    const int corriendo = s_opAliAct;
    int r = -1;
    switch (s_opAliAct) {
    case -1: r = -1; break;
    case ALIVIS_REGENERAR: r = regenera(opcion, planta); break;
    case ALIVIS_CONSULTAR: r = consulta(tecla, opcion, planta); break;
    case ALIVIS_UNIR: r = avi_opcion_unir(tecla, opcion, planta); break;
    case ALIVIS_DIVIDIR: r = avi_opcion_dividir(tecla, opcion, planta); break;
    case ALIVIS_NUMERAR: r = avi_opcion_numerar(tecla, opcion, planta); break;
    case IGUALAR_ALIVIS: r = avi_opcion_igualar(tecla, opcion, planta); break;
    default: ERROR_INTERNO(); s_opAliAct = -1; r = -1; break;
    }
    // An option that ends by itself returns to the dialog, not out of the row: 1 keeps the row
    // running, and s_opAliAct at -1 makes the next event ask again.
    if (r == -1 && corriendo >= 1 && opcion != -1) {
        s_opAliAct = -1;   // the dialog again at the next event
        return 1;
    }
    if (r != -1) return r;
    s_opAliAct = -1;
    avi_aparca_alineaciones(planta);
    return -1;
}

// The options that go on using the alignments; on the way to one of them they are not put aside.
BOOL avi_fila_con_alineaciones(int16_t siguiente)
{
    return siguiente == 21 || siguiente == 106 || siguiente == 107 || siguiente == 111;
}

void avi_aparca_alineaciones(planta_uni_t *planta)
{
    // The exchange works both ways, so a call with the alignments already outside would bring them
    // back in; this test makes a repeated call harmless.
    if (planta == NULL || ovt_estado(planta) == OVT_ALIVIGAS_FUERA || pl_alivigas(planta) == NULL) return;
    if (!avi_fila_con_alineaciones(ctrlm_opcion_siguiente())) ovt_intercambia_alivigas_viguetas(planta);
}
