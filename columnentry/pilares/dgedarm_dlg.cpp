// dgedarm_dlg.cpp - the reinforcement dialog of one column (dgedarm_dlg.h).
#define MODULO_FUENTE "dgedarm (ENTPIL2)"
#include "dgedarm_dlg.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "cuadcopi.h"
#include "cuadpil.h"
#include "dgancl.h"
#include "datmater.h"
#include "dgcuapil.h"
#include "dgedarm.h"
#include "dgedpil.h"
#include "dgtceldas.h"
#include "dimenpil.h"
#include "dlginfo.h"
#include "dlgpes.h"
#include "ep2menu.h"
#include "dlgrect.h"
#include "dtpil.h"
#include "escalas.h"
#include "esfpil.h"
#include "estrmin.h"
#include "velkio.h"
#include "linmens.h"
#include "fobra.h"
#include "herram.h"
#include "herrplan.h"
#include "ayuda.h"
#include "dlgextns.h"
#include "hedpilar.h"
#include "pzmetstr.h"
#include "descperf.h"
#include "rsprf2.h"
#include "serperf.h"
#include "utilbmp.h"
#include "zonas.h"
#include "listaitm.h"
#include "menures.h"
#include "obramat.h"
#include "obrapil.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "piezas.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplpanta.h"

namespace {

#define ENTPIL2 DGEDPIL_RECURSOS
#define FILAS 9
#define ITEMS_FILA 18
#define ID_FILAS 99
#define ID_LISTA 5
#define ID_DIAGRAMAS 6
#define ID_AXIL1 271
#define ID_AXIL2 272
#define ID_ESFUERZOS 273
#define ID_TIPOS 275
#define ID_TRAMOS 268
#define A_CALCULAR (-1.0)

enum { NO_CUMPLE = 0, CUMPLE = 1, INSUFICIENTE = 2 };

cuadtipo_calculo_t m_calculo{};
obra_t *m_obra = NULL;
pilar_t *m_pilarEd = NULL;
uint16_t m_idPilar = 0;
cuadro_pilares_t *m_cuadro = NULL;
std::vector<int> m_cumple;   // one a span
int m_cumpleArranque = CUMPLE;
BOOL m_modificado = FALSO;
int16_t m_modo = 1;
int m_plantaActiva = -2;     // the column's floor index, -1 the start, -2 none
int m_tramoActivo = 0;       // the active floor's span, 0 its top one
std::vector<uint16_t> m_guardados;
dgedarm_guarda_t *m_guarda = NULL;   // the current column's snapshot
dlg_func_t m_observador = NULL;
// The piece rows (the column's floors, 8 visible) and the floors they show:
// job floor numbers, m_tras the one after the top visible floor.
hedpilar_filas_t m_filas{};
uint16_t m_primera = 1, m_tras = 1;
int16_t m_foco = -1;   // the item that had the focus last
// The last steel member chosen in the piece rows; NULL between dialogs.
miembro_metalico_t *m_ultima_piezamet_editada = NULL;
// The screen channel the dialog's section drawings go through, and whether
// the dialog opened it.
vplan_salida_t *m_salida = NULL;
BOOL m_salidaPropia = FALSO;
int m_plantaAmpliada = -2;   // the floor dialog 4174 shows
dgedarm_placas_t s_placas{};   // the plate library's dialog; empty: not there

const char *const IMAGENES_ANTSIG[3] = {"/usr/VELK/BRALDEN/ANTSIG.MMN", "/usr/VELK/BRALDEN/ANTSIG.MMN",
                                        "/usr/VELK/BRALDEN/ANTSIGA.MMN"};
const char *const IMAGENES_MARCA[3] = {"/usr/VELK/BRALDEN/MARCA.MMN", "/usr/VELK/BRALDEN/MARCA.MMN",
                                       "/usr/VELK/BRALDEN/MARCAA.MMN"};
const char *const IMAGENES_LONGANC[3] = {"/usr/VELK/BRALDEN/LONGANC.MMN", "/usr/VELK/BRALDEN/LONGANC.MMN",
                                         "/usr/VELK/BRALDEN/LONGANCA.MMN"};

const serie_diametros_t *serie_barras(void)
{
    return dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(m_obra));
}
const tab_diametros_pil_t *diametros_tabla(void)
{
    return m_obra->datosRes.tablaPil != NULL ? &m_obra->datosRes.tablaPil->diamPil : NULL;
}

const serie_diametros_t *serie_estribos(void)
{
    return dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(m_obra));
}

// The bar groups of a record that hold bars.
std::vector<const grupo_barras_t *> grupos_con_barras(const tramo_result_t *r)
{
    std::vector<const grupo_barras_t *> g;
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        if (r->rc.barras.numBarras > 0) g.push_back(&r->rc.barras);
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        for (const grupo_barras_t *x : {&r->rr.esq, &r->rr.caraX, &r->rr.caraY})
            if (x->numBarras > 0) g.push_back(x);
    }
    return g;
}

// The smallest tie diameter (its index in the tie series) the record's bars
// allow: the largest of the table's minimums of the diameters in use (the
// materials' rule for a diameter not in the table).
uint16_t estribo_minimo(const tramo_result_t *r)
{
    const tab_diametros_pil_t *td = diametros_tabla();
    uint16_t m = 0;
    if (td == NULL) return 0;
    for (const grupo_barras_t *g : grupos_con_barras(r)) {
        const uint16_t pos = dgedarm_posicion_diametro(td, g->indDiam);
        const uint16_t e = pos != USHRT_MAX ? td->diam[pos].indDiamMinEstr
                                            : dtmin_GetEstrMin(serie_barras(), td->serieEstr, g->indDiam, FALSO);
        m = std::max(m, e);
    }
    return m;
}

// The largest tie spacing in cm: the smallest of the table's maximums of
// the diameters in use.
double separacion_maxima(const tramo_result_t *r)
{
    const tab_diametros_pil_t *td = diametros_tabla();
    double s = DBL_MAX;
    if (td == NULL) return s;
    for (const grupo_barras_t *g : grupos_con_barras(r)) {
        const uint16_t pos = dgedarm_posicion_diametro(td, g->indDiam);
        const double v = pos != USHRT_MAX ? td->diam[pos].sepMaxEstr * 100.0 : dtmin_SepMaxDefecto(td, g->indDiam, FALSO);
        s = std::min(s, v);
    }
    return s;
}

// The table's tie diameters not below the record's minimum.
std::vector<uint16_t> estribos_admitidos(const tramo_result_t *r)
{
    std::vector<uint16_t> l;
    const tab_diametros_pil_t *td = diametros_tabla();
    if (td == NULL) return l;
    const uint16_t m = estribo_minimo(r);
    for (uint16_t i = 0; i < td->numDiamsEstr; i++)
        if (td->indDiamEstr[i] >= m) l.push_back(td->indDiamEstr[i]);
    return l;
}

int16_t id_de(int fila, int desp) { return (int16_t)(ID_FILAS + ITEMS_FILA * fila + desp); }
qitem item_de(qdlog dlg, int fila, int desp) { return dlg_GetItem(dlg, id_de(fila, desp)); }

// The column's floor of reinforcement row r (-1 the start, right under the
// lowest floor when that one is visible; -2 none): the row of job floor f
// is m_tras - f - 1.
int planta_de_fila(int r)
{
    if (r < 0 || r >= FILAS) return -2;
    const int k = (int)m_tras - r - 1 - m_pilarEd->primeraPlanta - 1;
    if (k >= 0 && k < m_pilarEd->numPlantas) return r < m_filas.filasVisibles ? k : -2;
    return k == -1 ? -1 : -2;
}
// The reinforcement row of the column's floor k (-1 the start); -1 when it
// is not in a row.
int fila_de_planta(int k)
{
    const int r = (int)m_tras - (k + m_pilarEd->primeraPlanta + 1) - 1;
    return r >= 0 && r < FILAS && planta_de_fila(r) == k ? r : -1;
}
// The global span shown for floor k: the active span of the active floor
// (counted from the top, the first floor's spans below it after its own),
// the top span of another; USHRT_MAX the start.
uint16_t tramo_de_planta(int k)
{
    if (k < 0) return OBTRAMO2_ARRANQUE;
    const uint16_t n = m_pilarEd->planta[k].tramos.numTramos;
    const uint16_t arriba = obtramo_indice(m_pilarEd, k, (uint16_t)(n - 1));
    if (k != m_plantaActiva || m_tramoActivo <= 0 || m_tramoActivo > arriba) return arriba;
    return (uint16_t)(arriba - m_tramoActivo);
}
tramo_result_t *registro(uint16_t t)
{
    if (t == OBTRAMO2_ARRANQUE) return &m_pilarEd->result->arranque;
    return obtramo_resultado(m_pilarEd, t);
}
int &cumple_de(uint16_t t) { return t == OBTRAMO2_ARRANQUE ? m_cumpleArranque : m_cumple[t]; }

BOOL comprueba_tramo(uint16_t t, BOOL edicion)
{
    double valor = 0.0;
    if (m_calculo.fEsf == NULL || m_calculo.fEnv == NULL) return FALSO;
    return edicion ? cuadpil_comprueba_tramo_edicion(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd, t, &valor)
                   : cuadpil_comprueba_tramo(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd, t, &valor);
}

