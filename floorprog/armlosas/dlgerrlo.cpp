// dlgerrlo.cpp - the errors of a slab panel in a dialog (see dlgerrlo.h).
#include "dlgerrlo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dpa.h"
#include "inrearfo.h"
#include "listaitm.h"
#include "listas.h"
#include "mpa.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "utildlg.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"

// Runs one dialog over the panels of a floor that have slab errors. del_dialogo_errores_losas
// opens the error index, reads the dialog once and calls muestra_panyo for each panel. The
// callbacks leave the wanted direction in s_navegacion, and del_siguiente_panyo_con_error turns it
// into the next panel until the user closes or no panel is left. The list control reads its texts
// from s_lineas, so that vector has to stay unchanged while the dialog runs. All this state is
// static: one dialog at a time.
#define MODULO_FUENTE "dlgerrlo"

enum {
    IT_LISTA = 0,
    IT_EXPLICACION = 1,
    IT_ROT_PANYO = 2,
    IT_PANYO = 3,
    IT_FORJADO = 4,
    IT_ROT_UNIDIR = 5,
    IT_ROT_CANTO = 6,
    IT_CANTO = 7,
    IT_NECESARIO = 8,
    IT_ROT_RETICULAR = 9,
    IT_ROT_ABACO = 10,
    IT_ANTERIOR = 11,
    IT_SIGUIENTE = 13,
    IT_ANTERIOR_2 = 14,
    IT_ROT_2 = 15,
    IT_SIGUIENTE_2 = 16,
    IT_ROT_3 = 17
};

static const erl_t *s_errores = NULL;   // the errors of the panel shown
static int8_t s_navegacion = 0;
static std::vector<std::string> s_lineas;

int8_t del_navegacion(void) { return s_navegacion; }

/* ---------------------------------------------------------------- values */

// Error i's kind and value, read from the record's 12 bytes.
static BOOL error_i(const erl_t *e, int i, int32_t *tipo, double *valor)
{
    // Outside the record neither output is written, so callers set both beforehand.
    if (e == NULL || e->errores == NULL || i < 0 || i >= e->num) return FALSO;
    // Records are packed without padding: error 2 starts at byte 24 and its value at byte 28.
    // Copying the value byte by byte avoids reading a misaligned double.
    const uint8_t *b = e->errores + (size_t)i * ERRLOSA_TAM_ERROR;
    const uint32_t t = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    *tipo = (int32_t)t;
    memcpy(valor, b + 4, sizeof *valor);   // little-endian on the suite's machines
    return CIERTO;
}

int del_canto_necesario(const erl_t *errores, const panyo_t *pa)
{
    if (errores == NULL || errores->num == 0) return pa != NULL ? (int)std::lround(pa_canto(NULL, pa) * 100) : 0;
    double mayor = 0.;
    for (int i = 0; i < errores->num; i++) {
        int32_t tipo = 0;
        double valor = 0.;
        // Infinite and NaN values are passed over; one infinite value would otherwise decide the
        // maximum.
        if (!error_i(errores, i, &tipo, &valor) || !std::isfinite(valor)) continue;
        // The small allowance keeps binary noise from adding a centimetre: 0.07 * 100 is
        // 7.000000000000001 as a double, and a bare ceil would give 8.
        const double cm = std::ceil(valor * 100 - 0.0005);   // a minimum depth: rounded up
        if (cm > mayor) mayor = cm;
    }
    // Capped before the cast, since converting a double beyond the range of int is undefined.
    return mayor > 1e6 ? 1000000 : (int)mayor;
}

int del_limita_canto(const char *texto)
{
    // strtol skips the leading blanks that pon_entero writes and stops at the first other
    // character: " 25 cm" gives 25. A number too long for a long saturates and ends up at the
    // maximum.
    const long v = texto != NULL ? strtol(texto, NULL, 10) : 0;
    return v < DEL_CANTO_MINIMO ? DEL_CANTO_MINIMO : v > DEL_CANTO_MAXIMO ? DEL_CANTO_MAXIMO : (int)v;
}

