// indplan.cpp - the floor index of the whole-floor passes.
#define MODULO_FUENTE "indplan (ceGEN)"

#include "indplan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "apoyo.h"
#include "bigpilar.h"
#include "planta.h"
#include "punto.h"
#include "trozovig.h"
#include "veassert.h"
#include "viga.h"

namespace {

// The maps are keyed by record address and hold plain pointers to records of the floor, so they
// hold good only while no beam, piece or column is added, moved or released.
struct indice_t {
    const planta_uni_t *pl = NULL;
    // Depth of nested brackets; at 0 pl is NULL, so the questions test this before they read pl.
    int abiertos = 0;
    std::unordered_map<const void *, std::vector<viga_t *>> vigasEnPilar;
    std::unordered_set<const viga_t *> vigas;
    std::unordered_map<const void *, std::vector<trozo_viga_t *>> trozosEnPilar;
    // Columns by box, in cells of a side the grid picks from the floor.
    std::vector<bigpilar_t *> pilares;
    std::vector<double> cajas;   // x0, y0, x1, y1 per column
    double lado = 5.0;
    std::unordered_map<int64_t, std::vector<uint32_t>> celdas;
    std::vector<uint32_t> grandes;   // columns over too many cells: always near
};

indice_t s_indice;

const void *pilar_de(const apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) == APO_PILAR ? ap_elemento(ap) : NULL;
}

// Rounds down rather than towards zero, so cells have one width on both sides of the origin: with
// a side of 5, -0.1 falls in cell -1 and 0.1 in cell 0.
long celda(double v) { return (long)std::floor(v / s_indice.lado); }
// The column of the grid takes the high 32 bits and the row the low ones. Without the unsigned
// step a row of -1 would spread its sign over the high half and spoil x.
int64_t clave(long x, long y) { return ((int64_t)x << 32) ^ (int64_t)(uint32_t)y; }

void construye(const planta_uni_t *pl)
{
    indice_t &x = s_indice;
    const lista_t *vigas = pl->vigas;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // Entered before the pieces are looked at, so a beam without pieces still counts as being
        // in the list.
        x.vigas.insert(vi);
        const uint16_t nt = vi != NULL ? vi_num_trozos_viga(vi) : 0;
        if (nt == 0 || vi->trozos_viga == NULL) continue;
        // Only the two outer supports count for vigasEnPilar; a column in the middle of a beam is
        // found through trozosEnPilar.
        const void *o = pilar_de(vi->trozos_viga[0]->apOrg), *e = pilar_de(vi->trozos_viga[nt - 1]->apExt);
        if (o != NULL) x.vigasEnPilar[o].push_back(vi);
        // A beam with both ends at one column is entered there once.
        if (e != NULL && e != o) x.vigasEnPilar[e].push_back(vi);
        for (uint16_t i = 0; i < nt; i++) {
            trozo_viga_t *t = vi->trozos_viga[i];
            if (t == NULL) continue;
            const void *a = pilar_de(t->apOrg), *b = pilar_de(t->apExt);
            if (a != NULL) x.trozosEnPilar[a].push_back(t);
            if (b != NULL && b != a) x.trozosEnPilar[b].push_back(t);
        }
    }
    const lista_t *pilares = pl->pilares;
    double suma = 0.0;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (bp != NULL) bp_limites(&x0, &x1, &y0, &y1, bp);
        // A NULL record keeps its place with a zero box, so that position i here matches cajas[4 *
        // i] and the list order.
        x.pilares.push_back(bp);
        x.cajas.insert(x.cajas.end(), {x0, y0, x1, y1});
        // Ten columns with a larger side of 0.5 add up to 5 and give cells of 8 * 5 / 10 = 4.
        suma += std::fmax(x1 - x0, y1 - y0);
    }
    // Cells a few columns wide: a column in one or a few cells, a beam's box
    // over a handful.
    if (!x.pilares.empty()) x.lado = std::fmax(1.0, 8.0 * suma / (double)x.pilares.size());
    // A second pass, because celda divides by the side that has only now been settled.
    for (uint32_t i = 0; i < x.pilares.size(); i++) {
        if (x.pilares[i] == NULL) continue;
        const double *c = &x.cajas[4 * (size_t)i];
        // Counted in double so that huge boxes cannot overflow: 65 by 65 cells make 4225, over the
        // limit, and the column goes to the list that every search starts from.
        if ((double)(celda(c[2]) - celda(c[0]) + 1) * (double)(celda(c[3]) - celda(c[1]) + 1) > 4096.0) {
            x.grandes.push_back(i);
            continue;
        }
        for (long cx = celda(c[0]); cx <= celda(c[2]); cx++)
            for (long cy = celda(c[1]); cy <= celda(c[3]); cy++) x.celdas[clave(cx, cy)].push_back(i);
    }
}

}  // namespace

