// firmaparche - signs a patch program for the patch client, and makes the
// maker's key pair.
//
//     firmaparche claves <private.pem> <public.pem>
//         a new Ed25519 key pair; the private key is written mode 0600
//     firmaparche firma <private.pem> <program> <NNactDxy.exe> <output>
//         the program followed by its trailer, the form the patch client
//         reads (little-endian):
//             n        12   magic "VELKPARCHE01"
//             n + 12   12   the patch's name
//             n + 24   64   Ed25519 signature over the program and the name
//             n + 88   4    uint32 trailer length, 92
//
// Outputs are written under a temporary name in their folder and renamed
// into place.  Exit code 0, or 1 with a message naming what failed.
#include <sys/stat.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char *const MAGIA = "VELKPARCHE01";
const size_t LARGO_NOMBRE = 12, LARGO_FIRMA = 64, LARGO_COLA = 12 + LARGO_NOMBRE + LARGO_FIRMA + 4;

// NNactDxy.exe: two digits, "act", a digit, two lower-case letters, ".exe".
bool nombre_valido(const char *n)
{
    if (strlen(n) != LARGO_NOMBRE) return false;
    const auto d = [](char c) { return c >= '0' && c <= '9'; };
    const auto l = [](char c) { return c >= 'a' && c <= 'z'; };
    return d(n[0]) && d(n[1]) && memcmp(n + 2, "act", 3) == 0 && d(n[5]) && l(n[6]) && l(n[7]) &&
           memcmp(n + 8, ".exe", 4) == 0;
}

bool lee(const std::string &ruta, std::vector<uint8_t> *d)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    d->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

bool graba(const std::string &ruta, const std::vector<uint8_t> &d, mode_t modo)
{
    const std::string tmp = ruta + ".tmp";
    FILE *f = fopen(tmp.c_str(), "wb");
    if (f == NULL) return false;
    chmod(tmp.c_str(), modo);
    bool bien = fwrite(d.data(), 1, d.size(), f) == d.size();
    if (fclose(f) != 0) bien = false;
    if (bien && rename(tmp.c_str(), ruta.c_str()) != 0) bien = false;
    if (!bien) remove(tmp.c_str());
    return bien;
}

bool pem(EVP_PKEY *k, bool privada, std::vector<uint8_t> *d)
{
    BIO *b = BIO_new(BIO_s_mem());
    const int r = privada ? PEM_write_bio_PrivateKey(b, k, NULL, NULL, 0, NULL, NULL) : PEM_write_bio_PUBKEY(b, k);
    char *p = NULL;
    const long n = BIO_get_mem_data(b, &p);
    if (r == 1 && n > 0) d->assign(p, p + n);
    BIO_free(b);
    return r == 1 && n > 0;
}

int claves(const char *privada, const char *publica)
{
    EVP_PKEY *k = NULL;
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, NULL);
    if (ctx == NULL || EVP_PKEY_keygen_init(ctx) != 1 || EVP_PKEY_keygen(ctx, &k) != 1) {
        fprintf(stderr, "firmaparche: no se puede generar la clave\n");
        EVP_PKEY_CTX_free(ctx);
        return 1;
    }
    EVP_PKEY_CTX_free(ctx);
    std::vector<uint8_t> a, b;
    int r = 0;
    if (!pem(k, true, &a) || !graba(privada, a, 0600)) {
        fprintf(stderr, "firmaparche: no se puede escribir %s\n", privada);
        r = 1;
    } else if (!pem(k, false, &b) || !graba(publica, b, 0644)) {
        fprintf(stderr, "firmaparche: no se puede escribir %s\n", publica);
        r = 1;
    }
    EVP_PKEY_free(k);
    return r;
}

int firma(const char *privada, const char *programa, const char *nombre, const char *salida)
{
    if (!nombre_valido(nombre)) {
        fprintf(stderr, "firmaparche: %s no es un nombre de parche (NNactDxy.exe)\n", nombre);
        return 1;
    }
    FILE *f = fopen(privada, "rb");
    EVP_PKEY *k = f != NULL ? PEM_read_PrivateKey(f, NULL, NULL, NULL) : NULL;
    if (f != NULL) fclose(f);
    if (k == NULL) {
        fprintf(stderr, "firmaparche: no se puede leer la clave %s\n", privada);
        return 1;
    }
    std::vector<uint8_t> d;
    if (!lee(programa, &d)) {
        fprintf(stderr, "firmaparche: no se puede leer %s\n", programa);
        EVP_PKEY_free(k);
        return 1;
    }
    std::vector<uint8_t> mensaje = d;
    mensaje.insert(mensaje.end(), nombre, nombre + LARGO_NOMBRE);
    uint8_t s[LARGO_FIRMA];
    size_t ls = sizeof s;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    const bool bien = ctx != NULL && EVP_DigestSignInit(ctx, NULL, NULL, NULL, k) == 1 &&
                      EVP_DigestSign(ctx, s, &ls, mensaje.data(), mensaje.size()) == 1 && ls == sizeof s;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(k);
    if (!bien) {
        fprintf(stderr, "firmaparche: la clave %s no firma (no es Ed25519)\n", privada);
        return 1;
    }
    d.insert(d.end(), MAGIA, MAGIA + 12);
    d.insert(d.end(), nombre, nombre + LARGO_NOMBRE);
    d.insert(d.end(), s, s + sizeof s);
    for (int b = 0; b < 4; b++) d.push_back(static_cast<uint8_t>((LARGO_COLA >> (8 * b)) & 0xFF));
    if (!graba(salida, d, 0644)) {
        fprintf(stderr, "firmaparche: no se puede escribir %s\n", salida);
        return 1;
    }
    return 0;
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && strcmp(argv[1], "claves") == 0) return claves(argv[2], argv[3]);
    if (argc == 6 && strcmp(argv[1], "firma") == 0) return firma(argv[2], argv[3], argv[4], argv[5]);
    fprintf(stderr, "uso: firmaparche claves <privada.pem> <publica.pem>\n"
                    "     firmaparche firma <privada.pem> <programa> <NNactDxy.exe> <salida>\n");
    return 1;
}
