// dgcuapil.cpp - the column schedule dialog (dgcuapil.h).
#define MODULO_FUENTE "dgcuapil (ENTPIL2)"
#include "dgcuapil.h"

#include <climits>
#include <cmath>

#include "atrib.h"
#include "bucledlg.h"
#include "cuadcopi.h"
#include "dgedarm_dlg.h"
#include "dgedpil.h"
#include "dgtcomun.h"
#include "dlginfo.h"
#include "escalas.h"
#include "linmens.h"
#include "menures.h"
#include "mui.h"
#include "obra.h"
#include "obranom.h"
#include "obrapil.h"
#include "odib.h"
#include "opesfpil.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

#define ENTPIL2 DGEDPIL_RECURSOS
enum { IT_PLANO = 1, IT_VER = 2, IT_COPIAR = 3, IT_PIEZAS = 4, IT_ARMADO = 5, IT_ROTULO = 6, IT_PLANTAS = 7,
       IT_ESTADO = 8 };
// positions in the text group
enum { TX_COPIANDO = 0, TX_SIN_COPIAR = 1, TX_ENTRADA = 2, TX_SIN_TIPO = 3, TX_PRIMERA = 4 };
// margin of a mark's circle beyond the section, pixels
#define MARGEN_MARCA 20

// The dialog callbacks receive no context, so the state of one run lives here, set and cleared by
// dgcuapil_ejecuta. In m_idTipoPilar USHRT_MAX means no type selected; in m_planta 0 means each
// column at its own first floor. m_modif and m_numModif point at the caller's list, not at a copy.
obra_t *m_obra = NULL;
cuadro_pilares_t *m_cuadro = NULL;
cuadtipo_calculo_t m_calculo{};
uint16_t m_idTipoPilar = USHRT_MAX;
uint16_t m_planta = 0;
BOOL m_accionCopiar = FALSO;
BOOL m_asignaGeometria = CIERTO, m_asignaArmado = CIERTO;
uint16_t **m_modif = NULL;
uint16_t *m_numModif = NULL;
vplan_salida_t *m_salida = NULL;
mui_t *m_ui = NULL;
dlg_func_t m_observador = NULL;

const char *texto(int k) { return msg_texto_grupo(k, __FILE__, __LINE__); }

void pon_estado(qdlog dlg, int k) { di_TextoEnDlog(dlg, dlg_GetItem(dlg, IT_ESTADO), "%s", texto(k)); }

// Whether the column stands at the floor shown.
BOOL presente(const pilar_t *p)
{
    // A column of n storeys touches n + 1 floors, so the upper bound is inclusive: with
    // primeraPlanta 1 and 3 storeys it is present at floors 1 to 4.
    if (p->numPlantas == 0 || p->planta == NULL) return FALSO;
    if (m_planta == 0) return CIERTO;
    return p->primeraPlanta <= m_planta && m_planta <= p->primeraPlanta + p->numPlantas ? CIERTO : FALSO;
}

// The floor at which the column is drawn.
uint16_t planta_dibujo(const pilar_t *p) { return m_planta == 0 ? p->primeraPlanta : m_planta; }

// The column's storey at the floor shown (marks and limits).
uint16_t planta_marca(const pilar_t *p)
{
    // Storeys are indexed by their lower floor, so the column's top floor has none of its own and
    // takes the one below: for a column from 1 with 3 storeys, floor 4 gives 3.
    if (m_planta == 0) return p->primeraPlanta;
    if (m_planta == p->primeraPlanta + p->numPlantas) return (uint16_t)(m_planta - 1);
    return m_planta;
}

BOOL tiene_planta(const pilar_t *p, uint16_t pl)
{
    // Here the upper bound is exclusive, unlike in presente: 3 storeys from 1 are storeys 1, 2 and
    // 3, and 4 is refused.
    return pl >= p->primeraPlanta && pl < p->primeraPlanta + p->numPlantas ? CIERTO : FALSO;
}

