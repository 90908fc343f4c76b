// dgedgr.cpp - the groups of the job edited (dgedgr.h).
#include "dgedgr.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "acciones.h"
#include "bucledlg.h"
#include "convers.h"
#include "dobr.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Edits the names and loads of the groups straight in the job and can put them back.
// dgedgr_edita_grupos resets s_estado, has guarda copy the present values, and then runs the
// dialog on one of its two lists. While it runs, dato supplies the cell texts, cambio writes
// accepted cells into the job, and item_lista keeps the highlight and the load caption in step
// with the current cell. If the dialog is not accepted, restaura writes the copies back, which
// must happen before s_estado is cleared.
#define MODULO_FUENTE "dgedgr.cpp (ENTPIL2)"

#define IT_LISTA_CARGAS 0
#define IT_SIGUIENTE 2
#define IT_ALZADO 3
#define IT_LISTA_NOMBRES 4
#define IT_ROTULO 5
#define CNV_CARGA_SUPERFICIE 30
#define COLOR_GRUPO 3

namespace {

struct guardado_t {
    // Tells a group with no stored name from one whose name is an empty text, so that restaura can
    // return the first to NULL.
    bool con_nombre = false;
    std::string nombre;
    double sobrecarga = 0.0, cargas = 0.0;
};

// The saved vectors run parallel to the job's grupo and planta arrays, so the number of groups and
// floors must not change while the dialog is open.
struct estado_t {
    obra_t *obra = NULL;
    std::vector<guardado_t> grupos;
    std::vector<std::string> plantas;   // floor names, to put back
    std::vector<bool> plantas_con_nombre;
    // The cell current after the last list event, -1 before the first. lin also says which group
    // is highlighted in the elevation.
    int16_t lin = -1, col = -1;
    double ancho = 3.0;
    char celda[LI_MAX_TEXTO + 1] = "";
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

uint16_t grupo_de_linea(int16_t l) { return (uint16_t)(s_estado.obra->numGrupos - l); }

void *dato(int16_t, int16_t lin, int16_t col)
{
    s_estado.celda[0] = '\0';
    if (lin < 0 || lin >= s_estado.obra->numGrupos) return s_estado.celda;
    const uint16_t g = grupo_de_linea(lin);
    const grupo_t &gr = s_estado.obra->grupo[g - 1];
    if (col == 0) {
        char *n = obra_nombre_grupo(s_estado.obra, g);
        snprintf(s_estado.celda, sizeof s_estado.celda, "%s", n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    } else {
        // Loads are kept in internal units: they are converted with 1 for display here and with 0
        // on the way back in cambio.
        snprintf(s_estado.celda, sizeof s_estado.celda, "%.2f",
                 conv_convierte(1, CNV_CARGA_SUPERFICIE, col == 1 ? gr.sobrecargaUso : gr.cargasMuertas));
    }
    return s_estado.celda;
}

// Writes an accepted cell into the job. Text that does not begin with a number, or a load out of
// range, returns early and leaves the old value.
void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (lin < 0 || lin >= s_estado.obra->numGrupos || d == NULL) return;
    const uint16_t g = grupo_de_linea(lin);
    if (col == 0) {
        char *n = cad_duplica_sin_blancos_finales((const char *)d);
        obra_pon_nombre_grupo_o_planta(s_estado.obra, g, n);
        if (n != NULL) cad_libera(n);
        return;
    }
    char *fin = NULL;
    const double u = strtod((const char *)d, &fin);
    if (fin == (const char *)d) return;
    const double v = conv_convierte(0, CNV_CARGA_SUPERFICIE, u);
    // The range applies to the converted value, not to the figure typed. Written as a negation,
    // the test also refuses NaN, for which both comparisons are false.
    if (!(v >= 0.0 && v <= 5.0)) return;
    grupo_t &gr = s_estado.obra->grupo[g - 1];
    (col == 1 ? gr.sobrecargaUso : gr.cargasMuertas) = v;
}

// Draws in exclusive-or, so a second call for the same line removes the highlight. Callers must
// keep the calls paired; a line of -1 draws nothing.
void marca_grupo(int16_t lin)
{
    if (lin < 0 || lin >= s_estado.obra->numGrupos) return;
    dobr_marca_grupo_item(NULL, s_estado.obra, s_estado.ancho, grupo_de_linea(lin), COLOR_GRUPO);
}

void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    dobr_dibuja_alzado(NULL, dlg, s_estado.obra, s_estado.ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(s_estado.obra));
    // The fresh elevation carries no highlight, so one call restores it for the line item_lista
    // will later clear.
    marca_grupo(s_estado.lin);
}

int16_t item_lista(qdlog dlg, qitem it, qevt evt)
{
    qlista l = li_Lista(it);
    if (l == NULL) return 1;
    if (l->edlin != s_estado.lin) {
        marca_grupo(s_estado.lin);   // exclusive-or: the old highlight goes
        marca_grupo(l->edlin);
    }
    // Only the list with loads has columns 1 and 2 to caption; the list of names always hides the
    // caption.
    const bool cargas = dlg_GetIdItem(it) == IT_LISTA_CARGAS;
    qitem rotulo = dlg_GetItem(dlg, IT_ROTULO);
    if (cargas && (l->edcol == 1 || l->edcol == 2)) {
        char t[128];
        snprintf(t, sizeof t, "%s(%s)", msg_texto(EP_RECURSOS, l->edcol == 1 ? 519 : 520),
                 conv_texto_unidad(CNV_CARGA_SUPERFICIE));
        dlg_SetTextoItem(dlg, rotulo, t);
        dlg_MuestraItem(dlg, rotulo);
    } else {
        dlg_OcultaItem(dlg, rotulo);
    }
    if (cargas && evt != NULL && evt->tipo == _EVT_KEYB && evt->tecla == 13 && s_estado.lin == l->nlineas - 1 &&
        s_estado.col == 2)
        dlg_SetFoco(dlg, dlg_GetItem(dlg, IT_SIGUIENTE), 1);
    s_estado.lin = l->edlin;
    s_estado.col = l->edcol;
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (s_observador != NULL) return s_observador(dlg, evt);
    (void)dlg;
    return 1;
}

// Appends to the vectors, so it must run once on a newly reset s_estado and before any cell can
// change.
void guarda()
{
    obra_t *o = s_estado.obra;
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        guardado_t c;
        c.con_nombre = o->grupo[g].nombreGrupo != NULL;
        if (c.con_nombre) c.nombre = o->grupo[g].nombreGrupo;
        c.sobrecarga = o->grupo[g].sobrecargaUso;
        c.cargas = o->grupo[g].cargasMuertas;
        s_estado.grupos.push_back(c);
    }
    // Naming a group of one floor can change the floor's name instead, so the floor names are
    // saved too.
    for (uint16_t p = 0; p < o->numPlantas; p++) {
        s_estado.plantas_con_nombre.push_back(o->planta[p].nombrePlanta != NULL);
        s_estado.plantas.push_back(o->planta[p].nombrePlanta != NULL ? o->planta[p].nombrePlanta : "");
    }
}

