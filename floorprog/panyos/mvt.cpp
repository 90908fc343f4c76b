// mvt.cpp - joist moments of one-way panels on the plan (mvt.h).
#define MODULO_FUENTE "mvt (UNIDIR)"

#include "mvt.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bucledlg.h"
#include "cap.h"
#include "ctrlmenu.h"
#include "defectos.h"
#include "dialogos.h"
#include "dibplant.h"
#include "entestad.h"
#include "escalas.h"
#include "mensajes.h"
#include "momento.h"
#include "panyo.h"
#include "planta.h"
#include "pmom.h"
#include "recintos.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "tipoforj.h"
#include "utilbmp.h"
#include "atrib.h"
#include "primitiv.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkconf.h"
#include "vigueta.h"

#define MENU_MOMENTOS 1
#define FILA_ASIGNA 14
#define FILA_OPCIONES 15
#define TEXTO_VALOR "#1371#"
#define TEXTO_TOMAR_VALOR 154   // of the one-way floor texts
#define UNDO_ETIQUETA "#43#"
#define UNDO_ASIGNA "#44#"
#define UNDO_AGRUPA "#46#"
#define MOMENTO_TOPE 32767      // the value that never shares a zone with others

// Shared by the two picking rows: the label row keeps here the panel whose zone follows the
// cursor, the value row the panel its fence runs in. Each clears it when it ends, so one row does
// not inherit the other's panel.
static struct panyo_t *s_pa_sel = NULL;
// Zone index from 0 and label position inside that zone, both -1 for none. They must describe what
// is highlighted on the plan at this moment, because the highlight is taken off by drawing it
// again from these two values.
static int16_t s_zona = -1, s_pos = -1;
// The flags say whether the point beside them is valid. The first point is where the fence starts;
// the moving one is the last cursor point inside the panel and so the end of the highlighted
// stretch.
static BOOL s_hay_punto1 = FALSO, s_hay_punto_movil = FALSO;
static punto_t s_punto1, s_punto_movil;
// While set, the next click reads the moment of a joist into the defaults instead of starting a
// fence.
static BOOL s_tomar_valor = FALSO;
// Set whenever the prompt text may be stale; pide_valor writes it once and clears this, so the
// many cursor events do not rewrite it.
static BOOL s_prompt_pendiente = CIERTO;

struct panyo_t *mvt_panyo_seleccionado(void) { return s_pa_sel; }
void mvt_posicion_actual(int16_t *zona, int16_t *pos)
{
    if (zona != NULL) *zona = s_zona;
    if (pos != NULL) *pos = s_pos;
}
BOOL mvt_tomando_valor(void) { return s_tomar_valor; }

void mvt_reinicia(void)
{
    // Only the variables are reset: a highlight still on the plan is not taken off, which is the
    // work of suelta_panyo and suelta_valla.
    s_pa_sel = NULL;
    s_zona = s_pos = -1;
    s_hay_punto1 = s_hay_punto_movil = FALSO;
    s_tomar_valor = FALSO;
    s_prompt_pendiente = CIERTO;
}

/* ---------------------------------------------------------------- joists of a panel */

static std::vector<vigueta_t *> viguetas_de(struct panyo_t *pa)
{
    // The vector keeps the order of the list, so index j here is joist number j + 1 in the zone
    // records.
    std::vector<vigueta_t *> v;
    lista_t *l = pa_viguetas(pa);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        v.push_back((vigueta_t *)l_dato(n));
    return v;
}

static int16_t satura16(double v)
{
    // NaN and infinities become 0 before the range test, since converting them to an integer is
    // undefined. Out-of-range values assert and stop at the limit, and a fraction is cut off,
    // which is why the caller rounds first.
    if (!std::isfinite(v)) v = 0;
    if (v > INT16_MAX || v < INT16_MIN) {
        ASERTO_TEXTO(FALSO, "valor <= SHRT_MAX");
        return v > 0 ? INT16_MAX : INT16_MIN;
    }
    return (int16_t)v;
}

// The zone records: last joist numbers and label positions.
static int16_t ultima_de_zona(struct panyo_t *pa, int16_t z)
{
    // Joist numbers count from 1, so the 0 given for a missing record reads as "no joist yet".
    momento_m_t *m = pa_momento((uint16_t)z, pa);
    return m != NULL ? mom_vigueta(m) : 0;
}
// A zone stores only its last joist; its first follows from the zone before. With last joists 4
// and 9, zone 0 starts at 1 and zone 1 at 5.
static int16_t primera_de_zona(struct panyo_t *pa, int16_t z) { return (int16_t)(z > 0 ? ultima_de_zona(pa, z - 1) + 1 : 1); }

static void etiquetas(struct panyo_t *pa, int16_t primera, int16_t ultima, struct planta_uni_t *)
{
    // Labels toggle: the same call erases them if nothing it depends on has changed in between.
    // Callers therefore call it once before altering zones or label settings and once after. The
    // range -1, -1 stands for the whole panel.
    if (def_ver_momentos() || def_ver_cortantes()) pmom_rotula_zonas(pa, primera, ultima);
}
static void etiquetas_panyo(struct panyo_t *pa, struct planta_uni_t *planta) { etiquetas(pa, -1, -1, planta); }

/* ---------------------------------------------------------------- grouping */

namespace {

struct zona_t {
    // Rep is the value the zone will carry; max and min are the band that decides which moments
    // may still join. They are moments per joist, already divided by the group size.
    double rep, max, min;
    int16_t ini, fin;   // 0-based joists here
    // When 1, the zone keeps to its single joist: the first pass cuts right after it, and folding,
    // moving and merging by type all leave it alone.
    int16_t colineal;
    int tam() const { return fin - ini + 1; }
};

// What the grouping reads of each joist.
struct datos_t {
    // The stored k is the number of companions, so the divisor is k + 1.
    std::vector<int16_t> momento, k;   // own moment and group size
    // One flag per joist: doble marks a companion, which takes its moment from the joist before
    // it; colineal marks a joist in line with a neighbour.
    std::vector<char> doble, colineal;
    // Tolerance factor, one minus the tolerance as a fraction: two moments can share a zone while
    // the larger times c does not exceed the smaller.
    double c = 0.8;
    // When set, a zone carries the mean of its joists instead of the largest.
    BOOL medio = FALSO;

    // m with the quotient truncated (first pass) or real.
    double m_propio(size_t j, BOOL real) const
    {
        // A moment of 1001 on a joist with one companion gives 500 truncated and 500.5 real.
        const int d = k[j] + 1;
        return real ? (double)momento[j] / d : (double)(momento[j] / d);
    }
};

struct agrupacion_t {
    const datos_t &d;
    std::vector<zona_t> zonas;

