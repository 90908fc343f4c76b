// dgtcomun.cpp - what every reinforcement table dialog shares (dgtcomun.h).
#define MODULO_FUENTE "dgtcomun (TABLAARM)"

#include "dgtcomun.h"
#include "dgtceldas.h"

#include "tablasob.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <cstring>
#include <string>
#include <vector>

#include "datmater.h"
#include "dxcolor.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "zonas.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "popupitm.h"
#include "tabrec.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "tabgen.h"

// Runs the controls and helpers that the reinforcement table dialogs share: the group that
// switches between an installed table and a new one, the diameter texts and pop-ups, the searches
// for equal or overlapping lines, and the painting of coloured cells. A dialog first calls the
// start routine of the group, then passes it each item event; its own callbacks load, prepare,
// list and store the tables. USHRT_MAX as a table number means a new table, not yet stored. The
// position kept here is the one static value between events, so it serves one open group at a
// time.
static uint16_t m_antTabla = USHRT_MAX;

// ---------------------------------------------------------------- kinds

tabla_armado_t **dgtcomun_tabla_tipo(datosRes_t *d, int16_t tipo, uint16_t indSerieViga)
{
    return obra_tabla_de_tipo_res(d, tipo, indSerieViga);
}

// Goes from the kind to its table and from the table to its series of diameters. NULL comes back
// when the kind has no slot, the slot holds no table, or the series index is beyond the job's
// series, so callers must test it.
const serie_diametros_t *dgtcomun_diametros_tabla(const datosRes_t *d, int16_t tipo, uint16_t indSerieViga)
{
    // The cast only lets a constant job go through the lookup that returns a writable slot;
    // nothing is written through it here.
    tabla_armado_t **slot = dgtcomun_tabla_tipo(const_cast<datosRes_t *>(d), tipo, indSerieViga);
    if (slot == NULL) return NULL;
    const tabla_armado_t *t = *slot;
    ASERTO_PUNTERO(t);
    if (t == NULL) return NULL;
    // The column tie table gives its series through a different accessor from the other kinds;
    // reading it with the common one would look up the wrong series.
    const uint16_t s = (tipo == TABLA_ESTR_PILARES) ? tab_serie_estr(t) : tab_serie(t);
    ASERTO(s < d->numSeries);
    if (s >= d->numSeries || d->serie == NULL) return NULL;
    return &d->serie[s];
}

// Common step of the three getters below. An index beyond the series gives NULL, which they turn
// into an empty name or 0.0, so a caller cannot tell a missing diameter from one with an empty
// name or zero size.
static const diametro_t *diametro(const datosRes_t *d, int16_t tipo, uint16_t i, uint16_t indSerieViga)
{
    const serie_diametros_t *s = dgtcomun_diametros_tabla(d, tipo, indSerieViga);
    if (s == NULL) return NULL;
    ASERTO(i < s->numDiams);
    if (i >= s->numDiams) return NULL;
    return &s->diam[i];
}

const char *dgtcomun_nombre_diametro(const datosRes_t *d, int16_t tipo, uint16_t i, uint16_t indSerieViga)
{
    const diametro_t *di = diametro(d, tipo, i, indSerieViga);
    return di != NULL && di->nombre != NULL ? di->nombre : "";
}
double dgtcomun_area_diametro(const datosRes_t *d, int16_t tipo, uint16_t i, uint16_t indSerieViga)
{
    const diametro_t *di = diametro(d, tipo, i, indSerieViga);
    return di != NULL ? di->area_m2 : 0.0;
}
double dgtcomun_diam_mm_diametro(const datosRes_t *d, int16_t tipo, uint16_t i, uint16_t indSerieViga)
{
    const diametro_t *di = diametro(d, tipo, i, indSerieViga);
    return di != NULL ? di->diametro_mm : 0.0;
}

// Only kinds 9 to 32 are accepted, and among them the even ones give CIERTO: 10 does, 11 does not.
// Any other kind raises the internal error and gives FALSO.
BOOL dgtcomun_es_tipo_cimentacion(int16_t tipo)
{
    if (tipo < 9 || tipo > 32) {
        ERROR_INTERNO();
        return FALSO;
    }
    return tipo % 2 == 0 ? CIERTO : FALSO;
}

