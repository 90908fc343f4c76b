// configpl.cpp - the base-plate dimensioning configuration (see
// configpl.h).
//
// Departures:
//   - a stored version other than 0 stops the job reader with the read
//     error that names the file (the record's layout would be unknown),
//     where a bare failed check would go on reading a foreign layout;
//   - the installation's file, damaged or of another version, was an
//     assertion and then a stop: it is reported once, naming the file, and
//     the built-in defaults are used (a new job is never refused for it);
//   - the installation's file is written beside itself and renamed over,
//     so that a failed write leaves the old one whole.
#define MODULO_FUENTE "configpl (ANCLAJE)"
#include "configpl.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "arrayfich.h"
#include "compasig.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

// n values from desde in steps of paso, both in hundredths (so that 0.35 is
// the double nearest 0.35), then the extra ones.
static array_t *lista(int desde, int paso, int n, const double *extra, int num_extra)
{
    // Whole hundredths are divided once per value, so no rounding error piles up as it would by
    // adding 0.05 again and again: lista(30, 5, 15, ...) ends its steps at (30 + 5 * 14) / 100.0 =
    // 1.0. Nothing is sorted here, so the extra values must continue the rise.
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 0; i < n; i++) arr_AnyadirDouble(a, (desde + paso * i) / 100.0);
    for (int i = 0; i < num_extra; i++) arr_AnyadirDouble(a, extra[i]);
    return a;
}

// Builds new arrays on each call; the caller owns the record and frees it with configpl_libera.
// The values must keep the rules of configpl_comprueba, since they are the fallback when the
// installation's file is refused: the extras go on rising after the steps (1.00, then 1.1) and 30
// exceeds 20.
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
    // A failed ASERTO may report and let execution go on, so the null and empty cases are also
    // left by a return; without it element 0 of an empty list would be read.
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    const uint32_t n = arr_GetNumElementos(a);
    ASERTO(n > 0);
    if (n == 0) return;
    // Testing the first value against the lower bound is enough, because the strict rise carries
    // it to the rest. A repeated value, such as 0.30 twice, fails the rise.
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
    // An unlimited ratio has to be 0 because configpl_graba leaves it out and the reader keeps the
    // zero of mem_calloc; a leftover 20.0 would be lost between writing and reading.
    if (c->limitado_ancho_sin_rigidizar) ASERTO(c->maximo_ancho_espesor_sin_rigidizar > 4.9999);
    else ASERTO(valor_absoluto(c->maximo_ancho_espesor_sin_rigidizar) < 0.00001);
    if (c->limitado_ancho_rigidizado) {
        ASERTO(c->maximo_ancho_espesor_rigidizado > 4.99999);
        // The two limits are compared when both are in force. Equal ones fail too: 20 and 20 is
        // reported, 20 and 30 passes.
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
    // Null lists are skipped, so a record that was filled in part can also be released.
    for (array_t *a : {c->longitudes_anclaje, c->dimensiones_placa, c->altura_rigidizadores})
        if (a != NULL) arr_Destruir(a);
    mem_free(c);
}

configpl_t *configpl_copia(const configpl_t *org)
{
    ASERTO_PUNTERO(org);
    // A null source yields the defaults and not NULL, so the caller has a record to own in either
    // case.
    if (org == NULL) return configpl_crea_por_defecto();
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    *c = *org;
    // The assignment above also copied the three array pointers. They are replaced here, or both
    // records would own the same arrays and the second configpl_libera would free them again.
    c->longitudes_anclaje = arr_Copiar(org->longitudes_anclaje);
    c->dimensiones_placa = arr_Copiar(org->dimensiones_placa);
    c->altura_rigidizadores = arr_Copiar(org->altura_rigidizadores);
    return c;
}

void configpl_graba(const configpl_t *c, FILE *fichero)
{
    // A broken rule is reported but the record is still written; just a null one is left out.
    configpl_comprueba(c);
    if (c == NULL) return;
    bin_graba_ushort(CONFIGPL_VERSION_ACTUAL_CONFIGURACION, fichero);
    arr_GrabarDouble(c->longitudes_anclaje, fichero);
    arr_GrabarDouble(c->dimensiones_placa, fichero);
    arr_GrabarDouble(c->altura_rigidizadores, fichero);
    bin_graba_ushort(c->limitado_ancho_sin_rigidizar ? 1 : 0, fichero);
    // The maximum follows its flag when the flag is 1, so an unlimited ratio takes 2 bytes and a
    // limited one 10. configpl_lee and configpl_de_bytes repeat this order, and a change here has
    // to be made in both.
    if (c->limitado_ancho_sin_rigidizar) bin_graba_double(c->maximo_ancho_espesor_sin_rigidizar, fichero);
    bin_graba_ushort(c->limitado_ancho_rigidizado ? 1 : 0, fichero);
    if (c->limitado_ancho_rigidizado) bin_graba_double(c->maximo_ancho_espesor_rigidizado, fichero);
}

