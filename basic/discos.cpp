// discos.cpp - the machine's drives and printer ports.
//
// The drive table is built from the system's logical-drive mask and the kind
// of each drive's root; the port table from the local ports that open and
// the network connections of the port names.  Records grow one at a time
// (the tables are short); every string in them is a heap string of the
// table, copied on the way in.
#define MODULO_FUENTE "discos (BASICOS)"
#include "discos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_discos.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define TEXTO_RED_DESCONOCIDA "?"   // a network drive whose connection cannot be asked

// Changes just the ASCII letters a to z, whatever the locale; any other character comes back as it
// is.
static char mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Copies what fits and ends dest with a zero whenever tam is at least 1; a NULL org gives an empty
// string. With tam 5, "720K 3.5" is cut to "720K": n drops to 4 and the terminator takes dest[4].
static void copia_acotada(char *dest, size_t tam, const char *org)
{
    if (dest == NULL || tam == 0) return;
    size_t n = org != NULL ? strlen(org) : 0;
    if (n >= tam) n = tam - 1;
    if (n > 0) memcpy(dest, org, n);
    dest[n] = '\0';
}

// ---------------------------------------------------------------- drives

void dsc_anyade_unidad(dsc_tabla_unidades_t *tabla, uint16_t unidad, int32_t tipo,
                       const char *pathNetwork)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    // The count stops at USHRT_MAX, so the highest index is USHRT_MAX - 1 and the searches can
    // return USHRT_MAX for "not found" without meaning a record.
    ASERTO(tabla->numDiscos < USHRT_MAX);
    if (tabla->numDiscos >= USHRT_MAX) return;
    // The result goes to a local first: on NULL the table keeps its array and count, and the drive
    // is simply left out.
    void *nuevo = mem_realloc(tabla->discos, sizeof(dsc_unidad_t) * (tabla->numDiscos + 1u));
    if (nuevo == NULL) return;
    tabla->discos = static_cast<dsc_unidad_t *>(nuevo);
    // The count goes up once the larger array is in place. All three fields are then written, so
    // nothing depends on what the new space held.
    dsc_unidad_t *d = &tabla->discos[tabla->numDiscos++];
    d->unidad = unidad;
    d->tipo = tipo;
    d->pathNetwork = pathNetwork != NULL ? cad_duplica(pathNetwork) : NULL;
}

// Walks the mask from bit 0 (A) to bit 25 (Z), which gives the letter order that dsc_busca_unidad
// relies on. Records are appended to whatever the table holds, so it must come in empty: a second
// read without dsc_libera_unidades in between would repeat the letters and break that order.
void dsc_lee_unidades(dsc_tabla_unidades_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    uint32_t mascara = plat_unidades_logicas();
    for (uint16_t n = 0; n < 26; n++) {
        // A mask of 0x0C has bits 2 and 3 set, so C and D are looked at and the other letters
        // skipped.
        if ((mascara & (1u << n)) == 0) continue;
        char letra = static_cast<char>('A' + n);
        switch (plat_tipo_unidad(letra)) {
        case PLAT_UNIDAD_NO_EXISTE:
            break;
        case PLAT_UNIDAD_DESCONOCIDA:
        case PLAT_UNIDAD_EXTRAIBLE:
            // A and B are recorded as 1.44M floppies without asking for their capacity; from C on
            // the same answers give a plain removable drive.
            dsc_anyade_unidad(tabla, n, n < 2 ? DSC_1440K : DSC_EXTRAIBLE, NULL);
            break;
        case PLAT_UNIDAD_CDROM:
            dsc_anyade_unidad(tabla, n, DSC_CDROM, NULL);
            break;
        case PLAT_UNIDAD_RED: {
            char local[3] = {letra, ':', '\0'};
            char conexion[DSC_LONG_RED];
            // A non-zero result means no connection name was obtained. The placeholder then fills
            // conexion, so the record still gets a path to show and the drive is not lost from the
            // table.
            if (plat_conexion_red(local, conexion, sizeof conexion) != 0)
                copia_acotada(conexion, sizeof conexion, TEXTO_RED_DESCONOCIDA);
            // conexion lives on the stack for this case alone; the record holds its own copy.
            dsc_anyade_unidad(tabla, n, DSC_RED, conexion);
            break;
        }
        default:                 // fixed disks, and RAM disks with them
            dsc_anyade_unidad(tabla, n, DSC_FIJO, NULL);
            break;
        }
    }
}

