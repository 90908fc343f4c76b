// oplosdib.cpp - the slab result queries of the floor mode (see oplosdib.h).
#define MODULO_FUENTE "oplosdib (UNIDIR)"

#include "oplosdib.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "convers.h"
#include "defectos.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "escalas.h"
#include "herrplan.h"
#include "listas.h"
#include "ldib.h"
#include "listaitm.h"
#include "mensajes.h"
#include "modarml.h"
#include "obcmbtab.h"
#include "obra.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "plat_dibujo.h"
#include "primitiv.h"
#include "recurgen.h"
#include "redibuja.h"
#include "sonido.h"
#include "textuni.h"
#include "velkconf.h"
#include "utildlg.h"
#include "veassert.h"
#include "vdefobra.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// The same string tags the floor when opcion_seleccion wraps it and when planta_de asks for it
// back, so both must go on using this one macro.
#define TIPO_PLANTA "struct planta_uni_t *"
#define OPLD_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define CONV_TENSION_TERRENO 29
#define TEXTO_MENSAJE_MARCAS 1228
#define TEXTO_LISTA_CORTADA 1224
#define SIN_GRUPO USHRT_MAX

enum { PITIDO_ACUSE = 0, PITIDO_INFORMACION = 2 };

// Items of the values dialogs.
enum {
    IT_ROTULO_NUDO = 0, IT_NUDO = 1, IT_LISTA = 2, IT_ACEPTAR = 3, IT_UNIDAD_T = 4, IT_UNIDAD_KN = 5,
    IT_ROTULO_CUANTIAS = 11, IT_CUANTIA0 = 12
};
// Items of the law options dialog.
enum { IT_SUPERIOR = 0, IT_INFERIOR = 1, IT_HORIZONTAL = 2, IT_VERTICAL = 3, IT_ESCALA = 4 };

// The selection callbacks have no argument for the option, so opld_consulta_losa leaves it here
// before it starts the selection.
static int opld_opcion = 0;                 // the option of opld_consulta_losa running
// s_IoS holds 'S' (upper only), 'I' (lower only) or 'A' (both); s_HoV holds 'H' or 'V'. Both last
// from one query to the next.
static char s_IoS = 'A', s_HoV = 'H';       // law options
static double s_escala = 0.5;
static uint16_t opld_numGrupo = SIN_GRUPO;  // the group of the values list shown
// Tells cierra_losas whether closing is this module's business: files that were already open when
// the query began stay open after it.
static BOOL s_abiertosAqui = FALSO;         // the slab files were opened by this module

// The values of the dialog being shown.
static struct {
    BOOL esfuerzos;
    uint16_t nPlantas, nHipotesis;
    // Borrowed from whoever opens the dialog, not copied: the array has to outlive it. The order
    // is floor, then hypothesis, then component (5 per line for forces, 3 for displacements).
    const double *valores;
    int32_t lineas;   // floors x hypotheses
} s_lista = {FALSO, 0, 0, NULL, 0};
// One buffer serves every cell, so a text returned by opld_celda_valores lasts only until the next
// call.
static char s_celda[64];

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

