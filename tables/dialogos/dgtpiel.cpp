// dgtpiel.cpp - the editor of the skin-bar and punching tables (dgtpiel.h).
#define MODULO_FUENTE "dgtpiel (TABLAARM)"

#include "dgtpiel.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dgt.h"
#include "dgtrelo.h"
#include "dlginfo.h"
#include "herrplan.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "tabgen.h"

// Runs a dialog over a job table that is nothing but a set of diameters, one check box for each
// diameter of the series. dgtpiel_edita checks the kind, stores its arguments in the module state
// and keeps a copy of the table; the callbacks then change the job's table directly, so ending
// without OK means putting the copy back. Loading an installed table swaps the table in the job's
// slot and ends the dialog with result 2, which makes the loop in dgtpiel_edita call construye
// again. Callbacks therefore fetch the table through tabla() instead of keeping a pointer.
enum { ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, ID_MARCO };

// These are positions in s_textos, so both lists must keep the same order: T_ULTIMO is 4 and picks
// text 1109.
enum { T_SIN_ENTRADAS, T_GUARDAR, T_TITULO_PUNZ, T_TITULO_PIEL, T_ULTIMO };
static const uint16_t s_textos[] = {370, 369, 1107, 1108, 1109};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

static datosRes_t *datosRes = NULL;
static int32_t norma = 0;
static int16_t tipo = 0;
static uint16_t indSerieViga = USHRT_MAX;
static BOOL m_modificada = FALSO;
// Table numbers in the order of the popup's rows: carga_tabla turns a chosen row into a number
// through this array. The module owns it and frees it on opening and on closing.
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;

BOOL dgtpiel_modificada(void) { return m_modificada; }

static tabla_armado_t **hueco(void) { return dgtcomun_tabla_tipo(datosRes, tipo, indSerieViga); }

static tabla_armado_t *tabla(void)
{
    tabla_armado_t **h = hueco();
    return h != NULL ? *h : NULL;
}

// Without a series the count is 0, which leaves the range of check box ids empty.
static uint16_t num_diametros_serie(void)
{
    const serie_diametros_t *s = dgtcomun_diametros_tabla(datosRes, tipo, indSerieViga);
    return s != NULL ? s->numDiams : 0;
}

static BOOL es_punzonamiento(int16_t t)
{
    return t == TABLA_ARM_PUNZONAMIENTO_NORMALES || t == TABLA_ARM_PUNZONAMIENTO_CIMENTACION;
}

// ---------------------------------------------------------------- the selection group's operations

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    // Returns -1 without a table, 0 when the user declines, and 1 when the table was written or
    // there was nothing to write. A table without a number has no place to be saved to, so it
    // counts as accepted.
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    if (!modificada || numero == TAB_SIN_NUMERO) return 1;
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    dgt_guarda_tabla(datosRes, t, tipo, FALSO, numero, norma);
    return 1;
}

