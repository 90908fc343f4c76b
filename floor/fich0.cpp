// fich0.cpp - counted arrays, point lists, names and paths of the floor files.
#include "fich0.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "punto.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkfile.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkrest.h"

// Writes and reads small blocks at the current position of an open floor file, and builds short
// file names and temporary paths. Array elements go through the caller's callbacks, while point
// lists use the two adapters here. Names are first reduced to eight characters and then joined to
// a number and a suffix. Temporary paths depend on a folder prefix kept in module state and loaded
// on first use.
#define MODULO_FUENTE "fich0"

/* ---------------------------------------------------------------- counted arrays */

void fich0_graba_array(fich0_graba_elemento_t escribe_elemento, array_t *array, FILE *fichero,
                       uint16_t formato)
{
    ASERTO_PUNTERO(escribe_elemento);
    ASERTO_PUNTERO(fichero);
    if (escribe_elemento == NULL || fichero == NULL) return;
    uint32_t n = array != NULL ? arr_GetNumElementos(array) : 0;
    ASERTO(n <= USHRT_MAX);
    if (n > USHRT_MAX) n = USHRT_MAX;   // the count must match what follows
    bin_graba_ushort((uint16_t)n, fichero);
    bin_graba_ushort(array != NULL ? 1 : 0, fichero);
    for (uint32_t i = 0; i < n; i++) escribe_elemento(arr_GetPuntero(array, i), fichero, formato);
}

array_t *fich0_lee_array(fich0_lee_elemento_t lee_elemento, FILE *fichero, uint16_t formato, void *datos)
{
    ASERTO_PUNTERO(lee_elemento);
    ASERTO_PUNTERO(fichero);
    if (lee_elemento == NULL || fichero == NULL) return NULL;
    uint16_t n = bin_lee_ushort(fichero);
    // Both header fields are read before either is judged, so the file position is past the header
    // on every return below.
    uint16_t presente = bin_lee_ushort(fichero);
    if (presente == 0) {
        if (n != 0) vio_error_lectura(fichero);   // elements of an absent array
        return NULL;
    }
    rest_exige(fichero, n);   // every element takes at least a byte
    array_t *array = arr_CrearPunteros();
    for (uint16_t i = 0; i < n; i++) {
        void *e = lee_elemento(fichero, formato, datos);
        if (e == NULL) {
            arr_DestruirSiExiste(array);   // the array only: its elements are the reader's
            return NULL;
        }
        arr_AnyadirPuntero(array, e);
    }
    return array;
}

/* ---------------------------------------------------------------- point lists */

static void graba_punto(void *p, FILE *fichero) { p_graba((const punto_t *)p, fichero); }
// Each point read is a new one, handed to the list being built.
static void *lee_punto(FILE *fichero) { return p_crea_lee(fichero); }

void fich0_graba_lista_puntos(const lista_t *lista, FILE *fichero) { l_grabar(graba_punto, lista, fichero); }

lista_t *fich0_lee_lista_puntos(FILE *fichero) { return l_leer(lee_punto, fichero); }

/* ---------------------------------------------------------------- texts and files */

void fich0_graba_texto(const char *texto, FILE *fichero)
{
    // No length is written either, so whoever reads the text back must already know how long it
    // is.
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(fichero);
    if (texto == NULL || fichero == NULL) return;
    size_t len = strlen(texto);
    ASERTO(len);
    if (len > 0) lc_fwrite(texto, 1, len, fichero, MODULO_FUENTE, __LINE__);
}

FILE *fich0_abre_si_existe(const char *nombre, const char *modo)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(modo);
    if (nombre == NULL || modo == NULL) return NULL;
    return lc_fopen_si_existe(nombre, modo);
}

void fich0_copia_fichero(const char *origen, const char *destino) { fich_copia(origen, destino); }

/* ---------------------------------------------------------------- names and paths */

static const char SEGUROS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$&#~%'()-_@^{}!";

char *fich0_nombre_seguro(const char *texto, char *destino)
{
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(destino);
    if (texto == NULL || destino == NULL) return NULL;
    size_t i = 0;
    // Stopping at the terminator matters beyond length: strchr would find '\0' in SEGUROS and take
    // it as a permitted character.
    for (; i < 8 && texto[i] != '\0'; i++) {
        char c = texto[i];
        // A space, 0x20, becomes 0xA0; a character that already has bit 7 set is unchanged.
        destino[i] = strchr(SEGUROS, c) != NULL ? c : (char)((unsigned char)c | 0x80);
    }
    destino[i] = '\0';
    return i > 0 ? destino : NULL;
}

char *fich0_nombre_fichero(const char *texto, uint16_t numero, const char *sufijo)
{
    static char s_nombre[16];
    char seguro[9] = "";
    if (texto == NULL || fich0_nombre_seguro(texto, seguro) == NULL) seguro[0] = '\0';
    char cifras[8] = "";
    if (seguro[0] != '\0' && numero != 0) snprintf(cifras, sizeof cifras, "%02u", (unsigned)numero);
    // "PLANTA1", 3 and ".DAT" give "PLANTA103.DAT". An eight-character name with 1000 and ".DAT"
    // needs 16 characters, so the final T is cut to leave room for the terminator. An empty name
    // leaves the suffix alone.
    snprintf(s_nombre, sizeof s_nombre, "%s%s%s", seguro, cifras, sufijo != NULL ? sufijo : "");
    return s_nombre;
}

// Kept apart from the text because an empty folder is a valid result and must not cause another
// read.
static bool s_entorno_leido = false;
static std::string s_carpeta_trabajo;   // VOXU, "" when not set

void fich0_lee_entorno(void)
{
    const char *v = getenv("VOXU");
    s_carpeta_trabajo = v != NULL ? v : "";
    s_entorno_leido = true;
}

char *fich0_ruta_temporal(const char *nombre, char *ruta, size_t tam)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(ruta);
    ASERTO(tam > 0);
    if (nombre == NULL || ruta == NULL || tam == 0) return ruta;
    if (!s_entorno_leido) fich0_lee_entorno();
    // No separator is added: "/w/" and "a.tmp" give "/w/a.tmp", and an unset variable leaves the
    // bare name.
    snprintf(ruta, tam, "%s%s", s_carpeta_trabajo.c_str(), nombre);
    return ruta;
}
