// dsvdlg.cpp - the beam type dialog (dsvdlg.h).
#define MODULO_FUENTE "dsvdlg (UNIDIR)"

#include "dsvdlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "cursores.h"
#include "ctlcompu.h"
#include "dpr.h"
#include "dsv.h"
#include "dsvesq.h"
#include "dlginfo.h"
#include "dlgpre.h"
#include "mui.h"
#include "herram.h"
#include "herrplan.h"
#include "atrib.h"
#include "primitiv.h"
#include "menures.h"
#include "obra.h"
#include "obramat.h"
#include "obramsg.h"
#include "popupitm.h"
#include "pretobra.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "utilbmp.h"
#include "zonas.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplrect.h"
#include "velkmsg.h"
#include "velkspy.h"

// Runs the beam type dialog on a working copy of a section. Preparing it derives the group and
// position from the copy and shows the items that catalogue row allows; clicks then arrive at
// dsv_item, which changes the copy and refreshes summary, fields and scheme. The record, job,
// selection and view are file-level state shared by the paint, mouse and item functions, so one
// run at a time is possible and each preparation needs its dsv_termina_dialogo. The caller's
// section receives the copy only after an accepted close.
#define IT_RESUMEN 16
#define IT_ESQUEMA 17
#define IT_CON_DESNIVEL 18
#define IT_DESNIVEL 20
#define IT_FAMILIAS 22
#define IT_CONFIGURACION 23
#define IT_ALA_IZQ 24
#define IT_ALA_DER 25
#define IT_TIPOS 26
#define IT_FIN_2 29
#define IT_TENSION 32
#define IT_BALASTO 35
#define IT_INFO_DESNIVEL 36
#define IT_OCULTO_3 37
#define USR_ESQUEMA 38   // the beam's orientation symbol in plan

#define COTA_ALA_DER 5   // dimension number of the right flange width

// The group names and the acceptance errors, pushed while the dialog runs.
static const uint16_t s_textos[] = {487, 488, 489, 490, 523, 524, 525, 526, 527, 528};

// Read from the resources on first use and kept between runs until dsv_libera_dialogo, unlike the
// pointers below, which are cleared at the end of each run.
static qdlog s_dlg_viga_actual = NULL;
// Borrowed from the caller of dsv_prepara_dialogo, not owned. NULL means no run is active, and the
// entry points that can be called then test for it.
static datosSeccionViga *m_datosViga = NULL;
static obra_t *s_obra = NULL;
static opcVigas_t *m_opcViga = NULL;   // the job's beam options while the dialog runs
static int16_t m_opcMenuPrincipal = 0, m_opcMenuSecundario = 0;
// Pairs one push of the texts with one pop, even if the dialog is prepared twice or ended without
// having been prepared.
static BOOL s_textos_puestos = FALSO;
static mui_t *m_ui = NULL;   // the plan view of item 17 for the run
static int s_cotaEditada = 0;     // the dimension being typed, 0 none

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

/* ---------------------------------------------------------------- the picture buttons */

// The group buttons' pictures, and the first picture of each group's kinds
// (kind i of group g shows its first plus i, one picture a catalogue entry).
static const int16_t s_imagen_grupo[NUM_SUB_MENUS] = {0, 4, 11, 16, 30, 23, 25};
static const char *const s_selvig[3] = {DSV_IMAGENES_TIPOS, DSV_IMAGENES_TIPOS, DSV_IMAGENES_TIPOS};
static const char *const s_bto48[3] = {DSV_IMAGEN_CONFIGURAR, DSV_IMAGEN_CONFIGURAR, DSV_IMAGEN_CONFIGURAR_A};

static int16_t primera_imagen(int16_t g)
{
    int16_t n = 0;
    // The same running sum as dsv_entrada_de_menu, without its error reports, so a kind's picture
    // number equals its catalogue row: group 2, position 1 gives 4 + 7 + 1 = 12.
    for (int16_t k = 0; k < g && k < NUM_SUB_MENUS; k++) n = (int16_t)(n + m_numBmpDeSubMenu[k]);
    return n;
}

int16_t dsv_imagen_posicion(int16_t grupo, int16_t posicion) { return (int16_t)(primera_imagen(grupo) + posicion); }
int16_t dsv_imagen_grupo(int16_t grupo)
{
    return grupo >= 0 && grupo < NUM_SUB_MENUS ? s_imagen_grupo[grupo] : 0;
}

// Picture buttons answer a click of the select button only (and a key).
static int16_t clic_imagen(qdlog dlg, qitem it, qevt evt)
{
    // Keys and calls without an event pass on to dsv_item; a mouse event from another button stops
    // here.
    if (evt != NULL && evt->tipo == _EVT_MOUSE && evt->boton != '1') return 1;
    return dsv_item(dlg, it, evt);
}

static void boton_imagen(qdlog dlg, qitem it, const char *const ficheros[3], int16_t n)
{
    if (it == NULL) return;
    const char *f[3] = {ficheros[0], ficheros[1], ficheros[2]};
    h_BotonImagenResolucion(dlg, it, f, clic_imagen, FALSO, -1, 1, n);
    if (bmc_ImagenDeItem(it) == NULL) dlg_SetFuncItem(it, dsv_item);   // no picture: a plain item
}

