// optrmeti.cpp - panel labels of the floor plan: the texts of a panel's
// label (its number and its depth, group or position), the point and
// direction they are written at, the ring of one-way labels and the slab
// symbol of solid slabs, on screen in exclusive-or and in the floor
// drawings (see optramad.h).
//
// Departures:
//   - where the base reinforcement texts go beside the slab symbol is this
//     module's choice (a leader a direction, see textos_armadura_base);
//   - a label whose panel has no outer contour gets none (0) instead of a
//     failed point test;
//   - the reading sign of a reinforcement direction is the text reading
//     rule of the plan (left to right, bottom to top) applied to the
//     panel's own directions.
#include "optramad.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "bidir.h"
#include "datmater.h"
#include "obra.h"
#include "obramat.h"
#include "opgendib.h"
#include "planfpx.h"
#include "plumytam.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "bigpilar.h"
#include "dibplant.h"
#include "panyo.h"
#include "planta.h"
#include "planunip.h"
#include "plotvars.h"
#include "planuni.h"
#include "servplan.h"
#include "primitiv.h"
#include "recintos.h"
#include "rotplano.h"
#include "rotulos.h"
#include "tramada.h"
#include "trozovig.h"
#include "veassert.h"
#include "vfont.h"
#include "vigueta.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "optramad.c (TRABEX)"

/* ---------------------------------------------------------------- settings */

static float s_altoUnidir = 0.2f, s_altoOtros = 0.2f, s_altoArmadura = 0.1f;
static BOOL s_modoGrupos = FALSO;
static char s_textoCanto[16];

void optrm_alturas_etiquetas(float *unidir, float *otros, float *armadura)
{
    if (unidir != NULL) *unidir = s_altoUnidir;
    if (otros != NULL) *otros = s_altoOtros;
    if (armadura != NULL) *armadura = s_altoArmadura;
}
void optrm_pon_alturas_etiquetas(float unidir, float otros, float armadura)
{
    if (std::isfinite(unidir) && unidir > 0.f) s_altoUnidir = unidir;
    if (std::isfinite(otros) && otros > 0.f) s_altoOtros = otros;
    if (std::isfinite(armadura) && armadura > 0.f) s_altoArmadura = armadura;
}
BOOL optrm_modo_grupos(void) { return s_modoGrupos; }
void optrm_pon_modo_grupos(BOOL valor) { s_modoGrupos = valor ? CIERTO : FALSO; }

/* ---------------------------------------------------------------- texts */

static int cm(double metros) { return (int)std::lround(metros * 100.); }

static int posicion_en_lista(const panyo_t *pa, const planta_uni_t *pl)
{
    int i = 1;
    const lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos), i++)
        if (l_dato(n) == pa) return i;
    return 0;
}

const char *optrm_texto_canto(panyo_t *pa, planta_uni_t *pl)
{
    if (pa == NULL) return NULL;
    switch (pa->tipo_panyo) {
    case PANYO_UNIDIR:
        if (s_modoGrupos) {
            const tramada_t *t = tram_busca_numero(pa_id_tramada(pa), pl);
            if (t == NULL || t->texto[0] == '\0') return NULL;
            snprintf(s_textoCanto, sizeof s_textoCanto, "%.3s", t->texto);
        } else {
            snprintf(s_textoCanto, sizeof s_textoCanto, "%d", posicion_en_lista(pa, pl));
        }
        return s_textoCanto;
    case PANYO_LOSA:
    case PANYO_RETICULAR:
    case PANYO_LOSA_CIMENTACION:
        snprintf(s_textoCanto, sizeof s_textoCanto, "h=%d", cm(pa_canto(NULL, pa)));
        return s_textoCanto;
    case PANYO_ABACO: {
        const panyo_t *ret = pa_reticular_del_abaco(pa);
        if (ret == NULL) return NULL;
        const int h = cm(pa_canto(NULL, pa)), hr = cm(pa_canto(NULL, ret));
        if (h == hr) return NULL;
        snprintf(s_textoCanto, sizeof s_textoCanto, "h=%d+%d", hr, h - hr);
        return s_textoCanto;
    }
    case PANYO_ALVEOPLACA: {
        const double capa = pa_capa_compresion(NULL, pa), canto = pa_canto(NULL, pa);
        if (capa > 0.) snprintf(s_textoCanto, sizeof s_textoCanto, "h=%d+%d", cm(canto - capa), cm(capa));
        else snprintf(s_textoCanto, sizeof s_textoCanto, "h=%d", cm(canto));
        return s_textoCanto;
    }
    default: return NULL;   // openings
    }
}