// Frees the strings before the array that holds their pointers, then resets both fields, so the
// table can be filled again and a second call finds nothing to free.
void dsc_libera_unidades(dsc_tabla_unidades_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    if (tabla->numDiscos == 0) ASERTO(tabla->discos == NULL);
    if (tabla->discos != NULL) {
        for (uint16_t i = 0; i < tabla->numDiscos; i++) {
            if (tabla->discos[i].tipo != DSC_RED) ASERTO(tabla->discos[i].pathNetwork == NULL);
            // The path is freed whatever the drive's kind, even if the check above has reported
            // it.
            if (tabla->discos[i].pathNetwork != NULL) cad_libera(tabla->discos[i].pathNetwork);
        }
        mem_free(tabla->discos);
    }
    tabla->discos = NULL;
    tabla->numDiscos = 0;
}

void dsc_texto_tipo_unidad(const dsc_unidad_t *disco, char *buffer, size_t longitud)
{
    ASERTO_PUNTERO(disco);
    ASERTO_PUNTERO(buffer);
    ASERTO(longitud > 0);
    if (buffer == NULL || longitud == 0) return;
    // Emptied first, so a NULL disco or an unknown kind leaves a valid empty string in the buffer.
    buffer[0] = '\0';
    if (disco == NULL) return;
    switch (disco->tipo) {
    case DSC_360K: copia_acotada(buffer, longitud, "360K 5.25\""); break;
    case DSC_1200K: copia_acotada(buffer, longitud, "1.2M 5.25\""); break;
    case DSC_720K: copia_acotada(buffer, longitud, "720K 3.5\""); break;
    case DSC_1440K: copia_acotada(buffer, longitud, "1.44M 3.5\""); break;
    case DSC_2880K: copia_acotada(buffer, longitud, "2.88M 3.5\""); break;
    case DSC_FIJO:
    case DSC_EXTRAIBLE: {
        // The two kinds whose text comes from the message module; the expanded string is released
        // here with msg_libera once it is copied.
        char *texto = msg_expande_entorno(disco->tipo == DSC_FIJO ? "#923#" : "#924#");
        copia_acotada(buffer, longitud, texto);
        if (texto != NULL) msg_libera(texto);
        break;
    }
    case DSC_CDROM: copia_acotada(buffer, longitud, "CD ROM"); break;
    case DSC_RED: copia_acotada(buffer, longitud, disco->pathNetwork); break;
    case DSC_NINGUNO: copia_acotada(buffer, longitud, " "); break;
    default: ERROR_INTERNO(); break;
    }
}

void dsc_nombre_unidad(const dsc_unidad_t *disco, char *buffer)
{
    ASERTO_PUNTERO(disco);
    ASERTO_PUNTERO(buffer);
    if (disco == NULL || buffer == NULL) return;
    ASERTO(disco->unidad < 26);
    // Unit 2 gives "C:". A number above 25 is reported and then shown as A, which keeps the
    // character a letter.
    buffer[0] = static_cast<char>('A' + (disco->unidad < 26 ? disco->unidad : 0));
    buffer[1] = ':';
    buffer[2] = '\0';
}

uint16_t dsc_busca_unidad(const dsc_tabla_unidades_t *tabla, uint16_t numero)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL || tabla->discos == NULL) return USHRT_MAX;
    for (uint16_t i = 0; i < tabla->numDiscos; i++) {
        if (tabla->discos[i].unidad == numero) return i;
        // With units 2, 3 and 5 in the table, a search for 4 stops at 5. A table out of letter
        // order could hide a drive that is there.
        if (tabla->discos[i].unidad > numero) break;   // in letter order: it is not there
    }
    return USHRT_MAX;
}

