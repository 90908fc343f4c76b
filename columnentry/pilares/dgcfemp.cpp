// dgcfemp.cpp - the per-floor coefficients dialog (dgcfemp.h).
#define MODULO_FUENTE "dgcfemp (ENTPIL2)"
#include "dgcfemp.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "control.h"
#include "dgedpil.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "dobr.h"
#include "atrib.h"
#include "herram.h"
#include "obragrup.h"
#include "opccalc.h"
#include "piezas.h"
#include "plat_edicion.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

#define IT_ALZADO 2
#define IT_ETIQUETA 3
#define IT_REFERENCIA 4
#define IT_BARRA 5
#define IT_MARCO 6
#define IT_PRIMERA_FILA 7
#define IT_CABECERAS 127
#define IT_FIN_CABECERAS 145
#define IT_MARCA_X 143
#define IT_MARCA_Y 144
#define IT_INFO_X 146
#define IT_INFO_Y 147
#define FILAS 30
#define FILAS_COMPACTAS 14   // at most these rows: the dialog shrinks to them
#define MIN_FILAS 10         // never below the height of these
#define COLOR_MARCA 4
#define COLOR_ALZADO 7

obra_t *m_obra = NULL;
pilar_t *m_pilar = NULL;
int m_tipo = 0;
uint16_t m_primera = 0;      // row r (from 1) is floor m_primera + r
uint16_t m_filas = 0;
std::vector<double> m_coef;  // (x, y) per row, the lowest floor first
std::vector<double> m_antCoef;   // kind 3: the pairs on entry
BOOL m_visX = CIERTO, m_visY = CIERTO;
uint16_t m_desplazamiento = 0;   // rows above the top slot
qitem m_foco = NULL;
dlg_func_t m_observador = NULL;
double m_ancho = 3.0;            // of the elevation
bool m_marcada = false;          // a floor mark is drawn in the elevation
uint16_t m_fila_marca = 0;       // the row it marks

double maximo(int tipo) { return tipo == COEF_EMPOTRAMIENTO ? 1.0 : (tipo == COEF_ANCHO_BANDA ? 99.99 : 99.0); }
bool pandeo(int tipo) { return tipo == COEF_PANDEO_HORMIGON || tipo == COEF_PANDEO_METAL || tipo == COEF_PANDEO_PILAR; }

// The row (0 the lowest) and direction (0 x, 1 y) of value item id; FALSO
// for any other item.
bool fila_de_item(int16_t id, uint16_t *fila, int *dir)
{
    if (id < IT_PRIMERA_FILA || id >= IT_CABECERAS) return false;
    const int e = (id - IT_PRIMERA_FILA) / 4, r = (id - IT_PRIMERA_FILA) % 4;
    if (r != 1 && r != 3) return false;
    const int desde_arriba = e + m_desplazamiento;
    if (desde_arriba >= m_filas) return false;
    *fila = (uint16_t)(m_filas - 1 - desde_arriba);
    *dir = r == 1 ? 0 : 1;
    return true;
}

void escribe_valor(qdlog dlg, qitem it, double v)
{
    const double tope = m_tipo == COEF_EMPOTRAMIENTO ? 1.0 : 99.99;
    char t[32] = "";
    if (v >= 0.0 && v <= tope) snprintf(t, sizeof t, "%.2f", v);
    dlg_SetTextoItem(dlg, it, t);
}

