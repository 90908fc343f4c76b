// dgtlista.cpp - the single-list slab table editors' shared part (dgtlista.h).
#define MODULO_FUENTE "dgtlista (TABLAARM)"

#include "dgtlista.h"

#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dgdiaut.h"
#include "dgt.h"
#include "dgtrelo.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "tabgen.h"

// Runs the modal editor of one table of the job whose line layout it does not know: line size,
// cell callbacks, validation and bar use come from the dgtlista_t the caller fills. dgtlista_edita
// copies the table, lets the dialog change the job's own table in place, and at the end frees
// either the copy or the edited table. Items reach dgtlista_item through item_cb, and a positive
// result must pass cierre before the dialog ends. The callbacks find the editor through s_e, so
// only one can be open at a time.
enum { ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR };

// The editor open: the callbacks of the dialog and of the selection group
// reach it here.
static dgtlista_t *s_e = NULL;

#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

static tabla_armado_t *tabla_de(const void *e);

// Looks the table up again on each call, because carga_tabla replaces the pointer in the job's
// slot while the dialog runs. Gives NULL without an editor or a slot.
tabla_armado_t *dgtlista_tabla(const dgtlista_t *e)
{
    if (e == NULL) return NULL;
    tabla_armado_t **slot = dgtcomun_tabla_tipo(e->datosRes, e->tipo, USHRT_MAX);
    return slot != NULL ? *slot : NULL;
}

// The table of an editor, as the selection group asks for it.
static tabla_armado_t *tabla_de(const void *e) { return dgtlista_tabla((const dgtlista_t *)e); }

// An empty diameter set also gives 0, so the caller cannot tell it from a real index 0.
uint8_t dgtlista_primer_diametro(const dgtlista_t *e)
{
    tabla_armado_t *t = dgtlista_tabla(e);
    return t != NULL && t->diametros.numDiams > 0 ? (uint8_t)t->diametros.indDiam[0] : 0;
}

static qitem item(int16_t id) { return s_e != NULL && s_e->dlg != NULL ? dlg_GetItem(s_e->dlg, id) : NULL; }
// Stricter than item(): the dialog must also be the current one before a cell is moved or a key is
// sent to the list.
static BOOL activo(void) { return s_e != NULL && s_e->dlg != NULL && dlg_GetDlogPtr() == s_e->dlg; }

static void fuera_de_columna_0(void)
{
    qitem l = item(s_e->idLista);
    if (l != NULL && activo() && li_GetNumLineas(l) > 0) dgtcomun_columna_edicion(s_e->dlg, l);
}

// Shows the lines again after their number or content changes. With tecla 0 the cell in edition is
// kept, otherwise the key is passed to the list to move there.
static void redefine(int16_t tecla)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    qitem l = item(s_e->idLista);
    if (t == NULL || l == NULL) return;
    const int16_t lin = h_LineaEdListaItem(l), col = h_ColumnaEdListaItem(l);
    li_DefineLineas(l, (int16_t)t->numEntradas, s_e->celda, s_e->cambia);
    if (tecla == 0 && lin >= 0 && lin < t->numEntradas) li_SetCeldaActual(l, lin, col);
    if (activo() && tecla != 0) li_TeclaNavegacion(l, tecla);
    fuera_de_columna_0();
}

static void rellena_diametros(void)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    if (t == NULL || s_e->dlg == NULL) return;
    dgt_rellena_diametros_tabla(s_e->dlg, s_e->idPopup, s_e->idDiametros, t->diametros.numDiams,
                                t->diametros.indDiam, s_e->datosRes, s_e->tipo, TXT(s_e->tCabecera), NULL, USHRT_MAX);
}

void dgtlista_elige_diametro(dgtlista_t *e, qdlog dlg, qitem lista, uint8_t numBarras, uint8_t *indDiam)
{
    tabla_armado_t *t = dgtlista_tabla(e);
    if (t == NULL || lista == NULL) return;
    qevt ev = dlg_EventoActual();
    const BOOL teclado = ev != NULL && ev->tipo == _EVT_KEYB;
    // Without bars there is no diameter to choose: the keyboard passes on to the next cell, the
    // mouse only gets a beep.
    if (numBarras == 0) {
        if (teclado) li_MueveCelda(dlg, lista, 0, 1);
        else sonido_pitido(1);
        return;
    }
    const uint16_t pos = dgt_posicion_diametro(&t->diametros, *indDiam);
    ASERTO(pos != USHRT_MAX);
    const int16_t pre = pos == USHRT_MAX ? 0 : (int16_t)pos;
    pop_SetSeleccion(dlg, e->idPopup, pre);
    const int16_t r = h_PopUpEnCelda(dlg, lista, dlg_GetItem(dlg, e->idPopup));
    // The popup answers with a position in the table's diameters, while the line keeps the index
    // in the series: with indDiam {3, 5, 8}, choosing position 2 stores 8. A negative answer or
    // the same position leaves the line and the modified flag alone.
    if (r >= 0 && r != pre && r < t->diametros.numDiams) {
        *indDiam = (uint8_t)t->diametros.indDiam[r];
        *e->modificada = CIERTO;
    }
    h_RedibujaLista(lista);
    if (teclado) li_MueveCelda(dlg, lista, 0, 1);
    fuera_de_columna_0();
}

