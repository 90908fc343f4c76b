// dgcarcim_dlg.cpp - the window of the foundation-load label dialog
// (dgcarcim_dlg.h).
#define MODULO_FUENTE "dgcarcim (VU2DAV)"
#include "dgcarcim_dlg.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "atrib.h"
#include "bucledlg.h"
#include "dgcalc.h"
#include "dlginfo.h"
#include "esfpil.h"
#include "herrplan.h"
#include "mensajes.h"
#include "mui.h"
#include "odib.h"
#include "plcarcim_entorno.h"
#include "recurgen.h"
#include "sonido.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_primitivas.h"

// Runs the modal window in which the labels of a foundation-load plan are dragged to new places.
// The entry function fills one set of module variables (job, plan, force files, label sizes,
// output channel), opens the dialog and empties them again, so there is room for one run at a
// time. The plan view calls back into dibuja, limites and raton; raton turns clicks into a pick, a
// drag or a cancel, and the drag callbacks write the displacement pairs through the editing run of
// dgcarcim.h.
#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

namespace {

enum { IT_PLANO = 2 };

obra_t *m_obra = NULL;
const plcarcim_plano_t *m_pl = NULL;
const defplano_cargcim_t *m_config = NULL;
FILE *m_fEsfPil = NULL, *m_fEsfPant = NULL;
vplan_salida_t *m_salida = NULL;
mui_t *m_ui = NULL;
// Points at m_opc and m_opcDib and at the dimension arrays of the current run, so it holds good
// from its filling in dgcarcim_edita_despl_rotulos to the end of that call.
dgcarcim_edicion_t m_ed{};
plcarcim_opciones_t m_opc{};
dgcarcim_opc_dibujo_t m_opcDib{};
int m_num_dibujos = 0;
BOOL m_se_solapan = FALSO;
dlg_func_t m_observador = NULL;

void avance(const char *texto)
{
    // The expansion may give NULL, and then the text is shown as it came; an expanded text is
    // freed here once shown.
    char *t = msg_expande_entorno(texto);
    met_info2(t != NULL ? t : texto, NULL);
    if (t != NULL) msg_libera(t);
}

// The box of label tipo of an element and its leader line from the
// attachment point to the anchor, with its contents when asked, in
// exclusive-or (drawn twice it goes).
void dibuja_rotulo(uint16_t e, BOOL es_pilar, int tipo, BOOL contenido)
{
    // A kind switched off has no label to draw, and a shear wall has no starter bars whatever the
    // flag says.
    if (!m_ed.con_rotulo[tipo] || (!es_pilar && tipo == ROTULO_ARRANQUES)) return;
    double x1, y1, x2, y2, px, py, ax, ay;
    plcarcim_rectangulo_rotulo(m_obra, e, m_ed.dim_pil, m_ed.dim_pant, es_pilar, tipo, m_opc.con_cotas, &m_opcDib,
                               &x1, &y1, &x2, &y2);
    // Box, attachment point and anchor are worked out from the pair stored at this moment, so a
    // call meant to erase a label has to come before its pair changes.
    dgcarcim_punto_enganche(e, es_pilar, tipo, &px, &py);
    dgcarcim_punto_rotulo(m_obra, e, es_pilar, tipo, m_opc.con_cotas, &m_opcDib, &ax, &ay);
    gguardar();
    gmodo_xor();
    vplan_linea(m_salida, px, py, ax, ay);
    vplan_linea(m_salida, x1, y1, x2, y1);
    vplan_linea(m_salida, x2, y1, x2, y2);
    vplan_linea(m_salida, x2, y2, x1, y2);
    vplan_linea(m_salida, x1, y2, x1, y1);
    if (contenido)
        plcarcim_dibuja_contenido_rotulo(m_salida, m_obra, es_pilar, e, tipo, x1, y1, x2, y2, m_pl, m_config,
                                         es_pilar ? m_fEsfPil : m_fEsfPant);
    greponer();
}

void rotulos_elemento(uint16_t e, BOOL es_pilar)
{
    // Each answer is handed to the next check and kept in m_se_solapan, which carries the result
    // from element to element.
    m_se_solapan = plcarcim_comprueba_solape(m_obra, es_pilar, e, m_ed.dim_pil, m_ed.dim_pant, ROTULO_CUADRO, &m_opc,
                                             &m_opcDib, m_se_solapan);
    if (m_ed.con_rotulo[ROTULO_REFERENCIA])
        m_se_solapan = plcarcim_comprueba_solape(m_obra, es_pilar, e, m_ed.dim_pil, m_ed.dim_pant, ROTULO_REFERENCIA,
                                                 &m_opc, &m_opcDib, m_se_solapan);
    if (m_ed.con_rotulo[ROTULO_ARRANQUES])
        m_se_solapan = plcarcim_comprueba_solape(m_obra, es_pilar, e, m_ed.dim_pil, m_ed.dim_pant, ROTULO_ARRANQUES,
                                                 &m_opc, &m_opcDib, m_se_solapan);
    for (int k = ROTULO_REFERENCIA; k <= ROTULO_ARRANQUES; k++) dibuja_rotulo(e, es_pilar, k, CIERTO);
}

// A foundation column as the column-entry plan view draws it, in its
// colours, less that view's own reference: the view writes it a screen
// character high at the section's upper right corner, which is where the
// reference label lies at its usual place, and over that label it ran out
// of the label's box and hid its text.  The label names the column here.
// Both are drawn in exclusive-or, so the reference drawn alone a second
// time takes the first one away and leaves the section.
void seccion_sin_referencia(uint16_t p)
{
    const uint16_t planta = m_obra->pilar[p].primeraPlanta;
    odib_dibuja_pilar_planta(m_salida, m_obra, p, planta, ODIB_ZONA_DIBUJO, 255, 255, FALSO);
    odib_dibuja_pilar_planta(m_salida, m_obra, p, planta, ODIB_ZONA_DIBUJO, 255, 255, CIERTO);
}

void dibuja(mui_t *)
{
    m_num_dibujos++;
    gguardar();
    for (uint16_t p = 0; p < m_obra->numPilares; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(m_obra, p)) continue;
        seccion_sin_referencia(p);
        rotulos_elemento(p, CIERTO);
    }
    const uint16_t nt = m_obra->pantallas != NULL ? m_obra->pantallas->numGeoUsadas : 0;
    for (uint16_t t = 0; t < nt; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(m_obra, t)) continue;
        odib_dibuja_pantalla(m_salida, m_obra, t, ODIB_ZONA_DIBUJO);
        cargcim_dibuja_centro_pantalla(m_salida, m_obra, t, 1);
        rotulos_elemento(t, FALSO);
    }
    greponer();
    // Tested after the elements are painted, since rotulos_elemento finds the overlaps as it goes.
    // Repaints after a drop or a cancel have a higher count and stay silent.
    if (m_se_solapan && m_num_dibujos == 1) di_DlogInfoEntorno("#921#");
    dlg_RestauraClip();
}

