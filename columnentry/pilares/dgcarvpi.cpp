// dgcarvpi.cpp - the vertical-loads dialog of one column (dgcarvpi.h).
#define MODULO_FUENTE "dgcarvpi (ENTPIL2)"
#include "dgcarvpi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "asigcce.h"
#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "detalesf.h"
#include "dgedpil.h"
#include "herram.h"
#include "listaitm.h"
#include "obcarpil.h"
#include "obra.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"

namespace {

#define LI_ESFUERZOS 2
#define IT_CASOS 3
#define USR_DIBUJO 4
#define IT_INFO 5

// Job and column of the open dialog. They are file-wide because the list callbacks dato and cambio
// receive just item, line and column; dgcarvpi_dialogo sets them before the table is defined and
// clears them on return, so one dialog can be open at a time.
obra_t *m_obra = NULL;
pilar_t *m_pilar = NULL;
dlg_func_t m_observador = NULL;
// Room for any double in "%8.3f" is not needed: a text that does not fit
// is written in exponent form, which always does.
char m_texto[64];

// A job without a case table counts 0 cases: the table then has no lines and the line checks below
// refuse any line.
int num_cce(const obra_t *obra) { return obra->asigCCE != NULL ? (int)(signed char)obra->asigCCE->numCCE : 0; }

// cargaVert is untyped in pilar_t. The assigning call takes the address of the pointer as well as
// of the count, so both can change in an edit: keep no pointer to the entries across one.
carga_vert_pilar_t **cargas(pilar_t *p) { return reinterpret_cast<carga_vert_pilar_t **>(&p->cargaVert); }

// Unit kind of component col (1 N ... 6 T).
unsigned short unidad(int16_t col) { return (col == 1 || col == 4 || col == 5) ? 1 : 3; }

// Fills v in the order N, Mx, My, Qx, Qy, T, in stored units, so table column col is v[col - 1].
void sumas(const obra_t *obra, const pilar_t *p, int16_t lin, double v[6])
{
    obcarpil_suma_cargas_vert(p->numCargasVert, static_cast<const carga_vert_pilar_t *>(p->cargaVert), (uint16_t)lin,
                              (uint16_t)num_cce(obra), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
}

// The list gets the shared buffer m_texto itself, which the next cell overwrites; the const_cast
// just fits the callback's type.
void *dato(int16_t id, int16_t lin, int16_t col)
{
    ASERTO_TEXTO(id == LI_ESFUERZOS, "id == LI_ESFUERZOS");
    ASERTO_TEXTO(m_obra != NULL && m_pilar != NULL, "datosDlg != NULL");
    return const_cast<char *>(dgcarvpi_texto_celda(m_obra, m_pilar, lin, col));
}

// The result is dropped: after a refused text the loads are as before, and dato supplies the cell
// from them.
void cambio(int16_t id, int16_t lin, int16_t col, void *d)
{
    ASERTO_TEXTO(id == LI_ESFUERZOS, "id == LI_ESFUERZOS");
    ASERTO_TEXTO(m_obra != NULL && m_pilar != NULL, "datosDlg != NULL");
    dgcarvpi_cambia_celda(m_obra, m_pilar, lin, col, static_cast<const char *>(d));
}

void define_tabla(qdlog dlg)
{
    qitem lista = dlg_GetItem(dlg, LI_ESFUERZOS);
    li_DefineLineas(lista, (int16_t)num_cce(m_obra), dato, cambio);
    // With no cases there is no cell (0, 0) to make current.
    if (num_cce(m_obra) > 0) dlg_PonCeldaActualLista(lista, 0, 0);
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    // This function is set on every item, so the others must fall through with no effect.
    if (dlg_GetIdItem(it) == IT_CASOS) {
        obcce_edita_cce(m_obra, NULL, NULL);
        define_tabla(dlg);
    }
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return 1;
}

// Item 4: the units-and-signs table of the six components, at the height
// and character width of 3 its drawing is fitted to the item.
const char *const NOMBRES[6] = {"N", "Mx", "My", "Qx", "Qy", "T"};
const double TAM_TABLA = 3.0;

int16_t limites_tabla(qdlog, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) == USR_DIBUJO, "id == USR_DIBUJO");
    ASERTO_TEXTO(xmin != NULL && ymin != NULL && xmax != NULL && ymax != NULL, "limites != NULL");
    if (xmin == NULL || ymin == NULL || xmax == NULL || ymax == NULL) return 0;
    double w = 0.0, h = 0.0;
    detalesf_tamanyo(NOMBRES[0], NOMBRES[1], NOMBRES[2], NOMBRES[3], NOMBRES[4], NOMBRES[5], conv_texto_unidad(1),
                     conv_texto_unidad(3), TAM_TABLA, TAM_TABLA, &w, &h);
    *xmin = *ymin = 0.0;
    *xmax = w;
    *ymax = h;
    return w > 0.0 && h > 0.0 ? 1 : 0;
}

void dibuja_tabla(qdlog, qitem it, void *)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) == USR_DIBUJO, "id == USR_DIBUJO");
    detalesf_dibuja_pantalla(NOMBRES[0], NOMBRES[1], NOMBRES[2], NOMBRES[3], NOMBRES[4], NOMBRES[5],
                             conv_texto_unidad(1), conv_texto_unidad(3), TAM_TABLA, TAM_TABLA, 1);
}

}  // namespace

