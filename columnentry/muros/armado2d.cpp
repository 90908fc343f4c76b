// armado2d.cpp - the reinforcement record of a wall piece, its stored form
// and its quantities (see armado2d.h).
//
// Mended faults: the spacing compatibility divided one whole-centimetre
// spacing by the other, so a face spacing below 0.005 m (0 cm), which the
// dialogs let through, crashed it; a 0 cm face spacing now answers FALSO for
// both.  A stored error outside 0..10, numRamas of 4 or more, or a criterion
// code above 31 were kept and later indexed past the message tables; the
// reader refuses them with the read error that names the file.
#define MODULO_FUENTE "armado2d (ARMADO2D)"
#include "armado2d.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "arrayfich.h"
#include "convers.h"
#include "datmater.h"
#include "tpantstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
// Exclusive limit for the criterion codes that armado2d_Lee accepts: 31 passes, 32 is refused.
#define NUM_CRITERIOS 32

// ---------------------------------------------------------------- record

static void cara_vacia(cara2d_t *c)
{
    c->indDiamH = c->indDiamV = USHRT_MAX;
    c->separacionH = c->separacionV = 0.;
}

armado2d_t *armado2d_Crea(void)
{
    armado2d_t *a = (armado2d_t *)mem_calloc(1, sizeof *a);
    // Zeroed memory is not enough for the diameter indices, because 0 is a valid position in a
    // series. They are set to USHRT_MAX here so that an untouched face cannot be taken for one
    // with the first diameter.
    cara_vacia(&a->caraIzq);
    cara_vacia(&a->caraDer);
    a->indDiamTrans = USHRT_MAX;
    a->error = PANT_NO_ERROR;
    a->errores_criterios = NULL;
    a->factor_cumplimiento = 0.;
    return a;
}

void armado2d_Libera(armado2d_t *a)
{
    if (a == NULL) return;
    if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
    mem_free(a);
}

// copia must already be an initialised record, since its criteria pointer is inspected and freed;
// raw memory will not do. Copying a record onto itself returns early, as otherwise its list would
// be destroyed before it could be copied.
void armado2d_Copia(armado2d_t *copia, const armado2d_t *original)
{
    ASERTO_PUNTERO(copia);
    ASERTO_PUNTERO(original);
    if (copia == NULL || original == NULL || copia == original) return;
    // The old list has to go before the structure assignment, which overwrites the only pointer to
    // it. After the assignment both records briefly point to the original's list, until the next
    // statement gives copia its own; without that, freeing both records would destroy one list
    // twice.
    if (copia->errores_criterios != NULL) arr_Destruir(copia->errores_criterios);
    *copia = *original;
    copia->errores_criterios =
        original->errores_criterios != NULL ? arr_Copiar(original->errores_criterios) : NULL;
}

armado2d_t *armado2d_Duplica(const armado2d_t *original)
{
    // Starting from armado2d_Crea gives armado2d_Copia a NULL criteria list to look at. If
    // original is NULL the copy does nothing and the caller gets a new, empty record, which still
    // has to be freed.
    armado2d_t *c = armado2d_Crea();
    armado2d_Copia(c, original);
    return c;
}

static BOOL caras_iguales(const cara2d_t *a, const cara2d_t *b)
{
    return a->separacionH == b->separacionH && a->separacionV == b->separacionV && a->indDiamH == b->indDiamH &&
           a->indDiamV == b->indDiamV;
}

static uint32_t num_criterios(const armado2d_t *a)
{
    // Treats a missing list as an empty one, so the comparison and the writer need no separate
    // case for a record that has not been designed yet.
    return a->errores_criterios != NULL ? arr_GetNumElementos(a->errores_criterios) : 0;
}

// Spacings and the factor are compared exactly, without tolerance: 0.15 and 0.1500001 differ here,
// whereas armado2d_LadosIguales accepts them as the same. The criteria must also match in order,
// since they are compared position by position.
BOOL armado2d_iguales(const armado2d_t *a, const armado2d_t *b)
{
    if (!caras_iguales(&a->caraIzq, &b->caraIzq) || !caras_iguales(&a->caraDer, &b->caraDer)) return FALSO;
    if (a->numRamas != b->numRamas || a->indDiamTrans != b->indDiamTrans || a->sepHTrans != b->sepHTrans ||
        a->sepVTrans != b->sepVTrans || a->error != b->error || a->factor_cumplimiento != b->factor_cumplimiento)
        return FALSO;
    const uint32_t n = num_criterios(a);
    if (n != num_criterios(b)) return FALSO;
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetUShort(a->errores_criterios, i) != arr_GetUShort(b->errores_criterios, i)) return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------- stored form

