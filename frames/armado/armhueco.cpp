// armhueco.cpp - filling a gap of a layer with bars (armhueco.h).
#include "armhueco.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "barra.h"
#include "defmath.h"
#include "grupos.h"
#include "hueco.h"
#include "portdef.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

// Offers a gap of a layer to a bar and leaves the layer with the gaps that remain. The bar travels
// in a working record: por_poner falls as bars are taken and despl collects their centres. An
// offer shares the bars over the gap's pieces, caps each share and groups the pieces, then lays
// out the bars of each filled piece, spread or packed, and collects the free space as loose
// pieces. These are merged into repeated gaps at the end, when the pieces of all groups are known.
// A refused offer changes neither the layer nor the record.
#define MODULO_FUENTE "armhueco.cpp (PORTICO)"

// This is the largest uint16_t, so gr_distribuye gets no real limit; the cap by width comes
// afterwards in arm_rellena_hueco.
#define ARM_MAX_POR_TRAMO 65535
#define ARM_ANCHO_AGRUPAR 0.3
#define ARM_ALMA_CENTRAR 0.2
#define ARM_RESTO_MINIMO 0.05

// Builds the working record with every bar still to place and the three arrays empty. A null r
// trips the assertion but still gives a zeroed record, which arm_rellena_hueco refuses because
// por_poner is 0. The caller owns the result and releases it with arm_libera_barra.
struct arm_barra *arm_crea_barra(const struct barra_t *r)
{
    ASERTO_PUNTERO(r);
    struct arm_barra *b = (struct arm_barra *)mem_calloc(1, sizeof *b);
    if (r != NULL) {
        b->tipo = r->tipo;
        b->posicion = r->posicion;
        b->sep_max = r->sep_max;
        b->xorg = r->xizq;
        b->xext = r->xder;
        b->diametro = r->diametro;
        b->numero = b->por_poner = r->numero;
    }
    b->ind_capas = arr_Crear(0, elem_U_SHORT, 0);
    b->barras_en_capas = arr_Crear(0, elem_U_SHORT, 0);
    b->despl = arr_Crear(0, elem_PUNTO2D, 0);
    return b;
}

// Releases the three arrays before the record that holds them; null is accepted.
void arm_libera_barra(void *barra)
{
    struct arm_barra *b = (struct arm_barra *)barra;
    if (b == NULL) return;
    arr_Destruir(b->ind_capas);
    arr_Destruir(b->barras_en_capas);
    arr_Destruir(b->despl);
    mem_free(b);
}