int16_t limites(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // With no element on the foundation the four limits are left unwritten, and the 0 tells the
    // view so.
    return dgcarcim_limites(xmin, ymin, xmax, ymax) ? 1 : 0;
}

// The rubber band: the picked label's box at the pointer (drawn twice it goes).
void mueve(qdlog, qitem, double x, double y, int16_t dibujar)
{
    if (!dgcarcim_hay_eleccion()) return;
    uint16_t e;
    BOOL es_pilar;
    int tipo;
    dgcarcim_eleccion(&e, &es_pilar, &tipo);
    // With dibujar set the pair moves first and the box is drawn at the new place. With 0 the pair
    // is left alone, so the drawing falls on the last box and takes it away; moving the pair then
    // would leave the old box on the view.
    if (dibujar) dgcarcim_mueve(x, y);
    dibuja_rotulo(e, es_pilar, tipo, FALSO);
}

int16_t ha_cambiado(qitem, double xAnt, double yAnt, double x, double y)
{
    // Less than 1e-11 on both axes counts as standing still: from (2.0, 1.0) to (2.0, 1.01) gives
    // 1, back on the same point gives 0.
    return std::fabs(x - xAnt) > 1e-11 || std::fabs(y - yAnt) > 1e-11 ? 1 : 0;
}