static double largo_texto(const char *texto, double alto, double ancho)
{
    double l = 0.;
    if (texto != NULL && texto[0] != '\0') vfont_longitud_texto(texto, alto, ancho, 0, &l);
    return l;
}

/* ---------------------------------------------------------------- placement */

// The four placement flags of the slab reinforcement elements of a drawing:
// A (along) 39 or 45, B (across) 51 or 57, C 39 or 51, D 45 or 57; on
// screen all set, for drop panels all clear.
struct banderas_t {
    BOOL a, b, c, d;
};
static banderas_t banderas(const panyo_t *pa, const int16_t *plumas)
{
    if (plumas == NULL) {
        const BOOL todas = pa->tipo_panyo != PANYO_ABACO;
        return banderas_t{todas, todas, todas, todas};
    }
    auto p = [&](int i) { return plumas[i] != 0 ? CIERTO : FALSO; };
    return banderas_t{p(39) || p(45), p(51) || p(57), p(39) || p(51), p(45) || p(57)};
}

// The texts of a two-way panel's label: the number first when shown, then
// the second text.
static std::vector<std::string> textos_bidireccional(panyo_t *pa, planta_uni_t *pl, const int16_t *plumas,
                                                     const char *segundo)
{
    std::vector<std::string> r;
    BOOL numero = optrm_con_numero(pa, plumas, pl);
    if (pa_losa(pa)) {
        const BOOL numerosPlano = plumas != NULL && optrm_plano_actual() != NULL &&
                                  optrm_plano_actual()->numeros_losas != 0;
        numero = plumas == NULL || numerosPlano || numero ? CIERTO : FALSO;
    }
    if (numero && pa->orden != 0) {   // numbered by the last run
        char t[OPTRM_TAM_TEXTO];
        optrm_texto_numero(pa, pa->orden, optrm_incluir_grupo(), pl, t, sizeof t);
        r.push_back(t);
    }
    if (segundo != NULL && (plumas == NULL || plumas[14] != 0)) r.push_back(segundo);
    return r;
}

// The label's direction: across the panel when it is not a solid slab with
// the symbol and the panel runs more up than along.
static BOOL de_traves(const panyo_t *pa, BOOL simbolo)
{
    const double s = std::sin(pa->angulo), c = std::cos(pa->angulo);
    return !(pa_losa(pa) && simbolo) && std::fabs(s) > std::fabs(c) ? CIERTO : FALSO;
}

// The reading sign of a panel direction: +1 when text along it reads left
// to right or bottom to top.
static int signo_lectura(double c, double s)
{
    double c2 = c, s2 = s;
    return vplan_orientacion_correcta_para_texto(c, s, &c2, &s2) != 0 ? 1 : -1;
}

static const vigueta_t *vigueta_mas_larga(panyo_t *pa, char codigo)
{
    const vigueta_t *mejor = NULL;
    double lMax = -1.;
    const lista_t *vtas = pa_viguetas(pa);
    for (nodo_lista_t *n = l_primero(vtas); n != NULL; n = l_siguiente(n, vtas)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        if (vt_id(vt) != codigo) continue;
        const double l = p_dist2(&vt->org, &vt->ext);
        if (l > lMax) lMax = l, mejor = vt;
    }
    return mejor;
}

static BOOL dentro(const punto_t *p, panyo_t *pa)
{
    const lista_t *rec = pa_contorno_exterior(pa);
    return rec != NULL && r_punto_dentro(p, rec) != 0 ? CIERTO : FALSO;
}

