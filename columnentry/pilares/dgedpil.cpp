// dgedpil.cpp - the column edit dialog, its duct form and the group range
// of a column (dgedpil.h).
//
// A range changes one end at a time, in the order: start down, end up,
// start up, end down, so that start < end holds at every step.  A floor
// added below copies the old bottom floor (its piece copied, one new span
// with unset levels), one added on top the old top floor; floors removed
// free their pieces and spans.  The spans below the first floor are
// emptied whenever the start moves; the start-span levels become 0 with
// support kind 1 (and the column founded) when it now starts on the
// foundation, else unset with kind 0.  The base-plate data follow the
// first floor's piece: dropped for a concrete piece, defaults for a steel
// piece that had none.
//
// The dialog's elevation (item 6, only from the column-entry mode) shows
// the job's floors and the column's extent in exclusive-or; a press takes
// the nearer end (the end group on a tie), the pointer drags it over the
// foundation (start only) and the groups of one floor, the extent
// highlighted, a second press drops it and the range is applied at the
// event after; the second button gives the drag up, and so does a click on
// another item.  Leaving the drawing shows the column's own extent until
// the pointer comes back.  A change redraws the whole item, which leaves
// the same picture as erasing and drawing the extent.  A job of at most 15
// floors gets the compact form: the rows' frame ends under the last floor
// (7 rows at least); the elevation, which stands under the left-hand data,
// ends there too, 7 rows high at least, the buttons follow it and the
// dialog is placed again.
#include "dgedpil.h"

#include <cstring>

#include "cotas.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "placas.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "dgedpil.cpp (ENTPIL2)"

namespace {

void libera_tramos(tramos_pilar_t *t)
{
    if (t->tramo != NULL) mem_free(t->tramo);
    t->tramo = NULL;
    t->numTramos = 0;
}

void un_tramo_sin_asignar(tramos_pilar_t *t)
{
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

// A new floor of a column from one of its floors: its piece copied, its
// coefficients kept, one unset span and no calculation data.
void copia_planta(const obra_t *obra, planta_pilar_t *d, const planta_pilar_t *o)
{
    d->pieza = o->pieza != NULL ? descpiez_copia(o->pieza, obra->datosRes.series_perfiles) : NULL;
    memcpy(d->coef, o->coef, sizeof d->coef);
    d->calc = NULL;
    d->result = NULL;
    un_tramo_sin_asignar(&d->tramos);
}

void libera_planta(const obra_t *obra, planta_pilar_t *p)
{
    libera_tramos(&p->tramos);
    if (p->pieza != NULL) descpiez_libera(p->pieza, obra->datosRes.series_perfiles);
    p->pieza = NULL;
}

void apoyo_sin_asignar(pilar_t *p)
{
    p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = TRAMO_COTA_SIN_ASIGNAR;
    p->tipo_tramo_apoyo_gpi = 0;
}

// One end of the range moved (the other as it was).
void cambia_extremo(const obra_t *obra, pilar_t *p, uint16_t gpi, uint16_t gpf)
{
    ASERTO(gpi < gpf && (gpi == p->gpi || gpf == p->gpf) && gpi < p->gpf && gpf > p->gpi);
    const uint16_t primera0 = p->primeraPlanta, num0 = p->numPlantas;
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &primera, &num);
    p->gpi = gpi;
    p->gpf = gpf;
    p->primeraPlanta = primera;
    p->numPlantas = num;

    if (primera < primera0) {   // grows downward
        const uint16_t d = (uint16_t)(primera0 - primera);
        planta_pilar_t *n = (planta_pilar_t *)mem_calloc((size_t)num0 + d, sizeof(planta_pilar_t));
        memcpy(n + d, p->planta, num0 * sizeof(planta_pilar_t));
        for (uint16_t i = 0; i < d; i++) copia_planta(obra, &n[i], &n[d]);
        mem_free(p->planta);
        p->planta = n;
        libera_tramos(&p->tramos_gpi);
        if (primera == 0) {
            p->cimentacion_o_apeo = 'C';
            p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 0.0;
            p->tipo_tramo_apoyo_gpi = 1;
        } else {
            apoyo_sin_asignar(p);
        }
    } else if (primera > primera0) {   // shrinks from below
        const uint16_t d = (uint16_t)(primera - primera0);
        for (uint16_t i = 0; i < d; i++) libera_planta(obra, &p->planta[i]);
        memmove(p->planta, p->planta + d, (size_t)(num0 - d) * sizeof(planta_pilar_t));
        libera_tramos(&p->tramos_gpi);
        apoyo_sin_asignar(p);
    } else {   // the top moves
        if (num < num0) {
            for (uint16_t i = num; i < num0; i++) libera_planta(obra, &p->planta[i]);
        }
        p->planta = (planta_pilar_t *)mem_realloc(p->planta, (size_t)num * sizeof(planta_pilar_t));
        for (uint16_t i = num0; i < num; i++) copia_planta(obra, &p->planta[i], &p->planta[num0 - 1]);
        return;
    }
    if (primera > primera0) p->planta = (planta_pilar_t *)mem_realloc(p->planta, (size_t)num * sizeof(planta_pilar_t));
}

void placa_sigue_pieza(pilar_t *p)
{
    const descpiez_t *pieza = p->numPlantas > 0 ? p->planta[0].pieza : NULL;
    if (pieza == NULL) return;
    if (descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_RECTANGULAR || descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_CIRCULAR) {
        if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
        p->dat_placa_anclaje = NULL;
    } else if (descpiez_tipo(pieza) == DESCPIEZ_METALICA && p->dat_placa_anclaje == NULL) {
        p->dat_placa_anclaje = datancl_crea_por_defecto(pieza);
    }
}

}  // namespace

