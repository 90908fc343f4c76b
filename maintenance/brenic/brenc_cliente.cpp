// brenc_cliente.cpp - the patch index, the chain and the patch signature.
#define MODULO_FUENTE "brenc_cliente (MANTENIMIENTO)"
#include "brenc_cliente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* ---------------------------------------------------------------- names and the index */

BOOL brenc_nombre_valido(const char *n)
{
    // The length goes first: it guarantees that n[0] to n[11] can be read below.
    if (n == NULL || strlen(n) != BRENC_LARGO_NOMBRE) return FALSO;
    // Plain ranges instead of isdigit and islower keep the form independent of the locale; upper
    // case is refused, which is why brenc_lee_indice lower-cases the word before asking.
    const auto d = [](char c) { return c >= '0' && c <= '9'; };
    const auto l = [](char c) { return c >= 'a' && c <= 'z'; };
    return d(n[0]) && d(n[1]) && n[2] == 'a' && n[3] == 'c' && n[4] == 't' && d(n[5]) && l(n[6]) && l(n[7]) &&
                   n[8] == '.' && n[9] == 'e' && n[10] == 'x' && n[11] == 'e'
               ? CIERTO
               : FALSO;
}

brenc_indice_t brenc_lee_indice(const char *texto, size_t largo, std::vector<std::string> *nombres,
                                std::vector<std::string> *rechazados)
{
    nombres->clear();
    if (rechazados != NULL) rechazados->clear();
    size_t i = 0;
    while (i < largo) {
        size_t fin = i;
        while (fin < largo && texto[fin] != '\n') fin++;
        size_t l = fin - i;
        // Lines may end in LF or CR LF; the CR counts neither for the word nor for the length
        // limit.
        if (l > 0 && texto[fin - 1] == '\r') l--;
        if (l > BRENC_MAX_LINEA) {
            // The names gathered so far are dropped, so a refused index never yields a partial
            // list. The rejected words found before this line stay in their list.
            nombres->clear();
            return BRENC_INDICE_LINEA_LARGA;
        }
        std::string linea(texto + i, l);
        // Steps over the line feed. A last line without one leaves i at largo + 1, which also ends
        // the loop.
        i = fin + 1;
        size_t p = 0;
        while (p < linea.size() && (linea[p] == ' ' || linea[p] == '\t')) p++;
        // 0x1A is the end-of-file mark of old DOS texts: a line starting with it holds no word,
        // and further on it ends a word just as a blank does.
        if (p == linea.size() || linea[p] == ';' || linea[p] == '\x1a') continue;
        size_t q = p;
        while (q < linea.size() && linea[q] != ' ' && linea[q] != '\t' && linea[q] != '\x1a') q++;
        std::string palabra = linea.substr(p, q - p);
        for (char &c : palabra) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        if (brenc_nombre_valido(palabra.c_str())) nombres->push_back(palabra);
        else if (rechazados != NULL) rechazados->push_back(palabra.substr(0, 40));
    }
    return BRENC_INDICE_BIEN;
}

/* ---------------------------------------------------------------- the chain */

BOOL brenc_mascara(const char *version, char mascara[8])
{
    // Six characters, such as "12.3.b"; the length test comes first so that the indexes after it
    // stay inside the string.
    if (version == NULL || strlen(version) != 6 || !isdigit(static_cast<unsigned char>(version[0])) ||
        !isdigit(static_cast<unsigned char>(version[1])) || version[2] != '.' ||
        !isdigit(static_cast<unsigned char>(version[3])) || version[4] != '.' || version[5] < 'a' || version[5] > 'z')
        return FALSO;
    // "12.3.b" becomes "12act3b": seven characters and the terminator fill the 8 bytes exactly. It
    // is the beginning that a patch starting from that version must have.
    snprintf(mascara, 8, "%c%cact%c%c", version[0], version[1], version[3], version[5]);
    return CIERTO;
}

// Takes the list by value because it sorts it. From 12.3.a, with 12act3ab, 12act3ac and 12act3bc,
// it takes the first, skips the second since the mask now ends in b, and takes the third. Of
// several patches from one letter the lowest target wins, and a repeated 12act3ab is not taken
// twice. An invalid version gives an empty chain.
std::vector<std::string> brenc_cadena(std::vector<std::string> nombres, const char *version)
{
    std::vector<std::string> cadena;
    char mascara[8];
    if (!brenc_mascara(version, mascara)) return cadena;
    std::sort(nombres.begin(), nombres.end());
    for (const std::string &n : nombres) {
        // The size is tested again because brenc_nombre_valido sees a C string: a word with a NUL
        // after its twelfth character passes there but is longer here.
        if (n.size() != BRENC_LARGO_NOMBRE || n.compare(0, 7, mascara) != 0) continue;
        cadena.push_back(n);
        mascara[6] = n[7];
    }
    return cadena;
}

// "12act3bc.exe" gives "12.3.c": the letter at index 6 is where the patch starts, the one at 7
// where it leads. A name under 8 characters gives "".
std::string brenc_version_destino(const std::string &nombre)
{
    if (nombre.size() < 8) return "";
    return nombre.substr(0, 2) + "." + nombre[5] + "." + nombre[7];
}

/* ---------------------------------------------------------------- the signature */