void escribe_filas(qdlog dlg)
{
    for (int e = 0; e < FILAS; e++) {
        const int desde_arriba = e + m_desplazamiento;
        qitem num = dlg_GetItem(dlg, (int16_t)(IT_PRIMERA_FILA + 4 * e));
        qitem vx = dlg_GetItem(dlg, (int16_t)(IT_PRIMERA_FILA + 4 * e + 1));
        qitem sep = dlg_GetItem(dlg, (int16_t)(IT_PRIMERA_FILA + 4 * e + 2));
        qitem vy = dlg_GetItem(dlg, (int16_t)(IT_PRIMERA_FILA + 4 * e + 3));
        dlg_OcultaItem(dlg, sep);
        if (desde_arriba >= m_filas) {
            for (qitem it : {num, vx, vy}) dlg_OcultaItem(dlg, it);
            continue;
        }
        const uint16_t fila = (uint16_t)(m_filas - 1 - desde_arriba);
        char t[16];
        snprintf(t, sizeof t, "%d", (int)(m_primera + fila + 1));
        dlg_SetTextoItem(dlg, num, t);
        dlg_MuestraItem(dlg, num);
        escribe_valor(dlg, vx, m_coef[2 * fila]);
        escribe_valor(dlg, vy, m_coef[2 * fila + 1]);
        if (m_visX) dlg_MuestraItem(dlg, vx);
        else dlg_OcultaItem(dlg, vx);
        if (m_visY) dlg_MuestraItem(dlg, vy);
        else dlg_OcultaItem(dlg, vy);
    }
}

// The job floor (1-based level number) of row fila.
uint16_t planta_de_fila(uint16_t fila) { return (uint16_t)(m_primera + fila + 1); }

// The floor mark of a row in the elevation: buckling (kinds 1, 2, 4) marks
// the storey below the floor, band widths (kind 3) the floor line, both
// drawn in colour 4 and taken away in the elevation's colour 7; fixity
// (kind 0) its own floor line in exclusive-or, taken away by drawing it
// again.
void dibuja_marca(uint16_t fila, bool dibujar)
{
    const uint16_t planta = planta_de_fila(fila);
    if (planta > m_obra->numPlantas) return;
    if (m_tipo == COEF_EMPOTRAMIENTO) {
        gguardar();
        gmodo_xor();
        dobr_marca_planta_item(NULL, m_obra, m_ancho, planta, COLOR_MARCA);
        greponer();
    } else if (m_tipo == COEF_ANCHO_BANDA) {
        dobr_marca_planta_item(NULL, m_obra, m_ancho, planta, dibujar ? COLOR_MARCA : COLOR_ALZADO);
    } else {
        dobr_marca_tramo_item(NULL, m_obra, m_ancho, planta, dibujar ? COLOR_MARCA : COLOR_ALZADO);
        if (!dibujar && m_pilar != NULL) {
            // a storey of the column: its side lines stand out in exclusive-or
            gguardar();
            gmodo_xor();
            dobr_marca_tramo_item(NULL, m_obra, m_ancho, planta, COLOR_ALZADO);
            greponer();
        }
    }
}

void quita_marca(void)
{
    if (m_marcada) dibuja_marca(m_fila_marca, false);
    m_marcada = false;
}

void pon_marca(uint16_t fila)
{
    quita_marca();
    dibuja_marca(fila, true);
    m_marcada = true;
    m_fila_marca = fila;
}

// Kind 0: the fixity the job gives the top floor of its columns, when it is
// not 1, applied to the x value of the column's last row.
void informa_empotramiento(qdlog dlg)
{
    if (m_tipo != COEF_EMPOTRAMIENTO || m_filas == 0) return;
    qitem ix = dlg_GetItem(dlg, IT_INFO_X), iy = dlg_GetItem(dlg, IT_INFO_Y);
    const opcPil_t *opc = m_obra->datosRes.opcPil;
    if (opc == NULL || opc->coef_empotramiento_ultima_planta == 1.0) {
        dlg_OcultaItem(dlg, ix);
        dlg_OcultaItem(dlg, iy);
        return;
    }
    const double c = m_coef[2 * (size_t)(m_filas - 1)], k = opc->coef_empotramiento_ultima_planta;
    char *rotulo = msg_expande_catalogo(DGEDPIL_RECURSOS, "#815#");
    dlg_SetTextoItem(dlg, ix, rotulo != NULL ? rotulo : "");
    if (rotulo != NULL) msg_libera(rotulo);
    char t[96];
    snprintf(t, sizeof t, "   %.2fx%.2f=%.2f", c, k, c * k);
    dlg_SetTextoItem(dlg, iy, t);
    dlg_MuestraItem(dlg, ix);
    dlg_MuestraItem(dlg, iy);
}

