// dgestmin.cpp - the bar and tie diameters dialog of a column table
// (dgestmin.h).
#define MODULO_FUENTE "dgestmin (TABLAARM)"

#include "dgestmin.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"

// Runs the dialog in which the user ticks the bar and tie diameters of a table and sets the
// spacing and smallest tie of a ticked bar. dtmin_Dialogo puts the caller's pointers in the
// statics below, builds the rows and runs the dialog; item events then arrive at dgestmin_item,
// which passes box clicks to caja_barra or caja_estribo and stores the other fields itself. The
// handlers change the caller's list directly and refill the pop-ups from it, so list and screen
// must change together. cierre has the last word on OK, and any result but 1 brings back the copy
// made before the dialog ran.
enum { ID_PRIMERA_FILA = 2, ID_PRIMER_ESTRIBO = 74, ID_ULTIMO_ESTRIBO = 85, ID_MARCO_1 = 86, ID_MARCO_2 = 87 };
enum { T_ES_MINIMO, T_UNO_AL_MENOS, T_USADOS, T_SIN_ESTRIBO };
// Kept in the order of the T_ constants, because TXT passes the constant as the index into this
// group: T_USADOS is 2 and gives 300.
static const uint16_t s_textos[] = {298, 299, 300, 622};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// A catalogue number for msg_texto, not an index for TXT.
#define T_NINGUNO_SIRVE 1652

// Borrowed from the caller while dtmin_Dialogo runs. NULL at other times, which dgestmin_item
// takes as no dialog open.
static tab_diametros_pil_t *m_diametros = NULL;
static const serie_diametros_t *m_barras = NULL, *m_estribos = NULL;
// Indexed by the bar's position in its series, not by row.
static const int16_t *m_diamBool = NULL;
// A row number and a series index differ once a diameter is skipped: if bars 0 and 1 are not
// usable in columns, row 0 holds 2.
static std::vector<uint16_t> m_filas;   // bar diameter of each row
// Series index of the tie in the first tie box. With 2 here, box 76 is tie 2 + 76 - 74 = 4.
static uint16_t m_minDiamEstr = 0;
static uint16_t m_indSerieEstr = 0;
static BOOL m_noesPilar = FALSO;
static uint16_t m_numEstribos = 0;      // tie boxes shown

static uint16_t minimo(uint16_t bar) { return dtmin_GetEstrMin(m_barras, m_indSerieEstr, bar, m_noesPilar); }
// Gives an empty string, never NULL, for a missing series, an index past its end or an unnamed
// diameter, so the result can go straight into a message.
static const char *nombre(const serie_diametros_t *s, uint16_t i)
{
    return s != NULL && i < s->numDiams && s->diam[i].nombre != NULL ? s->diam[i].nombre : "";
}

uint16_t dtmin_PosDiametro(const tab_diametros_pil_t *d, uint16_t indDiam)
{
    // The pointer is tested in the loop condition, so a NULL list ends as absent.
    for (uint16_t i = 0; d != NULL && i < d->numDiams; i++)
        if (d->diam[i].indDiam == indDiam) return i;
    return USHRT_MAX;
}

// Rows hold just the ties that pass the minimum, so a row number is not a position in ind.
// dtmin_GetEstrPopUp applies the same filter to go back; the two must stay in step.
void dtmin_LlenaPopUpEstr(qdlog dlg, qitem popup, const uint16_t *ind, uint16_t num, const serie_diametros_t *estribos,
                          uint16_t minimoEstr, uint16_t seleccionado)
{
    if (popup == NULL) return;
    std::vector<const char *> textos;
    int16_t sel = -1;
    for (uint16_t i = 0; i < num; i++) {
        if (ind[i] < minimoEstr) continue;
        // Taken before the push, so the count of texts so far is this tie's row.
        if (ind[i] == seleccionado) sel = (int16_t)textos.size();
        textos.push_back(nombre(estribos, ind[i]));
    }
    // Still -1 when seleccionado is unlisted or below the minimum; row 0 is then selected.
    ASERTO(sel >= 0);
    dlg_OcultaItem(dlg, popup);
    if (!textos.empty())
        h_LlenaPopUp(dlg, popup, textos.data(), (int16_t)textos.size(), sel < 0 ? 0 : sel, 4,
                     (int16_t)(textos.size() < 10 ? textos.size() : 10));
    // Shows the pop-up whatever its state before the call, so filling a row whose bar is unmarked
    // would reveal it.
    dlg_MuestraItem(dlg, popup);
}

