// unifica.cpp - the unification of neighbouring alignments.
#include "unifica.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "armrech.h"
#include "fal.h"
#include "lbarras.h"
#include "lbextrem.h"
#include "losamsg.h"
#include "losarcom.h"
#include "losatab.h"
#include "velkmsg.h"

/* ---------------------------------------------------------------- unified-group counters */

static const int MAX_GRUPO = 32767;

// Unified groups are numbered downwards from MAX_GRUPO, and slot i of barrasAgrupUnificada counts
// the packages of group MAX_GRUPO - i. The first slot at zero is taken again before the vector
// grows: counts {2, 0, 1} give slot 1 and group 32766. The new group starts with one package, the
// caller's own.
int lc_nueva_agrup_unificada(lista_alins_t *l, int tope)
{
    size_t i = 0;
    while (i < l->barrasAgrupUnificada.size() && l->barrasAgrupUnificada[i] != 0) i++;
    // The ordinary groups are numbered from 0 up to tope - 1, so a number below tope would collide
    // with them. The test comes before any write, so a refusal leaves the counters as they were.
    if (MAX_GRUPO - (int)i < tope) return -1;
    if (i == l->barrasAgrupUnificada.size()) l->barrasAgrupUnificada.push_back(0);
    l->barrasAgrupUnificada[i] = 1;
    return MAX_GRUPO - (int)i;
}

// The counter slot behind a group number, or NULL when the number maps outside the vector. The
// pointer lasts only until the vector grows, so it is used at once. The const_cast lets the
// read-only query share this lookup with the two that write.
static int16_t *contador(int grupo, const lista_alins_t *l)
{
    const int i = MAX_GRUPO - grupo;
    if (grupo > MAX_GRUPO || i < 0 || i >= (int)l->barrasAgrupUnificada.size()) return NULL;
    return const_cast<int16_t *>(&l->barrasAgrupUnificada[(size_t)i]);
}

// Adds one package to a live group. A counter at zero is refused, not revived, because its number
// is free for lc_nueva_agrup_unificada to hand out again.
BOOL lc_anyade_barras_agrup_unificada(int grupo, lista_alins_t *l)
{
    int16_t *c = contador(grupo, l);
    if (c == NULL || *c <= 0) return FALSO;
    ++*c;
    return CIERTO;
}

// Takes one package out of a group. When the count reaches zero the slot stays in the vector, so
// the other groups keep their numbers, and it becomes reusable.
BOOL lc_quita_barras_agrup_unificada(int grupo, lista_alins_t *l)
{
    int16_t *c = contador(grupo, l);
    if (c == NULL || *c <= 0) return FALSO;
    --*c;
    return CIERTO;
}

// An unknown group and an emptied one both give -1, so a result of 1 or more means a live group.
// unifica_paquete takes the -1 as a broken invariant.
int lc_barras_agrup_unificada(int grupo, const lista_alins_t *l)
{
    const int16_t *c = contador(grupo, l);
    return c == NULL || *c <= 0 ? -1 : *c;
}

// Erases the first entry of that alignment, whatever its face, and keeps the order of the rest.
// FALSO means it was not queued.
BOOL lc_quita_alin_unificar(uint16_t alin, lista_alins_t *l)
{
    for (size_t i = 0; i < l->listaUnificar.size(); i++)
        if (l->listaUnificar[i].alin == alin) {
            l->listaUnificar.erase(l->listaUnificar.begin() + (long)i);
            return CIERTO;
        }
    return FALSO;
}

/* ---------------------------------------------------------------- the two caches */

namespace {

struct ley_buf_t {
    uint32_t pos;
    lc_ley_t ley;
};
// The bars of one alignment and face, held in memory while they are being unified. Once cambiada
// is set, this copy is newer than the stored one and must go through lc_graba_falilos_alin before
// the entry is dropped.
struct falilos_t {
    uint16_t alin;
    char IoS;
    std::vector<fal_t> barras;
    BOOL cambiada;
};

// What one run of lc_unifica_alineaciones shares. unifica_paquete leaves the reason in motivo when
// it returns -1, and lc_unifica_alineacion turns it into the recorded refusal.
struct contexto_t {
    const lc_unifica_t *u;
    lista_alins_t *l;
    std::vector<ley_buf_t> leyes;       // most recently used first, 10 at most
    std::vector<falilos_t> falilos;     // the same, 28 at most
    std::string motivo;
};

const size_t MAX_LEYES = 10, MAX_FALILOS = 28;

int rechaza(const contexto_t &c, uint16_t alin, const std::string &que)
{
    // Alignments are counted from 0 inside and from 1 in messages, hence the + 1.
    return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c, unificaci\xA2n: %s", (unsigned)c.u->malla->malla,
                      (unsigned)alin + 1, c.u->HoV, que.c_str());
}