namespace {

// The layout of the bars of one piece: centres relative to the piece's
// left end L, nl packed at the left, nr at the right (0, 0 spread).
struct disposicion_t {
    std::vector<double> centros;
    uint16_t nl = 0, nr = 0;
    BOOL agrupada = FALSO;
};

disposicion_t reparte(uint16_t n, double w, double fi, double s, int32_t pos)
{
    disposicion_t d;
    if (n == 0) return d;
    double primero = fi / 2, paso = 0;
    if (n == 1) {
        primero = pos == h_POS_DCHA ? w - fi / 2 : pos == h_POS_CENTRO ? w / 2 : fi / 2;
    } else {
        const double o = (w - fi) / n;
        switch (pos) {
        case h_POS_IZQDA: primero = fi / 2, paso = o; break;
        case h_POS_DCHA: primero = fi / 2 + o, paso = o; break;
        case h_POS_CENTRO: primero = fi / 2 + o / 2, paso = o; break;
        default: primero = fi / 2, paso = (w - fi) / (n - 1); break;
        }
        // Too tight a pitch is widened to fi + s, and the first bar moves back so that the group
        // stays anchored: by the whole growth at the right, by half of it when centred. With w =
        // 0.10, fi = 0.02, s = 0.03 and n = 2 at the right, the pitch goes from 0.04 to 0.05 and
        // the first centre from 0.05 to 0.04, so the last stays at 0.09.
        if (ES_MENOR(paso - fi, s)) {
            const double falta = (n - 1) * (s - (paso - fi));
            if (pos == h_POS_DCHA) primero -= falta;
            if (pos == h_POS_CENTRO) primero -= falta / 2;
            // At the ends the pitch already uses the whole width, so it can only be too tight when
            // n is more than w holds.
            ASERTO(pos != h_POS_EXTREMOS);
            paso = fi + s;
        }
    }
    ASERTO(ES_MENOR_IGUAL(primero + (n - 1) * paso, w - fi / 2));
    for (uint16_t j = 0; j < n; j++) d.centros.push_back(primero + j * paso);
    return d;
}

// Packs the bars at the minimum pitch fi + s against one end, or against both with the odd bar at
// the right: n = 5 gives nl = 2 and nr = 3. The left bars come first in centros, so centros[nl] is
// the first bar of the right pack; the caller relies on that index.
disposicion_t agrupa(uint16_t n, double w, double fi, double s, int32_t pos)
{
    disposicion_t d;
    d.agrupada = CIERTO;
    if (n == 0) return d;
    const double p = fi + s;
    if (pos == h_POS_DCHA) {
        d.nr = n;
    } else if (pos == h_POS_IZQDA || n == 1) {
        d.nl = n;
    } else {
        d.nl = (uint16_t)(n / 2);
        d.nr = (uint16_t)(n - n / 2);
    }
    for (uint16_t j = 0; j < d.nl; j++) d.centros.push_back(fi / 2 + j * p);
    const double der = w - fi / 2 - p * (d.nr - 1);
    for (uint16_t j = 0; j < d.nr; j++) d.centros.push_back(der + j * p);
    if (d.nl > 0 && d.nr > 0) ASERTO(ES_MAYOR_IGUAL(der - fi / 2, p));
    return d;
}

// A piece of a new gap: its role, limits, separations and position kind.
struct trozo_t {
    int papel;
    double izq, der;
    double si, sd;
    int32_t posicion;
    double xorg, xext, xorg_abs, xext_abs;
    int32_t clase_org, clase_ext;
};

// The role decides which pieces may merge into one gap, so giving two pieces the same role is how
// arm_rellena_hueco offers them for merging.
enum { PAPEL_LIBRE, PAPEL_IZQ, PAPEL_DER, PAPEL_EXTREMOS, PAPEL_CENTRO, PAPEL_ENTRE, PAPEL_CARRIL_ORG, PAPEL_CARRIL_EXT };

// Appends the pieces as gaps to the layer: consecutive pieces of one role,
// width, separations and extent make one gap.
void anyade_trozos(struct capa *c, const std::vector<trozo_t> &trozos, double diam_min, double ancho_min_carril)
{
    std::vector<bool> usado(trozos.size(), false);
    for (size_t i = 0; i < trozos.size(); i++) {
        if (usado[i]) continue;
        const trozo_t &t = trozos[i];
        const double ancho = t.der - t.izq;
        const bool carril = t.papel == PAPEL_CARRIL_ORG || t.papel == PAPEL_CARRIL_EXT;
        // A lane is exactly one bar diameter wide, so it is measured against that diameter and not
        // against diam_min, which could reject it.
        const double minimo = carril ? ancho_min_carril : diam_min;
        usado[i] = true;
        // Zero and negative widths are normal here: the sub-gaps are built without testing them,
        // and this is where those with no room are dropped.
        if (ancho <= PORT_TOL || !ES_MENOR(t.xorg, t.xext) || ES_MENOR(ancho, minimo)) continue;
        array_t *sep = arr_Crear(0, elem_PUNTO2D, 0), *rep = arr_Crear(0, elem_DOUBLE, 0);
        arr_AnyadirPunto2D(sep, t.si, t.sd);
        double ultimo = t.izq;
        // The first piece collects the later ones that match it. Each match adds its distance from
        // the previous start to rep and its own pair to sep, so sep has one entry more than rep:
        // starts 0.05, 0.20 and 0.35 give distances 0.15 and 0.15 with three pairs. Starts must
        // grow; a piece that lies at or before the last start is left to open a gap of its own.
        for (size_t k = i + 1; k < trozos.size(); k++) {
            const trozo_t &u = trozos[k];
            if (usado[k] || u.papel != t.papel || !SON_IGUALES(u.der - u.izq, ancho) || u.izq <= ultimo ||
                u.xorg != t.xorg || u.xext != t.xext || u.posicion != t.posicion)
                continue;
            usado[k] = true;
            arr_AnyadirDouble(rep, u.izq - ultimo);
            arr_AnyadirPunto2D(sep, u.si, u.sd);
            ultimo = u.izq;
        }
        arr_AnyadirPuntero(h_huecos_capa(c), h_crea_hueco(t.xorg, t.xext, t.xorg_abs, t.xext_abs, t.clase_org,
                                                          t.clase_ext, t.izq, t.der, sep, rep, t.posicion));
        arr_Destruir(sep);
        arr_Destruir(rep);
    }
}

}  // namespace

