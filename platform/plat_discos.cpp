// plat_discos.cpp - drives, printer ports and the system version.
//
// Every answer is read from the settings documented in plat_discos.h at the
// moment it is asked, so that tests may change them between calls.  Drive
// folders come from plat_unidad; a drive exists when its folder is a
// directory.  A port is probed by opening its device file without creating
// it and without becoming its controlling terminal, and closing it at once.
#include "plat_discos.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_proceso.h"
#include "plat_unidad.h"

static bool es_letra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static char mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

static std::string en_mayusculas(const char *s)
{
    std::string r = s;
    for (char &c : r) c = mayuscula(c);
    return r;
}

// Value of a setting, NULL when unset or empty.
static const char *ajuste(const std::string &nombre)
{
    const char *v = plat_entorno(nombre.c_str());
    return (v != nullptr && v[0] != '\0') ? v : nullptr;
}

static bool existe_unidad(char letra)
{
    char carpeta[VELK_MAX_PATH * 4];
    struct stat st;
    return plat_carpeta_unidad(letra, carpeta, sizeof carpeta) == 0 &&
           ::stat(carpeta, &st) == 0 && S_ISDIR(st.st_mode);
}

// A device name: letters followed by digits, at most 8 characters, so that
// a setting name is never built from anything else.
static bool es_nombre_dispositivo(const std::string &n)
{
    if (n.empty() || n.size() > 8) return false;
    size_t i = 0;
    while (i < n.size() && n[i] >= 'A' && n[i] <= 'Z') i++;
    if (i == 0) return false;
    for (; i < n.size(); i++)
        if (n[i] < '0' || n[i] > '9') return false;
    return true;
}

// --- drives ---

uint32_t plat_unidades_logicas(void)
{
    uint32_t mascara = 0;
    for (int n = 0; n < 26; n++)
        if (existe_unidad(static_cast<char>('A' + n))) mascara |= 1u << n;
    return mascara;
}

int plat_tipo_unidad(char letra)
{
    if (!es_letra(letra) || !existe_unidad(letra)) return PLAT_UNIDAD_NO_EXISTE;
    std::string nombre = "VELK_TIPO_UNIDAD_";
    nombre += mayuscula(letra);
    const char *v = ajuste(nombre);
    if (v == nullptr) return PLAT_UNIDAD_FIJA;
    std::string tipo = en_mayusculas(v);
    if (tipo == "FIJA") return PLAT_UNIDAD_FIJA;
    if (tipo == "EXTRAIBLE") return PLAT_UNIDAD_EXTRAIBLE;
    if (tipo == "RED") return PLAT_UNIDAD_RED;
    if (tipo == "CDROM") return PLAT_UNIDAD_CDROM;
    if (tipo == "RAM") return PLAT_UNIDAD_RAM;
    return PLAT_UNIDAD_DESCONOCIDA;
}

// --- network connections ---

int plat_conexion_red(const char *nombre_local, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (nombre_local == nullptr) return -1;
    std::string local = en_mayusculas(nombre_local);
    std::string ajuste_red;
    if (local.size() == 2 && es_letra(local[0]) && local[1] == ':')
        ajuste_red = std::string("VELK_RED_UNIDAD_") + local[0];
    else if (es_nombre_dispositivo(local))
        ajuste_red = "VELK_RED_" + local;
    else
        return -1;
    const char *v = ajuste(ajuste_red);
    if (v == nullptr || strlen(v) >= tam) return -1;
    memcpy(dest, v, strlen(v) + 1);
    return 0;
}

// --- printer ports ---

int plat_prueba_puerto(const char *nombre)
{
    if (nombre == nullptr) return 0;
    std::string local = en_mayusculas(nombre);
    if (!es_nombre_dispositivo(local)) return 0;
    const char *dispositivo = ajuste("VELK_PUERTO_" + local);
    if (dispositivo == nullptr) return 0;
    int fd = ::open(dispositivo, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    ::close(fd);
    return 1;
}

// --- system version ---

int plat_version_sistema(plat_version_t *version)
{
    if (version == nullptr) return -1;
    version->plataforma = PLAT_SO_NT;
    version->mayor = 4;
    version->menor = 0;
    version->compilacion = 1381;
    return 0;
}
