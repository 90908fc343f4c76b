// dibsec_orden.cpp - the sections command: its dialog, and the events by
// which the user draws, names, places, moves, stretches and deletes the
// section lines of the floor, each change inside an undo step.
//
// Rubber bands, trial images and the lines themselves are drawn in
// exclusive-or mode: a second drawing erases the first.  The command keeps
// what it has on the screen (band, trial image, a line taken off for its
// move) so that every way out takes it off again.
//
// A move begun by the references command (state 99) that is cancelled goes
// back to state 0, not to the modify state: the references command keeps
// the floor, and the sections' display is not on the screen then.
#include "dibsec.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "array.h"
#include "atrib.h"
#include "bucledlg.h"
#include "calc2.h"
#include "cap.h"
#include "dialogos.h"
#include "mensajes.h"
#include "textuni.h"
#include "velkmsg.h"
#include "linestat.h"
#include "opciones.h"
#include "planta.h"
#include "planunip.h"
#include "primitiv.h"
#include "recintos.h"
#include "recurgen.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"

#define MODULO_FUENTE "dibsec"
#define DS_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DS_DIALOGO 286
#define DS_QUIETOS 30   // events without movement before the trial image

namespace {

int s_actual = 0;                       // current line, 1-based
bool s_hayPrimero = false;              // fixed point of the line being drawn or stretched
punto_t s_primero = {};
bool s_hayUltimo = false;               // where the band was last drawn
punto_t s_ultimo = {};
int s_quieto = 0;                       // still events; -1 while the trial image is shown
bool s_banda = false;                   // a band is on the screen (from s_primero or of the moved line to s_ultimo)
bool s_lineaFuera = false;              // the current line is taken off the screen for its move or stretch
bool s_lineasMostradas = false;         // the display of every line is on the screen
bool s_cortesMostrados = false;         // the cut drawings of every section are on the screen
bool s_undo = false;                    // an undo step is open
const char *s_textoUndo = NULL;

/* ---------------------------------------------------------------- undo */

void abre_undo(planta_uni_t *planta, const char *texto)
{
    if (s_undo) return;
    unre_antes_de_accion(planta, UNRECE_PLANTA, texto);
    s_undo = true;
    s_textoUndo = texto;
}

void cierra_undo(planta_uni_t *planta)
{
    if (!s_undo) return;
    pl_asigna_hayCambios(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, s_textoUndo);
    s_undo = false;
}

// The step opened did nothing in the end.
void anula_undo(void)
{
    if (!s_undo) return;
    unre_anula_accion();
    s_undo = false;
}

/* ---------------------------------------------------------------- screen */

void inicia_xor(int16_t color)
{
    gguardar();
    gmodo_xor();
    ggrosor(1);
    d_ClipPantalla();
    gcolor(color);
}

void linea_xor(const punto_t &p, const punto_t &q, uint16_t patron)
{
    inicia_xor(9);
    glinea(patron);
    pu_segmento_o_pantalla(&p, &q, FALSO);
    greponer();
}

// The current line moved along its normal so that it passes through p.
void desplaza(const linsec_t *ls, const punto_t &p, punto_t *a, punto_t *b)
{
    const double dx = ls->ext.x - ls->org.x, dy = ls->ext.y - ls->org.y, L2 = dx * dx + dy * dy;
    const double t = L2 > 0 ? ((p.x - ls->org.x) * dx + (p.y - ls->org.y) * dy) / L2 : 0;
    const punto_t pie = {ls->org.x + t * dx, ls->org.y + t * dy};
    const double mx = p.x - pie.x, my = p.y - pie.y;
    *a = punto_t{ls->org.x + mx, ls->org.y + my};
    *b = punto_t{ls->ext.x + mx, ls->ext.y + my};
}

// The band of the state toward q: the line from the first point, the moved
// line, or where a placed section will be drawn.
void banda(const punto_t &q, planta_uni_t *planta, bool conCorte)
{
    linsec_t *ls = ds_linea(planta, s_actual);
    if ((s_modo == 6 || s_modo == 99) && ls != NULL) {
        linsec_t t = *ls;
        desplaza(ls, q, &t.org, &t.ext);
        if (conCorte) ds_dibuja_linea(&t, 0, planta);
        else linea_xor(t.org, t.ext, 0xFFFF);
        return;
    }
    if (!s_hayPrimero) return;
    if (s_modo == 10 && ls != NULL) {
        if (s_tipoSec == 1) {
            // the parallel through the pointer, from the foot of the first point
            const double L = std::hypot(ls->ext.x - ls->org.x, ls->ext.y - ls->org.y);
            const double ux = (ls->ext.x - ls->org.x) / L, uy = (ls->ext.y - ls->org.y) / L;
            const double t = (s_primero.x - q.x) * ux + (s_primero.y - q.y) * uy;
            const punto_t a = {q.x + t * ux, q.y + t * uy};
            const double s = ds_avanza(&ls->org, &ls->ext, &ls->org, &ls->ext) ? 1 : -1;
            const bool primeroEsOrg = p_igual(&s_primero, &ls->org);
            const double sentido = primeroEsOrg ? 1.0 : -1.0;
            (void)s;
            const punto_t b = {a.x + sentido * L * ux, a.y + sentido * L * uy};
            linea_xor(a, b, 0xCCCC);
        } else
            linea_xor(s_primero, q, 0xCCCC);
        return;
    }
    if (s_modo == 3 && conCorte && ls != NULL) {
        linsec_t t = *ls;
        t.org = s_primero, t.ext = q;
        ds_dibuja_linea(&t, 0, planta);
        return;
    }
    linea_xor(s_primero, q, 0xFFFF);
}

// Everything of the state taken off the screen: band, trial image; a line
// taken off is drawn back in its place when vuelve.
void limpia(planta_uni_t *planta, bool vuelve)
{
    if (s_banda && s_hayUltimo) banda(s_ultimo, planta, s_quieto == -1);
    s_banda = false;
    s_quieto = 0;
    if (s_lineaFuera && vuelve) {
        linsec_t *ls = ds_linea(planta, s_actual);
        if (ls != NULL) ds_dibuja_linea(ls, 0, planta);
    }
    if (vuelve) s_lineaFuera = false;
}

void quita_linea(int indice, planta_uni_t *planta)
{
    linsec_t *ls = ds_linea(planta, indice);
    if (ls == NULL) return;
    arr_BorrarPuntero(pl_lineasSec(planta), (uint32_t)(indice - 1));
    mem_free(ls);
}

void reinicia_estado(void)
{
    s_modo = 0;
    s_actual = 0;
    s_hayPrimero = s_hayUltimo = s_banda = s_lineaFuera = false;
    s_quieto = 0;
    s_lineasMostradas = s_cortesMostrados = false;
}

void quita_muestras(planta_uni_t *planta)
{
    if (s_lineasMostradas) ds_muestra_lineas(NULL, planta);
    if (s_cortesMostrados) ds_dibuja_secciones(NULL, planta, 0, 1);
    s_lineasMostradas = s_cortesMostrados = false;
}

// The placement of a new named section given up: its line erased and removed.
void abandona_colocacion(planta_uni_t *planta)
{
    linsec_t *ls = ds_linea(planta, s_actual);
    if (ls != NULL) ds_dibuja_linea(ls, 0, planta);
    quita_linea(s_actual, planta);
    anula_undo();
    s_actual = 0;
}

/* ---------------------------------------------------------------- events */

int sale(planta_uni_t *planta)
{
    ls_suspende_ortogonal();
    limpia(planta, true);
    if (s_modo == 10) abandona_colocacion(planta);
    if (s_undo) {
        // a stretch or move left half-way: the line is as it was
        anula_undo();
    }
    if (s_modo != 99) quita_muestras(planta);
    reinicia_estado();
    return -1;
}

int cancela(planta_uni_t *planta)
{
    sonido_pitido(1);
    c2_punto_tecleado(NULL);
    limpia(planta, true);
    const int antes = s_modo;
    if (s_modo == 10) {
        abandona_colocacion(planta);
        s_modo = 1;
    } else if (s_undo)
        anula_undo();
    if (!s_hayPrimero) {
        if (antes == 6) s_modo = 3;
        else if (antes == 99) s_modo = 0;
        else if (antes != 10) {
            if (s_cortesMostrados) ds_dibuja_secciones(NULL, planta, 0, 1), s_cortesMostrados = false;
            s_modo = -1;
        }
    }
    s_hayPrimero = s_hayUltimo = false;
    ls_suspende_ortogonal();
    return 1;
}

int coloca(const punto_t &p, planta_uni_t *planta)
{
    linsec_t *ls = ds_linea(planta, s_actual);
    if (ls == NULL) return 0;
    const double d2 = r_distancia_normal(&p, &ls->org, &ls->ext, P_RECTA);
    if (!(d2 > 0.01)) {
        sonido_pitido(2);
        ls_pon_punto_origen(&p);
        return 0;
    }
    char ref[4];
    snprintf(ref, sizeof ref, "%.3s", s_siguienteRef);
    if (ref[0] == '\0' || !ds_siguiente_ref_libre(ref, planta)) {
        // no free name at or after the one proposed: another is asked for
        sonido_pitido(1);
        const char *m = msg_texto(TU_CATALOGO_UNIDIR, 1214);
        char aviso[200];
        snprintf(aviso, sizeof aviso, m != NULL ? m : "%s", s_siguienteRef);
        mens_escribe_aviso(aviso);
        limpia(planta, true);
        abandona_colocacion(planta);
        s_hayPrimero = s_hayUltimo = false;
        s_modo = -1;
        return 1;
    }
    limpia(planta, true);
    ds_dibuja_linea(ls, 0, planta);   // erased
    ls->pos = p;
    ls->tipo = LS_SECCION_SITUADA;
    if (s_tipoSec == 2) ls->orientacion = 0;
    else if (s_tipoSec == 3) ls->orientacion = 1;
    memcpy(ls->ref, ref, 4);
    memcpy(s_siguienteRef, ref, 4);
    ds_siguiente_ref_libre(s_siguienteRef, planta);
    ds_dibuja_linea(ls, 0, planta);
    pl_asigna_hayCambios(planta, 1);
    s_modo = 1;
    s_hayPrimero = s_hayUltimo = false;
    cierra_undo(planta);
    return 2;
}

int selecciona(const punto_t &p, planta_uni_t *planta)
{
    sonido_pitido(0);
    if (s_modo == 4) {
        const int i = ds_linea_mas_cercana(&p, 0, NULL, planta);
        if (i == 0) return 0;
        abre_undo(planta, "#1213#");
        ds_dibuja_linea(ds_linea(planta, i), 0, planta);   // erased
        quita_linea(i, planta);
        cierra_undo(planta);
        return 2;
    }
    if (s_modo == 6 || s_modo == 99) {
        linsec_t *ls = ds_linea(planta, s_actual);
        if (ls == NULL) {   // the line is gone: back to the dialog
            limpia(planta, false);
            anula_undo();
            s_modo = -1;
            return 1;
        }
        limpia(planta, false);
        punto_t a, b;
        desplaza(ls, p, &a, &b);
        if (s_modo == 99) abre_undo(planta, "#1212#");
        if (!s_lineaFuera) ds_dibuja_linea(ls, 0, planta);
        s_lineaFuera = false;
        ds_pon_puntos(s_actual, &a, &b, planta);
        cierra_undo(planta);
        s_modo = s_modo == 6 ? 3 : 0;
        return 2;
    }
    if (s_modo == 10) return coloca(p, planta);
    ls_pon_punto_origen(&p);
    if (!s_hayPrimero) {
        if (s_modo == 1 || s_modo == 2) {
            s_primero = p, s_hayPrimero = true;
            s_ultimo = p, s_hayUltimo = true;
            ls_reanuda_ortogonal();
        } else if (s_modo == 3) {
            const int i = ds_linea_mas_cercana(&p, 0, NULL, planta);
            if (i == 0) return 0;
            linsec_t *ls = ds_linea(planta, i);
            s_actual = i;
            abre_undo(planta, "#1212#");
            const punto_t m = {(ls->iniCorte.x + ls->finCorte.x) / 2, (ls->iniCorte.y + ls->finCorte.y) / 2};
            const double di = std::hypot(p.x - ls->iniCorte.x, p.y - ls->iniCorte.y);
            const double df = std::hypot(p.x - ls->finCorte.x, p.y - ls->finCorte.y);
            const double dm = std::hypot(p.x - m.x, p.y - m.y);
            if (di <= dm || df <= dm) {
                s_primero = df <= di ? ls->org : ls->ext;
                s_hayPrimero = true;
            } else
                s_modo = 6;
            s_ultimo = p, s_hayUltimo = true;
        }
        return 0;
    }
    if (p_igual(&p, &s_primero)) {
        sonido_pitido(1);
        return 0;
    }
    limpia(planta, false);
    if (s_modo == 3) {
        if (!s_lineaFuera) ds_dibuja_linea(ds_linea(planta, s_actual), 0, planta);
        s_lineaFuera = false;
        ds_pon_puntos(s_actual, &s_primero, &p, planta);
        cierra_undo(planta);
        s_hayPrimero = s_hayUltimo = false;
    } else {
        abre_undo(planta, "#1211#");
        s_actual = ds_nueva_linea(&s_primero, &p, planta);
        s_hayPrimero = s_hayUltimo = false;
        if (s_modo == 1 && s_tipoSec > 0) {
            linsec_t *ls = ds_linea(planta, s_actual);
            s_primero = ds_avanza(&ls->org, &ls->ext, &ls->org, &ls->ext) ? ls->org : ls->ext;
            s_hayPrimero = true;
            s_modo = 10;
        } else
            cierra_undo(planta);
    }
    ls_suspende_ortogonal();
    return 2;
}

// The pointer moved or stood still: the band follows it.
int mueve(const punto_t &p, planta_uni_t *planta)
{
    const bool mueveLinea = (s_modo == 6 || s_modo == 99) && s_actual != 0;
    if (!mueveLinea && !(s_hayPrimero && (s_modo == 1 || s_modo == 2 || s_modo == 3 || s_modo == 10))) return 0;
    if (s_hayUltimo && s_banda && p_igual(&p, &s_ultimo)) {
        if (s_quieto >= 0 && ++s_quieto >= DS_QUIETOS && (s_modo == 3 || mueveLinea)) {
            banda(s_ultimo, planta, false);
            banda(s_ultimo, planta, true);
            s_quieto = -1;
        }
        return 0;
    }
    if ((s_modo == 3 || mueveLinea) && !s_lineaFuera) {
        ds_dibuja_linea(ds_linea(planta, s_actual), 0, planta);   // taken off for the move
        s_lineaFuera = true;
    }
    if (s_banda && s_hayUltimo) banda(s_ultimo, planta, s_quieto == -1);
    s_quieto = 0;
    banda(p, planta, false);
    s_banda = true;
    s_ultimo = p, s_hayUltimo = true;
    return 0;
}

/* ---------------------------------------------------------------- the dialog */

int16_t pulsa_boton(qdlog, qitem it, qevt)
{
    s_modo = (int16_t)(dlg_GetIdItem(it) + 1);
    dlg_TerminaDlog(1);
    return 1;
}

void con_nombre(qdlog dlg, bool nombre)
{
    for (int16_t id = 9; id <= 13; id++) dlg_VisibilidadItem(dlg_GetItem(dlg, id), nombre);
    for (int16_t id = 7; id <= 8; id++) dlg_VisibilidadItem(dlg_GetItem(dlg, id), !nombre);
}

int16_t pulsa_radio(qdlog dlg, qitem it, qevt)
{
    con_nombre(dlg, dlg_GetIdItem(it) == 6);
    return 1;
}

}   // namespace