char dgtcomun_letra_tipo_tabla(int16_t tipo)
{
    switch (tipo) {
    case 2: case 6: case 9: case 10: return 'I';
    case 7: return 'H';
    case 8: return 'V';
    case 3: case 4: case 5: case 11: case 12: return 'S';
    default: ERROR_INTERNO(); return 'I';
    }
}

// ---------------------------------------------------------------- the selection group

static void copia_titulo(char *destino, const char *titulo)
{
    if (titulo == NULL) titulo = "";
    // Cuts a longer title to DGTCOMUN_LONG_TITULO characters; destino must have room for one more,
    // the closing zero.
    snprintf(destino, DGTCOMUN_LONG_TITULO + 1, "%s", titulo);
}

static void pon_titulo(qdlog dlg, qitem item, const char *titulo)
{
    char t[DGTCOMUN_LONG_TITULO + 1];
    copia_titulo(t, titulo);
    dlg_SetTextoItem(dlg, item, t);
}

// Lays the group out for its opening state. The pop-up and the title with its save button exclude
// each other: an installed table shows the first, a new one the other two. Nothing is changed if
// one of the five items is missing.
void dgtcomun_inicia_seleccion_tabla(qdlog dlg, uint16_t idTabla, int16_t idExistente, int16_t idNueva,
                                     int16_t idPopup, int16_t idTitulo, int16_t idGuardar, const char *titulo)
{
    qitem ex = dlg_GetItem(dlg, idExistente), nu = dlg_GetItem(dlg, idNueva), po = dlg_GetItem(dlg, idPopup),
          ti = dlg_GetItem(dlg, idTitulo), gu = dlg_GetItem(dlg, idGuardar);
    ASERTO(ex != NULL && nu != NULL && po != NULL && ti != NULL && gu != NULL);
    if (ex == NULL || nu == NULL || po == NULL || ti == NULL || gu == NULL) return;
    dlg_ColocaItemDerecha(dlg, po, ex, 0);
    dlg_ColocaItemDerecha(dlg, ti, nu, 0);
    // Being static, the position would otherwise survive from the dialog opened before and point
    // into another list of tables.
    m_antTabla = USHRT_MAX;
    if (idTabla != USHRT_MAX) {
        dlg_OcultaItem(dlg, ti);
        dlg_OcultaItem(dlg, gu);
        dlg_MuestraItem(dlg, po);
        dlg_MarcaRadio(dlg, ex);
    } else {
        dlg_OcultaItem(dlg, po);
        dlg_MuestraItem(dlg, ti);
        dlg_MuestraItem(dlg, gu);
        dlg_MarcaRadio(dlg, nu);
    }
    pon_titulo(dlg, ti, titulo);
}

uint16_t dgtcomun_tabla_anterior(void) { return m_antTabla; }

// The group showing an installed table (pop-up at posicion) or a new one.
static void muestra_existente(qdlog dlg, const dgtcomun_ids_t &ids, int16_t posicion)
{
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, ids.titulo));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, ids.guardar));
    dlg_MuestraItem(dlg, dlg_GetItem(dlg, ids.popup));
    pop_SetSeleccion(dlg, ids.popup, posicion);
    dlg_MarcaRadioId(dlg, ids.existente);
}

// The save button: CIERTO when the new table was stored.
static BOOL guarda_nueva(qdlog dlg, const dgtcomun_ids_t &ids, char *titulo, uint16_t *idTabla,
                         uint16_t numEntradas, void *datos, dgtcomun_prepara_t prepara, dgtcomun_lista_t lista,
                         dgtcomun_guarda_t guarda, BOOL *modificada, const char *textoSinEntradas)
{
    // Only a new table can be stored, so its number must still be USHRT_MAX. On each failure below
    // the radio goes back to the new table and the number stays as it was, which keeps the group
    // and the data in step.
    ASERTO(*idTabla == USHRT_MAX);
    if (numEntradas == 0) {
        di_DlogError("%s", 0, textoSinEntradas != NULL ? textoSinEntradas : "");
        dlg_MarcaRadioId(dlg, ids.nueva);
        return FALSO;
    }
    const uint16_t numero = guarda(datos, titulo);
    if (numero == USHRT_MAX) {
        di_DlogError("%s", 0, msg_texto(TAB_CATALOGO, 714));
        dlg_MarcaRadioId(dlg, ids.nueva);
        return FALSO;
    }
    // The table is prepared under the number that storing it has just given, so this cannot come
    // before the store.
    if (prepara(datos, numero, CIERTO, FALSO) == -1) {
        dlg_MarcaRadioId(dlg, ids.nueva);
        return FALSO;
    }
    *idTabla = numero;
    uint16_t num = 0;
    // The list is built again because the new table is not in the one the dialog had; the position
    // for the pop-up must come from this fresh list.
    const uint16_t *ind = lista(dlg, dlg_GetItem(dlg, ids.popup), datos, &num);
    const uint16_t pos = dgtcomun_indice_en_lista(ind, num, numero);
    ASERTO(pos != USHRT_MAX);
    muestra_existente(dlg, ids, pos == USHRT_MAX ? 0 : (int16_t)pos);
    *modificada = FALSO;
    return CIERTO;
}