    // m of joist j inside a zone starting at ini: a companion repeats the
    // joist before it.
    double m_en_zona(int j, int ini, BOOL real) const
    {
        while (j > ini && d.doble[(size_t)j]) j--;
        // The walk back stops at the start of the zone, so a companion that opens a zone answers
        // with its own moment and cannot reach into the zone before.
        return d.m_propio((size_t)j, real);
    }
    int k_en_zona(int j, int ini) const
    {
        while (j > ini && d.doble[(size_t)j]) j--;
        return d.k[(size_t)j];
    }

    static BOOL fuera(double v, double max, double min, double c)
    {
        // Takes the tolerance from the larger side in both directions. With c = 0.8 and a zone of
        // 100 alone, 120 fits (96 is not above 100) and 130 does not (104 is); going down, 85 fits
        // (80 is not above 85) and 79 does not.
        return (v > max && v * c > min) || (v < min && max * c > v);
    }

    // A finished zone of the first pass, folded into the last ones when it
    // belongs with them.
    void registra(zona_t z, BOOL ultima)
    {
        const double c = d.c;
        // The cases below are tried in order and the first that applies ends the call. They only
        // look at the last two zones kept, so zones must arrive from the first joist to the last.
        if (zonas.empty()) {
            zonas.push_back(z);
            return;
        }
        zona_t &P = zonas.back();
        // Zones of different group size stay apart, because their values are per joist and stand
        // for different groups.
        if (z.colineal || P.colineal || d.k[(size_t)z.ini] != d.k[(size_t)P.ini]) {
            zonas.push_back(z);
            return;
        }
        // A lone joist at either edge of the panel with a smaller moment joins its larger
        // neighbour instead of forming a zone. A first joist of 60 followed by five of 100 becomes
        // one zone of six joists with value 100, even when means are in use.
        if ((zonas.size() == 1 && P.tam() == 1 && z.tam() > 1 && z.rep > P.rep) ||
            (ultima && z.tam() == 1 && P.tam() > 1 && z.rep < P.rep)) {
            P.rep = std::max(P.rep, z.rep);
            P.max = std::max(z.max, P.rep);
            // The larger of the two minimums is kept, so the weak edge joist does not widen the
            // band that later moments are compared with.
            P.min = std::max(P.min, z.min);
            P.fin = z.fin;
            return;
        }
        // The last zone kept is a single joist that may be a dip between two larger zones: Q
        // before it and z after it.
        if (P.tam() == 1 && zonas.size() >= 2) {
            zona_t &Q = zonas[zonas.size() - 2];
            if (!Q.colineal && z.rep > P.rep && Q.rep > P.rep) {
                // Q and z can become one zone across the dip when the value of Q lies within
                // tolerance of the band of z.
                const BOOL cabe = (z.max == 0 && z.min == 0) || !fuera(Q.rep, z.max, z.min, c);
                if (cabe) {
                    const int tq = Q.tam(), tz = z.tam();
                    // Extending Q to the end of z swallows the dip's joist as well, so its own
                    // zone is removed afterwards.
                    Q.fin = z.fin;
                    Q.max = std::max(Q.max, z.max);
                    // The dip is left out of the mean: three joists at 100 and two at 110 give
                    // (300 + 220) / 5 = 104, whatever the joist between them carries.
                    Q.rep = d.medio ? (tq * Q.rep + tz * z.rep) / (tq + tz) : std::max(Q.rep, z.rep);
                    Q.min = std::max(Q.min, z.min);
                    zonas.pop_back();
                    return;
                }
                // Q and z stay separate, so the dip goes to the smaller of them. Here that is Q,
                // which grows by one joist with its value unchanged, while z takes the place of
                // the dip's zone.
                if (Q.tam() > 1 && z.rep > Q.rep) {
                    Q.fin = P.fin;
                    P = z;
                    return;
                }
                // The mirror case: z is the smaller one, so it starts at the dip's joist and keeps
                // its own value and band.
                if (z.tam() > 1 && z.rep < Q.rep) {
                    const int16_t ini = P.ini;
                    P = z;
                    P.ini = ini;
                    return;
                }
            }
        }
        zonas.push_back(z);
    }

    void primera_pasada()
    {
        const int N = (int)d.momento.size();
        const double c = d.c;
        // A new zone opens with the joist's own moment, even for a companion, since there is no
        // earlier joist in the zone to repeat.
        auto empieza = [&](int j, int16_t colineal) {
            const double m = d.m_propio((size_t)j, FALSO);
            return zona_t{m, m, m, (int16_t)j, (int16_t)j, colineal};
        };
        zona_t z = empieza(0, 0);
        int n = 1, k_ant = d.k[0];
        for (int J = 1; J < N; J++) {
            const double v = m_en_zona(J, z.ini, FALSO);
            const int kJ = k_en_zona(J, z.ini);
            const BOOL a = d.colineal[(size_t)J];
            // Zero and MOMENTO_TOPE are tested apart from the tolerance. With c = 0.8, a moment of
            // 32767 would fit a zone of 30000 (26213 is not above 30000), and the test for the top
            // value is what separates them.
            const BOOL corta = a || z.colineal || ((v == 0) != (z.max == 0)) ||
                               ((v == MOMENTO_TOPE) != (z.max == MOMENTO_TOPE)) || fuera(v, z.max, z.min, c) ||
                               kJ != k_ant;
            if (corta) {
                registra(z, FALSO);
                // The zone is registered before being replaced, because registra may fold it into
                // earlier ones and works on a copy.
                z = empieza(J, a ? 1 : 0);
                n = 1;
                k_ant = d.k[(size_t)J];
                continue;
            }
            n++;
            // Running mean without a stored sum: 100, 110 and 120 give 100, then 105, then 110. In
            // the other mode the value is the largest so far.
            z.rep = d.medio ? z.rep + (v - z.rep) / n : std::max(z.rep, v);
            z.min = std::min(z.min, v);
            z.max = std::max(z.max, v);
            z.fin = (int16_t)J;
            k_ant = kJ;
        }
        // The zone still open at the end has to be registered too; the flag lets a single weak
        // last joist join the zone before it.
        registra(z, CIERTO);
    }

    // The extreme m over joists ini..fin of a zone (real quotients).
    double extremo(int ini, int fin, int zona_ini, BOOL mayor) const
    {
        // Starting from 0, the maximum does not go below zero; starting from infinity, the minimum
        // needs a non-empty range, which both kinds of call ensure by leaving at least one joist
        // in the zone.
        double r = mayor ? 0.0 : HUGE_VAL;
        for (int j = ini; j <= fin; j++) {
            const double m = m_en_zona(j, zona_ini, CIERTO);
            r = mayor ? std::max(r, m) : std::min(r, m);
        }
        return r;
    }

