// dgdiaut.cpp - the diameter chooser (dgdiaut.h).
#define MODULO_FUENTE "dgdiaut (TABLAARM)"

#include "dgdiaut.h"

#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dgt.h"
#include "dlginfo.h"
#include "herrplan.h"
#include "plat_pantalla.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"
#include "tabgen.h"

// Runs a dialog with a check box for each diameter offered and hands back the indices left marked.
// The chooser sets the module variables before the dialog runs, because the closing callback
// receives just the dialog and a result. That callback reads the boxes, can keep the dialog open,
// and leaves the accepted indices in m_marcados, from which the chooser builds the caller's new
// array. The variables are shared static state, so two choosers cannot be open at once.
#define ID_MARCO 2
#define ID_PRIMERA_CAJA 3

static const serie_diametros_t *m_diams = NULL;
static const uint16_t *m_usados = NULL;
static uint16_t m_primero = 0;
// Filled only when the closing callback accepts; still empty after a cancel.
static std::vector<uint16_t> m_marcados;

// The indices marked, in item order (ascending).
static std::vector<uint16_t> marcados(qdlog dlg)
{
    std::vector<uint16_t> v;
    for (uint16_t i = 0; i < m_diams->numDiams; i++) {
        // Box i stands for index m_primero + i. With 10 diameters and a first index of 3, boxes 0
        // to 6 are diameters 3 to 9 and the last three boxes are hidden.
        const uint16_t ind = (uint16_t)(m_primero + i);
        if (ind >= m_diams->numDiams) break;
        qitem it = dlg_GetItem(dlg, (int16_t)(ID_PRIMERA_CAJA + i));
        if (it != NULL && dlg_ItemMarcado(it)) v.push_back(ind);
    }
    return v;
}

static int16_t comprueba_fin(qdlog dlg, int16_t resultado)
{
    // Any result but 1 closes the dialog without checks and leaves m_marcados empty; returning 0
    // further down keeps it open.
    if (resultado != 1) return 1;
    std::vector<uint16_t> v = marcados(dlg);
    if (v.empty()) {
        di_DlogError("%s", 0, msg_texto(TAB_CATALOGO, 610));
        return 0;
    }
    std::vector<const char *> quitados;
    for (uint16_t ind = m_primero; ind < m_diams->numDiams; ind++) {
        // The flags go by index in the series, not by box; without them no diameter counts as used
        // and nothing is asked.
        if (m_usados == NULL || m_usados[ind] == 0) continue;
        bool sigue = false;
        for (uint16_t m : v) sigue = sigue || m == ind;
        if (!sigue) quitados.push_back(m_diams->diam[ind].nombre != NULL ? m_diams->diam[ind].nombre : "");
    }
    if (!quitados.empty()) {
        char *lista = cad_lista_textos("", quitados.data(), (unsigned short)quitados.size());
        const int16_t si = di_DlogSiNo(msg_texto(TAB_CATALOGO, 367), lista);
        // Released only after the question that shows it has been answered.
        cad_libera(lista);
        if (si != 1) return 0;
    }
    m_marcados = v;
    return 1;
}

int16_t dgdiaut_elige_diametros(const serie_diametros_t *diamsBarras, uint16_t *numDiam, uint16_t **indDiam,
                                const uint16_t *usados, uint16_t primero)
{
    ASERTO(diamsBarras != NULL && numDiam != NULL && indDiam != NULL);
    if (diamsBarras == NULL || numDiam == NULL || indDiam == NULL) return 0;
    ASERTO(*numDiam != 0 && *indDiam != NULL);
    qdlog dlg = res_LeeDialogo(DGDIAUT_RECURSOS, DGDIAUT_DIALOGO, -2);
    ASERTO_PUNTERO(dlg);
    if (dlg == NULL) return 0;
    m_diams = diamsBarras;
    m_usados = usados;
    m_primero = primero;
    m_marcados.clear();
    const int16_t n = (int16_t)diamsBarras->numDiams;
    dgt_crea_cajas_chequeo(dlg, ID_MARCO, n, 1, 6);
    qitem ultima = NULL;
    for (int16_t id = ID_PRIMERA_CAJA; id < ID_PRIMERA_CAJA + n; id++) {
        qitem it = dlg_GetItem(dlg, id);
        if (it == NULL) continue;
        const uint16_t ind = (uint16_t)(primero + id - ID_PRIMERA_CAJA);
        if (ind < diamsBarras->numDiams) {
            const char *nombre = diamsBarras->diam[ind].nombre;
            dlg_SetTextoItem(dlg, it, nombre != NULL ? nombre : "");
            BOOL esta = FALSO;
            for (uint16_t k = 0; k < *numDiam && *indDiam != NULL; k++) esta = esta || (*indDiam)[k] == ind;
            dlg_MarcaItem(it, esta);
            dlg_MuestraItem(dlg, it);
            // Ends as the last visible box, which sets the height of the frame; hidden boxes do
            // not count.
            ultima = it;
        } else {
            dlg_OcultaItem(dlg, it);
        }
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo == _UserItem) dlg_SetDibujoUserItem(it, dlg_DibujaMarcoGrupo, CIERTO);
    // The frame ends under the last box; OK and Cancel one character below.
    qitem marco = dlg_GetItem(dlg, ID_MARCO);
    if (marco != NULL && ultima != NULL) {
        // Screens less than 500 high get the tighter margin.
        const int16_t margen = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8;
        marco->ritem.bottom = (int16_t)(ultima->ritem.bottom + margen);
        for (int16_t id = 0; id <= 1; id++) {
            qitem b = dlg_GetItem(dlg, id);
            // Uses the frame's new bottom, so the frame has to be resized first.
            if (b != NULL) dlg_ColocaItem(b, b->ritem.left, (int16_t)(marco->ritem.bottom + d_FONTY()));
        }
    }
    const int16_t r = dlg_EjecutaDlogFunc(dlg, comprueba_fin);
    int16_t aceptado = 0;
    if (r == 1 && !m_marcados.empty()) {
        // The new array is filled before the old one is freed, and the caller's pointer and count
        // change together.
        uint16_t *nuevo = (uint16_t *)mem_calloc(m_marcados.size(), sizeof(uint16_t));
        for (size_t i = 0; i < m_marcados.size(); i++) nuevo[i] = m_marcados[i];
        if (*indDiam != NULL) mem_free(*indDiam);
        *indDiam = nuevo;
        *numDiam = (uint16_t)m_marcados.size();
        aceptado = 1;
    }
    libera_dialogo_si_hay(dlg);
    // These point to the caller's data, which may not outlive this call.
    m_diams = NULL;
    m_usados = NULL;
    m_marcados.clear();
    return aceptado;
}