// Handles one event of the group according to the item's id. titulo and idTabla are both input and
// output, and titulo must hold DGTCOMUN_LONG_TITULO + 1 characters. A step that is refused or
// cancelled puts the radio or the pop-up back to the state that idTabla still describes.
void dgtcomun_gestiona_seleccion_tabla(qdlog dlg, qitem item, int16_t idExistente, int16_t idNueva, int16_t idPopup,
                                       int16_t idTitulo, int16_t idGuardar, char *titulo, uint16_t *idTabla,
                                       uint16_t numEntradas, void *datos, dgtcomun_selecciona_t selecciona,
                                       dgtcomun_prepara_t prepara, dgtcomun_lista_t lista,
                                       dgtcomun_guarda_t guarda, const uint16_t *indTablas, uint16_t numTablas,
                                       BOOL *modificada, const char *textoSinEntradas)
{
    ASERTO(item != NULL && idTabla != NULL && titulo != NULL && modificada != NULL);
    if (item == NULL || idTabla == NULL || titulo == NULL || modificada == NULL) return;
    const dgtcomun_ids_t ids = {idExistente, idNueva, idPopup, idTitulo, idGuardar};
    const int16_t id = item->id;
    if (id == idExistente) {
        ASERTO(item->tipo == _RadioBoton);
        // A click on the radio already in force does nothing; without this the table would be
        // loaded again over the current one.
        if (*idTabla != USHRT_MAX) return;
        if (numEntradas == 0) {
            di_DlogError("%s", 0, textoSinEntradas != NULL ? textoSinEntradas : "");
            dlg_MarcaRadioId(dlg, idNueva);
            return;
        }
        // The answer is 0 to store the new table first, 1 to drop it and load an installed one, 2
        // to cancel. With 2 nothing is selected, elegida stays USHRT_MAX and the group returns to
        // the new table.
        const int16_t r = dgtcomun_pregunta_guardar(*modificada);
        if (r == 0) {
            guarda_nueva(dlg, ids, titulo, idTabla, numEntradas, datos, prepara, lista, guarda, modificada,
                         textoSinEntradas);
            return;
        }
        uint16_t elegida = USHRT_MAX;
        // Goes back to the installed table the user left when starting the new one, or to the
        // first in the list when there was none.
        const uint16_t ant = m_antTabla == USHRT_MAX ? 0 : m_antTabla;
        if (r == 1) {
            elegida = selecciona(dlg, datos, ant, FALSO);
            if (elegida != USHRT_MAX && ant < numTablas && indTablas != NULL)
                ASERTO(elegida == indTablas[ant]);
        }
        if (elegida == USHRT_MAX) {
            dlg_MarcaRadioId(dlg, idNueva);
            return;
        }
        muestra_existente(dlg, ids, (int16_t)ant);
        *idTabla = elegida;
    } else if (id == idNueva) {
        ASERTO(item->tipo == _RadioBoton);
        if (*idTabla == USHRT_MAX) return;
        if (numEntradas == 0) {
            di_DlogError("%s", 0, textoSinEntradas != NULL ? textoSinEntradas : "");
            dlg_MarcaRadioId(dlg, idExistente);
            return;
        }
        // The installed table is prepared before it turns into a new one; -1 means refused, and
        // the installed one stays selected.
        if (prepara(datos, *idTabla, *modificada, CIERTO) == -1) {
            dlg_MarcaRadioId(dlg, idExistente);
            return;
        }
        const uint16_t pos = dgtcomun_indice_en_lista(indTablas, numTablas, *idTabla);
        ASERTO(pos != USHRT_MAX);
        // Must be taken while idTabla still holds the installed number, since the next statement
        // overwrites it. It is a position in indTablas, not a table number.
        m_antTabla = pos;
        *idTabla = USHRT_MAX;
        qitem ti = dlg_GetItem(dlg, idTitulo);
        pon_titulo(dlg, ti, titulo);
        dlg_MuestraItem(dlg, ti);
        dlg_MuestraItem(dlg, dlg_GetItem(dlg, idGuardar));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, idPopup));
        dlg_MarcaRadioId(dlg, idNueva);
    } else if (id == idPopup) {
        ASERTO(item->tipo == _PopUpItem);
        const uint16_t antes = dgtcomun_indice_en_lista(indTablas, numTablas, *idTabla);
        const int16_t sel = pop_GetSeleccion(dlg, idPopup);
        // Choosing the same line again loads nothing. When the current table is not in the list,
        // antes is USHRT_MAX and no line counts as the same.
        if (sel < 0 || (uint16_t)sel == antes) return;
        const uint16_t r = selecciona(dlg, datos, (uint16_t)sel, CIERTO);
        if (r == USHRT_MAX) {
            // The pop-up already shows the refused choice, so it is set back to the table still
            // loaded, or to the first line if that table is not listed.
            pop_SetSeleccion(dlg, idPopup, antes == USHRT_MAX ? 0 : (int16_t)antes);
            return;
        }
        *idTabla = r;
        const uint16_t pos = dgtcomun_indice_en_lista(indTablas, numTablas, r);
        ASERTO(pos != USHRT_MAX);
        pop_SetSeleccion(dlg, idPopup, pos == USHRT_MAX ? 0 : (int16_t)pos);
    } else if (id == idTitulo) {
        ASERTO(item->tipo == _EditText);
        ASERTO(*idTabla == USHRT_MAX);
        if (*idTabla != USHRT_MAX) return;
        // The stored title may be shorter than the typed one, because the copy cuts it at the
        // limit.
        copia_titulo(titulo, dlg_GetTextoItem(item));
        *modificada = CIERTO;
    } else if (id == idGuardar) {
        ASERTO(*idTabla == USHRT_MAX);
        if (*idTabla != USHRT_MAX) return;
        guarda_nueva(dlg, ids, titulo, idTabla, numEntradas, datos, prepara, lista, guarda, modificada,
                     textoSinEntradas);
    }
}