// The kinds' buttons show the pictures of the selected group, on the rows
// of the group buttons from the selected group's row, moved up so that all
// of them fit within the seven rows.
static void imagenes_posiciones(qdlog dlg)
{
    const int16_t n = m_numBmpDeSubMenu[m_opcMenuPrincipal];
    // Group 5 has 2 kinds and 5 + 2 = 7 fits, so they start on its own row. Group 6 has 5 kinds
    // and 6 + 5 = 11 does not, so they start on row 7 - 5 = 2 and end on the last one.
    const int16_t primera = (int16_t)(m_opcMenuPrincipal + n <= NUM_SUB_MENUS ? m_opcMenuPrincipal : NUM_SUB_MENUS - n);
    for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS && i < n; i++) {
        qitem it = item(dlg, (int16_t)(9 + i)), fila = item(dlg, (int16_t)(2 + primera + i));
        if (it == NULL) continue;
        // The picture is set before looking for the row's button, so a kind gets its picture even
        // if it cannot be placed.
        h_ImagenResolucion(dlg, it, -1, dsv_imagen_posicion(m_opcMenuPrincipal, i));
        if (fila == NULL) continue;
        // The height is taken before top is overwritten; only the vertical place changes. The
        // window is moved last, from the finished rectangle.
        const int16_t alto = (int16_t)(it->ritem.bottom - it->ritem.top);
        it->ritem.top = fila->ritem.top;
        it->ritem.bottom = (int16_t)(fila->ritem.top + alto);
        dlg_MueveVentanaItem(it);
    }
}
/* ---------------------------------------------------------------- frames and connector */

// The picture buttons' frames: sunk the selected group and kind, raised
// every other one (thickness 3).
static void enmarca_botones(qdlog dlg)
{
    for (int16_t id = 2; id <= 15; id++) {
        // Items 2 to 8 are groups and 9 to 15 are positions within the group: with position 3
        // selected, item 12 is the sunk one of the second column.
        const BOOL elegido = id <= 8 ? id - 2 == m_opcMenuPrincipal : id - 9 == m_opcMenuSecundario;
        h_MarcoItem(dlg, item(dlg, id), elegido ? H_MARCO_HUNDIDO : H_MARCO_RESALTADO, 3);
    }
}

// The lines from the right side of the selected group's button to the
// column of its visible kinds' buttons, a tick of a third of a character
// cell to each; in black (7), or in the dialog's background to erase them.
static void conector(qdlog dlg, BOOL borrar)
{
    qitem g = item(dlg, (int16_t)(2 + m_opcMenuPrincipal));
    if (g == NULL || !dlg_ItemVisible(g)) return;
    int16_t izquierda = SHRT_MAX, arriba = SHRT_MAX, abajo = SHRT_MIN;
    const int16_t yg = (int16_t)((g->ritem.top + g->ritem.bottom) / 2);
    for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS; i++) {
        qitem p = item(dlg, (int16_t)(9 + i));
        if (p == NULL || !dlg_ItemVisible(p)) continue;
        izquierda = std::min(izquierda, p->ritem.left);
    }
    // SHRT_MAX still here means that no kind is visible. Nothing is drawn either when the column
    // does not lie to the right of the group's button.
    if (izquierda == SHRT_MAX || izquierda <= g->ritem.right) return;
    int16_t ancho = 0, alto = 0;
    res_TamanyoCelda(&ancho, &alto);
    const int16_t marca = (int16_t)std::max(1, ancho / 3);
    // The vertical line stands one tick to the left of the kinds, but at least one pixel clear of
    // the group's button. With a cell 9 wide and the kinds at 100 it is at 97, or at 99 if the
    // button ends at 98.
    const int16_t x = (int16_t)std::max<int>(g->ritem.right + 1, izquierda - marca);
    BYTE titulo = 7, fondo = 0;
    dlg_GetColoresDlog(dlg, &titulo, &fondo);
    gguardar();
    // Erasing redraws the same lines in the background colour, so it works only while the
    // selection and the button positions are those of the last drawing.
    gcolor(borrar ? (int16_t)fondo : 7);
    // Starting from the group's own row makes the vertical line reach it even when all the kinds
    // lie above or below.
    arriba = abajo = yg;
    for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS; i++) {
        qitem p = item(dlg, (int16_t)(9 + i));
        if (p == NULL || !dlg_ItemVisible(p)) continue;
        const int16_t y = (int16_t)((p->ritem.top + p->ritem.bottom) / 2);
        d_linea(x, y, (int16_t)(p->ritem.left - 1), y);
        arriba = std::min(arriba, y);
        abajo = std::max(abajo, y);
    }
    d_linea((int16_t)(g->ritem.right + 1), yg, x, yg);
    d_linea(x, arriba, x, abajo);
    // Matches gguardar above; the early returns come before both, so the saved drawing state stays
    // paired.
    greponer();
}

// The dialog's paint hook: the frames, then the connector.
static void pinta_dialogo(qdlog dlg)
{
    enmarca_botones(dlg);
    conector(dlg, FALSO);
}

// No job counts as a job without families, which lets callers test a single number.
static uint16_t num_familias(void) { return s_obra != NULL ? pretobra_num_familias(s_obra) : 0; }
// Looked up from the current selection on each call, so nothing has to be refreshed when the
// selection changes.
static const dsv_entrada_t *entrada(void) { return dsv_entrada(dsv_entrada_de_menu(m_opcMenuPrincipal, m_opcMenuSecundario)); }

/* ---------------------------------------------------------------- the orientation symbol */

// Item 38: the beam's local axes in plan, drawn by the walls' axes symbol
// (registered by the layer that has it), scaled to the item and framed.
static dsv_simbolo_ejes_t s_simbolo_ejes = NULL;
// Set before the dialog is prepared, because the preparation decides from it whether item 38 is
// shown; cleared again at the end of the run.
static BOOL s_con_orientacion = FALSO;
static double s_dir_x = 0, s_dir_y = 0;

void dsv_registra_simbolo_ejes(dsv_simbolo_ejes_t simbolo) { s_simbolo_ejes = simbolo; }

void dsv_pon_orientacion(BOOL conOrientacion, double dx, double dy)
{
    s_con_orientacion = conOrientacion;
    s_dir_x = dx;
    s_dir_y = dy;
}