// Kind 4: the effective buckling of the floor of the focused value.
void informa_pandeo(qdlog dlg, uint16_t fila)
{
    qitem ix = dlg_GetItem(dlg, IT_INFO_X), iy = dlg_GetItem(dlg, IT_INFO_Y);
    dlg_OcultaItem(dlg, ix);
    dlg_OcultaItem(dlg, iy);
    if (m_tipo != COEF_PANDEO_PILAR || m_pilar == NULL) return;
    const uint16_t planta = (uint16_t)(m_primera + fila);   // 0-based job floor
    if (planta >= m_obra->numPlantas) return;
    const descpiez_t *pz = m_pilar->planta[fila].pieza;
    const bool acero = pz != NULL && descpiez_tipo(pz) == DESCPIEZ_METALICA;
    const double *obra_coef =
        acero ? m_obra->planta[planta].coefPilaresAcero : m_obra->planta[planta].coefPilaresHorm;
    char *rotulo = msg_expande_catalogo(DGEDPIL_RECURSOS, "#814#");
    for (int d = 0; d < 2; d++) {
        if (obra_coef[d] == 1.0 || !(d == 0 ? m_visX : m_visY)) continue;
        char t[128];
        const double c = m_coef[2 * fila + d];
        snprintf(t, sizeof t, "%s %c = %.2f x %.2f = %.2f", rotulo != NULL ? rotulo : "", d == 0 ? 'X' : 'Y', c,
                 obra_coef[d], c * obra_coef[d]);
        qitem it = d == 0 ? ix : iy;
        dlg_SetTextoItem(dlg, it, t);
        dlg_MuestraItem(dlg, it);
    }
    if (rotulo != NULL) msg_libera(rotulo);
}

void cambia_foco(qdlog dlg, qitem nuevo)
{
    if (nuevo == m_foco) return;
    m_foco = nuevo;
    uint16_t fila = 0;
    int dir = 0;
    if (nuevo == NULL || !fila_de_item(dlg_GetIdItem(nuevo), &fila, &dir)) {
        quita_marca();
        return;
    }
    pon_marca(fila);
    // a value reached by a click or by Tab is taken whole: what is typed
    // replaces it (the click's caret and its drag are dropped)
    if (nuevo->hWControl != NULL) {
        if (plat_ventana_captura() == nuevo->hWControl) plat_ventana_quita_captura();
        plat_mensaje_envia(nuevo->hWControl, PLAT_EM_SETSEL, 0, static_cast<plat_lparam_t>(-1));
    }
    if (m_tipo == COEF_ANCHO_BANDA) {
        dlg_MuestraItem(dlg, dlg_GetItem(dlg, dir == 0 ? IT_MARCA_X : IT_MARCA_Y));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, dir == 0 ? IT_MARCA_Y : IT_MARCA_X));
    }
    informa_pandeo(dlg, fila);
}