// The law at pos through the cache; NULL for a law that cannot be read.
const lc_ley_t *lc_lee_ley_buf(contexto_t &c, uint32_t pos)
{
    for (size_t i = 0; i < c.leyes.size(); i++)
        if (c.leyes[i].pos == pos) {
            // This rotation brings entry i to the front and moves those before it back by one,
            // which keeps the order of use. It also means that a pointer returned earlier may now
            // point at another law.
            std::rotate(c.leyes.begin(), c.leyes.begin() + (long)i, c.leyes.begin() + (long)i + 1);
            return &c.leyes[0].ley;
        }
    if (c.leyes.size() == MAX_LEYES) {
        // The cache owns what lc_lee_ley loaded, so the least recently used law is released before
        // its entry goes.
        lc_libera_ley(&c.leyes.back().ley);
        c.leyes.pop_back();
    }
    ley_buf_t b{pos, lc_ley_t{}};
    // LC_SIN_POSICION is not read at all: it yields a zeroed law with no sections, which
    // lc_unifica_alineacion answers with 'N'.
    if (pos != LC_SIN_POSICION && !lc_lee_ley(&b.ley, c.u->ley, pos)) return NULL;
    c.leyes.insert(c.leyes.begin(), b);
    return &c.leyes[0].ley;
}

// Rewrites an alignment's bars of a face in MA<nnn>.ALO.
BOOL lc_graba_falilos_alin(const contexto_t &c, const falilos_t &f)
{
    const char HoV = c.u->HoV, tipo = c.u->malla->Reti_o_Losa;
    FILE *lst = lb_listado();
    if (lst != NULL) fprintf(lst, "Alineacion %c %c %d cambiada por Unificacion\n", HoV, f.IoS, (int)f.alin);
    // The stored bars of this alignment and face are deleted first and then added one by one from
    // memory, since fal_anyade_barra only adds.
    if (!fal_borra_alineacion(f.alin, HoV, f.IoS)) return FALSO;
    int k = 0;
    for (const fal_t &b : f.barras) {
        // Except for type 'R', cada is held in steps of five, so a stored 4 goes out as 20. area()
        // applies the same conversion.
        const int cada = tipo == 'R' ? b.cada : b.cada * 5;
        if (lst != NULL && tipo == 'R')
            fprintf(lst, "%2d.- (P%5.3f)(%7.3f,%7.3f)-(%7.3f,%7.3f)(P%5.3f), %dr%2d  [%d] (u%d, u%d)\n", k, b.pataI, b.xgi,
                    b.ygi, b.xgd, b.ygd, b.pataD, cada, (int)b.indDiam, std::abs(b.numero_en_paquete),
                    MAX_GRUPO - b.grupoI, MAX_GRUPO - b.grupoD);
        else if (lst != NULL)
            fprintf(lst, "%2d.- (P%5.3f)(%7.3f,%7.3f)-(%7.3f,%7.3f)(P%5.3f), 1r%2d cada %2d (u%d, u%d)\n", k, b.pataI, b.xgi,
                    b.ygi, b.xgd, b.ygd, b.pataD, (int)b.indDiam, cada, MAX_GRUPO - b.grupoI, MAX_GRUPO - b.grupoD);
        k++;
        if (!fal_anyade_barra(f.alin, HoV, f.IoS, b.indDiam, cada, b.pataI, b.pataD, b.xgi, b.ygi, b.xgd, b.ygd, b.grupoI,
                              b.grupoD, std::abs(b.numero_en_paquete), tipo, b.lin_agrup[0], b.lin_agrup[1], b.lin_agrup[2],
                              b.lin_agrup[3], 0, 0, b.dat_aux1, b.dat_aux2, b.patI_desnivel, b.patD_desnivel, 0))
            return FALSO;
    }
    return CIERTO;
}

// The bars of (alin, IoS) through the cache; NULL for a list that cannot be
// read or written back.
falilos_t *lc_lee_falilos_buf(contexto_t &c, uint16_t alin, char IoS)
{
    for (size_t i = 0; i < c.falilos.size(); i++)
        if (c.falilos[i].alin == alin && c.falilos[i].IoS == IoS) {
            std::rotate(c.falilos.begin(), c.falilos.begin() + (long)i, c.falilos.begin() + (long)i + 1);
            return &c.falilos[0];
        }
    if (c.falilos.size() == MAX_FALILOS) {
        // A changed list is written back before it is evicted. If that fails the entry stays in
        // the cache and the caller gets NULL.
        if (c.falilos.back().cambiada && !lc_graba_falilos_alin(c, c.falilos.back())) return NULL;
        c.falilos.pop_back();
    }
    falilos_t f{alin, IoS, {}, FALSO};
    fal_t *lista = NULL;
    int n = 0;
    if (!fal_lee_barras_alineacion(alin, c.u->HoV, IoS, &lista, &n, FALSO, NULL)) return NULL;
    for (fal_t *b = lista; b != NULL; b = b->sig) {
        f.barras.push_back(*b);
        // The nodes of the linked list are freed just below, so the copy must not keep a link into
        // them.
        f.barras.back().sig = NULL;
    }
    fal_libera_barras(lista);
    c.falilos.insert(c.falilos.begin(), std::move(f));
    return &c.falilos[0];
}

// Empties both caches and writes back each list still marked as changed. A failed write does not
// stop the loop: the remaining lists are still written and the failure is reported at the end.
BOOL vacia_caches(contexto_t &c)
{
    BOOL bien = CIERTO;
    for (ley_buf_t &b : c.leyes) lc_libera_ley(&b.ley);
    c.leyes.clear();
    for (const falilos_t &f : c.falilos)
        if (f.cambiada && !lc_graba_falilos_alin(c, f)) bien = FALSO;
    c.falilos.clear();
    return bien;
}

