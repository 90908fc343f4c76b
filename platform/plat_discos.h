// plat_discos.h - drives, printer ports and the system version.
//
// The suite asked the system which logical drives exist, what kind each one
// is, which network share or printer a local name is connected to, which
// printer ports can be opened and which version of the system it runs on.
// Here every answer comes from settings, read on every call:
//
//   drive X exists      its folder (VELK_UNIDAD_X, or VELK_RAIZ/X; see
//                       plat_unidad.h) is an existing directory
//   VELK_TIPO_UNIDAD_X  kind of drive X: FIJA, EXTRAIBLE, RED, CDROM or RAM
//                       (any case); unset or empty is FIJA, any other value
//                       is a kind that cannot be determined
//   VELK_RED_UNIDAD_X   network connection of drive X ("\\server\share")
//   VELK_RED_<NAME>     network connection of a device name (VELK_RED_LPT1)
//   VELK_PUERTO_<NAME>  device file standing for a local port (VELK_PUERTO_LPT1
//                       = /dev/lp0, VELK_PUERTO_COM1 = /dev/ttyS0); the port
//                       exists when that file opens for reading and writing;
//                       unset, the port does not exist
//
// The system version is a fixed answer: the NT family, version 4.0, build
// 1381, the system on which the large-disk free-space query is available.
#pragma once

#include "plat_base.h"

// --- drives ---
enum {                            // kinds of drive
    PLAT_UNIDAD_DESCONOCIDA = 0,  // the kind cannot be determined
    PLAT_UNIDAD_NO_EXISTE = 1,    // no such drive (its root does not exist)
    PLAT_UNIDAD_EXTRAIBLE = 2,
    PLAT_UNIDAD_FIJA = 3,
    PLAT_UNIDAD_RED = 4,
    PLAT_UNIDAD_CDROM = 5,
    PLAT_UNIDAD_RAM = 6
};

// Bit n set for each drive letter 'A' + n that exists.
uint32_t plat_unidades_logicas(void);
// Kind of drive `letra` (either case); PLAT_UNIDAD_NO_EXISTE for no letter.
int plat_tipo_unidad(char letra);

// --- network connections ---
// Connection of a local name ("F:" or a device name such as "LPT1", either
// case) into dest.  0, or -1 when the name has none or it does not fit in
// tam bytes (dest then holds "").
int plat_conexion_red(const char *nombre_local, char *dest, size_t tam);

// --- printer ports ---
// 1 when the local port `nombre` ("LPT1", "COM2", either case) opens for
// reading and writing as an existing device, else 0.  It is closed again.
int plat_prueba_puerto(const char *nombre);

// --- system version ---
enum {                            // platforms of the version record
    PLAT_SO_WIN32S = 0,
    PLAT_SO_9X = 1,
    PLAT_SO_NT = 2
};
typedef struct {
    int plataforma;               // PLAT_SO_...
    uint32_t mayor, menor;        // version numbers
    uint32_t compilacion;         // build number
} plat_version_t;

// Fills *version; 0 on success, -1 for a NULL record.
int plat_version_sistema(plat_version_t *version);