static void graba_par(uint16_t ind, double sep, FILE *f)
{
    bin_graba_ushort(ind, f);
    bin_graba_double(sep, f);
}

static void lee_par(uint16_t *ind, double *sep, FILE *f)
{
    *ind = bin_lee_ushort(f);
    *sep = bin_lee_double(f);
}

// The order of these writes is the stored format and must stay in step with armado2d_Lee. Any
// change of fields needs a new version number and a branch in the reader for the older records. A
// NULL record writes nothing at all, not even the version.
void armado2d_Graba(FILE *fichero, const armado2d_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    bin_graba_ushort(VERSION_ACTUAL_ARMADO2D, fichero);
    graba_par(a->caraIzq.indDiamH, a->caraIzq.separacionH, fichero);
    graba_par(a->caraIzq.indDiamV, a->caraIzq.separacionV, fichero);
    graba_par(a->caraDer.indDiamH, a->caraDer.separacionH, fichero);
    graba_par(a->caraDer.indDiamV, a->caraDer.separacionV, fichero);
    graba_par(a->indDiamTrans, a->sepHTrans, fichero);
    bin_graba_double(a->sepVTrans, fichero);
    bin_graba_ushort(a->numRamas, fichero);
    bin_graba_ushort((uint16_t)a->error, fichero);
    const uint32_t n = num_criterios(a);
    bin_graba_ulong(n, fichero);
    for (uint32_t i = 0; i < n; i++) bin_graba_ushort(arr_GetUShort(a->errores_criterios, i), fichero);
    bin_graba_double(a->factor_cumplimiento, fichero);
}

// For errors found once the record exists: it is freed first because vio_error_lectura does not
// come back. The version test in armado2d_Lee calls vio_error_lectura directly, as nothing has
// been allocated at that point.
[[noreturn]] static void rechaza(armado2d_t *a, FILE *fichero)
{
    armado2d_Libera(a);
    vio_error_lectura(fichero);
}

armado2d_t *armado2d_Lee(FILE *fichero, BOOL con_version)
{
    // Version 0 stands for a record stored without a version field. It is also what a caller gets
    // by passing con_version as FALSO, and it makes the reader stop before the criteria and the
    // factor.
    uint16_t version = 0;
    if (con_version) {
        version = bin_lee_ushort(fichero);
        if (version > VERSION_ACTUAL_ARMADO2D) vio_error_lectura(fichero);
    }
    armado2d_t *a = armado2d_Crea();
    lee_par(&a->caraIzq.indDiamH, &a->caraIzq.separacionH, fichero);
    lee_par(&a->caraIzq.indDiamV, &a->caraIzq.separacionV, fichero);
    lee_par(&a->caraDer.indDiamH, &a->caraDer.separacionH, fichero);
    lee_par(&a->caraDer.indDiamV, &a->caraDer.separacionV, fichero);
    lee_par(&a->indDiamTrans, &a->sepHTrans, fichero);
    a->sepVTrans = bin_lee_double(fichero);
    a->numRamas = bin_lee_ushort(fichero);
    const uint16_t error = bin_lee_ushort(fichero);
    // The raw error is tested before the translation of 10 below, so 10 is still accepted here.
    // Afterwards a->error lies in 0..9, which is the range armado2d_TextoError can index.
    if (a->numRamas >= 4 || error > 10) rechaza(a, fichero);
    a->error = error == 10 ? (int32_t)PANT_ARMADO_VERTICAL_INSUFICIENTE : (int32_t)error;
    a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
    if (version == 0) {
        a->factor_cumplimiento = a->error == PANT_NO_ERROR ? 1. : 0.;
        return a;
    }
    const uint32_t n = bin_lee_ulong(fichero);
    // The count comes from the file, so the bytes it implies are demanded before the loop starts.
    // With n = 3 that is 3 * 2 + 8 = 14 bytes. The product is made in 64 bits because a count near
    // the 32-bit maximum would wrap when doubled.
    rest_exige(fichero, (uint64_t)n * 2u + 8u);   // the codes and the factor
    for (uint32_t i = 0; i < n; i++) {
        const uint16_t c = bin_lee_ushort(fichero);
        if (c >= NUM_CRITERIOS) rechaza(a, fichero);
        arr_AnyadirUShort(a->errores_criterios, c);
    }
    a->factor_cumplimiento = bin_lee_double(fichero);
    return a;
}

