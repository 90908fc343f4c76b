// ocultar.cpp - hidden-surface removal of polygon groups and their drawing.
#include "ocultar.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "arrayfich.h"
#include "calcpoli.h"
#include "plano3d.h"
#include "plat_unidad.h"
#include "poliar3d.h"
#include "veassert.h"
#include "velkmath.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"

// Removes what plane faces hide of each other in one view kind and sends outlines to a line
// callback. Each group is checked, oriented and projected into its own VolProy, each pair of them
// is worked once, and the surfaces left are copied into the caller's result. The drawing functions
// share one walk over groups and polygons, which projects 3D points on the way or takes 2D ones as
// they are. Text dumps of input and output hang on an environment variable.
#define MODULO_FUENTE "ocultar (VISTA3D)"

#define FICHERO_ENTRADA "\\usr\\VELK\\TEMPORAL\\ESCDIGIT.IN"
#define FICHERO_SALIDA "\\usr\\VELK\\TEMPORAL\\ESCDIGIT.OUT"

namespace {

// Set by the first dump that fails to open or to close and never cleared, so a long session gets
// one warning instead of one per removal.
bool s_aviso_volcado = false;

FILE *abre_volcado(const char *ruta_suite, char *ruta, size_t tam)
{
    if (plat_ruta_sistema(ruta_suite, ruta, tam) != 0) ruta[0] = '\0';
    FILE *f = ruta[0] != '\0' ? std::fopen(ruta, "w") : NULL;
    if (f == NULL && !s_aviso_volcado) {
        s_aviso_volcado = true;
        aviso_interno("The hidden-surface dump %s cannot be written: it is skipped.", FALSO, ruta_suite);
    }
    return f;
}

void graba_poligono(FILE *f, void *p)
{
    // Input groups hold 3D points, while the output of a 2D removal holds 2D ones, so the writer
    // is picked by element type.
    array_t *a = (array_t *)p;
    if (arr_GetTipoElemento(a) == elem_PUNTO3D)
        arr_GrabarTxtPunto3D(a, f);
    else
        arr_GrabarTxtPunto2D(a, f);
}

void graba_grupo(FILE *f, void *g) { arr_GrabarTxtPunteros((array_t *)g, f, graba_poligono); }

void vuelca(const char *ruta_suite, const char *cabecera, const array_t *grupos)
{
    char ruta[4096];
    FILE *f = abre_volcado(ruta_suite, ruta, sizeof ruta);
    if (f == NULL) return;
    std::fprintf(f, "%s\n", cabecera);
    arr_GrabarTxtPunteros((array_t *)grupos, f, graba_grupo);
    if (std::fclose(f) != 0 && !s_aviso_volcado) {
        s_aviso_volcado = true;
        aviso_interno("The hidden-surface dump %s cannot be written: it is skipped.", FALSO, ruta_suite);
    }
}

// Only presence is tested, so a value of 0 turns the dumps on as well.
bool con_fichero() { return std::getenv("OCULTAR_CON_FICHERO") != NULL; }

// A sound face: a pointer array of 3D arrays, the first with three points
// or more, every coordinate finite.
bool grupo_valido(const array_t *g)
{
    if (g == NULL || arr_GetTipoElemento(g) != elem_PUNTERO || arr_GetNumElementos(g) == 0) return false;
    for (uint32_t i = 0; i < arr_GetNumElementos(g); i++) {
        const array_t *p = (const array_t *)arr_GetPuntero(g, i);
        if (p == NULL || arr_GetTipoElemento(p) != elem_PUNTO3D) return false;
        // The three-point minimum holds for the contour; a shorter hole does not reject the group.
        if (i == 0 && arr_GetNumElementos(p) < 3) return false;
        for (uint32_t k = 0; k < arr_GetNumElementos(p); k++) {
            double x, y, z;
            arr_GetPunto3D(p, k, &x, &y, &z);
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
        }
    }
    return true;
}

void destruye_poligono(void *p) { arr_Destruir((array_t *)p); }
void *copia_poligono(void *p) { return arr_Copiar((const array_t *)p); }

bool divisor_valido(int divisor)
{
    if (divisor >= 1) return true;
    aviso_interno("The scale divisor %d is below 1: nothing is drawn.", FALSO, divisor);
    return false;
}

void dibuja_cerrado(void *usuario, const array_t *p, int16_t tipo_vista, bool en_3D, double dx, double dy,
                    double divisor, ocu_linea_t linea)
{
    const uint32_t n = arr_GetNumElementos(p);
    if (n == 0) return;
    // The shift is applied before the scale, so dx and dy are in the units of the projection: u =
    // 30, dx = 10 and divisor 4 give 10.
    auto punto = [&](uint32_t k, double *u, double *v) {
        if (en_3D) {
            double x, y, z;
            arr_GetPunto3D(p, k, &x, &y, &z);
            mt_proyeccion_3D_a_2D(tipo_vista, x, y, z, u, v);
        } else {
            arr_GetPunto2D(p, k, u, v);
        }
        *u = (*u + dx) / divisor;
        *v = (*v + dy) / divisor;
    };
    // Starting at the last point makes the closing side the first one sent: points 0, 1, 2 give
    // 2-0, 0-1, 1-2. A single point gives one line of zero length.
    double xa, ya;
    punto(n - 1, &xa, &ya);
    for (uint32_t k = 0; k < n; k++) {
        double x, y;
        punto(k, &x, &y);
        linea(usuario, xa, ya, x, y);
        xa = x;
        ya = y;
    }
}

void dibuja_grupos(void *usuario, const array_t *entrada, int16_t tipo_vista, bool en_3D, double dx, double dy,
                   int divisor, ocu_linea_t linea)
{
    if (entrada == NULL || linea == NULL || !divisor_valido(divisor)) return;
    if (arr_GetTipoElemento(entrada) != elem_PUNTERO) return;
    const uint32_t tipo = en_3D ? elem_PUNTO3D : elem_PUNTO2D;
    for (uint32_t g = 0; g < arr_GetNumElementos(entrada); g++) {
        const array_t *grupo = (const array_t *)arr_GetPuntero(entrada, g);
        if (grupo == NULL || arr_GetTipoElemento(grupo) != elem_PUNTERO) continue;
        for (uint32_t i = 0; i < arr_GetNumElementos(grupo); i++) {
            const array_t *p = (const array_t *)arr_GetPuntero(grupo, i);
            if (p == NULL || arr_GetTipoElemento(p) != tipo) continue;
            dibuja_cerrado(usuario, p, tipo_vista, en_3D, dx, dy, (double)divisor, linea);
        }
    }
}

}   // namespace