void del_texto_error(const erl_t *errores, int i, char *buf, size_t tam)
{
    if (buf == NULL || tam == 0) return;
    // The text is empty from here on, so an index out of range or an unknown kind still leaves a
    // valid string.
    buf[0] = '\0';
    int32_t tipo = 0;
    double valor = 0.;
    if (!error_i(errores, i, &tipo, &valor)) return;
    if (tipo < 0 || tipo > 3) {
        aviso_interno("Tipo de error de losa %d desconocido", FALSO, (int)tipo);
        return;
    }
    char *formato = msg_expande(tu_clave_mensaje(DEL_MSG_ERROR + tipo));
    // the catalog text is a format of one real at most
    int reales = 0;
    for (const char *c = formato != NULL ? formato : ""; *c != '\0'; c++)
        if (*c == '%') {
            // A doubled percent sign prints one and takes no argument, so both characters are
            // passed over.
            if (c[1] == '%') {
                c++;
                continue;
            }
            reales++;
        }
    // snprintf gets a single value, so a text asking for more than one would read arguments that
    // were not passed; such a text is copied as it stands.
    if (formato != NULL && reales <= 1) snprintf(buf, tam, formato, valor);
    else snprintf(buf, tam, "%s", formato != NULL ? formato : "");
    msg_libera(formato);
}

/* ---------------------------------------------------------------- the panels */

panyo_t *del_siguiente_panyo_con_error(int16_t sentido, nodo_lista_t **nodo, lista_t *panyos, BOOL circular)
{
    if (nodo == NULL || *nodo == NULL || panyos == NULL) return NULL;
    nodo_lista_t *inicio = *nodo, *n = *nodo;
    // Bounds the walk to one step more than the list's length, whatever the starting node.
    for (int32_t vistos = 0, total = l_longitud(panyos); vistos <= total; vistos++) {
        if (circular) n = sentido < 0 ? l_anterior_circular(n, panyos) : l_siguiente_circular(n, panyos);
        else n = sentido < 0 ? l_anterior(n, panyos) : l_siguiente(n, panyos);
        // The end of the list, or the start reached again going round. *nodo is left as it was,
        // and the starting panel is not returned even if it has errors itself.
        if (n == NULL || n == inicio) return NULL;
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa != NULL && pa_error_losa(pa) > 0) {
            *nodo = n;
            return pa;
        }
    }
    return NULL;
}

/* ---------------------------------------------------------------- the dialog's items */

static void *dato_linea(int16_t, int16_t lin, int16_t)
{
    static char vacio[1] = "";
    // Gives the list a pointer into s_lineas rather than a copy. Rows outside the vector get an
    // empty text instead of NULL.
    return lin >= 0 && (size_t)lin < s_lineas.size() ? (void *)s_lineas[(size_t)lin].c_str() : vacio;
}

static void pon_entero(qdlog d, int id, int v)
{
    char t[16];
    snprintf(t, sizeof t, "%3d", v);
    dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
}

// No kind of error has an explanation of its own: item 1 stays hidden.
static int16_t cambio_linea(qdlog d, qitem, qevt)
{
    dlg_OcultaItem(d, dlg_GetItem(d, IT_EXPLICACION));
    return 0;
}

int16_t del_item_canto(qdlog d, qitem it, qevt)
{
    // Writes the limited value back into the field itself, so a typed 3 turns into 7 and 500 into
    // 200.
    pon_entero(d, IT_CANTO, del_limita_canto(dlg_GetTextoItem(it)));
    return 0;
}

int16_t del_item_necesario(qdlog d, qitem it, qevt)
{
    // The limits apply here too: a required depth of 215 cm puts 200 in the depth field.
    pon_entero(d, IT_CANTO, del_limita_canto(dlg_GetTextoItem(it)));
    return 0;
}