uint16_t dsc_busca_letra(const dsc_tabla_unidades_t *tabla, char *letra)
{
    ASERTO_PUNTERO(letra);
    if (letra == NULL) return USHRT_MAX;
    // The caller's character is changed before the search, so a lower-case letter stays
    // upper-cased even when its drive is not found. 'd' becomes 'D' and is searched as unit 3.
    char unidadEnMayuscula = mayuscula(*letra);
    *letra = unidadEnMayuscula;
    ASERTO(unidadEnMayuscula >= 'A' && unidadEnMayuscula <= 'Z');
    if (unidadEnMayuscula < 'A' || unidadEnMayuscula > 'Z') return USHRT_MAX;
    return dsc_busca_unidad(tabla, static_cast<uint16_t>(unidadEnMayuscula - 'A'));
}

// ---------------------------------------------------------------- current directory

// The current directory of drive unidad in the suite's form: the process's
// directory when it lies on that drive (or for 0), the drive's root for any
// other existing drive.  Empty when it cannot be known.
static std::string directorio_de(int unidad)
{
    // Here 0 is the current drive and 1 is A, one more than the unit numbers of the table: a
    // caller holding a record must pass unidad + 1.
    if (unidad < 0 || unidad > 26) return std::string();
    char *actual = vdir_directorio_actual();
    std::string cwd = actual != NULL ? actual : "";
    if (actual != NULL) cad_libera(actual);
    if (unidad == 0) return cwd;
    char letra = static_cast<char>('A' + unidad - 1);
    // With the process in "C:\DATA", unidad 3 returns that directory, while unidad 4 goes on and
    // returns "D:\" if that drive exists.
    if (cwd.size() >= 2 && cwd[1] == ':' && mayuscula(cwd[0]) == letra) return cwd;
    if (plat_tipo_unidad(letra) == PLAT_UNIDAD_NO_EXISTE) return std::string();
    return std::string(1, letra) + ":\\";
}

char *dsc_directorio_unidad(int unidad, char *buffer, size_t longitud)
{
    return dsc_directorio_unidad_copia(unidad, buffer, longitud, FALSO);
}

char *dsc_directorio_unidad_copia(int unidad, char *buffer, size_t longitud, BOOL quita_barra)
{
    std::string dir = directorio_de(unidad);
    // The length is tested before the final backslash is taken off. An empty directory also leaves
    // here, so back() below has a character to read.
    if (dir.empty() || dir.size() >= VELK_MAX_PATH) return NULL;   // as the system fails
    // Exactly 1 asks for the removal; other non-zero values keep the backslash. A root loses it
    // too: "C:\" becomes "C:".
    if (quita_barra == 1 && dir.back() == '\\') dir.pop_back();
    size_t len = dir.size();
    size_t nbuf = longitud;
    if (buffer != NULL) {
        // The buffer needs room for the terminator as well: "C:\DATA" has 7 characters and takes 8
        // bytes.
        ASERTO(nbuf > len);
        copia_acotada(buffer, nbuf, dir.c_str());
        return buffer;
    }
    ASERTO(nbuf == 0);
    // The caller owns this new string, unlike the return above, which is the caller's own buffer.
    return cad_duplica(dir.c_str());
}

// ---------------------------------------------------------------- printer ports

static void anyade_puerto(dsc_tabla_puertos_t *tabla, int32_t tipo, const char *nombre,
                          const char *pathNetwork)
{
    // Same limit as for drives, so that USHRT_MAX stays free as the "not found" index.
    if (tabla->numPuertos >= USHRT_MAX) return;
    void *nuevo = mem_realloc(tabla->pInfPto, sizeof(dsc_puerto_t) * (tabla->numPuertos + 1u));
    if (nuevo == NULL) return;
    tabla->pInfPto = static_cast<dsc_puerto_t *>(nuevo);
    dsc_puerto_t *p = &tabla->pInfPto[tabla->numPuertos++];
    p->tipo = tipo;
    // Both strings are copied because dsc_lee_puertos reuses its local buffers for each port.
    p->nombre = cad_duplica(nombre);
    p->pathNetwork = pathNetwork != NULL ? cad_duplica(pathNetwork) : NULL;
}