// The insertion point of a two-way label of texts of heights h1, h2 and
// first-text length w, longest L.
static punto_t coloca(panyo_t *pa, const punto_t &inicio, BOOL traves, BOOL simbolo, const banderas_t &f,
                      BOOL enPlano, double h1, double h2, double L, double w)
{
    const double s = std::sin(pa->angulo), c = std::cos(pa->angulo);
    const double sp = traves ? -c : s, cp = traves ? s : c;
    int16_t dx = 0, dy = 0;
    pa_pos_texto(pa, &dx, &dy);
    const BOOL automatica = dx == 0 && dy == 0;
    if (pa_losa(pa)) {
        if (!automatica) return inicio;
        const vigueta_t *vt = vigueta_mas_larga(pa, traves ? '3' : '2');
        const punto_t base = vt != NULL ? punto_t{(vt->org.x + vt->ext.x) / 2., (vt->org.y + vt->ext.y) / 2.}
                                        : inicio;
        if (simbolo) return base;
        double across;
        if (enPlano && f.d && (f.a || f.b)) across = -(h1 + h2) / 2. - 0.02;
        else if (!f.c && h2 > 0.) across = (h1 + h2) / 2. - h1;
        else across = (h1 + h2) / 2. + 0.02;
        double along = L / 2. + 0.02;
        if (enPlano && ((traves && f.a && f.c) || (!traves && f.b && f.c && !f.a))) along = -along;
        return punto_t{base.x + cp * along - sp * across, base.y + sp * along + cp * across};
    }
    // waffles and drop panels: into the module cell that holds the point
    double mx = 0., my = 0.;
    pa_reticula(pa, &mx, &my);
    const punto_t *ref = pa_punto(pa);
    const double rx = inicio.x - ref->x, ry = inicio.y - ref->y;
    const double u0 = rx * c + ry * s, v0 = -rx * s + ry * c;
    if (!(mx > 0.) || !(my > 0.)) return inicio;
    const double cu = std::floor(u0 / mx + 0.00005) * mx, cv = std::floor(v0 / my + 0.00005) * my;
    double u = cu + mx / 2., v = cv + my / 2.;
    if (f.c != f.d) {
        int signo = 1;
        if (f.a != f.b) signo = f.a ? signo_lectura(c, s) : -signo_lectura(-s, c);
        const BOOL cerca = (f.c && signo == 1) || (f.d && signo == -1);
        const double H = h1 + h2;
        if (!traves && f.a) v = cerca ? cv + H / 2. + 0.02 : cv + my - H / 2. - 0.02;
        else if (!traves) u = cerca ? cu + mx - w / 2. - 0.02 : cu + w / 2. + 0.02;
        else if (f.a) v = cerca ? cv + w / 2. + 0.02 : cv + my - w / 2. - 0.02;
        else u = cerca ? cu + mx - H / 2. - 0.02 : cu + H / 2. + 0.02;
    }
    if (pa->tipo_panyo == PANYO_ABACO && !(f.a && f.b)) {
        if (!f.a && !f.b) u = u0, v = v0;
        else if (f.a) u = u0;
        else v = v0;
    }
    return punto_t{ref->x + u * c - v * s, ref->y + u * s + v * c};
}

// Texts, point and angle of a label (the shared work of the computation and
// the drawing).
static int etiqueta(panyo_t *pa, planta_uni_t *pl, const int16_t *plumas, punto_t *pPunto, double *pAngulo,
                    std::vector<std::string> *textos, double *h1, double *h2)
{
    if (pAngulo != NULL) *pAngulo = 0.;
    const char *segundo = optrm_texto_canto(pa, pl);
    const std::string seg = segundo != NULL ? segundo : "";
    if (segundo == NULL && !optrm_con_numero(pa, plumas, pl)) return 0;
    if (pa_contorno_exterior(pa) == NULL) return 0;
    punto_t inicio;
    pa_punto_texto(pa, &inicio);
    if (pPunto != NULL) *pPunto = inicio;
    if (!dentro(&inicio, pa)) return -1;
    const double alto = pa_unidir(pa) ? s_altoUnidir : s_altoOtros;
    if (!pa_bidireccional(pa)) {
        if (textos != NULL && segundo != NULL) textos->push_back(seg);
        if (h1 != NULL) *h1 = alto;
        if (h2 != NULL) *h2 = 0.;
        return segundo != NULL ? 1 : 0;
    }
    const std::vector<std::string> t = textos_bidireccional(pa, pl, plumas, segundo != NULL ? seg.c_str() : NULL);
    if (t.empty()) return 0;
    const BOOL conNumero = t.size() == 2 || (segundo == NULL) || t[0] != seg;
    const double a1 = conNumero ? s_altoUnidir : s_altoOtros, a2 = t.size() == 2 ? s_altoOtros : 0.;
    const BOOL simbolo = optrm_simbolo_losas(plumas, plumas != NULL ? optrm_plano_actual() : NULL);
    const BOOL traves = de_traves(pa, simbolo);
    const double L = std::fmax(largo_texto(t[0].c_str(), a1, 0.8 * a1),
                               t.size() == 2 ? largo_texto(t[1].c_str(), a2, 0.8 * a2) : 0.);
    const double w = largo_texto(t[0].c_str(), a1, a1);
    const punto_t p = coloca(pa, inicio, traves, simbolo, banderas(pa, plumas), plumas != NULL, a1, a2, L, w);
    if (pPunto != NULL) *pPunto = p;
    if (pAngulo != NULL) {
        double a = traves ? pa->angulo - M_PI / 2. : pa->angulo;
        a = std::fmod(a, 2. * M_PI);
        if (a < 0.) a += 2. * M_PI;
        *pAngulo = a;
    }
    if (textos != NULL) *textos = t;
    if (h1 != NULL) *h1 = a1;
    if (h2 != NULL) *h2 = a2;
    return dentro(&p, pa) ? 1 : -1;
}