uint16_t dtmin_GetEstrPopUp(const tab_diametros_pil_t *d, uint16_t minimoEstr, uint16_t pos)
{
    // k counts the ties that pass the filter. With ties {1, 3, 4}, minimum 2 and pos 1, tie 1 is
    // skipped, 3 is row 0 and 4 is returned.
    uint16_t k = 0;
    for (uint16_t i = 0; i < d->numDiamsEstr; i++) {
        if (d->indDiamEstr[i] < minimoEstr) continue;
        if (k++ == pos) return d->indDiamEstr[i];
    }
    // The position lies past the filtered rows: the last listed tie stands in, or 0 when the list
    // is empty.
    ERROR_INTERNO();
    return d->numDiamsEstr > 0 ? d->indDiamEstr[d->numDiamsEstr - 1] : 0;
}

// ---------------------------------------------------------------- rows

static int16_t id_fila(size_t k) { return (int16_t)(ID_PRIMERA_FILA + 6 * k); }

static void muestra_fila(qdlog dlg, size_t k, BOOL si)
{
    // Offset 0, the check box, is left out so that an unmarked bar can be marked again.
    for (int16_t o : {1, 2, 3, 4, 5}) {
        qitem it = dlg_GetItem(dlg, (int16_t)(id_fila(k) + o));
        if (si) dlg_MuestraItem(dlg, it);
        else dlg_OcultaItem(dlg, it);
    }
}

static void rellena_fila(qdlog dlg, size_t k)
{
    const uint16_t bar = m_filas[k];
    const uint16_t p = dtmin_PosDiametro(m_diametros, bar);
    if (p == USHRT_MAX) return;
    // The list holds the spacing divided by 100: a stored 0.15 shows as 15.
    h_SetValorItem(dlg, dlg_GetItem(dlg, (int16_t)(id_fila(k) + 3)), m_diametros->diam[p].sepMaxEstr * 100, 0);
    dtmin_LlenaPopUpEstr(dlg, dlg_GetItem(dlg, (int16_t)(id_fila(k) + 5)), m_diametros->indDiamEstr,
                         m_diametros->numDiamsEstr, m_estribos, minimo(bar), m_diametros->diam[p].indDiamMinEstr);
}

static void rellena_popups(qdlog dlg)
{
    // A change in the ties shifts the pop-up rows of the marked bars, so they are all refilled;
    // unmarked rows are passed over and stay hidden.
    for (size_t k = 0; k < m_filas.size(); k++)
        if (dtmin_PosDiametro(m_diametros, m_filas[k]) != USHRT_MAX) rellena_fila(dlg, k);
}

// The smallest listed tie not below the bar's minimum, USHRT_MAX none
// (sin: a tie not to count).
static uint16_t primer_estribo(uint16_t bar, uint16_t sin)
{
    const uint16_t m = minimo(bar);
    // The first match is the smallest as long as the list is ascending, the order in which
    // caja_estribo inserts. With minimum 2, ties {1, 2, 4} and sin 2, the result is 4.
    for (uint16_t i = 0; i < m_diametros->numDiamsEstr; i++)
        if (m_diametros->indDiamEstr[i] >= m && m_diametros->indDiamEstr[i] != sin) return m_diametros->indDiamEstr[i];
    return USHRT_MAX;
}

