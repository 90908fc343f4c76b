// obbaralv.cpp - negative bars of hollow-core floors (obbaralv.h).
#define MODULO_FUENTE "obBarAlv (LOSAS)"

#include "obbaralv.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "alialvpl.h"
#include "alvplapa.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "bordes.h"
#include "bpl.h"
#include "convers.h"
#include "defmath.h"
#include "dlginfo.h"
#include "extalipa.h"
#include "panyo.h"
#include "planta.h"
#include "poligon.h"
#include "recintos.h"
#include "reticula.h"
#include "rpa.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"

// Works out the negative bars of a floor's hollow-core panels, their groups and the alignments
// that join groups across panels. Each panel gets a work record (bbp_t) in coordinates turned to
// its own direction, where a level is the position across it. Border levels are spread from panel
// to panel under shared numbers, bands between borders become groups, and bars are spaced inside
// the bands; they are then extended, split into uniform groups and written to the panels. The
// stages run in the fixed order of obBarAlv_obtener_barras, each using what the one before left in
// the records. A record marked fallo drops out of later stages while the others go on.
#define RECUBRIMIENTO_CM 1.5
// Length past which the list of bars that could not be extended is closed with an ellipsis; the
// bar that crosses the limit is still written whole.
#define MAX_TEXTO_ERROR 300

namespace {

// A level that limits bands. The number id is shared by the panels the border reaches, and 0 means
// not numbered yet; usado tells that grupos has already put it in a group.
struct borde_t {
    double valor;
    long id;
    bool usado;
};

// Extent of one support across the panel: either pilar or viga is set. The limits start crossed
// over, so the first level given to ensancha sets both.
struct lim_pilar_viga_t {
    double y_min = 1e100, y_max = -1e100;
    bigpilar_t *pilar = NULL;
    viga_t *viga = NULL;
    std::vector<trozo_viga_t *> trozos;   // the beam's pieces that bound the panel
};

// A band between two borders, named by their numbers because the same number can be found in
// several panels. The levels come later, from niveles_y_bandas. The bar fields are positions in
// bbp_t::barras, -1 until filled, and marcado says the gap above the band has been dealt with.
struct grupo_bordes_t {
    long id_grupo, id_borde_inferior, id_borde_superior;
    double nivel_inferior = 0, nivel_superior = 0;
    bool marcado = false;
    uint32_t num_barras = 0;
    int primera_barra = -1, ultima_barra = -1, barra_referencia = -1;
    double nivel_primera_barra = 0;
    grupo_barras_alveoplaca_t *grupo_barras = NULL;
};

// One bar at a level of one panel. Pieces of the same bar in different panels share id_barra,
// which is how ensancha_barras finds them. barra_alveoplaca is the bar stored in the panel, NULL
// until barras_panyos has run.
struct barra_t {
    long id_barra;
    double valor_barra, ancho_m;
    punto_t origen{}, extremo{}, origen_exterior{}, extremo_exterior{}, borde_origen{}, borde_extremo{};
    double longitud_origen_m = 0, longitud_extremo_m = 0;
    bool extendida = false;
    barra_alveoplaca_t *barra_alveoplaca = NULL;
};

struct bbp_t {
    panyo_t *panyo;
    int numero;   // 1-based position of the panel in the floor
    double cos, sin;
    double nivel_minimo = 0, nivel_maximo = 0;
    // In ascending level, with nivel_minimo first and nivel_maximo last; da_borde inserts in place
    // and relies on that order.
    std::vector<borde_t> bordes_barras;
    lista_t *contornos = NULL;   // vl_t lists of the outlines, the outer first
    lista_t *region = NULL;      // the outer contour's own points
    std::vector<bbp_t *> vecinos;
    std::vector<lim_pilar_viga_t> limites_apoyos;
    std::vector<grupo_bordes_t> grupos_bordes;
    // Groups refer to bars by position because this vector moves while barras() fills it; later
    // stages may hold pointers into it as it no longer grows.
    std::vector<barra_t> barras;
    // Levels of the inner plate borders, in the order of the panel's borders; barras_panyos uses
    // them to tell which plate a bar falls on.
    std::vector<double> niveles_placas;
    lista_t *extension = NULL;   // shared by the records of one set; the first owns it
    bool extension_propia = false;
    bool fallo = false;
};

struct trabajo_t {
    planta_uni_t *planta;
    bool no_agrupar;   // NO_AGRUPAR_ALV, read once an operation
    std::vector<bbp_t *> bbps;
    // Holds just the hollow-core panels that have plates, so a failed search means a panel that
    // takes no part.
    std::unordered_map<const panyo_t *, bbp_t *> de_panyo;
    // Continuation sets already found, by the level a bar runs at (level
    // offset, with or without topping): a panel inside one of the same
    // level has the same set.
    struct continuos_t {
        int16_t desnivel;
        bool capa;
        lista_t *lista;
        std::unordered_set<const panyo_t *> panyos;
    };
    std::vector<continuos_t> continuos;
};

// Level of a point across the panel: with cos 1 and sin 0 it is y, with cos 0 and sin 1 it is -x.
// a_lo_largo gives the other coordinate and punto_de turns the pair back into floor coordinates.
double nivel_de(const bbp_t *b, const punto_t *p) { return -p->x * b->sin + p->y * b->cos; }
double a_lo_largo(const bbp_t *b, const punto_t *p) { return p->x * b->cos + p->y * b->sin; }
punto_t punto_de(const bbp_t *b, double x, double y) { return punto_t{x * b->cos - y * b->sin, x * b->sin + y * b->cos}; }
bool en_banda(const bbp_t *b, double v) { return ES_MAYOR_IGUAL(v, b->nivel_minimo) && ES_MENOR_IGUAL(v, b->nivel_maximo); }

// A step of the panel's geometry failed: reported once, with its number.
void falla(bbp_t *b, const char *texto)
{
    if (!b->fallo) {
        const std::string t = std::string(texto) + " (pa\xA4o " + std::to_string(b->numero) + ")";
        error_aserto(t.c_str(), MODULO_FUENTE, __LINE__);
    }
    // Set after the test above, so later failures of the same panel are silent.
    b->fallo = true;
}


alv_panyo_t *alv(const bbp_t *b) { return pa_datos_alveoplaca(b->panyo); }

/* ---------------------------------------------------------------- cuts */

// The cut points of the line through p along (c, s) with the region, in
// order along the line, repeated points dropped.
std::vector<punto_t> cortes(const punto_t *p, double c, double s, const lista_t *region)
{
    std::vector<punto_t> r;
    if (region == NULL || l_longitud(region) < 3) return r;
    // A second point one unit along the direction, as the line is given by two points.
    const punto_t q{p->x + c, p->y + s};
    lista_t *l = r_cortes_recta(p, &q, region);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) r.push_back(*(punto_t *)l_dato(n));
    r_libera(l);
    // Sorted by the signed distance from p along the direction. This has to come before the
    // repeats are dropped, since just neighbouring points are compared, and callers take the first
    // and last as the two ends.
    std::stable_sort(r.begin(), r.end(), [&](const punto_t &a, const punto_t &b) {
        return (a.x - p->x) * c + (a.y - p->y) * s < (b.x - p->x) * c + (b.y - p->y) * s;
    });
    std::vector<punto_t> u;
    for (const punto_t &x : r)
        if (u.empty() || !p_igual(&u.back(), &x)) u.push_back(x);
    return u;
}

}   // namespace

void obBarAlv_anyade_barra_no_extendida(std::string *texto, const punto_t *origen, const punto_t *extremo)
{
    const std::string fin = ", ...";
    // The text grows past the limit once and is then closed, so however many bars fail the message
    // stays short.
    if (texto->size() > MAX_TEXTO_ERROR) return;   // already closed
    char e[128];
    snprintf(e, sizeof e, "(%.2f, %.2f) - (%.2f, %.2f)", origen->x, origen->y, extremo->x, extremo->y);
    if (!texto->empty()) *texto += ", ";
    *texto += e;
    if (texto->size() > MAX_TEXTO_ERROR) *texto += fin;
}

