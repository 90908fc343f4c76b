// dgedpil.cpp - the group range of a column (dgedpil.h).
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
#include "dgedpil.h"

#include <cstring>

#include "cotas.h"
#include "obra.h"
#include "obragrup.h"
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
    if (p->pieza != NULL) descpiez_libera(p->pieza, obra->datosRes.series_perfiles, 0);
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
    if (descpiez_tipo(pieza) == DESCPIEZ_RECTANGULO || descpiez_tipo(pieza) == DESCPIEZ_CIRCULO) {
        if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
        p->dat_placa_anclaje = NULL;
    } else if (descpiez_tipo(pieza) == DESCPIEZ_METALICA && p->dat_placa_anclaje == NULL) {
        p->dat_placa_anclaje = datancl_defecto(pieza);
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

#include "bucledlg.h"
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

// The state of one run of the dialog.
obra_t *m_obra = NULL;
pilar_t *m_pilar = NULL;           // the working copy
int m_idPilar = -1;                // its index in the job, -1 for the defaults
BOOL m_en_modo = FALSO;            // run from the column-entry mode
dlg_func_t m_observador = NULL;    // tests
std::vector<uint16_t> m_grupos_gpi, m_grupos_gpf;   // the groups of the pop-ups' entries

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

// Row k shows floor (floors of the job) - k, the top one first, with the
// section the column has there.
void llena_filas(qdlog dlg)
{
    const uint16_t n = m_obra->numPlantas;
    for (int16_t k = 0; k < FILAS_VISIBLES; k++) {
        qitem it = dlg_GetItem(dlg, (int16_t)(IT_FILAS + 2 * k));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, (int16_t)(IT_FILAS + 2 * k + 1)));
        if (k >= n) {
            dlg_OcultaItem(dlg, it);
            continue;
        }
        const uint16_t planta = (uint16_t)(n - k);   // 1..n
        char *nombre = obra_nombre_planta(m_obra, planta);
        char t[96];
        snprintf(t, sizeof t, "%d. %.20s", (int)planta, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
        if (planta > m_pilar->primeraPlanta && planta <= m_pilar->primeraPlanta + m_pilar->numPlantas) {
            const descpiez_t *pz = m_pilar->planta[planta - m_pilar->primeraPlanta - 1].pieza;
            if (pz != NULL && descpiez_tipo(pz) != DESCPIEZ_METALICA) {
                double L = 0, R = 0, B = 0, T = 0;
                descpiez_extension(pz, m_obra->datosRes.series_perfiles, &L, &R, &B, &T);
                const size_t u = strlen(t);
                if (descpiez_tipo(pz) == DESCPIEZ_CIRCULO)
                    snprintf(t + u, sizeof t - u, "  %.2f", L + R);
                else
                    snprintf(t + u, sizeof t - u, "  %.2f x %.2f", L + R, B + T);
            }
        }
        dlg_SetTextoItem(dlg, it, t);
        dlg_MuestraItem(dlg, it);
    }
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
    if (m_pilar->gpi == 0 && gpi > 0) m_pilar->cimentacion_o_apeo = 'A';
    cambia_grupos(m_obra, m_pilar, gpi, gpf);
    llena_filas(dlg);
    llena_popups(dlg);
    pon_radio(dlg);
    muestra_placa(dlg);
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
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
        break;
    case IT_CIMENTADO:
        m_pilar->cimentacion_o_apeo = 'C';
        pon_radio(dlg);
        break;
    case IT_EMPOTRAMIENTO:
    case IT_PANDEO:
        dgcfemp_dialogo_coeficientes(m_obra, m_pilar, NULL, 0,
                                     id == IT_EMPOTRAMIENTO ? COEF_EMPOTRAMIENTO : COEF_PANDEO_PILAR, CIERTO, CIERTO);
        break;
    case IT_PLACA:
        ep_no_disponible();
        break;
    default:
        break;
    }
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL) return m_observador(dlg, evt);
    return 1;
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

// The dialog on the working copy; 1 accepted.
static int16_t ejecuta(obra_t *obra, pilar_t *copia, int idPilar, BOOL en_modo)
{
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGEDPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    m_obra = obra;
    m_pilar = copia;
    m_idPilar = idPilar;
    m_en_modo = en_modo;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    char *titulo = msg_expande_catalogo(DGEDPIL_RECURSOS, idPilar < 0 ? "#904#" : "#284#");
    if (titulo != NULL) {
        dlg_SetTitulo(dlg, titulo);
        msg_libera(titulo);
    }
    // the elevation with its drag, the rows' sections and the scroll of
    // more than 30 floors are not offered here
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_ALZADO));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_BARRA));
    h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), H_MARCO_HUNDIDO, 2);
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, 346));
    dlg_OcultaItem(dlg, dlg_GetItem(dlg, 347));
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
    muestra_placa(dlg);
    dlg_SetFuncDlog(dlg, evento);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    m_obra = NULL;
    m_pilar = NULL;
    m_idPilar = -1;
    m_grupos_gpi.clear();
    m_grupos_gpf.clear();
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
    int r = ejecuta(obra, &copia, idPilar, en_modo);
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