BOOL cumple_en_cuadro(void) { return cuadpil_cumple_pilar(m_cuadro, m_idPilar); }

// With todos every span is checked, else only those of a column that the
// schedule says does not comply.
void calcula_cumple(BOOL todos = FALSO)
{
    const uint16_t n = obtramo_num_tramos(m_pilarEd);
    const BOOL cumple = todos ? FALSO : cumple_en_cuadro();
    m_cumple.assign(n, CUMPLE);
    for (uint16_t t = 0; t < n; t++) {
        const tramo_result_t *r = registro(t);
        if (r == NULL || r->insuficiente) m_cumple[t] = INSUFICIENTE;
        else if (!cumple && !comprueba_tramo(t, FALSO)) m_cumple[t] = NO_CUMPLE;
    }
    const tramo_result_t *a = &m_pilarEd->result->arranque;
    if (a->tipoPil == DESCPIEZ_METALICA) m_cumpleArranque = CUMPLE;
    else if (a->insuficiente) m_cumpleArranque = INSUFICIENTE;
    else m_cumpleArranque = cumple || comprueba_tramo(OBTRAMO2_ARRANQUE, FALSO) ? CUMPLE : NO_CUMPLE;
}

// The table's diameters into a pop-up, the record's one selected.
void llena_diametros(qdlog dlg, int fila, int desp, BYTE indDiam)
{
    const tab_diametros_pil_t *td = diametros_tabla();
    uint16_t n = 0;
    // the stored diameter is offered too when the table lacks it
    uint16_t *lista = td != NULL ? dgedarm_diametros_lista(td, indDiam, &n, CIERTO) : NULL;
    qmenu m = mnu_CreaMenu((int16_t)(n > 0 ? n : 1));
    int16_t sel = 0;
    for (uint16_t i = 0; i < n; i++) {
        const char *nombre = dmater_nombre_diametro(serie_barras(), lista[i]);
        mnu_SetOpcion(m, (int16_t)i, nombre != NULL ? nombre : "", 1);
        if (lista[i] == indDiam) sel = (int16_t)i;
    }
    if (n == 0) mnu_SetOpcion(m, 0, "", 1);
    qitem it = item_de(dlg, fila, desp);
    pop_AsignaMenu(dlg, it, m);
    pop_SetSeleccion(dlg, id_de(fila, desp), sel);
    dlg_MuestraItem(dlg, it);
    if (lista != NULL) mem_free(lista);
}

// The diameter index of the pop-up's entry (USHRT_MAX: none); the pop-up
// holds the table's diameters and the stored one.
uint16_t diametro_elegido(qdlog dlg, int fila, int desp, uint16_t guardado)
{
    const tab_diametros_pil_t *td = diametros_tabla();
    const int16_t sel = pop_GetSeleccion(dlg, id_de(fila, desp));
    uint16_t n = 0;
    uint16_t *lista = td != NULL ? dgedarm_diametros_lista(td, guardado, &n, CIERTO) : NULL;
    const uint16_t d = sel >= 0 && sel < n ? lista[sel] : USHRT_MAX;
    if (lista != NULL) mem_free(lista);
    return d;
}

void pon_numero(qdlog dlg, int fila, int desp, int n)
{
    char t[16];
    snprintf(t, sizeof t, "%d", n);
    qitem it = item_de(dlg, fila, desp);
    dlg_SetTextoItem(dlg, it, t);
    dlg_MuestraItem(dlg, it);
}

void pon_separacion(qdlog dlg, int fila, const tramo_result_t *r)
{
    const grupo_estribos_t &e = r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR ? r->rc.estrC : r->rr.estrR;
    pon_numero(dlg, fila, 9, (int)std::floor(e.separacion * 100.0 + 0.5));
}

grupo_estribos_t &estribos_de(tramo_result_t *r) { return r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR ? r->rc.estrC : r->rr.estrR; }

// The tie pop-up of a floor row: the admitted tie diameters, the record's
// selected; with subir a tie below the bars' minimum is raised to it.
void llena_estribos(qdlog dlg, int fila, tramo_result_t *r, BOOL subir)
{
    const std::vector<uint16_t> l = estribos_admitidos(r);
    grupo_estribos_t &e = estribos_de(r);
    if (subir && !l.empty() && e.indDiam < l.front()) e.indDiam = (BYTE)l.front();
    qmenu m = mnu_CreaMenu((int16_t)(l.empty() ? 1 : l.size()));
    int16_t sel = 0;
    for (size_t i = 0; i < l.size(); i++) {
        const char *nombre = dmater_nombre_diametro(serie_estribos(), l[i]);
        mnu_SetOpcion(m, (int16_t)i, nombre != NULL ? nombre : "", 1);
        if (l[i] == e.indDiam) sel = (int16_t)i;
    }
    if (l.empty()) mnu_SetOpcion(m, 0, "", 1);
    qitem it = item_de(dlg, fila, 8);
    pop_AsignaMenu(dlg, it, m);
    pop_SetSeleccion(dlg, id_de(fila, 8), sel);
    dlg_MuestraItem(dlg, it);
}

// The brief warnings of floor k on its button (three characters and ">"
// when longer than four), hidden when there are none.
void llena_avisos(qdlog dlg, int fila, int k)
{
    qitem it = item_de(dlg, fila, 15);
    char *t = dgedarm_texto_avisos_planta(m_obra, m_pilarEd, (uint16_t)(m_pilarEd->primeraPlanta + k + 1), CIERTO);
    if (t == NULL || t[0] == '\0') {
        dlg_OcultaItem(dlg, it);
    } else {
        std::string b = t;
        if (b.size() > 4) b = b.substr(0, 3) + ">";
        dlg_SetTextoItem(dlg, it, b.c_str());
        dlg_MuestraItem(dlg, it);
    }
    if (t != NULL) cad_libera(t);
}

// The compliance mark of a row: image 0 for a span that does not comply,
// image 1 for one without valid bars, hidden when it complies.
void pon_marca(qdlog dlg, int fila, int valor)
{
    qitem marca = item_de(dlg, fila, 14);
    if (valor == CUMPLE) {
        dlg_OcultaItem(dlg, marca);
        return;
    }
    h_ImagenResolucion(dlg, marca, -1, valor == NO_CUMPLE ? 0 : 1);
    if (hlp_TieneAyuda(dlg, id_de(fila, 14)))
        hlp_SetTextoAyudaItem(dlg, id_de(fila, 14), msg_texto(ENTPIL2, valor == NO_CUMPLE ? 1593 : 854));
    dlg_MuestraItem(dlg, marca);
}

// The bars of floor k's shown record in a user item: a sunken frame, the
// section's size with a margin, the column table's drawing of its bars and
// ties.  A steel floor only disables the item.
void dibuja_armado(qdlog dlg, qitem it, int k)
{
    if (dlg == NULL || it == NULL || m_pilarEd == NULL || k < 0 || k >= m_pilarEd->numPlantas) return;
    const descpiez_t *pieza = m_pilarEd->planta[k].pieza;
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_METALICA) {
        dlg_HabilitaItem(it, FALSO);
        return;
    }
    const tramo_result_t *r = registro(tramo_de_planta(k));
    if (r == NULL || m_salida == NULL || !dlg_ItemVisible(it)) return;
    double L = 0, R = 0, B = 0, T = 0;
    descpiez_distancias_bordes(pieza, m_obra->datosRes.series_perfiles, &R, &L, &T, &B);
    const double X = L + R, Y = B + T;
    if (!(X > 0.0) || !(Y > 0.0)) return;
    rect16_t marco = it->ritem;
    h_DibujaMarco3D(&marco, H_MARCO_HUNDIDO, 2);
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t antes = e0_Salida();
    e0_VentanaPixels((int16_t)(it->ritem.left + 2), (int16_t)(it->ritem.bottom - 2), (int16_t)(it->ritem.right - 2),
                     (int16_t)(it->ritem.top + 2), 0);
    e0_VentanaMetros(-X / 2.0, -Y / 2.0, X / 2.0, Y / 2.0, 1);
    e0_SetSalida(m_salida, e0_USERITEM);
    e0_Borra();
    e0_Clip();
    const serie_diametros_t *sb = serie_barras(), *se = serie_estribos();
    auto grupo = [&](const grupo_barras_t &g) {
        return dtpil_grupo_t{g.numBarras, g.numBarras > 0 ? dmater_diam_mm_diametro(sb, g.indDiam) / 1000.0 : 0.0};
    };
    vplan_pon_color(m_salida, 7);
    if (r->insuficiente) {   // no bars to show: the section alone
        if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) dtpil_dibuja_seccion_circ(m_salida, 0.0, 0.0, X, dtpil_grupo_t{0, 0.0}, 0.0);
        else dtpil_dibuja_seccion_rect(m_salida, 0.0, 0.0, X, Y, {0, 0.0}, {0, 0.0}, {0, 0.0}, NULL);
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        const double e = r->rc.estrC.numEstribos > 0 ? dmater_diam_mm_diametro(se, r->rc.estrC.indDiam) / 1000.0 : 0.0;
        dtpil_dibuja_seccion_circ(m_salida, 0.0, 0.0, X, grupo(r->rc.barras), e);
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        dtpil_dibuja_seccion_rect(m_salida, 0.0, 0.0, X, Y, grupo(r->rr.esq), grupo(r->rr.caraX), grupo(r->rr.caraY),
                                  r->rr.disp_cercos);
    }
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    e0_SetSalida(m_salida, antes);
    dlg_RestauraClip();
}