// Gives the first and last cut, so on a concave outline the segment can pass over a notch. With
// solo_1 a single cut is enough and *o equals *e. On FALSO neither is written.
BOOL obBarAlv_cortes_recta(const punto_t *punto, double c, double s, const lista_t *contorno, BOOL solo_1, punto_t *o,
                           punto_t *e)
{
    const std::vector<punto_t> v = cortes(punto, c, s, contorno);
    const bool bien = v.size() > 1 || (v.size() == 1 && solo_1);
    ASERTO_TEXTO(!v.empty(), "!l_vacia(lord)");
    if (!bien) return FALSO;
    *o = v.front();
    *e = v.back();
    return CIERTO;
}

// Decides which panels may share borders, groups and alignments: both hollow-core with plates, at
// the same level offset, with equal topping, parallel and with the same plate name.
BOOL obBarAlv_alveoplacas_compatibles_para_alineacion(const panyo_t *p1, const panyo_t *p2)
{
    if (p1 == NULL || p2 == NULL) return FALSO;
    if (pa_tipo_panyo(p1) != PANYO_ALVEOPLACA || pa_tipo_panyo(p2) != PANYO_ALVEOPLACA) return FALSO;
    const alv_panyo_t *a1 = pa_datos_alveoplaca(p1), *a2 = pa_datos_alveoplaca(p2);
    if (a1 == NULL || a2 == NULL) return FALSO;
    if (pa_desnivel(p1) != pa_desnivel(p2)) return FALSO;
    if (a1->datos_alv.espesor_capa_compresion_cm != a2->datos_alv.espesor_capa_compresion_cm) return FALSO;
    if (alvplapa_num_elementos(a1) == 0 || alvplapa_num_elementos(a2) == 0) return FALSO;
    // This is the sine of the angle between the two directions, so the limit allows about 0.00001
    // radians.
    if (std::fabs(pa_seno(p1) * pa_coseno(p2) - pa_coseno(p1) * pa_seno(p2)) > 0.00001) return FALSO;
    const char *n1 = a1->nombre_alveoplaca != NULL ? a1->nombre_alveoplaca : "";
    const char *n2 = a2->nombre_alveoplaca != NULL ? a2->nombre_alveoplaca : "";
    return cad_cadenas_compara(n1, n2) == 0 ? CIERTO : FALSO;
}

