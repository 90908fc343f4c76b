// presilla.cpp - the batten-plate record, its block (versions 0 to 2), the
// follow-up of a change of the rolled-steel code and the spacing of the
// battens.
//
// The single profile's area, centroid, width and Iz come from its own
// real data (calperf), which is what the member's single-profile
// properties are for the double members with battens.  50 is the
// slenderness limit of a single chord of the steel checks.
//
// Departures:
//   - the automatic spacing fell back to floor(0.9 x 50 r x 10) / 10, which
//     is 0 for 50 r under 0.111 m, and a zero spacing reached the number
//     of battens and the chord checks; here the fall-back goes on to whole
//     centimetres, and a chord too slender for even 1 cm is refused (with
//     a warning) instead of answering 0.  The decimetre counts are rounded
//     with a tolerance of 1e-9, so 0.8 x 50 x 0.0125 = 0.5 stays 0.5;
//   - a block of an unknown version or kind, a set `calculado` flag or
//     fields that break the record's rules were internal errors or
//     assertions and then read on; here they are the file's read error.
#define MODULO_FUENTE "presilla (PIEZAMET)"

#include "presilla.h"

#include <climits>
#include <cmath>

#include "calperf.h"
#include "datmater.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "compmet.h"

#define TEXTO_CORDON_ESBELTO 200   // no automatic spacing for so slender a chord
#define TOLERANCIA_REDONDEO 1e-9

static uint16_t num_aceros(void)
{
    return DatMater.aceros_laminados != NULL ? (uint16_t)arr_GetNumElementos(DatMater.aceros_laminados) : 0;
}

static bool valida(const presilla_t *p)
{
    if (p->norma != DatMater.normaAceroLam || p->indice_acero >= num_aceros()) return false;
    if (p->tipo_presilla >= PRESILLA_NUM_TIPOS) return false;
    if (p->tipo_presilla == PRESILLA_GENERICA && p->indice_serie != USHRT_MAX) return false;
    if (p->separacion_automatica != CIERTO && p->separacion_automatica != FALSO) return false;
    return p->separacion_automatica ? fabs(p->separacion) < 0.000001 : p->separacion > 0.001;
}

presilla_t *presilla_crea(uint16_t tipo_presilla, uint16_t indice_serie, BOOL separacion_automatica,
                          uint16_t indice_acero, double separacion)
{
    presilla_t *p = (presilla_t *)mem_calloc(1, sizeof(presilla_t));
    p->norma = DatMater.normaAceroLam;
    p->indice_acero = indice_acero;
    p->tipo_presilla = tipo_presilla;
    p->indice_serie = indice_serie;
    p->separacion_automatica = separacion_automatica;
    p->separacion = separacion;
    presilla_integridad(p);
    return p;
}

BOOL presilla_integridad(const presilla_t *presilla)
{
    ASERTO_PUNTERO(presilla);
    if (presilla == NULL) return FALSO;
    ASERTO(presilla->norma == DatMater.normaAceroLam);
    ASERTO(presilla->indice_acero < arr_GetNumElementos(DatMater.aceros_laminados));
    ASERTO(presilla->tipo_presilla < PRESILLA_NUM_TIPOS);
    if (presilla->tipo_presilla == PRESILLA_GENERICA) ASERTO(presilla->indice_serie == USHRT_MAX);
    if (presilla->separacion_automatica)
        ASERTO(fabs(presilla->separacion) < .000001);
    else
        ASERTO(presilla->separacion > .001);
    return valida(presilla) ? CIERTO : FALSO;
}

void presilla_libera(presilla_t *presilla)
{
    if (presilla == NULL) return;
    presilla_integridad(presilla);
    mem_free(presilla);
}

BOOL presilla_iguales(const presilla_t *presilla1, const presilla_t *presilla2)
{
    if (!presilla_integridad(presilla1) || !presilla_integridad(presilla2)) return FALSO;
    if (presilla1->indice_acero != presilla2->indice_acero || presilla1->tipo_presilla != presilla2->tipo_presilla)
        return FALSO;
    if (presilla1->tipo_presilla == PRESILLA_DE_SERIE_PLATABANDAS && presilla1->indice_serie != presilla2->indice_serie)
        return FALSO;
    if (presilla1->separacion_automatica != presilla2->separacion_automatica) return FALSO;
    if (presilla1->separacion_automatica) return CIERTO;
    return fabs(presilla1->separacion - presilla2->separacion) <= 0.0001 ? CIERTO : FALSO;
}

presilla_t *presilla_copia(const presilla_t *presilla)
{
    if (presilla == NULL) return NULL;
    presilla_integridad(presilla);
    presilla_t *p = (presilla_t *)mem_calloc(1, sizeof(presilla_t));
    *p = *presilla;
    return p;
}

void presilla_graba(const presilla_t *presilla, FILE *fichero)
{
    bin_graba_bool(presilla != NULL ? CIERTO : FALSO, fichero);
    if (presilla == NULL) return;
    presilla_integridad(presilla);
    bin_graba_byte(PRESILLA_VERSION, fichero);
    bin_graba_ushort(presilla->indice_acero, fichero);
    bin_graba_ushort(presilla->tipo_presilla, fichero);
    if (presilla->tipo_presilla == PRESILLA_DE_SERIE_PLATABANDAS) bin_graba_ushort(presilla->indice_serie, fichero);
    bin_graba_bool(presilla->separacion_automatica ? CIERTO : FALSO, fichero);
    if (!presilla->separacion_automatica) bin_graba_double(presilla->separacion, fichero);
}

