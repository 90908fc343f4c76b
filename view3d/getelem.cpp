// getelem.cpp - element geometry of the 3D view.
#include "getelem.h"

#include <cmath>
#include <initializer_list>

#include "cont2d.h"
#include "defmath.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frcable.h"
#include "frcongas.h"
#include "frparte.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "frtubo.h"
#include "lin_elem.h"
#include "poligon3.h"
#include "veassert.h"
#include "vol_proy.h"
#include "volumen.h"

// Turns one element record into drawable geometry: segments, volume faces or both, plus a colour
// and sometimes a centre. getelem_geometria reads and normalises the record, hands it to
// getelem_geometria_de and then frees it. For bars, pipes and cables the work goes through a 2D
// section, which extruye sweeps between two end points into a face array, and reparte_caras then
// turns that array into edges or volume and frees it. Triangles and floor parts go straight to
// LinElem and Volumen. Nothing is kept between calls; the caller supplies lin and vol, and they
// are emptied for each element.
#define MODULO_FUENTE "getelem (VISTA3D)"

#define LADOS_TUBO 20
#define AREA_MINIMA_CABLE 0.001

namespace {

// True only when no value is NaN or infinite. Normalisation calls it before changing anything,
// because a NaN would fail every later comparison silently and end up in the geometry.
bool finitos(std::initializer_list<double> v)
{
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

void redondea(double *v) { *v = getelem_redondea_mm(*v); }

// Frees one face: first each polygon it points to, then the face array itself. It is the callback
// getelem_libera_caras applies to the outer array.
void libera_cara(void *c)
{
    arr_DestruirPunteros((array_t *)c, [](void *p) { arr_Destruir((array_t *)p); });
}

// Rectangle centred on the origin, its corners given counter-clockwise from (-b/2, -h/2). NULL
// means there is nothing to extrude, and extruye turns that into an empty face array. The caller
// owns the contour.
Cnt2D *rectangulo(double b, double h)
{
    // Written as a negated "greater than" so that NaN is refused too. Normalised sizes are
    // multiples of 0.001, so there the limit only drops zero and negative sizes.
    if (!(b > 0.00005) || !(h > 0.00005)) return NULL;
    Cnt2D *c = Cnt2D_Crea();
    uint32_t i = 0;
    Cnt2D_AnyadePoligono(c, &i);
    Cnt2D_Plg2D_AnyadePunto(c, i, -b / 2, -h / 2);
    Cnt2D_Plg2D_AnyadePunto(c, i, b / 2, -h / 2);
    Cnt2D_Plg2D_AnyadePunto(c, i, b / 2, h / 2);
    Cnt2D_Plg2D_AnyadePunto(c, i, -b / 2, h / 2);
    return c;
}

// Takes the diameter, not the radius, and has the same lower limit and NULL result as rectangulo.
Cnt2D *circulo(double d)
{
    if (!(d > 0.00005)) return NULL;
    Cnt2D *c = Cnt2D_Crea();
    Cnt2D_AnyadeCirculo(c, 0.0, 0.0, d / 2.0, FALSO, LADOS_TUBO, NULL);
    return c;
}

bool iguales(const double a[3], const double b[3])
{
    return SON_IGUALES(a[0], b[0]) && SON_IGUALES(a[1], b[1]) && SON_IGUALES(a[2], b[2]);
}

// Sweeps the same section from p1 to p2. The result is an array even when nothing can be swept (no
// section, or coincident ends, which give no axis), so callers can count and free it without a
// special case. With p3 the orientation comes from the three points and angulo is ignored.
array_t *extruye(Cnt2D *sec, bool propia, const double p1[3], const double p2[3], double angulo, const double *p3)
{
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    if (sec != NULL && !iguales(p1, p2)) {
        if (p3 != NULL)
            Cnt2D_ExtruyeTresPuntos(caras, sec, sec, p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], p3[0], p3[1], p3[2],
                                    CIERTO);
        else
            Cnt2D_ExtruyeBarra(caras, sec, sec, p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], angulo, CIERTO);
    }
    // propia means the contour belongs to the element record, which frees it later; releasing it
    // here would free it twice. A section made by rectangulo or circulo has no other owner and
    // must be released here, also when the ends coincide and nothing was swept.
    if (sec != NULL && !propia) Cnt2D_Libera(sec);
    return caras;
}