namespace {

/* ---------------------------------------------------------------- work records */

double nivel_borde_alveoplaca(const bbp_t *b, const borde_alveoplaca_t *ba)
{
    if (ba == NULL || ba->num_bordes == 0 || ba->bordes == NULL) return 0.0;
    // A plate border runs along the panel, so its two points should share one level; the first is
    // used.
    const double yo = nivel_de(b, &ba->bordes[0]), ye = nivel_de(b, &ba->bordes[1]);
    ASERTO_TEXTO(SON_IGUALES(yo, ye), "SON_IGUALES(ygO, ygE)");
    return yo;
}

void ensancha(lim_pilar_viga_t &l, double y)
{
    l.y_min = std::min(l.y_min, y);
    l.y_max = std::max(l.y_max, y);
}

// Fills one record: compatible neighbours, outlines, usable band, extents of the supports and
// continuation set. It looks the neighbours up in de_panyo, so every record must be registered
// before the first call.
void prepara(trabajo_t &t, bbp_t *b)
{
    panyo_t *pa = b->panyo;
    // Neighbours.
    lista_t *alr = pl_panyos_alrededor(pa, t.planta);
    for (nodo_lista_t *n = l_primero(alr); n != NULL; n = l_siguiente(n, alr)) {
        panyo_t *v = (panyo_t *)l_dato(n);
        if (!obBarAlv_alveoplacas_compatibles_para_alineacion(pa, v)) continue;
        auto it = t.de_panyo.find(v);
        ASERTO_TEXTO(it != t.de_panyo.end(), "bbp != NULL");
        if (it != t.de_panyo.end()) b->vecinos.push_back(it->second);
    }
    l_destruir(alr);
    // Outlines.
    b->contornos = pa_vertices_de_recinto(pa, 2, NULL, NULL, t.planta);
    const lista_t *ext = b->contornos != NULL ? (const lista_t *)l_cabeza(b->contornos) : NULL;
    // Without an outline the region is an empty list, not NULL, so later walks over it need no
    // test.
    b->region = ext != NULL ? vl_puntos(ext, FALSO) : l_crear();
    // Band.
    const alv_panyo_t *a = alv(b);
    const uint32_t nb = a->bordes_alveoplaca != NULL ? arr_GetNumElementos(a->bordes_alveoplaca) : 0;
    double lo = 0, hi = 0;
    if (nb > 0) {
        const double y0 = nivel_borde_alveoplaca(b, alvplapa_borde(a, 0)),
                     y1 = nivel_borde_alveoplaca(b, alvplapa_borde(a, nb - 1));
        // The plate borders may run in either direction across the panel, hence the minimum and
        // maximum.
        lo = std::min(y0, y1), hi = std::max(y0, y1);
    }
    double vmin = DBL_MAX, vmax = -DBL_MAX;
    for (nodo_lista_t *n = l_primero(b->region); n != NULL; n = l_siguiente(n, b->region)) {
        const double v = nivel_de(b, (const punto_t *)l_dato(n));
        vmin = std::min(vmin, v), vmax = std::max(vmax, v);
    }
    if (l_vacia(b->region)) vmin = vmax = 0.0;
    // Moves the limits strictly inside the outline on whole millimetres, so that a line at a limit
    // does not run along a side. With vmin 0 and vmax 3.6, rounding gives 0 and 3.6, which are not
    // inside, so they become 0.001 and 3.599. The 0.00001 keeps rounding noise from costing one
    // more millimetre.
    double nmin = std::ceil(1000 * vmin - 0.00001) / 1000;
    if (!ES_MAYOR(nmin, vmin)) nmin += 0.001;
    double nmax = std::floor(1000 * vmax + 0.00001) / 1000;
    if (!ES_MENOR(nmax, vmax)) nmax -= 0.001;
    // The outer plate borders narrow the band further: no bar goes where the plates do not reach.
    b->nivel_minimo = prec_redondea_decimales(std::max(nmin, lo), 3);
    b->nivel_maximo = prec_redondea_decimales(std::min(nmax, hi), 3);
    b->bordes_barras = {{b->nivel_minimo, 0, false}, {b->nivel_maximo, 0, false}};
    // Extents of the supports across the panel.
    auto de_pilar = [&](bigpilar_t *bp) -> lim_pilar_viga_t * {
        for (lim_pilar_viga_t &l : b->limites_apoyos)
            if (l.pilar == bp) return &l;
        return NULL;
    };
    // The pointers these two searches return go stale when limites_apoyos grows, so they are used
    // before the next push_back.
    auto de_viga = [&](viga_t *vi) -> lim_pilar_viga_t * {
        for (lim_pilar_viga_t &l : b->limites_apoyos)
            if (l.viga == vi) return &l;
        return NULL;
    };
    const uint16_t ntr = pa_num_trozos_viga(pa);
    trozo_viga_t **trs = pa_trozos_viga(pa);
    for (uint16_t i = 0; i < ntr; i++)
        for (apoyo_t *ap : {trs[i]->apOrg, trs[i]->apExt}) {
            if (ap == NULL || ap->tipo != APO_PILAR || ap->pilar_o_trozos == NULL) continue;
            bigpilar_t *bp = (bigpilar_t *)ap->pilar_o_trozos;
            // A column can support several pieces around the panel; it is recorded once, with the
            // extent of its whole section.
            if (de_pilar(bp) != NULL) continue;
            lim_pilar_viga_t l;
            l.pilar = bp;
            if (bp_es_circ(bp)) {
                const double yc = nivel_de(b, bp_centro(bp)), r = bp_radio(bp);
                ensancha(l, yc - r), ensancha(l, yc + r);
            } else if (const poligono_t *pg = bp_poligono(bp)) {
                for (int32_t k = 1; k <= pg_caras(pg); k++) ensancha(l, nivel_de(b, pg_vertice(k, pg)));
            }
            b->limites_apoyos.push_back(l);
        }
    // One record for each beam, gathering its pieces along this panel. Their support points give a
    // first extent, which the outline below may widen.
    for (uint16_t i = 0; i < ntr; i++) {
        viga_t *vi = trs[i]->viga;
        lim_pilar_viga_t *l = de_viga(vi);
        if (l == NULL) {
            b->limites_apoyos.push_back(lim_pilar_viga_t{});
            l = &b->limites_apoyos.back();
            l->viga = vi;
        }
        l->trozos.push_back(trs[i]);
        for (apoyo_t *ap : {trs[i]->apOrg, trs[i]->apExt})
            if (ap != NULL) ensancha(*l, nivel_de(b, &ap->punto));
    }
    if (ext != NULL)
        for (nodo_lista_t *n = l_primero(ext); n != NULL; n = l_siguiente(n, ext)) {
            const vl_t *vl = (const vl_t *)l_dato(n);
            // The outline is closed, so the side after the last vertex ends at the first.
            nodo_lista_t *m = l_siguiente(n, ext) != NULL ? l_siguiente(n, ext) : l_primero(ext);
            const double y0 = nivel_de(b, &vl->punto), y1 = nivel_de(b, &((const vl_t *)l_dato(m))->punto);
            lim_pilar_viga_t *l = NULL;
            switch (vl->vlTipo) {
            case VL_VIGA:
            case VL_HUECO: l = de_viga((viga_t *)vl->vlElemento); break;
            case VL_PILAR:
            case VL_PILAR_VERTICE:
                l = de_pilar((bigpilar_t *)vl->vlElemento);
                ASERTO_TEXTO(l != NULL, "lim_pilar_viga != NULL");
                break;
            default: ERROR_INTERNO(); break;
            }
            // Beams that own no piece of this panel have no record and are passed over.
            if (l != NULL) ensancha(*l, y0), ensancha(*l, y1);
        }
    const int16_t desnivel = pa_desnivel(pa);
    const bool capa = alvplapa_capa_compresion_cm(a) > 0;
    for (const trabajo_t::continuos_t &c : t.continuos)
        if (c.desnivel == desnivel && c.capa == capa && c.panyos.count(pa) != 0) {
            // extension_propia stays false here, so libera frees the shared list once, through the
            // record that obtained it.
            b->extension = c.lista;   // shared, the first record's
            return;
        }
    b->extension = extalipa_panyos_continuos(pa, t.planta, RECUBRIMIENTO_CM);
    b->extension_propia = true;
    trabajo_t::continuos_t c{desnivel, capa, b->extension, {}};
    for (nodo_lista_t *n = l_primero(b->extension); n != NULL; n = l_siguiente(n, b->extension))
        c.panyos.insert((const panyo_t *)l_dato(n));
    t.continuos.push_back(std::move(c));
}

/* ---------------------------------------------------------------- spreading a border */

// 1 when the border went into R's band, 0 outside it.
int da_borde(bbp_t *R, double v, long n)
{
    // Levels outside the band are refused first. Since the last border is the band's maximum, the
    // search below must then find a border at or above v.
    if (!en_banda(R, v)) return 0;
    size_t nb = 0;
    const size_t nbs = R->bordes_barras.size();
    while (nb < nbs && ES_MENOR(R->bordes_barras[nb].valor, v)) nb++;
    if (nb >= nbs) {
        falla(R, "nb < nbs && *se_anyade");
        return 0;
    }
    borde_t &b = R->bordes_barras[nb];
    if (!SON_IGUALES(b.valor, v)) {
        ASERTO_TEXTO(nb > 0, "nb > 0");
        if (nb == 0) return 0;
        // Goes in front of the first higher border, keeping the order. With borders at 0.001 and
        // 3.599, a level of 1.2 lands between them.
        R->bordes_barras.insert(R->bordes_barras.begin() + (long)nb, borde_t{v, n, false});
        return 1;
    }
    // A border already stands at this level. If unnumbered it takes n; if it holds another number
    // the answer is 0, and the spreading stops at this panel.
    if (b.id == 0) b.id = n;
    return b.id == n ? 1 : 0;
}

bool en_lista(const std::vector<bbp_t *> &l, const bbp_t *b) { return std::find(l.begin(), l.end(), b) != l.end(); }

// The records R reaches at level v.
std::vector<bbp_t *> alcanzables(trabajo_t &t, bbp_t *R, double v, const punto_t &o, const punto_t &e)
{
    // Collects the panels that share a support with R at level v, then keeps the compatible
    // neighbours that the bar line o-e covers.
    std::vector<bbp_t *> r;
    bool alguno = false;
    for (bbp_t *x : R->vecinos) alguno = alguno || en_banda(x, v);
    // Saves the search through the supports when no neighbour has v in its band.
    if (!alguno) return r;
    std::vector<panyo_t *> panyos;
    auto anyade = [&](panyo_t *pa) {
        if (pa != NULL && std::find(panyos.begin(), panyos.end(), pa) == panyos.end()) panyos.push_back(pa);
    };
    for (const lim_pilar_viga_t &l : R->limites_apoyos) {
        if (!ES_MENOR_IGUAL(l.y_min, v) || !ES_MAYOR_IGUAL(l.y_max, v)) continue;
        if (l.pilar != NULL) {
            lista_t *ps = pl_panyos_en_pilar(l.pilar, NULL, t.planta);
            for (nodo_lista_t *n = l_primero(ps); n != NULL; n = l_siguiente(n, ps)) anyade((panyo_t *)l_dato(n));
            l_destruir(ps);
            continue;
        }
        const trozo_viga_t *mayor = NULL, *menor = NULL;
        double ymayor = -DBL_MAX, ymenor = DBL_MAX, ymax_todos = -DBL_MAX, ymin_todos = DBL_MAX;
        bool contiene = false;
        for (const trozo_viga_t *tr : l.trozos) {
            const double y0 = nivel_de(R, &tr->apOrg->punto), y1 = nivel_de(R, &tr->apExt->punto);
            const double a = std::min(y0, y1), b = std::max(y0, y1);
            if (ES_MENOR_IGUAL(a, v) && ES_MAYOR_IGUAL(b, v)) {
                // A piece under the bar line leads to the panels on its two sides, but just when R
                // is one of them.
                contiene = true;
                if (tr->panyo1 == R->panyo || tr->panyo2 == R->panyo) anyade(tr->panyo1), anyade(tr->panyo2);
            }
            if (b > ymayor) ymayor = b, mayor = tr;
            if (a < ymenor) ymenor = a, menor = tr;
            ymax_todos = std::max(ymax_todos, b), ymin_todos = std::min(ymin_todos, a);
        }
        // No piece spans v although the beam's widened extent does. Above all pieces the one
        // reaching highest serves, below them the lowest; a level in a gap between pieces reaches
        // nothing.
        if (!contiene) {
            const trozo_viga_t *tr = ES_MAYOR(v, ymax_todos) ? mayor : ES_MENOR(v, ymin_todos) ? menor : NULL;
            if (tr != NULL) anyade(tr->panyo1), anyade(tr->panyo2);
        }
    }
    for (panyo_t *pa : panyos) {
        auto it = t.de_panyo.find(pa);
        if (it == t.de_panyo.end()) continue;
        bbp_t *x = it->second;
        if (!en_lista(R->vecinos, x) || !en_banda(x, v)) continue;
        // At a limit of its band the neighbour is taken without cutting its outline.
        if (SON_IGUALES(x->nivel_minimo, v) || SON_IGUALES(x->nivel_maximo, v)) {
            r.push_back(x);
            continue;
        }
        punto_t xo, xe;
        const punto_t p = punto_de(x, 0.0, v);
        if (!obBarAlv_cortes_recta(&p, x->cos, x->sin, x->region, CIERTO, &xo, &xe)) continue;
        const bool o_entre = p_normal_corta(&xo, &o, &e), e_entre = p_normal_corta(&xe, &o, &e);
        ASERTO_TEXTO(o_entre == e_entre, "o_entre == e_entre");
        // The neighbour counts when its own stretch at v lies between the ends the extended bar
        // reaches; both ends of the stretch are expected to agree.
        if (o_entre) r.push_back(x);
    }
    return r;
}

// Spreads the border at level v with number n from W; whether accepted.
bool extiende_borde(trabajo_t &t, bbp_t *W, double v, long n)
{
    // Cuts the panel at v, extends the inner stretches to find how far a bar would reach, and then
    // carries the border to the panels in that reach.
    const punto_t p = punto_de(W, 0.0, v);
    const std::vector<punto_t> c = cortes(&p, W->cos, W->sin, W->region);
    if (c.size() <= 1) {
        falla(W, "l_longitud(lord) > 1");
        return false;
    }
    std::vector<punto_t> extremos;
    for (size_t i = 0; i + 1 < c.size(); i++) {
        // The midpoint tells whether a stretch is inside, as a concave outline has gaps. Cuts at
        // 0, 2, 5 and 8 with a notch from 2 to 5 leave 0-2 and 5-8; a cut at a mere vertex joins
        // its two sides into one stretch.
        const punto_t m{(c[i].x + c[i + 1].x) / 2, (c[i].y + c[i + 1].y) / 2};
        if (r_punto_dentro(&m, W->region) == 0) continue;
        if (!extremos.empty() && p_igual(&extremos.back(), &c[i]))
            extremos.back() = c[i + 1];
        else
            extremos.push_back(c[i]), extremos.push_back(c[i + 1]);
    }
    if (extremos.size() % 2 != 0) {
        falla(W, "l_longitud(l_extremos) % 2 == 0");
        return false;
    }
    bool primeros = true;
    punto_t o{}, e{};
    for (size_t i = 0; i + 1 < extremos.size(); i += 2) {
        punto_t bo, be;
        if (!extalipa_extiende(&extremos[i], &extremos[i + 1], W->panyo, t.planta, W->extension, RECUBRIMIENTO_CM, NULL,
                               NULL, &bo, NULL, &be, NULL, NULL))
            continue;
        if (primeros) {
            o = bo, e = be, primeros = false;
            continue;
        }
        // The position is a fraction along o-e, below 0 before o and above 1 past e, so the span
        // can grow but not shrink.
        if (p_posicion_relativa_al_segmento(&bo, &o, &e) < 0) o = bo;
        if (p_posicion_relativa_al_segmento(&be, &o, &e) > 1) e = be;
    }
    if (primeros) {
        falla(W, "primeros_extremos == FALSO");
        return false;
    }
    // A breadth-first walk: cola grows while it is read, and vistos lets each panel in once, which
    // also makes the walk end.
    std::vector<bbp_t *> cola{W}, dentro, fuera;
    std::unordered_set<bbp_t *> vistos{W};
    for (size_t k = 0; k < cola.size(); k++) {
        bbp_t *R = cola[k];
        const int r = da_borde(R, v, n);
        std::vector<bbp_t *> &lista = r ? dentro : fuera;
        ASERTO_TEXTO(!en_lista(lista, R), "!l_buscar(l_condicion_igual, bbp, lista)");
        lista.push_back(R);
        // A panel that refused the border is not crossed, so what lies behind it is reached
        // through others or not at all.
        if (!r) continue;
        for (bbp_t *x : alcanzables(t, R, v, o, e))
            if (vistos.insert(x).second) cola.push_back(x);
    }
    return !dentro.empty();
}

void bordes(trabajo_t &t)
{
    // Starts at 1 because 0 marks a border without a number.
    long contador = 1;
    for (bbp_t *W : t.bbps) {
        if (W->fallo) continue;
        ASERTO_TEXTO(W->bordes_barras.size() >= 2, "arr_GetNumElementos(bbp_actual->bordes_barras) >= 2");
        ASERTO_TEXTO(SON_IGUALES(W->bordes_barras.front().valor, W->nivel_minimo),
                     "SON_IGUALES(borde->valor_borde, bbp_actual->nivel_minimo)");
        for (int extremo = 0; extremo < 2 && !W->fallo; extremo++) {
            borde_t &b = extremo == 0 ? W->bordes_barras.front() : W->bordes_barras.back();
            // The limit may already carry a number brought by an earlier panel's spreading; it
            // then keeps it.
            if (b.id != 0) continue;
            // Numbered before spreading, so that da_borde meets its own number in W and accepts
            // it.
            b.id = contador++;
            const double v = b.valor;
            extiende_borde(t, W, v, b.id);
        }
        const alv_panyo_t *a = alv(W);
        const uint32_t nb = a->bordes_alveoplaca != NULL ? arr_GetNumElementos(a->bordes_alveoplaca) : 0;
        std::vector<double> niveles;
        // The first and last plate borders are left out because the band limits stand for them.
        for (uint32_t i = 1; i + 1 < nb; i++) {
            const double v = prec_redondea_decimales(nivel_borde_alveoplaca(W, alvplapa_borde(a, i)), 3);
            W->niveles_placas.push_back(v);
            niveles.push_back(v);
        }
        for (nodo_lista_t *n = l_primero(W->region); n != NULL; n = l_siguiente(n, W->region)) {
            const double v = prec_redondea_decimales(nivel_de(W, (const punto_t *)l_dato(n)), 3);
            // Vertices of the outline inside the band are borders too, since the length of the
            // bars can change there.
            if (ES_MAYOR(v, W->nivel_minimo) && ES_MENOR(v, W->nivel_maximo)) niveles.push_back(v);
        }
        for (double v : niveles) {
            if (W->fallo) break;
            bool hay = false;
            for (const borde_t &b : W->bordes_barras) hay = hay || SON_IGUALES(b.valor, v);
            // The level is already present, perhaps from a neighbour, so it keeps the number it
            // has there.
            if (hay) continue;
            // A number is used up just when some panel took the border; otherwise the next level
            // tries with the same one.
            if (extiende_borde(t, W, v, contador)) contador++;
        }
    }
}

/* ---------------------------------------------------------------- border groups */

grupo_bordes_t *grupo_de(bbp_t *b, long id)
{
    // The pointer is into grupos_bordes and goes stale when that vector grows or is sorted.
    for (grupo_bordes_t &g : b->grupos_bordes)
        if (g.id_grupo == id) return &g;
    return NULL;
}

int indice_borde(const bbp_t *b, long id)
{
    for (size_t i = 0; i < b->bordes_barras.size(); i++)
        if (b->bordes_barras[i].id == id) return (int)i;
    return -1;
}

// Turns borders into numbered bands in three passes: runs of borders held by the same panels, the
// gaps between those runs, and a clean-up after which one number stands for one pair of borders.
void grupos(trabajo_t &t)
{
    std::vector<bbp_t *> vivos;
    for (bbp_t *b : t.bbps)
        if (!b->fallo) vivos.push_back(b);
    // The records holding each border number.
    std::map<long, std::vector<bbp_t *>> con_borde;
    for (bbp_t *b : vivos)
        for (const borde_t &x : b->bordes_barras)
            if (x.id != 0) {
                std::vector<bbp_t *> &v = con_borde[x.id];
                // Records are visited in order, so comparing with the last one is enough to avoid
                // repeats.
                if (v.empty() || v.back() != b) v.push_back(b);
            }
    long g = 0;
    std::vector<bbp_t *> previo;
    for (bbp_t *W : vivos) {
        for (borde_t &b : W->bordes_barras) {
            if (b.usado) {
                // A border grouped from an earlier panel breaks the run, so what follows it must
                // not join the group before it.
                g++;
                continue;
            }
            const std::vector<bbp_t *> &S = con_borde[b.id];
            // Consecutive borders held by the same panels extend one group. If borders 1, 2 and 3
            // are held by {A}, {A, B} and {A, B}, border 1 forms group 1 alone and 2-3 form group
            // 2 in both panels.
            if (S != previo) g++;
            for (bbp_t *R : S) {
                grupo_bordes_t *gr = grupo_de(R, g);
                if (gr != NULL)
                    gr->id_borde_superior = b.id;
                else
                    R->grupos_bordes.push_back(grupo_bordes_t{g, b.id, b.id});
                bool encontrado = false;
                for (borde_t &x : R->bordes_barras)
                    if (x.id == b.id) x.usado = true, encontrado = true;
                ASERTO_TEXTO(encontrado, "encontrado");
            }
            previo = S;
        }
        // Keeps the first run of the next panel from continuing the last of this one.
        g++;
    }
    // The records holding each group number.
    auto con_grupo = [&](long id) {
        std::vector<bbp_t *> r;
        for (bbp_t *b : vivos)
            if (grupo_de(b, id) != NULL) r.push_back(b);
        return r;
    };
    auto max_grupo = [&]() {
        long m = 0;
        for (bbp_t *b : vivos)
            for (const grupo_bordes_t &x : b->grupos_bordes) m = std::max(m, x.id_grupo);
        return m;
    };
    // Gaps between bands.
    for (bbp_t *W : vivos)
        for (size_t k = 0; k < W->grupos_bordes.size(); k++) {
            if (W->grupos_bordes[k].marcado) continue;
            W->grupos_bordes[k].marcado = true;
            // A copy, because push_back at the end of the loop can move the vector.
            const grupo_bordes_t G = W->grupos_bordes[k];
            const int iu = indice_borde(W, G.id_borde_superior);
            // A band that ends at the panel's last border has no gap above it.
            if (iu < 0 || iu + 1 >= (int)W->bordes_barras.size()) continue;
            const long siguiente = W->bordes_barras[(size_t)iu + 1].id;
            const std::vector<bbp_t *> hG = con_grupo(G.id_grupo);
            // No other panel holds this band, so it can grow up to the next border without
            // upsetting anyone. In the example of borders 1, 2 and 3, group 1 of A becomes 1-2.
            if (hG.size() == 1 && hG[0] == W) {
                W->grupos_bordes[k].id_borde_superior = siguiente;
                continue;
            }
            // Looks for the band that starts at the next border or right where this one ends.
            size_t it = W->grupos_bordes.size();
            for (size_t j = 0; j < W->grupos_bordes.size(); j++)
                if (j != k && (W->grupos_bordes[j].id_borde_inferior == siguiente ||
                               W->grupos_bordes[j].id_borde_inferior == G.id_borde_superior)) {
                    it = j;
                    break;
                }
            if (it == W->grupos_bordes.size()) continue;
            const std::vector<bbp_t *> hT = con_grupo(W->grupos_bordes[it].id_grupo);
            auto todos_en = [](const std::vector<bbp_t *> &a, const std::vector<bbp_t *> &b) {
                for (bbp_t *x : a)
                    if (!en_lista(b, x)) return false;
                return true;
            };
            // The gap goes to the band held by fewer panels. If all holders of the upper band also
            // hold the lower one, the upper band is stretched down by one border; in the opposite
            // case the lower one is stretched up. The copies in other panels change when their own
            // turn comes.
            if (todos_en(hT, hG)) {
                const int il = indice_borde(W, W->grupos_bordes[it].id_borde_inferior);
                if (il > 0) W->grupos_bordes[it].id_borde_inferior = W->bordes_barras[(size_t)il - 1].id;
            } else if (todos_en(hG, hT)) {
                W->grupos_bordes[k].id_borde_superior = siguiente;
            } else {
                // Neither set of holders contains the other, so the gap becomes a band of its own.
                // It reuses the number another panel gave to the same two borders, which keeps the
                // two linked.
                const long inf = G.id_borde_superior, sup = W->grupos_bordes[it].id_borde_inferior;
                long id = 0;
                for (bbp_t *b : vivos)
                    for (const grupo_bordes_t &x : b->grupos_bordes)
                        if (id == 0 && x.id_borde_inferior == inf && x.id_borde_superior == sup) id = x.id_grupo;
                if (id == 0) id = max_grupo() + 1;
                grupo_bordes_t n{id, inf, sup};
                n.marcado = true;
                W->grupos_bordes.push_back(n);
            }
        }
    // Clean-up: empty bands go, a number names one pair of borders only.
    long f = max_grupo() + 1;
    for (bbp_t *W : vivos)
        for (size_t k = 0; k < W->grupos_bordes.size();) {
            const grupo_bordes_t G = W->grupos_bordes[k];
            // A run of one border that gained no gap encloses nothing.
            if (G.id_borde_inferior == G.id_borde_superior) {
                W->grupos_bordes.erase(W->grupos_bordes.begin() + (long)k);
                continue;
            }
            // The same number may by now name different borders in different panels; those that
            // differ from G move to a fresh number. They are compared with one another in turn
            // when the walk reaches them.
            for (bbp_t *b : vivos)
                for (grupo_bordes_t &x : b->grupos_bordes)
                    if (x.id_grupo == G.id_grupo &&
                        (x.id_borde_inferior != G.id_borde_inferior || x.id_borde_superior != G.id_borde_superior))
                        x.id_grupo = f;
            f++;
            k++;
        }
}

double nivel_de_borde(const bbp_t *b, long id)
{
    const int i = indice_borde(b, id);
    return i < 0 ? DBL_MAX : b->bordes_barras[(size_t)i].valor;
}

void ordena(bbp_t *b)
{
    // From the highest band to the lowest, by their middle. The sort is stable, which parte
    // depends on to put a new part behind the part it came from.
    std::stable_sort(b->grupos_bordes.begin(), b->grupos_bordes.end(), [](const grupo_bordes_t &x, const grupo_bordes_t &y) {
        return (x.nivel_inferior + x.nivel_superior) / 2 > (y.nivel_inferior + y.nivel_superior) / 2;
    });
}

void niveles_y_bandas(bbp_t *b)
{
    for (grupo_bordes_t &g : b->grupos_bordes) {
        const double a = nivel_de_borde(b, g.id_borde_inferior), c = nivel_de_borde(b, g.id_borde_superior);
        // The border named as lower can be the higher one in this panel, so the levels are put in
        // order here.
        g.nivel_inferior = std::min(a, c), g.nivel_superior = std::max(a, c);
    }
    ordena(b);
    double eliminado = 0;
    for (size_t k = 0; k < b->grupos_bordes.size();) {
        const double w = b->grupos_bordes[k].nivel_superior - b->grupos_bordes[k].nivel_inferior;
        if (!ES_MAYOR_CERO(w)) {
            falla(b, "ES_MAYOR_CERO(ancho_grupo_m)");
            return;
        }
        // Bands of up to 5 mm carry no bar: borders at 1.200 and 1.204 leave one of 4 mm, which is
        // dropped. The total dropped is checked to stay below 2 cm.
        if (ES_MENOR_IGUAL(w, 0.005)) {
            eliminado += w;
            b->grupos_bordes.erase(b->grupos_bordes.begin() + (long)k);
            continue;
        }
        k++;
    }
    ASERTO_TEXTO(ES_MENOR(eliminado, .02), "ES_MENOR(eliminado, .02)");
}

/* ---------------------------------------------------------------- bars */

int barra_en(const bbp_t *b, double v)
{
    // Levels within 0.1 mm count as the same bar; -1 when there is none.
    for (size_t i = 0; i < b->barras.size(); i++)
        if (std::fabs(b->barras[i].valor_barra - v) <= 0.0001) return (int)i;
    return -1;
}

// The records holding each group number, in record order.
std::map<long, std::vector<bbp_t *>> por_grupo(const trabajo_t &t)
{
    std::map<long, std::vector<bbp_t *>> r;
    for (bbp_t *b : t.bbps)
        if (!b->fallo)
            for (const grupo_bordes_t &g : b->grupos_bordes) r[g.id_grupo].push_back(b);
    return r;
}

// Spaces the bars evenly in each band and gives the pieces of one bar in different panels the same
// number.
void barras(trabajo_t &t)
{
    long contador = 0;
    std::map<long, std::vector<bbp_t *>> con_grupo = por_grupo(t);
    for (bbp_t *W : t.bbps) {
        if (W->fallo) continue;
        const double ancho_placa = alvplapa_ancho_placa_mm(alv(W)) / 1000.0;
        // Largest spacing: 0.4 m, or the plate width when that is narrower.
        const double s = ancho_placa < 0.4 && ancho_placa > 0 ? ancho_placa : 0.4;
        for (grupo_bordes_t &g : W->grupos_bordes) {
            const double w = g.nivel_superior - g.nivel_inferior;
            ASERTO_TEXTO(ES_MAYOR(w, .002), "ES_MAYOR(diferencia, .002)");
            if (!ES_MAYOR(w, .002)) continue;
            // The 0.001 keeps rounding noise from adding a bar. A band of 1.2 with spacing 0.4
            // gives 3 bars and one of 1.0 also gives 3, each 0.333 wide.
            const long n = (long)std::ceil(w / s - 0.001);
            ASERTO_TEXTO(n > 0, "num_barras > 0");
            const double bw = w / (double)n;
            for (long k = 0; k < n; k++) {
                // Half a width in from the top and then downwards: a band from 0 to 1.2 with 3
                // bars puts them at 1.0, 0.6 and 0.2.
                const double v = g.nivel_superior - bw / 2 - (double)k * bw;
                int i = barra_en(W, v);
                if (i < 0) {
                    long id = contador;
                    // A panel of the same group already has a bar at this level, so this one is a
                    // piece of it and takes its number.
                    for (bbp_t *R : con_grupo[g.id_grupo]) {
                        if (R == W) continue;
                        const int j = barra_en(R, v);
                        if (j >= 0) {
                            id = R->barras[(size_t)j].id_barra;
                            break;
                        }
                    }
                    // Advances even when a number was borrowed, so numbers may be skipped but new
                    // ones do not repeat.
                    contador++;
                    barra_t nb{id, v, bw};
                    W->barras.push_back(nb);
                    i = (int)W->barras.size() - 1;
                }
                if (k == 0) g.primera_barra = i, g.nivel_primera_barra = v;
                g.ultima_barra = i;
            }
            // Later stages treat a group as the run of positions from primera_barra to
            // ultima_barra.
            g.num_barras = (uint32_t)(g.ultima_barra - g.primera_barra + 1);
        }
    }
}

void barras_panyos(bbp_t *W)
{
    alv_panyo_t *a = alv(W);
    // Done before the test on fallo, so a failed panel ends without bars rather than with those of
    // an earlier run.
    alvplapa_libera_barras(a);
    if (W->fallo) return;
    for (barra_t &b : W->barras) {
        ASERTO_TEXTO(ES_MAYOR_IGUAL(b.valor_barra, W->nivel_minimo) && ES_MENOR_IGUAL(b.valor_barra, W->nivel_maximo),
                     "ES_MAYOR_IGUAL(barra->valor_barra, bbp->nivel_minimo) && "
                     "ES_MENOR_IGUAL(barra->valor_barra, bbp->nivel_maximo)");
        const punto_t p = punto_de(W, 0.0, b.valor_barra);
        punto_t o{}, e{};
        // One cut is accepted: the bar then has equal ends and is listed as not extended in the
        // next stage.
        obBarAlv_cortes_recta(&p, W->cos, W->sin, W->region, CIERTO, &o, &e);
        // Counts the inner plate borders above the bar, which takes the levels to run from high to
        // low. With borders at 2.4 and 1.2, bars at 3.0, 1.8 and 0.6 get 0, 1 and 2.
        size_t ie = 0;
        while (ie < W->niveles_placas.size() && ES_MENOR(b.valor_barra, W->niveles_placas[ie])) ie++;
        b.barra_alveoplaca = alvplapa_anyade_barra(a, &o, &e, b.ancho_m, (uint16_t)ie);
    }
}

// Extends every bar; the error text lists those that could not be.
std::string extremos_exteriores(trabajo_t &t)
{
    std::string texto;
    for (bbp_t *W : t.bbps)
        for (barra_t &b : W->barras) {
            if (b.barra_alveoplaca == NULL) continue;
            // The outer and edge points start as the bar's own ends, so a bar of no length, for
            // which the extension is not tried, still has usable values.
            b.origen = b.origen_exterior = b.borde_origen = b.barra_alveoplaca->origen;
            b.extremo = b.extremo_exterior = b.borde_extremo = b.barra_alveoplaca->extremo;
            b.extendida = !p_igual(&b.origen, &b.extremo) &&
                          extalipa_extiende(&b.origen, &b.extremo, W->panyo, t.planta, W->extension, RECUBRIMIENTO_CM,
                                            &b.origen_exterior, &b.extremo_exterior, &b.borde_origen,
                                            &b.longitud_origen_m, &b.borde_extremo, &b.longitud_extremo_m, NULL);
            if (!b.extendida) obBarAlv_anyade_barra_no_extendida(&texto, &b.origen, &b.extremo);
        }
    return texto;
}

// Lets every piece of a bar cover the whole bar: pieces with one id_barra take the farthest ends
// found among them, along with the outer ends that belong to those. Just the work records change;
// the bars stored in the panels keep their own ends.
void ensancha_barras(trabajo_t &t)
{
    std::map<long, std::vector<barra_t *>> por_id;
    for (bbp_t *W : t.bbps)
        for (barra_t &b : W->barras)
            if (b.barra_alveoplaca != NULL) por_id[b.id_barra].push_back(&b);
    for (auto &[id, v] : por_id)
        for (barra_t *b : v) {
            const punto_t o = b->origen, e = b->extremo;
            for (barra_t *x : v) {
                if (x == b) continue;
                // The end must lie past both the piece's first extent and what it has grown to, so
                // a nearer piece met later cannot shorten it. For pieces 0-5 and 5-9, the first
                // becomes 0-9, as 9 stands at 1.8 of its length.
                if (p_posicion_relativa_al_segmento(&x->extremo, &o, &e) >= 1 &&
                    p_posicion_relativa_al_segmento(&x->extremo, &b->origen, &b->extremo) >= 1)
                    b->extremo = x->extremo, b->extremo_exterior = x->extremo_exterior;
                if (p_posicion_relativa_al_segmento(&x->origen, &o, &e) <= 0 &&
                    p_posicion_relativa_al_segmento(&x->origen, &b->origen, &b->extremo) <= 0)
                    b->origen = x->origen, b->origen_exterior = x->origen_exterior;
            }
            ASERTO(ES_MENOR_IGUAL(p_posicion_relativa_al_segmento(&b->origen_exterior, &b->origen, &b->extremo), 0.0));
            ASERTO(ES_MAYOR_IGUAL(p_posicion_relativa_al_segmento(&b->extremo_exterior, &b->origen, &b->extremo), 1.0));
        }
}

/* ---------------------------------------------------------------- splitting groups */

bool difieren(const barra_t &m, const barra_t &k)
{
    // Compares two bars by the gap between their ends and the edge points found by the extension.
    // Gaps of 2 or more on both bars count as equal however large; otherwise more than 0.1 apart
    // makes them differ. So 0.3 and 0.5 differ, while 2.5 and 4 do not.
    const double dom = p_modulo2(&m.origen, &m.borde_origen), dok = p_modulo2(&k.origen, &k.borde_origen);
    const double dem = p_modulo2(&m.extremo, &m.borde_extremo), dek = p_modulo2(&k.extremo, &k.borde_extremo);
    if (!(dom >= 2 && dok >= 2) && std::fabs(dom - dok) > 0.1) return true;
    if (!(dem >= 2 && dek >= 2) && std::fabs(dem - dek) > 0.1) return true;
    return false;
}

// Taken from the stored bar, so it is the length inside this panel and not the one ensancha_barras
// gave.
double longitud(const barra_t &b) { return p_modulo2(&b.barra_alveoplaca->origen, &b.barra_alveoplaca->extremo); }

// Splits a group after its first k_rel bars in all the panels that have it, so that they stay in
// step. A group at positions 4 to 8 split with k_rel 2 keeps 4 and 5, and 6 to 8 go to the new
// number.
void parte(trabajo_t &t, long id_grupo, int k_rel, long *siguiente)
{
    const long nuevo = (*siguiente)++;
    for (bbp_t *R : t.bbps) {
        grupo_bordes_t *g = grupo_de(R, id_grupo);
        // A panel with no more than k_rel bars has nothing to give to the new part.
        if (g == NULL || g->num_barras <= (uint32_t)k_rel) continue;
        grupo_bordes_t n = *g;
        n.id_grupo = nuevo;
        n.primera_barra = g->primera_barra + k_rel;
        n.nivel_primera_barra = R->barras[(size_t)n.primera_barra].valor_barra;
        n.num_barras = (uint32_t)(n.ultima_barra - n.primera_barra + 1);
        g->ultima_barra = g->primera_barra + k_rel - 1;
        g->num_barras = (uint32_t)k_rel;
        // g may be stale from here on, which is why its fields are changed first. Both parts keep
        // the levels of the whole band, so the stable sort leaves the new one behind the old.
        R->grupos_bordes.push_back(n);
        ordena(R);
    }
}

// Cuts groups until the bars of each are alike enough, comparing each bar k with those before it.
// The first pair that fails decides the cut.
void parte_grupos(trabajo_t &t)
{
    long siguiente = 0;
    for (bbp_t *b : t.bbps)
        for (const grupo_bordes_t &g : b->grupos_bordes) siguiente = std::max(siguiente, g.id_grupo + 1);
    for (bbp_t *W : t.bbps) {
        if (W->fallo) continue;
        std::set<long> vistos;
        for (size_t gi = 0; gi < W->grupos_bordes.size(); gi++) {
            const grupo_bordes_t g = W->grupos_bordes[gi];
            if (!vistos.insert(g.id_grupo).second) continue;
            const int n = (int)g.num_barras;
            int corte = -1;
            for (int k = 1; k < n && corte < 0; k++)
                for (int m = 0; m < k && corte < 0; m++) {
                    // Cuts after the first bar each time, so every bar ends in a group of its own.
                    if (t.no_agrupar) {
                        corte = k;
                        break;
                    }
                    const barra_t &bm = W->barras[(size_t)(g.primera_barra + m)];
                    const barra_t &bk = W->barras[(size_t)(g.primera_barra + k)];
                    const double x0m = a_lo_largo(W, &bm.barra_alveoplaca->origen),
                                 x1m = a_lo_largo(W, &bm.barra_alveoplaca->extremo);
                    const double x0k = a_lo_largo(W, &bk.barra_alveoplaca->origen),
                                 x1k = a_lo_largo(W, &bk.barra_alveoplaca->extremo);
                    // Starts and ends must each agree within 0.2 and within 5 % of the length: for
                    // a bar of 3 the limit is 0.15, for one of 6 it is 0.2.
                    const double L = x1m - x0m, d = std::fabs(0.05 * L);
                    const bool juntas = std::fabs(x0k - x0m) <= 0.2 && std::fabs(x0k - x0m) <= d &&
                                        std::fabs(x1k - x1m) <= 0.2 && std::fabs(x1k - x1m) <= d;
                    if (!juntas) {
                        corte = k;
                        break;
                    }
                    if (!difieren(bm, bk)) continue;
                    const bool extremas = (m == 0 || m == n - 1) && (k == 0 || k == n - 1);
                    // A difference between the first and last bars of the group is allowed.
                    if (extremas) continue;
                    // The cut falls where the length inside the panel jumps, at this bar or the
                    // next. With no such jump the pair is let through.
                    if (std::fabs(longitud(bm) - longitud(bk)) > 0.2)
                        corte = k;
                    else if (k + 1 < n &&
                             std::fabs(longitud(W->barras[(size_t)(g.primera_barra + k + 1)]) - longitud(bm)) > 0.2)
                        corte = k + 1;
                }
            if (corte > 0) {
                // The split-off part has a number not yet in vistos, so it is examined next and
                // can be cut again.
                parte(t, g.id_grupo, corte, &siguiente);
                // The walk goes on with the group after this one in the new order.
                for (size_t j = 0; j < W->grupos_bordes.size(); j++)
                    if (W->grupos_bordes[j].id_grupo == g.id_grupo) gi = j;
            }
        }
    }
}

/* ---------------------------------------------------------------- groups and alignments */

void grupos_panyos(trabajo_t &t)
{
    // Built anew because parte_grupos has added numbers.
    std::map<long, std::vector<bbp_t *>> con_grupo = por_grupo(t);
    for (bbp_t *W : t.bbps) {
        if (W->fallo) continue;
        alv_panyo_t *a = alv(W);
        ASERTO_TEXTO(a->grupos_barras_alveoplaca == NULL, "alv_panyo->grupos_barras_alveoplaca == NULL");
        for (grupo_bordes_t &g : W->grupos_bordes) {
            // Such a group gets no stored counterpart; grupo_barras stays NULL and alineaciones
            // passes it over.
            if (g.primera_barra < 0 || g.num_barras == 0) continue;
            // The middle bar stands for the group: with first position 4 and 3 bars it is 5.
            int ref = g.primera_barra + (int)g.num_barras / 2;
            bool misma = true;
            for (bbp_t *R : con_grupo[g.id_grupo]) {
                if (R == W) continue;
                ASERTO_TEXTO(obBarAlv_alveoplacas_compatibles_para_alineacion(W->panyo, R->panyo),
                             "obBarAlv_alveoplacas_compatibles_para_alineacion(bbp->panyo, bordes_barras_pa->panyo)");
                misma = misma && pa_reticulas_compatibles(W->panyo, R->panyo, 0.00005);
            }
            // With matching grids in all the panels, the reference moves to whichever of the
            // middle bar and its two neighbours lies nearest a grid line.
            if (misma) {
                double menor = DBL_MAX, mx = 0, my = 0;
                pa_modulos(W->panyo, &mx, &my);
                const int medio = ref;
                for (int i = medio - 1; i <= medio + 1; i++) {
                    if (i < g.primera_barra || i > g.ultima_barra) continue;
                    int32_t nx = 0;
                    double ry = 0;
                    pa_posicion_en_reticula(&W->barras[(size_t)i].barra_alveoplaca->origen, W->panyo, FALSO, &nx, NULL,
                                            NULL, &ry);
                    // Offset to the nearer of the two grid lines: with a module of 1.2, an offset
                    // of 1.1 is 0.1 away from the next. On a tie the lower position stays.
                    const double d = my > 0 ? std::min(std::fabs(ry), std::fabs(my - std::fabs(ry))) : std::fabs(ry);
                    if (d < menor) menor = d, ref = i;
                }
                ASERTO_TEXTO(menor < DBL_MAX, "distancia_y_menor_m < DBL_MAX");
            }
            g.barra_referencia = ref;
            g.grupo_barras =
                alvplapa_anyade_grupo_barras(a, (uint16_t)g.primera_barra, (uint16_t)g.num_barras, (uint16_t)ref);
        }
    }
}

// Unlinks every group of the floor still naming an alignment of the array and
// frees the array's alignments.
void libera_alineaciones(planta_uni_t *planta, array_t *alis)
{
    // The addresses are gathered first and every reference to them is cleared before the
    // alignments are freed, so no group is left naming a freed one.
    std::unordered_set<const void *> viejas;
    for (uint32_t i = 0; i < arr_GetNumElementos(alis); i++) viejas.insert(arr_GetPuntero(alis, i));
    lista_t *pas = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(pas); n != NULL; n = l_siguiente(n, pas)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        if (pa_tipo_panyo(pa) != PANYO_ALVEOPLACA) continue;
        const alv_panyo_t *a = pa_datos_alveoplaca(pa);
        for (uint32_t k = 0; a != NULL && k < alvplapa_num_grupos_barras(a); k++) {
            grupo_barras_alveoplaca_t *g = alvplapa_grupo_barras(a, k);
            if (g->alineacion != NULL && viejas.count(g->alineacion) != 0) g->alineacion = NULL;
        }
    }
    arr_ReducirPunteros(alis, 0, alialvpl_libera);
}

