// igunegvt.cpp - the equalization of the negative bars of a joist-floor
// group (see igunegvt.h).
#include "igunegvt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "aliforj.h"
#include "bararmfo.h"
#include "bucledlg.h"
#include "defmath.h"
#include "dialogos.h"
#include "escrarm.h"
#include "fila.h"
#include "listas.h"
#include "opfichar.h"
#include "punto.h"
#include "recurgen.h"
#include "sepnegfo.h"
#include "veassert.h"

// Gathers neighbouring positions of the equalization table whose negative bars are alike into
// groups, and gives the bars of a group common end lengths. The sweep takes the table in order,
// tests each position with se_une, and adds it to the open group with acumula or closes that group
// with aplica and starts another. Lengths are compared to the support axis, so half the middle
// part is added when gathering and taken off again when applying. The options are module state,
// set by the dialog or the setters and read during the sweep.
#define MODULO_FUENTE "igunegvt"

// 0 turns off the separation marks; the bars are still equalized.
static uint8_t s_separacion_cm = IGNF_SEPARACION_DEFECTO;
// CIERTO aims at the longest length of the group, FALSO at the mean.
static BOOL s_igualar_maximo = CIERTO;
// Chooses which of the two tolerances compatible uses; the other keeps its value but has no
// effect.
static BOOL s_igualar_porcentaje = CIERTO;
static uint8_t s_igualar_tolerancia_cm = 25;
static uint8_t s_igualar_tolerancia_pct = 25;

/* ---------------------------------------------------------------- options */

uint8_t ignf_separacion_cm(void) { return s_separacion_cm; }
void ignf_asigna_separacion_cm(uint8_t separacion) { s_separacion_cm = separacion; }

void ignf_opciones(BOOL *maximo, BOOL *porcentaje, uint8_t *tolerancia_pct, uint8_t *tolerancia_cm)
{
    if (maximo != NULL) *maximo = s_igualar_maximo;
    if (porcentaje != NULL) *porcentaje = s_igualar_porcentaje;
    if (tolerancia_pct != NULL) *tolerancia_pct = s_igualar_tolerancia_pct;
    if (tolerancia_cm != NULL) *tolerancia_cm = s_igualar_tolerancia_cm;
}

void ignf_asigna_opciones(BOOL maximo, BOOL porcentaje, uint8_t tolerancia_pct, uint8_t tolerancia_cm)
{
    s_igualar_maximo = maximo;
    s_igualar_porcentaje = porcentaje;
    s_igualar_tolerancia_pct = tolerancia_pct;
    s_igualar_tolerancia_cm = tolerancia_cm;
}

/* ---------------------------------------------------------------- a group */