// A missing text comes back as an empty string, so callers can pass the result straight to a "%s"
// format.
static const char *texto_unidir(uint16_t n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

/* ---------------------------------------------------------------- the slab files */

// The slab files open for the query (opened here when the view has not).
static BOOL abre_losas(void)
{
    // Files already open count only if the displacements file is among them; otherwise the opening
    // below is still tried.
    if (ldib_ficheros_abiertos() && ldib_fichero_desplazamientos() != NULL) return CIERTO;
    const datosCalc_t *d = vdefObra.datosCalc;
    if (!ldib_abre_ficheros(vdefObra.nombre, CIERTO, d != NULL ? d->coefParticipacion : NULL)) return FALSO;
    s_abiertosAqui = CIERTO;
    return CIERTO;
}

static void cierra_losas(void)
{
    if (s_abiertosAqui) ldib_cierra_ficheros();
    s_abiertosAqui = FALSO;
}

/* ---------------------------------------------------------------- node mark and drawing */

void opld_marca_nudo(double x, double y)
{
    // The coordinates are parameters by value, so turning them into pixels in place leaves the
    // caller's point untouched.
    esc_PuntoAPixels(&x, &y);
    // In XOR mode a second call with the same point erases the mark. Callers rely on this and call
    // once before their dialog and once after it, with unchanged coordinates.
    gguardar_xor(10);
    for (int16_t r = 5; r >= 2; r--) d_elipse((int16_t)lround(x), (int16_t)lround(y), r, r);
    greponer();
}

// Draw callback of the alignments and laws: rows 1 to 5 in colours 2, 12,
// 13, 15 and 14, row 1 dashed.
static int dibuja_segmento(int fila, double x1, double y1, double x2, double y2)
{
    static const int16_t colores[5] = {2, 12, 13, 15, 14};
    // A row outside 1 to 5 is still drawn, in whatever colour is current.
    if (fila >= 1 && fila <= 5) gcolor(colores[fila - 1]);
    glinea(fila == 1 ? 0xAAAA : 0xFFFF);
    vplan_linea(vplan_salida_actual(), x1, y1, x2, y2);
    return 1;
}

/* ---------------------------------------------------------------- law options */

void opld_opciones_leyes(char *IoS, char *HoV, double *escala)
{
    if (IoS != NULL) *IoS = s_IoS;
    if (HoV != NULL) *HoV = s_HoV;
    if (escala != NULL) *escala = s_escala;
}

void opld_pon_opciones_leyes(char IoS, char HoV, double escala)
{
    // Any other letter falls back to the default, 'A' here and 'H' below, so the rest of the
    // module meets only the known values.
    s_IoS = IoS == 'S' || IoS == 'I' ? IoS : 'A';
    s_HoV = HoV == 'V' ? 'V' : 'H';
    s_escala = escala;
}

// The scale the dialog holds: its item always shows it as "%5.3f".
static double s_escala_dialogo = 0.5;

static void pon_escala(qdlog dlg, qitem it)
{
    char t[32];
    snprintf(t, sizeof t, "%5.3f", s_escala_dialogo);
    dlg_SetTextoItem(dlg, it, t);
}

// The scale item changed: the number typed is taken and shown again in the
// scale's format; a text that is no number puts the last scale back.
static int16_t escala_cambiada(qdlog dlg, qitem it, qevt)
{
    // sscanf also accepts texts such as "inf" and "nan", which is why the number must be finite as
    // well. Rewriting the item in either case keeps its text and s_escala_dialogo in step.
    const char *e = dlg_GetTextoItem(it);
    double v;
    if (e != NULL && sscanf(e, "%lf", &v) == 1 && std::isfinite(v)) s_escala_dialogo = v;
    pon_escala(dlg, it);
    return 1;
}

BOOL opld_dialogo_leyes(void)
{
    qdlog dlg = res_LeeDialogo(OPLD_RECURSOS, OPLD_DIALOGO_LEYES, -2);
    if (dlg == NULL) return FALSO;
    // 'A' ticks both boxes; the reading after the dialog is the inverse of this.
    dlg_MarcaItem(dlg_GetItem(dlg, IT_SUPERIOR), s_IoS == 'S' || s_IoS == 'A');
    dlg_MarcaItem(dlg_GetItem(dlg, IT_INFERIOR), s_IoS == 'I' || s_IoS == 'A');
    dlg_MarcaRadioId(dlg, s_HoV == 'H' ? IT_HORIZONTAL : IT_VERTICAL);
    // The item works on a copy, so cancelling the dialog leaves s_escala as it was.
    s_escala_dialogo = s_escala;
    qitem escala = dlg_GetItem(dlg, IT_ESCALA);
    pon_escala(dlg, escala);
    dlg_SetFuncItem(escala, escala_cambiada);
    const BOOL aceptado = dlg_EjecutaDlog(dlg) == 1;
    if (aceptado) {
        const BOOL sup = dlg_ItemMarcado(dlg_GetItem(dlg, IT_SUPERIOR));
        const BOOL inf = dlg_ItemMarcado(dlg_GetItem(dlg, IT_INFERIOR));
        // Both boxes ticked and none ticked give the same 'A': there is no state in which neither
        // side is chosen.
        s_IoS = sup && !inf ? 'S' : inf && !sup ? 'I' : 'A';
        s_HoV = dlg_ItemMarcado(dlg_GetItem(dlg, IT_HORIZONTAL)) ? 'H' : 'V';
        const char *e = dlg_GetTextoItem(escala);
        double v;
        // The scale is read from the item's text, so it carries the rounding of the display:
        // 0.12345 typed and reformatted by escala_cambiada is kept as 0.123. A text that is no
        // finite number leaves the old scale.
        if (e != NULL && sscanf(e, "%lf", &v) == 1 && std::isfinite(v)) s_escala = v;
        def_marca_cambiado();
    }
    dlg_LiberaDlog(dlg);
    return aceptado;
}

/* ---------------------------------------------------------------- values dialog */

int16_t opld_lineas_valores(void)
{
    if (s_lista.valores == NULL) return 0;
    // A list that is too long gets one line beyond the maximum, which carries the notice that it
    // was cut. The comparison is made on the 32-bit count, before narrowing to int16_t.
    return (int16_t)(s_lista.lineas > OPLD_MAX_LINEAS ? OPLD_MAX_LINEAS + 1 : s_lista.lineas);
}

const char *opld_celda_valores(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    // A line out of range, or no values set, gives an empty text. The test for zero hypotheses
    // protects the divisions below.
    if (s_lista.valores == NULL || lin < 0 || lin >= opld_lineas_valores() || s_lista.nHipotesis == 0) return s_celda;
    if (lin == OPLD_MAX_LINEAS) {   // the list is cut here
        if (col == 2) snprintf(s_celda, sizeof s_celda, "%s", texto_unidir(TEXTO_LISTA_CORTADA));
        return s_celda;
    }
    const int planta = lin / s_lista.nHipotesis, hip = lin % s_lista.nHipotesis;
    const int n = s_lista.esfuerzos ? 5 : 3;
    if (col == 0) {
        // The floor number appears only on the first line of its block; it counts on from the
        // first floor of the group.
        if (hip == 0) snprintf(s_celda, sizeof s_celda, "%2d", (int)vdef_primera_planta_grupo(opld_numGrupo) + planta);
    } else if (col == 1) {
        snprintf(s_celda, sizeof s_celda, "%3d", hip + 1);
    } else if (col - 2 < n) {
        const double v = s_lista.valores[((size_t)planta * s_lista.nHipotesis + hip) * n + (col - 2)];
        if (!s_lista.esfuerzos) snprintf(s_celda, sizeof s_celda, "%8.4f", v * 1000.0);
        else if (Internacional.sistema_unidades == 2) snprintf(s_celda, sizeof s_celda, "%8.3f", v * 9.81);
        else snprintf(s_celda, sizeof s_celda, "%8.4f", v);
    }
    return s_celda;
}

static void *dato_celda(int16_t, int16_t lin, int16_t col) { return (void *)opld_celda_valores(lin, col); }
// Does nothing, so an edit in the list never reaches the values.
static void cambio_celda(int16_t, int16_t, int16_t, void *) {}

// The lines of a floor of odd index on the filled ground (14, text 8); the
// others on colour 8.
static void dibuja_celda(qlista lista, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t, BOOL,
                         const rect16_t *rect)
{
    if (lista == NULL) return;
    const BOOL impar = s_lista.nHipotesis > 0 && lin < OPLD_MAX_LINEAS && (lin / s_lista.nHipotesis) % 2 == 1;
    if (rect != NULL && lista->hdcAux != NULL) {
        // The fill stays one pixel inside the cell on each side, so it does not paint over the
        // cell's edge.
        plat_rect_t m = {rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1};
        plat_dc_rellena_rect(lista->hdcAux, &m, pal_Brocha(lista->hdcAux, impar ? 14 : 8));
    }
    tguardar();
    if (impar) tcolor(8);
    li_DibujaCeldaNormal(lista->qitem, lista, x, y, lin, col);
    treponer();
}

// Builds the dialog without running it and returns NULL when the resource or the values are
// missing. After a successful call the caller must finish with opld_termina_valores, and keep the
// values alive until then.
struct dialogo_t *opld_prepara_valores(BOOL esfuerzos, uint16_t grupo, double xn, double yn, uint16_t nPlantas,
                                       uint16_t nHipotesis, const double *valores, const double *cuantias)
{
    qdlog dlg = res_LeeDialogo(OPLD_RECURSOS, esfuerzos ? OPLD_DIALOGO_ESFUERZOS : OPLD_DIALOGO_DESPLAZAMIENTOS, -2);
    if (dlg == NULL || valores == NULL) {
        dlg_LiberaDlog(dlg);
        return NULL;
    }
    // The module state has to be filled before the list is defined below, because
    // opld_lineas_valores and the cell callbacks read it.
    opld_numGrupo = grupo;
    s_lista.esfuerzos = esfuerzos, s_lista.nPlantas = nPlantas, s_lista.nHipotesis = nHipotesis;
    s_lista.valores = valores, s_lista.lineas = (int32_t)nPlantas * nHipotesis;
    char t[64];
    snprintf(t, sizeof t, "%.2f, %.2f", xn, yn);
    qitem nudo = dlg_GetItem(dlg, IT_NUDO);
    dlg_SetTextoItem(dlg, nudo, t);
    dlg_ColocaItemJunto(dlg, nudo, dlg_GetItem(dlg, IT_ROTULO_NUDO), 1, FALSO);
    qitem lista = dlg_GetItem(dlg, IT_LISTA);
    li_DefineLineas(lista, opld_lineas_valores(), dato_celda, cambio_celda);
    // Floor and hypothesis columns plus 5 forces or 3 displacements.
    for (int16_t c = 0; c < (esfuerzos ? 7 : 5); c++) li_SetFuncColumna(lista, c, dibuja_celda);
    if (esfuerzos) {
        const BOOL kn = Internacional.sistema_unidades == 2;
        // The dialog holds both unit labels; the one that does not match the unit system is
        // hidden.
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, kn ? IT_UNIDAD_T : IT_UNIDAD_KN));
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ROTULO_CUANTIAS), dibuja_titulo_item, FALSO);
        for (int16_t i = 0; i < 4; i++) {
            // The last two amounts are shown with their sign changed: a stored -3.5 appears as
            // 3.5000. Without amounts all four items show zero.
            snprintf(t, sizeof t, "%8.4f", cuantias != NULL ? (i < 2 ? cuantias[i] : -cuantias[i]) : 0.0);
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(IT_CUANTIA0 + i)), t);
        }
    }
    return dlg;
}