// Offset 10 of a floor row.
void dibuja_armado_fila(qdlog dlg, qitem it)
{
    if (it == NULL || m_pilarEd == NULL) return;
    const int id = dlg_GetIdItem(it);
    if (id < ID_FILAS || id >= ID_FILAS + FILAS * ITEMS_FILA) return;
    dibuja_armado(dlg, it, planta_de_fila((id - ID_FILAS) / ITEMS_FILA));
}

void dibuja_ampliada(qdlog dlg, qitem it) { dibuja_armado(dlg, it, m_plantaAmpliada); }

// Dialog 4174: floor k's section with the bars its row shows, enlarged.
void seccion_ampliada(int k)
{
    qdlog dlg = res_LeeDialogo(ENTPIL2, DGEDARM_DIALOGO_SECCION, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return;
    m_plantaAmpliada = k;
    dlg_SetDibujoUserItem(dlg_GetItem(dlg, 1), dibuja_ampliada, CIERTO);
    if (m_observador != NULL) dlg_SetFuncDlog(dlg, m_observador);
    dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    m_plantaAmpliada = -2;
}

void llena_fila(qdlog dlg, int fila)
{
    if (fila < 0 || fila >= FILAS) return;
    for (int d = 0; d < ITEMS_FILA; d++) dlg_OcultaItem(dlg, item_de(dlg, fila, d));
    const int k = planta_de_fila(fila);
    if (k == -2) return;
    const uint16_t t = tramo_de_planta(k);
    tramo_result_t *r = registro(t);
    if (r == NULL) return;
    if (k >= 0) llena_avisos(dlg, fila, k);
    const int valor = cumple_de(t);
    pon_marca(dlg, fila, valor);
    for (int d = 0; d < ITEMS_FILA; d++) {   // a row that complies in colour 1, else 4
        qitem it = item_de(dlg, fila, d);
        if (it != NULL && it->tipo != _UserItem) it->color = valor == CUMPLE ? 1 : 4;
    }
    if (k < 0) dlg_MuestraItem(dlg, item_de(dlg, fila, 11));
    if (r->tipoPil == DESCPIEZ_METALICA) {
        if (k < 0) {   // the base plate of a steel start
            dlg_MuestraItem(dlg, item_de(dlg, fila, 12));
            dlg_HabilitaItem(item_de(dlg, fila, 12), CIERTO);
        } else if (r->insuficiente) {
            dlg_MuestraItem(dlg, item_de(dlg, fila, 16));
        } else if (r->rm.perfil != NULL && r->rm.perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
            // the profiles of the record's series, its own selected
            rsprf2_popup_perfiles(dlg, item_de(dlg, fila, 13), r->rm.perfil->indice_perfil,
                                  m_obra->datosRes.series_perfiles, r->rm.perfil->indice_serie);
        }
        return;
    }
    if (r->insuficiente) {
        dlg_MuestraItem(dlg, item_de(dlg, fila, 16));
        return;
    }
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        pon_numero(dlg, fila, 3, r->rc.barras.numBarras);
        llena_diametros(dlg, fila, 4, r->rc.barras.indDiam);
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        pon_numero(dlg, fila, 0, r->rr.esq.numBarras);
        llena_diametros(dlg, fila, 1, r->rr.esq.indDiam);
        dlg_MuestraItem(dlg, item_de(dlg, fila, 2));
        pon_numero(dlg, fila, 3, r->rr.caraX.numBarras);
        if (r->rr.caraX.numBarras > 0) llena_diametros(dlg, fila, 4, r->rr.caraX.indDiam);
        dlg_MuestraItem(dlg, item_de(dlg, fila, 5));
        pon_numero(dlg, fila, 6, r->rr.caraY.numBarras);
        if (r->rr.caraY.numBarras > 0) llena_diametros(dlg, fila, 7, r->rr.caraY.indDiam);
    } else {
        ERROR_INTERNO();
        return;
    }
    if (k >= 0) llena_estribos(dlg, fila, r, FALSO);
    pon_separacion(dlg, fila, r);
    if (k >= 0 && !r->continua) {   // the floor's section with its bars
        qitem sec = item_de(dlg, fila, 10);
        dlg_MuestraItem(dlg, sec);
        dlg_RedibujaItem(dlg, sec);
    }
    // the laps of a record that has its own (not one carried on): the
    // start's anchorage image, a span's lap image
    if (valor != INSUFICIENTE && !r->continua) {
        qitem solapes = item_de(dlg, fila, 17);
        h_ImagenResolucion(dlg, solapes, -1, k < 0 ? 1 : 0);
        dlg_MuestraItem(dlg, solapes);
    }
}

// The floors the scroll bar shows.
void visibles(qdlog dlg) { hedpilar_filas_visibles_dlg(dlg, &m_filas, &m_primera, &m_tras); }

void llena_filas(qdlog dlg)
{
    visibles(dlg);
    for (int f = 0; f < FILAS; f++) llena_fila(dlg, f);
}

// The piece rows set up for the visible floors and written.
void llena_piezas(qdlog dlg)
{
    visibles(dlg);
    hedpilar_prepara_filas(dlg, m_pilarEd, &m_filas, 7, CIERTO);
    if (m_tras > m_primera) hedpilar_actualiza_filas(dlg, m_obra, m_pilarEd, &m_filas, m_primera, (uint16_t)(m_tras - 1));
}

// The section drawing of a piece row.
void dibuja_pieza(qdlog dlg, qitem it)
{
    if (m_pilarEd == NULL || it == NULL) return;
    const int k = hedpilar_planta_de_item(&m_filas, m_tras, m_pilarEd, it->id);
    if (k >= 0) hedpilar_dibuja_seccion(NULL, dlg, it, m_obra, m_pilarEd, (uint16_t)k);
}

// The column's floor shown by an item of the rows (-1 the start, -2 none).
int planta_de_item(int16_t id)
{
    if (id >= ID_FILAS && id < ID_FILAS + FILAS * ITEMS_FILA) return planta_de_fila((id - ID_FILAS) / ITEMS_FILA);
    if (id >= m_filas.primerIdEtiqueta && id < m_filas.ultimoId) {
        const int k = hedpilar_planta_de_item(&m_filas, m_tras, m_pilarEd, id);
        return k >= 0 ? k : -2;
    }
    return -2;
}

void llena_fila(qdlog dlg, int fila);
void examina_tramo(qdlog dlg, int k);

// The spans of floor k in pop-up 268 (top first), shown with its label
// when there are two or more.
void llena_tramos(qdlog dlg, int k)
{
    qitem et = dlg_GetItem(dlg, 267), pop = dlg_GetItem(dlg, ID_TRAMOS);
    char **lineas = NULL;
    int32_t n = 0;
    uint16_t numTramos = 0;
    if (k >= 0)
        dgedarm_lineas_tramos_planta(m_obra, m_pilarEd, (uint16_t)k, &lineas, &n,
                                     msg_texto_grupo(3, __FILE__, __LINE__), &numTramos);
    if (numTramos >= 2 && n >= 2 && pop != NULL) {
        qmenu m = mnu_CreaMenu((int16_t)n);
        for (int32_t i = 0; i < n; i++) mnu_SetOpcion(m, (int16_t)i, lineas[i] != NULL ? lineas[i] : "", 1);
        pop_AsignaMenu(dlg, pop, m);
        pop_SetSeleccion(dlg, ID_TRAMOS, (int16_t)m_tramoActivo);
        dlg_MuestraItem(dlg, et);
        dlg_MuestraItem(dlg, pop);
    } else {
        dlg_OcultaItem(dlg, et);
        dlg_OcultaItem(dlg, pop);
    }
    if (lineas != NULL) cad_libera_lineas(n, lineas);
}

// Floor k made active: its top span, its spans' pop-up and the worst cases.
void activa_planta(qdlog dlg, int k)
{
    if (k == m_plantaActiva) return;
    const int antes = m_plantaActiva, tramo_antes = m_tramoActivo;
    m_plantaActiva = k;
    m_tramoActivo = 0;
    // a floor left on another span than its top one shows its top one again
    if (antes != -2 && tramo_antes != 0) llena_fila(dlg, fila_de_planta(antes));
    llena_tramos(dlg, k);
    examina_tramo(dlg, k);
}