// Each return of 0 happens before anything is appended, so a refused offer needs no undoing. The
// layer indices and counts of the record are not touched here, only despl and por_poner.
uint16_t arm_rellena_hueco(struct arm_barra *b, struct capa *c, const struct hueco *h,
                           const struct limites_t *permitido, const struct tr_tramo_t *tramo,
                           const struct arm_oferta_t *o)
{
    ASERTO(b != NULL && c != NULL && h != NULL && permitido != NULL && tramo != NULL && o != NULL);
    if (b == NULL || c == NULL || h == NULL || permitido == NULL || tramo == NULL || o == NULL) return 0;
    if (b->por_poner == 0 || !(b->diametro > 0)) return 0;
    const double fi = b->diametro, s = std::max(fi, o->sepHorMin);
    const int32_t codigo = b->tipo == BARRA_POS ? h_CODIGO_POSITIVO : h_CODIGO_NEGATIVO;
    if (!h_admite_barra(h, b->xorg, b->xext, o->con_clases, codigo)) return 0;
    double a = 0, zb = 0, bb = 0, zt = 0;
    rec_GetLimites(permitido, &a, &zb, &bb, &zt);
    uint16_t p0 = 0, p1 = 0;
    if (!h_tramos_solapados(h, a, bb, &p0, &p1)) return 0;
    const uint16_t n = h_num_tramos_hueco(h);
    // p0 and p1 are both included; cuenta is indexed from p0, while the gap's own pieces are
    // indexed from 0.
    const uint16_t m = (uint16_t)(p1 - p0 + 1);
    std::vector<uint16_t> cuenta(m, 0);
    const int estrategia = h->posicion == h_POS_IZQDA ? 0 : h->posicion == h_POS_DCHA ? 1 : 2;
    gr_distribuye(b->por_poner, m, cuenta.data(), ARM_MAX_POR_TRAMO, estrategia);
    // The usable width and left end of piece k, clipped to the allowed
    // range at the first and the last piece offered.
    auto util = [&](uint16_t k, bool recorta, double *L) {
        double lo = 0, hi = 0;
        h_limites_utiles(h, k, fi, &lo, &hi);
        if (recorta && k == p0) lo = std::max(lo, a);
        if (recorta && k == p1) hi = std::min(hi, bb);
        *L = lo;
        return std::max(hi - lo, 0.0);
    };
    uint32_t total = 0;
    for (uint16_t i = 0; i < m; i++) {
        double L = 0;
        const int cabe = bar_num_barras_caben(util((uint16_t)(p0 + i), true, &L), fi, s);
        // What a piece cannot hold is not passed on to another piece; it stays in por_poner. If 5
        // bars are shared as 3 and 2 and the first piece holds only 2, the offer takes 4 and
        // leaves 1.
        cuenta[i] = (uint16_t)std::min<int>(cuenta[i], std::max(cabe, 0));
        total += cuenta[i];
    }
    if (total == 0) return 0;
    const double libre = h_ancho_libre_capa(c, b->xorg, b->xext, o->con_clases, codigo);
    // The free width is divided by one more than the bars to be taken. A free width of 1.0 with 3
    // bars gives 0.25 and packs them; with 2 bars it gives 0.33 and spreads them.
    const BOOL agrupar = o->competidores != 0 && n <= 2 && ES_MENOR_IGUAL(libre / (total + 1), ARM_ANCHO_AGRUPAR);
    // The groups over every piece of the gap (the pieces not offered get none).
    std::vector<uint16_t> todas(n, 0);
    // The groups must cover the pieces outside p0..p1 as well, with a count of 0, or their free
    // space would be missing from the gaps rebuilt below.
    for (uint16_t i = 0; i < m; i++) todas[p0 + i] = cuenta[i];
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint16_t k = 0; k < n; k++) {
        double si = 0, sd = 0;
        h_separaciones_tramo(h, k, &si, &sd);
        arr_AnyadirPunto2D(puntos, si, sd);
    }
    array_t *grupos = gr_agrupa_posiciones(n, todas.data(), puntos);
    arr_Destruir(puntos);
    // The bar touches the layer's upper limit in the top zone and its lower limit otherwise, so
    // its centre lies one radius inside.
    const double dz = o->superior ? c->dz_arriba - fi / 2 : c->dz_abajo + fi / 2;
    double ancho_alma = 0;
    tr_dimensiones_tramo(tramo, &ancho_alma, NULL, NULL, NULL, NULL, NULL);
    // Along the frame: the extent of the sub-gaps and the remnants.
    const double x_ini = std::max(tramo->xorg, h->xorg), x_fin = std::min(tramo->xext, h->xext);
    const BOOL antes = ES_MAYOR_IGUAL(b->xorg - x_ini, ARM_RESTO_MINIMO);
    const BOOL despues = ES_MAYOR_IGUAL(x_fin - b->xext, ARM_RESTO_MINIMO);
    trozo_t base = {PAPEL_LIBRE, 0, 0, s, s, h->posicion, h->xorg, h->xext, h->xorg_abs, h->xext_abs, h->clase_org,
                    h->clase_ext};
    // The sub-gaps are cut to the stretch the bar covers. The rest of the gap's length returns at
    // the end as copies of the whole gap, so both parts must use the same limits of the bar.
    if (o->pasada_negativos) {
        base.xorg = std::max(h->xorg, b->xorg);
        base.xext = std::min(h->xext, b->xext);
    }
    std::vector<trozo_t> trozos;
    bool remanentes = false;
    uint16_t tomadas = 0;
    for (uint32_t gi = 0; gi < arr_GetNumElementos(grupos); gi++) {
        // A group stands for num pieces that start at pos and lie dist apart, and id is the number
        // of bars each of them takes. With pos = 1, dist = 2 and num = 3 it covers pieces 1, 3 and
        // 5.
        const struct grupo *g = (const struct grupo *)arr_GetPuntero(grupos, gi);
        if (g->id == 0) {
            // Free pieces keep their gap.
            for (uint16_t t = 0; t < g->num; t++) {
                const uint16_t k = (uint16_t)(g->pos + t * g->dist);
                trozo_t l = base;   // during the negative pass, the bar's stretch
                l.papel = PAPEL_LIBRE;
                l.posicion = h->posicion;
                h_limites_tramo_hueco(h, k, &l.izq, &l.der);
                h_separaciones_tramo(h, k, &l.si, &l.sd);
                trozos.push_back(l);
            }
            continue;
        }
        remanentes = true;
        for (uint16_t t = 0; t < g->num; t++) {
            const uint16_t k = (uint16_t)(g->pos + t * g->dist);
            int32_t pos = h->posicion;
            // Resolves the gap's position for this piece. A gap of one piece centres a single
            // unpacked bar in a wide web and otherwise fills from the ends; with more pieces the
            // first leans left, the last right and the inner ones are centred, so that the outer
            // bars sit at the outer sides.
            if (pos == h_POS_EXTREMOS || (pos == h_POS_CENTRO && agrupar)) {
                if (n == 1)
                    pos = g->id == 1 && ancho_alma > ARM_ALMA_CENTRAR && !agrupar ? h_POS_CENTRO : h_POS_EXTREMOS;
                else
                    pos = k == 0 ? h_POS_IZQDA : k == n - 1 ? h_POS_DCHA : h_POS_CENTRO;
            }
            // Inner pieces of a group of three or more take their full usable width, are never
            // packed and follow the gap's own position.
            const bool medio = g->num > 2 && t > 0 && t + 1 < g->num;
            double L = 0;
            const double w = util(k, !medio, &L);
            const BOOL empaqueta = agrupar && pos != h_POS_CENTRO && !medio;
            const disposicion_t d = empaqueta ? agrupa(g->id, w, fi, s, pos)
                                              : reparte(g->id, w, fi, s, medio ? h->posicion : pos);
            std::vector<double> centros;
            for (double x : d.centros) {
                // The layout is relative to the piece, whereas despl and the sub-gaps need the
                // coordinate across the section, hence the added L.
                centros.push_back(L + x);
                arr_AnyadirPunto2D(b->despl, L + x, dz);
            }
            tomadas = (uint16_t)(tomadas + g->id);
            // Across: the sub-gaps beside and between the new bars, from the
            // piece's usable range for them.
            double ui = 0, ud = 0;
            // This range is not clipped to the allowed rectangle, so space the bar could not use
            // remains available in the sub-gaps.
            h_limites_utiles(h, k, fi, &ui, &ud);
            // A clear spacing s is kept beside the outermost bars. With a usable range 0 to 0.30,
            // fi = 0.02, s = 0.03 and centres 0.01 and 0.29, the outer sub-gaps come out 0.03
            // below zero and are dropped later, and 0.05 to 0.25 remains between the bars. At
            // least one bar is present, because id is not 0.
            const double izq_fin = centros.front() - fi / 2 - s, der_ini = centros.back() + fi / 2 + s;
            trozo_t ti = base, td = base;
            ti.izq = ui, ti.der = izq_fin;
            td.izq = der_ini, td.der = ud;
            const double wi = ti.der - ti.izq, wd = td.der - td.izq;
            std::vector<trozo_t> entre;
            if (d.agrupada) {
                if (d.nl > 0 && d.nr > 0) {
                    trozo_t tc = base;
                    tc.papel = PAPEL_CENTRO;
                    tc.posicion = h_POS_CENTRO;
                    tc.izq = centros[d.nl - 1] + fi / 2 + s;
                    tc.der = centros[d.nl] - fi / 2 - s;
                    entre.push_back(tc);
                }
            } else {
                for (size_t j = 0; j + 1 < centros.size(); j++) {
                    trozo_t te = base;
                    te.papel = PAPEL_ENTRE;
                    te.posicion = h_POS_CENTRO;
                    te.izq = centros[j] + fi / 2 + s;
                    te.der = centros[j + 1] - fi / 2 - s;
                    entre.push_back(te);
                }
            }
            // The bars of a spread layout are equally spaced, so the first space between them
            // stands for all; -1 means there is none.
            const double we = entre.empty() ? -1 : entre.front().der - entre.front().izq;
            auto exteriores = [&](int32_t filled) {
                // Equal outer widths share one role and position, which lets them merge into one
                // repeated gap.
                if (SON_IGUALES(wi, wd)) {
                    ti.papel = td.papel = PAPEL_EXTREMOS;
                    ti.posicion = td.posicion = filled;
                } else {
                    ti.papel = PAPEL_IZQ, td.papel = PAPEL_DER;
                    ti.posicion = filled == h_POS_CENTRO ? h_POS_CENTRO : h_POS_IZQDA;
                    td.posicion = filled == h_POS_CENTRO ? h_POS_CENTRO : h_POS_DCHA;
                }
            };
            // An outer sub-gap as wide as the spaces between spread bars takes their role and a
            // centred position, so that it can join their repeated gap. Beside a pack at one end
            // the free space keeps that end's position, so later bars continue next to the pack.
            switch (pos) {
            case h_POS_IZQDA:
                ti.papel = PAPEL_IZQ, ti.posicion = h_POS_IZQDA;
                if (d.agrupada)
                    td.papel = PAPEL_DER, td.posicion = h_POS_IZQDA;
                else {
                    td.posicion = h_POS_CENTRO;
                    td.papel = we >= 0 && SON_IGUALES(wd, we) ? PAPEL_ENTRE : PAPEL_DER;
                }
                break;
            case h_POS_DCHA:
                td.papel = PAPEL_DER, td.posicion = h_POS_DCHA;
                if (d.agrupada)
                    ti.papel = PAPEL_IZQ, ti.posicion = h_POS_DCHA;
                else {
                    ti.posicion = h_POS_CENTRO;
                    ti.papel = we >= 0 && SON_IGUALES(wi, we) ? PAPEL_ENTRE : PAPEL_IZQ;
                }
                break;
            case h_POS_CENTRO:
                if (!d.agrupada && we >= 0 && SON_IGUALES(wi, we) && SON_IGUALES(wd, we)) {
                    ti.papel = td.papel = PAPEL_ENTRE;
                    ti.posicion = td.posicion = h_POS_CENTRO;
                } else
                    exteriores(h->posicion == h_POS_EXTREMOS ? h_POS_EXTREMOS : h_POS_CENTRO);
                break;
            default: exteriores(h_POS_EXTREMOS); break;
            }
            // Left, between, right: the starts must grow in this order, because anyade_trozos
            // merges only forward.
            trozos.push_back(ti);
            trozos.insert(trozos.end(), entre.begin(), entre.end());
            trozos.push_back(td);
            // Along the frame, outside the negative pass: the lanes of the
            // new bars before and after the bar.
            if (!o->pasada_negativos) {
                std::vector<double> carriles;
                if (!d.agrupada)
                    carriles = centros;
                else {
                    // Packed bars do not open a lane each. Only the first bar of a pack does, in
                    // the first and last pieces of the group, and beside a left pack the right one
                    // does so only in the first piece.
                    if (d.nl > 0 && (t == 0 || t + 1 == g->num)) carriles.push_back(centros.front());
                    if (d.nl > 0 && d.nr > 0 && t == 0) carriles.push_back(centros[d.nl]);
                    if (d.nl == 0 && (t == 0 || t + 1 == g->num)) carriles.push_back(centros.front());
                }
                for (double x : carriles) {
                    trozo_t l = base;
                    l.izq = x - fi / 2, l.der = x + fi / 2;
                    l.posicion = h_POS_CENTRO;
                    if (antes) {
                        l.papel = PAPEL_CARRIL_ORG;
                        // The lane stops where the bar begins and takes the bar's type as its
                        // class at that end, but its absolute limit runs on to the bar's far end.
                        // The lane after the bar mirrors this.
                        l.xorg = h->xorg, l.xext = b->xorg, l.xorg_abs = h->xorg_abs, l.xext_abs = b->xext;
                        l.clase_org = h->clase_org, l.clase_ext = b->tipo;
                        trozos.push_back(l);
                    }
                    if (despues) {
                        l.papel = PAPEL_CARRIL_EXT;
                        l.xorg = b->xext, l.xext = h->xext, l.xorg_abs = b->xorg, l.xext_abs = h->xext_abs;
                        l.clase_org = b->tipo, l.clase_ext = h->clase_ext;
                        trozos.push_back(l);
                    }
                }
            }
        }
    }
    arr_DestruirPunteros(grupos, gr_libera_grupo);
    // During the negative pass the gap is cut at the bar's extent.
    if (o->pasada_negativos && remanentes) {
        for (int lado = 0; lado < 2; lado++) {
            if (!(lado == 0 ? antes : despues)) continue;
            struct hueco *r = h_copia_hueco(h);
            if (lado == 0)
                r->xorg = x_ini, r->xext = b->xorg;
            else
                r->xorg = b->xext, r->xext = x_fin;
            arr_AnyadirPuntero(h_huecos_capa(c), r);
        }
    }
    ASERTO(o->diam_min > 0);
    anyade_trozos(c, trozos, o->diam_min, fi);
    ASERTO(tomadas <= b->por_poner);
    // The minimum keeps the unsigned count from wrapping below zero.
    b->por_poner = (uint16_t)(b->por_poner - std::min(tomadas, b->por_poner));
    return tomadas;
}
