// vtipoant.cpp - the beam-type records of old floor-group files and a small
// byte utility of the plan sheets.
//
// anula_bytes takes the buffer's length and leaves alone an index beyond
// it, where the plain form wrote past the buffer.
#define MODULO_FUENTE "vtipoant (LOSAS)"

#include "vtipoant.h"

#include <cstring>

#include "array.h"
#include "geoobra.h"
#include "obra.h"
#include "veassert.h"
#include "velkspy.h"

// Holds the beam-type records of old files as a kind byte plus an untyped pointer, where the kind
// decides which structure the pointer leads to. The creator adopts the dimension block without
// copying it, and the release function frees it along with the record. The vta_ functions build
// both parts in one call and answer zero for dimensions that are absent, so their callers need not
// know the layouts. Two unrelated helpers follow: one clears chosen bytes of a buffer, the other
// drops a job's results at the end.
tipo_antiguo *tipo_antiguo_crea(uint8_t tipo, void *datos, double factor)
{
    tipo_antiguo *ta = (tipo_antiguo *)mem_calloc(1, sizeof(tipo_antiguo));
    ta->tipo = tipo;
    ta->datos = datos;
    ta->factor = factor;
    return ta;
}

uint8_t tipo_antiguo_tipo(const tipo_antiguo *ta) { return ta->tipo; }
void *tipo_antiguo_datos(const tipo_antiguo *ta) { return ta->datos; }

void tipo_antiguo_libera(tipo_antiguo *ta)
{
    if (ta == NULL) return;
    // The dimension block goes with its record, so it must come from the mem_ allocator and no
    // other record may share it.
    if (ta->tipo != 0 && ta->datos != NULL) mem_free(ta->datos);
    mem_free(ta);
}

static double de_mitades(uint32_t bajo, uint32_t alto)
{
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // Copying the bytes then reinterprets them without breaking aliasing rules: low 0 and high
    // 0x3FF00000 give 1.0.
    const uint64_t b = ((uint64_t)alto << 32) | bajo;
    double d;
    memcpy(&d, &b, sizeof d);
    return d;
}

seccion_t *seccion_crea(uint32_t d0_bajo, uint32_t d0_alto, uint32_t d1_bajo, uint32_t d1_alto, uint32_t d2_bajo,
                        uint32_t d2_alto)
{
    seccion_t *s = (seccion_t *)mem_calloc(1, sizeof(seccion_t));
    s->d[0] = de_mitades(d0_bajo, d0_alto);
    s->d[1] = de_mitades(d1_bajo, d1_alto);
    s->d[2] = de_mitades(d2_bajo, d2_alto);
    return s;
}

seccion5_t *seccion5_crea(int8_t codigo1, double valor1, double valor2, double valor3, float valor4)
{
    seccion5_t *s = (seccion5_t *)mem_calloc(1, sizeof(seccion5_t));
    s->codigo1 = codigo1;
    s->valor1 = valor1;
    s->valor2 = valor2;
    s->valor3 = valor3;
    s->valor4 = valor4;
    // The second code is not a parameter: it starts at 0 and is set afterwards, by
    // seccion5_asigna_codigo2 or directly by vta_crea.
    s->codigo2 = 0;
    return s;
}

// valor1 carries two magnitudes in one sign, so at most one of this pair is non-zero: -0.25 gives
// 0 here and 0.25 from seccion5_negativo.
double seccion5_positivo(const seccion5_t *s) { return s->valor1 > 0 ? s->valor1 : 0.0; }
double seccion5_negativo(const seccion5_t *s) { return s->valor1 < 0 ? -s->valor1 : 0.0; }
double seccion5_valor3(const seccion5_t *s) { return s->valor3; }
double seccion5_valor4(const seccion5_t *s) { return (double)s->valor4; }
int seccion5_codigo1(const seccion5_t *s) { return s->codigo1; }
int seccion5_codigo2(const seccion5_t *s) { return s->codigo2; }
void seccion5_asigna_codigo2(int8_t codigo2, seccion5_t *s) { s->codigo2 = codigo2; }
void seccion5_asigna_valor3(uint32_t bajo, uint32_t alto, seccion5_t *s) { s->valor3 = de_mitades(bajo, alto); }

/* ---------------------------------------------------------------- what the beam module reads */

