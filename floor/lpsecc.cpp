// lpsecc.cpp - a column's section floor by floor (see lpsecc.h).
#include "lpsecc.h"

#include <cmath>
#include <cstring>

#include "bigpilar.h"
#include "glpilar.h"
#include "obra.h"
#include "obramat.h"
#include "piezas.h"
#include "pzmetcal.h"
#include "pzmetopr.h"
#include "veassert.h"
#include "velkstr.h"

// Tells what section a column has on each floor of a range, as dimensions in two arrays or as a
// list of short texts in which equal neighbours are merged. Both ways turn a floor number into a
// piece record first and then branch on the kind of piece: rectangular concrete, round concrete or
// steel. Columns, steel data and profile series come from the global job, which must be loaded
// before the calls. The dimensions may be asked for the column's base floor, the texts only for
// floors above it.
#define MODULO_FUENTE "lpsecc"

#define BYTE_DIAMETRO '\xED'   // the diameter sign in the OEM code page

// The piece record of floor f; the base floor reads the first one.
static const planta_pilar_t *pieza_de_planta(const pilar_t *p, int16_t f, BOOL *nace)
{
    *nace = f == p->primeraPlanta ? CIERTO : FALSO;
    // Records start one floor above the base, and the base shares the first. With primeraPlanta 2
    // and three records, floors 2 and 3 read index 0, floor 5 reads index 2, and floors 1 and 6
    // give NULL.
    int idx = f == p->primeraPlanta ? 0 : f - p->primeraPlanta - 1;
    if (p->planta == NULL || idx < 0 || idx >= p->numPlantas)
        return NULL;
    return &p->planta[idx];
}