const char *dgcarvpi_texto_celda(const obra_t *obra, const pilar_t *pilar, int16_t lin, int16_t col)
{
    m_texto[0] = '\0';
    ASERTO_TEXTO(lin >= 0 && lin < num_cce(obra), "lin < numCCE");
    if (lin < 0 || lin >= num_cce(obra)) return m_texto;
    // Column 0 is answered before the range check, which admits just the six components.
    if (col == 0) {
        snprintf(m_texto, sizeof m_texto, "%s", asigcce_nombre_tipo(asigcce_tipo(obra->asigCCE, lin)));
        return m_texto;
    }
    ASERTO_TEXTO(col >= 1 && col <= 6, "col >= 1 && col <= 6");
    if (col < 1 || col > 6) return m_texto;
    double v[6];
    sumas(obra, pilar, lin, v);
    // Direction 1 converts from stored to user units; dgcarvpi_cambia_celda uses 0 for the way
    // back with the same unit kind.
    const double u = conv_convierte(1, unidad(col), v[col - 1]);
    // snprintf returns the length the whole text needs. 1e70 needs 75 characters, more than the 64
    // of the buffer, so it is written again as "1.000e+70".
    const int n = snprintf(m_texto, sizeof m_texto, "%8.3f", u);
    if (n < 0 || (size_t)n >= sizeof m_texto) snprintf(m_texto, sizeof m_texto, "%.3e", u);
    return m_texto;
}

BOOL dgcarvpi_cambia_celda(const obra_t *obra, pilar_t *pilar, int16_t lin, int16_t col, const char *texto)
{
    ASERTO_TEXTO(col >= 1 && col <= 6, "col >= 1 && col <= 6");
    if (col < 1 || col > 6 || lin < 0 || lin >= num_cce(obra) || texto == NULL) return FALSO;
    double x = 0.0;
    if (sscanf(texto, "%lf", &x) != 1) return FALSO;
    double v[6];
    // The assignment below writes all six components, so the other five are read first. With N =
    // 100 and Mx = 20, typing an Mx that converts to 35 writes back 100, 35, 0, 0, 0, 0.
    sumas(obra, pilar, lin, v);
    v[col - 1] = conv_convierte(0, unidad(col), x);
    obcarpil_asigna_cargas_vert(&pilar->numCargasVert, cargas(pilar), (uint16_t)lin, (uint16_t)num_cce(obra), v[0],
                                v[1], v[2], v[3], v[4], v[5]);
    return CIERTO;
}

void dgcarvpi_pon_observador(dlg_func_t func) { m_observador = func; }

int16_t dgcarvpi_dialogo(obra_t *obra, pilar_t *pilar)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    if (obra == NULL || pilar == NULL) return 0;
    ASERTO_TEXTO((pilar->numCargasVert == 0) == (pilar->cargaVert == NULL), "numCargasVert == 0 == (cargaVert == NULL)");
    // Copied by value before any edit, since the dialog works directly on the column. A column
    // without loads gives an empty range and an empty copy.
    const std::vector<carga_vert_pilar_t> copia(
        static_cast<const carga_vert_pilar_t *>(pilar->cargaVert),
        static_cast<const carga_vert_pilar_t *>(pilar->cargaVert) + (pilar->cargaVert != NULL ? pilar->numCargasVert : 0));
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGCARVPI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    m_obra = obra;
    m_pilar = pilar;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    qitem lista = dlg_GetItem(dlg, LI_ESFUERZOS);
    // Column 0 keeps its own title; c = 2 takes NOMBRES[1], "Mx", with the text of unit kind 3.
    for (int16_t c = 1; c <= 6; c++) {
        char t[64];
        snprintf(t, sizeof t, "%s(%s)", NOMBRES[c - 1], conv_texto_unidad(unidad(c)));
        li_SetTituloColumna(lista, c, t);
    }
    define_tabla(dlg);
    ctl_UserItemEscala(dlg, dlg_GetItem(dlg, USR_DIBUJO), limites_tabla, dibuja_tabla, NULL, NULL, NULL);
    char *info = msg_expande_catalogo(DGEDPIL_RECURSOS, "#1716#");
    if (info != NULL) {
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_INFO), info);
        msg_libera(info);
    }
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    // Edits are already in the column when the dialog ends, so accepting needs no work and any
    // result of 0 or less has to undo them.
    if (r <= 0) {
        // the entries on opening, less those of cases deleted meanwhile
        const int n = num_cce(obra);
        std::vector<carga_vert_pilar_t> quedan;
        // The count is the one after the dialog: entries of cases 0 and 2 with the job cut from 3
        // cases to 2 leave just that of case 0.
        for (const carga_vert_pilar_t &c : copia)
            if ((int)c.cce < n) quedan.push_back(c);
        // The array may no longer be the one found on opening. Pointer and count are reset
        // together, so that if nothing is left the column still meets the condition asserted on
        // entry: count 0 exactly when the pointer is NULL.
        mem_free(pilar->cargaVert);
        pilar->cargaVert = NULL;
        pilar->numCargasVert = 0;
        if (!quedan.empty()) {
            pilar->cargaVert = mem_malloc(quedan.size() * sizeof(carga_vert_pilar_t));
            memcpy(pilar->cargaVert, quedan.data(), quedan.size() * sizeof(carga_vert_pilar_t));
            pilar->numCargasVert = (uint16_t)quedan.size();
        }
    }
    m_obra = NULL;
    m_pilar = NULL;
    // Negative results are folded into 0, matching the test that restored the loads.
    return r > 0 ? r : 0;
}