// A kind-5 record keeps the heel depth, family and type; any other kind
// with dimensions keeps the three doubles.
vtipo_antiguo_t *vta_crea(int8_t codigo, const double *datos, float tacon, uint8_t familia, uint8_t tipo)
{
    void *d = NULL;
    // Without dimensions the record keeps only its code, and tacon, familia and tipo are dropped.
    // Otherwise datos must hold three doubles, which are copied, so the caller keeps its array.
    if (datos != NULL) {
        if (codigo == 5) {
            // The family is stored signed but keeps its bits: 200 is held as -56, and vta_familia
            // casts it back to 200. The type travels the same way.
            seccion5_t *s = seccion5_crea((int8_t)familia, datos[0], datos[1], datos[2], tacon);
            s->codigo2 = (int8_t)tipo;
            d = s;
        } else {
            seccion_t *s = (seccion_t *)mem_calloc(1, sizeof(seccion_t));
            for (int i = 0; i < 3; i++) s->d[i] = datos[i];
            d = s;
        }
    }
    return tipo_antiguo_crea((uint8_t)codigo, d, 1.0);
}
int8_t vta_codigo(const vtipo_antiguo_t *vta) { return (int8_t)vta->tipo; }
BOOL vta_con_datos(const vtipo_antiguo_t *vta) { return vta->datos != NULL; }

// The first three doubles of either record.
static double dato(const vtipo_antiguo_t *vta, int i)
{
    if (!vta_con_datos(vta)) return 0.0;
    // The kind must be looked at before the cast, because the two layouts differ. Valid indices
    // are 0 to 2; the plain record uses the index directly, without a check.
    if (vta->tipo == 5) {
        const seccion5_t *s = (const seccion5_t *)vta->datos;
        return i == 0 ? s->valor1 : i == 1 ? s->valor2 : s->valor3;
    }
    return ((const seccion_t *)vta->datos)->d[i];
}

double vta_ala_izquierda(const vtipo_antiguo_t *vta)
{
    // The sign of the first value separates two dimensions: 0.15 is a left flange of 0.15 with no
    // negative depth, and -0.15 is the reverse.
    const double d = dato(vta, 0);
    return d > 0 ? d : 0.0;
}
double vta_canto_negativo(const vtipo_antiguo_t *vta)
{
    const double d = dato(vta, 0);
    return d < 0 ? -d : 0.0;
}
double vta_d1(const vtipo_antiguo_t *vta) { return dato(vta, 1); }
double vta_d2(const vtipo_antiguo_t *vta) { return dato(vta, 2); }
float vta_canto_tacon(const vtipo_antiguo_t *vta)
{
    // The plain record ends after its three doubles, so reading valor4 from it would run past its
    // block; hence the kind test comes before the cast.
    return vta->tipo == 5 && vta->datos != NULL ? ((const seccion5_t *)vta->datos)->valor4 : 0.0f;
}
uint8_t vta_familia(const vtipo_antiguo_t *vta)
{
    return vta->tipo == 5 && vta->datos != NULL ? (uint8_t)((const seccion5_t *)vta->datos)->codigo1 : 0;
}
uint8_t vta_tipo_pretensada(const vtipo_antiguo_t *vta)
{
    return vta->tipo == 5 && vta->datos != NULL ? (uint8_t)((const seccion5_t *)vta->datos)->codigo2 : 0;
}
void vta_libera(vtipo_antiguo_t *vta) { tipo_antiguo_libera(vta); }

/* ---------------------------------------------------------------- bytes */

void anula_bytes(uint8_t *buffer, size_t longitud, const unsigned indices[10])
{
    if (buffer == NULL || indices == NULL) return;
    // Ten entries are read whatever the caller needs. A shorter list can be filled up with a
    // repeated index or with one not below longitud: for length 8, index 7 is cleared and 8 is
    // skipped.
    for (int i = 0; i < 10; i++)
        if (indices[i] < longitud) buffer[indices[i]] = 0;
}

void obra_libera_resultados_final(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || !obra->con_resultados) return;
    const array_t *muros = obra_muros(obra);
    // The shear-wall and wall containers may be null and then count as none. A job without any of
    // the three element kinds is left as it is, its results flag included.
    const BOOL conElementos = obra->numPilares > 0 || (obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0) ||
                              (muros != NULL && arr_GetNumElementos(muros) > 0);
    if (conElementos) obra_libera_resultados(obra);
}