// The circle around column i's section at storey pl, in the colour given.
void circulo(uint16_t i, uint16_t pl, BYTE color)
{
    if (m_salida == NULL) return;
    double cx = 0, cy = 0, l = 0, r = 0, b = 0, t = 0;
    obra_centro_pilar_planta(m_obra, i, pl, &cx, &cy);
    obra_extension_pilar(m_obra, i, pl, FALSO, &l, &r, &b, &t);
    // The larger reach on each axis is used, so the circle encloses the section even when it is
    // not centred on the point. Extents of -0.15 to 0.15 and -0.20 to 0.20 give 0.25, plus the
    // margin converted from pixels to metres.
    const double ex = std::fmax(std::fabs(l), std::fabs(r)), ey = std::fmax(std::fabs(b), std::fabs(t));
    const double radio = std::sqrt(ex * ex + ey * ey) + e0_PixelsAMetros(MARGEN_MARCA);
    // Exclusive-or lets a second identical circle erase the first; the mode is switched off
    // afterwards so that later drawing is normal.
    vplan_modo_xor(m_salida, CIERTO);
    vplan_pon_color(m_salida, color);
    vplan_circulo(m_salida, cx, cy, radio);
    vplan_modo_xor(m_salida, FALSO);
}

// The compliance of the selected type's columns worked out before its marks
// are drawn: a check run between two marks would draw over the plan's
// output.
void resuelve_tipo(void)
{
    if (m_idTipoPilar != USHRT_MAX && m_idTipoPilar < m_cuadro->numTiposPilares) cuadtipo_resuelve_tipo(m_cuadro, m_idTipoPilar);
}

// The marks of the selected type (drawn twice they go).
void marca_tipo(void)
{
    // Also covers the case where no type was found again after a copy: nothing is marked.
    if (m_idTipoPilar == USHRT_MAX || m_idTipoPilar >= m_cuadro->numTiposPilares) return;
    resuelve_tipo();
    const tipo_pilar_t *tipo = &m_cuadro->tipoPilar[m_idTipoPilar];
    for (uint16_t k = 0; k < tipo->numPilaresTipo; k++) {
        const uint16_t i = tipo->indPilar[k];
        // The model column is skipped here because it gets its own circle, in colour 1, after the
        // loop. The others are 2 when they comply with the type and 4 when not, so erasing needs
        // the same compliance results as drawing did.
        if (i == tipo->indPilarTipo || i >= m_obra->numPilares) continue;
        const pilar_t *p = &m_obra->pilar[i];
        if (presente(p)) circulo(i, planta_marca(p), cuadtipo_cumple(m_cuadro, m_idTipoPilar, k) ? 2 : 4);
    }
    const pilar_t *modelo = &m_obra->pilar[tipo->indPilarTipo];
    if (presente(modelo)) circulo(tipo->indPilarTipo, planta_marca(modelo), 1);
}

void dibuja(mui_t *)
{
    ASERTO_TEXTO(m_obra->numPilares > 0, "m_obra->numPilares > 0");
    gguardar();
    for (uint16_t i = 0; i < m_obra->numPilares; i++) {
        const pilar_t *p = &m_obra->pilar[i];
        // The columns go first and the marks last, since exclusive-or marks must combine with the
        // finished picture to be erasable later.
        if (presente(p)) odib_dibuja_pilar_planta(m_salida, m_obra, i, planta_dibujo(p), ODIB_ZONA_DIBUJO, 255, 255, FALSO);
    }
    marca_tipo();
    greponer();
}

int16_t limites(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Holds because dgcuapil_ejecuta does not run the dialog for a job without columns.
    ASERTO_TEXTO(m_obra->numPilares > 0, "obra->numPilares > 0");
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < m_obra->numPilares; i++) {
        const pilar_t *p = &m_obra->pilar[i];
        if (!presente(p)) continue;
        double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
        obra_esquinas_pilar_planta(m_obra, i, planta_marca(p), x, y);
        for (int k = 0; k < 4; k++) {
            // The first corner found seeds all four bounds, so no artificial starting value can
            // widen the box. If no column is present at the floor the outputs are left unset and 0
            // is returned.
            if (!hay) {
                *xmin = *xmax = x[k];
                *ymin = *ymax = y[k];
                hay = CIERTO;
            }
            *xmin = std::fmin(*xmin, x[k]);
            *xmax = std::fmax(*xmax, x[k]);
            *ymin = std::fmin(*ymin, y[k]);
            *ymax = std::fmax(*ymax, y[k]);
        }
    }
    return hay ? 1 : 0;
}