void suelta(qdlog, qitem, double x, double y)
{
    if (!dgcarcim_hay_eleccion()) return;
    // An accepted drop ends the pick, so raton next waits for a new click, and the repaint brings
    // the label back with its contents.
    if (dgcarcim_suelta(x, y)) {
        sonido_pitido(SONIDO_AVISO);
        if (m_ui != NULL) mui_Redibuja(m_ui);
    } else {
        sonido_pitido(SONIDO_EXCLAMACION);
    }
}

void raton(qdlog dlg, mui_t *, qevt evt)
{
    if (evt == NULL) return;
    qitem it = dlg_GetItem(dlg, IT_PLANO);
    if (!dgcarcim_hay_eleccion()) {
        if (!evt_EsClic(evt)) return;
        // The event packs the pointer in one number, x in the low 16 bits and y in the high 16.
        // The int16_t casts keep the sign: 0x0064FFFE gives x = -2, y = 100.
        double x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
        mui_PixelsAMetros(&x, &y);
        if (!dgcarcim_elige(x, y)) return;
        sonido_pitido(SONIDO_DEFECTO);
        uint16_t e;
        BOOL es_pilar;
        int tipo;
        dgcarcim_eleccion(&e, &es_pilar, &tipo);
        // The contents are asked for because dibuja painted them too and they must go with the
        // box; the box that mueve drags has none.
        dibuja_rotulo(e, es_pilar, tipo, CIERTO);   // erased from the view while it is dragged
        herr_PuntoRaton(m_salida, dlg, it, evt, NULL, NULL, NULL, NULL, NULL, 1);
        dlg_RestauraClip();
        return;
    }
    if (evt_EsClicSecundario(evt)) {
        sonido_pitido(SONIDO_EXCLAMACION);
        herr_PuntoRaton(m_salida, dlg, it, evt, NULL, NULL, NULL, NULL, NULL, 1);
        // The old pair has to be back before the repaint, which draws from the stored pairs.
        dgcarcim_cancela();
        if (m_ui != NULL) mui_Redibuja(m_ui);
        return;
    }
    herr_PuntoRaton(m_salida, dlg, it, evt, mueve, ha_cambiado, suelta, NULL, NULL, 0);
}

int16_t evento_dialogo(qdlog dlg, qevt evt)
{
    // An observer that answers 0 stops the event here, before the plan view's own handler sees it.
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return mui_EventoDialogo(dlg, evt);
}

}  // namespace

void dgcarcim_pon_observador(dlg_func_t func) { m_observador = func; }

