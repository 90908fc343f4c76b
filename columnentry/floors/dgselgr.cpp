// dgselgr.cpp - the group choice dialog (dgselgr.h).
#define MODULO_FUENTE "dgselgr (ENTPIL2)"

#include "dgselgr.h"

#include <climits>
#include <cstdio>
#include <cstring>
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

#define IT_ALZADO 2
#define IT_TEXTO 4
#define IT_POPUP 5

namespace {

struct estado_t {
    const obra_t *obra = NULL;
    uint16_t inicial = USHRT_MAX;
    int32_t seleccionado = -1;
    BOOL cimentacion = FALSO;
};
estado_t s_estado;
dlg_func_t s_observador = NULL;

// The selected group or, while none is, the initial one (the group the
// caller works on), so that the dialog opens naming it.
void describe(qdlog dlg)
{
    char texto[64] = "";
    const uint16_t g = s_estado.seleccionado >= 0 ? (uint16_t)s_estado.seleccionado : s_estado.inicial;
    if (g != USHRT_MAX) dgselgr_texto_grupo(s_estado.obra, g, texto, sizeof texto);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TEXTO), texto);
}

void llena_popup(qdlog dlg)
{
    const int16_t n = dgselgr_num_entradas(s_estado.obra, s_estado.cimentacion);
    std::vector<std::vector<char>> textos((size_t)n, std::vector<char>(64));
    std::vector<const char *> p((size_t)n);
    for (int16_t k = 0; k < n; k++) {
        dgselgr_texto_grupo(s_estado.obra, dgselgr_grupo_de_entrada(s_estado.obra, k), textos[(size_t)k].data(), 64);
        p[(size_t)k] = textos[(size_t)k].data();
    }
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, IT_POPUP), p.data(), n, 0, DGSELGR_ANCHO_ENTRADA, 8);
}

// A click on the text opens the pop-up in its place, at the selected group
// or, with none selected yet, at the initial one (with neither, at no
// entry): the list counts a pick only of an entry other than the one it
// opened at, so opening at some other group would lose the pick of that one.
int16_t pulsa_texto(qdlog dlg, qitem, qevt evt)
{
    if (evt == NULL || evt->tipo != _EVT_MOUSE) return 1;
    qitem texto = dlg_GetItem(dlg, IT_TEXTO), popup = dlg_GetItem(dlg, IT_POPUP);
    const uint16_t g = s_estado.seleccionado >= 0 ? (uint16_t)s_estado.seleccionado : s_estado.inicial;
    const int16_t e = g != USHRT_MAX ? dgselgr_entrada_de_grupo(s_estado.obra, g, s_estado.cimentacion) : -1;
    pop_SetSeleccion(dlg, IT_POPUP, e < 0 ? -1 : e);
    dlg_OcultaItem(dlg, texto);
    const int16_t elegida = h_DespliegaPopUp(dlg, popup);
    dlg_OcultaItem(dlg, popup);
    if (elegida >= 0) dgselgr_elige_entrada(dlg, elegida);
    dlg_MuestraItem(dlg, texto);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (s_observador != NULL) return s_observador(dlg, evt);
    return 1;
}

// Accepting needs a group: the selected one or the initial one.
int16_t fin(qdlog, int16_t resultado)
{
    if (resultado == 1 && s_estado.seleccionado < 0 && s_estado.inicial == USHRT_MAX) return 0;
    return 1;
}

}  // namespace

/* ---------------------------------------------------------------- entries */

int16_t dgselgr_num_entradas(const obra_t *obra, BOOL con_cimentacion)
{
    if (obra == NULL) return 0;
    return (int16_t)(obra->numGrupos + (con_cimentacion ? 1 : 0));
}

uint16_t dgselgr_grupo_de_entrada(const obra_t *obra, int16_t entrada)
{
    if (obra == NULL || entrada < 0 || entrada > obra->numGrupos) return USHRT_MAX;
    return (uint16_t)(obra->numGrupos - entrada);   // the top group first, the foundation last
}

int16_t dgselgr_entrada_de_grupo(const obra_t *obra, uint16_t grupo, BOOL con_cimentacion)
{
    if (obra == NULL || grupo > obra->numGrupos || (grupo == 0 && !con_cimentacion)) return -1;
    return (int16_t)(obra->numGrupos - grupo);
}

void dgselgr_texto_grupo(const obra_t *obra, uint16_t grupo, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    if (obra == NULL || grupo > obra->numGrupos) return;
    char *nombre = obra_nombre_grupo_o_cimentacion(obra, grupo);
    snprintf(texto, tam, "%d. %s", (int)grupo, nombre != NULL ? nombre : "");
    if (nombre != NULL) cad_libera(nombre);
}

/* ---------------------------------------------------------------- the dialog */

void dgselgr_elige_entrada(qdlog dlg, int16_t entrada)
{
    const uint16_t g = dgselgr_grupo_de_entrada(s_estado.obra, entrada);
    if (g == USHRT_MAX || (g == 0 && !s_estado.cimentacion)) return;
    s_estado.seleccionado = g;
    describe(dlg);
}

void dgselgr_pon_observador(dlg_func_t func) { s_observador = func; }

BOOL dgselgr_selecciona_grupo(const obra_t *obra, uint16_t *grupo, const char *titulo, BOOL con_cimentacion)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(grupo);
    if (obra == NULL || grupo == NULL) return FALSO;
    if (!con_cimentacion) ASERTO(*grupo != 0);
    ASERTO(*grupo == USHRT_MAX || *grupo <= obra->numGrupos);
    qdlog dlg = res_LeeDialogo(DGSELGR_RECURSOS, DGSELGR_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.inicial = (*grupo == USHRT_MAX || *grupo > obra->numGrupos || (*grupo == 0 && !con_cimentacion))
                           ? (uint16_t)USHRT_MAX
                           : *grupo;
    s_estado.cimentacion = con_cimentacion;
    if (titulo != NULL) {
        char *t = msg_expande(titulo);
        dlg_SetTitulo(dlg, t != NULL ? t : titulo);
        if (t != NULL) msg_libera(t);
    }
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    llena_popup(dlg);
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_POPUP));
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_TEXTO), pulsa_texto);
    describe(dlg);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    BOOL aceptado = FALSO;
    if (r == 1) {
        *grupo = s_estado.seleccionado >= 0 ? (uint16_t)s_estado.seleccionado : s_estado.inicial;
        aceptado = CIERTO;
    }
    s_estado = estado_t{};
    return aceptado;
}
