// opcont.cpp - the contour option, its list dialog and the contour queries
// (see opcont.h).
#define MODULO_FUENTE "opcont (ENTPIL2)"
#include "opcont.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "dgvisgr.h"
#include "dlginfo.h"
#include "elcolor.h"
#include "ep2menu.h"
#include "listaitm.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "obra.h"
#include "obrapunt.h"
#include "opcont_ed.h"
#include "oplinrep.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkstr.h"

// The button ids run without gaps from IT_NUEVO to IT_ULTIMO_BOTON, because boton turns an id into
// an index of its ops table by subtracting IT_NUEVO. A button added or moved needs the same change
// in that table.
#define IT_LISTA 1
#define IT_NUEVO 2
#define IT_ULTIMO_BOTON 7
#define NUM_TEXTOS 4
#define ANCHO_NOMBRE 30
#define ANCHO_GRUPOS 9

namespace {

// Kept between calls of opcont_opcion: 0 makes the next call show the list, another value names
// the sub-operation that receives the keys.
int m_OpcionActiva = 0;
BOOL textosCargados = FALSO;
char *s_textos[NUM_TEXTOS] = {};

// While the list is open.
obra_t *m_obra = NULL;
BOOL s_interactivo = FALSO;
// Set by a change of visibility or colour, so that the drawing is repainted once after the list
// closes and not at each click.
BOOL s_cambiado = FALSO;
qdlog s_dlg = NULL;
int s_elegida = 0;
dlg_func_t s_observador = NULL;

// Takes four consecutive resource texts, 293 to 296, into slots 0 to 3. A repeated call returns at
// once, so no copy is lost by being overwritten.
void carga_textos(void)
{
    if (textosCargados) return;
    for (int i = 0; i < NUM_TEXTOS; i++) s_textos[i] = msg_copia_texto(EP_RECURSOS, (uint16_t)(293 + i), 0);
    textosCargados = CIERTO;
}

void libera_textos(void)
{
    ASERTO_TEXTO(textosCargados == CIERTO, "textosCargados == CIERTO");
    for (char *&t : s_textos) {
        if (t != NULL) cad_libera(t);
        t = NULL;
    }
    textosCargados = FALSO;
}

void muestra_texto(int n) { met_info2(opcont_texto(n), NULL); }

/* ---------------------------------------------------------------- the list */

bool linea_valida(int16_t linea)
{
    ASERTO_TEXTO(m_obra != NULL, "m_obra != NULL");
    // The conditions are tested again after the assertions, so a bad line is refused even if
    // execution goes on past the report.
    if (m_obra == NULL) return false;
    ASERTO_TEXTO(linea >= 0 && linea < (int)m_obra->numContornos, "linea >= 0 && linea < (int)m_obra->numContornos");
    return linea >= 0 && linea < (int)m_obra->numContornos;
}

// The result points to static storage that the next call overwrites, so it must be used before
// another cell is asked for. Column 2 yields a pointer to an int16_t colour, the others text.
void *dato(int16_t, int16_t lin, int16_t col)
{
    static char texto[LI_MAX_TEXTO + 1];
    static int16_t color;
    if (!linea_valida(lin)) return NULL;
    const contorno_t *c = &m_obra->contorno[lin];
    switch (col) {
    case 0: snprintf(texto, sizeof texto, "%s", opcont_marca_visible(c->visible)); return texto;
    case 1: snprintf(texto, sizeof texto, "%s", c->nombre != NULL ? c->nombre : ""); return texto;
    case 2: color = c->pluma; return &color;
    case 3: {
        const uint16_t n = (uint16_t)(m_obra->numGrupos + 1);
        std::vector<int16_t> flags(n);
        // A contour without a flag array counts as seen in no group. There is one flag more than
        // numGrupos: with 3 groups the indices run from 0 to 3.
        for (uint16_t g = 0; g < n; g++) flags[g] = c->visible_en_grupos != NULL && c->visible_en_grupos[g] ? 1 : 0;
        dgvisgr_texto_grupos(0, m_obra->numGrupos, flags.data(), ANCHO_GRUPOS, texto);
        return texto;
    }
    default: return NULL;
    }
}

// The buttons after IT_NUEVO are shown only while some contour is visible. IT_NUEVO is left out of
// the range, so a first contour can still be created when there is none.
void botones_visibles(qdlog d)
{
    if (!s_interactivo) return;
    dlg_MuestraItems(d, IT_NUEVO + 1, IT_ULTIMO_BOTON, opcont_hay_visibles(m_obra) ? CIERTO : FALSO);
}

void conmuta_visible(qdlog d, qitem lista, int16_t lin)
{
    contorno_t *c = &m_obra->contorno[lin];
    c->visible = c->visible ? FALSO : CIERTO;
    li_RedibujaCelda(lista, lin, 0);
    // Hiding the last visible contour must also hide the buttons, and showing one brings them
    // back.
    botones_visibles(d);
    s_cambiado = CIERTO;
}

// An edit of column 0 toggles the visibility whatever the content of d; for column 1, d is the new
// name as text.
void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (!linea_valida(lin) || d == NULL) return;
    contorno_t *c = &m_obra->contorno[lin];
    if (col == 0) {
        if (s_dlg != NULL) conmuta_visible(s_dlg, dlg_GetItem(s_dlg, IT_LISTA), lin);
    } else if (col == 1) {
        // The copy is made before the old name is freed, so d may even point into the old name.
        char *nuevo = cad_duplica_sin_blancos_finales((const char *)d);
        if (c->nombre != NULL) cad_libera(c->nombre);
        c->nombre = nuevo;
    }
}

