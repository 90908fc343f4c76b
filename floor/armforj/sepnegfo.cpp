// sepnegfo.cpp - separation marks of the joist-floor reinforcement mode
// (sepnegfo.h).
#include "sepnegfo.h"

#include <cstring>
#include <vector>

#include "veassert.h"

#define MODULO_FUENTE "sepnegfo (ARMFORJ)"

namespace {

struct marca_t {
    double x, y;
    float a, b;
};

std::vector<marca_t> *s_marcas = NULL;
uint16_t s_separacion_cm = 0;

void pon16(std::vector<uint8_t> &b, uint16_t v)
{
    b.push_back((uint8_t)(v & 0xFF));
    b.push_back((uint8_t)(v >> 8));
}

template <typename T> void pon(std::vector<uint8_t> &b, T v)
{
    uint8_t x[sizeof(T)];
    std::memcpy(x, &v, sizeof(T));   // the platforms of the suite are little-endian
    b.insert(b.end(), x, x + sizeof(T));
}

}   // namespace

/* ---------------------------------------------------------------- the separation value */

uint16_t snf_separacion(void) { return s_separacion_cm; }
void snf_asigna_separacion(uint16_t cm) { s_separacion_cm = cm; }

/* ---------------------------------------------------------------- marks */

void snf_anyade(double x, double y, double a, double b)
{
    if (s_marcas == NULL) s_marcas = new std::vector<marca_t>();
    s_marcas->push_back({x, y, (float)a, (float)b});
}

void snf_marca(const punto_t *p_apoyo, double longitud, double coseno, double seno, int lado, BOOL despues)
{
    ASERTO_PUNTERO(p_apoyo);
    if (p_apoyo == NULL || s_separacion_cm == 0) return;
    const double d = despues ? longitud / 6 : longitud - longitud / 6;
    const double mx = p_apoyo->x + d * coseno, my = p_apoyo->y + d * seno;
    const double v = lado == 1 ? -seno : seno, w = lado == 1 ? coseno : -coseno;
    const double s = s_separacion_cm / 100.0;
    snf_anyade(mx - s * v, my - s * w, w, v);
}

uint32_t snf_num_marcas(void) { return s_marcas != NULL ? (uint32_t)s_marcas->size() : 0; }

BOOL snf_dato(uint32_t i, punto_t *punto, double *a, double *b)
{
    if (i < 1 || i > snf_num_marcas()) return FALSO;
    const marca_t &m = (*s_marcas)[i - 1];
    if (punto != NULL) *punto = {m.x, m.y};
    if (a != NULL) *a = m.a;
    if (b != NULL) *b = m.b;
    return CIERTO;
}

BOOL snf_geometria(uint32_t i, punto_t *p0, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4)
{
    punto_t q;
    double a, b;
    if (!snf_dato(i, &q, &a, &b)) return FALSO;
    const double h = s_separacion_cm / 200.0, v = b, w = a;
    const punto_t r1 = {q.x + h * v, q.y + h * w};
    if (p0 != NULL) *p0 = q;
    if (p1 != NULL) *p1 = r1;
    if (p2 != NULL) *p2 = {r1.x + h * w, r1.y - h * v};
    if (p3 != NULL) *p3 = {r1.x + h * v, r1.y + h * w};
    if (p4 != NULL) *p4 = {r1.x - h * w, r1.y + h * v};
    return CIERTO;
}

void snf_libera(void)
{
    delete s_marcas;
    s_marcas = NULL;
}

/* ---------------------------------------------------------------- stored form */

BOOL snf_escr_sepneg(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    uint32_t n = snf_num_marcas();
    if (n > 32767) {
        aviso_interno("Hay %u marcas de separaci\xA2n; se guardan las 32767 primeras", FALSO, (unsigned)n);
        n = 32767;
    }
    std::vector<uint8_t> b;
    pon16(b, (uint16_t)n);
    for (uint32_t i = 0; i < n; i++) {
        const marca_t &m = (*s_marcas)[i];
        pon(b, m.x);
        pon(b, m.y);
        pon(b, m.a);
        pon(b, m.b);
    }
    if (n > 0) pon16(b, s_separacion_cm);
    return std::fwrite(b.data(), 1, b.size(), fichero) == b.size();
}

BOOL snf_lee_sepneg(FILE *fichero, const char *nombre)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    const char *n_fich = nombre != NULL ? nombre : "";
    uint8_t x[2];
    if (std::fread(x, 1, 2, fichero) != 2) {
        aviso_interno("El fichero %s termina antes de las marcas de separaci\xA2n", FALSO, n_fich);
        return FALSO;
    }
    const int16_t n = (int16_t)(uint16_t)(x[0] | (x[1] << 8));
    if (n < 0) {
        aviso_interno("El fichero %s tiene un n\xA3mero de marcas negativo (%d)", FALSO, n_fich, (int)n);
        return FALSO;
    }
    if (n == 0) return CIERTO;
    // the whole section is read before any mark is added
    const size_t tam = (size_t)n * 24 + 2;
    std::vector<uint8_t> b(tam);
    if (std::fread(b.data(), 1, tam, fichero) != tam) {
        aviso_interno("El fichero %s no contiene las %d marcas de separaci\xA2n que anuncia", FALSO, n_fich, (int)n);
        return FALSO;
    }
    for (int i = 0; i < n; i++) {
        const uint8_t *p = &b[(size_t)i * 24];
        double mx, my;
        float a, bb;
        std::memcpy(&mx, p, 8);
        std::memcpy(&my, p + 8, 8);
        std::memcpy(&a, p + 16, 4);
        std::memcpy(&bb, p + 20, 4);
        snf_anyade(mx, my, a, bb);
    }
    s_separacion_cm = (uint16_t)(b[tam - 2] | (b[tam - 1] << 8));
    return CIERTO;
}