// ---------------------------------------------------------------- from the tables

void armado2d_DeTablas(uint16_t indice_vertical, BOOL invertido_vertical, uint16_t indice_horizontal,
                       BOOL invertido_horizontal, const tabla_armado_t *tablaPantV, const tabla_armado_t *tablaPantH,
                       armado2d_t *armado)
{
    ASERTO_PUNTERO(tablaPantV);
    ASERTO_PUNTERO(tablaPantH);
    ASERTO_PUNTERO(armado);
    if (tablaPantV == NULL || tablaPantH == NULL || armado == NULL) return;
    ASERTO(indice_vertical < tablaPantV->numEntradas);
    ASERTO(indice_horizontal < tablaPantH->numEntradas);
    if (indice_vertical >= tablaPantV->numEntradas || indice_horizontal >= tablaPantH->numEntradas) return;
    // An entry that is the same on both sides has no distinct inverted form, so asking for its
    // inversion is asserted against. It is not refused: execution goes on with the flag as given.
    ASERTO(!(invertido_vertical && tpantstr_entrada_simetrica(&tablaPantV->lista.losas[indice_vertical])));
    ASERTO(!(invertido_horizontal && tpantstr_entrada_simetrica(&tablaPantH->lista.losas[indice_horizontal])));
    const uint16_t iv = invertido_vertical ? 1 : 0, ih = invertido_horizontal ? 1 : 0;
    tpantstr_cara_derecha(tablaPantV, indice_vertical, iv, &armado->caraDer.indDiamV, &armado->caraDer.separacionV);
    tpantstr_cara_izquierda(tablaPantV, indice_vertical, iv, &armado->caraIzq.indDiamV, &armado->caraIzq.separacionV);
    tpantstr_cara_derecha(tablaPantH, indice_horizontal, ih, &armado->caraDer.indDiamH, &armado->caraDer.separacionH);
    tpantstr_cara_izquierda(tablaPantH, indice_horizontal, ih, &armado->caraIzq.indDiamH,
                            &armado->caraIzq.separacionH);
}

BOOL armado2d_LadosIguales(const cara2d_t *i, const cara2d_t *d)
{
    ASERTO_PUNTERO(i);
    ASERTO_PUNTERO(d);
    if (i == NULL || d == NULL) return FALSO;
    return i->indDiamH == d->indDiamH && i->indDiamV == d->indDiamV &&
                   std::fabs(i->separacionH - d->separacionH) <= 0.00001 &&
                   std::fabs(i->separacionV - d->separacionV) <= 0.00001
               ? CIERTO
               : FALSO;
}

const char *armado2d_TextoError(int32_t error)
{
    // Indexed by the PANT_* value, so the ten entries must follow the order of the enumeration. A
    // new error code needs an entry here and a higher limit in the test below. Entry 0 is only a
    // placeholder, since PANT_NO_ERROR returns before the catalogue is consulted.
    static const uint16_t mensaje[] = {0, 90, 95, 104, 105, 107, 158, 159, 160, 161};
    if (error < 0 || error > PANT_ESPESOR_INSUFICIENTE) {
        ERROR_INTERNO();
        return NULL;
    }
    if (error == PANT_NO_ERROR) return "";
    return msg_texto(CATALOGO_ARMADO2D, mensaje[error]);
}

// ---------------------------------------------------------------- spacings

static long cm_enteros(double separacion_m)
{
    return (long)mag_redondea_multiplo(separacion_m * 100., 1.);
}

