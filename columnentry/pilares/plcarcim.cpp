// plcarcim.cpp - foundation elements, label boxes and overlaps of the
// foundation-load plans (plcarcim.h).
#define MODULO_FUENTE "plcarcim (VU2DAV)"
#include "plcarcim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geoobra.h"
#include "cotas.h"
#include "contpant.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkspy.h"

// A column counts when it starts on floor 0 or carries the mark 'C', whatever its floor: one that
// starts on floor 2 with 'C' counts, one on floor 2 without it does not.
BOOL plcarcim_es_pilar_de_cimentacion(const obra_t *obra, uint16_t pil)
{
    ASERTO_TEXTO(pil < obra->numPilares, "pil < obra->numPilares");
    // The condition is tested again after the assertion, so that an index out of range answers
    // FALSO and reads nothing even where the assertion lets the program go on.
    if (pil >= obra->numPilares) return FALSO;
    const pilar_t &p = obra->pilar[pil];
    return p.primeraPlanta == 0 || p.cimentacion_o_apeo == 'C';
}

// The wall counterpart: pantusada is an index into geoUsada, the walls in use. Either group 0 in
// its geometry or the mark 'C' on the wall is enough.
BOOL plcarcim_es_pantalla_de_cimentacion(const obra_t *obra, uint16_t pantusada)
{
    // A job without walls has pantallas NULL; n is then 0 and the range test below refuses every
    // index before the pointer is used.
    const uint16_t n = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    ASERTO_TEXTO(pantusada < n, "pantusada < obra->pantallas->numGeoUsadas");
    if (pantusada >= n) return FALSO;
    const pantalla_t *geo = geo_pantalla_usada(obra->pantallas, pantusada);
    // Without a geometry the mark alone decides.
    return (geo != NULL && geo->gpi == 0) || obra->pantallas->geoUsada[pantusada].pantUsada.cimentacion_o_apeo == 'C';
}

static BOOL de_cimentacion(const obra_t *obra, uint16_t i, BOOL es_pilar)
{
    return es_pilar ? plcarcim_es_pilar_de_cimentacion(obra, i) : plcarcim_es_pantalla_de_cimentacion(obra, i);
}

static uint16_t num_elementos(const obra_t *obra, BOOL es_pilar)
{
    return es_pilar ? obra->numPilares : obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
}

// Gives the place of an element among the foundation elements of its kind, which is its index in
// the dim_rotulos_t arrays. With columns 0 to 3 where only column 1 is not on the foundation,
// column 3 gives k = 2.
uint16_t plcarcim_indice_de_cimentacion(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar)
{
    if (es_pilar) ASERTO_TEXTO(plcarcim_es_pilar_de_cimentacion(obra, pil_o_pant), "plcarcim_es_pilar_de_cimentacion(obra, pil_o_pant)");
    else ASERTO_TEXTO(plcarcim_es_pantalla_de_cimentacion(obra, pil_o_pant), "plcarcim_es_pantalla_de_cimentacion(obra, pil_o_pant)");
    uint16_t k = 0;
    // The second bound keeps an index past the end from reading beyond the elements that exist.
    for (uint16_t i = 0; i < pil_o_pant && i < num_elementos(obra, es_pilar); i++)
        if (de_cimentacion(obra, i, es_pilar)) k++;
    return k;
}

// Counts with the same test as plcarcim_indice_de_cimentacion, so the arrays sized with it have a
// place for each index that function gives to a foundation element.
uint16_t plcarcim_num_de_cimentacion(const obra_t *obra, BOOL es_pilar)
{
    uint16_t k = 0;
    for (uint16_t i = 0; i < num_elementos(obra, es_pilar); i++)
        if (de_cimentacion(obra, i, es_pilar)) k++;
    return k;
}

// Makes one zeroed entry per foundation column and wall, or NULL for a kind that has none. The
// caller frees both arrays with plcarcim_libera_dimensiones.
void plcarcim_crea_dimensiones(const obra_t *obra, dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant)
{
    const uint16_t np = plcarcim_num_de_cimentacion(obra, CIERTO), nt = plcarcim_num_de_cimentacion(obra, FALSO);
    *dim_pil = np > 0 ? (dim_rotulos_t *)mem_calloc(np, sizeof(dim_rotulos_t)) : NULL;
    *dim_pant = nt > 0 ? (dim_rotulos_t *)mem_calloc(nt, sizeof(dim_rotulos_t)) : NULL;
    // The starts label of a wall takes no part in the overlap tests, but it gets a tiny size and
    // one line instead of zeros, because plcarcim_rectangulo_rotulo asserts that a box has width
    // and height.
    for (uint16_t i = 0; i < nt; i++) {
        (*dim_pant)[i].ancho_arranques = (*dim_pant)[i].alto_arranques = 0.0001;
        (*dim_pant)[i].lineas_arranques = 1;
    }
}

