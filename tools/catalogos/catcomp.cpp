// catcomp.cpp - the catalog compiler's core.
//
// The source is split into lines; each numbered line is decoded character by
// character: escapes give their byte, every UTF-8 character is converted on
// its own through the platform's code-page tables, so that a character the
// OEM page lacks (the tables turn it into the substitute '?') is caught and
// named with its line.  Texts are kept by number until the end, then written
// in number order with empty records in the gaps.
//
// The paths given to the tool are paths of the build machine, not the suite's
// drive paths, so the files are opened directly.
#include "catcomp.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_cp.h"

#define NUMERO_MAXIMO 65534   // 65535 is the number of no text
#define LARGO_MAXIMO 65535    // a record's length is 16 bits

typedef struct {
    std::string bytes;   // OEM text
    size_t linea;        // source line, for the repeated-number error
} texto_fuente_t;

static std::string formatea(const char *formato, ...) __attribute__((format(printf, 1, 2)));

static std::string formatea(const char *formato, ...)
{
    char buf[512];
    va_list args;
    va_start(args, formato);
    vsnprintf(buf, sizeof buf, formato, args);
    va_end(args);
    return std::string(buf);
}

static bool es_blanca(const std::string &linea)
{
    return linea.find_first_not_of(" \t") == std::string::npos;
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

// Decodes the text part of a line into OEM bytes; false with the reason.
static bool decodifica(const std::string &t, std::string *oem, std::string *motivo)
{
    size_t i = 0;
    while (i < t.size()) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\\') {
            if (i + 1 >= t.size()) {
                *motivo = "barra invertida al final del texto";
                return false;
            }
            char e = t[i + 1];
            if (e == 'n') *oem += '\n';
            else if (e == 't') *oem += '\t';
            else if (e == '\\') *oem += '\\';
            else if (e == 'x') {
                int a = i + 2 < t.size() ? valor_hex(t[i + 2]) : -1;
                int b = i + 3 < t.size() ? valor_hex(t[i + 3]) : -1;
                if (a < 0 || b < 0) {
                    *motivo = "\\x debe ir seguido de dos cifras hexadecimales";
                    return false;
                }
                *oem += static_cast<char>(a * 16 + b);
                i += 4;
                continue;
            } else {
                *motivo = formatea("secuencia de escape desconocida \\%c", e);
                return false;
            }
            i += 2;
            continue;
        }
        if (c < 0x80) {
            *oem += static_cast<char>(c);
            i++;
            continue;
        }
        size_t n = largo_utf8(c);
        bool valido = n > 0 && i + n <= t.size();
        for (size_t k = 1; valido && k < n; k++)
            valido = (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
        if (!valido) {
            *motivo = formatea("UTF-8 no valido en la columna %zu", i + 1);
            return false;
        }
        std::string caracter = t.substr(i, n);
        char convertido[8];
        size_t l = plat_utf8_a_oem(caracter.c_str(), convertido, sizeof convertido);
        if (l != 1 || convertido[0] == PLAT_CP_SUSTITUTO) {
            *motivo = "el caracter '" + caracter + "' no existe en la pagina de codigos 850";
            return false;
        }
        *oem += convertido[0];
        i += n;
    }
    return true;
}

// ---------------------------------------------------------------- compiling