// Builds one alignment for each group number, from the first panel that has it, and links all the
// groups with that number to it. Old alignments are dropped first, as the groups they joined are
// being replaced.
void alineaciones(trabajo_t &t)
{
    array_t *alis = pl_alineaciones_alveoplacas(t.planta);
    ASERTO_TEXTO(alis != NULL, "planta->array_alineaciones_alveoplacas != NULL");
    if (alis == NULL) return;
    libera_alineaciones(t.planta, alis);
    std::map<long, std::vector<std::pair<bbp_t *, grupo_bordes_t *>>> por_id;
    for (bbp_t *b : t.bbps)
        for (grupo_bordes_t &g : b->grupos_bordes)
            if (g.grupo_barras != NULL) por_id[g.id_grupo].push_back({b, &g});
    for (bbp_t *W : t.bbps)
        for (grupo_bordes_t &g : W->grupos_bordes) {
            // A group already linked was reached through an earlier panel with the same number.
            if (g.grupo_barras == NULL || g.grupo_barras->alineacion != NULL) continue;
            const barra_t &r = W->barras[(size_t)g.barra_referencia];
            ASERTO_TEXTO(p_normal_corta(&r.origen_exterior, &r.borde_origen, &r.borde_extremo),
                         "p_normal_corta(origen_exterior, borde_origen, borde_extremo)");
            ASERTO_TEXTO(p_normal_corta(&r.extremo_exterior, &r.borde_origen, &r.borde_extremo),
                         "p_normal_corta(extremo_exterior, borde_origen, borde_extremo)");
            std::vector<std::pair<bbp_t *, grupo_bordes_t *>> &miembros = por_id[g.id_grupo];
            // The shortest extension at each end among the group's bars in this panel holds for
            // the whole alignment.
            double l1 = DBL_MAX, l2 = DBL_MAX;
            for (int i = g.primera_barra; i <= g.ultima_barra; i++) {
                l1 = std::min(l1, W->barras[(size_t)i].longitud_origen_m);
                l2 = std::min(l2, W->barras[(size_t)i].longitud_extremo_m);
            }
            alineacion_alveoplaca_t *a = alialvpl_crea();
            aliforj_asigna(BARRA_ALV_PANYO, &r.origen_exterior, &r.extremo_exterior, &r.borde_origen, &r.borde_extremo,
                           l1, l2, &a->ali_forjado);
            // Puts the groups in order along the reference bar: x goes first when its start falls
            // behind y's on the way to the far outer end.
            std::stable_sort(miembros.begin(), miembros.end(), [&](const auto &x, const auto &y) {
                const punto_t &px = x.first->barras[(size_t)x.second->primera_barra].barra_alveoplaca->origen;
                const punto_t &py = y.first->barras[(size_t)y.second->primera_barra].barra_alveoplaca->origen;
                return p_posicion_relativa_al_segmento(&px, &py, &r.extremo_exterior) < 0;
            });
            a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
            for (auto &[R, x] : miembros) {
                arr_AnyadirPuntero(a->grupos_barras, x->grupo_barras);
                // The link goes both ways, and this side is what the test at the top of the loop
                // looks at.
                x->grupo_barras->alineacion = a;
            }
            arr_AnyadirPuntero(alis, a);
        }
}