    // Moves the last joists of a zone to the next one while they sit better
    // there.
    void segunda_pasada()
    {
        const double c = d.c;
        // The index moves on only when nothing was moved, so one boundary is tried again until its
        // last joist stays. Each move shortens S, and S keeps at least one joist, so the loop
        // ends.
        for (size_t i = 0; i + 1 < zonas.size();) {
            zona_t &S = zonas[i], &T = zonas[i + 1];
            BOOL movido = FALSO;
            if (!S.colineal && !T.colineal && (S.tam() > 1 || T.tam() > 1)) {
                // The walk back over companions finds the joist they belong to; group and
                // companions move as one block so that no companion is parted from its joist.
                int J = S.fin;
                while (J >= S.ini && d.doble[(size_t)J]) J--;
                // J above S.ini leaves S at least one joist, which also keeps the divisions by its
                // remaining size away from zero.
                if (J > S.ini && d.k[(size_t)J] == d.k[(size_t)T.ini]) {
                    const double D = d.m_propio((size_t)J, CIERTO);
                    const int b = S.fin - J + 1;
                    // The moment may enter T if it lies in its band or within tolerance of it on
                    // either side.
                    const BOOL cabe = (T.min <= D && D <= T.max) || (D > T.max && T.min > c * D) ||
                                      (D < T.min && D > c * T.max);
                    const int ts = S.tam();
                    // The value S would have without the block. With maximums it changes only if
                    // the block held the maximum, and then the remaining joists are searched.
                    double sin_j;
                    if (d.medio)
                        sin_j = (S.rep * ts - D * b) / (ts - b);
                    else
                        sin_j = S.rep != D ? S.rep : extremo(S.ini, J - 1, S.ini, CIERTO);
                    // The block moves if it is nearer to T than to what S keeps. With c = 0.8 and
                    // maximums, S = 100, 100, 85 and T = 75, 75: 85 fits T (75 is above 68) and is
                    // 10 away from it against 15 from S, so T becomes 85, 75, 75. The next 100
                    // does not fit and stays.
                    if (cabe && std::fabs(sin_j - D) > std::fabs(D - T.rep)) {
                        const int tt = T.tam();
                        T.ini = (int16_t)(T.ini - b);
                        S.fin = (int16_t)(S.fin - b);
                        T.rep = d.medio ? (T.rep * tt + D * b) / (tt + b) : std::max(T.rep, D);
                        T.min = std::min(T.min, D);
                        T.max = std::max(T.max, D);
                        if (d.medio) {
                            // S.fin is already shortened, so S.tam() + b is the old count: the
                            // block's share is taken out of the old total before dividing by the
                            // new count.
                            S.rep = ((S.tam() + b) * S.rep - D * b) / S.tam();
                        } else if (D == S.min) {
                            // Once the joist that set the limit has gone, the limit must be
                            // searched again, or later blocks would be judged against a moment S
                            // no longer holds.
                            S.min = extremo(S.ini, S.fin, S.ini, FALSO);
                        } else if (D == S.max) {
                            S.max = S.rep = extremo(S.ini, S.fin, S.ini, CIERTO);
                        }
                        movido = CIERTO;
                    }
                }
            }
            if (!movido) i++;
        }
    }

    // Zones by joist type: each zone's value becomes its type + 1, and
    // neighbours of one type and group size are merged.
    void por_tipo()
    {
        std::vector<zona_t> r;
        std::vector<int> tipos;
        for (const zona_t &z : zonas) {
            int k = d.k[(size_t)z.ini];
            if (k > 2) k = 2;   // the table has single, double and triple joists
            // The value per joist is multiplied back to that of the whole group before the table
            // is searched: 500 with one companion is looked up as 1000. Groups of more than three
            // are looked up as triples.
            const int t = tfo_indice_vigueta(std::round((k + 1) * z.rep), k);
            // Capping k changes only the table column; the group sizes compared here are the real
            // ones, so a triple and a group of four stay separate even with the same type.
            if (!r.empty() && tipos.back() == t && d.k[(size_t)r.back().ini] == d.k[(size_t)z.ini] && !z.colineal &&
                !r.back().colineal) {
                // The merged zone's value is not recomputed, since the loop below replaces it with
                // the type.
                zona_t &u = r.back();
                u.fin = z.fin;
                u.min = std::min(u.min, z.min);
                u.max = std::max(u.max, z.max);
                continue;
            }
            r.push_back(z);
            tipos.push_back(t);
        }
        // Done after all merging, because the comparisons above use the types list and the lookups
        // need the moments still in rep.
        for (size_t i = 0; i < r.size(); i++) r[i].rep = tipos[i] + 1;
        zonas = r;
    }
};

}   // namespace

// The zones' joist counts of the panel's records (0 for a missing record).
static std::vector<int> cuentas_antiguas(struct panyo_t *pa, std::vector<int> *posiciones)
{
    std::vector<int> r;
    int16_t anterior = 0;
    for (uint16_t i = 0; i < pa_num_momentos(pa); i++) {
        momento_m_t *m = pa_momento(i, pa);
        // A missing record repeats the previous last joist and so counts 0 joists: last joists 4,
        // missing, 9 give 4, 0 and 5.
        const int16_t ultima = m != NULL ? mom_vigueta(m) : anterior;
        r.push_back(ultima - anterior);
        if (posiciones != NULL) posiciones->push_back(m != NULL ? (uint8_t)mom_semiseparacion(m) : 0);
        anterior = ultima;
    }
    return r;
}