static BOOL con_simbolo(void)
{
    // A vector of practically no length has no direction to draw, so it counts as no orientation.
    return s_con_orientacion && s_simbolo_ejes != NULL && std::hypot(s_dir_x, s_dir_y) > .00001;
}

static int16_t limites_orientacion(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (!con_simbolo()) return 0;
    // The symbol is run once against an output that only gathers limits, which gives the box to
    // scale to. That output is released here, after its limits have been read.
    vplan_salida_t *l = vplan_crea_salida_limites();
    s_simbolo_ejes(l, s_dir_x, s_dir_y);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    // A minimum above its maximum means that nothing was drawn, so there are no limits to offer.
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibuja_orientacion(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL || !con_simbolo()) return;
    vplan_pon_capa(s, vplan_define_capa(s, 255, "dibujo", 1, 7, 0, 0));
    s_simbolo_ejes(s, s_dir_x, s_dir_y);
}

static void pinta_orientacion(qdlog dlg, qitem it)
{
    ctl_DibujaUserItemEscala(dlg, it);
    h_MarcoItem(dlg, it, 1, 2);
}

/* ---------------------------------------------------------------- the summary */

// "%.2f" of v appended to buf within tam.
static void anyade(char *buf, size_t tam, const char *formato, double v)
{
    const size_t n = strlen(buf);
    // Writes only if at least one character and the terminator fit, and snprintf cuts the rest.
    // The buffer must already hold a terminated string.
    if (n + 1 < tam) snprintf(buf + n, tam - n, formato, v);
}

static void anyade_texto(char *buf, size_t tam, const char *t)
{
    const size_t n = strlen(buf);
    if (n + 1 < tam && t != NULL) snprintf(buf + n, tam - n, "%s", t);
}

void dsv_resumen(const datosSeccionViga *sec, int16_t grupo, const obra_t *obra, char *buf, size_t tam)
{
    ASERTO(sec != NULL && buf != NULL && tam > 0);
    if (sec == NULL || buf == NULL || tam == 0) return;
    // The helpers append, so the buffer has to start as an empty string.
    buf[0] = '\0';
    // This kind shares group 1 with the downstand beams, so the group's name would not tell it
    // apart; its expanded message is released here after being copied.
    if (sec->tipoViga == VCAB_COLABORANTE) {
        char *t = msg_expande("#1514#");
        anyade_texto(buf, tam, t);
        if (t != NULL) msg_libera(t);
    } else if (grupo >= 0 && grupo < NUM_SUB_MENUS) {
        anyade_texto(buf, tam, msg_texto_grupo(grupo, __FILE__, __LINE__));
    }
    // Rows without a width, such as the prestressed ones, show the name alone, with no colon after
    // it.
    if (sec->ancho == 0) return;
    char cotas[64] = "";
    anyade(cotas, sizeof cotas, "%.2f", sec->ancho);
    if (sec->canto != 0) anyade(cotas, sizeof cotas, "x%.2f", sec->canto);
    // A flange counts only if its flag is set. A 0.30 by 0.50 beam with two flanges of 0.20 and
    // 0.15 of flange depth reads ":0.30x0.50+0.70x0.15" after the name: the second pair is the
    // full width by the flange depth.
    const double izq = sec->hayAlaIzq ? sec->alaIzq : 0, der = sec->hayAlaDer ? sec->alaDer : 0;
    if (sec->hayAlaIzq || sec->hayAlaDer) {
        if (sec->cantoAla != 0) {
            anyade(cotas, sizeof cotas, "+%.2f", sec->ancho + izq + der);
            anyade(cotas, sizeof cotas, "x%.2f", sec->cantoAla);
        } else if (sec->tipoViga == VPLANA_BOVEDILLA || sec->tipoViga == VCELOSIA) {
            // For these kinds the flange size comes from the job's lowered block, and counts as 0
            // without a job.
            const double b = obra != NULL ? obra_ancho_bovedilla_rebajada(obra) : 0;
            const double h = obra != NULL ? obra_altura_bovedilla_rebajada(obra) : 0;
            anyade(cotas, sizeof cotas, "+%.2f", sec->ancho + (sec->hayAlaIzq ? b : 0) + (sec->hayAlaDer ? b : 0));
            anyade(cotas, sizeof cotas, "x%.2f", h);
        } else if (sec->tipoViga == VT_CANTOF || sec->tipoViga == VT_INV_CANTOF || sec->tipoViga == VCAB_COLABORANTE) {
            anyade(cotas, sizeof cotas, "+%.2f", sec->ancho + izq + der);
        } else {
            ERROR_INTERNO();
        }
    }
    anyade_texto(buf, tam, ":");
    anyade_texto(buf, tam, cotas);
}

static void pon_resumen(qdlog dlg)
{
    char t[96];
    dsv_resumen(m_datosViga, m_opcMenuPrincipal, s_obra, t, sizeof t);
    dlg_SetTextoItem(dlg, item(dlg, IT_RESUMEN), t);
}

/* ---------------------------------------------------------------- values shown */

static void pon_desnivel(qdlog dlg)
{
    qitem it = item(dlg, IT_DESNIVEL);
    // A positive drop is written with an explicit plus sign, as in "+0.20"; zero and negative
    // values take the ordinary path.
    if (m_datosViga->desnivel > 0) {
        char t[20];
        snprintf(t, sizeof t, "+%.2f", m_datosViga->desnivel);
        dlg_SetTextoItem(dlg, it, t);
    } else {
        h_SetValorItem(dlg, it, m_datosViga->desnivel, 2);
    }
}