// The range changed on the record alone (the point's groups untouched): the
// dialog works so on its copy, and moves the point's groups on acceptance.
static void cambia_grupos(const obra_t *obra, pilar_t *pilar, uint16_t gpi, uint16_t gpf)
{
    if (gpi < pilar->gpi) cambia_extremo(obra, pilar, gpi, pilar->gpf);
    if (gpf > pilar->gpf) cambia_extremo(obra, pilar, pilar->gpi, gpf);
    if (gpi > pilar->gpi) cambia_extremo(obra, pilar, gpi, pilar->gpf);
    if (gpf < pilar->gpf) cambia_extremo(obra, pilar, pilar->gpi, gpf);
    placa_sigue_pieza(pilar);
}

BOOL dgedpil_admite_grupos_pilar(const obra_t *obra, const pilar_t *pilar, uint16_t gpi, uint16_t gpf)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    if (obra == NULL || pilar == NULL || pilar->numPlantas == 0 || pilar->planta == NULL) return CIERTO;
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &primera, &num);
    // a start moved up leaves one of the old storeys the first; moved down,
    // the new storeys copy the old first one
    if (primera <= pilar->primeraPlanta) return CIERTO;
    const uint32_t k = (uint32_t)(primera - pilar->primeraPlanta);
    if (k >= pilar->numPlantas) return CIERTO;
    return obra_admite_primera_pieza(pilar, pilar->planta[k].pieza, "#9604#");
}

void dgedpil_cambia_grupos_pilar(obra_t *obra, pilar_t *pilar, uint16_t gpi, uint16_t gpf)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    ASERTO(gpi < gpf && gpf <= obra->numGrupos);
    if (obra == NULL || pilar == NULL || gpi >= gpf || gpf > obra->numGrupos) return;
    if (gpi == pilar->gpi && gpf == pilar->gpf) return;
    cota_cambia_rango(pilar->punto, pilar->gpi, pilar->gpf, gpi, gpf, obra->puntos);
    cambia_grupos(obra, pilar, gpi, gpf);
}

/* ---------------------------------------------------------------- the dialog */

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ayuda.h"
#include "bucledlg.h"
#include "dlgextns.h"
#include "hedpilar.h"
#include "herrplan.h"
#include "pzmetstr.h"
#include "dgcfemp.h"
#include "dgselgr.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "obranom.h"
#include "obrapil.h"
#include "popupitm.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "atrib.h"
#include "dobr.h"

