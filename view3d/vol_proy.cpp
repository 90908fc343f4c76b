// vol_proy.cpp - projected volumes and their drawing.
#include "vol_proy.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "poliar_c.h"
#include "polig_c.h"
#include "veassert.h"
#include "vista_3d.h"
#include "volumen.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "atrib.h"

// Turns the faces of a Volumen into projected surfaces, keeps them in an owned array of pointers
// and draws them as outlines or filled regions. proyecta empties the volume, projects one face
// after another into a scratch surface, stores copies of the accepted ones through anyade and ends
// with calcula_limites. dibuja walks the array in order and, for shading, first turns each surface
// into a single ring. vacia, anyade and borra_superficie bump version, so a note made for an older
// state no longer matches.
#define MODULO_FUENTE "vol_proy (VISTA3D)"

#define COLOR_DE_CAPA 254

VolProy::VolProy() : xmin(0.0), ymin(0.0), xmax(0.0), ymax(0.0), pmin(-INFINITY), pmax(INFINITY), sup(NULL), num_sup(0)
{
}

VolProy::VolProy(const Volumen &vol, const Vista3D &vista, int16_t tipo_vista)
    : xmin(0.0), ymin(0.0), xmax(0.0), ymax(0.0), pmin(-INFINITY), pmax(INFINITY), sup(NULL), num_sup(0)
{
    proyecta(vol, vista, tipo_vista);
}

VolProy::VolProy(const VolProy &o)
    : xmin(0.0), ymin(0.0), xmax(0.0), ymax(0.0), pmin(-INFINITY), pmax(INFINITY), sup(NULL), num_sup(0)
{
    *this = o;
}

VolProy::VolProy(VolProy &&o) noexcept
    : xmin(0.0), ymin(0.0), xmax(0.0), ymax(0.0), pmin(-INFINITY), pmax(INFINITY), sup(NULL), num_sup(0)
{
    // The swap leaves o as a newly built empty volume, so its destructor has nothing to free.
    intercambia(o);
}

VolProy &VolProy::operator=(VolProy &&o) noexcept
{
    if (this != &o) {
        vacia();
        intercambia(o);
    }
    return *this;
}

void VolProy::intercambia(VolProy &o) noexcept
{
    std::swap(xmin, o.xmin);
    std::swap(ymin, o.ymin);
    std::swap(xmax, o.xmax);
    std::swap(ymax, o.ymax);
    std::swap(pmin, o.pmin);
    std::swap(pmax, o.pmax);
    std::swap(sup, o.sup);
    std::swap(num_sup, o.num_sup);
    std::swap(version, o.version);
    std::swap(version_unida, o.version_unida);
}

VolProy::~VolProy() { vacia(); }

// Leaves a zero box as extents, not the inverted box that calcula_limites gives a volume without
// surfaces.
void VolProy::vacia()
{
    for (uint32_t i = 0; i < num_sup; i++) delete sup[i];
    delete[] sup;
    sup = NULL;
    num_sup = 0;
    version++;
    xmin = ymin = xmax = ymax = 0.0;
    pmin = -INFINITY;
    pmax = INFINITY;
}

VolProy &VolProy::operator=(const VolProy &o)
{
    if (this == &o) return *this;
    vacia();
    for (uint32_t i = 0; i < o.num_sup; i++) anyade(*o.sup[i]);
    // Copied last, because vacia has reset these fields and anyade does not touch them.
    xmin = o.xmin;
    ymin = o.ymin;
    xmax = o.xmax;
    ymax = o.ymax;
    pmin = o.pmin;
    pmax = o.pmax;
    return *this;
}

// Stores a copy of s in an array one longer and moves only the old pointers, so s may be a surface
// of this same volume. The extents stay as they were; calcula_limites has to run afterwards if
// they are needed.
void VolProy::anyade(const SupProy &s)
{
    SupProy **nuevas = new SupProy *[num_sup + 1];
    for (uint32_t i = 0; i < num_sup; i++) nuevas[i] = sup[i];
    nuevas[num_sup] = new SupProy(s);
    delete[] sup;
    sup = nuevas;
    num_sup++;
    version++;
}

void VolProy::proyecta(const Volumen &vol, const Vista3D &vista, int16_t tipo_vista)
{
    vacia();
    SupProy s;
    for (uint32_t i = 0; i < vol.num_caras(); i++) {
        const PoliArray3D *cara = vol.cara(i);
        ASERTO_PUNTERO(cara);
        if (cara == NULL) continue;
        // A non-zero result gives no surface, so indices can differ: with only faces 0 and 2
        // accepted, face 2 becomes surface 1.
        if (s.proyecta(*cara, vista, tipo_vista) == 0) anyade(s);
    }
    calcula_limites();
}

void VolProy::calcula_limites()
{
    // Starts inverted, so that the first contour sets the limits and se_solapan finds no overlap
    // for a volume without surfaces.
    xmin = ymin = DBL_MAX;
    xmax = ymax = -DBL_MAX;
    // Over the contours' kept boxes (holes lie inside their contours): a
    // surface the hiding rebuilt has no arrays made yet.
    for (uint32_t i = 0; i < num_sup; i++) {
        double a, b, c, d;
        sup[i]->limites_contorno(&a, &b, &c, &d);
        // Written as a negation so that a NaN in a or c is skipped too.
        if (!(a <= c)) continue;   // no contour
        if (a < xmin) xmin = a;
        if (b < ymin) ymin = b;
        if (c > xmax) xmax = c;
        if (d > ymax) ymax = d;
    }
}