/* ---------------------------------------------------------------- packages */

struct paquete_t {
    int primera, w;   // first bar in the list and its count
};

// The packages of a list; FALSO for places that do not run 1, 2, 3, ...
BOOL paquetes(const std::vector<fal_t> &v, std::vector<paquete_t> *p)
{
    p->clear();
    size_t i = 0;
    while (i < v.size()) {
        // A package starts at place 1 and takes the bars that follow while their places go up by
        // one. Places 1, 2, 1, 1, 2, 3 give packages of 2, 1 and 3 bars; a list such as 1, 3 fails
        // here at the 3. The sign of the place is ignored, and an empty list has no packages.
        if (std::abs(v[i].numero_en_paquete) != 1) return FALSO;
        int w = 1;
        while (i + (size_t)w < v.size() && std::abs(v[i + (size_t)w].numero_en_paquete) == w + 1) w++;
        p->push_back({(int)i, w});
        i += (size_t)w;
    }
    return CIERTO;
}

// The values fixed for one face of one alignment. Positions along the alignment are abscissas, x *
// c_ + y * s_, while off is its constant perpendicular coordinate. With c_ = 1 and s_ = 0 the
// abscissa is x and off is y; with c_ = 0 and s_ = 1 they are y and -x.
struct union_t {
    contexto_t *c;
    char IoS;
    int agr;               // the layer's group table
    int ordinarios;        // its ordinary groups
    double c_, s_, off;    // direction and the alignment's perpendicular coordinate
    double m;              // half overlap of the face
    const tabla_armado_t *tabla;
    const serie_diametros_t *d;
};

double abscisa(const union_t &u, double x, double y) { return x * u.c_ + y * u.s_; }

// A package not in an ordinary group, with one group along it: its group
// (-1 none), or -2 to skip it (ordinary), -3 broken.
int grupo_de(const union_t &u, const std::vector<fal_t> &v, const paquete_t &p)
{
    const fal_t &a = v[(size_t)p.primera];
    if (a.grupoI >= 0 && a.grupoI < u.ordinarios) return -2;
    for (int k = 0; k < p.w; k++) {
        const fal_t &b = v[(size_t)(p.primera + k)];
        // Both ends of all the bars must carry the same group, which is how unifica_paquete writes
        // them.
        if (b.grupoI != a.grupoI || b.grupoD != a.grupoD || b.grupoI != b.grupoD) return -3;
    }
    if (a.grupoI < 0) return -1;
    // The lowest unified number in use follows from the number of counters: with 3 slots it is
    // 32765. Anything between the ordinary groups and that number belongs to neither range.
    if (a.grupoI < MAX_GRUPO - (int)u.c->l->barrasAgrupUnificada.size() + 1) return -3;
    return a.grupoI;
}

double area(const union_t &u, const fal_t &b)
{
    const char tipo = u.c->u->malla->Reti_o_Losa;
    return lc_area_armadura(tipo, b.indDiam, (uint16_t)(tipo == 'R' ? b.cada : b.cada * 5), u.d);
}

// The slab index comes from dat_aux1 or dat_aux2, where a negative value means no slab at that
// end, so the range is checked before the table is read.
BOOL rectangular(const union_t &u, int losa)
{
    const lb_malla_t *m = u.c->u->malla;
    return losa >= 0 && losa < m->numdelosas && m->losas[losa].losa_rectangular != 0;
}