void anota_modificado(uint16_t pilar)
{
    // Each column is listed once however many times it is copied to. The array grows by one entry
    // in the caller's own pointer, which may move, hence the double indirection.
    if (dgtcomun_indice_en_lista(*m_modif, *m_numModif, pilar) != USHRT_MAX) return;
    *m_modif = (uint16_t *)mem_realloc(*m_modif, (size_t)(*m_numModif + 1) * sizeof(uint16_t));
    (*m_modif)[(*m_numModif)++] = pilar;
}

// The selected type given to the clicked column.
void copia(uint16_t pilar)
{
    ASERTO_TEXTO(pilar < m_obra->numPilares, "pilar < m_obra->numPilares");
    ASERTO(m_idTipoPilar != USHRT_MAX);
    if (pilar >= m_obra->numPilares || m_idTipoPilar >= m_cuadro->numTiposPilares) return;
    // The model's column number is kept because it survives the copy, whereas the type's index may
    // not; the type is looked up again from it below.
    const uint16_t modelo = m_cuadro->tipoPilar[m_idTipoPilar].indPilarTipo;
    const pilar_t *p = &m_obra->pilar[pilar];
    uint16_t pl = 0;
    if (m_planta != 0) {
        // For a column starting at 0 the copy goes to the storey below the floor shown: floor 3
        // gives storey 2. Any other column uses the floor number itself as its storey.
        pl = p->primeraPlanta == 0 ? (uint16_t)(m_planta - 1) : m_planta;
        // a storey the column or the model does not have takes no copy
        if (!tiene_planta(p, pl) || !tiene_planta(&m_obra->pilar[modelo], pl)) {
            sonido_pitido(SONIDO_AVISO);
            return;
        }
    }
    char *mensaje = NULL;
    int16_t tinta = 15, fondo = 1;
    // The current message line is kept with its colours, shown in 15 on 1 while the copy and its
    // checks run, and put back afterwards.
    lm_GetMensaje(&mensaje, &tinta, &fondo);
    lm_MensajeColor(mensaje != NULL ? mensaje : "", 15, 1);
    gguardar();
    if (m_planta == 0)
        cuadpil_asigna_tipo_pilar(m_obra, m_cuadro, &m_calculo, m_idTipoPilar, pilar, m_asignaGeometria, m_asignaArmado);
    else
        cuadpil_asigna_tipo_planta(m_obra, m_cuadro, &m_calculo, m_idTipoPilar, pilar, pl, m_asignaGeometria,
                                   m_asignaArmado);
    // the copy may have moved the types of the schedule
    m_idTipoPilar = cuadpil_tipo_de_pilar(m_cuadro, modelo);
    resuelve_tipo();
    anota_modificado(pilar);
    greponer();
    lm_MensajeColor(mensaje != NULL ? mensaje : "", tinta, fondo);
    if (mensaje != NULL) cad_libera(mensaje);
    // The whole plan is redrawn instead of toggling marks, as the copy may have changed the
    // sections, the members of the type and their compliance, and the old circles could no longer
    // be matched.
    if (m_ui != NULL) mui_Redibuja(m_ui);
}

void raton(qdlog dlg, mui_t *, qevt evt)
{
    if (evt == NULL || evt->boton != '1') return;
    // The position packs x in the low 16 bits and y in the high 16; the signed casts keep negative
    // coordinates, so a low half of 0xFFFF is -1 and not 65535.
    double x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    mui_PixelsAMetros(&x, &y);
    BOOL es_pilar = FALSO;
    uint16_t pilar = USHRT_MAX;
    // The search takes -1 when each column is at its first floor, otherwise the floor less one:
    // floor 3 searches level 2.
    const int16_t nivel = m_planta == 0 ? (int16_t)-1 : (int16_t)(m_planta - 1);
    if (opesfpil_elemento_cercano(m_obra, nivel, x, y, CIERTO, FALSO, &es_pilar, &pilar, NULL, NULL, NULL, NULL)) {
        ASERTO_TEXTO(es_pilar, "es_pilar");
        if (!m_accionCopiar) {
            gguardar();
            // The order matters: the first call erases the old type's circles while m_idTipoPilar
            // still names it, then the new type is found and its compliance resolved, and the last
            // call draws its circles. Outside copy mode a click only selects.
            marca_tipo();
            m_idTipoPilar = cuadpil_tipo_de_pilar(m_cuadro, pilar);
            ASERTO_TEXTO(m_idTipoPilar != USHRT_MAX, "m_idTipoPilar != USHRT_MAX");
            resuelve_tipo();
            marca_tipo();
            greponer();
        } else if (m_asignaGeometria || m_asignaArmado) {
            copia(pilar);
        }
    }
    dlg_RestauraClip();
    pon_estado(dlg, m_accionCopiar ? TX_COPIANDO : TX_SIN_COPIAR);
}

