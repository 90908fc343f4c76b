// lpant.cpp - the shear-wall results file, read leg by leg.
#define MODULO_FUENTE "lpant (ENTPIL2)"

#include "lpant.h"

#include <cmath>
#include <cstring>
#include <sys/stat.h>

#include "acciones.h"
#include "geoobra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Comes to 60 bytes: 56 for the seven doubles and 4 for the two counts. situa checks this much
// before the fixed part of a record is read.
#define CABEZA_REGISTRO (7u * 8u + 2u * 2u)   // six doubles, two u16, the skipped double

static uint64_t longitud(FILE *f)
{
    // The length is asked of the open stream each time, so the check refers to the very file being
    // read and leaves its position alone.
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || st.st_size < 0) vio_error_lectura(f);
    return (uint64_t)st.st_size;
}

// Seeks to pos once the file holds n bytes there.
static void situa(FILE *f, uint64_t pos, uint64_t n)
{
    uint64_t l = longitud(f);
    // Written as a subtraction so that a huge n cannot wrap pos + n round to a small number; the
    // first test keeps l - pos from going below zero. With l 100 and pos 60, an n of 40 passes and
    // 41 is refused.
    if (pos > l || n > l - pos) vio_error_lectura(f);
    if (fseek(f, (long)pos, SEEK_SET) != 0) vio_error_lectura(f);
}

static void exige(BOOL condicion, FILE *f)
{
    // Turns a failed condition into the read error of f. The callers assert the same condition
    // first; this test is the one tied to the file.
    if (!condicion) vio_error_lectura(f);
}

// Returns the stream open and the caller closes it with lc_fclose. The two counts must agree with
// the job in memory, since a results file of another state of the job would be indexed with the
// wrong walls and hypotheses.
FILE *lpant_abre(obra_t *obra)
{
    char *ruta = opath_fichero_obra_tmp(obra->nombre, ".DEP");
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    cad_libera(ruta);
    situa(f, 0, 4);
    uint16_t numPantallas = bin_lee_ushort(f);
    uint16_t numHipotesis = bin_lee_ushort(f);
    ASERTO(numPantallas == obra->pantallas->numGeoUsadas);
    ASERTO(numHipotesis == obcmb_numHipFrontTotal(obra->datosCalc));
    exige(numPantallas == obra->pantallas->numGeoUsadas, f);
    exige(numHipotesis == obcmb_numHipFrontTotal(obra->datosCalc), f);   // the blocks are sized by it
    // Eight bytes a wall from byte 4: three walls need bytes 4 to 27. Once this passes, the entry
    // of a wall below numGeoUsadas lies inside the file.
    situa(f, 4, (uint64_t)numPantallas * 8u);   // the whole index is there
    return f;
}

uint16_t lpant_lado_libre(BOOL extremo_origen, uint16_t lado, const cota_segs_t *SegBase)
{
    cota_ref_t p = extremo_origen ? SegBase->lista[lado].origen : SegBase->lista[lado].extremo;
    // Each other leg is compared at both of its ends, as legs may be drawn in either direction. A
    // wall of a single leg finds no neighbour and is free at both ends. lado must be below
    // SegBase->numero, because it is used before the loop.
    for (uint16_t s = 0; s < SegBase->numero; s++) {
        if (s == lado) continue;
        if (cota_mismo_punto(SegBase->lista[s].origen, p) || cota_mismo_punto(SegBase->lista[s].extremo, p)) return 0;
    }
    return 1;
}

// Reads a block of n doubles into a new array, or skips it.
static double *bloque(FILE *f, uint64_t n, BOOL cargar)
{
    // The block starts wherever the previous read stopped, so calls must follow the order of the
    // file. The length check comes before the allocation, and a damaged count is caught without
    // asking for its memory.
    uint64_t pos = (uint64_t)ftell(f);
    situa(f, pos, n * 8u);
    if (!cargar) {
        // Even a block that is not wanted moves the position past its end; otherwise the forces
        // would be read from the start of the displacements.
        situa(f, pos + n * 8u, 0);
        return NULL;
    }
    // An empty block still asks for one double, so the request is never for zero bytes.
    double *v = (double *)mem_malloc((size_t)(n > 0 ? n : 1) * sizeof(double));
    for (uint64_t i = 0; i < n; i++) v[i] = bin_lee_double(f);
    return v;
}

