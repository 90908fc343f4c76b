// volumen.cpp - volumes: prisms, extrusions, faces from arrays, the face
// sort and drawing.
#include "volumen.h"

#include <cfloat>
#include <cmath>

#include "defmath.h"
#include "veassert.h"
#include "vista_3d.h"
#include "vol_proy.h"

// Builds the solid of one element as an array of owned faces, with parallel arrays for their
// planes and earlier indices, and draws it. The builders empty the volume with libera, check their
// input, size the arrays with crea_caras, hand over the faces with pon_cara and compute the planes
// last. A builder that fails therefore leaves no faces, not the old ones. dibuja lets the faces
// draw themselves for DXF in 3D; otherwise it goes through a temporary VolProy.
#define MODULO_FUENTE "volumen (VISTA3D)"

Volumen::Volumen() : multipoli(NULL), planos(NULL), orden(NULL), num_de_caras(0) {}

Volumen::Volumen(uint32_t dim) : multipoli(NULL), planos(NULL), orden(NULL), num_de_caras(0) { crea_caras(dim); }

Volumen::Volumen(const Volumen &o) : multipoli(NULL), planos(NULL), orden(NULL), num_de_caras(0) { *this = o; }

Volumen::~Volumen() { libera(); }

Volumen &Volumen::operator=(const Volumen &o)
{
    if (this == &o) return *this;
    libera();
    // crea_caras refuses a size of 0, so an empty source ends here.
    if (o.num_de_caras == 0) return *this;
    crea_caras(o.num_de_caras);
    for (uint32_t i = 0; i < num_de_caras; i++) {
        if (o.multipoli[i] != NULL) multipoli[i] = new PoliArray3D(*o.multipoli[i]);
        planos[i] = o.planos[i];
    }
    if (o.orden != NULL) {
        orden = new uint32_t[num_de_caras];
        for (uint32_t i = 0; i < num_de_caras; i++) orden[i] = o.orden[i];
    }
    return *this;
}

void Volumen::libera()
{
    for (uint32_t i = 0; i < num_de_caras; i++) delete multipoli[i];
    delete[] multipoli;
    delete[] planos;
    delete[] orden;
    multipoli = NULL;
    planos = NULL;
    orden = NULL;
    num_de_caras = 0;
}

BOOL Volumen::crea_caras(uint32_t dim)
{
    if (num_de_caras != 0 || multipoli != NULL || dim == 0) {
        ASERTO(num_de_caras == 0);
        ASERTO(multipoli == NULL);
        ASERTO(dim > 0);
        return FALSO;
    }
    // The empty parentheses zero the pointers, so pon_cara and libera can delete a slot that was
    // never filled.
    multipoli = new PoliArray3D *[dim]();
    planos = new plano3d_t[dim]();
    num_de_caras = dim;
    return CIERTO;
}

// Takes ownership of c even when i is out of range, where it deletes c. The stored plane is not
// updated, so calcula_planos must run after the faces change.
void Volumen::pon_cara(uint32_t i, PoliArray3D *c)
{
    if (i >= num_de_caras) {
        ASERTO(i < num_de_caras);
        delete c;
        return;
    }
    delete multipoli[i];
    multipoli[i] = c;
}

BOOL Volumen::calcula_planos()
{
    BOOL todos = CIERTO;
    for (uint32_t i = 0; i < num_de_caras; i++) {
        plano3d_t p = {0.0, 0.0, 0.0, 0.0};
        ASERTO_TEXTO(multipoli[i] != NULL, "ptr_poli");
        // A failure does not stop the loop; the planes of the other faces are still computed.
        if (multipoli[i] == NULL || !multipoli[i]->plano(&p)) todos = FALSO;
        planos[i] = p;
    }
    return todos;
}