namespace {

// What the bars at the same place k of each position share. The first bar fixes panels, number and
// diameter; each member then widens the ranges and moves the means. The minimum starts high and
// the maximum at 0 so that the first usual length replaces both.
struct slot_t {
    int32_t pa_desde = 0, pa_hasta = 0;
    int16_t num = 0;   // 0: not set yet
    int16_t diam = 0;
    int32_t min_izq = 32000, max_izq = 0;
    float media_izq = 0.0f;
    int32_t min_der = 32000, max_der = 0;
    float media_der = 0.0f;
};

struct posicion_t {
    alivta_t *avt;
    uint16_t apoyo;
};

// One run of alike positions, in sweep order. The order matters: aplica treats the middle position
// apart and puts the marks at the first and the last.
struct grupo_t {
    bool activo = false;
    std::vector<posicion_t> posiciones;
    slot_t slots[IGNF_MAXRED];
    size_t num_barras = 0;
};

// The bars of an alignment over a support, not yet equalized, by layer and
// abscissa.
std::vector<barra_arm_t *> barras_en_apoyo(const ali_forj_t *ali, uint16_t apoyo)
{
    std::vector<barra_arm_t *> v;
    lista_t *l = aliforj_barras_en_nudo(apoyo, ali, CIERTO);
    if (l == NULL) return v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back((barra_arm_t *)l_dato(n));
    // Only the list goes; the bars belong to the alignment and are used after this.
    l_destruir(l);
    return v;
}

// The bar's lengths to the axis: each end length plus half the middle part.
void longitudes_a_eje(const barra_arm_t *b, const ali_forj_t *ali, int32_t *izq, int32_t *der, int32_t *mitad)
{
    uint16_t li, ld, pi, pd;
    double central;
    aliforj_longitudes_barra(b, ali, &li, &ld, &pi, &pd, &central);
    *mitad = (int32_t)central / 2;
    *izq = li + *mitad;
    *der = ld + *mitad;
}

// Tells whether v can join while the shortest and longest of the group stay within the tolerance
// of each other, limits included. With a range of 80 to 100 and 25 %, 106 joins (79.5 is not above
// 80) and 107 does not (80.25 is); below, 75 joins and 74 does not. With 25 cm the limits are 105
// and 75.
bool compatible(int32_t v, int32_t min, int32_t max)
{
    if (s_igualar_porcentaje) {
        const double f = 1.0 - s_igualar_tolerancia_pct / 100.0;
        if (v > max) return !(v * f > min);
        if (v < min) return !(max * f > v);
        return true;
    }
    const int32_t t = s_igualar_tolerancia_cm;
    if (v > max) return !(min < v - t);
    if (v < min) return !(v < max - t);
    return true;
}

void acumula(grupo_t &g, const std::vector<barra_arm_t *> &barras, const ali_forj_t *ali)
{
    // The caller adds the position to the group after this call, so n is the weight of the old
    // mean. With n = 2, a mean of 100 and a new length of 130, the mean becomes (200 + 130) / 3 =
    // 110. Adding the position first would spoil it.
    const int n = (int)g.posiciones.size();   // members before this one
    for (size_t k = 0; k < barras.size() && k < IGNF_MAXRED; k++) {
        barra_arm_t *b = barras[k];
        slot_t &s = g.slots[k];
        if (s.num == 0) {
            int16_t d, h;
            aliforj_panyos_de_barra(&d, &h, b, ali);
            s.pa_desde = d;
            s.pa_hasta = h;
            s.num = (int16_t)bararmfo_num_barras(b);
            s.diam = (int16_t)bararmfo_ind_diametro(b);
        }
        int32_t izq, der, mitad;
        longitudes_a_eje(b, ali, &izq, &der, &mitad);
        if (izq < s.min_izq) s.min_izq = izq;
        if (izq > s.max_izq) s.max_izq = izq;
        if (der < s.min_der) s.min_der = der;
        if (der > s.max_der) s.max_der = der;
        s.media_izq = (n * s.media_izq + izq) / (n + 1);
        s.media_der = (n * s.media_der + der) / (n + 1);
        bararmfo_asigna_cambiada(CIERTO, b);   // it joins no second group in this run
    }
}

void empieza(grupo_t &g, const posicion_t &p, const std::vector<barra_arm_t *> &barras)
{
    // A full reset is needed, since acumula takes num == 0 as the sign that a slot has no
    // reference bar yet.
    g = grupo_t{};
    g.activo = true;
    g.num_barras = barras.size();
    acumula(g, barras, p.avt->ali_forjado);
    g.posiciones.push_back(p);
}

bool se_une(const grupo_t &g, const std::vector<barra_arm_t *> &barras, const ali_forj_t *ali)
{
    // The equal count also keeps k inside the slots, because no group is started with more than
    // IGNF_MAXRED bars.
    if (barras.size() != g.num_barras) return false;
    for (size_t k = 0; k < barras.size(); k++) {
        const barra_arm_t *b = barras[k];
        const slot_t &s = g.slots[k];
        int16_t d, h;
        aliforj_panyos_de_barra(&d, &h, b, ali);
        int32_t izq, der, mitad;
        longitudes_a_eje(b, ali, &izq, &der, &mitad);
        // One bar that differs, or that is already marked as changed, keeps the whole position
        // out. Nothing in the group is altered by the test.
        if (bararmfo_cambiada(b) || d != s.pa_desde || h != s.pa_hasta || bararmfo_num_barras(b) != (uint16_t)s.num ||
            bararmfo_ind_diametro(b) != (uint16_t)s.diam || !compatible(izq, s.min_izq, s.max_izq) ||
            !compatible(der, s.min_der, s.max_der))
            return false;
    }
    return true;
}

// Where the alignment's lengths put support i; CIERTO when the stored
// support point agrees within 0.01 m.
BOOL apoyo_en_su_sitio(const alivta_t *avt, uint16_t i, punto_t *p)
{
    const ali_forj_t *ali = avt->ali_forjado;
    double eje = 0.0;
    aliforj_entrebarras(i, ali, NULL, &eje);
    // The axis abscissa is counted from the origin's x and measured along the alignment. With
    // origin (2, 1), cosine 0.6, sine 0.8 and axis 7, d is 5 and the point is (5, 5).
    const double d = eje - ali->origen.x;
    p->x = ali->origen.x + d * ali->cose;
    p->y = ali->origen.y + d * ali->seno;
    // Without stored supports the point is compared with itself, so the computed place is
    // accepted.
    const punto_t *q = avt->apoyos != NULL ? &avt->apoyos[i].punto : p;
    const BOOL bien = std::fabs(q->x - p->x) <= 0.01 && std::fabs(q->y - p->y) <= 0.01 ? CIERTO : FALSO;
    ASERTO_TEXTO(bien, "el apoyo no esta donde lo ponen las longitudes de la alineacion");
    return bien;
}

// The two marks of a group's end position: before the first support of its
// first bar (desde) and after its last support (hasta), when those are not
// the alignment's ends.
void marcas(const posicion_t &p, uint16_t desde, uint16_t hasta, int lado)
{
    const ali_forj_t *ali = p.avt->ali_forjado;
    const uint16_t n = ali->num_elementos;
    punto_t q;
    // Supports run from 0 to n and element i lies between supports i and i + 1. With n = 4 and a
    // bar over supports 1 to 2, the marks go to support 0 with the length of element 0 and to
    // support 2 with that of element 2. A support out of place gets no mark.
    if (desde > 0 && desde <= n && apoyo_en_su_sitio(p.avt, (uint16_t)(desde - 1), &q))
        snf_marca(&q, aliforj_longitud_elemento_m((uint16_t)(desde - 1), ali), ali->cose, ali->seno, lado, FALSO);
    if (hasta < n && apoyo_en_su_sitio(p.avt, hasta, &q))
        snf_marca(&q, aliforj_longitud_elemento_m(hasta, ali), ali->cose, ali->seno, lado, CIERTO);
}

int32_t objetivo(int32_t maximo, float media) { return s_igualar_maximo ? maximo : redondea_int(media); }

void aplica(grupo_t &g)
{
    // Callers may close a group without knowing whether one is open. The flag is cleared first, so
    // a group is applied once.
    if (!g.activo) return;
    g.activo = false;
    const size_t np = g.posiciones.size();
    ASERTO_TEXTO(np > 0, "grupo sin posiciones");
    if (np == 0) return;
    const size_t medio = np / 2;   // 0-based: position floor(np / 2) + 1
    int lado = 1;
    if (np > 1) {
        const ali_forj_t *a0 = g.posiciones[0].avt->ali_forjado, *an = g.posiciones[np - 1].avt->ali_forjado;
        lado = p_lado_recta(&an->origen, &a0->origen, &a0->extremo) ? 1 : 0;
    }
    uint16_t nudos[2][2] = {{0, 0}, {0, 0}};   // first bar's supports at the first and last position
    bool con_barra[2] = {false, false};
    for (size_t ip = 0; ip < np; ip++) {
        const posicion_t &p = g.posiciones[ip];
        ali_forj_t *ali = p.avt->ali_forjado;
        // The group keeps positions, not bars, so they are looked up again; they have to come in
        // the order used by acumula for k to pick the right slot.
        std::vector<barra_arm_t *> barras = barras_en_apoyo(ali, p.apoyo);
        for (int e = 0; e < 2; e++)
            if (!barras.empty() && ip == (e == 0 ? 0 : np - 1)) {
                bararmfo_nudos(&nudos[e][0], &nudos[e][1], barras[0]);
                con_barra[e] = true;
            }
        // inf and sup limit where the ends of the next bar may go. The first bar is free, and each
        // later one is held within the bar before it unless a test below lifts a limit.
        double inf = -HUGE_VAL, sup = HUGE_VAL, extremo_anterior = HUGE_VAL;
        int32_t obj_izq_ant = INT32_MIN, obj_der_ant = INT32_MIN;
        for (size_t k = 0; k < barras.size() && k < IGNF_MAXRED; k++) {
            barra_arm_t *b = barras[k];
            const slot_t &s = g.slots[k];
            double xo, xe;
            bararmfo_abscisas(&xo, &xe, b);
            if (k > 0 && xo > extremo_anterior) {   // a bar beyond the one before: unbounded again
                inf = -HUGE_VAL;
                sup = HUGE_VAL;
            }
            // Read before this bar is changed, so the next comparison uses the old end; inf and
            // sup, taken at the end of the loop, use the new ones.
            extremo_anterior = xe;
            uint16_t li, ld, pi, pd;
            double central;
            aliforj_longitudes_barra(b, ali, &li, &ld, &pi, &pd, &central);
            const int32_t mitad = (int32_t)central / 2;
            int32_t izq = li, der = ld;
            const int32_t obj_izq = objetivo(s.max_izq, s.media_izq), obj_der = objetivo(s.max_der, s.media_der);
            // An end with a hook keeps its length; only straight ends move to the target.
            if (pi == 0) izq = obj_izq - mitad;
            if (pd == 0) der = obj_der - mitad;
            // A target longer than that of the bar before could not be reached within its end, so
            // the limit on that side is lifted.
            if (k > 0 && obj_izq > obj_izq_ant) inf = -HUGE_VAL;
            if (k > 0 && obj_der > obj_der_ant) sup = HUGE_VAL;
            obj_izq_ant = obj_izq;
            obj_der_ant = obj_der;
            if (pi == 0 && pd == 0) {   // multiples of 5 cm whose sum is one too
                // With 63 and 64 the total 127 rounds to 125, the left becomes 65 and the right
                // 60. Rounding each end alone would give 65 and 65, a total of 130.
                const int32_t total = redondea_int((izq + der) / 5.0) * 5;
                izq = redondea_int(izq / 5.0) * 5;
                der = total - izq;
            }
            // Taking off half the middle part can leave a negative length, which would wrap in the
            // cast to 16 bits.
            izq = izq < 0 ? 0 : (izq > UINT16_MAX ? UINT16_MAX : izq);
            der = der < 0 ? 0 : (der > UINT16_MAX ? UINT16_MAX : der);
            aliforj_cambia_longitudes_barra((uint16_t)izq, (uint16_t)der, pi, pd, ali, b, FALSO, inf, sup);
            bararmfo_asigna_igualada(CIERTO, b);
            // The middle position loses the mark that acumula gave it; the others keep it.
            bararmfo_asigna_cambiada(ip != medio ? CIERTO : FALSO, b);
            bararmfo_abscisas(&inf, &sup, b);
        }
    }
    if (s_separacion_cm == 0) return;
    // A single position gets no marks, two get them at the first only, and from three on the last
    // has its own, on the opposite side.
    if (np > 1 && con_barra[0]) marcas(g.posiciones[0], nudos[0][0], nudos[0][1], lado);
    if (np > 2 && con_barra[1]) marcas(g.posiciones[np - 1], nudos[1][0], nudos[1][1], 1 - lado);
}

}   // namespace