void mvt_agrupa_panyo(struct panyo_t *pa, struct planta_uni_t *planta)
{
    // Turns the joists' moments into the panel's zone records: it reads the joists, groups them,
    // then rewrites the records. Labels are not touched, so a caller with the panel on screen must
    // toggle them before and after.
    if (pa == NULL || !pa_unidir(pa)) return;
    std::vector<vigueta_t *> vts = viguetas_de(pa);
    const int N = (int)vts.size();
    // With one joist or none there is nothing to group, and leaving early also means the first
    // pass can count on a joist 0.
    if (N <= 1) {
        pa_libera_momentos(pa);
        return;
    }
    BOOL por_tipo = def_momentos_por_tipo() != 0;
    // The table of this panel's floor type must be loaded before por_tipo looks joists up in it.
    if (por_tipo && !tfo_lee_tabla_viguetas(pa_nombre_forjado(pa))) {
        ASERTO_TEXTO(FALSO, "tfo_lee_tabla_viguetas");
        por_tipo = FALSO;   // the zones are made by moment then
    }
    datos_t d;
    // The tolerance is a percentage: 20 gives a factor of 0.8.
    d.c = 1.0 - def_tolerancia_momentos() / 100.0;
    d.medio = def_momento_medio() != 0;
    for (int j = 0; j < N; j++) {
        d.momento.push_back(vt_momento(vts[(size_t)j]));
        d.k.push_back((int16_t)vt_num_dobles(vts[(size_t)j]));
        d.doble.push_back(vt_es_doble(vts[(size_t)j]) ? 1 : 0);
        const punto_t *o = vt_punto_origen(vts[(size_t)j]);
        BOOL col = FALSO;
        // Only the joists next in order are compared; at the ends of the panel there is just one.
        for (int v : {j - 1, j + 1}) {
            if (v < 0 || v >= N) continue;
            if (p_contenido_recta(o, vt_punto_origen(vts[(size_t)v]), vt_punto_extremo(vts[(size_t)v]))) col = CIERTO;
        }
        d.colineal.push_back(col ? 1 : 0);
    }
    agrupacion_t g{d, {}};
    g.primera_pasada();
    g.segunda_pasada();
    if (por_tipo) g.por_tipo();

    // The new records; label positions follow the old ones where they can.
    std::vector<int> posiciones;
    // The old counts and label positions have to be read before the records are freed below.
    const std::vector<int> antiguas = cuentas_antiguas(pa, &posiciones);
    const size_t n = g.zonas.size();
    // With the same number of zones the existing records are updated in place; otherwise all are
    // freed and made again.
    if (n != antiguas.size()) {
        pa_libera_momentos(pa);
        pa_crea_momentos(pa, (uint16_t)n);
    }
    for (size_t z = 0; z < n; z++) {
        const zona_t &Z = g.zonas[z];
        const int cuenta = Z.tam();
        int pos = cuenta / 2;
        // The label keeps its relative place: position 1 of 4 joists becomes 2 of 8. Without an
        // old zone at this index, or when an old single joist or empty zone has grown, it goes to
        // the middle.
        if (z < antiguas.size() && (antiguas[z] > 1 || cuenta == 1)) {
            if (antiguas[z] > 0)
                pos = (int)(cuenta * ((double)posiciones[z] / antiguas[z]));
            else
                ASERTO_TEXTO(FALSO, "nMos > 0");   // an old zone of no joists: the half count stays
        }
        // Positions are stored in 8 bits; without the limit, one above 127 would wrap.
        if (pos > INT8_MAX) pos = INT8_MAX;
        const int16_t valor = satura16(std::round(Z.rep));
        momento_m_t *m = pa_momento((uint16_t)z, pa);
        if (m == NULL || n != antiguas.size()) {
            // Zones count joists from 0 and records from 1, hence the + 1.
            pa_asigna_momento(mom_crea(valor, (int16_t)(Z.fin + 1), (int8_t)pos), (uint16_t)z, pa);
        } else {
            m->valor = valor;
            m->nvigueta = (int16_t)(Z.fin + 1);
            mom_asigna_semiseparacion((int8_t)pos, m);
        }
    }
    if (planta != NULL) pl_asigna_hayCambios(planta, CIERTO);
    // The units digit is 1 for zones by moment and 2 for zones by type, with the joist arrangement
    // in the tens: by type with arrangement 2 gives 22. It stops at 127 to fit its 8 bits.
    const int parte = (por_tipo ? 1 : 0) + 10 * pa_disposicion_vtas(pa) + 1;
    pa->parte = (int8_t)(parte > INT8_MAX ? INT8_MAX : parte);
}

int mvt_agrupa_momentos(char, int fila, void *planta_v)
{
    if (fila == -1) return -1;
    struct planta_uni_t *planta = (struct planta_uni_t *)planta_v;
    // The whole floor is one undo step, so a single undo brings back the zones of all its panels.
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_AGRUPA);
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        struct panyo_t *pa = (struct panyo_t *)l_dato(n);
        if (!pa_unidir(pa)) continue;
        // The labels go off while the old records still exist; after grouping, the same call would
        // draw the new ones and leave the old on the plan.
        etiquetas_panyo(pa, planta);
        mvt_agrupa_panyo(pa, planta);
        etiquetas_panyo(pa, planta);
    }
    pl_asigna_hayCambios(planta, CIERTO);
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_AGRUPA);
    return -1;
}

/* ---------------------------------------------------------------- picks and highlights */

void mvt_zona_en_punto(const punto_t *punto, struct panyo_t *pa, int16_t *zona, int16_t *pos)
{
    *zona = *pos = -1;
    // Receives the number of the nearest joist, counted from 1 like the records.
    int n = 0;
    vigueta_t *vt = pa_vigueta_mas_proxima(punto, pa, NULL, &n, 0);
    if (vt == NULL) return;
    const int s = p_lado_recta(punto, vt_punto_origen(vt), vt_punto_extremo(vt)) ? 1 : 0;
    const int16_t nz = (int16_t)pa_num_momentos(pa);
    int16_t z = 0, e = 0;
    BOOL al_final = FALSO;
    // Stops at the zone that contains joist n. By then e is the last joist of the zone before, and
    // al_final says whether that zone's label sits past its last joist.
    while (z < nz && ultima_de_zona(pa, z) < n) {
        momento_m_t *m = pa_momento((uint16_t)z, pa);
        const int cuenta = ultima_de_zona(pa, z) - e;
        al_final = m != NULL && (uint8_t)mom_semiseparacion(m) >= cuenta;
        e = ultima_de_zona(pa, z);
        z++;
    }
    // The nearest joist lies beyond the last zone, so both results stay at -1.
    if (z >= nz) return;
    *zona = z;
    // The position is the number of the zone's joists before the point. In a zone of joists 5 to
    // 9, a point just after joist 6 gives 2 and one just before it gives 1; 0 is before the first
    // joist and 5 after the last.
    int p = n - e - (s == 0 ? 1 : 0);
    // The gap between two zones is the end position of one and position 0 of the next. If the
    // previous zone's label is already there, this one is refused with -1.
    if (p == 0 && al_final) p = -1;
    // The same gap seen from the other side: past the last joist of the zone, refused when the
    // next zone's label is at 0.
    if (s != 0 && n == ultima_de_zona(pa, z) && z + 1 < nz) {
        momento_m_t *sig = pa_momento((uint16_t)(z + 1), pa);
        if (sig != NULL && mom_semiseparacion(sig) == 0) p = -1;
    }
    *pos = (int16_t)p;
}