// Exchange sort by least y ascending; values within 1e-9 count as equal, and then the greater z
// goes first. Faces with (ymin, zmax) of (5, 1), (2, 3), (2, 8) end as (2, 8), (2, 3), (5, 1),
// with orden 2, 1, 0. orden starts afresh on each call, so it refers to the order just before the
// latest sort.
void Volumen::ordena_caras()
{
    ASERTO(num_de_caras > 0);
    if (num_de_caras == 0) return;
    delete[] orden;
    orden = new uint32_t[num_de_caras];
    double *ymin = new double[num_de_caras], *zmax = new double[num_de_caras];
    for (uint32_t i = 0; i < num_de_caras; i++) {
        orden[i] = i;
        BOOL hay = (BOOL)(multipoli[i] != NULL && multipoli[i]->num_poligonos() > 0 &&
                          multipoli[i]->poligono(0)->num_puntos() > 0);
        // Faces without points get keys that send them to the end.
        ymin[i] = hay ? multipoli[i]->min_y() : DBL_MAX;
        zmax[i] = hay ? multipoli[i]->max_z() : -DBL_MAX;
    }
    for (uint32_t i = 0; i + 1 < num_de_caras; i++)
        for (uint32_t j = i + 1; j < num_de_caras; j++) {
            BOOL cambia = (BOOL)(ymin[j] < ymin[i] && !SON_IGUALES_PREC(ymin[j], ymin[i], 1e-9));
            if (!cambia && SON_IGUALES_PREC(ymin[j], ymin[i], 1e-9) && ES_MENOR(zmax[i], zmax[j])) cambia = CIERTO;
            if (!cambia) continue;
            PoliArray3D *c = multipoli[i];
            multipoli[i] = multipoli[j];
            multipoli[j] = c;
            uint32_t o = orden[i];
            orden[i] = orden[j];
            orden[j] = o;
            double t = ymin[i];
            ymin[i] = ymin[j];
            ymin[j] = t;
            t = zmax[i];
            zmax[i] = zmax[j];
            zmax[j] = t;
            // The planes move with the faces, so plano_de_cara(i) still belongs to cara(i).
            plano3d_t p = planos[i];
            planos[i] = planos[j];
            planos[j] = p;
        }
    delete[] ymin;
    delete[] zmax;
}

static BOOL es_finito(const Punto3D &p) { return (BOOL)(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)); }

BOOL Volumen::prisma_triangular(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, double e1, double e2,
                                double e3)
{
    libera();
    if (!es_finito(p1) || !es_finito(p2) || !es_finito(p3) || !std::isfinite(e1) || !std::isfinite(e2) ||
        !std::isfinite(e3))
        return FALSO;
    Punto3D t[3] = {p1, p2, p3};
    Poligono3D tri(new Punto3D[3]{p1, p2, p3}, 3);
    plano3d_t pl;
    if (!tri.plano(&pl)) return FALSO;   // a degenerate triangle has no prism
    double l = std::sqrt(pl.a * pl.a + pl.b * pl.b + pl.c * pl.c);
    Punto3D n(pl.a / l, pl.b / l, pl.c / l);
    double e[3] = {e1, e2, e3};
    Punto3D T[3], B[3];
    for (int k = 0; k < 3; k++) {
        Punto3D o;
        // Half the thickness goes to each side: with normal (0, 0, 1), a corner at z 3 and
        // thickness 0.4 give 3.2 and 2.8. The offsets are parallel, so the side faces stay plane
        // even when the thicknesses differ.
        o.producto(n, e[k] / 2.0);
        T[k].suma(t[k], o);
        B[k].resta(t[k], o);
    }
    crea_caras(5);
    pon_cara(0, new PoliArray3D(Poligono3D(new Punto3D[3]{T[0], T[1], T[2]}, 3)));
    pon_cara(1, new PoliArray3D(Poligono3D(new Punto3D[3]{B[2], B[1], B[0]}, 3)));
    pon_cara(2, new PoliArray3D(Poligono3D(T[1], T[0], B[0], B[1])));
    pon_cara(3, new PoliArray3D(Poligono3D(T[1], B[1], B[2], T[2])));
    pon_cara(4, new PoliArray3D(Poligono3D(T[0], T[2], B[2], B[0])));
    // The plane pl cannot serve for top and bottom, since unequal thicknesses tilt them.
    calcula_planos();
    return CIERTO;
}