void ds_dialogo(planta_uni_t *planta)
{
    s_modo = 0;
    qdlog dlg = res_LeeDialogo(DS_RECURSOS, DS_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return;
    ds_planta_actual = planta;
    for (int16_t id = 0; id <= 4; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), pulsa_boton);
    dlg_VisibilidadItem(dlg_GetItem(dlg, 4), FALSO);
    for (int16_t id = 5; id <= 6; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), pulsa_radio);
    dlg_HabilitaItem(dlg_GetItem(dlg, 16), FALSO);
    const bool nombre = s_tipoSec >= 1;
    dlg_MarcaRadioId(dlg, nombre ? 6 : 5);
    dlg_MarcaRadioId(dlg, s_tipoSec == -1 ? 7 : 8);
    dlg_MarcaRadioId(dlg, s_tipoSec == 2 ? 11 : s_tipoSec == 3 ? 12 : 13);
    char ref[4];
    snprintf(ref, sizeof ref, "%.3s", s_siguienteRef);
    ds_siguiente_ref_libre(ref, planta);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 10), ref);
    dlg_MarcaItem(dlg_GetItem(dlg, 14), s_conCotas != 0);
    dlg_MarcaItem(dlg_GetItem(dlg, 15), s_conViguetas != 0);
    con_nombre(dlg, nombre);
    const int16_t r = dlg_EjecutaDlog(dlg);
    if (r > 0 && s_modo != 0) {
        if (dlg_ItemMarcado(dlg_GetItem(dlg, 5))) s_tipoSec = dlg_ItemMarcado(dlg_GetItem(dlg, 7)) ? -1 : 0;
        else
            s_tipoSec = dlg_ItemMarcado(dlg_GetItem(dlg, 11))   ? 2
                        : dlg_ItemMarcado(dlg_GetItem(dlg, 12)) ? 3
                                                                : 1;
        // the name typed, cut to its 3 characters and taken to the first free one
        const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, 10));
        snprintf(s_siguienteRef, sizeof s_siguienteRef, "%.3s", t != NULL ? t : "");
        ds_siguiente_ref_libre(s_siguienteRef, planta);
        s_conCotas = dlg_ItemMarcado(dlg_GetItem(dlg, 14)) ? 1 : 0;
        s_conViguetas = dlg_ItemMarcado(dlg_GetItem(dlg, 15)) ? 1 : 0;
    } else
        s_modo = 0;
    dlg_LiberaDlog(dlg);
    ds_planta_actual = NULL;
}