void ipl_abre(const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    indice_t &x = s_indice;
    ASERTO(x.abiertos == 0 || x.pl == pl);
    // A nested opening only raises the count; the index built by the outermost one is kept.
    if (x.abiertos > 0) {
        if (x.pl == pl) x.abiertos++;
        return;
    }
    x.pl = pl;
    x.abiertos = 1;
    construye(pl);
}

void ipl_cierra(void)
{
    indice_t &x = s_indice;
    ASERTO(x.abiertos > 0);
    if (x.abiertos <= 0 || --x.abiertos > 0) return;
    // Only the outermost closing gets here. The vectors handed out by the questions die with the
    // index, so callers must not keep them past the bracket.
    s_indice = indice_t{};
}

const std::vector<viga_t *> *ipl_vigas_en_pilar(const void *pilar, const lista_t *vigas)
{
    // An empty answer that means "indexed, but none here", as against NULL, which sends the caller
    // back to walking the list.
    static const std::vector<viga_t *> ninguna;
    const indice_t &x = s_indice;
    if (x.abiertos == 0 || vigas == NULL || vigas != x.pl->vigas) return NULL;
    auto k = x.vigasEnPilar.find(pilar);
    return k != x.vigasEnPilar.end() ? &k->second : &ninguna;
}

int ipl_viga_en_lista(const viga_t *vi, const lista_t *vigas)
{
    const indice_t &x = s_indice;
    if (x.abiertos == 0 || vigas == NULL || vigas != x.pl->vigas) return -1;
    return x.vigas.count(vi) > 0 ? 1 : 0;
}

const std::vector<trozo_viga_t *> *ipl_trozos_en_pilar(const bigpilar_t *bp, const planta_uni_t *pl)
{
    static const std::vector<trozo_viga_t *> ninguno;
    const indice_t &x = s_indice;
    if (x.abiertos == 0 || pl == NULL || pl != x.pl) return NULL;
    auto k = x.trozosEnPilar.find(bp);
    return k != x.trozosEnPilar.end() ? &k->second : &ninguno;
}

BOOL ipl_pilares_cerca(const lista_t *pilares, double x0, double y0, double x1, double y1,
                       std::vector<bigpilar_t *> &cerca)
{
    const indice_t &x = s_indice;
    cerca.clear();
    if (x.abiertos == 0 || pilares == NULL || pilares != x.pl->pilares) return FALSO;
    // A margin beyond the box test's own tolerance.
    const double m = std::fmax(1e-6, 2.0 * p_EPS);
    std::vector<uint32_t> v = x.grandes;
    for (long cx = celda(x0 - m); cx <= celda(x1 + m); cx++)
        for (long cy = celda(y0 - m); cy <= celda(y1 + m); cy++) {
            auto k = x.celdas.find(clave(cx, cy));
            if (k == x.celdas.end()) continue;
            for (uint32_t i : k->second) {
                const double *c = &x.cajas[4 * (size_t)i];
                // Sharing a cell is not enough; the boxes must also meet within the margin.
                // Columns from grandes skip this test.
                if (c[0] <= x1 + m && x0 - m <= c[2] && c[1] <= y1 + m && y0 - m <= c[3]) v.push_back(i);
            }
        }
    // The numbers are list positions, so sorting restores the list order and brings together the
    // repeats of a column found in several cells, which unique can then drop.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    for (uint32_t i : v) cerca.push_back(x.pilares[i]);
    return CIERTO;
}