int optrm_calcula_etiqueta(panyo_t *pa, planta_uni_t *pl, const int16_t *plumas, punto_t *pPunto, double *pAngulo)
{
    if (pa == NULL) return 0;
    return etiqueta(pa, pl, plumas, pPunto, pAngulo, NULL, NULL, NULL);
}

/* ---------------------------------------------------------------- drawing */

static vplan_salida_t *salida(void) { return vplan_salida_actual(); }

void optrm_inicia_xor(int16_t color)
{
    gguardar();
    gmodo_xor();
    ggrosor(0);
    d_ClipPantalla();
    gcolor(color);
    ro_inicia(1., 0., 1);
    vplan_salida_t *s = salida();
    if (s != NULL) vplan_modo_xor(s, CIERTO);
}

void optrm_fin_xor(void)
{
    vplan_salida_t *s = salida();
    if (s != NULL) vplan_modo_xor(s, FALSO);
    treponer();
    greponer();
}

// One text centred at p along (c, s): on screen through the current
// channel, in a drawing as a plan text from its start corner.
static void texto(const char *t, const punto_t &p, double ang, double h, BOOL enPlano, double escala, int16_t color)
{
    double c = std::cos(ang), s = std::sin(ang);
    double c2 = c, s2 = s;
    if (vplan_orientacion_correcta_para_texto(c, s, &c2, &s2) == 0) ang += M_PI;
    c = c2, s = s2;
    if (enPlano) {
        const double medio = (double)strlen(t) * h / 2.;
        ptx_anyade_lista_plano(p_crea((p.x - c * medio + s * h / 2.) / escala, (p.y - s * medio - c * h / 2.) / escala),
                               ang, h / escala, t);
        return;
    }
    vplan_salida_t *sal = salida();
    if (sal == NULL) return;
    vplan_pon_color(sal, (BYTE)color);
    vplan_texto(sal, t, p.x, p.y, 14, h, 0.8 * h, c, s, 0);
    vplan_pon_color(sal, VPLAN_PORCAPA);
}

static void circulo(const punto_t &c, double r, BOOL enPlano, double escala)
{
    if (enPlano) {
        pu_anyade_circulo(p_crea(c.x / escala, c.y / escala), r / escala);
        return;
    }
    vplan_salida_t *s = salida();
    if (s != NULL) vplan_circulo(s, c.x, c.y, r);
}

static void segmento(const punto_t &a, const punto_t &b, BOOL enPlano, double escala)
{
    if (enPlano) {
        pu_anyade_segmento(p_crea(a.x / escala, a.y / escala), p_crea(b.x / escala, b.y / escala));
        return;
    }
    vplan_salida_t *s = salida();
    if (s != NULL) vplan_linea(s, a.x, a.y, b.x, b.y);
}

