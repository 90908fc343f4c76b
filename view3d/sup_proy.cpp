// sup_proy.cpp - projected surfaces.
#include "sup_proy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "defmath.h"
#include "geoaux.h"
#include "polig_c.h"
#include "poliar3d.h"
#include "veassert.h"
#include "vista_3d.h"

// Projects a face of a volume into 2D polygons and answers questions about them from results kept
// until the polygons change. The polygons are held as arrays, as rings or as both, and each form
// is made from the other when first asked for. Methods that replace the polygons free the old
// arrays and call cambiados, which drops the kept results.
#define MODULO_FUENTE "sup_proy (VISTA3D)"

static void destruye_poligono(void *p) { arr_Destruir((array_t *)p); }
static void *copia_poligono(void *p) { return arr_Copiar((const array_t *)p); }

SupProy::SupProy() : poligonos(arr_Crear(0, elem_PUNTERO, 0)), plano{0.0, 0.0, 0.0, 0.0} {}

SupProy::SupProy(const array_t *p2, const plano3d_t &pl)
    : poligonos(p2 != NULL ? arr_CopiarPunteros(p2, copia_poligono) : arr_Crear(0, elem_PUNTERO, 0)), plano(pl)
{
}

// The box, convexity and soundness are not copied; the new surface works them out when asked.
SupProy::SupProy(const SupProy &o)
    : poligonos(o.poligonos != NULL ? arr_CopiarPunteros(o.poligonos, copia_poligono) : NULL), plano(o.plano),
      anillos_(o.anillos_), anillos_vistos(o.anillos_vistos)
{
}

SupProy::~SupProy() { suelta_poligonos(); }

void SupProy::suelta_poligonos()
{
    if (poligonos != NULL) arr_DestruirPunteros(poligonos, destruye_poligono);
    poligonos = NULL;
}

SupProy &SupProy::operator=(const SupProy &o)
{
    if (this == &o) return *this;
    array_t *nuevos = o.poligonos != NULL ? arr_CopiarPunteros(o.poligonos, copia_poligono) : NULL;
    suelta_poligonos();
    poligonos = nuevos;
    plano = o.plano;
    // Clears anillos_ and its flag, so it must come before both are copied from o.
    cambiados();
    anillos_ = o.anillos_;
    anillos_vistos = o.anillos_vistos;
    return *this;
}

void SupProy::vacia()
{
    suelta_poligonos();
    // An empty array, not NULL: NULL means the polygons are in the rings, and cambiados has just
    // marked those as unread.
    poligonos = arr_Crear(0, elem_PUNTERO, 0);
    cambiados();
    plano3d_t cero = {0.0, 0.0, 0.0, 0.0};
    plano = cero;
}

void SupProy::pon_poligonos(array_t *p2)
{
    // Taking its own array again would free it and keep the dead pointer.
    if (p2 == NULL || p2 == poligonos) return;
    suelta_poligonos();
    poligonos = p2;
    cambiados();
}

void SupProy::pon_region(const cpl_region_t &region)
{
    suelta_poligonos();   // made again from the rings when asked for
    // Must precede the assignment, since it empties anillos_; region must therefore not be this
    // surface's own anillos().
    cambiados();
    anillos_ = region;
    anillos_vistos = true;
}

void SupProy::pon_region(cpl_region_t &&region)
{
    suelta_poligonos();
    cambiados();
    anillos_ = std::move(region);
    anillos_vistos = true;
}

const array_t *SupProy::poligonos_de() const
{
    if (poligonos == NULL) poligonos = cpl_crea_poligonos(anillos_);
    return poligonos;
}

const std::vector<cpl_anillo_t> &SupProy::anillos() const
{
    if (!anillos_vistos) {
        cpl_lee_poligonos(poligonos, &anillos_);
        anillos_vistos = true;
    }
    return anillos_;
}

int SupProy::es_convexa() const
{
    if (convexa_ < 0) {
        const std::vector<cpl_anillo_t> &r = anillos();
        convexa_ = r.size() == 1 && cpl_es_convexo(r[0]) ? 1 : 0;
    }
    return convexa_;
}

const plano3d_t &SupProy::plano_normalizado() const
{
    // The plane can change without cambiados, as when proyecta writes it, so the coefficients are
    // compared as well as the flag.
    if (!plano_n_visto || de_plano_.a != plano.a || de_plano_.b != plano.b || de_plano_.c != plano.c ||
        de_plano_.d != plano.d) {
        de_plano_ = plano;
        plano_n_ = plano;
        plano3d_normaliza(&plano_n_);
        plano_n_visto = true;
    }
    return plano_n_;
}

int SupProy::es_apta() const
{
    if (apta_ < 0) apta_ = cpl_anillos_aptos(anillos()) ? 1 : 0;
    return apta_;
}

int SupProy::proyecta(const PoliArray3D &cara, const Vista3D &vista, int16_t tipo_vista)
{
    vacia();
    if (cara.num_poligonos() == 0 || !cara.es_finita()) return 1;
    for (uint32_t i = 0; i < cara.num_poligonos(); i++) {
        const Poligono3D *p3 = cara.poligono((int)i);
        if (p3 == NULL || p3->num_puntos() < 3) {
            // Without a contour the face is refused; a bad hole is only left out.
            if (i == 0) return 1;
            continue;
        }
        array_t *p2 = arr_Crear(0, elem_PUNTO2D, 0);
        BOOL con_plano = p3->proyecta(p2, vista, i == 0 ? &plano : NULL, tipo_vista);
        polig_depura(p2);
        double area = arr_GetNumElementos(p2) >= 3 ? polig_calcula_area(p2) : 0.0;
        // The negated test also refuses a NaN area. p2 is not yet in poligonos, so it is freed
        // here, and vacia resets a plane already written.
        if (i == 0 && (!con_plano || !(area > AREA_MINIMA))) {
            arr_Destruir(p2);
            vacia();
            return 1;
        }
        if (i == 0 || area < -AREA_MINIMA)
            arr_AnyadirPuntero(poligonos, p2);
        else
            arr_Destruir(p2);
    }
    return 0;
}

int SupProy::color() const
{
    double a = plano.a, b = plano.b, c = plano.c;
    // The normal (1, 0, 0) gives 15, (0, -1, 0) gives 8 and (0, 0, 1) gives 7; a tie such as (1,
    // -1, 0) also gives 7.
    if (a > -b && a > c) return 15;
    if (-b > a && -b > c) return 8;
    return 7;
}

void SupProy::calcula_caja() const
{
    caja[0] = caja[1] = DBL_MAX;
    caja[2] = caja[3] = -DBL_MAX;
    // The rings come first because poligonos may be NULL once they are read.
    if (anillos_vistos) {
        if (!anillos_.empty())
            for (const cpl_punto_t &p : anillos_[0]) {
                caja[0] = std::min(caja[0], p.x), caja[1] = std::min(caja[1], p.y);
                caja[2] = std::max(caja[2], p.x), caja[3] = std::max(caja[3], p.y);
            }
    } else {
        const array_t *c = arr_GetNumElementos(poligonos) > 0 ? (const array_t *)arr_GetPuntero(poligonos, 0) : NULL;
        if (c != NULL && arr_GetNumElementos(c) > 0) polig_limites(c, &caja[0], &caja[1], &caja[2], &caja[3]);
    }
    caja_vista = true;
}