// A committed value: taken when the kind accepts it; the cell shows what is
// stored.
void acepta_valor(qdlog dlg, qitem it)
{
    uint16_t fila = 0;
    int dir = 0;
    if (!fila_de_item(dlg_GetIdItem(it), &fila, &dir)) return;
    double v = 0.0;
    const char *t = dlg_GetTextoItem(it);
    const double antes = m_coef[2 * fila + dir];
    const bool bien = dgcfemp_lee_valor(m_tipo, t, &v) != FALSO;
    if (bien) m_coef[2 * fila + dir] = v;
    // a blank cell of a width not given stays not given
    const bool vacio = t == NULL || t[strspn(t, " ")] == '\0';
    const bool rechazado = !bien && !(vacio && m_coef[2 * fila + dir] < 0.0);
    std::string escrito = t != NULL ? t : "";
    escribe_valor(dlg, it, m_coef[2 * fila + dir]);
    if (m_foco == it) informa_pandeo(dlg, fila);
    // the information line shows the last row's x value
    if (dir == 0 && fila + 1 == m_filas && m_coef[2 * fila] != antes) informa_empotramiento(dlg);
    if (rechazado) {
        // refused with the reason; the cell shows its value and keeps the focus
        char *fin = NULL;
        (void)strtod(escrito.c_str(), &fin);
        const bool numero = fin != escrito.c_str() && std::strspn(fin, " ") == std::strlen(fin);
        if (!numero) ctl_MensajeNoNumero();
        else ctl_MensajeRango(pandeo(m_tipo) ? 0.01 : 0.0, maximo(m_tipo), CTL_SIN_UNIDAD, 2, NULL, "");
        dlg_SetFoco(dlg, it, 0);
        if (it->hWControl != NULL) plat_mensaje_envia(it->hWControl, PLAT_EM_SETSEL, 0, static_cast<plat_lparam_t>(-1));
    }
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_BARRA) {
        quita_marca();
        m_foco = NULL;
        const int16_t p = scr_GetPosicion(scr_BarraScroll(it));
        m_desplazamiento = (uint16_t)(p < 0 ? 0 : p);
        escribe_filas(dlg);
        return 1;
    }
    acepta_valor(dlg, it);
    return 1;
}

// Kind 3: Up, Down and Enter on a value item.
int16_t teclas_bandas(qdlog dlg, qevt evt)
{
    const bool intro = evt->tecla == 13, arriba = evt->tecla == 0 && evt->codigo == 72,
               abajo = evt->tecla == 0 && evt->codigo == 80;
    if (!intro && !arriba && !abajo) return 1;
    qitem f = dlg_GetItemFoco(dlg);
    uint16_t fila = 0;
    int dir = 0;
    if (f == NULL || !fila_de_item(dlg_GetIdItem(f), &fila, &dir)) return 1;
    if (intro) {
        const char *t = dlg_GetTextoItem(f);
        if (t != NULL && t[0] != '\0') acepta_valor(dlg, f);
    }
    if (m_coef[2 * fila + dir] < 0.0) {
        if (fila + 1 >= m_filas || m_coef[2 * (fila + 1) + dir] < 0.0) {
            sonido_pitido(1);
            return 0;
        }
        m_coef[2 * fila + dir] = m_coef[2 * (fila + 1) + dir];
        escribe_valor(dlg, f, m_coef[2 * fila + dir]);
    }
    const bool ultima = fila == 0 && (dir == 1 || !m_visY);
    if (ultima) {
        dlg_SetFoco(dlg, dlg_GetItem(dlg, 0), 0);
        return 0;
    }
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    cambia_foco(dlg, dlg_GetItemFoco(dlg));
    if (evt != NULL && evt->tipo == _EVT_KEYB && m_tipo == COEF_ANCHO_BANDA) return teclas_bandas(dlg, evt);
    return 1;
}

uint16_t planta_superior_grupo(uint16_t g)
{
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(m_obra, 0, g, &primera, &num);
    return (uint16_t)(primera + num);
}

// Kinds 0 and 4: the column over the floors: the level line of its start
// group, the side lines of its storeys in exclusive-or with colour 7 (so
// they stand out from the others), and its bar from start group to end
// group with its start kind.
void dibuja_pilar(void)
{
    const pilar_t *p = m_pilar;
    gguardar();
    gmodo_xor();
    gcolor(COLOR_ALZADO);
    if (p->gpi != 0) dobr_marca_planta(m_obra, m_ancho, planta_superior_grupo(p->gpi), COLOR_ALZADO);
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        const uint16_t planta = (uint16_t)(p->primeraPlanta + k + 1);
        if (planta <= m_obra->numPlantas) dobr_marca_tramo(m_obra, m_ancho, planta, COLOR_ALZADO);
    }
    dobr_dibuja_pilar(m_obra, p->gpi, p->gpf, p->cimentacion_o_apeo == 'A' ? 'A' : 'C', m_ancho, COLOR_ALZADO, CIERTO,
                      CIERTO);
    greponer();
}

