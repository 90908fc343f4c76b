// dgvisgr.cpp - the text of a set of visible groups (dgvisgr.h).
#include "dgvisgr.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "listaitm.h"
#include "obra.h"
#include "obranom.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkstr.h"

// Lets the user mark which groups are visible, and turns such a set of flags into a short text of
// fixed width. dgvisgr_grupos_visibles copies the caller's flags into the module state s_estado,
// ties the list and the buttons to handlers that change the copy, and writes it back when the
// dialog ends with 1. The handlers find their data in s_estado, so one dialog can run at a time
// and the state must be filled before the list gets its lines. dgvisgr_texto_grupos stands apart
// and uses neither the dialog nor the state.
#define MODULO_FUENTE "dgvisgr.cpp (ENTPIL2)"

#define IT_LISTA 2
#define IT_TODOS 5
#define IT_NINGUNO 6
#define IT_INTERVALO 7
#define IT_DESDE 8
#define IT_HASTA 9
#define IT_ENTRE 10

namespace {

struct estado_t {
    const obra_t *obra = NULL;
    // It has numGrupos + 1 entries with or without the foundation, so a group number is its own
    // index; without the foundation, entry 0 stays 0 and is not copied back.
    std::vector<int16_t> flags;   // by group number, 0 the foundation
    int16_t lineas = 0;
    uint16_t primero = 1;         // 0 with the foundation
    char celda[64] = "";
};
estado_t s_estado;
int16_t (*s_observador)(qdlog, qevt) = NULL;

// Line l names group numGrupos - l: the top group first, the foundation last.
uint16_t grupo_de_linea(int16_t l) { return (uint16_t)(s_estado.obra->numGrupos - l); }

// The returned pointer is the state's single cell buffer, so a text lasts until the next call; a
// longer name is cut at 63 characters.
void *dato(int16_t, int16_t lin, int16_t col)
{
    s_estado.celda[0] = '\0';
    if (lin < 0 || lin >= s_estado.lineas) return s_estado.celda;
    const uint16_t g = grupo_de_linea(lin);
    if (col == 0) {
        snprintf(s_estado.celda, sizeof s_estado.celda, "%s", s_estado.flags[g] != 0 ? "\xFB" : " ");
    } else if (col == 1) {
        snprintf(s_estado.celda, sizeof s_estado.celda, "%d", (int)g);
    } else {
        char *n = obra_nombre_grupo_o_cimentacion(s_estado.obra, g);
        snprintf(s_estado.celda, sizeof s_estado.celda, "%s", n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    }
    return s_estado.celda;
}

void redibuja_marcas(qdlog dlg)
{
    li_RedibujaCeldas(dlg_GetItem(dlg, IT_LISTA), 0, 1, 0, s_estado.lineas);
}

void dobleclic(qdlog, qitem it, int16_t lin, int16_t)
{
    if (lin < 0 || lin >= s_estado.lineas) return;
    // Any non-zero flag becomes 0 and 0 becomes 1; a flag nobody touches keeps the exact value the
    // caller gave.
    int16_t &f = s_estado.flags[grupo_de_linea(lin)];
    f = f != 0 ? 0 : 1;
    li_RedibujaCelda(it, lin, 0);
}

void pon_todos(qdlog dlg, int16_t valor)
{
    for (uint16_t g = s_estado.primero; g <= s_estado.obra->numGrupos; g++) s_estado.flags[g] = valor;
    redibuja_marcas(dlg);
}
int16_t item_todos(qdlog dlg, qitem, qevt)
{
    pon_todos(dlg, 1);
    return 1;
}
int16_t item_ninguno(qdlog dlg, qitem, qevt)
{
    pon_todos(dlg, 0);
    return 1;
}

// The value of a range field; false when it is not a whole number.
bool valor(qitem it, long *v)
{
    const char *t = dlg_GetTextoItem(it);
    if (t == NULL) return false;
    char *fin = NULL;
    *v = strtol(t, &fin, 10);
    while (fin != NULL && *fin == ' ') fin++;
    return fin != t && fin != NULL && *fin == '\0';
}

void muestra(qdlog dlg, qitem it, int valor_)
{
    char t[16];
    snprintf(t, sizeof t, "%2d", valor_);
    dlg_SetTextoItem(dlg, it, t);
}

// A committed range end outside the groups: the first group (from) or the
// last one (to).
int16_t item_extremo(qdlog dlg, qitem it, qevt)
{
    long v = 0;
    // With 5 groups and no foundation, 0 committed in the first field becomes 1 and 9 in the
    // second becomes 5.
    if (!valor(it, &v) || v < s_estado.primero || v > s_estado.obra->numGrupos)
        muestra(dlg, it, dlg_GetIdItem(it) == IT_DESDE ? s_estado.primero : s_estado.obra->numGrupos);
    return 1;
}

int16_t item_intervalo(qdlog dlg, qitem, qevt)
{
    long a = 0, b = 0;
    if (!valor(dlg_GetItem(dlg, IT_DESDE), &a) || !valor(dlg_GetItem(dlg, IT_HASTA), &b)) return 1;
    if (a > b) std::swap(a, b);
    // The range is refused whole, not clipped: with 5 groups, 4 to 9 marks nothing. The test also
    // keeps the loop below inside the flags vector.
    if (a < s_estado.primero || b > s_estado.obra->numGrupos) return 1;
    for (long g = a; g <= b; g++) s_estado.flags[(size_t)g] = 1;
    redibuja_marcas(dlg);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (s_observador != NULL) return s_observador(dlg, evt);
    return 1;
}

}  // namespace

void dgvisgr_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

BOOL dgvisgr_grupos_visibles(const obra_t *obra, int16_t *flags, BOOL con_cimentacion)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(flags);
    if (obra == NULL || flags == NULL) return FALSO;
    qdlog dlg = res_LeeDialogo(DGVISGR_RECURSOS, DGVISGR_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    s_estado = estado_t{};
    s_estado.obra = obra;
    s_estado.primero = con_cimentacion ? 0 : 1;
    s_estado.flags.assign((size_t)obra->numGrupos + 1, 0);
    // The caller's array must reach index numGrupos; its entry 0 is read only when the foundation
    // is offered.
    for (uint16_t g = s_estado.primero; g <= obra->numGrupos; g++) s_estado.flags[g] = flags[g];
    s_estado.lineas = (int16_t)(obra->numGrupos + (con_cimentacion ? 1 : 0));

    qitem lista = dlg_GetItem(dlg, IT_LISTA);
    li_DefineLineas(lista, s_estado.lineas, dato, NULL);
    li_SetFuncDobleClic(lista, dobleclic);
    dlg_IgualaAnchoBotones(dlg, IT_TODOS, IT_NINGUNO);
    qitem desde = dlg_GetItem(dlg, IT_DESDE), hasta = dlg_GetItem(dlg, IT_HASTA), entre = dlg_GetItem(dlg, IT_ENTRE);
    // Each of these three hangs on the item placed just before it, so their order matters.
    dlg_ColocaItemDerecha(dlg, desde, dlg_GetItem(dlg, IT_INTERVALO), 1);
    dlg_ColocaItemDerecha(dlg, entre, desde, 1);
    dlg_ColocaItemDerecha(dlg, hasta, entre, 1);
    char t[16];
    snprintf(t, sizeof t, "%2hu", s_estado.primero);
    dlg_SetTextoItem(dlg, desde, t);
    snprintf(t, sizeof t, "%2hu", obra->numGrupos);
    dlg_SetTextoItem(dlg, hasta, t);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_TODOS), item_todos);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_NINGUNO), item_ninguno);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_INTERVALO), item_intervalo);
    dlg_SetFuncItem(desde, item_extremo);
    dlg_SetFuncItem(hasta, item_extremo);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    dlg_LiberaDlog(dlg);
    BOOL aceptado = FALSO;
    if (r == 1) {
        for (uint16_t g = s_estado.primero; g <= obra->numGrupos; g++) flags[g] = s_estado.flags[g];
        aceptado = CIERTO;
    }
    s_estado = estado_t{};
    return aceptado;
}