// The worst cases of floor k's shown span in the panel.
void examina_tramo(qdlog dlg, int k)
{
    if (dlgpes_preparado()) dlgpes_termina(CIERTO);
    if (m_modo != 1 || m_calculo.fEsf == NULL || m_calculo.fEnv == NULL) return;
    const uint16_t t = tramo_de_planta(k);
    pesimos_t *pes = NULL, *pesSup = NULL;
    combs_pilar_t *conf = NULL, *lam = NULL;
    planta_pilar_t *pil = NULL, *sup = NULL;
    tramo_result_t *res = registro(t), *resSup = NULL;
    BOOL ok;
    if (k < 0) {
        // worst cases for a concrete start only
        if (descpiez_tipo(m_pilarEd->planta[0].pieza) == DESCPIEZ_METALICA || res->tipoPil == DESCPIEZ_METALICA) return;
        ok = obtramo2_lee_pesimos_arranque(m_obra, m_pilarEd, m_calculo.fEnv, &pesSup);
        sup = &m_pilarEd->planta[0];
    } else {
        const bool hay_superior = t + 1 < obtramo_num_tramos(m_pilarEd);
        ok = obtramo2_datos_tramo(m_obra, m_pilarEd, t, (uint16_t)k, m_calculo.fEsf, m_calculo.fEnv, &pes,
                                  hay_superior ? &pesSup : NULL, &conf, &lam);
        pil = &m_pilarEd->planta[k];
        if (hay_superior) {
            sup = obtramo_planta_pilar(m_pilarEd, (uint16_t)(t + 1));
            resSup = registro((uint16_t)(t + 1));
        }
    }
    if (!ok) return;
    const BOOL inferior =
        dlgpes_prepara(pil, sup, pes, pesSup, conf, NULL, lam, NULL, res, resSup, m_obra, m_pilarEd, t);
    if (!dlgpes_preparado()) {
        obtramo2_libera_datos_tramo(pes, conf, lam);
        obtramo2_libera_datos_tramo(pesSup, NULL, NULL);
        return;
    }
    qitem lista = dlg_GetItem(dlg, ID_LISTA), diag = dlg_GetItem(dlg, ID_DIAGRAMAS);
    dlg_MuestraItem(dlg, lista);
    // the diagrams of a concrete span (a steel one has none)
    const planta_pilar_t *examinada = pil != NULL ? pil : sup;
    const BOOL hormigon = examinada != NULL && descpiez_tipo(examinada->pieza) != DESCPIEZ_METALICA;
    dlg_VisibilidadItem(diag, hormigon);
    dlg_VisibilidadItem(dlg_GetItem(dlg, 274), hormigon);
    if (inferior || sup == NULL) {
        dlgpes_selecciona_inferior(dlg, lista, diag, ID_AXIL1, ID_AXIL2, ID_ESFUERZOS);
        dlg_MarcaRadioId(dlg, 265);
    } else {
        dlgpes_selecciona_superior(dlg, lista, diag, ID_AXIL1, ID_AXIL2, ID_ESFUERZOS);
        dlg_MarcaRadioId(dlg, 266);
    }
    // the list's title: the start, or the span (from 1)
    char *titulo = k < 0 ? cad_duplica(msg_texto(ENTPIL2, 1721))
                         : cad_formato("%s %u", msg_texto(ENTPIL2, 1720), (unsigned)t + 1);
    dlg_SetTextoItem(dlg, lista, titulo);
    cad_libera(titulo);
    const bool dos = pil != NULL && sup != NULL && descpiez_tipo(pil->pieza) != DESCPIEZ_METALICA;
    for (int16_t id : {265, 266}) {
        if (dos) dlg_MuestraItem(dlg, dlg_GetItem(dlg, id));
        else dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
    }
}

void anula_solapes(tramo_result_t *r)
{
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        r->rc.barras.solape = A_CALCULAR;
        return;
    }
    for (grupo_barras_t *g : {&r->rr.esq, &r->rr.caraX, &r->rr.caraY})
        if (g->numBarras > 0) g->solape = A_CALCULAR;
}

bool con_solapes_a_calcular(const tramo_result_t *r)
{
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) return r->rc.barras.numBarras > 0 && r->rc.barras.solape == A_CALCULAR;
    for (const grupo_barras_t *g : {&r->rr.esq, &r->rr.caraX, &r->rr.caraY})
        if (g->numBarras > 0 && g->solape == A_CALCULAR) return true;
    return false;
}

// A tie below the minimum of the bars now in the record raised to it.
void sube_estribo(tramo_result_t *r)
{
    const std::vector<uint16_t> l = estribos_admitidos(r);
    grupo_estribos_t &e = estribos_de(r);
    if (!l.empty() && e.indDiam < l.front()) e.indDiam = (BYTE)l.front();
}

// Any accepted change of span t's record (USHRT_MAX the start): marked, and
// a model column's record copied to the other columns of its type (checked
// when significant); after a significant change the column is checked and
// placed again in the schedule.
void cambio(uint16_t t, BOOL significativo)
{
    m_modificado = CIERTO;
    uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    if (tp != USHRT_MAX) {
        const tipo_pilar_t *tipo = &m_cuadro->tipoPilar[tp];
        if (tipo->indPilarTipo == m_idPilar && tipo->numPilaresTipo > 1) {
            cuadpil_copia_tramo_a_tipo(m_obra, m_cuadro, &m_calculo, tp, t, registro(t), m_idPilar, significativo);
            tp = cuadpil_une_tipo(m_obra, m_cuadro, tp);
        }
    }
    if (!significativo || tp == USHRT_MAX) return;
    BOOL cumple = FALSO;
    if (m_calculo.fEsf != NULL && m_calculo.fEnv != NULL)
        cumple = cuadpil_comprueba_pilar(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd);
    const tipo_pilar_t *tipo = cuadpil_tipo(m_cuadro, tp);
    if (tipo != NULL && !(tipo->indPilarTipo == m_idPilar && tipo->numPilaresTipo > 1))
        cuadpil_recoloca_pilar(m_obra, m_cuadro, tp, m_idPilar, cumple);
}

// A significant change of span t's record, checked at once.
void cambio_significativo(qdlog dlg, int fila, uint16_t t)
{
    tramo_result_t *r = registro(t);
    ASERTO(r != NULL && !r->insuficiente);
    // a span whose bars carry on into it or from it: the neighbours change too
    BOOL continua = FALSO;
    if (t != OBTRAMO2_ARRANQUE) {
        const tramo_result_t *abajo = t > 0 ? registro((uint16_t)(t - 1)) : NULL;
        const tramo_result_t *encima = t + 1 < obtramo_num_tramos(m_pilarEd) ? registro((uint16_t)(t + 1)) : NULL;
        if (abajo != NULL && abajo->continua) continua = CIERTO;
        else if (encima != NULL && encima->continua) continua = CIERTO;
    }
    // Laps still to compute fail the check's lap test, which leaves the
    // computed laps in the record: a second check then judges the bars.
    const bool a_calcular = con_solapes_a_calcular(r);
    BOOL ok = comprueba_tramo(t, CIERTO);
    if (!ok && a_calcular && !con_solapes_a_calcular(r)) ok = comprueba_tramo(t, CIERTO);
    cumple_de(t) = ok ? CUMPLE : NO_CUMPLE;
    if (!ok) di_DlogError("%s", 0, msg_texto_grupo(4, __FILE__, __LINE__));
    cambio(t, CIERTO);
    if (continua) {   // the whole column checked again (its answer not kept) and every row shown again
        if (m_calculo.fEsf != NULL && m_calculo.fEnv != NULL)
            cuadpil_comprueba_pilar(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd);
        llena_filas(dlg);
    } else {
        llena_fila(dlg, fila);
    }
}

void llena_tipo(qdlog dlg);

// The profile chosen at offset 13 replaces the record's own (the same
// series), and the span is checked at once as after any significant change.
void cambia_perfil(qdlog dlg, int fila, uint16_t t, tramo_result_t *r)
{
    if (r->tipoPil != DESCPIEZ_METALICA || r->insuficiente || r->rm.perfil == NULL ||
        r->rm.perfil->tipo_datos_perfil != DESCPERF_DE_SERIES)
        return;
    const array_t *series = m_obra->datosRes.series_perfiles;
    const uint16_t s = r->rm.perfil->indice_serie;
    if (series == NULL || s >= arr_GetNumElementos(series)) return;
    const int16_t sel = pop_GetSeleccion(dlg, id_de(fila, 13));
    const serie_t *serie = (const serie_t *)arr_GetPuntero(series, s);
    if (sel < 0 || sel >= serperf_num_perfiles(serie) || sel == r->rm.perfil->indice_perfil) return;
    descr_perfil_t *nuevo = descperf_crea_de_serie(s, (uint16_t)sel, series);
    if (nuevo == NULL) return;
    descperf_libera(&r->rm.perfil);
    r->rm.perfil = nuevo;
    cambio_significativo(dlg, fila, t);
}