configpl_t *configpl_lee(FILE *fichero)
{
    if (bin_lee_ushort(fichero) != CONFIGPL_VERSION_ACTUAL_CONFIGURACION) vio_error_lectura(fichero);
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    // arr_LeerDouble fills an array that already exists, hence the three empty ones.
    c->longitudes_anclaje = arr_Crear(0, elem_DOUBLE, 0);
    c->dimensiones_placa = arr_Crear(0, elem_DOUBLE, 0);
    c->altura_rigidizadores = arr_Crear(0, elem_DOUBLE, 0);
    arr_LeerDouble(c->longitudes_anclaje, fichero);
    arr_LeerDouble(c->dimensiones_placa, fichero);
    arr_LeerDouble(c->altura_rigidizadores, fichero);
    // Where a flag is 0 no double follows, and the maximum keeps the 0 that mem_calloc gave it, as
    // configpl_comprueba requires.
    c->limitado_ancho_sin_rigidizar = bin_lee_ushort(fichero) != 0 ? CIERTO : FALSO;
    if (c->limitado_ancho_sin_rigidizar) c->maximo_ancho_espesor_sin_rigidizar = bin_lee_double(fichero);
    c->limitado_ancho_rigidizado = bin_lee_ushort(fichero) != 0 ? CIERTO : FALSO;
    if (c->limitado_ancho_rigidizado) c->maximo_ancho_espesor_rigidizado = bin_lee_double(fichero);
    return c;
}

// The record of the installation's file from its bytes; NULL when they are
// not a whole record of version 0 that keeps every rule.
configpl_t *configpl_de_bytes(const unsigned char *b, size_t n)
{
    // p is the read position, and p <= n holds throughout: the readers below compare the bytes
    // left, n - p, with what they need before touching b, so the unsigned subtraction cannot wrap.
    size_t p = 0;
    auto u16 = [&](uint16_t *v) {
        if (n - p < 2) return false;
        *v = (uint16_t)(b[p] | (b[p + 1] << 8));
        p += 2;
        return true;
    };
    auto f64 = [&](double *v) {
        if (n - p < 8) return false;
        uint64_t u = 0;
        // Gathers the bytes from the last to the first, which rebuilds a little-endian value
        // whatever the machine's byte order; memcpy then turns the bits into a double without
        // breaking the aliasing rules.
        for (int i = 7; i >= 0; i--) u = (u << 8) | b[p + (size_t)i];
        std::memcpy(v, &u, sizeof *v);
        p += 8;
        return std::isfinite(*v);
    };
    auto lista_de = [&](array_t *a) {
        if (n - p < 4) return false;
        const uint32_t k = (uint32_t)b[p] | ((uint32_t)b[p + 1] << 8) | ((uint32_t)b[p + 2] << 16) | ((uint32_t)b[p + 3] << 24);
        p += 4;
        // Dividing the bytes left, instead of multiplying k by 8, keeps a huge count from
        // overflowing: with 24 bytes left, k may be 3 at most.
        if (k == 0 || k > (n - p) / 8) return false;
        // Starting from 0.001 lets one comparison serve both as the lower bound of the first value
        // and as the strict rise of the later ones.
        double anterior = 0.001;
        for (uint32_t i = 0; i < k; i++) {
            double v;
            if (!f64(&v) || !(v > anterior) || !(v < 10.)) return false;
            arr_AnyadirDouble(a, v);
            anterior = v;
        }
        return true;
    };
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    c->longitudes_anclaje = arr_Crear(0, elem_DOUBLE, 0);
    c->dimensiones_placa = arr_Crear(0, elem_DOUBLE, 0);
    c->altura_rigidizadores = arr_Crear(0, elem_DOUBLE, 0);
    // The starting values are ones the tests below refuse, so none of them can pass for a value
    // that was read.
    uint16_t version = 1, sin = 2, con = 2;
    // The && chain sets the reading order, as each reader moves p, and stops at the first failure.
    bool bien = u16(&version) && version == CONFIGPL_VERSION_ACTUAL_CONFIGURACION && lista_de(c->longitudes_anclaje) &&
                lista_de(c->dimensiones_placa) && lista_de(c->altura_rigidizadores) && u16(&sin) && sin <= 1;
    if (bien && sin == 1) bien = f64(&c->maximo_ancho_espesor_sin_rigidizar) && c->maximo_ancho_espesor_sin_rigidizar > 4.9999;
    bien = bien && u16(&con) && con <= 1;
    if (bien && con == 1)
        bien = f64(&c->maximo_ancho_espesor_rigidizado) && c->maximo_ancho_espesor_rigidizado > 4.99999 &&
               (sin == 0 || c->maximo_ancho_espesor_rigidizado > c->maximo_ancho_espesor_sin_rigidizar);
    // Bytes left over refuse the record as well, since the file holds nothing else.
    bien = bien && p == n;
    if (!bien) {
        configpl_libera(c);
        return NULL;
    }
    c->limitado_ancho_sin_rigidizar = sin == 1 ? CIERTO : FALSO;
    c->limitado_ancho_rigidizado = con == 1 ? CIERTO : FALSO;
    return c;
}