// The side of the panel's box (0 least v, 1 greatest u, 2 greatest v, 3
// least u) that every neighbour lies beyond, -1 when there is none.
static int lado_vecinos(panyo_t *pa)
{
    const lista_t *rec = pa_contorno_exterior(pa);
    if (rec == NULL) return -1;
    const double c = std::cos(pa->angulo), s = std::sin(pa->angulo);
    double umin = DBL_MAX, umax = -DBL_MAX, vmin = DBL_MAX, vmax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        const double u = p->x * c + p->y * s, v = -p->x * s + p->y * c;
        umin = std::fmin(umin, u), umax = std::fmax(umax, u), vmin = std::fmin(vmin, v), vmax = std::fmax(vmax, v);
    }
    std::vector<panyo_t *> vecinos;
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        trozo_viga_t *trv = pa->trozos_viga[i];
        panyo_t *lados[2] = {NULL, NULL};
        trv_panyos(&lados[0], &lados[1], trv);
        for (int k = 0; k < 2; k++) {
            panyo_t *otro = lados[k];
            if (otro == NULL || otro == pa) continue;
            BOOL ya = FALSO;
            for (panyo_t *v : vecinos) ya = ya || v == otro;
            if (!ya) vecinos.push_back(otro);
        }
    }
    if (vecinos.empty()) return -1;
    int lado = -2;
    for (panyo_t *v : vecinos) {
        const lista_t *rv = pa_contorno_exterior(v);
        if (rv == NULL) return -1;
        int cual = -1, cuantos = 0;
        for (int t = 0; t < 4; t++) {
            BOOL todos = CIERTO;
            for (nodo_lista_t *n = l_primero(rv); n != NULL && todos; n = l_siguiente(n, rv)) {
                const punto_t *p = (const punto_t *)l_dato(n);
                const double u = p->x * c + p->y * s, w = -p->x * s + p->y * c;
                const double d = t == 0 ? vmin - w : t == 1 ? u - umax : t == 2 ? w - vmax : umin - u;
                if (!(d > 1e-9)) todos = FALSO;
            }
            if (todos) cual = t, cuantos++;
        }
        if (cuantos != 1) return -1;
        if (lado == -2) lado = cual;
        else if (lado != cual) return -1;
    }
    return lado < 0 ? -1 : lado;
}

// The slab symbol around a text block of size w x h centred on p; returns
// how far the symbol reaches from p.
static double simbolo(panyo_t *pa, const punto_t &p, double w, double h, BOOL enPlano, double escala)
{
    if (w <= 0. || h <= 0.) w = h = 0.15;
    const int t = lado_vecinos(pa);
    if (t < 0) {
        circulo(p, std::sqrt(w * w + h * h) / 2., enPlano, escala);
        return std::sqrt(w * w + h * h) / 2.;
    }
    const double c = std::cos(pa->angulo), s = std::sin(pa->angulo);
    // toward side t, in the plan's axes
    const double nu[4] = {0., 1., 0., -1.}, nv[4] = {-1., 0., 1., 0.};
    const double dx = nu[t] * c - nv[t] * s, dy = nu[t] * s + nv[t] * c;
    const double desp = (t == 0 || t == 2 ? h / 2. : w / 2.) + 0.01;
    const double r = t == 0 || t == 2 ? std::sqrt(h * h + (w / 2.) * (w / 2.)) : std::sqrt(w * w + (h / 2.) * (h / 2.));
    const punto_t cen = {p.x + dx * desp, p.y + dy * desp};
    const punto_t a = {cen.x - dy * r, cen.y + dx * r}, b = {cen.x + dy * r, cen.y - dx * r};
    segmento(a, b, enPlano, escala);
    // the arc over the text, away from side t
    if (enPlano) {
        const int n = 16;
        const double a0 = std::atan2(a.y - cen.y, a.x - cen.x);
        punto_t q = a;
        for (int k = 1; k <= n; k++) {
            const double ang = a0 + M_PI * k / n;
            const punto_t qq = {cen.x + r * std::cos(ang), cen.y + r * std::sin(ang)};
            segmento(q, qq, enPlano, escala);
            q = qq;
        }
        return desp + r;
    }
    vplan_salida_t *sal = salida();
    if (sal != NULL) vplan_arco(sal, cen.x, cen.y, a.x, a.y, b.x, b.y);
    return desp + r;
}

/* ---------------------------------------------------------------- base reinforcement */