// Wraps the handler above for dialogs that keep the title and number inside the table itself: it
// works on local copies and writes them back afterwards. The result tells the dialog whether the
// table changed number other than through the pop-up.
BOOL dgtcomun_gestiona_grupo_tabla(qdlog dlg, qitem item, const dgtcomun_ids_t *ids,
                                   tabla_armado_t *(*tabla)(const void *ctx), const void *ctx, void *datos,
                                   dgtcomun_selecciona_t selecciona, dgtcomun_prepara_t prepara,
                                   dgtcomun_lista_t lista, dgtcomun_guarda_t guarda, const uint16_t *indTablas,
                                   uint16_t numTablas, BOOL *modificada, const char *textoSinEntradas)
{
    tabla_armado_t *t = tabla(ctx);
    if (t == NULL || item == NULL) return FALSO;
    char titulo[DGTCOMUN_LONG_TITULO + 1];
    snprintf(titulo, sizeof titulo, "%s", t->nombre != NULL ? t->nombre : "");
    uint16_t num = t->numTabla;
    dgtcomun_gestiona_seleccion_tabla(dlg, item, ids->existente, ids->nueva, ids->popup, ids->titulo, ids->guardar,
                                      titulo, &num, t->numEntradas, datos, selecciona, prepara, lista, guarda,
                                      indTablas, numTablas, modificada, textoSinEntradas);
    // Asked for again because the callbacks may have put another table in place; the pointer taken
    // before the call must not be used after it.
    t = tabla(ctx);
    if (t == NULL) return FALSO;
    if (item->id == ids->titulo) {
        // The table owns its name, so the old text is released and a duplicate stored; the local
        // buffer ends with this call. Only the title item rewrites the name.
        if (t->nombre != NULL) cad_libera(t->nombre);
        t->nombre = cad_duplica(titulo);
    }
    // Has to be worked out before the number is written, as the comparison would then always be
    // equal.
    const BOOL rehacer = num != t->numTabla && item->id != ids->popup ? CIERTO : FALSO;
    t->numTabla = num;
    return rehacer;
}