// Tries to make package P of list v (this alignment, its ends lI, lD) like
// package Q of list o (a neighbour).  1 changed, 0 left as it was, -1 a
// broken invariant (c->motivo).
int unifica_paquete(union_t &u, std::vector<fal_t> &v, const paquete_t &P, std::vector<double> &lI,
                    std::vector<double> &lD, const std::vector<fal_t> &o, const paquete_t &Q, double centro, double L1,
                    double L2, double R1, double R2, double vizI, double vizD)
{
    const int w = P.w;
    const lb_malla_t *m = u.c->u->malla;
    const double Lmax = m->tablaArm->longitud_maxima;
    auto pb = [&](int k) -> fal_t & { return v[(size_t)(P.primera + k)]; };
    auto qb = [&](int k) -> const fal_t & { return o[(size_t)(Q.primera + k)]; };
    // 5. the same bars, unless a rectangular slab at the other's ends allows otherwise
    const fal_t &p0 = pb(0), &q0 = qb(0);
    // Different bars are let through when the neighbour has a rectangular slab at one end and the
    // slabs of both packages agree, or differ only in that this package has none at one end where
    // the neighbour has one. The merge then keeps the bar with the greater area.
    const BOOL rect = (rectangular(u, q0.dat_aux1) || rectangular(u, q0.dat_aux2)) &&
                      ((p0.dat_aux1 == q0.dat_aux1 && p0.dat_aux2 == q0.dat_aux2) ||
                       (p0.dat_aux1 < 0 && q0.dat_aux1 >= 0 && p0.dat_aux2 == q0.dat_aux2) ||
                       (p0.dat_aux2 < 0 && q0.dat_aux2 >= 0 && p0.dat_aux1 == q0.dat_aux1));
    if (!rect)
        for (int k = 0; k < w; k++)
            if (pb(k).indDiam != qb(k).indDiam || pb(k).cada != qb(k).cada) return 0;
    std::vector<double> oI((size_t)w), oD((size_t)w);
    for (int k = 0; k < w; k++) oI[(size_t)k] = abscisa(u, qb(k).xgi, qb(k).ygi), oD[(size_t)k] = abscisa(u, qb(k).xgd, qb(k).ygd);
    // 6. the other's first bar covers the centre
    if (!(oI[0] <= centro && centro <= oD[0])) return 0;
    const int gP = grupo_de(u, v, P), gQ = grupo_de(u, o, Q);
    // An ungrouped package counts as 0, which switches off the group limits of step 7. Only a
    // group whose counter is missing or empty gives a negative number here.
    const int nP = gP >= 0 ? lc_barras_agrup_unificada(gP, u.c->l) : 0, nQ = gQ >= 0 ? lc_barras_agrup_unificada(gQ, u.c->l) : 0;
    if (nP < 0 || nQ < 0) {
        u.c->motivo = "un grupo unificado sin paquetes";
        return -1;
    }
    const BOOL sup = u.IoS == 'S';
    // All the bars are checked before the merge touches any, so a return of 0 from this loop
    // leaves v, lI and lD as they were.
    for (int k = 0; k < w; k++) {
        const double l = lD[(size_t)k] - lI[(size_t)k], lo = oD[(size_t)k] - oI[(size_t)k];
        // lr is the length of the stretch covering both bars: 1.0 to 5.0 and 1.4 to 5.6 give 4.6.
        const double lr = std::max(lD[(size_t)k], oD[(size_t)k]) - std::min(lI[(size_t)k], oI[(size_t)k]);
        if (!(l > 0 && lo > 0 && lr > 0)) return 0;
        // 7. alike
        auto distinta = [](double a, double b) { return (a / b > 1.25 || b / a > 1.25) && fabs(a - b) > 0.3; };
        // On the top face the likeness test is waived when this bar has a slab at just one end and
        // the neighbour has slabs at both, with that same one at the same end. A bar ending short
        // at its open side can then still follow the longer one.
        const BOOL dispensa = sup && ((pb(k).dat_aux1 >= 0) != (pb(k).dat_aux2 >= 0)) && qb(k).dat_aux1 >= 0 &&
                              qb(k).dat_aux2 >= 0 &&
                              (pb(k).dat_aux1 >= 0 ? pb(k).dat_aux1 == qb(k).dat_aux1 : pb(k).dat_aux2 == qb(k).dat_aux2);
        // Two lengths differ only if they are more than 25 % and also more than 0.3 m apart. 4.0
        // and 5.2 differ; 0.8 and 1.05 do not, as the gap is only 0.25.
        if (!dispensa && (distinta(lr, lo) || distinta(lr, l))) return 0;
        // The growth is weighed by the number of packages in the group. In a group of 4, growing
        // 0.8 m gives 3.2 and is refused, while 0.7 m gives 2.8 and passes.
        if (l < lr && (lr - l) * nP > 3) return 0;
        if (lo < lr && (lr - lo) * nQ > 3) return 0;
        // 8. the top layer never passes over a bar beside it
        if (sup && ((vizI > std::min(oI[(size_t)k], lI[(size_t)k]) && vizI < std::max(oI[(size_t)k], lI[(size_t)k])) ||
                    (vizD > std::min(lD[(size_t)k], oD[(size_t)k]) && vizD < std::max(lD[(size_t)k], oD[(size_t)k]))))
            return 0;
        // 9. the length
        const double nueva = lr + std::max(pb(k).pataI, qb(k).pataI) + std::max(pb(k).pataD, qb(k).pataD);
        if (!(nueva > 0) || nueva > Lmax) return 0;
        // When the joint stretch would reach 2.5 half overlaps or more into the bar beside it, and
        // the ends really differ, the merge is allowed only if both bars and the merged one round
        // to the same length. With no bar on a side, vizI or vizD is an infinite-like bound and
        // its half of the test is false.
        if ((vizI >= std::min(lI[(size_t)k], oI[(size_t)k]) + 2.5 * u.m && fabs(lI[(size_t)k] - oI[(size_t)k]) > 0.02) ||
            (vizD <= std::max(lD[(size_t)k], oD[(size_t)k]) - 2.5 * u.m && fabs(lD[(size_t)k] - oD[(size_t)k]) > 0.02)) {
            double a = l + pb(k).pataI + pb(k).pataD, b = lo + qb(k).pataI + qb(k).pataD, n = nueva;
            tabarmlo_redondea_longitud(&a, m->tablaArm);
            tabarmlo_redondea_longitud(&b, m->tablaArm);
            tabarmlo_redondea_longitud(&n, m->tablaArm);
            if (fabs(a - b) > 1e-9 || fabs(a - n) > 1e-9) return 0;
        }
        // 10. the limits
        const BOOL realP_I = pb(k).pataI != 0 && !pb(k).patI_desnivel, realQ_I = qb(k).pataI != 0 && !qb(k).patI_desnivel;
        const BOOL realP_D = pb(k).pataD != 0 && !pb(k).patD_desnivel, realQ_D = qb(k).pataD != 0 && !qb(k).patD_desnivel;
        if (!realP_I) {
            if (!realQ_I && oI[(size_t)k] < L1) return 0;
            // A hooked neighbour is accepted if it starts 1 to 3 cm inside L1, around the 2 cm
            // where the merge puts the end. Otherwise it must start at least 1 cm before L2, and
            // this bar must not start further out than the neighbour's start less its hook.
            if (realQ_I && !(oI[(size_t)k] >= L1 + 0.01 && oI[(size_t)k] <= L1 + 0.03) &&
                (oI[(size_t)k] > L2 - 0.01 || lI[(size_t)k] < oI[(size_t)k] - qb(k).pataI))
                return 0;
        }
        if (!realP_D) {
            if (!realQ_D && oD[(size_t)k] > R1) return 0;
            if (realQ_D && !(oD[(size_t)k] >= R1 - 0.03 && oD[(size_t)k] <= R1 - 0.01) &&
                (oD[(size_t)k] < R2 + 0.01 || qb(k).pataD + oD[(size_t)k] < lD[(size_t)k]))
                return 0;
        }
        // 11. a hook where the other has none, when that one is grouped at that end
        if ((pb(k).pataI != 0) != (qb(k).pataI != 0) && ((pb(k).pataI == 0 ? gP : gQ) >= 0)) return 0;
        if ((pb(k).pataD != 0) != (qb(k).pataD != 0) && ((pb(k).pataD == 0 ? gP : gQ) >= 0)) return 0;
    }
    // 12. the merge, bar by bar
    BOOL cambio = FALSO, identicos = CIERTO;
    // The merge changes this package only. cambio records that it took something from the
    // neighbour; identicos is lost where the neighbour falls short of it or cannot be followed.
    // Such a neighbour is not altered here: it can take the difference when its own turn comes,
    // since the driver queues the neighbours of a changed alignment.
    for (int k = 0; k < w; k++) {
        fal_t &b = pb(k);
        const fal_t &q = qb(k);
        double &i = lI[(size_t)k], &e = lD[(size_t)k];
        const double qi = oI[(size_t)k], qe = oD[(size_t)k];
        if (b.indDiam != q.indDiam || b.cada != q.cada) {
            // The bar with more area wins. If this one is equal or greater it stays, and the
            // packages are no longer identical.
            if (area(u, q) > area(u, b)) b.indDiam = q.indDiam, b.cada = q.cada, cambio = CIERTO;
            else identicos = FALSO;
        }
        const BOOL realI = b.pataI != 0 && !b.patI_desnivel, realQI = q.pataI != 0 && !q.patI_desnivel;
        if (!realI) {
            if (!realQI) {
                // Without real hooks the outer end wins, with 1 mm of tolerance. From i = 1.00 and
                // qi = 0.90 the start moves to 0.90; from i = 0.80 it stays and identicos is lost.
                if (i > qi + 0.001) {
                    i = qi, cambio = CIERTO;
                    // The neighbour's level-change leg comes along with its end only when this bar
                    // has no leg there.
                    if (b.pataI == 0 && q.patI_desnivel) b.pataI = q.pataI, b.patI_desnivel = q.patI_desnivel;
                } else if (i < qi - 0.001) {
                    identicos = FALSO;
                }
            } else if (qi > L1 + 0.031) {
                identicos = FALSO;
            } else {
                // A real hook is taken over with the end set 2 cm inside the limit, not at the
                // neighbour's own start: with L1 = 2.00 the bar starts at 2.02.
                i = L1 + 0.02, b.pataI = q.pataI, b.patI_desnivel = 0, cambio = CIERTO;
            }
        } else if (!realQI) {
            identicos = FALSO;
        } else if (q.pataI > b.pataI + 0.001) {
            b.pataI = q.pataI, cambio = CIERTO;
        } else if (q.pataI < b.pataI - 0.001) {
            identicos = FALSO;
        }
        // A level-change leg must also match the neighbour's length to 1 mm, or the packages
        // cannot share a group as identical.
        if (b.patI_desnivel && (b.pataI == 0 || fabs(b.pataI - q.pataI) > 0.001)) identicos = FALSO;
        const BOOL realD = b.pataD != 0 && !b.patD_desnivel, realQD = q.pataD != 0 && !q.patD_desnivel;
        if (!realD) {
            if (!realQD) {
                // The right end mirrors the left: here the greater abscissa is the outer one, and
                // a real hook places the end 2 cm before R1.
                if (e < qe - 0.001) {
                    e = qe, cambio = CIERTO;
                    if (b.pataD == 0 && q.patD_desnivel) b.pataD = q.pataD, b.patD_desnivel = q.patD_desnivel;
                } else if (e > qe + 0.001) {
                    identicos = FALSO;
                }
            } else if (qe < R1 - 0.031) {
                identicos = FALSO;
            } else {
                e = R1 - 0.02, b.pataD = q.pataD, b.patD_desnivel = 0, cambio = CIERTO;
            }
        } else if (!realQD) {
            identicos = FALSO;
        } else if (q.pataD > b.pataD + 0.001) {
            b.pataD = q.pataD, cambio = CIERTO;
        } else if (q.pataD < b.pataD - 0.001) {
            identicos = FALSO;
        }
        if (b.patD_desnivel && (b.pataD == 0 || fabs(b.pataD - q.pataD) > 0.001)) identicos = FALSO;
    }
    // 13. the group
    int g = gP;
    double rx = 0.0, ry = 0.0;
    auto punto = [&](double l) { rx = l * u.c_ - u.off * u.s_, ry = l * u.s_ + u.off * u.c_; };
    // Sets g and the group's point for this package. If the neighbour has no group, a new one is
    // opened at the centre, and the neighbour may join it on its own visit. Otherwise the package
    // is counted into gQ, and the neighbour's group point is carried over by its abscissa, so the
    // points line up across the alignments.
    auto une = [&]() -> BOOL {
        if (gQ < 0) {
            g = lc_nueva_agrup_unificada(u.c->l, u.ordinarios);
            if (g < 0) {
                u.c->motivo = "los grupos unificados alcanzan a los de la tabla";
                return FALSO;
            }
            punto(centro);
        } else {
            if (!lc_anyade_barras_agrup_unificada(gQ, u.c->l)) {
                u.c->motivo = "un grupo unificado sin paquetes";
                return FALSO;
            }
            g = gQ;
            punto(abscisa(u, q0.lin_agrup[0], q0.lin_agrup[1]));
        }
        return CIERTO;
    };
    // A changed package no longer matches its old group, so it leaves that one before joining. If
    // both are the same group with a count of 2, it drops to 1 and returns to 2.
    if (cambio) {
        if (gP >= 0 && !lc_quita_barras_agrup_unificada(gP, u.c->l)) {
            u.c->motivo = "un grupo unificado sin paquetes";
            return -1;
        }
        if (!une()) return -1;
    } else if (identicos) {
        // An identical package joins if it has no group, or if the neighbour's different group is
        // at least as large. Groups of 2 and 3 become 1 and 4, so the smaller one drains into the
        // larger. A grouped package beside an ungrouped one stays put.
        if (gP < 0 || (gP != gQ && gQ >= 0 && nP <= nQ)) {
            if (gP >= 0 && !lc_quita_barras_agrup_unificada(gP, u.c->l)) {
                u.c->motivo = "un grupo unificado sin paquetes";
                return -1;
            }
            if (!une()) return -1;
            cambio = CIERTO;
        }
    }
    if (!cambio) return 0;
    // 14. the bars rewritten
    for (int k = 0; k < w; k++) {
        fal_t &b = pb(k);
        b.grupoI = b.grupoD = (int16_t)g;
        const double i = lI[(size_t)k], e = lD[(size_t)k];
        // The length is checked again because the merge may have set an end from L1 or R1, not
        // from the two bars compared in step 9.
        if (!(e - i + b.pataI + b.pataD < Lmax + 0.001)) {
            u.c->motivo = "una barra unificada pasa de la barra mayor";
            return -1;
        }
        // This is the inverse of abscisa(): the end goes back to x and y on this alignment's own
        // line, through off.
        b.xgi = i * u.c_ - u.off * u.s_, b.ygi = u.off * u.c_ + i * u.s_;
        b.xgd = e * u.c_ - u.off * u.s_, b.ygd = u.off * u.c_ + e * u.s_;
        b.lin_agrup[0] = b.lin_agrup[2] = rx, b.lin_agrup[1] = b.lin_agrup[3] = ry;
    }
    return 1;
}