// Both pointers end as NULL, so a second call does nothing.
void plcarcim_libera_dimensiones(dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant)
{
    if (*dim_pil != NULL) mem_free(*dim_pil);
    if (*dim_pant != NULL) mem_free(*dim_pant);
    *dim_pil = *dim_pant = NULL;
}

void plcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                                const dim_rotulos_t *dim_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                                const dgcarcim_opc_dibujo_t *opcDib, double *x1, double *y1, double *x2, double *y2)
{
    *x1 = *y1 = *x2 = *y2 = 0.0;
    // The four results were set to zero beforehand, so a refused call leaves an empty box at the
    // origin and not unset values.
    ASERTO_TEXTO(tipo >= 0 && tipo < DGCARCIM_NUM_ROTULOS, "tipo < NUM_ROTULOS");
    const dim_rotulos_t *dims = es_pilar ? dim_pil : dim_pant;
    ASERTO_PUNTERO(dims);
    if (dims == NULL || tipo < 0 || tipo >= DGCARCIM_NUM_ROTULOS) return;
    // The arrays hold foundation elements only, hence the index by place among them and not by the
    // number in the job.
    const dim_rotulos_t &d = dims[plcarcim_indice_de_cimentacion(obra, pil_o_pant, es_pilar)];
    // tipo picks from both lists: 0 reference, 1 table, 2 starts. Their order must follow the
    // label constants.
    const double w[3] = {d.ancho_referencia, d.ancho_cuadro, d.ancho_arranques};
    const double h[3] = {d.alto_referencia, d.alto_cuadro, d.alto_arranques};
    dgcarcim_rectangulo_rotulo(obra, pil_o_pant, tipo, es_pilar, w[tipo], h[tipo], con_cotas, opcDib, x1, y1, x2, y2);
    // Only different corners are asked for, not ordered ones: x1 may be greater than x2, which is
    // why the overlap test takes the minimum and maximum itself.
    ASERTO_TEXTO(*x1 != *x2, "*x1 != *x2");
    ASERTO_TEXTO(*y1 != *y2, "*y1 != *y2");
}

// Two outlines (n vertices each) related as contours: anything but apart
// overlaps.
static BOOL se_tocan(const double *ax, const double *ay, int na, const double *bx, const double *by, int nb)
{
    lc_contorno_t c[2] = {};
    const double *xs[2] = {ax, bx}, *ys[2] = {ay, by};
    const int ns[2] = {na, nb};
    // The outlines are copied because the contour calls below receive writable contours; the
    // caller's arrays, often those of the stored index, stay as they were.
    for (int k = 0; k < 2; k++) {
        c[k].numPuntos = (uint32_t)ns[k];
        c[k].punto = (lc_punto_t *)mem_calloc((size_t)ns[k], sizeof(lc_punto_t));
        for (int i = 0; i < ns[k]; i++) c[k].punto[i].x = xs[k][i], c[k].punto[i].y = ys[k][i];
        // The limits must be worked out here, since the assertions and the box test below read
        // them.
        lc_calcula_limites(&c[k]);
    }
    ASERTO_TEXTO(c[0].xmax > c[0].xmin, "cont1.xmax > cont1.xmin");
    ASERTO_TEXTO(c[0].ymax > c[0].ymin, "cont1.ymax > cont1.ymin");
    ASERTO_TEXTO(c[1].xmax > c[1].xmin, "cont2.xmax > cont2.xmin");
    ASERTO_TEXTO(c[1].ymax > c[1].ymin, "cont2.ymax > cont2.ymin");
    BOOL r = FALSO;
    // apart boxes cannot touch: only close ones go to the contour relation
    if (c[0].xmin <= c[1].xmax && c[1].xmin <= c[0].xmax && c[0].ymin <= c[1].ymax && c[1].ymin <= c[0].ymax) {
        // The crossings are inserted in both contours before they are related. Boxes that only
        // share a border, such as 0 to 2 and 2 to 5 in x, also get this far because the test above
        // uses <=.
        lc_inserta_cortes(&c[0], &c[1]);
        r = lc_relaciona_contornos(&c[0], &c[1], CIERTO) != 0;
    }
    // Freed through the contour and not through a pointer kept from the allocation, as the calls
    // above work on the contour itself.
    mem_free(c[0].punto);
    mem_free(c[1].punto);
    return r;
}