int16_t dgtcomun_pregunta_guardar(BOOL modificada)
{
    // With nothing modified there is nothing to store, so the answer is the same as the No button
    // and no question appears.
    if (!modificada) return 1;
    const char *botones[3] = {di_TextoSi(-1), di_TextoNo(-1), di_TextoCancelar(-1)};
    const int16_t r = di_DlogBotones("", 0, "%s", 3, botones, FALSO, msg_texto(TAB_CATALOGO, 713));
    // Any answer outside the three buttons counts as Cancel, the choice that loses no data.
    return r < 0 || r > 2 ? 2 : r;
}

void dgtcomun_botones_mas_menos(qdlog dlg, dlg_func_item_t func, int16_t idBase, int16_t idMas, int16_t idMenos,
                                int16_t idCopia)
{
    h2_BotonesMasMenos(dlg, func, idBase, idMas, idMenos, idCopia, 1);
}

// ---------------------------------------------------------------- diameter texts

void dgtcomun_corta_texto_diametros(char *texto)
{
    // Cuts in place and appends two dots. The latest write is at index 62, so the buffer needs 63
    // characters even when the text is a little shorter.
    if (texto == NULL || strlen(texto) <= DGTCOMUN_LONG_TEXTO_DIAMETROS) return;
    int corte = -1;
    // Looks back from index 60 for the last separator. With a comma at 57 and a space at 58, the
    // space is found first, the cut moves to the comma, and the result is 57 characters plus the
    // two dots, 59 in all.
    for (int i = 60; i >= 0; i--)
        if (texto[i] == ' ' || texto[i] == ',') {
            corte = i;
            break;
        }
    if (corte < 0)
        corte = 60;   // no place to cut among the first 61: cut at 60
    else if (texto[corte] == ' ' && corte > 0 && texto[corte - 1] == ',')
        corte--;
    texto[corte] = '.';
    texto[corte + 1] = '.';
    texto[corte + 2] = '\0';
}

// Collects the names for a list of diameter indices. USHRT_MAX is a placeholder, shown as marcador
// or left out when that is NULL; indices beyond the series are skipped, so the result can be
// shorter than n. The pointers are borrowed from the series and the marker, which must outlive the
// vector.
static std::vector<const char *> nombres(const serie_diametros_t *s, uint16_t n, const uint16_t *ind,
                                         const char *marcador)
{
    std::vector<const char *> v;
    int ausentes = 0;
    for (uint16_t i = 0; i < n && ind != NULL; i++) {
        if (ind[i] == USHRT_MAX) {
            ASERTO(++ausentes == 1);
            if (marcador != NULL) v.push_back(marcador);
            continue;
        }
        ASERTO(ind[i] < s->numDiams);
        if (ind[i] >= s->numDiams) continue;
        v.push_back(s->diam[ind[i]].nombre != NULL ? s->diam[ind[i]].nombre : "");
    }
    return v;
}

void dgtcomun_texto_diametros(qdlog dlg, qitem item, const serie_diametros_t *s, uint16_t n, const uint16_t *ind,
                              const char *cabecera)
{
    ASERTO(s != NULL && item != NULL);
    if (s == NULL || item == NULL) return;
    std::vector<const char *> v = nombres(s, n, ind, NULL);
    char *lista = cad_lista_textos(cabecera != NULL ? cabecera : "", v.empty() ? NULL : v.data(),
                                   (unsigned short)v.size());
    std::string t(lista);
    cad_libera(lista);
    // The two extra zeros give the cut room for its dots beyond the end of the text; if no cut is
    // made they stay invisible to the C string set below.
    t.push_back('\0');
    t.push_back('\0');
    dgtcomun_corta_texto_diametros(t.data());
    dlg_SetTextoItem(dlg, item, t.c_str());
}

