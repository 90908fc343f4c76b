// fuente.cpp - texts and files of the suite's source compilers.
#include "fuente.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_cp.h"

std::string fte_formatea(const char *formato, ...)
{
    char t[1024];
    va_list args;
    va_start(args, formato);
    vsnprintf(t, sizeof t, formato, args);
    va_end(args);
    return t;
}

static int valor_hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes of the UTF-8 character that starts with b; 0 for a byte that cannot start one.
static size_t largo_utf8(unsigned char b)
{
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

bool fte_decodifica(const std::string &t, size_t *i, const fte_reglas_t &reglas, std::string *oem,
                    std::string *motivo)
{
    size_t k = *i;
    while (true) {
        if (k >= t.size()) {
            if (reglas.entre_comillas) {
                *motivo = "texto sin comillas de cierre";
                return false;
            }
            *i = k;
            return true;
        }
        unsigned char c = static_cast<unsigned char>(t[k]);
        if (reglas.entre_comillas && c == '"') {
            *i = k + 1;
            return true;
        }
        if (c == '\\') {
            if (k + 1 >= t.size()) {
                *motivo = "barra invertida al final del texto";
                return false;
            }
            char e = t[k + 1];
            if (e == 'n') *oem += '\n';
            else if (e == 't') *oem += '\t';
            else if (e == '\\') *oem += '\\';
            else if (e == '"' && reglas.entre_comillas) *oem += '"';
            else if (e == 'x') {
                int a = k + 2 < t.size() ? valor_hex(t[k + 2]) : -1;
                int b = k + 3 < t.size() ? valor_hex(t[k + 3]) : -1;
                if (a < 0 || b < 0 || (!reglas.admite_nulo && a * 16 + b == 0)) {
                    *motivo = reglas.admite_nulo ? "\\x debe ir seguido de dos cifras hexadecimales"
                                                 : "\\x debe ir seguido de dos cifras hexadecimales (no 00)";
                    return false;
                }
                *oem += static_cast<char>(a * 16 + b);
                k += 4;
                continue;
            } else {
                *motivo = fte_formatea("secuencia de escape desconocida \\%c", e);
                return false;
            }
            k += 2;
            continue;
        }
        if (c < 0x80) {
            if (c < 0x20 && !reglas.admite_control) {
                *motivo = "caracter de control dentro de un texto (use \\xHH)";
                return false;
            }
            *oem += static_cast<char>(c);
            k++;
            continue;
        }
        size_t n = largo_utf8(c);
        bool valido = n > 0 && k + n <= t.size();
        for (size_t j = 1; valido && j < n; j++)
            valido = (static_cast<unsigned char>(t[k + j]) & 0xC0) == 0x80;
        if (!valido) {
            *motivo = fte_formatea("UTF-8 no valido en la columna %zu", k + 1);
            return false;
        }
        std::string caracter = t.substr(k, n);
        char convertido[8];
        size_t lc = plat_utf8_a_oem(caracter.c_str(), convertido, sizeof convertido);
        if (lc != 1 || convertido[0] == PLAT_CP_SUSTITUTO) {
            *motivo = "el caracter '" + caracter + "' no existe en la pagina de codigos 850";
            return false;
        }
        *oem += convertido[0];
        k += n;
    }
}

bool fte_lee_fichero(const char *ruta, std::string *datos, std::string *error)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        *error = fte_formatea("%s: no se puede abrir (%s)", ruta, strerror(errno));
        return false;
    }
    datos->assign((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        *error = fte_formatea("%s: error de lectura", ruta);
        return false;
    }
    return true;
}

bool fte_escribe_fichero(const char *salida, const std::vector<uint8_t> &bytes, std::string *error)
{
    std::string plantilla = std::string(salida) + ".XXXXXX";
    std::vector<char> temporal(plantilla.begin(), plantilla.end());
    temporal.push_back('\0');
    int fd = ::mkstemp(temporal.data());
    if (fd < 0) {
        *error = fte_formatea("%s: no se puede escribir (%s)", salida, strerror(errno));
        return false;
    }
    size_t hecho = 0;
    bool bien = true;
    int causa = 0;
    while (bien && hecho < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) bien = false, causa = n < 0 ? errno : EIO;
        else hecho += static_cast<size_t>(n);
    }
    if (bien && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)) bien = false, causa = errno;
    if (::close(fd) != 0 && bien) bien = false, causa = errno;
    if (bien && ::rename(temporal.data(), salida) != 0) bien = false, causa = errno;
    if (!bien) {
        ::unlink(temporal.data());
        *error = fte_formatea("%s: no se puede escribir (%s)", salida, strerror(causa));
    }
    return bien;
}