void dgvisgr_texto_grupos(uint16_t primero, uint16_t ultimo, const int16_t *flags, uint16_t longitud, char *texto)
{
    if (texto == nullptr) return;
    std::string t;
    bool completo = true;
    // 32 bits wide, because a 16-bit index would wrap to 0 after a last group of 65535 and the
    // loop would not end.
    uint32_t i = primero;
    while (flags != nullptr && i <= ultimo) {
        if (flags[i] == 0) {
            i++;
            continue;
        }
        uint32_t fin = i;
        while (fin + 1 <= ultimo && flags[fin + 1] != 0) fin++;
        std::string tramo = t.empty() ? "" : ",";
        // Groups 1, 2, 3, 5 and 6 give "1a3,5,6".
        if (fin - i >= 2) tramo += std::to_string(i) + "a" + std::to_string(fin);
        else if (fin - i == 1) tramo += std::to_string(i) + "," + std::to_string(fin);
        else tramo += std::to_string(i);
        // An exact fit is refused too: "1a3,5" has 5 characters and needs a length of 6; with 5
        // the result is "1a3..".
        if (t.size() + tramo.size() >= longitud) {
            completo = false;
            break;
        }
        t += tramo;
        i = fin + 1;
    }
    // Groups 1, 3 and 5 in a length of 4: "1,3" went in and ",5" did not, leaving room for one
    // dot, so the text falls back to "1" and ends as "1...".
    if (!completo && longitud > 0 && t.size() + 1 >= longitud) {
        const size_t coma = t.rfind(',');
        if (coma != std::string::npos) t.resize(coma);
    }
    if (t.size() > longitud) t.resize(longitud);
    t.resize(longitud, completo ? ' ' : '.');
    t.copy(texto, longitud);
    texto[longitud] = '\0';
}