void ds_pon_linea_actual(int indice) { s_actual = indice; }

void ds_reinicia(void)
{
    reinicia_estado();
    s_undo = false;
    snprintf(s_siguienteRef, sizeof s_siguienteRef, "A");
    s_tipoSec = 1;
    s_conViguetas = 1;
    s_conCotas = 1;
}

int ds_secciones(char tecla, int evento, planta_uni_t *planta)
{
    if (planta == NULL) return -1;
    if (evento == -1) return sale(planta);
    if (s_modo == 0 || s_modo == -1) {
        const bool primera = s_modo == 0;
        ds_dialogo(planta);
        if (s_modo == 0) {
            quita_muestras(planta);
            reinicia_estado();
            return -1;
        }
        if ((primera || !s_lineasMostradas) && s_modo != 5 && !s_lineasMostradas) {
            ds_muestra_lineas(NULL, planta);
            s_lineasMostradas = true;
        }
        if (s_modo != 5) return 0;
    }
    if (s_modo == 5) {
        if (s_lineasMostradas) ds_muestra_lineas(NULL, planta), s_lineasMostradas = false;
        ds_dibuja_secciones(NULL, planta, 0, 1);
        s_cortesMostrados = true;
        s_modo = -5;
        return 0;
    }
    if (s_modo == 99 && ds_linea(planta, s_actual) == NULL) {
        // the line picked by the references command is gone
        limpia(planta, false);
        anula_undo();
        s_modo = -1;
        return 1;
    }
    punto_t p = {};
    const BOOL hay = cap_punto_evento(&tecla, &p);
    if (s_modo == -5) return tecla == CAP_TECLA_ANULAR && hay ? cancela(planta) : 0;
    if (!hay) {
        limpia(planta, true);
        s_hayUltimo = false;
        return 0;
    }
    if (tecla == CAP_TECLA_SELECCION) return selecciona(p, planta);
    if (tecla == CAP_TECLA_ANULAR) return cancela(planta);
    return mueve(p, planta);
}

int dib_op_secciones(char tecla, int opcion, void *planta)
{
    const int r = ds_secciones(tecla, opcion, static_cast<planta_uni_t *>(planta));
    return r == -1 ? -1 : 0;
}