// One alignment: 'N' nothing changed, 'I' or 'S' that face, 'A' both; 0 a
// refusal (recorded).
char lc_unifica_alineacion(contexto_t &c, alin_armar_t e)
{
    const lc_unifica_t *U = c.u;
    const lista_alins_t *l = c.l;
    // posLeyes holds the horizontal alignments first and the others after them: with 40 horizontal
    // ones, vertical alignment 3 is entry 43.
    const uint32_t k = (U->HoV == 'H' ? 0u : U->numAlinsHorz) + e.alin;
    const lc_ley_t *ley = lc_lee_ley_buf(c, U->posLeyes[k]);
    if (ley == NULL) {
        // The literal is split because a hexadecimal escape takes in all the hex digits that
        // follow, and "ada" is made of them.
        rechaza(c, e.alin, "su ley de LS.ley est\xA0 da\xA4" "ada");
        return 0;
    }
    if (ley->numtrozos == 0) return 'N';
    union_t u{&c, 'I', 0, 0, U->cos_dir, U->sen_dir, 0.0, 0.0, NULL, NULL};
    u.off = u.c_ * ley->trozo[0].yTrozo - u.s_ * ley->trozo[0].xTrozo;
    char r = 'N';
    // The place among the alignments being reinforced, not the alignment number: with primeraAlin
    // 2 and saltoAlins 2, alignment 6 is place 2.
    const int indice = (e.alin - l->primeraAlin) / l->saltoAlins;
    for (char IoS : {'I', 'S'}) {
        if ((IoS == 'I' && e.IoS == 'S') || (IoS == 'S' && e.IoS == 'I')) continue;
        u.IoS = IoS;
        // The group tables run 0 and 1 for the bottom face, horizontal then vertical, and 2 and 3
        // for the top face in the same order.
        u.agr = (U->HoV != 'H') + 2 * (IoS != 'I');
        u.ordinarios = U->grupos != NULL ? U->grupos[u.agr].num : 0;
        u.m = IoS == 'I' ? lb_medio_solape(U->malla->norma) : 0.0;
        u.d = lc_diametros_tabla(U->malla->tablaArm, U->malla->Reti_o_Losa, IoS, U->malla->cimentacion);
        std::vector<fal_t> *vecinas[2] = {NULL, NULL};
        std::vector<falilos_t *> fl;
        if (indice > 0) {
            falilos_t *f = lc_lee_falilos_buf(c, (uint16_t)(e.alin - l->saltoAlins), IoS);
            if (f == NULL) return rechaza(c, e.alin, "no se leen las barras de la alineaci\xA2n anterior"), (char)0;
            fl.push_back(f);
        }
        if (indice + 1 < l->numAlinsArmar) {
            falilos_t *f = lc_lee_falilos_buf(c, (uint16_t)(e.alin + l->saltoAlins), IoS);
            if (f == NULL) return rechaza(c, e.alin, "no se leen las barras de la alineaci\xA2n siguiente"), (char)0;
            fl.push_back(f);
        }
        falilos_t *propia = lc_lee_falilos_buf(c, e.alin, IoS);
        if (propia == NULL) return rechaza(c, e.alin, "no se leen sus barras"), (char)0;
        // the cache moves entries: take the lists by their alignments again
        for (falilos_t &f : c.falilos) {
            // The three lists just requested are the most recently used of up to 28, so none has
            // been evicted by the others, only moved.
            if (indice > 0 && f.alin == e.alin - l->saltoAlins && f.IoS == IoS) vecinas[0] = &f.barras;
            if (indice + 1 < l->numAlinsArmar && f.alin == e.alin + l->saltoAlins && f.IoS == IoS) vecinas[1] = &f.barras;
            if (f.alin == e.alin && f.IoS == IoS) propia = &f;
        }
        std::vector<fal_t> &v = propia->barras;
        std::vector<paquete_t> P;
        if (!paquetes(v, &P)) return rechaza(c, e.alin, "un paquete cuyas barras no siguen 1, 2, 3"), (char)0;
        BOOL cambiada = FALSO, avisada = FALSO;
        for (const paquete_t &p : P) {
            const int g = grupo_de(u, v, p);
            if (g == -2) continue;
            if (g == -3) return rechaza(c, e.alin, "un paquete con grupos distintos a lo largo"), (char)0;
            std::vector<double> lI((size_t)p.w), lD((size_t)p.w);
            for (int k2 = 0; k2 < p.w; k2++) {
                const fal_t &b = v[(size_t)(p.primera + k2)];
                lI[(size_t)k2] = abscisa(u, b.xgi, b.ygi), lD[(size_t)k2] = abscisa(u, b.xgd, b.ygd);
            }
            // The centre is taken from the stretch that all the bars of the package share. Bars
            // from 1.0 to 5.0 and from 1.4 to 4.6 share 1.4 to 4.6, with the centre at 3.0.
            const double maxI = *std::max_element(lI.begin(), lI.end()), minD = *std::min_element(lD.begin(), lD.end());
            if (minD <= maxI) {
                // crossed ends: left as it is, reported once
                if (!avisada && U->mensaje != NULL)
                    U->mensaje(U->datos, FALSO,
                               lb_formatea("ERROR: lnodoI_max >= lnodoD_min en la alineaci\xA2n %u %c, cara %s: el paquete no se unifica",
                                           (unsigned)e.alin + 1, U->HoV, IoS == 'I' ? "inferior" : "superior")
                                   .c_str());
                avisada = CIERTO;
                continue;
            }
            const double centro = (maxI + minD) / 2;
            const lc_trozo_t *T = NULL;
            for (uint16_t t = 0; t < ley->numtrozos && T == NULL; t++) {
                const lc_trozo_t &x = ley->trozo[t];
                // The law's abscissas are divided by 100 to compare them with the bars'
                // coordinates in metres. The first section containing the centre is used.
                if (x.numpuntos > 0 && x.punto[0].abscisa / 100.0 <= centro && centro <= x.punto[x.numpuntos - 1].abscisa / 100.0)
                    T = &x;
            }
            if (T == NULL) return rechaza(c, e.alin, lb_formatea("sin tramo de ley en %.2f m", centro)), (char)0;
            // a package with no cut limits around it has nothing to be made like
            int izq = 0, der = 0;
            if (!lc_limites_barra(IoS, centro, T, &izq, &der)) continue;
            const double L1 = T->punto[izq].abscisa / 100.0, R1 = T->punto[der].abscisa / 100.0;
            int i2 = izq + 1;
            while (i2 < der && T->punto[i2].auxiliar) i2++;
            int d2 = der - 1;
            while (d2 > izq && T->punto[d2].auxiliar) d2--;
            // L2 and R2 are the first points inside the limits that are not auxiliary. If all
            // those between are auxiliary, the searches stop at the opposite limit.
            const double L2 = T->punto[i2].abscisa / 100.0, R2 = T->punto[d2].abscisa / 100.0;
            const double minI = *std::min_element(lI.begin(), lI.end()), maxD = *std::max_element(lD.begin(), lD.end());
            double vizI = -DBL_MAX, vizD = DBL_MAX;
            for (const fal_t &b : v) {
                const double bi = abscisa(u, b.xgi, b.ygi), bd = abscisa(u, b.xgd, b.ygd);
                // vizI is the furthest right end among the bars that start left of the whole
                // package, and vizD the nearest start among those ending right of it. The
                // package's own bars never pass these tests.
                if (bi < minI) vizI = std::max(vizI, bd);
                if (bd > maxD) vizD = std::min(vizD, bi);
            }
            for (std::vector<fal_t> *o : vecinas) {
                if (o == NULL) continue;
                std::vector<paquete_t> Q;
                if (!paquetes(*o, &Q)) return rechaza(c, e.alin, "un paquete vecino cuyas barras no siguen 1, 2, 3"), (char)0;
                for (const paquete_t &q : Q) {
                    if (q.w != p.w) continue;
                    const int gq = grupo_de(u, *o, q);
                    if (gq == -2) continue;
                    if (gq == -3) return rechaza(c, e.alin, "un paquete vecino con grupos distintos a lo largo"), (char)0;
                    // lI and lD keep what a merge changed, so the next neighbour is compared with
                    // the package as it now stands. The centre, limits and side bars stay as
                    // computed above.
                    const int rr = unifica_paquete(u, v, p, lI, lD, *o, q, centro, L1, L2, R1, R2, vizI, vizD);
                    if (rr < 0) return rechaza(c, e.alin, c.motivo), (char)0;
                    if (rr > 0) cambiada = CIERTO;
                }
            }
        }
        if (cambiada) {
            propia->cambiada = CIERTO;
            // A change on one face gives its letter, and a second one on the other face gives 'A'.
            // The driver passes this letter on as the faces to revisit.
            r = r == 'N' ? IoS : 'A';
        }
    }
    return r;
}

}  // namespace