// The corners go round the box, so that the outline does not cross itself: (x1,y1), (x2,y1),
// (x2,y2), (x1,y2).
static void caja(double x1, double y1, double x2, double y2, double x[4], double y[4])
{
    x[0] = x1, y[0] = y1, x[1] = x2, y[1] = y1, x[2] = x2, y[2] = y2, x[3] = x1, y[3] = y2;
}

// The section of column c at its first floor, with the margin on its
// negative-x and positive-y sides (in its own axes) when it carries
// dimension lines.
static void seccion(const obra_t *obra, uint16_t c, double margen, double x[4], double y[4])
{
    const pilar_t &p = obra->pilar[c];
    obra_esquinas_pilar_planta(obra, c, p.primeraPlanta, x, y);
    if (margen <= 0) return;
    // corners (-L,-B), (R,-B), (R,T), (-L,T) in the column's axes
    const double cx = std::cos(p.giro), sx = std::sin(p.giro);
    // One shift per corner, in the order given above. With giro 0, margen 0.5 and a section from
    // -0.2 to 0.2 both ways, the result runs from -0.7 to 0.2 in x and from -0.2 to 0.7 in y.
    const double mx[4] = {-margen, 0, 0, -margen}, my[4] = {0, 0, margen, margen};
    // The shift is turned by the column's angle before it is added, since the corners are already
    // in plan coordinates: at 90 degrees a shift of (-0.5, 0) becomes (0, -0.5).
    for (int i = 0; i < 4; i++) x[i] += mx[i] * cx - my[i] * sx, y[i] += mx[i] * sx + my[i] * cx;
}

// The shape an overlap test compares: label k (0..2) of a column or a
// shear wall, a column's section or one plan contour of a shear wall
// (k = 3), with its outline and its limits.
struct forma_t {
    uint16_t pilar;   // the element
    BOOL es_pilar;
    int tipo;
    std::vector<double> x, y;
    double xmin, ymin, xmax, ymax;
};

// Needs at least one vertex, as it starts from x[0]; the callers give four corners or a contour of
// three or more.
static void limites_forma(forma_t *f)
{
    f->xmin = f->xmax = f->x[0], f->ymin = f->ymax = f->y[0];
    for (size_t i = 1; i < f->x.size(); i++) {
        f->xmin = std::min(f->xmin, f->x[i]), f->xmax = std::max(f->xmax, f->x[i]);
        f->ymin = std::min(f->ymin, f->y[i]), f->ymax = std::max(f->ymax, f->y[i]);
    }
}

static void forma_de(const obra_t *obra, uint16_t c, int k, const dim_rotulos_t *dim_pil, const dim_rotulos_t *dim_pant,
                     const plcarcim_opciones_t *pl, const dgcarcim_opc_dibujo_t *opcDib, forma_t *f)
{
    f->pilar = c, f->tipo = k, f->es_pilar = CIERTO;
    // The four places must exist before caja or seccion write through data().
    f->x.assign(4, 0.0), f->y.assign(4, 0.0);
    if (k < 3) {
        double x1, y1, x2, y2;
        plcarcim_rectangulo_rotulo(obra, c, dim_pil, dim_pant, CIERTO, k, pl->con_cotas, opcDib, &x1, &y1, &x2, &y2);
        caja(x1, y1, x2, y2, f->x.data(), f->y.data());
    } else {
        // The margin for dimension lines belongs to the section only when they are drawn;
        // otherwise 0 leaves the plain section.
        seccion(obra, c, pl->con_cotas ? dgcarcim_margen_pilar(opcDib, obra, CIERTO, c) : 0.0, f->x.data(),
                f->y.data());
    }
    limites_forma(f);
}