// The base reinforcement beside a slab symbol that reaches R from p: for
// direction H (along the panel) a leader on the side the panel's direction
// comes from, for V (across it) one on its left side, each 2 text heights
// long; the upper layer's text above the leader's end, the lower layer's
// below it, both running on outwards.  On screen every layer is shown, in
// the current colour and mode; in a drawing those of the plan's switches,
// straight on the sheet with their own pens (never when the plan writes
// numbers without base reinforcement).
static void textos_armadura_base(panyo_t *pa, planta_uni_t *pl, const punto_t &p, double R, BOOL enPlano)
{
    const optrm_plano_t *plano = enPlano ? optrm_plano_actual() : NULL;
    if (enPlano && (plano == NULL || plano->modo_resultado == 1)) return;
    int32_t div = 1;
    const BYTE *plumas = enPlano ? pu_plumas_en_curso(&div) : NULL;
    vplan_salida_t *sal = enPlano ? pu_salida_en_curso() : salida();
    if (sal == NULL || (enPlano && plumas == NULL)) return;
    const double d = enPlano && div >= 1 ? (double)div : 1.;
    double h = enPlano && m_altArmaduraBase > 0.f ? (double)m_altArmaduraBase : (double)s_altoArmadura;
    if (!enPlano) {
        plumytam_altura_texto(100, 2, &h);   // letter size 2 at 1:100, in the floor's metres
        h *= 100.;
    }
    arm_base_t arm;
    optrm_armadura_base(pa, pl, &arm);
    const BOOL terreno = pa_losa_sobre_terreno(pa);
    const serie_diametros_t *series[2] = {obra_diametros_sup_losas(&vdefObra, terreno),
                                          obra_diametros_inf_losas(&vdefObra, terreno)};
    static const char *catalogo = "/usr/VELK/BRALDEN/UNIDIR";
    // the record's layers: upper X, upper Y, lower X, lower Y; the plan's
    // switches and pens run lower X, upper X, lower Y, upper Y
    struct capa_t {
        int arm, interruptor, superior;
    } const capas[2][2] = {{{0, 1, 1}, {2, 0, 0}}, {{1, 3, 1}, {3, 2, 0}}};
    const double c = std::cos(pa->angulo), s = std::sin(pa->angulo);
    for (int dir = 0; dir < 2; dir++) {
        // H along the panel, its leader back along the direction; V across it
        const double ux = dir == 0 ? -c : -s, uy = dir == 0 ? -s : c;
        const punto_t a = {p.x + ux * R, p.y + uy * R}, b = {p.x + ux * (R + 2. * h), p.y + uy * (R + 2. * h)};
        double ang = dir == 0 ? pa->angulo : pa->angulo + M_PI / 2.;
        double tc = std::cos(ang), ts = std::sin(ang), tc2 = tc, ts2 = ts;
        // readable: a text turned round keeps running outwards from the leader
        const BOOL girado = vplan_orientacion_correcta_para_texto(tc, ts, &tc2, &ts2) == 0;
        BOOL conGuia = FALSO;
        for (const capa_t &k : capas[dir]) {
            const int16_t cada = arm.cada[k.arm], fi = arm.fi[k.arm];
            if (cada == 0) continue;
            const int pluma = OPTRM_EL_ARMADURA_BASE + k.interruptor;
            if (enPlano) {
                if (plano->capas_base[k.interruptor] == 0) continue;
                ASERTO_TEXTO(plumas[pluma] != 0, "plumas[indPluma]");
                if (plumas[pluma] == 0) continue;
                fpx_activa_elemento(sal, (int16_t)pluma, (int16_t)pluma, plumas);
            }
            const serie_diametros_t *serie = series[k.superior ? 0 : 1];
            const char *nombre =
                serie != NULL && fi >= 0 && fi < serie->numDiams && serie->diam[fi].nombre != NULL ? serie->diam[fi].nombre : "";
            const char *capa = msg_texto(catalogo, k.superior ? 270 : 271);
            char t[64];
            snprintf(t, sizeof t, "%s c/%d %s", nombre, (int)cada, capa != NULL ? capa : "");
            // justifications: upper 12 (H) and 10 (V), lower 9 and 7; the
            // column mirrored when the text is turned round
            int j = k.superior ? (dir == 0 ? 12 : 10) : (dir == 0 ? 9 : 7);
            if (girado) j = j - (j - 1) % 3 + (2 - (j - 1) % 3);
            if (!conGuia) {
                vplan_linea(sal, a.x / d, a.y / d, b.x / d, b.y / d);
                conGuia = CIERTO;
            }
            vplan_texto(sal, t, b.x / d, b.y / d, (BYTE)j, h / d, 0.8 * h / d, tc2, ts2, 0);
        }
    }
}