// A steel start's base plate: the plate library's editing, whose change
// spreads as a significant one.  A calculated column in design mode gives
// it the start's combined reactions; otherwise only the plate data are
// edited.  In view mode (the plate drawing and its viewer are not there
// yet), and with its slot empty, "not available".
void placa(qdlog dlg)
{
    if (m_modo != 1 || s_placas.edita_placa == NULL) {
        ep_no_disponible();
        return;
    }
    pilar_t *p = m_pilarEd;
    const BOOL calculo = p->result != NULL && m_calculo.fEsf != NULL && m_obra->datosCalc != NULL;
    double e = 0.0;
    EsfComb horm{}, lam{};
    CoefsComb ch{}, cl{};
    CoefsComb *coefH = m_calculo.coefsHorm != NULL ? m_calculo.coefsHorm : &ch;
    CoefsComb *coefL = m_calculo.coefsAceroLam != NULL ? m_calculo.coefsAceroLam : &cl;
    if (calculo) {
        dimenpil_espesor_cimentacion(m_obra, p, &e, NULL);
        dimenpil_combinaciones_arranque(m_obra, p, &horm, &lam, coefH, coefL, m_calculo.fEsf);
    }
    BOOL modificada = FALSO;
    s_placas.edita_placa(p->ref, p->dat_placa_anclaje, p->result != NULL ? &p->result->res_placa_anclaje : NULL,
                         p->planta[0].pieza, obra_armado_pilar(p), m_obra->datosRes.series_perfiles, 1, p->giro,
                         m_obra->configPlacas, calculo && e >= 0.01 ? &e : NULL,
                         calculo ? obra_indice_hormigon_arranque_pilar(m_obra, p) : (uint16_t)1000,
                         calculo ? &horm : NULL, calculo ? &lam : NULL, &modificada);
    if (horm.numero > 0) obcmb_libera_esf_comb(&horm);
    if (lam.numero > 0) obcmb_libera_esf_comb(&lam);
    if (ch.numero > 0) obcmb_libera_coefs_comb(&ch);
    if (cl.numero > 0) obcmb_libera_coefs_comb(&cl);
    if (!modificada) return;
    cambio(OBTRAMO2_ARRANQUE, CIERTO);   // the type copied with checks, the column checked and placed again
    llena_tipo(dlg);
}

void edita_fila(qdlog dlg, int16_t id, qevt evt)
{
    const int fila = (id - ID_FILAS) / ITEMS_FILA, desp = (id - ID_FILAS) % ITEMS_FILA;
    const int k = planta_de_fila(fila);
    if (k == -2) return;
    if (desp == 0) return;   // a label
    if (desp == 10 && (evt == NULL || !evt_EsClic(evt))) return;   // the section: a click with the select button
    activa_planta(dlg, k);
    if (desp == 10) {   // the section enlarged
        if (k >= 0) seccion_ampliada(k);
        return;
    }
    if (desp == 12) {   // a steel start's plate
        placa(dlg);
        return;
    }
    if (desp == 15) {   // the floor's full warnings
        char *a = k >= 0 ? dgedarm_texto_avisos_planta(m_obra, m_pilarEd,
                                                       (uint16_t)(m_pilarEd->primeraPlanta + k + 1), FALSO)
                         : NULL;
        if (a != NULL) {
            di_DlogInfo("%s", a);
            cad_libera(a);
        }
        return;
    }
    const uint16_t t = tramo_de_planta(k);
    tramo_result_t *r = registro(t);
    if (r == NULL) return;
    if (desp == 16) {   // a record without valid bars given the table's first entry, then checked
        if (!r->insuficiente || r->tipoPil == DESCPIEZ_METALICA) return;
        const planta_pilar_t *pieza = &m_pilarEd->planta[k >= 0 ? k : 0];
        dimenpil_arma_con_primera_entrada(pieza, r, m_obra, m_pilarEd, t == OBTRAMO2_ARRANQUE ? 0 : t, FALSO);
        if (r->insuficiente) return;
        cambio_significativo(dlg, fila, t);
        return;
    }
    if (desp == 13) {   // another profile of a steel record's series
        cambia_perfil(dlg, fila, t, r);
        return;
    }
    if (r->insuficiente || r->tipoPil == DESCPIEZ_METALICA) return;
    const bool circ = r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR;
    switch (desp) {
    case 3:
    case 6: {
        if (circ && desp == 6) return;
        grupo_barras_t *g = circ ? &r->rc.barras : desp == 3 ? &r->rr.caraX : &r->rr.caraY;
        uint16_t n = 0;
        const char *texto = dlg_GetTextoItem(item_de(dlg, fila, desp));
        const tab_diametros_pil_t *td = diametros_tabla();
        if (!dgedarm_lee_num_barras(texto, circ ? CIERTO : FALSO, g->numBarras, &n) || td == NULL ||
            td->numDiams == 0) {
            pon_numero(dlg, fila, desp, g->numBarras);
            return;
        }
        dgedarm_pon_num_barras(r, desp == 3 ? 0 : 1, n, (BYTE)td->diam[0].indDiam);
        sube_estribo(r);
        cambio_significativo(dlg, fila, t);
        break;
    }
    case 1:
    case 4:
    case 7: {
        if (circ && desp != 4) return;
        grupo_barras_t *g = circ ? &r->rc.barras : desp == 1 ? &r->rr.esq : desp == 4 ? &r->rr.caraX : &r->rr.caraY;
        const uint16_t d = diametro_elegido(dlg, fila, desp, g->indDiam);
        if (d == USHRT_MAX || d == g->indDiam || g->numBarras == 0) return;
        // a stored diameter the table lacks is kept when the user says so
        const tab_diametros_pil_t *td = diametros_tabla();
        if (td != NULL && dgedarm_posicion_diametro(td, g->indDiam) == USHRT_MAX) {
            const char *n = dmater_nombre_diametro(serie_barras(), g->indDiam);
            if (di_DlogSiNo(msg_texto_grupo(8, __FILE__, __LINE__), n != NULL ? n : "") == 1) {
                llena_diametros(dlg, fila, desp, g->indDiam);
                return;
            }
        }
        g->indDiam = (BYTE)d;
        anula_solapes(r);
        sube_estribo(r);
        cambio_significativo(dlg, fila, t);
        break;
    }
    case 8: {   // tie diameter: a change, not checked at once
        if (k < 0) return;
        const std::vector<uint16_t> l = estribos_admitidos(r);
        const int16_t sel = pop_GetSeleccion(dlg, id_de(fila, 8));
        grupo_estribos_t &e = estribos_de(r);
        if (sel >= 0 && (size_t)sel < l.size() && l[(size_t)sel] != e.indDiam) {
            e.indDiam = (BYTE)l[(size_t)sel];
            cambio(t, FALSO);
        }
        pon_separacion(dlg, fila, r);
        break;
    }
    case 17: {   // the record's laps; only the column's last span may stop its bars below the top
        const BOOL ultimo = t != OBTRAMO2_ARRANQUE && t + 1 == obtramo_num_tramos(m_pilarEd) ? CIERTO : FALSO;
        if (dgancl_dialogo_solapes(serie_barras(), r, ultimo) > 0) cambio(t, FALSO);
        break;
    }
    case 9: {   // tie spacing in cm, from 2 to the bars' largest
        grupo_estribos_t &e = estribos_de(r);
        char *fin = NULL;
        const char *texto = dlg_GetTextoItem(item_de(dlg, fila, 9));
        const double v = texto != NULL ? strtod(texto, &fin) : 0.0;
        const bool numero = texto != NULL && fin != texto && *fin == '\0';
        if (numero && v >= 2.0 && v <= separacion_maxima(r) && std::fabs(v / 100.0 - e.separacion) > 1e-9) {
            e.separacion = v / 100.0;
            cambio(t, FALSO);
        }
        pon_separacion(dlg, fila, r);
        break;
    }
    default: break;
    }
}

// ---- list 275: the columns of the current column's type

const tipo_pilar_t *tipo_actual(void)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    return tp != USHRT_MAX ? cuadpil_tipo(m_cuadro, tp) : NULL;
}

void *dato_tipo(int16_t, int16_t lin, int16_t)
{
    static char texto[LI_MAX_TEXTO + 1];
    const tipo_pilar_t *t = tipo_actual();
    if (t == NULL || lin < 0 || lin >= t->numPilaresTipo) return NULL;
    const char *ref = m_obra->pilar[t->indPilar[lin]].ref;
    snprintf(texto, sizeof texto, "%s", ref != NULL ? ref : "");
    return texto;
}

// A cell's background: 3 the model, 2 a column that complies, 12 one that
// does not.
void dibuja_tipo(qlista lista, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *rect)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    const tipo_pilar_t *t = tp != USHRT_MAX ? cuadpil_tipo(m_cuadro, tp) : NULL;
    if (t == NULL || lista == NULL || rect == NULL || lin < 0 || lin >= t->numPilaresTipo) return;
    (void)x;
    (void)y;
    // painted in the list's own cell window, under the cell's text
    const int16_t fondo = lin == 0 ? 3 : cuadtipo_cumple(m_cuadro, tp, (uint16_t)lin) ? 2 : 12;
    dgtcomun_pinta_celda(lista, lin, col, rect, fondo, -1);
}

void guarda_cambios(void);