void mvt_resalta_viguetas(int16_t primera, int16_t ultima, struct panyo_t *pa, int32_t valor,
                          struct planta_uni_t *planta)
{
    // Joists are numbered from 1, so the 0, 0 that mvt_viguetas_cortadas gives for no crossing
    // ends here with nothing drawn.
    if (pa == NULL || primera < 1 || ultima < primera) return;
    const BOOL pantalla = d_XSIZE() > 0;   // without a screen only the values change
    int16_t interno = 0;
    // A negative value means highlight only. Otherwise the value comes in the units shown to the
    // user and is converted once to those the joists store.
    if (valor >= 0) interno = (int16_t)pmom_convierte_momento(valor, FALSO);
    int16_t j = 0;
    if (pantalla) dp_color_viguetas(0, pa_error_losa(pa));
    lista_t *l = pa_viguetas(pa);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && j < ultima; n = l_siguiente(n, l)) {
        if (++j < primera) continue;
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        if (pantalla) {
            // Drawing toggles, so a second call over the same joists puts them back as they were.
            dp_dibuja_vigueta(vt, 0, planta);
            dp_dibuja_vigueta(vt, 1, planta);
        }
        // Companions are highlighted but keep their own stored moment; grouping gives them the
        // value of the joist before them.
        if (valor >= 0 && !vt_es_doble(vt)) vt_asigna_momento(interno, vt);
    }
    if (pantalla) greponer();
}

void mvt_resalta_zona(struct panyo_t *pa, struct planta_uni_t *planta)
{
    // Toggles the joists on either side of the label position. It relies on s_zona and s_pos being
    // those of the last draw, and does nothing while either is -1.
    if (pa == NULL || s_zona < 0 || s_pos < 0 || s_zona >= (int16_t)pa_num_momentos(pa)) return;
    const int16_t b = primera_de_zona(pa, s_zona), c = ultima_de_zona(pa, s_zona);
    // At the ends of the zone only one joist is beside the label. In a zone of joists 5 to 9,
    // position 0 marks joist 5, position 2 marks 6 and 7, and position 5 marks 9.
    if (s_pos == 0)
        mvt_resalta_viguetas(b, b, pa, -1, planta);
    else if (s_pos > c - b)
        mvt_resalta_viguetas(c, c, pa, -1, planta);
    else
        mvt_resalta_viguetas((int16_t)(b + s_pos - 1), (int16_t)(b + s_pos), pa, -1, planta);
}

void mvt_viguetas_cortadas(const punto_t *p1, const punto_t *p2, struct panyo_t *pa, int16_t *primera,
                           int16_t *ultima)
{
    *primera = *ultima = 0;
    int16_t j = 0;
    lista_t *l = pa != NULL ? pa_viguetas(pa) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        j++;
        vigueta_t *vt = (vigueta_t *)l_dato(n);
        const punto_t *o = vt_punto_origen(vt), *e = vt_punto_extremo(vt);
        // A joist is crossed when the two points lie on different sides of its line. Only the
        // first unbroken run is returned, as a range from first to last, and 0, 0 means none.
        const BOOL separa = p_lado_recta(p1, o, e) != p_lado_recta(p2, o, e);
        if (separa) {
            if (*primera == 0) *primera = j;
            *ultima = j;
        } else if (*primera != 0) {
            return;   // the first run ends here
        }
    }
}

/* ---------------------------------------------------------------- shared steps */

static BOOL lee_evento(char *tecla, punto_t *p) { return cap_punto_evento(tecla, p); }

static BOOL dentro_de(struct panyo_t *pa, const punto_t *p)
{
    // Only the outer outline is tested, and a panel without one counts as not containing the
    // point.
    lista_t *ext = pa != NULL ? pa_contorno_exterior(pa) : NULL;
    return ext != NULL && r_punto_dentro(p, ext) != 0;
}

static BOOL con_zonas_actuales(struct panyo_t *pa)
{
    // The stored zones hold types or moments according to the setting in force when they were
    // made; a panel grouped under the other setting does not match.
    const int modo = def_momentos_por_tipo() ? 2 : 1;
    return pa_variante_momentos(pa) == modo;
}

// The zone's label and the position highlight off, the selection cleared.
static void suelta_panyo(struct planta_uni_t *planta)
{
    if (s_pa_sel != NULL) {
        // While a zone is being followed its label is off the plan and the highlight is on, so
        // this call puts the label back and the next removes the highlight. Both read the
        // selection, which is why it is cleared last.
        if (s_zona >= 0) etiquetas(s_pa_sel, s_zona, s_zona, planta);
        mvt_resalta_zona(s_pa_sel, planta);
    }
    s_pa_sel = NULL;
    s_zona = s_pos = -1;
}

/* ---------------------------------------------------------------- row 13: a zone's label */

static void sigue_cursor(const punto_t *p, struct planta_uni_t *planta)
{
    int16_t z = -1, q = -1;
    // Outside the panel both stay at -1, which below restores the label and removes the highlight
    // but keeps the panel selected.
    if (dentro_de(s_pa_sel, p)) mvt_zona_en_punto(p, s_pa_sel, &z, &q);
    if (z != s_zona) {
        // The old highlight must go before s_zona changes, since it is erased from the current
        // zone and position.
        mvt_resalta_zona(s_pa_sel, planta);
        if (s_zona >= 0) etiquetas(s_pa_sel, s_zona, s_zona, planta);
        s_zona = z;
        // With the position at -1, the first toggle of the next block draws nothing, so the
        // highlight just erased does not come back.
        s_pos = -1;
        if (s_zona >= 0) etiquetas(s_pa_sel, s_zona, s_zona, planta);
    }
    if (q != s_pos) {
        mvt_resalta_zona(s_pa_sel, planta);
        s_pos = q;
        mvt_resalta_zona(s_pa_sel, planta);
    }
}