void doble_clic(qdlog d, qitem lista, int16_t lin, int16_t col)
{
    if (!linea_valida(lin)) return;
    qlista l = li_Lista(lista);
    ASERTO_TEXTO(lin == l->edlin, "lin == li->edlin");
    ASERTO_TEXTO(col == l->edcol, "col == li->edcol");
    contorno_t *c = &m_obra->contorno[lin];
    switch (col) {
    case 0:
    case 1: conmuta_visible(d, lista, lin); break;
    case 2: {
        const int16_t nuevo = dx_EligeColor(c->pluma);
        // A negative result or the same colour leaves the contour and s_cambiado as they were.
        if (nuevo < 0 || nuevo == c->pluma) break;
        c->pluma = nuevo;
        li_RedibujaCelda(lista, lin, col);
        s_cambiado = CIERTO;
        break;
    }
    case 3: {   // the groups it is seen in, the foundation too
        if (c->visible_en_grupos == NULL) break;
        const uint16_t n = (uint16_t)(m_obra->numGrupos + 1);
        // The dialog edits a copy, so the contour's flags stay unchanged when it returns zero.
        std::vector<int16_t> flags(n);
        for (uint16_t g = 0; g < n; g++) flags[g] = c->visible_en_grupos[g] ? 1 : 0;
        if (!dgvisgr_grupos_visibles(m_obra, flags.data(), CIERTO)) break;
        for (uint16_t g = 0; g < n; g++) c->visible_en_grupos[g] = flags[g] ? CIERTO : FALSO;
        li_RedibujaCelda(lista, lin, col);
        break;
    }
    }
}

int16_t boton(qdlog, qitem it, qevt)
{
    static const int ops[] = {OPCONT_NUEVO, OPCONT_BORRA, OPCONT_INSERTA, OPCONT_INSERTA_EN_LADO, OPCONT_MUEVE,
                              OPCONT_BORRA_VERTICE};
    const int16_t id = dlg_GetIdItem(it);
    if (id < IT_NUEVO || id > IT_ULTIMO_BOTON) return 1;
    // With no contours only IT_NUEVO does anything; the other operations need an existing contour.
    if (id > IT_NUEVO && m_obra->numContornos == 0) return 1;
    // Id 4, for example, gives index 2, which is OPCONT_INSERTA.
    s_elegida = ops[id - IT_NUEVO];
    dlg_TerminaDlog(1);
    return 1;
}