void colorea_copiar(qdlog dlg)
{
    qitem it = dlg_GetItem(dlg, IT_COPIAR);
    it->color = m_accionCopiar ? 4 : 1;
    dlg_RedibujaItem(dlg, it);
}

BOOL hay_tipo(void)
{
    // Copy mode cannot be on without a selected type: it is entered only past this check, and
    // changing floor resets both together.
    if (m_idTipoPilar != USHRT_MAX) return CIERTO;
    ASERTO_TEXTO(m_accionCopiar == FALSO, "m_accionCopiar == FALSO");
    di_DlogError("%s", 0, texto(TX_SIN_TIPO));
    return FALSO;
}

int16_t item_dialogo(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case IT_VER: {
        if (!hay_tipo()) break;
        const uint16_t modelo = m_cuadro->tipoPilar[m_idTipoPilar].indPilarTipo;
        int16_t accion = -1;
        uint16_t indTipo = USHRT_MAX;
        // The reinforcement dialog is opened on the type's model column, and is expected to come
        // back cancelled with the same type, so the selection stays valid.
        dgedarm_ejecuta(m_obra, modelo, m_cuadro, &accion, &indTipo, 0);
        ASERTO_TEXTO(indTipo == m_idTipoPilar && accion == 0, "indTipoPilar == m_idTipoPilar && accion == ACCION_CANCELAR");
        break;
    }
    case IT_COPIAR:
        if (!hay_tipo()) break;
        m_accionCopiar = m_accionCopiar ? FALSO : CIERTO;
        colorea_copiar(dlg);
        pon_estado(dlg, m_accionCopiar ? TX_COPIANDO : TX_SIN_COPIAR);
        break;
    case IT_PIEZAS: m_asignaGeometria = dlg_ItemMarcado(it) ? CIERTO : FALSO; break;
    case IT_ARMADO: m_asignaArmado = dlg_ItemMarcado(it) ? CIERTO : FALSO; break;
    case IT_PLANTAS: {
        const int16_t d = pop_GetSeleccion(dlg, IT_PLANTAS);
        if (d < 0) break;
        // The list runs from the highest floor down after entry 0: with 5 floors, entry 1 is floor
        // 5 and entry 5 is floor 1. The menu built in prepara must keep this same formula.
        const uint16_t planta = d == 0 ? 0 : (uint16_t)(m_obra->numPlantas - d + 1);
        // Choosing the floor already shown keeps the selection and copy mode; a real change drops
        // both, since the selected type's columns may not be present at the new floor.
        if (planta == m_planta) break;
        m_planta = planta;
        m_idTipoPilar = USHRT_MAX;
        m_accionCopiar = FALSO;
        colorea_copiar(dlg);
        pon_estado(dlg, TX_ENTRADA);
        // The set of columns present changes with the floor, and with it the bounds that limites
        // gives.
        if (m_ui != NULL) mui_AjustaVista(m_ui);
        break;
    }
    default: break;
    }
    return 1;
}

int16_t evento_dialogo(qdlog dlg, qevt evt)
{
    // An observer that returns 0 consumes the event, and the plan's handling does not see it.
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return mui_EventoDialogo(dlg, evt);
}