static uint16_t carga_tabla(qdlog, void *, uint16_t posicion, BOOL avisar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    // The answer is dropped on purpose: declining to save does not stop the load, and the changes
    // go with the old table.
    if (avisar) (void)valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO);
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    // The series comes from the table being replaced, so this call must come before t is freed.
    tabla_armado_t *nueva = dgt_carga_tabla(datosRes, tipo, FALSO, numero, norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;   // the job keeps its table
    m_modificada = FALSO;
    dgt_libera_tabla(tipo, t);
    *hueco() = nueva;
    // cierre accepts result 2 without asking to save, and the loop in dgtpiel_edita then builds a
    // dialog whose marks match the new table.
    dlg_TerminaDlog(2);
    return numero;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    uint16_t *r =
        dgt_llena_tablas(dlg, popup, tipo, FALSO, norma, t->diametros.serie, t->numTabla, &m_indTablas, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    return r;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    return t != NULL ? dgtrelo_numero_libre(t->diametros.serie, norma, tipo, titulo) : USHRT_MAX;
}

// ---------------------------------------------------------------- items

static void cambia_diametro(qdlog dlg, qitem it, tabla_armado_t *t)
{
    const uint16_t n = num_diametros_serie();
    ASERTO(it->id >= DGTPIEL_PRIMERA_CAJA && it->id < DGTPIEL_PRIMERA_CAJA + n);
    if (it->id < DGTPIEL_PRIMERA_CAJA || it->id >= DGTPIEL_PRIMERA_CAJA + n) return;
    // Box ids run on from DGTPIEL_PRIMERA_CAJA, so id 10 is diameter 2 of the series.
    const uint16_t i = (uint16_t)(it->id - DGTPIEL_PRIMERA_CAJA);
    tab_diametros_t &d = t->diametros;
    const uint16_t pos = dgt_posicion_diametro(&d, i);
    m_modificada = CIERTO;
    // The box already shows its new state here: marked means that the diameter has still to be
    // added, and pos must be missing.
    if (dlg_ItemMarcado(it)) {
        ASERTO(pos == USHRT_MAX);
        if (pos != USHRT_MAX) return;
        std::vector<uint16_t> v(d.indDiam, d.indDiam + d.numDiams);
        // Keeps indDiam in ascending order: with {1, 4} and i = 2, k stops at 1 and the result is
        // {1, 2, 4}.
        size_t k = 0;
        while (k < v.size() && v[k] < i) k++;
        v.insert(v.begin() + (ptrdiff_t)k, i);
        uint16_t *nuevo = (uint16_t *)mem_calloc(v.size(), sizeof(uint16_t));
        for (size_t j = 0; j < v.size(); j++) nuevo[j] = v[j];
        if (d.indDiam != NULL) mem_free(d.indDiam);
        d.indDiam = nuevo;
        d.numDiams = (uint16_t)v.size();
    } else if (d.numDiams < 2) {
        di_DlogError("%s", 0, TXT(T_ULTIMO));
        dlg_MarcaItem(it, CIERTO);
        (void)dlg;
    } else {
        ASERTO(pos != USHRT_MAX);
        if (pos == USHRT_MAX) return;
        // Closes the gap in place and keeps the order: {1, 2, 4} without position 1 becomes {1,
        // 4}. The array keeps its size and only numDiams goes down.
        for (uint16_t j = pos; j + 1 < d.numDiams; j++) d.indDiam[j] = d.indDiam[j + 1];
        d.numDiams--;
    }
}

int16_t dgtpiel_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        // snprintf cuts a longer name to the buffer. The table's own name is replaced only for
        // ID_TITULO, so other items leave it whole.
        char titulo[DGTCOMUN_LONG_TITULO + 1];
        snprintf(titulo, sizeof titulo, "%s", t->nombre != NULL ? t->nombre : "");
        uint16_t num = t->numTabla;
        dgtcomun_gestiona_seleccion_tabla(dlg, it, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, titulo,
                                          &num, 1, datosRes, carga_tabla, valida_y_guarda, llena_tablas,
                                          numero_libre, m_indTablas, m_numTablas, &m_modificada,
                                          TXT(T_SIN_ENTRADAS));
        t = tabla();   // a load puts another table in the job
        if (t == NULL) return 1;
        if (id == ID_TITULO) {
            if (t->nombre != NULL) cad_libera(t->nombre);
            t->nombre = cad_duplica(titulo);
        }
        t->numTabla = num;
    } else if (it->tipo == _CajaChequeo) {
        cambia_diametro(dlg, it, t);
    }
    return 1;
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Only result 1 goes through the save question; cancelling and the rebuild after a load pass
    // straight on.
    if (resultado != 1) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