/* ---------------------------------------------------------------- the equalization */

void ignf_igualar_negativos(array_t *alivtas)
{
    const int m = fil_componentes(alivtas);
    for (int i = 1; i <= m; i++) {
        const ali_forj_t *ali = ((alivta_t *)fil_componente(alivtas, i))->ali_forjado;
        for (uint32_t j = 0; ali->armado_negativos != NULL && j < arr_GetNumElementos(ali->armado_negativos); j++) {
            barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(ali->armado_negativos, j);
            // Both marks are cleared on all the negative bars first, so that the results of an
            // earlier run do not keep bars out of this one.
            bararmfo_asigna_igualada(FALSO, b);
            bararmfo_asigna_cambiada(FALSO, b);
        }
    }
    const int16_t N = escrarm_num_tabla();
    // Each table entry is used twice, for support apoyo - 1 in the first pass and for apoyo in the
    // second. An entry with apoyo 0 is skipped in the first pass, where it would give -1.
    for (int pasada = 0; pasada <= 1; pasada++) {
        grupo_t g;
        std::unordered_set<int> visitadas;
        std::vector<int> pendientes = {1};
        while (!pendientes.empty()) {
            const int inicio = pendientes.front();
            pendientes.erase(pendientes.begin());
            const alivta_t *anterior = NULL;
            bool fin = false;
            for (int s = inicio; s <= N && !fin; s++) {
                int16_t a = 0;
                uint8_t apoyo = 0;
                escrarm_dato_tabla((int16_t)s, &a, &apoyo);
                const int nudo = (int)apoyo - (pasada == 0 ? 1 : 0);
                alivta_t *avt = a >= 1 && a <= m ? (alivta_t *)fil_componente(alivtas, a) : NULL;
                // These entries are passed over without closing the open group; only the
                // comparison with the alignment before is forgotten.
                if (visitadas.count(s) != 0 || nudo < 0 || nudo > UINT16_MAX || avt == NULL ||
                    nudo > avt->ali_forjado->num_elementos) {
                    anterior = NULL;
                    continue;
                }
                const ali_forj_t *ali = avt->ali_forjado;
                if (anterior != NULL &&
                    (anterior == avt || (p_contenido_recta(&ali->origen, &anterior->ali_forjado->origen,
                                                           &anterior->ali_forjado->extremo) &&
                                         p_contenido_recta(&ali->extremo, &anterior->ali_forjado->origen,
                                                           &anterior->ali_forjado->extremo)))) {
                    // An entry in line with the one before is left for another sweep. Only the
                    // first is noted, because the new sweep starts there and meets the later ones
                    // itself. It starts with no alignment before it, so that entry is taken and
                    // marked as visited, and the sweeps come to an end.
                    if (pendientes.empty()) pendientes.push_back(s);
                    anterior = avt;
                    continue;
                }
                visitadas.insert(s);
                anterior = avt;
                const posicion_t p = {avt, (uint16_t)nudo};
                std::vector<barra_arm_t *> barras = barras_en_apoyo(ali, p.apoyo);
                // A position without bars breaks the run: positions on either side of it never
                // share a group.
                if (barras.empty()) {
                    aplica(g);
                    continue;
                }
                if (g.activo) {
                    if (barras.size() > IGNF_MAXRED) {   // the sweep ends; what was gathered is applied
                        aplica(g);
                        fin = true;
                        continue;
                    }
                    if (se_une(g, barras, ali)) {
                        acumula(g, barras, ali);
                        g.posiciones.push_back(p);
                    } else {
                        aplica(g);
                        empieza(g, p, barras);
                    }
                } else if (barras.size() < IGNF_MAXRED) {
                    empieza(g, p, barras);
                }
            }
            // Closes the last group of the sweep, so that it cannot take positions from the next
            // one.
            aplica(g);
        }
    }
}