void ocu_libera_resultado(array_t *resultado)
{
    if (resultado == NULL) return;
    // Surfaces go from the last to the first, so no index still to be visited shifts. The outer
    // array itself stays with the caller, who may fill it again or destroy it.
    while (arr_GetNumElementos(resultado) > 0) {
        const uint32_t u = arr_GetNumElementos(resultado) - 1;
        arr_DestruirPunteros((array_t *)arr_GetPuntero(resultado, u), destruye_poligono);
        arr_BorrarPuntero(resultado, u);
    }
}

BOOL ocu_oculta_poligonos(const array_t *entrada, array_t *resultado, int16_t tipo_vista, int en_2D)
{
    ASERTO_PUNTERO(entrada);
    ASERTO_PUNTERO(resultado);
    if (entrada == NULL || resultado == NULL || arr_GetTipoElemento(entrada) != elem_PUNTERO ||
        arr_GetTipoElemento(resultado) != elem_PUNTERO || tipo_vista < 0 || tipo_vista > 5)
        return FALSO;
    // The checks above come first, so a refused call writes no dump and leaves resultado as it
    // was.
    const bool volcar = con_fichero();
    if (volcar) {
        vuelca(FICHERO_ENTRADA, "escdigit:escdigit", entrada);
        char ruta[4096];
        // The old output goes before the work starts, so a run that breaks off does not leave an
        // earlier result beside the new input.
        if (plat_ruta_sistema(FICHERO_SALIDA, ruta, sizeof ruta) == 0) std::remove(ruta);
    }
    const Vista3D identidad;
    const uint32_t n = arr_GetNumElementos(entrada);
    std::vector<std::unique_ptr<VolProy>> vol(n);
    for (uint32_t i = 0; i < n; i++) {
        // An entry is made even for a group that is rejected below: vol[i] keeps matching group i,
        // and the pair loop can dereference each one without a test.
        vol[i] = std::make_unique<VolProy>();
        const array_t *g = (const array_t *)arr_GetPuntero(entrada, i);
        if (!grupo_valido(g)) continue;
        PoliArray3D *cara = new PoliArray3D(g);
        // Orientation must precede calcula_planos, because reversing a contour turns its normal
        // round.
        cara->orienta(tipo_vista);
        Volumen v(1);
        v.pon_cara(0, cara);
        if (!v.calcula_planos()) continue;
        vol[i]->proyecta(v, identidad, tipo_vista);
    }
    // Each unordered pair meets once: three groups give (0,1), (0,2) and (1,2), so one oculta call
    // has to serve for both directions.
    for (uint32_t i = 0; i < n; i++)
        for (uint32_t j = i + 1; j < n; j++) vol[i]->oculta(*vol[j], tipo_vista);

    array_t *salida = volcar ? arr_Crear(0, elem_PUNTERO, 0) : NULL;
    for (uint32_t i = 0; i < n; i++) {
        for (uint32_t s = 0; s < vol[i]->num_superficies(); s++) {
            const array_t *pols = vol[i]->poligonos_de(s);
            array_t *sup;
            if (en_2D) {
                // Deep copies, since the VolProy objects go away on return while the result lives
                // on.
                sup = arr_CopiarPunteros(pols, copia_poligono);
            } else {
                const plano3d_t &pl = vol[i]->plano_de(s);
                sup = arr_Crear(0, elem_PUNTERO, 0);
                for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
                    const array_t *p2 = (const array_t *)arr_GetPuntero(pols, k);
                    array_t *p3 = arr_Crear(0, elem_PUNTO3D, 0);
                    for (uint32_t m = 0; m < arr_GetNumElementos(p2); m++) {
                        double u, v, x, y, z;
                        arr_GetPunto2D(p2, m, &u, &v);
                        // The 2D point is lifted back onto the plane of its surface, with the same
                        // view kind that flattened it.
                        plano3d_punto_de_proyeccion(&pl, u, v, &x, &y, &z, tipo_vista);
                        arr_AnyadirPunto3D(p3, x, y, z);
                    }
                    arr_AnyadirPuntero(sup, p3);
                }
            }
            // Surfaces are appended: anything resultado held before stays in front of them.
            arr_AnyadirPuntero(resultado, sup);
            if (salida != NULL) arr_AnyadirPuntero(salida, sup);
        }
    }
    if (salida != NULL) {
        vuelca(FICHERO_SALIDA, "Poligonos ocultados", salida);
        // The surfaces belong to resultado: the dump's list lets go of them.
        for (uint32_t k = 0; k < arr_GetNumElementos(salida); k++) arr_SetPuntero(salida, k, NULL);
        arr_Destruir(salida);
    }
    return CIERTO;
}

void ocu_dibuja_poligonos(void *usuario, const array_t *entrada, int16_t tipo_vista, double dx, double dy,
                          int divisor_escala, ocu_linea_t linea)
{
    dibuja_grupos(usuario, entrada, tipo_vista, true, dx, dy, divisor_escala, linea);
}

void ocu_dibuja_poligonos_2D(void *usuario, const array_t *entrada2D, double dx, double dy, int divisor_escala,
                             ocu_linea_t linea)
{
    dibuja_grupos(usuario, entrada2D, 0, false, dx, dy, divisor_escala, linea);
}

void ocu_dibuja_ocultando(void *usuario, const array_t *entrada, int16_t tipo_vista, double dx, double dy,
                          int divisor_escala, ocu_linea_t linea)
{
    // Testing the divisor before the removal saves the work, and returning here keeps the report
    // to one, as dibuja_grupos would test it again.
    if (!divisor_valido(divisor_escala)) return;
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    if (ocu_oculta_poligonos(entrada, res, tipo_vista, 1)) ocu_dibuja_poligonos_2D(usuario, res, dx, dy, divisor_escala, linea);
    ocu_libera_resultado(res);
    arr_Destruir(res);
}