// ---------------------------------------------------------------- the selection group's operations

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    // Answers 1 to go on, 0 when the user declines to save, -1 when there is no table or it fails
    // validation. carga_tabla stops only at -1, so after a 0 it still loads the other table;
    // cierre accepts only 1.
    tabla_armado_t *t = dgtlista_tabla(s_e);
    if (t == NULL) return -1;
    // An unchanged table with a number needs no work. One numbered USHRT_MAX goes on even when
    // unchanged: it is validated and sorted without a question, but not saved below.
    if (!modificada && numero != USHRT_MAX) return 1;
    if (numero != USHRT_MAX && preguntar && di_DlogSiNo(TXT(s_e->tGuardar), t->nombre != NULL ? t->nombre : "") != 1)
        return 0;
    if (!s_e->valida()) return -1;
    dgt_ordena_tabla(s_e->datosRes, s_e->tipo, t);
    if (numero != USHRT_MAX) dgt_guarda_tabla(s_e->datosRes, t, s_e->tipo, FALSO, numero, s_e->norma);
    return 1;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    if (t == NULL) return NULL;
    uint16_t *r = dgt_llena_tablas(dlg, popup, s_e->tipo, FALSO, s_e->norma, t->diametros.serie, t->numTabla,
                                   s_e->indTablas, s_e->numTablas);
    // num may be NULL, as when dgtlista_edita calls; the count is then read from the editor.
    if (num != NULL) *num = *s_e->numTablas;
    return r;
}

static uint16_t carga_tabla(qdlog, void *, uint16_t posicion, BOOL avisar)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(s_e->tSinLineas));
        return USHRT_MAX;
    }
    if (avisar && valida_y_guarda(NULL, t->numTabla, *s_e->modificada, CIERTO) == -1) return USHRT_MAX;
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < *s_e->numTablas);
    if (posicion >= *s_e->numTablas) return USHRT_MAX;
    const uint16_t numero = (*s_e->indTablas)[posicion];
    // Loaded before the current table is freed, so that a failed load leaves the job with the
    // table it had.
    tabla_armado_t *nueva = dgt_carga_tabla(s_e->datosRes, s_e->tipo, FALSO, numero, s_e->norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;
    *s_e->modificada = FALSO;
    // The slot must receive the new table before redefine and rellena_diametros, which both fetch
    // the table through it.
    dgt_libera_tabla(s_e->tipo, t);
    *dgtcomun_tabla_tipo(s_e->datosRes, s_e->tipo, USHRT_MAX) = nueva;
    redefine(0);
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    return t != NULL ? dgtrelo_numero_libre(t->diametros.serie, s_e->norma, s_e->tipo, titulo) : USHRT_MAX;
}

// ---------------------------------------------------------------- items

static void boton_diametros(void)
{
    tabla_armado_t *t = dgtlista_tabla(s_e);
    const serie_diametros_t *s = dgtcomun_diametros_tabla(s_e->datosRes, s_e->tipo, USHRT_MAX);
    if (t == NULL || s == NULL) return;
    const char *lineas = (const char *)t->lista.v;
    // One mark for each diameter of the series, set when some line uses it.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        uint16_t d[3];
        const int n = s_e->usa(lineas + i * s_e->tamLinea, d);
        for (int k = 0; k < n; k++)
            if (d[k] < s->numDiams) usados[d[k]] = 1;
    }
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) != 1) return;
    for (uint16_t i = t->numEntradas; i-- > 0;) {
        uint16_t d[3];
        const int n = s_e->usa((const char *)t->lista.v + i * s_e->tamLinea, d);
        BOOL borra = FALSO;
        for (int k = 0; k < n; k++)
            borra = borra || (d[k] < s->numDiams && usados[d[k]] && dgt_posicion_diametro(&t->diametros, d[k]) == USHRT_MAX);
        if (borra) {
            h2_BorraElemento(&t->lista.v, t->numEntradas, i, s_e->tamLinea);
            t->numEntradas--;
        }
    }
    redefine(0);
    rellena_diametros();
    *s_e->modificada = CIERTO;
}