array_t *volp_anillo_con_huecos(const array_t *pols)
{
    array_t *anillo = arr_Crear(0, elem_PUNTO2D, 0);
    uint32_t n = pols != NULL ? arr_GetNumElementos(pols) : 0;
    if (n == 0) return anillo;
    const array_t *contorno = (const array_t *)arr_GetPuntero(pols, 0);
    if (contorno == NULL || arr_GetNumElementos(contorno) == 0) return anillo;
    double x0, y0;
    arr_GetPunto2D(contorno, 0, &x0, &y0);
    for (uint32_t i = 0; i < arr_GetNumElementos(contorno); i++) {
        double x, y;
        arr_GetPunto2D(contorno, i, &x, &y);
        arr_AnyadirPunto2D(anillo, x, y);
    }
    for (uint32_t k = 1; k < n; k++) {
        const array_t *h = (const array_t *)arr_GetPuntero(pols, k);
        if (h == NULL || arr_GetNumElementos(h) < 3) continue;
        arr_AnyadirPunto2D(anillo, x0, y0);   // over to the hole and back: the bridge cancels
        // Runs one step past the end, so the hole's first point comes again and closes it. A
        // contour of 4 points with one hole of 3 gives 4 + 1 + 4 + 1 = 10 points.
        for (uint32_t i = 0; i <= arr_GetNumElementos(h); i++) {
            double x, y;
            arr_GetPunto2D(h, i % arr_GetNumElementos(h), &x, &y);
            arr_AnyadirPunto2D(anillo, x, y);
        }
    }
    if (n > 1) arr_AnyadirPunto2D(anillo, x0, y0);
    return anillo;
}

static void sombrea_dxf(vplan_salida_t *salida, const array_t *anillo, int color)
{
    if (arr_GetNumElementos(anillo) < 3) return;
    vplan_pon_color(salida, (BYTE)color);
    array_t *p1 = arr_Crear(0, elem_U_LONG, 0), *p2 = arr_Crear(0, elem_U_LONG, 0), *p3 = arr_Crear(0, elem_U_LONG, 0);
    polig_triangula(anillo, p1, p2, p3);
    for (uint32_t t = 0; t < arr_GetNumElementos(p1); t++) {
        double x1, y1, x2, y2, x3, y3;
        arr_GetPunto2D(anillo, arr_GetULong(p1, t), &x1, &y1);
        arr_GetPunto2D(anillo, arr_GetULong(p2, t), &x2, &y2);
        arr_GetPunto2D(anillo, arr_GetULong(p3, t), &x3, &y3);
        // The third corner is given twice, which makes the four-cornered solid a triangle.
        vplan_solido(salida, x1, y1, x2, y2, x3, y3, x3, y3, CIERTO);
    }
    arr_Destruir(p1);
    arr_Destruir(p2);
    arr_Destruir(p3);
    vplan_pon_color(salida, COLOR_DE_CAPA);
}

void VolProy::dibuja(vplan_salida_t *salida, int tipo_modelado) const
{
    // ESQUEMA counts as an error here; Volumen::dibuja returns before it gets this far.
    if (tipo_modelado != ALAMBRICO && tipo_modelado != SOLIDO && tipo_modelado != SOMBREADO) {
        ERROR_INTERNO();
        return;
    }
    if (tipo_modelado == SOLIDO) gcolor(7);
    int32_t tipo = vplan_salida(salida);
    BOOL dxf = (BOOL)(tipo == SALIDA_DXF_2D || tipo == SALIDA_DXF_3D);
    for (uint32_t i = 0; i < num_sup; i++) {
        const array_t *pols = sup[i]->poligonos_de();
        if (arr_GetNumElementos(pols) == 0) continue;
        if (tipo_modelado == SOMBREADO) {
            array_t *anillo = volp_anillo_con_huecos(pols);
            if (dxf)
                sombrea_dxf(salida, anillo, sup[i]->color());
            else
                vplan_poligono_relleno(salida, anillo, (BYTE)sup[i]->color());
            arr_Destruir(anillo);
            continue;
        }
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++)
            vplan_polilinea(salida, (const array_t *)arr_GetPuntero(pols, k));
    }
}

BOOL VolProy::se_solapan(const VolProy &o) const
{
    return (BOOL)(xmax > o.xmin && xmin < o.xmax && ymax > o.ymin && ymin < o.ymax);
}

// Shifts the later surfaces down: removing 1 of 0, 1, 2 puts the old 2 at index 1, so a loop must
// look at i again. Removing one of two also deletes the other and resets extents and depths
// through vacia.
void VolProy::borra_superficie(uint32_t i)
{
    ASERTO(i < num_sup);
    if (i >= num_sup) return;
    delete sup[i];
    for (uint32_t k = i + 1; k < num_sup; k++) sup[k - 1] = sup[k];
    num_sup--;
    version++;
    if (num_sup < 2) vacia();
}