// Every position is set from the start of the file, so one stream from lpant_abre serves any
// number of legs in any order. The result is released with lpant_libera, while the stream stays
// with the caller.
void lpant_lee_lado(FILE *f, obra_t *obra, uint16_t pantalla, uint16_t lado, datosPant_t *d, BOOL con_desp,
                    BOOL con_esf, BOOL con_armado)
{
    geoObra_t *go = obra->pantallas;
    ASERTO(pantalla < go->numGeoUsadas);
    exige(pantalla < go->numGeoUsadas, f);
    const geo_t *tipo = &go->geoTipo[go->geoUsada[pantalla].geoTipo];
    const pantalla_t *pt = geo_pantalla(tipo);
    const pantUsada_t *pu = &go->geoUsada[pantalla].pantUsada;
    // The old content is overwritten, not freed: a record already filled must go through
    // lpant_libera first or its blocks are lost.
    memset(d, 0, sizeof *d);

    situa(f, 2, 2);
    uint16_t numHip = bin_lee_ushort(f);
    // The entry of wall 2 is at byte 4 + 8 * 2 = 20.
    situa(f, 4 + 8u * (uint64_t)pantalla, 8);
    uint16_t numLados = bin_lee_ushort(f);
    uint16_t numPlantas = bin_lee_ushort(f);
    uint32_t tabla = bin_lee_ulong(f);
    ASERTO(numLados == tipo->SegBase.numero && lado < numLados);
    ASERTO(numPlantas == pt->numPlantas && numPlantas > 0);
    // Must come before the uses of lado and the floor count below: they index the type's leg list
    // and its width arrays, which are sized by the geometry and not by the file.
    exige(numLados == tipo->SegBase.numero && lado < numLados && numPlantas == pt->numPlantas && numPlantas > 0, f);
    situa(f, tabla, (uint64_t)numLados * numPlantas * 4u);
    const anchos_t *an = (const anchos_t *)tipo->SegBase.lista[lado].datos;
    ASERTO(an != NULL && an->numPlantas == numPlantas);
    exige(an != NULL && an->numPlantas == numPlantas, f);
    if (con_armado) ASERTO(obra->con_resultados && pu->result != NULL);

    d->numPlantas = numPlantas;
    d->numHipotesis = numHip;
    d->primeraPlanta = pt->primeraPlanta;
    d->libreOrigen = lpant_lado_libre(CIERTO, lado, &tipo->SegBase);
    d->libreExtremo = lpant_lado_libre(FALSO, lado, &tipo->SegBase);
    d->datosPlanta = (datos_planta_pant_t *)mem_calloc(numPlantas, sizeof(datos_planta_pant_t));
    for (uint16_t p = 0; p < numPlantas; p++) {
        // The table runs through all legs of a floor before the next floor. With 3 legs, leg 1 of
        // floor 2 is entry 1 + 2 * 3 = 7, at byte 28 of the table.
        situa(f, (uint64_t)tabla + ((uint64_t)lado + (uint64_t)p * numLados) * 4u, 4);
        uint32_t reg = bin_lee_ulong(f);
        situa(f, reg, CABEZA_REGISTRO);
        // The reads are in file order, and the declarators are evaluated from left to right, so
        // their order here may not be changed.
        double x1 = bin_lee_double(f), y1 = bin_lee_double(f), x2 = bin_lee_double(f), y2 = bin_lee_double(f);
        datos_planta_pant_t *dp = &d->datosPlanta[p];
        dp->z1 = bin_lee_double(f);
        dp->z2 = bin_lee_double(f);
        uint16_t ntx = bin_lee_ushort(f);
        dp->numTriang_y = bin_lee_ushort(f);
        (void)bin_lee_double(f);
        // Thousandths to units: a stored width of 250 becomes 0.25 m.
        dp->espesorIzq = an->anchoIzq[p] / 1000.0;
        dp->espesorDer = an->anchoDer[p] / 1000.0;
        // The plan position and the number of mesh columns are kept once for the leg, taken from
        // its first floor. The later floors are compared with them exactly, must start at the
        // height where the one below ends, and may not be thicker than it on either side.
        if (p == 0) {
            d->x1 = x1;
            d->y1 = y1;
            d->x2 = x2;
            d->y2 = y2;
            d->numTriang_x = ntx;
        } else {
            ASERTO(x1 == d->x1 && y1 == d->y1 && x2 == d->x2 && y2 == d->y2 && ntx == d->numTriang_x);
            ASERTO(d->datosPlanta[p - 1].z2 == dp->z1);
            ASERTO(d->datosPlanta[p - 1].espesorIzq >= dp->espesorIzq &&
                   d->datosPlanta[p - 1].espesorDer >= dp->espesorDer);
            exige(ntx == d->numTriang_x, f);   // the node accessors index by the first floor's mesh
        }
        // The mesh has one more node than divisions each way: 4 by 3 divisions give 20 nodes. At
        // the largest u16 counts a block stays below 2^54 bytes, so the products cannot overflow
        // 64 bits.
        uint64_t nudos = ((uint64_t)ntx + 1u) * ((uint64_t)dp->numTriang_y + 1u);
        dp->desp = bloque(f, nudos * 6u * numHip, con_desp);
        dp->esf = bloque(f, nudos * 8u * numHip, con_esf);
        dp->corteSuperior = 1;
        // A leg beyond the end of the floor's list keeps the NULL set by mem_calloc. The pointer
        // belongs to the results, so it is valid only while they exist.
        if (con_armado && pu->result != NULL && pu->result->planta != NULL &&
            lado < arr_GetNumElementos(pu->result->planta[p]))
            dp->armado = (armado2d_t *)arr_GetPuntero(pu->result->planta[p], lado);
    }
}