// A double click makes the line's column its type's model; unsaved changes
// of the current column are kept first when the user says so (#1762#),
// else nothing changes.
void doble_clic_tipo(qdlog dlg, qitem it, int16_t lin, int16_t)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    tipo_pilar_t *t = tp != USHRT_MAX ? cuadpil_tipo(m_cuadro, tp) : NULL;
    if (m_modo != 1 || t == NULL || lin < 0 || lin >= t->numPilaresTipo) return;
    if (m_modificado) {
        char *q = msg_expande_catalogo(ENTPIL2, "#1762#");
        const BOOL si = di_DlogSiNo(q != NULL ? q : "%s", m_pilarEd->ref != NULL ? m_pilarEd->ref : "") == 1;
        msg_libera(q);
        if (!si) return;
        guarda_cambios();
        dgedarm_libera_guarda(m_obra, &m_guarda);
        m_guarda = dgedarm_guarda_pilar(m_obra, m_pilarEd);
        m_modificado = FALSO;
    }
    cuadpil_pon_pilar_tipo(t, (uint16_t)lin);
    if (dlg_EsDlogActivo(dlg)) dlg_RedibujaItem(dlg, it);
}

// The model of a type of two or more columns says so (group text 9): its
// changes reach the other columns of the type.  Not in view mode, where
// nothing changes.
void aviso_modelo(void)
{
    const tipo_pilar_t *t = tipo_actual();
    if (m_modo != 1 || t == NULL || t->indPilarTipo != m_idPilar || t->numPilaresTipo < 2) return;
    char *a = cad_formato(msg_texto_grupo(9, __FILE__, __LINE__), m_pilarEd->ref != NULL ? m_pilarEd->ref : "");
    di_DlogInfo("%s", a);
    cad_libera(a);
}

void llena_tipo(qdlog dlg)
{
    qitem l = dlg_GetItem(dlg, ID_TIPOS);
    const tipo_pilar_t *t = tipo_actual();
    if (l == NULL || t == NULL) return;
    li_DefineLineas(l, (int16_t)t->numPilaresTipo, dato_tipo, NULL);
    li_SetFuncColumna(l, 0, dibuja_tipo);
    if (m_modo == 1) li_SetFuncDobleClic(l, doble_clic_tipo);
    for (int16_t i = 0; i < (int16_t)t->numPilaresTipo; i++)
        if (t->indPilar[i] == m_idPilar) li_SetCeldaActual(l, i, 0);
    dlg_MuestraItem(dlg, l);
    if (dlg_EsDlogActivo(dlg)) dlg_RedibujaItem(dlg, l);
}

// Column idPilar made current: its compliance and its snapshot.
void hace_actual(uint16_t idPilar)
{
    m_idPilar = idPilar;
    m_pilarEd = &m_obra->pilar[idPilar];
    m_modificado = FALSO;
    m_plantaActiva = -2;
    m_tramoActivo = 0;
    m_foco = -1;
    // The flags of the column's type are worked out now, before the type
    // list paints them: a check run from inside a painting would leave the
    // rows' section drawings blank.
    const uint16_t tp = m_cuadro != NULL ? cuadpil_tipo_de_pilar(m_cuadro, idPilar) : USHRT_MAX;
    if (tp != USHRT_MAX) cuadtipo_resuelve_tipo(m_cuadro, tp);
    calcula_cumple();
    m_guarda = dgedarm_guarda_pilar(m_obra, m_pilarEd);
}

// The current column shown: its reference, the arrows, its rows and, in
// design mode, the worst cases of its top floor.
void muestra_pilar(qdlog dlg)
{
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 3), m_pilarEd->ref != NULL ? m_pilarEd->ref : "");
    m_filas = hedpilar_filas_armado(m_pilarEd);
    qitem barra = dlg_GetItem(dlg, m_filas.idScroll);
    if (barra != NULL && barra->hWControl != NULL) {
        scr_SetRango(dlg, barra, (int16_t)m_pilarEd->numPlantas, m_filas.filasVisibles);
    } else if (barra != NULL) {
        scr_CreaBarraScroll(dlg, barra, (int16_t)m_pilarEd->numPlantas, m_filas.filasVisibles);
    }
    llena_piezas(dlg);
    if (m_modo == 1) {
        dlg_VisibilidadItem(dlg_GetItem(dlg, 7), m_idPilar > 0 ? CIERTO : FALSO);
        dlg_VisibilidadItem(dlg_GetItem(dlg, 8), m_idPilar + 1 < m_obra->numPilares ? CIERTO : FALSO);
    }
    llena_filas(dlg);
    llena_tipo(dlg);
    if (m_modo == 1) activa_planta(dlg, m_pilarEd->numPlantas - 1);
}

// The changes of the current column undone: the snapshot back and the
// column placed again in the schedule (a model's bars spread back to its
// type, which is checked again).
void deshace(void)
{
    if (m_guarda == NULL) return;
    dgedarm_restaura_pilar(m_obra, m_pilarEd, m_guarda);
    const uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    const tipo_pilar_t *t = tp != USHRT_MAX ? cuadpil_tipo(m_cuadro, tp) : NULL;
    if (t == NULL) return;
    if (t->indPilarTipo == m_idPilar && t->numPilaresTipo > 1) {
        cuadpil_iguala_tipo(m_obra, m_cuadro, &m_calculo, tp, m_idPilar, FALSO);
        cuadpil_comprueba_tipo(m_obra, m_cuadro, &m_calculo, tp);
        return;
    }
    BOOL cumple = FALSO;
    if (m_calculo.fEsf != NULL && m_calculo.fEnv != NULL)
        cumple = cuadpil_comprueba_pilar(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd);
    cuadpil_recoloca_pilar(m_obra, m_cuadro, tp, m_idPilar, cumple);
}

// The column designed again after a floor's piece changed: from scratch,
// placed again in the schedule (a model's bars spread to its type, merged
// into an equal type), every span checked again, the rows shown again at
// the same scroll position with the same active floor and span.
void redisena(qdlog dlg)
{
    const int planta = m_plantaActiva, tramo = m_tramoActivo;
    if (dlgpes_preparado()) dlgpes_termina(CIERTO);
    if (m_pilarEd->result != NULL && m_pilarEd->result->res_placa_anclaje != NULL) {   // the plate follows the piece
        resancl_libera(m_pilarEd->dat_placa_anclaje, m_pilarEd->result->res_placa_anclaje);
        m_pilarEd->result->res_placa_anclaje = NULL;
    }
    BOOL cumple = FALSO;
    if (m_calculo.fEsf != NULL && m_calculo.fEnv != NULL) {
        cumple = cuadpil_redimensiona_pilar(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd);
        if (cumple) cumple = cuadpil_comprueba_pilar(m_obra, m_calculo.fEsf, m_calculo.fEnv, m_pilarEd);
    }
    const uint16_t tp = cuadpil_tipo_de_pilar(m_cuadro, m_idPilar);
    const tipo_pilar_t *t = tp != USHRT_MAX ? cuadpil_tipo(m_cuadro, tp) : NULL;
    if (t != NULL && t->indPilarTipo == m_idPilar && t->numPilaresTipo > 1) {
        cuadpil_iguala_tipo(m_obra, m_cuadro, &m_calculo, tp, m_idPilar, CIERTO);
        cuadpil_une_tipo(m_obra, m_cuadro, tp);
    } else if (t != NULL) {
        cuadpil_recoloca_pilar(m_obra, m_cuadro, tp, m_idPilar, cumple);
    }
    calcula_cumple(CIERTO);
    llena_piezas(dlg);
    llena_filas(dlg);
    m_plantaActiva = -2;
    activa_planta(dlg, planta == -2 ? m_pilarEd->numPlantas - 1 : planta);
    if (planta >= 0 && tramo > 0 && tramo < m_pilarEd->planta[planta].tramos.numTramos) {
        m_tramoActivo = tramo;
        llena_tramos(dlg, planta);
        examina_tramo(dlg, planta);
        llena_fila(dlg, fila_de_planta(planta));
    }
    m_modificado = CIERTO;
    llena_tipo(dlg);
}

BOOL solapes_y_problemas(void);

// The job written and the current column listed as saved (once).
void guarda_cambios(void)
{
    obra_graba(m_obra);
    if (std::find(m_guardados.begin(), m_guardados.end(), m_idPilar) == m_guardados.end())
        m_guardados.push_back(m_idPilar);
}

// To column destino: the current one's laps unified and its problems
// reported, its changes kept (the job written) or undone as the user says.
void mueve_a_pilar(qdlog dlg, uint16_t destino)
{
    if (destino >= m_obra->numPilares || destino == m_idPilar) return;
    cuadpil_pon_cumple(m_cuadro, m_idPilar, solapes_y_problemas());
    if (m_modificado) {
        if (di_DlogSiNo("%s", msg_texto_grupo(2, __FILE__, __LINE__)) == 1) {
            guarda_cambios();
        } else {
            deshace();
        }
    }
    if (dlgpes_preparado()) dlgpes_termina(CIERTO);
    dgedarm_libera_guarda(m_obra, &m_guarda);
    hace_actual(destino);
    muestra_pilar(dlg);
    aviso_modelo();
}