void opld_termina_valores(struct dialogo_t *dlg)
{
    dlg_LiberaDlog(dlg);
    // Dropping the pointer makes later cell requests return an empty text instead of reading an
    // array that the caller is about to free.
    s_lista.valores = NULL, s_lista.lineas = 0;
    opld_numGrupo = SIN_GRUPO;
}

static void muestra_valores(BOOL esfuerzos, uint16_t grupo, double xn, double yn, uint16_t nPlantas,
                            uint16_t nHipotesis, const double *valores, const double *cuantias)
{
    qdlog dlg = opld_prepara_valores(esfuerzos, grupo, xn, yn, nPlantas, nHipotesis, valores, cuantias);
    if (dlg == NULL) return;
    dlg_EjecutaDlog(dlg);
    opld_termina_valores(dlg);
}

/* ---------------------------------------------------------------- options 2 to 6 */

// The panel under the point with a slab mesh (absolute mesh in *malla);
// an information beep when there is none.
static panyo_t *panyo_con_malla(const punto_t *p, planta_uni_t *pl, uint16_t *malla)
{
    panyo_t *pa = pl != NULL && p != NULL ? pa_busca_panyo_en_punto(p, pl_panyos(pl)) : NULL;
    // The panel keeps its mesh number plus one, with 0 for no mesh. A stored 4 therefore gives
    // mesh 3, and 0 must be turned away before the subtraction.
    if (pa == NULL || pa_lo_malla(pa) == 0) {
        sonido_pitido(PITIDO_INFORMACION);
        return NULL;
    }
    *malla = (uint16_t)(pa_lo_malla(pa) - 1);
    return pa;
}