void prepara(qdlog dlg)
{
    // This runs before the plan's item is created, so it cannot overwrite what that call sets on
    // it.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dialogo);
    qitem plano = dlg_GetItem(dlg, IT_PLANO);
    m_ui = mui_CreaUserItem(dlg, plano, dibuja, limites, raton, 1, NULL, NULL);
    mui_UserItemPlano(dlg, plano);
    dlg_SetFuncDlog(dlg, evento_dialogo);
    dlg_GetItem(dlg, IT_COPIAR)->color = 1;
    dlg_MarcaItem(dlg_GetItem(dlg, IT_PIEZAS), m_asignaGeometria);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_ARMADO), m_asignaArmado);
    // With fewer than two floors there is nothing to choose: the label and list are hidden and
    // m_planta stays 0.
    if (m_obra->numPlantas < 2) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_ROTULO));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_PLANTAS));
    } else {
        // One entry more than the floors, for the entry 0 that shows each column at its first
        // floor.
        qmenu m = mnu_CreaMenu((int16_t)(m_obra->numPlantas + 1));
        mnu_SetOpcion(m, 0, texto(TX_PRIMERA), 1);
        for (uint16_t d = 1; d <= m_obra->numPlantas; d++) {
            char *nombre = obra_nombre_planta(m_obra, (uint16_t)(m_obra->numPlantas - d + 1));
            mnu_SetOpcion(m, (int16_t)d, nombre != NULL ? nombre : "", 1);
            if (nombre != NULL) cad_libera(nombre);
        }
        pop_AsignaMenu(dlg, dlg_GetItem(dlg, IT_PLANTAS), m);
        pop_SetSeleccion(dlg, IT_PLANTAS, 0);
    }
    pon_estado(dlg, TX_ENTRADA);
}

}  // namespace

// The observer is not cleared when a run ends; it stays until replaced, and NULL removes it.
void dgcuapil_pon_observador(dlg_func_t func) { m_observador = func; }

void dgcuapil_ejecuta(obra_t *obra, cuadro_pilares_t *cuadro, FILE *fEsf, FILE *fEnv, coefs_comb_t *coefsHorm,
                      coefs_comb_t *coefsAceroConf, coefs_comb_t *coefsAceroLam, uint16_t **modif,
                      uint16_t *numModif)
{
    ASERTO_TEXTO(modif != NULL && numModif != NULL, "modif != NULL && numModif != NULL");
    ASERTO_TEXTO(m_salida == NULL, "m_salida == NULL");
    // A non-null m_salida means a run is in progress; a nested call would overwrite its state, so
    // it returns without doing anything.
    if (modif == NULL || numModif == NULL || m_salida != NULL || obra == NULL || cuadro == NULL) return;
    m_obra = obra;
    m_cuadro = cuadro;
    m_calculo = {fEsf, fEnv, coefsHorm, coefsAceroConf, coefsAceroLam};
    m_modif = modif;
    m_numModif = numModif;
    m_idTipoPilar = USHRT_MAX;
    m_planta = 0;
    m_accionCopiar = FALSO;
    m_asignaGeometria = m_asignaArmado = CIERTO;
    m_salida = odib_abre_salida();
    // The order must match the TX_ positions: TX_COPIANDO is the first, 1566, and TX_PRIMERA the
    // last, 1558. The group is loaded before prepara, which already asks for texts.
    static const uint16_t textos[5] = {1566, 1565, 1564, 1559, 1558};
    msg_inic_textos(ENTPIL2, 5, textos);
    qdlog dlg = res_LeeDialogo(ENTPIL2, DGCUAPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL && obra->numPilares > 0) {
        prepara(dlg);
        // The result is not used: copies are written to the job and the schedule as they are made,
        // so closing the dialog undoes nothing and the caller learns of them from the modified
        // list.
        dlg_EjecutaDlog(dlg);
        // What hangs from the items is released while the dialog still exists, as both calls need
        // to find their item in it.
        di_LiberaTextoDlog(dlg_GetItem(dlg, IT_ESTADO));
        mui_LiberaUserItem(dlg_GetItem(dlg, IT_PLANO));
    }
    m_ui = NULL;
    dlg_LiberaDlog(dlg);
    msg_fin_textos();
    odib_cierra_salida(m_salida);
    m_salida = NULL;
    m_obra = NULL;
    m_cuadro = NULL;
    m_modif = NULL;
    m_numModif = NULL;
}