// The column a typed reference names (trailing blanks dropped).
void pilar_por_referencia(qdlog dlg, qitem it)
{
    std::string ref = dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "";
    while (!ref.empty() && (ref.back() == ' ' || ref.back() == '\t')) ref.pop_back();
    uint16_t destino = USHRT_MAX;
    for (uint16_t i = 0; i < m_obra->numPilares && destino == USHRT_MAX; i++)
        if (m_obra->pilar[i].ref != NULL && ref == m_obra->pilar[i].ref) destino = i;
    if (destino == USHRT_MAX) di_DlogError("%s", 0, msg_texto_grupo(1, __FILE__, __LINE__));
    else mueve_a_pilar(dlg, destino);
    dlg_SetTextoItem(dlg, it, m_pilarEd->ref != NULL ? m_pilarEd->ref : "");
}

void redisena(qdlog dlg);

// The rows scrolled: the piece and reinforcement rows filled again, the
// active floor kept among the visible ones.
void desplaza(qdlog dlg)
{
    llena_piezas(dlg);
    llena_filas(dlg);
    if (m_plantaActiva == -2 || fila_de_planta(m_plantaActiva) >= 0) return;
    const int abajo = m_primera - m_pilarEd->primeraPlanta - 1, arriba = m_tras - m_pilarEd->primeraPlanta - 2;
    activa_planta(dlg, m_plantaActiva < abajo ? abajo : arriba);
}

int16_t item_dialogo(qdlog dlg, qitem it, qevt evt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id >= m_filas.primerIdEtiqueta && id < m_filas.ultimoId) {   // the piece rows
        if (m_modo != 1 || (it->tipo != _UserItem && it->tipo != _EditText && it->tipo != _Boton)) return 1;
        visibles(dlg);
        if (hedpilar_evento_fila(dlg, it, evt, m_obra, m_pilarEd, &m_filas, m_primera, m_tras,
                                 msg_texto_grupo(0, __FILE__, __LINE__), CIERTO, &m_ultima_piezamet_editada))
            redisena(dlg);
        return 1;
    }
    if (id >= ID_FILAS && id < ID_FILAS + FILAS * ITEMS_FILA) {
        const int desp = (id - ID_FILAS) % ITEMS_FILA;
        // warnings and the plate in view mode too; the focus back where it was
        qitem foco = dlg_GetItemFoco(dlg);
        if (m_modo == 1 || desp == 15 || desp == 12) edita_fila(dlg, id, evt);
        if (foco != NULL && dlg_GetItemFoco(dlg) != foco && dlg_ItemVisible(foco) && dlg_ItemHabilitado(foco))
            dlg_SetFoco(dlg, foco, 0);
        return 1;
    }
    switch (id) {
    case ID_LISTA: {
        qlista l = li_Lista(it);
        if (m_modo == 1 && dlgpes_preparado() && l != NULL && l->edlin >= 0 && l->edlin != dlgpes_fila_actual())
            dlgpes_recalcula_fila(dlg, l->edlin, ID_AXIL1, ID_AXIL2, ID_ESFUERZOS);
        break;
    }
    case 265: dlgpes_selecciona_inferior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                         ID_AXIL2, ID_ESFUERZOS);
        break;
    case 266: dlgpes_selecciona_superior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                         ID_AXIL2, ID_ESFUERZOS);
        break;
    case ID_AXIL1:
    case ID_AXIL2: dlgpes_elige_axil(dlg, it, ID_AXIL1, ID_AXIL2); break;
    case 4: desplaza(dlg); break;
    case 276: dlg_TerminaDlog(2); break;
    case 274: {   // what the stresses of the diagrams are
        char *t = msg_expande_catalogo(ENTPIL2, "#1140#");
        char *m = cad_formato(t != NULL ? t : "%s", conv_texto_unidad(5));
        di_DlogInfo("%s", m);
        cad_libera(m);
        msg_libera(t);
        break;
    }
    case 277: di_DlogInfo("%s", msg_texto_grupo(10, __FILE__, __LINE__)); break;
    case 278: di_DlogInfo("%s", msg_texto(ENTPIL2, 1722)); break;
    case 3:
        if (m_modo == 1) pilar_por_referencia(dlg, it);
        break;
    case ID_TRAMOS: {   // another span of the active floor
        const int16_t sel = pop_GetSeleccion(dlg, ID_TRAMOS);
        if (m_plantaActiva < 0 || sel < 0 || sel == m_tramoActivo) break;
        m_tramoActivo = sel;
        examina_tramo(dlg, m_plantaActiva);
        llena_fila(dlg, fila_de_planta(m_plantaActiva));
        break;
    }
    case ID_TIPOS: {   // to the column of the line chosen
        const tipo_pilar_t *t = tipo_actual();
        qlista l = li_Lista(it);
        if (m_modo == 1 && t != NULL && l != NULL && l->edlin >= 0 && l->edlin < t->numPilaresTipo &&
            t->indPilar[l->edlin] != m_idPilar)
            mueve_a_pilar(dlg, t->indPilar[l->edlin]);
        break;
    }
    case 7:
        if (m_modo == 1 && m_idPilar > 0) mueve_a_pilar(dlg, (uint16_t)(m_idPilar - 1));
        break;
    case 8:
        if (m_modo == 1) mueve_a_pilar(dlg, (uint16_t)(m_idPilar + 1));
        break;
    default: break;
    }
    return 1;
}

// The value being typed in the focused item taken (the keyboard moves
// between rows commit it first).
void confirma(qdlog dlg)
{
    qitem f = dlg_GetItemFoco(dlg);
    if (f != NULL && f->func != NULL) f->func(dlg, f, NULL);
}

// The rows' keyboard moves; then the focus moved to another floor's row
// makes that floor active.
int16_t evento_dialogo(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    if (m_pilarEd == NULL) return 1;
    visibles(dlg);
    if (hedpilar_teclado_filas(dlg, evt, m_pilarEd, &m_filas, confirma)) return 0;
    qitem f = dlg_GetItemFoco(dlg);
    const int16_t id = f != NULL ? f->id : -1;
    if (id >= m_filas.primerIdEtiqueta && id <= 264 && id != m_foco) {
        const int k = planta_de_item(id);
        if (k != -2 && k != m_plantaActiva) activa_planta(dlg, k);
        m_foco = id;
    }
    return 1;
}

// Laps unified and the spans that do not comply reported; CIERTO when none.
BOOL solapes_y_problemas(void)
{
    std::vector<std::string> lineas;
    const char *ref = m_pilarEd->ref != NULL ? m_pilarEd->ref : "";
    const uint16_t n = obtramo_num_tramos(m_pilarEd);
    for (uint16_t t = 0; t < n; t++) {
        tramo_result_t *r = registro(t);
        if (r != NULL && !r->insuficiente) dgedarm_unifica_solapes_tramo(ref, r, t);
        if (m_cumple[t] == CUMPLE) continue;
        int ip = 0;
        uint16_t tr = 0;
        obtramo_planta_y_tramo(m_pilarEd, t, &ip, &tr);
        char *l = cad_formato(msg_texto_grupo(7, __FILE__, __LINE__), (int)tr + 1,
                              (int)m_pilarEd->primeraPlanta + ip + 1);
        lineas.push_back(l);
        cad_libera(l);
    }
    if (m_cumpleArranque != INSUFICIENTE) {
        tramo_result_t *a = &m_pilarEd->result->arranque;
        if (!a->insuficiente) dgedarm_unifica_solapes_tramo(ref, a, -1);
        if (a->tipoPil != DESCPIEZ_METALICA && m_cumpleArranque != CUMPLE) lineas.push_back(msg_texto(ENTPIL2, 1582));
    }
    if (lineas.empty()) return CIERTO;
    std::string texto = msg_texto_grupo(lineas.size() == 1 ? 6 : 5, __FILE__, __LINE__);
    for (const std::string &l : lineas) texto += "\n" + l;
    di_DlogError("%s", 0, texto.c_str());
    return FALSO;
}

int16_t fin_dialogo(qdlog dlg, int16_t resultado)
{
    if (resultado <= 0) return 1;
    if (!dlg_ItemVisible(dlg_GetItem(dlg, 0))) return 0;   // view mode
    const BOOL sin_problemas = solapes_y_problemas();
    cuadpil_pon_cumple(m_cuadro, m_idPilar, sin_problemas);
    if (!m_modificado) return 1;
    if (di_DlogSiNo("%s", msg_texto_grupo(2, __FILE__, __LINE__)) != 1) return 0;
    m_guardados.push_back(m_idPilar);
    return 1;
}

}  // namespace

void dgedarm_pon_calculo(const cuadtipo_calculo_t *calculo)
{
    m_calculo = calculo != NULL ? *calculo : cuadtipo_calculo_t{};
}

const uint16_t *dgedarm_pilares_guardados(uint16_t *numero)
{
    if (numero != NULL) *numero = (uint16_t)m_guardados.size();
    return m_guardados.empty() ? NULL : m_guardados.data();
}

void dgedarm_vacia_guardados(void) { m_guardados.clear(); }

void dgedarm_pon_observador(dlg_func_t func) { m_observador = func; }

void dgedarm_registra_placas(const dgedarm_placas_t *placas) { s_placas = placas != NULL ? *placas : dgedarm_placas_t{}; }