int mvt_mueve_etiqueta(char tecla, int fila, void *planta_v)
{
    struct planta_uni_t *planta = (struct planta_uni_t *)planta_v;
    if (fila == -1) {
        suelta_panyo(planta);
        met_fin_mensaje();
        s_prompt_pendiente = CIERTO;
        return -1;
    }
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    // Cancel gives up the picked panel with its label back in place; with none picked it only
    // beeps.
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(SONIDO_EXCLAMACION);
        if (s_pa_sel == NULL) return 1;
        suelta_panyo(planta);
        return 0;
    }
    if (tecla != CAP_TECLA_SELECCION) {
        if (s_pa_sel != NULL) sigue_cursor(&p, planta);
        return 0;
    }
    // Second click: the label goes to the position being highlighted, the one set by the last
    // cursor event and not computed again from this click.
    if (s_pa_sel != NULL) {
        if (s_pos < 0) {
            sonido_pitido(SONIDO_INFORMACION);
            return 0;
        }
        struct panyo_t *pa = s_pa_sel;
        momento_m_t *m = pa_momento((uint16_t)s_zona, pa);
        unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_ETIQUETA);
        pl_asigna_hayCambios(planta, CIERTO);
        // The zone's label is put back and the highlight removed first, so the plan shows the
        // complete old labels. The next full toggle can then erase them all before the position
        // changes.
        etiquetas(pa, s_zona, s_zona, planta);
        mvt_resalta_zona(pa, planta);
        etiquetas_panyo(pa, planta);
        if (m != NULL) mom_asigna_semiseparacion((int8_t)(s_pos > INT8_MAX ? INT8_MAX : s_pos), m);
        etiquetas_panyo(pa, planta);
        unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_ETIQUETA);
        // Cleared directly and not through suelta_panyo, which would toggle the label and
        // highlight again after they are already right.
        s_pa_sel = NULL;
        s_zona = s_pos = -1;
        return 2;
    }
    struct panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    if (pa == NULL || !pa_unidir(pa) || pa_num_momentos(pa) == 0) {
        sonido_pitido(SONIDO_INFORMACION);
        return 0;
    }
    if (!con_zonas_actuales(pa)) return 0;   // grouped the other way
    s_pa_sel = pa;
    s_zona = s_pos = -1;
    // Shows the zone and position under the click at once, without waiting for the next cursor
    // movement.
    sigue_cursor(&p, planta);
    return 1;
}

/* ---------------------------------------------------------------- row 14: giving the moment */

static void pide_valor(void)
{
    // Called on each event but writes only when the prompt has been marked as pending.
    if (!s_prompt_pendiente) return;
    s_prompt_pendiente = FALSO;
    char t[16];
    snprintf(t, sizeof t, "%d", (int)def_momento_vigueta());
    mens_pon_textos(TEXTO_VALOR, t, 7, 11);
}

// The fence's highlight from its start to the last cursor point toggled.
static void resalta_valla(struct planta_uni_t *planta)
{
    if (!s_hay_punto1 || !s_hay_punto_movil) return;
    int16_t a = 0, b = 0;
    // Toggles the full stretch from start to last cursor point. This matches what is lit because
    // mueve_valla keeps the highlight equal to that stretch.
    mvt_viguetas_cortadas(&s_punto1, &s_punto_movil, s_pa_sel, &a, &b);
    mvt_resalta_viguetas(a, b, s_pa_sel, -1, planta);
}

static void suelta_valla(struct planta_uni_t *planta)
{
    // The highlight is erased while the points and the panel are still known; the flags are
    // cleared afterwards.
    resalta_valla(planta);
    s_hay_punto1 = s_hay_punto_movil = FALSO;
    s_pa_sel = NULL;
}

// The fence follows the cursor: the joists crossed between the last cursor
// point and the new one change their highlight.
static void mueve_valla(const punto_t *p, struct planta_uni_t *planta)
{
    if (s_hay_punto_movil && p_igual(p, &s_punto_movil)) return;
    // When the cursor leaves the panel the fence goes dark but keeps its start, and on return it
    // is lit again from the first point.
    if (!dentro_de(s_pa_sel, p)) {
        resalta_valla(planta);
        s_hay_punto_movil = FALSO;
        return;
    }
    // Toggling just the joists between the old and new cursor points is enough: with joists 2 to 5
    // lit, moving back to between 3 and 4 toggles 4 and 5 off and leaves 2 and 3.
    int16_t a = 0, b = 0;
    if (!s_hay_punto_movil)
        mvt_viguetas_cortadas(&s_punto1, p, s_pa_sel, &a, &b);
    else
        mvt_viguetas_cortadas(&s_punto_movil, p, s_pa_sel, &a, &b);
    mvt_resalta_viguetas(a, b, s_pa_sel, -1, planta);
    s_punto_movil = *p;
    s_hay_punto_movil = CIERTO;
}

static int toma_valor(const punto_t *p, struct panyo_t *pa)
{
    vigueta_t *vt = pa_vigueta_mas_proxima(p, pa, NULL, NULL, 0);
    // A companion is refused as a source, as its group's value is held by the joist before it.
    if (vt == NULL || vt_es_doble(vt)) {
        sonido_pitido(SONIDO_INFORMACION);
        return 0;
    }
    // Converted to the units shown to the user, the opposite of the conversion made when the value
    // is given to joists. The prompt is then asked for again so that it shows the new value.
    def_asigna_momento_vigueta((int16_t)pmom_convierte_momento(vt_momento(vt), CIERTO));
    s_tomar_valor = FALSO;
    s_prompt_pendiente = CIERTO;
    return 0;
}

static int da_valor(struct planta_uni_t *planta)
{
    struct panyo_t *pa = s_pa_sel;
    int16_t a = 0, b = 0;
    mvt_viguetas_cortadas(&s_punto1, &s_punto_movil, pa, &a, &b);
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_ASIGNA);
    // Giving joists a new moment makes the existing zones obsolete, so their records are freed,
    // with the labels toggled off before and on again after.
    etiquetas_panyo(pa, planta);
    pa_libera_momentos(pa);
    etiquetas_panyo(pa, planta);
    // The fence crosses no joist. The undo step is closed on this path as well, and the start
    // point is kept so the user can go on with the same fence.
    if (a == 0) {
        unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_ASIGNA);
        sonido_pitido(SONIDO_EXCLAMACION);
        return 1;
    }
    // The crossed joists are highlighted: the highlight goes as they take
    // the value.
    etiquetas_panyo(pa, planta);
    mvt_resalta_viguetas(a, b, pa, def_momento_vigueta(), planta);
    etiquetas_panyo(pa, planta);
    // The fence is cleared by hand: suelta_valla would toggle the highlight that giving the value
    // has just removed.
    s_hay_punto_movil = FALSO;
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_ASIGNA);
    sonido_pitido(SONIDO_DEFECTO);
    s_hay_punto1 = FALSO;
    s_pa_sel = NULL;
    return 2;
}