// The shapes of foundation shear wall t: its labels 0 and 1, then each of
// its plan contours, placed at its reference point and turned by its angle.
static void formas_pantalla(const obra_t *obra, uint16_t t, const dim_rotulos_t *dim_pil, const dim_rotulos_t *dim_pant,
                            const dgcarcim_opc_dibujo_t *opcDib, std::vector<forma_t> *fs)
{
    // Walls have no starts label here, so the loop stops at 1, and their boxes are asked for
    // without dimension lines.
    for (int k = 0; k < 2; k++) {
        forma_t f;
        f.pilar = t, f.es_pilar = FALSO, f.tipo = k;
        f.x.assign(4, 0.0), f.y.assign(4, 0.0);
        double x1, y1, x2, y2;
        plcarcim_rectangulo_rotulo(obra, t, dim_pil, dim_pant, FALSO, k, FALSO, opcDib, &x1, &y1, &x2, &y2);
        caja(x1, y1, x2, y2, f.x.data(), f.y.data());
        limites_forma(&f);
        fs->push_back(std::move(f));
    }
    const geoObra_t *g = obra->pantallas;
    const pantUsada_t &u = g->geoUsada[t].pantUsada;
    double px = 0.0, py = 0.0;
    // Without a list of points the reference point stays at (0, 0).
    if (obra->puntos != NULL) cota_xy_punto(u.punto, &obra->puntos->PunBase, &px, &py);
    const double c = std::cos(u.giro), sn = std::sin(u.giro);
    // The contours are allocated by ip_contornos into cont. The wall's own offset is turned with
    // it: at 90 degrees an offset of (1, 0) moves the wall by (0, 1).
    contPant_t cont{};
    ip_contornos(&g->geoTipo[g->geoUsada[t].geoTipo].SegBase, 0, px + u.desplazamiento_x * c - u.desplazamiento_y * sn,
                 py + u.desplazamiento_x * sn + u.desplazamiento_y * c, c, sn, &cont, FALSO);
    for (uint16_t k = 0; k < cont.numero; k++) {
        // Fewer than three vertices enclose no area and cannot be compared as an outline.
        if (cont.contorno[k].numero < 3) continue;
        forma_t f;
        f.pilar = t, f.es_pilar = FALSO, f.tipo = 3;
        for (uint16_t v = 0; v < cont.contorno[k].numero; v++) {
            f.x.push_back(cont.contorno[k].vertice[v].x);
            f.y.push_back(cont.contorno[k].vertice[v].y);
        }
        limites_forma(&f);
        fs->push_back(std::move(f));
    }
    // The vertices were copied into the shapes, so the contours can go now.
    ip_libera_contPant(&cont);
}

static uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

// Whether shape f takes part in the test of label tipo of element e.
static BOOL cuenta(const forma_t &f, uint16_t e, BOOL es_pilar, int tipo, const plcarcim_opciones_t *pl)
{
    // Columns and walls are numbered separately, so column 3 and wall 3 are told apart by kind as
    // well. Both flags are reduced to true or false first, because a BOOL may hold another nonzero
    // value.
    const BOOL propio = (es_pilar != FALSO) == (f.es_pilar != FALSO) && f.pilar == e;
    // A label would always overlap itself, so only that one is left out: for label 0 of column 3,
    // its own label 1 and its own section still count. Labels 0 and 2 take part only when the
    // options draw them; label 1 has no such option.
    switch (f.tipo) {
    case 0: return pl->con_ref && !(propio && tipo == 0);
    case 1: return !(propio && tipo == 1);
    case 2: return pl->con_arranques && !(propio && tipo == 2);
    default: return CIERTO;   // every section and wall contour, its own included
    }
}

// The grid: cells of lado x lado from (x0, y0), nx by ny, each with the
// indices of the shapes whose limits reach it.
static struct {
    // obra and dim_pil are the key of the index: a query uses it only when both addresses match
    // its own. obra NULL means that there is no index.
    const obra_t *obra = NULL;
    const dim_rotulos_t *dim_pil = NULL;
    std::vector<forma_t> formas;
    // Stored row by row: cell (cx, cy) is at cy * nx + cx, and holds indices into formas.
    std::vector<std::vector<uint32_t>> celdas;
    double x0 = 0, y0 = 0, lado = 1;
    int nx = 0, ny = 0;
} s_indice;

static int celda_de(double v, double v0, int n)
{
    // With lado 2 and v0 10, a value of 15 falls in cell 2, and 7 gives -2, which is brought to 0.
    // Values beyond either end go to the border cell, so the result is a valid index whenever n >
    // 0.
    const int i = (int)std::floor((v - v0) / s_indice.lado);
    return i < 0 ? 0 : i >= n ? n - 1 : i;
}

// Drops the key along with the contents, so that the next query goes back to the full scan.
void plcarcim_libera_indice(void)
{
    s_indice.obra = NULL, s_indice.dim_pil = NULL;
    s_indice.formas.clear(), s_indice.celdas.clear();
    s_indice.nx = s_indice.ny = 0;
}