static int16_t navega(qdlog, qitem it, qevt)
{
    const int id = dlg_GetIdItem(it);
    if (id == IT_ANTERIOR || id == IT_ANTERIOR_2) s_navegacion = -1;
    else if (id == IT_SIGUIENTE || id == IT_SIGUIENTE_2) s_navegacion = 1;
    else error_aserto("elemento de navegacion inesperado", MODULO_FUENTE, __LINE__);
    // Ends the run with 2. muestra_panyo keeps the typed depth for any positive result, so
    // stepping to another panel does not lose it.
    dlg_TerminaDlog(2);
    return 1;
}

static void prepara_dialogo(qdlog d)
{
    dlg_SetFuncItem(dlg_GetItem(d, IT_LISTA), cambio_linea);
    for (int id : {IT_ANTERIOR, IT_ANTERIOR_2, IT_SIGUIENTE, IT_SIGUIENTE_2}) dlg_SetFuncItem(dlg_GetItem(d, id), navega);
    dlg_SetFuncItem(dlg_GetItem(d, IT_CANTO), del_item_canto);
    dlg_SetFuncItem(dlg_GetItem(d, IT_NECESARIO), del_item_necesario);
    // Each item is placed against the one before it, so the depth field has to be in position
    // before the required depth is set beside it.
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_CANTO), dlg_GetItem(d, IT_ROT_CANTO), 1);
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_NECESARIO), dlg_GetItem(d, IT_CANTO), 1);
}

// The panel's mark on the floor: drawn once shows it, again removes it.
static void marca_panyo(panyo_t *pa, planta_uni_t *planta) { mpa_redibuja_panyo(pa, 1, planta); }

// The 1-based place of pa in the floor's panel list.
static int posicion(const panyo_t *pa, planta_uni_t *planta)
{
    lista_t *l = pl_panyos(planta);
    int k = 1;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l), k++)
        if (l_dato(n) == pa) return k;
    return 0;
}