// Opens and closes the file for a single leg. To go through several, open once with lpant_abre and
// call lpant_lee_lado for each.
void lpant_lee(obra_t *obra, uint16_t pantalla, uint16_t lado, datosPant_t *datosPant, BOOL con_desp, BOOL con_esf,
               BOOL con_armado)
{
    FILE *f = lpant_abre(obra);
    lpant_lee_lado(f, obra, pantalla, lado, datosPant, con_desp, con_esf, con_armado);
    lc_fclose(f);
}

// Leaves armado alone, as it is borrowed. With datosPlanta set to NULL, a second call frees
// nothing.
void lpant_libera(datosPant_t *d)
{
    ASERTO(d->numPlantas > 0);
    for (uint16_t p = 0; d->datosPlanta != NULL && p < d->numPlantas; p++) {
        if (d->datosPlanta[p].desp != NULL) mem_free(d->datosPlanta[p].desp);
        if (d->datosPlanta[p].esf != NULL) mem_free(d->datosPlanta[p].esf);
    }
    if (d->datosPlanta != NULL) mem_free(d->datosPlanta);
    d->datosPlanta = NULL;
}

static void valores_nudo(const datosPant_t *d, BOOL fuerzas, uint16_t planta, uint16_t hipotesis, double coef,
                         uint16_t numHipotesis, uint16_t fila, uint16_t columna, double *valores)
{
    int n = fuerzas ? 8 : 6;
    ASERTO(fabs(coef) > 0.);
    ASERTO(planta < d->numPlantas && hipotesis < numHipotesis);
    ASERTO(numHipotesis == d->numHipotesis);
    // Falls back to floor 0 so that the checks that follow do not form a reference beyond the
    // array.
    const datos_planta_pant_t *dp = &d->datosPlanta[planta < d->numPlantas ? planta : 0];
    ASERTO(fila <= dp->numTriang_y && columna <= d->numTriang_x);
    const double *b = fuerzas ? dp->esf : dp->desp;
    ASERTO_PUNTERO(b);
    // A block that was not loaded, or an index out of range, gives zeros in all n places, so the
    // caller's array is always filled.
    if (b == NULL || planta >= d->numPlantas || hipotesis >= numHipotesis || numHipotesis != d->numHipotesis ||
        fila > dp->numTriang_y ||
        columna > d->numTriang_x) {
        for (int i = 0; i < n; i++) valores[i] = 0.0;
        return;
    }
    // With 2 row divisions, 3 hypotheses and 6 values, column 1, row 2, hypothesis 1 starts at ((1
    // * 3 + 2) * 3 + 1) * 6 = 96. The first cast carries the whole product in 64 bits.
    uint64_t k = (((uint64_t)columna * (dp->numTriang_y + 1u) + fila) * numHipotesis + hipotesis) * (uint64_t)n;
    for (int i = 0; i < n; i++) valores[i] = coef == 1.0 ? b[k + i] : b[k + i] * coef;
}

void lpant_desplazamientos(const datosPant_t *d, uint16_t planta, uint16_t hipotesis, double coef,
                           uint16_t numHipotesis, uint16_t fila, uint16_t columna, double valores[6])
{
    valores_nudo(d, FALSO, planta, hipotesis, coef, numHipotesis, fila, columna, valores);
}

// valores must have room for eight values, against six for the displacements.
void lpant_esfuerzos(const datosPant_t *d, uint16_t planta, uint16_t hipotesis, double coef, uint16_t numHipotesis,
                     uint16_t fila, uint16_t columna, double valores[8])
{
    valores_nudo(d, CIERTO, planta, hipotesis, coef, numHipotesis, fila, columna, valores);
}