// The section of a bar ('G' its contour, 'L' / 'R' a centred rectangle).
Cnt2D *seccion_barra(char letra, double b, double h, Cnt2D *contorno, bool *propia)
{
    *propia = false;
    // The contour is lent, not copied, so propia has to be set for extruye to leave it alone.
    if (letra == 'G') {
        *propia = true;
        return contorno;
    }
    if (letra == 'L' || letra == 'R') return rectangulo(b, h);
    return NULL;
}

// Faces shared out as the drawing mode asks.
void reparte_caras(array_t *caras, int modo, LinElem *lin, Volumen *vol, int16_t con_aristas, bool tipo_pedido)
{
    // Takes ownership of caras: the array is freed on the way out in every mode, so the caller
    // must not use it afterwards.
    if (caras == NULL) return;
    // SOLIDO and SOMBREADO send faces to vol and add edges only with con_aristas. ALAMBRICO gives
    // one or the other: faces when the caller asked for the kind, edges when it did not.
    const bool a_volumen = modo == SOLIDO || modo == SOMBREADO || (modo == ALAMBRICO && tipo_pedido);
    const bool aristas = (modo == ALAMBRICO && !tipo_pedido) || ((modo == SOLIDO || modo == SOMBREADO) && con_aristas);
    // Five faces is the smallest prism: two ends and three sides. Fewer means an empty extrusion,
    // which would trip the assertion in anyade_aristas_de_caras.
    if (aristas && lin != NULL && arr_GetNumElementos(caras) >= 5) {
        // The edges are gathered in a temporary because anyade_aristas_de_caras requires an empty
        // LinElem; copying them over lets lin hold other segments already.
        LinElem l;
        l.anyade_aristas_de_caras(caras);
        for (uint32_t i = 0; i < l.num_lineas(); i++) {
            double a[3], b[3];
            l.origen(i, &a[0], &a[1], &a[2]);
            l.final(i, &b[0], &b[1], &b[2]);
            lin->anyade_linea(a[0], a[1], a[2], b[0], b[1], b[2]);
        }
    }
    if (a_volumen && vol != NULL && arr_GetNumElementos(caras) > 0) vol->desde_caras(caras);
    getelem_libera_caras(caras);
}

// Checks the section letter against those the kind allows, and that a 'G' section brings its
// contour. A zero letter is refused as well, since the loop stops at the terminator before
// comparing it.
bool seccion_valida(char letra, const char *letras, const Cnt2D *contorno)
{
    bool en_lista = false;
    for (const char *c = letras; *c; c++)
        if (*c == letra) en_lista = true;
    if (!en_lista) return false;
    return letra != 'G' || contorno != NULL;
}

}   // namespace

// Rounds to thousandths with halves away from zero, the same way for both signs: 2.0006 becomes
// 2000.6 + 0.5 = 2001.1, truncated to 2001, so 2.001, and -2.0006 gives -2.001.
double getelem_redondea_mm(double v)
{
    return v >= 0.0 ? std::trunc(v * 1000.0 + 0.5) / 1000.0 : std::trunc(v * 1000.0 - 0.5) / 1000.0;
}

void getelem_iguala_si_cerca(double *a, double b)
{
    if (std::fabs(*a - b) < 0.0015) *a = b;
}

int getelem_color(uint32_t tipo)
{
    static const int colores[11] = {-1, 2, 1, 5, 4, 1, 6, -1, 4, 2, -1};
    // The kind is the index into the table, so the bound must follow its 11 entries. Any larger
    // kind has no colour.
    return tipo <= 10 ? colores[tipo] : -1;
}