configpl_t *configpl_lee_por_defecto(void)
{
    FILE *f = lc_fopen_si_existe(CONFIGPL_FICHERO, "rb");
    if (f == NULL) return configpl_crea_por_defecto();
    std::vector<unsigned char> bytes;
    unsigned char trozo[4096];
    size_t leidos;
    // At most 245 blocks of 4096 bytes are kept, 1,003,520 in all, so a wrong file of any size
    // does not fill the memory.
    while ((leidos = std::fread(trozo, 1, sizeof trozo, f)) > 0 && bytes.size() < 1000000)
        bytes.insert(bytes.end(), trozo, trozo + leidos);
    lc_fclose(f);
    // An empty file gives n = 0 and perhaps a null pointer; the first u16 then fails on its length
    // test before reading through it.
    configpl_t *c = configpl_de_bytes(bytes.data(), bytes.size());
    if (c != NULL) return c;
    // a damaged file, or one of another version, never keeps a job from being made
    static BOOL avisado = FALSO;
    // Being static, the flag limits the warning to one per run of the program, though the file is
    // read again on later calls.
    if (!avisado) {
        aviso_interno("El fichero %s no es una configuracion de placas valida: se usan los valores por defecto", FALSO,
                      CONFIGPL_FICHERO);
        avisado = CIERTO;
    }
    return configpl_crea_por_defecto();
}

configpl_t *configpl_crea(const array_t *longitudes_anclaje, const array_t *dimensiones_placa,
                          const array_t *altura_rigidizadores, BOOL limitado_ancho_sin_rigidizar,
                          double maximo_ancho_espesor_sin_rigidizar, BOOL limitado_ancho_rigidizado,
                          double maximo_ancho_espesor_rigidizado)
{
    // The caller keeps its own arrays. A broken rule is reported and the record returned all the
    // same, unlike datancl_crea_placa, which returns NULL.
    configpl_t *c = (configpl_t *)mem_calloc(1, sizeof(configpl_t));
    c->longitudes_anclaje = arr_Copiar(longitudes_anclaje);
    c->dimensiones_placa = arr_Copiar(dimensiones_placa);
    c->altura_rigidizadores = arr_Copiar(altura_rigidizadores);
    c->limitado_ancho_sin_rigidizar = limitado_ancho_sin_rigidizar;
    c->maximo_ancho_espesor_sin_rigidizar = maximo_ancho_espesor_sin_rigidizar;
    c->limitado_ancho_rigidizado = limitado_ancho_rigidizado;
    c->maximo_ancho_espesor_rigidizado = maximo_ancho_espesor_rigidizado;
    configpl_comprueba(c);
    return c;
}

BOOL configpl_asigna(const configpl_t *origen, configpl_t *destino)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(destino);
    if (origen == NULL || destino == NULL) return FALSO;
    BOOL cambios = FALSO;
    casig_array_double(origen->longitudes_anclaje, destino->longitudes_anclaje, 0.0001, &cambios);
    casig_array_double(origen->dimensiones_placa, destino->dimensiones_placa, 0.0001, &cambios);
    casig_array_double(origen->altura_rigidizadores, destino->altura_rigidizadores, 0.0001, &cambios);
    // casig_short works on an int16_t, so the BOOL flags pass through copies and are written back
    // as CIERTO or FALSO.
    int16_t sin = (int16_t)destino->limitado_ancho_sin_rigidizar, con = (int16_t)destino->limitado_ancho_rigidizado;
    casig_short((int16_t)origen->limitado_ancho_sin_rigidizar, &sin, &cambios);
    casig_short((int16_t)origen->limitado_ancho_rigidizado, &con, &cambios);
    destino->limitado_ancho_sin_rigidizar = sin != 0 ? CIERTO : FALSO;
    destino->limitado_ancho_rigidizado = con != 0 ? CIERTO : FALSO;
    casig_double(origen->maximo_ancho_espesor_sin_rigidizar, &destino->maximo_ancho_espesor_sin_rigidizar, &cambios);
    casig_double(origen->maximo_ancho_espesor_rigidizado, &destino->maximo_ancho_espesor_rigidizado, &cambios);
    return cambios;
}

void configpl_graba_instalacion(const configpl_t *c)
{
    configpl_comprueba(c);
    if (c == NULL) return;
    // written beside the file, then put in its place: a failure leaves the old one whole
    std::string temporal = CONFIGPL_FICHERO;
    // Only the extension changes, giving dimplac.TM$ in the same directory, so the final rename
    // does not have to move data between volumes.
    temporal.replace(temporal.rfind('.'), std::string::npos, ".TM$");
    vdir_crea_ruta(temporal.c_str(), FALSO);
    FILE *f = lc_fopen(temporal.c_str(), "wb", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    configpl_graba(c, f);
    // Writes are buffered, so a full disk may not show before the flush. Its result is checked
    // before the rename, or a cut file could take the place of a whole one.
    if (std::fflush(f) != 0) vio_error_escritura(f);
    lc_fclose(f);
    // Comes after the close because Windows normally refuses to rename a file that is still open.
    vdir_renombra(temporal.c_str(), CONFIGPL_FICHERO);
}