static void opld_inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *)
{
    if (!abre_losas()) {
        sonido_pitido(PITIDO_INFORMACION);
        rcpopc_Finalizar(rcp);
        return;
    }
    // The laws need their options before the first click, so refusing the dialog ends the option.
    if (opld_opcion == 3 && !opld_dialogo_leyes()) rcpopc_Finalizar(rcp);
}

static int16_t opld_cancelar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    // For the laws this event reopens the options, so they can be changed between clicks; only
    // cancelling that dialog gives the same result as in the other options.
    if (opld_opcion == 3) return opld_dialogo_leyes() ? 0 : 1;
    return 1;
}

static int16_t opld_termina(rcpOpc *, vplan_salida_t *, void *, void *)
{
    cierra_losas();
    return 1;
}

// Alignments and laws (2 and 3) are drawn and stay on the view; the other options look up a node
// and show its values in a dialog. A click off any meshed panel only beeps.
static void opld_seleccion(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    planta_uni_t *pl = planta_de(datos);
    uint16_t malla = 0;
    if (panyo_con_malla(p, pl, &malla) == NULL) return;
    sonido_pitido(PITIDO_ACUSE);
    if (opld_opcion == 2 || opld_opcion == 3) {
        // Drawn in XOR, so repeating the same click with the same options removes the drawing
        // again.
        gguardar_xor(10);
        ggrosor(0);
        if (opld_opcion == 2) ldib_dibuja_alineaciones(malla, dibuja_segmento);
        else ldib_dibuja_ley(malla, p->x, p->y, s_escala, s_HoV, s_IoS, dibuja_segmento);
        greponer();
        return;
    }
    double xn, yn, *d = NULL, *f = NULL, *q = NULL;
    uint16_t np = 0, nh = 0;
    // Stays 0 for an option that matches neither branch, which then leaves without touching the
    // unset node coordinates.
    int hay = 0;
    if (opld_opcion == 6)
        hay = ldib_nudo_desplazamiento_maximo(vdefObra.sismo, malla, p->x, p->y, &xn, &yn, &np, &nh, &d);
    else if (opld_opcion == 4 || opld_opcion == 5)
        hay = ldib_valores_nudo(vdefObra.sismo, malla, p->x, p->y, &xn, &yn, &np, &nh, &d, &f, &q);
    if (!hay) return;
    opld_marca_nudo(xn, yn);
    if (opld_opcion == 5) muestra_valores(CIERTO, pl_nGrupo_planta(pl), xn, yn, np, nh, f, q);
    else muestra_valores(FALSO, pl_nGrupo_planta(pl), xn, yn, np, nh, d, NULL);
    // Only now, with the dialog closed, may the arrays go, since the list read them directly.
    // Option 6 fills only d; f and q are still NULL from their declaration.
    ldib_libera_valores_nudo(d, f, q);
    opld_marca_nudo(xn, yn);
}