// The box already has its new state on entry, so a refusal has to set it back.
static void caja_barra(qdlog dlg, qitem it, size_t k)
{
    const uint16_t bar = m_filas[k];
    tab_diametros_pil_t *d = m_diametros;
    if (dlg_ItemMarcado(it)) {
        // Looked for before the list is touched, so refusing needs no more than unmarking the box.
        // USHRT_MAX leaves no tie out.
        const uint16_t e = primer_estribo(bar, USHRT_MAX);
        if (e == USHRT_MAX) {
            dlg_MarcaItem(it, FALSO);
            di_DlogError(msg_texto(TAB_CATALOGO, T_NINGUNO_SIRVE), 0, nombre(m_barras, bar));
            return;
        }
        // Finds the first entry above bar to keep the list ascending: bar 3 goes into {1, 4} at
        // position 1.
        uint16_t pos = 0;
        while (pos < d->numDiams && d->diam[pos].indDiam <= bar) pos++;
        tab_diam_pil_t *n = (tab_diam_pil_t *)mem_calloc(d->numDiams + 1u, sizeof(tab_diam_pil_t));
        for (uint16_t i = 0; i < pos; i++) n[i] = d->diam[i];
        // The default spacing comes in the dialog's unit and is divided by 100 for the list.
        n[pos] = {bar, e, dtmin_SepMaxDefecto(d, bar, m_noesPilar) / 100};
        for (uint16_t i = pos; i < d->numDiams; i++) n[i + 1] = d->diam[i];
        if (d->diam != NULL) mem_free(d->diam);
        d->diam = n;
        d->numDiams++;
        // Must follow the insertion, because rellena_fila looks the bar up in the list and does
        // nothing if it is absent.
        rellena_fila(dlg, k);
        muestra_fila(dlg, k, CIERTO);
    } else if (d->numDiams < 2) {
        // The last bar cannot be taken out, so the list never becomes empty by unmarking.
        di_DlogError("%s", 0, TXT(T_UNO_AL_MENOS));
        dlg_MarcaItem(it, CIERTO);
    } else {
        const uint16_t p = dtmin_PosDiametro(d, bar);
        if (p == USHRT_MAX) return;
        // Closes the gap in place; the block keeps its size and numDiams alone tells how much of
        // it counts.
        for (uint16_t i = p; i + 1 < d->numDiams; i++) d->diam[i] = d->diam[i + 1];
        d->numDiams--;
        muestra_fila(dlg, k, FALSO);
    }
}

// Marking inserts the tie in order. Unmarking makes all its checks and asks its question before
// changing anything, so each refusal just marks the box again.
static void caja_estribo(qdlog dlg, qitem it, uint16_t estr)
{
    tab_diametros_pil_t *d = m_diametros;
    if (dlg_ItemMarcado(it)) {
        uint16_t pos = 0;
        while (pos < d->numDiamsEstr && d->indDiamEstr[pos] < estr) pos++;
        // Already listed: inserting it again would give the pop-ups a duplicate row.
        if (pos < d->numDiamsEstr && d->indDiamEstr[pos] == estr) return;
        uint16_t *n = (uint16_t *)mem_calloc(d->numDiamsEstr + 1u, sizeof(uint16_t));
        for (uint16_t i = 0; i < pos; i++) n[i] = d->indDiamEstr[i];
        n[pos] = estr;
        for (uint16_t i = pos; i < d->numDiamsEstr; i++) n[i + 1] = d->indDiamEstr[i];
        if (d->indDiamEstr != NULL) mem_free(d->indDiamEstr);
        d->indDiamEstr = n;
        d->numDiamsEstr++;
        rellena_popups(dlg);
        return;
    }
    if (d->numDiamsEstr < 2) {
        di_DlogError("%s", 0, TXT(T_UNO_AL_MENOS));
        dlg_MarcaItem(it, CIERTO);
        return;
    }
    BOOL esMinimo = FALSO;
    for (uint16_t i = 0; i < d->numDiams; i++) {
        const uint16_t bar = d->diam[i].indDiam;
        BOOL conFila = FALSO;
        // Listed bars that have no row do not block the change.
        for (uint16_t f : m_filas) conFila = conFila || f == bar;
        // Asks whether a tie would remain for this bar with estr left out: a bar of minimum 3 with
        // ties {1, 3} blocks the removal of 3.
        if (conFila && primer_estribo(bar, estr) == USHRT_MAX) {
            di_DlogError(TXT(T_SIN_ESTRIBO), 0, nombre(m_barras, bar));
            dlg_MarcaItem(it, CIERTO);
            return;
        }
        if (d->diam[i].indDiamMinEstr == estr) esMinimo = CIERTO;
    }
    // Asked once, however many bars have this tie as their smallest.
    if (esMinimo && di_DlogSiNo(TXT(T_ES_MINIMO), nombre(m_estribos, estr)) != 1) {
        dlg_MarcaItem(it, CIERTO);
        return;
    }
    // Packs the list in place; j never gets ahead of i, so no unread value is overwritten.
    uint16_t j = 0;
    for (uint16_t i = 0; i < d->numDiamsEstr; i++)
        if (d->indDiamEstr[i] != estr) d->indDiamEstr[j++] = d->indDiamEstr[i];
    d->numDiamsEstr = j;
    // The tie has already left the list, so nothing need be excluded. The replacement may be
    // smaller than the one removed: a bar of minimum 1 set to 3 in {1, 3, 4} goes to 1.
    for (uint16_t i = 0; i < d->numDiams; i++)
        if (d->diam[i].indDiamMinEstr == estr) d->diam[i].indDiamMinEstr = primer_estribo(d->diam[i].indDiam, USHRT_MAX);
    rellena_popups(dlg);
}