/* ---------------------------------------------------------------- the driver */

static unsigned long s_visitas = 0;

// The count of alignment visits adds up over successive calls; nothing here resets it.
unsigned long lc_visitas_unificacion(void) { return s_visitas; }

// Works through listaUnificar until it is empty or something is refused. Each visit makes one
// alignment like its neighbours, and a change queues those neighbours again on the changed faces,
// so unification spreads outwards step by step. Bars are edited in the cache, and what is still
// there is written at the end.
int lc_unifica_alineaciones(const lc_unifica_t *u, lista_alins_t *l)
{
    if (getenv("NOUNIFICAR") != NULL) {
        l->listaUnificar.clear();
        return VS_BIEN;
    }
    contexto_t c{u, l, {}, {}, {}};
    const int primera = l->primeraAlin, ultima = (int)l->numAlinsArmar * l->saltoAlins;
    int mayor = -1, menor = -1;
    int r = VS_BIEN;
    while (!l->listaUnificar.empty() && r == VS_BIEN) {
        size_t elegido = 0;
        int lejos = -1;
        for (size_t i = 0; i < l->listaUnificar.size(); i++) {
            // The alignment furthest from both ends goes first, and the earlier entry wins a tie.
            // An entry outside the range has a negative distance, so it is chosen only when no
            // valid one is left.
            const int a = l->listaUnificar[i].alin, d = std::min(a - primera, ultima - a);
            if (d > lejos) lejos = d, elegido = i;
        }
        const alin_armar_t e = l->listaUnificar[elegido];
        if (e.alin < primera || e.alin > ultima || (e.alin - primera) % l->saltoAlins != 0) {
            r = rechaza(c, e.alin, "fuera del paso de la direcci\xA2n");
            break;
        }
        // Progress is reported only when a visit widens the range covered so far. For visits to
        // 10, 8, 12 and 9, the last gives no message.
        if (mayor < 0 || e.alin > mayor || e.alin < menor) {
            mayor = mayor < 0 ? e.alin : std::max(mayor, (int)e.alin);
            menor = menor < 0 ? e.alin : std::min(menor, (int)e.alin);
            const char *t = msg_texto(LOSAS_CATALOGO, 14);
            if (u->mensaje != NULL) u->mensaje(u->datos, CIERTO, lb_formatea(t != NULL ? t : "", (int)e.alin + 1).c_str());
        }
        s_visitas++;
        const char res = lc_unifica_alineacion(c, e);
        // The entry is removed before the neighbours are queued. e is a copy, so it outlives the
        // erased element, and this alignment can be queued again later by a neighbour that
        // changes.
        lc_quita_alin_unificar(e.alin, l);
        if (res == 0) {
            r = vs_codigo() != VS_BIEN ? vs_codigo() : VS_FICHEROS;
            break;
        }
        if (res != 'N') {
            const int k = (e.alin - primera) / l->saltoAlins;
            if (k - 1 >= 0) lc_anyade_alin_unificar(res, (uint16_t)(e.alin - l->saltoAlins), l);
            if (k + 1 < l->numAlinsArmar) lc_anyade_alin_unificar(res, (uint16_t)(e.alin + l->saltoAlins), l);
        }
    }
    // The caches are flushed even after a refusal, so changes from earlier visits are still
    // written. A failure here sets the result only if there was no earlier one.
    if (!vacia_caches(c) && r == VS_BIEN) r = rechaza(c, 0, "no se reescriben las barras unificadas");
    l->listaUnificar.clear();
    return r;
}