void optrm_dibuja_etiqueta(const char *t, panyo_t *pa, planta_uni_t *pl, const punto_t *punto, BOOL con_caja,
                           BOOL xor_, BOOL en_plano, BOOL con_circulo, double angulo, double alto_otros,
                           const int16_t *plumas, int32_t divEscala)
{
    (void)xor_;
    if (punto == NULL) return;
    if (en_plano) ASERTO_TEXTO(optrm_plano_actual() != NULL, "vdef_plPlano");
    const double escala = en_plano && divEscala >= 1 ? (double)divEscala : 1.;
    const BOOL losa = pa != NULL && pa_losa(pa);
    const BOOL conSimbolo = losa && optrm_simbolo_losas(plumas, en_plano ? optrm_plano_actual() : NULL);
    if (en_plano && losa && plumas != NULL && plumas[OPTRM_EL_GRAFLOS] == 0 && !conSimbolo) angulo = 0.;
    std::vector<std::string> lineas;
    double h1 = alto_otros, h2 = 0.;
    if (pa != NULL && pa_bidireccional(pa)) {
        lineas = textos_bidireccional(pa, pl, plumas, t);
        h1 = lineas.size() == 2 || (t == NULL && !lineas.empty()) || (!lineas.empty() && t != NULL && lineas[0] != t)
                 ? s_altoUnidir
                 : alto_otros;
        h2 = lineas.size() == 2 ? alto_otros : 0.;
    } else if (t != NULL) {
        lineas.push_back(t);
    }
    if (lineas.empty()) return;
    const BOOL circuloAlrededor = !con_caja || con_circulo;
    if (con_caja && !(pa != NULL && pa_unidir(pa))) {
        // a block of lines centred on the point
        const double c = std::cos(angulo), s = std::sin(angulo);
        const double alto = h1 + h2;
        double ancho = 0.;
        for (size_t i = 0; i < lineas.size(); i++) {
            const double h = i == 0 ? h1 : h2;
            ancho = std::fmax(ancho, largo_texto(lineas[i].c_str(), h, 0.8 * h));
        }
        double y = alto / 2.;
        for (size_t i = 0; i < lineas.size(); i++) {
            const double h = i == 0 ? h1 : h2;
            y -= h / 2.;
            const punto_t q = {punto->x - s * y, punto->y + c * y};
            texto(lineas[i].c_str(), q, angulo, h, en_plano, escala, 9);
            y -= h / 2.;
        }
        if (conSimbolo) {
            const double R = simbolo(pa, *punto, ancho, alto, en_plano, escala);
            textos_armadura_base(pa, pl, *punto, R, en_plano);
        }
        if (!con_circulo) return;
    } else {
        texto(lineas[0].c_str(), *punto, angulo, h1, en_plano, escala, 9);
    }
    if (circuloAlrededor) {
        ASERTO_TEXTO(!lineas.empty(), "ref != NULL");
        const double r = ((double)lineas[0].size() + 0.5) / 2. * h1;
        circulo(*punto, r, en_plano, escala);
    }
}

void optrm_dibuja_etiqueta_panyo(panyo_t *pa, BOOL xor_, planta_uni_t *pl, BOOL en_plano, const int16_t *plumas,
                                 int32_t divEscala)
{
    if (pa == NULL) return;
    punto_t p;
    double ang = 0.;
    if (optrm_calcula_etiqueta(pa, pl, plumas, &p, &ang) != 1) return;
    if (!en_plano && xor_) optrm_inicia_xor(9);
    const char *segundo = optrm_texto_canto(pa, pl);
    const std::string seg = segundo != NULL ? segundo : "";
    const double otros = pa_unidir(pa) ? s_altoUnidir : s_altoOtros;
    optrm_dibuja_etiqueta(segundo != NULL ? seg.c_str() : NULL, pa, pl, &p, CIERTO, xor_, en_plano, pa_unidir(pa), ang,
                          otros, plumas, divEscala);
    if (!en_plano && xor_) optrm_fin_xor();
}