/* ---------------------------------------------------------------- dialog 242 and menu row */

int ignf_valor_0_99(const char *texto)
{
    // Text without a number reads as 0, "-3" as 0 and "150" as 99.
    const long v = texto != NULL ? strtol(texto, NULL, 10) : 0;
    return v < 0 ? 0 : (v > 99 ? 99 : (int)v);
}

static void pon_0_99(qdlog dlg, int16_t id, int v)
{
    char t[8];
    snprintf(t, sizeof t, "%2d", v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

// Rewrites the item with the value that will really be taken, so a typed 150 shows as 99.
static int16_t item_0_99(qdlog dlg, qitem it, qevt)
{
    if (dlg != NULL && it != NULL) pon_0_99(dlg, dlg_GetIdItem(it), ignf_valor_0_99(dlg_GetTextoItem(it)));
    return 1;
}

int ignf_dialogo(uint8_t *separacion)
{
    qdlog dlg = res_LeeDialogo(IGNF_RECURSOS, IGNF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    qstrs t = res_LeeCadenas(IGNF_RECURSOS, 2001, -2);   // the dialog's captions, items 9 on
    for (uint16_t i = 0; t != NULL && i < res_NumCadenas(t); i++)
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(9 + i)), res_GetCadena(t, i));
    if (t != NULL) res_LiberaCadenas(t);
    // Items 0 and 1 choose longest or mean, 2 and 3 percentage or centimetres; 4, 5 and 6 hold the
    // two tolerances and the separation.
    dlg_MarcaRadioId(dlg, s_igualar_maximo ? 0 : 1);
    dlg_MarcaRadioId(dlg, s_igualar_porcentaje ? 2 : 3);
    pon_0_99(dlg, 4, s_igualar_tolerancia_pct);
    pon_0_99(dlg, 5, s_igualar_tolerancia_cm);
    pon_0_99(dlg, 6, separacion != NULL ? *separacion : s_separacion_cm);
    for (int16_t id = 4; id <= 6; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_0_99);
    const int16_t r = dlg_EjecutaDlog(dlg);
    // The four options are stored here, but the separation goes only to the caller's variable. On
    // any other result both stay as they were.
    if (r == 1) {
        s_igualar_maximo = dlg_ItemMarcado(dlg_GetItem(dlg, 0));
        s_igualar_porcentaje = dlg_ItemMarcado(dlg_GetItem(dlg, 2));
        s_igualar_tolerancia_pct = (uint8_t)ignf_valor_0_99(dlg_GetTextoItem(dlg_GetItem(dlg, 4)));
        s_igualar_tolerancia_cm = (uint8_t)ignf_valor_0_99(dlg_GetTextoItem(dlg_GetItem(dlg, 5)));
        if (separacion != NULL) *separacion = (uint8_t)ignf_valor_0_99(dlg_GetTextoItem(dlg_GetItem(dlg, 6)));
    }
    dlg_LiberaDlog(dlg);
    return r == 1 ? 1 : 0;
}

int ignf_menu(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    plantarm_t *pla = planta != NULL ? (plantarm_t *)planta : opfichar_grupo_abierto();
    if (pla == NULL || pla_alivtas(pla) == NULL) return -1;
    // The dialog works on a copy, and the accepted separation is handed to opfichar_reiguala;
    // cancelling starts no new equalization.
    uint8_t separacion = s_separacion_cm;
    if (ignf_dialogo(&separacion)) opfichar_reiguala(pla, separacion);
    return -1;
}