int16_t dgestmin_item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || m_diametros == NULL) return 1;
    const int16_t id = it->id;
    // Tested first, and limited to the boxes in use, so hidden tie boxes fall through to the row
    // test and are ignored there.
    if (id >= ID_PRIMER_ESTRIBO && id < ID_PRIMER_ESTRIBO + m_numEstribos) {
        caja_estribo(dlg, it, (uint16_t)(m_minDiamEstr + id - ID_PRIMER_ESTRIBO));
        return 1;
    }
    if (id < ID_PRIMERA_FILA || id >= id_fila(m_filas.size())) return 1;
    // Splits the id into row and offset: id 23 gives 21, so row 3 and offset 3, its spacing field.
    const size_t k = (size_t)(id - ID_PRIMERA_FILA) / 6;
    const int16_t o = (int16_t)((id - ID_PRIMERA_FILA) % 6);
    const uint16_t bar = m_filas[k];
    const uint16_t p = dtmin_PosDiametro(m_diametros, bar);
    if (o == 0) {
        caja_barra(dlg, it, k);
    } else if (o == 3 && p != USHRT_MAX) {
        // In the dialog's unit. For a column the default spacing is also the largest one accepted.
        const double max = m_noesPilar ? 30 : dtmin_SepMaxDefecto(m_diametros, bar, m_noesPilar);
        double v = 0;
        if (h_LeeValorItem(it, 5, max, &v)) m_diametros->diam[p].sepMaxEstr = v / 100;
        // Written back even after a failed read, so the field returns to the stored value.
        h_SetValorItem(dlg, it, m_diametros->diam[p].sepMaxEstr * 100, 0);
    } else if (o == 5 && p != USHRT_MAX) {
        const int16_t s = pop_GetSeleccion(dlg, id);
        // Needs the same minimum the pop-up was filled with, or the row would name another tie.
        if (s >= 0) m_diametros->diam[p].indDiamMinEstr = dtmin_GetEstrPopUp(m_diametros, minimo(bar), (uint16_t)s);
    }
    return 1;
}

// Cancel passes without a question. On OK it returns 0 when the user does not confirm leaving out
// bars that are in use.
static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    std::string nombres;
    for (uint16_t bar : m_filas) {
        // Looks just at bars that have a row; one in use but not offered is not mentioned.
        if (m_diamBool == NULL || !m_diamBool[bar] || dtmin_PosDiametro(m_diametros, bar) != USHRT_MAX) continue;
        if (!nombres.empty()) nombres += ", ";
        nombres += nombre(m_barras, bar);
    }
    if (nombres.empty()) return 1;
    return di_DlogSiNo(TXT(T_USADOS), nombres.c_str()) == 1 ? 1 : 0;
}

static void copia_lista(tab_diametros_pil_t *d, const tab_diametros_pil_t *o)
{
    *d = *o;
    // Cleared at once so that a zero count leaves NULL here, not a pointer to the source's block
    // that libera_lista would then free.
    d->indDiamEstr = NULL;
    d->diam = NULL;
    if (o->numDiamsEstr > 0) {
        d->indDiamEstr = (uint16_t *)mem_calloc(o->numDiamsEstr, sizeof(uint16_t));
        for (uint16_t i = 0; i < o->numDiamsEstr; i++) d->indDiamEstr[i] = o->indDiamEstr[i];
    }
    if (o->numDiams > 0) {
        d->diam = (tab_diam_pil_t *)mem_calloc(o->numDiams, sizeof(tab_diam_pil_t));
        for (uint16_t i = 0; i < o->numDiams; i++) d->diam[i] = o->diam[i];
    }
}
// Frees the arrays but leaves the counts, so the list must be assigned again before it is read.
static void libera_lista(tab_diametros_pil_t *d)
{
    if (d->indDiamEstr != NULL) mem_free(d->indDiamEstr);
    if (d->diam != NULL) mem_free(d->diam);
    d->indDiamEstr = NULL;
    d->diam = NULL;
}

