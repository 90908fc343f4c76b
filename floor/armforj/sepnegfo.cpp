// sepnegfo.cpp - separation marks of the joist-floor reinforcement mode
// (sepnegfo.h).
#include "sepnegfo.h"

#include <cstring>
#include <vector>

#include "igunegvt.h"
#include "veassert.h"

#define MODULO_FUENTE "sepnegfo (ARMFORJ)"

namespace {

struct marca_t {
    double x, y;
    float a, b;
};

// NULL stands for no marks; snf_num_marcas then gives 0, which keeps the readers and the writer
// from dereferencing it.
std::vector<marca_t> *s_marcas = NULL;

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

/* ---------------------------------------------------------------- marks */

void snf_anyade(double x, double y, float a, float b)
{
    if (s_marcas == NULL) s_marcas = new std::vector<marca_t>();
    s_marcas->push_back({x, y, a, b});
}

void snf_marca(const punto_t *p_apoyo, double longitud, double coseno, double seno, int lado, BOOL despues)
{
    ASERTO_PUNTERO(p_apoyo);
    const uint8_t sep = ignf_separacion_cm();
    if (p_apoyo == NULL || sep == 0) return;
    // For a 6 m element the mark lies 1 m from the support with despues and 5 m from it without.
    const double d = despues ? longitud / 6 : longitud - longitud / 6;
    const double mx = p_apoyo->x + d * coseno, my = p_apoyo->y + d * seno;
    // (v, w) is perpendicular to the element. Q is set back from the axis against it, so the same
    // vector leads from Q to the axis: with 20 cm and (0, 1), Q has a y 0.20 lower.
    const double v = lado == 1 ? -seno : seno, w = lado == 1 ? coseno : -coseno;
    const double s = sep / 100.0;
    snf_anyade(mx - s * v, my - s * w, (float)w, (float)v);
}

uint32_t snf_num_marcas(void) { return s_marcas != NULL ? (uint32_t)s_marcas->size() : 0; }

BOOL snf_dato(uint32_t i, punto_t *punto, double *a, double *b)
{
    // Index 0 has to be refused here, before i - 1 wraps round; a list not yet made fails the
    // upper bound.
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
    // h is half the separation in metres, 0.10 for 20 cm, so p3 ends 0.20 from Q. The separation
    // is the current one, not one kept with the mark, so p3 meets the alignment only while the
    // value used by snf_marca still holds.
    const double h = ignf_separacion_cm() / 200.0, v = b, w = a;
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
    // The reset lets the next snf_anyade start a new list and makes a repeated call harmless.
    s_marcas = NULL;
}

/* ---------------------------------------------------------------- stored form */

void snf_escr_sepneg(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    uint32_t n = snf_num_marcas();
    // The stored count is a signed 16-bit number, hence the limit.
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
    // An empty list is stored as the two count bytes alone; 10 marks take 2 + 240 + 2 = 244 bytes.
    if (n > 0) pon16(b, ignf_separacion_cm());
    std::fwrite(b.data(), 1, b.size(), fichero);
}