namespace {

#define IT_GPI 4
#define IT_GPF 5
#define IT_ALZADO 6
#define IT_ETIQUETA_REF 7
#define IT_REF 8
#define IT_ANGULO 10
#define IT_APEADO 12
#define IT_CIMENTADO 13
#define IT_BARRA 14
#define IT_MARCO 15
#define IT_FILAS 16
#define IT_FIN_FILAS 345
#define IT_EMPOTRAMIENTO 348
#define IT_TEXTO_GPI 349
#define IT_TEXTO_GPF 350
#define IT_PANDEO 351
#define IT_COORDENADAS 352
#define IT_PUNTO_FIJO 353
#define IT_FIN_PUNTO_FIJO 362
#define IT_PLACA 363
#define FILAS_VISIBLES 30
#define FILAS_COMPACTAS 15    // a job of so many floors or fewer: the compact form
#define MIN_FILAS 7
#define COLOR_EXTENSION 7
#define COLOR_ARRASTRE 2

// The state of one run of the dialog.
obra_t *m_obra = NULL;
pilar_t *m_pilar = NULL;           // the working copy
int m_idPilar = -1;                // its index in the job, -1 for the defaults
BOOL m_en_modo = FALSO;            // run from the column-entry mode
BOOL m_conducto = FALSO;           // a vertical duct in column form
hedpilar_filas_t m_filas{};        // the per-floor rows
uint16_t m_primera = 0, m_tras = 0; // the floors they show
miembro_metalico_t *m_ultima_piezamet_editada = NULL;
dlg_func_t m_observador = NULL;    // tests
std::vector<uint16_t> m_grupos_gpi, m_grupos_gpf;   // the groups of the pop-ups' entries
// The elevation and its drag.
double m_ancho = 3.0;              // the drawing's world width
bool m_dibujado = false;           // drawn once: its scale known
int m_arrastre = 0;                // 0 idle, 1 dragging, 2 released
uint16_t m_agpi = 0, m_agpf = 0;   // the provisional range
bool m_mueve_gpf = false;          // the end that moves
bool m_dentro = true;              // the pointer over the elevation

BOOL grupo_de_una_planta(uint16_t g) { return g >= 1 && obra_numplantas_grupo(m_obra, g) == 1; }

std::string texto_grupo(uint16_t g)
{
    char t[64] = "";
    dgselgr_texto_grupo(m_obra, g, t, sizeof t);
    return t;
}

// One pop-up: its entries' groups, or the static in its place when it would
// offer fewer than two.
void llena_grupos(qdlog dlg, int16_t id, int16_t idTexto, std::vector<uint16_t> &grupos, uint16_t desde,
                  uint16_t hasta, BOOL con_cimentacion, uint16_t actual)
{
    grupos.clear();
    if (con_cimentacion) grupos.push_back(0);
    for (uint16_t g = desde; g <= hasta; g++)
        if (grupo_de_una_planta(g)) grupos.push_back(g);
    std::vector<std::string> textos;
    std::vector<const char *> p;
    int16_t sel = 0;
    for (size_t k = 0; k < grupos.size(); k++) {
        textos.push_back(texto_grupo(grupos[k]));
        if (grupos[k] == actual) sel = (int16_t)k;
    }
    for (const std::string &t : textos) p.push_back(t.c_str());
    qitem popup = dlg_GetItem(dlg, id), texto = dlg_GetItem(dlg, idTexto);
    if (grupos.size() < 2) {
        dlg_OcultaItem(dlg, popup);
        dlg_SetTextoItem(dlg, texto, texto_grupo(actual).c_str());
        dlg_MuestraItem(dlg, texto);
        return;
    }
    h_LlenaPopUp(dlg, popup, p.data(), (int16_t)p.size(), sel, 20, 8);
    dlg_OcultaItem(dlg, texto);
    dlg_MuestraItem(dlg, popup);
    dlg_HabilitaItem(popup, m_en_modo);
}

void llena_popups(qdlog dlg)
{
    llena_grupos(dlg, IT_GPI, IT_TEXTO_GPI, m_grupos_gpi, 1, (uint16_t)(m_pilar->gpf - 1), CIERTO, m_pilar->gpi);
    llena_grupos(dlg, IT_GPF, IT_TEXTO_GPF, m_grupos_gpf, (uint16_t)(m_pilar->gpi + 1), m_obra->numGrupos, FALSO,
                 m_pilar->gpf);
}

// The pop-up of the moving end showing group g.
void popup_muestra(qdlog dlg, bool gpf, uint16_t g)
{
    const std::vector<uint16_t> &grupos = gpf ? m_grupos_gpf : m_grupos_gpi;
    for (size_t k = 0; k < grupos.size(); k++)
        if (grupos[k] == g) pop_SetSeleccion(dlg, gpf ? IT_GPF : IT_GPI, (int16_t)k);
}

// The top floor of group g > 0.
uint16_t planta_superior(uint16_t g)
{
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(m_obra, 0, g, &primera, &num);
    return (uint16_t)(primera + num);
}

// The column's extent on the elevation in exclusive-or: the level line of
// its start group and its bar with its start kind.
void dibuja_extension(uint16_t gpi, uint16_t gpf, int16_t color)
{
    gguardar();
    gmodo_xor();
    gcolor(color);
    if (gpi != 0) dobr_marca_planta(m_obra, m_ancho, planta_superior(gpi), color);
    dobr_dibuja_pilar(m_obra, gpi, gpf, m_pilar->cimentacion_o_apeo, m_ancho, color, CIERTO, CIERTO);
    greponer();
}

// Item 6: the job's floors and the column's extent, the provisional one
// highlighted while it is dragged with the pointer over the drawing.
void dibuja_alzado(qdlog dlg, qitem it)
{
    if (m_pilar == NULL || it == NULL) return;
    h_DibujaMarcoUserItem(dlg, it);
    dobr_dibuja_alzado(NULL, dlg, m_obra, m_ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(m_obra));
    m_dibujado = true;
    if (m_arrastre == 1 && m_dentro) dibuja_extension(m_agpi, m_agpf, COLOR_ARRASTRE);
    else dibuja_extension(m_pilar->gpi, m_pilar->gpf, COLOR_EXTENSION);
}

void redibuja_alzado(qdlog dlg) { dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_ALZADO)); }

// The per-floor rows: every floor of the job, the top one first, those of
// the column with their piece's data.
void visibles(qdlog dlg) { hedpilar_filas_visibles_dlg(dlg, &m_filas, &m_primera, &m_tras); }

void llena_filas(qdlog dlg)
{
    visibles(dlg);
    hedpilar_prepara_filas(dlg, m_pilar, &m_filas, 7, CIERTO);
    const uint16_t desde = (uint16_t)(m_pilar->primeraPlanta + 1), hasta = (uint16_t)(m_pilar->primeraPlanta + m_pilar->numPlantas);
    if (hasta >= desde) hedpilar_actualiza_filas(dlg, m_obra, m_pilar, &m_filas, desde, hasta);
}

// The section drawing of a row's user item.
void dibuja_fila(qdlog dlg, qitem it)
{
    if (m_pilar == NULL || it == NULL) return;
    visibles(dlg);
    const int k = hedpilar_planta_de_item(&m_filas, m_tras, m_pilar, it->id);
    if (k >= 0) hedpilar_dibuja_seccion(NULL, dlg, it, m_obra, m_pilar, (uint16_t)k);
}

void pon_angulo(qdlog dlg)
{
    char t[32];
    snprintf(t, sizeof t, "%.2f", m_pilar->giro * 180.0 / M_PI);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_ANGULO), t);
}

void pon_radio(qdlog dlg)
{
    dlg_MarcaRadioId(dlg, m_pilar->cimentacion_o_apeo == 'A' ? IT_APEADO : IT_CIMENTADO);
}

void muestra_placa(qdlog dlg)
{
    qitem it = dlg_GetItem(dlg, IT_PLACA);
    if (m_pilar->dat_placa_anclaje != NULL) dlg_MuestraItem(dlg, it);
    else dlg_OcultaItem(dlg, it);
}