int optrm_dibuja_etiquetas(planta_uni_t *pl, BOOL en_plano)
{
    if (pl == NULL) return -1;
    lista_t *panyos = pl_panyos(pl);
    optrm_numera_losas(panyos, pl);
    const BOOL simbolos = !en_plano && optrm_simbolos_en_pantalla();
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (simbolos && pa_losa(pa)) dp_dibuja_panyo(pa);
        optrm_dibuja_etiqueta_panyo(pa, !en_plano, pl, en_plano, NULL, 1);
    }
    return -1;
}

int optrm_dibuja_etiquetas_plano(planta_uni_t *pl, BOOL en_plano, BOOL solo_unidir, const int16_t *plumas,
                                 int32_t divEscala)
{
    if (pl == NULL) return -1;
    lista_t *panyos = pl_panyos(pl);
    optrm_numera_losas(panyos, pl);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const BOOL unidir = pa_unidir(pa);
        if (solo_unidir ? !unidir : !(pa_bidireccional(pa) || pa_es_alveoplaca(pa))) continue;
        optrm_dibuja_etiqueta_panyo(pa, FALSO, pl, en_plano, plumas, divEscala);
    }
    optrm_borra_numeros(panyos);
    return -1;
}

panyo_t *optrm_panyo_mas_cercano(const punto_t *punto, planta_uni_t *pl, double *pDist)
{
    panyo_t *mejor = NULL;
    double dMin = DBL_MAX;
    const lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && punto != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        punto_t p;
        if (optrm_calcula_etiqueta(pa, pl, NULL, &p, NULL) == 0) continue;
        const double d = p_dist2(&p, punto);
        if (d < dMin) dMin = d, mejor = pa;
    }
    if (pDist != NULL) *pDist = dMin;
    return mejor;
}

void optrm_dibuja_indices_panyos(planta_uni_t *pl)
{
    if (pl == NULL || salida() == NULL) return;
    optrm_inicia_xor(9);
    int i = 1;
    const lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos), i++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const lista_t *rec = pa_contorno_exterior(pa);
        if (rec == NULL) continue;
        punto_t c;
        r_area(rec, &c);
        if (!dentro(&c, pa)) continue;
        char t[16];
        snprintf(t, sizeof t, "%d", i);
        texto(t, c, 0., s_altoUnidir, FALSO, 1., 9);
    }
    optrm_fin_xor();
}

/* ---------------------------------------------------------------- drawings */

static void planos_etiquetas(planta_uni_t *pl, BOOL soloUnidir)
{
    const BYTE *p = pu_plumas_en_curso(NULL);
    if (p == NULL) return;
    int16_t plumas[PLV_NUM_ELEMENTOS];
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) plumas[i] = p[i];
    // what the sheet's plan type says of slab numbers, symbols and base
    // reinforcement, unless a caller set it for this pass
    const optrm_plano_t *antes = optrm_plano_actual();
    optrm_plano_t plano = {};
    if (antes == NULL && vdef_plPlano != NULL) {
        const defplano_planta_t *t = vdef_plPlano;
        plano.simbolo_losas = t->graf_losas.con;
        plano.modo_simbolo = t->graf_losas.con ? 1 : 0;
        plano.capas_base[0] = t->abase_long_inf.con;
        plano.capas_base[1] = t->abase_long_sup.con;
        plano.capas_base[2] = t->abase_trans_inf.con;
        plano.capas_base[3] = t->abase_trans_sup.con;
        plano.modo_resultado = t->abase_dibujo == ABASE_PLANO ? 2 : 1;
        plano.numeros_losas = t->num_y_tram.con;
        optrm_pon_plano(&plano);
    }
    // the labels go to the sheet's lists in the floor's metres: the lists'
    // writer divides them by the sheet's scale
    if (optrm_plano_actual() != NULL) optrm_dibuja_etiquetas_plano(pl, CIERTO, soloUnidir, plumas, 1);
    optrm_pon_plano(antes);
}

static void planos_cotas(planta_uni_t *pl, int16_t modo) { optrm_dibuja_cotas(pl_panyos(pl), CIERTO, modo, pl); }

void optrm_registra_en_planos(void)
{
    pu_etiquetas_t et = *pu_etiquetas();
    et.etiquetas_plano = planos_etiquetas;
    et.cotas = planos_cotas;
    pu_registra_etiquetas(&et);
}