void plcarcim_crea_indice(const obra_t *obra, const dim_rotulos_t *dim_pil, const dim_rotulos_t *dim_pant,
                          const plcarcim_opciones_t *pl, const dgcarcim_opc_dibujo_t *opcDib)
{
    // The old index goes first, so a plan without shapes leaves none behind.
    plcarcim_libera_indice();
    std::vector<forma_t> &fs = s_indice.formas;
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, c)) continue;
        // All four shapes are stored whatever the options say; cuenta chooses among them at each
        // query. The positions do depend on con_cotas and on the drawing options of this call.
        for (int k = 0; k < 4; k++) {
            // The shape is added empty and filled in place; the address from back() is good only
            // until the next push_back.
            fs.push_back({});
            forma_de(obra, c, k, dim_pil, dim_pant, pl, opcDib, &fs.back());
        }
    }
    for (uint16_t t = 0; t < num_pantallas(obra); t++)
        if (plcarcim_es_pantalla_de_cimentacion(obra, t)) formas_pantalla(obra, t, dim_pil, dim_pant, opcDib, &fs);
    // With no shapes obra stays NULL, and a query scans and finds nothing.
    if (fs.empty()) return;
    // suma adds the longer side of each shape: for sides 1, 2 and 3 the cell is 2 * 6 / 3 = 4, if
    // the limits on the number of cells do not ask for more. The floor of 1e-6 keeps the division
    // by lado away from zero.
    double xmin = fs[0].xmin, ymin = fs[0].ymin, xmax = fs[0].xmax, ymax = fs[0].ymax, suma = 0;
    for (const forma_t &f : fs) {
        xmin = std::min(xmin, f.xmin), ymin = std::min(ymin, f.ymin);
        xmax = std::max(xmax, f.xmax), ymax = std::max(ymax, f.ymax);
        suma += std::max(f.xmax - f.xmin, f.ymax - f.ymin);
    }
    // cells about twice the mean shape, at most 1024 a side
    s_indice.lado = std::max({2 * suma / (double)fs.size(), (xmax - xmin) / 1024, (ymax - ymin) / 1024, 1e-6});
    s_indice.x0 = xmin, s_indice.y0 = ymin;
    // The extra cell takes the shapes that end exactly on the upper limit: over 10 with cells of
    // 2.5 there are 5 cells, and the value 10 falls in cell 4.
    s_indice.nx = (int)((xmax - xmin) / s_indice.lado) + 1;
    s_indice.ny = (int)((ymax - ymin) / s_indice.lado) + 1;
    s_indice.celdas.assign((size_t)s_indice.nx * (size_t)s_indice.ny, {});
    // A shape goes into each cell that its limits reach, so a query over several cells can meet it
    // more than once.
    for (uint32_t i = 0; i < fs.size(); i++)
        for (int cx = celda_de(fs[i].xmin, xmin, s_indice.nx); cx <= celda_de(fs[i].xmax, xmin, s_indice.nx); cx++)
            for (int cy = celda_de(fs[i].ymin, ymin, s_indice.ny); cy <= celda_de(fs[i].ymax, ymin, s_indice.ny); cy++)
                s_indice.celdas[(size_t)cy * (size_t)s_indice.nx + (size_t)cx].push_back(i);
    // The key is set last, once the grid is complete.
    s_indice.obra = obra, s_indice.dim_pil = dim_pil;
}