int16_t dgtlista_item(dgtlista_t *e, qdlog dlg, qitem it)
{
    tabla_armado_t *t = dgtlista_tabla(e);
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    // The range test needs the ids of the selection group to stay consecutive, from 2 to 6.
    // carga_tabla, handed over here, frees the table t points to, so t must not be used after the
    // call.
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, tabla_de, e,
                                          e->datosRes, carga_tabla, valida_y_guarda, llena_tablas, numero_libre,
                                          *e->indTablas, *e->numTablas, e->modificada, TXT(e->tSinLineas)))
            redefine(0);
    } else if (id == e->idMas || id == e->idMenos || id == e->idCopia) {
        *e->modificada = CIERTO;
        const int16_t lin = h_LineaEdListaItem(item(e->idLista));
        if (id == e->idMas) {
            // The room is made first, as lista.v may move; the new line's address is worked out
            // afterwards and the count rises once the line is filled.
            h2_AnyadeElemento(&t->lista.v, t->numEntradas, e->tamLinea);
            e->linea_nueva((char *)t->lista.v + t->numEntradas * e->tamLinea);
            t->numEntradas++;
            redefine(5);
        } else if (lin >= 0 && lin < t->numEntradas) {
            if (id == e->idMenos) {
                h2_BorraElemento(&t->lista.v, t->numEntradas, lin, e->tamLinea);
                t->numEntradas--;
                redefine(0);
            } else {
                h2_AnyadeElemento(&t->lista.v, t->numEntradas, e->tamLinea);
                // Source and target are both taken from lista.v after it has grown, never from a
                // pointer kept from before.
                memcpy((char *)t->lista.v + t->numEntradas * e->tamLinea, (char *)t->lista.v + lin * e->tamLinea,
                       e->tamLinea);
                t->numEntradas++;
                redefine(e->copiaAlFinal ? 5 : 0);
            }
        }
    } else if (id == e->idDiametros) {
        boton_diametros();
    }
    return 1;
}

static int16_t item_cb(qdlog dlg, qitem it, qevt) { return dgtlista_item(s_e, dlg, it); }

static void dibuja(qdlog) { fuera_de_columna_0(); }

static int16_t cierre(qdlog, int16_t resultado)
{
    // Cancelling closes without any check, since dgtlista_edita then puts the copy back.
    if (resultado <= 0) return 1;
    tabla_armado_t *t = dgtlista_tabla(s_e);
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(s_e->tSinLineas));
        return 0;
    }
    // valida_y_guarda skips validation for an unchanged table with a number; editors with
    // validaSiempre want it checked all the same.
    if (s_e->validaSiempre && !s_e->valida()) return 0;
    return valida_y_guarda(NULL, t->numTabla, *s_e->modificada, CIERTO) == 1 ? 1 : 0;
}

int16_t dgtlista_edita(dgtlista_t *e, datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    tabla_armado_t **slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (slot == NULL || *slot == NULL) return 0;   // the job has no table of the kind
    s_e = e;
    e->datosRes = datosRes;
    e->tipo = tipo;
    e->norma = norma;
    *e->modificada = (*slot)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    // Must come before the first TXT, which rellena_diametros already uses for its heading.
    msg_inic_textos(TAB_CATALOGO, e->numTextos, e->textos);
    if (e->ordenaAlAbrir) dgt_ordena_tabla(datosRes, tipo, *slot);
    // Taken after the optional sort, so with ordenaAlAbrir a cancelled edit gives back the table
    // sorted.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *slot);
    int16_t r = 0;
    e->dlg = res_LeeDialogo(e->recursos, e->dialogo, -2);
    ASERTO_PUNTERO(e->dlg);
    if (e->dlg != NULL) {
        for (qitem it = e->dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_cb);
        llena_tablas(e->dlg, item(ID_TABLAS), datosRes, NULL);
        li_DefineLineas(item(e->idLista), (int16_t)(*slot)->numEntradas, e->celda, e->cambia);
        li_SetFuncDobleClic(item(e->idLista), e->dobleClic);
        // The popup stays hidden until dgtlista_elige_diametro opens it over a cell.
        dlg_OcultaItem(e->dlg, item(e->idPopup));
        rellena_diametros();
        dgtcomun_botones_mas_menos(e->dlg, item_cb, e->idLista, e->idMas, e->idMenos, e->idCopia);
        dgtcomun_inicia_seleccion_tabla(e->dlg, (*slot)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*slot)->nombre);
        dlg_SetFuncDib(e->dlg, dibuja);
        r = dlg_EjecutaDlogFunc(e->dlg, cierre);
    }
    // Asked for again because the slot may hold another table by now, loaded during the dialog.
    slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    // Exactly one of the two tables survives. r is still 0 when the dialog could not be read, so
    // that case also puts the copy back.
    if (r == 1) {
        dgt_libera_tabla(tipo, copia);
    } else {
        dgt_libera_tabla(tipo, *slot);
        *slot = copia;
    }
    libera_dialogo_si_hay(e->dlg);
    e->dlg = NULL;
    msg_fin_textos();
    ASERTO((*e->indTablas != NULL) == (*e->numTablas != 0));
    // The list of table numbers lasts for one run: it is freed and its count set to 0, so the next
    // opening starts with none.
    if (*e->indTablas != NULL) mem_free(*e->indTablas);
    *e->indTablas = NULL;
    *e->numTablas = 0;
    s_e = NULL;
    return r == 1 ? 1 : 0;
}