static void pon_terreno(qdlog dlg)
{
    // A first argument of 1 converts from internal units to those shown; lee_terreno uses 0 for
    // the way back.
    h_SetValorItem(dlg, item(dlg, IT_TENSION), conv_convierte(1, 12, m_datosViga->tensionAdmisible), 4);
    h_SetValorItem(dlg, item(dlg, IT_BALASTO), conv_convierte(1, 37, m_datosViga->moduloBalasto), 4);
}

// A pop-up menu of the names (one blank entry when there are none).
static qmenu menu_de(uint16_t n, const char **nombres)
{
    // There is at least one row, so the pop-up always has something that can be selected.
    const int16_t filas = (int16_t)(n > 0 && nombres != NULL ? n : 1);
    qmenu m = mnu_CreaMenu(filas);
    for (int16_t i = 0; i < filas; i++) mnu_SetOpcion(m, i, n > 0 && nombres != NULL ? nombres[i] : "", 1);
    mnu_IniciaMenu(m, 8, 4, 0);
    return m;
}

static void llena_familias(qdlog dlg)
{
    uint16_t n = 0;
    const char **nombres = NULL;
    pretobra_nombres_familias(s_obra, &n, &nombres);
    pop_AsignaMenu(dlg, item(dlg, IT_FAMILIAS), menu_de(n, nombres));
    // Only the array of pointers is released, after the menu has been filled from it; the names
    // themselves are not freed here.
    if (nombres != NULL) mem_free(nombres);
    const uint16_t f = m_datosViga->indiceVigaPretensada;
    // The record counts families from 1 and the pop-up from 0. A number out of range shows the
    // first row without changing the record.
    pop_SetSeleccion(dlg, IT_FAMILIAS, (int16_t)(f >= 1 && f <= n ? f - 1 : 0));
}

static void llena_tipos(qdlog dlg)
{
    uint16_t n = 0;
    const char **nombres = NULL;
    // The list depends on the family in the record, so it must be filled again whenever that
    // number changes.
    const uint16_t f = m_datosViga->indiceVigaPretensada;
    pretobra_nombres_tipos(s_obra, f, &n, &nombres);
    pop_AsignaMenu(dlg, item(dlg, IT_TIPOS), menu_de(n, nombres));
    if (nombres != NULL) mem_free(nombres);
    const uint16_t t = m_datosViga->tipoVigaPretensada;
    pop_SetSeleccion(dlg, IT_TIPOS, (int16_t)(t >= 1 && t <= n ? t - 1 : 0));
}

// Shows the items of the selected entry; with ajustar the record is fitted
// to it first.
static void muestra_entrada(qdlog dlg, BOOL ajustar)
{
    // Not done when the dialog opens, so that the stored section appears as it is; done after the
    // user picks another group or kind, before any field is filled from the record.
    if (ajustar) dsv_normaliza_seccion(dlg, m_datosViga, m_opcMenuPrincipal, m_opcMenuSecundario);
    const int16_t e = dsv_entrada_de_menu(m_opcMenuPrincipal, m_opcMenuSecundario);
    const cotas_dibujo_t &c = entrada()->cotas;
    // Item 37 is hidden for the rows that take no width: the prestressed group and row 24.
    dlg_MuestraItems(dlg, IT_OCULTO_3, IT_OCULTO_3, m_opcMenuPrincipal != 3 && e != 24);
    // The whole range is hidden first and the blocks below show their own part again, so no item
    // of the previous row stays visible.
    dlg_MuestraItems(dlg, 18, 28, FALSO);
    dlg_MuestraItems(dlg, IT_INFO_DESNIVEL, IT_INFO_DESNIVEL, FALSO);
    dlg_MuestraItems(dlg, 17, 17, c.visEsquema);
    if (c.visDesnivel) {
        const BOOL hay = m_datosViga->desnivel != 0;
        dlg_MarcaItem(item(dlg, IT_CON_DESNIVEL), hay);
        pon_desnivel(dlg);
        // Without a drop only the check box 18 appears; with one, the field and its companions up
        // to 21 as well.
        dlg_MuestraItems(dlg, 18, hay ? 21 : 18, CIERTO);
        dlg_MuestraItems(dlg, IT_INFO_DESNIVEL, IT_INFO_DESNIVEL, CIERTO);
    }
    if (c.visConfiguracion) dlg_MuestraItems(dlg, IT_CONFIGURACION, IT_CONFIGURACION, CIERTO);
    if (c.visPopUp && num_familias() > 0) {
        // Needed on opening too, where the record is not fitted: the lists have no row for "none".
        if (m_datosViga->indiceVigaPretensada == USHRT_MAX) m_datosViga->indiceVigaPretensada = m_datosViga->tipoVigaPretensada = 1;
        llena_familias(dlg);
        llena_tipos(dlg);
        dlg_MuestraItems(dlg, IT_FAMILIAS, IT_FAMILIAS, CIERTO);
        dlg_MuestraItems(dlg, IT_TIPOS, 28, CIERTO);
    }
    if (c.chequeoAlas) {
        dlg_MarcaItem(item(dlg, IT_ALA_IZQ), m_datosViga->hayAlaIzq);
        dlg_MarcaItem(item(dlg, IT_ALA_DER), m_datosViga->hayAlaDer);
        dlg_MuestraItems(dlg, IT_ALA_IZQ, IT_ALA_DER, CIERTO);
    }
    const BOOL cim = m_datosViga->tipoViga == VCIMENTACION;
    if (cim) pon_terreno(dlg);
    dlg_MuestraItems(dlg, 30, 35, cim);
}

/* ---------------------------------------------------------------- the section scheme */

static void esquema_actual(dsv_esquema_t *e)
{
    // Built from the record on each call and not cached, so drawing, limits and mouse hits work
    // from its current values.
    dsv_esquema(m_datosViga, dsv_entrada_de_menu(m_opcMenuPrincipal, m_opcMenuSecundario), s_obra, e);
}

