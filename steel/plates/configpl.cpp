// configpl.cpp - the base-plate dimensioning configuration (see
// configpl.h).
//
// Departure: a stored version other than 0 stops the reader with the read
// error that names the file (the record's layout would be unknown), where a
// bare failed check would go on reading a foreign layout.
#define MODULO_FUENTE "configpl (ANCLAJE)"
#include "configpl.h"

#include <initializer_list>

#include "arrayfich.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// n values from desde in steps of paso, both in hundredths (so that 0.35 is
// the double nearest 0.35), then the extra ones.
static array_t *lista(int desde, int paso, int n, const double *extra, int num_extra)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 0; i < n; i++) arr_AnyadirDouble(a, (desde + paso * i) / 100.0);
    for (int i = 0; i < num_extra; i++) arr_AnyadirDouble(a, extra[i]);
    return a;
}

configpl_t *configpl_crea_por_defecto(void)
{
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    static const double anclajes[3] = {1.1, 1.2, 1.3};
    static const double placas[3] = {0.8, 0.9, 1.0};
    c->longitudes_anclaje = lista(30, 5, 15, anclajes, 3);   // 0.30 .. 1.00, 1.1, 1.2, 1.3
    c->dimensiones_placa = lista(10, 5, 13, placas, 3);     // 0.10 .. 0.70, 0.8, 0.9, 1.0
    c->altura_rigidizadores = lista(5, 5, 10, NULL, 0);    // 0.05 .. 0.50
    c->limitado_ancho_sin_rigidizar = CIERTO;
    c->maximo_ancho_espesor_sin_rigidizar = 20.0;
    c->limitado_ancho_rigidizado = CIERTO;
    c->maximo_ancho_espesor_rigidizado = 30.0;
    return c;
}

static void comprueba_lista(const array_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    const uint32_t n = arr_GetNumElementos(a);
    ASERTO(n > 0);
    if (n == 0) return;
    ASERTO(arr_GetDouble(a, 0) > 0.001);
    for (uint32_t i = 0; i < n; i++) {
        ASERTO(arr_GetDouble(a, i) < 10.);
        if (i > 0) ASERTO(arr_GetDouble(a, i) > arr_GetDouble(a, i - 1));
    }
}

static double valor_absoluto(double x) { return x < 0 ? -x : x; }

void configpl_comprueba(const configpl_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    comprueba_lista(c->longitudes_anclaje);
    comprueba_lista(c->dimensiones_placa);
    comprueba_lista(c->altura_rigidizadores);
    if (c->limitado_ancho_sin_rigidizar) ASERTO(c->maximo_ancho_espesor_sin_rigidizar > 4.9999);
    else ASERTO(valor_absoluto(c->maximo_ancho_espesor_sin_rigidizar) < 0.00001);
    if (c->limitado_ancho_rigidizado) {
        ASERTO(c->maximo_ancho_espesor_rigidizado > 4.99999);
        if (c->limitado_ancho_sin_rigidizar)
            ASERTO(c->maximo_ancho_espesor_rigidizado > c->maximo_ancho_espesor_sin_rigidizar);
    } else {
        ASERTO(valor_absoluto(c->maximo_ancho_espesor_rigidizado) < 0.00001);
    }
}

void configpl_libera(configpl_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    for (array_t *a : {c->longitudes_anclaje, c->dimensiones_placa, c->altura_rigidizadores})
        if (a != NULL) arr_Destruir(a);
    mem_free(c);
}

configpl_t *configpl_copia(const configpl_t *org)
{
    ASERTO_PUNTERO(org);
    if (org == NULL) return configpl_crea_por_defecto();
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    *c = *org;
    c->longitudes_anclaje = arr_Copiar(org->longitudes_anclaje);
    c->dimensiones_placa = arr_Copiar(org->dimensiones_placa);
    c->altura_rigidizadores = arr_Copiar(org->altura_rigidizadores);
    return c;
}

void configpl_graba(const configpl_t *c, FILE *fichero)
{
    configpl_comprueba(c);
    if (c == NULL) return;
    bin_graba_ushort(CONFIGPL_VERSION_ACTUAL_CONFIGURACION, fichero);
    arr_GrabarDouble(c->longitudes_anclaje, fichero);
    arr_GrabarDouble(c->dimensiones_placa, fichero);
    arr_GrabarDouble(c->altura_rigidizadores, fichero);
    bin_graba_ushort(c->limitado_ancho_sin_rigidizar ? 1 : 0, fichero);
    if (c->limitado_ancho_sin_rigidizar) bin_graba_double(c->maximo_ancho_espesor_sin_rigidizar, fichero);
    bin_graba_ushort(c->limitado_ancho_rigidizado ? 1 : 0, fichero);
    if (c->limitado_ancho_rigidizado) bin_graba_double(c->maximo_ancho_espesor_rigidizado, fichero);
}

configpl_t *configpl_lee(FILE *fichero)
{
    if (bin_lee_ushort(fichero) != CONFIGPL_VERSION_ACTUAL_CONFIGURACION) vio_error_lectura(fichero);
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    c->longitudes_anclaje = arr_Crear(0, elem_DOUBLE, 0);
    c->dimensiones_placa = arr_Crear(0, elem_DOUBLE, 0);
    c->altura_rigidizadores = arr_Crear(0, elem_DOUBLE, 0);
    arr_LeerDouble(c->longitudes_anclaje, fichero);
    arr_LeerDouble(c->dimensiones_placa, fichero);
    arr_LeerDouble(c->altura_rigidizadores, fichero);
    c->limitado_ancho_sin_rigidizar = bin_lee_ushort(fichero) != 0 ? CIERTO : FALSO;
    if (c->limitado_ancho_sin_rigidizar) c->maximo_ancho_espesor_sin_rigidizar = bin_lee_double(fichero);
    c->limitado_ancho_rigidizado = bin_lee_ushort(fichero) != 0 ? CIERTO : FALSO;
    if (c->limitado_ancho_rigidizado) c->maximo_ancho_espesor_rigidizado = bin_lee_double(fichero);
    return c;
}

configpl_t *configpl_lee_por_defecto(void)
{
    FILE *f = lc_fopen_si_existe(CONFIGPL_FICHERO, "rb");
    if (f == NULL) return configpl_crea_por_defecto();
    configpl_t *c = configpl_lee(f);
    lc_fclose(f);
    return c;
}

