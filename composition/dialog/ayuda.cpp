// ayuda.cpp - the names of the composition's output files.
#include "ayuda.h"

#include <cstring>
#include <vector>

#include "velkdir.h"

BOOL ayuda_nombre_composicion_valido(const char *nombre)
{
    if (nombre == NULL) return FALSO;
    const size_t n = strlen(nombre);
    if (n == 0 || n > AYUDA_MAX_NOMBRE || strchr(nombre, ':') != NULL) return FALSO;
    std::string parte;
    for (size_t i = 0; i <= n; i++) {
        const char c = nombre[i];
        if (c == '/' || c == '\\' || c == '\0') {
            if (parte.empty() || parte == "." || parte == "..") return FALSO;
            std::vector<char> b(parte.begin(), parte.end());
            b.push_back('\0');
            if (!vdir_nombre_base_valido(b.data()) || strlen(b.data()) != parte.size()) return FALSO;
            parte.clear();
        } else {
            parte += c;
        }
    }
    return CIERTO;
}

std::string ayuda_nombre_fichero(const std::string &directorio, const char *prefijo, uint32_t numero,
                                 const char *ext)
{
    if (prefijo == NULL || ext == NULL || numero > 9999) return "";
    const std::string nombre = std::string(prefijo) + std::to_string(numero);
    if (nombre.size() > 8 || strchr(prefijo, '/') != NULL || strchr(prefijo, '\\') != NULL) return "";
    std::vector<char> b(nombre.begin(), nombre.end());
    b.push_back('\0');
    if (!vdir_nombre_base_valido(b.data()) || strlen(b.data()) != nombre.size()) return "";
    return directorio + "/" + nombre + "." + ext;
}