// One panel's run of the dialog; applies a changed depth of a solid slab.
static void muestra_panyo(panyo_t *pa, qdlog d, planta_uni_t *planta, BOOL hayIndice)
{
    marca_panyo(pa, planta);
    erl_t *errores = hayIndice && pa_lo_id_losa(pa) != 0 ? errlosa_lee(pa_lo_id_losa(pa)) : NULL;
    s_errores = errores;
    pon_entero(d, IT_PANYO, posicion(pa, planta));
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_PANYO), dlg_GetItem(d, IT_ROT_PANYO), 1);
    // The same dialog serves panel after panel: whatever the previous panel's kind showed is
    // hidden first, and the branches below show what this kind needs.
    for (int id = IT_FORJADO; id <= IT_SIGUIENTE; id++) dlg_OcultaItem(d, dlg_GetItem(d, id));
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ROT_2));
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ROT_3));
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_SIGUIENTE_2), dlg_GetItem(d, IT_ROT_2), 1);
    dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_SIGUIENTE), dlg_GetItem(d, IT_SIGUIENTE - 1), 1);
    s_lineas.clear();
    const int num = errores != NULL ? errores->num : 0;
    for (int i = 0; i < num; i++) {
        char t[160];
        del_texto_error(errores, i, t, sizeof t);
        s_lineas.push_back(t);
    }
    // Handed over again after each refill, because the row count changes and the old string
    // pointers are no longer valid.
    li_DefineLineas(dlg_GetItem(d, IT_LISTA), (int16_t)s_lineas.size(), dato_linea, NULL);
    if (num > 0) {
        dlg_PonCeldaActualLista(dlg_GetItem(d, IT_LISTA), 0, 0);
        cambio_linea(d, dlg_GetItem(d, IT_LISTA), NULL);
    }
    dlg_OcultaItem(d, dlg_GetItem(d, IT_EXPLICACION));
    const BOOL losa = pa_losa(pa);
    // Kept in whole centimetres as the field shows it, so that the comparison after the run sees
    // only a real change.
    const int canto = (int)std::lround(pa_canto(NULL, pa) * 100);
    if (pa_tipo_panyo(pa) == PANYO_UNIDIR || pa_reticular(pa)) {
        dlg_MuestraItem(d, dlg_GetItem(d, pa_reticular(pa) ? IT_ROT_RETICULAR : IT_ROT_UNIDIR));
        const char *nombre = pa_nombre_forjado(pa);
        dlg_SetTextoItem(d, dlg_GetItem(d, IT_FORJADO), nombre != NULL ? nombre : "");
        dlg_MuestraItem(d, dlg_GetItem(d, IT_FORJADO));
        dlg_ColocaItemDerecha(d, dlg_GetItem(d, IT_FORJADO),
                              dlg_GetItem(d, pa_reticular(pa) ? IT_ROT_RETICULAR : IT_ROT_UNIDIR), 1);
    } else if (losa) {
        dlg_MuestraItem(d, dlg_GetItem(d, IT_ROT_CANTO));
        pon_entero(d, IT_CANTO, canto);
        pon_entero(d, IT_NECESARIO, del_canto_necesario(errores, pa));
        for (int id : {IT_CANTO, IT_NECESARIO}) dlg_MuestraItem(d, dlg_GetItem(d, id));
        // A solid slab uses both sets of step buttons; for the other kinds items 11 to 13 stay
        // hidden and 14 and 16 serve.
        for (int id = IT_ANTERIOR; id <= IT_ROT_3; id++) dlg_MuestraItem(d, dlg_GetItem(d, id));
    } else if (pa_abaco(pa)) {
        dlg_MuestraItem(d, dlg_GetItem(d, IT_ROT_ABACO));
    } else {
        error_aserto("tipo de panyo sin errores de losa", MODULO_FUENTE, __LINE__);
    }
    const int16_t r = dlg_EjecutaDlog(d);
    // A result of 0 or less drops whatever was typed.
    if (r > 0 && losa) {   // accepted, or left for another panel: the typed depth is kept
        const int nuevo = del_limita_canto(dlg_GetTextoItem(dlg_GetItem(d, IT_CANTO)));
        if (nuevo != canto) dpa_cambia_canto(pa, (uint16_t)nuevo, 1, planta);
    }
    s_errores = NULL;
    errlosa_libera(errores);
    marca_panyo(pa, planta);
}

int8_t del_dialogo_errores_losas(panyo_t *pa, planta_uni_t *planta, BOOL circular)
{
    s_navegacion = 0;
    if (pa == NULL || planta == NULL) return 0;
    const char *obra = vdefObra.nombre;
    // Without the index the dialog still runs, with an empty list for each panel, and nothing has
    // to be closed at the end.
    const BOOL abierto = obra != NULL && errlosa_existe(obra) && errlosa_abre(obra);
    qdlog d = res_LeeDialogo(DEL_RECURSOS, DEL_DIALOGO, -2);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) {
        if (abierto) errlosa_cierra();
        return 0;
    }
    prepara_dialogo(d);
    lista_t *panyos = pl_panyos(planta);
    nodo_lista_t *nodo = NULL;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
        if (l_dato(n) == pa) nodo = n;
    ASERTO_TEXTO(nodo != NULL, "nodo != NULL");
    while (nodo != NULL && pa != NULL) {
        // Cleared before each run; a direction left from the previous step would otherwise make
        // closing the dialog look like another step.
        s_navegacion = 0;
        muestra_panyo(pa, d, planta, abierto);
        if (s_navegacion == 0) break;
        // With no panel left this ends the loop while s_navegacion keeps its direction, which is
        // how the caller learns that the walk goes on beyond the panels.
        pa = del_siguiente_panyo_con_error(s_navegacion, &nodo, panyos, circular);
    }
    dlg_LiberaDlog(d);
    s_lineas.clear();
    if (abierto) errlosa_cierra();
    return s_navegacion;
}