void dgedarm_ejecuta(obra_t *obra, uint16_t idPilar, cuadro_pilares_t *cuadro, int16_t *resultado, uint16_t *idTipo,
                     int16_t modo)
{
    if (resultado != NULL) *resultado = 0;
    ASERTO(obra != NULL && cuadro != NULL && idPilar < obra->numPilares);
    if (obra == NULL || cuadro == NULL || idPilar >= obra->numPilares) return;
    ASERTO_TEXTO(obra->datosRes.tablaPil != NULL, "obra->datosRes.tablaPil != NULL");
    pilar_t *pilar = &obra->pilar[idPilar];
    if (pilar->result == NULL || obra->datosRes.tablaPil == NULL) return;
    m_obra = obra;
    m_cuadro = cuadro;
    m_modo = modo;
    if (idTipo != NULL) *idTipo = cuadpil_tipo_de_pilar(cuadro, idPilar);
    hace_actual(idPilar);

    // the section drawings go through a screen channel
    m_salida = vplan_salida_actual();
    m_salidaPropia = FALSO;
    if (m_salida == NULL || vplan_salida(m_salida) != SALIDA_PANTALLA) {
        m_salida = vplpanta_abre(1);
        m_salidaPropia = CIERTO;
    }
    static const uint16_t textos[11] = {283, 843, 844, 845, 846, 847, 848, 849, 1557, 1579, 1580};
    msg_inic_textos(ENTPIL2, 11, textos);
    qdlog dlg = res_LeeDialogo(ENTPIL2, DGEDARM_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    int16_t r = 0;
    if (dlg != NULL) {
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dialogo);
        for (int16_t id : {(int16_t)ID_LISTA, (int16_t)97, (int16_t)98}) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
        // previous and next column, the rows' marks and laps: image buttons
        h_BotonImagenResolucion(dlg, dlg_GetItem(dlg, 7), (const char **)IMAGENES_ANTSIG, item_dialogo, 1, -1, 1, 0);
        h_BotonImagenResolucion(dlg, dlg_GetItem(dlg, 8), (const char **)IMAGENES_ANTSIG, item_dialogo, 1, -1, 1, 1);
        for (int f = 0; f < FILAS; f++) {
            qitem marca = item_de(dlg, f, 14), solapes = item_de(dlg, f, 17);
            h_BotonImagenResolucion(dlg, marca, (const char **)IMAGENES_MARCA, NULL, 0, -1, 1, 0);
            dlg_HabilitaItem(marca, FALSO);
            dlg_OcultaItem(dlg, marca);
            h_BotonImagenResolucion(dlg, solapes, (const char **)IMAGENES_LONGANC, item_dialogo, 1, -1, 1, 0);
            solapes->ritem.left = (int16_t)(solapes->ritem.left - 1);
            solapes->ritem.right = (int16_t)(solapes->ritem.right - 1);
            dlg_OcultaItem(dlg, solapes);
            dlg_SetDibujoUserItem(item_de(dlg, f, 10), dibuja_armado_fila, CIERTO);
            dlg_OcultaItem(dlg, item_de(dlg, f, 10));
        }
        hlp_par_t ayuda[FILAS];   // the marks' help: 1593 or 854 once a row is filled
        for (int f = 0; f < FILAS; f++) ayuda[f] = {id_de(f, 14), 1046};
        hlp_AyudaDlog(dlg, ayuda, FILAS, ENTPIL2);
        for (int r = 0; r < 8; r++)
            dlg_SetDibujoUserItem(dlg_GetItem(dlg, (int16_t)(10 + 2 * r)), dibuja_pieza, CIERTO);
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, ID_DIAGRAMAS), dlgpes_dibuja_diagramas, FALSO);
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, ID_DIAGRAMAS));
        dlg_HabilitaItem(dlg_GetItem(dlg, ID_DIAGRAMAS), FALSO);
        for (int16_t id = 261; id <= 278; id++)
            if (id != 276 && id != ID_TIPOS && id != 277 && id != 278) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
        muestra_pilar(dlg);
        if (modo != 1) {
            for (int16_t id : {0, 7, 8, 274, 276, 277, 278, ID_TIPOS}) dlg_OcultaItem(dlg, dlg_GetItem(dlg, id));
            for (int f = 0; f < FILAS; f++)
                for (int d = 0; d < ITEMS_FILA; d++)
                    if (d != 15 && d != 12) dlg_HabilitaItem(item_de(dlg, f, d), FALSO);
            for (int16_t id = m_filas.primerDatRect; id < m_filas.ultimoId; id++) {   // the pieces can only be seen
                qitem it = dlg_GetItem(dlg, id);
                if (it != NULL && it->tipo != _TextoEstatico) dlg_HabilitaItem(it, FALSO);
            }
        }
        dlg_SetFuncDlog(dlg, evento_dialogo);
        aviso_modelo();
        r = hlp_EjecutaDlogAyuda(dlg, fin_dialogo);
        hlp_LiberaAyuda(dlg);
        dlg_LiberaDlog(dlg);
    }
    msg_fin_textos();
    if (dlgpes_preparado()) dlgpes_termina(CIERTO);
    if (r <= 0 && m_modificado) deshace();
    else if (r > 0 && m_modificado) obra_graba(obra);
    if (idTipo != NULL) *idTipo = cuadpil_tipo_de_pilar(cuadro, m_idPilar);
    dgedarm_libera_guarda(obra, &m_guarda);
    if (m_ultima_piezamet_editada != NULL) pzmetstr_libera(m_ultima_piezamet_editada);
    m_ultima_piezamet_editada = NULL;
    m_cumple.clear();
    if (m_salidaPropia && m_salida != NULL) vplan_cierra_salida(m_salida);
    m_salida = NULL;
    m_salidaPropia = FALSO;
    m_pilarEd = NULL;
    m_obra = NULL;
    m_cuadro = NULL;
    if (resultado != NULL) *resultado = r > 0 ? r : 0;
}

int16_t dgedarm_edita_armado_pilar(obra_t *obra, uint16_t glpilar, uint16_t **modificados)
{
    if (modificados != NULL) {
        ASERTO_TEXTO(*modificados == NULL, "*modificados == NULL");
        *modificados = NULL;
    }
    ASERTO(obra != NULL && glpilar < obra->numPilares);
    if (obra == NULL || glpilar >= obra->numPilares) return 0;
    dgedarm_vacia_guardados();
    cuadtipo_calculo_t calculo{};
    calculo.fEsf = esfpil_abre_fichero_esfuerzos(obra->nombre);
    calculo.fEnv = esfpil_abre_fichero_pesimos(obra->nombre);
    const cuadtipo_calculo_t anterior = m_calculo;
    dgedarm_pon_calculo(&calculo);
    cuadro_pilares_t cuadro{};
    cuadpil_crea(obra, &calculo, &cuadro);
    uint16_t actual = glpilar;
    for (;;) {
        int16_t resultado = 0;
        uint16_t tipo = 0;
        dgedarm_ejecuta(obra, actual, &cuadro, &resultado, &tipo, 1);
        if (resultado != 2) break;
        // the schedule dialog on the list of the columns kept so far
        uint16_t num = 0;
        const uint16_t *kept = dgedarm_pilares_guardados(&num);
        uint16_t *modif = num > 0 ? (uint16_t *)mem_calloc(num, sizeof(uint16_t)) : NULL;
        for (uint16_t i = 0; i < num; i++) modif[i] = kept[i];
        dgcuapil_ejecuta(obra, &cuadro, calculo.fEsf, calculo.fEnv, calculo.coefsHorm, calculo.coefsAceroConf,
                         calculo.coefsAceroLam, &modif, &num);
        m_guardados.assign(modif, modif + num);
        if (modif != NULL) mem_free(modif);
        // the columns of the schedule that do not comply, none insuficiente
        std::string lista;
        uint16_t ultimo = USHRT_MAX;
        for (uint16_t i = 0; i < cuadro.numTiposPilares; i++) {
            const tipo_pilar_t *t = &cuadro.tipoPilar[i];
            for (uint16_t k = 0; k < t->numPilaresTipo; k++) {
                const pilar_t *pl = &obra->pilar[t->indPilar[k]];
                if (cuadpil_pilar_insuficiente(pl) || cuadtipo_cumple(&cuadro, i, k)) continue;
                lista += std::string("\n") + (pl->ref != NULL ? pl->ref : "");
                ultimo = t->indPilar[k];
            }
        }
        if (ultimo != USHRT_MAX) {
            char *t = msg_expande_catalogo(ENTPIL2, "#1563#");
            di_DlogError("%s%s", 0, t != NULL ? t : "", lista.c_str());
            msg_libera(t);
            actual = ultimo;
        }
    }
    cuadpil_libera(&cuadro);
    if (calculo.fEnv != NULL) lc_fclose(calculo.fEnv);
    if (calculo.fEsf != NULL) lc_fclose(calculo.fEsf);
    m_calculo = anterior;
    uint16_t n = 0;
    const uint16_t *g = dgedarm_pilares_guardados(&n);
    if (modificados != NULL && n > 0) {
        *modificados = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
        for (uint16_t i = 0; i < n; i++) (*modificados)[i] = g[i];
    }
    dgedarm_vacia_guardados();
    return (int16_t)n;
}