// The dialog for the job's table as it is now.
static qdlog construye(void)
{
    tabla_armado_t *t = tabla();
    qdlog dlg = res_LeeDialogo(DGTPIEL_RECURSOS, DGTPIEL_DIALOGO, -2);
    ASERTO_PUNTERO(dlg);
    if (dlg == NULL || t == NULL) return dlg;
    const uint16_t n = num_diametros_serie();
    // The first box is already in the dialog, so a series of 5 diameters needs 4 more, with ids 9
    // to 12.
    if (n > 1) dgt_crea_cajas_chequeo(dlg, DGTPIEL_PRIMERA_CAJA, (int16_t)(n - 1), 5, 18);
    qitem ultimo = NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        dlg_SetFuncItem(it, dgtpiel_item);
        // Ends up as the last item of the list. The frame is sized from it, so the last check box
        // has to stay at the end of the list.
        ultimo = it;
        if (it->id == ID_TABLAS) {
            llena_tablas(dlg, it, datosRes, NULL);
        } else if (it->id == ID_MARCO) {
            dlg_SetDibujoUserItem(it, dlg_DibujaMarcoGrupo, CIERTO);
        } else if (it->id >= DGTPIEL_PRIMERA_CAJA && it->id < DGTPIEL_PRIMERA_CAJA + n) {
            const uint16_t i = (uint16_t)(it->id - DGTPIEL_PRIMERA_CAJA);
            dlg_SetTextoItem(dlg, it, dgtcomun_nombre_diametro(datosRes, tipo, i, indSerieViga));
            dlg_MarcaItem(it, dgt_posicion_diametro(&t->diametros, i) != USHRT_MAX);
            dlg_MuestraItem(dlg, it);
        }
    }
    dgtcomun_inicia_seleccion_tabla(dlg, t->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR,
                                    t->nombre);
    // The frame ends a row's margin under the last box; OK and Cancel that
    // margin below the frame.
    qitem marco = dlg_GetItem(dlg, ID_MARCO);
    if (marco != NULL && ultimo != NULL) {
        // With a last box ending at 200 and a margin of 8, the frame ends at 208 and both buttons
        // start at 216. A button at 150 to 170 gets dy = 66 and moves to 216 to 236, its height
        // unchanged.
        const int16_t margen = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8;
        marco->ritem.bottom = (int16_t)(ultimo->ritem.bottom + margen);
        for (int16_t id = 0; id <= 1; id++) {
            qitem b = dlg_GetItem(dlg, id);
            if (b == NULL) continue;
            // moved by pixels: placing by cells would round the margin away
            const int16_t dy = (int16_t)(marco->ritem.bottom + margen - b->ritem.top);
            b->ritem.top = (int16_t)(b->ritem.top + dy);
            b->ritem.bottom = (int16_t)(b->ritem.bottom + dy);
            if (b->hWControl != NULL) dlg_MueveVentanaItem(b);
        }
    }
    dlg_SetTitulo(dlg, TXT(es_punzonamiento(tipo) ? T_TITULO_PUNZ : T_TITULO_PIEL));
    return dlg;
}

int16_t dgtpiel_edita(datosRes_t *datos, int32_t normaHorm, int16_t tipoTabla, uint16_t serieViga)
{
    if (datos == NULL) return 0;
    if (es_punzonamiento(tipoTabla)) {
        ASERTO(serieViga == USHRT_MAX);
        if (serieViga != USHRT_MAX) return 0;
    } else if (tipoTabla == TABLA_ARM_PIEL_NORMALES || tipoTabla == TABLA_ARM_PIEL_CIMENTACION) {
        const lista_series_vigas_t &l = tipoTabla == TABLA_ARM_PIEL_NORMALES ? datos->VigasNormales
                                                                              : datos->VigasCimentacion;
        ASERTO(serieViga < l.numSeries);
        if (serieViga >= l.numSeries) return 0;
    } else {
        ERROR_INTERNO();
        return 0;
    }
    tabla_armado_t **h = dgtcomun_tabla_tipo(datos, tipoTabla, serieViga);
    if (h == NULL || *h == NULL) return 0;   // the job has no table of the kind
    datosRes = datos;
    norma = normaHorm;
    tipo = tipoTabla;
    indSerieViga = serieViga;
    // The copy needs arrays of its own, because editing frees and replaces the name and the
    // diameter list of the job's table.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *h);
    m_modificada = FALSO;
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    int16_t r = 0;
    do {
        qdlog dlg = construye();
        // A dialog that cannot be built counts as a cancel, even after a load, so the copy goes
        // back to the job.
        if (dlg == NULL) {
            r = 0;
            break;
        }
        r = dlg_EjecutaDlogFunc(dlg, cierre);
        libera_dialogo_si_hay(dlg);
    } while (r == 2);
    h = hueco();
    // One of the two tables is freed and the other stays in the job's slot, whatever was loaded in
    // between.
    if (r == 1) {
        dgt_libera_tabla(tipo, copia);
    } else {
        dgt_libera_tabla(tipo, *h);
        *h = copia;
    }
    msg_fin_textos();
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    datosRes = NULL;
    return r == 1 ? 1 : 0;
}