// The list of the job's contours; the sub-operation chosen (0 none).
int opcont_dialogo(obra_t *obra, BOOL interactivo)
{
    ASERTO_TEXTO(m_obra == NULL, "m_obra == NULL");
    qdlog d = res_LeeDialogo(EP_RECURSOS, OPCONT_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dialogo 4106");
    if (d == NULL) return 0;
    m_obra = obra;
    s_dlg = d;
    s_interactivo = interactivo;
    s_cambiado = FALSO;
    s_elegida = 0;
    qitem lista = dlg_GetItem(d, IT_LISTA);
    li_DefineLineas(lista, (int16_t)obra->numContornos, dato, cambio);
    li_SetFuncDobleClic(lista, doble_clic);
    for (int16_t id = IT_NUEVO; id <= IT_ULTIMO_BOTON; id++) dlg_SetFuncItem(dlg_GetItem(d, id), boton);
    // Without interaction all six buttons are hidden, so the list can be consulted but no
    // sub-operation started.
    if (!interactivo) dlg_MuestraItems(d, IT_NUEVO, IT_ULTIMO_BOTON, FALSO);
    else botones_visibles(d);
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    s_dlg = NULL;
    // A choice counts only when the dialog ended with 1, the value boton passes; any other ending
    // gives 0.
    const int elegida = r == 1 ? s_elegida : 0;
    switch (elegida) {
    case OPCONT_BORRA: muestra_texto(1); break;
    case OPCONT_INSERTA: muestra_texto(3); break;
    case OPCONT_INSERTA_EN_LADO: muestra_texto(2); break;
    default: break;
    }
    if (s_cambiado && interactivo) {
        ls_dibuja_zona();
        ls_dibuja_mapa();
    }
    // Cleared last, since the assertion at the start of the next opening expects it to be NULL.
    m_obra = NULL;
    return elegida;
}

int sub_operacion(char tecla, obra_t *obra)
{
    switch (m_OpcionActiva) {
    case OPCONT_NUEVO: return opcont_nuevo(tecla, obra);
    case OPCONT_BORRA: return opcont_borra_contornos(tecla, obra);
    case OPCONT_INSERTA: return opcont_inserta_vertice(tecla, obra);
    case OPCONT_INSERTA_EN_LADO: return opcont_inserta_vertice_en_lado(tecla, obra);
    case OPCONT_MUEVE: return opcont_mueve_vertice(tecla, obra);
    case OPCONT_BORRA_VERTICE: return opcont_borra_vertice(tecla, obra);
    default: return -1;
    }
}

}  // namespace

/* ---------------------------------------------------------------- the option */

int opcont_opcion(char tecla, obra_t *obra, BOOL interactivo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return OPCONT_FINALIZAR;
    carga_textos();
    if (m_OpcionActiva == 0) {
        if (tecla == (char)255) {   // ended before the list was shown
            libera_textos();
            return OPCONT_FINALIZAR;
        }
        const int op = opcont_dialogo(obra, interactivo);
        // Closing the list without a choice becomes OPCONT_TERMINAR, which ends the option further
        // down in this same call.
        m_OpcionActiva = op != 0 ? op : OPCONT_TERMINAR;
        ASERTO_TEXTO(interactivo || m_OpcionActiva == OPCONT_TERMINAR, "m_OpcionActiva == OPC_TERMINAR");
        if (!interactivo) m_OpcionActiva = OPCONT_TERMINAR;
        // the new contour asks its name at once
        if (m_OpcionActiva == OPCONT_NUEVO) tecla = '0';
        else if (m_OpcionActiva != OPCONT_TERMINAR) return 0;
    }
    if (m_OpcionActiva == OPCONT_TERMINAR) {
        m_OpcionActiva = 0;
        libera_textos();
        return OPCONT_FINALIZAR;
    }
    const int r = sub_operacion(tecla, obra);
    // The sub-operation gave -1, so the whole option ends: the state returns to 0, the prompt is
    // finished and the texts are released.
    if (r == -1) {
        m_OpcionActiva = 0;
        met_fin_mensaje();
        libera_textos();
        return OPCONT_FINALIZAR;
    }
    // The option itself goes on: with the state at 0 the next call shows the list again, and the
    // texts stay loaded for it. A result of 2 has this effect only for a new contour.
    if (r == 1 || (r == 2 && m_OpcionActiva == OPCONT_NUEVO)) m_OpcionActiva = 0;
    return 0;
}