BOOL brenc_lee_cola(const uint8_t *datos, size_t largo, char nombre[BRENC_LARGO_NOMBRE + 1], size_t *largo_programa)
{
    // Without this minimum the trailer pointer below would start before the buffer.
    if (datos == NULL || largo < BRENC_LARGO_COLA) return FALSO;
    const uint8_t *c = datos + largo - BRENC_LARGO_COLA;
    // Offset 88 is 12 + 12 + 64, behind magic, name and signature. Joining the bytes by hand keeps
    // the reading little-endian on any host; 92 is stored as 5C 00 00 00.
    const uint32_t l = static_cast<uint32_t>(c[88]) | static_cast<uint32_t>(c[89]) << 8 |
                       static_cast<uint32_t>(c[90]) << 16 | static_cast<uint32_t>(c[91]) << 24;
    if (l != BRENC_LARGO_COLA || memcmp(c, BRENC_MAGIA, 12) != 0) return FALSO;
    memcpy(nombre, c + 12, BRENC_LARGO_NOMBRE);
    nombre[BRENC_LARGO_NOMBRE] = '\0';
    // A NUL inside the 12 bytes would shorten the name; it is refused so that a later strcmp
    // covers the whole field.
    if (strlen(nombre) != BRENC_LARGO_NOMBRE) return FALSO;
    *largo_programa = largo - BRENC_LARGO_COLA;
    return CIERTO;
}

// Goes from trailer to name, key and signature, and the first failure decides the result.
// *largo_programa is written only on success, so a caller must not use it after any other result.
brenc_firma_t brenc_verifica(const uint8_t *datos, size_t largo, const char *nombre_pedido, const char *clave_pem,
                             size_t *largo_programa)
{
    char nombre[BRENC_LARGO_NOMBRE + 1];
    size_t n = 0;
    if (!brenc_lee_cola(datos, largo, nombre, &n)) return BRENC_FIRMA_SIN_COLA;
    if (nombre_pedido == NULL || strcmp(nombre, nombre_pedido) != 0) return BRENC_FIRMA_OTRO_NOMBRE;
    FILE *f = clave_pem != NULL ? fopen(clave_pem, "rb") : NULL;
    if (f == NULL) return BRENC_FIRMA_SIN_CLAVE;
    EVP_PKEY *clave = PEM_read_PUBKEY(f, NULL, NULL, NULL);
    fclose(f);
    // Another key type is refused just like an unreadable file. EVP_PKEY_free accepts NULL, so one
    // path serves both cases.
    if (clave == NULL || EVP_PKEY_id(clave) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(clave);
        return BRENC_FIRMA_SIN_CLAVE;
    }
    // the signed message: the program, then its name
    std::vector<uint8_t> mensaje(datos, datos + n);
    // The magic lies between program and name in the file but is not signed, so the two pieces
    // have to be joined in a buffer of their own.
    mensaje.insert(mensaje.end(), datos + n + 12, datos + n + 12 + BRENC_LARGO_NOMBRE);
    const uint8_t *firma = datos + n + 12 + BRENC_LARGO_NOMBRE;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest, hence the NULL type, and checks the whole message in a
    // single call. Only a result of 1 is a match; 0 and negative values both refuse.
    const bool bien = ctx != NULL && EVP_DigestVerifyInit(ctx, NULL, NULL, NULL, clave) == 1 &&
                      EVP_DigestVerify(ctx, firma, BRENC_LARGO_FIRMA, mensaje.data(), mensaje.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(clave);
    if (!bien) return BRENC_FIRMA_MALA;
    *largo_programa = n;
    return BRENC_FIRMA_BIEN;
}

/* ---------------------------------------------------------------- files */

std::string brenc_carpeta_privada(const char *carpeta)
{
    std::string plantilla = std::string(carpeta != NULL ? carpeta : "") + "/parchesXXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable, terminated buffer.
    std::vector<char> b(plantilla.begin(), plantilla.end());
    b.push_back('\0');
    if (mkdtemp(b.data()) == NULL) return "";   // mkdtemp makes it 0700
    return b.data();
}

BOOL brenc_graba_programa(const std::string &carpeta, const char *nombre, const uint8_t *datos, size_t largo)
{
    // The name check is what keeps separators and ".." out of the path built next.
    if (carpeta.empty() || !brenc_nombre_valido(nombre)) return FALSO;
    const std::string destino = carpeta + "/" + nombre;
    const std::string temporal = destino + ".tmp";
    const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0) return FALSO;
    size_t hecho = 0;
    bool bien = true;
    while (bien && hecho < largo) {
        // write may take fewer bytes than asked for; the loop goes on from where it stopped.
        const ssize_t w = write(fd, datos + hecho, largo - hecho);
        if (w <= 0) bien = false;
        else hecho += static_cast<size_t>(w);
    }
    // The bytes are flushed before the rename, so the final name does not appear ahead of its
    // contents.
    if (fsync(fd) != 0) bien = false;
    // Closed on failure too, so the descriptor does not leak; an error reported only at close also
    // counts.
    if (close(fd) != 0) bien = false;
    if (bien && rename(temporal.c_str(), destino.c_str()) != 0) bien = false;
    if (!bien) unlink(temporal.c_str());
    return bien ? CIERTO : FALSO;
}
