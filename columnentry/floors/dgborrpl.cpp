// dgborrpl.cpp - the delete-floors dialog (dgborrpl.h).
#include "dgborrpl.h"

#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "dobr.h"
#include "ep2menu.h"
#include "geoobra.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "murgrup.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkstr.h"

// Lets the user mark floors for deletion and decides which marks may be flipped; no floor is
// deleted here. dgborrpl_marca_plantas points s_estado at the job and the caller's marks, and the
// dialog's callbacks work through it: item_lista turns clicks and Enter into calls of cambia,
// cambia asks obra_se_puede_cambiar_borrado_planta before it flips a mark, and fin checks the
// result on closing. With a single s_estado, only one of these dialogs can run at a time.
#define MODULO_FUENTE "dgborrpl.cpp (ENTPIL2)"

#define IT_ALZADO 2
#define IT_LISTA 3
#define ANCHO_NOMBRE 29
#define COLOR_MARCADA 4
#define COLOR_PLANTA 7

namespace {

struct estado_t {
    const obra_t *obra = NULL;
    BOOL *marcas = NULL;
    double ancho = 3.0;
    // The column that was current when the previous list event ended; item_lista needs it to judge
    // Enter.
    int16_t columna = -1;
    char celda[64] = "";
};
estado_t s_estado;
// Kept outside s_estado, so resetting the state for a new dialog does not remove the observer.
dlg_func_t s_observador = NULL;

uint16_t planta_de_linea(int16_t lin) { return (uint16_t)(s_estado.obra->numPlantas - lin); }

// The text returned lives in s_estado.celda and lasts only until the next call. Lines out of range
// give an empty text.
void *dato(int16_t, int16_t lin, int16_t col)
{
    s_estado.celda[0] = '\0';
    if (lin < 0 || lin >= s_estado.obra->numPlantas) return s_estado.celda;
    const uint16_t p = planta_de_linea(lin);
    if (col == 0) {
        snprintf(s_estado.celda, sizeof s_estado.celda, "%s", s_estado.marcas[p - 1] ? "X" : " ");
    } else {
        char *n = obra_nombre_planta(s_estado.obra, p);
        snprintf(s_estado.celda, sizeof s_estado.celda, "%.*s", ANCHO_NOMBRE, n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    }
    return s_estado.celda;
}

int16_t color_de(uint16_t p) { return s_estado.marcas[p - 1] ? COLOR_MARCADA : COLOR_PLANTA; }

void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    const obra_t *obra = s_estado.obra;
    dobr_dibuja_alzado(NULL, dlg, obra, s_estado.ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(obra));
    // dobr_dibuja_alzado is not told of the marks, so they are laid over the elevation after each
    // repaint.
    for (uint16_t p = 1; p <= obra->numPlantas; p++) dobr_marca_planta_item(NULL, obra, s_estado.ancho, p, color_de(p));
}

void cambia(qdlog dlg, qitem lista, int16_t lin)
{
    if (lin < 0 || lin >= s_estado.obra->numPlantas) return;
    const uint16_t p = planta_de_linea(lin);
    // The rule is asked before the mark is written, so a refusal has nothing to undo.
    if (!obra_se_puede_cambiar_borrado_planta(s_estado.obra, p, s_estado.marcas)) {
        char *n = obra_nombre_planta(s_estado.obra, p);
        di_DlogError("#259#", 0, n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
        return;
    }
    s_estado.marcas[p - 1] = s_estado.marcas[p - 1] ? FALSO : CIERTO;
    dobr_marca_planta_item(NULL, s_estado.obra, s_estado.ancho, p, color_de(p));
    li_RedibujaCelda(lista, lin, 0);
    (void)dlg;
}

int16_t item_lista(qdlog dlg, qitem it, qevt evt)
{
    qlista l = li_Lista(it);
    if (l == NULL || evt == NULL) return 1;
    if (evt->tipo == _EVT_MOUSE && l->edcol == 0) {
        cambia(dlg, it, l->edlin);
    } else if (evt->tipo == _EVT_KEYB && evt->tecla == 13 && s_estado.columna == 0) {
        const int16_t lin = l->edlin;
        cambia(dlg, it, lin);
        li_SetCeldaActual(it, lin, 1);
    }
    s_estado.columna = l->edcol;
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (s_observador != NULL) return s_observador(dlg, evt);
    (void)dlg;
    return 1;
}

int16_t fin(qdlog, int16_t resultado)
{
    // Any result but 1 closes the dialog without a look at the marks.
    if (resultado != 1) return 1;
    for (uint16_t i = 0; i < s_estado.obra->numPlantas; i++)
        if (s_estado.marcas[i]) return 1;
    di_DlogError("#781#", 0);
    return 0;
}

}  // namespace

void dgborrpl_pon_observador(dlg_func_t func) { s_observador = func; }

// Counts the floors each group would keep after the flip, then tests the span of each element
// against the counts. Take groups of 1, 2 and 1 floors and a column from group 1 to 3. Marking
// floor 1 empties group 1, the start moves up to group 2, which keeps 2 floors, and the answer is
// FALSO. With floor 2 already marked, group 2 keeps 1 and the same flip is allowed. The order of
// marking therefore matters.
BOOL obra_se_puede_cambiar_borrado_planta(const obra_t *obra, uint16_t planta, const BOOL *marcas)
{
    ASERTO(obra != NULL && marcas != NULL && planta >= 1 && planta <= obra->numPlantas);
    if (obra == NULL || marcas == NULL || planta < 1 || planta > obra->numPlantas) return FALSO;
    const uint16_t g_planta = obra_grupo_de_planta(obra, planta);
    // This refusal depends only on the floor's group, not on any mark, so it holds for marking and
    // unmarking alike.
    if (obra_hay_muros(obra) && mur_nacen_o_mueren_muros_en_grupo(g_planta, obra)) return FALSO;
    // the floors each group keeps with the mark flipped (group 0 always one)
    std::vector<int> quedan((size_t)obra->numGrupos + 1, 1);
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        const uint16_t f = obra_primera_planta_grupo(obra, g), n = obra_numplantas_grupo(obra, g);
        int k = 0;
        for (uint16_t q = f; q < f + n; q++) {
            // The mark of planta is read inverted rather than written, which gives the counts
            // after the flip while marcas stays const.
            const bool marcada = q == planta ? !marcas[q - 1] : marcas[q - 1] != FALSO;
            if (!marcada) k++;
        }
        quedan[g] = k;
    }
    auto valido = [&](uint16_t gpi, uint16_t gpf) {
        // Spans outside the job's groups, or with no height, block nothing. Returning here also
        // keeps the indexes below inside quedan, which has numGrupos + 1 entries.
        if (gpi > obra->numGrupos || gpf > obra->numGrupos || gpi >= gpf) return true;
        uint16_t a = gpi, b = gpf;
        while (a < b && quedan[a] == 0) a++;   // a start group gone: the next one up
        while (b > a && quedan[b] == 0) b--;   // an end group gone: the next one down
        if (a >= b) return true;               // the element goes whole
        return quedan[a] == 1 && quedan[b] == 1;
    };
    for (uint16_t c = 0; c < obra->numPilares; c++)
        if (!valido(obra->pilar[c].gpi, obra->pilar[c].gpf)) return FALSO;
    for (uint16_t c = 0; c < obra->numConductosVert; c++)
        if (!valido(obra->conductoVert[c].gpi, obra->conductoVert[c].gpf)) return FALSO;
    for (uint16_t t = 0; obra->pantallas != NULL && t < obra->pantallas->numGeoTipo; t++) {
        const pantalla_t *p = geo_pantalla(&obra->pantallas->geoTipo[t]);
        if (!valido(p->gpi, p->gpf)) return FALSO;
    }
    return CIERTO;
}

BOOL dgborrpl_marca_plantas(const obra_t *obra, BOOL *marcas)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(marcas);
    if (obra == NULL || marcas == NULL || obra->numPlantas == 0) return FALSO;
    qdlog dlg = res_LeeDialogo(EP_RECURSOS, DGBORRPL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.marcas = marcas;
    s_estado.ancho = dobr_ancho_vista(obra);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, IT_ALZADO), dibuja_alzado, FALSO);
    qitem lista = dlg_GetItem(dlg, IT_LISTA);
    li_DefineLineas(lista, (int16_t)obra->numPlantas, dato, NULL);
    dlg_SetFuncItem(lista, item_lista);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    // Drops the pointers to the caller's job and marks, which need not outlive this call.
    s_estado = estado_t{};
    return r == 1 ? CIERTO : FALSO;
}