void dgtcomun_texto_diametros_tipo(qdlog dlg, qitem item, const datosRes_t *d, int16_t tipo, uint16_t n,
                                   const uint16_t *ind, const char *cabecera, uint16_t indSerieViga)
{
    dgtcomun_texto_diametros(dlg, item, dgtcomun_diametros_tabla(d, tipo, indSerieViga), n, ind, cabecera);
}

void dgtcomun_popup_diametros(qdlog dlg, qitem popup, const serie_diametros_t *s, uint16_t n, const uint16_t *ind,
                              const char *marcador)
{
    ASERTO(s != NULL && popup != NULL);
    if (s == NULL || popup == NULL) return;
    BOOL hay_marcador = FALSO;
    for (uint16_t i = 0; i < n && ind != NULL; i++)
        if (ind[i] == USHRT_MAX) hay_marcador = CIERTO;
    char *marca = NULL;
    if (hay_marcador) {
        ASERTO_PUNTERO(marcador);
        // The expanded marker is referenced from the names, not copied into them, so it can be
        // released only after the pop-up has been filled.
        marca = msg_expande(marcador != NULL ? marcador : "");
    }
    std::vector<const char *> v = nombres(s, n, ind, marca);
    // A visible pop-up is hidden while its contents change and shown again afterwards; one that
    // was hidden stays hidden.
    const BOOL visible = dlg_ItemVisible(popup);
    if (visible) dlg_OcultaItem(dlg, popup);
    const int16_t num = (int16_t)v.size();
    // The last argument follows the number of names up to 10: 4 names give 4, 14 names give 10.
    h_LlenaPopUp(dlg, popup, v.empty() ? NULL : v.data(), num, 0, 5, (int16_t)std::min<int>(num, 10));
    if (visible) dlg_MuestraItem(dlg, popup);
    if (marca != NULL) msg_libera(marca);
}

void dgtcomun_popup_diametros_tipo(qdlog dlg, qitem popup, const datosRes_t *d, int16_t tipo, uint16_t n,
                                   const uint16_t *ind, const char *marcador, uint16_t indSerieViga)
{
    dgtcomun_popup_diametros(dlg, popup, dgtcomun_diametros_tabla(d, tipo, indSerieViga), n, ind, marcador);
}

// ---------------------------------------------------------------- small list functions

uint16_t dgtcomun_indice_en_lista(const uint16_t *numeros, uint16_t num, uint16_t valor)
{
    // The first match wins. USHRT_MAX means not found, also for a NULL list, and callers must test
    // it before using the result as a position.
    for (uint16_t i = 0; i < num && numeros != NULL; i++)
        if (numeros[i] == valor) return i;
    return USHRT_MAX;
}

void dgtcomun_ordena_indices(uint16_t *numeros, uint16_t num)
{
    if (numeros != NULL) std::sort(numeros, numeros + num);
}

// Gives the indices of the steels whose series has at least one diameter usable in columns, in
// ascending order and without repeats. The array is newly allocated and passes to the caller; when
// no steel qualifies the result is NULL and the count 0.
uint16_t *dgtcomun_aceros_para_pilares(const datmater_t *m, uint16_t *num)
{
    ASERTO(m != NULL && num != NULL);
    if (num != NULL) *num = 0;
    if (m == NULL || num == NULL) return NULL;
    std::vector<uint16_t> v;
    for (uint16_t a = 0; a < m->numAceros; a++) {
        const uint16_t s = m->acero[a].serie;
        ASERTO(s < m->numSeries);
        if (s >= m->numSeries) continue;
        const serie_diametros_t &sd = m->serie[s];
        for (uint16_t i = 0; i < sd.numDiams; i++)
            if (sd.diam[i].utilizable_en_pilares) {
                v.push_back(a);
                // One usable diameter is enough; going on would add the same steel once more for
                // each further one.
                break;
            }
    }
    if (v.empty()) return NULL;
    uint16_t *r = (uint16_t *)mem_calloc(v.size(), sizeof(uint16_t));
    std::copy(v.begin(), v.end(), r);
    *num = (uint16_t)v.size();
    return r;
}