int mvt_asigna_momento(char tecla, int fila, void *planta_v)
{
    struct planta_uni_t *planta = (struct planta_uni_t *)planta_v;
    if (fila == -1) {
        suelta_valla(planta);
        s_tomar_valor = FALSO;
        s_prompt_pendiente = CIERTO;
        met_fin_mensaje();
        return -1;
    }
    pide_valor();
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(SONIDO_EXCLAMACION);
        // Cancel steps back by state: from picking a value it goes to the options row, from an
        // open fence it drops the fence, and with neither it starts picking a value from a joist.
        if (s_tomar_valor) {
            s_tomar_valor = FALSO;
            met_fin_mensaje();
            s_prompt_pendiente = CIERTO;
            ctrlm_activa_opcion(MENU_MOMENTOS, FILA_OPCIONES, planta);
            return 0;
        }
        if (s_hay_punto1) {
            suelta_valla(planta);
            return 1;
        }
        s_tomar_valor = CIERTO;
        mens_pon_textos(tu_texto(TEXTO_TOMAR_VALOR), NULL, 7, 11);
        return 1;
    }
    if (tecla != CAP_TECLA_SELECCION) {
        if (s_hay_punto1) mueve_valla(&p, planta);
        return 0;
    }
    // With a fence open the click belongs to its panel, whatever panel lies under the cursor.
    struct panyo_t *pa = s_hay_punto1 ? s_pa_sel : pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    if (pa == NULL || !pa_unidir(pa)) return 0;
    pl_asigna_hayCambios(planta, CIERTO);
    if (s_tomar_valor) return toma_valor(&p, pa);
    if (!s_hay_punto1) {
        sonido_pitido(SONIDO_DEFECTO);
        s_punto1 = p;
        s_hay_punto1 = CIERTO;
        s_hay_punto_movil = FALSO;
        s_pa_sel = pa;
        return 1;
    }
    // The second click uses the last cursor point inside the panel, so exactly the highlighted
    // joists take the value. With no such point it beeps and the fence stays open.
    if (s_hay_punto_movil) return da_valor(planta);
    sonido_pitido(SONIDO_INFORMACION);
    return 0;
}

/* ---------------------------------------------------------------- row 15: the options */

namespace {

struct opciones_t {
    int16_t momento;
    uint8_t ver_momentos, ver_cortantes, por_tipo, medio;
    int16_t tolerancia;
    uint8_t estilo[3];
};

// Items of the dialog.
enum {
    // These numbers are the item positions in the dialog resource and must change together with
    // it. Each style group takes consecutive items from its first one.
    IT_MOMENTO = 0, IT_VER_MOMENTOS = 1, IT_POR_MOMENTO = 2, IT_POR_TIPO = 3, IT_MAXIMO = 4, IT_MEDIO = 5,
    IT_TOLERANCIA = 6, IT_VER_CORTANTES = 7, IT_ESTILO_1 = 8, IT_ESTILO_2 = 13, IT_ESTILO_3 = 15,
    IT_UNIDAD_1 = 27, IT_UNIDAD_2 = 28
};

const int16_t s_primero_estilo[3] = {IT_ESTILO_1, IT_ESTILO_2, IT_ESTILO_3};
const int16_t s_num_estilos[3] = {5, 2, 2};
// Rows are style groups and columns their choices. Item 14 is choice 1 of the second group and
// shows picture 5.
const int s_imagen_estilo[3][5] = {{0, 1, 2, 3, 4}, {2, 5}, {2, 6}};   // the picture of each choice

}   // namespace

// The style of each group chosen while the dialog runs; the options take
// them only on accept.
static uint8_t s_estilo_dialogo[3];

// The group and choice of an image button, FALSO for another item.
static BOOL estilo_de_item(int16_t id, int *grupo, int *eleccion)
{
    for (int g = 0; g < 3; g++)
        if (id >= s_primero_estilo[g] && id < s_primero_estilo[g] + s_num_estilos[g]) {
            *grupo = g;
            *eleccion = id - s_primero_estilo[g];
            return CIERTO;
        }
    return FALSO;
}

// The chosen picture of every group framed in colour 14.
static void dibuja_elegidos(qdlog dlg)
{
    gguardar();
    gcolor(14);
    for (int g = 0; g < 3; g++) {
        qitem it = dlg_GetItem(dlg, (int16_t)(s_primero_estilo[g] + s_estilo_dialogo[g]));
        // The frame is drawn just outside the picture so that it does not cover it.
        if (it != NULL) d_Rectangulo((int16_t)(it->ritem.left - 2), (int16_t)(it->ritem.top - 2),
                                     (int16_t)(it->ritem.right + 1), (int16_t)(it->ritem.bottom + 1));
    }
    greponer();
}

// A click on a picture, or Enter or the space bar on it, chooses it.
static int16_t item_estilo(qdlog dlg, qitem it, qevt e)
{
    // Every path returns 1; an event that is not a choice simply leaves the style as it was.
    if (e == NULL) return 1;
    const BOOL clic = e->tipo == _EVT_MOUSE && e->boton == '1';
    const BOOL tecla = e->tipo == _EVT_KEYB && (e->tecla == '\r' || e->tecla == ' ');
    int g = 0, eleccion = 0;
    if (!(clic || tecla) || !estilo_de_item(dlg_GetIdItem(it), &g, &eleccion)) return 1;
    s_estilo_dialogo[g] = (uint8_t)eleccion;
    // A dialog that is not on screen has no window to redraw, and only the choice is recorded.
    if (dlg->hdlg != NULL) dlg_RedibujaItems(dlg);
    return 1;
}

static opciones_t opciones_actuales(void)
{
    opciones_t o;
    o.momento = def_momento_vigueta();
    o.ver_momentos = def_ver_momentos();
    o.ver_cortantes = def_ver_cortantes();
    o.por_tipo = def_momentos_por_tipo();
    o.medio = def_momento_medio();
    o.tolerancia = def_tolerancia_momentos();
    o.estilo[0] = def_estilo_etiqueta_1();
    o.estilo[1] = def_estilo_etiqueta_2();
    o.estilo[2] = def_estilo_etiqueta_3();
    return o;
}

static long entero_de(qdlog dlg, int16_t id, long minimo, long maximo)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, id));
    // Missing or non-numeric text reads as 0 and is then limited to the range: for the tolerance,
    // "150" gives 100 and "abc" gives 0.
    long v = t != NULL ? strtol(t, NULL, 10) : 0;
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

