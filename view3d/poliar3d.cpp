// poliar3d.cpp - plane faces of space.
#include "poliar3d.h"

#include "defmath.h"
#include "polig_c.h"
#include "veassert.h"
#include "vista_3d.h"
#include "vplan_primitivas.h"

// Keeps a plane face as an array of polygon copies it owns, with the contour at index 0 and the
// holes behind it. The plane and the extreme coordinates are asked of the contour alone, while
// projection, drawing and orientation go through each polygon. Copying and assignment are built on
// libera and anyade, which change the array and its count together.
#define MODULO_FUENTE "poliar3d (VISTA3D)"

PoliArray3D::PoliArray3D() : poligonos(NULL), num_de_poligonos(0) {}

PoliArray3D::PoliArray3D(const Poligono3D &poli) : poligonos(NULL), num_de_poligonos(0) { anyade(poli); }

PoliArray3D::PoliArray3D(const array_t *arrays) : poligonos(NULL), num_de_poligonos(0)
{
    if (arrays == NULL || arr_GetTipoElemento(arrays) != elem_PUNTERO) {
        ASERTO_TEXTO(FALSO, "arrays3D de tipo elem_PUNTERO");
        return;
    }
    // An entry that is no 3D point array still takes its place, as an empty polygon, so indices
    // keep matching the input.
    for (uint32_t i = 0; i < arr_GetNumElementos(arrays); i++)
        anyade(Poligono3D((const array_t *)arr_GetPuntero(arrays, i)));
}

// The members are emptied first because the assignment begins by freeing what they point to.
PoliArray3D::PoliArray3D(const PoliArray3D &o) : poligonos(NULL), num_de_poligonos(0) { *this = o; }

PoliArray3D::~PoliArray3D() { libera(); }

void PoliArray3D::libera()
{
    for (uint32_t i = 0; i < num_de_poligonos; i++) delete poligonos[i];
    delete[] poligonos;
    poligonos = NULL;
    num_de_poligonos = 0;
}

PoliArray3D &PoliArray3D::operator=(const PoliArray3D &o)
{
    // Without this test libera would delete the polygons about to be copied.
    if (this == &o) return *this;
    libera();
    for (uint32_t i = 0; i < o.num_de_poligonos; i++) anyade(*o.poligonos[i]);
    return *this;
}

void PoliArray3D::anyade(const Poligono3D &poli)
{
    // Only the pointer table is rebuilt; polygons already held keep their addresses, so a pointer
    // got from poligono outlives the call.
    Poligono3D **nuevos = new Poligono3D *[num_de_poligonos + 1];
    for (uint32_t i = 0; i < num_de_poligonos; i++) nuevos[i] = poligonos[i];
    nuevos[num_de_poligonos] = new Poligono3D(poli);
    delete[] poligonos;
    poligonos = nuevos;
    num_de_poligonos++;
}

const Poligono3D *PoliArray3D::poligono(int indice) const
{
    if (indice < 0 || (unsigned int)indice >= num_de_poligonos) {
        ASERTO_TEXTO(FALSO, "0<=indice && (unsigned int)indice<num_de_poligonos");
        return NULL;
    }
    return poligonos[indice];
}

double PoliArray3D::max_z() const
{
    ASERTO(num_de_poligonos > 0);
    // Holes lie within the contour, so they cannot go higher. The empty face answers -DBL_MAX,
    // which gives way to any real height in a maximum.
    return num_de_poligonos > 0 ? poligonos[0]->max_z() : -DBL_MAX;
}

double PoliArray3D::min_y() const
{
    ASERTO(num_de_poligonos > 0);
    return num_de_poligonos > 0 ? poligonos[0]->min_y() : DBL_MAX;
}

BOOL PoliArray3D::plano(plano3d_t *pl) const
{
    if (num_de_poligonos == 0) {
        ASERTO(num_de_poligonos > 0);
        plano3d_t cero = {0.0, 0.0, 0.0, 0.0};
        *pl = cero;
        return FALSO;
    }
    return poligonos[0]->plano(pl);
}

BOOL PoliArray3D::es_finita() const
{
    for (uint32_t i = 0; i < num_de_poligonos; i++)
        if (!poligonos[i]->es_finito()) return FALSO;
    return CIERTO;
}

void PoliArray3D::proyecta(array_t *poli2D, const Vista3D &vista, int16_t tipo_vista) const
{
    ASERTO(arr_GetNumElementos(poli2D) == 0);
    for (uint32_t i = 0; i < num_de_poligonos; i++) {
        // A polygon without points still yields an array, so entry i belongs to polygon i.
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        poligonos[i]->proyecta(p, vista, NULL, tipo_vista);
        arr_AnyadirPuntero(poli2D, p);
    }
}

// DXF 3D takes only lines of space: each polygon is its closed run of lines.
void PoliArray3D::dibuja(vplan_salida_t *salida, const Vista3D &vista, int16_t tipo_vista) const
{
    int32_t tipo = vplan_salida(salida);
    if (tipo == SALIDA_DXF_3D) {
        for (uint32_t i = 0; i < num_de_poligonos; i++) {
            const Poligono3D *p = poligonos[i];
            uint32_t n = p->num_puntos();
            // The modulo closes the run: with four points the last line goes from 3 to 0.
            for (uint32_t k = 0; n >= 2 && k < n; k++) {
                const Punto3D &a = p->punto(k), &b = p->punto((k + 1) % n);
                vplan_linea_3D(salida, a.x, a.y, a.z, b.x, b.y, b.z);
            }
        }
        return;
    }
    if (tipo == SALIDA_PANTALLA || tipo == SALIDA_LIMITES) {
        array_t *p2 = arr_Crear(0, elem_PUNTO2D, 0);
        for (uint32_t i = 0; i < num_de_poligonos; i++) {
            poligonos[i]->proyecta(p2, vista, NULL, tipo_vista);
            vplan_polilinea(salida, p2);
        }
        arr_Destruir(p2);
        return;
    }
    ASERTO_TEXTO(FALSO, "(vplan_salida(salida) == SALIDA_DXF_2D) || (vplan_salida(salida) == SALIDA_DXF_3D)");
}

void PoliArray3D::orienta(int16_t tipo_vista)
{
    Vista3D identidad;
    array_t *p2 = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < num_de_poligonos; i++) {
        poligonos[i]->proyecta(p2, identidad, NULL, tipo_vista);
        double area = polig_calcula_area(p2);
        // The signed area tells the direction of travel: the contour is reversed when its area
        // falls below AREA_MINIMA, a hole when its area reaches it. Reversing the contour also
        // flips the normal that plano returns, so a plane taken earlier no longer fits.
        if (i == 0 ? area < AREA_MINIMA : area >= AREA_MINIMA) poligonos[i]->invierte();
    }
    arr_Destruir(p2);
}