BOOL plcarcim_rotulo_solapa(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                            const dim_rotulos_t *dim_pant, BOOL es_pilar, const plcarcim_opciones_t *pl,
                            const dgcarcim_opc_dibujo_t *opcDib, int tipo)
{
    double bx[4], by[4], x1, y1, x2, y2;
    plcarcim_rectangulo_rotulo(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, tipo, pl->con_cotas, opcDib, &x1, &y1,
                               &x2, &y2);
    caja(x1, y1, x2, y2, bx, by);
    // Only the addresses are compared, not what they hold: after a change of label sizes,
    // positions or options the index has to be built again before it is asked.
    if (s_indice.obra == obra && s_indice.dim_pil == dim_pil && s_indice.nx > 0) {
        // the neighbours only: the shapes of the cells the box reaches
        const double bxmin = std::min(x1, x2), bxmax = std::max(x1, x2), bymin = std::min(y1, y2),
                     bymax = std::max(y1, y2);
        // A box wholly left of or below the grid touches nothing. One beyond the other two sides
        // is brought to the border cells and dropped by the limits test below.
        if (bxmax < s_indice.x0 || bymax < s_indice.y0) return FALSO;
        std::vector<uint32_t> vistos;
        for (int cx = celda_de(bxmin, s_indice.x0, s_indice.nx); cx <= celda_de(bxmax, s_indice.x0, s_indice.nx); cx++)
            for (int cy = celda_de(bymin, s_indice.y0, s_indice.ny); cy <= celda_de(bymax, s_indice.y0, s_indice.ny);
                 cy++)
                for (uint32_t i : s_indice.celdas[(size_t)cy * (size_t)s_indice.nx + (size_t)cx]) vistos.push_back(i);
        // Sorting brings the repeats together for unique, so that a shape spread over three cells
        // is compared once, and the shapes are tried in the order they were stored.
        std::sort(vistos.begin(), vistos.end());
        vistos.erase(std::unique(vistos.begin(), vistos.end()), vistos.end());
        for (uint32_t i : vistos) {
            const forma_t &f = s_indice.formas[i];
            // Strict comparisons: shapes that share just a border go on to the contour test, as in
            // se_tocan.
            if (f.xmin > bxmax || f.xmax < bxmin || f.ymin > bymax || f.ymax < bymin) continue;
            // cuenta comes first because it is cheap, while se_tocan allocates and relates
            // contours.
            if (cuenta(f, pil_o_pant, es_pilar, tipo, pl) && se_tocan(bx, by, 4, f.x.data(), f.y.data(), (int)f.x.size()))
                return CIERTO;
        }
        return FALSO;
    }
    // Without a matching index the shapes are built on the spot and go through the same filter and
    // the same comparison, stopping at the first overlap.
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, c)) continue;
        for (int k = 0; k < 4; k++) {
            forma_t f;
            forma_de(obra, c, k, dim_pil, dim_pant, pl, opcDib, &f);
            if (cuenta(f, pil_o_pant, es_pilar, tipo, pl) && se_tocan(bx, by, 4, f.x.data(), f.y.data(), 4))
                return CIERTO;
        }
    }
    for (uint16_t t = 0; t < num_pantallas(obra); t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(obra, t)) continue;
        std::vector<forma_t> fs;
        formas_pantalla(obra, t, dim_pil, dim_pant, opcDib, &fs);
        // A wall contour may have any number of vertices from three up, so the count comes from
        // the shape and is not the fixed 4 of the columns.
        for (const forma_t &f : fs)
            if (cuenta(f, pil_o_pant, es_pilar, tipo, pl) &&
                se_tocan(bx, by, 4, f.x.data(), f.y.data(), (int)f.x.size()))
                return CIERTO;
    }
    return FALSO;
}

BOOL plcarcim_comprueba_solape(const obra_t *obra, BOOL es_pilar, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                               const dim_rotulos_t *dim_pant, int tipo, const plcarcim_opciones_t *pl,
                               const dgcarcim_opc_dibujo_t *opcDib, BOOL se_solapan)
{
    // se_solapan is the answer carried from earlier tests: once CIERTO it stays so and nothing
    // more is compared, which lets a caller chain the labels of an element.
    if (se_solapan) return CIERTO;
    switch (tipo) {
    case ROTULO_REFERENCIA:
    case ROTULO_CUADRO: return plcarcim_rotulo_solapa(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, pl, opcDib, tipo);
    case ROTULO_ARRANQUES:
        // A wall's starts label never overlaps.
        return es_pilar ? plcarcim_rotulo_solapa(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, pl, opcDib, tipo)
                        : FALSO;
    // The count itself is accepted as a label type and answers FALSO; any other value is an
    // internal error.
    case DGCARCIM_NUM_ROTULOS: return FALSO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

static const char *nombre(const char *formato, uint16_t n)
{
    // One buffer serves both name functions: each call overwrites the name given before, so a
    // caller that needs two names at once must copy the first.
    static char s[16];
    ASERTO_TEXTO(n < 100, "numPlanoCargCim < 100");
    // The format pads to two digits, so 7 gives CARCIM07. From 100 on there is no name and the
    // answer is NULL, which the caller has to expect.
    if (n >= 100) return NULL;
    snprintf(s, sizeof s, formato, (int)n);
    return s;
}

const char *plcarcim_nombre_plano(uint16_t n) { return nombre("CARCIM%02d", n); }
const char *plcarcim_nombre_unidades(uint16_t n) { return nombre("UDSCIM%02d", n); }