bool catc_compila(const std::string &fuente, const std::string &nombre,
                  std::vector<uint8_t> *catalogo, std::string *error)
{
    std::map<uint32_t, texto_fuente_t> textos;
    std::string todo = fuente;
    if (todo.compare(0, 3, "\xEF\xBB\xBF") == 0) todo.erase(0, 3);
    if (!todo.empty() && todo.back() == '\x1A') todo.pop_back();

    size_t numero_linea = 0;
    size_t inicio = 0;
    while (inicio < todo.size()) {
        size_t fin = todo.find('\n', inicio);
        if (fin == std::string::npos) fin = todo.size();
        std::string linea = todo.substr(inicio, fin - inicio);
        inicio = fin + 1;
        numero_linea++;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (es_blanca(linea) || linea.compare(0, 2, "//") == 0) continue;

        auto falla = [&](const std::string &motivo) {
            if (error != NULL) *error = formatea("%s:%zu: ", nombre.c_str(), numero_linea) + motivo;
            return false;
        };
        size_t cifras = 0;
        uint32_t numero = 0;
        while (cifras < linea.size() && linea[cifras] >= '0' && linea[cifras] <= '9') {
            if (numero <= NUMERO_MAXIMO) numero = numero * 10 + static_cast<uint32_t>(linea[cifras] - '0');
            cifras++;
        }
        if (cifras == 0) return falla("se esperaba un numero al principio de la linea");
        if (cifras >= linea.size() || linea[cifras] != '\t')
            return falla("se esperaba un tabulador tras el numero");
        if (numero > NUMERO_MAXIMO)
            return falla(formatea("el numero pasa de %d", NUMERO_MAXIMO));
        auto previo = textos.find(numero);
        if (previo != textos.end())
            return falla(formatea("el numero %u ya tiene texto en la linea %zu", numero,
                                  previo->second.linea));
        texto_fuente_t t;
        t.linea = numero_linea;
        std::string motivo;
        if (!decodifica(linea.substr(cifras + 1), &t.bytes, &motivo)) return falla(motivo);
        if (t.bytes.size() > LARGO_MAXIMO)
            return falla(formatea("el texto pasa de %d caracteres", LARGO_MAXIMO));
        textos[numero] = t;
    }

    uint32_t cuenta = textos.empty() ? 0 : textos.rbegin()->first + 1;
    std::vector<uint8_t> r;
    for (int k = 0; k < 4; k++) r.push_back(static_cast<uint8_t>(cuenta >> (8 * k)));
    auto siguiente = textos.begin();
    for (uint32_t n = 0; n < cuenta; n++) {
        const std::string *bytes = NULL;
        if (siguiente != textos.end() && siguiente->first == n) {
            bytes = &siguiente->second.bytes;
            ++siguiente;
        }
        size_t largo = bytes != NULL ? bytes->size() : 0;
        r.push_back(0);
        r.push_back(static_cast<uint8_t>(largo));
        r.push_back(static_cast<uint8_t>(largo >> 8));
        if (bytes != NULL) r.insert(r.end(), bytes->begin(), bytes->end());
    }
    if (catalogo != NULL) *catalogo = std::move(r);
    return true;
}

// ---------------------------------------------------------------- files

static bool escribe_todo(int fd, const std::vector<uint8_t> &datos)
{
    size_t hecho = 0;
    while (hecho < datos.size()) {
        ssize_t n = ::write(fd, datos.data() + hecho, datos.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        hecho += static_cast<size_t>(n);
    }
    return true;
}

bool catc_compila_fichero(const char *fuente, const char *salida, std::string *error)
{
    std::string e;
    std::vector<uint8_t> catalogo;
    std::ifstream f(fuente, std::ios::binary);
    bool bien = static_cast<bool>(f);
    if (!bien) {
        e = formatea("%s: no se puede abrir (%s)", fuente, strerror(errno));
    } else {
        std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        bien = !f.bad() && catc_compila(texto, fuente, &catalogo, &e);
        if (f.bad()) e = formatea("%s: error de lectura", fuente);
    }

    if (bien) {
        std::string plantilla = std::string(salida) + ".XXXXXX";
        std::vector<char> temporal(plantilla.begin(), plantilla.end());
        temporal.push_back('\0');
        int fd = ::mkstemp(temporal.data());
        bien = fd >= 0;
        int causa = errno;
        if (bien) {
            bien = escribe_todo(fd, catalogo) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
            if (!bien) causa = errno;
            if (::close(fd) != 0 && bien) bien = false, causa = errno;
            if (bien && ::rename(temporal.data(), salida) != 0) bien = false, causa = errno;
            if (!bien) ::unlink(temporal.data());
        }
        if (!bien) e = formatea("%s: no se puede escribir (%s)", salida, strerror(causa));
    }
    // A failed compilation leaves no catalog behind, not even an older one.
    if (!bien) ::unlink(salida);
    if (!bien && error != NULL) *error = e;
    return bien;
}