// One event of a selection option on the floor with these callbacks.
static int opcion_seleccion(char tecla, int opcion, void *planta, rcpk_comenzar_t inicio, rcpk_terminar_t fin,
                            rcpselec_selecciona_t seleccion, rcpk_boton2_t boton2)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, inicio, fin, seleccion, boton2,
                                          NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int opld_consulta_losa(char tecla, int opcion, void *planta, int modo)
{
    // Must come before the selection starts: opld_inicio already decides by it.
    opld_opcion = modo;
    return opcion_seleccion(tecla, opcion, planta, opld_inicio, opld_termina, opld_seleccion, opld_cancelar);
}

/* ---------------------------------------------------------------- foundation marks */

uint16_t opld_texto_marca(int tipo, double v, double *mostrado)
{
    if (tipo == LDIB_MARCA_DESPEGUE) {
        *mostrado = floor(v * 1e6 + 0.5) / 1000.0;   // mm to three decimals
        // The shown value is rounded to the nearest thousandth: v = 0.0012346 gives floor(1235.1)
        // / 1000 = 1.235. Zero and negative values share text 1229 and keep their sign.
        return v > 0.0 ? 1230 : 1229;
    }
    ASERTO(tipo == LDIB_MARCA_TERRENO);
    // Only a positive pressure is converted and shown; the rest get a text without a figure, and 0
    // in *mostrado.
    if (v > 0.0) {
        *mostrado = floor(conv_convierte(1, CONV_TENSION_TERRENO, v) * 1000.0 + 0.5) / 1000.0;
        return 1231;
    }
    *mostrado = 0.0;
    return 1232;
}

// Set by marcas before the selection starts, for the same reason as opld_opcion: the callbacks
// receive no kind of mark.
static int s_tipoMarca = LDIB_MARCA_DESPEGUE;