static void dibuja_esquema(mui_t *)
{
    if (m_datosViga == NULL) return;
    dsv_esquema_t e;
    esquema_actual(&e);
    dsv_dibuja_esquema(vplan_salida_actual(), &e, s_cotaEditada);
}

static int16_t limites_esquema(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (m_datosViga == NULL) return 0;
    dsv_esquema_t e;
    esquema_actual(&e);
    dsv_limites_esquema(&e, xmin, ymin, xmax, ymax);
    return 1;
}

// The scheme refitted and drawn again after a change of the record.
static void redibuja_esquema(void)
{
    if (m_ui != NULL) mui_AjustaVista(m_ui);
}

static void raton_esquema(qdlog dlg, mui_t *ui, qevt evt)
{
    if (m_datosViga == NULL || evt == NULL || evt->boton != '1') return;
    // The position packs x in the low 16 bits and y in the high ones: 0x00500064 is x = 100, y =
    // 80.
    const int16_t px = (int16_t)(evt->posicion & 0xFFFF), py = (int16_t)(evt->posicion >> 16);
    if (px < ui->xIzq || px > ui->xDer || py < ui->ySup || py > ui->yInf) return;
    double x = px, y = py;
    // From pixels to the scheme's own coordinates, in which the dimensions are searched.
    mui_PixelsAMetros(&x, &y);
    dsv_cota_pulsada(dlg, x, y);
}

BOOL dsv_cota_pulsada(qdlog dlg, double x, double y)
{
    if (m_datosViga == NULL) return FALSO;
    dsv_esquema_t e;
    esquema_actual(&e);
    const int n = dsv_cota_cercana(&e, x, y);
    if (n == 0) return FALSO;
    // Set before the view is redrawn, since the drawing function passes it on to mark the
    // dimension being typed; it returns to 0 before the final redraw.
    s_cotaEditada = n;
    if (m_ui != NULL) mui_Redibuja(m_ui);
    // Indexed by dimension number, with slot 0 unused. The order must match the cases of
    // dsv_valor_cota.
    const double v[7] = {0, e.W, e.D, e.F, e.L, e.R, m_datosViga->desnivel};
    char buf[16];
    snprintf(buf, sizeof buf, "[5]%.2f", std::round(v[n] * 100) / 100);
    BOOL hecho = FALSO;
    // The prefix put in front of the number is skipped if it is still there. A cancelled entry and
    // a refused value both end as FALSO, without a message.
    if (di_DlogEditTexto("", "", buf, NULL)) hecho = dsv_valor_cota(dlg, n, buf + (strncmp(buf, "[5]", 3) == 0 ? 3 : 0));
    s_cotaEditada = 0;
    redibuja_esquema();
    return hecho;
}

/* ---------------------------------------------------------------- dimensions */

BOOL dsv_valor_cota(qdlog dlg, int n, const char *texto)
{
    if (m_datosViga == NULL || texto == NULL) return FALSO;
    double v = 0;
    char resto = 0;
    // Exactly one conversion must succeed, so an empty text or anything after the number is
    // refused: "0.30" passes, "0.30 m" does not. The finite test stops "inf" and "nan", which %lf
    // accepts.
    if (sscanf(texto, "%lf %c", &v, &resto) != 1 || !std::isfinite(v)) return FALSO;
    const dsv_entrada_t *e = entrada();
    const BOOL cim = m_datosViga->tipoViga == VCIMENTACION;
    double cantoMin = 0, anchoMin = 0, losaMin = 0;
    vdef_dimensiones_minimas(cim, &cantoMin, &anchoMin, &losaMin);
    double min = 0, max = 0;
    switch (n) {
    // The minimums are divided by 100 to compare with the record's metres. The maximum equals the
    // total width limit of the close check, where flanges count too, so a width accepted here can
    // still be refused there.
    case 1: min = anchoMin / 100, max = cim ? 2.5 : 2.0; break;
    case 2:
        // The flange depth is added so that reducing the depth leaves the minimum outside the
        // flange: a minimum of 20 with 0.15 of flange gives 0.35.
        min = cantoMin / 100 + (e->cotas.cotaCantoAla ? m_datosViga->cantoAla : 0);
        max = 4.99;
        break;
    // Leaves at least a hundredth between flange depth and full depth: with 0.50 the range is 0.01
    // to 0.49.
    case 3: min = 0.01, max = m_datosViga->canto - 0.01; break;
    case 4:
    case COTA_ALA_DER:
        // Zero, which switches a flange off, is allowed only where the row has check boxes, and
        // not for VCAB_COLABORANTE.
        min = (!e->cotas.chequeoAlas || m_datosViga->tipoViga == VCAB_COLABORANTE) ? 0.01 : 0.0;
        max = 1.0;
        break;
    case 6: min = -3.0, max = 3.0; break;
    default: ERROR_INTERNO(); return FALSO;
    }
    // Within the range as shown, to the hundredth.
    const double r = std::round(v * 100) / 100;
    // The minimum is rounded like the typed value, so a minimum of 0.254 accepts 0.25. The 1e-9
    // absorbs binary error in limits such as 0.50 - 0.01. Nothing has been stored yet, so a
    // refusal leaves the record as it was.
    if (r < std::round(min * 100) / 100 - 1e-9 || r > max + 1e-9) return FALSO;
    switch (n) {
    case 1: m_datosViga->ancho = r; break;
    case 2: m_datosViga->canto = r; break;
    case 3: m_datosViga->cantoAla = r; break;
    case 4:
    case COTA_ALA_DER: {
        double &ala = n == 4 ? m_datosViga->alaIzq : m_datosViga->alaDer;
        BOOL &hay = n == 4 ? m_datosViga->hayAlaIzq : m_datosViga->hayAlaDer;
        ala = r;
        // A width of zero and a flange that is off are kept as one state, so the flag and the
        // check box follow.
        if (r == 0) {
            hay = FALSO;
            if (dlg != NULL) dlg_MarcaItem(item(dlg, n == 4 ? IT_ALA_IZQ : IT_ALA_DER), FALSO);
        }
        break;
    }
    case 6:
        m_datosViga->desnivel = r;
        if (dlg != NULL) pon_desnivel(dlg);
        break;
    }
    // Without a dialog the record is still changed and only the display steps are skipped.
    if (dlg != NULL) pon_resumen(dlg);
    redibuja_esquema();
    return CIERTO;
}