void dibuja(qdlog dlg)
{
    qitem it = dlg_GetItem(dlg, IT_ALZADO);
    if (it == NULL || (it->flags & ITEM_OCULTO)) return;
    dobr_dibuja_alzado(NULL, dlg, m_obra, m_ancho, IT_ALZADO, CIERTO, obra_es_de_estructura(m_obra));
    if (m_pilar != NULL) dibuja_pilar();
    // the elevation was drawn afresh: the focused value's floor marked again
    if (m_marcada) {
        m_marcada = false;
        pon_marca(m_fila_marca);
    }
}

void desplaza_item(qdlog dlg, int16_t id, int16_t dy)
{
    qitem it = dlg_GetItem(dlg, id);
    if (it == NULL || dy == 0) return;
    it->ritem.top = (int16_t)(it->ritem.top + dy);
    it->ritem.bottom = (int16_t)(it->ritem.bottom + dy);
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

// At most 14 rows: the frame of the rows ends under the last one shown (at
// least 10 rows high), the elevation with it, and the information line and
// the buttons follow.  Kind 3: the block of rows stands centred on the
// frame of the direction markers (145) when that frame reaches lower than
// the block, never above the first slot.
void compacta(qdlog dlg)
{
    if (m_filas > FILAS_COMPACTAS) return;
    qitem primera = dlg_GetItem(dlg, IT_PRIMERA_FILA), segunda = dlg_GetItem(dlg, IT_PRIMERA_FILA + 4);
    qitem marco = dlg_GetItem(dlg, IT_MARCO), alzado = dlg_GetItem(dlg, IT_ALZADO);
    if (primera == NULL || segunda == NULL || marco == NULL || alzado == NULL) return;
    const int16_t paso = (int16_t)(segunda->ritem.top - primera->ritem.top);
    int16_t centrado = 0;
    if (m_tipo == COEF_ANCHO_BANDA) {
        qitem marcas = dlg_GetItem(dlg, IT_FIN_CABECERAS);
        if (marcas != NULL) {
            const int centro = (marcas->ritem.top + marcas->ritem.bottom) / 2;
            const int bloque = primera->ritem.top + (m_filas * paso) / 2;
            if (centro > bloque) centrado = (int16_t)(centro - bloque);
        }
        for (int e = 0; e < m_filas && centrado != 0; e++)
            for (int k = 0; k < 4; k++) desplaza_item(dlg, (int16_t)(IT_PRIMERA_FILA + 4 * e + k), centrado);
    }
    const int16_t filas = (int16_t)(m_filas > MIN_FILAS ? m_filas : MIN_FILAS);
    const int16_t ultima_antes = (int16_t)(primera->ritem.bottom + (FILAS - 1) * paso);
    const int16_t ultima = (int16_t)(primera->ritem.bottom + (filas - 1) * paso + centrado);
    const int16_t sube = (int16_t)(ultima - ultima_antes);   // negative: up
    marco->ritem.bottom = (int16_t)(marco->ritem.bottom + sube);
    alzado->ritem.bottom = (int16_t)(alzado->ritem.bottom + sube);
    for (qitem it : {marco, alzado})
        if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
    for (int16_t id : {(int16_t)0, (int16_t)1, (int16_t)IT_INFO_X, (int16_t)IT_INFO_Y}) desplaza_item(dlg, id, sube);
}

// Kind 3's check of pairs: no negative width and some width above 0 in
// each shown direction.
bool bandas_validas(const std::vector<double> &c)
{
    for (int d = 0; d < 2; d++) {
        if (!(d == 0 ? m_visX : m_visY)) continue;
        double mayor = -1.0;
        for (uint16_t f = 0; f < m_filas; f++) {
            const double v = c[2 * f + d];
            if (v < 0.0) return false;
            if (v > mayor) mayor = v;
        }
        if (!(mayor > 0.0)) return false;
    }
    return true;
}

int16_t fin(qdlog, int16_t resultado)
{
    if (m_tipo != COEF_ANCHO_BANDA || resultado == 0) return 1;
    if (resultado > 0 && !bandas_validas(m_coef)) {
        di_DlogInfo("%s", msg_texto(DGEDPIL_RECURSOS, 263));
        return 0;
    }
    if (resultado < 0 && !bandas_validas(m_antCoef)) {
        di_DlogInfo("%s", msg_texto(DGEDPIL_RECURSOS, 264));
        return 0;
    }
    return 1;
}

void lee_pares(planta_t *plantas)
{
    m_coef.assign(2 * (size_t)m_filas, 1.0);
    for (uint16_t f = 0; f < m_filas; f++) {
        double *par = &m_coef[2 * f];
        switch (m_tipo) {
        case COEF_EMPOTRAMIENTO: par[0] = m_pilar->planta[f].coef[0], par[1] = m_pilar->planta[f].coef[1]; break;
        case COEF_PANDEO_PILAR: par[0] = m_pilar->planta[f].coef[2], par[1] = m_pilar->planta[f].coef[3]; break;
        case COEF_PANDEO_HORMIGON: par[0] = plantas[f].coefPilaresHorm[0], par[1] = plantas[f].coefPilaresHorm[1]; break;
        case COEF_PANDEO_METAL: par[0] = plantas[f].coefPilaresAcero[0], par[1] = plantas[f].coefPilaresAcero[1]; break;
        default: par[0] = plantas[f].anchoVientoX, par[1] = plantas[f].anchoVientoY; break;
        }
    }
}

void escribe_pares(planta_t *plantas)
{
    for (uint16_t f = 0; f < m_filas; f++) {
        const double *par = &m_coef[2 * f];
        switch (m_tipo) {
        case COEF_EMPOTRAMIENTO: m_pilar->planta[f].coef[0] = par[0], m_pilar->planta[f].coef[1] = par[1]; break;
        case COEF_PANDEO_PILAR: m_pilar->planta[f].coef[2] = par[0], m_pilar->planta[f].coef[3] = par[1]; break;
        case COEF_PANDEO_HORMIGON: plantas[f].coefPilaresHorm[0] = par[0], plantas[f].coefPilaresHorm[1] = par[1]; break;
        case COEF_PANDEO_METAL: plantas[f].coefPilaresAcero[0] = par[0], plantas[f].coefPilaresAcero[1] = par[1]; break;
        default: plantas[f].anchoVientoX = par[0], plantas[f].anchoVientoY = par[1]; break;
        }
    }
}

}  // namespace