// A new range from the pop-ups: leaving the foundation makes the column
// supported.
void aplica_grupos(qdlog dlg, uint16_t gpi, uint16_t gpf)
{
    if (gpi == m_pilar->gpi && gpf == m_pilar->gpf) return;
    if (!dgedpil_admite_grupos_pilar(m_obra, m_pilar, gpi, gpf)) return;   // the callers show the range kept
    if (m_pilar->gpi == 0 && gpi > 0) m_pilar->cimentacion_o_apeo = 'A';
    cambia_grupos(m_obra, m_pilar, gpi, gpf);
    const uint16_t n = m_obra->numPlantas;
    if (m_pilar->numPlantas < FILAS_VISIBLES && n > FILAS_VISIBLES) {
        // the column's top floor the first row
        int pos = n - (m_pilar->primeraPlanta + m_pilar->numPlantas);
        if (pos > n - FILAS_VISIBLES) pos = n - FILAS_VISIBLES;
        scr_SetPosicion(dlg, dlg_GetItem(dlg, IT_BARRA), (int16_t)pos);
    }
    llena_filas(dlg);
    llena_popups(dlg);
    pon_radio(dlg);
    muestra_placa(dlg);
    redibuja_alzado(dlg);
}

// The drag of an end of the column on the elevation.
bool grupo_extremo_valido(uint16_t g, bool es_inicio) { return (es_inicio && g == 0) || grupo_de_una_planta(g); }

// The group of the floor nearest the height at pixel row y.
uint16_t grupo_en_fila(int16_t y)
{
    const uint16_t planta = dobr_planta_mas_proxima(m_obra, dobr_altura_de_fila(y));
    return obra_grupo_de_planta(m_obra, planta);
}

bool en_alzado(qdlog dlg, int16_t x, int16_t y)
{
    qitem it = dlg_GetItem(dlg, IT_ALZADO);
    return it != NULL && !(it->flags & ITEM_OCULTO) && x >= it->ritem.left + 3 && x <= it->ritem.right - 3 &&
           y >= it->ritem.top + 3 && y <= it->ritem.bottom - 3;
}

// A pending drag given up: the column's own extent and pop-ups again.
void abandona_arrastre(qdlog dlg)
{
    if (m_arrastre == 0) return;
    m_arrastre = 0;
    llena_popups(dlg);
    redibuja_alzado(dlg);
}

void puntero(qdlog dlg, qevt evt)
{
    if (!m_dibujado || !m_en_modo) return;
    const int16_t x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    const bool dentro = en_alzado(dlg, x, y);
    if (m_arrastre == 2) {   // released: the range taken at the next event
        m_arrastre = 0;
        if (m_agpi != m_pilar->gpi || m_agpf != m_pilar->gpf) aplica_grupos(dlg, m_agpi, m_agpf);
        llena_popups(dlg);
        redibuja_alzado(dlg);
        return;
    }
    if (m_arrastre == 0) {
        if (!dentro || evt->boton != '1') return;
        const uint16_t g = grupo_en_fila(y);
        m_agpi = m_pilar->gpi;
        m_agpf = m_pilar->gpf;
        m_mueve_gpf = !(std::abs((int)g - (int)m_pilar->gpi) < std::abs((int)g - (int)m_pilar->gpf));
        m_arrastre = 1;
        m_dentro = true;
        popup_muestra(dlg, m_mueve_gpf, g);
        redibuja_alzado(dlg);
        return;
    }
    if (evt->boton == '2') {   // the second button gives the drag up
        m_agpi = m_pilar->gpi;
        m_agpf = m_pilar->gpf;
        m_arrastre = 2;
        return;
    }
    if (dentro != m_dentro) {   // leaving shows the column's own extent, coming back the provisional one
        m_dentro = dentro;
        if (dentro) popup_muestra(dlg, m_mueve_gpf, m_mueve_gpf ? m_agpf : m_agpi);
        else llena_popups(dlg);
        redibuja_alzado(dlg);
    }
    // a press drops the end where the pointer has come to
    if (evt->boton == '1') m_arrastre = 2;
    if (!dentro) return;
    const uint16_t g = grupo_en_fila(y);
    const uint16_t actual = m_mueve_gpf ? m_agpf : m_agpi;
    if (g == actual) return;
    const uint16_t gpi = m_mueve_gpf ? m_agpi : g, gpf = m_mueve_gpf ? g : m_agpf;
    if (gpi < gpf && grupo_extremo_valido(gpi, true) && grupo_extremo_valido(gpf, false)) {
        m_agpi = gpi;
        m_agpf = gpf;
        popup_muestra(dlg, m_mueve_gpf, g);
        if (m_arrastre == 1) redibuja_alzado(dlg);
    }
}

BOOL primera_metalica(void)
{
    return m_pilar->numPlantas > 0 && m_pilar->planta[0].pieza != NULL &&
           descpiez_tipo(m_pilar->planta[0].pieza) == DESCPIEZ_METALICA;
}