static void marcas_inicio(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *pl = planta_de(datos);
    if (!abre_losas()) {
        sonido_pitido(PITIDO_INFORMACION);
        rcpopc_Finalizar(rcp);
        return;
    }
    CoefsComb coefs = {};
    obcmb_crea_coefs_comb(3, &coefs);
    int marcas = 0;
    // The marks are drawn in normal mode, not XOR, so they cannot be erased by drawing them again;
    // marcas_fin redraws the view instead.
    gguardar();
    gcolor(12);
    for (nodo_lista_t *n = pl != NULL ? l_primero(pl_panyos(pl)) : NULL; n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
        const panyo_t *pa = static_cast<const panyo_t *>(l_dato(n));
        // Only slabs on the ground with both a mesh and a slab number are marked. Both numbers are
        // stored plus one, so a 0 let through would become 65535 in the casts below.
        if (!pa_losa_sobre_terreno(pa) || pa_lo_malla(pa) == 0 || pa_lo_id_losa(pa) == 0) continue;
        double tension = 0.0;
        const double modulo = pa_balasto(pa, &tension);
        // Ground pressure marks need a positive modulus and a positive admissible value from the
        // panel; uplift marks are drawn without this condition.
        if (s_tipoMarca == LDIB_MARCA_TERRENO && !(modulo > 0.0 && tension > 0.0)) continue;
        marcas += ldib_dibuja_marcas(vplan_salida_actual(), s_tipoMarca, (uint16_t)(pa_lo_malla(pa) - 1),
                                     (uint16_t)(pa_lo_id_losa(pa) - 1), ldib_datos_calculo(), vdefObra.sismo, &coefs,
                                     modulo, tension);
    }
    greponer();
    // The count covers all panels, so the notice comes once, and also when the floor has no panel
    // at all. The option goes on after it.
    if (marcas == 0) aviso_interno(s_tipoMarca == LDIB_MARCA_DESPEGUE ? "#1227#" : "#1222#", FALSO);
    obcmb_libera_coefs_comb(&coefs);
    mens_escribe_texto(texto_unidir(TEXTO_MENSAJE_MARCAS));
}

static int16_t marcas_fin(rcpOpc *, vplan_salida_t *, void *, void *)
{
    met_fin_mensaje();
    // Redrawing the view is what removes the marks.
    ls_redibuja();
    cierra_losas();
    return 1;
}

static void marcas_seleccion(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *p)
{
    uint16_t malla = 0;
    if (panyo_con_malla(p, planta_de(datos), &malla) == NULL) return;
    CoefsComb coefs = {};
    obcmb_crea_coefs_comb(3, &coefs);
    double xn, yn, v = 0.0;
    const int hay =
        ldib_valor_marca(s_tipoMarca, malla, p->x, p->y, ldib_datos_calculo(), vdefObra.sismo, &coefs, &xn, &yn, &v);
    // Released before the result is tested, so both ways out have freed the coefficients.
    obcmb_libera_coefs_comb(&coefs);
    if (!hay) {
        sonido_pitido(PITIDO_INFORMACION);
        return;
    }
    opld_marca_nudo(xn, yn);
    sonido_pitido(PITIDO_ACUSE);
    double mostrado = 0.0;
    const uint16_t n = opld_texto_marca(s_tipoMarca, v, &mostrado);
    char clave[16];
    snprintf(clave, sizeof clave, "#%u#", (unsigned)n);
    const char *unidad = n == 1231 ? conv_texto_unidad(CONV_TENSION_TERRENO) : NULL;
    // The arguments must match the text chosen: 1231 takes a figure and its unit, 1232 takes none,
    // and the uplift texts 1229 and 1230 take the figure alone.
    if (n == 1231) aviso_interno(clave, FALSO, mostrado, unidad != NULL ? unidad : "");
    else if (n == 1232) aviso_interno(clave, FALSO);
    else aviso_interno(clave, FALSO, mostrado);
    // Second XOR drawing at the same node: it takes away the mark put up before the notice.
    opld_marca_nudo(xn, yn);
}

static int marcas(char tecla, int opcion, void *planta, int tipo)
{
    s_tipoMarca = tipo;
    return opcion_seleccion(tecla, opcion, planta, marcas_inicio, marcas_fin, marcas_seleccion, NULL);
}

int opld_marcas_despegue(char tecla, int opcion, void *planta) { return marcas(tecla, opcion, planta, LDIB_MARCA_DESPEGUE); }
int opld_marcas_terreno(char tecla, int opcion, void *planta) { return marcas(tecla, opcion, planta, LDIB_MARCA_TERRENO); }