void libera(trabajo_t &t)
{
    for (bbp_t *b : t.bbps) {
        if (b->contornos != NULL) rpa_libera_vert_losa(b->contornos);
        if (b->region != NULL) l_destruir(b->region);
        // Shared continuation lists belong to the record that obtained them; the others just
        // forget the pointer.
        if (b->extension != NULL && b->extension_propia) l_destruir(b->extension);
        delete b;
    }
    t.bbps.clear();
}

}   // namespace

void obBarAlv_obtener_barras(planta_uni_t *planta, BOOL salir_si_error)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL) return;
    // The environment variable is looked up here once, and its mere presence counts, whatever its
    // value.
    trabajo_t t{planta, getenv("NO_AGRUPAR_ALV") != NULL, {}, {}, {}};
    // Outlines are remembered during the whole run and released at its end, so the path between
    // the two calls must not return early.
    extalipa_memoriza_contornos(CIERTO);
    lista_t *pas = pl_panyos(planta);
    // Counts all panels, including those of other types, so that messages name the position in the
    // floor.
    int numero = 1;
    for (nodo_lista_t *n = l_primero(pas); n != NULL; n = l_siguiente(n, pas), numero++) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_tipo_panyo(pa) != PANYO_ALVEOPLACA) continue;
        const alv_panyo_t *a = pa_datos_alveoplaca(pa);
        if (a == NULL || alvplapa_num_elementos(a) == 0) continue;
        bbp_t *b = new bbp_t{};
        b->panyo = pa;
        b->numero = numero;
        b->cos = pa_coseno(pa);
        b->sin = pa_seno(pa);
        t.bbps.push_back(b);
        t.de_panyo[pa] = b;
    }
    // A separate loop, since a panel may have neighbours that come later in the floor.
    for (bbp_t *b : t.bbps) prepara(t, b);
    bordes(t);
    grupos(t);
    for (bbp_t *b : t.bbps)
        if (!b->fallo) niveles_y_bandas(b);
    barras(t);
    for (bbp_t *b : t.bbps) barras_panyos(b);
    const std::string texto = extremos_exteriores(t);
    // Merging copies outer ends from piece to piece, so it is done when every bar has them;
    // otherwise the bars are listed and stay as they are.
    if (!texto.empty())
        di_DlogError("#1829#", salir_si_error ? 4 : 0, texto.c_str());
    else
        ensancha_barras(t);
    // After the merge, because the gaps compared for splitting are measured from the merged ends.
    parte_grupos(t);
    grupos_panyos(t);
    alineaciones(t);
    libera(t);
    extalipa_memoriza_contornos(FALSO);
}