int16_t item(qdlog dlg, qitem it, qevt evt)
{
    const int16_t id = dlg_GetIdItem(it);
    // a click on another item gives a pending drag up (an edit item left
    // by the click is called too, and is not what was clicked)
    if (id != IT_ALZADO && evt != NULL && evt->tipo == _EVT_MOUSE && evt->boton != '0') {
        const int16_t x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
        if (x >= it->ritem.left && x <= it->ritem.right && y >= it->ritem.top && y <= it->ritem.bottom)
            abandona_arrastre(dlg);
    }
    if (id >= IT_FILAS && id <= IT_FIN_FILAS) {
        if (it->tipo != _UserItem && it->tipo != _EditText && it->tipo != _Boton) return 1;
        visibles(dlg);
        hedpilar_evento_fila(dlg, it, evt, m_obra, m_pilar, &m_filas, m_primera, m_tras,
                             msg_texto(DGEDPIL_RECURSOS, 283), m_conducto ? FALSO : CIERTO, &m_ultima_piezamet_editada);
        qitem placa = dlg_GetItem(dlg, IT_PLACA);
        if (primera_metalica()) dlg_MuestraItem(dlg, placa);
        else dlg_OcultaItem(dlg, placa);
        return 1;
    }
    switch (id) {
    case IT_BARRA:
        llena_filas(dlg);
        break;
    case IT_GPI: {
        const int16_t e = pop_GetSeleccion(dlg, IT_GPI);
        if (e >= 0 && (size_t)e < m_grupos_gpi.size()) {
            const uint16_t g = m_grupos_gpi[(size_t)e];
            if (g < m_pilar->gpf && g != m_pilar->gpi) aplica_grupos(dlg, g, m_pilar->gpf);
        }
        llena_popups(dlg);
        break;
    }
    case IT_GPF: {
        const int16_t e = pop_GetSeleccion(dlg, IT_GPF);
        if (e >= 0 && (size_t)e < m_grupos_gpf.size()) {
            const uint16_t g = m_grupos_gpf[(size_t)e];
            if (g > m_pilar->gpi && g != m_pilar->gpf) aplica_grupos(dlg, m_pilar->gpi, g);
        }
        llena_popups(dlg);
        break;
    }
    case IT_REF: {
        const char *t = dlg_GetTextoItem(it);
        if (t != NULL && strlen(t) <= 5 && obra_referencia_valida(m_obra, t, CIERTO, m_idPilar)) {
            char *nueva = cad_duplica(t);
            if (m_pilar->ref != NULL) cad_libera(m_pilar->ref);
            m_pilar->ref = nueva;
        }
        dlg_SetTextoItem(dlg, it, m_pilar->ref != NULL ? m_pilar->ref : "");
        break;
    }
    case IT_ANGULO: {
        const char *t = dlg_GetTextoItem(it);
        double g = 0.0;
        if (dgedpil_lee_angulo(t, &g)) m_pilar->giro = g;
        pon_angulo(dlg);
        break;
    }
    case IT_APEADO:
        m_pilar->cimentacion_o_apeo = 'A';
        pon_radio(dlg);
        redibuja_alzado(dlg);
        break;
    case IT_CIMENTADO:
        m_pilar->cimentacion_o_apeo = 'C';
        pon_radio(dlg);
        redibuja_alzado(dlg);
        break;
    case IT_EMPOTRAMIENTO:
    case IT_PANDEO:
        dgcfemp_dialogo_coeficientes(m_obra, m_pilar, NULL, 0,
                                     id == IT_EMPOTRAMIENTO ? COEF_EMPOTRAMIENTO : COEF_PANDEO_PILAR, CIERTO, CIERTO);
        redibuja_alzado(dlg);
        break;
    case IT_PLACA:
        ep_no_disponible();
        break;
    default:
        break;
    }
    return 1;
}

// The value being typed committed, as its item's callback takes it.
void confirma(qdlog dlg)
{
    qitem f = dlg_GetItemFoco(dlg);
    if (f != NULL && f->func != NULL) f->func(dlg, f, NULL);
}

// The rows' keyboard moves (Up, Down, Enter between the rows' items).
int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    if (m_pilar == NULL) return 1;
    if (evt != NULL && evt->tipo == _EVT_MOUSE) puntero(dlg, evt);
    if (hedpilar_teclado_filas(dlg, evt, m_pilar, &m_filas, confirma)) return 0;
    return 1;
}

// A job of at most 15 floors: the rows kept are its floors, at least 7; the
// frame ends under the last of them, the elevation (under the left-hand
// data) ends there too, at least 7 rows high, the buttons follow it, and
// the dialog is placed again in the main window's client area.
void compacta(qdlog dlg)
{
    if (m_obra->numPlantas > FILAS_COMPACTAS) return;
    const int16_t filas = (int16_t)(m_obra->numPlantas > MIN_FILAS ? m_obra->numPlantas : MIN_FILAS);
    qitem primera = dlg_GetItem(dlg, IT_FILAS), segunda = dlg_GetItem(dlg, IT_FILAS + 2);
    qitem marco = dlg_GetItem(dlg, IT_MARCO), alzado = dlg_GetItem(dlg, IT_ALZADO), barra = dlg_GetItem(dlg, IT_BARRA);
    qitem ok = dlg_GetItem(dlg, 0), cancela = dlg_GetItem(dlg, 1);
    const int16_t paso = (int16_t)(segunda->ritem.top - primera->ritem.top);
    const int16_t ultima = (int16_t)(primera->ritem.bottom + (filas - 1) * paso);
    const int16_t margen_marco = (int16_t)(marco->ritem.bottom - (primera->ritem.bottom + (FILAS_VISIBLES - 1) * paso));
    marco->ritem.bottom = (int16_t)(ultima + margen_marco);
    barra->ritem.bottom = marco->ritem.bottom;
    int16_t fondo = marco->ritem.bottom;
    if (fondo < alzado->ritem.top + MIN_FILAS * paso) fondo = (int16_t)(alzado->ritem.top + MIN_FILAS * paso);
    const int16_t hueco = (int16_t)(ok->ritem.top - alzado->ritem.bottom);
    alzado->ritem.bottom = fondo;
    for (qitem b : {ok, cancela}) {
        const int16_t alto = (int16_t)(b->ritem.bottom - b->ritem.top);
        b->ritem.top = (int16_t)(fondo + hueco);
        b->ritem.bottom = (int16_t)(b->ritem.top + alto);
    }
    for (qitem it : {marco, barra, alzado, ok, cancela})
        if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
    dlg_ColocaDlogEnRect(dlg, NULL);
}

}  // namespace