int16_t dgtcomun_columna_edicion(qdlog dlg, qitem lista)
{
    int16_t c = h_ColumnaEdListaItem(lista);
    if (c == 0) {
        li_MueveCelda(dlg, lista, 0, 1);
        c = h_ColumnaEdListaItem(lista);
    }
    return c;
}

void dgtcomun_texto_numero(double x, char *buffer)
{
    if (buffer == NULL) return;
    if (x >= 0 && x < 100)
        snprintf(buffer, 4, "%2.0f", x);
    else
        snprintf(buffer, 4, "??");
}

// ---------------------------------------------------------------- equal pairs

// The lines in the order of their keys, ties in line order.
static std::vector<uint16_t> en_orden(uint16_t n, const dgtcomun_relacion_t &menor)
{
    std::vector<uint16_t> orden(n);
    std::iota(orden.begin(), orden.end(), (uint16_t)0);
    // The sort has to be stable: the searches below rely on lines with equal keys staying in line
    // order. menor must be a strict ordering, false for a line against itself.
    std::stable_sort(orden.begin(), orden.end(), [&](uint16_t a, uint16_t b) { return menor(a, b); });
    return orden;
}

// Finds the equal pair with the lowest first line and, for it, the lowest second line. Sorting
// puts candidates side by side, so each line is compared only with its neighbours. This needs
// cerca to hold without gaps from a line to every line equal to it; the walk stops at the first
// one that is not near. With keys 5 3 5 3 and equality by key the pair is 0 and 2, not 1 and 3.
BOOL dgtcomun_primer_par_igual(uint16_t n, const dgtcomun_relacion_t &menor, const dgtcomun_relacion_t &cerca,
                               const dgtcomun_relacion_t &igual, uint16_t *pi, uint16_t *pj)
{
    *pi = *pj = USHRT_MAX;
    const std::vector<uint16_t> orden = en_orden(n, menor);
    std::vector<uint16_t> pos(n);
    for (uint16_t k = 0; k < n; k++) pos[orden[k]] = k;
    // Lines in order: the first with an equal after it is the pair's first.
    // An equal before it would have been found with that line, so before the
    // pair is found every line visited is near but not equal.
    for (uint16_t i = 0; i < n; i++) {
        uint32_t j = UINT32_MAX;
        auto mira = [&](uint16_t k) {
            // Neighbours come in key order, not line order, so the walk continues after a match
            // and keeps the lowest line after i.
            if (k > i && k < j && igual(i, k)) j = k;
        };
        // The test comes before the decrement takes effect, so a line at position 0 ends the loop
        // at once although q itself wraps round.
        for (uint16_t q = pos[i]; q-- > 0 && cerca(i, orden[q]);) mira(orden[q]);
        // A 32-bit counter, so that stepping past the last position cannot wrap.
        for (uint32_t q = pos[i] + 1u; q < n && cerca(i, orden[q]); q++) mira(orden[q]);
        if (j != UINT32_MAX) {
            *pi = i;
            *pj = (uint16_t)j;
            return CIERTO;
        }
    }
    return FALSO;
}