presilla_t *presilla_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    const BYTE version = bin_lee_byte(fichero);
    if (version > PRESILLA_VERSION) vio_error_lectura(fichero);
    presilla_t p;
    p.norma = DatMater.normaAceroLam;   // the code of a record read is the code in force
    p.indice_acero = version >= 2 ? bin_lee_ushort(fichero) : DatMater.acero_laminado_defecto;
    p.tipo_presilla = bin_lee_ushort(fichero);
    if (p.tipo_presilla >= PRESILLA_NUM_TIPOS) vio_error_lectura(fichero);
    p.indice_serie = p.tipo_presilla == PRESILLA_DE_SERIE_PLATABANDAS ? bin_lee_ushort(fichero) : USHRT_MAX;
    p.separacion_automatica = bin_lee_bool(fichero);
    p.separacion = p.separacion_automatica ? 0.0 : bin_lee_double(fichero);
    if (version < 2 && bin_lee_bool(fichero) != FALSO) vio_error_lectura(fichero);   // calculado
    if (!valida(&p)) vio_error_lectura(fichero);
    return presilla_crea(p.tipo_presilla, p.indice_serie, p.separacion_automatica, p.indice_acero, p.separacion);
}

/* ---------------------------------------------------------------- code and names */

const char *presilla_nombre_tipo(uint16_t tipo_presilla)
{
    if (tipo_presilla >= PRESILLA_NUM_TIPOS) {
        ERROR_INTERNO();
        tipo_presilla = PRESILLA_GENERICA;
    }
    return msg_texto(PIEZAMET_CATALOGO, tipo_presilla == PRESILLA_GENERICA ? 8 : 9);
}

void presilla_actualiza_norma(presilla_t *presilla, BOOL *aviso_mostrado)
{
    if (presilla == NULL || presilla->norma == DatMater.normaAceroLam) return;
    presilla->norma = DatMater.normaAceroLam;
    presilla->indice_acero = DatMater.acero_laminado_defecto;
    if (aviso_mostrado != NULL && !*aviso_mostrado) {
        aviso_interno(msg_texto(PIEZAMET_CATALOGO, 58), FALSO);
        *aviso_mostrado = CIERTO;
    }
}

/* ---------------------------------------------------------------- geometry and spacing */

void presilla_geometria(const miembro_metalico_t *pieza, const array_t *series_perfiles, double *r_simple,
                        double *area, double *inercia, double *ancho, double *distancia)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return;
    const BOOL en_cajon = pieza->tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS;
    if (!en_cajon && pieza->tipo_pieza != PIEZAMET_DOBLE_EN_I_CON_PRESILLAS) {
        ERROR_INTERNO();
        return;
    }
    array_t *datos = descperf_datos(pieza->perfil, series_perfiles);
    double A = 0.0, yg = 0.0, ay = 0.0, Iz = 0.0;
    calperf_area_y_cdg(pieza->perfil->tipo_perfil, datos, &A, &yg, NULL, &ay, NULL);
    calperf_inercias(pieza->perfil->tipo_perfil, datos, NULL, &Iz, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(datos);
    ASERTO(A > 0. && Iz > 0.);
    const double s = separvar_separacion_maxima(pieza);
    if (r_simple != NULL) *r_simple = A > 0. && Iz > 0. ? sqrt(Iz / A) : 0.0;
    if (area != NULL) *area = A;
    if (inercia != NULL) *inercia = Iz;
    if (ancho != NULL) *ancho = ay;
    if (distancia != NULL) *distancia = en_cajon ? ay - 2. * yg + s : ay + 2. * yg + s;
}

BOOL presilla_separacion_de_radio(const presilla_t *presillas, double r_simple, double *separacion)
{
    ASERTO_PUNTERO(presillas);
    ASERTO(r_simple > 0.);
    if (presillas == NULL) return FALSO;
    if (!presillas->separacion_automatica) {
        *separacion = presillas->separacion;
        return CIERTO;
    }
    const double limite = compmet_esbeltez_maxima_cordon() * r_simple;   // the chord's length at the slenderness limit
    double s = ceil(0.8 * limite * 10. - TOLERANCIA_REDONDEO) / 10.;
    if (limite < s) s = floor(0.9 * limite * 10. + TOLERANCIA_REDONDEO) / 10.;
    if (s <= 0.) s = floor(0.9 * limite * 100. + TOLERANCIA_REDONDEO) / 100.;   // whole centimetres
    if (!(s > 0.)) {
        aviso_interno(msg_texto(PIEZAMET_CATALOGO, TEXTO_CORDON_ESBELTO), FALSO);
        return FALSO;
    }
    *separacion = s;
    return CIERTO;
}

BOOL presilla_separacion(const miembro_metalico_t *pieza, const array_t *series_perfiles, double *separacion)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->presillas == NULL) {
        ASERTO(pieza == NULL || pieza->presillas != NULL);
        return FALSO;
    }
    double r_simple = 0.0;
    presilla_geometria(pieza, series_perfiles, &r_simple, NULL, NULL, NULL, NULL);
    if (!(r_simple > 0.)) return FALSO;
    return presilla_separacion_de_radio(pieza->presillas, r_simple, separacion);
}