/* ---------------------------------------------------------------- the items */

static void edita_familias(void)
{
    if (s_obra == NULL || m_opcViga == NULL) return;
    dpr_edita_familias(s_obra->normaHorm, m_opcViga);
}

static void cambia_grupo(qdlog dlg, int16_t g)
{
    // Clicking the group already selected does nothing; going on would reset the kind to the first
    // and refit the record.
    if (g == m_opcMenuPrincipal) return;
    // Must come before the selection and the buttons change, because the erasing recomputes the
    // old lines from them.
    conector(dlg, CIERTO);
    // Prestressed beams need the job's families: without them the families
    // dialog comes first.
    if (g == 3 && num_familias() == 0) edita_familias();
    // Counted again because the families dialog may have been left without creating one. The old
    // group then stays, so its connector is drawn back.
    if (g == 3 && num_familias() == 0) {
        sonido_pitido(2);
        conector(dlg, FALSO);
        return;
    }
    m_opcMenuPrincipal = g;
    m_opcMenuSecundario = 0;
    if (g == 3) m_datosViga->indiceVigaPretensada = m_datosViga->tipoVigaPretensada = 1;
    const int16_t n = m_numBmpDeSubMenu[g];
    // Visibility and positions are settled before painting, since the connector runs only to the
    // visible buttons and uses their rectangles.
    for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS; i++) dlg_MuestraItems(dlg, (int16_t)(9 + i), (int16_t)(9 + i), i < n);
    imagenes_posiciones(dlg);
    pinta_dialogo(dlg);
    muestra_entrada(dlg, CIERTO);
    pon_resumen(dlg);
}

static void cambia_ala(qdlog dlg, qitem it, BOOL izquierda)
{
    BOOL &hay = izquierda ? m_datosViga->hayAlaIzq : m_datosViga->hayAlaDer;
    double &ala = izquierda ? m_datosViga->alaIzq : m_datosViga->alaDer;
    const double otra = izquierda ? (m_datosViga->hayAlaDer ? m_datosViga->alaDer : 0)
                                  : (m_datosViga->hayAlaIzq ? m_datosViga->alaIzq : 0);
    const BOOL marcar = dlg_ItemMarcado(it);
    // This kind must keep one flange with some width. Unticking the last is refused by ticking the
    // box again, before anything in the record changes.
    if (m_datosViga->tipoViga == VCAB_COLABORANTE && !marcar && otra == 0) {
        di_DlogInfo("#1515#");
        dlg_MarcaItem(it, CIERTO);
        return;
    }
    // A flange switched on from zero starts at half the width, 0.15 for 0.30. Switching off clears
    // the width, which dsv_ancho_total relies on as it adds widths without reading the flags.
    if (marcar && ala == 0) ala = m_datosViga->ancho / 2;
    if (!marcar) ala = 0;
    hay = marcar;
    pon_resumen(dlg);
}

// A value typed into a soil field, within [lo, hi] internal units.
static void lee_terreno(qdlog dlg, qitem it, uint16_t clase, double lo, double hi, double *valor)
{
    double v = 0;
    // The limits are converted to the units shown for the reading and the result back to internal
    // ones. If the reading fails the stored value stays, and the next line writes it back over
    // what was typed.
    if (h_LeeValorItem(it, conv_convierte(1, clase, lo), conv_convierte(1, clase, hi), &v)) *valor = conv_convierte(0, clase, v);
    h_SetValorItem(dlg, it, conv_convierte(1, clase, *valor), 4);
}