// Among lines with equal keys, finds the pair whose ranges desde to hasta meet, with the lowest
// first line and then the lowest second one. The tree avoids comparing every pair inside a run of
// equal keys.
BOOL dgtcomun_primer_par_solapado(uint16_t n, const dgtcomun_relacion_t &menor, const double *desde,
                                  const double *hasta, uint16_t *pi, uint16_t *pj)
{
    *pi = *pj = USHRT_MAX;
    // Ends count as part of the range: 1 to 2 and 2 to 3 meet.
    auto se_tocan = [&](uint16_t a, uint16_t b) { return desde[a] <= hasta[b] && hasta[a] >= desde[b]; };
    const std::vector<uint16_t> orden = en_orden(n, menor);
    std::vector<uint16_t> clase;
    std::vector<double> inicios, maximo;
    for (uint32_t k = 0; k < n;) {
        // one run of equal keys, in line order; a NaN end meets nothing
        uint32_t f = k + 1;
        while (f < n && !menor(orden[k], orden[f])) f++;
        // Since the sort is stable, clase stays in ascending line order; both the backward pass
        // and the search for the partner depend on it.
        clase.clear();
        for (uint32_t q = k; q < f; q++)
            if (!std::isnan(desde[orden[q]]) && !std::isnan(hasta[orden[q]])) clase.push_back(orden[q]);
        k = f;
        if (clase.size() < 2) continue;
        // From the last line back: the lines after i sit in a tree of maxima
        // of their upper ends over their lower ends, and i meets one of them
        // when the largest upper end among those starting at or before its
        // own upper end reaches its lower end.
        inicios.clear();
        for (uint16_t l : clase) inicios.push_back(desde[l]);
        std::sort(inicios.begin(), inicios.end());
        inicios.erase(std::unique(inicios.begin(), inicios.end()), inicios.end());
        // Position 0 is unused, since the tree counts from 1; minus infinity stands for no line
        // entered yet.
        maximo.assign(inicios.size() + 1, -std::numeric_limits<double>::infinity());
        uint32_t primero = UINT32_MAX;
        for (size_t q = clase.size(); q-- > 0;) {
            const uint16_t i = clase[q];
            // Counts the distinct starts not above the upper end of i, which is also the last tree
            // position to look at.
            const size_t hasta_i =
                (size_t)(std::upper_bound(inicios.begin(), inicios.end(), hasta[i]) - inicios.begin());
            double m = -std::numeric_limits<double>::infinity();
            // x & (~x + 1) is the lowest set bit of x. Taking it off walks down the blocks that
            // cover positions 1 to hasta_i: from 6 to 4, then 0.
            for (size_t x = hasta_i; x > 0; x -= x & (~x + 1)) m = std::max(m, maximo[x]);
            // Later lines are entered first, so the last assignment leaves the lowest line that
            // meets one after it.
            if (m >= desde[i]) primero = i;
            const size_t p = (size_t)(std::lower_bound(inicios.begin(), inicios.end(), desde[i]) - inicios.begin()) + 1;
            // Entered only after the question for i, so a line never meets itself. Adding the
            // lowest bit visits the blocks that contain position p: 3, 4, 8 and so on.
            for (size_t x = p; x < maximo.size(); x += x & (~x + 1)) maximo[x] = std::max(maximo[x], hasta[i]);
        }
        // Runs come in key order, so a later one may hold a lower line; it replaces the pair found
        // so far only in that case.
        if (primero == UINT32_MAX || primero > *pi) continue;
        // The first line after primero that touches it is the lowest partner, because clase is in
        // line order.
        for (uint16_t l : clase)
            if (l > primero && se_tocan((uint16_t)primero, l)) {
                *pi = (uint16_t)primero;
                *pj = l;
                break;
            }
    }
    return *pi != USHRT_MAX ? CIERTO : FALSO;
}

void dgtcomun_pinta_celda(qlista l, int16_t lin, int16_t col, const rect16_t *r, int16_t fondo, int16_t texto)
{
    if (l == NULL || r == NULL) return;
    plat_dc_t *dc = l->hdcAux;
    if (dc != NULL) {
        plat_rect_t m = {r->left + 1, r->top + 1, r->right, r->bottom};
        plat_dc_rellena_rect(dc, &m, pal_Brocha(dc, fondo));
    }
    // Runs after the fill, so the list's own drawing goes over the coloured ground. It also serves
    // when there is no context, callback or item to draw the text from.
    if (texto < 0 || dc == NULL || l->funcDato == NULL || l->qitem == NULL) {
        li_DibujaCeldaNormal(l->qitem, l, r->left, r->top, lin, col);
        return;
    }
    const char *t = static_cast<const char *>(l->funcDato(l->qitem->id, lin, col));
    // The conversion below works in place, so it is done on a copy and the callback's own text
    // stays as it was.
    std::string visto = t != NULL ? t : "";
    cad_oem_a_ansi(visto.data(), 1);   // the cell's OEM text as the context draws it
    const int16_t fx = d_FONTX();
    // The side margins add up to one character width, the odd pixel going to the right: a width of
    // 7 leaves 3 and 4.
    plat_rect_t tr = {r->left + fx / 2, r->top + 4, r->right - (fx - fx / 2), r->bottom};
    // Without the transparent mode the text would paint its own background over the colour just
    // filled in.
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, pal_Color(texto));
    plat_dc_texto_rect(dc, visto.c_str(), -1, &tr, PLAT_DT_LEFT | PLAT_DT_SINGLELINE);
}