// Example: faces at 0.15 and 0.30 m give 15 and 30, and 30 % 15 = 0, so they are compatible. Ties
// at 0.30 m also pass because 30 % 15 = 0, but ties at 0.20 m leave 5 and fail. Faces at 0.20 and
// 0.30 m fail both tests, and the ties are then not looked at.
void armado2d_SeparacionesCompatibles(double separacionIzq, double separacionDer, double separacionTrans,
                                      BOOL *cumple_longitudinal, BOOL *cumple_transversal)
{
    ASERTO(separacionIzq > 0.);
    ASERTO(separacionDer > 0.);
    ASERTO(separacionTrans > -0.0001);
    *cumple_longitudinal = *cumple_transversal = FALSO;
    const long i = cm_enteros(separacionIzq), d = cm_enteros(separacionDer);
    const long t = std::fabs(separacionTrans) <= 0.0001 ? 0 : cm_enteros(separacionTrans);
    if (i <= 0 || d <= 0) return;   // a spacing below half a centimetre: nothing is a multiple of it
    if (i % d != 0 && d % i != 0) return;
    *cumple_longitudinal = CIERTO;
    const long menor = i < d ? i : d;
    *cumple_transversal = t % menor == 0 ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- quantities

static double mm(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_diam_mm_diametro(s, i) : 0.; }
static double m2(const serie_diametros_t *s, uint16_t i) { return s != NULL ? dmater_area_m2_diametro(s, i) : 0.; }
// Bar area per metre of wall, in m2/m: a 10 mm bar (0.0000785 m2) every 0.20 m gives about
// 0.00039. A spacing of 0 returns 0 before the series is consulted, so a face that was never
// filled does not look up the index USHRT_MAX.
static double por_metro(const serie_diametros_t *s, uint16_t i, double sep) { return sep > 0. ? m2(s, i) / sep : 0.; }

// Distance between the centres of the vertical bars of both faces. The horizontal bars lie outside
// them, so their full diameters are taken off, but only half of each vertical one. With 0.30 m, 3
// cm cover, 10 mm horizontal and 16 mm vertical bars: 0.30 - 0.06 - 0.020 - 0.016 = 0.204 m.
double armado2d_BrazoVertical(double espesor_m, double recub_cm, const serie_diametros_t *serie_V,
                              const serie_diametros_t *serie_H, const armado2d_t *a)
{
    ASERTO(recub_cm > 0.1 && recub_cm < 50.);
    return espesor_m - 0.02 * recub_cm - 0.001 * (mm(serie_H, a->caraDer.indDiamH) + mm(serie_H, a->caraIzq.indDiamH)) -
           0.0005 * (mm(serie_V, a->caraDer.indDiamV) + mm(serie_V, a->caraIzq.indDiamV));
}

// Centre distance of the horizontal bars, the outer layer, so only their own half diameters are
// taken off. The same wall gives 0.30 - 0.06 - 0.010 = 0.230 m.
double armado2d_BrazoHorizontal(double espesor_m, double recub_cm, const serie_diametros_t *serie_H,
                                const armado2d_t *a)
{
    ASERTO(recub_cm > 0.1 && recub_cm < 50.);
    return espesor_m - 0.02 * recub_cm - 0.0005 * (mm(serie_H, a->caraDer.indDiamH) + mm(serie_H, a->caraIzq.indDiamH));
}

static double media_H(const serie_diametros_t *serie_H, const armado2d_t *a)
{
    // Half a thousandth of the sum: the mean of both diameters and the change from mm to m in one
    // factor. Two 10 mm bars give 0.010 m.
    return 0.0005 * (mm(serie_H, a->caraDer.indDiamH) + mm(serie_H, a->caraIzq.indDiamH));
}

// Depth from one surface to the centre of the vertical bars on the far side, with the diameters
// averaged over both faces. Only one cover is subtracted, unlike in the lever arms. For 0.30 m, 3
// cm cover, 10 mm horizontal and 16 mm vertical bars: 0.27 - (0.010 + 0.008) = 0.252 m.
double armado2d_CantoUtilVertical(double recub_cm, const serie_diametros_t *serie_V, const serie_diametros_t *serie_H,
                                  const armado2d_t *a, double espesor_m)
{
    ASERTO(recub_cm > 0.1 && recub_cm < 100.);
    const double canto = espesor_m - 0.01 * recub_cm;
    ASERTO(canto > 0.01 && canto < 3.);
    const double dV = 0.0005 * (mm(serie_V, a->caraDer.indDiamV) + mm(serie_V, a->caraIzq.indDiamV));
    const double dH = media_H(serie_H, a);
    ASERTO(dV > 0.0001 && dV < 0.1);
    ASERTO(dH > 0.0001 && dH < 0.1);
    return canto - (dH + dV / 2.);
}

double armado2d_CantoUtilHorizontal(double recub_cm, const serie_diametros_t *serie_H, const armado2d_t *a,
                                    double espesor_m)
{
    ASERTO(recub_cm > 0.1 && recub_cm < 100.);
    const double canto = espesor_m - 0.01 * recub_cm;
    ASERTO(canto > 0.01 && canto < 2.);
    const double dH = media_H(serie_H, a);
    ASERTO(dH > 0.0001 && dH < 0.1);
    return canto - dH / 2.;
}

// The factor 100 turns m2/m into cm2/cm (10000 cm2 over 100 cm). A 16 mm bar every 0.20 m is about
// 0.001005 m2/m, or 0.1005 cm2/cm.
void armado2d_Cuantias_cm(const serie_diametros_t *serie_V, const serie_diametros_t *serie_H, const armado2d_t *a,
                          double *xPos, double *xNeg, double *yPos, double *yNeg)
{
    *xPos = por_metro(serie_V, a->caraDer.indDiamV, a->caraDer.separacionV) * 100.;
    *xNeg = por_metro(serie_V, a->caraIzq.indDiamV, a->caraIzq.separacionV) * 100.;
    *yPos = por_metro(serie_H, a->caraDer.indDiamH, a->caraDer.separacionH) * 100.;
    *yNeg = por_metro(serie_H, a->caraIzq.indDiamH, a->caraIzq.separacionH) * 100.;
}

// Steel of both faces over the gross section, without dimension: 16 mm bars every 0.20 m on each
// face of a 0.30 m wall give 0.00201 / 0.30, about 0.0067.
double armado2d_CuantiaGeometricaVertical(const serie_diametros_t *serie_V, const armado2d_t *a, double espesor_m)
{
    ASERTO(espesor_m > 0.01);
    ASERTO(a->caraIzq.separacionV > 0.001 && a->caraDer.separacionV > 0.001);
    if (espesor_m <= 0.) return 0.;
    return (por_metro(serie_V, a->caraIzq.indDiamV, a->caraIzq.separacionV) +
            por_metro(serie_V, a->caraDer.indDiamV, a->caraDer.separacionV)) /
           espesor_m;
}

double armado2d_CuantiaGeometricaHorizontal(const serie_diametros_t *serie_H, const armado2d_t *a, double espesor_m)
{
    ASERTO(espesor_m > 0.01);
    ASERTO(a->caraIzq.separacionH > 0.001 && a->caraDer.separacionH > 0.001);
    if (espesor_m <= 0.) return 0.;
    return (por_metro(serie_H, a->caraIzq.indDiamH, a->caraIzq.separacionH) +
            por_metro(serie_H, a->caraDer.indDiamH, a->caraDer.separacionH)) /
           espesor_m;
}

double armado2d_CuantiaTransversal(const serie_diametros_t *serie, double s1, double s2, uint16_t indDiam,
                                   uint16_t ramas)
{
    // Without legs the spacings are 0 and the tie index may be unset, so this return has to
    // precede the assertions and the lookup. Two 8 mm legs every 0.20 x 0.20 m give 2 * 0.0000503
    // / 0.04, about 0.0025.
    if (ramas == 0) return 0.;
    ASERTO(ramas < 4);
    ASERTO(serie != NULL && indDiam < serie->numDiams);
    const double area = m2(serie, indDiam), hormigon = s1 * s2;
    ASERTO(area > 0.0000001 && area < hormigon);
    ASERTO(hormigon < 1.);
    if (hormigon <= 0.) return 0.;
    return ramas * area / hormigon;
}

double armado2d_AreaTotal(const serie_diametros_t *serie_V, const serie_diametros_t *serie_H, const cara2d_t *c1,
                          const cara2d_t *c2)
{
    double t = 0.;
    // The mesh spacing enters through por_metro, so a direction with spacing 0 or without a series
    // adds nothing to the sum.
    for (const cara2d_t *c : {c1, c2})
        t += por_metro(serie_V, c->indDiamV, c->separacionV) + por_metro(serie_H, c->indDiamH, c->separacionH);
    return t;
}