BOOL Volumen::extrusion(const array_t *poligono3D, double espesor)
{
    libera();
    if (poligono3D == NULL || arr_GetTipoElemento(poligono3D) != elem_PUNTO3D ||
        arr_GetNumElementos(poligono3D) < 3) {
        ASERTO_TEXTO(FALSO, "num_de_ptos >= 3");
        return FALSO;
    }
    Poligono3D base(poligono3D);
    plano3d_t pl;
    if (!std::isfinite(espesor) || !base.es_finito() || !base.plano(&pl)) return FALSO;
    double l = std::sqrt(pl.a * pl.a + pl.b * pl.b + pl.c * pl.c);
    Punto3D o(pl.a / l * espesor / 2.0, pl.b / l * espesor / 2.0, pl.c / l * espesor / 2.0);
    uint32_t n = base.num_puntos();
    Punto3D *r = new Punto3D[n], *s = new Punto3D[n];
    for (uint32_t i = 0; i < n; i++) {
        r[i].suma(base.punto(i), o);
        // s is stored reversed, so the point opposite r[i] is s[n - 1 - i].
        s[i].resta(base.punto(n - 1 - i), o);
        // Rounded before any face is built, so caps and walls share the same corners and the
        // planes fit the rounded points.
        r[i].redondea_mm();
        s[i].redondea_mm();
    }
    crea_caras(n + 2);
    // One wall for each edge, the last closing back to point 0. For n = 4 and i = 1 the wall is
    // r[1], s[2], s[1], r[2] at index 3. The walls come before the caps, which take over r and s.
    for (uint32_t i = 0; i < n; i++) {
        uint32_t j = i + 1 < n ? i + 1 : 0;
        pon_cara(i + 2, new PoliArray3D(Poligono3D(r[i], s[n - 1 - i], s[n - 1 - j], r[j])));
    }
    pon_cara(0, new PoliArray3D(Poligono3D(r, n)));   // adopted
    pon_cara(1, new PoliArray3D(Poligono3D(s, n)));
    calcula_planos();
    return CIERTO;
}

BOOL Volumen::desde_caras(const array_t *caras)
{
    libera();
    if (caras == NULL || arr_GetTipoElemento(caras) != elem_PUNTERO) {
        ASERTO_TEXTO(FALSO, "caras de tipo elem_PUNTERO");
        return FALSO;
    }
    uint32_t n = arr_GetNumElementos(caras);
    if (n == 0) return CIERTO;
    crea_caras(n);
    for (uint32_t i = 0; i < n; i++) {
        const array_t *c = (const array_t *)arr_GetPuntero(caras, i);
        // An entry that is not a pointer array gets an empty face, so indices still match those of
        // caras and no slot stays NULL.
        pon_cara(i, c != NULL && arr_GetTipoElemento(c) == elem_PUNTERO ? new PoliArray3D(c) : new PoliArray3D());
    }
    calcula_planos();   // a face without a plane keeps a zero plane and is never seen
    return CIERTO;
}

void Volumen::dibuja(vplan_salida_t *salida, int tipo_modelado, const Vista3D &vista, BOOL dxf_en_3D,
                     int16_t tipo_vista)
{
    if (tipo_modelado == ESQUEMA || num_de_caras == 0) return;
    int32_t tipo = vplan_salida(salida);
    if ((tipo == SALIDA_DXF_2D || tipo == SALIDA_DXF_3D) && dxf_en_3D) {
        for (uint32_t i = 0; i < num_de_caras; i++)
            if (multipoli[i] != NULL) multipoli[i]->dibuja(salida, vista, tipo_vista);
        return;
    }
    // Must come before the projection, which keeps face order and so decides what is painted over
    // what. It reorders this volume itself; orden_de_cara gives the earlier index of a face.
    if (tipo_modelado == SOLIDO || tipo_modelado == SOMBREADO) ordena_caras();
    VolProy vp(*this, vista, tipo_vista);
    vp.dibuja(salida, tipo_modelado);
}