int16_t dsv_item(qdlog dlg, qitem it, qevt evt)
{
    (void)evt;
    if (m_datosViga == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    if (id >= 2 && id <= 8) {
        cambia_grupo(dlg, (int16_t)(id - 2));
        return 0;
    }
    if (id >= 9 && id <= 15) {
        const int16_t p = (int16_t)(id - 9);
        if (p < m_numBmpDeSubMenu[m_opcMenuPrincipal] && p != m_opcMenuSecundario) {
            // The old button is raised while m_opcMenuSecundario still names it. The connector
            // needs no redraw, as the group and its buttons stay in place.
            h_MarcoItem(dlg, item(dlg, (int16_t)(9 + m_opcMenuSecundario)), H_MARCO_RESALTADO, 3);
            h_MarcoItem(dlg, it, H_MARCO_HUNDIDO, 3);
            m_opcMenuSecundario = p;
            muestra_entrada(dlg, CIERTO);
            pon_resumen(dlg);
        }
        return 0;
    }
    switch (id) {
    case IT_CON_DESNIVEL:
        // Ticking only uncovers the field and leaves the drop as it is; unticking sets it to zero.
        if (dlg_ItemMarcado(it)) {
            dlg_MuestraItems(dlg, 19, 21, CIERTO);
        } else {
            dlg_MuestraItems(dlg, 19, 21, FALSO);
            m_datosViga->desnivel = 0;
            pon_desnivel(dlg);
        }
        break;
    case IT_DESNIVEL: {
        double v = 0;
        // Rounded to the hundredth, like a drop typed on the scheme. A refused text leaves the
        // drop alone, and the field is rewritten in both cases.
        if (h_LeeValorItem(it, -3.0, 3.0, &v)) m_datosViga->desnivel = std::round(v * 100) / 100;
        pon_desnivel(dlg);
        break;
    }
    case IT_FAMILIAS: {
        const int16_t s = pop_GetSeleccion(dlg, IT_FAMILIAS);
        // Types belong to a family, so another family starts at its type 1 with a new list.
        // Choosing the same family again keeps the type.
        if (s >= 0 && s + 1 != m_datosViga->indiceVigaPretensada) {
            m_datosViga->indiceVigaPretensada = (uint16_t)(s + 1);
            m_datosViga->tipoVigaPretensada = 1;
            llena_tipos(dlg);
        }
        break;
    }
    case IT_TIPOS: {
        const int16_t s = pop_GetSeleccion(dlg, IT_TIPOS);
        if (s >= 0) m_datosViga->tipoVigaPretensada = (uint16_t)(s + 1);
        break;
    }
    case IT_CONFIGURACION:
        switch (m_datosViga->tipoViga) {
        case VPLANA_BOVEDILLA:
        case VCELOSIA:
            // the job's lattice girder options, from the job's own texts
            if (m_opcViga != NULL) {
                obra_abre_fich_res();
                dlgpre_celosias(m_opcViga);
                obra_cierra_fich_res();
            }
            pon_resumen(dlg);
            break;
        case VPRETENSADA:
            edita_familias();
            // The families may have been renamed or deleted meanwhile: a number now past the end
            // goes back to family 1, type 1, and both lists are filled again.
            if (num_familias() > 0) {
                const uint16_t n = num_familias();
                if (m_datosViga->indiceVigaPretensada < 1 || m_datosViga->indiceVigaPretensada > n)
                    m_datosViga->indiceVigaPretensada = m_datosViga->tipoVigaPretensada = 1;
                llena_familias(dlg);
                llena_tipos(dlg);
            }
            break;
        default:
            // The rows that show the configuration button belong to the three kinds above, so
            // another kind here means that row and record disagree.
            ERROR_INTERNO();
        }
        break;
    case IT_ALA_IZQ: cambia_ala(dlg, it, CIERTO); break;
    case IT_ALA_DER: cambia_ala(dlg, it, FALSO); break;
    case IT_FIN_2: dlg_TerminaDlog(2); break;
    case IT_TENSION: lee_terreno(dlg, it, 12, 1.0, 200.0, &m_datosViga->tensionAdmisible); break;
    case IT_BALASTO: lee_terreno(dlg, it, 37, 1.0, 1000000.0, &m_datosViga->moduloBalasto); break;
    case IT_INFO_DESNIVEL: di_DlogInfo("#538#"); break;
    default: break;
    }
    // Fields and check boxes change what the scheme shows, so they refresh it. The two drawing
    // items are left out, as their events do not edit the record here.
    if (id != IT_ESQUEMA && id != USR_ESQUEMA) redibuja_esquema();
    return 0;
}

void dsv_seleccion(int16_t *grupo, int16_t *posicion)
{
    if (grupo != NULL) *grupo = m_opcMenuPrincipal;
    if (posicion != NULL) *posicion = m_opcMenuSecundario;
}

/* ---------------------------------------------------------------- running it */

qdlog dsv_prepara_dialogo(obra_t *obra, datosSeccionViga *trabajo, BOOL con29)
{
    ASERTO_PUNTERO(trabajo);
    if (trabajo == NULL) return NULL;
    if (s_dlg_viga_actual == NULL) {
        s_dlg_viga_actual = res_LeeDialogo(DSV_RECURSOS, DSV_DIALOGO, -2);
        ASERTO_TEXTO(s_dlg_viga_actual != NULL, "dlg != NULL");
        if (s_dlg_viga_actual == NULL) return NULL;
        // The item with the highest number used here stands for the whole layout. If it is
        // missing, the dialog is released so that the next call reads the resource again.
        if (item(s_dlg_viga_actual, USR_ESQUEMA) == NULL) {
            ERROR_INTERNO();   // a resource of another layout
            dsv_libera_dialogo();
            return NULL;
        }
        // Items below 2 keep their own handling. The picture buttons are set up after this loop
        // because boton_imagen replaces the function given here with its mouse filter.
        for (qitem it = s_dlg_viga_actual->primerItem; it != NULL; it = it->siguiente)
            if (dlg_GetIdItem(it) >= 2) dlg_SetFuncItem(it, dsv_item);
        for (int16_t g = 0; g < NUM_SUB_MENUS; g++)
            boton_imagen(s_dlg_viga_actual, item(s_dlg_viga_actual, (int16_t)(2 + g)), s_selvig, s_imagen_grupo[g]);
        for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS; i++)
            boton_imagen(s_dlg_viga_actual, item(s_dlg_viga_actual, (int16_t)(9 + i)), s_selvig, i);
        boton_imagen(s_dlg_viga_actual, item(s_dlg_viga_actual, IT_CONFIGURACION), s_bto48, 1);
        qitem orientacion = item(s_dlg_viga_actual, USR_ESQUEMA);
        ctl_UserItemEscala(s_dlg_viga_actual, orientacion, limites_orientacion, dibuja_orientacion, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(orientacion, pinta_orientacion, FALSO);
        // Display only: the symbol takes no input.
        dlg_HabilitaItem(orientacion, FALSO);
        dlg_SetFuncDib(s_dlg_viga_actual, pinta_dialogo);
    }
    s_obra = obra;
    // A job is optional: without it there are no beam options and no families.
    m_opcViga = obra != NULL ? obra->datosRes.opcVigas : NULL;
    m_datosViga = trabajo;
    s_cotaEditada = 0;
    qitem esquema = item(s_dlg_viga_actual, IT_ESQUEMA);
    // The view belongs to one run, unlike the dialog, and is made only if the resource defines
    // item 17 as a user item.
    if (m_ui == NULL && esquema != NULL && esquema->tipo == _UserItem) {
        // A dialog function of the caller's stays (the view's own only
        // follows the rubber rectangle of its zoom window).
        const dlg_func_t propia = s_dlg_viga_actual->func;
        m_ui = mui_CreaUserItem(s_dlg_viga_actual, esquema, dibuja_esquema, limites_esquema, raton_esquema, 1, NULL,
                                NULL);
        mui_UserItemPlano(s_dlg_viga_actual, esquema);
        if (propia != NULL) dlg_SetFuncDlog(s_dlg_viga_actual, propia);
    }
    if (!s_textos_puestos) {
        msg_inic_textos(TU_CATALOGO_UNIDIR, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
        s_textos_puestos = CIERTO;
    }
    // Comes before the display steps, which read the selection from these two variables.
    dsv_menu_de_seccion(trabajo, &m_opcMenuPrincipal, &m_opcMenuSecundario);
    qdlog dlg = s_dlg_viga_actual;
    dlg_MuestraItems(dlg, IT_FIN_2, IT_FIN_2, con29);
    dlg_MuestraItems(dlg, USR_ESQUEMA, USR_ESQUEMA, con_simbolo());
    dlg_SetTextoItem(dlg, item(dlg, 31), conv_texto_unidad(12));
    dlg_SetTextoItem(dlg, item(dlg, 34), conv_texto_unidad(37));
    const int16_t n = m_numBmpDeSubMenu[m_opcMenuPrincipal];
    for (int16_t i = 0; i < NUM_BOTONES_SECUNDARIOS; i++) dlg_MuestraItems(dlg, (int16_t)(9 + i), (int16_t)(9 + i), i < n);
    imagenes_posiciones(dlg);
    muestra_entrada(dlg, FALSO);
    pon_resumen(dlg);
    // Registers the opening selection; al_cerrar registers it again with the final one.
    dsv_pon_seccion_en_edicion(trabajo, m_opcMenuPrincipal, m_opcMenuSecundario);
    return dlg;
}

void dsv_termina_dialogo(void)
{
    // The view is found through its item, so it has to be released while the dialog is still
    // loaded. The dialog itself stays for the next run.
    if (m_ui != NULL && s_dlg_viga_actual != NULL) mui_LiberaUserItem(item(s_dlg_viga_actual, IT_ESQUEMA));
    m_ui = NULL;
    s_cotaEditada = 0;
    if (s_textos_puestos) msg_fin_textos();
    s_textos_puestos = FALSO;
    dsv_pon_seccion_en_edicion(NULL, 0, 0);
    dsv_pon_orientacion(FALSO, 0, 0);
    m_datosViga = NULL;
    m_opcViga = NULL;
    s_obra = NULL;
}

static int16_t al_cerrar(qdlog dlg, int16_t resultado)
{
    // The user may have changed group or kind since the dialog opened, and the check takes its
    // rules from the registered selection rather than from the record's kind.
    dsv_pon_seccion_en_edicion(m_datosViga, m_opcMenuPrincipal, m_opcMenuSecundario);
    return dsv_validar_al_cerrar(dlg, resultado);
}

int16_t dsv_selecciona_tipo_viga(int32_t norma, obra_t *obra, datosSeccionViga *sec, BOOL con29, BOOL conOrientacion,
                                 double dx, double dy)
{
    (void)norma;
    ASERTO_PUNTERO(sec);
    if (sec == NULL) return 0;
    ASERTO(sec->tipoViga != VPIL_PANTALLA && sec->tipoViga != BABACO);
    // Neither kind is offered by this dialog, so the section is returned untouched even when the
    // assertion is ignored.
    if (sec->tipoViga == VPIL_PANTALLA || sec->tipoViga == BABACO) return 0;
    cur_Espera();
    int16_t g = 0, p = 0;
    dsv_menu_de_seccion(sec, &g, &p);
    // Acts on the caller's record before it is copied, so a corrected kind code or supplied soil
    // value remains there even if the dialog is cancelled.
    dsv_comprueba_seccion(sec, g, p);
    datosSeccionViga trabajo;
    // The copy has data of its own, since both records are released separately below.
    vsec_copia(sec, &trabajo);
    // Before the preparation, which reads it to decide on the symbol.
    dsv_pon_orientacion(conOrientacion, dx, dy);
    qdlog dlg = dsv_prepara_dialogo(obra, &trabajo, con29);
    cur_Restaura();
    int16_t r = 0;
    if (dlg != NULL) r = dlg_EjecutaDlogFunc(dlg, al_cerrar);
    if (r == 1 || r == 2) {
        // With no flange left, the flange depth is cleared. Otherwise dsv_menu_de_seccion would
        // place a VT_CANTOF section at position 2, with flanges, instead of 0 the next time.
        if (!trabajo.hayAlaIzq && !trabajo.hayAlaDer) trabajo.cantoAla = 0;
        // The caller's old data must be released before the copy overwrites the pointers to it.
        vsec_libera_datos(sec);
        vsec_copia(&trabajo, sec);
    } else {
        // Any other result is reported as 0, with the edits discarded.
        r = 0;
    }
    vsec_libera_datos(&trabajo);
    // Also runs when the dialog could not be prepared, and drops the module's pointers to the
    // local copy before it goes out of scope.
    dsv_termina_dialogo();
    return r;
}

void dsv_libera_dialogo(void)
{
    if (s_dlg_viga_actual != NULL) dlg_LiberaDlog(s_dlg_viga_actual);
    // Clearing the pointer makes the next preparation load the dialog again. The run must have
    // ended first, because the view is released through an item of this dialog.
    s_dlg_viga_actual = NULL;
}