static void pon_entero(qdlog dlg, int16_t id, const char *formato, long v)
{
    char t[16];
    snprintf(t, sizeof t, formato, (int)v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static int16_t item_momento(qdlog dlg, qitem, qevt)
{
    // Reads the field and writes it back, so the user sees the limited number that accepting would
    // store.
    pon_entero(dlg, IT_MOMENTO, "%5d", entero_de(dlg, IT_MOMENTO, 0, MVT_MAX_MOMENTO));
    return 1;
}

static int16_t item_tolerancia(qdlog dlg, qitem, qevt)
{
    pon_entero(dlg, IT_TOLERANCIA, "%2d", entero_de(dlg, IT_TOLERANCIA, 0, 100));
    return 1;
}

qdlog mvt_crea_dialogo_opciones(void)
{
    // The caller owns the dialog returned and must free it; NULL means the resource could not be
    // read.
    qdlog dlg = res_LeeDialogo(MVT_RECURSOS, MVT_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    const opciones_t o = opciones_actuales();
    // The default is limited to the range of the field, so the dialog opens with a value it would
    // also accept.
    pon_entero(dlg, IT_MOMENTO, "%5d", o.momento < 0 ? 0 : (o.momento > MVT_MAX_MOMENTO ? MVT_MAX_MOMENTO : o.momento));
    dlg_MarcaItem(dlg_GetItem(dlg, IT_VER_MOMENTOS), o.ver_momentos != 0);
    dlg_MarcaRadioId(dlg, o.por_tipo ? IT_POR_TIPO : IT_POR_MOMENTO);
    dlg_MarcaRadioId(dlg, o.medio ? IT_MEDIO : IT_MAXIMO);
    pon_entero(dlg, IT_TOLERANCIA, "%2d", o.tolerancia);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_VER_CORTANTES), o.ver_cortantes != 0);
    for (int g = 0; g < 3; g++) {
        // The working copy of the styles is filled before the dialog is drawn, because
        // dibuja_elegidos takes the frames from it.
        s_estilo_dialogo[g] = o.estilo[g];
        for (int16_t e = 0; e < s_num_estilos[g]; e++) {
            char fichero[64];
            snprintf(fichero, sizeof fichero, MVT_IMAGENES, s_imagen_estilo[g][e]);
            h_BotonImagen(dlg, dlg_GetItem(dlg, (int16_t)(s_primero_estilo[g] + e)), fichero, item_estilo, 1);
        }
    }
    dlg_SetFuncDib(dlg, dibuja_elegidos);
    const BOOL sistema2 = Internacional.sistema_unidades == 2;
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_UNIDAD_1), sistema2 ? "(#1484#)" : "(#1486#)");
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_UNIDAD_2), sistema2 ? "#1485#" : "#1487#");
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_MOMENTO), item_momento);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_TOLERANCIA), item_tolerancia);
    return dlg;
}

// The options as the dialog holds them.
static opciones_t opciones_del_dialogo(qdlog dlg)
{
    opciones_t o;
    o.momento = (int16_t)entero_de(dlg, IT_MOMENTO, 0, MVT_MAX_MOMENTO);
    o.ver_momentos = dlg_ItemMarcado(dlg_GetItem(dlg, IT_VER_MOMENTOS)) ? 1 : 0;
    o.por_tipo = dlg_ItemMarcado(dlg_GetItem(dlg, IT_POR_TIPO)) ? 1 : 0;
    o.medio = dlg_ItemMarcado(dlg_GetItem(dlg, IT_MEDIO)) ? 1 : 0;
    o.tolerancia = (int16_t)entero_de(dlg, IT_TOLERANCIA, 0, 100);
    o.ver_cortantes = dlg_ItemMarcado(dlg_GetItem(dlg, IT_VER_CORTANTES)) ? 1 : 0;
    // The picture buttons hold no mark of their own, so the styles come from the working copy.
    for (int i = 0; i < 3; i++) o.estilo[i] = s_estilo_dialogo[i];
    return o;
}

static void guarda(const opciones_t &o)
{
    def_asigna_momento_vigueta(o.momento);
    def_asigna_ver_momentos(o.ver_momentos);
    def_asigna_ver_cortantes(o.ver_cortantes);
    def_asigna_momentos_por_tipo(o.por_tipo);
    def_asigna_momento_medio(o.medio);
    def_asigna_tolerancia_momentos(o.tolerancia);
    def_asigna_estilo_etiqueta_1(o.estilo[0]);
    def_asigna_estilo_etiqueta_2(o.estilo[1]);
    def_asigna_estilo_etiqueta_3(o.estilo[2]);
    def_marca_cambiado();
}

// The labels of every one-way panel of the floor.
static void etiquetas_planta(struct planta_uni_t *planta)
{
    if (planta == NULL) return;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        struct panyo_t *pa = (struct panyo_t *)l_dato(n);
        if (pa_unidir(pa)) etiquetas_panyo(pa, planta);
    }
}

BOOL mvt_acepta_opciones(qdlog dlg, struct planta_uni_t *planta)
{
    if (dlg == NULL) return FALSO;
    const opciones_t antes = opciones_actuales(), nuevas = opciones_del_dialogo(dlg);
    // The labels are redrawn only for settings that alter how they look. A new tolerance or the
    // choice of mean or maximum does not regroup anything here; it counts the next time the zones
    // are made.
    BOOL redibujar = antes.ver_momentos != nuevas.ver_momentos || antes.ver_cortantes != nuevas.ver_cortantes ||
                     antes.por_tipo != nuevas.por_tipo;
    for (int i = 0; i < 3; i++) redibujar = redibujar || antes.estilo[i] != nuevas.estilo[i];
    // Both toggles must surround guarda: with the new settings already stored, the first would
    // draw new labels instead of erasing the old.
    if (redibujar) etiquetas_planta(planta);   // off with the old settings
    guarda(nuevas);
    if (redibujar) etiquetas_planta(planta);   // on with the new ones
    return CIERTO;
}

BOOL mvt_dialogo_opciones(struct planta_uni_t *planta)
{
    qdlog dlg = mvt_crea_dialogo_opciones();
    if (dlg == NULL) return FALSO;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    // A result of 0 or less leaves the defaults untouched. The dialog is freed on both paths,
    // after its items have been read.
    const BOOL aceptado = r > 0 && mvt_acepta_opciones(dlg, planta);
    dlg_LiberaDlog(dlg);
    return aceptado;
}

int mvt_opciones(char, int fila, void *planta_v)
{
    if (fila == -1) return -1;
    struct planta_uni_t *planta = (struct planta_uni_t *)planta_v;
    mvt_dialogo_opciones(planta);
    // If the press was on the drawing, control passes straight to the row that gives moments, and
    // 0 is returned instead of the -1 that ends this option.
    if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        ctrlm_activa_opcion(MENU_MOMENTOS, FILA_ASIGNA, planta);
        return 0;
    }
    return -1;
}