// Works in three steps: local ports that answer, then network connections laid over them, then the
// sort. The order matters, since a connection on an existing local name must turn that record into
// a network one instead of adding a second.
void dsc_lee_puertos(dsc_tabla_puertos_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    ASERTO(tabla->numPuertos==0 && tabla->pInfPto==NULL);
    // A table that already has records is left untouched, where dsc_lee_unidades would append to
    // it.
    if (tabla->numPuertos != 0 || tabla->pInfPto != NULL) return;

    // The local ports that exist.
    static const struct { const char *formato; int desde, hasta; int32_t tipo; } locales[] = {
        {"LPT%d", 1, 3, IMP_PUERTO_PARALELO},
        {"COM%d", 1, 4, IMP_PUERTO_SERIE},
    };
    char nombre[8];
    for (const auto &l : locales)
        for (int i = l.desde; i <= l.hasta; i++) {
            snprintf(nombre, sizeof nombre, l.formato, i);
            if (plat_prueba_puerto(nombre)) anyade_puerto(tabla, l.tipo, nombre, NULL);
        }

    // The network printers: a local port of that name becomes one, other
    // names are added.
    for (const char *formato : {"LPT%d", "COM%d"})
        for (int i = 1; i <= 9; i++) {
            snprintf(nombre, sizeof nombre, formato, i);
            char conexion[DSC_LONG_RED];
            if (plat_conexion_red(nombre, conexion, sizeof conexion) != 0) continue;
            // The table is not sorted yet at this point; dsc_busca_puerto scans it from end to end
            // and does not need the order.
            uint16_t k = dsc_busca_puerto(tabla, nombre);
            if (k == USHRT_MAX) {
                anyade_puerto(tabla, IMP_PUERTO_RED, nombre, conexion);
                continue;
            }
            // p points into the array and is good only until the table grows; nothing is added
            // while it is in use.
            dsc_puerto_t *p = &tabla->pInfPto[k];
            // Each name is tried once in these loops, so a record found here can only come from
            // the local ports.
            ASERTO(p->tipo != IMP_PUERTO_RED);
            ASERTO(p->pathNetwork == NULL);
            if (p->pathNetwork != NULL) cad_libera(p->pathNetwork);
            p->tipo = IMP_PUERTO_RED;
            p->pathNetwork = cad_duplica(conexion);
        }

    // Swaps whole records, so each string stays with its port and none is copied. COM names come
    // before LPT, and with one-digit numbers byte order is also number order.
    if (tabla->pInfPto != NULL)
        std::sort(tabla->pInfPto, tabla->pInfPto + tabla->numPuertos,
                  [](const dsc_puerto_t &a, const dsc_puerto_t &b) {
                      return strcmp(a.nombre != NULL ? a.nombre : "",
                                    b.nombre != NULL ? b.nombre : "") < 0;
                  });
}

// Takes the same steps as dsc_libera_unidades, with two strings per record, and leaves the table
// in the empty state that dsc_lee_puertos demands.
void dsc_libera_puertos(dsc_tabla_puertos_t *tabla)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    if (tabla->numPuertos == 0) ASERTO(tabla->pInfPto == NULL);
    if (tabla->pInfPto != NULL) {
        for (uint16_t i = 0; i < tabla->numPuertos; i++) {
            dsc_puerto_t *p = &tabla->pInfPto[i];
            if (p->nombre != NULL) cad_libera(p->nombre);
            if (p->tipo != IMP_PUERTO_RED) ASERTO(p->pathNetwork == NULL);
            if (p->pathNetwork != NULL) cad_libera(p->pathNetwork);
        }
        mem_free(tabla->pInfPto);
    }
    tabla->pInfPto = NULL;
    tabla->numPuertos = 0;
}

uint16_t dsc_busca_puerto(const dsc_tabla_puertos_t *tabla, const char *nombre)
{
    ASERTO_PUNTERO(tabla);
    ASERTO_PUNTERO(nombre);
    if (tabla == NULL || nombre == NULL || tabla->pInfPto == NULL) return USHRT_MAX;
    for (uint16_t i = 0; i < tabla->numPuertos; i++)
        if (tabla->pInfPto[i].nombre != NULL &&
            cad_cadenas_iguales_may_o_min(tabla->pInfPto[i].nombre, nombre))
            return i;
    // Reached after a full scan: the sort is by byte and the match ignores case, so the search
    // cannot stop early as the one for drives does.
    return USHRT_MAX;
}