void dgedpil_pon_observador(dlg_func_t func) { m_observador = func; }

BOOL dgedpil_lee_angulo(const char *texto, double *radianes)
{
    if (texto == NULL || radianes == NULL) return FALSO;
    char *fin = NULL;
    errno = 0;
    const double g = strtod(texto, &fin);
    if (fin == texto || errno != 0 || !std::isfinite(g)) return FALSO;
    while (*fin == ' ') fin++;
    if (*fin != '\0' || g < -90.0 || g > 90.0) return FALSO;
    *radianes = g * M_PI / 180.0;
    return CIERTO;
}

// The dialog on the working copy (a column, or a duct in column form); 1
// accepted.
static int16_t ejecuta(obra_t *obra, pilar_t *copia, int idPilar, BOOL en_modo, BOOL conducto)
{
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGEDPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    m_obra = obra;
    m_pilar = copia;
    m_idPilar = idPilar;
    m_en_modo = en_modo;
    m_conducto = conducto;
    m_ultima_piezamet_editada = NULL;
    m_filas = hedpilar_filas_edicion(obra);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    const char *num_titulo = conducto ? (idPilar < 0 ? "#" DGEDPIL_TITULO_CONDUCTOS_NUEVOS "#" : "#285#")
                                      : (idPilar < 0 ? "#904#" : "#284#");
    char *titulo = msg_expande_catalogo(DGEDPIL_RECURSOS, num_titulo);
    if (titulo != NULL) {
        dlg_SetTitulo(dlg, titulo);
        msg_libera(titulo);
    }
    qitem alzado = dlg_GetItem(dlg, IT_ALZADO);
    h_MarcoUserItem(alzado, H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(alzado, dibuja_alzado, FALSO);
    dlg_HabilitaItem(alzado, en_modo);
    m_ancho = dobr_ancho_vista(obra);
    m_dibujado = false;
    m_arrastre = 0;
    m_dentro = true;
    if (conducto)
        for (int16_t id : {IT_ETIQUETA_REF, IT_REF, IT_APEADO, IT_CIMENTADO, IT_EMPOTRAMIENTO, IT_PANDEO})
            dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    qitem barra = dlg_GetItem(dlg, IT_BARRA);
    if (obra->numPlantas >= FILAS_VISIBLES) scr_CreaBarraScroll(dlg, barra, (int16_t)obra->numPlantas, FILAS_VISIBLES);
    else dlg_OcultaItem(dlg, barra);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), H_MARCO_HUNDIDO, 2);
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, 346));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, 347));
    for (int16_t id = IT_FILAS + 1; id < IT_FILAS + 2 * FILAS_VISIBLES; id += 2)
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, id), dibuja_fila, CIERTO);
    std::vector<hlp_par_t> ayuda;   // the profile buttons' help; their statics enabled
    for (int16_t id = m_filas.primerDatMet; id < m_filas.ultimoId; id++) {
        qitem it = dlg_GetItem(dlg, id);
        if (it != NULL && it->tipo == _Boton) ayuda.push_back({id, 101});
        else if (it != NULL) dlg_HabilitaItem(it, CIERTO);
    }
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_REF), copia->ref != NULL ? copia->ref : "");
    pon_angulo(dlg);
    if (idPilar < 0) {
        for (int16_t id = IT_COORDENADAS; id <= IT_FIN_PUNTO_FIJO; id++) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    } else {
        double x = 0, y = 0;
        cota_xy_punto(copia->punto, &obra->puntos->PunBase, &x, &y);
        char c[64], d[64];
        snprintf(c, sizeof c, "(%.3f m, %.3f m)", x, y);
        snprintf(d, sizeof d, "%21s", c);
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_COORDENADAS), d);
        const int32_t f = copia->fijacion >= 0 && copia->fijacion <= 8 ? copia->fijacion : 0;
        dlg_GetItem(dlg, (int16_t)(IT_PUNTO_FIJO + f))->color = 4;
    }
    llena_filas(dlg);
    llena_popups(dlg);
    pon_radio(dlg);
    if (conducto) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_APEADO));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_CIMENTADO));
    }
    muestra_placa(dlg);
    compacta(dlg);
    dlg_SetFuncDlog(dlg, evento);
    if (!ayuda.empty()) hlp_AyudaDlog(dlg, ayuda.data(), (int16_t)ayuda.size(), DGEDPIL_RECURSOS);
    const int16_t r = dlg_EjecutaDlog(dlg);
    hlp_LiberaAyuda(dlg);
    dlg_LiberaDlog(dlg);
    if (m_ultima_piezamet_editada != NULL) pzmetstr_libera(m_ultima_piezamet_editada);
    m_ultima_piezamet_editada = NULL;
    m_obra = NULL;
    m_pilar = NULL;
    m_idPilar = -1;
    m_conducto = FALSO;
    m_grupos_gpi.clear();
    m_grupos_gpf.clear();
    m_arrastre = 0;
    m_dibujado = false;
    return r == 1 ? 1 : 0;
}

