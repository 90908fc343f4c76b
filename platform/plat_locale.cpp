// plat_locale.cpp - the user's number conventions and name, from the system.
#include "plat_locale.h"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "plat_cp.h"

// Copies valor with its terminator into dest when it fits; the size it needs.
static size_t entrega(const char *valor, char *dest, size_t tam)
{
    size_t necesita = strlen(valor) + 1;
    if (tam == 0) return necesita;
    if (dest == nullptr) return 0;
    if (necesita > tam) {
        dest[0] = '\0';
        return 0;
    }
    memcpy(dest, valor, necesita);
    return necesita;
}

size_t plat_info_local(int tipo, char *dest, size_t tam)
{
    const char *variable;
    const char *defecto;
    switch (tipo) {
    case PLAT_LOCAL_SEP_MILES: variable = "VELK_SEP_MILES"; defecto = "."; break;
    case PLAT_LOCAL_SEP_DECIMAL: variable = "VELK_SEP_DECIMAL"; defecto = ","; break;
    default:
        if (dest != nullptr && tam > 0) dest[0] = '\0';
        return 0;
    }
    const char *utf8 = ::getenv(variable);
    char oem[PLAT_LOCAL_MAX_VALOR];
    plat_utf8_a_oem(utf8 != nullptr ? utf8 : defecto, oem, sizeof oem);
    return entrega(oem, dest, tam);
}

int plat_nombre_usuario(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    const char *nombre = nullptr;

    struct passwd pw;
    struct passwd *res = nullptr;
    long sugerido = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(sugerido > 0 ? static_cast<size_t>(sugerido) : 16384);
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &res) == 0 && res != nullptr &&
        res->pw_name != nullptr && res->pw_name[0] != '\0')
        nombre = res->pw_name;
    if (nombre == nullptr) nombre = ::getenv("USER");
    if (nombre == nullptr || nombre[0] == '\0') return -1;

    // The OEM form is never longer than the UTF-8 one; a cut one does not fit.
    std::vector<char> oem(strlen(nombre) + 1);
    plat_utf8_a_oem(nombre, oem.data(), oem.size());
    return entrega(oem.data(), dest, tam) != 0 ? 0 : -1;
}