int16_t dtmin_Dialogo(tab_diametros_pil_t *diametros, const serie_diametros_t *barras,
                      const serie_diametros_t *estribos, uint16_t indSerieEstr, const int16_t *diamBool,
                      BOOL noesPilar)
{
    ASERTO(diametros != NULL && barras != NULL && estribos != NULL && diamBool != NULL && barras->numDiams > 0);
    if (diametros == NULL || barras == NULL || estribos == NULL || barras->numDiams == 0) return 0;
    m_diametros = diametros;
    m_barras = barras;
    m_estribos = estribos;
    m_diamBool = diamBool;
    m_indSerieEstr = indSerieEstr;
    m_noesPilar = noesPilar;
    m_filas.clear();
    BOOL demasiados = FALSO;
    for (uint16_t i = 0; i < barras->numDiams; i++) {
        if (!noesPilar && !barras->diam[i].utilizable_en_pilares) continue;
        if (m_filas.size() == NUM_DIAMETROS_MAX) {
            demasiados = CIERTO;
            break;
        }
        m_filas.push_back(i);
    }
    m_minDiamEstr = 0;
    if (!noesPilar && !m_filas.empty()) {
        m_minDiamEstr = USHRT_MAX;
        // The rows' lowest minimum starts the tie boxes: minimums 2, 1 and 3 start them at tie 1.
        // minimo reads the statics, which is why they are set before this.
        for (uint16_t f : m_filas)
            if (minimo(f) < m_minDiamEstr) m_minDiamEstr = minimo(f);
        ASERTO(m_minDiamEstr < estribos->numDiams);
        if (m_minDiamEstr >= estribos->numDiams) m_minDiamEstr = 0;
    }
    m_numEstribos = (uint16_t)(estribos->numDiams - m_minDiamEstr);
    if (m_numEstribos > NUM_DIAMETROS_MAX) {
        m_numEstribos = NUM_DIAMETROS_MAX;
        demasiados = CIERTO;
    }
    if (demasiados)
        tab_aviso("Hay m\xA0s de %d di\xA0metros en la serie: s\xA2lo se ofrecen los primeros", NUM_DIAMETROS_MAX);
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    tab_diametros_pil_t copia;
    // Has to be taken before the dialog runs, since the handlers replace and free the caller's
    // arrays.
    copia_lista(&copia, diametros);
    qdlog dlg = res_LeeDialogo(DGESTMIN_RECURSOS, DGESTMIN_DIALOGO, -2);
    ASERTO_PUNTERO(dlg);
    // Stays 0 when the dialog cannot be loaded, which then ends like a cancel.
    int16_t r = 0;
    if (dlg != NULL) {
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgestmin_item);
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, ID_MARCO_1), dlg_DibujaMarcoGrupo, CIERTO);
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, ID_MARCO_2), dlg_DibujaMarcoGrupo, CIERTO);
        for (size_t k = 0; k < NUM_DIAMETROS_MAX; k++) {
            qitem caja = dlg_GetItem(dlg, id_fila(k));
            // The resource has a fixed twelve rows; those without a bar are hidden whole, box
            // included.
            if (k >= m_filas.size()) {
                for (int16_t o = 0; o < 6; o++) dlg_OcultaItem(dlg, dlg_GetItem(dlg, (int16_t)(id_fila(k) + o)));
                continue;
            }
            dlg_SetTextoItem(dlg, caja, nombre(barras, m_filas[k]));
            const BOOL marcada = dtmin_PosDiametro(diametros, m_filas[k]) != USHRT_MAX;
            dlg_MarcaItem(caja, marcada);
            muestra_fila(dlg, k, marcada);
            if (marcada) rellena_fila(dlg, k);
        }
        for (uint16_t j = 0; j < NUM_DIAMETROS_MAX; j++) {
            qitem caja = dlg_GetItem(dlg, (int16_t)(ID_PRIMER_ESTRIBO + j));
            if (j >= m_numEstribos) {
                dlg_OcultaItem(dlg, caja);
                continue;
            }
            const uint16_t e = (uint16_t)(m_minDiamEstr + j);
            dlg_SetTextoItem(dlg, caja, nombre(estribos, e));
            BOOL listado = FALSO;
            for (uint16_t i = 0; i < diametros->numDiamsEstr; i++) listado = listado || diametros->indDiamEstr[i] == e;
            dlg_MarcaItem(caja, listado);
        }
        r = dlg_EjecutaDlogFunc(dlg, cierre);
    }
    if (r != 1) {
        // Frees whatever arrays the list has now, then hands it those of the copy. The copy is
        // therefore not freed on this path.
        libera_lista(diametros);
        *diametros = copia;
    } else {
        libera_lista(&copia);
    }
    msg_fin_textos();
    libera_dialogo_si_hay(dlg);
    m_diametros = NULL;
    m_barras = m_estribos = NULL;
    m_diamBool = NULL;
    m_filas.clear();
    return r == 1 ? 1 : 0;
}