// A working copy of a job's column: what the dialog edits, without its
// calculation, results or loads (which stay with the job's column).
static void copia_de_trabajo(const obra_t *obra, pilar_t *d, const pilar_t *o)
{
    pilar_t t = *o;
    t.calc = NULL;
    t.result = NULL;
    t.numCargasHorz = t.numCargasVert = 0;
    t.cargaHorz = t.cargaVert = NULL;
    std::vector<planta_pilar_t> plantas(o->planta, o->planta + o->numPlantas);
    for (planta_pilar_t &p : plantas) p.calc = NULL, p.result = NULL;
    t.planta = plantas.empty() ? NULL : plantas.data();
    obra_copia_pilar(obra, d, &t);
}

static void libera_copia(const obra_t *obra, pilar_t *p) { obra_libera_pilar(p, obra->datosRes.series_perfiles); }

// The edited fields of the copy into the job's column (its loads, label
// offsets, calculation and results kept); what it held is freed.
static void escribe_en_obra(obra_t *obra, pilar_t *destino, pilar_t *copia)
{
    pilar_t viejo = *destino;
    destino->ref = copia->ref;
    destino->cimentacion_o_apeo = copia->cimentacion_o_apeo;
    destino->giro = copia->giro;
    destino->gpi = copia->gpi;
    destino->gpf = copia->gpf;
    destino->primeraPlanta = copia->primeraPlanta;
    destino->numPlantas = copia->numPlantas;
    destino->cota_inf_apoyo_gpi = copia->cota_inf_apoyo_gpi;
    destino->cota_sup_apoyo_gpi = copia->cota_sup_apoyo_gpi;
    destino->tipo_tramo_apoyo_gpi = copia->tipo_tramo_apoyo_gpi;
    destino->tramos_gpi = copia->tramos_gpi;
    destino->planta = copia->planta;
    destino->dat_placa_anclaje = copia->dat_placa_anclaje;
    // what the job's column held before, freed as a column of its own
    pilar_t resto = viejo;
    resto.calc = NULL;
    resto.result = NULL;
    resto.desplRotulos = NULL;
    resto.cargaHorz = resto.cargaVert = NULL;
    resto.numCargasHorz = resto.numCargasVert = 0;
    ASERTO(viejo.calc == NULL && viejo.result == NULL);
    for (uint16_t k = 0; k < resto.numPlantas; k++) {
        ASERTO(resto.planta[k].calc == NULL && resto.planta[k].result == NULL);
        resto.planta[k].calc = NULL;
        resto.planta[k].result = NULL;
    }
    libera_copia(obra, &resto);
    // the copy gave its data away: what remains of it is its label offsets
    if (copia->desplRotulos != NULL) mem_free(copia->desplRotulos);
    memset(copia, 0, sizeof *copia);
}

static int edita(obra_t *obra, int idPilar, pilar_t *pilar, BOOL en_modo)
{
    pilar_t copia;
    copia_de_trabajo(obra, &copia, pilar);
    int r = ejecuta(obra, &copia, idPilar, en_modo, FALSO);
    if (r == 1 && idPilar >= 0 && !cad_cadenas_iguales(copia.ref, pilar->ref) &&
        di_DlogSiNo("%s", msg_texto(DGEDPIL_RECURSOS, 1662)) != 1)
        r = 0;
    if (r == 1) {
        if (idPilar >= 0) cota_cambia_rango(pilar->punto, pilar->gpi, pilar->gpf, copia.gpi, copia.gpf, obra->puntos);
        escribe_en_obra(obra, pilar, &copia);
    } else {
        libera_copia(obra, &copia);
    }
    return r;
}

int dgedpil_edita_pilar(obra_t *obra, int idPilar, pilar_t *pilar)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    if (obra == NULL || pilar == NULL || pilar->ref == NULL || pilar->planta == NULL) return 0;
    ASERTO(idPilar < 0 || (idPilar < obra->numPilares && &obra->pilar[idPilar] == pilar));
    return edita(obra, idPilar, pilar, CIERTO);
}

BOOL dgedpil_edita_pilar_planta(obra_t *obra, uint16_t glpilar)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || glpilar >= obra->numPilares) return FALSO;
    return edita(obra, glpilar, &obra->pilar[glpilar], FALSO) == 1 ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- a vertical duct */

#include "odib.h"
#include "vplan.h"

// A duct in the column's form: an unnamed founded column with the duct's
// point, angle block and range, per floor a rectangle or a circle of the
// duct's sizes, coefficients 1 and one span of zero levels.  FALSO for a
// section kind other than circular or rectangular.
static BOOL columna_de_conducto(const conductoVert_t *c, pilar_t *p)
{
    memset(p, 0, sizeof *p);
    p->ref = cad_duplica("");
    p->punto = c->punto;
    p->cimentacion_o_apeo = 'C';
    p->giro = c->giro;
    p->desplazamiento_x = c->desplazamiento_x;
    p->desplazamiento_y = c->desplazamiento_y;
    p->fijacion = c->fijacion;
    p->gpi = c->gpi;
    p->gpf = c->gpf;
    p->primeraPlanta = c->primeraPlanta;
    p->numPlantas = c->numPlantas;
    p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 0.0;
    p->tipo_tramo_apoyo_gpi = 1;
    p->seleccionado = c->seleccionado;
    p->planta = (planta_pilar_t *)mem_calloc(c->numPlantas > 0 ? c->numPlantas : 1, sizeof(planta_pilar_t));
    BOOL bien = CIERTO;
    for (uint16_t k = 0; k < c->numPlantas; k++) {
        planta_pilar_t *d = &p->planta[k];
        const planta_conducto_t *o = &c->planta[k];
        if (o->tipo == COND_RECTANGULAR) {
            d->pieza = descpiez_crea_hormigon_rectangular(o->dim[0], o->dim[1]);
        } else if (o->tipo == COND_CIRCULAR) {
            d->pieza = descpiez_crea_hormigon_circular(o->dim[0]);
        } else {
            ERROR_INTERNO();
            d->pieza = descpiez_crea_hormigon_rectangular(0.1, 0.1);
            bien = FALSO;
        }
        for (double &f : d->coef) f = 1.0;
        d->tramos.numTramos = 1;
        d->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    }
    return bien;
}