void dgcfemp_pon_observador(dlg_func_t func) { m_observador = func; }

BOOL dgcfemp_lee_valor(int tipoCoef, const char *texto, double *valor)
{
    if (texto == NULL || valor == NULL) return FALSO;
    char *fin = NULL;
    errno = 0;
    const double v = strtod(texto, &fin);
    if (fin == texto || errno != 0 || !std::isfinite(v)) return FALSO;
    while (*fin == ' ') fin++;
    if (*fin != '\0') return FALSO;
    const double r = std::round(v * 100.0) / 100.0;
    if (r < 0.0 || r > maximo(tipoCoef)) return FALSO;
    if (pandeo(tipoCoef) && !(r > 0.0)) return FALSO;
    *valor = r;
    return CIERTO;
}

int dgcfemp_dialogo_coeficientes(obra_t *obra, pilar_t *pilar, planta_t *plantas, uint16_t numPlantas, int tipoCoef,
                                 BOOL visX, BOOL visY)
{
    ASERTO_PUNTERO(obra);
    ASERTO_TEXTO(visX || visY, "visX || visY");
    if (tipoCoef < 0 || tipoCoef > 4) {
        ERROR_INTERNO();
        return 0;
    }
    const bool de_pilar = tipoCoef == COEF_EMPOTRAMIENTO || tipoCoef == COEF_PANDEO_PILAR;
    if (de_pilar) ASERTO_TEXTO(plantas == NULL, "plantas == NULL");
    else ASERTO_TEXTO(plantas != NULL, "plantas != NULL");
    if (obra == NULL || !(visX || visY) || (de_pilar ? pilar == NULL : plantas == NULL)) return 0;
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGCFEMP_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo != NULL");
    if (dlg == NULL) return 0;
    m_obra = obra;
    m_pilar = de_pilar ? pilar : NULL;
    m_tipo = tipoCoef;
    m_primera = de_pilar ? pilar->primeraPlanta : 0;
    m_filas = de_pilar ? pilar->numPlantas : numPlantas;
    m_visX = visX;
    m_visY = visY;
    m_desplazamiento = 0;
    m_foco = NULL;
    m_marcada = false;
    m_ancho = dobr_ancho_vista(obra);
    lee_pares(plantas);
    m_antCoef = tipoCoef == COEF_ANCHO_BANDA ? m_coef : std::vector<double>();

    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    for (int16_t id : {IT_ALZADO, IT_MARCO, IT_FIN_CABECERAS}) h_MarcoUserItem(dlg_GetItem(dlg, id), H_MARCO_HUNDIDO, 2);
    if (m_pilar != NULL && m_pilar->ref != NULL) {
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_REFERENCIA), m_pilar->ref);
    } else {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_ETIQUETA));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_REFERENCIA));
    }
    qitem barra = dlg_GetItem(dlg, IT_BARRA);
    if (m_filas > FILAS) {
        scr_CreaBarraScroll(dlg, barra, (int16_t)(m_filas - FILAS + 1), 1);
    } else {
        dlg_OcultaItem(dlg, barra);
    }
    for (int16_t id = IT_CABECERAS; id <= IT_FIN_CABECERAS; id++) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    static const int16_t primera_cabecera[5] = {127, 131, 131, 135, 139};
    const int16_t c = primera_cabecera[tipoCoef];
    for (int d = 0; d < 2; d++) {
        if (!(d == 0 ? visX : visY)) continue;
        dlg_MuestraItem(dlg, dlg_GetItem(dlg, (int16_t)(c + d)));
        if (m_filas >= 16) dlg_MuestraItem(dlg, dlg_GetItem(dlg, (int16_t)(c + 2 + d)));
    }
    if (tipoCoef == COEF_ANCHO_BANDA) dlg_MuestraItem(dlg, dlg_GetItem(dlg, IT_FIN_CABECERAS));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_INFO_X));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_INFO_Y));
    static const char *const titulos[5] = {"#260#", "#261#", "#261#", "#262#", "#261#"};
    char *titulo = msg_expande_catalogo(DGEDPIL_RECURSOS, titulos[tipoCoef]);
    if (titulo != NULL) {
        dlg_SetTitulo(dlg, titulo);
        msg_libera(titulo);
    }
    escribe_filas(dlg);
    informa_empotramiento(dlg);
    compacta(dlg);
    dlg_SetFuncDlog(dlg, evento);
    dlg_SetFuncDib(dlg, dibuja);
    dlg_ColocaDlogEnRect(dlg, NULL);
    const int16_t r = m_filas > FILAS_COMPACTAS ? dlg_EjecutaDlogFunc(dlg, fin) : dlg_EjecutaDlogFuncSinCentrar(dlg, fin);
    dlg_LiberaDlog(dlg);
    if (r > 0) escribe_pares(plantas);
    m_obra = NULL;
    m_pilar = NULL;
    m_coef.clear();
    m_antCoef.clear();
    m_foco = NULL;
    m_marcada = false;
    return r;
}

int16_t dgcfemp_tabla_plantas(const obra_t *obra, int16_t tipo, planta_t *plantas, uint16_t numPlantas, BOOL con_x,
                              BOOL con_y)
{
    // the dialog only reads the job (its floors' levels for the elevation)
    return (int16_t)(dgcfemp_dialogo_coeficientes(const_cast<obra_t *>(obra), NULL, plantas, numPlantas, tipo, con_x,
                                                  con_y) > 0);
}
