// dgselgr.cpp - the group choice dialog (dgselgr.h).
#define MODULO_FUENTE "dgselgr (ENTPIL2)"

#include "dgselgr.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "dobr.h"
#include "herram.h"
#include "obra.h"
#include "obragrup.h"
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
    uint16_t bajo_puntero = USHRT_MAX;   // the group under the pointer
    bool dentro = false;                 // the pointer inside the elevation at the last event
    double ancho = 3.0;                  // the elevation's width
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

// A group's own colour in the elevation: the initial group 2, the
// foundation 0 in a job with structure (7 without), any other 7.
int16_t color_propio(uint16_t g)
{
    if (g == s_estado.inicial) return 2;
    if (g == 0) return obra_es_de_estructura(s_estado.obra) ? 0 : 7;
    return 7;
}

void pinta(uint16_t g, int16_t color)
{
    if (g != USHRT_MAX) dobr_marca_grupo_item(NULL, s_estado.obra, s_estado.ancho, g, color);
}

// Item 2: its frame, the elevation, the initial group and the group under
// the pointer (the selected one while the pointer is outside).
void dibuja_alzado(qdlog dlg, qitem it)
{
    h_DibujaMarcoUserItem(dlg, it);
    const obra_t *obra = s_estado.obra;
    dobr_dibuja_alzado(NULL, dlg, obra, s_estado.ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(obra));
    pinta(s_estado.inicial, 2);
    if (s_estado.dentro) pinta(s_estado.bajo_puntero, 4);
    else if (s_estado.seleccionado >= 0) pinta((uint16_t)s_estado.seleccionado, 4);
}

// The group of the floor whose level is nearest to the height (at the
// foundation's level the foundation when offered, else group 1), or the
// next group up when the level of its first floor is nearer still.
uint16_t grupo_en_altura(double h)
{
    const obra_t *obra = s_estado.obra;
    const uint16_t p = dobr_planta_mas_proxima(obra, h);
    if (p == 0) return s_estado.cimentacion ? 0 : 1;
    uint16_t g = obra_grupo_de_planta(obra, p);
    if (g < obra->numGrupos) {
        const uint16_t siguiente = obra_primera_planta_grupo(obra, (uint16_t)(g + 1));
        if (std::fabs(h - dobr_cota_acumulada(obra, siguiente)) < std::fabs(h - dobr_cota_acumulada(obra, p))) g++;
    }
    return g;
}

bool en_alzado(qdlog dlg, int16_t x, int16_t y)
{
    qitem it = dlg_GetItem(dlg, IT_ALZADO);
    return it != NULL && x >= it->ritem.left + 3 && x <= it->ritem.right - 3 && y >= it->ritem.top + 3 &&
           y <= it->ritem.bottom - 3;
}

void describe_grupo(qdlog dlg, uint16_t g)
{
    char texto[64] = "";
    if (g != USHRT_MAX) dgselgr_texto_grupo(s_estado.obra, g, texto, sizeof texto);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TEXTO), texto);
}

void restaura(uint16_t g)
{
    if (g == USHRT_MAX) return;
    pinta(g, g == (uint16_t)s_estado.seleccionado && !s_estado.dentro ? 4 : color_propio(g));
}

// The pointer over the elevation: moving paints the group under it, leaving
// gives it back its own colour and shows the selected group, a click
// selects the group under it and accepts.
void puntero(qdlog dlg, qevt evt)
{
    const int16_t x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    const bool dentro = en_alzado(dlg, x, y);
    if (!dentro) {
        if (s_estado.dentro) {
            s_estado.dentro = false;
            restaura(s_estado.bajo_puntero);
            if (s_estado.seleccionado >= 0) pinta((uint16_t)s_estado.seleccionado, 4);
            describe(dlg);
        }
        return;
    }
    const uint16_t g = grupo_en_altura(dobr_altura_de_fila(y));
    if (!s_estado.dentro) {
        s_estado.dentro = true;
        if (s_estado.seleccionado >= 0) pinta((uint16_t)s_estado.seleccionado, color_propio((uint16_t)s_estado.seleccionado));
    }
    if (g != s_estado.bajo_puntero) {
        const uint16_t antes = s_estado.bajo_puntero;
        s_estado.bajo_puntero = g;
        if (antes != USHRT_MAX) pinta(antes, color_propio(antes));
        pinta(g, 4);
        describe_grupo(dlg, g);
    }
    if (evt->boton == '1') {
        s_estado.seleccionado = g;
        dlg_TerminaDlog(1);
    }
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
    if (s_estado.seleccionado >= 0) pinta((uint16_t)s_estado.seleccionado, color_propio((uint16_t)s_estado.seleccionado));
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
    if (evt != NULL && evt->tipo == _EVT_MOUSE) puntero(dlg, evt);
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
    pinta(g, 4);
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
    s_estado.ancho = dobr_ancho_vista(obra);
    qitem alzado = h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    if (alzado != NULL) alzado->datos = reinterpret_cast<void *>(dibuja_alzado);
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