// Each kind is checked completely before its first change, so a refused record is left as it was.
// On success the fields the geometry relies on are finite.
BOOL getelem_normaliza(elemento_t *e)
{
    if (e == NULL || e->datos == NULL) return FALSO;
    switch (e->tipo) {
    case FR_BAHORZINC: {
        bahorzinc_t *d = (bahorzinc_t *)e->datos;
        if (!finitos({d->xorg, d->yorg, d->zorg, d->dxorg, d->dyorg, d->dzorg, d->xext, d->yext, d->zext, d->dxext,
                      d->dyext, d->dzext, d->b, d->h}) ||
            !seccion_valida(d->tipo, "GLR", d->seccion))
            return FALSO;
        // Snapping has to come before rounding. Ends at 1.0004 and 1.0018 differ by 0.0014 and
        // both become 1.0018, then 1.002; rounded first they would be 1.000 and 1.002, too far
        // apart to snap, and a vertical or axis-aligned bar would come out slightly tilted.
        getelem_iguala_si_cerca(&d->xorg, d->xext);
        getelem_iguala_si_cerca(&d->yorg, d->yext);
        getelem_iguala_si_cerca(&d->zorg, d->zext);
        for (double *v : {&d->xorg, &d->yorg, &d->zorg, &d->dxorg, &d->dyorg, &d->dzorg, &d->xext, &d->yext, &d->zext,
                          &d->dxext, &d->dyext, &d->dzext, &d->b, &d->h})
            redondea(v);
        return CIERTO;
    }
    case FR_PILAR: {
        frpilar_t *d = (frpilar_t *)e->datos;
        // cos and sen are checked but left out of the rounding below, since rounding them would
        // turn the section.
        if (!finitos({d->xorg, d->yorg, d->zorg, d->dxorg, d->dyorg, d->dzorg, d->xext, d->yext, d->zext, d->dxext,
                      d->dyext, d->dzext, d->b, d->h, d->cos, d->sen}) ||
            !seccion_valida(d->tipo, "CGR", d->seccion))
            return FALSO;
        getelem_iguala_si_cerca(&d->xorg, d->xext);
        getelem_iguala_si_cerca(&d->yorg, d->yext);
        getelem_iguala_si_cerca(&d->zorg, d->zext);
        for (double *v : {&d->xorg, &d->yorg, &d->zorg, &d->dxorg, &d->dyorg, &d->dzorg, &d->xext, &d->yext, &d->zext,
                          &d->dxext, &d->dyext, &d->dzext, &d->b, &d->h})
            redondea(v);
        return CIERTO;
    }
    case FR_BARRA3D: {
        frbarr3d_t *d = (frbarr3d_t *)e->datos;
        // The third point x3, y3, z3 is only checked, not rounded: it serves to orient the section
        // and is not an end of the bar.
        if (!finitos({d->xorg, d->yorg, d->zorg, d->dxorg, d->dyorg, d->dzorg, d->xext, d->yext, d->zext, d->dxext,
                      d->dyext, d->dzext, d->x3, d->y3, d->z3, d->b, d->h}) ||
            !seccion_valida(d->tipo, "GLR", d->seccion))
            return FALSO;
        getelem_iguala_si_cerca(&d->xorg, d->xext);
        getelem_iguala_si_cerca(&d->yorg, d->yext);
        getelem_iguala_si_cerca(&d->zorg, d->zext);
        for (double *v : {&d->xorg, &d->yorg, &d->zorg, &d->dxorg, &d->dyorg, &d->dzorg, &d->xext, &d->yext, &d->zext,
                          &d->dxext, &d->dyext, &d->dzext, &d->b, &d->h})
            redondea(v);
        return CIERTO;
    }
    case FR_TRIANG6: {
        // Triangles are checked but not snapped or rounded, so their coordinates and thicknesses
        // reach the geometry exactly as read.
        const triang6_t *d = (const triang6_t *)e->datos;
        for (int k = 0; k < 3; k++)
            if (!finitos({d->nudo[k].x, d->nudo[k].y, d->nudo[k].z, d->nudo[k].dx, d->nudo[k].dy, d->nudo[k].dz}))
                return FALSO;
        return finitos({d->t1, d->t2, d->t3}) ? CIERTO : FALSO;
    }
    case FR_PARTE: {
        frparte_t *d = (frparte_t *)e->datos;
        if (!finitos({d->x, d->y, d->z})) return FALSO;
        for (double *v : {&d->x, &d->y, &d->z}) redondea(v);
        return CIERTO;
    }
    case FR_TUBO: {
        frtubo_t *d = (frtubo_t *)e->datos;
        if (!finitos({d->origen[0], d->origen[1], d->origen[2], d->extremo[0], d->extremo[1], d->extremo[2], d->diametro}))
            return FALSO;
        for (int k = 0; k < 3; k++) redondea(&d->origen[k]), redondea(&d->extremo[k]);
        redondea(&d->diametro);
        return CIERTO;
    }
    case FR_CABLE: {
        frcable_t *d = (frcable_t *)e->datos;
        // The sign test comes after the finite test and refuses a negative area, which has no
        // equivalent diameter.
        if (!finitos({d->origen[0], d->origen[1], d->origen[2], d->extremo[0], d->extremo[1], d->extremo[2], d->seccion}) ||
            d->seccion < 0.0)
            return FALSO;
        for (int k = 0; k < 3; k++) redondea(&d->origen[k]), redondea(&d->extremo[k]);
        // A small area can round to zero here, as 0.0004 does; getelem_volumen_cable raises it
        // again to its minimum.
        redondea(&d->seccion);
        return CIERTO;
    }
    case FR_CONGAS: {
        frcongas_t *d = (frcongas_t *)e->datos;
        if (!finitos({d->origen[0], d->origen[1], d->origen[2], d->extremo[0], d->extremo[1], d->extremo[2], d->diametro}))
            return FALSO;
        for (int k = 0; k < 3; k++) redondea(&d->origen[k]), redondea(&d->extremo[k]);
        redondea(&d->diametro);
        return CIERTO;
    }
    case FR_BOMBA:
    case FR_NUDO3D: return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// On CIERTO the caller owns the contents of e and must call elemento_libera. On FALSO it must not,
// because a record that was read but refused has already been released here.
BOOL getelem_lee_elemento(uint32_t ielem, elemento_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    if (!elemento_lee(ielem, e)) return FALSO;
    if (!getelem_normaliza(e)) {
        elemento_libera(e);
        return FALSO;
    }
    return CIERTO;
}

void getelem_desplaza_punto(const double nodo[3], const double desp[3], LinElem *lin, double punto[3], int modo)
{
    for (int k = 0; k < 3; k++) punto[k] = nodo[k];
    // An exact comparison is enough for bars: their offsets have been rounded, so 0.0004 is
    // already zero. punto was filled above, so it is valid on this early return too.
    if (desp[0] == 0.0 && desp[1] == 0.0 && desp[2] == 0.0) return;
    for (int k = 0; k < 3; k++) punto[k] = nodo[k] + desp[k];
    if (modo == ESQUEMA && lin != NULL) lin->anyade_linea(nodo[0], nodo[1], nodo[2], punto[0], punto[1], punto[2]);
}

void getelem_libera_caras(array_t *caras)
{
    if (caras != NULL) arr_DestruirPunteros(caras, libera_cara);
}

array_t *getelem_volumen_viga(const bahorzinc_t *d, const double p1[3], const double p2[3])
{
    if (d == NULL || !seccion_valida(d->tipo, "GLR", d->seccion)) return arr_Crear(0, elem_PUNTERO, 0);
    bool propia = false;
    Cnt2D *sec = seccion_barra(d->tipo, d->b, d->h, d->seccion, &propia);
    return extruye(sec, propia, p1, p2, 0.0, NULL);
}

array_t *getelem_volumen_pilar(const frpilar_t *d, const double p1[3], const double p2[3])
{
    if (d == NULL || !seccion_valida(d->tipo, "CGR", d->seccion)) return arr_Crear(0, elem_PUNTERO, 0);
    Cnt2D *sec = d->tipo == 'C' ? circulo(d->b) : d->tipo == 'R' ? rectangulo(d->b, d->h) : d->seccion;
    // atan2 recovers the angle in the right quadrant from the two components: cos 0 and sen 1 give
    // a quarter turn, cos -1 and sen 0 a half turn. Only a 'G' contour belongs to the record; the
    // circle and the rectangle are released by extruye.
    return extruye(sec, d->tipo == 'G', p1, p2, std::atan2(d->sen, d->cos), NULL);
}

// p3 orients the section about the axis. If it is NULL the bar is swept like a horizontal one,
// with angle 0.
array_t *getelem_volumen_barra3D(const frbarr3d_t *d, const double p1[3], const double p2[3], const double p3[3])
{
    if (d == NULL || !seccion_valida(d->tipo, "GLR", d->seccion)) return arr_Crear(0, elem_PUNTERO, 0);
    bool propia = false;
    Cnt2D *sec = seccion_barra(d->tipo, d->b, d->h, d->seccion, &propia);
    return extruye(sec, propia, p1, p2, 0.0, p3);
}

array_t *getelem_volumen_tubo(const frtubo_t *d, const double p1[3], const double p2[3])
{
    // A NULL record becomes a NULL section, so the result is an empty array and not NULL.
    return extruye(d != NULL ? circulo(d->diametro) : NULL, false, p1, p2, 0.0, NULL);
}

array_t *getelem_volumen_conducto(const frcongas_t *d, const double p1[3], const double p2[3])
{
    return extruye(d != NULL ? circulo(d->diametro) : NULL, false, p1, p2, 0.0, NULL);
}

array_t *getelem_volumen_cable(const frcable_t *d, const double p1[3], const double p2[3])
{
    ASERTO_TEXTO(d == NULL || d->seccion >= 0.0, "cable->seccion >= 0.0");
    if (d == NULL || !(d->seccion >= 0.0)) return arr_Crear(0, elem_PUNTERO, 0);
    // Without this minimum a cable of area 0 would get no section and vanish from the volume
    // modes. The floor gives it a diameter of about 0.036.
    const double area = d->seccion <= AREA_MINIMA_CABLE ? AREA_MINIMA_CABLE : d->seccion;
    // Diameter of the circle with the same area, from area = pi d² / 4; an area of pi gives a
    // diameter of 2.
    return extruye(circulo(std::sqrt(4.0 * area / M_PI)), false, p1, p2, 0.0, NULL);
}

BOOL getelem_geometria_de(const elemento_t &e, LinElem *lin, int16_t calcular_centro, int16_t *mirar_centro,
                          double *cx, double *cy, double *cz, uint8_t *col, int modo, Volumen *vol,
                          int16_t con_aristas, uint32_t *tipo, double tam_simbolo)
{
    ASERTO_TEXTO(mirar_centro != NULL, "(mirar_centro) != NULL");
    ASERTO_TEXTO(col != NULL, "(col) != NULL");
    if (calcular_centro) ASERTO_TEXTO(cx != NULL && cy != NULL && cz != NULL, "(centro_x) != NULL");
    // Emptied before the arguments are checked, so that a refused call does not leave the previous
    // element's geometry behind.
    if (lin != NULL) lin->vacia();
    if (vol != NULL) vol->libera();
    if (mirar_centro == NULL || col == NULL || (calcular_centro && (cx == NULL || cy == NULL || cz == NULL)))
        return FALSO;
    if (tipo != NULL) *tipo = e.tipo;
    const int c = getelem_color(e.tipo);
    // Kinds without a colour leave *col as the caller set it.
    if (c >= 0) *col = (uint8_t)c;
    *mirar_centro = (e.tipo == FR_TRIANG6 || e.tipo == FR_PARTE) ? 1 : 0;
    // Without data, only the kinds that draw nothing can succeed.
    if (e.datos == NULL) return (BOOL)(e.tipo == FR_BOMBA || e.tipo == FR_NUDO3D);
    const bool lineas = modo == ESQUEMA || modo == ALAMBRICO;
    // The pointer itself is the switch: passing tipo also changes where ALAMBRICO sends its
    // geometry.
    const bool tipo_pedido = tipo != NULL;
    switch (e.tipo) {
    case FR_BAHORZINC:
    case FR_PILAR:
    case FR_BARRA3D: {
        // For each end, n is the node and o its offset; p1 and p2 below are the moved ends that
        // are actually drawn.
        double n1[3], o1[3], n2[3], o2[3];
        const double *p3 = NULL;
        if (e.tipo == FR_BAHORZINC) {
            const bahorzinc_t *d = (const bahorzinc_t *)e.datos;
            if (!seccion_valida(d->tipo, "GLR", d->seccion)) return FALSO;
            n1[0] = d->xorg, n1[1] = d->yorg, n1[2] = d->zorg, o1[0] = d->dxorg, o1[1] = d->dyorg, o1[2] = d->dzorg;
            n2[0] = d->xext, n2[1] = d->yext, n2[2] = d->zext, o2[0] = d->dxext, o2[1] = d->dyext, o2[2] = d->dzext;
        } else if (e.tipo == FR_PILAR) {
            const frpilar_t *d = (const frpilar_t *)e.datos;
            if (!seccion_valida(d->tipo, "CGR", d->seccion)) return FALSO;
            n1[0] = d->xorg, n1[1] = d->yorg, n1[2] = d->zorg, o1[0] = d->dxorg, o1[1] = d->dyorg, o1[2] = d->dzorg;
            n2[0] = d->xext, n2[1] = d->yext, n2[2] = d->zext, o2[0] = d->dxext, o2[1] = d->dyext, o2[2] = d->dzext;
        } else {
            const frbarr3d_t *d = (const frbarr3d_t *)e.datos;
            if (!seccion_valida(d->tipo, "GLR", d->seccion)) return FALSO;
            n1[0] = d->xorg, n1[1] = d->yorg, n1[2] = d->zorg, o1[0] = d->dxorg, o1[1] = d->dyorg, o1[2] = d->dzorg;
            n2[0] = d->xext, n2[1] = d->yext, n2[2] = d->zext, o2[0] = d->dxext, o2[1] = d->dyext, o2[2] = d->dzext;
            // Passed on as an array of three doubles, which needs x3, y3 and z3 to be declared
            // consecutively and in that order.
            p3 = &d->x3;
        }
        double p1[3], p2[3];
        // In ESQUEMA each non-zero offset adds its own segment, so a bar gives up to three: two
        // offsets and the axis.
        getelem_desplaza_punto(n1, o1, lin, p1, modo);
        getelem_desplaza_punto(n2, o2, lin, p2, modo);
        if (modo == ESQUEMA) {
            if (lin != NULL) lin->anyade_linea(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
            return CIERTO;
        }
        array_t *caras = e.tipo == FR_BAHORZINC ? getelem_volumen_viga((const bahorzinc_t *)e.datos, p1, p2)
                         : e.tipo == FR_PILAR   ? getelem_volumen_pilar((const frpilar_t *)e.datos, p1, p2)
                                                : getelem_volumen_barra3D((const frbarr3d_t *)e.datos, p1, p2, p3);
        reparte_caras(caras, modo, lin, vol, con_aristas, tipo_pedido);
        return CIERTO;
    }
    case FR_TRIANG6: {
        const triang6_t *d = (const triang6_t *)e.datos;
        double p[3][3];
        for (int k = 0; k < 3; k++) {
            const double n[3] = {d->nudo[k].x, d->nudo[k].y, d->nudo[k].z}, o[3] = {d->nudo[k].dx, d->nudo[k].dy, d->nudo[k].dz};
            // NULL in place of lin keeps the offset segments out: a triangle in ESQUEMA shows only
            // its three sides.
            getelem_desplaza_punto(n, o, NULL, p[k], modo);
        }
        const Punto3D a(p[0][0], p[0][1], p[0][2]), b(p[1][0], p[1][1], p[1][2]), c3(p[2][0], p[2][1], p[2][2]);
        // The three sides of the mid-surface, 0-1, 1-2 and 2-0, without thickness.
        auto lados = [&]() {
            if (lin == NULL) return;
            for (int k = 0; k < 3; k++) {
                const int m = (k + 1) % 3;
                lin->anyade_linea(p[k][0], p[k][1], p[k][2], p[m][0], p[m][1], p[m][2]);
            }
        };
        if (modo == SOLIDO || modo == SOMBREADO || (modo == ALAMBRICO && tipo_pedido)) {
            if (vol != NULL) vol->prisma_triangular(a, b, c3, d->t1, d->t2, d->t3);
            if (con_aristas && modo != ALAMBRICO) lados();
        } else if (modo == ALAMBRICO) {
            if (lin != NULL) lin->anyade_prisma_triangular(a, b, c3, d->t1, d->t2, d->t3);
        } else {
            lados();
        }
        // The centre is written only in the line modes. In the volume modes *cx, *cy and *cz keep
        // their old values even though mirar_centro is 1.
        if (lineas && calcular_centro) {
            *cx = (p[0][0] + p[1][0] + p[2][0]) / 3.0;
            *cy = (p[0][1] + p[1][1] + p[2][1]) / 3.0;
            *cz = (p[0][2] + p[1][2] + p[2][2]) / 3.0;
        }
        return CIERTO;
    }
    case FR_PARTE: {
        const frparte_t *d = (const frparte_t *)e.datos;
        if (lineas) {
            if (calcular_centro) *cx = d->x, *cy = d->y, *cz = d->z;
            if (lin != NULL) lin->anyade_cruz(d->x, d->y, d->z, tam_simbolo);
        } else if (con_aristas && lin != NULL) {
            lin->anyade_cruz(d->x, d->y, d->z, tam_simbolo);
        }
        return CIERTO;
    }
    case FR_TUBO:
    case FR_CABLE:
    case FR_CONGAS: {
        // Pipes and cables have no offsets, so their stored ends are used directly.
        const double *p1, *p2;
        if (e.tipo == FR_TUBO) p1 = ((const frtubo_t *)e.datos)->origen, p2 = ((const frtubo_t *)e.datos)->extremo;
        else if (e.tipo == FR_CABLE) p1 = ((const frcable_t *)e.datos)->origen, p2 = ((const frcable_t *)e.datos)->extremo;
        else p1 = ((const frcongas_t *)e.datos)->origen, p2 = ((const frcongas_t *)e.datos)->extremo;
        if (e.tipo == FR_CABLE && !(((const frcable_t *)e.datos)->seccion >= 0.0)) return FALSO;
        if (modo == ESQUEMA) {
            if (lin != NULL) lin->anyade_linea(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
            return CIERTO;
        }
        array_t *caras = e.tipo == FR_TUBO    ? getelem_volumen_tubo((const frtubo_t *)e.datos, p1, p2)
                         : e.tipo == FR_CABLE ? getelem_volumen_cable((const frcable_t *)e.datos, p1, p2)
                                              : getelem_volumen_conducto((const frcongas_t *)e.datos, p1, p2);
        reparte_caras(caras, modo, lin, vol, con_aristas, tipo_pedido);
        return CIERTO;
    }
    case FR_BOMBA:
    case FR_NUDO3D: return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL getelem_geometria(uint32_t ielem, LinElem *lin, int16_t calcular_centro, int16_t *mirar_centro, double *cx,
                       double *cy, double *cz, uint8_t *col, int modo, Volumen *vol, int16_t con_aristas,
                       uint32_t *tipo, double tam_simbolo)
{
    elemento_t e{};
    if (!getelem_lee_elemento(ielem, &e)) {
        // getelem_geometria_de is not reached here, so the outputs are emptied by hand to match
        // what it does. mirar_centro, col, tipo and the centre stay unwritten.
        if (lin != NULL) lin->vacia();
        if (vol != NULL) vol->libera();
        return FALSO;
    }
    const BOOL bien = getelem_geometria_de(e, lin, calcular_centro, mirar_centro, cx, cy, cz, col, modo, vol,
                                           con_aristas, tipo, tam_simbolo);
    // Released only after the geometry is built, since a 'G' section is extruded straight from the
    // record's own contour.
    elemento_libera(&e);
    return bien;
}