int16_t dgcarcim_edita_despl_rotulos(obra_t *obra, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                                     double (*despl_pil)[6], double (*despl_pant)[6], BOOL con_ref,
                                     BOOL con_arranques, BOOL con_cuadro)
{
    ASERTO_TEXTO(con_ref || con_arranques || con_cuadro, "con_ref || con_arranques || con_cuadro");
    ASERTO_TEXTO(m_salida == NULL, "m_opcDib == NULL");
    // A channel already open marks a run in progress: m_salida is set further down and cleared at
    // the end, so a nested call gets 0 and leaves the running one's state alone.
    if (obra == NULL || pl == NULL || m_salida != NULL || !(con_ref || con_arranques || con_cuadro)) return 0;
    if (!plcarcim_tamanyos_disponibles()) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return 0;
    }
    m_obra = obra;
    m_num_dibujos = 0;
    m_se_solapan = FALSO;
    // the dialog draws in metres of the job: the paper lengths of the
    // section's dimension lines times the scale divisor
    const double div = pl->divEscala > 0 ? pl->divEscala : 1;
    // At a divisor of 50 an offset of 0.01 m on paper becomes 0.5 m of the job; a divisor of 0 or
    // less counts as 1.
    m_opcDib = {pl->opcDib.separacion_cotas * div, pl->opcDib.altura_texto_cotas * div};
    m_opc = {con_ref, con_arranques, pl->con_cotas};
    FILE *fEsfPil = NULL, *fEsfPant = NULL;
    const uint16_t nt = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    // Without usable results both files stay NULL and are passed on like that to the measuring and
    // the drawing.
    if (obra->calculada && obra_comprueba_resultados(obra, FALSO)) {
        if (obra->numPilares > 0) fEsfPil = esfpil_abre_fichero_esfuerzos_si_existe(obra->nombre);
        if (nt > 0 && dgcarcim_hay_fichero_epg(obra->nombre))
            fEsfPant = esfpil_abre_fichero_esfuerzos_pantallas(obra->nombre);
    }
    m_pl = pl;
    m_config = config;
    m_fEsfPil = fEsfPil;
    m_fEsfPant = fEsfPant;
    m_salida = odib_abre_salida();
    dim_rotulos_t *dim_pil = NULL, *dim_pant = NULL;
    plcarcim_crea_dimensiones(obra, &dim_pil, &dim_pant);
    avance("#909#");
    // Installed before anything is measured or drawn, because the label geometry reads the pairs
    // from there and takes (0, 0) when there are none. The same arrays go to
    // dgcarcim_inicia_edicion, which writes them.
    dgcarcim_pon_despl_rotulos(despl_pil, despl_pant);
    plcarcim_calcula_dimensiones(obra, pl, config, dim_pil, dim_pant, fEsfPil, fEsfPant);
    // The flags follow the numbers of the label kinds, reference 0, table 1, starter bars 2, which
    // is not the order of this function's parameters.
    m_ed = {obra, dim_pil, dim_pant, &m_opc, &m_opcDib, {con_ref, con_cuadro, con_arranques}};
    dgcarcim_inicia_edicion(&m_ed, despl_pil, despl_pant);
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTPIL2, DGCARCIM_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    met_fin_mensaje();
    if (dlg != NULL) {
        qitem plano = dlg_GetItem(dlg, IT_PLANO);
        m_ui = mui_CreaUserItem(dlg, plano, dibuja, limites, raton, 1, NULL, NULL);
        mui_UserItemPlano(dlg, plano);
        dlg_SetFuncDlog(dlg, evento_dialogo);
        avance("#910#");
        r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
        mui_LiberaUserItem(plano);
        m_ui = NULL;
        dlg_LiberaDlog(dlg);
    }
    // The run ends first, as its record points at the dimension arrays freed next. A dialog that
    // could not be loaded comes through here too, with r still 0.
    dgcarcim_termina_edicion();
    plcarcim_libera_dimensiones(&dim_pil, &dim_pant);
    met_fin_mensaje();
    odib_cierra_salida(m_salida);
    m_salida = NULL;
    if (fEsfPil != NULL) lc_fclose(fEsfPil);
    if (fEsfPant != NULL) lc_fclose(fEsfPant);
    m_ed = dgcarcim_edicion_t{};
    m_obra = NULL;
    m_pl = NULL;
    m_config = NULL;
    m_fEsfPil = m_fEsfPant = NULL;
    return r;
}

BOOL dgcarcim_slot_edita_despl_rotulos(obra_t *obra, const void *pl, double (*despl_pil)[6], double (*despl_pant)[6])
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pl == NULL) return FALSO;
    // the plans environment's entry, turned into the plan's record
    plcarcim_plano_t plano{};
    plcarcim_plano_de_entorno(static_cast<const pl_cargas_cim_t *>(pl), &plano);
    const plcarcim_plano_t *p = &plano;
    // plano and config belong to this call; the module keeps pointers to them while the dialog
    // runs and drops them before it returns.
    defplano_cargcim_t config{};
    plcarcim_lee_configuracion(&config);
    // The table is asked for whatever the plan says, so the demand for at least one kind of label
    // is met.
    return dgcarcim_edita_despl_rotulos(obra, p, &config, despl_pil, despl_pant, p->con_ref || p->con_niveles,
                                        p->con_arranques, CIERTO) == 1
               ? CIERTO
               : FALSO;
}