static void dimensiones(const pilar_t *p, const planta_pilar_t *pp, BOOL nace, BOOL diametroReal, double *x, double *y)
{
    *x = *y = 0.;
    ASERTO(pp != NULL && pp->pieza != NULL);
    if (pp == NULL || pp->pieza == NULL)
        return;
    switch (descpiez_tipo(pp->pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        *x = descpiez_hdim_x(pp->pieza);
        *y = descpiez_hdim_y(pp->pieza);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        // Unless the real diameter is wanted, the circle is given as the square of equal area,
        // with side d/2 times the root of pi: a diameter of 0.40 gives about 0.354.
        double d = descpiez_hdiam(pp->pieza);
        *x = *y = diametroReal ? d : d / 2. * std::sqrt(M_PI);
        break;
    }
    case DESCPIEZ_METALICA: {
        miembro_metalico_t *m = bp_piezamet_de_planta(pp, p, nace, FALSO);
        ASERTO(pzmetopr_seccion_constante(m) == CIERTO);
        double ox = 0., oy = 0.;
        // Without a steel member the zeros set at the start stand. ox and oy only receive results
        // that are not used here.
        if (m != NULL)
            pzmetcal_propiedades_en_posicion(m, obra_datos_acero(&vdefObra), descpiez_traspuesta(pp->pieza), NULL, 0.0,
                                             &ox, &oy, x, y);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

// Each array needs room for hasta - desde + 1 values, with desde at index 0. FALSO means a null
// argument or an unknown name and leaves the arrays untouched.
int16_t lps_dimensiones_pilar(const char *nombre, int16_t desde, int16_t hasta, float *dimX, float *dimY,
                              BOOL diametroReal)
{
    ASERTO(nombre != NULL && dimX != NULL && dimY != NULL);
    if (nombre == NULL || dimX == NULL || dimY == NULL)
        return FALSO;
    const pilar_t *p = NULL;
    // Column numbers run from 1 to numPilares inclusive. The search stops at the first match, and
    // columns without a name are passed over.
    for (uint16_t gl = 1; gl <= vdefObra.numPilares && p == NULL; gl++)
        if (gl_nombre(gl) != NULL && strcmp(gl_nombre(gl), nombre) == 0)
            p = gl_pilar(gl);
    if (p == NULL)
        return FALSO;
    ASERTO_TEXTO(desde >= p->primeraPlanta && hasta <= p->primeraPlanta + p->numPlantas,
                 "desde >= obPilar->primeraPlanta && hasta <= obPilar->primeraPlanta + obPilar->numPlantas");
    for (int16_t f = desde; f <= hasta; f++) {
        BOOL nace = FALSO;
        const planta_pilar_t *pp = pieza_de_planta(p, f, &nace);
        double x = 0., y = 0.;
        // A floor without a piece record is not an error: both its dimensions are written as 0 and
        // the answer is still CIERTO.
        if (pp != NULL)
            dimensiones(p, pp, nace, diametroReal, &x, &y);
        dimX[f - desde] = (float)x;
        dimY[f - desde] = (float)y;
    }
    return CIERTO;
}

static char *texto_seccion(const pilar_t *p, const planta_pilar_t *pp)
{
    ASERTO(pp != NULL && pp->pieza != NULL);
    if (pp == NULL || pp->pieza == NULL)
        return cad_duplica("");
    switch (descpiez_tipo(pp->pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // Rounding matters, since 0.29 * 100 falls just below 29 and plain truncation would print
        // 28. A section of 0.30 by 0.45 reads "(30/45)".
        return cad_formato("(%d/%d)", (int)std::lround(descpiez_hdim_x(pp->pieza) * 100.),
                           (int)std::lround(descpiez_hdim_y(pp->pieza) * 100.));
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return cad_formato("(%c%d)", BYTE_DIAMETRO, (int)std::lround(descpiez_hdiam(pp->pieza) * 100.));
    case DESCPIEZ_METALICA: {
        // The base-floor flag can be fixed at FALSO because lps_textos_secciones turns away ranges
        // that include the base.
        miembro_metalico_t *m = bp_piezamet_de_planta(pp, p, FALSO, FALSO);
        char *t = m != NULL ? pzmetlst_nombre(m, vdefObra.datosRes.series_perfiles, 0) : NULL;
        return t != NULL ? t : cad_duplica("");
    }
    default:
        ERROR_INTERNO();
        return cad_duplica("");
    }
}

// The answer is a list even for bad arguments, and then it is empty. The counts array needs one
// entry per floor in the worst case, when no two neighbours match.
lista_t *lps_textos_secciones(uint16_t gl, int16_t desde, int16_t hasta, int16_t *repeticiones)
{
    lista_t *lista = l_crear();
    const pilar_t *p = gl_pilar(gl);
    ASERTO_PUNTERO(repeticiones);
    if (p == NULL || repeticiones == NULL)
        return lista;
    ASERTO_TEXTO(desde > p->primeraPlanta && hasta <= p->primeraPlanta + p->numPlantas,
                 "desde > obPilar->primeraPlanta && hasta <= obPilar->primeraPlanta + obPilar->numPlantas");
    if (desde <= p->primeraPlanta || hasta > p->primeraPlanta + p->numPlantas)
        return lista;
    char *anterior = NULL;
    int16_t cuenta = 0, nrun = 0;
    for (int16_t f = hasta; f >= desde; f--) {
        BOOL nace = FALSO;
        char *t = texto_seccion(p, pieza_de_planta(p, f, &nace));
        // Texts are compared, not pieces, so neighbouring floors without a piece also merge, as
        // empty texts. The repeated string is freed at once; anterior stays on the one handed to
        // the list and must not be freed here.
        if (anterior != NULL && strcmp(t, anterior) == 0) {
            cuenta++;
            cad_libera(t);
            continue;
        }
        // A run's count is written when the next different text appears. From the top, texts A, A,
        // B give the list A, B with counts 2 and 1.
        if (anterior != NULL && cuenta > 1)
            repeticiones[nrun - 1] = cuenta;
        l_insertar_cola(t, lista);
        repeticiones[nrun++] = 1;
        anterior = t;
        cuenta = 1;
    }
    if (cuenta > 1 && l_longitud(lista) > 1)
        repeticiones[nrun - 1] = cuenta;
    return lista;
}