// Sets the name pointers directly, freeing the present name and duplicating the saved one. The job
// then owns its strings and does not depend on s_estado.
void restaura()
{
    obra_t *o = s_estado.obra;
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        grupo_t &gr = o->grupo[g];
        if (gr.nombreGrupo != NULL) cad_libera(gr.nombreGrupo);
        gr.nombreGrupo = s_estado.grupos[g].con_nombre ? cad_duplica(s_estado.grupos[g].nombre.c_str()) : NULL;
        gr.sobrecargaUso = s_estado.grupos[g].sobrecarga;
        gr.cargasMuertas = s_estado.grupos[g].cargas;
    }
    for (uint16_t p = 0; p < o->numPlantas; p++) {
        planta_t &pl = o->planta[p];
        if (pl.nombrePlanta != NULL) cad_libera(pl.nombrePlanta);
        pl.nombrePlanta = s_estado.plantas_con_nombre[p] ? cad_duplica(s_estado.plantas[p].c_str()) : NULL;
    }
}

}  // namespace

void dgedgr_pon_observador(dlg_func_t func) { s_observador = func; }

BOOL dgedgr_edita_grupos(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numGrupos == 0) return FALSO;
    qdlog dlg = res_LeeDialogo(EP_RECURSOS, DGEDGR_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.ancho = dobr_ancho_vista(obra);
    guarda();
    const bool estructura = obra_es_de_estructura(obra) != FALSO;
    qitem usada = dlg_GetItem(dlg, estructura ? IT_LISTA_CARGAS : IT_LISTA_NOMBRES);
    // Both lists are in the dialog resource; the one not used is hidden and gets no callbacks.
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, estructura ? IT_LISTA_NOMBRES : IT_LISTA_CARGAS));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_ROTULO));
    li_DefineLineas(usada, (int16_t)obra->numGrupos, dato, cambio);
    dlg_SetFuncItem(usada, item_lista);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ALZADO), dibuja_alzado, FALSO);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    if (r == 1) {
        // One warning is enough however many groups exceed the limit. A load of 0.4 passes and
        // 0.41 warns; either way the edits stay.
        for (uint16_t g = 0; g < obra->numGrupos; g++)
            if (obra->grupo[g].sobrecargaUso > 0.4001) {
                aviso_interno("#1671#", FALSO);
                break;
            }
    } else {
        restaura();
    }
    s_estado = estado_t{};
    return r == 1 ? CIERTO : FALSO;
}