static void libera_valor(planta_conducto_t *pl, int k)
{
    if (pl->valor[k].valor != NULL) mem_free(pl->valor[k].valor);
    pl->valor[k].tipo = 0;
    pl->valor[k].valor = NULL;
}

// The edited column back into the duct.  The lower end of the first floor
// and the upper end of the last keep the duct's; a floor the duct keeps
// keeps the elements at its other ends, a new one has none; the elements
// of floors the duct no longer has are freed.
static void conducto_de_columna(const pilar_t *p, conductoVert_t *c)
{
    planta_conducto_t *viejas = c->planta;
    const uint16_t primera0 = c->primeraPlanta, num0 = c->numPlantas;
    planta_conducto_t *nuevas = (planta_conducto_t *)mem_calloc(p->numPlantas > 0 ? p->numPlantas : 1,
                                                                sizeof(planta_conducto_t));
    // the duct's own ends, taken first: they go to the ends of the new range
    planta_conducto_t extremos{};
    if (num0 > 0) {
        extremos.valor[0] = {viejas[0].valor[0].tipo, viejas[0].valor[0].valor};
        extremos.valor[1] = {viejas[num0 - 1].valor[1].tipo, viejas[num0 - 1].valor[1].valor};
        viejas[0].valor[0] = {0, NULL};
        viejas[num0 - 1].valor[1] = {0, NULL};
    }
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        planta_conducto_t *d = &nuevas[k];
        const descpiez_t *pz = p->planta[k].pieza;
        if (pz != NULL && descpiez_tipo(pz) == DESCPIEZ_HORMIGON_CIRCULAR) {
            d->tipo = COND_CIRCULAR;
            d->dim[0] = descpiez_hdiam(pz);
        } else if (pz != NULL && descpiez_tipo(pz) == DESCPIEZ_HORMIGON_RECTANGULAR) {
            d->tipo = COND_RECTANGULAR;
            d->dim[0] = descpiez_hdim_x(pz);
            d->dim[1] = descpiez_hdim_y(pz);
        } else {
            ERROR_INTERNO();
            d->tipo = COND_RECTANGULAR;
            d->dim[0] = d->dim[1] = 0.1;
        }
        const int vieja = (int)p->primeraPlanta + k - (int)primera0;
        if (vieja >= 0 && vieja < num0) {
            for (int e = 0; e < 2; e++) {
                d->valor[e] = {viejas[vieja].valor[e].tipo, viejas[vieja].valor[e].valor};
                viejas[vieja].valor[e] = {0, NULL};
            }
        }
    }
    if (p->numPlantas > 0) {
        libera_valor(&nuevas[0], 0);
        nuevas[0].valor[0] = {extremos.valor[0].tipo, extremos.valor[0].valor};
        libera_valor(&nuevas[p->numPlantas - 1], 1);
        nuevas[p->numPlantas - 1].valor[1] = {extremos.valor[1].tipo, extremos.valor[1].valor};
    } else {
        libera_valor(&extremos, 0);
        libera_valor(&extremos, 1);
    }
    for (uint16_t k = 0; viejas != NULL && k < num0; k++) libera_valor(&viejas[k], 0), libera_valor(&viejas[k], 1);
    if (viejas != NULL) mem_free(viejas);
    c->planta = nuevas;
    c->punto = p->punto;
    c->giro = p->giro;
    c->desplazamiento_x = p->desplazamiento_x;
    c->desplazamiento_y = p->desplazamiento_y;
    c->fijacion = p->fijacion;
    c->gpi = p->gpi;
    c->gpf = p->gpf;
    c->primeraPlanta = p->primeraPlanta;
    c->numPlantas = p->numPlantas;
    c->seleccionado = p->seleccionado;
}

static void marca_conducto(obra_t *obra, int idConducto)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (idConducto >= 0 && s != NULL) odib_conmuta_conducto_vertical(s, obra, (uint16_t)idConducto);
}

int dgedpil_edita_conducto(obra_t *obra, int idConducto, conductoVert_t *conducto)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(conducto);
    if (obra == NULL || conducto == NULL || conducto->planta == NULL) return 0;
    ASERTO(idConducto < 0 ||
           (idConducto < obra->numConductosVert && &obra->conductoVert[idConducto] == conducto));
    pilar_t copia;
    if (!columna_de_conducto(conducto, &copia)) {
        libera_copia(obra, &copia);
        return 0;
    }
    marca_conducto(obra, idConducto);
    const int r = ejecuta(obra, &copia, idConducto, CIERTO, CIERTO);
    marca_conducto(obra, idConducto);
    if (r == 1) {
        if (idConducto >= 0)
            cota_cambia_rango(conducto->punto, conducto->gpi, conducto->gpf, copia.gpi, copia.gpf, obra->puntos);
        copia.seleccionado = conducto->seleccionado;
        conducto_de_columna(&copia, conducto);
    }
    libera_copia(obra, &copia);
    return r;
}
