// dlgllist.cpp - the floor-range dialog of the slab node listings (see
// dlgllist.h).
#define MODULO_FUENTE "dlgllist (ENTPIL2)"
#include "dlgllist.h"

#include <string>
#include <vector>

#include "bucledlg.h"
#include "herram.h"
#include "obra.h"
#include "obranom.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// Runs a dialog that picks a first and a last floor, each pop-up offering just the floors the
// other choice allows. dlgllist_rango_plantas clamps the caller's values into s_estado, fills both
// pop-ups and runs the dialog. During the run item_cambiado passes a new selection to
// dlgllist_elige, which updates the state and refills the opposite pop-up. The caller's variables
// are written from the state at the end, if the user accepted.
struct estado_t {
    const obra_t *obra = NULL;
    // Once clamped, primera <= ultima <= maxima holds, so turning an index into a floor or back
    // never goes below 0.
    uint16_t maxima = 0, primera = 0, ultima = 0;
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

std::string nombre_planta(const obra_t *obra, uint16_t p)
{
    char *n = p == 0 ? obra_nombre_grupo_o_cimentacion(obra, 0) : obra_nombre_planta(obra, p);
    std::string s = n != NULL ? n : "";
    cad_libera(n);
    return s;
}

// Fills pop-up item with the floors from desde down to hasta, showing elegida.
void llena(qdlog dlg, int16_t item, uint16_t desde, uint16_t hasta, uint16_t elegida)
{
    std::vector<std::string> t;
    // p is an int because hasta can be 0: an unsigned counter would wrap and the loop would not
    // end.
    for (int p = desde; p >= hasta; p--) t.push_back(nombre_planta(s_estado.obra, (uint16_t)p));
    std::vector<const char *> c;
    // The pointers are taken once t is complete, since a push_back that grows t moves its strings.
    for (const std::string &s : t) c.push_back(s.c_str());
    // Entry i is floor desde - i: with desde 5 and elegida 3, entry 2 is selected.
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, item), c.data(), (int16_t)c.size(), (int16_t)(desde - elegida), 16, 8);
}

int16_t item_cambiado(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || it->tipo != _PopUpItem || !pop_CambioSeleccionItem(it)) return 1;
    const int16_t id = it == dlg_GetItem(dlg, DLGLLIST_IT_PRIMERA) ? DLGLLIST_IT_PRIMERA
                       : it == dlg_GetItem(dlg, DLGLLIST_IT_ULTIMA) ? DLGLLIST_IT_ULTIMA
                                                                     : -1;
    if (id > 0) dlgllist_elige(dlg, id, pop_GetSeleccion(dlg, id));
    return 1;
}

int16_t evento(qdlog dlg, qevt evt) { return s_observador != NULL ? s_observador(dlg, evt) : 1; }

}  // namespace

void dlgllist_elige(qdlog dlg, int16_t item, int16_t indice)
{
    if (indice < 0) return;
    // The first-floor list starts at ultima: with ultima 5, indice 3 gives floor 2, and an indice
    // above 5 is ignored.
    if (item == DLGLLIST_IT_PRIMERA && indice <= s_estado.ultima) {
        s_estado.primera = (uint16_t)(s_estado.ultima - indice);
        llena(dlg, DLGLLIST_IT_ULTIMA, s_estado.maxima, s_estado.primera, s_estado.ultima);
    } else if (item == DLGLLIST_IT_ULTIMA && indice <= s_estado.maxima - s_estado.primera) {
        s_estado.ultima = (uint16_t)(s_estado.maxima - indice);
        llena(dlg, DLGLLIST_IT_PRIMERA, s_estado.ultima, 0, s_estado.primera);
    }
}

void dlgllist_pon_observador(dlg_func_t func) { s_observador = func; }

int dlgllist_rango_plantas(const char *titulo, uint16_t plantaMaxima, const obra_t *obra, uint16_t *primera,
                           uint16_t *ultima, BOOL *porHipotesis)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || primera == NULL || ultima == NULL || porHipotesis == NULL) return 0;
    qdlog dlg = res_LeeDialogo(DLGLLIST_RECURSOS, DLGLLIST_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.maxima = plantaMaxima;
    // ultima goes first because primera is clamped against the result: with plantaMaxima 4, a
    // range of 6 to 9 becomes 4 to 4.
    s_estado.ultima = *ultima > plantaMaxima ? plantaMaxima : *ultima;
    s_estado.primera = *primera > s_estado.ultima ? s_estado.ultima : *primera;
    llena(dlg, DLGLLIST_IT_PRIMERA, s_estado.ultima, 0, s_estado.primera);
    llena(dlg, DLGLLIST_IT_ULTIMA, s_estado.maxima, s_estado.primera, s_estado.ultima);
    qitem chequeo = dlg_GetItem(dlg, DLGLLIST_IT_POR_HIPOTESIS);
    if (chequeo != NULL) dlg_MarcaItem(chequeo, *porHipotesis ? CIERTO : FALSO);
    h_MarcoUserItem(dlg_GetItem(dlg, DLGLLIST_IT_MARCO), H_MARCO_HUNDIDO, 2);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_cambiado);
    if (titulo != NULL) dlg_SetTitulo(dlg, titulo);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlog(dlg);
    int aceptado = 0;
    if (r == 1) {
        *primera = s_estado.primera;
        *ultima = s_estado.ultima;
        *porHipotesis = chequeo != NULL && dlg_ItemMarcado(chequeo) ? CIERTO : FALSO;
        aceptado = 1;
    }
    dlg_LiberaDlog(dlg);
    // Drops the pointer to the caller's job; the observer is kept apart and survives the run.
    s_estado = estado_t{};
    return aceptado;
}