int opcont_opcion_menu(char tecla, obra_t *obra) { return opcont_opcion(tecla, obra, CIERTO); }

int opcont_opcion_activa(void) { return m_OpcionActiva; }

const char *opcont_texto(int n)
{
    // Gives an empty string, never NULL, for a bad index or while the texts are not loaded.
    if (n < 0 || n >= NUM_TEXTOS || !textosCargados || s_textos[n] == NULL) return "";
    return s_textos[n];
}

void opcont_registra_opciones(void)
{
    // The current table is copied first, so registering it again keeps the services set by others.
    ep_servicios_t s = *ep_servicios();
    s.opcion_contornos = opcont_opcion_menu;
    s.opcion_lineas_replanteo = oplinrep_opcion;
    ep_registra_servicios(&s);
}

void opcont_pon_observador(dlg_func_t func) { s_observador = func; }

void opcont_reinicia(void)
{
    if (textosCargados) libera_textos();
    m_OpcionActiva = 0;
    m_obra = NULL;
    opcont_ed_reinicia();
}

/* ---------------------------------------------------------------- queries */

BOOL opcont_hay_visibles(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numContornos; i++)
        if (obra->contorno[i].visible) return CIERTO;
    return FALSO;
}

BOOL opcont_vertice_mas_proximo(const obra_t *obra, double x, double y, uint16_t *contorno, uint16_t *vertice,
                                double *distancia)
{
    BOOL hallado = FALSO;
    double dmin = 0.0;
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        const contorno_t *c = &obra->contorno[i];
        if (!c->visible) continue;
        for (uint16_t v = 0; v < c->numVertices; v++) {
            double xv, yv;
            obra_xy_vertice_contorno(obra, i, v, &xv, &yv);
            const double d = mt_distancia(x, y, xv, yv);
            // On equal distances the first vertex found stays: with 3, 2 and 2 the second one
            // wins. When no visible contour has a vertex, the outputs are left untouched.
            if (hallado && !(d < dmin)) continue;
            hallado = CIERTO;
            dmin = d;
            *contorno = i;
            *vertice = v;
        }
    }
    if (hallado && distancia != NULL) *distancia = dmin;
    return hallado;
}

uint16_t opcont_vertice_anterior(const obra_t *obra, uint16_t contorno, uint16_t vertice)
{
    ASERTO_TEXTO(contorno < obra->numContornos, "contorno < obra->numContornos");
    if (contorno >= obra->numContornos) return USHRT_MAX;
    const contorno_t *c = &obra->contorno[contorno];
    ASERTO_TEXTO(vertice < c->numVertices, "vertice < obra->contorno[contorno].numVertices");
    if (vertice >= c->numVertices) return USHRT_MAX;
    if (vertice > 0) return (uint16_t)(vertice - 1);
    // In a closed contour of 4 vertices, vertex 0 is preceded by 3; in an open one, or with a
    // single vertex, it has no predecessor and USHRT_MAX is returned.
    return c->cerrado && c->numVertices > 1 ? (uint16_t)(c->numVertices - 1) : USHRT_MAX;
}

const char *opcont_marca_visible(BOOL visible) { return visible ? OPCONT_MARCA_VISIBLE : " "; }
